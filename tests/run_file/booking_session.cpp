#include "booking_session.h"

#include "typed_entry.h"

#include <random>

namespace tarquela {
namespace {

using Random = std::mt19937_64;

int below(Random& random, int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

// A staff reading as typed: three decimals, sometimes a trailing zero or a comma, now
// and then a mistyped one.
std::string typedReading(Random& random) {
    const int millimetres = below(random, 4000);
    std::string text = std::to_string(millimetres / 1000) + "." +
                       std::to_string(1000 + millimetres % 1000).substr(1);
    switch (below(random, 12)) {
    case 0:
        return text + "0";
    case 1:
        text[text.find('.')] = ',';
        return text;
    case 2:
        return text + "m"; // refused
    default:
        return text;
    }
}

Sight sight(Random& random) {
    Sight sight;
    sight.reading = Decimal::of(below(random, 4000), 3);
    if (below(random, 3) == 0) {
        sight.distance = Decimal::of(below(random, 90000), 2);
    }
    sight.source = static_cast<ReadingSource>(below(random, 3));
    return sight;
}

std::string pointName(Random& random, int step) {
    static const char* const kNames[] = {"C", "PC", "Estación ", "BM «", "A"};
    return kNames[below(random, 5)] + std::to_string(step);
}

// An entry that may stand at `index` of a run: the bench mark at 0, anything else after.
Entry entryFor(Random& random, std::size_t index, int step) {
    Entry entry;
    entry.point = pointName(random, step);
    entry.kind = index == 0 ? EntryKind::BenchMark
                            : (below(random, 3) == 0 ? EntryKind::IntermediateSight
                                                     : EntryKind::TurningPoint);
    if (entry.hasBacksight()) {
        entry.back = sight(random);
    }
    if (entry.kind != EntryKind::BenchMark) {
        entry.fore = sight(random);
    }
    return entry;
}

// Closing settings a surveyor might choose, on any record of the run or its last.
ClosingSettings closingFor(Random& random, std::size_t size) {
    static const char* const kTolerances[] = {"", "Tercer orden (1933)", "Personalizada"};
    ClosingSettings closing;
    if (size > 0 && below(random, 2) == 0) {
        closing.closingRecord = 1 + below(random, static_cast<int>(size));
    }
    if (below(random, 2) == 0) {
        closing.knownElevation = typedReading(random);
    }
    closing.tolerance = kTolerances[below(random, 3)];
    closing.customConstant = typedReading(random);
    closing.customBasis = static_cast<ToleranceBasis>(below(random, 2));
    closing.method = static_cast<AdjustmentMethod>(below(random, 2));
    closing.points = static_cast<AdjustedPoints>(below(random, 2));
    return closing;
}

Correction correction(const RunDocument& book, const char* action, std::size_t index,
                      const std::string& point, std::string oldValue, std::string newValue) {
    return {book.now(),         action, static_cast<int>(index) + 1, point, std::move(oldValue),
            std::move(newValue)};
}

} // namespace

void bookStep(RunDocument& book, std::uint64_t seed, int step) {
    Random random(seed * 1'000'003u + static_cast<std::uint64_t>(step));
    const std::size_t size = book.run().entries.size();
    const auto anyIndex = [&](std::size_t count) {
        return static_cast<std::size_t>(below(random, static_cast<int>(count)));
    };
    // A run starts from its bench mark's elevation.
    if (size == 0 && !parseReading(book.run().benchMark).value) {
        book.setBenchMark(std::to_string(90 + below(random, 20)) + ".000");
        return;
    }
    // Mostly booking, so that runs grow long; a correction every few steps.
    switch (below(random, 20)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        typeEntry(book, {EntryMode::TurningPoint, pointName(random, step), typedReading(random),
                         typedReading(random)});
        return;
    case 8:
    case 9:
        typeEntry(book, {EntryMode::IntermediateSight, pointName(random, step),
                         typedReading(random), ""});
        return;
    case 10:
        book.deleteLast();
        return;
    case 11:
    case 12:
        if (size > 0) {
            const std::size_t index = 1 + anyIndex(size);
            const Entry entry = entryFor(random, index, step);
            book.apply(InsertEntry{index, entry},
                       correction(book, "Insertar registro", index, entry.point, "", entry.point));
        }
        return;
    case 13:
        if (size > 1) {
            const std::size_t index = 1 + anyIndex(size - 1);
            const std::string point = book.run().entries[index].point;
            book.apply(RemoveEntry{index},
                       correction(book, "Eliminar registro", index, point, point, ""));
        }
        return;
    case 14:
    case 15:
    case 16:
        if (size > 0) {
            const std::size_t index = anyIndex(size);
            Entry entry = entryFor(random, index, step);
            const Entry& old = book.run().entries[index];
            book.apply(ReplaceEntry{index, entry},
                       correction(book, "Vista Adelante (-)", index, old.point,
                                  old.fore.reading.exactText(), entry.fore.reading.exactText()));
        }
        return;
    case 17:
        book.setHeader(static_cast<HeaderField>(below(random, kHeaderFields)),
                       "Tramo «" + std::to_string(step) + "» — Ñuñoa");
        return;
    case 18:
        book.setClosing(closingFor(random, size));
        return;
    default:
        book.setBenchMark(std::to_string(90 + below(random, 20)) + "." +
                          std::to_string(below(random, 10)) + "50");
        return;
    }
}

} // namespace tarquela
