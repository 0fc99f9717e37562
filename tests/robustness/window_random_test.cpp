// Random sessions through the real main window: the keys, clicks, menu items and
// shortcuts a surveyor uses, each command checked against the exact reference and the
// window checked against the book (see window_run.h). A failing seed is reported with
// the shortest list of steps that fails the same way.

#include "shrink.h"
#include "window_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

namespace tarquela::check {
namespace {

#ifndef TARQUELA_WINDOW_RANDOM_COMMANDS
#define TARQUELA_WINDOW_RANDOM_COMMANDS 3000
#endif

// Steps per seed; TARQUELA_WINDOW_RANDOM_COMMANDS in the environment runs longer ones.
std::size_t stepsPerSeed() {
    const char* fromEnvironment = std::getenv("TARQUELA_WINDOW_RANDOM_COMMANDS");
    const long count = fromEnvironment ? std::atol(fromEnvironment) : 0;
    return count > 0 ? static_cast<std::size_t>(count) : TARQUELA_WINDOW_RANDOM_COMMANDS;
}

class RandomWindow : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomWindow, EveryStepShowsTheBookSoundly) {
    const auto steps = windowSession(GetParam(), stepsPerSeed());
    WindowReach reach;
    const auto finding = firstWindowFailure(steps, 256, &reach);
    if (!finding) {
        if (steps.size() < 1000) {
            return; // the short sessions under the sanitizers are too short for shares
        }
        // The run must have reached what the comparisons are for: most texts arrive
        // whole, entries are booked and refused, disabled boxes are tried, headers and
        // bench marks are given to the run, other runs are shown, cells are corrected,
        // left with Esc or found read-only, changes are undone and redone.
        // The rarer kinds (a run shown, a cell left with Esc) come a few times a session,
        // and how many reach the book moves with timing (a refusal between a press and
        // its release ends the step): they are asked to be reached, not counted closely.
        const auto share = [&](int per) {
            return std::max(1, static_cast<int>(steps.size()) / per);
        };
        EXPECT_GE(reach.typedAsMeant, share(4));
        EXPECT_GE(reach.booked, share(20));
        EXPECT_GE(reach.refused, share(100));
        EXPECT_GE(reach.closedToTyping, share(150));
        EXPECT_GE(reach.runsGiven, share(120));
        EXPECT_GE(reach.runsShown, share(400));
        EXPECT_GE(reach.cellsEdited, share(1000));
        EXPECT_GE(reach.cellsCancelled, share(3000));
        EXPECT_GE(reach.cellsReadOnly, share(600));
        EXPECT_GE(reach.undone, share(100));
        return;
    }
    const std::string check = finding->failure.check;
    // Each try replays the steps on a new window; shrinking stops trying after a minute
    // so that a failure is reported well inside the test's time limit.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    const auto sameFailure = [&](const std::vector<WindowStep>& candidate) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        const auto again = firstWindowFailure(candidate);
        return again && again->failure.check == check;
    };
    const std::vector<WindowStep> failing(steps.begin(),
                                          steps.begin() + static_cast<long>(finding->command) + 1);
    const auto shortest = shrink(failing, sameFailure);
    const auto shortFinding = firstWindowFailure(shortest);
    FAIL() << "seed " << GetParam() << ", step " << finding->command + 1 << ": " << check << ": "
           << finding->failure.detail << "\nThe shortest run found that fails the same way ("
           << shortest.size() << " steps), on a freshly opened window:\n"
           << describe(shortest) << "fails with: "
           << (shortFinding ? shortFinding->failure.detail : std::string("(no failure)"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWindow, ::testing::Values(1, 7, 0x7A8C));

} // namespace
} // namespace tarquela::check
