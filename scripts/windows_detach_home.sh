#!/usr/bin/env bash
# Cuts a new Wine prefix ($WINEPREFIX) off the build machine's home folder. Wine links the
# prefix user's Desktop, Documents, Downloads, Music, Pictures and Videos to the build
# machine user's folders of those kinds, or to the home folder itself where there are
# none (it makes the links when it makes the prefix): whatever a Windows program does to
# its documents folder would be done to the build machine's home. A program under test
# may empty its documents folder, so each link is made an empty folder of the prefix.
#   scripts/windows_detach_home.sh         (after wineboot --init)
set -euo pipefail
if [ -z "${WINEPREFIX:-}" ] || [ ! -d "$WINEPREFIX/drive_c/users" ]; then
    echo "windows_detach_home.sh: WINEPREFIX must name a prepared Wine prefix" >&2
    exit 1
fi
for folder in "$WINEPREFIX"/drive_c/users/*/*; do
    if [ -L "$folder" ]; then
        rm "$folder"
        mkdir "$folder"
    fi
done
