#!/usr/bin/env bash
# Checks that LibreOffice Calc opens both CSV variants of an exported run with the
# columns in their places and the readings as numbers: the M5 test run is imported and
# exported (tools/csv_sample), each CSV converted by Calc without a display, as a
# spreadsheet set to Spanish (";" and decimal comma) or to English ("," and point) reads
# it, and the cells of the record with an intermediate sight are compared.
#   scripts/calc_check.sh
set -euo pipefail
source "$(dirname "$0")/setup.sh"
command -v soffice >/dev/null || tarquela_install_packages libreoffice-calc-nogui
build="$tarquela_root/build"
tarquela_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target csv_sample >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/tools/csv_sample" "$tarquela_root/tests/exchange/fixtures/run_with_distances.m5" \
    "$work/es.csv" "$work/en.csv"

# Calc's CSV filter options: separator, quote, UTF-8 (76), first line, column types,
# language (3082 Spanish, 1033 English).
convert() { # input options output-folder
    soffice -env:UserInstallation="file://$work/profile" --headless --infilter="CSV:$2" \
        --convert-to fods --outdir "$3" "$1" >/dev/null 2>&1
}
convert "$work/es.csv" "59,34,76,1,,3082" "$work/es"
convert "$work/en.csv" "44,34,76,1,,1033" "$work/en"

# Row 9 of the sheet (record 3, K12): record, point, no backsight, the intermediate
# 2.456, no foresight, no height, elevation 249.75515, no back distance, the fore
# distance 12.05, no back source, "medida"; numbers must be numbers.
expected="float:3|string:K12|empty|float:2.456|empty|empty|float:249.75515|empty|float:12.05|empty|string:medida"
status=0
for variant in es en; do
    got=$(python3 - "$work/$variant/$variant.fods" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
rows = re.findall(r"<table:table-row[^>]*>(.*?)</table:table-row>", text, flags=re.S)
cells = []
for attrs, body in re.findall(r"<table:table-cell([^>]*?)(?:/>|>(.*?)</table:table-cell>)", rows[8], flags=re.S):
    repeat = re.search(r'number-columns-repeated="(\d+)"', attrs)
    kind = re.search(r'office:value-type="([^"]+)"', attrs)
    value = re.search(r'office:value="([^"]+)"', attrs)
    text_value = re.sub(r"<[^>]+>", "", body or "").strip()
    if kind and kind.group(1) == "float":
        cell = "float:" + value.group(1)
    elif kind:
        cell = "string:" + text_value
    else:
        cell = "empty"
    cells += [cell] * min(int(repeat.group(1)) if repeat else 1, 11)
print("|".join(cells[:11]))
PY
)
    if [ "$got" = "$expected" ]; then
        echo "tarquela: Calc reads the $variant CSV as exported: $got"
    else
        echo "tarquela: Calc reads the $variant CSV as $got, expected $expected" >&2
        status=1
    fi
done
exit $status
