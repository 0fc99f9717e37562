#include "get_key_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tarquela::sysinfo {
namespace {

const std::string kKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";

struct ValueCase {
    const char* name;
    std::optional<std::uint32_t> type; // none: the key has no such value
    std::vector<unsigned char> data;
    bool found;
    const char* text; // KeyVal afterwards; it starts as "before"
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<unsigned char> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

const ValueCase kValues[] = {
    {"StringWithItsNul", kRegSz, bytes(std::string_view("C:\\MSINFO32.EXE\0", 16)), true,
     "C:\\MSINFO32.EXE"},
    {"StringWithoutNul", kRegSz, bytes("C:\\MSINFO32.EXE"), true, "C:\\MSINFO32.EXE"},
    {"EmptyString", kRegSz, {}, true, ""},
    {"Dword261", kRegDword, {0x05, 0x01, 0x00, 0x00}, true, "261"},
    {"DwordAllOnes", kRegDword, {0xff, 0xff, 0xff, 0xff}, true, "4294967295"},
    {"DwordTooShort", kRegDword, {0x05, 0x01}, false, ""},
    {"OtherTypeLeavesTheText", 3u /* REG_BINARY */, {1, 2, 3}, true, "before"},
    {"LongerThanTheBuffer", kRegSz, std::vector<unsigned char>(2000, 'x'), false, ""},
    {"MissingValue", std::nullopt, {}, false, ""},
};

class GetKeyValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(GetKeyValueTest, ReadsOneValue) {
    const ValueCase& c = GetParam();
    InMemoryRegistry registry;
    registry.setString(kHKeyLocalMachine, kKey, "Other", "x"); // the key exists
    if (c.type) {
        registry.setValue(kHKeyLocalMachine, kKey, "PATH", *c.type, c.data);
    }
    std::string text = "before";
    EXPECT_EQ(GetKeyValue(registry, kHKeyLocalMachine, kKey, "PATH", text), c.found);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(registry.openKeys(), 0); // every key opened is closed again
}

INSTANTIATE_TEST_SUITE_P(Values, GetKeyValueTest, ::testing::ValuesIn(kValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GetKeyValue, MissingKeyFails) {
    InMemoryRegistry registry;
    std::string text = "before";
    EXPECT_FALSE(GetKeyValue(registry, kHKeyLocalMachine, kKey, "PATH", text));
    EXPECT_EQ(text, "");
}

TEST(GetKeyValue, NeedsOnlyTheRightToReadTheKey) {
    InMemoryRegistry registry;
    registry.setString(kHKeyLocalMachine, kKey, "PATH", "C:\\MSINFO32.EXE");
    // A standard user may read HKEY_LOCAL_MACHINE but not write it.
    registry.setUserRights(kHKeyLocalMachine, kKey, kKeyRead);
    std::string text;
    EXPECT_TRUE(GetKeyValue(registry, kHKeyLocalMachine, kKey, "PATH", text));
    EXPECT_EQ(text, "C:\\MSINFO32.EXE");

    registry.setUserRights(kHKeyLocalMachine, kKey, 0);
    EXPECT_FALSE(GetKeyValue(registry, kHKeyLocalMachine, kKey, "PATH", text));
    EXPECT_EQ(registry.openKeys(), 0);
}

} // namespace
} // namespace tarquela::sysinfo
