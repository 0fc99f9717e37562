// Starts as the program does and leaves the moment the start-up card is first
// painted: the start-up time of Tarquela, measured from outside by startup_bench.

#include "leave_on_first_paint.h"
#include "level_book.h"
#include "main_window.h"
#include "pictures.h"
#include "startup_window.h"

#include <QApplication>

#include <memory>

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
    tarquela::bench::LeaveOnFirstPaint leave;
    startup.installEventFilter(&leave);
    startup.show();
    startup.activateWindow();
    return QApplication::exec();
}
