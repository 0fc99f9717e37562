// Crews publishing runs to the office server: versions, one copy of the same bytes,
// who may publish what, many publishers at once, and a publisher killed mid-way.

#include "office_schema.h"
#include "office_test_server.h"
#include "publisher_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tarquela::office {
namespace {

void addMarks(OfficeServer& office, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        network::BenchMark mark;
        mark.name = name;
        ASSERT_TRUE(std::holds_alternative<std::int64_t>(office.editMark(name, mark, 0)));
    }
}

Publication published(OfficeServer& server, const std::string& name, const std::string& bytes) {
    auto result = server.publishRun(name, bytes);
    if (auto* failure = std::get_if<OfficeFailure>(&result)) {
        ADD_FAILURE() << failureText(*failure) << " " << failure->detail;
        return {};
    }
    return std::get<Publication>(result);
}

TEST(Publish, ACorrectionIsANewVersionAndTheSameBytesAreStoredOnce) {
    OfficeTestServer test;
    auto office = connected(test.adminConninfo());
    addMarks(*office, {"BM1", "BM2"});
    auto crew = connected(test.login("ana", kCrewRole));

    // Four set-ups each rising 0.125 m: Δh BM1→BM2 = 0.500 m.
    const std::string first = runFileBytes(3, "0.125");
    const Publication one = published(*crew, "ida.tarquela", first);
    EXPECT_TRUE(one.stored);
    EXPECT_EQ(one.version, 1);
    const Publication again = published(*crew, "ida.tarquela", first);
    EXPECT_FALSE(again.stored);
    EXPECT_EQ(again.runVersion, one.runVersion);
    // Corrected: each set-up now rises 0.126 m.
    const std::string corrected = runFileBytes(3, "0.126");
    const Publication two = published(*crew, "ida.tarquela", corrected);
    EXPECT_TRUE(two.stored);
    EXPECT_EQ(two.version, 2);
    EXPECT_EQ(two.run, one.run);

    PgConnection& db = office->connection();
    PgResult versions = db.exec(
        "SELECT v.version, v.published_by, v.bytes, encode(sha256(v.bytes), 'hex') = v.sha256, "
        "o.from_point, o.to_point, o.difference FROM run_version v "
        "JOIN run_observation o ON o.run_version = v.id WHERE v.run = $1 ORDER BY v.version",
        {one.run});
    ASSERT_EQ(versions.rows(), 2);
    const char* differences[] = {"0.500", "0.504"};
    const std::string* bytes[] = {&first, &corrected};
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(versions.integer(row, 0), row + 1);
        EXPECT_EQ(versions.text(row, 1), test.roleName("ana"));
        EXPECT_EQ(versions.bytes(row, 2), *bytes[row]);
        EXPECT_TRUE(versions.boolean(row, 3)) << "SHA-256 as the server computes it";
        EXPECT_EQ(versions.text(row, 4), "BM1");
        EXPECT_EQ(versions.text(row, 5), "BM2");
        EXPECT_EQ(versions.text(row, 6), differences[row]);
    }

    auto refused = crew->publishRun("not a run", "SQLite format 3? no: a text file");
    ASSERT_TRUE(std::holds_alternative<OfficeFailure>(refused));
    EXPECT_EQ(std::get<OfficeFailure>(refused).kind, OfficeFailure::Kind::NotARun);
    EXPECT_EQ(db.exec("SELECT count(*) FROM run_version").integer(0, 0), 2);
}

TEST(Publish, TheServerLetsACrewPublishOnlyItsOwnRunsAndAReaderNone) {
    OfficeTestServer test;
    auto ana = connected(test.login("ana", kCrewRole));
    auto luis = connected(test.login("luis", kCrewRole));
    auto reader = connected(test.login("lectora", kReaderRole));
    const std::string bytes = runFileBytes(1, "0.100");
    const Publication anas = published(*ana, "ida", bytes);
    // Luis's run of the same name is his own, not a version of Ana's.
    const Publication luiss = published(*luis, "ida", bytes);
    EXPECT_NE(anas.run, luiss.run);
    EXPECT_EQ(luiss.version, 1);

    // Past the program, straight to the server: a version of Ana's run as Luis, or under
    // her name, is refused by the server's row-level security.
    const char* forged[] = {
        "INSERT INTO run_version (run, version, bytes, sha256, content_sha256) "
        "VALUES ($1, 9, '\\x00', repeat('0', 64), '')",
        "INSERT INTO run_version (run, version, bytes, sha256, content_sha256, published_by) "
        "VALUES ($1, 9, '\\x00', repeat('0', 64), '', $2)",
    };
    for (const char* sql : forged) {
        try {
            if (std::string(sql).find("$2") != std::string::npos) {
                luis->connection().exec(sql, {anas.run, test.roleName("ana")});
            } else {
                luis->connection().exec(sql, {anas.run});
            }
            ADD_FAILURE() << "the server took " << sql;
        } catch (const PgError& error) {
            EXPECT_EQ(error.kind(), PgFailure::RefusedPermission) << error.what();
        }
    }
    auto refused = reader->publishRun("ida", bytes);
    ASSERT_TRUE(std::holds_alternative<OfficeFailure>(refused));
    EXPECT_EQ(std::get<OfficeFailure>(refused).kind, OfficeFailure::Kind::NotAllowed);
    EXPECT_EQ(ana->connection().exec("SELECT count(*) FROM run_version").integer(0, 0), 2);
}

TEST(Publish, EightCrewsPublishingAtOnceAllLandOnce) {
    OfficeTestServer test;
    constexpr int kCrews = 8;
    constexpr int kRuns = 12;
    std::vector<pid_t> pids(kCrews);
    std::vector<FILE*> outputs;
    for (int crew = 0; crew < kCrews; ++crew) {
        outputs.push_back(startPublisher(test.login("crew" + std::to_string(crew), kCrewRole),
                                         "run", kRuns, 5, pids[crew]));
    }
    for (int crew = 0; crew < kCrews; ++crew) {
        char line[64];
        while (std::fgets(line, sizeof line, outputs[crew]) != nullptr) {
        }
        std::fclose(outputs[crew]);
        int status = 0;
        waitpid(pids[crew], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "crew " << crew;
    }
    PgConnection db(test.adminConninfo());
    PgResult counts = db.exec("SELECT count(DISTINCT r.id), count(v.id), count(DISTINCT r.owner), "
                              "max(v.version) FROM run r JOIN run_version v ON v.run = r.id");
    EXPECT_EQ(counts.integer(0, 0), kCrews * kRuns);
    EXPECT_EQ(counts.integer(0, 1), kCrews * kRuns);
    EXPECT_EQ(counts.integer(0, 2), kCrews);
    EXPECT_EQ(counts.integer(0, 3), 1);
}

TEST(Publish, APublisherKilledMidWayLeavesWholeVersionsOnly) {
    OfficeTestServer test;
    {
        auto office = connected(test.adminConninfo());
        addMarks(*office, {"BM1", "BM2"});
        // Every turning point a mark: each version gives 2,001 sections.
        std::vector<std::string> names;
        for (int i = 1; i <= 2000; ++i) {
            names.push_back("C" + std::to_string(i));
        }
        office->connection().exec("INSERT INTO mark (name) SELECT unnest($1::text[])",
                                  {textArray(names)});
    }
    const std::string role = test.roleName("crew");
    pid_t pid = 0;
    FILE* output = startPublisher(test.login("crew", kCrewRole), "ida", 0, 2000, pid);
    ASSERT_NE(output, nullptr);
    char line[64];
    int seen = 0;
    while (seen < 2 && std::fgets(line, sizeof line, output) != nullptr) {
        ++seen;
    }
    // Killed while its transaction is open on the server.
    PgConnection db(test.adminConninfo());
    bool inTransaction = false;
    for (int i = 0; i < 20000 && !inTransaction; ++i) {
        inTransaction = db.exec("SELECT count(*) FROM pg_stat_activity WHERE usename = $1 "
                                "AND xact_start IS NOT NULL",
                                {role})
                            .integer(0, 0) > 0;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::fclose(output);
    EXPECT_TRUE(inTransaction) << "the publisher was not caught in a transaction";
    for (int i = 0; i < 200; ++i) {
        if (db.exec("SELECT count(*) FROM pg_stat_activity WHERE usename = $1", {role})
                .integer(0, 0) == 0) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    PgResult versions = db.exec(
        "SELECT v.version, count(o.position), encode(sha256(v.bytes), 'hex') = v.sha256 "
        "FROM run_version v LEFT JOIN run_observation o ON o.run_version = v.id "
        "GROUP BY v.id ORDER BY v.version");
    ASSERT_GE(versions.rows(), seen);
    EXPECT_LE(versions.rows(), seen + 1);
    for (int row = 0; row < versions.rows(); ++row) {
        EXPECT_EQ(versions.integer(row, 0), row + 1);
        EXPECT_EQ(versions.integer(row, 1), 2001) << "version " << row + 1;
        EXPECT_TRUE(versions.boolean(row, 2));
    }
}

} // namespace
} // namespace tarquela::office
