// Fuzzes a level book with a command sequence decoded from the input, checking it
// against the exact reference after every command. The input is read as commands:
//   one byte for the command (add twice as likely as the others), and for typing a byte
//   for the box, two bytes for the text's length (up to 1023) and then the text, in
//   which the byte 0xFE, a count n and a character stand for 2n of that character, so
//   that the fuzzer reaches 300-digit readings without having to grow them digit by digit.
//   A correction of a cell takes a byte for the record, one for the column and then a
//   text as typing does; an insertion or a removal a byte for the record.

#include "book_commands.h"
#include "model_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using tarquela::check::Box;
using tarquela::check::Command;

std::string expandRuns(const std::uint8_t* data, std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFE && i + 2 < size) {
            text.append(2u * data[i + 1], static_cast<char>(data[i + 2]));
            i += 2;
        } else {
            text.push_back(static_cast<char>(data[i]));
        }
    }
    return text;
}

std::vector<Command> decode(const std::uint8_t* data, std::size_t size) {
    std::vector<Command> commands;
    std::size_t pos = 0;
    const auto next = [&]() -> unsigned { return pos < size ? data[pos++] : 0u; };
    const auto text = [&] {
        std::size_t length = next();
        length = (length | next() << 8) % 1024;
        length = std::min(length, size - pos);
        std::string typed = expandRuns(data + pos, length);
        pos += length;
        return typed;
    };
    while (pos < size) {
        switch (next() % 14) {
        case 0:
        case 1:
            commands.push_back(Command::of(Command::Kind::Add));
            break;
        case 2:
            commands.push_back(Command::of(Command::Kind::Delete));
            break;
        case 3:
            commands.push_back(Command::of(Command::Kind::TurningPointMode));
            break;
        case 4:
            commands.push_back(Command::of(Command::Kind::IntermediateMode));
            break;
        case 5: {
            const auto record = static_cast<int>(next());
            const auto column = static_cast<int>(next() % tarquela::LevelTable::kColumns);
            commands.push_back(Command::edit(record, column, text()));
            break;
        }
        case 6:
            commands.push_back(Command::at(Command::Kind::Insert, static_cast<int>(next())));
            break;
        case 7:
            commands.push_back(Command::at(Command::Kind::Remove, static_cast<int>(next())));
            break;
        case 8:
            commands.push_back(Command::commit(Box::BenchMark));
            break;
        case 9:
            commands.push_back(Command::of(Command::Kind::Undo));
            break;
        case 10:
            commands.push_back(Command::of(Command::Kind::Redo));
            break;
        default: {
            const auto box = static_cast<Box>(next() % tarquela::check::kBoxCount);
            commands.push_back(Command::type(box, text()));
        }
        }
    }
    return commands;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<Command> commands = decode(data, size);
    if (const auto finding = tarquela::check::firstFailure(commands, 64)) {
        const std::vector<Command> run(commands.begin(),
                                       commands.begin() + static_cast<long>(finding->command) + 1);
        std::fprintf(stderr, "level book check failed: %s: %s\nafter:\n%s",
                     finding->failure.check.c_str(), finding->failure.detail.c_str(),
                     tarquela::check::describe(run).c_str());
        std::abort();
    }
    return 0;
}
