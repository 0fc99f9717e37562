#include "packed_texts.h"

#include <cassert>

namespace tarquela {
namespace {

void appendLength(std::string& out, std::size_t length) {
    while (length >= 0x80) {
        out.push_back(static_cast<char>((length & 0x7f) | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<char>(length));
}

std::size_t readLength(const std::string& bytes, std::size_t& pos) {
    std::size_t length = 0;
    int shift = 0;
    for (;;) {
        const auto byte = static_cast<unsigned char>(bytes[pos++]);
        length |= static_cast<std::size_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) {
            return length;
        }
        shift += 7;
    }
}

} // namespace

PackedTexts::PackedTexts(std::size_t count) : bytes_(count, '\0'), count_(count) {}

PackedTexts::Field PackedTexts::find(std::size_t index) const {
    assert(index < count_);
    std::size_t pos = 0;
    for (std::size_t i = 0;; ++i) {
        const std::size_t prefix = pos;
        const std::size_t length = readLength(bytes_, pos);
        if (i == index) {
            return {prefix, pos, length};
        }
        pos += length;
    }
}

std::string_view PackedTexts::get(std::size_t index) const {
    const Field field = find(index);
    return std::string_view(bytes_).substr(field.data, field.length);
}

void PackedTexts::set(std::size_t index, std::string_view text) {
    const Field field = find(index);
    std::string replacement;
    appendLength(replacement, text.size());
    replacement.append(text);
    bytes_.replace(field.prefix, field.data + field.length - field.prefix, replacement);
}

void PackedTexts::clear() {
    bytes_.assign(count_, '\0');
}

} // namespace tarquela
