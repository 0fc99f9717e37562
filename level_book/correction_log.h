#pragma once

// The log of corrections as a checker reads it, in the corrections window and on the
// printed book: one line per change to a record already booked, in six columns. A
// paper field book is never erased: the wrong reading is struck through and the new
// one written beside it, and this log is that trace.

#include "run.h"

#include <string>
#include <string_view>

namespace tarquela {

inline constexpr int kCorrectionColumns = 6;

// "Fecha y hora", "Cambio", "Registro", "Punto", "Valor anterior", "Valor nuevo".
std::string_view correctionHeading(int column);
std::string correctionCell(const Correction& correction, int column);

// What a log line says a record held, or holds now, when the whole record came or
// went: "Vista Atras (+) 1.25, Vista Adelante (-) 0.75", every digit as booked.
std::string entryReadings(const Entry& entry);

} // namespace tarquela
