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
    c_.frame = placeControl<FrameBox>(c_.client, QStringLiteral("Frame1"), {120, 0, 7080, 4050},
                                      QString());
    c_.sketch = new LevellingSketch(c_.frame);
    createLabels();
    placeOnScreen();
}

void StartupWindow::createLabels() {
    QWidget* frame = c_.frame;
    c_.title = placeLabel(frame, QStringLiteral("lblProductName"), kProgramTitle,
                          {1920, 480, 3210, 765}, legacyFont(kArial, 32.25, {.bold = true}));
    setTextColour(*c_.title, kNavy);

    // The maker's name on two lines, clear of the illustration to its right.
    c_.maker = placeLabel(frame, QStringLiteral("lblCompanyProduct"),
                          QString(kMakerName).replace(QLatin1Char(' '), QLatin1Char('\n')),
                          {1920, 1680, 1815, 435}, legacyFont(kArial, 18, {.bold = true}));
    // The name and the maker take the size of their text, unwrapped: the maker's name
    // breaks where it says.
    for (QLabel* caption : {c_.title, c_.maker}) {
        caption->setWordWrap(false);
        sizeToText(*caption);
    }

    const QFont small = legacyFont(kArial, 8.25);
    c_.copyright = placeLabel(frame, QStringLiteral("lblCopyright"), authorLine(),
                              {2400, 2640, 2775, 255}, small);
    c_.company = placeLabel(frame, QStringLiteral("lblCompany"), kCopyrightLine,
                            {2520, 2880, 2415, 255}, small);
    c_.contact = placeLabel(frame, QStringLiteral("Label1"),
                            kMakerName + tr(" · contacto: tarquela@example.org"),
                            {960, 3120, 5760, 435}, defaultControlFont());
    c_.warning = placeLabel(frame, QStringLiteral("lblWarning"), disclaimer(),
                            {240, 3600, 6615, 435}, small);

    c_.icon = placeControl<PictureBox>(frame, QStringLiteral("Image1"), {360, 3000, 495, 495},
                                       kIconPicture);
    c_.scene = placeControl<PictureBox>(frame, QStringLiteral("Image2"), {5160, 1320, 1710, 1680},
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
    c_.frame->installEventFilter(this);
    for (QWidget* control :
         std::initializer_list<QWidget*>{c_.title, c_.maker, c_.copyright, c_.company, c_.contact,
                                         c_.warning, c_.icon, c_.scene}) {
        control->installEventFilter(this);
    }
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
    // A click on the frame or on the maker's name hands over; the other labels take the
    // click and do nothing.
    if ((watched == c_.frame && completesClick(*event, *c_.frame)) ||
        (watched == c_.company && completesClick(*event, *c_.company))) {
        handOver();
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
    handOver();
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
