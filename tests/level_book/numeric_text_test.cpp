#include "numeric_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace tarquela {
namespace {

struct ReadingCase {
    const char* text;
    double leading;
    bool numeric;
};

// Reading of each text: what the leading-number reading gives and whether the whole
// text passes the numeric test.
const ReadingCase kReadings[] = {
    {"12.5", 12.5, true},
    {"12.5m", 12.5, false},
    {"12abc", 12, false},
    {"-3", -3, true},
    {"+4.25", 4.25, true},
    {"abc", 0, false},
    {"", 0, false},
    {"   ", 0, false},
    {"  7  ", 7, true},
    {"\t7\t", 7, true},
    {".5", 0.5, true},
    {"5.", 5, true},
    {".", 0, false},
    {"-", 0, false},
    {"1,5", 1, false},       // decimal comma: not a reading, whatever the locale
    {"1.000.000", 1, false}, // thousands separators
    {"1.2.3", 1.2, false},
    {"1e5", 1, false}, // exponent forms are not readings
    {"1E-3", 1, false},
    {"inf", 0, false},
    {"nan", 0, false},
    {"- 3", 0, false},
    {"1 2", 1, false},
    {"0x1A", 0, false},
    {"100.700000000000003", 100.700000000000003, true},
    {"-0", 0, true},
};

TEST(NumericText, ReadingsAndNumericTest) {
    for (const auto& c : kReadings) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.leading);
        EXPECT_EQ(isNumeric(c.text), c.numeric);
        if (c.numeric) {
            EXPECT_DOUBLE_EQ(*numericValue(c.text), c.leading);
        } else {
            EXPECT_FALSE(numericValue(c.text).has_value());
        }
    }
}

TEST(NumericText, NumbersBeyondTheDoubleRangeAreNotReadings) {
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_FALSE(isNumeric(huge));
    EXPECT_FALSE(isNumeric("-" + huge));
    EXPECT_TRUE(std::isinf(leadingNumber(huge)));
    // A vanishingly small reading is 0 on paper and passes.
    const std::string tiny = "0." + std::string(400, '0') + "1";
    ASSERT_TRUE(isNumeric(tiny));
    EXPECT_EQ(*numericValue(tiny), 0.0);
}

struct TextCase {
    double value;
    const char* text;
};

const TextCase kTexts[] = {
    {100, "100"},
    {100.25, "100.25"},
    {1.0 / 3.0, "0.333333333333333"},
    {-1.5, "-1.5"},
    {0.1 + 0.2, "0.3"},
    {0, "0"},
    {-0.0, "0"},
    {100.7 - 100, "0.700000000000003"},
    {2.0 / 3.0, "0.666666666666667"},
    {1e20, "100000000000000000000"},
    {123456789012345678.0, "123456789012346000"},
    {0.00001, "0.00001"},
    {-0.000123456789012345678, "-0.000123456789012346"},
    {999999999999999.9, "1000000000000000"},
    {1e-300 * 1e-300, "0"},
};

TEST(NumericText, GeneralNumberText) {
    for (const auto& c : kTexts) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberText(c.value), c.text);
    }
}

TEST(NumericText, ReadBackCutsToFifteenDigits) {
    EXPECT_EQ(readBack(1.0 / 3.0), 0.333333333333333);
    EXPECT_EQ(readBack(101.5), 101.5);
    // An overflow stays an overflow, for the reduction to refuse; as text it would read 0.
    EXPECT_EQ(readBack(-std::numeric_limits<double>::infinity()),
              -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(readBack(std::nan(""))));
    // A written number reads back to the same text.
    for (double v : {101.9, 100.7 - 100, 1e-7 / 3, 1.7e308, -2.5e-10}) {
        EXPECT_EQ(numberText(leadingNumber(numberText(v))), numberText(v));
    }
}

// Decimal-comma locales, by the names each C library knows them.
#ifdef _WIN32
const char* const kCommaLocales[] = {"Spanish_Spain.1252", "German_Germany.1252"};
#else
const char* const kCommaLocales[] = {"es_ES.UTF-8", "de_DE.UTF-8"};
#endif

TEST(NumericText, IgnoresTheProcessLocale) {
    // A decimal-comma locale must change nothing; skip where none is installed.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    const auto commaLocale = [] {
        for (const char* name : kCommaLocales) {
            if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') {
                return true;
            }
        }
        return false;
    };
    if (!commaLocale()) {
        std::setlocale(LC_ALL, saved.c_str());
        GTEST_SKIP() << "no decimal-comma locale on this machine";
    }
    EXPECT_EQ(numberText(1.5), "1.5");
    EXPECT_EQ(leadingNumber("1.5"), 1.5);
    EXPECT_TRUE(isNumeric("1.5"));
    EXPECT_FALSE(isNumeric("1,5"));
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
} // namespace tarquela
