// The two-peg test: published examples with their collimation errors, hand-worked cases
// of Kukkamäki's method and of the verdict at its limit, and the tests that give none.

#include "collimation.h"
#include "collimation_correction.h"
#include "collimation_figures.h"

#include "run_builder.h"
#include "standards.h"

#include <gtest/gtest.h>

namespace tarquela {
namespace {

CollimationTest twoPeg(const char* a1, const char* b1, const char* a2, const char* b2,
                       const char* pegs, const char* toA, const char* toB) {
    CollimationTest test;
    test.method = CollimationMethod::TwoPeg;
    test.a1 = reading(a1);
    test.b1 = reading(b1);
    test.a2 = reading(a2);
    test.b2 = reading(b2);
    test.pegDistance = reading(pegs);
    test.secondToA = reading(toA);
    test.secondToB = reading(toB);
    return test;
}

CollimationError errorOf(const CollimationTest& test) {
    const CollimationOutcome outcome = collimationError(test);
    EXPECT_TRUE(std::holds_alternative<CollimationError>(outcome));
    return std::get<CollimationError>(outcome);
}

// Uren and Price, "Surveying for Engineers", chapter 2's exercise 2.1 as published worked
// at unipeppa.com ("The readings obtained from a two-peg test carried out on an automatic
// level with a staff placed on two pegs A and B 50 m apart"): midway A 1.283, B 0.860;
// level 5 m from B on AB extended, A 1.612, B 1.219. Its answer: "e = (0.860 – 1.283) –
// (1.219 – 1.612) = −0.030 m per 50 m", and the horizontal reading on A from there
// "1.612 − [e per metre × 55] = 1.645 m".
// By hand: e = −0.030 ÷ 50 = −0.0006 m/m, −60 mm per 100 m, −0.0006 × 206264.806″ =
// −123.7588836″ (the line of sight dips); A's correction −e·55 = +0.033.
TEST(Collimation, UrenAndPricesTwoPegExerciseGivesItsErrorAndCorrection) {
    const CollimationError error =
        errorOf(twoPeg("1.283", "0.860", "1.612", "1.219", "50", "55", "5"));
    EXPECT_EQ(error.mmPer100m, reading("-60.00"));
    EXPECT_EQ(error.arcSeconds, reading("-123.8"));
    EXPECT_EQ(reading("1.612") + collimationCorrection(error, reading("55"), 3),
              reading("1.645"));
    EXPECT_EQ(collimationCorrection(error, reading("5"), 4), reading("0.0030"));
}

// Leica Geosystems, "Jogger 20/24 User Manual" (Jogger 20/24-1.0.0en), "Checking and
// adjusting of the line-of-sight": pegs about 30 m apart, midway A 1.832, B 1.616
// (H = 0.216 m); the level about 1 m from A reads A 1.604, so B should read
// 1.604 − 0.216 = 1.388 m; "When the difference nominal-/actual- reading is more than
// 3 mm the line of sight must be adjusted" (3 mm in 30 m: 10 mm per 100 m).
// By hand with the level 1 m behind A (sights 1 m and 31 m, unequal by 30 m): B read
// 1.388 is no error; 1.391 is 3 mm in 30 m, 10.00 mm/100 m, 0.0001 × 206264.806 =
// 20.6″, at the manual's limit; 1.392 is 0.004 ÷ 30 = 13.333… mm/100 m and 27.50197…″,
// beyond it, and beyond Natmap's 2 mm per 100 m.
TEST(Collimation, LeicaManualsTestAgainstItsThreeMillimetres) {
    const struct {
        const char* name;
        const char* b2;
        const char* mmPer100m;
        const char* seconds;
        bool withinManual;
        bool withinNatmap;
    } cases[] = {
        {"nominal reading", "1.388", "0.00", "0.0", true, true},
        {"3 mm off, at the limit", "1.391", "10.00", "20.6", true, false},
        {"4 mm off", "1.392", "13.33", "27.5", false, false},
        {"4 mm off the other way", "1.384", "-13.33", "-27.5", false, false},
    };
    const Standard natmap = standardOf(*findStandardPreset("Primer orden (Natmap, Australia)"));
    ASSERT_TRUE(natmap.collimation.has_value());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CollimationError error =
            errorOf(twoPeg("1.832", "1.616", "1.604", c.b2, "30", "1", "31"));
        EXPECT_EQ(error.mmPer100m, reading(c.mmPer100m));
        EXPECT_EQ(error.arcSeconds, reading(c.seconds));
        EXPECT_EQ(withinCollimationLimit(error, reading("10")), c.withinManual);
        EXPECT_EQ(withinCollimationLimit(error, *natmap.collimation), c.withinNatmap);
    }
}

// Kukkamäki's method by hand: pegs 20 m apart, midway A 1.500, B 1.300; then the level
// 20 m beyond B (sights 40 m to A, 20 m to B) reads A 1.6208, B 1.4212. A line of sight
// dipping 0.00002 m/m reads A 0.8 mm and B 0.4 mm low: 0.1996 + 0.0004 = 0.200, the true
// difference. e = −0.00002: −2.00 mm/100 m, −4.125…″, exactly Natmap's limit (1.0 mm in
// 50 m), which it meets.
TEST(Collimation, KukkamakisMethodTakesItsDistancesFromThePegs) {
    CollimationTest test = twoPeg("1.500", "1.300", "1.6208", "1.4212", "20", "0", "0");
    test.method = CollimationMethod::Kukkamaki;
    const CollimationError error = errorOf(test);
    EXPECT_EQ(error.mmPer100m, reading("-2.00"));
    EXPECT_EQ(error.arcSeconds, reading("-4.1"));
    EXPECT_EQ(withinCollimationLimit(error, reading("2")), true);
    EXPECT_EQ(withinCollimationLimit(error, reading("1.99")), false);
    EXPECT_EQ(collimationCorrection(error, reading("40"), 4), reading("0.0008"));
}

TEST(Collimation, ATestWithoutUnequalSightsGivesNoError) {
    const struct {
        const char* name;
        CollimationTest test;
        CollimationFault fault;
    } cases[] = {
        {"no peg distance", twoPeg("1.5", "1.3", "1.6", "1.4", "0", "1", "31"),
         CollimationFault::PegDistance},
        {"negative distance", twoPeg("1.5", "1.3", "1.6", "1.4", "30", "-1", "31"),
         CollimationFault::SecondDistance},
        {"second set-up midway too", twoPeg("1.5", "1.3", "1.6", "1.4", "30", "15", "15"),
         CollimationFault::EqualSights},
        {"beyond the exact range",
         twoPeg("999999999999999999", "-999999999999999999", "0", "0", "30", "0", "0.000001"),
         CollimationFault::OutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CollimationOutcome outcome = collimationError(c.test);
        ASSERT_TRUE(std::holds_alternative<CollimationFault>(outcome));
        EXPECT_EQ(std::get<CollimationFault>(outcome), c.fault);
    }
}

TEST(Collimation, OnlyAStandardWhoseTextGivesALimitSetsOne) {
    for (const StandardPreset& preset : standardPresets()) {
        SCOPED_TRACE(std::string(preset.name));
        const bool natmap = preset.name == "Primer orden (Natmap, Australia)";
        EXPECT_EQ(standardOf(preset).collimation.has_value(), natmap);
    }
    EXPECT_EQ(standardOf(*findStandardPreset("Primer orden (Natmap, Australia)")).collimation,
              reading("2"));
}

// The dialog's texts: the Leica manual's test typed with a Spanish keypad's commas.
TypedCollimation typedLeicaTest(const char* limit) {
    TypedCollimation typed;
    typed.day = "2026-12-14";
    typed.texts = {"1,832", "1.616", "1.604", "1.392", "30", "1", "31", limit};
    return typed;
}

TEST(Collimation, TheDialogsTextsGiveTheTestAndItsFiguresAgainstTheLimitThatApplies) {
    const auto test = std::get<CollimationTest>(readTypedCollimation(typedLeicaTest("10")));
    EXPECT_EQ(test.a1, reading("1.832"));
    EXPECT_EQ(test.typedLimit, reading("10"));
    EXPECT_EQ(readTypedCollimation(typedCollimation(test)).index(), 0u);
    EXPECT_EQ(std::get<CollimationTest>(readTypedCollimation(typedCollimation(test))), test);

    const Standard natmap = standardOf(*findStandardPreset("Primer orden (Natmap, Australia)"));
    const Standard board = standardOf(*findStandardPreset("Tercer orden (1933)"));
    const struct {
        const char* name;
        const char* limit;
        std::optional<Standard> standard;
        const char* shownLimit;
        CollimationVerdict verdict;
    } cases[] = {
        {"typed limit, a standard without one", "15", board, "15", CollimationVerdict::Within},
        {"the standard's limit over the typed one", "15", natmap, "2",
         CollimationVerdict::Beyond},
        {"no limit at all", " ", std::nullopt, "", CollimationVerdict::NoLimit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto typed = std::get<CollimationTest>(readTypedCollimation(typedLeicaTest(c.limit)));
        const auto figures = std::get<CollimationFigures>(collimationFigures(typed, c.standard));
        EXPECT_EQ(figures.mmPer100m, "+13.33");
        EXPECT_EQ(figures.arcSeconds, "+27.5");
        EXPECT_EQ(figures.limit, c.shownLimit);
        EXPECT_EQ(figures.verdict, c.verdict);
    }
}

TEST(Collimation, TheSettingsLineGivesTheTestBackButNotTheRunsCorrection) {
    auto test = std::get<CollimationTest>(readTypedCollimation(typedLeicaTest("10")));
    test.correctReadings = true;
    EXPECT_EQ(collimationLine(test), "2026-12-14|0|1.832|1.616|1.604|1.392|30|1|31|10");
    std::optional<CollimationTest> back = collimationFromLine(collimationLine(test));
    ASSERT_TRUE(back.has_value());
    EXPECT_FALSE(back->correctReadings);
    back->correctReadings = true;
    EXPECT_EQ(*back, test);
    for (const char* damaged : {"", "2026-12-14|0|1.832|1.616|1.604|1.392|30|1|31",
                                "2026-02-30|0|1.832|1.616|1.604|1.392|30|1|31|",
                                "2026-12-14|2|1.832|1.616|1.604|1.392|30|1|31|",
                                "2026-12-14|0|1,832|1.616|1.604|1.392|30|1|31|"}) {
        EXPECT_FALSE(collimationFromLine(damaged).has_value()) << damaged;
    }
}

TEST(Collimation, TheFirstBoxThatIsNoReadingIsNamed) {
    TypedCollimation typed = typedLeicaTest("");
    typed.texts[static_cast<std::size_t>(CollimationBox::B2)] = "1.3x";
    typed.texts[static_cast<std::size_t>(CollimationBox::SecondToB)] = "";
    EXPECT_EQ(std::get<CollimationBox>(readTypedCollimation(typed)), CollimationBox::B2);
    typed.texts[static_cast<std::size_t>(CollimationBox::B2)] = "1.392";
    EXPECT_EQ(std::get<CollimationBox>(readTypedCollimation(typed)), CollimationBox::SecondToB);
    // Kukkamäki's method reads no second set-up's distances: they follow from the pegs'.
    typed.method = CollimationMethod::Kukkamaki;
    EXPECT_EQ(readTypedCollimation(typed).index(), 0u);
    typed.texts[static_cast<std::size_t>(CollimationBox::Limit)] = "-1";
    EXPECT_EQ(std::get<CollimationBox>(readTypedCollimation(typed)), CollimationBox::Limit);
}

// A run reduced again with its readings corrected for Uren and Price's level (e =
// −0.0006 m/m: each reading at d metres is 0.0006·d too low). By hand: BM1 100.000 + back
// 1.500 @ 30 m (+0.018) = 101.518; C1 fore 1.200 @ 40 m (+0.024): 100.294, back 1.600 @
// 25 m (+0.015): 101.909; A 2.000 @ 20 m (+0.012): 99.897; BM2 fore 1.100 @ 35 m
// (+0.021): 100.788 (booked, the elevations are 100.3, 99.9 and 100.8).
TEST(Collimation, TheCorrectedElevationsReduceTheCorrectedReadings) {
    tarquela::Run run = runFrom("100.000", {benchMarkEntry("BM1", "1.500"),
                                  turningPointEntry("C1", "1.600", "1.200"),
                                  intermediateEntry("A", "2.000"),
                                  turningPointEntry("BM2", "", "1.100")});
    run.entries[0].back.distance = reading("30");
    run.entries[1].fore.distance = reading("40");
    run.entries[1].back.distance = reading("25");
    run.entries[2].fore.distance = reading("20");
    run.entries[3].fore.distance = reading("35");
    run.survey.collimation = twoPeg("1.283", "0.860", "1.612", "1.219", "50", "55", "5");
    const auto elevations = [&] {
        std::vector<std::optional<Decimal>> all;
        for (std::size_t i = 0; i < run.entries.size(); ++i) {
            all.push_back(collimationCorrectedElevation(run, i));
        }
        return all;
    };
    using Elevations = std::vector<std::optional<Decimal>>;
    // Not asked for: the readings are not corrected.
    EXPECT_FALSE(correctsForCollimation(run));
    EXPECT_EQ(elevations(), Elevations(4, std::nullopt));

    run.survey.collimation->correctReadings = true;
    EXPECT_TRUE(correctsForCollimation(run));
    EXPECT_EQ(elevations(), (Elevations{reading("100.000"), reading("100.294"), reading("99.897"),
                                        reading("100.788")}));
    // A side shot without its distance has none; the line goes on without it.
    run.entries[2].fore.distance.reset();
    EXPECT_EQ(elevations(), (Elevations{reading("100.000"), reading("100.294"), std::nullopt,
                                        reading("100.788")}));
    // A turning point's backsight without one: nothing after it can be corrected.
    run.entries[1].back.distance.reset();
    EXPECT_EQ(elevations(),
              (Elevations{reading("100.000"), reading("100.294"), std::nullopt, std::nullopt}));
}

} // namespace
} // namespace tarquela
