#include "document/document_window.h"

#include "document/document_events.h"
#include "controls/legacy_fonts.h"

namespace tarquela {

RunDocument& DocumentWindow::document() const {
    return events_.document();
}

DocumentWindow::DocumentWindow(DocumentEvents& events, const QString& name, QWidget* parent)
    : QDialog(parent), events_(events) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);
    setFont(defaultControlFont());
    connect(&events, &DocumentEvents::changed, this, &DocumentWindow::documentChanged);
}

DocumentWindow::~DocumentWindow() = default;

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
