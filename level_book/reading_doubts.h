#pragma once

// Readings that look wrong: booked only once the surveyor says so. A staff cannot be
// read beyond its length, so a reading longer than the staff (1717 for 1.717 typed
// without its point, or a slip of the finger) is almost surely millimetres or a typo;
// and a turning point carries the run to the next set-up by its backsight, so one
// booked without it in the middle of a run sends the run on from a height it never had.
// Only the last point of a run is booked with an empty backsight.
//
// The level book decides what looks wrong; the window asks (one key to book it anyway,
// Esc to book nothing), and an import lists what it found after it. The staff's length
// is the run's record's (survey_record.h), 4 m unless it says another.

#include "decimal.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tarquela {

struct Entry;
struct Run;

enum class DoubtKind {
    LongerThanStaff,              // a reading longer than the staff
    TurningPointWithoutBacksight, // an empty backsight on a point that is not the last
};

struct ReadingDoubt {
    DoubtKind kind = DoubtKind::LongerThanStaff;
    int record = 0; // the record's number in the run
    std::string point;
    Decimal reading; // the reading over the staff, as booked
    Decimal staff;   // the staff's length
    bool backsight = false; // the reading over the staff is the entry's backsight
    friend bool operator==(const ReadingDoubt&, const ReadingDoubt&) = default;
};

// What looks wrong in `entry`, booked as record `record` of a run read with a staff of
// `staff` metres: each reading longer than it, then an empty backsight on a turning point
// when the point is not the run's last (`mayBeLast` false).
std::vector<ReadingDoubt> entryDoubts(const Entry& entry, int record, Decimal staff,
                                      bool mayBeLast);

// What looks wrong in a whole run (an imported one): every entry as above, its last
// entry the only one that may lack its backsight.
std::vector<ReadingDoubt> runDoubts(const Run& run);

// What looks wrong in `entry`, about to be booked as record `record` of `run` (before the
// record of that number; at the end when it is the pending row's). The last point of a
// run is booked with an empty backsight, so one booked so at the end is taken for the
// last until the run goes on from it: then it is asked about, once, as the next entry
// is booked. Booked before a record already in the run, it is never the last.
std::vector<ReadingDoubt> bookingDoubts(const Run& run, const Entry& entry, int record);

// What a correction of entry `index` of `run` to `corrected` (a cell of the grid typed
// over) makes look wrong that did not before: a reading the surveyor already said was
// right, or a point's name corrected beside it, is not asked about again. The run's last
// entry may lack its backsight; any other turning point may not.
std::vector<ReadingDoubt> correctionDoubts(const Run& run, std::size_t index,
                                           const Entry& corrected);

// The question, in the interface's language: "¿1717 m? La mira mide 4 m.",
// "¿Punto de cambio sin vista atrás?".
std::string doubtQuestion(const ReadingDoubt& doubt);
// The same, with the record it is about, for the list after an import:
// "Registro 5 (C3): ¿1717 m? La mira mide 4 m."
std::string doubtListed(const ReadingDoubt& doubt);

} // namespace tarquela
