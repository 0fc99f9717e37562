// The add command: one entry of the field book reduced by the height-of-instrument
// method.
//   bench mark:     HI = bench-mark elevation + backsight
//   turning point:  elevation = HI - foresight, new HI = elevation + backsight
//   intermediate:   elevation = HI - reading (the set-up, and so the HI, stays)
// The height of instrument of the current set-up is carried in the hidden box Text3.

#include "level_book.h"
#include "numeric_text.h"

#include <cmath>

namespace tarquela {
namespace {

// A box left empty (or only blanks) books a reading of 0: that is how the last point
// of a run is booked, with no backsight.
bool isEmptyReading(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Writes numbers as general number text and remembers whether any of them would not
// show as a finite number, so that such an entry can be refused before it is booked.
class ResultTexts {
public:
    std::string operator()(double value) {
        std::string text = numberText(value);
        // Near the top of the double range, rounding to 15 digits can carry past it.
        finite_ = finite_ && std::isfinite(value) &&
                  (std::fabs(value) < 1e308 || std::isfinite(leadingNumber(text)));
        return text;
    }
    bool allFinite() const { return finite_; }

private:
    bool finite_ = true;
};

} // namespace

std::optional<Message> LevelBook::Cmdañadir_Click() {
    const int R = table_.rowCount();
    const int p = R - 1; // the pending row, and the new record's number
    const bool benchMarkEntry = R <= 2;
    const bool turningPoint = panel_.mode == EntryMode::TurningPoint;

    // Every test runs before anything is written: a refused entry leaves the book, its
    // results and its boxes exactly as they were, ready to be corrected.
    if (!turningPoint && benchMarkEntry) {
        return benchMarkFirstMessage(); // no set-up yet, so no height of instrument
    }
    const auto benchMark = numericValue(panel_.TXTCota.text);
    if (!benchMark) {
        return notNumericMessage();
    }
    double backsight = 0.0;
    double foresight = 0.0;
    double intermediate = 0.0;
    if (turningPoint) {
        if (!isEmptyReading(panel_.TVAT.text)) {
            const auto value = numericValue(panel_.TVAT.text);
            if (!value) {
                return notNumericMessage();
            }
            backsight = *value;
        }
        // The bench mark has a backsight only: whatever the foresight box holds is not
        // a reading of this run, and is neither tested nor counted.
        if (!benchMarkEntry) {
            const auto value = numericValue(panel_.VAD.text);
            if (!value) {
                return notNumericMessage();
            }
            foresight = *value;
        }
    } else {
        const auto value = numericValue(panel_.TXTVI.text);
        if (!value) {
            return notNumericMessage();
        }
        intermediate = *value;
    }

    // Reduce. The backsight is booked as written, to 15 significant digits.
    ResultTexts text;
    const double bookedBacksight = readBack(backsight);
    const double previousHeight = leadingNumber(panel_.Text3.text);
    double height = 0.0;
    double elevation = *benchMark; // the bench-mark entry's elevation is the bench mark's own
    std::string heightText;
    std::string elevationText;
    if (turningPoint && benchMarkEntry) {
        height = *benchMark + backsight;
        heightText = text(height);
    } else if (turningPoint) {
        height = (previousHeight + bookedBacksight) - foresight;
        elevation = height - bookedBacksight;
        heightText = text(height);
        elevationText = text(readBack(elevation));
    } else {
        elevation = previousHeight - intermediate;
        elevationText = text(elevation);
    }
    const std::string backsightText = turningPoint ? text(bookedBacksight) : std::string();
    const std::string foresightText = turningPoint ? text(foresight) : std::string();
    const std::string intermediateText = turningPoint ? std::string() : text(intermediate);
    const std::string benchMarkText = text(*benchMark);
    const std::string difference = text(readBack(elevation - *benchMark));
    const std::string sumBacksights = text(bookedBacksight + leadingNumber(panel_.TXTSVATRAS.text));
    const std::string sumForesights = text(foresight + leadingNumber(panel_.TXTSVADEL.text));
    if (!text.allFinite()) {
        return notNumericMessage(); // readings too large to reduce
    }

    // Book the record.
    rememberResultsBefore(p);
    table_.setCell(p, LevelTable::Record, std::to_string(p));
    table_.setCell(p, LevelTable::Point, panel_.TPunto.text + panel_.TXTPUNTO.text);
    if (turningPoint) {
        table_.setCell(p, LevelTable::Backsight, backsightText);
        if (benchMarkEntry) {
            // From here on the foresight box waits for the next selection of a mode:
            // the surveyor moves the instrument before reading the next turning point.
            panel_.VAD.enabled = false;
        } else {
            table_.setCell(p, LevelTable::Foresight, foresightText);
            table_.setCell(p, LevelTable::Elevation, elevationText);
        }
        panel_.Text3.text = heightText;
        table_.setCell(p, LevelTable::HeightOfInstrument, heightText);
    } else {
        table_.setCell(p, LevelTable::Intermediate, intermediateText);
        table_.setCell(p, LevelTable::Elevation, elevationText);
    }
    panel_.NOTALB = EntryPanel::nextRecordCaption(R);
    // The bench-mark row always shows the bench-mark box's current value.
    table_.setCell(1, LevelTable::Elevation, benchMarkText);
    panel_.clearEntryBoxes();
    table_.setRowCount(R + 1);
    panel_.txtDesnivel.text = difference;
    panel_.TXTSVATRAS.text = sumBacksights;
    panel_.TXTSVADEL.text = sumForesights;
    return std::nullopt;
}

} // namespace tarquela
