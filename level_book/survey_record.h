#pragma once

// The run's own record, as the first page of a field book keeps it: the day the run was
// levelled, who read the staff and who booked, with which level and which staff, in
// what weather, and any remark. None of it enters a reduction; a checker reads it to
// know whose work the book is and with what it was done, and a level's serial number
// ties the run to that level's collimation checks.
//
// Every field is text as the surveyor wrote it, except the date, which is ISO 8601
// ("2026-12-14") so that it sorts and reads alike everywhere, or empty when unknown (a
// run kept before the record existed). A run booked in Tarquela is dated by its first
// booking until the surveyor gives another day.

#include "collimation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarquela {

class Decimal;

enum class SurveyField : int {
    Date,
    Observer,
    Booker,
    InstrumentMake,
    InstrumentModel,
    InstrumentSerial,
    StaffSerial,
    Weather,
    Temperature, // degrees Celsius, as typed
    Notes,
    // The level's stadia constants, as typed: the multiplying constant K and the
    // additive constant C of d = K·(upper − lower) + C; empty is 100 and 0, the values
    // of an internal-focusing level (three_wire.h).
    StadiaMultiplier,
    StadiaAddition,
    // The staff's length in metres, as typed; empty is 4 m (staffLength). A reading
    // longer than the staff cannot have been read on it.
    StaffLength,
};
inline constexpr int kSurveyFields = 13;

struct SurveyRecord {
    std::array<std::string, kSurveyFields> texts;
    // The two-peg test of the level the run was levelled with (collimation.h), as booked
    // with its day; nothing when none was booked.
    std::optional<CollimationTest> collimation = std::nullopt;

    const std::string& operator[](SurveyField field) const {
        return texts[static_cast<std::size_t>(field)];
    }
    std::string& operator[](SurveyField field) { return texts[static_cast<std::size_t>(field)]; }

    // Whether anything beside the date has been written (a test of the level included).
    bool hasDetails() const;

    friend bool operator==(const SurveyRecord&, const SurveyRecord&) = default;
};

// What the dialog, the printed book and the CSV call each field: "Fecha",
// "Observador", "Anotador", "Nivel: marca"…
std::string_view surveyLabel(SurveyField field);

// The staff's length the record gives, or 4 m (the common folding staff) when it gives
// none or none that is a length.
Decimal staffLength(const SurveyRecord& record);

// The day a time of the document's clock ("2026-12-14 06:19:42") falls on, as the
// record keeps it ("2026-12-14").
std::string dayOf(std::string_view localTime);

// A day written "2026-12-14" or, as a Spanish spreadsheet shows it, "14/12/2026" (one
// or two digits for day and month), as the record keeps it; nothing for any other text
// or a day no calendar has (2026-02-30).
std::optional<std::string> isoDay(std::string_view text);
// A day the record keeps, as a Spanish page writes it: "14/12/2026".
std::string printedDay(const std::string& isoDay);

} // namespace tarquela
