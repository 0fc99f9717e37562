// Edicion, "Calcular": the closing window, worked through its controls as a surveyor
// works it, over runs given as data, and following the book as entries are booked.

#include "window_fixture.h"

#include "network/network_window.h"
#include "run_builder.h"
#include "run_file.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

namespace tarquela {
namespace {

// Three set-ups with an intermediate sight in the first two, reduced to 100.007 at the
// last point: a loop when it is BM1, e = +7 mm. With distances, 250 m of sights.
Run threeSetUps(const std::string& lastPoint, bool distances) {
    const auto d = [&](const char* metres) { return distances ? metres : ""; };
    return runFrom("100.000",
                   {withDistances(benchMarkEntry("BM1", "1.500"), d("40"), ""),
                    intermediateEntry("A", "1.200"),
                    withDistances(turningPointEntry("TP1", "1.300", "1.000"), d("30"), d("40")),
                    intermediateEntry("B", "2.000"),
                    withDistances(turningPointEntry("TP2", "0.800", "1.600"), d("50"), d("30")),
                    withDistances(turningPointEntry(lastPoint, "", "0.993"), "", d("60"))});
}

// A store that keeps nothing: every change is refused.
struct FullDisk : RunStore {
    std::optional<StoreFailure> commit(const tarquela::Run&, const std::vector<RunStep>&) override {
        return StoreFailure{StoreFailureKind::DiskFull, "Libreta.tarquela"};
    }
};

class ClosingWindowTest : public WindowTest {
protected:
    // Opens `run` in the book, then Edicion, Calcular.
    void openClosing(const tarquela::Run& run, std::unique_ptr<RunStore> store = nullptr) {
        ASSERT_EQ(book.open(run, std::move(store)), std::nullopt);
        child<QAction>("calcular")->trigger();
        cierre = closingWindows().empty() ? nullptr : closingWindows().front();
        ASSERT_NE(cierre, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(cierre));
    }

    static std::vector<QWidget*> closingWindows() { return openWindows("Cierre"); }

    template <class Widget> Widget* control(const char* name) {
        auto* widget = cierre->findChild<Widget*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << "no control " << name;
        return widget;
    }
    std::string shown(const char* name) {
        if (auto* box = cierre->findChild<QLineEdit*>(QString::fromUtf8(name))) {
            return box->text().toStdString();
        }
        return control<QLabel>(name)->text().toStdString();
    }
    QComboBox* combo(const char* name) { return control<QComboBox>(name); }
    std::string current(const char* name) { return combo(name)->currentText().toStdString(); }

    // Picks an item with the arrow keys, as from the keyboard; false when the keys cannot
    // reach it (an item not offered).
    bool choose(const char* name, const char* item) {
        QComboBox* box = combo(name);
        const int wanted = box->findText(QString::fromUtf8(item));
        EXPECT_GE(wanted, 0) << name << " has no item " << item;
        box->setFocus();
        for (int presses = 0; presses < box->count() && box->currentIndex() != wanted; ++presses) {
            QTest::keyClick(box, box->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
        }
        return box->currentIndex() == wanted;
    }
    // Types over a box's text and presses Enter.
    void typeInto(const char* name, const char* typed) {
        QLineEdit* box = control<QLineEdit>(name);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(typed));
        QTest::keyClick(box, Qt::Key_Return);
    }

    // The table tblCompensacion as shown: record, point, computed, correction, adjusted.
    std::vector<Cells> table() {
        const QAbstractItemModel& model = *control<QTableView>("tblCompensacion")->model();
        std::vector<Cells> rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            Cells cells;
            for (int column = 0; column < model.columnCount(); ++column) {
                cells.push_back(model.index(row, column).data().toString().toStdString());
            }
            rows.push_back(cells);
        }
        return rows;
    }
    // The results as the surveyor reads them.
    Cells results() {
        return {shown("lblCotaCalculada"), shown("lblConocida"), shown("lblError"),
                shown("lblAdmisible"), shown("lblVeredicto")};
    }

    QPointer<QWidget> cierre;
};

TEST_F(ClosingWindowTest, ALoopClosesOnItsBenchMarkAndIsJudgedByTheToleranceChosen) {
    openClosing(threeSetUps("BM1", true));
    EXPECT_EQ(cierre->windowTitle(), "Cierre y compensación de la nivelación");
    // By default the last record, on the bench mark's elevation since it bears its name.
    EXPECT_EQ(current("cboPuntoCierre"), "Último registro (6 · BM1)");
    EXPECT_EQ(shown("txtCotaConocida"), "100.000");
    EXPECT_NE(shown("lblCotaOrigen"), "");
    EXPECT_EQ(current("cboTolerancia"), "Ninguna");
    EXPECT_EQ(results(), (Cells{"100.007 m", "100 m", "7 mm", "—", "—"}));
    EXPECT_EQ(shown("lblAviso"), "Elija una tolerancia.");
    // Every point takes its set-up's share of −7 mm (−7/3 and −14/3 to the millimetre):
    // the bench mark is held, and intermediate sights are adjusted unless asked not to be.
    EXPECT_EQ(current("cboPuntos"), "Puntos de cambio y vistas intermedias");
    EXPECT_EQ(table(), (std::vector<Cells>{{"1", "BM1", "100", "0", "100"},
                                           {"2", "A", "100.3", "-2", "100.298"},
                                           {"3", "TP1", "100.5", "-2", "100.498"},
                                           {"4", "B", "99.8", "-5", "99.795"},
                                           {"5", "TP2", "100.2", "-5", "100.195"},
                                           {"6", "BM1", "100.007", "-7", "100"}}));

    // Third order over the 250 m of sights: 12·√0.25 = 6 mm, and 7 mm is outside.
    ASSERT_TRUE(choose("cboTolerancia", "Tercer orden (1933)"));
    EXPECT_EQ(control<QLineEdit>("txtLongitud")->placeholderText(), "0.25");
    EXPECT_EQ(results(),
              (Cells{"100.007 m", "100 m", "7 mm",
                     "6 mm  (12 mm √K, K = 0.25 km (de las distancias))", "fuera de tolerancia"}));
    EXPECT_EQ(shown("lblAviso"), "");
    // Over a typed kilometre, 12 mm: within.
    typeInto("txtLongitud", "1");
    EXPECT_EQ(shown("lblAdmisible"), "12 mm  (12 mm √K, K = 1 km)");
    EXPECT_EQ(shown("lblVeredicto"), "dentro de tolerancia");

    // Turning points only, when the surveyor says so.
    ASSERT_TRUE(choose("cboPuntos", "Solo puntos de cambio"));
    EXPECT_EQ(table()[1], (Cells{"2", "A", "100.3", "", ""}));
    EXPECT_EQ(table()[3], (Cells{"4", "B", "99.8", "", ""}));

    // Every choice is the run's, kept as chosen or typed.
    const ClosingSettings& kept = book.run().closing;
    EXPECT_EQ(kept.closingRecord, std::nullopt);
    EXPECT_EQ(kept.knownElevation, std::nullopt);
    EXPECT_EQ(kept.tolerance, "Tercer orden (1933)");
    EXPECT_EQ(kept.lengthKm, "1");
    EXPECT_EQ(kept.points, AdjustedPoints::TurningPoints);
    EXPECT_TRUE(cierre->isVisible()) << "Enter in a box closed the window";
}

TEST_F(ClosingWindowTest, ASecondBenchMarkIsOpenUntilItsKnownElevationIsTyped) {
    openClosing(threeSetUps("BM2", false));
    EXPECT_EQ(shown("txtCotaConocida"), "");
    EXPECT_EQ(shown("lblCotaOrigen"), "");
    EXPECT_EQ(shown("lblAviso"), "Nivelación abierta: falta la cota conocida del punto de cierre.");
    EXPECT_EQ(results(), (Cells{"—", "—", "—", "—", "—"}));
    EXPECT_EQ(table()[5], (Cells{"6", "BM2", "100.007", "", ""}));

    // BM2 is known at 100.017: e = −10 mm, shared +3, +7, +10 by set-ups.
    typeInto("txtCotaConocida", "100,017");
    EXPECT_EQ(book.run().closing.knownElevation, "100,017");
    EXPECT_EQ(results(), (Cells{"100.007 m", "100.017 m", "-10 mm", "—", "—"}));
    EXPECT_EQ(table()[2], (Cells{"3", "TP1", "100.5", "3", "100.503"}));
    EXPECT_EQ(table()[5], (Cells{"6", "BM2", "100.007", "10", "100.017"}));

    // Closing on TP2 instead: its known elevation is not BM2's, so the box starts empty.
    ASSERT_TRUE(choose("cboPuntoCierre", "5 · TP2"));
    EXPECT_EQ(book.run().closing.closingRecord, 5);
    EXPECT_EQ(shown("txtCotaConocida"), "");
    EXPECT_EQ(shown("lblAviso"), "Nivelación abierta: falta la cota conocida del punto de cierre.");
    typeInto("txtCotaConocida", "100.196");
    EXPECT_EQ(shown("lblError"), "4 mm");
    // The record after the closing point hangs from its known elevation, unchecked.
    const QAbstractItemModel& model = *control<QTableView>("tblCompensacion")->model();
    EXPECT_EQ(table()[5], (Cells{"6", "BM2", "100.007", "-4", "100.003"}));
    EXPECT_NE(model.index(5, 0).data(Qt::ToolTipRole).toString(), "");
    EXPECT_EQ(model.index(4, 0).data(Qt::ToolTipRole).toString(), "Punto de cierre");

    // Typed junk is kept as typed, and the window says why the run stays open.
    typeInto("txtCotaConocida", "cien");
    EXPECT_EQ(shown("lblAviso"),
              "Nivelación abierta: la cota conocida del punto de cierre no es un número.");
}

TEST_F(ClosingWindowTest, PresetsShowTheirSourceAndACustomToleranceTakesItsConstantAndBasis) {
    openClosing(threeSetUps("BM1", false));
    QComboBox* tolerances = combo("cboTolerancia");
    std::vector<std::string> items;
    for (int row = 0; row < tolerances->count(); ++row) {
        items.push_back(tolerances->itemText(row).toStdString());
    }
    EXPECT_EQ(items,
              (std::vector<std::string>{"Ninguna", "Primer orden (1933)", "Segundo orden (1933)",
                                        "Tercer orden (1933)", "Primer orden (Natmap, Australia)",
                                        "Segundo orden (EN0593, EE. UU.)", "Personalizada"}));
    for (int row = 1; row <= 5; ++row) {
        EXPECT_NE(tolerances->itemData(row, Qt::ToolTipRole).toString().indexOf("Fuente: "), -1)
            << items[static_cast<std::size_t>(row)];
    }
    ASSERT_TRUE(choose("cboTolerancia", "Segundo orden (1933)"));
    const QString source = control<QTextBrowser>("txtFuente")->toPlainText();
    EXPECT_TRUE(source.startsWith("8.4 mm √K.")) << source.toStdString();
    EXPECT_NE(source.indexOf("Board of Surveys and Maps"), -1);
    // No distances and no length typed: √K has nothing to work on.
    EXPECT_EQ(shown("lblVeredicto"), "—");
    EXPECT_EQ(shown("lblAviso"), "Falta la longitud en km: escríbala o registre las distancias de "
                                 "todas las visuales hasta el punto de cierre.");
    EXPECT_FALSE(control<QLineEdit>("txtConstante")->isEnabled());

    // Custom: 5 mm per √set-up over 3 set-ups, 8.66 mm, shown 8.7; no length wanted.
    ASSERT_TRUE(choose("cboTolerancia", "Personalizada"));
    EXPECT_TRUE(control<QLineEdit>("txtConstante")->isEnabled());
    // Nothing typed yet: asked for, not refused.
    EXPECT_EQ(shown("lblAviso").find("La constante de la tolerancia debe"), std::string::npos);
    EXPECT_EQ(shown("lblAviso"), "Escriba la constante C en mm.");
    typeInto("txtConstante", "5");
    ASSERT_TRUE(choose("cboBase", "√n (estaciones)"));
    EXPECT_FALSE(control<QLineEdit>("txtLongitud")->isEnabled());
    EXPECT_EQ(shown("lblAdmisible"), "8.7 mm  (5 mm √n, n = 3 estaciones)");
    EXPECT_EQ(shown("lblVeredicto"), "dentro de tolerancia");
    typeInto("txtConstante", "doce");
    EXPECT_EQ(shown("lblAviso"),
              "La constante de la tolerancia debe ser un número de mm, no negativo.");
    EXPECT_EQ(shown("lblVeredicto"), "—");
    EXPECT_EQ(book.run().closing.customConstant, "doce");
    EXPECT_EQ(book.run().closing.customBasis, ToleranceBasis::SetUps);
}

// Whatever tolerance is chosen, its source is shown whole (no line cut, nothing to
// scroll) and the Constante C row stays below it: with Tercer orden and no length the
// text once ran over that row and lost its last line.
TEST_F(ClosingWindowTest, EachToleranceSourceIsShownWholeAboveTheConstantsRow) {
    openClosing(threeSetUps("BM1", false));
    QComboBox* tolerances = combo("cboTolerancia");
    auto* source = control<QTextBrowser>("txtFuente");
    QWidget* constant = control<QLineEdit>("txtConstante");
    for (int row = 0; row < tolerances->count(); ++row) {
        const std::string item = tolerances->itemText(row).toStdString();
        SCOPED_TRACE(item);
        ASSERT_TRUE(choose("cboTolerancia", item.c_str()));
        QTest::qWait(20); // the layout settles as it would on screen
        EXPECT_LE(source->document()->size().height(), source->viewport()->height());
        const int sourceBottom = source->mapTo(cierre, QPoint(0, source->height())).y();
        EXPECT_LE(sourceBottom, constant->mapTo(cierre, QPoint(0, 0)).y());
        // No group is given less than its rows need (a wrapped note beside it once took
        // the room, and the rows were drawn over each other).
        for (const QGroupBox* group : cierre->findChildren<QGroupBox*>()) {
            EXPECT_GE(group->height(), group->minimumSizeHint().height())
                << group->objectName().toStdString();
        }
    }
}

TEST_F(ClosingWindowTest, TheDistanceMethodIsOfferedOnlyWithTheDistancesRecorded) {
    openClosing(threeSetUps("BM1", false));
    EXPECT_FALSE(choose("cboMetodo", "Por distancias"));
    EXPECT_EQ(current("cboMetodo"), "Por estaciones");
    EXPECT_EQ(book.run().closing.method, AdjustmentMethod::BySetUps);

    cierre->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openClosing(threeSetUps("BM1", true));
    ASSERT_TRUE(choose("cboMetodo", "Por distancias"));
    EXPECT_EQ(book.run().closing.method, AdjustmentMethod::ByDistance);
    // −7 mm in proportion to 80, 140 and 250 m levelled: −2, −4, −7; each intermediate
    // sight with its set-up.
    std::vector<std::string> corrections;
    for (const Cells& row : table()) {
        corrections.push_back(row[3]);
    }
    EXPECT_EQ(corrections, (std::vector<std::string>{"0", "-2", "-2", "-4", "-4", "-7"}));
}

TEST_F(ClosingWindowTest, FollowsTheBookAsEntriesAreBookedAndOnlyWhileShown) {
    // The run typed in the main window up to TP2, then Calcular.
    typeBenchMark("100.000");
    typeIntermediateSight("A", "1.200");
    typeTurningPoint("TP1", "1.300", "1.000");
    typeIntermediateSight("B", "2.000");
    typeTurningPoint("TP2", "0.800", "1.600");
    child<QAction>("calcular")->trigger();
    cierre = closingWindows().front();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cierre));
    EXPECT_EQ(current("cboPuntoCierre"), "Último registro (5 · TP2)");
    EXPECT_EQ(table().size(), 5u);

    // The loop's last foresight booked in the main window, the closing window in front:
    // it follows at once.
    clickOn("Optcambio");
    QTest::keyClicks(box("TPunto"), QStringLiteral("BM1"));
    QTest::keyClicks(box("VAD"), QStringLiteral("0.993"));
    clickOn("Cmdañadir");
    ASSERT_EQ(gridRow(6), (Cells{"6", "BM1", "", "", "0.993", "100.007", "100.007"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(current("cboPuntoCierre"), "Último registro (6 · BM1)");
    EXPECT_EQ(table().size(), 6u);
    EXPECT_EQ(table()[5], (Cells{"6", "BM1", "100.007", "-7", "100"}));
    EXPECT_EQ(shown("lblError"), "7 mm");

    // A new bench-mark elevation reduces every record again, and the loop's known
    // elevation with it.
    ASSERT_EQ(book.setBenchMark("200.000"), std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown("txtCotaConocida"), "200.000");
    EXPECT_EQ(shown("lblError"), "7 mm");

    // Hidden, it waits: nothing is closed until it is shown again.
    cierre->hide();
    ASSERT_EQ(book.deleteLast(), std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_EQ(table(), std::vector<Cells>(6, Cells(5)));
    cierre->show();
    EXPECT_EQ(table().size(), 5u);
    EXPECT_EQ(shown("lblAviso"), "Nivelación abierta: falta la cota conocida del punto de cierre.");

    // Another run opened: the closing is that run's, with its settings.
    tarquela::Run other = workedRun();
    other.closing.knownElevation = "101.006";
    ASSERT_EQ(book.open(other), std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_EQ(current("cboPuntoCierre"), "Último registro (4 · BM2)");
    EXPECT_EQ(shown("txtCotaConocida"), "101.006");
    EXPECT_EQ(table().size(), 4u);
    EXPECT_EQ(shown("lblError"), "-6 mm");
}

TEST_F(ClosingWindowTest, FollowsChangesUndoneAndRedoneFromTheMainWindowAsDoTheOtherViews) {
    const auto item = [&](const char* name) { return child<QAction>(name)->text().toStdString(); };
    // A new run has no file until its first change: a choice in Cierre is one, and the
    // main window's caption names the file it made.
    child<QAction>("calcular")->trigger();
    cierre = closingWindows().front();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cierre));
    ASSERT_EQ(window.windowTitle().toStdString(), "Tarquela");
    ASSERT_TRUE(choose("cboTolerancia", "Segundo orden (1933)"));
    ASSERT_NE(window.runFile(), nullptr);
    EXPECT_EQ(window.windowTitle().toStdString(), "Tarquela - " + window.runFile()->name());
    EXPECT_EQ(item("deshacer"), "Des&hacer cambiar el cierre");

    // Undone from Edicion, the choice is gone from Cierre at once; redone, it is back.
    // (The arrow keys chose each tolerance on their way: the first order before.)
    child<QAction>("deshacer")->trigger();
    EXPECT_EQ(current("cboTolerancia"), "Primer orden (1933)");
    EXPECT_EQ(item("rehacer"), "&Rehacer cambiar el cierre");
    child<QAction>("deshacer")->trigger();
    EXPECT_EQ(current("cboTolerancia"), "Ninguna");
    EXPECT_FALSE(child<QAction>("deshacer")->isEnabled());
    child<QAction>("rehacer")->trigger();
    child<QAction>("rehacer")->trigger();
    EXPECT_EQ(current("cboTolerancia"), "Segundo orden (1933)");
    EXPECT_EQ(item("deshacer"), "Des&hacer cambiar el cierre");

    // The loop of threeSetUps, e = +7 mm, to the same tolerance: its length typed in
    // Cierre gives the allowable 8.4 mm · √1 = 8.4 mm, and the verdict.
    tarquela::Run loop = threeSetUps("BM1", false);
    loop.closing.tolerance = "Segundo orden (1933)";
    ASSERT_EQ(book.open(loop), std::nullopt);
    cierre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(cierre));
    typeInto("txtLongitud", "1");
    ASSERT_EQ(shown("lblVeredicto"), "dentro de tolerancia");
    child<QAction>("deshacer")->trigger();
    EXPECT_EQ(shown("txtLongitud"), "");
    EXPECT_EQ(shown("lblAdmisible"), "—");
    EXPECT_EQ(shown("lblVeredicto"), "—");
    EXPECT_EQ(shown("lblError"), "7 mm");
    child<QAction>("rehacer")->trigger();
    EXPECT_EQ(shown("txtLongitud"), "1");
    EXPECT_EQ(shown("lblVeredicto"), "dentro de tolerancia");

    // A new bench mark is logged: Correcciones and Cierre (the loop's known elevation is
    // the bench mark's) follow it, its undo and its redo.
    child<QAction>("correcciones")->trigger();
    auto* log = window.findChild<QDialog*>(QStringLiteral("Correcciones"));
    ASSERT_NE(log, nullptr);
    const auto logged = [&] {
        return log->findChild<QLabel*>(QStringLiteral("resumen"))->text().toStdString();
    };
    ASSERT_EQ(logged(), "La libreta no tiene correcciones.");
    ASSERT_EQ(book.setBenchMark("200.000"), std::nullopt);
    EXPECT_EQ(logged(), "1 corrección, la más reciente al final.");
    EXPECT_EQ(shown("txtCotaConocida"), "200.000");
    EXPECT_EQ(text("TXTCota"), "200.000");
    child<QAction>("deshacer")->trigger();
    EXPECT_EQ(logged(), "2 correcciones, la más reciente al final.");
    EXPECT_EQ(shown("txtCotaConocida"), "100.000");
    EXPECT_EQ(text("TXTCota"), "100.000");
    child<QAction>("rehacer")->trigger();
    EXPECT_EQ(logged(), "3 correcciones, la más reciente al final.");
    EXPECT_EQ(shown("txtCotaConocida"), "200.000");
    EXPECT_EQ(item("deshacer"), "Des&hacer cambiar la cota del BM");
}

// The run ends on BM2, whose height the register of the network last opened in the
// window Red holds: taken from there by name, a change to the closing like a typed one
// (one change, undone from the main window); a point the register lacks is named.
TEST_F(ClosingWindowTest, TheKnownElevationComesFromTheRegisterOfTheNetworkLastOpened) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString networkPath = folder.filePath(QStringLiteral("obra.tarquelared"));
    network::NetworkContent content;
    network::BenchMark bm2;
    bm2.name = "BM2";
    bm2.height = reading("100.017");
    bm2.epoch = "2026";
    content.network.points = {bm2};
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<network::NetworkFile>>(
        network::NetworkFile::create(networkPath.toStdString(), content)));
    child<QAction>("red")->trigger();
    auto* red = openWindows("Red").empty() ? nullptr : openWindows("Red").front();
    ASSERT_NE(red, nullptr);
    ASSERT_TRUE(static_cast<NetworkWindow*>(red)->openNetwork(networkPath));
    red->close();

    openClosing(threeSetUps("BM2", false));
    const auto changes = book.changeCount();
    QTest::mouseClick(control<QPushButton>("cmdCotaRed"), Qt::LeftButton);
    EXPECT_EQ(book.changeCount(), changes + 1);
    EXPECT_EQ(book.run().closing.knownElevation, "100.017");
    EXPECT_EQ(shown("txtCotaConocida"), "100.017");
    EXPECT_EQ(shown("lblCotaOrigen"), "Del registro: BM2 en obra.tarquelared, época 2026.");
    // As typed in the other test: e = 100.007 − 100.017 = −10 mm.
    EXPECT_EQ(shown("lblError"), "-10 mm");

    ASSERT_EQ(book.undo(), std::nullopt);
    EXPECT_EQ(book.run().closing.knownElevation, std::nullopt);
    EXPECT_EQ(shown("txtCotaConocida"), "");
    EXPECT_EQ(shown("lblCotaOrigen"), "");

    ASSERT_TRUE(choose("cboPuntoCierre", "5 · TP2"));
    const ClosingSettings before = book.run().closing;
    const auto refusal = closeMessageBoxDuring(
        [&] { QTest::mouseClick(control<QPushButton>("cmdCotaRed"), Qt::LeftButton); });
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "«TP2» no está en el registro de «obra.tarquelared».");
    EXPECT_EQ(book.run().closing, before);
}

TEST_F(ClosingWindowTest, OneWindowAtATimeAndARefusedChangeLeavesTheRunsSettings) {
    openClosing(threeSetUps("BM1", false), std::make_unique<FullDisk>());
    child<QAction>("calcular")->trigger();
    EXPECT_EQ(closingWindows(), std::vector<QWidget*>{cierre.data()});

    QComboBox* tolerances = combo("cboTolerancia");
    tolerances->setFocus();
    const auto refusal = closeMessageBoxDuring([&] { QTest::keyClick(tolerances, Qt::Key_Down); });
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "No se pudo guardar el cambio en «Libreta.tarquela»");
    EXPECT_EQ(current("cboTolerancia"), "Ninguna");
    EXPECT_EQ(book.run().closing, ClosingSettings{});

    // Cerrar destroys it; the next Calcular makes a new one.
    QTest::mouseClick(control<QPushButton>("cmdCerrar"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(cierre.isNull());
    child<QAction>("calcular")->trigger();
    EXPECT_EQ(closingWindows().size(), 1u);
}

} // namespace
} // namespace tarquela
