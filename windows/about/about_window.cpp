#include "about/about_window.h"

#include "controls/legacy_fonts.h"
#include "controls/picture_box.h"
#include "controls/pictures.h"
#include "controls/placed_controls.h"
#include "controls/program_colours.h"
#include "controls/program_texts.h"
#include "controls/twips.h"

#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

namespace tarquela {
namespace {

const QString kStylus = QStringLiteral("Stylus BT");

QLabel* label(QWidget* parent, const QString& name, const QString& text, const TwipsRect& where,
              const QFont& font = defaultControlFont()) {
    return placeLabel(parent, name, text, where, font);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const TwipsRect& where) {
    return placeButton(parent, name, caption, where, defaultControlFont());
}

} // namespace

AboutWindow::AboutWindow(SystemInfoLauncher launcher, QWidget* parent)
    // A tool window: fixed border, no minimise or maximise button, not in the taskbar.
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      launcher_(std::move(launcher)) {
    createControls();
    connectCommands();
    showTitle();
}

void AboutWindow::createControls() {
    setObjectName(QStringLiteral("Acercade"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A tool window does not keep the program running by default; this one does, so
    // that leaving the main window with its "Salir" button leaves it open.
    setAttribute(Qt::WA_QuitOnClose);
    setModal(false);
    setWindowIcon(programIcon());
    setFont(legacyFont(kStylus, 8.25));
    const QRect where = pixelRect({3570, 2715, 5865, 3735}, *this);
    setFixedSize(where.size());
    move(where.topLeft());

    c_.title = label(this, QStringLiteral("lblTitle"), QString(), {120, 240, 3885, 480},
                     legacyFont(kStylus, 18, {.bold = true}));
    setTextColour(*c_.title, kNavy);
    c_.version = label(this, QStringLiteral("lblVersion"),
                       kCopyrightLine + QLatin1Char('\n') + authorLine(), {120, 780, 3765, 825});
    c_.description = label(this, QStringLiteral("lblDescription"),
                           tr("Libreta de campo topográfica para la nivelación compuesta por el "
                              "método de la altura instrumental."),
                           {120, 1680, 3645, 810});
    c_.contourMap = placeControl<PictureBox>(this, QStringLiteral("Image1"),
                                             {4080, 120, 1575, 2175}, kContourMap);
    c_.scene = placeControl<PictureBox>(this, QStringLiteral("Image2"), {4200, 480, 1440, 1890},
                                        kSceneIllustration);
    c_.disclaimer =
        label(this, QStringLiteral("lblDisclaimer"), disclaimer(), {255, 2625, 3390, 825});
    setTextColour(*c_.disclaimer, Qt::black);

    c_.okButton = button(this, QStringLiteral("cmdOK"), tr("Aceptar"), {3600, 2520, 2085, 465});
    c_.okButton->setDefault(true);
    c_.systemInfoButton = button(this, QStringLiteral("cmdSysInfo"),
                                 tr("&Información del Sistema..."), {3600, 3075, 2085, 465});
    setTabOrder(c_.okButton, c_.systemInfoButton);
    c_.okButton->setFocus(Qt::OtherFocusReason);
}

void AboutWindow::connectCommands() {
    connect(c_.okButton, &QPushButton::clicked, this, &AboutWindow::close);
    connect(c_.systemInfoButton, &QPushButton::clicked, this, &AboutWindow::startSystemInformation);
    // Esc needs no connection: a dialog's cancel key closes it, as "Aceptar" does.
}

void AboutWindow::showTitle() {
    setWindowTitle(tr("Acerca de ") + kProgramTitle);
    c_.title->setText(kProgramTitle);
}

void AboutWindow::startSystemInformation() {
    const std::optional<std::string> tool = launcher_.findTool();
    if (!tool || !launcher_.start(*tool)) {
        showSystemInformationUnavailable();
    }
}

void AboutWindow::showSystemInformationUnavailable() {
    QMessageBox box(QMessageBox::NoIcon, kProgramTitle,
                    tr("System Information Is Unavailable At This Time"), QMessageBox::Ok, this);
    box.setObjectName(kSysInfoUnavailableBoxName);
    box.exec();
}

void AboutWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // An etched rule across the window: a grey line with a white one under it.
    QPainter painter(this);
    const auto x = [this](int twips) { return twipsToPixels(twips, logicalDpiX()); };
    const auto y = [this](int twips) { return twipsToPixels(twips, logicalDpiY()); };
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(x(90), y(2445), x(5040), y(2445));
    // Two pixels wide, lying under the grey line rather than across it.
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
    const double below = y(2460) + 1.0;
    painter.drawLine(QLineF(x(105), below, x(5040), below));
}

} // namespace tarquela
