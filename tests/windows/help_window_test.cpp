// Ayuda, "Informacion": the help window opens beside the book, one at a time, with the
// guide's sections.

#include "window_fixture.h"

#include <QAction>
#include <QPointer>
#include <QTextBrowser>

namespace tarquela {
namespace {

using HelpWindowTest = WindowTest;

TEST_F(HelpWindowTest, InformacionOpensTheGuideWithItsSections) {
    child<QAction>("info")->trigger();
    ASSERT_EQ(openWindows("Informacion").size(), 1u);
    QPointer<QWidget> help = openWindows("Informacion").front();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_EQ(help->windowTitle(), "Información de Tarquela");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    const QString guide = help->findChild<QTextBrowser*>(QStringLiteral("txtAyuda"))->toPlainText();
    for (const char* part :
         {"Cómo se registra una nivelación", "Teclas", "Correcciones", "Cierre de la nivelación",
          "Dónde se guardan las libretas", "coma decimal", "Ctrl+B", "Alt+S", "Ctrl+Mayús+S",
          "Ctrl+Z", "F2", "Ver correcciones", "Edicion › Calcular", "Guardar como"}) {
        EXPECT_NE(guide.indexOf(QString::fromUtf8(part)), -1) << part;
    }

    // Asked again, the same window; the book stays usable meanwhile.
    child<QAction>("info")->trigger();
    EXPECT_EQ(openWindows("Informacion"), std::vector<QWidget*>{help.data()});
    QTest::keyClicks(box("TXTCota"), QStringLiteral("100"));
    QTest::keyClicks(box("TPunto"), QStringLiteral("BM1"));
    QTest::keyClicks(box("TVAT"), QStringLiteral("1.5"));
    clickOn("Cmdañadir");
    EXPECT_EQ(gridRow(1), (Cells{"1", "BM1", "1.5", "", "", "101.5", "100"}));

    QTest::mouseClick(help->findChild<QWidget*>(QStringLiteral("cmdCerrar")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull());
}

} // namespace
} // namespace tarquela
