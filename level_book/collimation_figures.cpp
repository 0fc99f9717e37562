#include "collimation_figures.h"

#include "survey_record.h"

#include <iterator>
#include <vector>

namespace tarquela {
namespace {

std::string signedText(Decimal value, int places) {
    const std::string text = value.fixedText(places);
    return value.rounded(places) > Decimal() ? "+" + text : text;
}

std::string_view text(const TypedCollimation& typed, CollimationBox box) {
    return typed.texts[static_cast<std::size_t>(box)];
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

std::variant<CollimationTest, CollimationBox> readTypedCollimation(const TypedCollimation& typed) {
    CollimationTest test;
    test.day = typed.day;
    test.method = typed.method;
    test.correctReadings = typed.correctReadings;
    const bool kukkamaki = typed.method == CollimationMethod::Kukkamaki;
    for (const auto& [box, value] :
         {std::pair{CollimationBox::A1, &test.a1}, {CollimationBox::B1, &test.b1},
          {CollimationBox::A2, &test.a2}, {CollimationBox::B2, &test.b2},
          {CollimationBox::PegDistance, &test.pegDistance},
          {CollimationBox::SecondToA, &test.secondToA},
          {CollimationBox::SecondToB, &test.secondToB}}) {
        if (kukkamaki && (box == CollimationBox::SecondToA || box == CollimationBox::SecondToB)) {
            continue;
        }
        const std::optional<Decimal> reading = parseReading(text(typed, box)).value;
        if (!reading) {
            return box;
        }
        *value = *reading;
    }
    if (const std::string_view limit = text(typed, CollimationBox::Limit); !isBlank(limit)) {
        const std::optional<Decimal> value = parseReading(limit).value;
        if (!value || value->isNegative()) {
            return CollimationBox::Limit;
        }
        test.typedLimit = value;
    }
    return test;
}

TypedCollimation typedCollimation(const CollimationTest& test) {
    TypedCollimation typed;
    typed.day = test.day;
    typed.method = test.method;
    typed.correctReadings = test.correctReadings;
    const auto set = [&](CollimationBox box, Decimal value) {
        typed.texts[static_cast<std::size_t>(box)] = value.exactText();
    };
    set(CollimationBox::A1, test.a1);
    set(CollimationBox::B1, test.b1);
    set(CollimationBox::A2, test.a2);
    set(CollimationBox::B2, test.b2);
    set(CollimationBox::PegDistance, test.pegDistance);
    if (test.method == CollimationMethod::TwoPeg) {
        set(CollimationBox::SecondToA, test.secondToA);
        set(CollimationBox::SecondToB, test.secondToB);
    }
    if (test.typedLimit) {
        set(CollimationBox::Limit, *test.typedLimit);
    }
    return typed;
}

std::string collimationLine(const CollimationTest& test) {
    std::string line = test.day + "|" + std::to_string(static_cast<int>(test.method));
    for (const Decimal value : {test.a1, test.b1, test.a2, test.b2, test.pegDistance,
                                test.secondToA, test.secondToB}) {
        line += "|" + value.exactText();
    }
    return line + "|" + (test.typedLimit ? test.typedLimit->exactText() : std::string());
}

std::optional<CollimationTest> collimationFromLine(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t bar = line.find('|', start);
        fields.push_back(line.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) {
            break;
        }
        start = bar + 1;
    }
    if (fields.size() != 10 || isoDay(fields[0]) != fields[0] ||
        (fields[1] != "0" && fields[1] != "1")) {
        return std::nullopt;
    }
    CollimationTest test;
    test.day = std::string(fields[0]);
    test.method = fields[1] == "1" ? CollimationMethod::Kukkamaki : CollimationMethod::TwoPeg;
    Decimal* values[] = {&test.a1, &test.b1, &test.a2, &test.b2, &test.pegDistance,
                         &test.secondToA, &test.secondToB};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const std::optional<Decimal> value = Decimal::fromExactText(fields[i + 2]);
        if (!value) {
            return std::nullopt;
        }
        *values[i] = *value;
    }
    if (!fields[9].empty()) {
        test.typedLimit = Decimal::fromExactText(fields[9]);
        if (!test.typedLimit) {
            return std::nullopt;
        }
    }
    return test;
}

std::optional<Decimal> collimationLimit(const CollimationTest& test,
                                        const std::optional<Standard>& standard) {
    if (standard && standard->collimation) {
        return standard->collimation;
    }
    return test.typedLimit;
}

std::variant<CollimationFigures, CollimationFault>
collimationFigures(const CollimationTest& test, const std::optional<Standard>& standard) {
    const CollimationOutcome outcome = collimationError(test);
    if (const auto* fault = std::get_if<CollimationFault>(&outcome)) {
        return *fault;
    }
    const CollimationError& error = std::get<CollimationError>(outcome);
    CollimationFigures figures;
    figures.mmPer100m = signedText(error.mmPer100m, 2);
    figures.arcSeconds = signedText(error.arcSeconds, 1);
    if (const std::optional<Decimal> limit = collimationLimit(test, standard)) {
        figures.limit = limit->text();
        figures.limitFromStandard = standard && standard->collimation.has_value();
        const std::optional<bool> within = withinCollimationLimit(error, *limit);
        if (!within) {
            return CollimationFault::OutOfRange;
        }
        figures.verdict = *within ? CollimationVerdict::Within : CollimationVerdict::Beyond;
    }
    return figures;
}

} // namespace tarquela
