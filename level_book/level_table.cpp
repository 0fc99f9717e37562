#include "level_table.h"

#include <cassert>

namespace tarquela {
namespace {

constexpr std::array<std::string_view, LevelTable::kColumns> kHeadings = {
    "Registro",          "Punto", "Vista Atras (+)", "Vista Intermedia (-)", "Vista Adelante (-)",
    "Alt. Instrumental", "Cota",
};

// Widths in twips; the elevation column keeps the grid's default.
constexpr std::array<std::optional<int>, LevelTable::kColumns> kWidths = {
    800, 900, 1250, 1500, 1500, 1500, std::nullopt,
};

} // namespace

LevelTable::LevelTable() : headings_(kColumns) {
    rows_.emplace_back(kColumns);
}

std::string_view LevelTable::heading(int column) {
    return kHeadings.at(static_cast<std::size_t>(column));
}

void LevelTable::initialise() {
    setRowCount(2);
    setCell(1, Record, "1");
    alignment_.fill(Alignment::Centre);
    for (int column = 0; column < kColumns; ++column) {
        setCell(0, column, heading(column));
        width_[column] = kWidths[column];
    }
}

int LevelTable::rowCount() const {
    return static_cast<int>(rows_.size()) + 1;
}

void LevelTable::setRowCount(int count) {
    count = count < 2 ? 2 : count;
    const int current = rowCount();
    if (count > current) {
        if (observer_) {
            observer_->rowsAboutToBeInserted(current, count - 1);
        }
        for (int i = current; i < count; ++i) {
            rows_.emplace_back(kColumns);
        }
        if (observer_) {
            observer_->rowsInserted();
        }
    } else if (count < current) {
        if (observer_) {
            observer_->rowsAboutToBeRemoved(count, current - 1);
        }
        rows_.resize(static_cast<std::size_t>(count - 1), PackedTexts(kColumns));
        if (observer_) {
            observer_->rowsRemoved();
        }
    }
}

PackedTexts& LevelTable::row(int index) {
    assert(index >= 0 && index < rowCount());
    return index == 0 ? headings_ : rows_[static_cast<std::size_t>(index - 1)];
}

const PackedTexts& LevelTable::row(int index) const {
    assert(index >= 0 && index < rowCount());
    return index == 0 ? headings_ : rows_[static_cast<std::size_t>(index - 1)];
}

std::string_view LevelTable::cell(int row, int column) const {
    return this->row(row).get(static_cast<std::size_t>(column));
}

void LevelTable::setCell(int row, int column, std::string_view text) {
    PackedTexts& cells = this->row(row);
    if (cells.get(static_cast<std::size_t>(column)) == text) {
        return;
    }
    cells.set(static_cast<std::size_t>(column), text);
    if (observer_) {
        observer_->cellChanged(row, column);
    }
}

} // namespace tarquela
