#!/usr/bin/env bash
# Builds for Windows and runs every test under Wine, each with its own time limit. Exits non-zero on
# any failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/env.sh"
cd "$here/../.."
"$here/build.sh"
export WINEDEBUG=-all WINEPREFIX=$PWD/$BRIXONDEL_WIN_BUILD/wineprefix
# A new prefix is made once, before the tests start side by side.
"$WINE" wineboot -i >/dev/null 2>&1 || true
ctest --test-dir "$BRIXONDEL_WIN_BUILD" --output-on-failure --timeout 300 -j "$(nproc)"
