// The interface speaks the desktop's language: English under an English locale, and
// exactly the program's Spanish texts under any other, the C locale included. The
// desktop's language is read once, as the program starts, so CTest runs this program
// once per locale and tells it which interface to expect (TARQUELA_EXPECTED_INTERFACE).

#include "closing/closing_window.h"
#include "corrections/corrections_window.h"
#include "help/help_window.h"
#include "main_window/main_window.h"
#include "network/network_window.h"
#include "startup/interface_language.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <string>

namespace tarquela {
namespace {

bool expectsEnglish() {
    return qEnvironmentVariable("TARQUELA_EXPECTED_INTERFACE") == QLatin1String("en");
}

struct ShownText {
    const char* control;
    const char* spanish;
    const char* english;
};

// What the surveyor reads, by control: its text as the program writes it, and in English.
// clang-format off
const ShownText kShown[] = {
    {"archivo",     "&Archivo",             "&File"},
    {"nuevo",       "&Nuevo",               "&New"},
    {"guardarComo", "&Guardar como...",     "Save &as..."},
    {"salir",       "&Salir",               "E&xit"},
    {"edicion",     "&Edicion",             "&Edit"},
    {"añadir",      "&Añadir",              "&Add"},
    {"deshacer",    "Des&hacer",            "&Undo"},
    {"correcciones","Ver c&orrecciones",    "View c&orrections"},
    {"Ayuda",       "A&yuda",               "&Help"},
    {"Cmdañadir",   "<<    &Añadir   ",     "<<    &Add   "},
    {"Cmdborrar",   "&Borrar   >>",         "&Delete   >>"},
    {"cmdSalir",    "&Salir",               "E&xit"},
    {"Optcambio",   "Punto de Cambio",      "Turning Point"},
    {"optVI",       "Vista Intermedia",     "Intermediate Sight"},
    {"VA",          "Vista Atras (+)",      "Backsight (+)"},
    {"VADE",        "Vista Adelante (-)",   "Foresight (-)"},
    {"Label10",     "Desnivel :",           "Diff. :"},
    {"NOTALB",      "Registro N° 1",        "Record No. 1"},
    {"Label1",      "&Proyecto :",          "&Project :"},
};
// clang-format on

std::string shownText(const QObject& control) {
    if (const auto* menu = qobject_cast<const QMenu*>(&control)) {
        return menu->title().toStdString();
    }
    if (const auto* action = qobject_cast<const QAction*>(&control)) {
        return action->text().toStdString();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text().toStdString();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text().toStdString();
    }
    return "(a control that shows no text)";
}

class InterfaceLanguageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const InterfaceLanguage language = interfaceLanguageFor(QLocale::system());
        ASSERT_EQ(language,
                  expectsEnglish() ? InterfaceLanguage::English : InterfaceLanguage::Spanish);
        ASSERT_TRUE(installInterfaceLanguage(language));
    }
};

TEST_F(InterfaceLanguageTest, MenusButtonsAndLabelsSpeakTheDesktopsLanguage) {
    MainWindow window;
    for (const ShownText& shown : kShown) {
        const auto* control = window.findChild<QObject*>(QString::fromUtf8(shown.control));
        ASSERT_NE(control, nullptr) << shown.control;
        EXPECT_EQ(shownText(*control), expectsEnglish() ? shown.english : shown.spanish)
            << shown.control;
    }
    const QAbstractItemModel& grid =
        *window.findChild<QTableView*>(QStringLiteral("Tarqcuadri"))->model();
    EXPECT_EQ(grid.headerData(2, Qt::Horizontal).toString().toStdString(),
              expectsEnglish() ? "Backsight (+)" : "Vista Atras (+)");
}

// The windows opened from the main one speak the same language.
TEST_F(InterfaceLanguageTest, TheOtherWindowsSpeakTheDesktopsLanguageToo) {
    MainWindow window;
    window.showClosing();
    window.showCorrections();
    const auto title = [&](const char* name) {
        const auto* shown = window.findChild<QWidget*>(QString::fromUtf8(name));
        return shown ? shown->windowTitle().toStdString() : std::string("(not open)");
    };
    EXPECT_EQ(title("Cierre"), expectsEnglish() ? "Closing and adjustment of the run"
                                                : "Cierre y compensación de la nivelación");
    EXPECT_EQ(title("Correcciones"),
              expectsEnglish() ? "Corrections of the book" : "Correcciones de la libreta");
    const auto* closing = window.findChild<QWidget*>(QStringLiteral("Cierre"));
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->findChild<QPushButton*>(QStringLiteral("cmdCerrar"))->text().toStdString(),
              expectsEnglish() ? "&Close" : "&Cerrar");
    // A text the level book gives, shown through the same translation.
    EXPECT_EQ(
        closing->findChild<QComboBox*>(QStringLiteral("cboMetodo"))->itemText(0).toStdString(),
        expectsEnglish() ? "By set-ups" : "Por estaciones");

    NetworkWindow network([](const QString&, std::size_t) {});
    EXPECT_EQ(network.findChild<QPushButton*>(QStringLiteral("nuevaRed"))->text().toStdString(),
              expectsEnglish() ? "&New network..." : "&Nueva red...");
}

TEST_F(InterfaceLanguageTest, NumbersKeepTheFullStopInEveryLanguage) {
    MainWindow window;
    window.findChild<QLineEdit*>(QStringLiteral("TXTCota"))->setText(QStringLiteral("100,5"));
    window.findChild<QLineEdit*>(QStringLiteral("TPunto"))->setText(QStringLiteral("BM1"));
    window.findChild<QLineEdit*>(QStringLiteral("TVAT"))->setText(QStringLiteral("1,25"));
    window.addEntry();
    const QAbstractItemModel& grid =
        *window.findChild<QTableView*>(QStringLiteral("Tarqcuadri"))->model();
    // 100.5 + 1.25, written with the full stop whatever the desktop speaks.
    EXPECT_EQ(grid.index(0, 5).data().toString().toStdString(), "101.75");
}

TEST_F(InterfaceLanguageTest, TheHelpPageIsInTheInterfacesLanguage) {
    HelpWindow help;
    const auto* page = help.findChild<QTextBrowser*>(QStringLiteral("txtAyuda"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->documentTitle().toStdString(),
              expectsEnglish() ? "About Tarquela" : "Información de Tarquela");
}

TEST(InterfaceLanguage, EnglishOnlyForADesktopThatReadsEnglishFirst) {
    const struct {
        const char* locale;
        InterfaceLanguage language;
    } cases[] = {
        {"en_US", InterfaceLanguage::English}, {"en_GB", InterfaceLanguage::English},
        {"es_ES", InterfaceLanguage::Spanish}, {"es_MX", InterfaceLanguage::Spanish},
        {"de_DE", InterfaceLanguage::Spanish}, {"C", InterfaceLanguage::Spanish},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(interfaceLanguageFor(QLocale(QString::fromLatin1(c.locale))), c.language)
            << c.locale;
    }
}

} // namespace
} // namespace tarquela
