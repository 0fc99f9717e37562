// A network on the office server read, adjusted and kept as a network file is: the round
// trip file → server → file gives the same adjustment, and two editors of one network
// are kept apart.

#include "network_document.h"
#include "network_report.h"
#include "office_schema.h"
#include "office_test_server.h"
#include "server_network.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>

namespace tarquela::office {
namespace {

namespace fs = std::filesystem;
using network::NetworkContent;
using network::NetworkDocument;

struct Folder {
    Folder() {
        std::string name = (fs::temp_directory_path() / "office-net-XXXXXX").string();
        path = mkdtemp(name.data());
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

std::string heightsOf(const NetworkDocument& document) {
    const auto* adjustment = std::get_if<network::Adjustment>(&document.sections().adjustment);
    if (adjustment == nullptr) {
        ADD_FAILURE() << document.reportText();
        return {};
    }
    return network::heightsText(document.assembled().network, *adjustment);
}

ServerNetwork readOrFail(OfficeServer& server, const std::string& name) {
    auto read = readNetwork(server, name);
    if (auto* failure = std::get_if<OfficeFailure>(&read)) {
        ADD_FAILURE() << failureText(*failure) << " " << failure->detail;
        return {};
    }
    return std::move(std::get<ServerNetwork>(read));
}

TEST(ServerNetwork, FileToServerToFileGivesTheSameAdjustment) {
    Folder folder;
    const fs::path file = writeTestNetwork(folder.path);
    NetworkDocument fromFile;
    ASSERT_FALSE(fromFile.openFile(file));
    // Data snooping's settings, not the defaults, go up and come down with the others.
    network::AdjustmentSettings settings = fromFile.content().network.settings;
    settings.confidence = Decimal::of(99, 2);
    settings.snoopingSignificance = Decimal::of(1, 2);
    settings.snoopingPower = Decimal::of(90, 2);
    settings.globalTestByBMethod = true;
    ASSERT_FALSE(fromFile.setSettings(settings));
    // The runs have no sight distances: K typed for the second line's section and the
    // third's go up and come down with their lines.
    ASSERT_FALSE(fromFile.setTypedLength(1, "0.8"));
    ASSERT_FALSE(fromFile.setTypedLength(2, "1.25"));
    ASSERT_EQ(fromFile.content().lines[1].typedLengths.size(), 1u);
    ASSERT_EQ(fromFile.content().lines[2].typedLengths.size(), 1u);
    const std::string heights = heightsOf(fromFile);
    EXPECT_NE(heights.find("BM2\t100.49900"), std::string::npos) << heights;
    EXPECT_NE(heights.find("BM3\t101.09900"), std::string::npos) << heights;

    OfficeTestServer test;
    auto office = connected(test.login("oficina", kOfficeRole));
    ASSERT_FALSE(uploadNetwork(*office, "Norte 'principal'", file));
    ServerNetwork onServer = readOrFail(*office, "Norte 'principal'");
    ASSERT_EQ(onServer.lines.size(), 3u);
    NetworkDocument fromServer;
    fromServer.openShared(std::make_unique<ServerNetworkStore>(*office, onServer, "norte"),
                          onServer.content);
    EXPECT_EQ(heightsOf(fromServer), heights);
    EXPECT_EQ(onServer.content.network.points, fromFile.content().network.points);
    EXPECT_EQ(onServer.content.network.settings, fromFile.content().network.settings);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(onServer.content.lines[i].typedLengths, fromFile.content().lines[i].typedLengths)
            << "line " << i;
    }

    const fs::path back = folder.path / "descargada" / "norte.tarquelared";
    fs::create_directories(back.parent_path());
    ASSERT_FALSE(downloadNetwork(*office, "Norte 'principal'", back));
    NetworkDocument downloaded;
    ASSERT_FALSE(downloaded.openFile(back));
    EXPECT_EQ(heightsOf(downloaded), heights);
    EXPECT_EQ(downloaded.content().network, fromFile.content().network);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(downloaded.content().lines[i].sha256, fromFile.content().lines[i].sha256);
        EXPECT_FALSE(downloaded.assembled().lines[i].failure);
        EXPECT_FALSE(downloaded.assembled().lines[i].changed);
    }

    // The adjustment recorded with the versions of its inputs.
    ASSERT_FALSE(recordAdjustment(*office, onServer, "2027-01-04 05:00:00", fromServer.reportText(),
                                  heights));
    PgResult recorded = office->connection().exec(
        "SELECT cardinality(run_versions), results, adjusted_by FROM adjustment");
    ASSERT_EQ(recorded.rows(), 1);
    EXPECT_EQ(recorded.integer(0, 0), 3);
    EXPECT_EQ(recorded.text(0, 1), heights);
    EXPECT_EQ(recorded.text(0, 2), test.roleName("oficina"));
}

// The server's tables keep numbers as text, which the office's role can write as anything:
// a network holding a value no adjustment can take is refused as damaged, naming it, as
// the network file is.
TEST(ServerNetwork, ANetworkWithAValueThatIsNoNumberIsRefusedAsDamaged) {
    Folder folder;
    const fs::path file = writeTestNetwork(folder.path);
    OfficeTestServer test;
    auto office = connected(test.login("oficina", kOfficeRole));
    struct Case {
        const char* sql; // run with the network's name as $1
        const char* detail;
    };
    const Case cases[] = {
        {"UPDATE network SET snooping_significance = '0,1 %' WHERE name = $1",
         "α₀ no es un número"},
        {"UPDATE network SET snooping_power = '1' WHERE name = $1", "β₀ no está entre 0 y 1"},
        {"UPDATE network SET confidence = '0' WHERE name = $1",
         "la confianza no está entre 0 y 1"},
        {"UPDATE network SET apriori_sigma_mm = '' WHERE name = $1", "σ₀ no es un número"},
        {"INSERT INTO network_observation (network, position, from_point, to_point, difference) "
         "SELECT id, 1, 'BM1', 'BM3', 'x' FROM network WHERE name = $1",
         "un desnivel no es un número"},
        {"INSERT INTO network_observation (network, position, from_point, to_point, difference, "
         "sigma_mm) SELECT id, 1, 'BM1', 'BM3', '0.5', 'mucho' FROM network WHERE name = $1",
         "una desviación típica no es un número"},
        {"INSERT INTO network_typed_length (network, line, first_entry, length_km) "
         "SELECT id, 1, 1, '1.2.3' FROM network WHERE name = $1",
         "una longitud no es un número"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "dañada " + std::to_string(++n);
        ASSERT_FALSE(uploadNetwork(*office, name, file));
        office->connection().exec(c.sql, {name});
        auto read = readNetwork(*office, name);
        ASSERT_TRUE(std::holds_alternative<OfficeFailure>(read)) << c.sql;
        const OfficeFailure& failure = std::get<OfficeFailure>(read);
        EXPECT_EQ(failure.kind, OfficeFailure::Kind::DamagedNetwork) << c.sql;
        EXPECT_EQ(failure.name, name);
        EXPECT_EQ(failureText(failure),
                  "la red «" + name + "» de la oficina está dañada: " + c.detail);
    }
}

// The same for the register, which every network shares: a height or σ written as no
// number is refused wherever the register is read, naming the mark, and never read as
// a mark without a height.
TEST(ServerNetwork, AMarkWhoseHeightIsNoNumberIsRefusedWhereverTheRegisterIsRead) {
    Folder folder;
    const fs::path file = writeTestNetwork(folder.path);
    struct Case {
        const char* sql;
        const char* detail;
    };
    const Case cases[] = {
        {"UPDATE mark SET height = 'alta' WHERE name = 'BM1'", "BM1: una cota no es un número"},
        {"UPDATE mark SET sigma_mm = '2 mm' WHERE name = 'BM1'",
         "BM1: una desviación típica no es un número"},
    };
    for (const Case& c : cases) {
        OfficeTestServer test;
        auto office = connected(test.login("oficina", kOfficeRole));
        ASSERT_FALSE(uploadNetwork(*office, "antes", file));
        office->connection().exec(c.sql);

        auto read = readNetwork(*office, "antes");
        ASSERT_TRUE(std::holds_alternative<OfficeFailure>(read)) << c.sql;
        EXPECT_EQ(failureText(std::get<OfficeFailure>(read)),
                  std::string("la red «antes» de la oficina está dañada: ") + c.detail);

        auto marks = office->readRegister();
        ASSERT_TRUE(std::holds_alternative<OfficeFailure>(marks)) << c.sql;
        EXPECT_EQ(std::get<OfficeFailure>(marks).kind, OfficeFailure::Kind::DamagedRegister);
        EXPECT_EQ(failureText(std::get<OfficeFailure>(marks)),
                  std::string("el registro de puntos de la oficina está dañado: ") + c.detail);

        const auto uploaded = uploadNetwork(*office, "después", file);
        ASSERT_TRUE(uploaded) << c.sql;
        EXPECT_EQ(uploaded->kind, OfficeFailure::Kind::DamagedRegister);
    }
}

TEST(ServerNetwork, TwoEditorsOfOneMarkThroughTheirDocuments) {
    Folder folder;
    const fs::path file = writeTestNetwork(folder.path);
    OfficeTestServer test;
    auto ana = connected(test.login("ana", kOfficeRole));
    auto luis = connected(test.login("luis", kOfficeRole));
    ASSERT_FALSE(uploadNetwork(*ana, "Norte", file));
    ServerNetwork anas = readOrFail(*ana, "Norte");
    ServerNetwork luiss = readOrFail(*luis, "Norte");
    NetworkDocument anaDocument;
    anaDocument.openShared(std::make_unique<ServerNetworkStore>(*ana, anas, "Norte"), anas.content);
    NetworkDocument luisDocument;
    luisDocument.openShared(std::make_unique<ServerNetworkStore>(*luis, luiss, "Norte"),
                            luiss.content);

    EXPECT_FALSE(luisDocument.editMark(2, network::MarkField::Description, "pilar"));
    EXPECT_FALSE(anaDocument.editMark(0, network::MarkField::Height, "100,010"));
    const auto refusal = luisDocument.editMark(0, network::MarkField::Height, "99.990");
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find(test.roleName("ana")), std::string::npos) << *refusal;
    // Luis is shown Ana's height, read again, and his history starts from it: an undo
    // of his description would put back the height Ana replaced.
    EXPECT_EQ(luisDocument.content().network.points[0].height->exactText(), "100.010");
    EXPECT_EQ(luisDocument.content().network.points[2].description, "pilar");
    EXPECT_FALSE(luisDocument.canUndo());
    // Typed again over what he now sees, his height is kept; Ana is then refused in turn.
    EXPECT_FALSE(luisDocument.editMark(0, network::MarkField::Height, "99.990"));
    EXPECT_TRUE(anaDocument.editMark(0, network::MarkField::Height, "100.020"));
    EXPECT_EQ(anaDocument.content().network.points[0].height->exactText(), "99.990");

    const ServerNetwork now = readOrFail(*luis, "Norte");
    EXPECT_EQ(now.content.network.points[0].height->exactText(), "99.990");
    ASSERT_EQ(now.content.formerEpochs.size(), 2u);
    EXPECT_EQ(now.content.formerEpochs[0].mark.height->exactText(), "100.000");
    EXPECT_EQ(now.content.formerEpochs[1].mark.height->exactText(), "100.010");
    // Ana's later edits go on from her own.
    EXPECT_FALSE(anaDocument.editMark(1, network::MarkField::Description, "junto al 'pozo'; 2"));
}

// tarquela-red run as the office runs it; its standard output, and the exit status.
std::pair<std::string, int> tarquelaRed(const std::string& arguments) {
    const std::string command = std::string("'") + TARQUELA_RED + "' " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        output.append(buffer, n);
    }
    const int status = pclose(pipe);
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

TEST(ServerNetwork, TarquelaRedUploadsAdjustsAndDownloadsTheSameHeights) {
    Folder folder;
    const fs::path file = writeTestNetwork(folder.path);
    const auto [fileHeights, fileStatus] = tarquelaRed("--cotas " + quoted(file.string()));
    ASSERT_EQ(fileStatus, 0);
    ASSERT_NE(fileHeights.find("BM2\t100.49900"), std::string::npos) << fileHeights;

    OfficeTestServer test;
    const std::string office = test.login("oficina", kOfficeRole) + " network=Norte";
    const std::string crew = test.login("cuadrilla", kCrewRole) + " network=Sur";
    EXPECT_EQ(tarquelaRed("--subir " + quoted(file.string()) + " " + quoted(crew)).second, 2)
        << "a crew may not make a network";
    ASSERT_EQ(tarquelaRed("--subir " + quoted(file.string()) + " " + quoted(office)).second, 0);
    const auto [serverHeights, serverStatus] = tarquelaRed("--cotas " + quoted(office));
    EXPECT_EQ(serverStatus, 0);
    EXPECT_EQ(serverHeights, fileHeights);
    const fs::path back = folder.path / "copia.tarquelared";
    ASSERT_EQ(tarquelaRed("--descargar " + quoted(office) + " " + quoted(back.string())).second, 0);
    EXPECT_EQ(tarquelaRed("--cotas " + quoted(back.string())).first, fileHeights);

    // The office's adjustment was recorded with its results; a crew's reading is not.
    EXPECT_EQ(tarquelaRed("--cotas " + quoted(test.login("lector", kReaderRole) + " network=Norte"))
                  .first,
              fileHeights);
    PgConnection db(test.adminConninfo());
    PgResult recorded = db.exec("SELECT adjusted_by, results FROM adjustment");
    ASSERT_EQ(recorded.rows(), 1);
    EXPECT_EQ(recorded.text(0, 0), test.roleName("oficina"));
    EXPECT_EQ(recorded.text(0, 1), fileHeights);
    EXPECT_EQ(tarquelaRed("--cotas " + quoted(test.adminConninfo() + " network=Ninguna")).second, 2);

    // An adjustment by α₀ given on the command line is the office's own only when it is
    // the network's own (0.1 %): then it is recorded, otherwise only printed.
    for (const auto& [alpha0, recordedRows] : {std::pair{"0.001", 1}, std::pair{"0.05", 0}}) {
        db.exec("DELETE FROM adjustment");
        EXPECT_EQ(tarquelaRed("--alfa0 " + std::string(alpha0) + " --cotas " + quoted(office)).first,
                  fileHeights);
        EXPECT_EQ(db.exec("SELECT 1 FROM adjustment").rows(), recordedRows) << "α₀ " << alpha0;
    }
}

TEST(ServerNetwork, TheAddressNamesTheServerAndTheNetwork) {
    const struct {
        const char* argument;
        const char* conninfo;
        const char* network;
    } cases[] = {
        {"postgresql://oficina.example/obra?network=Norte", "postgresql://oficina.example/obra",
         "Norte"},
        {"postgresql://h/obra?sslmode=require&network=Red%20Sur&connect_timeout=5",
         "postgresql://h/obra?sslmode=require&connect_timeout=5", "Red Sur"},
        {"service=obra network=Norte 2", "service=obra ", "Norte 2"},
    };
    for (const auto& c : cases) {
        const auto address = serverAddress(c.argument);
        ASSERT_TRUE(address) << c.argument;
        EXPECT_EQ(address->conninfo, c.conninfo);
        EXPECT_EQ(address->network, c.network);
    }
    for (const char* notOne : {"norte.tarquelared", "postgresql://h/obra", "service=obra",
                               "postgresql://h/obra?network="}) {
        EXPECT_FALSE(serverAddress(notOne)) << notOne;
    }
}

} // namespace
} // namespace tarquela::office
