#pragma once

// What the level book says when it refuses a command: the text of a modal message box
// with one OK button and the stop icon, and a second line that says which box or
// record is wrong and why, so that a surveyor facing five boxes knows which to fix.

#include "decimal.h"
#include "source_text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tarquela {

struct Message {
    std::string text;
    std::string title;
    std::string detail;
    // What the system said, as it said it: behind the box's details, for whoever
    // supports the surveyor. Empty for a refusal of what was typed.
    std::string technical{};
    friend bool operator==(const Message&, const Message&) = default;
};

// The surveyor typed something that is not a reading; `detail` names the box.
Message notNumericMessage(std::string detail = {});
// An intermediate sight needs a set-up: the bench mark's backsight comes first.
Message benchMarkFirstMessage();
// A change that would leave the run unsound: an intermediate sight with no set-up to
// read it from, a record before the bench mark's.
Message soundnessMessage(std::string detail);
// A record that is not in the run: "No existe el registro 7: la libreta tiene 5 registros."
Message noSuchRecordMessage(long long record, std::size_t records);
// A cell that holds no booked reading: a result of the reduction, or a reading the
// record's kind does not have. `detail` names the record and the column.
Message readOnlyCellMessage(std::string detail);
// The commands that act on the record the surveyor selects in the grid.
enum class RecordCommand { InsertBefore, Remove };
// A command on the selected record with none selected.
Message noRecordSelectedMessage(RecordCommand command);

// What a box holds when it holds no reading, as a refusal names it.
inline constexpr std::string_view kAReading = TARQUELA_TRANSLATE_NOOP("tarquela", "una lectura");
inline constexpr std::string_view kADistance = TARQUELA_TRANSLATE_NOOP("tarquela", "una distancia");

// "Vista Adelante (-): «1.25m» no es una lectura." and its kin; `what` names what the
// box holds when it is no reading (kADistance). A box named as a column of the grid is
// named as the grid heads it.
std::string readingFaultDetail(std::string_view box, std::string_view text, ReadingFault fault,
                               std::string_view what = kAReading);
// A typed text as a message quotes it, cut where it is too long to read there.
std::string quoted(std::string_view text);
// The same text cut, without the quotes: a point's name in a menu item.
std::string shortened(std::string_view text);

} // namespace tarquela
