#!/usr/bin/env bash
# Runs one Windows program under Wine as CTest's emulator: the Qt and MinGW runtime DLLs on its
# path, the QT_ variables passed on (Wine drops variables that begin with QT_; it turns WINEQT_X into
# QT_X), and a Qt Test's report, which Wine loses from standard output, written to a file and shown.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/env.sh"
# The first argument is the Wine prefix (the build folder's own), the second the program.
export WINEDEBUG=${WINEDEBUG:--all}
export WINEPREFIX=$1
shift
export WINEPATH="$(winpath "$BRIXONDEL_QT_WIN/bin");$(winpath "$MINGW_GCC_DLLS");$(winpath "$MINGW_DLLS")"
export WINEQT_PLUGIN_PATH="$(winpath "$BRIXONDEL_QT_WIN/plugins")"
# The offscreen platform of Qt for Windows reads its fonts from a folder of its own, which this Qt
# does not have; without one it draws boxes and every window measures wrong. It gets a folder with
# the one family the Linux tests use, DejaVu Sans, so that it cannot fall back to another.
fonts=$WINEPREFIX-fonts
if [ ! -d "$fonts" ] && ls /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf >/dev/null 2>&1; then
    mkdir -p "$fonts.new"
    for f in /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-*.ttf; do
        [ -f "$f" ] && ln -sf "$f" "$fonts.new/"
    done
    mv -T "$fonts.new" "$fonts" 2>/dev/null || rm -rf "$fonts.new"
fi
[ -d "$fonts" ] && export WINEQT_QPA_FONTDIR="$(winpath "$fonts")"
for v in $(env | sed -n 's/^\(QT_[A-Z_]*\)=.*/\1/p'); do
    export "WINE$v=${!v}"
done
program=$1
shift
case "$(basename "$program")" in
tst_* | *_tst_*)
    report=$(mktemp --suffix=.txt)
    "$WINE" "$program" "$@" -o "$(winpath "$report"),txt"
    rc=$?
    cat "$report"
    rm -f "$report"
    exit $rc
    ;;
*)
    exec "$WINE" "$program" "$@"
    ;;
esac
