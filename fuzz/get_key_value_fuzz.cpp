// Fuzzes the About window's registry reading: GetKeyValue over a registry whose one
// value has fuzzed bytes and a fuzzed type, on a key the user may or may not read,
// with the key or the value sometimes missing.
//
// Input: one byte of flags, four bytes of value type (little-endian), four bytes of
// the user's rights on the key when flag 4 is set, then the value's data.

#include "fuzz_check.h"
#include "get_key_value.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace tarquela::sysinfo;

const std::string kKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kValue = "PATH";
const std::string kBefore = "before";

// Reads four little-endian bytes, or what is left of them.
std::uint32_t takeWord(const std::uint8_t*& data, std::size_t& size) {
    std::uint32_t word = 0;
    for (int i = 0; i < 4 && size > 0; ++i, ++data, --size) {
        word |= static_cast<std::uint32_t>(*data) << (8 * i);
    }
    return word;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t flags = *data++;
    --size;
    const bool keyMissing = (flags & 1) != 0;
    const bool valueMissing = (flags & 2) != 0;
    const bool restricted = (flags & 4) != 0;
    const std::uint32_t type = takeWord(data, size);
    const std::uint32_t rights = restricted ? takeWord(data, size) : 0xF003F;
    const std::vector<unsigned char> bytes(data, data + size);

    InMemoryRegistry registry;
    if (!keyMissing) {
        // Another value keeps the key in existence when the one read is missing.
        registry.setString(kHKeyLocalMachine, kKey, "Other", "x");
        if (!valueMissing) {
            registry.setValue(kHKeyLocalMachine, kKey, kValue, type, bytes);
        }
        registry.setUserRights(kHKeyLocalMachine, kKey, rights);
    }

    std::string text = kBefore;
    const bool found = GetKeyValue(registry, kHKeyLocalMachine, kKey, kValue, text);

    FUZZ_REQUIRE(registry.openKeys() == 0, "every key opened is closed again");
    const bool readable = !keyMissing && (kKeyRead & ~rights) == 0;
    const bool fits = bytes.size() <= 1024; // the reading's buffer
    const bool whole = type != kRegDword || bytes.size() >= 4;
    FUZZ_REQUIRE(found == (readable && !valueMissing && fits && whole),
                 "a value is read exactly when it exists, may be read, fits and is whole");
    if (!found) {
        FUZZ_REQUIRE(text.empty(), "a failed reading empties the text");
        return 0;
    }
    if (type == kRegSz) {
        std::size_t length = bytes.size();
        if (length > 0 && bytes.back() == 0) {
            --length; // the terminating NUL
        }
        FUZZ_REQUIRE(text == std::string(bytes.begin(), bytes.begin() + length),
                     "a string reads as its bytes without one terminating NUL");
    } else if (type == kRegDword) {
        const std::uint32_t number =
            static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
            static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
        FUZZ_REQUIRE(text == std::to_string(number),
                     "a 32-bit number reads as its little-endian value in decimal");
    } else {
        FUZZ_REQUIRE(text == kBefore, "a value of another type leaves the text as it was");
    }
    return 0;
}
