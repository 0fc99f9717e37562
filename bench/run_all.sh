#!/usr/bin/env bash
# Builds the benchmarks in an optimised build (build-bench/) and prints every figure
# the README quotes: medians of repeated runs, and ratios taken within the same run.
#   bench/run_all.sh
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"
tarquela_install_packages "${tarquela_packages[@]}" valgrind time
build="$tarquela_root/build-bench"
# -O2, as the program itself is built (g++ 12 at -O3 warns falsely on string sums).
tarquela_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build "$build" -j "$(nproc)" | grep -E "error|FAILED" || true
export QT_QPA_PLATFORM=offscreen
reps=9

median_ns() { # benchmark binary, filter: prints "name median unit" lines
    "$1" --benchmark_filter="$2" --benchmark_repetitions=$reps \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
        awk -F, '/_median"/ { gsub(/"/, "", $1); sub(/_median$/, "", $1); print $1, $3, $5 }'
}
value_of() { awk -v k="$1" '$1 == k { print $2 }'; }

echo "== 1. Core: one entry booked and deleted on runs of 100, 10,000 and 1,000,000 records"
core=$(median_ns "$build/bench/level_book_bench" '.')
echo "$core" | awk '{ printf "  %-42s %10.1f %s\n", $1, $2, $3 }'
ratio() { # name-small name-large
    awk -v s="$(echo "$core" | value_of "$1")" -v l="$(echo "$core" | value_of "$2")" 'BEGIN { printf "%.2f", l / s }'
}
echo "  time ratio 1,000,000 / 100 records: add $(ratio BM_AddEntry/100/manual_time BM_AddEntry/1000000/manual_time)," \
    "delete $(ratio BM_DeleteEntry/100/manual_time BM_DeleteEntry/1000000/manual_time) (target <= 1.3)"
echo "  correction at the first record of 100,000, and the reduction alone: target <= 20 ms (above)"

count() { # instructions of entry_instructions RECORDS ENTRIES
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/bench/entry_instructions" "$@" 2>&1 |
        awk '/Collected/ { print $4 }'
}
per_entry() { # RECORDS
    local base full
    base=$(count "$1" 0)
    full=$(count "$1" 20000)
    echo $(((full - base) / 20000))
}
i_small=$(per_entry 100)
i_large=$(per_entry 1000000)
# 18,927 instructions per entry at 100 records: the entry of the floating-point book
# that exact decimals replaced, measured with the same program before the change.
awk -v s="$i_small" -v l="$i_large" 'BEGIN {
    printf "  callgrind instructions per entry: %d at 100 records, %d at 1,000,000: ratio %.3f (target <= 1.05)\n", s, l, l / s
    printf "  against the floating-point entry (18,927): %.2f (target <= 1.5)\n", s / 18927 }'

echo "== 1b. A 100,000-set-up line checked against a standard, and a distance re-checked"
median_ns "$build/bench/standard_check_bench" '.' | awk '{ printf "  %-42s %10.3f %s\n", $1, $2, $3 }'
echo "  target: the whole check <= 20 ms"

echo "== 2. Exact decimals against the C library's doubles"
text=$(median_ns "$build/bench/decimal_bench" '.')
echo "$text" | awk '{ printf "  %-42s %8.1f %s\n", $1, $2, $3 }'
awk -v a="$(echo "$text" | value_of BM_DecimalText)" -v b="$(echo "$text" | value_of BM_Snprintf15g)" \
    -v c="$(echo "$text" | value_of BM_ParseReading)" -v d="$(echo "$text" | value_of BM_Strtod)" 'BEGIN {
    printf "  Decimal::text / snprintf(%%.15g): %.2f, parseReading / strtod: %.2f\n", a / b, c / d }'

# The window benchmarks keep their run files in the build folder, on the disk a
# surveyor's runs would be on.
cd "$build"
echo "== 3. Main window on a run file: add and delete, each committed to the disk before it"
echo "   is shown (this disk); a correction at the first record of 100,000 and its undo;"
echo "   opening a 100,000-record file; the file's size"
"$build/bench/window_bench" 2>/dev/null | sed 's/^/  /'

echo "== 4. Memory: peak resident memory with 100,000 records (opened from their file) against an empty book"
"$build/bench/window_memory" make 100000 2>/dev/null
empty=$("$build/bench/window_memory" 0 2>/dev/null)
full=$("$build/bench/window_memory" 100000 2>/dev/null)
awk -v e="$empty" -v f="$full" 'BEGIN {
    printf "  empty %d kB, 100,000 records %d kB: %.0f bytes per record (target <= 400)\n", e, f, (f - e) * 1024 / 100000 }'

if [ -x "$build/bench/startup_bench" ]; then
    echo "== 5. Start-up: process start to the start-up window shown"
    echo "  (floors: minimal_probe shows one empty window, label_probe one word; target <= 1.25 of the empty one)"
    "$build/bench/startup_bench" "$build/bench/startup_probe" "$build/bench/minimal_probe" \
        "$build/bench/label_probe" 2>/dev/null | sed 's/^/  /'
fi

if [ -x "$build/bench/network_bench" ]; then
    echo "== 6. Levelling networks adjusted with every statistic, with the pairs, loops and links and the report"
    # Made up by bench/network_generator.h: near-planar (marks scattered over a square,
    # each levelled to its nearest neighbours, twice as many sections as marks) and
    # random (the worst case for a sparse factorisation), written as GNU Gama XML.
    networks="$build/bench/networks"
    mkdir -p "$networks"
    for size in 10000 100000; do
        "$build/bench/network_generate" planar $size "$networks/planar$size.xml"
    done
    for size in 1000 10000; do
        "$build/bench/network_generate" random $size "$networks/random$size.xml"
    done
    red="$build/app/tarquela-red"
    # The median of 3 whole runs of tarquela-red (process start to report written):
    # "seconds peak-kB". Exit status 1 (a global test failed) is no failure here.
    red_run() { # FILE
        for _ in 1 2 3; do
            status=0
            /usr/bin/time -f "%e %M" -o "$networks/time" "$red" "$1" >/dev/null || status=$?
            if ((status > 1)); then
                echo "tarquela-red failed on $1 (exit $status)" >&2
                exit 1
            fi
            tail -n 1 "$networks/time"
        done | sort -n | sed -n 2p
    }
    red_instructions() { # FILE
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$red" "$1" 2>&1 >/dev/null |
            awk '/Collected/ { print $4 }'
    }
    p10=$(red_run "$networks/planar10000.xml")
    p100=$(red_run "$networks/planar100000.xml")
    r1=$(red_run "$networks/random1000.xml")
    r10=$(red_run "$networks/random10000.xml")
    i10=$(red_instructions "$networks/planar10000.xml")
    i100=$(red_instructions "$networks/planar100000.xml")
    awk -v a="$p10" -v b="$p100" -v c="$r1" -v d="$r10" -v i="$i10" -v j="$i100" 'BEGIN {
        split(a, x, " "); split(b, y, " "); split(c, z, " "); split(d, w, " ")
        printf "  tarquela-red, near-planar  10,000 marks / 20,000 sections:  %.2f s, %d MB\n", x[1], x[2] / 1024
        printf "  tarquela-red, near-planar 100,000 marks / 200,000 sections: %.2f s, %d MB (target <= 3 s, <= 500 MB)\n", y[1], y[2] / 1024
        printf "  time ratio 100,000 / 10,000 marks: %.1f (target <= 13); callgrind instructions %.0f / %.0f: %.1f\n", y[1] / x[1], j, i, j / i
        printf "  tarquela-red, random (worst case) 1,000 marks: %.2f s, %d MB; 10,000 marks: %.2f s, %d MB\n", z[1], z[2] / 1024, w[1], w[2] / 1024 }'
    echo "  the growth again, 11 runs of each size interleaved (bench/network_growth.sh):"
    "$(dirname "$0")/network_growth.sh" "$build" "" 11 | sed 's/^/    /'
    echo "  in one process, phase by phase, and through the network document the Red window shows:"
    "$build/bench/network_bench" 10000 100000 2>/dev/null | sed 's/^/    /'
    for size in 10000 100000; do
        "$build/bench/network_generate" planar $size "$networks/planar$size.tarquelared"
        echo "  near-planar $size marks as a network file, in a process of its own:"
        "$build/bench/network_bench" --document "$networks/planar$size.tarquelared" 2>/dev/null | sed 's/^/    /'
        if [ -x "$build/bench/network_window_bench" ]; then
            "$build/bench/network_window_bench" "$networks/planar$size.tarquelared" 2>/dev/null | sed 's/^/    /'
        fi
    done
fi
