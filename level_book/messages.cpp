#include "messages.h"

#include "book_language.h"
#include "level_table.h"
#include "source_text.h"

namespace tarquela {

Message notNumericMessage(std::string detail) {
    return {said(TARQUELA_TRANSLATE_NOOP(
                "tarquela", "Por favor Escriba  valor numericos en los cuadro de Texto")),
            said(TARQUELA_TRANSLATE_NOOP("tarquela", "error")), std::move(detail)};
}

Message benchMarkFirstMessage() {
    return {
        said(TARQUELA_TRANSLATE_NOOP("tarquela", "Primero registre la vista atrás en el BM")),
        said(TARQUELA_TRANSLATE_NOOP("tarquela", "error")),
        said(TARQUELA_TRANSLATE_NOOP("tarquela", "Una vista intermedia se lee desde una estación: "
                                                 "registre antes el BM con su vista atrás."))};
}

Message soundnessMessage(std::string detail) {
    return {said(TARQUELA_TRANSLATE_NOOP("tarquela", "El cambio dejaría la libreta sin sentido")),
            said(TARQUELA_TRANSLATE_NOOP("tarquela", "error")), std::move(detail)};
}

Message noSuchRecordMessage(long long record, std::size_t records) {
    const std::string number = std::to_string(record);
    return soundnessMessage(
        records == 1
            ? said(TARQUELA_TRANSLATE_NOOP(
                       "tarquela", "No existe el registro %1: la libreta tiene 1 registro."),
                   {number})
            : said(TARQUELA_TRANSLATE_NOOP(
                       "tarquela", "No existe el registro %1: la libreta tiene %2 registros."),
                   {number, std::to_string(records)}));
}

Message readOnlyCellMessage(std::string detail) {
    return {said(TARQUELA_TRANSLATE_NOOP("tarquela", "Esa celda no se puede corregir")),
            said(TARQUELA_TRANSLATE_NOOP("tarquela", "error")), std::move(detail)};
}

Message noRecordSelectedMessage(RecordCommand command) {
    return {said(TARQUELA_TRANSLATE_NOOP("tarquela", "Seleccione un registro en la libreta")),
            said(TARQUELA_TRANSLATE_NOOP("tarquela", "error")),
            said(command == RecordCommand::InsertBefore
                     ? TARQUELA_TRANSLATE_NOOP("tarquela",
                                               "Haga clic en el registro antes del que se inserta.")
                     : TARQUELA_TRANSLATE_NOOP("tarquela",
                                               "Haga clic en el registro que se elimina."))};
}

std::string shortened(std::string_view text) {
    constexpr std::size_t kShown = 40;
    std::size_t cut = text.size() < kShown ? text.size() : kShown;
    // Never half a character: back off to the start of the one that is cut.
    while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(text.substr(0, cut)) + (cut < text.size() ? "…" : "");
}

std::string quoted(std::string_view text) {
    return "«" + shortened(text) + "»";
}

std::string readingFaultDetail(std::string_view box, std::string_view text, ReadingFault fault,
                               std::string_view what) {
    return fault == ReadingFault::OutOfRange
               ? said(
                     TARQUELA_TRANSLATE_NOOP(
                         "tarquela",
                         "%1: %2 tiene más cifras de las que la libreta calcula exactamente (18)."),
                     {boxSaid(box), quoted(text)})
               : said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1: %2 no es %3."),
                      {boxSaid(box), quoted(text), said(what)});
}

} // namespace tarquela
