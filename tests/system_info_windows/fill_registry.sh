#!/usr/bin/env bash
# Writes into the registry of the Wine prefix $WINEPREFIX what the Windows tests of the
# system-information lookup expect (registry_fixture.h and the tables of the tests),
# and places the tool files they look for.
#   fill_registry.sh SET_UNTERMINATED_STRING_EXE
set -euo pipefail

if [ -z "${WINEPREFIX:-}" ] || [ ! -d "$WINEPREFIX/drive_c" ]; then
    echo "fill_registry.sh: WINEPREFIX must name a prepared, throw-away Wine prefix" >&2
    exit 1
fi
set_unterminated_string="$1"
drive_c="$WINEPREFIX/drive_c"

add() { # add KEY [reg add options...]: under HKEY_LOCAL_MACHINE
    local key="$1"
    shift
    wine reg add "HKLM\\$key" "$@" /f >/dev/null
}

# Values of every shape GetKeyValue meets.
values='SOFTWARE\TarquelaTest\Values'
add "$values" /v String /t REG_SZ /d 'C:\Tools\msinfo32.exe'
wine "$set_unterminated_string" "$values" Unterminated 'C:\Tools'
add "$values" /v Empty /t REG_SZ /d ''
add "$values" /v Dword261 /t REG_DWORD /d 261
add "$values" /v DwordAllOnes /t REG_DWORD /d 4294967295
add "$values" /v Fills /t REG_SZ /d "$(printf 'x%.0s' {1..1023})"
add "$values" /v Overflows /t REG_SZ /d "$(printf 'x%.0s' {1..1024})"
add "$values" /v Binary /t REG_BINARY /d 0501ff
add "$values" /v Expandable /t REG_EXPAND_SZ /d '%CommonProgramFiles%\Microsoft Shared\MSInfo'

# This machine: the tool registered at the real places.
shared_tools='C:\Program Files\Common Files\Microsoft Shared\MSInfo'
add 'SOFTWARE\Microsoft\Shared Tools\MSINFO' /v PATH /t REG_SZ /d 'C:\windows\system32\msinfo32.exe'
add 'SOFTWARE\Microsoft\Shared Tools Location' /v MSINFO /t REG_SZ /d "$shared_tools"
mkdir -p "$drive_c/Program Files/Common Files/Microsoft Shared/MSInfo"
: >"$drive_c/Program Files/Common Files/Microsoft Shared/MSInfo/MSINFO32.EXE"

# Other machines, each with its HKEY_LOCAL_MACHINE under a key of its own. Their MSINFO
# key exists but holds no PATH value, as on a machine where only the folder is known.
machines='SOFTWARE\TarquelaTest\Machines'
for machine in FolderWithTheTool ToolInLowerCase FolderWithoutTheTool; do
    add "$machines\\$machine\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"
done
add "$machines\\FolderWithTheTool\\SOFTWARE\\Microsoft\\Shared Tools Location" \
    /v MSINFO /t REG_SZ /d "$shared_tools"
add "$machines\\ToolInLowerCase\\SOFTWARE\\Microsoft\\Shared Tools Location" \
    /v MSINFO /t REG_SZ /d 'C:\Tarquela Test\msinfo'
mkdir -p "$drive_c/Tarquela Test/msinfo"
: >"$drive_c/Tarquela Test/msinfo/msinfo32.exe"
add "$machines\\FolderWithoutTheTool\\SOFTWARE\\Microsoft\\Shared Tools Location" \
    /v MSINFO /t REG_SZ /d 'C:\Program Files\Common Files'
# The machine "Nothing" has no keys at all.
