#include "startup/program_start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // `tarquela PATH` opens the run file at PATH: the desktop starts it so (Exec=tarquela %f).
    const QStringList arguments = QCoreApplication::arguments();
    const QString runPath = arguments.size() > 1 ? arguments.at(1) : QString();
    const auto windows = tarquela::openStartupWindow(runPath);
    return QApplication::exec();
}
