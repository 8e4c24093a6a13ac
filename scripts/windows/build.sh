#!/usr/bin/env bash
# Cross-builds the program and its tests for Windows against the Qt of build-qt.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/env.sh"
cd "$here/../.."
"$here/build-qt.sh"
cmake -S . -B "$BRIXONDEL_WIN_BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
    -DCMAKE_PREFIX_PATH="$BRIXONDEL_QT_WIN" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DBRIXONDEL_BENCH=OFF -DBUILD_TESTING=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$here/wine-run.sh;$PWD/$BRIXONDEL_WIN_BUILD/wineprefix" ${BRIXONDEL_CMAKE_ARGS:-}
cmake --build "$BRIXONDEL_WIN_BUILD"
