#include "content_change.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace tarquela::network {
namespace {

template <class Row> bool allEmpty(const Splices<Row>& splices) {
    return std::all_of(splices.begin(), splices.end(),
                       [](const Splice<Row>& splice) { return splice.removed == splice.inserted; });
}

template <class Row> void dropEmpty(Splices<Row>& splices) {
    std::erase_if(splices,
                  [](const Splice<Row>& splice) { return splice.removed == splice.inserted; });
}

template <class Row> Splices<Row> inverted(const Splices<Row>& splices) {
    Splices<Row> back;
    back.reserve(splices.size());
    for (auto splice = splices.rbegin(); splice != splices.rend(); ++splice) {
        back.push_back({splice->at, splice->inserted, splice->removed});
    }
    return back;
}

template <class Row> void make(std::vector<Row>& rows, const Splices<Row>& splices) {
    for (const Splice<Row>& splice : splices) {
        assert(splice.at + splice.removed.size() <= rows.size());
        const auto at = rows.begin() + static_cast<std::ptrdiff_t>(splice.at);
        const std::size_t common = std::min(splice.removed.size(), splice.inserted.size());
        // Rows replaced in place are assigned; only a change of length moves the rest.
        std::copy_n(splice.inserted.begin(), common, at);
        if (splice.removed.size() > common) {
            rows.erase(at + static_cast<std::ptrdiff_t>(common),
                       at + static_cast<std::ptrdiff_t>(splice.removed.size()));
        } else if (splice.inserted.size() > common) {
            rows.insert(at + static_cast<std::ptrdiff_t>(common),
                        splice.inserted.begin() + static_cast<std::ptrdiff_t>(common),
                        splice.inserted.end());
        }
    }
}

} // namespace

bool ContentChange::empty() const {
    return allEmpty(points) && allEmpty(observations) && allEmpty(lines) &&
           allEmpty(formerEpochs) && (!settings || settings->first == settings->second);
}

void ContentChange::dropNothing() {
    dropEmpty(points);
    dropEmpty(observations);
    dropEmpty(lines);
    dropEmpty(formerEpochs);
    if (settings && settings->first == settings->second) {
        settings.reset();
    }
}

ContentChange ContentChange::inverse() const {
    ContentChange back;
    back.points = inverted(points);
    back.observations = inverted(observations);
    back.lines = inverted(lines);
    back.formerEpochs = inverted(formerEpochs);
    if (settings) {
        back.settings = std::pair(settings->second, settings->first);
    }
    return back;
}

void apply(NetworkContent& content, const ContentChange& change) {
    make(content.network.points, change.points);
    make(content.network.observations, change.observations);
    make(content.lines, change.lines);
    make(content.formerEpochs, change.formerEpochs);
    if (change.settings) {
        content.network.settings = change.settings->second;
    }
}

template <class Row>
RowsTouched rowsTouched(const Splices<Row>& splices, std::size_t rowsAfter) {
    RowsTouched touched;
    touched.tail = rowsAfter;
    for (const Splice<Row>& splice : splices) {
        if (splice.removed.size() != splice.inserted.size()) {
            touched.tail = std::min(touched.tail, splice.at);
        }
    }
    for (const Splice<Row>& splice : splices) {
        if (splice.removed.size() == splice.inserted.size()) {
            for (std::size_t row = splice.at;
                 row < splice.at + splice.inserted.size() && row < touched.tail; ++row) {
                touched.replaced.push_back(row);
            }
        }
    }
    std::sort(touched.replaced.begin(), touched.replaced.end());
    touched.replaced.erase(std::unique(touched.replaced.begin(), touched.replaced.end()),
                           touched.replaced.end());
    return touched;
}

template RowsTouched rowsTouched(const Splices<BenchMark>&, std::size_t);
template RowsTouched rowsTouched(const Splices<Observation>&, std::size_t);
template RowsTouched rowsTouched(const Splices<NetworkLine>&, std::size_t);
template RowsTouched rowsTouched(const Splices<FormerEpoch>&, std::size_t);

} // namespace tarquela::network
