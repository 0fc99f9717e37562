#include "document/document_window.h"

#include "document/document_events.h"
#include "controls/legacy_fonts.h"

namespace tarquela {

DocumentWindow::DocumentWindow(DocumentEvents& events, const QString& name, QWidget* parent)
    : QDialog(parent), document_(events.document()) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);
    setFont(defaultControlFont());
    connect(&events, &DocumentEvents::changed, this, &DocumentWindow::documentChanged);
}

// A box hands over what was typed when it loses the focus, which it also does while the
// window is being taken apart, when the window it would hand it to is gone: the
// controls are cut off from the window first.
DocumentWindow::~DocumentWindow() {
    const auto controls = findChildren<QObject*>();
    for (QObject* control : controls) {
        control->disconnect(this);
    }
}

void DocumentWindow::documentChanged(const DocumentChange& change) {
    if (!takeChange(change)) {
        return;
    }
    stale_ = true;
    if (isVisible()) {
        stale_ = false;
        refresh();
    }
}

void DocumentWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (stale_) {
        stale_ = false;
        refresh();
    }
}

} // namespace tarquela
