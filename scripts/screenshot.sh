#!/usr/bin/env bash
# Saves a picture of Tarquela's screen. Run it on an X display of 1366x768 at 96 DPI,
# for example:
#   xvfb-run -a -s '-screen 0 1366x768x24' scripts/screenshot.sh [WHAT] /tmp/tarquela.png
# WHAT is one of
#   main     (the default) the maximised main window after the worked levelling run
#   startup  the start-up card, as the program opens
#   about    the About window over the main window
#   cierre   the closing window over the worked run, closed on BM2 at 101.006 m
#   ayuda    the help window over the main window
# It starts openbox so that the main window can be maximised; the clicks are at the
# positions the window takes there.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
what=main
if [ $# -eq 2 ]; then
    what="$1"
    shift
fi
out="${1:?usage: scripts/screenshot.sh [main|startup|about|cierre|ayuda] OUTPUT.png}"
case "$what" in
main | startup | about | cierre | ayuda) ;;
*)
    echo "tarquela: nothing called '$what' to take; main, startup, about, cierre or ayuda" >&2
    exit 2
    ;;
esac
tarquela_install_packages xvfb openbox xdotool imagemagick
# TARQUELA_PROGRAM, when set, is the command that starts the program instead (the
# Windows build under Wine: scripts/windows_screenshot.sh).
if [ -n "${TARQUELA_PROGRAM:-}" ]; then
    read -r -a program <<<"$TARQUELA_PROGRAM"
else
    build="$tarquela_root/build"
    tarquela_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$build" --target tarquela >/dev/null
    program=("$build/app/tarquela")
fi

# A home of its own: the picture shows a first start, and the runs it books stay out of
# the user's folder of runs (nor is a run the user left open recovered into it).
home="$(mktemp -d)"
export XDG_CACHE_HOME="${XDG_CACHE_HOME:-$HOME/.cache}"
export HOME="$home"
unset XDG_DATA_HOME XDG_CONFIG_HOME

openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"${program[@]}" &
app=$!
trap 'kill "$app" "$wm" 2>/dev/null || true; rm -rf "$home"' EXIT
sleep "${TARQUELA_START_SECONDS:-3}"
# A program that did not start (a DLL missing from a package, say) leaves only the
# empty screen: that is no picture of it.
still_running() {
    if ! kill -0 "$app" 2>/dev/null; then
        local status=0
        wait "$app" || status=$?
        echo "tarquela: the program ended (exit $status) before its picture was taken" >&2
        exit 1
    fi
}
still_running
# The keys go to the window that has the focus: give it to the program's first window
# (Wine's windows do not take it by themselves when they appear).
window="$(xdotool search --onlyvisible --name '[Tt]arquela' 2>/dev/null | head -n 1 || true)"
if [ -n "$window" ]; then
    xdotool windowactivate --sync "$window" 2>/dev/null || true
fi

click() { xdotool mousemove "$1" "$2" click 1 && sleep 0.2; }
type() { xdotool type --delay 30 "$1"; }
keys() { xdotool key --delay 60 "$@"; }

if [ "$what" != startup ]; then
    keys space # any key that types a character leaves the start-up card
    sleep 2
fi
if [ "$what" = main ] || [ "$what" = cierre ]; then
    # The keyboard alone: Alt and a caption's letter to each box, F5 and F6 to the modes.
    keys alt+p && type "Camino Real"
    keys alt+l && type "Villa Nueva"
    keys alt+t && type "0+000 a 0+500"
    keys alt+c && type "100" # Cota del BM
    keys F5 && type "BM1" && keys Tab && type "1.5" && keys Return
    keys F5 && type "C1" && keys Tab && type "1.25" && keys Tab && type "0.75" && keys Return
    keys F6 && type "A" && keys Tab && type "2.5" && keys Return
    keys F5 && type "BM2" && keys Tab Tab && type "1" && keys Return
fi
if [ "$what" = about ]; then
    keys alt+y a # Ayuda, Acerca De ..
fi
if [ "$what" = cierre ]; then
    keys alt+e l # Edicion, Calcular
    sleep 1
    # The known elevation of BM2, the third-order tolerance, a run of 0.3 km.
    keys Tab && type "101.006" && keys Tab Down Down Down Tab Tab
    type "0.3" && keys Tab
fi
if [ "$what" = ayuda ]; then
    keys alt+y i # Ayuda, Informacion
fi
sleep 1
still_running
import -window root "$out"
echo "tarquela: screenshot in $out"
