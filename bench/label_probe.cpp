// A second floor under Tarquela's start-up: a Qt Widgets program whose one window
// shows one line of text. Text is what costs at start-up (the font configuration is
// read and glyphs are drawn), and any window with a word on it pays that.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <unistd.h>

namespace {

class LeaveOnFirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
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
    QLabel window(QStringLiteral("Tarquela"));
    LeaveOnFirstPaint leave;
    window.installEventFilter(&leave);
    window.resize(485, 277);
    window.show();
    return QApplication::exec();
}
