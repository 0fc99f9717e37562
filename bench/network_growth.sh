#!/usr/bin/env bash
# The growth of tarquela-red's time from 10,000 to 100,000 marks (near-planar networks
# from network_generate), on a shared machine: whole runs of each size interleaved, and,
# given a second build, its runs interleaved with the first's (alternating which goes
# first), so that the machine's load falls on both alike. Wall clock in ns, medians, the
# 1-minute load noted.
#   bench/network_growth.sh BUILD [OTHER_BUILD] [RUNS]
set -euo pipefail
builds=("$1")
if [ $# -ge 2 ] && [ -n "$2" ]; then builds+=("$2"); fi
runs=${3:-11}
networks=$(mktemp -d)
trap 'rm -rf "$networks"' EXIT
for size in 10000 100000; do
    "$1/bench/network_generate" planar $size "$networks/planar$size.xml"
done
results="$networks/results"
: >"$results"
for ((i = 0; i < runs; i++)); do
    order=("${!builds[@]}")
    if ((i % 2 == 1)) && ((${#builds[@]} == 2)); then order=(1 0); fi
    for size in 10000 100000; do
        for b in "${order[@]}"; do
            start=$(date +%s%N)
            # Exit status 1 (a global test failed) is no failure here; any other is.
            status=0
            "${builds[$b]}/app/tarquela-red" "$networks/planar$size.xml" >/dev/null 2>&1 || status=$?
            if ((status > 1)); then
                echo "tarquela-red failed on $size marks (exit $status)" >&2
                exit 1
            fi
            end=$(date +%s%N)
            echo "$b $size $(((end - start) / 1000)) $(cut -d' ' -f1 /proc/loadavg)" >>"$results"
        done
    done
done
for b in "${!builds[@]}"; do
    median() { awk -v b="$b" -v s="$1" '$1 == b && $2 == s { print $3 }' "$results" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
    small=$(median 10000)
    large=$(median 100000)
    awk -v n="${builds[$b]}" -v a="$small" -v c="$large" -v r="$runs" 'BEGIN {
        printf "%s: 10,000 marks %.3f s, 100,000 marks %.3f s, ratio %.1f (target <= 13), median of %d\n",
            n, a / 1e6, c / 1e6, c / a, r }'
done
awk '{ if (min == "" || $4 < min) min = $4; if ($4 > max) max = $4 } END {
    printf "load %.1f-%.1f\n", min, max }' "$results"
