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
    EXPECT_EQ(row(4), (Row{"4", "BM2", "0", "", "1", "101", "101"}));
    EXPECT_EQ(results(), (Results{"101", "1", "2.75", "1.75", "Registro N° 5"}));
    EXPECT_EQ(table().rowCount(), 6);

    // Each accepted entry empties the entry boxes.
    for (const TextBox* box : {&panel().TPunto, &panel().TVAT, &panel().VAD}) {
        EXPECT_EQ(box->text, "");
    }
}

TEST_F(ReductionTest, NoRoundingToMillimetres) {
    benchMark("100", "1.5");
    ASSERT_EQ(turningPoint("C1", "1.2", "0.8"), std::nullopt);
    EXPECT_EQ(row(2)[5], "101.9");
    EXPECT_EQ(row(2)[6], "100.7");
    EXPECT_EQ(panel().txtDesnivel.text, "0.700000000000003");
}

TEST_F(ReductionTest, BenchMarkEntryBooksNoForesight) {
    panel().TXTCota.text = "100";
    ASSERT_EQ(turningPoint("BM1", "1.5", "0.4"), std::nullopt);
    EXPECT_EQ(row(1), (Row{"1", "BM1", "1.5", "", "", "101.5", "100"}));
    EXPECT_EQ(panel().TXTSVADEL.text, "0");
}

TEST_F(ReductionTest, SecondEntryWithoutReselectingTheModeHasNoForesightAndIsRefused) {
    benchMark();
    panel().TPunto.text = "C1";
    panel().TVAT.text = "1.25";
    EXPECT_EQ(book.Cmdañadir_Click(), notNumericMessage());
}

TEST_F(ReductionTest, BenchMarkRowFollowsAnEditedBenchMarkAtTheNextEntry) {
    benchMark();
    panel().TXTCota.text = "200";
    ASSERT_EQ(intermediateSight("A", "2.5"), std::nullopt);
    EXPECT_EQ(row(1), (Row{"1", "BM1", "1.5", "", "", "101.5", "200"}));
    EXPECT_EQ(row(2)[6], "99"); // earlier heights are not recomputed
    EXPECT_EQ(panel().txtDesnivel.text, "-101");
}

TEST_F(ReductionTest, EntryOverARowLeftByDeleteWritesAFreshRecord) {
    benchMark();
    ASSERT_EQ(turningPoint("C1", "1.25", "0.75"), std::nullopt);
    book.Cmdborrar_Click();
    ASSERT_EQ(intermediateSight("A", "2.5"), std::nullopt);
    EXPECT_EQ(row(2), (Row{"2", "A", "", "2.5", "", "", "99"}));
}

// Refusals: what is said, and that nothing at all changed.
const std::string kHuge = "1" + std::string(308, '0');
const std::string kMinusHuge = "-" + kHuge;

struct RefusalCase {
    const char* name;
    const char* benchMark;
    bool afterBenchMark;   // the bench mark BM1 is already booked
    bool intermediate;     // the refused entry is an intermediate sight
    const char* backsight; // turning point: TVAT
    const char* reading;   // turning point: VAD; intermediate: TXTVI
    Message expected;
};

const RefusalCase kRefusals[] = {
    {"FirstEntryBenchMarkEmpty", "", false, false, "1.5", "", notNumericMessage()},
    {"FirstEntryBenchMarkWithDecimalComma", "100,5", false, false, "1.5", "", notNumericMessage()},
    {"BenchMarkEditedToText", "cien", true, false, "1", "1", notNumericMessage()},
    {"ForesightEmpty", "100", true, false, "1", "", notNumericMessage()},
    {"ForesightWithUnit", "100", true, false, "1", "0.75m", notNumericMessage()},
    {"ForesightWithDecimalComma", "100", true, false, "1", "0,75", notNumericMessage()},
    {"ForesightExponent", "100", true, false, "1", "1e2", notNumericMessage()},
    {"ForesightNan", "100", true, false, "1", "nan", notNumericMessage()},
    {"BacksightNotANumber", "100", true, false, "uno", "0.75", notNumericMessage()},
    {"FirstBacksightNotANumber", "100", false, false, "1.5x", "", notNumericMessage()},
    {"IntermediateEmpty", "100", true, true, "", "", notNumericMessage()},
    {"IntermediateWithDecimalComma", "100", true, true, "", "2,5", notNumericMessage()},
    {"IntermediateBeforeBenchMark", "100", false, true, "", "2.5", benchMarkFirstMessage()},
    // Each reading is a finite double, but the height of instrument would not be.
    {"ResultsBeyondTheDoubleRange", "100", true, false, kHuge.c_str(), kMinusHuge.c_str(),
     notNumericMessage()},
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
        book.optVI_Click();
        panel().TXTPUNTO.text = "A";
        panel().TXTVI.text = c.reading;
    } else {
        book.Optcambio_Click();
        panel().TPunto.text = "C1";
        panel().TVAT.text = c.backsight;
        panel().VAD.text = c.reading;
    }
    panel().TXTCota.text = c.benchMark;
    const LevelBook before = book;

    EXPECT_EQ(book.Cmdañadir_Click(), c.expected);

    expectUnchangedSince(before);
}

INSTANTIATE_TEST_SUITE_P(Entries, RefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// A result beyond the double range must be refused even where the book writes it to 15
// digits and reads it back: an infinity read back as text would show as 0.
TEST_F(ReductionTest, ElevationOrDifferenceBeyondTheDoubleRangeIsRefused) {
    const std::string e308 = "1" + std::string(308, '0');
    struct Case {
        const char* name;
        std::string benchMark, backsight, editedBenchMark, turningBacksight, foresight;
    };
    const Case cases[] = {
        // Height -1e308 at the bench mark; the next point's elevation is near it, but
        // the bench mark is then edited to +1e308: the difference is -2e308.
        {"Difference", "-" + e308, "", e308, "", "1"},
        // Height -1.5e308; then 0.5e308 below it a turning point whose backsight is
        // 1e308: the new height -1e308 fits, the elevation -2e308 does not.
        {"Elevation", "-15" + std::string(307, '0'), "", "0", e308, "5" + std::string(307, '0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        book = LevelBook();
        book.Form_Load();
        benchMark(c.benchMark, c.backsight);
        panel().TXTCota.text = c.editedBenchMark;
        book.Optcambio_Click();
        panel().TPunto.text = "C1";
        panel().TVAT.text = c.turningBacksight;
        panel().VAD.text = c.foresight;
        const LevelBook before = book;

        EXPECT_EQ(book.Cmdañadir_Click(), notNumericMessage());
        expectUnchangedSince(before);
    }
}

TEST_F(ReductionTest, EmptyOrBlankBacksightCountsAsZero) {
    benchMark();
    ASSERT_EQ(turningPoint("C1", "  ", "0.5"), std::nullopt);
    EXPECT_EQ(row(2)[2], "0");
    EXPECT_EQ(panel().TXTSVATRAS.text, "1.5");
}

} // namespace
} // namespace tarquela
