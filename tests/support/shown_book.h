#pragma once

// A document's run as a window shows it: the table and the numbers written as the
// window's choice of digits says (the general number text unless told), built from the
// document each time, as the windows build it.

#include "level_table.h"
#include "number_display.h"
#include "run_document.h"

namespace tarquela {

inline NumberDisplay shownDisplay(const RunDocument& book, bool bookDigits = false) {
    return numberDisplay(book.run(), book.reduction(), bookDigits);
}

inline LevelTable shownTable(const RunDocument& book, bool bookDigits = false) {
    return LevelTable(book.run(), book.reduction(), book.correctedElevations(),
                      book.pendingNumbered(), shownDisplay(book, bookDigits));
}

} // namespace tarquela
