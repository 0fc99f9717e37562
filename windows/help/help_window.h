#pragma once

// Ayuda, "Informacion": the window `Informacion`, a short guide to Tarquela in Spanish:
// how a run is booked, the keys, corrections, closing a run and where runs are kept.
// The text lives in one place, the resource ayuda.html, so that it is written and read
// as a page rather than as strings in code. Not modal; one at a time; "Cerrar" or Esc
// closes and destroys it.

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace tarquela {

// Where the help text is kept.
inline const QString kHelpPage = QStringLiteral("qrc:/tarquela/ayuda.html");
// The page in the interface's language (its English translation names help_en.html).
QString helpPage();

class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(HelpWindow)

private:
    QTextBrowser* txtAyuda_ = nullptr;
    QPushButton* cmdCerrar_ = nullptr;
};

} // namespace tarquela
