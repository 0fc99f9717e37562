#pragma once

// Tells when a watched box loses the focus to another control of its window: a box whose
// text is given to the document as the surveyor leaves it. The focus that leaves for a
// menu or another window comes back to the box, and tells nothing.
//
// A window keeps its watcher as a member, which goes before the window's widgets: a box
// that loses the focus as the window is taken apart is watched by nobody by then (an
// event filter that is gone is left out), so nothing reaches a document already gone.

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>

#include <functional>

namespace tarquela {

class FocusOutWatcher final : public QObject {
public:
    using Left = std::function<void(QLineEdit& box)>;

    void watch(QLineEdit* box) { box->installEventFilter(this); }
    void onLeft(Left left) { left_ = std::move(left); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && left_) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            auto* box = qobject_cast<QLineEdit*>(watched);
            if (box && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                left_(*box);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Left left_;
};

} // namespace tarquela
