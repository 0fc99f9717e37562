#include "book_commands.h"

#include "panel_state.h"

#include <cstdio>

namespace tarquela::check {
namespace {

// A text as a C string literal; runs of eight or more of one character are folded.
std::string quoted(std::string_view text) {
    std::string out;
    bool open = false;
    const auto openQuote = [&] {
        if (!open) {
            out += out.empty() ? "\"" : " \"";
            open = true;
        }
    };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t run = 1;
        while (i + run < text.size() && text[i + run] == text[i]) {
            ++run;
        }
        std::string piece;
        if (c == '"' || c == '\\') {
            piece = std::string("\\") + static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            piece = escaped;
        } else {
            piece = std::string(1, static_cast<char>(c));
        }
        if (run >= 8) {
            if (open) {
                out += "\"";
                open = false;
            }
            out += (out.empty() ? "\"" : " \"") + piece + "\"x" + std::to_string(run);
            i += run;
        } else {
            openQuote();
            out += piece;
            ++i;
        }
    }
    if (open) {
        out += "\"";
    }
    return out.empty() ? "\"\"" : out;
}

} // namespace

TextBox& boxIn(FormBoxes& panel, Box box) {
    return const_cast<TextBox&>(boxIn(static_cast<const FormBoxes&>(panel), box));
}

const TextBox& boxIn(const FormBoxes& panel, Box box) {
    switch (box) {
    case Box::Point:
        return panel.point;
    case Box::Backsight:
        return panel.backsight;
    case Box::Foresight:
        return panel.foresight;
    case Box::IntermediatePoint:
        return panel.intermediatePoint;
    case Box::IntermediateReading:
        return panel.intermediateReading;
    case Box::BenchMark:
        return panel.benchMark;
    case Box::Project:
        return panel.header[0];
    case Box::Location:
        return panel.header[1];
    case Box::Section:
        return panel.header[2];
    }
    return panel.point;
}

bool enabledIn(const RunDocument& book, Box box) {
    const PanelState state = panelState(book.mode(), book.foresightHeld());
    switch (box) {
    case Box::Point:
    case Box::Backsight:
        return state.turningPointBoxes;
    case Box::Foresight:
        return state.foresightBox;
    case Box::IntermediatePoint:
    case Box::IntermediateReading:
        return state.intermediateBoxes;
    default:
        return true;
    }
}

std::string_view boxName(Box box) {
    constexpr std::array<std::string_view, kBoxCount> names = {"TPunto",   "TVAT",     "VAD",
                                                               "TXTPUNTO", "TXTVI",    "TXTCota",
                                                               "Text1(0)", "Text1(1)", "Text1(2)"};
    return names[static_cast<std::size_t>(box)];
}

std::optional<Message> runCommand(RunDocument& book, FormBoxes& form, const Command& command) {
    switch (command.kind) {
    case Command::Kind::Type: {
        // A disabled box takes no typing.
        if (enabledIn(book, command.box)) {
            boxIn(form, command.box).text = command.text;
        }
        return std::nullopt;
    }
    case Command::Kind::Add:
        return form.addEntry();
    case Command::Kind::Delete:
        book.deleteLast();
        return std::nullopt;
    case Command::Kind::TurningPointMode:
        form.selectMode(EntryMode::TurningPoint);
        return std::nullopt;
    case Command::Kind::IntermediateMode:
        form.selectMode(EntryMode::IntermediateSight);
        return std::nullopt;
    case Command::Kind::Commit: {
        TextBox& box = boxIn(form, command.box);
        std::optional<Message> refusal;
        if (command.box == Box::BenchMark) {
            refusal = book.setBenchMark(box.text);
            if (refusal) {
                box.text = book.run().benchMark;
            }
        } else if (command.box == Box::Project || command.box == Box::Location ||
                   command.box == Box::Section) {
            const auto field =
                static_cast<std::size_t>(command.box) - static_cast<std::size_t>(Box::Project);
            refusal = book.setHeader(static_cast<HeaderField>(field), box.text);
            if (refusal) {
                box.text = book.run().header[field];
            }
        }
        return refusal;
    }
    case Command::Kind::Edit:
        return book.editCell(command.record, command.column, command.text);
    case Command::Kind::Insert:
        return form.insertBefore(command.record);
    case Command::Kind::Remove:
        return book.removeRecord(command.record);
    case Command::Kind::Undo:
    case Command::Kind::Redo:
        return std::nullopt;
    case Command::Kind::BookDigits:
        // The window's choice, nothing of the book: the caller shows the book so.
        return std::nullopt;
    }
    return std::nullopt;
}

std::string describe(const Command& command) {
    switch (command.kind) {
    case Command::Kind::Type:
        return "type " + std::string(boxName(command.box)) + " " + quoted(command.text);
    case Command::Kind::Add:
        return "add";
    case Command::Kind::Delete:
        return "delete";
    case Command::Kind::TurningPointMode:
        return "mode Punto de Cambio";
    case Command::Kind::IntermediateMode:
        return "mode Vista Intermedia";
    case Command::Kind::Commit:
        return "commit " + std::string(boxName(command.box));
    case Command::Kind::Edit: {
        const bool inTable = command.column >= 0 && command.column < LevelTable::kColumns;
        return "edit " + std::to_string(command.record) + " " +
               (inTable ? std::string(LevelTable::heading(command.column))
                        : "column " + std::to_string(command.column)) +
               " " + quoted(command.text);
    }
    case Command::Kind::Insert:
        return "insert before " + std::to_string(command.record);
    case Command::Kind::Remove:
        return "remove " + std::to_string(command.record);
    case Command::Kind::Undo:
        return "undo";
    case Command::Kind::Redo:
        return "redo";
    case Command::Kind::BookDigits:
        return command.record != 0 ? "ver cifras del libro" : "ver texto general";
    }
    return "?";
}

std::string describe(const std::vector<Command>& commands) {
    std::string out;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        out += "  " + std::to_string(i + 1) + ". " + describe(commands[i]) + "\n";
    }
    return out;
}

} // namespace tarquela::check
