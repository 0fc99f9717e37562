// An adjustment of a server network made while eight crews publish new versions of its
// runs: each one, as the Red window and tarquela-red make it (a network document on the
// server's store), sees one state of the server, so that the versions it records are
// exactly the runs it adjusted. Every version of a run gives another height difference,
// so that a record of other versions than those adjusted shows in its heights.

#include "network_document.h"
#include "network_report.h"
#include "office_schema.h"
#include "office_test_server.h"
#include "publisher_process.h"
#include "server_network.h"

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <memory>
#include <set>
#include <sys/wait.h>
#include <vector>

namespace tarquela::office {
namespace {

// The publishers, stopped however the test ends.
struct Publishers {
    ~Publishers() {
        for (std::size_t i = 0; i < pids.size(); ++i) {
            kill(pids[i], SIGKILL);
            waitpid(pids[i], nullptr, 0);
            if (outputs[i] != nullptr) {
                std::fclose(outputs[i]);
            }
        }
    }
    std::vector<pid_t> pids;
    std::vector<FILE*> outputs;
};

TEST(AdjustmentRace, AnAdjustmentWhileEightCrewsPublishRecordsTheVersionsItAdjusted) {
    OfficeTestServer test;
    PgConnection admin(test.adminConninfo());
    admin.exec("INSERT INTO mark (name, height, fixed) VALUES ('BM1', '100.000', true), "
               "('BM2', NULL, false)");
    constexpr int kCrews = 8;
    auto publishers = std::make_unique<Publishers>();
    for (int crew = 0; crew < kCrews; ++crew) {
        // Each crew's run "ida", BM1 to BM2 over three set-ups, published again and again.
        pid_t pid = 0;
        FILE* output = startPublisher(test.login("crew" + std::to_string(crew), kCrewRole), "ida",
                                      0, 2, pid);
        publishers->pids.push_back(pid);
        publishers->outputs.push_back(output);
        ASSERT_NE(output, nullptr);
    }
    char line[64];
    for (FILE* output : publishers->outputs) {
        ASSERT_NE(std::fgets(line, sizeof line, output), nullptr);
    }
    // The network of the eight runs, weighted by set-ups.
    admin.exec("INSERT INTO network (name, weights) VALUES ('Carrera', $1)",
               {static_cast<int>(network::WeightBasis::SetUps)});
    admin.exec("INSERT INTO network_line SELECT n.id, row_number() OVER (ORDER BY r.id), r.id, '' "
               "FROM network n, run r");

    const auto address = serverAddress(test.login("oficina", kOfficeRole) + " network=Carrera");
    ASSERT_TRUE(address);
    constexpr int kAdjustments = 12;
    std::int64_t publishedMeanwhile = 0;
    for (int i = 0; i < kAdjustments; ++i) {
        const std::int64_t before = admin.exec("SELECT count(*) FROM run_version").integer(0, 0);
        auto opened = openServerNetwork(*address);
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<ServerNetworkStore>>(opened))
            << failureText(std::get<OfficeFailure>(opened));
        auto store = std::move(std::get<std::unique_ptr<ServerNetworkStore>>(opened));
        network::NetworkContent content = store->network().content;
        network::NetworkDocument document;
        document.openShared(std::move(store), std::move(content));
        ASSERT_TRUE(std::holds_alternative<network::Adjustment>(document.sections().adjustment))
            << document.reportText();
        EXPECT_FALSE(document.unrecorded()) << failureText(*document.unrecorded());
        publishedMeanwhile +=
            admin.exec("SELECT count(*) FROM run_version").integer(0, 0) - before;
    }
    publishers.reset();
    // The crews did publish while the office adjusted.
    EXPECT_GT(publishedMeanwhile, kAdjustments);

    // Each recorded adjustment adjusted again, by hand of the network library, from the
    // run versions it records: the same heights.
    PgResult inputs = admin.exec(
        "SELECT a.id, a.results, u.n, v.bytes FROM adjustment a "
        "CROSS JOIN LATERAL unnest(a.run_versions) WITH ORDINALITY AS u(version, n) "
        "JOIN run_version v ON v.id = u.version ORDER BY a.id, u.n");
    std::map<std::int64_t, std::pair<std::string, std::vector<std::string>>> recorded;
    for (int r = 0; r < inputs.rows(); ++r) {
        auto& [results, runs] = recorded[inputs.integer(r, 0)];
        results = std::string(inputs.text(r, 1));
        runs.push_back(inputs.bytes(r, 3));
    }
    EXPECT_GT(recorded.size(), 1u);
    std::set<std::string> heights;
    for (const auto& [id, adjustment] : recorded) {
        const auto& [results, runs] = adjustment;
        ASSERT_EQ(runs.size(), static_cast<std::size_t>(kCrews)) << "adjustment " << id;
        network::NetworkContent content;
        network::BenchMark bm1;
        bm1.name = "BM1";
        bm1.height = Decimal::fromExactText("100.000");
        bm1.fixed = true;
        network::BenchMark bm2;
        bm2.name = "BM2";
        content.network.points = {bm1, bm2};
        content.network.settings.weights = network::WeightBasis::SetUps;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            content.lines.push_back({std::to_string(i), "", {}});
        }
        const auto assembled = network::assembleNetwork(
            content, [&](const std::string& path) -> std::variant<tarquela::Run, network::LineFault> {
                return std::get<tarquela::Run>(runFromBytes(runs[std::stoul(path)]));
            });
        const auto sections = network::reportSections(assembled.network, "");
        const auto* adjusted = std::get_if<network::Adjustment>(&sections.adjustment);
        ASSERT_NE(adjusted, nullptr);
        EXPECT_EQ(network::heightsText(assembled.network, *adjusted), results)
            << "adjustment " << id;
        heights.insert(results);
    }
    // The versions differ in their height differences, and so did what was adjusted.
    EXPECT_GT(heights.size(), 1u);
}

} // namespace
} // namespace tarquela::office
