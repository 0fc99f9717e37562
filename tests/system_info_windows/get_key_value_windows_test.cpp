// GetKeyValue against the machine's own registry through advapi32.

#include "get_key_value.h"
#include "registry_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace tarquela::sysinfo {
namespace {

using fixture::kMissingKey;
using fixture::kValuesKey;

struct ValueCase {
    const char* name;
    const std::string& key;
    const char* value;
    bool found;
    std::string text; // KeyVal afterwards; it starts as "before"
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

const ValueCase kValues[] = {
    {"StringWithItsNul", kValuesKey, "String", true, "C:\\Tools\\msinfo32.exe"},
    // Its last character is kept: only a NUL is cut.
    {"StringWithoutNul", kValuesKey, "Unterminated", true, "C:\\Tools"},
    {"EmptyString", kValuesKey, "Empty", true, ""},
    {"Dword261", kValuesKey, "Dword261", true, "261"},
    {"DwordAllOnes", kValuesKey, "DwordAllOnes", true, "4294967295"},
    // 1023 characters and the NUL fill the 1024-byte buffer; one more does not fit.
    {"StringFillingTheBuffer", kValuesKey, "Fills", true, std::string(1023, 'x')},
    {"StringLongerThanTheBuffer", kValuesKey, "Overflows", false, ""},
    {"BinaryLeavesTheText", kValuesKey, "Binary", true, "before"},
    {"ExpandableStringLeavesTheText", kValuesKey, "Expandable", true, "before"},
    {"MissingValue", kValuesKey, "NoSuchValue", false, ""},
    {"MissingKey", kMissingKey, "String", false, ""},
};

class GetKeyValueOnWindows : public ::testing::TestWithParam<ValueCase> {};

TEST_P(GetKeyValueOnWindows, ReadsOneValue) {
    const ValueCase& c = GetParam();
    const auto registry = systemRegistry();
    std::string text = "before";
    EXPECT_EQ(GetKeyValue(*registry, kHKeyLocalMachine, c.key, c.value, text), c.found);
    EXPECT_EQ(text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Values, GetKeyValueOnWindows, ::testing::ValuesIn(kValues),
                         [](const auto& info) { return std::string(info.param.name); });

// The unterminated case proves something only if the registry really holds the text
// without its NUL: then the query's size counts the characters alone.
TEST(RegistryFixture, UnterminatedStringIsStoredWithoutItsNul) {
    const auto registry = systemRegistry();
    RegKey key = 0;
    ASSERT_EQ(registry->openKey(kHKeyLocalMachine, kValuesKey, kKeyRead, &key), kErrorSuccess);
    std::array<unsigned char, 64> data{};
    std::uint32_t type = 0;
    std::uint32_t size = data.size();
    EXPECT_EQ(registry->queryValue(key, "Unterminated", &type, data.data(), &size), kErrorSuccess);
    EXPECT_EQ(type, kRegSz);
    EXPECT_EQ(size, std::string("C:\\Tools").size());
    registry->closeKey(key);
}

} // namespace
} // namespace tarquela::sysinfo
