#pragma once

// Levelling networks in GNU Gama's XML input format for gama-local, read and written, so
// that a network can be checked in another adjuster and old networks brought in
// (GNU Gama manual, chapter 2, "XML input data format for gama-local":
// https://www.gnu.org/software/gama/manual/html_node/).
//
// What Tarquela reads of it:
//   <gama-local> <network> <parameters sigma-apr conf-pr sigma-act/> — σ₀ in mm (default
//   10), the confidence (default 0.95), and whether σ of results use the a-posteriori or
//   the a-priori σ₀ (default aposteriori);
//   <points-observations> <point id z fix adj/> — fix with z or Z: a fixed mark (z its
//   height); adj with z or Z: a mark to adjust (z, when given, its known height);
//   <height-differences> <dh from to val stdev dist/> (also <dh> inside <obs from>, whose
//   from it takes when it has none) — val in metres, stdev in mm, dist in km. As in
//   gama-local, a dh without stdev is weighted σ₀ √dist (WeightBasis::Given).
// Anything of another kind of network (directions, distances, angles, vectors,
// coordinates, covariance matrices) is refused: Tarquela adjusts levelling only. A
// refusal names the file's line, the element and what was expected. Numbers are
// decimals as XML writes them (sign, digits, point, exponent), kept exactly.
//
// Written: the same elements, the register's fixed marks with fix="z" and the rest with
// adj="z" (with their height as z when it is known); each observation with its σ when it
// has one and the settings weigh by it, and its dist when it has one. What the format
// has no place for (the register's datum, epoch, source and description, a mark's σ,
// set-ups, where an observation came from) is not written; weights by set-ups are
// written as each observation's stdev σ₀ √n.

#include "network.h"

#include <string>
#include <string_view>
#include <variant>

namespace tarquela::network {

struct GamaError {
    int line = 0;         // from 1; 0 for the file as a whole
    std::string item;     // "<dh>, atributo val"
    std::string found;    // as the file has it
    std::string expected; // in Spanish
    // "Línea 12, <dh> atributo val «1,5»: se esperaba …"
    std::string text() const;
    friend bool operator==(const GamaError&, const GamaError&) = default;
};

std::variant<Network, GamaError> readGamaXml(std::string_view bytes);

std::string writeGamaXml(const Network& network);

} // namespace tarquela::network
