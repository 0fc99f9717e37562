// A second floor under Tarquela's start-up: a Qt Widgets program whose one window
// shows one line of text. Text is what costs at start-up (the font configuration is
// read and glyphs are drawn), and any window with a word on it pays that.

#include "leave_on_first_paint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Tarquela"));
    tarquela::bench::LeaveOnFirstPaint leave;
    window.installEventFilter(&leave);
    window.resize(485, 277);
    window.show();
    return QApplication::exec();
}
