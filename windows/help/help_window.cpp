#include "help/help_window.h"

#include "controls/legacy_fonts.h"
#include "controls/program_texts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tarquela {

QString helpPage() {
    return HelpWindow::tr("qrc:/tarquela/ayuda.html");
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Informacion"));
    setWindowTitle(tr("Información de ") + kProgramTitle);
    setAttribute(Qt::WA_DeleteOnClose);
    // The program ends with the main window, whether or not this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);

    txtAyuda_ = new QTextBrowser;
    txtAyuda_->setObjectName(QStringLiteral("txtAyuda"));
    txtAyuda_->setFont(legacyFont(QStringLiteral("Tahoma"), 10));
    txtAyuda_->setOpenLinks(false);
    txtAyuda_->setSource(QUrl(helpPage()));

    cmdCerrar_ = new QPushButton(tr("&Cerrar"));
    cmdCerrar_->setObjectName(QStringLiteral("cmdCerrar"));
    connect(cmdCerrar_, &QPushButton::clicked, this, &HelpWindow::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCerrar_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtAyuda_, 1);
    layout->addLayout(buttons);
    resize(660, 600);
}

} // namespace tarquela
