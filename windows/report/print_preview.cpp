#include "report/print_preview.h"

#include "report/level_book_report.h"
#include "report/printed_text.h"

#include <QDate>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace tarquela {

QPrintPreviewDialog* openPrintPreview(QWidget& parent, const RunDocument& book, bool bookDigits) {
    auto* preview = new QPrintPreviewDialog(&parent);
    preview->setObjectName(QString::fromLatin1(kPrintPreviewName));
    preview->setWindowTitle(report::PrintedBook::tr("Imprimir libreta de nivelación"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->printer()->setDocName(report::PrintedBook::tr("Libreta de nivelación"));
    // The preview asks for the pages again whenever the paper changes, and once more
    // for the printer or PDF file the surveyor picks.
    QObject::connect(
        preview, &QPrintPreviewDialog::paintRequested, preview,
        [&book, bookDigits](QPrinter* printer) {
            renderLevelBook(book, bookDigits, *printer, QDate::currentDate());
        });
    preview->open();
    return preview;
}

} // namespace tarquela
