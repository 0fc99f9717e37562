#pragma once

// The file dialogs of the Archivo menu: which run file to open, where to save the run,
// and which file to import. The main window asks through these functions, so that a
// test can answer in the dialogs' place.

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
    // The file to import, starting in `folder`; an empty text on cancel.
    std::function<QString(QWidget* parent, const QString& folder)> fileToImport;
};

// Qt's file dialogs, showing run files (*.tarquela) first, or for an import the files
// digital levels write.
RunFileChooser fileDialogs();

} // namespace tarquela
