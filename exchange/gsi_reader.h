#pragma once

// Leica GSI files from a digital level: one record a line, made of words separated by
// blanks. A word is
//   positions 1-2  the word index: "11" in "11....+"; a third digit belongs to the
//                  index only in the families that have three-digit words (33x
//                  readings, 39x repetitions, 57x set-up results), so that the block
//                  or line number an instrument writes into words 11 and 41 ("110012+")
//                  is not read as an index;
//   positions 3-6  information: in words 11 and 41 a block or line number, else
//                  position 4 automatic information (not used), position 5 how the
//                  value came, position 6 the unit of a length's last digit;
//   position 5     on a digital level: 0 measured, 1 keyed in, 2 measured and 5 keyed
//                  in with the instrument's correction for the earth's curvature, "."
//                  not given (taken as measured); any other value is read as measured
//                  and listed after the import;
//   position 6     0 = 1 mm, 1 = 1/1000 ft, 6 = 1/10 mm, 7 = 1/10000 ft, 8 = 1/100 mm;
//   position 7     the sign;
//   then the data up to the blank that ends the word: 8 characters in GSI-8, 16 in
//   GSI-16, right-justified and padded with zeros. The width of the data tells the two
//   apart; a "*" before a record marks GSI-16 too, but real files have 16-character
//   words without it.
// The levelling words: 11 point id (letters allowed), 32 horizontal distance, 330
// reading of the measure-only mode (kept out of the run), 331 backsight, 332
// foresight, 333 intermediate sight, 335 and 336 the second backsight and foresight of
// a double method, 83 height, 390-392 how many measurements make a reading and their
// spread, 571-574 the set-up's results (imported_line.h, CheckKind), 41 the start of a
// levelling line, 42-49 the line's information, 71-79 the point's remarks (point codes),
// kept as the remark of its reading's record. Inside a line, a word 41 that is no line's
// start (no "?" method code, no method by name) is a free code block: the code and its
// information words 42-49 are the remark of the reading recorded before it (the first
// after it when none came before). Other words are passed over. Point ids and methods
// are ASCII; the free texts of words 42-49 and 71-79 may hold letters above it, in
// UTF-8 or Windows-1252, and are read into UTF-8.
//
// Word 41 gives the line's method as a code after a "?" and dots, right-justified like
// any data (GSI-16 "00000000?......2", GSI-8 "?......2"): 1 BF, 2 BFFB, 3 aBF,
// 4 aBFFB, 10 the instrument's collimation test (Check & Adjust, not a run); the whole
// number is read. A method named in letters ("BFFB") is read too. A code Tarquela does
// not know refuses nothing: the method is read from the order of the first set-ups'
// readings, and the import says so. A second word 41 with the number of a line
// already begun continues that line (the surveyor interrupted it).
//
// Sources: the DNA03/DNA10 user manual's GSI section as vendors quote it (the method
// codes: helpdesk.microsurvey.com/article/1041-double-run-leveling-loops-with-a-leica-level),
// Leica's description of GSI words (Captivate manual, "Output format - GSI": 16
// characters a GSI-8 word, 16 of data in GSI-16), and the units of position 6 as GSI
// tools list them. See tests/exchange/fixtures/README.md.

#include "imported_line.h"
#include "levelling_records.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarquela::exchange {

// Whether a line starts like a GSI record ("*110001+…", "11....+…").
bool isGsiRecord(std::string_view line);
// GSI-8 or GSI-16, by the width of the data of the record's first word.
FileFormat gsiFormatOf(std::string_view record);

struct GsiFile {
    FileFormat format = FileFormat::LeicaGsi16;
    std::vector<RawLine> lines; // every levelling line, in the order they start
    // The method the last word 41 named, by name (empty for one Tarquela does not know),
    // even when its line has no readings yet: what a level on a serial line says as the
    // observer begins a line.
    std::optional<std::string> startedMethod;
};

// The whole file, every word checked. Throws ImportFailure.
GsiFile readGsi(std::string_view text);

} // namespace tarquela::exchange
