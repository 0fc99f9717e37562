#pragma once

// A level book loaded as the main window loads it, with helpers that type an entry
// the way a surveyor does: select the mode, fill its boxes, press add.

#include "form_boxes.h"
#include "panel_state.h"
#include "run_builder.h"
#include "run_document.h"
#include "shown_book.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tarquela {

using Row = std::array<std::string, LevelTable::kColumns>;

class BookTest : public ::testing::Test {
protected:
    BookTest() { book.reset(); }

    FormBoxes& panel() { return form; }
    // The book as the window shows it, in the digits chosen (bookDigits).
    LevelTable table() const { return shownTable(book, bookDigits); }
    NumberDisplay display() const { return shownDisplay(book, bookDigits); }

    // A turning point typed after selecting its mode (which enables the foresight box).
    std::optional<Message> turningPoint(const std::string& point, const std::string& backsight,
                                        const std::string& foresight) {
        form.selectMode(EntryMode::TurningPoint);
        panel().point.text = point;
        panel().backsight.text = backsight;
        panel().foresight.text = foresight;
        return form.addEntry();
    }

    std::optional<Message> intermediateSight(const std::string& point, const std::string& reading) {
        form.selectMode(EntryMode::IntermediateSight);
        panel().intermediatePoint.text = point;
        panel().intermediateReading.text = reading;
        return form.addEntry();
    }

    // The bench mark BM1 of the worked run: elevation 100, backsight 1.5.
    void benchMark(const std::string& elevation = "100", const std::string& backsight = "1.5") {
        panel().benchMark.text = elevation;
        ASSERT_EQ(turningPoint("BM1", backsight, ""), std::nullopt);
    }

    Row row(int index) const {
        Row cells;
        for (int c = 0; c < LevelTable::kColumns; ++c) {
            cells[static_cast<std::size_t>(c)] = table().cell(index, c);
        }
        return cells;
    }

    // The results as the window shows them, and the panel as the mode shows it.
    ResultTexts shown() const { return resultTexts(book.run(), book.reduction(), display()); }
    PanelState state() const { return panelState(book.mode(), book.foresightHeld()); }

    // The height of instrument the next entry is read from (the last record's), then the
    // difference, both totals and the caption.
    std::vector<std::string> results() const {
        const ResultTexts texts = shown();
        return {book.reduction().empty() ? "" : book.reduction().back().height.text(),
                texts.difference, texts.sumBacksights, texts.sumForesights, texts.nextRecord};
    }

    // What the surveyor sees of the book: every cell, the typed boxes, the results and
    // the mode.
    struct Snapshot {
        std::vector<Row> rows;
        std::array<std::string, 6> boxes;
        std::vector<std::string> results;
        PanelState state;
    };
    Snapshot snapshot() const {
        Snapshot shot{{}, boxTexts(), results(), state()};
        for (int r = 0; r < table().rowCount(); ++r) {
            shot.rows.push_back(row(r));
        }
        return shot;
    }

    // Every cell, box, flag and caption is as it was in `before`.
    void expectUnchangedSince(const Snapshot& before) {
        ASSERT_EQ(static_cast<std::size_t>(table().rowCount()), before.rows.size());
        for (int r = 0; r < table().rowCount(); ++r) {
            EXPECT_EQ(row(r), before.rows[static_cast<std::size_t>(r)]) << "row " << r;
        }
        EXPECT_EQ(boxTexts(), before.boxes);
        EXPECT_EQ(results(), before.results);
        EXPECT_EQ(state(), before.state);
    }

    // The entry boxes and the Cota box.
    std::array<std::string, 6> boxTexts() const {
        return {form.point.text,          form.backsight.text,           form.foresight.text,
                form.intermediatePoint.text, form.intermediateReading.text, form.benchMark.text};
    }

    RunDocument book;
    FormBoxes form{book};
    // The window's choice of the field book's digits (Ver, "Cifras del libro").
    bool bookDigits = false;
};

// A store that keeps what it is given, or fails every commit.
struct ScriptedStore : RunStore {
    bool fails = false;
    std::vector<RunChange> committed;
    std::vector<std::optional<Correction>> logged;
    std::vector<std::size_t> commits; // steps in each commit
    std::optional<StoreFailure> commit(const Run&, const std::vector<RunStep>& steps) override {
        if (fails) {
            return StoreFailure{StoreFailureKind::DiskFull, "Libreta.tarquela"};
        }
        for (const RunStep& step : steps) {
            committed.push_back(step.change);
            logged.push_back(step.correction);
        }
        commits.push_back(steps.size());
        return std::nullopt;
    }
};

} // namespace tarquela
