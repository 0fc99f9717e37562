#pragma once

// What a surveyor can do to a level book, as data: type into a box, give a header or
// bench-mark box's text to the run, add, delete, select a mode; correct a booked cell,
// insert or remove a record anywhere, undo and redo. A random test or a fuzzer builds
// lists of these, and a failing list is printed in a form a person can follow and
// replay by hand.

#include "form_boxes.h"
#include "run_document.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarquela::check {

// The boxes a surveyor can type into: the entry boxes, the bench mark, the header.
enum class Box {
    Point,
    Backsight,
    Foresight,
    IntermediatePoint,
    IntermediateReading,
    BenchMark,
    Project,
    Location,
    Section,
};
inline constexpr int kBoxCount = 9;
inline constexpr std::array<Box, 5> kEntryBoxes = {
    Box::Point, Box::Backsight, Box::Foresight, Box::IntermediatePoint, Box::IntermediateReading};

TextBox& boxIn(FormBoxes& panel, Box box);
const TextBox& boxIn(const FormBoxes& panel, Box box);
std::string_view boxName(Box box);
// Whether the window takes typing in the box, as the book's mode says.
bool enabledIn(const RunDocument& book, Box box);

struct Command {
    enum class Kind {
        Type,
        Add,
        Delete,
        TurningPointMode,
        IntermediateMode,
        // The header or bench-mark box `box` gives the run its text, as the main window
        // does when the box loses the focus or a second after the last key.
        Commit,
        Edit,   // a booked cell typed over
        Insert, // the typed entry booked before a record
        Remove, // a record taken out
        Undo,
        Redo,
        // Ver, Cifras del libro checked (record 1) or not (record 0): how numbers are
        // shown, not a change to the run.
        BookDigits,
    };
    Kind kind = Kind::Add;
    Box box = Box::Point;  // Type and Commit
    std::string text;      // Type: the box's whole text afterwards; Edit: the cell's
    int record = 0;        // Edit, Insert, Remove: the record's number (its row)
    int column = 0;        // Edit: the table's column

    static Command type(Box box, std::string text) { return {Kind::Type, box, std::move(text)}; }
    static Command commit(Box box) { return {Kind::Commit, box, {}}; }
    static Command of(Kind kind) { return {kind, Box::Point, {}}; }
    static Command at(Kind kind, int record) { return {kind, Box::Point, {}, record}; }
    static Command bookDigits(bool on) { return {Kind::BookDigits, Box::Point, {}, on ? 1 : 0}; }
    static Command edit(int record, int column, std::string text) {
        return {Kind::Edit, Box::Point, std::move(text), record, column};
    }
};

// The boxes whose text is the run's own, in the order the window gives them to it.
inline constexpr std::array<Box, 4> kRunBoxes = {Box::Project, Box::Location, Box::Section,
                                                 Box::BenchMark};

// Runs the command as the main window would. Typing into a disabled box does nothing,
// since the window does not let the surveyor type there; a header or bench-mark text the
// book refuses goes back to the run's in its box. Undo and redo need the history a
// window keeps beside the book, and do nothing here (ModelCheck keeps one). The
// command's refusal, if any, is returned.
std::optional<Message> runCommand(RunDocument& book, FormBoxes& form, const Command& command);

// One line per command, texts quoted with C escapes and long runs of one character
// folded ("1" "0"x308), e.g.  type TVAT "1.5"  /  add  /  mode Vista Intermedia  /
// edit 3 Vista Adelante (-) "1.2"  /  insert before 3  /  remove 2  /  undo.
std::string describe(const Command& command);
std::string describe(const std::vector<Command>& commands);

} // namespace tarquela::check
