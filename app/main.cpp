#include "level_book.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tarquela::LevelBook book;
    // Until the start-up window exists the main window opens directly; it opens
    // maximised by itself. The program ends when its last window closes.
    tarquela::MainWindow window(book);
    window.show();
    return QApplication::exec();
}
