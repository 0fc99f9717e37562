#pragma once

// Says why the level book refused an entry: a modal message box with one OK button.

#include "run_document.h"

#include <QString>

class QWidget;

namespace tarquela {

// The object name of the box, for whoever needs to find it while it is open.
inline const QString kRefusalBoxName = QStringLiteral("refusal");

void showRefusal(QWidget* parent, const Message& message);

} // namespace tarquela
