#pragma once

// The file dialogs of the Archivo menu: which run file to open, and where to save the
// run. The main window asks through these two functions, so that a test can answer in
// the dialogs' place.

#include <QString>

#include <functional>

class QWidget;

namespace tarquela {

struct RunFileChooser {
    // The file to open, starting in `folder`; an empty text when the surveyor cancels.
    std::function<QString(QWidget* parent, const QString& folder)> fileToOpen;
    // Where to save the run, starting at `suggested`; an empty text on cancel. Whether
    // to replace a file already there is asked by the window, not here.
    std::function<QString(QWidget* parent, const QString& suggested)> fileToSave;
};

// Qt's file dialogs, showing run files (*.tarquela) first.
RunFileChooser fileDialogs();

} // namespace tarquela
