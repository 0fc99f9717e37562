#!/usr/bin/env bash
# A picture of the Windows build's main window with the worked run booked, as
# scripts/screenshot.sh takes of the Linux one: the package unzipped into a folder of its
# own and started under Wine on a virtual display of 1366x768, with Windows' own platform
# plugin, so that what is shown is what the zip holds and nothing else.
#   scripts/windows_screenshot.sh build-windows/Tarquela-<version>-win64.zip OUT.png
set -euo pipefail
source "$(dirname "$0")/setup.sh"
zip="$(realpath "${1:?usage: scripts/windows_screenshot.sh PACKAGE.zip OUT.png}")"
out="$(realpath -m "${2:?usage: scripts/windows_screenshot.sh PACKAGE.zip OUT.png}")"
tarquela_install_packages wine wine64 unzip xvfb xauth

# A Wine prefix of its own, as a new Windows user has: nothing set for the tests, no run
# left open.
folder="$(mktemp -d)"
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/tarquela-wine.XXXXXX")"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$folder" "$WINEPREFIX"
}
trap cleanup EXIT
unzip -q "$zip" -d "$folder"
program="$(find "$folder" -name tarquela.exe | head -n 1)"
# Only what the package brings: no Qt from elsewhere, the real platform plugin.
unset QT_QPA_PLATFORM QT_PLUGIN_PATH WINEPATH
# The prefix is made on the virtual display: made without one, it records a screen of
# 1024x768, and the maximised window would be drawn that wide on the wider screen. Wine
# takes longer than Linux to show the first window.
TARQUELA_PROGRAM="wine $program" TARQUELA_START_SECONDS=15 \
    xvfb-run -a -s "-screen 0 1366x768x24 -dpi 96" \
    bash -c 'wineboot --init >/dev/null 2>&1 && "$2" && exec "$0" main "$1"' \
    "$tarquela_root/scripts/screenshot.sh" "$out" "$tarquela_root/scripts/windows_detach_home.sh"
