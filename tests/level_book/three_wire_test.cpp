// Three-wire readings: distances, half-intervals and means from published pages, and
// the checks against the standard's limits.

#include "shown_book.h"
#include "three_wire.h"

#include "reduction.h"
#include "run_checker.h"
#include "run_document.h"
#include "run_builder.h"
#include "standard_check.h"

#include <gtest/gtest.h>

namespace tarquela {
namespace {

Sight wires(const char* upper, const char* middle, const char* lower) {
    Sight sight;
    sight.reading = reading(middle);
    sight.upperWire = reading(upper);
    sight.lowerWire = reading(lower);
    return sight;
}

// Ghilani and Wolf, "Elementary Surveying: An Introduction to Geomatics" (15th ed.,
// Pearson, 2018), problem 5.24: three-wire notes from BM X (83.097 m), U/M/L in metres,
// +S on BM X 1.076/0.829/0.573, −S on TP 1 1.131/0.858/0.586, +S on TP 1
// 0.989/0.767/0.555, −S on BM Y 1.089/0.851/0.611. The solution's page check is
// 83.097 + 1.5963 − 1.7087: the sums of the means of the plus and minus sights.
tarquela::Run problem524() {
    tarquela::Run run =
        runFrom("83.097", {benchMarkEntry("BM X", "0.829"),
                           turningPointEntry("TP 1", "0.767", "0.858"),
                           turningPointEntry("BM Y", "", "0.851")});
    run.entries[0].back = wires("1.076", "0.829", "0.573");
    run.entries[1].fore = wires("1.131", "0.858", "0.586");
    run.entries[1].back = wires("0.989", "0.767", "0.555");
    run.entries[2].fore = wires("1.089", "0.851", "0.611");
    return run;
}

TEST(ThreeWire, APublishedPageGivesItsDistancesHalvesAndMeans) {
    const std::vector<ThreeWireSight> sights = threeWireSights(problem524());
    ASSERT_EQ(sights.size(), 4u);
    const StadiaConstants k100;
    // By hand, K = 100: 100 × (1.076 − 0.573) = 50.3 m; 100 × 0.545; 100 × 0.434;
    // 100 × 0.478. Halves: 0.247 − 0.256 = −0.009; 0.273 − 0.272 = 0.001;
    // 0.222 − 0.212 = 0.010; 0.238 − 0.240 = −0.002. Means to 4 places: 2.478 / 3 =
    // 0.8260, 2.575 / 3 = 0.8583, 2.311 / 3 = 0.7703, 2.551 / 3 = 0.8503.
    struct Expected {
        std::size_t entry;
        bool backsight;
        const char* distance;
        const char* halves;
        const char* mean;
    };
    const Expected expected[] = {{0, true, "50.3", "-0.009", "0.8260"},
                                 {1, false, "54.5", "0.001", "0.8583"},
                                 {1, true, "43.4", "0.010", "0.7703"},
                                 {2, false, "47.8", "-0.002", "0.8503"}};
    Decimal plus;
    Decimal minus;
    for (std::size_t i = 0; i < 4; ++i) {
        const ThreeWireSight& sight = sights[i];
        EXPECT_EQ(sight.entry, expected[i].entry) << i;
        EXPECT_EQ(sight.backsight, expected[i].backsight) << i;
        EXPECT_EQ(sight.distance(k100), reading(expected[i].distance)) << i;
        EXPECT_EQ(sight.halfIntervalDifference(), reading(expected[i].halves)) << i;
        EXPECT_EQ(sight.mean(4).exactText(), expected[i].mean) << i;
        (sight.backsight ? plus : minus) += sight.upper + sight.middle + sight.lower;
    }
    // The solution's sums of the means, each a third of its wires' sum: Σ(+S) 4.789 / 3 =
    // 1.5963, Σ(−S) 5.126 / 3 = 1.7087.
    EXPECT_EQ(Decimal::mulDiv(plus, reading("1"), reading("3"), 4).exactText(), "1.5963");
    EXPECT_EQ(Decimal::mulDiv(minus, reading("1"), reading("3"), 4).exactText(), "1.7087");
}

// J. Mahun, "Three-Wire Leveling", figure G-2 and the field notes after it (feet): top
// 4.31, middle 4.16, bottom 4.02 averages 4.163 with an interval of 0.29, 29 ft at a
// multiplier of 100; a backsight 2.85/2.46/2.06 averages 2.457, its sub-intervals 0.39
// and 0.40 making an interval of 0.79, 79 ft
// (https://jerrymahun.com/index.php/home/open-access/9-elevations/15-elevations-chap-g).
// The constants of another reticle and telescope (K 99.5, C 0.3) change the distance as
// d = K·i + C.
TEST(ThreeWire, DistancesFollowTheRunsStadiaConstants) {
    const ThreeWireSight g2{0, true, reading("4.31"), reading("4.16"), reading("4.02")};
    const ThreeWireSight a{0, true, reading("2.85"), reading("2.46"), reading("2.06")};
    EXPECT_EQ(g2.mean(3).exactText(), "4.163");
    EXPECT_EQ(g2.distance({}).exactText(), "29.00");
    EXPECT_EQ(a.mean(3).exactText(), "2.457");
    EXPECT_EQ(a.halfIntervalDifference(), reading("-0.01"));
    EXPECT_EQ(a.distance({}), reading("79"));
    // 99.5 × 0.79 + 0.3 = 78.605 + 0.3 = 78.905.
    EXPECT_EQ(a.distance({reading("99.5"), reading("0.3")}), reading("78.905"));

    SurveyRecord record;
    EXPECT_EQ(stadiaConstants(record)->multiplier, reading("100"));
    EXPECT_EQ(stadiaConstants(record)->addition, reading("0"));
    record[SurveyField::StadiaMultiplier] = "99,5";
    record[SurveyField::StadiaAddition] = "0.3";
    EXPECT_EQ(stadiaConstants(record)->multiplier, reading("99.5"));
    EXPECT_EQ(stadiaConstants(record)->addition, reading("0.3"));
    for (const auto& [field, text] :
         {std::pair{SurveyField::StadiaMultiplier, "cien"},
          std::pair{SurveyField::StadiaMultiplier, "0"},
          std::pair{SurveyField::StadiaAddition, "0.3 m"}}) {
        SurveyRecord typed;
        typed[field] = text;
        SurveyField fault = SurveyField::Date;
        EXPECT_FALSE(stadiaConstants(typed, &fault).has_value()) << text;
        EXPECT_EQ(fault, field) << text;
    }
}

// EN0593 (standards.h): half-thread intervals agreeing to within 0.003 m pass, exactly
// 3 mm included; the mean's difference from the middle wire is a third of theirs, so
// within 0.001 m exactly when they are.
TEST(ThreeWire, TheHalvesAndTheMeanAreCheckedAgainstTheStandardsLimits) {
    const StandardPreset* preset = findStandardPreset("Segundo orden (EN0593, EE. UU.)");
    ASSERT_NE(preset, nullptr);
    const Standard standard = standardOf(*preset);
    ASSERT_EQ(standard.halfIntervalDifference, reading("0.003"));
    ASSERT_EQ(standard.meanAgainstMiddle, reading("0.001"));
    struct Case {
        const char* upper;
        const char* middle;
        const char* lower;
        bool within;
    };
    for (const Case& c : {Case{"1.503", "1.250", "1.000", true},   // 0.253 − 0.250 = 0.003
                          Case{"1.504", "1.250", "1.000", false},  // 0.004
                          Case{"1.500", "1.250", "0.997", true},   // −0.003
                          Case{"1.5000", "1.2500", "0.9969", false}, // −0.0031
                          Case{"1.076", "0.829", "0.573", false}}) { // problem 5.24, BM X
        const ThreeWireSight sight{0, true, reading(c.upper), reading(c.middle), reading(c.lower)};
        const ThreeWireVerdict verdict = checkThreeWire(sight, standard);
        EXPECT_EQ(verdict.halvesWithin, c.within) << c.upper;
        EXPECT_EQ(verdict.meanWithin, c.within) << c.upper;
        EXPECT_EQ(verdict.fails(), !c.within) << c.upper;
    }
    // A standard that sets neither limit gives no verdict.
    const Standard none = standardOf(*findStandardPreset("Tercer orden (1933)"));
    const ThreeWireSight sight{0, true, reading("1.504"), reading("1.250"), reading("1.000")};
    EXPECT_FALSE(checkThreeWire(sight, none).halvesWithin.has_value());
    EXPECT_FALSE(checkThreeWire(sight, none).fails());
}

// The set-ups' checks (standard_check.h) read the wires: problem 5.24 against EN0593's
// 0.003 m. BM X's backsight halves differ by 0.009 and TP 1's by 0.010: both set-ups
// fail there, their foresights (0.001, 0.002) pass; the means, a third of each, alike.
TEST(ThreeWire, TheSetUpsChecksReadTheWires) {
    const tarquela::Run run = problem524();
    const Standard standard = standardOf(*findStandardPreset("Segundo orden (EN0593, EE. UU.)"));
    const RunCheck check = checkRun(run, Reduction(run), standard);
    ASSERT_EQ(check.setUps.size(), 2u);
    EXPECT_EQ(check.failing, 2);
    for (const SetUpCheck& setUp : check.setUps) {
        EXPECT_TRUE(setUp.failedCheck(CheckKind::BacksightHalves)) << setUp.setUp;
        EXPECT_TRUE(setUp.failedCheck(CheckKind::BacksightMean)) << setUp.setUp;
        EXPECT_TRUE(setUp.ran(CheckKind::ForesightHalves)) << setUp.setUp;
        EXPECT_FALSE(setUp.failedCheck(CheckKind::ForesightHalves)) << setUp.setUp;
        EXPECT_FALSE(setUp.failedCheck(CheckKind::ForesightMean)) << setUp.setUp;
    }
    const CheckResult mean =
        resultOf(check.setUps[0], CheckKind::BacksightMean, run, standard);
    EXPECT_EQ(mean.value.exactText(), "0.003000"); // 0.009 / 3
    EXPECT_EQ(mean.limit, reading("0.001"));
    EXPECT_EQ(resultOf(check.setUps[1], CheckKind::ForesightHalves, run, standard).value,
              reading("0.002"));
}

// What is wrong with the stadia constants typed in Datos, by hand: K must be a positive
// number and C a number (or empty: 100 and 0); K outside 95–105 or C beyond a metre is
// asked about.
TEST(ThreeWire, StadiaConstantsThatGiveNoDistanceOrAreUnlikelyAreNamed) {
    using K = StadiaFaultKind;
    const struct {
        const char* k;
        const char* c;
        std::vector<K> faults;
    } cases[] = {
        {"", "", {}},
        {"100", "0", {}},
        {"99,5", "0.3", {}},             // a calibrated K, an external-focusing C
        {"95", "-1", {}},                // the bounds themselves
        {"0", "", {K::MultiplierNotPositive}},
        {"-100", "", {K::MultiplierNotPositive}},
        {"cien", "0,3 m", {K::MultiplierNotNumber, K::AdditionNotNumber}},
        {"1000", "", {K::MultiplierUnlikely}}, // a zero too many
        {"1", "", {K::MultiplierUnlikely}},    // 1 for 100
        {"94.9", "30", {K::MultiplierUnlikely, K::AdditionUnlikely}}, // 30 for 0.30
    };
    for (const auto& c : cases) {
        SurveyRecord record;
        record[SurveyField::StadiaMultiplier] = c.k;
        record[SurveyField::StadiaAddition] = c.c;
        std::vector<K> kinds;
        for (const StadiaFault& fault : stadiaFaults(record)) {
            kinds.push_back(fault.kind);
        }
        EXPECT_EQ(kinds, c.faults) << c.k << " " << c.c;
    }
    SurveyRecord record;
    record[SurveyField::StadiaMultiplier] = "0";
    record[SurveyField::StadiaAddition] = "30";
    EXPECT_EQ(stadiaFaultsNote(record),
              "Datos de la nivelación: Constante estadimétrica K: «0» no es mayor que 0. Sin "
              "ella no hay distancias de hilos.\n"
              "Datos de la nivelación: ¿C = 30 m? La constante de adición de un nivel es 0 "
              "(unos 0.3 m con enfoque externo).");
    record[SurveyField::StadiaMultiplier] = "1000";
    EXPECT_EQ(stadiaFaultText(stadiaFaults(record).front()),
              "¿K = 1000? La constante estadimétrica de un nivel es 100.");
}

// A typed distance and the wires' agree within the resolution of the two: each wire read
// to the millimetre, the interval within 1 mm and K = 100 times it within 0.1 m, plus half
// a unit of the typed distance's last place. Problem 5.24's BM X backsight, 1.076/0.573,
// gives 50.3 m; by hand for each typed distance.
TEST(ThreeWire, ATypedDistanceAgreesWithTheWiresWithinTheirResolution) {
    const struct {
        const char* typed;
        const char* tolerance; // 0.1 m + half a unit of the typed distance's last place
        bool agrees;
    } cases[] = {
        {"50.30", "0.105", true},  // the wires' own
        {"50.4", "0.15", true},    // 0.1 off: within the stadia's 0.1 m
        {"50.5", "0.15", false},   // 0.2 off
        {"50.42", "0.105", false}, // 0.12 off, taped to the centimetre
        {"50", "0.6", true},       // paced to the metre: 0.3 off
        {"51", "0.6", false},      // 0.7 off
        {"45.3", "0.15", false},   // the 5 and the 4 swapped
        {"503", "0.6", false},     // the point left out
    };
    for (const auto& c : cases) {
        Sight sight = wires("1.076", "0.829", "0.573");
        sight.distance = reading(c.typed);
        EXPECT_EQ(distanceTolerance(sight, {}), reading(c.tolerance)) << c.typed;
        EXPECT_EQ(distanceAgrees(sight, {}), c.agrees) << c.typed;
    }
    // K 99.5, C 0.3: 99.5 × 0.503 + 0.3 = 50.3485 m, within 0.0995 m + 0.005 m.
    Sight sight = wires("1.076", "0.829", "0.573");
    sight.distance = reading("50.45");
    EXPECT_TRUE(distanceAgrees(sight, {reading("99.5"), reading("0.3")}));
    sight.distance = reading("50.46");
    EXPECT_FALSE(distanceAgrees(sight, {reading("99.5"), reading("0.3")}));
    // A sight without both wires, or without a distance, has nothing to disagree with.
    sight.lowerWire.reset();
    EXPECT_TRUE(distanceAgrees(sight, {}));
    EXPECT_FALSE(distanceTolerance(wires("1.076", "0.829", "0.573"), {}).has_value());
}

// Wires booked after a distance: one that agrees with theirs within the resolution is
// kept (paced 25 for the wires' 25.000); one that disagrees (52) is replaced by theirs
// with a log line of its own, undone with the wire in one step. C1's foresight 0.75 on
// 0.875 and 0.625: 100 × 0.250 = 25.000 m.
TEST(ThreeWire, WiresBookedAfterADistanceReplaceItOnlyWhereTheyDisagree) {
    for (const auto& [typed, kept] : {std::pair{"25", true}, std::pair{"52", false}}) {
        SCOPED_TRACE(typed);
        tarquela::Run run = runFrom("100", {benchMarkEntry("BM1", "1.5"),
                                            turningPointEntry("C1", "1.25", "0.75"),
                                            turningPointEntry("BM2", "", "1")});
        run.entries[1].fore.distance = reading(typed);
        RunDocument book;
        book.setClock([] { return std::string("2026-12-13 22:40:05"); });
        ASSERT_EQ(book.open(run), std::nullopt);
        ASSERT_EQ(book.editCell(2, LevelTable::ForeUpper, "0.875"), std::nullopt);
        ASSERT_EQ(book.editCell(2, LevelTable::ForeLower, "0.625"), std::nullopt);
        const Sight& fore = book.run().entries[1].fore;
        EXPECT_EQ(fore.distance->exactText(), kept ? typed : "25.000");
        EXPECT_TRUE(distanceAgrees(fore, {}));
        ASSERT_EQ(book.run().corrections.size(), kept ? 2u : 3u);
        if (!kept) {
            EXPECT_EQ(book.run().corrections.back(),
                      (Correction{"2026-12-13 22:40:05", "Dist. adelante", 2, "C1", "52",
                                  "25.000"}));
        }
        ASSERT_EQ(book.undo(), std::nullopt);
        EXPECT_EQ(book.run().entries[1].fore.distance->exactText(), typed);
        EXPECT_FALSE(book.run().entries[1].fore.lowerWire.has_value());
    }
}

// A distance that disagrees with its wires is a check of its set-up under any standard,
// listed and marked like the others: problem 5.24 with TP 1's foresight typed 45.4 for
// the wires' 54.5 (two digits swapped), 9.1 m off where 0.15 m is allowed. Other stadia
// constants typed in Datos are checked again at once: at K = 50 the wires give half the
// distances typed from them.
TEST(ThreeWire, ADistanceThatDisagreesWithItsWiresFailsItsSetUp) {
    tarquela::Run run = problem524();
    run.entries[0].back.distance = reading("50.3");
    run.entries[1].fore.distance = reading("45.4");
    run.entries[1].back.distance = reading("43.4");
    run.entries[2].fore.distance = reading("47.8");
    run.standard.name = "Tercer orden (1933)"; // no limit of its own on the wires
    RunDocument book;
    ASSERT_EQ(book.open(run), std::nullopt);
    const Standard& standard = *book.checks().standard();
    const RunCheck& check = book.checks().check();
    ASSERT_EQ(check.setUps.size(), 2u);
    EXPECT_EQ(check.failing, 1);
    EXPECT_TRUE(check.setUps[0].failedCheck(CheckKind::ForesightWireDistance));
    EXPECT_FALSE(check.setUps[0].failedCheck(CheckKind::BacksightWireDistance));
    EXPECT_TRUE(check.setUps[1].ran(CheckKind::BacksightWireDistance));
    const CheckResult swapped =
        resultOf(check.setUps[0], CheckKind::ForesightWireDistance, book.run(), standard);
    EXPECT_EQ(resultLine(swapped),
              "Dist. adelante − distancia de hilos 9.1 m (límite 0.15 m)");
    EXPECT_EQ(shownTable(book).disagreeingWireDistance(2, LevelTable::ForeDistance), "54.5");
    EXPECT_EQ(shownTable(book).disagreeingWireDistance(2, LevelTable::BackDistance), std::nullopt);

    SurveyRecord halved = book.run().survey;
    halved[SurveyField::StadiaMultiplier] = "50";
    ASSERT_EQ(book.setSurvey(halved), std::nullopt);
    EXPECT_EQ(book.checks().check().failing, 2);
    EXPECT_EQ(shownTable(book).disagreeingWireDistance(1, LevelTable::BackDistance), "25.15");
}

} // namespace
} // namespace tarquela
