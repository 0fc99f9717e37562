#pragma once

// The number/text conversions that booking one entry performs, done alone on the
// same kind of values: the floor under the cost of an entry. Per turning point 9
// readings of text and 11 number texts, per intermediate sight 7 and 8, plus the
// record number and the next-record caption.

#include "book_driver.h"
#include "numeric_text.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tarquela::bench {

// What the surveyor typed and what the previous entry left, prepared beforehand.
struct EntryInputs {
    std::string backsight, foresight, intermediate, heightBefore, sumBacksights, sumForesights;
};

inline std::vector<EntryInputs> sampleEntryInputs() {
    std::vector<EntryInputs> inputs;
    for (int i = 0; i < 1024; ++i) {
        inputs.push_back({reading(i, 1), reading(i, 2), reading(i, 3),
                          numberText(101.5 + i % 7 * 0.013), numberText(1234.567 + i % 11),
                          numberText(1230.123 + i % 13)});
    }
    return inputs;
}

// Returns a checksum so that nothing is optimised away.
inline std::size_t entryConversions(const EntryInputs& in, bool turningPoint, int record) {
    std::size_t chars = 0;
    double sink = 0;
    auto text = [&chars](double v) { chars += numberText(v).size(); };
    const double bm = *numericValue("100");
    const double heightBefore = leadingNumber(in.heightBefore);
    const double sumBs = leadingNumber(in.sumBacksights);
    const double sumFs = leadingNumber(in.sumForesights);
    if (turningPoint) {
        const double b = *numericValue(in.backsight);
        const double f = *numericValue(in.foresight);
        const double booked = readBack(b);
        const double height = heightBefore + booked - f;
        const double elevation = height - booked;
        text(height);
        text(readBack(elevation));
        text(booked);
        text(f);
        text(bm);
        text(readBack(elevation - bm));
        text(booked + sumBs);
        text(f + sumFs);
    } else {
        const double v = *numericValue(in.intermediate);
        const double elevation = heightBefore - v;
        sink += readBack(0);
        text(elevation);
        text(v);
        text(bm);
        text(readBack(elevation - bm));
        text(sumBs);
        text(sumFs);
    }
    chars += std::to_string(record).size() + ("Registro N\u00b0 " + std::to_string(record)).size();
    return chars + static_cast<std::size_t>(sink);
}

} // namespace tarquela::bench
