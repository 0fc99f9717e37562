#pragma once

// The window `Correcciones` (Edicion › Ver correcciones): the run's log of corrections
// in a read-only table, each change to a record already booked with its time, the
// record, its point, and the values before and after, as a checker reads a paper field
// book's struck-through readings. It stays open beside the main window and follows the
// document's change event: a line logged (an undo's included) or another run shown.

#include "document_change.h"

#include <QDialog>

class QLabel;
class QTableView;

namespace tarquela {

struct Run;
class CorrectionsModel;
class DocumentEvents;

class CorrectionsWindow : public QDialog {
    Q_OBJECT

public:
    // A view of the document `events` follows.
    explicit CorrectionsWindow(DocumentEvents& events, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CorrectionsWindow)

    // Shows the log as it is now, the latest line in sight.
    void showLog();

private:
    void documentChanged(const DocumentChange& change);

    const Run& run_;
    CorrectionsModel* model_;
    QLabel* summary_;
    QTableView* table_;
};

} // namespace tarquela
