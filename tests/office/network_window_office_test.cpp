// The window `Red` on a network of the tests' office server: opened from the office it
// shows what the same network shows from its file, table by table, and exports the same
// GNU Gama file; its adjustments are recorded with their inputs' versions; two office
// accounts editing one mark are kept apart, the second shown the first's value; a crew
// account is refused the register by the server.

#include "network/network_window.h"

#include "controls/program_settings.h"
#include "network_report.h"
#include "office_schema.h"
#include "office_test_server.h"
#include "server_network.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarquela {
namespace {

namespace fs = std::filesystem;

// A Red window whose questions the test answers.
struct RedWindow {
    RedWindow() {
        window.setFileChooser([this](NetworkQuestion) { return std::exchange(file, QString()); });
        window.setRefusalBox([this](QWidget*, const QString& text) { refusals << text; });
        window.setOfficeNetworkChooser([this](const QString& last) {
            lastAddress = last;
            return std::optional(address);
        });
        window.show();
    }
    void click(const char* name) {
        auto* button = window.findChild<QPushButton*>(QString::fromUtf8(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QAbstractItemModel* table(const QString& name) {
        return window.findChild<QTableView*>(name)->model();
    }
    QStringList rows(const QString& name) {
        QAbstractItemModel* model = table(name);
        QStringList all;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c) {
                cells << model->index(r, c).data().toString();
            }
            all << cells.join(QLatin1Char('|'));
        }
        return all;
    }
    // Types into a cell of the register as its editor commits it.
    void type(int row, int column, const QString& text) {
        table(QStringLiteral("tblPuntos"))
            ->setData(table(QStringLiteral("tblPuntos"))->index(row, column), text);
    }
    QString cell(int row, int column) {
        return table(QStringLiteral("tblPuntos"))->index(row, column).data().toString();
    }
    std::string heights() {
        const auto& document = window.document();
        const auto* adjustment = std::get_if<network::Adjustment>(&document.sections().adjustment);
        return adjustment ? network::heightsText(document.assembled().network, *adjustment) : "";
    }

    QString file;
    QString address;
    QString lastAddress;
    QStringList refusals;
    NetworkWindow window{[](const QString&, std::size_t) {}};
};

class NetworkWindowOfficeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        file = office::writeTestNetwork(fs::path(folder.path().toStdString()));
        officeAccount = server.login("oficina", office::kOfficeRole);
        auto uploader = office::connected(officeAccount);
        ASSERT_FALSE(office::uploadNetwork(*uploader, "Norte", file));
    }
    // What names network Norte for an account.
    std::string norte(const std::string& conninfo) { return conninfo + " network=Norte"; }
    office::PgResult adjustments() {
        return admin.exec("SELECT run_versions::text, marks, results, adjusted_by FROM adjustment "
                          "ORDER BY id");
    }

    QTemporaryDir folder;
    fs::path file;
    std::string officeAccount; // the one that uploaded Norte and published its runs
    office::OfficeTestServer server;
    office::PgConnection admin{server.adminConninfo()};
};

TEST_F(NetworkWindowOfficeTest, OpenedFromTheOfficeItShowsWhatItsFileShowsAndRecordsItsAdjustment) {
    RedWindow fromFile;
    fromFile.file = QString::fromStdString(file.string());
    fromFile.click("abrirRed");
    ASSERT_TRUE(fromFile.window.document().isOpen());

    RedWindow office;
    const std::string account = server.login("luis", office::kOfficeRole);
    office.address = QString::fromStdString(norte(account));
    office.click("abrirOficina");
    ASSERT_TRUE(office.refusals.isEmpty()) << office.refusals.join('\n').toStdString();
    EXPECT_EQ(office.window.findChild<QLabel*>(QStringLiteral("lblArchivo"))->text(),
              QStringLiteral("Norte (oficina)"));
    // The same heights as the file gives, worked by hand (office_test_server.cpp).
    EXPECT_NE(office.heights().find("BM2\t100.49900"), std::string::npos) << office.heights();
    EXPECT_EQ(office.heights(), fromFile.heights());
    // Every table as from the file: the lines by their runs' names, the sections, the
    // forward and back pair, the links, the heights and the observations.
    for (const char* table : {"tblPuntos", "tblLineas", "tblTramos", "tblIdaVuelta",
                              "tblCircuitos", "tblEnlaces", "tblCotas", "tblObservaciones"}) {
        EXPECT_EQ(office.rows(table), fromFile.rows(table)) << table;
    }
    EXPECT_EQ(office.rows("tblLineas").size(), 3);
    EXPECT_EQ(office.rows("tblIdaVuelta").size(), 1);
    // The same GNU Gama file.
    const QString xmlFromFile = folder.filePath(QStringLiteral("archivo.xml"));
    const QString xmlFromOffice = folder.filePath(QStringLiteral("oficina.xml"));
    fromFile.file = xmlFromFile;
    fromFile.click("exportarGama");
    office.file = xmlFromOffice;
    office.click("exportarGama");
    QFile a(xmlFromFile);
    QFile b(xmlFromOffice);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());

    // The adjustment shown is recorded with the versions of the runs it was made of.
    const auto versions = [&] {
        return admin
            .exec("SELECT array_agg(v.id ORDER BY l.position)::text FROM network_line l "
                  "JOIN run_version v ON v.run = l.run")
            .optionalText(0, 0)
            .value_or("");
    };
    office::PgResult recorded = adjustments();
    ASSERT_EQ(recorded.rows(), 1);
    EXPECT_EQ(recorded.text(0, 0), versions());
    EXPECT_EQ(recorded.text(0, 2), office.heights());
    EXPECT_EQ(recorded.text(0, 3), server.roleName("luis"));
    // Opened again, nothing new to record, nor for a description (typed with quotes,
    // kept as typed) that changes no result; the fixed mark's new height is a new
    // adjustment, of the mark's new row version.
    office.click("abrirOficina");
    EXPECT_EQ(adjustments().rows(), 1);
    office.type(2, 7, QStringLiteral("pilar 'norte'; \"2\""));
    ASSERT_TRUE(office.refusals.isEmpty()) << office.refusals.join('\n').toStdString();
    EXPECT_EQ(adjustments().rows(), 1);
    EXPECT_EQ(admin.exec("SELECT description FROM mark WHERE name = 'BM3'").text(0, 0),
              "pilar 'norte'; \"2\"");
    office.type(0, 1, QStringLiteral("100.010"));
    ASSERT_TRUE(office.refusals.isEmpty()) << office.refusals.join('\n').toStdString();
    recorded = adjustments();
    ASSERT_EQ(recorded.rows(), 2);
    EXPECT_EQ(recorded.text(1, 2), office.heights());
    EXPECT_NE(office.heights().find("BM2\t100.50900"), std::string::npos) << office.heights();
    const std::int64_t bm1 =
        admin.exec("SELECT row_version FROM mark WHERE name = 'BM1'").integer(0, 0);
    EXPECT_NE(std::string(recorded.text(1, 1)).find("BM1\t" + std::to_string(bm1) + "\n"),
              std::string::npos)
        << recorded.text(1, 1);

    // The address is asked for next time with the last one; one carrying a password is
    // used but not kept.
    office.click("abrirOficina");
    EXPECT_EQ(office.lastAddress, office.address);
    office.address = QString::fromStdString(norte(account + " password=secreta"));
    office.click("abrirOficina");
    EXPECT_TRUE(office.window.document().isOpen());
    EXPECT_EQ(ProgramSettings().officeNetwork().toStdString(), norte(account));
}

TEST_F(NetworkWindowOfficeTest, CrewsPublishTheirRunsAndTheOfficeAdjustsThemToTheFilesHeights) {
    // Two crews publish the runs as their files stand.
    const auto bytesOf = [&](const char* run) {
        auto bytes = office::snapshotRunFile((file.parent_path() / run).string());
        EXPECT_EQ(bytes.index(), 0u) << run;
        return std::get<0>(bytes);
    };
    auto ana = office::connected(server.login("ana", office::kCrewRole));
    auto pedro = office::connected(server.login("pedro", office::kCrewRole));
    const struct {
        office::OfficeServer* crew;
        const char* run;
    } published[] = {{ana.get(), "ida.tarquela"}, {ana.get(), "vuelta.tarquela"},
                     {pedro.get(), "ramal.tarquela"}};
    for (const auto& p : published) {
        ASSERT_TRUE(std::holds_alternative<office::Publication>(
            p.crew->publishRun((file.parent_path() / p.run).string(), bytesOf(p.run))));
    }
    // The office's network Sur: the register alone, its runs taken from the crews'.
    network::NetworkContent registerOnly;
    {
        network::NetworkDocument norte;
        ASSERT_FALSE(norte.openFile(file));
        registerOnly = norte.content();
        registerOnly.lines.clear();
        registerOnly.last.reset();
    }
    const fs::path sur = file.parent_path() / "sur.tarquelared";
    {
        network::NetworkDocument created;
        ASSERT_FALSE(created.createFile(sur, registerOnly));
    }
    auto uploader = office::connected(server.login("jefa", office::kOfficeRole));
    ASSERT_FALSE(office::uploadNetwork(*uploader, "Sur", sur));

    RedWindow office;
    office.address = QString::fromStdString(server.login("luis", office::kOfficeRole) +
                                            " network=Sur");
    office.click("abrirOficina");
    ASSERT_TRUE(office.window.document().isOpen());
    std::vector<std::vector<network::OfferedRun>> offers;
    for (const auto& p : published) {
        const std::string crew = p.crew->user();
        office.window.setPublishedRunChooser(
            [&](const std::vector<network::OfferedRun>& offered) -> std::optional<std::size_t> {
                offers.push_back(offered);
                for (std::size_t i = 0; i < offered.size(); ++i) {
                    if (offered[i].name == p.run && offered[i].details.starts_with(crew + ", ")) {
                        return i;
                    }
                }
                return std::nullopt;
            });
        office.click("añadirLinea");
    }
    ASSERT_TRUE(office.refusals.isEmpty()) << office.refusals.join('\n').toStdString();
    // Offered: the six runs published (the office's three of Norte, the crews'), less
    // those already lines.
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0].size(), 6u);
    EXPECT_EQ(offers[2].size(), 4u);
    EXPECT_EQ(office.rows("tblLineas").size(), 3);
    EXPECT_TRUE(office.rows("tblLineas")[2].startsWith(QStringLiteral("ramal.tarquela|")));

    RedWindow fromFile;
    fromFile.file = QString::fromStdString(file.string());
    fromFile.click("abrirRed");
    EXPECT_EQ(office.heights(), fromFile.heights());
    EXPECT_NE(office.heights().find("BM3\t101.09900"), std::string::npos) << office.heights();
    // Recorded with the crews' versions.
    office::PgResult recorded =
        admin.exec("SELECT a.results, array_length(a.run_versions, 1) FROM adjustment a "
                   "JOIN network n ON n.id = a.network WHERE n.name = 'Sur' ORDER BY a.id DESC");
    ASSERT_GE(recorded.rows(), 1);
    EXPECT_EQ(recorded.text(0, 0), office.heights());
    EXPECT_EQ(recorded.integer(0, 1), 3);
}

TEST_F(NetworkWindowOfficeTest, ARunPublishedAgainIsSeenWhenTheWindowIsShownAndTakenByUpdate) {
    RedWindow office;
    office.address = QString::fromStdString(norte(server.login("luis", office::kOfficeRole)));
    office.click("abrirOficina");
    ASSERT_NE(office.heights().find("BM2\t100.49900"), std::string::npos) << office.heights();
    // "ida" published again as corrected: each of its four set-ups rises 0.126 m, so BM2
    // is the mean of +0.504 and +0.498 over BM1's 100 m, BM3 0.6 m above it.
    auto publisher = office::connected(officeAccount);
    const std::string ida = (fs::absolute(file.parent_path()) / "ida.tarquela").string();
    auto republished =
        publisher->publishRun(ida, office::runFileBytes(3, "0.126", "ida", "BM1", "BM2"));
    ASSERT_TRUE(std::holds_alternative<office::Publication>(republished));
    const std::int64_t version = std::get<office::Publication>(republished).runVersion;
    // Shown again (brought to the front), the window asks the server.
    office.window.hide();
    office.window.show();
    EXPECT_NE(office.heights().find("BM2\t100.50100"), std::string::npos) << office.heights();
    EXPECT_NE(office.heights().find("BM3\t101.10100"), std::string::npos) << office.heights();
    EXPECT_TRUE(office.rows("tblLineas")[0].endsWith(QStringLiteral("ha cambiado desde que se añadió")))
        << office.rows("tblLineas")[0].toStdString();
    // Recorded with the new version.
    office::PgResult last = admin.exec("SELECT $1 = ANY(run_versions), results FROM adjustment "
                                       "ORDER BY id DESC LIMIT 1",
                                       {version});
    EXPECT_TRUE(last.boolean(0, 0));
    EXPECT_EQ(last.text(0, 1), office.heights());
    // Actualizar libreta takes it as the network's.
    auto* lines = office.window.findChild<QTableView*>(QStringLiteral("tblLineas"));
    lines->setCurrentIndex(lines->model()->index(0, 0));
    office.click("actualizarLinea");
    ASSERT_TRUE(office.refusals.isEmpty()) << office.refusals.join('\n').toStdString();
    EXPECT_TRUE(office.rows("tblLineas")[0].endsWith(QStringLiteral("al día")))
        << office.rows("tblLineas")[0].toStdString();
    // Nothing new since: shown again, nothing is read.
    EXPECT_FALSE(office.window.document().refreshIfChanged());
}

TEST_F(NetworkWindowOfficeTest, TheSecondEditorOfAMarkIsRefusedWithTheFirstsNameAndShownTheirValue) {
    RedWindow ana;
    RedWindow luis;
    ana.address = QString::fromStdString(norte(server.login("ana", office::kOfficeRole)));
    luis.address = QString::fromStdString(norte(server.login("luis", office::kOfficeRole)));
    ana.click("abrirOficina");
    luis.click("abrirOficina");
    ASSERT_EQ(luis.cell(1, 0), QStringLiteral("BM2"));

    ana.type(1, 1, QStringLiteral("100.510"));
    ASSERT_TRUE(ana.refusals.isEmpty()) << ana.refusals.join('\n').toStdString();
    luis.type(1, 1, QStringLiteral("100.490"));
    ASSERT_EQ(luis.refusals.size(), 1);
    EXPECT_TRUE(luis.refusals[0].contains(QString::fromStdString(server.roleName("ana"))))
        << luis.refusals[0].toStdString();
    EXPECT_TRUE(luis.refusals[0].contains(QStringLiteral("BM2"))) << luis.refusals[0].toStdString();
    // Who changed it and when, as the server keeps it.
    const std::string when =
        admin.exec("SELECT to_char(changed_at, 'YYYY-MM-DD HH24:MI:SS') FROM mark WHERE name = 'BM2'")
            .text(0, 0)
            .data();
    EXPECT_TRUE(luis.refusals[0].contains(QString::fromStdString(when)))
        << luis.refusals[0].toStdString();
    // Luis sees Ana's height, and typed again over it his own is kept.
    EXPECT_EQ(luis.cell(1, 1), QStringLiteral("100.510"));
    luis.type(1, 1, QStringLiteral("100.490"));
    EXPECT_EQ(luis.refusals.size(), 1);
    EXPECT_EQ(admin.exec("SELECT height FROM mark WHERE name = 'BM2'").text(0, 0), "100.490");
}

TEST_F(NetworkWindowOfficeTest, ACrewAccountReadsTheNetworkButTheServerRefusesItTheRegister) {
    RedWindow crew;
    crew.address = QString::fromStdString(norte(server.login("ana", office::kCrewRole)));
    crew.click("abrirOficina");
    ASSERT_TRUE(crew.window.document().isOpen());
    EXPECT_NE(crew.heights().find("BM2\t100.49900"), std::string::npos) << crew.heights();
    crew.type(1, 1, QStringLiteral("100.510"));
    ASSERT_EQ(crew.refusals.size(), 1);
    EXPECT_TRUE(crew.refusals[0].contains(QStringLiteral("la oficina no permite esto a su cuenta")))
        << crew.refusals[0].toStdString();
    EXPECT_EQ(crew.cell(1, 1), QString());
    EXPECT_TRUE(admin.exec("SELECT height FROM mark WHERE name = 'BM2'").isNull(0, 0));
    // A crew adjusts for itself: nothing recorded, and nothing said of it.
    EXPECT_EQ(adjustments().rows(), 0);
    EXPECT_FALSE(crew.window.document().unrecorded());
}

TEST_F(NetworkWindowOfficeTest, AnAddressThatNamesNoNetworkOrNoServerIsRefused) {
    const struct {
        std::string address;
        const char* said;
    } cases[] = {
        {server.adminConninfo(), "no nombra una red de la oficina"},
        {"host=/nonexistent-office port=1 network=Norte", "no se puede conectar con la oficina"},
        {norte(server.adminConninfo()) + "Sur", "no hay en la oficina una red «NorteSur»"},
    };
    for (const auto& c : cases) {
        RedWindow window;
        window.address = QString::fromStdString(c.address);
        window.click("abrirOficina");
        ASSERT_EQ(window.refusals.size(), 1) << c.address;
        EXPECT_TRUE(window.refusals[0].contains(QString::fromUtf8(c.said)))
            << window.refusals[0].toStdString();
        EXPECT_FALSE(window.window.document().isOpen());
    }
}

} // namespace
} // namespace tarquela
