#pragma once

// Archivo, "&Imprimir": Qt's print preview of the level book. From it the surveyor
// prints, or prints to a PDF file through the print dialog; nothing is written unless
// the surveyor asks for it.

class QPrintPreviewDialog;
class QWidget;

namespace tarquela {

class RunDocument;

// The preview's objectName.
inline constexpr char kPrintPreviewName[] = "vistaPreliminar";

// Opens the preview over `parent` and returns at once; the preview deletes itself
// when closed. Window-modal: the run cannot change under the pages being previewed.
// `bookDigits` as in renderLevelBook.
QPrintPreviewDialog* openPrintPreview(QWidget& parent, const RunDocument& book, bool bookDigits);

} // namespace tarquela
