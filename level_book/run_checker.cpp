#include "run_checker.h"

#include "book_language.h"
#include "source_text.h"

#include <algorithm>
#include <variant>

namespace tarquela {

void CorrectedEntries::note(const Run& before, const RunChange& change) {
    if (!entries_) {
        return;
    }
    const bool inPlace = std::visit(
        Overloaded{
            [](const InsertEntry&) { return false; },
            [](const RemoveEntry&) { return false; },
            [&](const ReplaceEntry& replace) {
                // An entry of another kind changes the set-ups themselves.
                if (replace.index >= before.entries.size() ||
                    replace.entry.kind != before.entries[replace.index].kind) {
                    return false;
                }
                entries_->push_back(replace.index);
                return true;
            },
            [](const SetHeader&) { return true; }, // nothing a check reads
            [](const SetBenchMark&) { return false; },
            [](const SetClosing&) { return true; }, // nothing a check reads
            [](const SetStandard&) { return false; },
            // The stadia constants give the wires' distances each sight's is checked
            // against; nothing else of the run's record is read by a check.
            [&](const SetSurvey& survey) {
                for (const SurveyField field :
                     {SurveyField::StadiaMultiplier, SurveyField::StadiaAddition}) {
                    if (survey.record[field] != before.survey[field]) {
                        return false;
                    }
                }
                return true;
            },
        },
        change);
    if (!inPlace) {
        entries_.reset();
    }
}

RunChecker::Changed RunChecker::checkWhole(const Run& run, const Reduction& reduction) {
    const bool marked = standard_.has_value();
    settings_ = run.standard;
    standard_ = chosenStandard(settings_);
    check_ = {};
    if (standard_) {
        try {
            check_ = checkRun(run, reduction, *standard_, recorded_);
        } catch (const DecimalRangeError&) {
            // Distances whose running sum leaves the exact range: nothing is said rather
            // than something wrong.
            check_ = {};
        }
    }
    if (!marked && !standard_) {
        return {}; // no check before or now: no record's mark changed
    }
    return {0, run.entries.size()};
}

RunChecker::Changed RunChecker::follow(const Run& run, const Reduction& reduction,
                                       const CorrectedEntries& corrected) {
    if (!corrected.entries() || run.standard != settings_) {
        return checkWhole(run, reduction);
    }
    if (!standard_ || corrected.entries()->empty()) {
        return {};
    }
    Changed changed{run.entries.size(), 0};
    try {
        for (std::size_t entry : *corrected.entries()) {
            const std::vector<std::size_t> setUps =
                recheckEntry(check_, run, reduction, *standard_, entry, recorded_);
            if (setUps.empty()) {
                continue;
            }
            const SetUpCheck& first = check_.setUps[setUps.front()];
            const SetUpCheck& last = check_.setUps[setUps.back()];
            changed.first = std::min(changed.first, first.opening);
            changed.end = std::max(changed.end, last.closing.value_or(run.entries.size() - 1) + 1);
        }
    } catch (const DecimalRangeError&) {
        return checkWhole(run, reduction);
    }
    return changed;
}

bool RunChecker::fails(const Reduction& reduction, std::size_t entry) const {
    if (!standard_) {
        return false;
    }
    const std::optional<std::size_t> index = setUpOfEntry(check_, reduction, entry);
    return index && check_.setUps[*index].fails();
}

std::optional<std::string> RunChecker::failureText(const Run& run, const Reduction& reduction,
                                                   std::size_t entry) const {
    if (!fails(reduction, entry)) {
        return std::nullopt;
    }
    const SetUpCheck& setUp = check_.setUps[*setUpOfEntry(check_, reduction, entry)];
    std::string text = said(TARQUELA_TRANSLATE_NOOP("tarquela", "Estación %1 no cumple %2:"),
                            {std::to_string(setUp.setUp), said(standard_->name)});
    for (const CheckResult& result : resultsOf(setUp, run, *standard_, recorded_)) {
        if (!result.met) {
            text += "\n" + resultLine(result);
        }
    }
    return text;
}

std::string resultLine(const CheckResult& result) {
    return said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1 %2 (límite %3)"),
                {said(checkName(result.check)), checkFigure(result.value, result.check),
                 checkFigure(result.limit, result.check)});
}

} // namespace tarquela
