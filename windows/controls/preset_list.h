#pragma once

// A list of presets as the windows offer it (Cierre's tolerances, Control's standards):
// none first, then every preset, then the one whose values the surveyor types. The run
// keeps the preset's name; the list shows it in the interface's language, row by row.

#include "controls/book_text.h"

#include <QComboBox>

#include <span>
#include <string>
#include <string_view>

namespace tarquela {

template <typename Preset>
struct PresetList {
    std::span<const Preset> presets;
    std::string_view none;   // the first row: no preset chosen (an empty name)
    std::string_view custom; // the last row: values typed

    // The row of the preset `name`; -1 for a name that is none of them.
    int rowOf(const std::string& name) const {
        if (name.empty()) {
            return 0;
        }
        for (std::size_t i = 0; i < presets.size(); ++i) {
            if (presets[i].name == name) {
                return static_cast<int>(i) + 1;
            }
        }
        return name == custom ? static_cast<int>(presets.size()) + 1 : -1;
    }

    // The name kept for the preset at `row`.
    std::string nameAt(int row) const {
        if (row <= 0) {
            return {};
        }
        if (row <= static_cast<int>(presets.size())) {
            return std::string(presets[static_cast<std::size_t>(row - 1)].name);
        }
        return std::string(custom);
    }

    // Fills `combo`, each preset's row with `tip(preset)` as its tooltip.
    template <typename Tip>
    void fill(QComboBox& combo, Tip tip) const {
        combo.addItem(bookText(none));
        for (const Preset& preset : presets) {
            combo.addItem(bookText(preset.name));
            combo.setItemData(combo.count() - 1, tip(preset), Qt::ToolTipRole);
        }
        combo.addItem(bookText(custom));
    }
};

} // namespace tarquela
