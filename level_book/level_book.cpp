#include "level_book.h"

namespace tarquela {
namespace {

// Order of the results kept for each record.
enum ResultField : std::size_t { kText3, kDesnivel, kSumBacksights, kSumForesights, kResultCount };

} // namespace

Message notNumericMessage() {
    return {"Por favor Escriba  valor numericos en los cuadro de Texto", "error",
            MessageIcon::Critical};
}

Message benchMarkFirstMessage() {
    return {"Primero registre la vista atrás en el BM", "error", MessageIcon::Critical};
}

LevelBook::LevelBook() = default;

void LevelBook::Form_Load() {
    // The run opens on the bench mark, which is booked as a turning point with its
    // backsight only.
    panel_.TPunto.enabled = true;
    panel_.TVAT.enabled = true;
    panel_.VAD.enabled = false;
    panel_.TXTPUNTO.enabled = false;
    panel_.TXTVI.enabled = false;
    panel_.Shape1.visible = true;
    panel_.Shape1.fill = kLampOn;
    panel_.Shape2.fill = kLampOff;
    Optcambio_Click();
    table_.initialise();
    resultsBefore_.clear();
}

void LevelBook::Optcambio_Click() {
    panel_.mode = EntryMode::TurningPoint;
    panel_.tabOrder = {EntryControl::TPunto,    EntryControl::TVAT,     EntryControl::VAD,
                       EntryControl::Cmdañadir, EntryControl::TXTPUNTO, EntryControl::TXTVI};
    Vistaocambio();
}

void LevelBook::optVI_Click() {
    panel_.mode = EntryMode::IntermediateSight;
    panel_.tabOrder = {EntryControl::TXTPUNTO, EntryControl::TXTVI, EntryControl::Cmdañadir,
                       EntryControl::TPunto,   EntryControl::TVAT,  EntryControl::VAD};
    Vistaocambio();
}

void LevelBook::Vistaocambio() {
    const bool turningPoint = panel_.mode == EntryMode::TurningPoint;
    panel_.TPunto.enabled = turningPoint;
    panel_.TVAT.enabled = turningPoint;
    panel_.VAD.enabled = turningPoint;
    panel_.TXTPUNTO.enabled = !turningPoint;
    panel_.TXTVI.enabled = !turningPoint;
    Lamp& active = turningPoint ? panel_.Shape1 : panel_.Shape2;
    Lamp& other = turningPoint ? panel_.Shape2 : panel_.Shape1;
    active.visible = true;
    active.fill = kLampOn;
    other.fill = kLampOff;
    panel_.clearEntryBoxes();
}

PackedTexts LevelBook::resultsNow() const {
    static_assert(kText3 == 0 && kDesnivel == 1 && kSumBacksights == 2 && kSumForesights == 3);
    return PackedTexts{panel_.Text3.text, panel_.txtDesnivel.text, panel_.TXTSVATRAS.text,
                       panel_.TXTSVADEL.text};
}

void LevelBook::restoreResults(const PackedTexts& results, int pendingRow) {
    panel_.Text3.text = results.get(kText3);
    panel_.txtDesnivel.text = results.get(kDesnivel);
    panel_.TXTSVATRAS.text = results.get(kSumBacksights);
    panel_.TXTSVADEL.text = results.get(kSumForesights);
    // Before a record was booked the caption named that record's own number.
    panel_.NOTALB = EntryPanel::nextRecordCaption(pendingRow);
}

void LevelBook::Cmdborrar_Click() {
    // Deleting takes the last record out completely, results included, so that the
    // corrected entry is reduced from the height of instrument it was really read
    // from and its readings are not counted twice in the totals.
    if (table_.rowCount() > 2) {
        table_.setRowCount(table_.rowCount() - 1);
    }
    const int pending = table_.rowCount() - 1;
    for (int column = LevelTable::Point; column < LevelTable::kColumns; ++column) {
        table_.setCell(pending, column, "");
    }
    const auto kept = static_cast<std::size_t>(pending - 1);
    if (kept < resultsBefore_.size()) {
        restoreResults(resultsBefore_[kept], pending);
        resultsBefore_.resize(kept, PackedTexts(kResultCount));
    } else {
        // Only on an empty book: back to the start state.
        restoreResults(PackedTexts(kResultCount), pending);
    }
}

void LevelBook::rememberResultsBefore(int pendingRow) {
    const auto kept = static_cast<std::size_t>(pendingRow - 1);
    if (resultsBefore_.size() > kept) {
        resultsBefore_.resize(kept, PackedTexts(kResultCount));
    }
    resultsBefore_.push_back(resultsNow());
}

} // namespace tarquela
