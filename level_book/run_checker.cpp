#include "run_checker.h"

#include <algorithm>
#include <variant>

namespace tarquela {
namespace {

// The entries of a change that corrects records in place; nothing when the change adds,
// removes or reorders records, or changes anything the checks read besides entries.
std::optional<std::vector<std::size_t>> correctedEntries(const AppliedChange& change,
                                                         const Run& run) {
    std::vector<std::size_t> entries;
    for (const RunStep& step : change.steps) {
        if (const auto* replace = std::get_if<ReplaceEntry>(&step.change)) {
            entries.push_back(replace->index);
        } else if (std::holds_alternative<SetHeader>(step.change) ||
                   std::holds_alternative<SetClosing>(step.change)) {
            continue; // nothing a check reads
        } else {
            return std::nullopt;
        }
    }
    // An entry whose kind changed changes the set-ups themselves.
    for (const RunChange& undo : change.undo) {
        const auto* was = std::get_if<ReplaceEntry>(&undo);
        if (!was || was->index >= run.entries.size() ||
            was->entry.kind != run.entries[was->index].kind) {
            return std::nullopt;
        }
    }
    return entries;
}

} // namespace

void RunChecker::setRecorded(std::vector<RecordedSetUp> recorded) {
    recorded_ = std::move(recorded);
    followed_ = false;
}

RunChecker::Changed RunChecker::checkWhole(const LevelBook& book) {
    settings_ = book.run().standard;
    standard_ = chosenStandard(settings_);
    check_ = standard_ ? checkRun(book.run(), book.reduction(), *standard_, recorded_) : RunCheck{};
    return {0, book.run().entries.size()};
}

RunChecker::Changed RunChecker::follow(const LevelBook& book) {
    const bool sameRun = followed_ && book.runsOpened() == seenRuns_;
    const bool oneChange = book.changeCount() == seenChanges_ + 1;
    const bool unchanged = book.changeCount() == seenChanges_;
    followed_ = true;
    seenRuns_ = book.runsOpened();
    seenChanges_ = book.changeCount();
    if (sameRun && unchanged) {
        return {};
    }
    if (!sameRun || !oneChange || !book.lastChange() || book.run().standard != settings_) {
        return checkWhole(book);
    }
    const std::optional<std::vector<std::size_t>> entries =
        correctedEntries(*book.lastChange(), book.run());
    if (!entries) {
        return checkWhole(book);
    }
    if (!standard_) {
        return {};
    }
    Changed changed{book.run().entries.size(), 0};
    for (std::size_t entry : *entries) {
        const std::vector<std::size_t> setUps =
            recheckEntry(check_, book.run(), book.reduction(), *standard_, entry, recorded_);
        if (setUps.empty()) {
            continue;
        }
        const SetUpCheck& first = check_.setUps[setUps.front()];
        const SetUpCheck& last = check_.setUps[setUps.back()];
        changed.first = std::min(changed.first, first.opening);
        changed.end = std::max(changed.end, last.closing.value_or(book.run().entries.size() - 1) + 1);
    }
    return changed;
}

std::optional<std::string> RunChecker::failureText(const Run& run, const Reduction& reduction,
                                                   std::size_t entry) const {
    if (!standard_) {
        return std::nullopt;
    }
    const std::optional<std::size_t> index = setUpOfEntry(check_, reduction, entry);
    if (!index || !check_.setUps[*index].fails()) {
        return std::nullopt;
    }
    const SetUpCheck& setUp = check_.setUps[*index];
    if (setUp.opening >= run.entries.size() || setUp.closing.value_or(0) >= run.entries.size()) {
        return std::nullopt; // the run has changed since it was checked
    }
    std::string text = "Estación " + std::to_string(setUp.setUp) + " no cumple " + standard_->name +
                       ":";
    for (const CheckResult& result : resultsOf(setUp, run, *standard_, recorded_)) {
        if (!result.met) {
            text += "\n" + resultLine(result);
        }
    }
    return text;
}

std::string resultLine(const CheckResult& result) {
    const std::string unit(checkUnit(result.check));
    return std::string(checkName(result.check)) + " " + result.value.text() + " " + unit +
           " (límite " + result.limit.text() + " " + unit + ")";
}

} // namespace tarquela
