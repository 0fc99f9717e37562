#pragma once

// For the start-up probes: ends the process once the watched window is first painted,
// its children and the flush to the screen included (at the next turn of the event
// loop), skipping the teardown, which nobody waits for at start-up.

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <unistd.h>

namespace tarquela::bench {

class LeaveOnFirstPaint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, [] { _exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

} // namespace tarquela::bench
