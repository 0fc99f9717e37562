// Starts as the program does and leaves the moment the start-up card is first
// painted: the start-up time of Tarquela, measured from outside by startup_bench.

#include "leave_on_first_paint.h"
#include "startup/program_start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Watches the card from before it is shown, through the application, which sees
    // every event first.
    tarquela::bench::LeaveOnFirstPaint leave(QStringLiteral("Tarqinicial"));
    app.installEventFilter(&leave);
    const auto windows = tarquela::openStartupWindow();
    return QApplication::exec();
}
