#!/usr/bin/env bash
# The Windows zip on a machine that has never seen Qt: unpacked into an empty folder, run on a new
# Wine prefix with nothing on the DLL path but the folder itself. The companion must print its
# version and the program must start and close by itself.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/env.sh"
top=$(cd "$here/../.." && pwd)
zip=$("$here/package.sh")
version=$(sed -n 's/^project(Brixondel VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
dir=$work/Brixondel-$version-win64
export WINEPREFIX=$work/prefix WINEDEBUG=-all
unset WINEPATH
"$WINE" wineboot -i >/dev/null 2>&1 || true

got=$(cd "$dir" && timeout 120 "$WINE" brixondel-cli.exe --version | tr -d '\r')
if [ "$got" != "$version" ]; then
    echo "test-package: brixondel-cli.exe --version printed '$got', expected '$version'" >&2
    exit 1
fi
# The program's own start check: it loads, shows its main window and ends with 0.
if ! (cd "$dir" && WINEQT_QPA_PLATFORM=offscreen timeout 120 "$WINE" brixondel.exe --start-and-quit); then
    echo "test-package: brixondel.exe did not start and end cleanly from the zip" >&2
    exit 1
fi
echo "test-package: $(basename "$zip") starts on a fresh prefix"
