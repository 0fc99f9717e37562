#include "tolerance_presets.h"

#include "standards.h"

#include <vector>

namespace tarquela {
namespace {

// The standards that set a closing limit, in their order: built once from the one list.
const std::vector<TolerancePreset>& presets() {
    static const std::vector<TolerancePreset> all = [] {
        std::vector<TolerancePreset> closing;
        for (const StandardPreset& standard : standardPresets()) {
            if (!standard.closingConstantMm.empty()) {
                closing.push_back({standard.name, standard.closingConstantMm,
                                   standard.closingBasis, standard.bounds, standard.source});
            }
        }
        return closing;
    }();
    return all;
}

} // namespace

std::span<const TolerancePreset> tolerancePresets() {
    return presets();
}

const TolerancePreset* findTolerancePreset(std::string_view name) {
    for (const TolerancePreset& preset : presets()) {
        if (preset.name == name) {
            return &preset;
        }
    }
    return nullptr;
}

} // namespace tarquela
