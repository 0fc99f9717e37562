#!/usr/bin/env bash
# Types the worked levelling run into Tarquela's maximised main window and saves a
# picture of the screen. Run it on an X display of 1366x768 at 96 DPI, for example:
#   xvfb-run -a -s '-screen 0 1366x768x24' scripts/screenshot.sh /tmp/tarquela.png
# It starts openbox so that the window can be maximised; the clicks are at the
# positions the window takes there.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
out="${1:?usage: scripts/screenshot.sh OUTPUT.png}"
tarquela_install_packages xvfb openbox xdotool imagemagick
build="$tarquela_root/build"
tarquela_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target tarquela >/dev/null

openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"$build/app/tarquela" &
app=$!
trap 'kill "$app" "$wm" 2>/dev/null || true' EXIT
sleep 3

click() { xdotool mousemove "$1" "$2" click 1 && sleep 0.2; }
type() { xdotool type --delay 30 "$1"; }
keys() { xdotool key --delay 60 "$@"; }

click 316 86 && type "Camino Real"
click 316 110 && type "Villa Nueva"
click 316 134 && type "0+000 a 0+500"
click 680 97 && type "100"                                   # Cota del BM
click 689 201 && type "BM1" && keys Tab && type "1.5" && keys Return
click 622 429 && type "C1" && keys Tab && type "1.25" && keys Tab && type "0.75" && keys Return
click 620 453 && type "A" && keys Tab && type "2.5" && keys Return
click 622 429 && type "BM2" && keys Tab Tab && type "1" && keys Return
sleep 1
import -window root "$out"
echo "tarquela: screenshot in $out"
