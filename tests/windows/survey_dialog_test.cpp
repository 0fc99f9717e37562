// Edicion, Datos de la nivelación: the run's own record typed into its dialog, dated by
// the first booking, undone and redone like the header, kept in the run's file, named
// in Abrir reciente and printed at the head of the book.

#include "window_fixture.h"

#include "report_fixture.h"
#include "run_file.h"
#include "survey/survey_dialog.h"

#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenu>
#include <QPageSize>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

namespace tarquela {
namespace {

class SurveyDialogTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window.document().setClock([] { return std::string("2026-12-14 06:18:40"); });
    }

    // Edicion, Datos de la nivelación: `fill` works the dialog while it is open, then
    // `button` ("aceptar" or "cancelar") closes it.
    void inDialog(const std::function<void(QDialog&)>& fill, const char* button) {
        bool opened = false;
        QTimer::singleShot(0, &window, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                return;
            }
            opened = dialog->objectName() == QLatin1String("Datos");
            fill(*dialog);
            dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
        child<QAction>("datos")->trigger();
        EXPECT_TRUE(opened);
    }

    static void typeInto(QDialog& dialog, const char* box, const char* text) {
        auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(box));
        ASSERT_NE(widget, nullptr) << box;
        QTest::keyClicks(widget, QString::fromUtf8(text));
    }
};

// The stadia constants are checked on Aceptar: one that gives no distance is refused, an
// unlikely one asked about (Enter keeps it, Esc goes back to its box), the box at fault
// then has the focus; one the run held already is not asked about again.
TEST(SurveyDialogConstants, AreRefusedOrAskedAboutOnAceptar) {
    const struct {
        const char* name;
        const char* held; // K as the run held it
        const char* typed;
        Qt::Key answer; // to a question; a refusal is closed with its OK
        const char* box;  // the message box seen, if any
        bool accepted;
    } cases[] = {
        {"K of zero gives no distance", "", "0", Qt::Key_Return, "refusal", false},
        {"K that is no number", "", "cien", Qt::Key_Return, "refusal", false},
        {"K far from 100, kept", "", "1000", Qt::Key_Return, "dudaConstante", true},
        {"K far from 100, mended", "", "1000", Qt::Key_Escape, "dudaConstante", false},
        {"K the run held already", "50", "50", Qt::Key_Return, "", true},
        {"a calibrated K", "", "99.6", Qt::Key_Return, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SurveyRecord held;
        held[SurveyField::StadiaMultiplier] = c.held;
        SurveyDialog dialog(held, "2026-12-14");
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* k = dialog.findChild<QLineEdit*>(QStringLiteral("txtConstanteK"));
        k->setText(QString::fromUtf8(c.typed));
        dialog.findChild<QLineEdit*>(QStringLiteral("txtObservador"))->setFocus();
        std::string seen;
        QTimer answer;
        answer.callOnTimeout([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && seen.empty()) {
                seen = box->objectName().toStdString();
                QTest::keyClick(box, seen == "refusal" ? Qt::Key_Return : c.answer);
            }
        });
        answer.start(5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Aceptar
        EXPECT_EQ(seen, c.box);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        if (!c.accepted) {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.focusWidget(), k);
            EXPECT_EQ(k->selectedText(), k->text());
        }
    }
}

// Tab leaves the date for the observer's box at once (it once stepped through day, month
// and year, and what was typed next went into the date), and Shift+Tab comes back.
TEST_F(SurveyDialogTest, TabLeavesTheDateAndTheNextTextGoesToTheObserver) {
    inDialog(
        [](QDialog& dialog) {
            auto* date = dialog.findChild<QDateEdit*>(QStringLiteral("txtFecha"));
            ASSERT_NE(date, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            dialog.activateWindow();
            date->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return date->hasFocus(); }));
            QTest::keyClick(date, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "txtObservador");
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("M. Perez"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(QApplication::focusWidget(), date);
        },
        "aceptar");
    EXPECT_EQ(window.document().run().survey[SurveyField::Observer], "M. Perez");
    EXPECT_EQ(window.document().run().survey[SurveyField::Date], "2026-12-14");
}

TEST_F(SurveyDialogTest, TheRecordTypedIsKeptInTheFileUndoneLikeTheHeaderAndPrinted) {
    typeBenchMark();
    typeTurningPoint("C1", "1.25", "0.75");
    const RunDocument& book = window.document();

    SurveyRecord typed;
    typed.texts = {"2026-12-13", "M. Nunez", "J. Pena", "Leica", "NA2", "5312 044", "M-07",
                   "Soleado", "18,5", "Mira sobre zapata"};
    inDialog(
        [&](QDialog& dialog) {
            auto* day = dialog.findChild<QDateEdit*>(QStringLiteral("txtFecha"));
            ASSERT_NE(day, nullptr);
            // Offered the day of the first booking, and corrected to the day before.
            EXPECT_EQ(day->date(), QDate(2026, 12, 14));
            day->setDate(QDate(2026, 12, 13));
            // Keys as QTest types them: ASCII only.
            typeInto(dialog, "txtObservador", "M. Nunez");
            typeInto(dialog, "txtAnotador", "J. Pena");
            typeInto(dialog, "txtNivelMarca", "Leica");
            typeInto(dialog, "txtNivelModelo", "NA2");
            typeInto(dialog, "txtNivelSerie", " 5312 044 "); // kept without the blanks
            typeInto(dialog, "txtMiraSerie", "M-07");
            typeInto(dialog, "txtTiempo", "Soleado");
            typeInto(dialog, "txtTemperatura", "18,5");
            typeInto(dialog, "txtNotas", "Mira sobre zapata");
        },
        "aceptar");
    EXPECT_EQ(book.run().survey, typed);

    // Cancelar leaves the run as it was, whatever was typed.
    const auto changes = book.changeCount();
    inDialog([&](QDialog& dialog) { typeInto(dialog, "txtObservador", " y otro"); }, "cancelar");
    EXPECT_EQ(book.changeCount(), changes);

    // Undone and redone from Edicion, as the header is.
    EXPECT_EQ(child<QAction>("deshacer")->text().toStdString(),
              "Des&hacer cambiar los datos de la nivelación");
    child<QAction>("deshacer")->trigger();
    SurveyRecord dated;
    dated[SurveyField::Date] = "2026-12-14";
    EXPECT_EQ(book.run().survey, dated);
    child<QAction>("rehacer")->trigger();
    EXPECT_EQ(book.run().survey, typed);

    // Abrir reciente names the run by its day.
    auto* recent = child<QMenu>("recientes");
    emit recent->aboutToShow();
    ASSERT_FALSE(recent->actions().isEmpty());
    EXPECT_TRUE(recent->actions().front()->text().endsWith(QStringLiteral("  —  13/12/2026")))
        << recent->actions().front()->text().toStdString();

    // On paper: the day levelled as "Fecha", the rest in the header block.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("libreta.pdf"));
    std::vector<std::string> pages;
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        pages = printedPages(book, writer, pdf);
    }
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(pages[0].find("Fecha : 13/12/2026"), std::string::npos);
    EXPECT_NE(lineWith(pages[0], {"Observador :", "M. Nunez", "Anotador :", "J. Pena"}), "");
    EXPECT_NE(lineWith(pages[0], {"Nivel :", "Leica NA2, n.º 5312 044", "Mira :", "n.º M-07"}),
              "");
    EXPECT_NE(lineWith(pages[0], {"Tiempo :", "Soleado", "Temperatura :", "18,5 °C"}), "");
    EXPECT_NE(lineWith(pages[0], {"Notas :", "Mira sobre zapata"}), "");

    // And in the file, once the window lets it go.
    ASSERT_NE(window.runFile(), nullptr);
    const std::filesystem::path path = window.runFile()->path();
    window.close();
    auto opened = RunFile::open(path);
    ASSERT_TRUE(std::holds_alternative<RunFile::Opened>(opened));
    EXPECT_EQ(std::get<RunFile::Opened>(opened).run.survey, typed);
}

} // namespace
} // namespace tarquela
