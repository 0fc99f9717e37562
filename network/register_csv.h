#pragma once

// Bench marks brought into the register from a spreadsheet: one mark per record, the
// columns in the register's order,
//   Punto; Cota (m); Fijo; σ (mm); Datum; Época; Fuente; Descripción
// separated by ";" or "," (RFC 4180 quoting, exchange/csv_text.h), a first record
// naming the columns ("Punto", any case) skipped, blank records left out, and only the
// name required. Fijo is "sí", "si", "s", "x", "1" or "fijo" for a fixed mark, blank,
// "no", "n" or "0" for a free one. Heights and σ are readings as the book takes them
// (a decimal comma inside a ";" file, or quoted).

#include "network.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarquela::network {

// The marks in the file's order, or why the file was refused ("Línea 3, Cota «1.2.3»:
// no es una cota"); a file is taken whole or not at all.
std::variant<std::vector<BenchMark>, std::string> readRegisterCsv(std::string_view text);

} // namespace tarquela::network
