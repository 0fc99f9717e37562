#include "window_fixture.h"

#include "controls/twips.h"
#include "grid_fit.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStatusBar>

namespace tarquela {
namespace {

struct Placed {
    const char* name;
    const char* parent; // "client" for the window's client area
    TwipsRect twips;
    bool sizedToText = false; // only the corner is fixed
    // Widened, or moved along, so that the result boxes hold the widest number a result
    // can be: only the row (top and height) is fixed.
    bool alongResults = false;
};

// Where the surveyor's window puts every control, in twips.
const Placed kControls[] = {
    {"Frame3", "client", {120, 360, 7935, 1455}},
    {"Frame1", "client", {8640, 480, 3135, 1095}, false, true},
    {"NOTALB", "client", {9300, 1680, 1335, 210}, true},
    {"cambio", "client", {8400, 1920, 3495, 2175}},
    {"FrVINTER", "client", {8400, 4200, 3495, 1215}},
    {"Fregistro", "client", {8400, 5520, 3495, 1335}},
    {"Tarqcuadri", "client", {0, 2040, 8295, 4935}},
    {"Label6_0", "client", {600, 7080, 255, 375}},
    {"Label9_0", "client", {960, 7080, 1215, 255}},
    {"TXTSVATRAS", "client", {2280, 7080, 975, 285}, false, true},
    {"Label6_1", "client", {3480, 7080, 255, 375}, false, true},
    {"Label9_1", "client", {3840, 7080, 1140, 195}, true, true},
    {"TXTSVADEL", "client", {5040, 7080, 855, 285}, false, true},
    {"cmdSalir", "client", {8880, 7080, 1695, 855}},
    {"Label1", "Frame3", {120, 240, 1095, 255}},
    {"Text1_0", "Frame3", {1680, 240, 5895, 285}},
    {"Label2", "Frame3", {120, 600, 1575, 255}},
    {"Text1_1", "Frame3", {1680, 600, 5895, 285}},
    {"Label3", "Frame3", {120, 960, 1455, 255}},
    {"Text1_2", "Frame3", {1680, 960, 5895, 285}},
    {"Label4", "Frame1", {360, 360, 615, 375}},
    {"TXTCota", "Frame1", {960, 240, 1215, 375}, false, true},
    {"Label5", "Frame1", {2280, 360, 495, 255}, false, true},
    {"Label10", "Frame1", {120, 720, 735, 255}},
    {"txtDesnivel", "Frame1", {960, 720, 1215, 285}, false, true},
    {"Label11", "Frame1", {2280, 720, 255, 255}, false, true},
    {"Shape1", "cambio", {120, 240, 135, 135}},
    {"Ounto", "cambio", {120, 480, 975, 255}},
    {"TPunto", "cambio", {1440, 360, 1000, 375}},
    {"VA", "cambio", {120, 960, 1095, 195}, true},
    {"TVAT", "cambio", {1440, 840, 1000, 375}},
    {"VADE", "cambio", {120, 1440, 1200, 195}, true},
    {"VAD", "cambio", {1440, 1320, 1000, 375}},
    {"Shape2", "FrVINTER", {120, 240, 135, 135}},
    {"Label7", "FrVINTER", {240, 360, 975, 255}},
    {"TXTPUNTO", "FrVINTER", {120, 600, 1215, 375}},
    {"Label8", "FrVINTER", {1440, 360, 1305, 195}, true},
    {"TXTVI", "FrVINTER", {1440, 600, 1200, 375}},
    {"Optcambio", "Fregistro", {120, 240, 1815, 255}},
    {"optVI", "Fregistro", {120, 600, 1815, 255}},
    {"Cmdañadir", "Fregistro", {1920, 240, 1455, 375}},
    {"Cmdborrar", "Fregistro", {1920, 720, 1455, 375}},
};

// The window's own size, as the field book designs it (it opens maximised).
constexpr TwipsRect kDesignSize{60, 630, 11880, 8070};

class LayoutTest : public WindowTest {
protected:
    void resizeTo(const QSize& size) {
        window.setWindowState(Qt::WindowNoState);
        window.resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return window.centralWidget()->size().height() ==
                   std::max(size.height() - window.menuBar()->height() -
                                window.statusBar()->height(),
                            window.centralWidget()->minimumHeight());
        }));
    }
    void showAtDesignSize() { resizeTo(pixelRect(kDesignSize, window).size()); }
    QRect where(const char* name) { return child(name)->geometry(); }
};

TEST_F(LayoutTest, EveryControlSitsInItsFrameAtItsPlace) {
    showAtDesignSize();
    for (const Placed& placed : kControls) {
        SCOPED_TRACE(placed.name);
        QWidget* widget = child(placed.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName().toStdString(), placed.parent);
        const QRect expected = pixelRect(placed.twips, *widget);
        if (placed.alongResults) {
            EXPECT_EQ(widget->y(), expected.y());
            EXPECT_EQ(widget->height(), expected.height());
        } else if (placed.sizedToText) {
            EXPECT_EQ(widget->pos(), expected.topLeft());
        } else {
            EXPECT_EQ(widget->geometry(), expected);
        }
    }
}

TEST_F(LayoutTest, TheGridTakesTheLaptopScreenWithTheTotalsUnderItAndTheFramesBeside) {
    showAtDesignSize();
    const QRect grid = where("Tarqcuadri");
    const QRect salir = where("cmdSalir");
    const QRect frames = where("Fregistro");
    // A maximised window on a 1366x768 screen, under its title bar.
    resizeTo({1366, 738});
    const QRect grown = where("Tarqcuadri");
    EXPECT_EQ(grown.topLeft(), grid.topLeft());
    const int grew = grown.height() - grid.height();
    const int widened = grown.width() - grid.width();
    EXPECT_GT(grew, 150);
    // The window is 1366 wide and was designed 792 (11880 twips): the grid takes most
    // of the difference, and the frames keep their places beside it, inside the window.
    EXPECT_GT(widened, 500);
    EXPECT_EQ(where("Fregistro"), frames.translated(widened, 0));
    EXPECT_LE(where("Fregistro").right(), window.centralWidget()->width());
    EXPECT_GT(where("Fregistro").right(), window.centralWidget()->width() - 40);
    // The totals and the Salir button keep their place under the grid, inside the window.
    for (const char* under :
         {"Label6_0", "Label9_0", "TXTSVATRAS", "Label6_1", "Label9_1", "TXTSVADEL", "cmdSalir"}) {
        SCOPED_TRACE(under);
        EXPECT_GT(where(under).top(), grown.bottom());
    }
    EXPECT_EQ(where("cmdSalir"), salir.translated(widened, grew));
    EXPECT_LE(where("cmdSalir").bottom(), window.centralWidget()->height());
    // About thirty records in sight.
    auto* view = child<QTableView>("Tarqcuadri");
    const int rows = view->viewport()->height() / view->verticalHeader()->defaultSectionSize();
    EXPECT_GE(rows, 26);
    EXPECT_LE(rows, 34);
    // The book's columns as wide as their headings and figures, the remarks the rest:
    // nothing scrolls sideways, with the sight distances shown or not, and the remarks
    // keep the most room.
    EXPECT_EQ(gridFitFaults(*view), "");
    EXPECT_GT(view->columnWidth(LevelTable::Remarks), 400);
    auto* distancias = child<QAction>("distancias");
    distancias->trigger();
    const auto hideAgain = qScopeGuard([&] {
        if (distancias->isChecked()) {
            distancias->trigger();
        }
    });
    EXPECT_EQ(gridFitFaults(*view), "");
    EXPECT_GT(view->columnWidth(LevelTable::Remarks), 250);
    distancias->trigger();

    // Back at its design size, everything is where it was.
    showAtDesignSize();
    EXPECT_EQ(where("Tarqcuadri"), grid);
    EXPECT_EQ(where("cmdSalir"), salir);
    EXPECT_EQ(where("Fregistro"), frames);
}

// A message in the status bar (a run published, a level connected) covered the lower
// part of Salir in a window at its design size: the bar takes its own room.
TEST_F(LayoutTest, TheStatusBarsMessageLeavesSalirWhole) {
    showAtDesignSize();
    window.statusBar()->showMessage(QStringLiteral("Nivel conectado en /dev/ttyUSB0"));
    QCoreApplication::processEvents();
    const QRect salir(child("cmdSalir")->mapTo(&window, QPoint(0, 0)), where("cmdSalir").size());
    EXPECT_LE(salir.bottom(), window.centralWidget()->geometry().bottom());
    EXPECT_LT(salir.bottom(), window.statusBar()->geometry().top());
    EXPECT_EQ(where("cmdSalir"), pixelRect({8880, 7080, 1695, 855}, window));
}

// The widest number a result can be (18 significant digits, 18 places, a sign) shows
// whole in every result box, which was cut at ".237.96410" when the boxes had their
// design widths; the rows they stand in still do not overlap.
TEST_F(LayoutTest, EveryResultBoxHoldsTheWidestResultWhole) {
    showAtDesignSize();
    const QString widest = QStringLiteral("-0.888888888888888888");
    for (const char* name : {"txtDesnivel", "TXTSVATRAS", "TXTSVADEL", "TXTCota"}) {
        SCOPED_TRACE(name);
        auto* box = child<QLineEdit>(name);
        box->setText(widest);
        box->setCursorPosition(0);
        box->repaint(); // a line edit places its text as it paints
        // Both ends of the text are in sight at once: nothing is scrolled out.
        const int middle = box->height() / 2;
        EXPECT_EQ(box->cursorPositionAt({3, middle}), 0);
        EXPECT_EQ(box->cursorPositionAt({box->width() - 3, middle}), widest.size());
    }
    const auto leftToRight = [&](std::initializer_list<const char*> names) {
        QRect before;
        for (const char* name : names) {
            const QRect now = where(name);
            EXPECT_GT(now.left(), before.right()) << name;
            before = now;
        }
    };
    leftToRight({"Label6_0", "Label9_0", "TXTSVATRAS", "Label6_1", "Label9_1", "TXTSVADEL"});
    leftToRight({"TXTCota", "Label5"});
    leftToRight({"Label10", "txtDesnivel", "Label11"});
    EXPECT_LT(where("TXTSVADEL").right(), where("Tarqcuadri").right());
    EXPECT_LE(where("Frame1").right(), where("cambio").right());
}

TEST(Twips, BecomePixelsThroughTheLogicalDpi) {
    EXPECT_EQ(twipsToPixels(1440, 96), 96);
    EXPECT_EQ(twipsToPixels(8295, 96), 553);
    EXPECT_EQ(twipsToPixels(1440, 120), 120); // a "large fonts" screen
}

TEST_F(LayoutTest, CaptionsTipsAndFlagsAreThoseOfTheFieldBook) {
    EXPECT_EQ(caption("Label6_0"), "Σ");
    EXPECT_EQ(caption("Label6_1"), "Σ");
    EXPECT_EQ(caption("Label9_1"), "Vistas Adel  :");
    EXPECT_EQ(box("TXTCota")->toolTip(), "Cota en el  BM  con que se inicia la Tarquela ");
    EXPECT_EQ(box("txtDesnivel")->toolTip(), "Diferencia entre las cotas final e inicial.");
    for (const char* result : {"txtDesnivel", "TXTSVATRAS", "TXTSVADEL"}) {
        EXPECT_TRUE(box(result)->isReadOnly()) << result;
    }
    // A length limit would also cut what the reduction writes into the box.
    box("txtDesnivel")->setText(QStringLiteral("0.700000000000003"));
    EXPECT_EQ(text("txtDesnivel"), "0.700000000000003");
    // The sigma must show even where the Symbol face is missing.
    EXPECT_TRUE(QFontMetrics(child("Label6_0")->font()).inFont(QChar(0x03A3)));
}

} // namespace
} // namespace tarquela
