#include "reader_texts.h"

#include "book_language.h"
#include "source_text.h"

namespace tarquela::exchange {

std::string continuedLineNote(int fileLine) {
    return said(TARQUELA_TRANSLATE_NOOP(
                    "tarquela",
                    "La línea se interrumpió y sigue en la línea %1 del archivo: se importa "
                    "como una sola."),
                {std::to_string(fileLine)});
}

std::string exactValueExpected() {
    return said(TARQUELA_TRANSLATE_NOOP(
        "tarquela", "un valor que la libreta pueda calcular exactamente (18 cifras)"));
}

std::string exactRangeExpected() {
    return said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                        "que las lecturas y cotas quedaran dentro del rango de "
                                        "cálculo exacto de la libreta (18 cifras)"));
}

std::string oneReadingExpected() {
    return said(TARQUELA_TRANSLATE_NOOP("tarquela", "una sola lectura en el registro"));
}

} // namespace tarquela::exchange
