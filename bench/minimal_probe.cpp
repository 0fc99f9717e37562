// The floor under Tarquela's start-up: a Qt Widgets program that shows one empty
// window and leaves the moment it is first painted.

#include "leave_on_first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    tarquela::bench::LeaveOnFirstPaint leave;
    window.installEventFilter(&leave);
    window.resize(485, 277); // the start-up card's size at 96 DPI
    window.show();
    return QApplication::exec();
}
