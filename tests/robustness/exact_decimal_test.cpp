// The reference's own arithmetic: the checks are only as good as it is.

#include "exact_decimal.h"
#include "reference_readings.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tarquela::check {
namespace {

ExactDecimal D(const std::string& text) {
    return ExactDecimal::parse(text).value();
}

TEST(ExactDecimal, ParsesOnlyPlainDecimals) {
    for (const char* text : {"0", "-12.50", "+.5", "5.", "000123", "0.000000000000000000001"}) {
        EXPECT_TRUE(ExactDecimal::parse(text)) << text;
    }
    for (const char* text : {"", ".", "-", "1e5", "1,5", " 1", "1.2.3", "0x1", "nan"}) {
        EXPECT_FALSE(ExactDecimal::parse(text)) << text;
    }
    EXPECT_EQ(D("-012.50").text(), "-12.50");
    EXPECT_EQ(D(".5").text(), "0.5");
    EXPECT_EQ(D("-0.000").text(), "0");
}

struct SumCase {
    std::string a, b, sum, difference;
};

TEST(ExactDecimal, AddsAndSubtractsExactly) {
    const std::string big = "1" + std::string(400, '0');
    const SumCase cases[] = {
        {"0.1", "0.2", "0.3", "-0.1"},
        {"101.5", "-1.5", "100.0", "103.0"},
        {"999999999.999999999", "0.000000001", "1000000000.000000000", "999999999.999999998"},
        {big, "0.5", big + ".5", std::string(400, '9') + ".5"},
        {"-2", "-3", "-5", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " and " + c.b);
        EXPECT_EQ(D(c.a) + D(c.b), D(c.sum));
        EXPECT_EQ(D(c.a) - D(c.b), D(c.difference));
    }
    EXPECT_LT(D("-1"), D("0.0001"));
    EXPECT_LT(D("1.99999999999999999999"), D("2"));
    EXPECT_EQ(D("2.50"), D("2.5"));
    EXPECT_EQ(D("1.5").timesPowerOfTen(-3), D("0.0015"));
}

TEST(ExactDecimal, HoldsEveryDoubleExactly) {
    EXPECT_EQ(ExactDecimal::ofDouble(0.1),
              D("0.1000000000000000055511151231257827021181583404541015625"));
    EXPECT_EQ(ExactDecimal::ofDouble(-2.5), D("-2.5"));
    const ExactDecimal smallest = ExactDecimal::ofDouble(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(smallest.text().substr(0, 331), "0." + std::string(323, '0') + "494065");
    EXPECT_EQ(smallest + smallest,
              ExactDecimal::ofDouble(2 * std::numeric_limits<double>::denorm_min()));
}

TEST(ReferenceReadings, ReadsWhatTheSurveyorTypesAndKnowsTheBooksRange) {
    EXPECT_EQ(typedReading(" \t-1.25\t ").value, D("-1.25"));
    EXPECT_EQ(typedReading("1,25").value, D("1.25"));
    EXPECT_FALSE(typedReading("1,2.5").value);
    EXPECT_FALSE(typedReading("1,2,5").value);
    EXPECT_FALSE(typedReading("  ").value);
    EXPECT_FALSE(typedReading("1 .5").value);
    EXPECT_TRUE(typedReading(std::string(18, '9')).value);
    EXPECT_TRUE(typedReading("1.5" + std::string(40, '0')).value); // zeros carry no digits
    EXPECT_TRUE(typedReading("1" + std::string(18, '0')).outOfRange);
    EXPECT_TRUE(typedReading("0." + std::string(18, '0') + "1").outOfRange);
    EXPECT_TRUE(fitsTheBook(D("-0.000000000000000001")));
    EXPECT_FALSE(fitsTheBook(D("1000000000000000000")));
}

TEST(ReferenceReadings, ShownTextRoundsToFifteenDigitsHalfAwayFromZero) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"-0.000", "0"},
        {"100.7000", "100.7"},
        {"0.05", "0.05"},
        {"-1.5", "-1.5"},
        {"123456789012345678", "123456789012346000"},
        {"0.1234567890123455", "0.123456789012346"},
        {"-999999999999999.5", "-1000000000000000"},
        {"0.000001234567890123456", "0.00000123456789012346"},
    };
    for (const auto& [exact, shown] : cases) {
        EXPECT_EQ(shownText(D(exact)), shown) << exact;
    }
}

} // namespace
} // namespace tarquela::check
