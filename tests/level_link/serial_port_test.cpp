// The link to a level over the system's own serial port (Boost.Asio's serial_port), with
// tarquela-nivel-simulado on the other end of a pseudo-terminal: on Linux the test opens
// the pseudo-terminal itself, under Wine a COM port that the prefix maps to it. Each test
// has a simulated level of its own, started by with_simulated_level.sh with the arguments
// tests/level_link/CMakeLists.txt gives it, which names the port in TARQUELA_LEVEL_PORT.
// The lines are the importer's GSI fixtures, whose elevations are worked by hand in
// tests/exchange/fixtures/README.md and again below.

#include "imported_runs.h"
#include "link_session.h"
#include "run_document.h"
#include "serial_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace tarquela::link {
namespace {

using exchange::bookRows;
using exchange::distanceRows;
using exchange::elevations;
using Texts = std::vector<std::string>;

class LevelOnSerialPort : public ::testing::Test {
protected:
    void connect(const char* benchMark, Protocol protocol, const char* method) {
        const char* port = std::getenv("TARQUELA_LEVEL_PORT");
        ASSERT_NE(port, nullptr) << "run through with_simulated_level.sh, which names the port";
        document.setClock([] { return std::string("2027-01-04 07:00:00"); });
        ASSERT_EQ(document.setBenchMark(benchMark), std::nullopt);
        LinkSettings settings;
        settings.port = port;
        settings.protocol = protocol;
        settings.method = method;
        const auto failure = session.open(settings);
        ASSERT_FALSE(failure) << port << ": " << failure->detail;
    }

    // Polls the line as the window's timer does, until `done` or `longest` has passed.
    bool pollUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds longest = std::chrono::seconds(20)) {
        const auto until = Clock::now() + longest;
        while (!done() && Clock::now() < until) {
            const PollResult result =
                session.poll(std::chrono::milliseconds(100), Clock::now(), false, "");
            if (result.stateChanged) {
                states.push_back(session.state());
            }
            for (const LogLine& line : result.log) {
                if (line.fault) {
                    faults.push_back(*line.fault);
                }
            }
            if (result.refusal) {
                ADD_FAILURE() << "the book refused a reading: " << result.refusal->text;
            }
        }
        return done();
    }

    // Polls until the book holds `rows`, and a moment more: a block booked twice, or
    // anything else the level had still to send, would be there by then.
    void bookUntil(const Texts& rows) {
        pollUntil([&] { return bookRows(document.run()) == rows; });
        pollUntil([] { return false; }, std::chrono::milliseconds(500));
        EXPECT_EQ(bookRows(document.run()), rows);
    }

    std::vector<ReadingSource> sources() const {
        std::vector<ReadingSource> found;
        for (const Entry& entry : document.run().entries) {
            if (entry.hasBacksight() && !entry.back.reading.isZero()) {
                found.push_back(entry.back.source);
            }
            if (entry.kind != EntryKind::BenchMark) {
                found.push_back(entry.fore.source);
            }
        }
        return found;
    }

    RunDocument document;
    LinkSession session{document, systemSerialLine()};
    std::vector<LinkState> states;
    std::vector<BlockFault> faults;
};

// Stream: tarquela-nivel-simulado --gsi bffb_line.gsi.
TEST_F(LevelOnSerialPort, StreamedBffbLineIsBookedAsItArrives) {
    connect("100.00000", Protocol::Stream, "BFFB");
    // back (1.23456 + 1.23451) / 2 = 1.234535, fore (1.01234 + 1.01240) / 2 = 1.012370,
    // TP1 = 100.00000 + 1.234535 − 1.012370 = 100.222165;
    // back (1.50001 + 1.50003) / 2 = 1.500020, fore (0.80003 + 0.80005) / 2 = 0.800040,
    // BM2 = 100.222165 + 1.500020 − 0.800040 = 100.922145.
    bookUntil({"BM1|1.234535||", "TP1|1.500020||1.012370", "BM2|0||0.800040"});
    EXPECT_EQ(elevations(document.run()), (Texts{"100.00000", "100.222165", "100.922145"}));
    EXPECT_EQ(faults, std::vector<BlockFault>{});
    EXPECT_EQ(sources(), std::vector<ReadingSource>(4, ReadingSource::Streamed));
}

// GSI Online: tarquela-nivel-simulado --en-linea --gsi bf_line.gsi answers each
// GET/M/WI32/WI330 with the distance and the staff reading of the file's next reading,
// and any other command with an error.
TEST_F(LevelOnSerialPort, EachOnlineRequestIsAnsweredAndBooked) {
    connect("100.0000", Protocol::OnlineRequest, "BF");
    for (std::size_t measured = 1; measured <= 4; ++measured) {
        ASSERT_TRUE(session.request(Clock::now()));
        ASSERT_TRUE(pollUntil([&] { return session.state() == LinkState::Connected; }))
            << "no answer to request " << measured;
    }
    // The readings of bf_line.gsi in order, each the sight BF reads next: back 1.4325 on
    // BM1, fore 0.9870 and back 2.1040 on CP1, fore 3.5120 on CP2 (A1's reading).
    // CP1 = 100.0000 + 1.4325 − 0.9870 = 100.4455; CP2 = 100.4455 + 2.1040 − 3.5120 = 99.0375.
    EXPECT_EQ(bookRows(document.run()),
              (Texts{"BM1|1.4325||", "CP1|2.1040||0.9870", "CP2|0||3.5120"}));
    EXPECT_EQ(elevations(document.run()), (Texts{"100.0000", "100.4455", "99.0375"}));
    // The distances (word 32) of the same blocks, in metres.
    EXPECT_EQ(distanceRows(document.run()),
              (Texts{"25.3400|-", "30.1200|24.8100", "-|15.2000"}));
    EXPECT_EQ(faults, std::vector<BlockFault>{});
    EXPECT_EQ(sources(), std::vector<ReadingSource>(4, ReadingSource::Online));
}

// A lost line: tarquela-nivel-simulado --gsi bf_line.gsi --desconectar 6 sends half of
// block 6 (TP1's backsight), closes its pseudo-terminal and, a moment later, opens a new
// one under the same name and sends block 6 whole, as a USB adapter plugged in again.
TEST_F(LevelOnSerialPort, ALostLineBooksNothingOfTheHalfBlockAndResumes) {
    connect("100.0000", Protocol::Stream, "BF");
    // TP1 = 100.0000 + 1.4325 − 0.9870 = 100.4455; its height of instrument
    // 100.4455 + 2.1040 = 102.5495; A1 = 102.5495 − 3.5120 = 99.0375;
    // BM2 = 102.5495 − 0.8765 = 101.6730.
    bookUntil({"BM1|1.4325||", "TP1|2.1040||0.9870", "A1||3.5120|", "BM2|0||0.8765"});
    EXPECT_EQ(elevations(document.run()), (Texts{"100.0000", "100.4455", "99.0375", "101.6730"}));
    EXPECT_EQ(faults, std::vector<BlockFault>{BlockFault::Incomplete});
    EXPECT_EQ(states, (std::vector<LinkState>{LinkState::Lost, LinkState::Connected}));
}

} // namespace
} // namespace tarquela::link
