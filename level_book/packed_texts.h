#pragma once

// A fixed number of short texts kept in one allocation. A level book of a million
// records holds seven cells per record; seven separate strings would cost several
// times the few characters they carry. Each text is stored behind its length as a
// base-128 varint, so any byte, control characters included, can stand in a text.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tarquela {

class PackedTexts {
public:
    explicit PackedTexts(std::size_t count);
    // All texts at once, in one allocation.
    explicit PackedTexts(std::initializer_list<std::string_view> texts);

    std::size_t count() const { return count_; }
    std::string_view get(std::size_t index) const;
    void set(std::size_t index, std::string_view text);
    void clear();

private:
    struct Field {
        std::size_t prefix; // where the length prefix starts
        std::size_t data;   // where the text starts
        std::size_t length;
    };
    Field find(std::size_t index) const;

    std::string bytes_;
    std::size_t count_;
};

} // namespace tarquela
