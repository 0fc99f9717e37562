#include "tolerance.h"
#include "tolerance_presets.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tarquela {
namespace {

Decimal number(const char* text) {
    return *Decimal::fromExactText(text);
}

struct AllowableCase {
    const char* name;
    const char* constant;
    const char* x;
    const char* shown; // C·√X rounded half up to 0.1 mm, by hand
};

TEST(Tolerance, AllowableMisclosureIsRoundedHalfUpToATenthOfAMillimetre) {
    const AllowableCase cases[] = {
        {"whole root", "12", "4", "24"},                  // 12·2
        {"irrational root", "12", "2", "17"},             // 16.9705…
        {"third order 300 m", "12", "0.3", "6.6"},        // 6.5727…
        {"ten over five set-ups", "10", "5", "22.4"},     // 22.3606…
        {"second order 250 m", "8.4", "0.25", "4.2"},     // exact
        {"first order 300 m", "4", "0.3", "2.2"},         // 2.1908…
        {"one metre of levelling", "12", "0.001", "0.4"}, // 0.3794…
        {"set-ups", "5", "9", "15"},
        {"nothing levelled", "12", "0", "0"},
        {"odd scale under the root", "2.5", "0.1", "0.8"}, // 0.7905…
        {"exactly half a tenth goes up", "1", "0.4225", "0.7"}, // √0.4225 = 0.65
        {"just under half a tenth goes down", "1", "0.4224", "0.6"}, // 0.64992…
        {"half a tenth of a whole constant", "12.25", "1", "12.3"},
    };
    for (const AllowableCase& c : cases) {
        const auto shown = allowableMisclosure(number(c.constant), number(c.x));
        ASSERT_TRUE(shown) << c.name;
        EXPECT_EQ(shown->text(), c.shown) << c.name;
        EXPECT_EQ(shown->scale(), 1) << c.name;
    }
}

struct VerdictCase {
    const char* name;
    const char* misclosure;
    const char* constant;
    const char* x;
    bool within;
};

TEST(Tolerance, VerdictIsExactAtTheBoundary) {
    const VerdictCase cases[] = {
        {"on a whole boundary", "24", "12", "4", true},
        {"a micrometre over it", "24.001", "12", "4", false},
        {"negative, on the boundary", "-24", "12", "4", true},
        {"just under 12·√2", "16.97", "12", "2", true}, // 287.9809 ≤ 288
        {"just over 12·√2", "16.98", "12", "2", false}, // 288.3204 > 288
        {"zero against zero", "0", "0", "5", true},
        {"anything against zero", "0.001", "0", "5", false},
    };
    for (const VerdictCase& c : cases) {
        const auto within = withinTolerance(number(c.misclosure), number(c.constant), number(c.x));
        ASSERT_TRUE(within) << c.name;
        EXPECT_EQ(*within, c.within) << c.name;
    }
}

TEST(Tolerance, ShownFigureIsTheNearestTenthByTheExactVerdict) {
    // Rounded half up, the figure f holds f − 0.05 ≤ C·√X < f + 0.05: the exact verdict
    // says so of the two misclosures half a tenth either side of it.
    const char* constants[] = {"12", "8.4", "4", "2.5", "1"};
    const char* lengths[] = {"2", "0.3", "0.47", "3.3", "0.4225", "5"};
    const Decimal half = Decimal::of(5, 2);
    for (const char* constant : constants) {
        for (const char* length : lengths) {
            const Decimal shown = *allowableMisclosure(number(constant), number(length));
            EXPECT_TRUE(*withinTolerance(shown - half, number(constant), number(length)))
                << constant << " √" << length;
            EXPECT_FALSE(*withinTolerance(shown + half, number(constant), number(length)))
                << constant << " √" << length;
        }
    }
}

TEST(Tolerance, ProductsBeyondTheRangeGiveNothing) {
    const Decimal huge = number("999999999999999999");
    EXPECT_FALSE(allowableMisclosure(huge, huge));
    EXPECT_FALSE(withinTolerance(Decimal::of(1), huge, huge));
}

TEST(TolerancePresets, EachIsNamedOnceWithAConstantAndItsSource) {
    std::set<std::string> names;
    for (const TolerancePreset& preset : tolerancePresets()) {
        EXPECT_TRUE(names.insert(std::string(preset.name)).second) << preset.name;
        const auto constant = Decimal::fromExactText(preset.constantMm);
        ASSERT_TRUE(constant) << preset.name;
        EXPECT_TRUE(*constant > Decimal{}) << preset.name;
        EXPECT_FALSE(preset.source.empty()) << preset.name;
        EXPECT_EQ(findTolerancePreset(preset.name), &preset);
    }
    EXPECT_EQ(names.count(std::string(kCustomTolerance)), 0u);
    EXPECT_EQ(findTolerancePreset(kCustomTolerance), nullptr);
    EXPECT_EQ(findTolerancePreset("Cuarto orden"), nullptr);
    EXPECT_EQ(findTolerancePreset("Tercer orden (1933)")->constantMm, "12");
}

} // namespace
} // namespace tarquela
