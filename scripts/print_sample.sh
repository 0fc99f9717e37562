#!/usr/bin/env bash
# Prints the worked levelling run (bench mark 100; BM1, C1, A, BM2) to a PDF file as
# Archivo, Imprimir prints it, and turns its pages into PNG pictures to look at. Needs
# no display and no printer:
#   scripts/print_sample.sh [OUTPUT.pdf] [a4|letter]
# writes OUTPUT.pdf (default /tmp/tarquela-libreta.pdf) and OUTPUT-1.png, OUTPUT-2.png …
set -euo pipefail
source "$(dirname "$0")/setup.sh"
out="${1:-/tmp/tarquela-libreta.pdf}"
paper="${2:-a4}"
tarquela_install_packages "${tarquela_packages[@]}"
build="$tarquela_root/build"
tarquela_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target print_sample >/dev/null

QT_QPA_PLATFORM=offscreen "$build/tools/print_sample" "$out" "$paper"
pdftoppm -png -r 80 "$out" "${out%.pdf}"
echo "tarquela: $out and its pages as ${out%.pdf}-N.png"
