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

TEST(ReferenceReadings, AcceptsWhatADoubleHoldsAndNothingElse) {
    EXPECT_EQ(acceptedReading(" \t-1.25\t "), D("-1.25"));
    EXPECT_EQ(acceptedReading("  "), std::nullopt);
    EXPECT_EQ(acceptedReading("1 .5"), std::nullopt);
    // The largest double and the text just below the point where rounding gives infinity.
    EXPECT_TRUE(acceptedReading("179769313486231570" + std::string(291, '0')));
    EXPECT_TRUE(acceptedReading("179769313486231580" + std::string(291, '0')));
    EXPECT_FALSE(acceptedReading("179769313486231581" + std::string(291, '0')));
    EXPECT_FALSE(acceptedReading("-1" + std::string(309, '0')));
}

TEST(ReferenceReadings, ToleranceFollowsTheSizeOfTheValues) {
    EXPECT_TRUE(closeEnough(D("100.7"), D("100.700000000000003"), D("101.9")));
    EXPECT_FALSE(closeEnough(D("100.7"), D("100.70001"), D("101.9")));
    // Near 10^300 the 15 significant digits of a written result are all there is.
    const ExactDecimal huge = D("1" + std::string(300, '0'));
    EXPECT_TRUE(closeEnough(huge, huge + D("1" + std::string(286, '0')), huge));
    EXPECT_FALSE(closeEnough(huge, huge + D("1" + std::string(290, '0')), huge));
}

} // namespace
} // namespace tarquela::check
