// Leica GSI files into runs: the fixtures under fixtures/ (see their README) and small
// records written here where one word makes the case.

#include "imported_runs.h"
#include "recorded_checks.h"
#include "run_builder.h"
#include "sight_distances.h"

#include <algorithm>

namespace tarquela::exchange {
namespace {

using Texts = std::vector<std::string>;

// The line's checks of one kind: "set-up or entry|recorded|computed" ("-" for none).
Texts checkRows(const ImportedLine& line, CheckKind kind) {
    Texts rows;
    for (const InstrumentCheck& check : line.checks) {
        if (check.kind == kind) {
            rows.push_back(std::to_string(check.entry) + "|" + check.recorded.exactText() + "|" +
                           (check.computed ? check.computed->exactText() : "-"));
        }
    }
    return rows;
}

struct GoodFile {
    const char* name;
    FileFormat format;
    const char* method;
    const char* startHeight;
    Texts rows;       // bookRow of each entry
    Texts elevations; // exact, as the reduction gives them
    bool inFeet = false; // the import says its readings were converted
};

class GsiFileTest : public ::testing::TestWithParam<GoodFile> {};

TEST_P(GsiFileTest, ImportsTheLineAsTheBookHoldsItAndAgreesWithTheInstrument) {
    const GoodFile& file = GetParam();
    const ImportedLine line = onlyLine(importFile(fixture(file.name)));
    EXPECT_EQ(line.format, file.format);
    EXPECT_EQ(line.method, file.method);
    ASSERT_TRUE(line.startHeight.has_value());
    EXPECT_EQ(line.startHeight->exactText(), file.startHeight);
    EXPECT_EQ(line.run.benchMark, file.startHeight);
    EXPECT_EQ(checkRun(line.run), std::nullopt);
    EXPECT_EQ(bookRows(line.run), file.rows);
    EXPECT_EQ(elevations(line.run), file.elevations);
    // Every fixture's heights are the instrument's reduction of the same readings.
    EXPECT_FALSE(line.recordedHeights.empty());
    EXPECT_TRUE(line.differences.empty());
    const bool saysFeet =
        std::find(line.notes.begin(), line.notes.end(),
                  "Las lecturas en pies se convirtieron a metros (× 0.3048)") != line.notes.end();
    EXPECT_EQ(saysFeet, file.inFeet);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, GsiFileTest,
    ::testing::Values(
        // Words of 24 characters, 1/10 mm, block numbers in word 11, an intermediate sight.
        GoodFile{"bf_line.gsi",
                 FileFormat::LeicaGsi16,
                 "BF",
                 "100.0000",
                 {"BM1|1.4325||", "TP1|2.1040||0.9870", "A1||3.5120|", "BM2|0||0.8765"},
                 {"100.0000", "100.4455", "99.0375", "101.6730"}},
        // Each staff read twice: the book holds the exact mean, one decimal more.
        GoodFile{"bffb_line.gsi",
                 FileFormat::LeicaGsi16,
                 "BFFB",
                 "100.00000",
                 {"BM1|1.234535||", "TP1|1.500020||1.012370", "BM2|0||0.800040"},
                 {"100.00000", "100.222165", "100.922145"}},
        // Words of 16 characters, whole millimetres, LF line ends.
        GoodFile{"gsi8_line.gsi",
                 FileFormat::LeicaGsi8,
                 "BF",
                 "50.000",
                 {"BM7|1.520||", "T-01|1.245||0.860", "BM8|0||2.130"},
                 {"50.000", "50.660", "49.775"}},
        // 1/1000 ft and 1/10000 ft: × 0.3048 exactly, four places more than the feet.
        GoodFile{"feet.gsi",
                 FileFormat::LeicaGsi16,
                 "BF",
                 "100.00000320",
                 {"BM1|1.4999208||", "TP1|0||0.99998784"},
                 {"100.00000320", "100.49993616"},
                 true},
        // The staff upside down under a bridge and against a ceiling: negative readings
        // put the point above the line of sight.
        GoodFile{"inverted_staff.gsi",
                 FileFormat::LeicaGsi16,
                 "BF",
                 "20.000",
                 {"BM1|1.500||", "PUENTE||-2.350|", "TP1|0||-0.350"},
                 {"20.000", "23.850", "21.850"}},
        GoodFile{"keyed_in.gsi",
                 FileFormat::LeicaGsi16,
                 "BF",
                 "10.000",
                 {"BM1|1.000||", "P1||1.800|", "TP1|0||1.250"},
                 {"10.000", "9.200", "9.750"}}),
    [](const auto& info) {
        std::string name = info.param.name;
        name = name.substr(0, name.find('.'));
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(GsiImport, DoubleReadingsKeepTheirDistancesAndTheInstrumentsSetUpResults) {
    const ImportedLine line = onlyLine(importFile(fixture("bffb_line.gsi")));
    EXPECT_EQ(line.name, "N-2");
    // Means of 20.00000 and 20.00100 m and so on, exact.
    // The mean of two distances, like that of two readings, has one decimal more.
    EXPECT_EQ(distanceRows(line.run), (Texts{"20.000500|-", "25.000000|21.000500", "-|24.500000"}));
    // The instrument rounded 100.222165 to 100.22217: within its last digit.
    ASSERT_EQ(line.recordedHeights.size(), 3u);
    EXPECT_EQ(line.recordedHeights[1].entry, 1u);
    EXPECT_EQ(line.recordedHeights[1].value.exactText(), "100.22217");
    EXPECT_EQ(line.recordedHeights[1].unit.exactText(), "0.00001");
    // The station differences (B1 − F1) − (B2 − F2): (1.23456 − 1.01234) − (1.23451 −
    // 1.01240) = 0.22222 − 0.22211 = 0.00011, then 0.69998 − 0.69998 = 0.
    EXPECT_EQ(checkRows(line, CheckKind::StationDifference),
              (Texts{"1|0.00011|0.00011", "2|0.00000|0.00000"}));
    EXPECT_TRUE(line.differences.empty());

    // The running values the instrument wrote (573, 574) are what the book computes.
    const SightDistances distances = sightDistances(line.run);
    ASSERT_EQ(distances.setUps.size(), 2u);
    EXPECT_EQ(distances.setUps[0].balance->exactText(), "-1.000000");
    EXPECT_EQ(*distances.setUps[1].cumulativeBalance, reading("-0.50000"));
    EXPECT_EQ(*distances.length, reading("90.50100"));
}

TEST(GsiImport, KeyedInReadingsAreMarkedAsSuch) {
    const ImportedLine line = onlyLine(importFile(fixture("keyed_in.gsi")));
    const auto& entries = line.run.entries;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].back.source, ReadingSource::Keyed);    // position 5 = 1
    EXPECT_EQ(entries[1].fore.source, ReadingSource::Measured); // position 5 = 0
    EXPECT_EQ(entries[2].fore.source, ReadingSource::Keyed);    // 5: keyed, curvature corrected
    EXPECT_EQ(line.curvatureCorrected, (std::vector<MarkedReading>{{2, false}}));
    EXPECT_EQ(line.notes, (Texts{"1 lectura lleva la corrección por curvatura del propio nivel; "
                                 "Tarquela no añade otra."}));
}

TEST(GsiImport, EachLineOfAFileIsARunAndALineWithoutStartHeightWaitsForOne) {
    const ImportResult result = importFile(fixture("two_lines.gsi"));
    ASSERT_FALSE(result.refusal.has_value()) << result.refusal->text();
    ASSERT_EQ(result.lines.size(), 2u);
    const ImportedLine& there = result.lines[0];
    EXPECT_EQ(there.identification,
              "Línea 1 (BF) «IDA»: de BM1 a BM2, 1 estación, líneas 1 a 4 del archivo");
    EXPECT_EQ(elevations(there.run), (Texts{"100.000", "100.234"}));

    // Back again by alternating set-ups: the second reads the foresight first.
    ImportedLine back = result.lines[1];
    EXPECT_EQ(back.number, 2);
    EXPECT_EQ(back.method, "aBF");
    EXPECT_EQ(bookRows(back.run), (Texts{"P10|1.000||", "P11|1.400||0.500", "P12|0||1.200"}));
    EXPECT_FALSE(back.startHeight.has_value());
    EXPECT_EQ(back.run.benchMark, "");
    EXPECT_EQ(back.notes,
              (Texts{"1 lectura de solo medición (palabra 330) no forma parte de la línea."}));

    // The surveyor gives the start height; P12's recorded 50.700 is then compared.
    const ImportedLine before = back;
    const auto refusal = setStartHeight(back, "cincuenta");
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->detail, "Cota del BM: «cincuenta» no es una lectura.");
    EXPECT_EQ(back.run, before.run);
    EXPECT_FALSE(back.startHeight.has_value());

    ASSERT_EQ(setStartHeight(back, "50.010"), std::nullopt);
    EXPECT_EQ(back.run.benchMark, "50.010");
    ASSERT_EQ(back.differences.size(), 1u);
    EXPECT_EQ(back.differences[0].point, "P12");
    EXPECT_EQ(back.differences[0].recorded.exactText(), "50.700");
    EXPECT_EQ(back.differences[0].computed.exactText(), "50.710");

    ASSERT_EQ(setStartHeight(back, "50"), std::nullopt);
    EXPECT_TRUE(back.differences.empty());
    EXPECT_EQ(checkRun(back.run), std::nullopt);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(GsiImport, HeightsAndSetUpDifferencesBeyondTheLastDigitAreListed) {
    std::string file = fixture("bf_line.gsi");
    // BM2 recorded 2 mm high; the second set-up's distance balance 0.3 mm off (the
    // readings give 0.5300 + (30.1200 − 29.8800) = 0.7700); A1 off by exactly its last
    // digit, which is still agreement.
    file = replaced(file, "83..06+0000000001016730", "83..06+0000000001016750");
    file = replaced(file, "573.06+0000000000007700", "573.06+0000000000007703");
    file = replaced(file, "83..06+0000000000990375", "83..06+0000000000990376");
    const ImportedLine line = onlyLine(importFile(file));
    ASSERT_EQ(line.differences.size(), 2u);
    const Difference& setUp = line.differences[0];
    EXPECT_EQ(setUp.kind, DifferenceKind::Check);
    EXPECT_EQ(setUp.check, CheckKind::DistanceBalance);
    EXPECT_EQ(differenceName(setUp), "Balance de distancias (573)");
    EXPECT_EQ(setUp.entry, 3u);
    EXPECT_EQ(setUp.recorded.exactText(), "0.7703");
    EXPECT_EQ(setUp.computed.exactText(), "0.7700");
    EXPECT_EQ(setUp.fileLine, 9);
    const Difference& height = line.differences[1];
    EXPECT_EQ(height.kind, DifferenceKind::Height);
    EXPECT_EQ(height.point, "BM2");
    EXPECT_EQ(height.recorded.exactText(), "101.6750");
    EXPECT_EQ(height.computed.exactText(), "101.6730");
    EXPECT_EQ(height.fileLine, 8);
}

INSTANTIATE_TEST_SUITE_P(
    DamagedGsi, RefusedFileTest,
    ::testing::Values(
        // The distance has 15 digits: the word ends one character early.
        Refusal{"short_word", fixture("damaged_short_word.gsi"), 3, "palabra 2",
                "32...0+000000000012000",
                "un dato de 16 caracteres tras el signo, como en las palabras anteriores "
                "(Leica GSI-16)"},
        Refusal{"bad_unit", fixture("damaged_unit.gsi"), 4, "palabra 3", "332.09+",
                "en la posición 6 la unidad (0 = 1 mm"},
        // A letter O among the digits.
        Refusal{"letter_in_data", fixture("damaged_data.gsi"), 3, "palabra 3",
                "331.00+00000000000015O0", "un dato de solo cifras"},
        Refusal{"foresight_first", fixture("damaged_foresight_first.gsi"), 3, "palabra 3",
                "332.00+",
                "la vista atrás (331) de la estación 1 (método BF): una vista adelante sin "
                "vista atrás antes"}),
    refusalName);

// GSI-16 records of a BF line from BM1 at 10.000 m, one word changed per case.
const std::string kHeader = "*410001+00000000000000BF \n";
const std::string kStart = "*110002+0000000000000BM1 83..00+0000000000010000 \n";
const std::string kBack =
    "*110003+0000000000000BM1 32...0+0000000000012000 331.00+0000000000001500 \n";
const std::string kFore =
    "*110004+0000000000000TP1 32...0+0000000000012000 332.00+0000000000001400 \n";

// A level set to a Western European language writes the letters of its remarks and of
// the line's information words in Windows-1252: they reach the book as those letters,
// in UTF-8 (ñ U+00F1, ó U+00F3, º U+00BA; 0x93 and 0x94 are “ and ”, U+201C and U+201D,
// in Unicode's table CP1252.TXT).
TEST(GsiImport, RemarksAndTheLinesInformationInWindows1252AreReadAsTheirLetters) {
    const ImportedLine line = onlyLine(
        importFile("*410001+00000000?......1 42....+0000000000Ca\xF1"
                   "ada 43....+0000000000000N\xBA"
                   "3 \n" +
                   kStart +
                   "*110003+0000000000000BM1 32...0+0000000000012000 331.00+0000000000001500 "
                   "71....+00000000000Pe\xF1\xF3n 72....+0000000000000\x93"
                   "A\x94 \n" +
                   kFore));
    EXPECT_EQ(line.name, "Cañada Nº3");
    EXPECT_EQ(line.run.entries[0].remark, "Peñón “A”");
}

INSTANTIATE_TEST_SUITE_P(
    GsiRecords, RefusedFileTest,
    ::testing::Values(
        // Nothing complete: the only set-up lacks its foresight.
        Refusal{"line_ends_inside_its_only_set_up", kHeader + kStart + kBack, 0, "", "",
                "al menos una estación completa (Línea 1, estación 1: sin vista adelante; no "
                "importada)"},
        Refusal{"turning_point_moved",
                kHeader + kStart + kBack + kFore +
                    "*110005+0000000000000TP2 32...0+0000000000012000 331.00+0000000000001500 \n",
                5, "palabra 3", "331.00+", "la vista atrás al punto «TP1»"},
        Refusal{"second_backsight_first",
                "*410001+000000000000BFFB \n" + kStart +
                    "*110003+0000000000000BM1 335.00+0000000000001500 \n",
                3, "palabra 2", "335.00+", "la primera vista atrás (331) de la estación 1"},
        Refusal{"second_reading_on_another_point",
                "*410001+000000000000BFFB \n" + kStart + kBack +
                    "*110004+0000000000000TP1 332.00+0000000000001400 \n"
                    "*110005+0000000000000TP1 336.00+0000000000001400 \n"
                    "*110006+0000000000000BM9 335.00+0000000000001500 \n",
                6, "palabra 2", "335.00+", "una lectura al punto «BM1»"},
        Refusal{"intermediate_before_the_backsight",
                kHeader + kStart + "*110003+00000000000000A1 333.00+0000000000001500 \n", 3,
                "palabra 2", "333.00+",
                "la vista atrás (331) de la estación 1 (método BF) antes de una vista intermedia"},
        Refusal{"gsi8_record_in_a_gsi16_file",
                kHeader + kStart + "110003+00000BM1 331.00+00001500 \n", 3, "palabra 1",
                "110003+00000BM1", "un dato de 16 caracteres tras el signo"},
        Refusal{"first_word_neither_8_nor_16", "*410001+000000000BF \n", 1, "palabra 1",
                "410001+000000000BF", "un dato de 8 caracteres (GSI-8) o de 16 (GSI-16)"},
        Refusal{"reading_without_point", kHeader + kStart + "*331.00+0000000000001500 \n", 3,
                "palabra 1", "331.00+", "el número de punto (palabra 11)"},
        // A point id is ASCII; the refusal quotes the word in UTF-8 all the same.
        Refusal{"point_id_in_latin1",
                kHeader + kStart + "*110003+00000000000Pe\xF1on 331.00+0000000000001500 \n", 3,
                "palabra 1", "110003+00000000000Pe\xC3\xB1on",
                "el número de punto: letras, cifras y signos"},
        Refusal{"negative_distance",
                kHeader + kStart +
                    "*110003+0000000000000BM1 32...0-0000000000012000 331.00+0000000000001500 \n",
                3, "palabra 2", "32...0-", "una distancia positiva"},
        Refusal{"letters_in_a_reading",
                kHeader + kStart + "*110003+0000000000000BM1 331.00+000000000000015A \n", 3,
                "palabra 2", "331.00+", "un dato de solo cifras"},
        Refusal{"sign_missing",
                kHeader + kStart + "*110003+0000000000000BM1 331.0000000000000001500 \n", 3,
                "palabra 2", "331.000", "el signo, + o -, en la posición 7"},
        Refusal{"two_readings_in_a_record",
                kHeader + kStart +
                    "*110003+0000000000000BM1 331.00+0000000000001500 332.00+0000000000001500 \n",
                3, "palabra 3", "332.00+", "una sola lectura en el registro"},
        Refusal{"height_of_a_point_not_read",
                kHeader + kStart + kBack + kFore +
                    "*110005+0000000000000TP9 83..00+0000000000010100 \n",
                5, "palabra 2", "83..00+", "la cota de un punto leído en la línea, y «TP9»"},
        Refusal{"start_height_of_another_point",
                kHeader + "*110002+0000000000000BM0 83..00+0000000000010000 \n" + kBack + kFore, 2,
                "palabra 2", "83..00+", "la cota del punto de partida «BM1»"},
        // 16 digits of 1/1000 ft are more than 18 digits of a metre.
        Refusal{"feet_beyond_the_exact_range",
                kHeader + "*110002+0000000000000BM1 83..01+9999999999999999 \n" + kBack + kFore, 2,
                "palabra 2", "83..01+", "un valor que la libreta pueda calcular exactamente"},
        Refusal{"no_levelling_line", "*110002+0000000000000BM1 330.00+0000000000001500 \n", 0, "",
                "", "al menos una línea de nivelación"}),
    refusalName);

// A file cut short (the instrument's battery): its first line, BF, is complete; its
// second, BFFB, stops after the first backsight and foresight of its first set-up.
TEST(GsiImport, ALineCutShortInsideASetUpIsLeftOutAndTheCompleteLineImported) {
    const ImportResult result = importFile(fixture("cut_short.gsi"));
    ASSERT_FALSE(result.refusal.has_value()) << result.refusal->text();
    ASSERT_EQ(result.lines.size(), 1u);
    const ImportedLine& line = result.lines.front();
    EXPECT_EQ(line.number, 1);
    // By hand: HI 100.0000 + 1.4235 = 101.4235, TP1 101.4235 − 0.6120 = 100.8115;
    // HI 100.8115 + 0.9870 = 101.7985, BM2 101.7985 − 2.1345 = 99.6640, as recorded.
    EXPECT_EQ(elevations(line.run), (Texts{"100.0000", "100.8115", "99.6640"}));
    EXPECT_TRUE(line.differences.empty());
    EXPECT_EQ(line.notes, (Texts{"Línea 2, estación 1: sin segunda vista adelante; no importada"}));
}

TEST(GsiImport, ALineThatStopsInsideALaterSetUpKeepsTheSetUpsBeforeIt) {
    // The second set-up read its backsight on TP1 and no foresight; its recorded height
    // goes with it.
    const ImportedLine line = onlyLine(importFile(
        kHeader + kStart + kBack + kFore +
        "*110005+0000000000000TP1 32...0+0000000000012000 331.00+0000000000001300 \n"
        "*110006+0000000000000TP1 83..00+0000000000010100 \n"));
    // 10.000 + 1.500 − 1.400 = 10.100; TP1 ends the run with no backsight.
    EXPECT_EQ(bookRows(line.run), (Texts{"BM1|1.500||", "TP1|0||1.400"}));
    EXPECT_EQ(elevations(line.run), (Texts{"10.000", "10.100"}));
    EXPECT_EQ(line.notes, (Texts{"Línea 1, estación 2: sin vista adelante; no importada"}));
}

TEST(GsiImport, WordsOfNoUseToTheBookArePassedOver) {
    // A horizontal angle (21) and an unknown three-digit family (58x).
    const ImportedLine line = onlyLine(
        importFile(kHeader + kStart +
                   "*110003+0000000000000BM1 21.324+0000000012345678 331.00+0000000000001500 \n"
                   "*584..0+0000000000000001 \n" +
                   kFore));
    EXPECT_EQ(bookRows(line.run), (Texts{"BM1|1.500||", "TP1|0||1.400"}));
}

// Remarks and codes as Leica's words carry them: words 71-79 are the point's own
// remarks (point codes), in the record of its reading; a free code block, a word 41
// with the code and words 42-49 with its information, stands by the measurement
// recorded before it (Leica TPS800 user manual, "GSI-coding": "Codes are always stored
// as free codes (WI41-49)", point codes WI71-79; Leica LS10 manual, "Coding", a digital
// level: codes "are stored before or after the measurement"). The line's own word 41,
// "?" and its method code, still starts the line.
TEST(GsiImport, RemarksAndCodesBecomeTheRemarksOfTheirRecords) {
    const ImportedLine line = onlyLine(importFile(
        "*410001+00000000?......1 \n" + kStart +
        "*110003+0000000000000BM1 331.00+0000000000001500 71....+000000CLAVO-BORD \n"
        "*41....+0000000000000013 42....+0000000000FRENTE 43....+0000000000000N14 \n" +
        kFore +
        "*110005+0000000000000TP1 32...0+0000000000012000 331.00+0000000000001300 \n"
        "*110006+0000000000000BM2 32...0+0000000000012000 332.00+0000000000001000 "
        "71....+000000000PINTADO 72....+000000000000AZUL \n"));
    // BM1: its own word 71, then the code block after its reading; TP1 none; BM2 both
    // of its words. 10 + 1.5 − 1.4 + 1.3 − 1.0 = 10.4.
    EXPECT_EQ(bookRows(line.run), (Texts{"BM1|1.500||", "TP1|1.300||1.400", "BM2|0||1.000"}));
    EXPECT_EQ(elevations(line.run), (Texts{"10.000", "10.100", "10.400"}));
    EXPECT_EQ(line.run.entries[0].remark, "CLAVO-BORD; 13 FRENTE N14");
    EXPECT_EQ(line.run.entries[1].remark, "");
    EXPECT_EQ(line.run.entries[2].remark, "PINTADO AZUL");
}

// ---- as digital levels write them (fixtures/README.md cites the sources)

// A BFFB line as a DNA03 writes it: the method as code 2 in word 41, the start height
// keyed in with the curvature correction on (position 5 = 5), 1/100 mm, each reading
// with 390/391 and each set-up closed by 571-574 and the height. The same bytes reach
// Tarquela in several shapes; each must give the same run.
struct DnaShape {
    const char* name;
    std::string bytes;
};

class DnaLineTest : public ::testing::TestWithParam<DnaShape> {};

TEST_P(DnaLineTest, ImportsTheLineWithItsChecks) {
    const ImportedLine line = onlyLine(importFile(GetParam().bytes));
    EXPECT_EQ(line.format, FileFormat::LeicaGsi16);
    EXPECT_EQ(line.method, "BFFB");
    EXPECT_EQ(line.name, "RIO-NORTE");
    EXPECT_EQ(line.run.benchMark, "250.00000");
    // Each staff read twice, booked as the exact mean:
    //   set-up 1: back (1.52345 + 1.52342) / 2 = 1.523435, fore (0.98765 + 0.98770) / 2 =
    //   0.987675; set-up 2: back (1.10020 + 1.10018) / 2 = 1.100190, fore (2.20040 +
    //   2.20035) / 2 = 2.200375.
    EXPECT_EQ(bookRows(line.run),
              (Texts{"BM10|1.523435||", "TP1|1.100190||0.987675", "BM11|0||2.200375"}));
    // TP1 = 250.00000 + 1.523435 − 0.987675 = 250.535760 (the DNA03: 250.53576);
    // BM11 = 250.535760 + 1.100190 − 2.200375 = 249.435575 (the DNA03: 249.43558, its
    // last digit rounded).
    EXPECT_EQ(elevations(line.run), (Texts{"250.00000", "250.535760", "249.435575"}));
    EXPECT_TRUE(line.differences.empty());
    EXPECT_TRUE(line.notes.empty());
    EXPECT_TRUE(line.curvatureCorrected.empty());

    // 571: (1.52345 − 0.98765) − (1.52342 − 0.98770) = 0.53580 − 0.53572 = 0.00008;
    // (1.10020 − 2.20040) − (1.10018 − 2.20035) = −1.10020 + 1.10017 = −0.00003.
    EXPECT_EQ(checkRows(line, CheckKind::StationDifference),
              (Texts{"1|0.00008|0.00008", "2|-0.00003|-0.00003"}));
    // 573, Σ back − Σ fore distances: 24.510500 − 25.020500 = −0.510000, then
    // −0.510000 + 30.00000 − 29.50000 = −0.010000.
    EXPECT_EQ(checkRows(line, CheckKind::DistanceBalance),
              (Texts{"1|-0.51000|-0.510000", "2|-0.01000|-0.010000"}));
    // 572 and 574 are kept as the instrument wrote them.
    EXPECT_EQ(checkRows(line, CheckKind::StationDifferenceSum),
              (Texts{"1|0.00008|-", "2|0.00005|-"}));
    EXPECT_EQ(checkRows(line, CheckKind::LineLength), (Texts{"1|49.53100|-", "2|109.03100|-"}));
    // 390 and 391 of every reading: BM10's two backsights, TP1's two foresights and two
    // backsights, BM11's two foresights.
    EXPECT_EQ(checkRows(line, CheckKind::ReadingCount),
              (Texts{"0|3|-", "1|3|-", "1|3|-", "0|3|-", "1|3|-", "2|3|-", "2|3|-", "1|3|-"}));
    EXPECT_EQ(checkRows(line, CheckKind::ReadingDeviation).front(), "0|0.00002|-");
}

std::string withCrLineEnds(std::string text) {
    std::string result;
    for (const char c : text) {
        if (c != '\n') {
            result += c;
        } else {
            result += '\r';
        }
    }
    return result;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DnaLineTest,
    ::testing::Values(
        // "*" before each record, CRLF, a blank line, the end-of-file character.
        DnaShape{"with_star_crlf_and_end_of_file", fixture("dna_bffb_line.gsi")},
        // The same 16-character words without "*", LF.
        DnaShape{"without_star_lf", fixture("dna_bffb_line_no_star.gsi")},
        // Lone CRs, as older transfer programs end lines.
        DnaShape{"without_star_cr", withCrLineEnds(fixture("dna_bffb_line_no_star.gsi"))}),
    [](const auto& info) { return std::string(info.param.name); });

// What a levelling standard's checks read of the instrument's own set-up results: the
// station difference (571) and the running distance balance (573) of each set-up, the
// quantities a Leica level monitors as "Stn.Diff" and "TDist.Bal" (Leica LS10 manual,
// "Field Description", https://www.easymanua.ls/leica/ls10/manual?p=63; the words as
// fixtures/README.md reads them), each tied to the turning point that closed its set-up.
// A run kept with its file finds them again in the file's bytes by the line it names.
TEST(GsiImport, TheSetUpResultsAreReadAgainForTheStandardsChecks) {
    const std::string bytes = fixture("dna_bffb_line.gsi");
    const ImportedLine line = onlyLine(importFile(bytes));
    // As recorded, worked by hand in DnaLineTest: 571 +0.00008 and −0.00003 m, 573 −0.51000
    // and −0.01000 m, set-up 1 closed by TP1 (entry 1), set-up 2 by BM11 (entry 2).
    const std::vector<RecordedSetUp> expected = {{reading("0.00008"), reading("-0.51"), 1},
                                                 {reading("-0.00003"), reading("-0.01"), 2}};
    EXPECT_EQ(recordedSetUps(line), expected);
    ImportedSource source;
    source.line = line.identification;
    EXPECT_EQ(recordedSetUps(bytes, source), expected);
    // A line the file does not hold, and a file that records no set-up results.
    source.line = "Línea 9";
    EXPECT_TRUE(recordedSetUps(bytes, source).empty());
    EXPECT_TRUE(recordedSetUps(onlyLine(importFile(fixture("gsi8_line.gsi")))).empty());
}

TEST(GsiImport, SetUpChecksBeyondTheLastDigitAreListed) {
    std::string file = fixture("dna_bffb_line.gsi");
    // Set-up 2's station difference recorded as −0.05 mm where its readings give −0.03.
    file = replaced(file, "571.08-0000000000000003", "571.08-0000000000000005");
    const ImportedLine line = onlyLine(importFile(file));
    ASSERT_EQ(line.differences.size(), 1u);
    EXPECT_EQ(line.differences[0].check, CheckKind::StationDifference);
    EXPECT_EQ(line.differences[0].point, "BM11");
    EXPECT_EQ(line.differences[0].recorded.exactText(), "-0.00005");
    EXPECT_EQ(line.differences[0].computed.exactText(), "-0.00003");
}

TEST(GsiImport, MethodCodesThreeFourAndTenInGsi8) {
    const ImportResult result = importFile(fixture("methods_3_4_10.gsi"));
    ASSERT_FALSE(result.refusal.has_value()) << result.refusal->text();
    // The collimation test (code 10) is no run: two lines, not three.
    ASSERT_EQ(result.lines.size(), 2u);
    const std::string checkNote = "Las líneas 19 a 23 del archivo son la comprobación del nivel "
                                  "(Check & Adjust, código 10), no una nivelación: no se importan.";

    // Code 3, aBF: the second set-up reads the foresight on P2 first, then the
    // backsight on P1. P1 = 100.000 + 1.234 − 0.567 = 100.667; P2 = 100.667 + 2.001 −
    // 1.890 = 100.778.
    const ImportedLine& alternating = result.lines[0];
    EXPECT_EQ(alternating.format, FileFormat::LeicaGsi8);
    EXPECT_EQ(alternating.method, "aBF");
    EXPECT_EQ(bookRows(alternating.run), (Texts{"BM20|1.234||", "P1|2.001||0.567", "P2|0||1.890"}));
    EXPECT_EQ(elevations(alternating.run), (Texts{"100.000", "100.667", "100.778"}));
    EXPECT_TRUE(alternating.differences.empty());
    EXPECT_EQ(alternating.notes, (Texts{checkNote}));

    // Code 4, aBFFB: set-up 2 reads F B B F. P3 = 100.778 + (1.000 + 1.002) / 2 − (0.500
    // + 0.502) / 2 = 101.2780; P4 = 101.2780 + (0.800 + 0.802) / 2 − (1.500 + 1.498) / 2
    // = 100.5800.
    const ImportedLine& doubled = result.lines[1];
    EXPECT_EQ(doubled.method, "aBFFB");
    EXPECT_EQ(bookRows(doubled.run), (Texts{"P2|1.0010||", "P3|0.8010||0.5010", "P4|0||1.4990"}));
    EXPECT_EQ(elevations(doubled.run), (Texts{"100.778", "101.2780", "100.5800"}));
    EXPECT_TRUE(doubled.differences.empty());
}

TEST(GsiImport, AFileOfTheCollimationTestAloneIsRefused) {
    const ImportResult result = importFile("410001+?.....10 \n"
                                           "110002+0000000A 32...0+00015000 331.00+00001432 \n"
                                           "110003+0000000B 32...0+00015000 332.00+00001321 \n");
    ASSERT_TRUE(result.refusal.has_value());
    EXPECT_NE(result.refusal->expected.find("solo tiene la comprobación del nivel"),
              std::string::npos);
}

// A method code Tarquela does not know: the method is the one the readings' order shows.
struct UnknownMethod {
    const char* name;
    std::string file;
    const char* method;
    Texts rows;
};

class UnknownMethodTest : public ::testing::TestWithParam<UnknownMethod> {};

TEST_P(UnknownMethodTest, TakesTheMethodTheReadingsShowAndSaysSo) {
    const UnknownMethod& c = GetParam();
    const ImportedLine line = onlyLine(importFile(c.file));
    EXPECT_EQ(line.method, c.method);
    EXPECT_EQ(bookRows(line.run), c.rows);
    ASSERT_FALSE(line.notes.empty());
    EXPECT_NE(line.notes.front().find(std::string("se ha tomado ") + c.method), std::string::npos)
        << line.notes.front();
}

// GSI-16 records of point `point`: reading word `word` (331…336) of `value` mm.
std::string sight(const std::string& point, const std::string& word, const std::string& value) {
    const std::string id = std::string(16 - point.size(), '0') + point;
    const std::string data = std::string(16 - value.size(), '0') + value;
    return "*110000+" + id + " " + word + ".00+" + data + " \n";
}

INSTANTIATE_TEST_SUITE_P(
    Codes, UnknownMethodTest,
    ::testing::Values(UnknownMethod{"code_99_read_as_bffb",
                                    "*410001+00000000?.....99 \n" + sight("BM1", "331", "1500") +
                                        sight("TP1", "332", "1400") + sight("TP1", "336", "1402") +
                                        sight("BM1", "335", "1502"),
                                    "BFFB",
                                    {"BM1|1.5010||", "TP1|0||1.4010"}},
                      UnknownMethod{"letters_read_as_alternating",
                                    "*410001+00000000000000BX \n" + sight("BM1", "331", "1500") +
                                        sight("TP1", "332", "1400") + sight("TP2", "332", "1000") +
                                        sight("TP1", "331", "1200"),
                                    "aBF",
                                    {"BM1|1.500||", "TP1|1.200||1.400", "TP2|0||1.000"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GsiImport, PositionFiveSaysHowEachReadingCameAndNeverRefuses) {
    // Measured (0), not given (.), keyed in (1), measured and keyed in with the
    // instrument's curvature correction (2, 5), and a value no table gives (7).
    const ImportedLine line =
        onlyLine(importFile(kHeader + "*110002+0000000000000BM1 331.00+0000000000001000 \n"
                                      "*110003+00000000000000P1 333..0+0000000000001100 \n"
                                      "*110004+00000000000000P2 333.10+0000000000001200 \n"
                                      "*110005+00000000000000P3 333.20+0000000000001300 \n"
                                      "*110006+00000000000000P4 333.50+0000000000001400 \n"
                                      "*110007+00000000000000P5 333.70+0000000000001500 \n"
                                      "*110008+0000000000000TP1 332.00+0000000000001600 \n"));
    std::vector<ReadingSource> sources;
    for (std::size_t i = 1; i < 6; ++i) {
        sources.push_back(line.run.entries[i].fore.source);
    }
    EXPECT_EQ(sources, (std::vector<ReadingSource>{ReadingSource::Measured, ReadingSource::Keyed,
                                                   ReadingSource::Measured, ReadingSource::Keyed,
                                                   ReadingSource::Measured}));
    EXPECT_EQ(line.curvatureCorrected, (std::vector<MarkedReading>{{3, false}, {4, false}}));
    // The run keeps the flag on each reading (positions 5 = 2 and 5 only).
    std::vector<bool> corrected;
    for (std::size_t i = 1; i < 6; ++i) {
        corrected.push_back(line.run.entries[i].fore.curvatureCorrected);
    }
    EXPECT_EQ(corrected, (std::vector<bool>{false, false, true, true, false}));
    EXPECT_FALSE(line.run.entries[0].back.curvatureCorrected);
    EXPECT_EQ(line.notes,
              (Texts{"Línea 7, palabra 2 «333.70+0000000000001500»: la posición 5 vale «7», que "
                     "no es un modo conocido (0, 1, 2, 5 o «.»); la lectura se toma como medida.",
                     "2 lecturas llevan la corrección por curvatura del propio nivel; Tarquela no "
                     "añade otra."}));
}

// A set-up measured again: the later measurement stands, whether the first was
// finished or not.
struct Repeated {
    const char* name;
    std::string file;
    Texts rows;
};

class RepeatedStationTest : public ::testing::TestWithParam<Repeated> {};

TEST_P(RepeatedStationTest, TheLaterMeasurementStands) {
    const ImportedLine line = onlyLine(importFile(GetParam().file));
    EXPECT_EQ(bookRows(line.run), GetParam().rows);
    EXPECT_TRUE(line.differences.empty());
    ASSERT_EQ(line.notes.size(), 1u);
    EXPECT_NE(line.notes[0].find("se midió otra vez"), std::string::npos) << line.notes[0];
}

INSTANTIATE_TEST_SUITE_P(
    Gsi, RepeatedStationTest,
    ::testing::Values(
        // Set-up 2 finished, then measured again from its backsight on TP1.
        Repeated{"finished_set_up",
                 kHeader + sight("BM1", "331", "1500") + sight("TP1", "332", "1400") +
                     sight("TP1", "331", "1300") + sight("TP2", "332", "1900") +
                     sight("TP1", "331", "1310") + sight("TP2", "332", "1920") +
                     "*110000+0000000000000TP2 83..00+0000000000009490 \n",
                 {"BM1|1.500||", "TP1|1.310||1.400", "TP2|0||1.920"}},
        // The backsight read again before the foresight.
        Repeated{"backsight_again",
                 kHeader + sight("BM1", "331", "1500") + sight("BM1", "331", "1501") +
                     sight("TP1", "332", "1400"),
                 {"BM1|1.501||", "TP1|0||1.400"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GsiImport, ASecondWord41WithTheLinesNumberContinuesIt) {
    // Line 7 interrupted by line 8 and continued: line 7 is one run of two set-ups.
    const ImportResult result = importFile(
        "*410007+00000000?......1 \n" + sight("BM1", "331", "1500") + sight("TP1", "332", "1400") +
        "*410008+00000000?......1 \n" + sight("X1", "331", "1000") + sight("X2", "332", "900") +
        "*410007+00000000?......1 \n" + sight("TP1", "331", "1200") + sight("BM2", "332", "1100"));
    ASSERT_FALSE(result.refusal.has_value()) << result.refusal->text();
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(bookRows(result.lines[0].run),
              (Texts{"BM1|1.500||", "TP1|1.200||1.400", "BM2|0||1.100"}));
    EXPECT_EQ(result.lines[0].notes,
              (Texts{"La línea se interrumpió y sigue en la línea 7 del archivo: se importa como "
                     "una sola."}));
    EXPECT_EQ(bookRows(result.lines[1].run), (Texts{"X1|1.000||", "X2|0||0.900"}));
}

} // namespace
} // namespace tarquela::exchange
