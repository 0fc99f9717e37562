#!/usr/bin/env bash
# Builds the benchmarks in an optimised build (build-bench/) and prints every figure
# the README quotes: medians of repeated runs, and ratios taken within the same run.
#   bench/run_all.sh
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"
tarquela_install_packages "${tarquela_packages[@]}" valgrind
build="$tarquela_root/build-bench"
# -O2, as the program itself is built (g++ 12 at -O3 warns falsely on string sums).
tarquela_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build "$build" -j "$(nproc)" | grep -E "error|FAILED" || true
export QT_QPA_PLATFORM=offscreen
reps=9

median_ns() { # benchmark binary, filter: prints "name median_ns" lines
    "$1" --benchmark_filter="$2" --benchmark_repetitions=$reps \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
        awk -F, '/_median"/ { gsub(/"/, "", $1); sub(/_median$/, "", $1); print $1, $3 }'
}
value_of() { awk -v k="$1" '$1 == k { print $2 }'; }

echo "== 1. Core reduction: one entry added to books of 100, 10,000 and 1,000,000 records"
core=$(median_ns "$build/bench/level_book_bench" '.')
echo "$core" | awk '{ printf "  %-42s %8.0f ns\n", $1, $2 }'
small=$(echo "$core" | value_of "BM_AddEntry/100/manual_time")
large=$(echo "$core" | value_of "BM_AddEntry/1000000/manual_time")
floor=$(echo "$core" | value_of "BM_EntryConversionsAlone")
awk -v s="$small" -v l="$large" -v f="$floor" 'BEGIN {
    printf "  ratio 1,000,000 / 100 records:   %.2f (target <= 1.3)\n", l / s
    printf "  ratio entry / its conversions:   %.2f (target <= 2)\n", s / f }'

count() { # instructions of entry_instructions MODE RECORDS ENTRIES
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/bench/entry_instructions" "$@" 2>&1 |
        awk '/Collected/ { print $4 }'
}
per_entry() { # MODE RECORDS
    local base full
    base=$(count "$1" "$2" 0)
    full=$(count "$1" "$2" 20000)
    echo $(((full - base) / 20000))
}
i_small=$(per_entry book 100)
i_large=$(per_entry book 1000000)
i_floor=$(per_entry conversions 0)
echo "  callgrind instructions per entry: $i_small at 100 records, $i_large at 1,000,000; conversions alone $i_floor"
awk -v s="$i_small" -v l="$i_large" -v f="$i_floor" 'BEGIN {
    printf "  instruction ratios: 1,000,000 / 100 = %.2f, entry / conversions = %.2f\n", l / s, s / f }'

echo "== 2. Number text against the C library"
text=$(median_ns "$build/bench/numeric_text_bench" '.')
echo "$text" | awk '{ printf "  %-42s %8.1f ns\n", $1, $2 }'
awk -v a="$(echo "$text" | value_of BM_NumberText)" -v b="$(echo "$text" | value_of BM_Snprintf15g)" \
    -v c="$(echo "$text" | value_of BM_LeadingNumber)" -v d="$(echo "$text" | value_of BM_Strtod)" 'BEGIN {
    printf "  numberText / snprintf(%%.15g): %.2f, leadingNumber / strtod: %.2f (target <= 1)\n", a / b, c / d }'

echo "== 3. Main window: add and delete through the window"
"$build/bench/window_bench" 2>/dev/null | sed 's/^/  /'

echo "== 4. Memory: peak resident memory with 100,000 records against an empty book"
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
