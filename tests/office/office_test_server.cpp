#include "office_test_server.h"

#include "network_document.h"
#include "office_schema.h"
#include "run_builder.h"
#include "run_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace tarquela::office {

OfficeTestServer::OfficeTestServer() {
    std::ifstream state(OFFICE_SERVER_STATE);
    std::string line;
    while (std::getline(state, line)) {
        if (line.starts_with("conninfo=")) {
            cluster_ = line.substr(9);
        }
    }
    if (cluster_.empty()) {
        throw std::runtime_error("the office test server is not running (" OFFICE_SERVER_STATE ")");
    }
    static std::atomic<int> count{0};
    std::random_device random;
    database_ = "t" + std::to_string(getpid()) + "_" + std::to_string(random() % 100000) + "_" +
                std::to_string(count++);
    PgConnection cluster(cluster_ + " dbname=postgres");
    cluster.exec("CREATE DATABASE " + database_);
    admin_ = cluster_ + " dbname=" + database_;
    auto server = OfficeServer::connect(admin_);
    if (auto* failure = std::get_if<OfficeFailure>(&server)) {
        throw std::runtime_error(failure->detail);
    }
}

std::string OfficeTestServer::login(const std::string& name, const char* group) {
    PgConnection cluster(admin_);
    const std::string role = roleName(name);
    cluster.exec("CREATE ROLE \"" + role + "\" LOGIN IN ROLE " + group);
    cluster.exec("GRANT CONNECT ON DATABASE " + database_ + " TO \"" + role + "\"");
    return cluster_ + " dbname=" + database_ + " user=" + role;
}

std::unique_ptr<OfficeServer> connected(const std::string& conninfo) {
    auto server = OfficeServer::connect(conninfo);
    if (auto* failure = std::get_if<OfficeFailure>(&server)) {
        ADD_FAILURE() << "cannot connect: " << failure->detail;
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<OfficeServer>>(server));
}

std::string runFileBytes(int turns, const std::string& rise, const std::string& header,
                         const std::string& from, const std::string& to) {
    // Each set-up reads backsight − foresight = rise.
    const Decimal back = reading("2.000");
    const Decimal fore = back - reading(rise);
    std::vector<Entry> entries{benchMarkEntry(from, back.exactText())};
    for (int i = 1; i <= turns; ++i) {
        entries.push_back(turningPointEntry("C" + std::to_string(i), back.exactText(),
                                            fore.exactText()));
    }
    entries.push_back(turningPointEntry(to, "", fore.exactText()));
    Run run = runFrom("100", entries);
    run.header[0] = header;
    std::string folder = (std::filesystem::temp_directory_path() / "office-run-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        throw std::runtime_error("mkdtemp");
    }
    const auto path = std::filesystem::path(folder) / "run.tarquela";
    {
        auto created = RunFile::create(path, run);
        if (!std::holds_alternative<std::unique_ptr<RunFile>>(created)) {
            throw std::runtime_error(storeFailureReason(std::get<StoreFailure>(created)));
        }
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    std::filesystem::remove_all(folder);
    return bytes.str();
}

namespace {

void write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

// BM1 held at 100.000; levelled BM1→BM2 (4 set-ups of +0.125: +0.500), BM2→BM1 back
// (4 set-ups of −0.1245: −0.498) and BM2→BM3 (3 set-ups of +0.200: +0.600), weighted
// by set-ups. By hand: BM2 = 100 + (0.500 + 0.498) / 2 = 100.499, BM3 = 101.099.
std::filesystem::path writeTestNetwork(const std::filesystem::path& folder) {
    write(folder / "ida.tarquela", runFileBytes(3, "0.125", "ida", "BM1", "BM2"));
    write(folder / "vuelta.tarquela", runFileBytes(3, "-0.1245", "vuelta", "BM2", "BM1"));
    write(folder / "ramal.tarquela", runFileBytes(2, "0.200", "ramal", "BM2", "BM3"));
    network::NetworkContent content;
    network::BenchMark bm1;
    bm1.name = "BM1";
    bm1.height = Decimal::fromExactText("100.000");
    bm1.fixed = true;
    bm1.description = "Clavo; 'junto' al \"pozo\"";
    content.network.points = {bm1, {}, {}};
    content.network.points[1].name = "BM2";
    content.network.points[2].name = "BM3";
    content.network.settings.weights = network::WeightBasis::SetUps;
    const std::filesystem::path file = folder / "norte.tarquelared";
    network::NetworkDocument document;
    EXPECT_FALSE(document.createFile(file, content));
    EXPECT_FALSE(document.addRuns({(folder / "ida.tarquela").string(),
                                   (folder / "vuelta.tarquela").string(),
                                   (folder / "ramal.tarquela").string()},
                                  "libretas"));
    return file;
}

} // namespace tarquela::office
