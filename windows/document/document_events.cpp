#include "document/document_events.h"

#include "run_document.h"

namespace tarquela {

DocumentEvents::DocumentEvents(RunDocument& document, QObject* parent)
    : QObject(parent), document_(document) {
    document_.addObserver(this);
}

DocumentEvents::~DocumentEvents() {
    document_.removeObserver(this);
}

NumberDisplay DocumentEvents::display() const {
    return numberDisplay(document_.run(), document_.reduction(), bookDigits_);
}

void DocumentEvents::setBookDigits(bool bookDigits) {
    if (bookDigits == bookDigits_) {
        return;
    }
    bookDigits_ = bookDigits;
    DocumentChange change;
    change.display = true;
    emit changed(change);
}

LevelTable DocumentEvents::table() const {
    return LevelTable(document_.run(), document_.reduction(), document_.correctedElevations(),
                      document_.pendingNumbered(), display());
}

void DocumentEvents::documentChanged(const DocumentChange& change) {
    emit changed(change);
}

void DocumentEvents::documentChanging(const RowsComing& coming) {
    emit changing(coming);
}

} // namespace tarquela
