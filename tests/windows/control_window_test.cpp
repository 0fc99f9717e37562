// Edicion › Control de calidad: the window Control checks the run against the standard
// chosen in cboNorma, failures first; the grid marks the records of the set-ups that
// fail, at once as the run is corrected; the printed book says the same.

#include "exchange_fixture.h"
#include "report_fixture.h"
#include "window_fixture.h"

#include "controls/run_paths.h"
#include "standards.h"
#include "survey_record.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>

namespace tarquela {
namespace {

class ControlWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ImportQuestions questions;
        questions.chooseLines = [](QWidget*, const QString&, const auto&) {
            return std::optional<std::vector<std::size_t>>();
        };
        questions.startHeight = [](QWidget*, const QString&, const auto&, const std::string&) {
            return std::optional<std::string>();
        };
        questions.keepLine = [](QWidget*, const QString&, const auto&) { return true; };
        questions.showRefusal = [](QWidget*, const Message& message) {
            ADD_FAILURE() << message.detail;
        };
        window.setImportQuestions(questions);
    }

    QDialog* openControl() {
        child<QAction>("calidad")->trigger();
        auto* control = window.findChild<QDialog*>(QStringLiteral("Control"));
        EXPECT_NE(control, nullptr);
        if (control) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(control));
        }
        return control;
    }

    // Chooses an item of cboNorma as the surveyor does.
    static void choose(QDialog& control, const QString& standard) {
        auto* list = control.findChild<QComboBox*>(QStringLiteral("cboNorma"));
        ASSERT_NE(list, nullptr);
        const int row = list->findText(standard);
        ASSERT_GE(row, 0) << standard.toStdString();
        list->setCurrentIndex(row);
        emit list->activated(row);
    }

    // tblControl's rows as "Estación|Comprobación|Valor|Límite|Resultado".
    static std::vector<std::string> controlRows(QDialog& control) {
        QCoreApplication::processEvents();
        auto* table = control.findChild<QTableView*>(QStringLiteral("tblControl"));
        std::vector<std::string> rows;
        for (int row = 0; table && row < table->model()->rowCount(); ++row) {
            std::string line;
            for (int column = 0; column < table->model()->columnCount(); ++column) {
                line += (column ? "|" : "") +
                        table->model()->index(row, column).data().toString().toStdString();
            }
            rows.push_back(line);
        }
        return rows;
    }

    // The records marked in the grid's Registro column, with their tooltips.
    std::vector<int> markedRecords(std::string* tooltips = nullptr) {
        const QAbstractItemModel& grid = *child<QTableView>("Tarqcuadri")->model();
        std::vector<int> marked;
        for (int row = 0; row < grid.rowCount(); ++row) {
            const QString tip = grid.index(row, LevelTable::Record).data(Qt::ToolTipRole).toString();
            const bool coloured =
                grid.index(row, LevelTable::Record).data(Qt::BackgroundRole) !=
                grid.index(grid.rowCount() - 1, LevelTable::Record).data(Qt::BackgroundRole);
            EXPECT_EQ(coloured, !tip.isEmpty()) << "row " << row;
            if (coloured) {
                marked.push_back(row + 1);
                if (tooltips) {
                    *tooltips += tip.toStdString() + "\n";
                }
            }
        }
        return marked;
    }

    std::string printed() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("libreta.pdf"));
        QPdfWriter writer(pdf);
        std::string text;
        for (const std::string& page : printedPages(book, writer, pdf)) {
            text += page;
        }
        return text;
    }
};

// The run of long_sights.gsi: set-ups of 30 m sights but the second, whose sights are
// 95 m back and 83 m fore (TP1 → TP2, record 3). Against Natmap's first order the two
// sights pass 40 m; against EN0593 their difference, 95 − 83 = 12 m, passes 10 m; the
// running difference stays 12 m, within Natmap's 15.0 m. Nothing else fails.
struct Failure {
    std::string check, value, limit;
};
struct DoneCase {
    const char* standard;
    std::vector<Failure> failures; // all at set-up 2
};

TEST_F(ControlWindowTest, AnImportedSetUpOfLongSightsIsFlaggedThereOnlyInControlGridAndPaper) {
    ASSERT_TRUE(window.openOrImport(QString::fromUtf8(TARQUELA_EXCHANGE_FIXTURES) +
                                    QStringLiteral("long_sights.gsi")));
    ASSERT_EQ(book.run().entries.size(), 4u);
    const DoneCase cases[] = {
        {"Primer orden (Natmap, Australia)",
         {{"Longitud de visual atrás", "95 m", "40 m"},
          {"Longitud de visual adelante", "83 m", "40 m"}}},
        {"Segundo orden (EN0593, EE. UU.)", {{"Diferencia atrás − adelante", "12 m", "10 m"}}},
    };
    // Every offered standard that limits sights or their balance is among the cases.
    std::size_t limiting = 0;
    for (const StandardPreset& preset : standardPresets()) {
        const Standard standard = standardOf(preset);
        limiting += standard.sets(Limit::SightLength) || standard.sets(Limit::SetUpImbalance) ||
                    standard.sets(Limit::AccumulatedImbalance);
    }
    EXPECT_EQ(limiting, std::size(cases));

    QDialog* control = openControl();
    ASSERT_NE(control, nullptr);
    for (const DoneCase& c : cases) {
        SCOPED_TRACE(c.standard);
        choose(*control, QString::fromUtf8(c.standard));
        EXPECT_EQ(book.run().standard.name, c.standard);
        const std::vector<std::string> rows = controlRows(*control);
        ASSERT_GE(rows.size(), c.failures.size());
        // Failures first, then only checks met.
        for (std::size_t i = 0; i < c.failures.size(); ++i) {
            const Failure& f = c.failures[i];
            EXPECT_EQ(rows[i], "2|" + f.check + "|" + f.value + "|≤ " + f.limit + "|no cumple");
        }
        for (std::size_t i = c.failures.size(); i < rows.size(); ++i) {
            EXPECT_TRUE(rows[i].ends_with("|cumple")) << rows[i];
        }
        EXPECT_EQ(control->findChild<QLabel*>(QStringLiteral("lblResumen"))->text().toStdString(),
                  "1 de 3 estaciones no cumple la norma " + std::string(c.standard) + ".");

        std::string tips;
        EXPECT_EQ(markedRecords(&tips), std::vector<int>{3});
        EXPECT_NE(tips.find("Estación 2 no cumple"), std::string::npos) << tips;

        const std::string paper = printed();
        EXPECT_NE(paper.find("Control de calidad"), std::string::npos);
        EXPECT_NE(paper.find(c.standard), std::string::npos);
        EXPECT_NE(paper.find("1 de 3 estaciones no cumple"), std::string::npos);
        EXPECT_NE(paper.find("Fuente:"), std::string::npos);
        for (const Failure& f : c.failures) {
            EXPECT_NE(lineWith(paper, {"2", f.check, f.value, f.limit, "no cumple"}), "")
                << f.check;
        }
    }

    // No standard: no marks, no section on paper.
    choose(*control, QStringLiteral("Ninguna"));
    EXPECT_TRUE(markedRecords().empty());
    EXPECT_EQ(printed().find("Control de calidad"), std::string::npos);
}

// A typed run checked against a custom standard: the marks follow a correction at once,
// and its undo; the standard is part of the run.
TEST_F(ControlWindowTest, ACustomStandardsMarksFollowACorrectionAndItsUndo) {
    // The worked run: BM1 1.5; C1 1.25 / 0.75; A 2.5; BM2 / 1.
    typeBenchMark();
    typeTurningPoint("C1", "1.25", "0.75");
    typeIntermediateSight("A", "2.5");
    typeTurningPoint("BM2", "", "1");
    ASSERT_EQ(book.run().entries.size(), 4u);
    QDialog* control = openControl();
    ASSERT_NE(control, nullptr);
    choose(*control, QStringLiteral("Personalizada"));
    auto* highest = control->findChild<QLineEdit*>(QStringLiteral("txtLecturaMaxima"));
    ASSERT_NE(highest, nullptr);
    ASSERT_TRUE(highest->isEnabled());
    highest->setFocus();
    highest->setText(QStringLiteral("2"));
    emit highest->editingFinished();
    EXPECT_EQ(book.run().standard.name, "Personalizada");
    EXPECT_EQ(book.run().standard.custom[indexOf(Limit::MaximumReading)], "2");
    // The intermediate sight A (2.5) is no sight of the line: nothing fails.
    EXPECT_TRUE(markedRecords().empty());
    EXPECT_EQ(control->findChild<QLabel*>(QStringLiteral("lblResumen"))->text().toStdString(),
              "Todas las estaciones cumplen la norma Personalizada.");
    EXPECT_NE(printed().find("Todas las estaciones cumplen la norma Personalizada."),
              std::string::npos);

    // C1's foresight corrected to 2.5 in its cell: set-up 1 (BM1 and C1) fails at once.
    QAbstractItemModel& cells = grid();
    ASSERT_TRUE(cells.setData(cells.index(1, LevelTable::Foresight), QStringLiteral("2.5")));
    std::string tips;
    EXPECT_EQ(markedRecords(&tips), (std::vector<int>{1, 2}));
    EXPECT_NE(tips.find("Lectura adelante (máxima) 2.5 m (límite 2 m)"), std::string::npos) << tips;
    EXPECT_EQ(controlRows(*control).front(), "1|Lectura adelante (máxima)|2.5 m|≤ 2 m|no cumple");

    child<QAction>("deshacer")->trigger();
    EXPECT_TRUE(markedRecords().empty());
    EXPECT_TRUE(controlRows(*control).front().ends_with("|cumple"));
}

// Ver › Distancias: a run booked by hand gets its sight distances typed into the grid,
// and the standard's checks of sight lengths follow each one at once, and its undo.
TEST_F(ControlWindowTest, DistancesTypedUnderVerDistanciasAreCheckedAtOnce) {
    auto* view = child<QTableView>("Tarqcuadri");
    auto* distancias = child<QAction>("distancias");
    ASSERT_TRUE(distancias->isCheckable());
    EXPECT_TRUE(view->isColumnHidden(LevelTable::BackDistance));
    distancias->trigger();
    // Hidden again at the end, whatever happens: the next window reads the setting.
    const auto hideAgain = qScopeGuard([&] {
        if (distancias->isChecked()) {
            distancias->trigger();
        }
    });
    EXPECT_FALSE(view->isColumnHidden(LevelTable::BackDistance));
    EXPECT_FALSE(view->isColumnHidden(LevelTable::ForeDistance));
    EXPECT_TRUE(MainWindow::distancesSetting());
    EXPECT_EQ(grid().headerData(LevelTable::ForeDistance, Qt::Horizontal).toString(),
              QStringLiteral("Dist. adelante"));
    // The nine columns of figures still fit the grid's width: only the remarks after them
    // may be scrolled to.
    EXPECT_LE(view->columnViewportPosition(LevelTable::ForeDistance) +
                  view->columnWidth(LevelTable::ForeDistance),
              view->viewport()->width());

    typeBenchMark();
    typeTurningPoint("C1", "1.25", "0.75");
    typeTurningPoint("BM2", "", "1");
    QDialog* control = openControl();
    ASSERT_NE(control, nullptr);
    choose(*control, QStringLiteral("Primer orden (Natmap, Australia)"));
    EXPECT_TRUE(markedRecords().empty());

    // C1's foresight distance typed as 45 m, past Natmap's 40 m: set-up 1 (BM1 → C1)
    // fails, and both its records are marked.
    // Back to the main window, as a click on it does.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QModelIndex cell = grid().index(1, LevelTable::ForeDistance);
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    ASSERT_EQ(focused(), "Tarqcuadri");
    press(Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("45"));
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return book.run().entries[1].fore.distance.has_value(); },
                                2000));
    EXPECT_EQ(gridRow(2), (Cells{"2", "C1", "1.25", "", "0.75", "102", "100.75", "", "45"}));
    std::string tips;
    EXPECT_EQ(markedRecords(&tips), (std::vector<int>{1, 2}));
    EXPECT_NE(tips.find("Longitud de visual adelante 45 m (límite 40 m)"), std::string::npos)
        << tips;
    EXPECT_EQ(controlRows(*control).front(), "1|Longitud de visual adelante|45 m|≤ 40 m|no cumple");

    child<QAction>("deshacer")->trigger();
    EXPECT_EQ(book.run().entries[1].fore.distance, std::nullopt);
    EXPECT_TRUE(markedRecords().empty());
}

// A distance typed over its sight's wires that disagrees with them is listed in Control
// and marks its set-up; stadia constants in Datos that give no distance are named under
// the summary. By hand: C1's foresight 0.75 on wires 0.875/0.625 gives 25 m; 52 m typed.
TEST_F(ControlWindowTest, ADistanceAgainstItsWiresAndTheStadiaConstantsAreNamed) {
    typeBenchMark();
    typeTurningPoint("C1", "1.25", "0.75");
    typeTurningPoint("BM2", "", "1");
    ASSERT_EQ(book.editCell(2, LevelTable::ForeUpper, "0.875"), std::nullopt);
    ASSERT_EQ(book.editCell(2, LevelTable::ForeLower, "0.625"), std::nullopt);
    QDialog* control = openControl();
    ASSERT_NE(control, nullptr);
    choose(*control, QStringLiteral("Tercer orden (1933)"));
    EXPECT_TRUE(markedRecords().empty());

    ASSERT_EQ(book.editCell(2, LevelTable::ForeDistance, "52"), std::nullopt);
    EXPECT_EQ(markedRecords(), (std::vector<int>{1, 2}));
    EXPECT_EQ(controlRows(*control).front(),
              "1|Dist. adelante − distancia de hilos|27 m|≤ 0.6 m|no cumple");

    SurveyRecord survey = book.run().survey;
    survey[SurveyField::StadiaMultiplier] = "0";
    ASSERT_EQ(book.setSurvey(survey), std::nullopt);
    QCoreApplication::processEvents();
    const QString summary = control->findChild<QLabel*>(QStringLiteral("lblResumen"))->text();
    EXPECT_TRUE(summary.endsWith(QStringLiteral(
        "\nDatos de la nivelación: Constante estadimétrica K: «0» no es mayor que 0. Sin ella "
        "no hay distancias de hilos.")))
        << summary.toStdString();
    EXPECT_TRUE(markedRecords().empty()); // no distance from the wires to disagree with
}

// An imported run is checked against what the instrument recorded at each set-up too:
// dna_bffb_line.gsi records station differences (GSI 571) of +0.08 mm at set-up 1 and
// −0.03 mm at set-up 2 (worked by hand in gsi_import_test.cpp). The run file keeps the
// imported file, not those values: they are read from it again when the run is reopened.
TEST_F(ControlWindowTest, TheInstrumentsStationDifferencesAreCheckedAndAfterReopeningToo) {
    const QString fixtures = QString::fromUtf8(TARQUELA_EXCHANGE_FIXTURES);
    ASSERT_TRUE(window.openOrImport(fixtures + QStringLiteral("dna_bffb_line.gsi")));
    const QString imported = toQString(window.runFile()->path());
    // Against 0.05 mm only set-up 1 fails: BM10, and TP1 whose foresight closed it.
    StandardSettings custom;
    custom.name = "Personalizada";
    custom.custom[indexOf(Limit::StationDifference)] = "0.05";
    ASSERT_EQ(book.setStandard(custom), std::nullopt);
    std::string tips;
    EXPECT_EQ(markedRecords(&tips), (std::vector<int>{1, 2}));
    EXPECT_NE(tips.find("Diferencia de estación (instrumento) 0.08 mm (límite 0.05 mm)"),
              std::string::npos)
        << tips;

    // Another run shown, then this one opened again from its file.
    ASSERT_TRUE(window.openOrImport(fixtures + QStringLiteral("long_sights.gsi")));
    EXPECT_TRUE(markedRecords().empty());
    ASSERT_TRUE(window.openRunFile(imported));
    EXPECT_EQ(book.run().standard, custom);
    EXPECT_EQ(markedRecords(), (std::vector<int>{1, 2}));
}

} // namespace
} // namespace tarquela
