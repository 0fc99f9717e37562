#include "startup/startup_window.h"

#include "controls/frame_box.h"
#include "controls/legacy_fonts.h"
#include "controls/picture_box.h"
#include "controls/pictures.h"
#include "controls/placed_controls.h"
#include "controls/program_colours.h"
#include "controls/program_texts.h"
#include "controls/twips.h"
#include "startup/levelling_sketch.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace tarquela {
namespace {

// The card's outer size, border included.
constexpr int kWidthTwips = 7275;
constexpr int kHeightTwips = 4155;
// A fixed dialog border: two pixels of raised edge.
constexpr int kBorderPixels = 2;

const QString kArial = QStringLiteral("Arial");

bool isClick(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

// A left-button click is complete when the button comes up over the control it went
// down on.
bool completesClick(const QEvent& event, const QWidget& control) {
    if (event.type() != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    return mouse.button() == Qt::LeftButton && control.rect().contains(mouse.position().toPoint());
}

} // namespace

StartupWindow::StartupWindow(OpenMainWindow openMainWindow, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      openMainWindow_(std::move(openMainWindow)) {
    createControls();
    watchClicks();
    Form_Load();
}

void StartupWindow::createControls() {
    setObjectName(QStringLiteral("Tarqinicial"));
    setWindowTitle(QString()); // a card without a caption
    setWindowIcon(programIcon());
    setFont(defaultControlFont());
    // The card takes the keyboard itself: none of its controls can hold the focus.
    setFocusPolicy(Qt::StrongFocus);
    const QRect outer = pixelRect({0, 0, kWidthTwips, kHeightTwips}, *this);
    setFixedSize(outer.size());

    c_.client = new QWidget(this);
    c_.client->setObjectName(QStringLiteral("client"));
    c_.client->setGeometry(
        rect().adjusted(kBorderPixels, kBorderPixels, -kBorderPixels, -kBorderPixels));
    c_.Frame1 = placeControl<FrameBox>(c_.client, QStringLiteral("Frame1"), {120, 0, 7080, 4050},
                                       QString());
    c_.sketch = new LevellingSketch(c_.Frame1);
    createLabels();
    placeOnScreen();
}

void StartupWindow::createLabels() {
    QWidget* frame = c_.Frame1;
    c_.lblProductName =
        placeLabel(frame, QStringLiteral("lblProductName"), kProgramTitle, {1920, 480, 3210, 765},
                   legacyFont(kArial, 32.25, {.bold = true}));
    setTextColour(*c_.lblProductName, kNavy);

    // The maker's name on two lines, clear of the illustration to its right.
    c_.lblCompanyProduct =
        placeLabel(frame, QStringLiteral("lblCompanyProduct"),
                   QString(kMakerName).replace(QLatin1Char(' '), QLatin1Char('\n')),
                   {1920, 1680, 1815, 435}, legacyFont(kArial, 18, {.bold = true}));
    // The name and the maker take the size of their text, unwrapped: the maker's name
    // breaks where it says.
    for (QLabel* caption : {c_.lblProductName, c_.lblCompanyProduct}) {
        caption->setWordWrap(false);
        sizeToText(*caption);
    }

    const QFont small = legacyFont(kArial, 8.25);
    c_.lblCopyright = placeLabel(frame, QStringLiteral("lblCopyright"), authorLine(),
                                 {2400, 2640, 2775, 255}, small);
    c_.lblCompany = placeLabel(frame, QStringLiteral("lblCompany"), kCopyrightLine,
                               {2520, 2880, 2415, 255}, small);
    c_.Label1 = placeLabel(frame, QStringLiteral("Label1"),
                           kMakerName + tr(" · contacto: tarquela@example.org"),
                           {960, 3120, 5760, 435}, defaultControlFont());
    c_.lblWarning = placeLabel(frame, QStringLiteral("lblWarning"), disclaimer(),
                               {240, 3600, 6615, 435}, small);

    c_.Image1 = placeControl<PictureBox>(frame, QStringLiteral("Image1"), {360, 3000, 495, 495},
                                         kIconPicture);
    c_.Image2 = placeControl<PictureBox>(frame, QStringLiteral("Image2"), {5160, 1320, 1710, 1680},
                                         kSceneIllustration);
}

void StartupWindow::placeOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect centred = rect();
        centred.moveCenter(screen->availableGeometry().center());
        move(centred.topLeft());
    }
}

void StartupWindow::watchClicks() {
    // The labels and pictures keep their clicks, so that only a click on the frame's
    // own background reaches the frame.
    c_.Frame1->installEventFilter(this);
    for (QWidget* control : std::initializer_list<QWidget*>{
             c_.lblProductName, c_.lblCompanyProduct, c_.lblCopyright, c_.lblCompany, c_.Label1,
             c_.lblWarning, c_.Image1, c_.Image2}) {
        control->installEventFilter(this);
    }
}

void StartupWindow::Form_Load() {}

void StartupWindow::Form_KeyPress(QChar) {
    handOver();
}

void StartupWindow::Frame1_Click() {
    handOver();
}

void StartupWindow::lblCompany_Click() {
    handOver();
}

void StartupWindow::handOver() {
    if (handedOver_) {
        return; // a second key already queued behind the first
    }
    handedOver_ = true;
    close();
    if (openMainWindow_) {
        openMainWindow_();
    }
}

bool StartupWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!isClick(*event)) {
        return QWidget::eventFilter(watched, event);
    }
    if (watched == c_.Frame1 && completesClick(*event, *c_.Frame1)) {
        Frame1_Click();
    } else if (watched == c_.lblCompany && completesClick(*event, *c_.lblCompany)) {
        lblCompany_Click();
    }
    return true;
}

void StartupWindow::keyPressEvent(QKeyEvent* event) {
    // Only a key that types something: Shift, the arrows or F1 alone type nothing.
    const QString typed = event->text();
    if (typed.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    Form_KeyPress(typed.front());
}

void StartupWindow::paintEvent(QPaintEvent*) {
    // The raised edge of a fixed dialog border: light above and left, dark below and
    // right.
    QPainter painter(this);
    const QPalette& colours = palette();
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> edges[] = {
        {QPalette::Light, QPalette::Shadow}, {QPalette::Midlight, QPalette::Dark}};
    for (int ring = 0; ring < kBorderPixels; ++ring) {
        const QRect edge = outer.adjusted(ring, ring, -ring, -ring);
        const auto [lit, shaded] = edges[ring];
        painter.setPen(colours.color(lit));
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(colours.color(shaded));
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
}

void StartupWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Closed some other way (Alt+F4 from the window manager): with no window left the
    // program ends, as it would with any last window.
    if (!handedOver_) {
        QCoreApplication::quit();
    }
}

} // namespace tarquela
