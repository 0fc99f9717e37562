#include "corrections/corrections_window.h"

#include "corrections/corrections_model.h"
#include "run.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tarquela {

CorrectionsWindow::CorrectionsWindow(const Run& run, QWidget* parent)
    : QDialog(parent), run_(run), model_(new CorrectionsModel(run, this)),
      summary_(new QLabel(this)), table_(new QTableView(this)) {
    setObjectName(QStringLiteral("Correcciones"));
    setWindowTitle(QStringLiteral("Correcciones de la libreta"));
    setAttribute(Qt::WA_DeleteOnClose);
    summary_->setObjectName(QStringLiteral("resumen"));

    table_->setObjectName(QStringLiteral("tablaCorrecciones"));
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Cerrar"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resize(820, 360);
    showLog();
}

void CorrectionsWindow::showLog() {
    model_->showLog();
    const std::size_t count = run_.corrections.size();
    summary_->setText(
        count == 0   ? QStringLiteral("La libreta no tiene correcciones.")
        : count == 1 ? QStringLiteral("1 corrección, la más reciente al final.")
                     : QStringLiteral("%1 correcciones, la más reciente al final.").arg(count));
    table_->resizeColumnsToContents();
    table_->scrollToBottom();
}

} // namespace tarquela
