// Starts as the program does and leaves the moment the start-up card is first
// painted: the start-up time of Tarquela, measured from outside by startup_bench.

#include "level_book.h"
#include "main_window.h"
#include "pictures.h"
#include "startup_window.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <memory>
#include <unistd.h>

namespace {

// Leaves once the watched window is first painted, skipping the program's teardown,
// which the surveyor does not wait for at start-up.
class LeaveOnFirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            // Leave once this paint, its children's and the flush to the screen are
            // done: at the next turn of the event loop.
            painted_ = true;
            QTimer::singleShot(0, [] { _exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(tarquela::programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("tarquela"));

    tarquela::LevelBook book;
    std::unique_ptr<tarquela::MainWindow> window;
    tarquela::StartupWindow startup([&book, &window] {
        window = std::make_unique<tarquela::MainWindow>(book);
        window->show();
    });
    LeaveOnFirstPaint leave;
    startup.installEventFilter(&leave);
    startup.show();
    startup.activateWindow();
    return QApplication::exec();
}
