#pragma once

// The level book writes what it says to the surveyor (refusals, the names of changes
// in the undo items) in Spanish, each text marked TARQUELA_TRANSLATE_NOOP in the
// context "tarquela" (source_text.h). A program that speaks another language hands the
// book its translation once, as it starts, before any run is opened; without one (the
// book's tests, the tools) every text reads exactly as written.
//
// A text built around a name or a number is one source text with places for them,
// "añadir %1", so that a translation can put them where its grammar wants them.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tarquela {

// `source` in the program's language, as the catalogue `context` gives it.
using BookTranslation =
    std::function<std::string(std::string_view context, std::string_view source)>;
void translateBookWith(BookTranslation translation);

// `source`, a text of the context "tarquela", in the program's language.
std::string said(std::string_view source);
// The same with %1, %2 … replaced by `arguments` in order; an argument is put in as it
// is, never read for places of its own.
std::string said(std::string_view source, std::initializer_list<std::string_view> arguments);
// `text`, already in the program's language, with %1, %2 … replaced as said() does:
// for a text said once and filled in for every row of a long table.
std::string substituted(std::string_view text, std::initializer_list<std::string_view> arguments);
// A column of the level table as the grid heads it ("Vista Atras (+)").
std::string columnSaid(std::string_view heading);

} // namespace tarquela
