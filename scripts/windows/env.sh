# Shared settings of the Windows leg; sourced by the scripts beside it.
BRIXONDEL_QT_VERSION=6.4.2
BRIXONDEL_QT_WIN=${BRIXONDEL_QT_WIN:-/var/cache/brixondel/qt-${BRIXONDEL_QT_VERSION}-mingw64}
BRIXONDEL_WIN_BUILD=${BRIXONDEL_WIN_BUILD:-build-win}
WINE=/usr/lib/wine/wine64
MINGW_GCC_DLLS=/usr/lib/gcc/x86_64-w64-mingw32/12-posix
MINGW_DLLS=/usr/x86_64-w64-mingw32/lib
# Z: is the root of the Unix file system inside Wine.
winpath() { printf 'Z:%s' "$(realpath -m "$1" | sed 's|/|\\|g')"; }
