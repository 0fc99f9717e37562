#include "book_commands.h"
#include "shrink.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarquela::check {
namespace {

// A planted fault: a run fails once it types "x" into the bench-mark box and later
// adds. Of a long run only those two commands must remain.
TEST(Shrink, KeepsOnlyTheCommandsTheFailureNeeds) {
    const Command marker = Command::type(Box::BenchMark, "x");
    const auto fails = [&](const std::vector<Command>& commands) {
        const auto typed = std::find_if(commands.begin(), commands.end(), [&](const Command& c) {
            return c.kind == marker.kind && c.text == marker.text;
        });
        return std::any_of(typed, commands.end(),
                           [](const Command& c) { return c.kind == Command::Kind::Add; });
    };
    std::vector<Command> commands;
    for (int i = 0; i < 300; ++i) {
        commands.push_back(i == 120 ? marker : Command::type(Box::Backsight, std::to_string(i)));
        commands.push_back(
            Command::of(i % 7 == 3 && i > 200 ? Command::Kind::Add : Command::Kind::Delete));
    }
    ASSERT_TRUE(fails(commands));

    const auto shortest = shrink(commands, fails);

    EXPECT_EQ(describe(shortest), "  1. type TXTCota \"x\"\n  2. add\n");
}

TEST(Describe, FoldsLongRunsAndEscapesControlCharacters) {
    EXPECT_EQ(describe(Command::type(Box::Foresight, "1" + std::string(308, '0') + ".5")),
              "type VAD \"1\" \"0\"x308 \".5\"");
    EXPECT_EQ(describe(Command::type(Box::Point, std::string("a\0\n\"\xc3\xb1", 6))),
              "type TPunto \"a\\x00\\x0a\\\"\\xc3\\xb1\"");
    EXPECT_EQ(describe(Command::of(Command::Kind::IntermediateMode)), "mode Vista Intermedia");
}

} // namespace
} // namespace tarquela::check
