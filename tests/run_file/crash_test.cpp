// A booking session killed (SIGKILL) at random moments, in the middle of commits
// included: every time, the file opens and holds exactly the steps the session had
// finished, or those and the step in flight, never half a step. The session is a
// separate process (run_file_crash_helper); the reference is the same session booked
// in memory. TARQUELA_CRASH_KILLS sets how many kills (200 by default).

#include "booking_session.h"
#include "run_file_fixture.h"

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

namespace tarquela {
namespace {

// The run after each number of steps of session `seed`, booked in memory.
class ReferenceSession {
public:
    explicit ReferenceSession(std::uint64_t seed) : seed_(seed) {
        book_.reset();
        book_.setClock([] { return std::string(kSessionTime); });
        runs_.push_back(book_.run());
    }

    const Run& after(int steps) {
        while (static_cast<int>(runs_.size()) <= steps) {
            bookStep(book_, seed_, static_cast<int>(runs_.size()) - 1);
            runs_.push_back(book_.run());
        }
        return runs_[static_cast<std::size_t>(steps)];
    }

private:
    std::uint64_t seed_;
    RunDocument book_;
    std::vector<Run> runs_;
};

// Starts the helper booking session `seed` from step `first` into `path`, reporting
// finished steps on the pipe whose read end it returns.
pid_t startSession(const std::filesystem::path& path, std::uint64_t seed, int first, int& steps) {
    int report[2];
    if (::pipe(report) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        const std::string args[] = {path.string(), std::to_string(seed), std::to_string(first),
                                    "1000000", std::to_string(report[1])};
        ::execl(RUN_FILE_CRASH_HELPER, RUN_FILE_CRASH_HELPER, args[0].c_str(), args[1].c_str(),
                args[2].c_str(), args[3].c_str(), args[4].c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(report[1]);
    steps = report[0];
    return child;
}

// Waits until the session has its file open (a slow start, under a sanitizer, must not
// eat the time before the kill); false when it could not open it.
bool sessionReady(int fd) {
    int ready = 0;
    return ::read(fd, &ready, sizeof ready) == sizeof ready && ready == -1;
}

// The steps the session reported finished, in order from `first`; the count.
int finishedSteps(int fd, int first) {
    int expected = first;
    int step = 0;
    while (::read(fd, &step, sizeof step) == sizeof step) {
        EXPECT_EQ(step, expected) << "steps reported out of order";
        expected = step + 1;
    }
    ::close(fd);
    return expected;
}

// The journal of `path` still holds a transaction: the kill fell inside a commit.
bool killedInsideACommit(const std::filesystem::path& path) {
    static const std::string kJournalMagic = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
    return fileBytes(path.string() + "-journal").rfind(kJournalMagic, 0) == 0;
}

TEST(CrashTest, AKilledSessionLeavesItsFinishedStepsAndNoHalfStep) {
    const char* asked = std::getenv("TARQUELA_CRASH_KILLS");
    const int kills = asked ? std::atoi(asked) : 200;
    constexpr int kSeeds = 4;
    ScratchFolder folder;
    std::mt19937_64 timing(20261213);
    int insideCommits = 0;
    int inFlightKept = 0;
    int largest = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const std::filesystem::path path = folder / ("sesion" + std::to_string(seed) + ".tarquela");
        createRunFile(path, tarquela::Run{});
        ReferenceSession reference(seed);
        int held = 0; // steps the file holds
        for (int kill = 0; kill < (kills + kSeeds - 1) / kSeeds; ++kill) {
            int report = -1;
            const pid_t session = startSession(path, seed, held, report);
            ASSERT_GT(session, 0);
            const bool ready = sessionReady(report);
            if (ready) {
                std::this_thread::sleep_for(std::chrono::microseconds(timing() % 80'000));
            }
            ::kill(session, SIGKILL);
            int status = 0;
            ::waitpid(session, &status, 0);
            ASSERT_TRUE(ready && WIFSIGNALED(status))
                << "the session could not open its file or ended by itself, status " << status;
            const int finished = finishedSteps(report, held);
            insideCommits += killedInsideACommit(path) ? 1 : 0;

            RunFile::Opened opened = openRun(path);
            ASSERT_TRUE(opened.file) << "seed " << seed << ", kill " << kill;
            if (opened.run == reference.after(finished)) {
                held = finished;
            } else if (opened.run == reference.after(finished + 1)) {
                held = finished + 1;
                ++inFlightKept;
            } else {
                FAIL() << "seed " << seed << ", kill " << kill << ": the file holds neither the "
                       << finished << " finished steps nor the one in flight";
            }
            largest = std::max(largest, static_cast<int>(opened.run.entries.size()));
        }
    }
    // The kills fell inside commits as well as between them, on runs of some length.
    std::printf("kills: %d, inside a commit: %d, steps in flight found in the file: %d, "
                "largest run: %d entries\n",
                kills, insideCommits, inFlightKept, largest);
    EXPECT_GT(insideCommits, 0);
    EXPECT_GT(largest, 20);
}

} // namespace
} // namespace tarquela
