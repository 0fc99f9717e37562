#pragma once

// The start-up card `Tarqinicial`: the program's name, its maker's lines, a disclaimer
// and a line drawing of a levelling set-up. It waits for the surveyor, with no timer:
// a key that types a character, a click on the frame's background or on the copyright
// line closes it and opens the main window. Clicks on the other labels and on the
// pictures do nothing.

#include <QWidget>

#include <functional>

class QLabel;

namespace tarquela {

class FrameBox;
class LevellingSketch;
class PictureBox;

class StartupWindow : public QWidget {
    Q_OBJECT

public:
    // Creates and shows the main window; called once, after the card has closed.
    using OpenMainWindow = std::function<void()>;

    explicit StartupWindow(OpenMainWindow openMainWindow, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(StartupWindow)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Controls {
        QWidget* client = nullptr;
        FrameBox* frame = nullptr; // Frame1
        LevellingSketch* sketch = nullptr;
        QLabel* title = nullptr;     // lblProductName
        QLabel* maker = nullptr;     // lblCompanyProduct
        QLabel* copyright = nullptr; // lblCopyright
        QLabel* company = nullptr;   // lblCompany
        QLabel* contact = nullptr;   // Label1
        QLabel* warning = nullptr;   // lblWarning
        PictureBox* icon = nullptr;  // Image1
        PictureBox* scene = nullptr; // Image2
    };

    void createControls();
    void createLabels();
    void placeOnScreen();
    void watchClicks();
    void handOver();

    OpenMainWindow openMainWindow_;
    bool handedOver_ = false;
    Controls c_;
};

} // namespace tarquela
