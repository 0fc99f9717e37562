// The floor under Tarquela's start-up: a Qt Widgets program that shows one empty
// window and leaves the moment it is first painted.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace {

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
    QWidget window;
    LeaveOnFirstPaint leave;
    window.installEventFilter(&leave);
    window.resize(485, 277); // the start-up card's size at 96 DPI
    window.show();
    return QApplication::exec();
}
