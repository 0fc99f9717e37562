// Long random sessions on the level book, each command checked against the exact
// reference (see model_check.h for what is checked). A failing seed is reported with
// the shortest command list that fails the same way.

#include "shown_book.h"
#include "command_generator.h"
#include "model_check.h"
#include "shrink.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace tarquela::check {
namespace {

#ifndef TARQUELA_RANDOM_COMMANDS
#define TARQUELA_RANDOM_COMMANDS 50000
#endif

// Commands per seed; TARQUELA_RANDOM_COMMANDS in the environment runs longer sessions.
std::size_t commandsPerSeed() {
    const char* fromEnvironment = std::getenv("TARQUELA_RANDOM_COMMANDS");
    const long count = fromEnvironment ? std::atol(fromEnvironment) : TARQUELA_RANDOM_COMMANDS;
    return count > 0 ? static_cast<std::size_t>(count) : TARQUELA_RANDOM_COMMANDS;
}

class RandomBook : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomBook, EveryCommandKeepsTheBookSound) {
    const auto commands = CommandGenerator(GetParam()).session(commandsPerSeed());
    const auto finding = firstFailure(commands);
    if (!finding) {
        return;
    }
    const std::string check = finding->failure.check;
    const auto sameFailure = [&](const std::vector<Command>& candidate) {
        const auto again = firstFailure(candidate);
        return again && again->failure.check == check;
    };
    const std::vector<Command> failing(commands.begin(),
                                       commands.begin() + static_cast<long>(finding->command) + 1);
    const auto shortest = shrink(failing, sameFailure);
    const auto shortFinding = firstFailure(shortest);
    FAIL() << "seed " << GetParam() << ", command " << finding->command + 1 << ": " << check << ": "
           << finding->failure.detail << "\nThe shortest run that fails the same way ("
           << shortest.size() << " commands), on a freshly loaded book:\n"
           << describe(shortest) << "fails with: " << shortFinding->failure.detail;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomBook, ::testing::Values(1, 2, 3, 20240611, 0xC07A));

// The sessions must reach what the checks are for: booked and refused entries of every
// kind, long books, deletes back to the empty book, header and bench-mark texts given
// to the run, and corrections of every kind made and refused, undone and redone.
TEST(RandomSessions, ReachEveryPartOfTheBook) {
    ModelCheck check;
    int booked = 0, refused = 0, intermediates = 0, emptied = 0, longest = 0;
    std::map<Command::Kind, int> made, refusedCorrections;
    for (const Command& command : CommandGenerator(1).session(commandsPerSeed())) {
        const RunDocument& book = check.book();
        const int rows = shownTable(book).rowCount();
        const bool intermediate = book.mode() == EntryMode::IntermediateSight;
        const std::uint64_t changes = book.changeCount();
        ASSERT_EQ(check.apply(command), std::nullopt) << describe(command);
        const bool refusal = check.lastRefusal().has_value();
        if (command.kind == Command::Kind::Add) {
            ++(refusal ? refused : booked);
            intermediates += !refusal && intermediate ? 1 : 0;
        }
        made[command.kind] += book.changeCount() != changes ? 1 : 0;
        refusedCorrections[command.kind] += refusal ? 1 : 0;
        emptied += command.kind == Command::Kind::Delete && rows == 2 ? 1 : 0;
        longest = std::max(longest, shownTable(book).rowCount());
    }
    const auto enough = static_cast<int>(commandsPerSeed() / 100);
    EXPECT_GE(booked, enough * 5);
    EXPECT_GE(refused, enough * 2);
    EXPECT_GE(intermediates, enough);
    EXPECT_GE(emptied, 2);
    EXPECT_GE(longest, 20);
    using K = Command::Kind;
    for (const K kind : {K::Edit, K::Insert, K::Remove, K::Commit, K::Undo, K::Redo}) {
        EXPECT_GE(made[kind], enough / 10) << describe(Command::of(kind)) << " made";
    }
    for (const K kind : {K::Edit, K::Insert, K::Remove, K::Commit}) {
        EXPECT_GE(refusedCorrections[kind], enough / 50)
            << describe(Command::of(kind)) << " refused";
    }
}

} // namespace
} // namespace tarquela::check
