#include "book_fixture.h"

#include <string>

namespace tarquela {
namespace {

using ReductionTest = BookTest;
using Results = std::vector<std::string>;

TEST_F(ReductionTest, WorkedRun) {
    // Bench mark 100, backsight 1.5.
    benchMark();
    EXPECT_EQ(row(1), (Row{"1", "BM1", "1.5", "", "", "101.5", "100"}));
    // The elevation just computed is the bench mark's own: no difference yet.
    EXPECT_EQ(results(), (Results{"101.5", "0", "1.5", "0", "Registro N° 2"}));
    EXPECT_EQ(table().rowCount(), 3);
    EXPECT_EQ(row(2), (Row{"", "", "", "", "", "", ""})); // numbered by the next entry

    ASSERT_EQ(turningPoint("C1", "1.25", "0.75"), std::nullopt);
    EXPECT_EQ(row(2), (Row{"2", "C1", "1.25", "", "0.75", "102", "100.75"}));
    EXPECT_EQ(results(), (Results{"102", "0.75", "2.75", "0.75", "Registro N° 3"}));

    ASSERT_EQ(intermediateSight("A", "2.5"), std::nullopt);
    EXPECT_EQ(row(3), (Row{"3", "A", "", "2.5", "", "", "99.5"}));
    EXPECT_EQ(results(), (Results{"102", "-0.5", "2.75", "0.75", "Registro N° 4"}));

    // The last point of a run is booked without a backsight.
    ASSERT_EQ(turningPoint("BM2", "", "1"), std::nullopt);
    EXPECT_EQ(row(4), (Row{"4", "BM2", "", "", "1", "101", "101"}));
    EXPECT_EQ(results(), (Results{"101", "1", "2.75", "1.75", "Registro N° 5"}));
    EXPECT_EQ(table().rowCount(), 6);

    // Each accepted entry empties the entry boxes.
    for (const TextBox* box : {&panel().point, &panel().backsight, &panel().foresight}) {
        EXPECT_EQ(box->text, "");
    }
}

TEST_F(ReductionTest, ExactDecimalsWithoutRoundingToMillimetres) {
    benchMark("100", "1.5");
    ASSERT_EQ(turningPoint("C1", "1.2", "0.8"), std::nullopt);
    EXPECT_EQ(row(2)[5], "101.9");
    EXPECT_EQ(row(2)[6], "100.7");
    EXPECT_EQ(shown().difference, "0.7"); // a binary double gives 0.700000000000003
    // Readings finer than a millimetre are kept to their last digit.
    ASSERT_EQ(turningPoint("C2", "0.0001", "1.2345"), std::nullopt);
    EXPECT_EQ(row(3)[6], "100.6655");
    EXPECT_EQ(shown().difference, "0.6655");
}

TEST_F(ReductionTest, DecimalCommaReadsAsAFullStop) {
    // The decimal key of a Spanish numeric keypad types a comma.
    benchMark("100,5", "1,5");
    EXPECT_EQ(row(1), (Row{"1", "BM1", "1.5", "", "", "102", "100.5"}));
    ASSERT_EQ(turningPoint("C1", "1,25", "0,75"), std::nullopt);
    EXPECT_EQ(row(2), (Row{"2", "C1", "1.25", "", "0.75", "102.5", "101.25"}));
    ASSERT_EQ(intermediateSight("A", "2,5"), std::nullopt);
    EXPECT_EQ(row(3)[6], "100");
}

TEST_F(ReductionTest, BenchMarkEntryBooksNoForesight) {
    panel().benchMark.text = "100";
    ASSERT_EQ(turningPoint("BM1", "1.5", "0.4"), std::nullopt);
    EXPECT_EQ(row(1), (Row{"1", "BM1", "1.5", "", "", "101.5", "100"}));
    EXPECT_EQ(shown().sumForesights, "0");
}

TEST_F(ReductionTest, SecondEntryWithoutReselectingTheModeHasNoForesightAndIsRefused) {
    benchMark();
    panel().point.text = "C1";
    panel().backsight.text = "1.25";
    EXPECT_EQ(form.addEntry(),
              notNumericMessage(
                  "Vista Adelante (-) está vacía: seleccione Punto de Cambio para escribirla."));
}

TEST_F(ReductionTest, EditedBenchMarkReducesTheWholeRunAgain) {
    benchMark();
    ASSERT_EQ(turningPoint("C1", "1.25", "0.75"), std::nullopt);
    panel().benchMark.text = "200";
    ASSERT_EQ(intermediateSight("A", "2.5"), std::nullopt);
    // Every height and elevation comes from the new bench mark, so the book agrees
    // with itself: the grid, the difference and the totals.
    EXPECT_EQ(row(1), (Row{"1", "BM1", "1.5", "", "", "201.5", "200"}));
    EXPECT_EQ(row(2), (Row{"2", "C1", "1.25", "", "0.75", "202", "200.75"}));
    EXPECT_EQ(row(3)[6], "199.5");
    EXPECT_EQ(results(), (Results{"202", "-0.5", "2.75", "0.75", "Registro N° 4"}));
    ASSERT_EQ(book.run().corrections.size(), 1u);
    EXPECT_EQ(book.run().corrections[0].oldValue, "100");
    EXPECT_EQ(book.run().corrections[0].newValue, "200");
}

TEST_F(ReductionTest, EntryOverARowLeftByDeleteWritesAFreshRecord) {
    benchMark();
    ASSERT_EQ(turningPoint("C1", "1.25", "0.75"), std::nullopt);
    ASSERT_EQ(book.deleteLast(), std::nullopt);
    ASSERT_EQ(intermediateSight("A", "2.5"), std::nullopt);
    EXPECT_EQ(row(2), (Row{"2", "A", "", "2.5", "", "", "99"}));
}

// Unread, shown blank, and counted as 0: C1's height is its elevation, 101.5 − 0.5.
// A staff read at its foot is a reading, and shows as one.
TEST_F(ReductionTest, EmptyOrBlankBacksightIsUnreadAndCountsAsZero) {
    benchMark();
    ASSERT_EQ(turningPoint("C1", "  ", "0.5"), std::nullopt);
    EXPECT_EQ(row(2), (Row{"2", "C1", "", "", "0.5", "101", "101"}));
    EXPECT_EQ(shown().sumBacksights, "1.5");
    ASSERT_EQ(turningPoint("C2", "0.000", "1"), std::nullopt);
    EXPECT_EQ(row(3)[2], "0");
}

// Refusals: what is said, and that nothing at all changed.
const std::string kHuge = "1" + std::string(308, '0');
const std::string k18 = std::string(18, '9');

struct RefusalCase {
    const char* name;
    std::string benchMark;
    bool afterBenchMark;   // the bench mark BM1 is already booked
    bool intermediate;     // the refused entry is an intermediate sight
    std::string backsight; // turning point: TVAT
    std::string reading;   // turning point: VAD; intermediate: TXTVI
    Message expected;
};

const std::string kOutOfRange = " tiene más cifras de las que la libreta calcula exactamente (18).";

const RefusalCase kRefusals[] = {
    {"FirstEntryBenchMarkEmpty", "", false, false, "1.5", "",
     notNumericMessage("Cota del BM está vacía.")},
    {"FirstEntryBenchMarkNotAReading", "cien", false, false, "1.5", "",
     notNumericMessage("Cota del BM: «cien» no es una lectura.")},
    {"BenchMarkEditedToText", "cien", true, false, "1", "1",
     notNumericMessage("Cota del BM: «cien» no es una lectura.")},
    {"ForesightEmpty", "100", true, false, "1", "", notNumericMessage("Vista Adelante (-) está vacía.")},
    {"ForesightWithUnit", "100", true, false, "1", "0.75m",
     notNumericMessage("Vista Adelante (-): «0.75m» no es una lectura.")},
    {"ForesightWithBothMarks", "100", true, false, "1", "1.250,5",
     notNumericMessage("Vista Adelante (-): «1.250,5» no es una lectura.")},
    {"ForesightExponent", "100", true, false, "1", "1e2",
     notNumericMessage("Vista Adelante (-): «1e2» no es una lectura.")},
    {"ForesightNan", "100", true, false, "1", "nan",
     notNumericMessage("Vista Adelante (-): «nan» no es una lectura.")},
    {"BacksightNotANumber", "100", true, false, "uno", "0.75",
     notNumericMessage("Vista Atras (+): «uno» no es una lectura.")},
    {"FirstBacksightNotANumber", "100", false, false, "1.5x", "",
     notNumericMessage("Vista Atras (+): «1.5x» no es una lectura.")},
    {"IntermediateEmpty", "100", true, true, "", "", notNumericMessage("Vista Intermedia (-) está vacía.")},
    {"IntermediateWithTwoCommas", "100", true, true, "", "2,5,0",
     notNumericMessage("Vista Intermedia (-): «2,5,0» no es una lectura.")},
    {"IntermediateBeforeBenchMark", "100", false, true, "", "2.5", benchMarkFirstMessage()},
    {"ReadingBeyondTheExactRange", "100", true, false, kHuge, "1",
     notNumericMessage("Vista Atras (+): «" + kHuge.substr(0, 40) + "…»" + kOutOfRange)},
    // Each reading fits, but the height of instrument would need 19 digits.
    {"ResultBeyondTheExactRange", "100", true, false, k18, "1",
     notNumericMessage("Los resultados salen del rango de cálculo exacto (18 cifras): revise las "
                       "lecturas.")},
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusalTest : public BookTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, SaysWhyAndChangesNothing) {
    const RefusalCase& c = GetParam();
    if (c.afterBenchMark) {
        benchMark();
    }
    if (c.intermediate) {
        form.selectMode(EntryMode::IntermediateSight);
        panel().intermediatePoint.text = "A";
        panel().intermediateReading.text = c.reading;
    } else {
        form.selectMode(EntryMode::TurningPoint);
        panel().point.text = "C1";
        panel().backsight.text = c.backsight;
        panel().foresight.text = c.reading;
    }
    panel().benchMark.text = c.benchMark;
    const Snapshot before = snapshot();
    const tarquela::Run runBefore = book.run();

    EXPECT_EQ(form.addEntry(), c.expected);

    expectUnchangedSince(before);
    EXPECT_EQ(book.run(), runBefore);
}

INSTANTIATE_TEST_SUITE_P(Entries, RefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Results are exact or refused: a result that would need more digits than the book
// holds is never rounded into the run.
TEST_F(ReductionTest, ResultsBeyondTheExactRangeAreRefusedWhereverTheyArise) {
    struct Case {
        const char* name;
        std::string benchMark, backsight, foresight;
    };
    const Case cases[] = {
        // 18 nines of bench mark plus a backsight: the height needs 19 digits.
        {"HeightAtTheBenchMark", k18, "1", ""},
        // The elevation −(10^18 − 1) fits; one more metre down it does not.
        {"ElevationAtATurningPoint", "0", "0", k18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        book.reset();
        panel().benchMark.text = c.benchMark;
        const auto first = turningPoint("BM1", c.backsight, "");
        if (first) {
            EXPECT_EQ(first->detail.substr(0, 17), "Los resultados sa");
            EXPECT_TRUE(book.run().entries.empty());
            continue;
        }
        ASSERT_EQ(turningPoint("C1", "", c.foresight), std::nullopt);
        const tarquela::Run runBefore = book.run();
        const Snapshot tableBefore = snapshot();
        EXPECT_NE(turningPoint("C2", "", "1"), std::nullopt);
        EXPECT_EQ(book.run(), runBefore);
        EXPECT_EQ(snapshot().rows, tableBefore.rows);
    }
    // A new bench mark that would carry the run beyond the range is refused too.
    book.reset();
    benchMark("100", "1.5");
    EXPECT_NE(book.setBenchMark(k18), std::nullopt);
    EXPECT_EQ(book.run().benchMark, "100");
    EXPECT_EQ(row(1)[5], "101.5");
}

} // namespace
} // namespace tarquela
