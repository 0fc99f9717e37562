// Peak resident memory of the main window holding a given number of records, opened
// from their run file. Run it with 0 and with N records: the difference divided by N
// is the cost of one record. The file is made beforehand by another run of it, so that
// making it adds nothing to the peak:
//
//   QT_QPA_PLATFORM=offscreen window_memory make RECORDS
//   QT_QPA_PLATFORM=offscreen window_memory RECORDS

#include "private_home.h"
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
    const tarquela::PrivateHome home(std::filesystem::current_path());
    QApplication app(argc, argv);
    if (argc > 2 && std::string(argv[1]) == "make") {
        tarquela::bench::runFile(std::atoi(argv[2]));
        return 0;
    }
    const int records = argc > 1 ? std::atoi(argv[1]) : 0;
    tarquela::MainWindow window;
    window.showMaximized();
    QApplication::processEvents();
    if (records > 0) {
        tarquela::bench::openInWindow(window, tarquela::bench::runFilePath(records));
    }
    QApplication::processEvents();
    std::printf("%ld\n", peakResidentKb());
    return 0;
}
