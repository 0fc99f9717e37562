// The window `Red` through its controls: a network built from four runs (one section
// levelled forward and back), its pair, its loop and its adjustment on screen and on
// paper, a residual leading to its run, undo, and the heights written back.

#include "controls/run_paths.h"
#include "network/natural_order.h"
#include "network/network_window.h"
#include "report_fixture.h"
#include "run_builder.h"
#include "run_file.h"
#include "run_file_helper.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <map>
#include <set>
#include <utility>

namespace tarquela {
namespace {

class NetworkWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        window_.setFileChooser([this](NetworkQuestion question) {
            asked_.push_back(question);
            if (answers_.empty()) {
                return QString();
            }
            const QString answer = answers_.front();
            answers_.pop_front();
            return answer;
        });
        window_.setRefusalBox([this](QWidget*, const QString& text) { refusals_ << text; });
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    QString path(const QString& name) const { return folder_.filePath(name); }

    QString runFile(const QString& name, const tarquela::Run& run) {
        return writtenRunFile(path(name), run);
    }

    void click(const char* name) {
        auto* button = window_.findChild<QPushButton*>(QString::fromUtf8(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QTableView* view(const char* name) {
        return window_.findChild<QTableView*>(QString::fromUtf8(name));
    }

    std::vector<QString> row(const char* table, int r) {
        QAbstractItemModel* model = view(table)->model();
        std::vector<QString> cells;
        for (int c = 0; c < model->columnCount(); ++c) {
            cells.push_back(model->index(r, c).data().toString());
        }
        return cells;
    }

    // Types into a cell of the register as the delegate's editor commits it.
    void type(int r, int c, const QString& text) {
        view("tblPuntos")->model()->setData(view("tblPuntos")->model()->index(r, c), text);
    }

    // Four runs over three marks (sights of 250 m, so each set-up is 0.5 km):
    //   BM1→BM2 +1.200 (K 0.5), BM2→BM1 −1.199 (K 0.5), BM2→TP1→BM3 +1.000 (K 1.0),
    //   BM3→BM1 −2.203 (K 0.5).
    void buildNetwork() {
        answers_ = {path("red.tarquelared")};
        click("nuevaRed");
        for (int i = 0; i < 3; ++i) {
            click("añadirPunto");
        }
        type(0, 0, QStringLiteral("BM1"));
        type(0, 1, QStringLiteral("100.000"));
        view("tblPuntos")
            ->model()
            ->setData(view("tblPuntos")->model()->index(0, 2), Qt::Checked, Qt::CheckStateRole);
        type(1, 0, QStringLiteral("BM2"));
        type(2, 0, QStringLiteral("BM3"));
        const auto sight = [](Entry entry, const char* back, const char* fore) {
            return withDistances(std::move(entry), back, fore);
        };
        answers_ = {
            runFile("ida.tarquela",
                    runFrom("100", {sight(benchMarkEntry("BM1", "1.500"), "250", ""),
                                    sight(turningPointEntry("BM2", "", "0.300"), "", "250")})),
            runFile("vuelta.tarquela",
                    runFrom("101.2", {sight(benchMarkEntry("BM2", "0.400"), "250", ""),
                                      sight(turningPointEntry("BM1", "", "1.599"), "", "250")})),
            runFile(
                "tramo.tarquela",
                runFrom("101.2", {sight(benchMarkEntry("BM2", "1.000"), "250", ""),
                                  sight(turningPointEntry("TP1", "1.200", "0.500"), "250", "250"),
                                  sight(turningPointEntry("BM3", "", "0.700"), "", "250")})),
            runFile("cierre.tarquela",
                    runFrom("102.2", {sight(benchMarkEntry("BM3", "0.800"), "250", ""),
                                      sight(turningPointEntry("BM1", "", "3.003"), "", "250")})),
        };
        for (int i = 0; i < 4; ++i) {
            click("añadirLinea");
        }
    }

    QTemporaryDir folder_;
    std::deque<QString> answers_;
    std::vector<NetworkQuestion> asked_;
    QStringList refusals_;
    std::vector<std::pair<QString, std::size_t>> opened_;
    NetworkWindow window_{
        [this](const QString& file, std::size_t entry) { opened_.emplace_back(file, entry); }};
};

TEST_F(NetworkWindowTest, FourRunsShowTheirPairLoopAndAdjustmentOnScreenAndOnPaper) {
    buildNetwork();
    ASSERT_TRUE(refusals_.isEmpty()) << refusals_.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(view("tblLineas")->model()->rowCount(), 4);

    // The pair: +1.200 − 1.199 = +1 mm over 0.5 km, allowance 4 √0.5 = 2.83 mm.
    ASSERT_EQ(view("tblIdaVuelta")->model()->rowCount(), 1);
    EXPECT_EQ(row("tblIdaVuelta", 0), (std::vector<QString>{"BM1", "BM2", "0.500", "1.200",
                                                            "-1.199", "1.00", "2.83", "cumple"}));
    // The loop: (1.200 + 1.199)/2 + 1.000 − 2.203 = −3.5 mm over 2 km; 4 √2 = 5.66 mm.
    ASSERT_EQ(view("tblCircuitos")->model()->rowCount(), 1);
    const auto loop = row("tblCircuitos", 0);
    EXPECT_EQ(loop[1].startsWith(QLatin1Char('-')) ? loop[1].mid(1) : loop[1],
              QStringLiteral("3.50"));
    EXPECT_EQ(loop[2], QStringLiteral("2.000"));
    EXPECT_EQ(loop[3], QStringLiteral("5.66"));
    EXPECT_EQ(loop[4], QStringLiteral("cumple"));

    // By hand, weights 1/K (2, 2, 1, 2), x = height − 100 m in mm:
    //   5 x₂ − x₃ = 3798, −x₂ + 3 x₃ = 5406 → x₂ = 1200, x₃ = 2202;
    //   residuals 0, −1, +2, +1 mm; vᵀPv = 2 + 4 + 2 = 8; s₀ = √(8/2) = 2.0000 mm.
    const auto heights = view("tblCotas")->model();
    ASSERT_EQ(heights->rowCount(), 3);
    EXPECT_EQ(row("tblCotas", 1)[0], QStringLiteral("BM2"));
    EXPECT_EQ(row("tblCotas", 1)[1], QStringLiteral("101.20000"));
    EXPECT_EQ(row("tblCotas", 2)[1], QStringLiteral("102.20200"));
    const auto residuals = view("tblObservaciones")->model();
    ASSERT_EQ(residuals->rowCount(), 4);
    EXPECT_EQ(row("tblObservaciones", 1)[5], QStringLiteral("-1.00"));
    EXPECT_EQ(row("tblObservaciones", 2)[5], QStringLiteral("2.00"));
    auto* summary = window_.findChild<QLabel*>(QStringLiteral("lblResumen"));
    EXPECT_TRUE(summary->text().contains(QStringLiteral("Grados de libertad 2; s₀ = 2.0000 mm")))
        << summary->text().toStdString();

    // On paper: the same report, read back from the PDF.
    const QString pdf = path("red.pdf");
    answers_ = {pdf};
    click("pdf");
    const std::string printed = poppler("pdftotext", {QStringLiteral("-layout")}, pdf);
    for (const char* expected :
         {"Ida y vuelta", "Circuitos", "BM2", "101.20000", "102.20200", "s₀ = 2.0000 mm", "cumple"}) {
        EXPECT_NE(printed.find(expected), std::string::npos) << expected << "\n" << printed;
    }
}

// An instrument's file added through Añadir libreta, several files chosen at once: the
// run made of it keeps the file's bytes and SHA-256 (sha256sum of the fixture), as
// Archivo › Importar keeps them, and the whole choice is one change.
TEST_F(NetworkWindowTest, AnInstrumentsFileAddedKeepsItsSourceAndSeveralComeAtOnce) {
    answers_ = {path("red.tarquelared")};
    click("nuevaRed");
    const QString gsi = path("bf_line.gsi");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARQUELA_EXCHANGE_FIXTURES "bf_line.gsi"), gsi));
    QFile fixture(gsi);
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray bytes = fixture.readAll();
    const QString booked =
        runFile("vuelta.tarquela", runFrom("101.673", {benchMarkEntry("BM2", "0.400"),
                                                       turningPointEntry("BM1", "", "2.073")}));
    window_.setRunsChooser([&] { return QStringList{gsi, booked}; });
    click("añadirLinea");
    ASSERT_TRUE(refusals_.isEmpty()) << refusals_.join(QLatin1Char('\n')).toStdString();

    const auto& lines = window_.document().content().lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(QString::fromStdString(lines[0].path), path("bf_line.tarquela"));
    EXPECT_EQ(QString::fromStdString(lines[1].path), booked);
    auto opened = RunFile::open(toPath(path("bf_line.tarquela")));
    ASSERT_TRUE(std::holds_alternative<RunFile::Opened>(opened));
    const auto& [file, run] = std::get<RunFile::Opened>(opened);
    ASSERT_TRUE(run.source.has_value());
    EXPECT_EQ(run.source->fileName, "bf_line.gsi");
    EXPECT_EQ(run.source->sha256,
              "b222dd4c94ebef177fea7a83ec0c61a3c7cacf9e1edf8fdfa380404e32406d99");
    EXPECT_EQ(file->importedFile(), bytes.toStdString());
    // One change: one undo takes both away.
    click("deshacer");
    EXPECT_TRUE(window_.document().content().lines.empty());
}

// BM3 fixed too, at 102.205: the run cierre.tarquela, BM3 → BM1, is then a line between
// fixed marks: −2.203 − (100.000 − 102.205) = +2 mm over 0.5 km, within 4 √0.5 = 2.83 mm.
TEST_F(NetworkWindowTest, ALineBetweenFixedMarksShowsItsClosureOnScreenAndOnPaper) {
    buildNetwork();
    type(2, 1, QStringLiteral("102.205"));
    view("tblPuntos")
        ->model()
        ->setData(view("tblPuntos")->model()->index(2, 2), Qt::Checked, Qt::CheckStateRole);
    ASSERT_TRUE(refusals_.isEmpty()) << refusals_.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(view("tblEnlaces")->model()->rowCount(), 1);
    EXPECT_EQ(row("tblEnlaces", 0), (std::vector<QString>{"BM3", "BM1", "cierre.tarquela", "2.00",
                                                          "0.500", "2.83", "cumple"}));

    const QString pdf = path("enlace.pdf");
    answers_ = {pdf};
    click("pdf");
    const std::string printed = poppler("pdftotext", {QStringLiteral("-layout")}, pdf);
    EXPECT_NE(printed.find("Cierres entre puntos fijos"), std::string::npos) << printed;
}

// A run's file name is often long ("Libreta 2026-12-14 Norte del río.tarquela"): every
// table that names the run shows the name whole, in each tab as it is first shown, not
// cut to "Libreta 2026…" by a column sized to its heading.
TEST_F(NetworkWindowTest, ARunsLongNameIsShownWholeInEveryTableThatNamesIt) {
    answers_ = {path("red.tarquelared")};
    click("nuevaRed");
    for (int i = 0; i < 2; ++i) {
        click("añadirPunto");
    }
    QAbstractItemModel* marks = view("tblPuntos")->model();
    for (int r : {0, 1}) {
        type(r, 0, r == 0 ? QStringLiteral("BM1") : QStringLiteral("BM2"));
        type(r, 1, r == 0 ? QStringLiteral("100.000") : QStringLiteral("101.2"));
        marks->setData(marks->index(r, 2), Qt::Checked, Qt::CheckStateRole);
    }
    const QString name = QStringLiteral("Libreta 2026-12-14 Norte del río.tarquela");
    answers_ = {runFile(name, runFrom("100", {withDistances(benchMarkEntry("BM1", "1.500"),
                                                             "250", ""),
                                               withDistances(turningPointEntry("BM2", "", "0.300"),
                                                             "", "250")}))};
    click("añadirLinea");
    ASSERT_TRUE(refusals_.isEmpty()) << refusals_.join(QLatin1Char('\n')).toStdString();

    auto* tabs = window_.findChild<QTabWidget*>(QStringLiteral("pestanas"));
    std::set<std::string> naming; // the tables in which the name was found
    for (int t = 0; t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        QApplication::processEvents();
        QList<QTableView*> views = tabs->widget(t)->findChildren<QTableView*>();
        if (auto* page = qobject_cast<QTableView*>(tabs->widget(t))) {
            views.push_back(page);
        }
        for (QTableView* table : views) {
            const QAbstractItemModel* model = table->model();
            for (int r = 0; r < model->rowCount(); ++r) {
                for (int c = 0; c < model->columnCount(); ++c) {
                    const QString shown = model->index(r, c).data().toString();
                    if (!shown.contains(name)) {
                        continue;
                    }
                    naming.insert(table->objectName().toStdString());
                    EXPECT_GE(table->columnWidth(c),
                              table->fontMetrics().horizontalAdvance(shown))
                        << table->objectName().toStdString() << " cuts " << shown.toStdString();
                }
            }
        }
    }
    EXPECT_EQ(naming, (std::set<std::string>{"tblLineas", "tblTramos", "tblEnlaces",
                                             "tblObservaciones"}));
}

// Without a network every button that works on one says so and asks no file, as Añadir
// punto does; with one, a register cell typed over in its editor takes the text and Qt
// warns of nothing (the table is written over, not emptied, while the editor commits).
TEST_F(NetworkWindowTest, WithoutANetworkEveryButtonSaysSoAndARegisterEditWarnsOfNothing) {
    for (const char* name : {"añadirPunto", "eliminarPunto", "importarPuntos", "escribirCotas",
                             "añadirLinea", "quitarLinea", "actualizarLinea", "exportarGama",
                             "pdf"}) {
        refusals_.clear();
        click(name);
        EXPECT_EQ(refusals_, QStringList{QStringLiteral("Abra o cree primero una red.")}) << name;
    }
    EXPECT_TRUE(asked_.empty());

    answers_ = {path("red.tarquelared")};
    click("nuevaRed");
    click("añadirPunto");
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            warnings << message;
        });
    QTableView* marks = view("tblPuntos");
    marks->setFocus();
    marks->setCurrentIndex(marks->model()->index(0, 0));
    QTest::keyClick(marks, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, marks);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("BM9"));
    // Enter commits once the editor has had the key (a queued call), and an editor the
    // view has let go of commits again when it loses the focus.
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    window_.findChild<QPushButton*>(QStringLiteral("nuevaRed"))->setFocus();
    QApplication::processEvents();
    qInstallMessageHandler(previous);
    EXPECT_EQ(row("tblPuntos", 0)[0], QStringLiteral("BM9"));
    EXPECT_EQ(window_.document().content().network.points.at(0).name, "BM9");
    EXPECT_TRUE(warnings.filter(QStringLiteral("commitData")).isEmpty())
        << warnings.join(QLatin1Char('\n')).toStdString();
}

// Every table is a model over the document that Qt's own model checks find sound through
// a network built, changed, undone and redone; and a change tells each table only what
// it touched: a mark fixed is its register row changed, a mark removed is its row taken
// out (the rows after it moving up), neither a reset of any table.
TEST_F(NetworkWindowTest, TablesAreSoundModelsToldOnlyOfTheRowsAChangeTouched) {
    static QStringList failures;
    failures.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            if (message.contains(QStringLiteral("FAIL"))) {
                failures << message;
            }
        });
    const auto source = [this](const char* table) {
        QAbstractItemModel* model = view(table)->model();
        const auto* sorted = qobject_cast<QSortFilterProxyModel*>(model);
        return sorted ? sorted->sourceModel() : model;
    };
    const char* const tables[] = {"tblPuntos", "tblLineas", "tblTramos", "tblIdaVuelta",
                                  "tblCircuitos", "tblEnlaces", "tblCotas", "tblObservaciones"};
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    std::vector<std::unique_ptr<QSignalSpy>> resets;
    for (const char* table : tables) {
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            source(table), QAbstractItemModelTester::FailureReportingMode::Warning));
    }
    buildNetwork();
    ASSERT_TRUE(refusals_.isEmpty()) << refusals_.join(QLatin1Char('\n')).toStdString();
    for (const char* table : tables) {
        resets.push_back(std::make_unique<QSignalSpy>(source(table), &QAbstractItemModel::modelReset));
    }
    QAbstractItemModel* marks = source("tblPuntos");
    QSignalSpy changed(marks, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(marks, &QAbstractItemModel::rowsRemoved);

    // BM2 (row 1) fixed: the register's row 1 alone.
    marks->setData(marks->index(1, 2), Qt::Checked, Qt::CheckStateRole);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 1);
    EXPECT_EQ(marks->index(1, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(removed.isEmpty());

    // BM1 (row 0) removed: row 0 taken out, BM2 now first.
    view("tblPuntos")->setCurrentIndex(view("tblPuntos")->model()->index(0, 0));
    click("eliminarPunto");
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 0);
    EXPECT_EQ(removed[0][2].toInt(), 0);
    EXPECT_EQ(row("tblPuntos", 0)[0], QStringLiteral("BM2"));
    ASSERT_EQ(marks->rowCount(), 2);

    click("deshacer");
    click("deshacer");
    EXPECT_EQ(row("tblPuntos", 0)[0], QStringLiteral("BM1"));
    EXPECT_EQ(marks->index(1, 2).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The derived tables follow: the heights of BM1 (fixed), BM2 and BM3 again.
    ASSERT_EQ(view("tblCotas")->model()->rowCount(), 3);
    // BM2 fixed again has no height to hold: nothing is adjusted, the heights' rows go.
    click("rehacer");
    EXPECT_EQ(marks->index(1, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(view("tblCotas")->model()->rowCount(), 0);
    EXPECT_EQ(view("tblObservaciones")->model()->rowCount(), 0);
    for (std::size_t t = 0; t < resets.size(); ++t) {
        EXPECT_TRUE(resets[t]->isEmpty()) << tables[t];
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// The register sorted by its heading reads 1, 2, 10, BM2, BM10 (digits as numbers, not
// as text: 1, 10, 2), and a mark removed from the sorted table is the one selected.
TEST_F(NetworkWindowTest, NamesSortAsTheSurveyorReadsThemAndTheSelectedMarkIsTheOneRemoved) {
    answers_ = {path("red.tarquelared")};
    click("nuevaRed");
    const QStringList names{"10", "BM10", "2", "BM2", "1"};
    for (int r = 0; r < names.size(); ++r) {
        click("añadirPunto");
        type(r, 0, names[r]);
    }
    QTableView* marks = view("tblPuntos");
    marks->sortByColumn(0, Qt::AscendingOrder);
    const auto shown = [&] {
        QStringList names;
        for (int r = 0; r < marks->model()->rowCount(); ++r) {
            names << row("tblPuntos", r)[0];
        }
        return names;
    };
    EXPECT_EQ(shown(), (QStringList{"1", "2", "10", "BM2", "BM10"}));
    marks->setCurrentIndex(marks->model()->index(2, 0));
    click("eliminarPunto");
    std::vector<std::string> left;
    for (const auto& mark : window_.document().content().network.points) {
        left.push_back(mark.name);
    }
    EXPECT_EQ(left, (std::vector<std::string>{"BM10", "2", "BM2", "1"}));
    // The sorted rows follow each change, not the order kept from before it: BM10
    // renamed 3 goes between 2 and BM2.
    EXPECT_EQ(shown(), (QStringList{"1", "2", "BM2", "BM10"}));
    type(3, 0, QStringLiteral("3"));
    EXPECT_EQ(shown(), (QStringList{"1", "2", "3", "BM2"}));
}

// A column holding figures and names sorts in one order, whatever the rows: "1.10" and
// "1.9" by value, "1.9A" as a name after them (by value then by name they would go round
// in a circle, which no sort can follow), and a "nan" is a name, not a figure.
TEST(NaturalOrder, FiguresComeFirstThenNamesInOneOrder) {
    QStandardItemModel model;
    for (const char* name : {"1.9A", "1.10", "BM10", "1.9", "nan", "BM2", "-2"}) {
        model.appendRow(new QStandardItem(QString::fromUtf8(name)));
    }
    NaturalOrder sorted(nullptr);
    sorted.setSourceModel(&model);
    sorted.sort(0, Qt::AscendingOrder);
    QStringList shown;
    for (int r = 0; r < sorted.rowCount(); ++r) {
        shown << sorted.index(r, 0).data().toString();
    }
    EXPECT_EQ(shown, (QStringList{"-2", "1.10", "1.9", "1.9A", "BM2", "BM10", "nan"}));
}

// A run whose file goes is marked on its line and the network is not adjusted with the
// others alone (which would give other heights), until the file is back: seen when the
// window comes to the front.
TEST_F(NetworkWindowTest, AnUnreadableLineIsMarkedAndTheNetworkNotAdjustedUntilItIsBack) {
    buildNetwork();
    ASSERT_EQ(view("tblCotas")->model()->rowCount(), 3);
    const auto bringToFront = [this] {
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(&window_);
    };
    ASSERT_TRUE(QFile::rename(path("tramo.tarquela"), path("apartada.tarquela")));
    bringToFront();
    EXPECT_EQ(row("tblLineas", 2)[2], QStringLiteral("no se puede leer: el archivo no existe"));
    EXPECT_EQ(row("tblLineas", 0)[2], QStringLiteral("al día"));
    EXPECT_EQ(view("tblCotas")->model()->rowCount(), 0);
    const QString summary = window_.findChild<QLabel*>(QStringLiteral("lblResumen"))->text();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("La red no se puede compensar"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("tramo.tarquela"))) << summary.toStdString();
    refusals_.clear();
    click("escribirCotas");
    EXPECT_EQ(refusals_.size(), 1);

    ASSERT_TRUE(QFile::rename(path("apartada.tarquela"), path("tramo.tarquela")));
    bringToFront();
    EXPECT_EQ(row("tblLineas", 2)[2], QStringLiteral("al día"));
    ASSERT_EQ(view("tblCotas")->model()->rowCount(), 3);
    EXPECT_EQ(row("tblCotas", 1)[1], QStringLiteral("101.20000"));
}

// GNU Gama's published sample (http://www.vrmapper.com/gama/1doutput.html), imported
// through the window: 4 998.77513 σ 3.1, 3 997.93325 σ 3.5, 2 999.27487 σ 3.1 mm; m0'
// 5.42 mm with 5 degrees of freedom. Mark 2 is exactly 999.274875 m (the loop's −12.5 mm
// shared in four), which the book's rounding, half away from zero, shows as 999.27488.
TEST_F(NetworkWindowTest, APublishedNetworkAdjustsToItsPublishedHeights) {
    answers_ = {QStringLiteral(NETWORK_FIXTURES "/gama_sample_1d.xml"), path("gama.tarquelared")};
    click("importarGama");
    ASSERT_TRUE(refusals_.isEmpty()) << refusals_.join(QLatin1Char('\n')).toStdString();
    std::map<QString, std::pair<QString, QString>> adjusted;
    for (int r = 0; r < view("tblCotas")->model()->rowCount(); ++r) {
        const auto cells = row("tblCotas", r);
        adjusted[cells[0]] = {cells[1], cells[2]};
    }
    EXPECT_EQ(adjusted[QStringLiteral("4")],
              std::make_pair(QStringLiteral("998.77513"), QStringLiteral("3.06")));
    EXPECT_EQ(adjusted[QStringLiteral("3")],
              std::make_pair(QStringLiteral("997.93325"), QStringLiteral("3.54")));
    EXPECT_EQ(adjusted[QStringLiteral("2")],
              std::make_pair(QStringLiteral("999.27488"), QStringLiteral("3.06")));
    const QString summary = window_.findChild<QLabel*>(QStringLiteral("lblResumen"))->text();
    EXPECT_TRUE(summary.contains(QStringLiteral("Grados de libertad 5; s₀ = 5.4153 mm")))
        << summary.toStdString();
}

// A GNU Gama file whose <dh> names a point it never declares (NUEVO), and that declares
// one no observation reaches (SOLO): imported, both are warned of on the adjustment's
// page and in the report, as tarquela-red warns of them; NUEVO is adjusted as a free
// mark: 10 + 1.5 m, with the σ of its one <dh>, 1 mm.
TEST_F(NetworkWindowTest, AGamaFilesUndeclaredAndUnobservedPointsAreWarnedOf) {
    const QString xml = path("avisos.xml");
    QFile file(xml);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?>\n"
               "<gama-local xmlns=\"http://www.gnu.org/software/gama/gama-local\">\n"
               "<network><points-observations>\n"
               "<point id=\"A\" z=\"10\" fix=\"z\"/>\n<point id=\"SOLO\" adj=\"z\"/>\n"
               "<height-differences>\n<dh from=\"A\" to=\"NUEVO\" val=\"1.5\" stdev=\"1\"/>\n"
               "</height-differences>\n</points-observations></network>\n</gama-local>\n");
    file.close();
    answers_ = {xml, path("avisos.tarquelared")};
    click("importarGama");
    ASSERT_TRUE(refusals_.isEmpty()) << refusals_.join(QLatin1Char('\n')).toStdString();
    const QString warned = window_.findChild<QLabel*>(QStringLiteral("lblAvisos"))->text();
    for (const char* said :
         {"el punto SOLO está declarado, pero ninguna observación lo alcanza",
          "el punto NUEVO se usa en las observaciones, pero el archivo no lo declara"}) {
        EXPECT_TRUE(warned.contains(QString::fromUtf8(said))) << warned.toStdString();
        EXPECT_NE(window_.document().reportText().find(said), std::string::npos) << said;
    }
    EXPECT_EQ(row("tblCotas", 1), (std::vector<QString>{"NUEVO", "11.50000", "1.00",
                                                        "compensado"}));
    // Another network shown has nothing to warn of.
    answers_ = {path("otra.tarquelared")};
    click("nuevaRed");
    EXPECT_TRUE(window_.findChild<QLabel*>(QStringLiteral("lblAvisos"))->text().isEmpty());
}

TEST_F(NetworkWindowTest, AResidualLeadsToItsRunAndEveryChangeUndoes) {
    buildNetwork();
    // Double-clicking BM2→BM3 opens its run at its first record.
    QTableView* observations = view("tblObservaciones");
    auto* tabs = window_.findChild<QTabWidget*>(QStringLiteral("pestanas"));
    for (int t = 0; t < tabs->count(); ++t) {
        if (tabs->widget(t)->isAncestorOf(observations)) {
            tabs->setCurrentIndex(t);
        }
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return observations->isVisible(); }));
    QTest::qWait(50);
    // A double-click is a click, then a second press that the system calls double.
    const QPoint at = observations->visualRect(observations->model()->index(2, 1)).center();
    QTest::mouseClick(observations->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(observations->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].first, path("tramo.tarquela"));
    EXPECT_EQ(opened_[0].second, 0u);

    // Undo takes the last run away, in the file too; redo brings it back.
    click("deshacer");
    EXPECT_EQ(window_.document().content().lines.size(), 3u);
    EXPECT_EQ(view("tblLineas")->model()->rowCount(), 3);
    {
        auto reopened = network::NetworkFile::open(toPath(path("red.tarquelared")));
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<network::NetworkFile>>(reopened));
        EXPECT_EQ(std::get<std::unique_ptr<network::NetworkFile>>(reopened)->content().lines.size(),
                  3u);
    }
    click("rehacer");
    EXPECT_EQ(window_.document().content().lines.size(), 4u);

    // A height that is no number is refused and the register stays as it was.
    type(1, 1, QStringLiteral("ciento uno"));
    ASSERT_EQ(refusals_.size(), 1);
    EXPECT_TRUE(refusals_[0].contains(QStringLiteral("no es una cota")))
        << refusals_[0].toStdString();
    EXPECT_EQ(row("tblPuntos", 1)[1], QString());
    EXPECT_FALSE(window_.document().content().network.points[1].height);

    // Marks from a spreadsheet: a known one takes the file's values, a new one is added.
    const QString csv = path("puntos.csv");
    {
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Punto;Cota;Fijo;σ (mm)\r\nBM1;100,000;sí;0,5\r\nBM9;98,1;no;\r\n");
    }
    answers_ = {csv};
    click("importarPuntos");
    ASSERT_EQ(view("tblPuntos")->model()->rowCount(), 4);
    EXPECT_EQ(row("tblPuntos", 0)[3], QStringLiteral("0.5"));
    EXPECT_EQ(row("tblPuntos", 3)[0], QStringLiteral("BM9"));
    EXPECT_EQ(row("tblPuntos", 3)[1], QStringLiteral("98.1"));
    click("deshacer");
    ASSERT_EQ(view("tblPuntos")->model()->rowCount(), 3);

    // The adjusted heights into the register as a new epoch; the old one kept.
    click("escribirCotas");
    const auto& points = window_.document().content().network.points;
    EXPECT_EQ(points[1].height->exactText(), "101.20000");
    EXPECT_EQ(points[2].height->exactText(), "102.20200");
    EXPECT_EQ(window_.document().content().formerEpochs.size(), 2u);
    EXPECT_EQ(row("tblPuntos", 1)[1], QStringLiteral("101.20000"));
    click("deshacer");
    EXPECT_FALSE(window_.document().content().network.points[1].height);
    EXPECT_TRUE(window_.document().content().formerEpochs.empty());
}

// A run without sight distances gives its section no K: the surveyor types it into the
// section's row, and Ctrl+Z in the window takes it back through the network's history.
TEST_F(NetworkWindowTest, KIsTypedForASectionWithoutDistancesAndUndoneInTheWindow) {
    answers_ = {path("red.tarquelared")};
    click("nuevaRed");
    click("añadirPunto");
    click("añadirPunto");
    type(0, 0, QStringLiteral("BM1"));
    type(1, 0, QStringLiteral("BM2"));
    // A run named beyond ASCII is read from its path as added, on Windows too (where a
    // narrow path would go through the ANSI code page).
    answers_ = {runFile("sin.tarquela", runFrom("100", {benchMarkEntry("BM1", "1.500"),
                                                        turningPointEntry("BM2", "", "0.300")})),
                runFile("con distancias, línea 2.tarquela",
                        runFrom("101.2",
                                {withDistances(benchMarkEntry("BM2", "0.400"), "40", ""),
                                 withDistances(turningPointEntry("BM1", "", "1.599"), "", "40")}))};
    click("añadirLinea");
    click("añadirLinea");
    ASSERT_TRUE(refusals_.isEmpty()) << refusals_.join(QLatin1Char('\n')).toStdString();

    QAbstractItemModel* sections = view("tblTramos")->model();
    ASSERT_EQ(sections->rowCount(), 2);
    EXPECT_EQ(row("tblTramos", 0), (std::vector<QString>{"sin.tarquela", "BM1", "BM2", "1.200", "1",
                                                         "", "por escribir"}));
    EXPECT_EQ(row("tblTramos", 1)[0], QStringLiteral("con distancias, línea 2.tarquela"));
    // 40 + 40 m of sights: 0.080 km, from the distances and not to be typed over.
    EXPECT_EQ(row("tblTramos", 1)[5], QStringLiteral("0.080"));
    EXPECT_FALSE(sections->flags(sections->index(1, 5)) & Qt::ItemIsEditable);
    ASSERT_TRUE(sections->flags(sections->index(0, 5)) & Qt::ItemIsEditable);

    sections->setData(sections->index(0, 5), QStringLiteral("0,4 km"));
    ASSERT_EQ(refusals_.size(), 1);
    EXPECT_TRUE(refusals_[0].contains(QStringLiteral("no es una longitud")))
        << refusals_[0].toStdString();
    EXPECT_EQ(row("tblTramos", 0)[5], QString());

    sections->setData(sections->index(0, 5), QStringLiteral("0.4"));
    EXPECT_EQ(row("tblTramos", 0)[5], QStringLiteral("0.4"));
    EXPECT_EQ(row("tblTramos", 0)[6], QStringLiteral("escrita"));
    EXPECT_EQ(window_.document().content().lines[0].typedLengths,
              (std::vector<network::TypedLength>{{0, reading("0.4")}}));
    // The pair's K: (0.4 + 0.080) / 2 = 0.240 km.
    ASSERT_EQ(view("tblIdaVuelta")->model()->rowCount(), 1);
    EXPECT_EQ(row("tblIdaVuelta", 0)[2], QStringLiteral("0.240"));

    QTest::keyClick(&window_, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(row("tblTramos", 0)[5], QString());
    EXPECT_TRUE(window_.document().content().lines[0].typedLengths.empty());
    auto* redo = window_.findChild<QPushButton*>(QStringLiteral("rehacer"));
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(redo->toolTip(), QStringLiteral("Rehacer K BM1 - BM2"));
}

// Data snooping's α₀, β₀ and the B-method are changed beside the other settings: into the
// file at once, refused when not a probability, and undone through the network's history.
TEST_F(NetworkWindowTest, SnoopingSettingsAreChangedIntoTheFileAndUndone) {
    buildNetwork();
    const auto saved = [this] {
        auto reopened = network::NetworkFile::open(toPath(path("red.tarquelared")));
        EXPECT_TRUE(std::holds_alternative<std::unique_ptr<network::NetworkFile>>(reopened));
        return std::get<std::unique_ptr<network::NetworkFile>>(reopened)
            ->content()
            .network.settings;
    };
    const auto typeInto = [this](const char* name, const QString& text) {
        auto* field = window_.findChild<QLineEdit*>(QString::fromUtf8(name));
        ASSERT_NE(field, nullptr) << name;
        field->setText(text);
        emit field->editingFinished();
    };
    typeInto("txtAlfa0", QStringLiteral("0.05"));
    typeInto("txtBeta0", QStringLiteral("0,9"));
    auto* bMethod = window_.findChild<QCheckBox*>(QStringLiteral("chkMetodoB"));
    ASSERT_NE(bMethod, nullptr);
    QTest::mouseClick(bMethod, Qt::LeftButton, {}, QPoint(4, bMethod->height() / 2));
    ASSERT_TRUE(refusals_.isEmpty()) << refusals_.join(QLatin1Char('\n')).toStdString();
    network::AdjustmentSettings settings = saved();
    EXPECT_EQ(settings.snoopingSignificance, reading("0.05"));
    EXPECT_EQ(settings.snoopingPower, reading("0.9"));
    EXPECT_TRUE(settings.globalTestByBMethod);

    // 1 is no significance: refused, the field shows the file's value again.
    typeInto("txtAlfa0", QStringLiteral("1"));
    ASSERT_EQ(refusals_.size(), 1);
    EXPECT_TRUE(refusals_[0].startsWith(QStringLiteral("α₀: «1»"))) << refusals_[0].toStdString();
    EXPECT_EQ(window_.findChild<QLineEdit*>(QStringLiteral("txtAlfa0"))->text(),
              QStringLiteral("0.05"));
    EXPECT_EQ(saved().snoopingSignificance, reading("0.05"));

    click("deshacer"); // the B-method
    EXPECT_FALSE(bMethod->isChecked());
    click("deshacer"); // β₀
    click("deshacer"); // α₀
    settings = saved();
    EXPECT_EQ(settings, network::AdjustmentSettings{});
    EXPECT_EQ(window_.findChild<QLineEdit*>(QStringLiteral("txtAlfa0"))->text(),
              QStringLiteral("0.001"));
}

} // namespace
} // namespace tarquela

