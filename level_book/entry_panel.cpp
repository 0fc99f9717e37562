#include "entry_panel.h"

namespace tarquela {

std::string EntryPanel::nextRecordCaption(int record) {
    return "Registro N° " + std::to_string(record);
}

void EntryPanel::clearEntryBoxes() {
    for (TextBox* box : {&TPunto, &TXTPUNTO, &TVAT, &TXTVI, &VAD}) {
        box->text.clear();
    }
}

} // namespace tarquela
