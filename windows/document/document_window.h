#pragma once

// A window beside the main window that shows part of the run document (Cierre, Control
// de calidad): not modal, so that the surveyor books on while it is open; gone when it is
// closed; and the program ends with the main window whether or not it is open. It
// follows the document's one change event, whoever made the change: a change that
// concerns it is shown at once while the window is shown, and while it is hidden only
// marks it stale, to be shown when it is shown again (a hidden window does no work for
// a booking).

#include "document_change.h"

#include <QDialog>
#include <QLineEdit>

#include <functional>

namespace tarquela {

class DocumentEvents;
class RunDocument;

class DocumentWindow : public QDialog {
    Q_OBJECT

public:
    ~DocumentWindow() override;
    Q_DISABLE_COPY_MOVE(DocumentWindow)

protected:
    // Follows the document `events` tells of; `name` is its objectName.
    DocumentWindow(DocumentEvents& events, const QString& name, QWidget* parent);

    RunDocument& document() const;
    // The document's events, and how the windows write its numbers (display()).
    DocumentEvents& events() const { return events_; }

    // Whether `change` concerns what the window shows; it may take note of what changed
    // (from which record on), shown or not.
    virtual bool takeChange(const DocumentChange& change) = 0;
    // Shows what the document holds now.
    virtual void refresh() = 0;

    void showEvent(QShowEvent* event) override;

    // Gives the document what `box` holds as the surveyor leaves it (`take`), through a
    // context that goes with this window's members, before its controls: a box that
    // loses the focus as the window is taken apart reaches neither the window nor its
    // document, both gone by then.
    void takeWhenLeft(QLineEdit* box, std::function<void()> take) {
        connect(box, &QLineEdit::editingFinished, &handovers_, std::move(take));
    }

private:
    void documentChanged(const DocumentChange& change);

    DocumentEvents& events_;
    bool stale_ = true;
    QObject handovers_;
};

} // namespace tarquela
