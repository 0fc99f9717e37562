#include "network_report.h"

#include "book_language.h"
#include "source_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tarquela::network {
namespace {

// Width in characters, not bytes: names and words may carry accents.
std::size_t characterCount(std::string_view text) {
    std::size_t characters = 0;
    for (unsigned char c : text) {
        characters += (c & 0xC0) != 0x80;
    }
    return characters;
}

// `text` appended to `out` in a column `width` characters wide, against its right edge
// or its left.
void appendPadded(std::string& out, std::string_view text, std::size_t width, bool right = true) {
    const std::size_t characters = characterCount(text);
    const std::size_t fill = characters < width ? width - characters : 0;
    if (right) {
        out.append(fill, ' ');
    }
    out += text;
    if (!right) {
        out.append(fill, ' ');
    }
}

std::string padded(std::string_view text, std::size_t width, bool right = true) {
    std::string out;
    appendPadded(out, text, width, right);
    return out;
}

// A word the report says on many rows (a role, a grade of control), said once: the text
// of each kind the first time it is asked for.
template <typename Kind, std::string (*text)(Kind)> class SaidOnce {
public:
    const std::string& operator()(Kind kind) {
        const auto at = static_cast<std::size_t>(kind);
        if (at >= words_.size()) {
            words_.resize(at + 1);
        }
        if (!words_[at]) {
            words_[at] = text(kind);
        }
        return *words_[at];
    }

private:
    std::vector<std::optional<std::string>> words_;
};

} // namespace

std::string pointRoleText(PointRole role) {
    switch (role) {
    case PointRole::Adjusted:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "compensado"));
    case PointRole::Fixed:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "fijo"));
    case PointRole::Weighted:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "fijo con peso"));
    case PointRole::Held:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "fijado (mínimas restricciones)"));
    }
    return "";
}

namespace {

std::string optionalFixed(const std::optional<double>& value, int places) {
    return value ? fixedText(*value, places) : std::string("-");
}

} // namespace

std::string weightBasisText(WeightBasis basis) {
    switch (basis) {
    case WeightBasis::Length:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "por longitud (1/K)"));
    case WeightBasis::SetUps:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "por estaciones (1/n)"));
    case WeightBasis::Given:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "por desviaciones típicas dadas"));
    }
    return "";
}

namespace {

// A check's or a test's verdict.
std::string passedText(bool passed) {
    return passed ? said(TARQUELA_TRANSLATE_NOOP("tarquela", "cumple"))
                  : said(TARQUELA_TRANSLATE_NOOP("tarquela", "no cumple"));
}

} // namespace

std::string controlText(Control control) {
    switch (control) {
    case Control::Controlled:
        return "";
    case Control::WeaklyControlled:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "control débil"));
    case Control::Uncontrolled:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "sin control"));
    }
    return "";
}

std::string verdictText(std::optional<bool> within) {
    if (!within) {
        return "";
    }
    return passedText(*within);
}

ReportSections reportSections(const Network& network, std::string title,
                              std::vector<std::string> notes,
                              std::optional<AdjustmentRefusal> refused) {
    return reportSections(network, NetworkIndex(network), std::move(title), std::move(notes),
                          std::move(refused));
}

ReportSections reportSections(const Network& network, const NetworkIndex& marks, std::string title,
                              std::vector<std::string> notes,
                              std::optional<AdjustmentRefusal> refused) {
    ReportSections sections{std::move(title),
                            std::move(notes),
                            forwardBackPairs(network, marks),
                            independentLoops(network, marks),
                            fixedLinks(network, marks),
                            AdjustmentRefusal{},
                            {},
                            {}};
    // While runs cannot be read, a mark may be one that only they reach: none is warned
    // of as unobserved (the refusal says what is missing).
    std::vector<bool> observed(network.points.size(), refused.has_value());
    for (std::size_t o = 0; o < marks.observations(); ++o) {
        for (const std::size_t mark : {marks.from(o), marks.to(o)}) {
            if (mark != NetworkIndex::kNone) {
                observed[mark] = true;
            }
        }
    }
    for (std::size_t i = 0; i < network.points.size(); ++i) {
        if (!observed[i]) {
            sections.unobserved.push_back(network.points[i].name);
        }
    }
    if (refused) {
        sections.adjustment = std::move(*refused);
    } else {
        sections.adjustment = adjust(network, marks);
    }
    return sections;
}

std::vector<std::string> inputWarnings(const Network&, const ReportSections& sections,
                                       std::size_t most) {
    std::vector<std::string> warnings;
    for (const std::string& name : sections.unobserved) {
        if (warnings.size() == most) {
            return warnings;
        }
        warnings.push_back(
            said(TARQUELA_TRANSLATE_NOOP("tarquela", "el punto %1 está declarado, pero ninguna "
                                                     "observación lo alcanza: no se compensa."),
                 {name}));
    }
    for (const std::string& name : sections.undeclared) {
        if (warnings.size() == most) {
            return warnings;
        }
        warnings.push_back(
            said(TARQUELA_TRANSLATE_NOOP("tarquela", "el punto %1 se usa en las observaciones, "
                                                     "pero el archivo no lo declara: se compensa "
                                                     "como punto libre."),
                 {name}));
    }
    return warnings;
}

namespace {

// The report is written one section after another, each by its own writer (as GNU
// Gama writes its text results), so that a section can change or be added alone.
class ReportWriter {
public:
    ReportWriter(const Network& network, const ReportSections& sections)
        : network(network), sections(sections), settings(network.settings),
          allowances(checkAllowances(network.settings)) {}

    std::string written() {
        // Made to its size at once: a report of tens of megabytes grown by doubling would
        // for a moment hold its last two sizes, half again the memory of the text.
        out.reserve(sizeEstimate());
        heading();
        markRegister();
        pairs();
        loops();
        links();
        if (adjustmentSummary()) {
            heights();
            observations();
            snooping();
        }
        return std::move(out);
    }

private:
    // A little over the report's length in bytes, from its rows' widths: every row is its
    // columns' widths wide, or wider where a name or a word outgrows its column.
    std::size_t sizeEstimate() const {
        std::size_t names = 0; // the register's names, each padded to the 12 of its column
        std::size_t marks = 0;
        for (const BenchMark& mark : network.points) {
            names += std::max<std::size_t>(mark.name.size(), 12);
            marks += mark.name.size() + 48 + mark.datum.size() + mark.epoch.size() +
                     mark.source.size();
        }
        const std::size_t points = std::max<std::size_t>(network.points.size(), 1);
        const std::size_t name = names / points + 1;
        std::size_t loops = 0;
        for (const Loop& loop : sections.loops) {
            loops += loop.marks.size() * name + 96;
        }
        const std::size_t rows = marks + sections.pairs.size() * (2 * name + 96) + loops +
                                 sections.links.size() * (2 * name + 96) +
                                 network.points.size() * (name + 64) +
                                 network.observations.size() * (2 * name + 112);
        return rows + rows / 16 + 16384;
    }

    // `text` in a column `width` characters wide, against its right edge or its left.
    void cell(std::string_view text, std::size_t width, bool right = true) {
        appendPadded(out, text, width, right);
    }

    // A check's verdict, said once for the whole report.
    const std::string& verdict(std::optional<bool> within) const {
        return !within ? none : *within ? passed : failed;
    }

    static std::string allowanceText(const std::optional<Decimal>& constant) {
        return constant ? said(TARQUELA_TRANSLATE_NOOP("tarquela", "tolerancia %1 mm √K"),
                               {constant->text()})
                        : said(TARQUELA_TRANSLATE_NOOP("tarquela", "sin tolerancia"));
    }

    // The title, and what the surveyor must know before reading on.
    void heading() {
        out = said(TARQUELA_TRANSLATE_NOOP("tarquela", "Red de nivelación: %1"), {sections.title}) +
              "\n\n";
        const std::vector<std::string> warnings = inputWarnings(network, sections);
        for (const std::string& note : sections.notes) {
            out += said(TARQUELA_TRANSLATE_NOOP("tarquela", "Atención: %1"), {note}) + "\n";
        }
        for (const std::string& warning : warnings) {
            out += said(TARQUELA_TRANSLATE_NOOP("tarquela", "Atención: %1"), {warning}) + "\n";
        }
        if (!sections.notes.empty() || !warnings.empty()) {
            out += "\n";
        }
    }

    // The register of marks.
    void markRegister() {
        std::size_t fixed = 0;
        for (const BenchMark& mark : network.points) {
            fixed += mark.fixed;
        }
        out +=
            said(TARQUELA_TRANSLATE_NOOP("tarquela", "Puntos: %1 (%2 fijos). Observaciones: %3."),
                 {std::to_string(network.points.size()), std::to_string(fixed),
                  std::to_string(network.observations.size())}) +
            "\n\n";

        out += said(TARQUELA_TRANSLATE_NOOP("tarquela", "Registro de puntos")) + "\n";
        // The flag's column as wide as its heading or its words, whichever is wider.
        const std::string fixedHeading = said(TARQUELA_TRANSLATE_NOOP("tarquela", "Fijo"));
        const std::string yes = said(TARQUELA_TRANSLATE_NOOP("tarquela", "sí"));
        const std::string no = said(TARQUELA_TRANSLATE_NOOP("tarquela", "no"));
        const std::size_t flagWidth = std::max({characterCount(fixedHeading), characterCount(yes),
                                                characterCount(no), std::size_t{4}});
        out += padded(point, 12, false) + padded(height, 14) + padded("σ (mm)", 9) + "  " +
               padded(fixedHeading, flagWidth, false) + "  " +
               said(TARQUELA_TRANSLATE_NOOP("tarquela", "Datum / época / fuente")) + "\n";
        for (const BenchMark& mark : network.points) {
            cell(mark.name, 12, false);
            cell(mark.height ? mark.height->exactText() : std::string("-"), 14);
            cell(mark.sigmaMm ? mark.sigmaMm->exactText() : std::string("-"), 9);
            out += "  ";
            cell(mark.fixed ? yes : no, flagWidth, false);
            out += "  ";
            out += mark.datum;
            for (const std::string* more : {&mark.epoch, &mark.source}) {
                if (!more->empty()) {
                    out += " / ";
                    out += *more;
                }
            }
            out += '\n';
        }
    }

    // The levelling standard and the forward/back pairs.
    void pairs() {
        if (!allowances.standard.empty()) {
            out += "\n" +
                   said(TARQUELA_TRANSLATE_NOOP("tarquela", "Norma: %1. Fuente: %2"),
                        {said(allowances.standard), said(allowances.source)}) +
                   "\n";
        }
        out += "\n" +
               said(TARQUELA_TRANSLATE_NOOP("tarquela", "Ida y vuelta (%1)"),
                    {allowanceText(allowances.forwardBack)}) +
               "\n";
        if (sections.pairs.empty()) {
            out += "  " +
                   said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                                "Ningún tramo se niveló en los dos sentidos.")) +
                   "\n";
        } else {
            out += padded(from, 10, false) + padded(to, 10, false) + padded("K (km)", 9) +
                   padded(said(TARQUELA_TRANSLATE_NOOP("tarquela", "Ida (m)")), 12) +
                   padded(said(TARQUELA_TRANSLATE_NOOP("tarquela", "Vuelta (m)")), 12) +
                   padded(said(TARQUELA_TRANSLATE_NOOP("tarquela", "Dif. (mm)")), 11) +
                   padded(said(TARQUELA_TRANSLATE_NOOP("tarquela", "Tol. (mm)")), 11) + "  " +
                   said(TARQUELA_TRANSLATE_NOOP("tarquela", "Veredicto")) + "\n";
            for (const ForwardBackPair& pair : sections.pairs) {
                const Observation& forward = network.observations[pair.forward];
                const Observation& back = network.observations[pair.back];
                cell(forward.from, 10, false);
                cell(forward.to, 10, false);
                cell(optionalFixed(pair.lengthKm, 3), 9);
                cell(forward.difference.exactText(), 12);
                cell(back.difference.exactText(), 12);
                cell(fixedText(pair.discrepancyMm, 2), 11);
                cell(optionalFixed(pair.allowanceMm, 2), 11);
                out += "  ";
                out += verdict(pair.within);
                out += '\n';
            }
        }
    }

    void loops() {
        out += "\n" +
               said(TARQUELA_TRANSLATE_NOOP("tarquela", "Circuitos (%1)"),
                    {allowanceText(allowances.loop)}) +
               "\n";
        if (sections.loops.empty()) {
            out += "  " + said(TARQUELA_TRANSLATE_NOOP("tarquela", "La red no forma circuitos.")) +
                   "\n";
        }
        const std::string line = said(
            TARQUELA_TRANSLATE_NOOP("tarquela", "%1: cierre %2 mm, K %3 km, tolerancia %4 mm"));
        std::string path;
        for (std::size_t i = 0; i < sections.loops.size(); ++i) {
            const Loop& loop = sections.loops[i];
            path.clear();
            for (const std::size_t mark : loop.marks) {
                if (!path.empty()) {
                    path += '-';
                }
                path += network.points[mark].name;
            }
            out += "  ";
            out += std::to_string(i + 1);
            out += ". ";
            out += substituted(line, {path, fixedText(loop.misclosureMm, 2),
                                      optionalFixed(loop.lengthKm, 3),
                                      optionalFixed(loop.allowanceMm, 2)});
            if (loop.within) {
                out += ", ";
                out += verdict(loop.within);
            }
            out += '\n';
        }
    }

    // Lines between fixed marks.
    void links() {
        out += "\n" +
               said(TARQUELA_TRANSLATE_NOOP("tarquela", "Cierres entre puntos fijos (%1)"),
                    {allowanceText(allowances.loop)}) +
               "\n";
        if (sections.links.empty()) {
            out +=
                "  " +
                said(TARQUELA_TRANSLATE_NOOP("tarquela", "Ninguna línea une dos puntos fijos.")) +
                "\n";
        } else {
            out += padded(from, 10, false) + padded(to, 10, false) +
                   padded(said(TARQUELA_TRANSLATE_NOOP("tarquela", "Línea")), 7) +
                   padded("K (km)", 9) +
                   padded(said(TARQUELA_TRANSLATE_NOOP("tarquela", "Cierre (mm)")), 13) +
                   padded(said(TARQUELA_TRANSLATE_NOOP("tarquela", "Tol. (mm)")), 11) + "  " +
                   said(TARQUELA_TRANSLATE_NOOP("tarquela", "Veredicto")) + "\n";
            for (const Link& link : sections.links) {
                cell(link.from, 10, false);
                cell(link.to, 10, false);
                cell(link.line ? std::to_string(*link.line + 1) : std::string("-"), 7);
                cell(optionalFixed(link.lengthKm, 3), 9);
                cell(fixedText(link.misclosureMm, 2), 13);
                cell(optionalFixed(link.allowanceMm, 2), 11);
                out += "  ";
                out += verdict(link.within);
                out += '\n';
            }
        }
    }

    // The adjustment's settings, its degrees of freedom and the global test; false when
    // the network could not be adjusted (the refusal is written instead).
    bool adjustmentSummary() {
        out += "\n" +
               said(TARQUELA_TRANSLATE_NOOP("tarquela", "Compensación por mínimos cuadrados")) +
               "\n";
        if (const auto* refusal = std::get_if<AdjustmentRefusal>(&sections.adjustment)) {
            out += "  " +
                   said(TARQUELA_TRANSLATE_NOOP("tarquela", "La red no se puede compensar: %1"),
                        {refusal->reason}) +
                   "\n";
            return false;
        }
        const Adjustment& adjustment = std::get<Adjustment>(sections.adjustment);
        const std::string unit = settings.weights == WeightBasis::Length ? std::string(" mm/√km")
                                 : settings.weights == WeightBasis::SetUps
                                     ? said(TARQUELA_TRANSLATE_NOOP("tarquela", " mm/√estación"))
                                     : std::string(" mm");
        out += "  " +
               said(TARQUELA_TRANSLATE_NOOP("tarquela", "Pesos %1, σ₀ a priori %2%3."),
                    {weightBasisText(settings.weights), settings.aprioriSigmaMm.text(), unit}) +
               "\n";
        out +=
            "  " +
            said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                         "Observaciones %1, incógnitas %2, grados de libertad %3."),
                 {std::to_string(network.observations.size()), std::to_string(adjustment.unknowns),
                  std::to_string(adjustment.degreesOfFreedom)}) +
            "\n";
        if (!adjustment.heldPoints.empty()) {
            std::string held;
            for (const std::string& name : adjustment.heldPoints) {
                held += (held.empty() ? "" : ", ") + name;
            }
            out += "  " +
                   said(TARQUELA_TRANSLATE_NOOP(
                            "tarquela", "Sin punto fijo: se mantiene la cota de %1 (mínimas "
                                        "restricciones)."),
                        {held}) +
                   "\n";
        }
        out += "  vᵀPv = " + fixedText(adjustment.weightedSquareSum, 4) +
               " mm²; s₀ = " + optionalFixed(adjustment.s0Mm, kSigma0Places) + " mm.\n";
        const std::string level = fixedText(adjustment.confidence * 100, 1) + " %";
        if (adjustment.globalTest && adjustment.globalTest->byBMethod) {
            const GlobalTest& test = *adjustment.globalTest;
            out += "  " +
                   said(TARQUELA_TRANSLATE_NOOP(
                            "tarquela", "Prueba global χ² por el método B de Baarda (α = %1 %, "
                                        "de α₀ y β₀): vᵀPv/σ₀² = %2, límite %3: %4."),
                        {fixedText(test.significance * 100, 2), fixedText(test.statistic, 3),
                         fixedText(test.upper, 3), passedText(test.passed)}) +
                   "\n";
        } else if (adjustment.globalTest) {
            const GlobalTest& test = *adjustment.globalTest;
            out += "  " +
                   said(TARQUELA_TRANSLATE_NOOP(
                            "tarquela", "Prueba global χ² al %1: vᵀPv/σ₀² = %2, límites %3 y "
                                        "%4: %5."),
                        {level, fixedText(test.statistic, 3), fixedText(test.lower, 3),
                         fixedText(test.upper, 3), passedText(test.passed)}) +
                   "\n";
        } else {
            out += "  " +
                   said(TARQUELA_TRANSLATE_NOOP(
                       "tarquela", "Sin redundancia: la prueba global no se puede hacer.")) +
                   "\n";
        }
        out += "  " +
               said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                            "Las desviaciones típicas se calculan con %1."),
                    {settings.aposterioriSigma && adjustment.s0Mm ? "s₀ (a posteriori)"
                                                                  : "σ₀ (a priori)"}) +
               "\n";

        return true;
    }

    void heights() {
        const Adjustment& adjustment = std::get<Adjustment>(sections.adjustment);
        out += "\n" + said(TARQUELA_TRANSLATE_NOOP("tarquela", "Cotas compensadas")) + "\n";
        out += padded(point, 12, false) + padded(height, 14) + padded("σ (mm)", 9) + "  " +
               said(TARQUELA_TRANSLATE_NOOP("tarquela", "Papel")) + "\n";
        SaidOnce<PointRole, pointRoleText> role;
        for (const AdjustedPoint& point : adjustment.points) {
            cell(network.points[point.mark].name, 12, false);
            cell(fixedText(point.heightM, 5), 14);
            cell(fixedText(point.sigmaMm, 2), 9);
            out += "  ";
            out += role(point.role);
            out += '\n';
        }
    }

    void observations() {
        const Adjustment& adjustment = std::get<Adjustment>(sections.adjustment);
        const std::string wName = adjustment.studentized ? "τ" : "w";
        out += "\n" + said(TARQUELA_TRANSLATE_NOOP("tarquela", "Observaciones")) + "\n";
        // The height difference's column wide enough for its heading in any language.
        const std::string difference = said(TARQUELA_TRANSLATE_NOOP("tarquela", "Desnivel (m)"));
        const std::size_t differenceWidth =
            std::max(std::size_t{14}, characterCount(difference) + 2);
        out += padded(said(TARQUELA_TRANSLATE_NOOP("tarquela", "N.º")), 5) + "  " +
               padded(from, 10, false) + padded(to, 10, false) +
               padded(difference, differenceWidth) + padded("σ (mm)", 9) + padded("v (mm)", 10) +
               padded("r", 7) + padded(wName, 8) + padded("∇ (mm)", 10) + "  " +
               said(TARQUELA_TRANSLATE_NOOP("tarquela", "Control")) + "\n";
        std::size_t uncontrolled = 0;
        std::size_t weak = 0;
        SaidOnce<Control, controlText> control;
        const std::string blunder =
            "  <- " + said(TARQUELA_TRANSLATE_NOOP("tarquela", "error grosero probable"));
        const std::string beyond =
            "  <- " + said(TARQUELA_TRANSLATE_NOOP("tarquela", "supera el valor crítico"));
        std::vector<bool> flagged(adjustment.observations.size(), false);
        for (const std::size_t o : adjustment.flagged) {
            flagged[o] = true;
        }
        for (std::size_t o = 0; o < adjustment.observations.size(); ++o) {
            const Observation& observation = network.observations[o];
            const AdjustedObservation& adjusted = adjustment.observations[o];
            cell(std::to_string(o + 1), 5);
            out += "  ";
            cell(observation.from, 10, false);
            cell(observation.to, 10, false);
            cell(observation.difference.exactText(), differenceWidth);
            cell(fixedText(adjusted.sigmaMm, 2), 9);
            cell(fixedText(adjusted.residualMm, 2), 10);
            cell(fixedText(adjusted.redundancy, 3), 7);
            cell(optionalFixed(adjusted.standardized, 2), 8);
            cell(optionalFixed(adjusted.minimalBiasMm, 2), 10);
            out += "  ";
            out += control(adjusted.control);
            if (adjustment.likelyBlunder == o) {
                out += blunder;
            } else if (flagged[o]) {
                out += beyond;
            }
            out += '\n';
            uncontrolled += adjusted.control == Control::Uncontrolled;
            weak += adjusted.control == Control::WeaklyControlled;
        }
        if (uncontrolled + weak > 0) {
            out += said(TARQUELA_TRANSLATE_NOOP(
                            "tarquela", "Observaciones sin control: %1; con control débil: %2 "
                                        "(f < 0,1 % y f < 5 %, como las gradúa GNU Gama)."),
                        {std::to_string(uncontrolled), std::to_string(weak)}) +
                   "\n";
        }
    }

    void snooping() {
        const Adjustment& adjustment = std::get<Adjustment>(sections.adjustment);
        const std::string wName = adjustment.studentized ? "τ" : "w";
        out +=
            "\n" +
            said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                         "Detección de errores groseros (%1; α₀ = %2 %, β₀ = %3 "
                                         "%, λ₀ = %4, valor crítico %5): "),
                 {wName, fixedText(adjustment.snoopingSignificance * 100, 1),
                  fixedText(adjustment.snoopingPower * 100, 0),
                  fixedText(adjustment.noncentrality, 2), fixedText(adjustment.criticalValue, 2)});
        if (!adjustment.flagged.empty()) {
            std::string named;
            for (std::size_t o : adjustment.flagged) {
                const Observation& observation = network.observations[o];
                named +=
                    "\n    " + said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1 (%2 - %3), %4 = %5"),
                                    {std::to_string(o + 1), observation.from, observation.to, wName,
                                     fixedText(*adjustment.observations[o].standardized, 2)});
            }
            out += said(TARQUELA_TRANSLATE_NOOP(
                            "tarquela", "superan el valor crítico, de mayor a menor:%1\n  "
                                        "Quite solo la primera, compense de nuevo y repita: "
                                        "un error grosero eleva también el %2 de las "
                                        "observaciones que lo rodean."),
                        {named, wName}) +
                   "\n";
        } else {
            out += said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                                "ninguna observación supera el valor crítico.")) +
                   "\n";
        }
    }

    const Network& network;
    const ReportSections& sections;
    const AdjustmentSettings& settings;
    const CheckAllowances allowances;
    const std::string point = said(TARQUELA_TRANSLATE_NOOP("tarquela", "Punto"));
    const std::string height = said(TARQUELA_TRANSLATE_NOOP("tarquela", "Cota (m)"));
    const std::string from = said(TARQUELA_TRANSLATE_NOOP("tarquela", "De"));
    const std::string to = said(TARQUELA_TRANSLATE_NOOP("tarquela", "A"));
    const std::string none;
    const std::string passed = passedText(true);
    const std::string failed = passedText(false);
    std::string out;
};

} // namespace

std::string reportText(const Network& network, const ReportSections& sections) {
    return ReportWriter(network, sections).written();
}

std::string heightsText(const Network& network, const Adjustment& adjustment) {
    std::string out;
    for (const AdjustedPoint& point : adjustment.points) {
        if (point.role != PointRole::Adjusted && point.role != PointRole::Weighted) {
            continue;
        }
        out += network.points[point.mark].name + "\t" + fixedText(point.heightM, 5) + "\t" +
               fixedText(point.sigmaMm, 2) + "\n";
    }
    out += "s0\t" + optionalFixed(adjustment.s0Mm, kSigma0Places) + "\t" +
           std::to_string(adjustment.degreesOfFreedom) + "\n";
    return out;
}

} // namespace tarquela::network
