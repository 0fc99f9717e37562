#include "reading_doubts.h"

#include "book_language.h"
#include "run.h"
#include "source_text.h"
#include "survey_record.h"

#include <algorithm>

namespace tarquela {

std::vector<ReadingDoubt> entryDoubts(const Entry& entry, int record, Decimal staff,
                                      bool mayBeLast) {
    std::vector<ReadingDoubt> doubts;
    const auto overStaff = [&](const Sight& sight, bool backsight) {
        // A staff held upside down (under a ceiling) is read negative: its length bounds
        // the reading either way.
        if (sight.reading.abs() > staff) {
            doubts.push_back(
                {DoubtKind::LongerThanStaff, record, entry.point, sight.reading, staff, backsight});
        }
    };
    if (entry.hasBacksight()) {
        overStaff(entry.back, true);
    }
    if (entry.kind != EntryKind::BenchMark) {
        overStaff(entry.fore, false);
    }
    if (entry.kind == EntryKind::TurningPoint && isUnread(entry.back) && !mayBeLast) {
        doubts.push_back({DoubtKind::TurningPointWithoutBacksight, record, entry.point, {}, staff});
    }
    return doubts;
}

std::vector<ReadingDoubt> runDoubts(const Run& run) {
    std::vector<ReadingDoubt> doubts;
    const Decimal staff = staffLength(run.survey);
    for (std::size_t i = 0; i < run.entries.size(); ++i) {
        const bool last = i + 1 == run.entries.size();
        std::vector<ReadingDoubt> found =
            entryDoubts(run.entries[i], static_cast<int>(i) + 1, staff, last);
        doubts.insert(doubts.end(), found.begin(), found.end());
    }
    return doubts;
}

std::vector<ReadingDoubt> bookingDoubts(const Run& run, const Entry& entry, int record) {
    const Decimal staff = staffLength(run.survey);
    const bool atTheEnd = static_cast<std::size_t>(record) > run.entries.size();
    std::vector<ReadingDoubt> doubts;
    if (atTheEnd && !run.entries.empty()) {
        // The run goes on from its last point: was that one booked without its backsight?
        const Entry& last = run.entries.back();
        if (last.kind == EntryKind::TurningPoint && isUnread(last.back)) {
            doubts.push_back({DoubtKind::TurningPointWithoutBacksight,
                              static_cast<int>(run.entries.size()), last.point, {}, staff});
        }
    }
    std::vector<ReadingDoubt> own = entryDoubts(entry, record, staff, atTheEnd);
    doubts.insert(doubts.end(), own.begin(), own.end());
    return doubts;
}

std::vector<ReadingDoubt> correctionDoubts(const Run& run, std::size_t index,
                                           const Entry& corrected) {
    if (index >= run.entries.size()) {
        return {};
    }
    const Decimal staff = staffLength(run.survey);
    const int record = static_cast<int>(index) + 1;
    const bool last = index + 1 == run.entries.size();
    const std::vector<ReadingDoubt> before = entryDoubts(run.entries[index], record, staff, last);
    std::vector<ReadingDoubt> doubts;
    for (ReadingDoubt& doubt : entryDoubts(corrected, record, staff, last)) {
        // The point is named as it is booked now; the doubt is the same whatever its name.
        const auto same = [&](const ReadingDoubt& old) {
            return old.kind == doubt.kind && old.backsight == doubt.backsight &&
                   old.reading == doubt.reading;
        };
        if (std::none_of(before.begin(), before.end(), same)) {
            doubts.push_back(std::move(doubt));
        }
    }
    return doubts;
}

std::string doubtQuestion(const ReadingDoubt& doubt) {
    switch (doubt.kind) {
    case DoubtKind::LongerThanStaff:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "¿%1 m? La mira mide %2 m."),
                    {doubt.reading.exactText(), doubt.staff.text()});
    case DoubtKind::TurningPointWithoutBacksight:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "¿Punto de cambio sin vista atrás?"));
    }
    return {};
}

std::string doubtListed(const ReadingDoubt& doubt) {
    return said(TARQUELA_TRANSLATE_NOOP("tarquela", "Registro %1 (%2): %3"),
                {std::to_string(doubt.record), doubt.point, doubtQuestion(doubt)});
}

} // namespace tarquela
