// Edicion, Prueba de colimación: the two-peg test typed into its dialog, its figures
// following each key, booked in the run's record through the document (undone like the
// record), shown in Datos, and the limit the run's standard sets.

#include "window_fixture.h"

#include "grid_fit.h"
#include "run_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

namespace tarquela {
namespace {

class CollimationDialogTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window.document().setClock([] { return std::string("2026-12-14 06:18:40"); });
    }

    // `action` opens a dialog; `work` works it while it is open, then `button`
    // ("aceptar" or "cancelar") closes it.
    void inDialog(const char* action, const std::function<void(QDialog&)>& work,
                  const char* button) {
        bool opened = false;
        // Until the dialog is shown: a window not yet exposed shows it a little later.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, &window, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || opened) {
                return;
            }
            opened = true;
            poll.stop();
            work(*dialog);
            auto* close = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
            EXPECT_TRUE(close->isEnabled()) << button;
            dialog->done(close->isEnabled() && QLatin1String(button) == QLatin1String("aceptar")
                             ? QDialog::Accepted
                             : QDialog::Rejected);
        });
        poll.start();
        child<QAction>(action)->trigger();
        EXPECT_TRUE(opened);
    }

    static QString shown(QDialog& dialog, const char* label) {
        return dialog.findChild<QLabel*>(QString::fromLatin1(label))->text();
    }
    static QLineEdit* box(QDialog& dialog, const char* name) {
        return dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    }
};

// Leica's Jogger 20/24 manual's check (pegs 30 m apart; midway A 1.832, B 1.616; the
// level 1 m from A reads A 1.604, so B should read 1.388), B read 1.392 with the level
// 1 m behind A: 4 mm in 30 m of unequal sights, 13.33 mm/100 m and 27.5″ by hand
// (0.004 ÷ 30 × 206264.806), beyond the manual's 3 mm in 30 m (10 mm per 100 m) typed as
// the limit of a run whose standard sets none.
TEST_F(CollimationDialogTest, TheTestTypedShowsItsFiguresAsTypedAndIsBookedInTheRecord) {
    typeBenchMark();
    typeTurningPoint("C1", "1.25", "0.75");
    const RunDocument& book = window.document();
    inDialog(
        "colimacion",
        [&](QDialog& dialog) {
            EXPECT_EQ(dialog.findChild<QDateEdit*>(QStringLiteral("txtFechaColimacion"))->date(),
                      QDate(2026, 12, 14));
            auto* accept = dialog.findChild<QPushButton*>(QStringLiteral("aceptar"));
            for (const auto& [name, text] :
                 {std::pair{"txtDistanciaEstacas", "30"}, {"txtA1", "1.832"},
                  {"txtB1", "1.616"}, {"txtA2", "1.604"}, {"txtDistanciaA", "1"},
                  {"txtDistanciaB", "31"}}) {
                QTest::keyClicks(box(dialog, name), QString::fromLatin1(text));
            }
            // One box still empty: no figures, and nothing to book.
            EXPECT_TRUE(shown(dialog, "lblColimacionMm").isEmpty());
            EXPECT_FALSE(accept->isEnabled());
            QTest::keyClicks(box(dialog, "txtB2"), QStringLiteral("1.388"));
            EXPECT_EQ(shown(dialog, "lblColimacionMm").toStdString(), "0.00 mm/100 m");
            EXPECT_EQ(shown(dialog, "lblVeredictoColimacion").toStdString(), "sin límite");
            QTest::keyClick(box(dialog, "txtB2"), Qt::Key_Backspace);
            QTest::keyClick(box(dialog, "txtB2"), Qt::Key_Backspace);
            QTest::keyClicks(box(dialog, "txtB2"), QStringLiteral("92"));
            QTest::keyClicks(box(dialog, "txtLimiteColimacion"), QStringLiteral("10"));
            EXPECT_EQ(shown(dialog, "lblColimacionMm").toStdString(), "+13.33 mm/100 m");
            EXPECT_EQ(shown(dialog, "lblColimacionSegundos").toStdString(), "+27.5″");
            EXPECT_EQ(shown(dialog, "lblVeredictoColimacion").toStdString(),
                      "fuera del límite (10 mm/100 m)");
            EXPECT_TRUE(accept->isEnabled());
        },
        "aceptar");
    ASSERT_TRUE(book.run().survey.collimation.has_value());
    const CollimationTest& test = *book.run().survey.collimation;
    EXPECT_EQ(test.day, "2026-12-14");
    EXPECT_EQ(test.b2.exactText(), "1.392");
    EXPECT_EQ(test.typedLimit, Decimal::of(10));

    // Datos shows it, and keeps it when accepted.
    inDialog(
        "datos",
        [&](QDialog& dialog) {
            const QString line = shown(dialog, "lblColimacion");
            EXPECT_TRUE(line.contains(QStringLiteral("14/12/2026"))) << line.toStdString();
            EXPECT_TRUE(line.contains(QStringLiteral("+13.33 mm/100 m (+27.5″)")))
                << line.toStdString();
            QTest::keyClicks(box(dialog, "txtObservador"), QStringLiteral("M. Nunez"));
        },
        "aceptar");
    EXPECT_TRUE(book.run().survey.collimation.has_value());
    EXPECT_EQ(book.run().survey[SurveyField::Observer], "M. Nunez");

    // Undone as a change of the record, named as the test's.
    child<QAction>("deshacer")->trigger();
    EXPECT_EQ(child<QAction>("deshacer")->text().toStdString(),
              "Des&hacer cambiar la prueba de colimación");
    child<QAction>("deshacer")->trigger();
    EXPECT_FALSE(book.run().survey.collimation.has_value());
}

// A run to Natmap's first order is tested against its limit (1.0 mm in 50 m), which is
// shown, not typed; Kukkamäki's method takes its distances from the pegs'. By hand: pegs
// 20 m apart, a2 − b2 = 0.1996 against 0.200, 0.4 mm over the 20 m the sights differ:
// −2.00 mm/100 m, −4.1″, at the limit.
TEST_F(CollimationDialogTest, KukkamakisTestIsCheckedAgainstTheStandardsLimit) {
    StandardSettings natmap;
    natmap.name = "Primer orden (Natmap, Australia)";
    ASSERT_EQ(window.document().setStandard(natmap), std::nullopt);
    inDialog(
        "colimacion",
        [&](QDialog& dialog) {
            QLineEdit* limit = box(dialog, "txtLimiteColimacion");
            EXPECT_TRUE(limit->isReadOnly());
            EXPECT_EQ(limit->text().toStdString(), "2");
            dialog.findChild<QComboBox*>(QStringLiteral("cboMetodoColimacion"))
                ->setCurrentIndex(1);
            EXPECT_FALSE(box(dialog, "txtDistanciaA")->isEnabled());
            for (const auto& [name, text] :
                 {std::pair{"txtDistanciaEstacas", "20"}, {"txtA1", "1.500"},
                  {"txtB1", "1.300"}, {"txtA2", "1.6208"}, {"txtB2", "1.4212"}}) {
                QTest::keyClicks(box(dialog, name), QString::fromLatin1(text));
            }
            EXPECT_EQ(shown(dialog, "lblColimacionMm").toStdString(), "-2.00 mm/100 m");
            EXPECT_EQ(shown(dialog, "lblColimacionSegundos").toStdString(), "-4.1″");
            EXPECT_EQ(shown(dialog, "lblVeredictoColimacion").toStdString(),
                      "dentro del límite (2 mm/100 m)");
        },
        "aceptar");
    ASSERT_TRUE(window.document().run().survey.collimation.has_value());
    EXPECT_EQ(window.document().run().survey.collimation->method, CollimationMethod::Kukkamaki);
    EXPECT_FALSE(window.document().run().survey.collimation->typedLimit.has_value());
}

// The next run of the day is offered the test last booked: Enter takes it over (the
// readings' correction stays the first run's), Esc leaves the new run untested, and a
// test of another day is not offered.
TEST_F(CollimationDialogTest, ANewRunOfTheSameDayIsOfferedTheDaysTest) {
    typeBenchMark();
    SurveyRecord tested = window.document().run().survey;
    CollimationTest& test =
        tested.collimation.emplace(twoPeg("1.832", "1.616", "1.604", "1.392", "30", "1", "31"));
    test.day = "2026-12-14";
    test.correctReadings = true;
    ASSERT_EQ(window.document().setSurvey(tested), std::nullopt);
    // A run tested last week, looked at again, leaves today's test the one offered.
    SurveyRecord lastWeek = tested;
    lastWeek.collimation->day = "2026-12-07";
    lastWeek.collimation->a1 = Decimal::of(1900, 3);
    ASSERT_EQ(window.document().setSurvey(lastWeek), std::nullopt);

    const auto newRunAnswering = [&](std::optional<Qt::Key> key) {
        bool asked = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, &window, [&] {
            auto* box = QApplication::activeModalWidget();
            if (!box || asked) {
                return;
            }
            asked = box->objectName() == QLatin1String("tomarColimacion");
            poll.stop();
            QTest::keyClick(box, key.value_or(Qt::Key_Escape));
        });
        poll.start();
        child<QAction>("nuevo")->trigger();
        return asked;
    };
    EXPECT_TRUE(newRunAnswering(Qt::Key_Return));
    ASSERT_TRUE(window.document().run().survey.collimation.has_value());
    CollimationTest taken = test;
    taken.correctReadings = false;
    EXPECT_EQ(*window.document().run().survey.collimation, taken);

    EXPECT_TRUE(newRunAnswering(Qt::Key_Escape));
    EXPECT_FALSE(window.document().run().survey.collimation.has_value());

    window.document().setClock([] { return std::string("2026-12-15 07:00:00"); });
    EXPECT_FALSE(newRunAnswering(std::nullopt));
    EXPECT_FALSE(window.document().run().survey.collimation.has_value());
}

// The readings corrected for Uren and Price's level (e = −0.0006 m/m, a reading at d
// metres 0.0006·d too low) as the grid's derived column beside the elevations, while the
// run asks for it; the closing says so and what the corrected readings close by. By hand
// (level_book's collimation test): BM1 100.000, C1 100.294, A 99.897, BM2 100.788, which
// closes on BM2's 100.800 by −12.0 mm where the booked readings close by 0.
TEST_F(CollimationDialogTest, TheCorrectedElevationsAreADerivedColumnAndTheClosingSaysSo) {
    tarquela::Run run = runFrom("100.000", {benchMarkEntry("BM1", "1.500"),
                                            turningPointEntry("C1", "1.600", "1.200"),
                                            intermediateEntry("A", "2.000"),
                                            turningPointEntry("BM2", "", "1.100")});
    for (auto [entry, back, fore] : {std::tuple{0, "30", ""}, {1, "25", "40"}, {2, "", "20"},
                                     {3, "", "35"}}) {
        if (*back) {
            run.entries[static_cast<std::size_t>(entry)].back.distance = reading(back);
        }
        if (*fore) {
            run.entries[static_cast<std::size_t>(entry)].fore.distance = reading(fore);
        }
    }
    run.closing.knownElevation = "100.800";
    run.survey.collimation = twoPeg("1.283", "0.860", "1.612", "1.219", "50", "55", "5");
    run.survey.collimation->day = "2026-12-14";
    ASSERT_EQ(book.open(run), std::nullopt);
    auto& grid = *child<QTableView>("Tarqcuadri");
    EXPECT_TRUE(grid.isColumnHidden(LevelTable::CorrectedElevation));

    SurveyRecord corrected = book.run().survey;
    corrected.collimation->correctReadings = true;
    ASSERT_EQ(book.setSurvey(corrected), std::nullopt);
    EXPECT_FALSE(grid.isColumnHidden(LevelTable::CorrectedElevation));
    EXPECT_EQ(grid.horizontalHeader()->visualIndex(LevelTable::CorrectedElevation),
              grid.horizontalHeader()->visualIndex(LevelTable::Elevation) + 1);
    // Given its width among the others, as the wires' and distances' columns are, in a
    // window maximised on a 1366x768 screen.
    window.setWindowState(Qt::WindowNoState);
    window.resize(1366, 738);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.width() == 1366; }));
    QApplication::processEvents();
    EXPECT_EQ(gridFitFaults(grid), "");
    std::vector<std::string> column;
    for (int row = 0; row < 4; ++row) {
        column.push_back(
            grid.model()->index(row, LevelTable::CorrectedElevation).data().toString().toStdString());
    }
    EXPECT_EQ(column, (std::vector<std::string>{"100", "100.294", "99.897", "100.788"}));
    // The readings stay as booked.
    EXPECT_EQ(grid.model()->index(3, LevelTable::Elevation).data().toString().toStdString(),
              "100.8");

    child<QAction>("calcular")->trigger();
    const std::vector<QWidget*> closing = openWindows("Cierre");
    ASSERT_FALSE(closing.empty());
    const QString note = closing.front()->findChild<QLabel*>(QStringLiteral("lblAviso"))->text();
    EXPECT_TRUE(note.contains(QStringLiteral("Lecturas corregidas por la colimación")))
        << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("e = -12"))) << note.toStdString();
    // Not closed (no known elevation yet): the note says no false reason for the
    // corrected closure's absence.
    ClosingSettings unknown = book.run().closing;
    unknown.knownElevation.reset();
    ASSERT_EQ(book.setClosing(unknown), std::nullopt);
    const QString open = closing.front()->findChild<QLabel*>(QStringLiteral("lblAviso"))->text();
    EXPECT_TRUE(open.contains(QStringLiteral("Lecturas corregidas por la colimación")))
        << open.toStdString();
    EXPECT_FALSE(open.contains(QStringLiteral("distancias"))) << open.toStdString();
    ASSERT_EQ(book.undo(), std::nullopt);

    // Turned off (or undone), the column goes and the closing says nothing of it.
    ASSERT_EQ(book.undo(), std::nullopt);
    EXPECT_TRUE(grid.isColumnHidden(LevelTable::CorrectedElevation));
    EXPECT_FALSE(closing.front()
                     ->findChild<QLabel*>(QStringLiteral("lblAviso"))
                     ->text()
                     .contains(QStringLiteral("colimación")));
}

} // namespace
} // namespace tarquela
