// The controls of the main window, where the surveyor's field book puts them. Every
// position and size is in twips, relative to the window's client area or, inside a
// frame, to the frame.

#include "main_window/main_window.h"

#include "controls/frame_box.h"
#include "controls/legacy_fonts.h"
#include "controls/placed_controls.h"
#include "controls/program_texts.h"
#include "controls/twips.h"
#include "main_window/lamp_widget.h"
#include "main_window/level_grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>

namespace tarquela {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// The grid, and the Salir button, the lowest control under it.
constexpr TwipsRect kGrid{0, 2040, 8295, 4935};
constexpr TwipsRect kSalir{8880, 7080, 1695, 855};
constexpr int kMarginTwips = 120;
// The right edge of the column of frames beside the grid.
constexpr int kPanelRight = 8400 + 3495;

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const TwipsRect& where,
              const QFont& font = defaultControlFont(),
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    auto* widget = placeControlInFace<QLabel>(parent, name, where, font, caption);
    widget->setAlignment(alignment);
    return widget;
}

QLineEdit* box(QWidget* parent, const QString& name, const TwipsRect& where,
               const QFont& font = defaultControlFont()) {
    return placeControlInFace<QLineEdit>(parent, name, where, font);
}

FrameBox* frame(QWidget* parent, const QString& name, const QString& caption,
                const TwipsRect& where) {
    return placeControlInFace<FrameBox>(parent, name, where, defaultControlFont({.bold = true}),
                                        caption);
}

void useHighlightColour(QWidget& widget) {
    setTextColour(widget, widget.palette().color(QPalette::Highlight));
}

// The totals under the grid: results in bold, on the button face.
QLineEdit* totalBox(QWidget* parent, const QString& name, const TwipsRect& where) {
    QLineEdit* total =
        box(parent, name, where, legacyFont(QStringLiteral("MS Sans Serif"), 9.75, {.bold = true}));
    total->setReadOnly(true);
    QPalette palette = total->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    palette.setColor(QPalette::Text, Qt::black);
    total->setPalette(palette);
    return total;
}

// The capital sigma of the totals, written as itself so that any face shows it.
QLabel* sigma(QWidget* parent, const QString& name, const TwipsRect& where) {
    return label(parent, name, QStringLiteral("Σ"), where,
                 legacyFont(QStringLiteral("Symbol"), 9.75, {.bold = true}),
                 Qt::AlignRight | Qt::AlignTop);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const TwipsRect& where) {
    return placeButton(parent, name, caption, where,
                       legacyFont(QStringLiteral("MS Sans Serif"), 9.75));
}

// The mode lamp in the top-left corner of its frame.
LampWidget* lamp(QWidget* frame, const QString& name, LampWidget::Shape shape) {
    return placeControl<LampWidget>(frame, name, {120, 240, 135, 135}, shape);
}

} // namespace

void MainWindow::createControls() {
    setObjectName(QStringLiteral("tarquela"));
    setWindowTitle(kProgramTitle);
    setFont(defaultControlFont());
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    placeInTwips(*this, {60, 630, 11880, 8070});
    setWindowState(Qt::WindowMaximized);

    createHeaderFrame();
    createBenchMarkFrame();
    c_.nextRecordCaption =
        label(client, QStringLiteral("NOTALB"), QString(), {9300, 1680, 1335, 210},
              legacyFont(QStringLiteral("Stylus BT"), 9, {.bold = true, .underline = true}),
              Qt::AlignCenter);
    useHighlightColour(*c_.nextRecordCaption);
    createTurningPointFrame();
    createIntermediateFrame();
    createNextRecordFrame();
    createGridAndTotals();
}

void MainWindow::createHeaderFrame() {
    c_.headerFrame =
        frame(centralWidget(), QStringLiteral("Frame3"), QString(), {120, 360, 7935, 1455});
    const QFont captionFont = legacyFont(kTahoma, 9.75, {.bold = true});
    const std::array<const char*, 3> names{"Label1", "Label2", "Label3"};
    const std::array<int, 3> widths{1095, 1575, 1455};
    // The header's captions, in the interface's language;
    // Alt and the caption's first letter goes to its box.
    const std::array<QString, 3> texts{tr("&Proyecto :"), tr("&Localizacion :"), tr("&Tramo :")};
    for (std::size_t i = 0; i < 3; ++i) {
        const int top = 240 + static_cast<int>(i) * 360;
        QLabel*& caption = c_.headerCaptions[i];
        caption = label(c_.headerFrame, QString::fromLatin1(names[i]), texts[i],
                        {120, top, widths[i], 255}, captionFont);
        useHighlightColour(*caption);
        c_.headerBoxes[i] = box(c_.headerFrame, QStringLiteral("Text1_%1").arg(i),
                                {1680, top, 5895, 285}, defaultControlFont({.bold = true}));
        caption->setBuddy(c_.headerBoxes[i]);
    }
}

void MainWindow::createBenchMarkFrame() {
    c_.benchMarkFrame = frame(centralWidget(), QStringLiteral("Frame1"), MainWindow::tr("Cota  BM"),
                              {8640, 480, 3135, 1095});
    c_.benchMarkCaption = label(c_.benchMarkFrame, QStringLiteral("Label4"),
                                MainWindow::tr("Cota :"), {360, 360, 615, 375});
    c_.benchMarkBox = box(c_.benchMarkFrame, QStringLiteral("TXTCota"), {960, 240, 1215, 375});
    c_.benchMarkCaption->setText(MainWindow::tr("&Cota :"));
    c_.benchMarkCaption->setBuddy(c_.benchMarkBox);
    c_.benchMarkBox->setToolTip(MainWindow::tr("Cota en el  BM  con que se inicia la Tarquela "));
    c_.benchMarkUnit = label(c_.benchMarkFrame, QStringLiteral("Label5"), QStringLiteral("m"),
                             {2280, 360, 495, 255});
    c_.differenceCaption = label(c_.benchMarkFrame, QStringLiteral("Label10"),
                                 MainWindow::tr("Desnivel :"), {120, 720, 735, 255});
    // Read-only: only the reduction writes the difference, and nothing it writes may be
    // cut, so the box carries no length limit.
    c_.differenceBox = box(c_.benchMarkFrame, QStringLiteral("txtDesnivel"), {960, 720, 1215, 285});
    c_.differenceBox->setReadOnly(true);
    c_.differenceBox->setToolTip(MainWindow::tr("Diferencia entre las cotas final e inicial."));
    c_.differenceUnit = label(c_.benchMarkFrame, QStringLiteral("Label11"), QStringLiteral("m"),
                              {2280, 720, 255, 255});
}

void MainWindow::createTurningPointFrame() {
    c_.turningPointFrame = frame(centralWidget(), QStringLiteral("cambio"),
                                 MainWindow::tr("Punto de Cambio"), {8400, 1920, 3495, 2175});
    c_.turningPointLamp =
        lamp(c_.turningPointFrame, QStringLiteral("Shape1"), LampWidget::Shape::Circle);
    c_.pointCaption =
        label(c_.turningPointFrame, QStringLiteral("Ounto"), MainWindow::tr("Punto"),
              {120, 480, 975, 255}, defaultControlFont(), Qt::AlignHCenter | Qt::AlignTop);
    c_.pointBox = box(c_.turningPointFrame, QStringLiteral("TPunto"), {1440, 360, 1000, 375});
    c_.pointBox->setToolTip(MainWindow::tr(
        "Escriba  la referencia del  punto donde tomo la lectura Ej. BM. C#1, 1, Etc"));
    c_.backsightCaption =
        label(c_.turningPointFrame, QStringLiteral("VA"), MainWindow::tr("Vista Atras (+)"),
              {120, 960, 1095, 195}, defaultControlFont(), Qt::AlignHCenter | Qt::AlignTop);
    c_.backsightCaption->setWordWrap(true);
    sizeToText(*c_.backsightCaption);
    c_.backsightBox = box(c_.turningPointFrame, QStringLiteral("TVAT"), {1440, 840, 1000, 375});
    c_.foresightCaption =
        label(c_.turningPointFrame, QStringLiteral("VADE"), MainWindow::tr("Vista Adelante (-)"),
              {120, 1440, 1200, 195}, defaultControlFont(), Qt::AlignHCenter | Qt::AlignTop);
    sizeToText(*c_.foresightCaption);
    c_.foresightBox = box(c_.turningPointFrame, QStringLiteral("VAD"), {1440, 1320, 1000, 375});
}

void MainWindow::createIntermediateFrame() {
    c_.intermediateFrame = frame(centralWidget(), QStringLiteral("FrVINTER"),
                                 MainWindow::tr("Vista Intermedia"), {8400, 4200, 3495, 1215});
    c_.intermediateLamp =
        lamp(c_.intermediateFrame, QStringLiteral("Shape2"), LampWidget::Shape::Oval);
    c_.intermediatePointCaption =
        label(c_.intermediateFrame, QStringLiteral("Label7"), MainWindow::tr("Punto"),
              {240, 360, 975, 255}, defaultControlFont(), Qt::AlignHCenter | Qt::AlignTop);
    c_.intermediatePointBox =
        box(c_.intermediateFrame, QStringLiteral("TXTPUNTO"), {120, 600, 1215, 375});
    c_.intermediatePointBox->setToolTip(MainWindow::tr(
        "Escriba  la referencia del  punto donde tomo la lectura Ej.  C#1, BM, 1, Etc"));
    c_.intermediateReadingCaption = label(
        c_.intermediateFrame, QStringLiteral("Label8"), MainWindow::tr("Vista Intermedia (-)"),
        {1440, 360, 1305, 195}, defaultControlFont(), Qt::AlignHCenter | Qt::AlignTop);
    sizeToText(*c_.intermediateReadingCaption);
    c_.intermediateReadingBox =
        box(c_.intermediateFrame, QStringLiteral("TXTVI"), {1440, 600, 1200, 375});
}

void MainWindow::createNextRecordFrame() {
    c_.nextRecordFrame = frame(centralWidget(), QStringLiteral("Fregistro"),
                               MainWindow::tr("Siguiente Registro"), {8400, 5520, 3495, 1335});
    c_.turningPointOption = placeControlInFace<QRadioButton>(
        c_.nextRecordFrame, QStringLiteral("Optcambio"), {120, 240, 1815, 255},
        defaultControlFont(), MainWindow::tr("Punto de Ca&mbio"));
    c_.intermediateOption = placeControlInFace<QRadioButton>(
        c_.nextRecordFrame, QStringLiteral("optVI"), {120, 600, 1815, 255}, defaultControlFont(),
        MainWindow::tr("Vista &Intermedia"));
    c_.addButton = button(c_.nextRecordFrame, QStringLiteral("Cmdañadir"),
                          MainWindow::tr("<<    Aña&dir   "), {1920, 240, 1455, 375});
    c_.addButton->setDefault(true);
    c_.deleteButton = button(c_.nextRecordFrame, QStringLiteral("Cmdborrar"),
                             MainWindow::tr("&Borrar   >>"), {1920, 720, 1455, 375});
}

void MainWindow::createGridAndTotals() {
    QWidget* client = centralWidget();
    c_.grid = placeControlInFace<LevelGrid>(client, QStringLiteral("Tarqcuadri"), kGrid,
                                            defaultControlFont());
    setUpLevelGrid(*c_.grid, model_);

    const QFont bold = defaultControlFont({.bold = true});
    c_.totalSigns[0] = sigma(client, QStringLiteral("Label6_0"), {600, 7080, 255, 375});
    c_.totalCaptions[0] = label(client, QStringLiteral("Label9_0"),
                                MainWindow::tr("Vistas Atras :"), {960, 7080, 1215, 255}, bold);
    c_.backsightTotal = totalBox(client, QStringLiteral("TXTSVATRAS"), {2280, 7080, 975, 285});
    c_.totalSigns[1] = sigma(client, QStringLiteral("Label6_1"), {3480, 7080, 255, 375});
    c_.totalCaptions[1] = label(client, QStringLiteral("Label9_1"),
                                MainWindow::tr("Vistas Adel  :"), {3840, 7080, 1140, 195}, bold);
    sizeToText(*c_.totalCaptions[1]);
    c_.foresightTotal = totalBox(client, QStringLiteral("TXTSVADEL"), {5040, 7080, 855, 285});
    // Results are numbers: right-aligned, as the grid's columns are.
    for (QLineEdit* result : {c_.differenceBox, c_.backsightTotal, c_.foresightTotal}) {
        result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    fitResultBoxes();

    c_.exitButton = button(client, QStringLiteral("cmdSalir"), MainWindow::tr("&Salir"), kSalir);
    c_.exitButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    gridAt_ = c_.grid->geometry();
    for (QWidget* under :
         {static_cast<QWidget*>(c_.totalSigns[0]), static_cast<QWidget*>(c_.totalCaptions[0]),
          static_cast<QWidget*>(c_.backsightTotal), static_cast<QWidget*>(c_.totalSigns[1]),
          static_cast<QWidget*>(c_.totalCaptions[1]), static_cast<QWidget*>(c_.foresightTotal),
          static_cast<QWidget*>(c_.exitButton)}) {
        underGrid_.emplace_back(under, under->pos());
    }
    for (QWidget* beside :
         {static_cast<QWidget*>(c_.benchMarkFrame), static_cast<QWidget*>(c_.nextRecordCaption),
          static_cast<QWidget*>(c_.turningPointFrame), static_cast<QWidget*>(c_.intermediateFrame),
          static_cast<QWidget*>(c_.nextRecordFrame), static_cast<QWidget*>(c_.exitButton)}) {
        besideGrid_.emplace_back(beside, beside->pos());
    }
    client->installEventFilter(this);
    // Made now rather than at the first message, so that the window's first size counts it.
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    keepDesignHeight();
}

void MainWindow::keepDesignHeight() {
    // The window grows to hold its minimum: a dock made taller, or the status bar, takes
    // its room beside the book, never from under Salir.
    centralWidget()->setMinimumHeight(
        twipsToPixels(kSalir.top + kSalir.height + kMarginTwips, logicalDpiY()));
}

void MainWindow::fitResultBoxes() {
    // No result is ever cut: each box holds the widest number a result can be. The
    // second total moves along with the first one's growth; the Cota frame grows to its
    // left (nothing is there beside the header), its two boxes alike, the units after them.
    const QString widest = QString::fromLatin1(kWidestNumber.data(),
                                               static_cast<qsizetype>(kWidestNumber.size()));
    const int totalGrowth = widenToHold(*c_.backsightTotal, widest);
    for (QWidget* after : {static_cast<QWidget*>(c_.totalSigns[1]),
                           static_cast<QWidget*>(c_.totalCaptions[1]),
                           static_cast<QWidget*>(c_.foresightTotal)}) {
        after->move(after->pos() + QPoint(totalGrowth, 0));
    }
    widenToHold(*c_.foresightTotal, widest);
    const int frameGrowth = widenToHold(*c_.differenceBox, widest);
    c_.benchMarkBox->resize(c_.differenceBox->width(), c_.benchMarkBox->height());
    for (QWidget* unit : {c_.benchMarkUnit, c_.differenceUnit}) {
        unit->move(unit->pos() + QPoint(frameGrowth, 0));
    }
    c_.benchMarkFrame->setGeometry(c_.benchMarkFrame->geometry().adjusted(-frameGrowth, 0, 0, 0));
}

void MainWindow::fitGridToHeight() {
    // Room under the grid for the totals and the Salir button, with a margin below it;
    // room to its right for the column of frames, which keeps its place beside it.
    const int under = twipsToPixels(
        kSalir.top + kSalir.height + kMarginTwips - (kGrid.top + kGrid.height), logicalDpiY());
    const int grow = std::max(0, centralWidget()->height() - under - gridAt_.bottom() - 1);
    const int widen = std::max(0, centralWidget()->width() -
                                      twipsToPixels(kPanelRight + kMarginTwips, logicalDpiX()));
    c_.grid->setGeometry(gridAt_.adjusted(0, 0, widen, grow));
    for (const auto& [widget, at] : underGrid_) {
        widget->move(at + QPoint(0, grow));
    }
    for (const auto& [widget, at] : besideGrid_) {
        widget->move(at + QPoint(widen, widget == c_.exitButton ? grow : 0));
    }
    showColumnWidths(*c_.grid);
}

} // namespace tarquela
