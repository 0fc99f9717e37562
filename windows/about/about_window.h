#pragma once

// The About window `Acercade`: the program's title, its copyright, author and
// description lines, a disclaimer, and a button that starts the operating system's
// system-information tool. It does not block the main window; "Aceptar" (also Enter
// and Esc) closes and destroys it, so the next opening loads it afresh.

#include "about/system_info_launcher.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tarquela {

class PictureBox;

// The object name of the message shown when there is no system-information tool.
inline const QString kSysInfoUnavailableBoxName = QStringLiteral("sysInfoUnavailable");

class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(SystemInfoLauncher launcher = SystemInfoLauncher::forThisMachine(),
                         QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AboutWindow)

    // The system-information button: starts the operating system's tool, or says that
    // it is unavailable.
    void startSystemInformation();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The controls by role (objectNames in brackets).
    struct Controls {
        QLabel* title = nullptr;                 // lblTitle
        QLabel* version = nullptr;               // lblVersion
        QLabel* description = nullptr;           // lblDescription
        PictureBox* contourMap = nullptr;        // Image1
        PictureBox* scene = nullptr;             // Image2
        QLabel* disclaimer = nullptr;            // lblDisclaimer
        QPushButton* okButton = nullptr;         // cmdOK
        QPushButton* systemInfoButton = nullptr; // cmdSysInfo
    };

    void createControls();
    void connectCommands();
    // The caption and the title line: the program's title.
    void showTitle();
    void showSystemInformationUnavailable();

    SystemInfoLauncher launcher_;
    Controls c_;
};

} // namespace tarquela
