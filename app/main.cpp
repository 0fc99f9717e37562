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
    // The start-up card waits for a key or a click, then hands over to the main
    // window, which loads and opens maximised. The program ends when its last window
    // closes.
    tarquela::StartupWindow startup([&book, &window] {
        window = std::make_unique<tarquela::MainWindow>(book);
        window->show();
        // The card had the keyboard; the book takes it over.
        window->activateWindow();
    });
    startup.show();
    startup.activateWindow();
    return QApplication::exec();
}
