#pragma once

// A change to what a network file holds, as data: the rows of each of its lists that
// were taken out and put in, and the settings before and after. The network document's
// history keeps these rather than copies of the network, so that an undo step of a
// network of 100,000 marks costs what was changed (one mark fixed: one mark before and
// after), not the network; the network file writes only the rows a change touched; and
// the window's tables are told which of their rows changed.
//
// Each list's splices are made one after the other, each at a position in the list as
// the splices before it left it. The inverse makes them back in the reverse order, each
// putting in what it took out.

#include "network_file.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace tarquela::network {

template <class Row> struct Splice {
    std::size_t at = 0;
    std::vector<Row> removed;
    std::vector<Row> inserted;
    friend bool operator==(const Splice&, const Splice&) = default;
};

template <class Row> using Splices = std::vector<Splice<Row>>;

struct ContentChange {
    Splices<BenchMark> points;
    Splices<Observation> observations; // typed or imported, not those of the runs
    Splices<NetworkLine> lines;
    Splices<FormerEpoch> formerEpochs;
    // Before, after.
    std::optional<std::pair<AdjustmentSettings, AdjustmentSettings>> settings;

    // Row `at` of a list replaced by `row`, `before` being the one it holds.
    template <class Row>
    static void replace(Splices<Row>& splices, std::size_t at, Row before, Row row) {
        splices.push_back({at, {std::move(before)}, {std::move(row)}});
    }

    // Nothing changes (every splice puts back what it takes out).
    bool empty() const;
    // Splices that put back what they take out dropped, and settings left as they were.
    void dropNothing();
    ContentChange inverse() const;
};

// `change` made to `content`, whose rows it takes out are those it holds.
void apply(NetworkContent& content, const ContentChange& change);

// Where a list's rows changed, for those who show or write them: every row from
// `tail` on was put in or moved (the list's length changed there), and before it the
// rows each replaced in place (ascending, without repeats). A list whose length did not
// change has its tail at its end.
struct RowsTouched {
    std::vector<std::size_t> replaced;
    std::size_t tail = 0;
    friend bool operator==(const RowsTouched&, const RowsTouched&) = default;
};

template <class Row>
RowsTouched rowsTouched(const Splices<Row>& splices, std::size_t rowsAfter);

} // namespace tarquela::network
