// GoogleTest on a QApplication: every window test needs the application object, and a
// home folder of its own (private_home.h).

#include "private_home.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as CTest does when it registers them) needs no display.
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    const tarquela::PrivateHome home;
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
