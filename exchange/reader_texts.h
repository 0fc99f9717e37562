#pragma once

// What more than one reader says to the surveyor, said once: in the program's language,
// from the Spanish source text (level_book/source_text.h).

#include <string>

namespace tarquela::exchange {

// The instrument closed a line and opened it again further on in the file.
std::string continuedLineNote(int fileLine);
// What a value too long for the book's exact arithmetic should have been.
std::string exactValueExpected();
// What a line whose sums leave the book's exact arithmetic should have kept to.
std::string exactRangeExpected();
// What a record that gives a second reading should have held.
std::string oneReadingExpected();

} // namespace tarquela::exchange
