#include "book_language.h"

#include <utility>

namespace tarquela {
namespace {

BookTranslation& translation() {
    static BookTranslation installed;
    return installed;
}

std::string translated(std::string_view context, std::string_view source) {
    const BookTranslation& translate = translation();
    return translate ? translate(context, source) : std::string(source);
}

} // namespace

void translateBookWith(BookTranslation translate) {
    translation() = std::move(translate);
}

std::string said(std::string_view source) {
    return translated("tarquela", source);
}

std::string said(std::string_view source, std::initializer_list<std::string_view> arguments) {
    return substituted(said(source), arguments);
}

std::string substituted(std::string_view text, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto place = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && place < arguments.size()) {
            out += *(arguments.begin() + place);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string columnSaid(std::string_view heading) {
    return translated("LevelTable", heading);
}

} // namespace tarquela
