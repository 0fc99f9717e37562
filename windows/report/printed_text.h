#pragma once

// The printed book's own texts (headings, labels, notes) are written in Spanish and
// printed in the interface's language, as the windows show theirs; texts the level
// book gives go through controls/book_text.h. Numbers and dates print alike in every
// language.

#include <QCoreApplication>

namespace tarquela::report {

class PrintedBook {
    Q_DECLARE_TR_FUNCTIONS(PrintedBook)
};

} // namespace tarquela::report
