#pragma once

// A levelling line booked as the level measures it. The observer follows a method (BF,
// BFFB, aBF, aBFFB: exchange/levelling_method.h); each reading from the level is one
// sight of the set-up in progress, and is booked at once through the run document,
// checked, committed to the run file and only then shown, as a typed entry is:
//   - the first backsight of a run is the bench mark's record;
//   - a set-up's first foresight books a turning point on the point proposed, with the
//     backsight 0 that closes a run (the last point of a line is read so);
//   - the next set-up's backsight on that point fills the turning point's backsight;
//   - a staff read twice (BFFB) is booked with the exact mean of its two readings and
//     of their distances, as the importer books it, so a line booked from the level and
//     the same line imported from the level's file give the same run;
//   - an intermediate sight is booked between the records that hold its set-up's
//     backsight and its foresight.
// When a set-up's last sight is booked, the set-up is checked at once against the run's
// standard (standard_check.h), and for a double method its station difference
// (B1 − F1) − (B2 − F2) against the standard's limit: a set-up that fails is named, and
// the observer may measure it again. The repeated set-up's readings replace the failed
// ones, each replacement logged in the run's corrections ("Estación repetida: …"), so the
// log keeps both measurements, as a level's own "station repeated" does.
//
// Where the line stands is read from the run at the start of each set-up (the last
// record that is not an intermediate sight holds its backsight), so a run reopened
// after a crash, or with records typed by hand between set-ups, goes on from its last
// record. A change to the run made by anything else in the middle of a set-up starts
// that set-up again.

#include "block_assembler.h"
#include "level_block.h"
#include "levelling_method.h"
#include "messages.h"
#include "run.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tarquela {
class RunDocument;
}

namespace tarquela::link {

// The sight the method reads next.
struct NextSight {
    int station = 1;
    exchange::SightRole role = exchange::SightRole::Back;
    int order = 1; // 2: the second reading of that staff
    // The staff's point: the record's that holds the backsight, or the name proposed
    // for a new turning point.
    std::string point;
    bool repeating = false;
    friend bool operator==(const NextSight&, const NextSight&) = default;
};

// "Vista atrás a CP3", "Vista adelante a CP4", "Segunda vista adelante", with
// "(repetición)" while a set-up is measured again. In the program's language.
std::string nextSightText(const NextSight& next);

// A set-up whose last sight was just booked, and whether it meets the standard.
struct CompletedStation {
    int station = 0;
    bool fails = false;
    std::string failure; // "Estación 3 no cumple …:\n…", when it fails
};

struct Booking {
    bool booked = false;
    std::optional<BlockFault> fault; // when not booked
    std::string detail;              // what the fault or the refusal says
    std::optional<Message> refusal;  // the book refused the change (Refused)
    bool usedTypedPoint = false;     // the point box's name was taken
    std::optional<CompletedStation> completed;
};

class LiveLine {
public:
    LiveLine(RunDocument& document, const exchange::LevellingMethod& method);

    const exchange::LevellingMethod& method() const { return method_; }
    // A line begun (the level's word 41, or the surveyor's choice): the method from the
    // next set-up on.
    void setMethod(const exchange::LevellingMethod& method);

    // The sight the level should send next; a point not yet booked is proposed from
    // `typedPoint`, the name typed beforehand in the point box.
    NextSight next(const std::string& typedPoint = {}) const;

    // Books one reading. `intermediate`: the reading is an intermediate sight whatever
    // the level says (the panel's Vista Intermedia mode with GSI Online, whose answer
    // names no sight). `typedPoint`: the name typed beforehand in the point box.
    Booking book(const LevelReading& reading, ReadingSource source, bool intermediate,
                 const std::string& typedPoint);

    // The last completed set-up is measured again: the next readings replace its own.
    // False when there is none to repeat.
    bool repeatLastStation();

private:
    struct Station {
        int number = 0;
        std::string order; // the method's sights of this set-up, "BFFB", "FB"…
        std::size_t read = 0;
        std::optional<std::size_t> backEntry; // the record with this set-up's backsight
        std::optional<std::size_t> foreEntry; // the turning point of its foresight
        std::vector<Decimal> backs;
        std::vector<Decimal> fores;
        std::vector<std::optional<Decimal>> backDistances;
        std::vector<std::optional<Decimal>> foreDistances;
        bool repeating = false;
        bool complete() const { return read >= order.size(); }
    };

    // The set-up the run's last records begin.
    Station stationFromRun() const;
    Station& current();
    // The set-up in progress as current() would make it, without making it.
    Station view() const;
    std::string proposedPoint(const std::string& typedPoint,
                              const std::optional<std::string>& levelPoint,
                              EntryKind kind = EntryKind::TurningPoint) const;
    Booking bookIntermediate(const LevelReading& reading, ReadingSource source,
                             const std::string& point);
    CompletedStation checkStation() const;

    RunDocument& document_;
    exchange::LevellingMethod method_;
    std::optional<Station> station_;
    std::size_t entriesAfter_ = 0; // the run's records after this line's last booking
    std::optional<Station> lastCompleted_;
};

} // namespace tarquela::link
