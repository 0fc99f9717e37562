#pragma once

// For the start-up probes: ends the process once the watched window is first painted,
// its children and the flush to the screen included (at the next turn of the event
// loop), skipping the teardown, which nobody waits for at start-up.

#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>

#include <unistd.h>

namespace tarquela::bench {

class LeaveOnFirstPaint : public QObject {
public:
    LeaveOnFirstPaint() = default;
    // Installed on the application: watches only the window of that object name.
    explicit LeaveOnFirstPaint(QString windowName) : windowName_(std::move(windowName)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_ &&
            (windowName_.isEmpty() || watched->objectName() == windowName_)) {
            painted_ = true;
            QTimer::singleShot(0, [] { _exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString windowName_;
    bool painted_ = false;
};

} // namespace tarquela::bench
