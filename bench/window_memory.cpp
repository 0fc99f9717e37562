// Peak resident memory of the main window holding a given number of records. Run it
// with 0 and with N records: the difference divided by N is the cost of one record.
//
//   QT_QPA_PLATFORM=offscreen window_memory RECORDS

#include "window_driver.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The high-water mark of resident memory, in kB, as the kernel counts it.
long peakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int records = argc > 1 ? std::atoi(argv[1]) : 0;
    tarquela::LevelBook book;
    tarquela::MainWindow window(book);
    window.showMaximized();
    QApplication::processEvents();
    if (records > 0) {
        tarquela::bench::fillWindow(window, records);
    }
    QApplication::processEvents();
    std::printf("%ld\n", peakResidentKb());
    return 0;
}
