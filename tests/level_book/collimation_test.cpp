// The two-peg test: published examples with their collimation errors, hand-worked cases
// of Kukkamäki's method and of the verdict at its limit, and the tests that give none.

#include "collimation.h"
#include "collimation_correction.h"
#include "collimation_figures.h"

#include "run_builder.h"
#include "run_document.h"
#include "standards.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace tarquela {
namespace {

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
tarquela::Run correctedRun() {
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
    run.survey.collimation->day = "2026-12-14"; // a booked test is always dated
    return run;
}

TEST(Collimation, TheCorrectedElevationsReduceTheCorrectedReadings) {
    tarquela::Run run = correctedRun();
    const auto elevations = [&] {
        const CorrectedElevations corrected(run);
        std::vector<std::optional<Decimal>> all;
        for (std::size_t i = 0; i < run.entries.size(); ++i) {
            all.push_back(corrected.at(i));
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

// The document derives the corrected column once and keeps it in step with each change
// (from the changed record on, wholly for a new test or bench mark), as the grid and the
// closing read it. The same run, by hand as above from each change on:
//   - BM2's backsight 1.400 @ 20 m (+0.012): HI 100.788 + 1.412 = 102.200; B booked
//     after it, 1.000 @ 10 m (+0.006): 101.194;
//   - C1's foresight at 30 m (+0.018): C1 101.518 − 1.218 = 100.300, HI 101.915, A
//     99.903, BM2 100.794, HI 102.206, B 101.200;
//   - A taken out: the other records stay;
//   - the bench mark 101.000: every elevation 1 m higher.
TEST(Collimation, TheDocumentKeepsTheCorrectedElevationsInStepWithTheRun) {
    RunDocument book;
    ASSERT_EQ(book.open(correctedRun()), std::nullopt);
    const auto column = [&] {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i <= book.run().entries.size(); ++i) { // and past the last
            const std::optional<Decimal> corrected = book.correctedElevations().at(i);
            texts.push_back(corrected ? corrected->text() : "none");
        }
        return texts;
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(column(), Texts(5, "none"));

    SurveyRecord survey = book.run().survey;
    survey.collimation->correctReadings = true;
    Entry bm2 = book.run().entries[3];
    bm2.back.reading = reading("1.400");
    bm2.back.distance = reading("20");
    const Entry b = withDistances(intermediateEntry("B", "1.000"), "", "10");
    Entry c1 = book.run().entries[1];
    c1.fore.distance = reading("30");
    const struct {
        const char* change;
        std::function<std::optional<Message>()> make;
        Texts expected;
    } steps[] = {
        {"the correction turned on", [&] { return book.setSurvey(survey); },
         {"100", "100.294", "99.897", "100.788", "none"}},
        {"BM2's backsight", [&] { return book.apply(ReplaceEntry{3, bm2}); },
         {"100", "100.294", "99.897", "100.788", "none"}},
        {"B booked at the end", [&] { return book.apply(InsertEntry{4, b}); },
         {"100", "100.294", "99.897", "100.788", "101.194", "none"}},
        {"C1's foresight distance", [&] { return book.apply(ReplaceEntry{1, c1}); },
         {"100", "100.3", "99.903", "100.794", "101.2", "none"}},
        {"A taken out", [&] { return book.removeRecord(3); },
         {"100", "100.3", "100.794", "101.2", "none"}},
        {"a new bench mark", [&] { return book.setBenchMark("101.000"); },
         {"101", "101.3", "101.794", "102.2", "none"}},
    };
    for (const auto& step : steps) {
        ASSERT_EQ(step.make(), std::nullopt) << step.change;
        EXPECT_EQ(column(), step.expected) << step.change;
    }
    // Undone change by change, the column comes back through every state to none at all.
    for (std::size_t n = std::size(steps); n-- > 1;) {
        ASSERT_EQ(book.undo(), std::nullopt) << steps[n].change;
        EXPECT_EQ(column(), steps[n - 1].expected) << "undo " << steps[n].change;
    }
    ASSERT_EQ(book.undo(), std::nullopt);
    EXPECT_EQ(column(), Texts(5, "none"));
}

} // namespace
} // namespace tarquela
