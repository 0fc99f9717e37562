#pragma once

// Drives a level book as a surveyor would, with readings that vary from point to
// point, so that benchmarks measure real reductions of a growing run.

#include "level_book.h"

#include <string>

namespace tarquela::bench {

// Readings of the i-th entry: staff readings between 0.5 and 3.5 m, in millimetres.
inline std::string reading(int i, int offset) {
    const int millimetres = 500 + (i * 37 + offset * 211) % 3000;
    std::string text = std::to_string(millimetres / 1000) + ".";
    const int fraction = millimetres % 1000;
    text += static_cast<char>('0' + fraction / 100);
    text += static_cast<char>('0' + fraction / 10 % 10);
    text += static_cast<char>('0' + fraction % 10);
    return text;
}

// Types and adds one turning point; the mode must already be selected.
inline void addTurningPoint(LevelBook& book, int i) {
    EntryPanel& panel = book.panel();
    panel.TPunto.text = "C" + std::to_string(i);
    panel.TVAT.text = reading(i, 1);
    panel.VAD.text = reading(i, 2);
    book.Cmdañadir_Click();
}

inline void addIntermediateSight(LevelBook& book, int i) {
    EntryPanel& panel = book.panel();
    panel.TXTPUNTO.text = "P" + std::to_string(i);
    panel.TXTVI.text = reading(i, 3);
    book.Cmdañadir_Click();
}

// A loaded book with its bench mark and `records` records in all, three
// intermediate sights from every set-up between turning points.
inline void fillBook(LevelBook& book, int records) {
    book.Form_Load();
    book.panel().TXTCota.text = "100";
    book.panel().TPunto.text = "BM1";
    book.panel().TVAT.text = "1.5";
    book.Cmdañadir_Click();
    for (int i = 2; i <= records; ++i) {
        if (i % 4 == 0) {
            book.Optcambio_Click();
            addTurningPoint(book, i);
        } else {
            book.optVI_Click();
            addIntermediateSight(book, i);
        }
    }
}

} // namespace tarquela::bench
