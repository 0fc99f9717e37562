#include "packed_texts.h"

#include <algorithm>
#include <cassert>

namespace tarquela {
namespace {

// Writes the varint form of `length` into `out` (at most 10 bytes); returns its size.
std::size_t encodeLength(std::size_t length, char* out) {
    std::size_t size = 0;
    while (length >= 0x80) {
        out[size++] = static_cast<char>((length & 0x7f) | 0x80);
        length >>= 7;
    }
    out[size++] = static_cast<char>(length);
    return size;
}

std::size_t encodedSize(std::size_t length) {
    std::size_t size = 1;
    for (; length >= 0x80; length >>= 7) {
        ++size;
    }
    return size;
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

PackedTexts::PackedTexts(std::initializer_list<std::string_view> texts) : count_(texts.size()) {
    std::size_t total = 0;
    for (std::string_view text : texts) {
        total += encodedSize(text.size()) + text.size();
    }
    bytes_.reserve(total);
    char prefix[10];
    for (std::string_view text : texts) {
        bytes_.append(prefix, encodeLength(text.size(), prefix));
        bytes_.append(text);
    }
}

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
    char prefix[10];
    const std::size_t prefixSize = encodeLength(text.size(), prefix);
    // `text` may point into this very row: copy it out before the bytes move.
    if (text.data() >= bytes_.data() && text.data() < bytes_.data() + bytes_.size()) {
        const std::string copy(text);
        set(index, copy);
        return;
    }
    bytes_.replace(field.prefix, field.data + field.length - field.prefix, prefixSize + text.size(),
                   '\0');
    std::copy(prefix, prefix + prefixSize,
              bytes_.begin() + static_cast<std::ptrdiff_t>(field.prefix));
    std::copy(text.begin(), text.end(),
              bytes_.begin() + static_cast<std::ptrdiff_t>(field.prefix + prefixSize));
}

void PackedTexts::clear() {
    bytes_.assign(count_, '\0');
}

} // namespace tarquela
