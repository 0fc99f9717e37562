#pragma once

// What the surveyor typed, before it is read as a reading.

#include <string_view>

namespace tarquela {

// Nothing but blanks: an empty box, or a cell emptied.
inline bool isBlankText(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace tarquela
