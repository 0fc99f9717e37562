#pragma once

// The lines of a text file with their numbers, for the readers of line-based formats.
// Instruments and the programs that copy their memory end lines with LF, CRLF or a lone
// CR (older transfer programs); all three end a line, and a CR before LF is not part of
// it. An end-of-file character (0x1A, Ctrl+Z) that DOS-era transfer programs append
// after the last line ends the text.

#include "typed_text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarquela::exchange {

struct TextLine {
    int number = 0; // from 1
    std::string_view text;
};

std::vector<TextLine> splitLines(std::string_view text);

// A UTF-8 byte-order mark at the start, as Windows programs write one, left out.
std::string_view withoutByteOrderMark(std::string_view text);

// An instrument's text as its reader reads it: without a byte-order mark and without
// the end-of-file character and whatever follows it.
std::string_view instrumentText(std::string_view bytes);

// How long the UTF-8 sequence at `at` is (1 for an ASCII byte), or 0 when the bytes
// there are not UTF-8: a lead byte with too few continuation bytes, an overlong form, a
// surrogate or a code point past U+10FFFF. `at` is inside `bytes`.
std::size_t utf8SequenceLength(std::string_view bytes, std::size_t at);

// A free text as an instrument recorded it (a remark, the name of a line), as text every
// reader of the book takes (the grid, the run file, the CSV, which is UTF-8): what is
// UTF-8 already is kept; a byte that is not is read as Windows-1252, which older levels
// and their transfer programs write ("ñ" as 0xF1, "€" as 0x80) and whose letters from
// 0xA0 up are Latin-1's; a control character is a blank.
std::string recordedText(std::string_view bytes);

} // namespace tarquela::exchange
