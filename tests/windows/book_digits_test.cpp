// Ver, "Cifras del libro": the numbers of a published run as its field book writes them,
// right-aligned, and the general number text one click away, remembered.

#include "window_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QSettings>

namespace tarquela {
namespace {

class BookDigitsTest : public WindowTest {
protected:
    BookDigitsTest() { bookDigits = true; }
    // The height-of-plane-of-collimation example of the Universiti Sains Malaysia's
    // levelling notes ("Ukur Aras"), typed as a surveyor types it: OBM 1 at 29.23, readings
    // to the millimetre
    // (https://civil.eng.usm.my/wamin/lecture1/FYPGeomatik/JS/Ukur%20Aras/JSSUAE1.htm).
    void typeUkurArasRun() {
        clickOn("TXTCota");
        typeKeys("29.23");
        clickOn("TPunto");
        typeKeys("OBM 1");
        press(Qt::Key_Tab);
        typeKeys("1.717");
        press(Qt::Key_Return);
        typeIntermediateSight("A", "1.432");
        typeTurningPoint("B", "2.918", "1.716");
        typeIntermediateSight("C", "2.272");
        typeTurningPoint("D", "0.816", "0.953");
        typeTurningPoint("E", "1.436", "3.005");
        typeTurningPoint("CP", "1.246", "1.391");
        typeIntermediateSight("F", "1.353");
        typeIntermediateSight("G", "1.462");
        typeTurningPoint("OBM 2", "", "0.628");
    }
    Cells column(int c) {
        Cells cells;
        for (int r = 0; r + 1 < grid().rowCount(); ++r) {
            cells.push_back(grid().index(r, c).data().toString().toStdString());
        }
        return cells;
    }
    QAction* cifrasLibro() { return child<QAction>("cifrasLibro"); }
};

TEST_F(BookDigitsTest, APublishedRunIsShownToItsDecimalPlacesRightAligned) {
    ASSERT_TRUE(cifrasLibro()->isChecked()); // the default
    typeUkurArasRun();
    // The notes' reduced levels, every one to the millimetre, the given 29.23 included.
    EXPECT_EQ(column(6), (Cells{"29.230", "29.515", "29.231", "29.877", "31.196", "29.007",
                                "29.052", "28.945", "28.836", "29.670"}));
    EXPECT_EQ(column(5), (Cells{"30.947", "", "32.149", "", "32.012", "30.443", "30.298", "",
                                "", "29.670"}));
    // The empty last backsight is booked (as 0) and left blank, as the notes leave it.
    EXPECT_EQ(column(2), (Cells{"1.717", "", "2.918", "", "0.816", "1.436", "1.246", "", "",
                                ""}));
    // The bench mark to the run's places in its box, the run keeping it as typed; the
    // box left as it shows is no new elevation.
    EXPECT_EQ(text("TXTCota"), "29.230");
    clickOn("TXTCota");
    press(Qt::Key_Tab);
    EXPECT_EQ(window.document().run().benchMark, "29.23");
    EXPECT_TRUE(window.document().run().corrections.empty());
    // 29.670 − 29.23 = 0.440; ΣBS 8.133 and ΣFS 7.693 as the notes give them.
    EXPECT_EQ(text("txtDesnivel"), "0.440");
    EXPECT_EQ(text("TXTSVATRAS"), "8.133");
    EXPECT_EQ(text("TXTSVADEL"), "7.693");

    // Numbers right-aligned so that their points line up; record and point centred; the
    // remarks, words, read from the left as the grid sets text.
    for (int c = 0; c < grid().columnCount(); ++c) {
        const auto align = grid().index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        EXPECT_EQ(align & Qt::AlignHorizontal_Mask,
                  c == LevelTable::Remarks ? Qt::Alignment()
                  : c < 2                  ? Qt::AlignHCenter
                                           : Qt::AlignRight)
            << "column " << c;
    }
    for (const char* result : {"txtDesnivel", "TXTSVATRAS", "TXTSVADEL"}) {
        EXPECT_EQ(box(result)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << result;
    }
}

// Readings typed short ("1.5", "1.0") line up with those read to the millimetre: shown
// to three places, kept as typed.
TEST_F(BookDigitsTest, AReadingTypedShortIsShownToTheRunsPlacesAndKeptAsTyped) {
    typeBenchMark("100");
    typeTurningPoint("C1", "1.0", "1.353");
    EXPECT_EQ(column(2), (Cells{"1.500", "1.000"}));
    EXPECT_EQ(column(4), (Cells{"", "1.353"}));
    EXPECT_EQ(window.document().run().entries[1].back.reading.exactText(), "1.0");
    EXPECT_EQ(text("TXTCota"), "100.000");
}

TEST_F(BookDigitsTest, TheGeneralNumberTextIsOneClickAwayAndRemembered) {
    typeUkurArasRun();
    cifrasLibro()->trigger(); // off
    EXPECT_EQ(column(6).front(), "29.23");
    EXPECT_EQ(column(6).back(), "29.67");
    EXPECT_EQ(text("txtDesnivel"), "0.44");
    EXPECT_EQ(QSettings(QSettings::UserScope, QCoreApplication::applicationName())
                  .value(QStringLiteral("ver/cifrasLibro"))
                  .toBool(),
              false);

    // The next window starts as the surveyor left it, and shows the same run so.
    MainWindow second;
    auto* item = second.findChild<QAction*>(QStringLiteral("cifrasLibro"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(second.documentEvents().display().bookDigits);

    cifrasLibro()->trigger(); // on again
    EXPECT_EQ(column(6).front(), "29.230");
    EXPECT_EQ(text("txtDesnivel"), "0.440");
}

} // namespace
} // namespace tarquela
