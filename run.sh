#!/usr/bin/env bash
# Builds Tarquela and starts it.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
tarquela_install_packages "${tarquela_packages[@]}"
build="$tarquela_root/build"
tarquela_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target tarquela
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
    [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
    echo "tarquela: no display here; run it under Xvfb: xvfb-run -s '-screen 0 1366x768x24' ./run.sh" >&2
    exit 1
fi
exec "$build/app/tarquela" "$@"
