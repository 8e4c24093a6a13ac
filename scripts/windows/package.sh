#!/usr/bin/env bash
# Makes Brixondel-<version>-win64.zip from the Windows build: the programs, the Qt and MinGW runtime
# DLLs, the platform, style and image plugins, DATA, SCRIPTS, SCRIPTS-SIMPLE, LISP and README.txt,
# so that it starts on a machine without Qt. Prints the zip's path.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/env.sh"
top=$(cd "$here/../.." && pwd)
build=$top/$BRIXONDEL_WIN_BUILD
version=$(sed -n 's/^project(Brixondel VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
name=Brixondel-$version-win64
stage=$build/package/$name
rm -rf "$build/package"
mkdir -p "$stage"
cp -r "$build/app/." "$stage/"
for dll in Qt6Core Qt6Gui Qt6Widgets; do
    cp "$BRIXONDEL_QT_WIN/bin/$dll.dll" "$stage/"
done
for dll in libgcc_s_seh-1.dll libstdc++-6.dll; do
    cp "$MINGW_GCC_DLLS/$dll" "$stage/"
done
cp "$MINGW_DLLS/libwinpthread-1.dll" "$stage/"
for plugin in platforms/qwindows.dll platforms/qoffscreen.dll platforms/qminimal.dll \
              styles/qwindowsvistastyle.dll imageformats/qico.dll; do
    mkdir -p "$stage/$(dirname "$plugin")"
    cp "$BRIXONDEL_QT_WIN/plugins/$plugin" "$stage/$plugin"
done
# Text files a Windows user opens with Notepad get Windows line ends.
sed 's/$/\r/' "$top/packaging/windows/README.txt" > "$stage/README.txt"
x86_64-w64-mingw32-strip "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll
(cd "$build/package" && zip -qr -X "$build/$name.zip" "$name")
echo "$build/$name.zip"
