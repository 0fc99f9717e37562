#pragma once

// Message boxes in window tests: a box is modal and would block a test for good, so a
// test that expects one closes it from a timer, and a watchdog closes (and fails on)
// any box nobody expected.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace tarquela {

// What a message box said while it was open.
struct SeenBox {
    std::string objectName;
    std::string title;
    std::string text;
    std::string detail; // the second line, which says which box is wrong and why
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;

    bool operator==(const SeenBox&) const = default;
};

inline void PrintTo(const SeenBox& box, std::ostream* out) {
    *out << box.objectName << " [" << box.title << "] " << box.text << " / " << box.detail
         << ", icon " << box.icon << ", " << box.buttons << " button(s)";
}

// Runs `act`, which is expected to open a message box, and closes the box with its OK
// button. Nothing when no box opened. A question about a reading that looks wrong (the
// run going on past its last point) is answered "book it" on the way: the box after it
// is the one seen.
template <class Action> std::optional<SeenBox> closeMessageBoxDuring(QObject* context, Action act) {
    std::optional<SeenBox> seen;
    std::function<void()> look;
    look = [&seen, &look, context] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        if (box->objectName() == QLatin1String("dudaLectura")) {
            QTimer::singleShot(0, context, look);
            box->button(QMessageBox::Yes)->click();
            return;
        }
        seen = SeenBox{box->objectName().toStdString(),
                       box->windowTitle().toStdString(),
                       box->text().toStdString(),
                       box->informativeText().toStdString(),
                       box->icon(),
                       static_cast<int>(box->buttons().size())};
        box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(0, context, look);
    act();
    QCoreApplication::processEvents(); // lets the timer go when no box blocked
    return seen;
}

// Runs `act`, after which a message box is expected, perhaps only once the event loop
// has run (a box shown after the focus change that caused it), and answers it with
// `button`. Nothing when no box opened within thirty seconds (a bound for a loaded
// machine: the box ends the wait).
template <class Action>
std::optional<SeenBox> answerMessageBoxAfter(QObject* context, Action act,
                                             QMessageBox::StandardButton button = QMessageBox::Ok) {
    std::optional<SeenBox> seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, context, [&seen, &poll, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || seen) {
            return;
        }
        seen = SeenBox{box->objectName().toStdString(),
                       box->windowTitle().toStdString(),
                       box->text().toStdString(),
                       box->informativeText().toStdString(),
                       box->icon(),
                       static_cast<int>(box->buttons().size())};
        poll.stop();
        box->button(button)->click();
    });
    poll.start(5);
    act();
    static_cast<void>(QTest::qWaitFor([&seen] { return seen.has_value(); }, 30000));
    return seen;
}

// A box is unexpected when it is still open a whole tick after the watchdog first saw
// it: an expected box is answered within milliseconds, but on a loaded machine the
// watchdog's tick may come before the answering timer's, the moment the box opens.
inline void watchForUnexpectedBoxes(QTimer& watchdog, QObject* context) {
    QObject::connect(&watchdog, &QTimer::timeout, context,
                     [seenBefore = QPointer<QMessageBox>()]() mutable {
                         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         if (!box || box != seenBefore) {
                             seenBefore = box;
                             return;
                         }
                         ADD_FAILURE() << "unexpected message: " << box->text().toStdString();
                         box->reject();
                         seenBefore = nullptr;
                     });
    watchdog.start(200);
}

} // namespace tarquela
