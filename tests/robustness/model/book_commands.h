#pragma once

// What a surveyor can do to a level book, as data: type into a box, add, delete,
// select a mode. A random test or a fuzzer builds lists of these, and a failing list
// is printed in a form a person can follow and replay by hand.

#include "level_book.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarquela::check {

// The boxes a surveyor can type into: the entry boxes, the bench mark, the header.
enum class Box { TPunto, TVAT, VAD, TXTPUNTO, TXTVI, TXTCota, Project, Location, Section };
inline constexpr int kBoxCount = 9;
inline constexpr std::array<Box, 5> kEntryBoxes = {Box::TPunto, Box::TVAT, Box::VAD, Box::TXTPUNTO,
                                                   Box::TXTVI};

TextBox& boxIn(EntryPanel& panel, Box box);
const TextBox& boxIn(const EntryPanel& panel, Box box);
std::string_view boxName(Box box);

struct Command {
    enum class Kind { Type, Add, Delete, TurningPointMode, IntermediateMode };
    Kind kind = Kind::Add;
    Box box = Box::TPunto; // Type only
    std::string text;      // Type only: the box's whole text afterwards

    static Command type(Box box, std::string text) { return {Kind::Type, box, std::move(text)}; }
    static Command of(Kind kind) { return {kind, Box::TPunto, {}}; }
};

// Runs the command as the main window would. Typing into a disabled box does nothing,
// since the window does not let the surveyor type there. The add command's refusal,
// if any, is returned.
std::optional<Message> runCommand(LevelBook& book, const Command& command);

// One line per command, texts quoted with C escapes and long runs of one character
// folded ("1" "0"x308), e.g.  type TVAT "1.5"  /  add  /  mode Vista Intermedia.
std::string describe(const Command& command);
std::string describe(const std::vector<Command>& commands);

} // namespace tarquela::check
