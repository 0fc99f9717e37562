#pragma once

// The run document's one change event as a Qt signal. The document (Qt-free) tells its
// observers of each change once; this adapter re-emits it, so that every window that
// shows the document (the grid's model, Cierre, Correcciones, the main window's caption,
// results and undo items) connects to one signal with a context object and follows
// what the event names.
//
// It also keeps how those windows write the run's numbers (the field book's digits or
// the general number text): a choice of the windows, not of the run, which the level
// book does not hold. A new choice is told as a change of the display, so that every
// view writes its numbers again; nothing is kept or put on the history.

#include "document_change.h"
#include "level_table.h"
#include "number_display.h"

#include <QObject>

namespace tarquela {

class RunDocument;

class DocumentEvents : public QObject, private DocumentObserver {
    Q_OBJECT

public:
    // Follows `document`, which must outlive it.
    explicit DocumentEvents(RunDocument& document, QObject* parent = nullptr);
    ~DocumentEvents() override;
    Q_DISABLE_COPY_MOVE(DocumentEvents)

    RunDocument& document() const { return document_; }

    // How the windows write numbers now: the chosen digits, to the run's places.
    NumberDisplay display() const;
    void setBookDigits(bool bookDigits);
    // The document's run as the grid and the paper show it, written as display() says.
    // A view of the document for the moment: made again for each use.
    LevelTable table() const;

signals:
    void changed(const tarquela::DocumentChange& change);
    // Records about to be inserted or removed at one place (document_change.h).
    void changing(const tarquela::RowsComing& coming);

private:
    void documentChanged(const DocumentChange& change) override;
    void documentChanging(const RowsComing& coming) override;

    RunDocument& document_;
    bool bookDigits_ = false;
};

} // namespace tarquela
