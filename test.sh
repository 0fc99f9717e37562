#!/usr/bin/env bash
# Builds and runs every test, then the same tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero if anything fails.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
tarquela_install_packages "${tarquela_packages[@]}"
tarquela_ensure_locale || echo "tarquela: no es_ES.UTF-8 locale; its test will be skipped" >&2

# Window tests need no display.
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

echo "== build and test (build/)"
build="$tarquela_root/build"
tarquela_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/)"
sanitize="$tarquela_root/build-sanitize"
tarquela_configure "$sanitize" -DCMAKE_BUILD_TYPE=Debug -DTARQUELA_SANITIZE=ON
cmake --build "$sanitize" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$sanitize" --output-on-failure -j "$jobs"
