#!/usr/bin/env bash
# Runs a test program against the simulated level: starts tarquela-nivel-simulado with the
# given arguments, LINK kept a symbolic link to its pseudo-terminal (across a disconnection
# too), waits until it has named it, runs PROGRAM with TARQUELA_LEVEL_PORT=PORT (on Linux
# LINK itself; under Wine the COM port the prefix maps to LINK), and stops the simulator
# when PROGRAM is done. Exits with PROGRAM's status.
#   with_simulated_level.sh SIMULATOR PORT LINK [SIMULATOR ARGUMENTS...] -- PROGRAM [ARGUMENTS...]
set -euo pipefail
usage="usage: with_simulated_level.sh SIMULATOR PORT LINK [ARGUMENTS...] -- PROGRAM [ARGUMENTS...]"
simulator="${1:?$usage}"
port="${2:?$usage}"
link="${3:?$usage}"
shift 3
arguments=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    arguments+=("$1")
    shift
done
if [ $# -lt 2 ]; then
    echo "$usage" >&2
    exit 2
fi
shift

named="$(mktemp)"
"$simulator" --enlace "$link" "${arguments[@]}" >"$named" &
simulator_pid=$!
stop_simulator() {
    kill "$simulator_pid" 2>/dev/null || true
    wait "$simulator_pid" 2>/dev/null || true
    rm -f "$named"
}
trap stop_simulator EXIT
# Its first line is the port's name, printed once the link is made.
for _ in $(seq 200); do
    [ -s "$named" ] && break
    if ! kill -0 "$simulator_pid" 2>/dev/null; then
        echo "with_simulated_level.sh: the simulated level stopped before naming its port" >&2
        exit 1
    fi
    sleep 0.05
done
if [ ! -s "$named" ]; then
    echo "with_simulated_level.sh: the simulated level named no port within 10 s" >&2
    exit 1
fi
TARQUELA_LEVEL_PORT="$port" "$@"
