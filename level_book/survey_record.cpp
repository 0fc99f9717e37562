#include "survey_record.h"

#include "decimal.h"
#include "source_text.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace tarquela {
namespace {

// The whole of `text` as a number of 1 to `digits` digits.
std::optional<int> numberOf(std::string_view text, std::size_t digits) {
    if (text.empty() || text.size() > digits) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string twoDigits(unsigned value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

bool SurveyRecord::hasDetails() const {
    return collimation.has_value() || std::any_of(texts.begin() + 1, texts.end(),
                       [](const std::string& text) { return !text.empty(); });
}

std::string_view surveyLabel(SurveyField field) {
    static constexpr std::array<std::string_view, kSurveyFields> kLabels = {
        TARQUELA_TRANSLATE_NOOP("tarquela", "Fecha"),
        TARQUELA_TRANSLATE_NOOP("tarquela", "Observador"),
        TARQUELA_TRANSLATE_NOOP("tarquela", "Anotador"),
        TARQUELA_TRANSLATE_NOOP("tarquela", "Nivel: marca"),
        TARQUELA_TRANSLATE_NOOP("tarquela", "Nivel: modelo"),
        TARQUELA_TRANSLATE_NOOP("tarquela", "Nivel: n.º de serie"),
        TARQUELA_TRANSLATE_NOOP("tarquela", "Mira: n.º de serie"),
        TARQUELA_TRANSLATE_NOOP("tarquela", "Tiempo"),
        TARQUELA_TRANSLATE_NOOP("tarquela", "Temperatura (°C)"),
        TARQUELA_TRANSLATE_NOOP("tarquela", "Notas"),
        TARQUELA_TRANSLATE_NOOP("tarquela", "Constante estadimétrica K"),
        TARQUELA_TRANSLATE_NOOP("tarquela", "Constante de adición C (m)"),
        TARQUELA_TRANSLATE_NOOP("tarquela", "Longitud de la mira (m)"),
    };
    return kLabels[static_cast<std::size_t>(field)];
}

Decimal staffLength(const SurveyRecord& record) {
    const std::optional<Decimal> typed = parseReading(record[SurveyField::StaffLength]).value;
    return typed && !typed->isNegative() && !typed->isZero() ? *typed : Decimal::of(4);
}

std::string dayOf(std::string_view localTime) {
    return std::string(localTime.substr(0, 10));
}

std::optional<std::string> isoDay(std::string_view text) {
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        year = numberOf(text.substr(0, 4), 4);
        month = numberOf(text.substr(5, 2), 2);
        day = numberOf(text.substr(8, 2), 2);
    } else if (const auto first = text.find('/'), second = text.rfind('/');
               first != std::string_view::npos && second != first &&
               text.size() - second - 1 == 4) {
        day = numberOf(text.substr(0, first), 2);
        month = numberOf(text.substr(first + 1, second - first - 1), 2);
        year = numberOf(text.substr(second + 1), 4);
    }
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    if (!date.ok() || *year < 1000) {
        return std::nullopt;
    }
    return std::to_string(*year) + "-" + twoDigits(static_cast<unsigned>(*month)) + "-" +
           twoDigits(static_cast<unsigned>(*day));
}

std::string printedDay(const std::string& isoDay) {
    if (isoDay.size() != 10) {
        return isoDay;
    }
    return isoDay.substr(8, 2) + "/" + isoDay.substr(5, 2) + "/" + isoDay.substr(0, 4);
}

} // namespace tarquela
