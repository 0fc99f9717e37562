#include "command_generator.h"

#include <algorithm>
#include <array>

namespace tarquela::check {

std::vector<Command> CommandGenerator::session(std::size_t count) {
    std::vector<Command> commands;
    // Every run opens on a bench mark.
    commands.push_back(Command::type(Box::BenchMark, benchMark()));
    while (commands.size() < count) {
        gesture(commands);
    }
    return commands;
}

void CommandGenerator::gesture(std::vector<Command>& out) {
    // Deletes grow likelier as the book grows, so it stays a few dozen records long
    // and now and then goes back to the bench mark.
    const int deleteWeight = 2 + records_ / 3;
    const std::array<int, 8> weights = {30, 15, deleteWeight, 1, 10, 3, 2, 20};
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    const Command add = Command::of(Command::Kind::Add);
    switch (pick(random_)) {
    case 0:
        turningPoint(out, add);
        break;
    case 1:
        intermediateSight(out, add);
        break;
    case 7:
        correction(out);
        break;
    case 2:
        out.push_back(Command::of(Command::Kind::Delete));
        records_ = std::max(0, records_ - 1);
        break;
    case 3: // delete everything, and once more on the empty book
        for (int i = 0; i < records_ * 3 / 4 + 2; ++i) {
            out.push_back(Command::of(Command::Kind::Delete));
        }
        records_ = 0;
        break;
    case 4: { // a stray command, or the other way of showing numbers
        const int kind = below(9);
        if (kind == 8) {
            out.push_back(Command::bookDigits(chance(0.5)));
        } else if (kind < 3) {
            out.push_back(Command::type(static_cast<Box>(below(kBoxCount)), anyText()));
        } else if (kind < 7) {
            out.push_back(Command::of(static_cast<Command::Kind>(kind - 2)));
        } else {
            out.push_back(Command::commit(kRunBoxes[static_cast<std::size_t>(below(4))]));
        }
        break;
    }
    case 5:
        // A new elevation, given to the run at once (the box loses the focus) or with
        // the next entry.
        out.push_back(Command::type(Box::BenchMark, benchMark()));
        if (chance(0.7)) {
            out.push_back(Command::commit(Box::BenchMark));
        }
        break;
    default: {
        const auto box = static_cast<Box>(static_cast<int>(Box::Project) + below(3));
        out.push_back(Command::type(box, anyText()));
        if (chance(0.7)) {
            out.push_back(Command::commit(box));
        }
        break;
    }
    }
}

void CommandGenerator::turningPoint(std::vector<Command>& out, const Command& book) {
    if (!chance(0.15)) {
        out.push_back(Command::of(Command::Kind::TurningPointMode));
    }
    out.push_back(Command::type(Box::Point, pointName()));
    out.push_back(Command::type(Box::Backsight, chance(0.1) ? "" : reading()));
    out.push_back(Command::type(Box::Foresight, reading()));
    out.push_back(book);
    ++records_;
}

void CommandGenerator::intermediateSight(std::vector<Command>& out, const Command& book) {
    if (!chance(0.15)) {
        out.push_back(Command::of(Command::Kind::IntermediateMode));
    }
    out.push_back(Command::type(Box::IntermediatePoint, pointName()));
    out.push_back(Command::type(Box::IntermediateReading, reading()));
    out.push_back(book);
    ++records_;
}

void CommandGenerator::correction(std::vector<Command>& out) {
    switch (below(11)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 10: { // a booked cell typed over, most often a reading or a point
        const int column = chance(0.85) ? 1 + below(4) : below(LevelTable::kColumns);
        Command edit = Command::edit(anyRecord(), column,
                                     column == LevelTable::Point ? pointName() : reading());
        out.push_back(edit);
        if (chance(0.2)) {
            // Typed again, or with a zero more after the point: a correction of nothing.
            if (column != LevelTable::Point && edit.text.find('.') != std::string::npos &&
                chance(0.5)) {
                edit.text += "0";
            }
            out.push_back(edit);
        }
        break;
    }
    case 4: { // an entry forgotten, booked before the record it came before
        const Command insert = Command::at(Command::Kind::Insert, anyRecord());
        if (chance(0.5)) {
            turningPoint(out, insert);
        } else {
            intermediateSight(out, insert);
        }
        break;
    }
    case 5:
        out.push_back(Command::at(Command::Kind::Remove, anyRecord()));
        records_ = std::max(0, records_ - 1);
        break;
    case 6:
        out.push_back(Command::type(Box::BenchMark, benchMark()));
        out.push_back(Command::commit(Box::BenchMark));
        break;
    case 7:
    case 8: // a few steps back, and now and then forward again
        for (int i = below(4); i >= 0; --i) {
            out.push_back(Command::of(Command::Kind::Undo));
        }
        if (chance(0.5)) {
            for (int i = below(3); i >= 0; --i) {
                out.push_back(Command::of(Command::Kind::Redo));
            }
        }
        break;
    default:
        out.push_back(Command::of(Command::Kind::Redo));
        break;
    }
}

int CommandGenerator::anyRecord() {
    if (chance(0.9)) {
        return 1 + below(std::max(records_, 1));
    }
    return below(records_ + 3); // 0, the pending row, and beyond it
}

std::string CommandGenerator::reading() {
    if (chance(0.12)) {
        return hostileText();
    }
    if (chance(0.02)) {
        return edgeOfRange();
    }
    // Up to 4.999 m, to the millimetre or finer; now and then below the instrument.
    std::string text = chance(0.05) ? "-" : "";
    text += std::to_string(below(5));
    const int decimals = below(5);
    if (decimals > 0) {
        text += "." + digits(static_cast<std::size_t>(decimals));
    }
    return text;
}

std::string CommandGenerator::benchMark() {
    if (chance(0.1)) {
        return hostileText();
    }
    if (chance(0.05)) {
        return edgeOfRange();
    }
    return std::to_string(below(4000) - 100) + (chance(0.5) ? "." + digits(3) : "");
}

std::string CommandGenerator::edgeOfRange() {
    // The book holds 18 significant digits exactly: readings at that edge, whose sums and
    // differences leave it, and the finest places it holds.
    static const std::array<std::string, 5> sizes = {
        std::string(18, '9'), "5" + std::string(17, '0'), std::string(12, '7') + ".123456",
        "0." + std::string(17, '0') + "1", "1" + std::string(18, '0')};
    return (chance(0.5) ? "-" : "") + sizes[static_cast<std::size_t>(below(5))];
}

std::string CommandGenerator::pointName() {
    static const std::array<const char*, 6> names = {"BM1", "C1", "A", "PC-2", "", "Estación ñ"};
    if (chance(0.1)) {
        return anyText();
    }
    return names[static_cast<std::size_t>(below(static_cast<int>(names.size())))];
}

std::string CommandGenerator::anyText() {
    return chance(0.5) ? reading() : hostileText();
}

std::string CommandGenerator::digits(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(static_cast<char>('0' + below(10)));
    }
    return text;
}

std::string CommandGenerator::hostileText() {
    static const std::vector<std::string> fixed = {
        // Blanks, signs and points on their own or out of place.
        "", " ", "\t", "  7  ", "\t2.5\t", "+1.5", "-0.5", "+-1", "--1", "-", "+", ".", ".5", "5.",
        "-.5", "+.5", "1.2.3", "- 3", "1 2",
        // Other ways of writing numbers.
        "1,5", "1.000,5", "1e2", "1E-3", "2.5e+1", "0x1A", "1_000", "12.5m", "½", "1·5",
        "\xef\xbc\x91\xef\xbc\x92", // fullwidth digits
        "\xd9\xa1\xd9\xa2",         // Arabic-Indic digits
        "\xe2\x88\x92"
        "1.5", // minus sign
        "1\xc2\xa0"
        "5", // no-break space inside
        // Not numbers at all.
        "nan", "NaN", "-nan", "inf", "-inf", "infinity", "Infinity", "cien", "ñandú",
        // Control characters.
        "1\n", "\r1",
        std::string("1\0"
                    "5",
                    3),
        "\x7f",
        "\x01"
        "2",
        "1\x1b[2J",
        // The edge of the double range.
        "179769313486231570" + std::string(291, '0'), "-179769313486231570" + std::string(291, '0'),
        "179769313486231580" + std::string(291, '0'), "1" + std::string(308, '0'),
        "0.1234567890123456789"};
    switch (below(8)) {
    case 0: // a 400-digit number, whole or with a fraction, either sign
        return (chance(0.3) ? "-" : "") + digits(chance(0.5) ? 400 : 200) +
               (chance(0.5) ? "." + digits(200) : "");
    case 1: // a tiny number, far below the smallest double
        return "0." + std::string(static_cast<std::size_t>(300 + below(200)), '0') + "1";
    case 2: { // a very long text
        std::string text(static_cast<std::size_t>(1000 + below(4000)), 'x');
        for (char& c : text) {
            c = static_cast<char>(1 + below(255));
        }
        return text;
    }
    case 3: // a large number with a realistic reading's digits
        return digits(1) + digits(static_cast<std::size_t>(290 + below(20))) + "." + digits(3);
    default:
        return fixed[static_cast<std::size_t>(below(static_cast<int>(fixed.size())))];
    }
}

bool CommandGenerator::chance(double probability) {
    return std::bernoulli_distribution(probability)(random_);
}

int CommandGenerator::below(int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

} // namespace tarquela::check
