#!/usr/bin/env bash
# Maps a COM port of the Wine prefix $WINEPREFIX to a Unix device path:
#   wine_com_port.sh COMn PATH
# Wine opens COMn through the prefix's dosdevices/comn, a symbolic link to the Unix device
# (wine(1), FILES); its mount manager remakes those links each time a Wine session
# starts, from HKEY_LOCAL_MACHINE\Software\Wine\Ports first and then from the serial
# devices it finds (/dev/ttyS*), which would otherwise take the numbers not named there
# (dlls/mountmgr.sys/device.c, create_port_devices). So the port is named in that key, and
# the session ends, so that the next program's session starts with the port mapped.
# PATH need not exist yet: the simulated level makes it a link to its pseudo-terminal.
set -euo pipefail
usage="usage: wine_com_port.sh COMn PATH"
port="${1:?$usage}"
path="${2:?$usage}"
if [ -z "${WINEPREFIX:-}" ] || [ ! -d "$WINEPREFIX/dosdevices" ]; then
    echo "wine_com_port.sh: WINEPREFIX must name a prepared, throw-away Wine prefix" >&2
    exit 1
fi
wine reg add 'HKLM\Software\Wine\Ports' /v "$port" /t REG_SZ /d "$path" /f >/dev/null
wineserver -w
link="$WINEPREFIX/dosdevices/${port,,}"
# The next session's mount manager makes the link; it is made here as well, so that the
# mapping does not wait for it.
ln -sfn "$path" "$link"
