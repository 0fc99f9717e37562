// GNU Gama's XML read from arbitrary bytes: a file is refused with a message that names
// where, or gives a network that, written out again, reads back the same; whatever it
// gives, the checks, the adjustment and the report either work or refuse, and never
// crash.

#include "adjustment.h"
#include "fuzz_check.h"
#include "gama_xml.h"
#include "network_checks.h"
#include "network_report.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarquela::network;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = readGamaXml(bytes);
    if (const auto* error = std::get_if<GamaError>(&read)) {
        FUZZ_REQUIRE(!error->expected.empty(), "a refusal says what was expected");
        return 0;
    }
    const Network& network = std::get<Network>(read);
    const auto again = readGamaXml(writeGamaXml(network));
    FUZZ_REQUIRE(std::holds_alternative<Network>(again), "a written network reads back");
    const Network& back = std::get<Network>(again);
    FUZZ_REQUIRE(back.points == network.points, "the points read back the same");
    FUZZ_REQUIRE(back.observations == network.observations, "the observations read back the same");
    FUZZ_REQUIRE(back.settings == network.settings, "the settings read back the same");
    if (network.observations.size() <= 200) {
        const ReportSections sections = reportSections(network, "fuzz");
        FUZZ_REQUIRE(!reportText(network, sections).empty(), "a report is written");
        const auto& adjusted = sections.adjustment;
        if (const auto* adjustment = std::get_if<Adjustment>(&adjusted)) {
            FUZZ_REQUIRE(adjustment->observations.size() == network.observations.size(),
                         "every observation has its residual");
        } else {
            FUZZ_REQUIRE(!std::get<AdjustmentRefusal>(adjusted).reason.empty(),
                         "a refusal says why");
        }
    }
    return 0;
}
