// GoogleTest on a QApplication: every window test needs the application object, and a
// home folder of its own (private_home.h).

#include "private_home.h"

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as CTest does when it registers them) needs no display.
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    const tarquela::PrivateHome home;
    QApplication app(argc, argv);
#ifdef Q_OS_WIN
    // Qt's offscreen platform draws text on Windows with FreeType hinted fully, its default
    // there, and so wider than Windows' own font engines draw it or Linux's, where Debian's
    // fontconfig hints slightly: the windows' texts are measured as on Linux.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QFont font = QApplication::font();
        font.setHintingPreference(QFont::PreferVerticalHinting);
        QApplication::setFont(font);
    }
#endif
    return RUN_ALL_TESTS();
}
