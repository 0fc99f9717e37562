#pragma once

// A date box that Tab leaves, as every other box of a dialog: Qt's own steps through
// day, month and year first, and what the surveyor typed next went into the date. The
// arrows (and typing the separator) still move between its parts.

#include <QDateEdit>

namespace tarquela {

class DateBox : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

} // namespace tarquela
