// The main window's "@" and Ayuda, "Acerca De .." open the one About window, which
// leaves the main window free to use.

#include "window_fixture.h"

#include <QAction>
#include <QPointer>

namespace tarquela {
namespace {

using AboutFromMainWindowTest = WindowTest;

void trigger(MainWindow& window, const char* item) {
    window.findChild<QAction*>(QString::fromUtf8(item))->trigger();
}

TEST_F(AboutFromMainWindowTest, BothMenuItemsShowTheSameWindowWithoutBlocking) {
    trigger(window, "Acerca1");
    ASSERT_EQ(aboutWindows().size(), 1u);
    QPointer<QWidget> first = aboutWindows().front();
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    EXPECT_EQ(first->windowTitle(), "Acerca de Tarquela");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Back to the book while the About window is open: the entry goes in.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    typeBenchMark("100");
    EXPECT_EQ(gridRow(1), (Cells{"1", "BM1", "1.5", "", "", "101.5", "100"}));

    trigger(window, "Acerca");
    trigger(window, "Acerca1");
    EXPECT_EQ(aboutWindows(), std::vector<QWidget*>{first.data()});
    EXPECT_TRUE(QTest::qWaitForWindowActive(first)); // brought forward
}

TEST_F(AboutFromMainWindowTest, AfterAceptarTheNextOpeningLoadsAFreshWindow) {
    trigger(window, "Acerca");
    ASSERT_EQ(aboutWindows().size(), 1u);
    QPointer<QWidget> first = aboutWindows().front();
    QTest::mouseClick(first->findChild<QWidget*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(aboutWindows().empty());

    trigger(window, "Acerca1");
    ASSERT_EQ(aboutWindows().size(), 1u);
    EXPECT_EQ(aboutWindows().front()->windowTitle(), "Acerca de Tarquela");
}

} // namespace
} // namespace tarquela
