#pragma once

// Random surveying sessions for the level book: mostly what a surveyor does (a bench
// mark, turning points, intermediate sights, a delete to correct a mistake; a cell
// typed over, a record inserted or removed, a new bench-mark elevation, undo and redo),
// with hostile texts mixed into every box and cell: commas, exponents, stray signs,
// 400-digit numbers, "nan", "inf", very long texts, non-ASCII and control characters.

#include "book_commands.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tarquela::check {

class CommandGenerator {
public:
    explicit CommandGenerator(std::uint64_t seed) : random_(seed) {}

    // About `count` commands (whole gestures, so the last may run a little over).
    std::vector<Command> session(std::size_t count);

private:
    void gesture(std::vector<Command>& out);
    // The entry typed in its mode, then booked by `book` (add, or insert before a record).
    void turningPoint(std::vector<Command>& out, const Command& book);
    void intermediateSight(std::vector<Command>& out, const Command& book);
    void correction(std::vector<Command>& out);
    int anyRecord(); // mostly one of the book's records, now and then one it has not

    std::string reading();     // a staff reading, now and then a hostile text
    std::string benchMark();   // an elevation, now and then a hostile text
    std::string edgeOfRange(); // a reading at the edge of what the book holds exactly
    std::string pointName();
    std::string anyText();     // anything at all
    std::string hostileText(); // a text meant to break a reading
    std::string digits(std::size_t count);

    bool chance(double probability);
    int below(int bound);

    std::mt19937_64 random_;
    int records_ = 0; // a guess at the book's length, to keep it from running away
};

} // namespace tarquela::check
