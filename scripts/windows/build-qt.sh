#!/usr/bin/env bash
# Builds Qt for Windows (x86_64-w64-mingw32) from Debian's own qt6-base source package, once: the
# result is kept in a cache folder outside the checkout and reused while its stamp is there.
# Only what the program needs is built: Core, Gui, Widgets, Test and the windows, offscreen and
# minimal platform plugins.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/env.sh"
prefix=$BRIXONDEL_QT_WIN
stamp=$prefix/.brixondel-qt-built
if [ -f "$stamp" ]; then
    echo "Qt for Windows: using $prefix"
    exit 0
fi
"$here/deps.sh"

work=${BRIXONDEL_QT_WORK:-/var/cache/brixondel/qt-src}
mkdir -p "$work"
cd "$work"

# The source package comes from the archive the machine already uses: a deb-src entry made from the
# machine's own apt sources, in a private apt state folder so that the machine's setup is untouched.
if ! ls qt6-base_${BRIXONDEL_QT_VERSION}*.orig.tar.xz >/dev/null 2>&1; then
    apt_dir=$work/apt
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d"
    : > "$apt_dir/sources.list"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        sed -e 's/^Types:.*/Types: deb-src/' "$f" > "$apt_dir/sources.list.d/$(basename "$f")"
    done
    if [ -f /etc/apt/sources.list ]; then
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "$apt_dir/sources.list" || true
    fi
    apt_opts=(-o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Etc::SourceList=$apt_dir/sources.list"
              -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d" -o "Debug::NoLocking=1")
    apt-get "${apt_opts[@]}" update -qq
    apt-get "${apt_opts[@]}" source --download-only qt6-base="$(apt-get "${apt_opts[@]}" showsrc qt6-base \
        | awk '/^Version:/ {print $2; exit}')" || apt-get "${apt_opts[@]}" source --download-only qt6-base
fi
src=$work/qtbase-everywhere-src-${BRIXONDEL_QT_VERSION}
if [ ! -d "$src" ]; then
    tar -xf qt6-base_${BRIXONDEL_QT_VERSION}*.orig.tar.xz
fi

cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/../../cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_system_zlib=OFF -DFEATURE_icu=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_opengl=ON -DINPUT_opengl=desktop
cmake --build "$work/build" --parallel "$(nproc)"
cmake --install "$work/build"
touch "$stamp"
# The sources and the build are only needed once.
rm -rf "$work/build" "$src"
echo "Qt for Windows: built into $prefix"
