// Trimble DiNi M5 files into runs: the fixture run_with_distances.m5 and records
// written here in the block layout, with their columns placed differently on purpose.

#include "imported_runs.h"

namespace tarquela::exchange {
namespace {

using Texts = std::vector<std::string>;

TEST(M5Import, RunWithDistancesAgreesWithTheInstrumentsHeights) {
    const ImportedLine line = onlyLine(importFile(fixture("run_with_distances.m5")));
    EXPECT_EQ(line.format, FileFormat::TrimbleM5);
    EXPECT_EQ(line.method, "BF");
    EXPECT_EQ(line.name, "7");
    EXPECT_EQ(line.startHeight->exactText(), "250.00000");
    EXPECT_EQ(line.run.benchMark, "250.00000");
    EXPECT_EQ(bookRows(line.run),
              (Texts{"BM1|1.62345||", "CP1|1.10000||0.51230", "K12||2.45600|", "BM2|0||1.98765"}));
    EXPECT_EQ(distanceRows(line.run), (Texts{"32.150|-", "28.400|31.800", "-|12.050", "-|28.950"}));
    EXPECT_EQ(line.run.entries[1].fore.source, ReadingSource::Measured);
    EXPECT_EQ(elevations(line.run), (Texts{"250.00000", "251.11115", "249.75515", "250.22350"}));
    EXPECT_EQ(line.recordedHeights.size(), 4u);
    EXPECT_TRUE(line.differences.empty());
    EXPECT_EQ(line.identification,
              "Línea 1 (BF) «7»: de BM1 a BM2, 2 estaciones, líneas 1 a 9 del archivo");
}

// One record: "For M5|Adr n|<information>|<blocks>|".
std::string record(int address, const std::string& information, const std::string& blocks) {
    return "For M5|Adr " + std::to_string(address) + "|" + information + "|" + blocks + "|\r\n";
}

TEST(M5Import, OlderBlockTypesAndFeetAreReadExactly) {
    // Lr, Lv, E from an older instrument, in feet; the name field right after the type.
    const std::string file = record(1, "TO Start-Line aBF 3", "") +
                             record(2, "KD1 BM1", " Z 328.0840 ft ") +
                             record(3, "KD2 BM1", "Lr 4.921 ft|E 82.021 ft") +
                             record(4, "KD2 TP1", "Lv 3.2808 ft|E 80.000 ft|Z 329.7242 ft") +
                             record(5, "TO End-Line 3", "");
    const ImportedLine line = onlyLine(importFile(file));
    EXPECT_EQ(line.method, "aBF");
    EXPECT_EQ(bookRows(line.run), (Texts{"BM1|1.4999208||", "TP1|0||0.99998784"}));
    EXPECT_EQ(distanceRows(line.run), (Texts{"25.0000008|-", "-|24.3840000"}));
    EXPECT_EQ(line.startHeight->exactText(), "100.00000320");
    EXPECT_EQ(line.recordedHeights[1].unit.exactText(), "0.00003048");
    EXPECT_TRUE(line.differences.empty());
    EXPECT_EQ(line.notes, (Texts{"Las lecturas en pies se convirtieron a metros (× 0.3048)"}));
}

// A text record that is none of the instrument's own ("Start-Line", "End-Line",
// "Measurement repeated"…) is the surveyor's remark on the reading recorded before it.
TEST(M5Import, ATextRecordIsTheRemarkOfTheReadingBeforeIt) {
    const std::string file = record(1, "TO Start-Line BF 5", "") +
                             record(2, "KD1 BM1", "Rb 1.500 m") +
                             record(3, "TO clavo en bordillo", "") +
                             record(4, "KD1 TP1", "Rf 1.400 m") +
                             record(5, "KD1 TP1", "Rb 1.300 m") +
                             record(6, "TO estacion repetida por camion", "") +
                             record(7, "KD1 BM2", "Rf 1.000 m") + record(8, "TO End-Line 5", "");
    const ImportedLine line = onlyLine(importFile(file));
    EXPECT_EQ(bookRows(line.run), (Texts{"BM1|1.500||", "TP1|1.300||1.400", "BM2|0||1.000"}));
    // TP1's remark follows its backsight, which the turning point's entry holds.
    EXPECT_EQ(line.run.entries[0].remark, "clavo en bordillo");
    EXPECT_EQ(line.run.entries[1].remark, "estacion repetida por camion");
    EXPECT_EQ(line.run.entries[2].remark, "");
}

// An older level writes its texts in Latin-1: "ñ" is the byte 0xF1, which no UTF-8 reader
// takes. The remark is kept as the letter it stands for, in UTF-8, so that the book's
// CSV reads back; a control byte is a blank.
TEST(M5Import, ARemarkInLatin1IsKeptAsTheLettersItStandsFor) {
    const std::string file = record(1, "TO Start-Line BF 5", "") +
                             record(2, "KD1 BM1", "Rb 1.500 m") +
                             record(3, "TO pe\xF1on\x01 junto al ca\xF1o", "") +
                             record(4, "KD1 BM2", "Rf 1.000 m") + record(5, "TO End-Line 5", "");
    const ImportedLine line = onlyLine(importFile(file));
    EXPECT_EQ(line.run.entries[0].remark, "pe\xC3\xB1on  junto al ca\xC3\xB1o");
}

// The line's name in the Start-Line text comes from the same Latin-1 keyboard as the
// remarks: "Pe\xF1\xF3n 2" is "Peñón 2" (ñ U+00F1, ó U+00F3) in the Importar list and in
// the run's description, and the remark's Windows-1252 quotes 0x93 and 0x94 are “ and ”
// (U+201C, U+201D, Unicode's table CP1252.TXT).
TEST(M5Import, ALineNamedInLatin1IsNamedInItsOwnLetters) {
    const ImportedLine line = onlyLine(importFile(fixture("latin1_line_name.m5")));
    EXPECT_EQ(line.name, "Peñón 2");
    EXPECT_EQ(line.identification,
              "Línea 1 (BF) «Peñón 2»: de BM1 a BM2, 1 estación, líneas 1 a 6 del archivo");
    EXPECT_EQ(line.run.entries[0].remark, "Caño “viejo”");
    // 100.00000 + 1.25000 − 0.75000 = 100.50000, as the instrument recorded.
    EXPECT_EQ(elevations(line.run), (Texts{"100.00000", "100.50000"}));
    EXPECT_TRUE(line.differences.empty());
}

TEST(M5Import, DoubleReadingsAreTakenInTheMethodsOrder) {
    // BFFB: the two backsights are the first and last reading of the set-up.
    const std::string file =
        record(1, "TO Start-Line BFFB", "") + record(2, "KN1 BM1", "Rb 1.0001 m|HD 10.00 m") +
        record(3, "KN1 P1", "Rf 0.5000 m|HD 10.00 m") +
        record(4, "KN1 P1", "Rf 0.5003 m|HD 10.02 m") +
        record(5, "KN1 BM1", "Rb 1.0002 m|HD 10.01 m") + record(6, "TO End-Line", "");
    const ImportedLine line = onlyLine(importFile(file));
    EXPECT_EQ(bookRows(line.run), (Texts{"BM1|1.00015||", "P1|0||0.50015"}));
    EXPECT_EQ(distanceRows(line.run), (Texts{"10.005|-", "-|10.010"}));
    // No Z for the start point: the window asks for it.
    EXPECT_FALSE(line.startHeight.has_value());
    EXPECT_EQ(line.run.benchMark, "");
}

TEST(M5Import, IntermediateSightsARepeatedStationAndTheEndOfLineRecords) {
    const ImportedLine line = onlyLine(importFile(fixture("intermediate_sights.m5")));
    // Set-up 1 was measured again (Adr 5, "Station repeated"): its second measurement
    // stands. CP1 = 50.00000 + 1.40010 − 0.60020 = 50.79990; from CP1 with backsight
    // 1.25000 the intermediate sights give 50.79990 + 1.25000 − 2.00000 = 50.04990 and
    // 50.79990 + 1.25000 − 0.75000 = 51.29990, and BM31 = 50.79990 + 1.25000 − 1.05000 =
    // 50.99990.
    EXPECT_EQ(bookRows(line.run), (Texts{"BM30|1.40010||", "CP1|1.25000||0.60020", "IP1||2.00000|",
                                         "IP2||0.75000|", "BM31|0||1.05000"}));
    EXPECT_EQ(elevations(line.run),
              (Texts{"50.00000", "50.79990", "50.04990", "51.29990", "50.99990"}));
    EXPECT_TRUE(line.differences.empty());
    EXPECT_EQ(line.notes, (Texts{"La estación 1 se midió otra vez (líneas 3 y 5 del archivo): vale "
                                 "la última medición."}));
    // The end-of-line summary beside Tarquela's own: Sh = (1.40010 + 1.25000) − (0.60020 +
    // 1.05000) = 0.99990; Db = 20.000 + 25.000; Df = 20.500 + 24.000 (the intermediate
    // sights' distances are no part of either); dz is kept as recorded.
    std::vector<std::string> checks;
    for (const InstrumentCheck& check : line.checks) {
        checks.push_back(std::string(checkName(check.kind)) + "|" + std::to_string(check.entry) +
                         "|" + check.recorded.exactText() + "|" +
                         (check.computed ? check.computed->exactText() : "-"));
    }
    EXPECT_EQ(checks, (Texts{"Desnivel de la línea (Sh)|4|0.99990|0.99990",
                             "Error de cierre (dz)|4|-0.00010|-",
                             "Suma de distancias atrás (Db)|4|45.000|45.000",
                             "Suma de distancias adelante (Df)|4|44.500|44.500"}));
}

TEST(M5Import, EndOfLineTotalsThatDisagreeWithTheReadingsAreListed) {
    std::string file = fixture("intermediate_sights.m5");
    file.replace(file.find("Sh          0.99990"), 19, "Sh          0.99970");
    const ImportedLine line = onlyLine(importFile(file));
    ASSERT_EQ(line.differences.size(), 1u);
    EXPECT_EQ(line.differences[0].check, CheckKind::LineHeightDifference);
    EXPECT_EQ(line.differences[0].recorded.exactText(), "0.99970");
    EXPECT_EQ(line.differences[0].computed.exactText(), "0.99990");
}

TEST(M5Import, ARepeatedMeasurementReplacesTheLastReading) {
    // BFFB: the first foresight read again; the method's second foresight follows.
    const std::string file =
        record(1, "TO Start-Line BFFB", "") + record(2, "KN1 BM1", "Rb 1.0001 m") +
        record(3, "KN1 P1", "Rf 0.5900 m") + record(4, "TO Measurement repeated", "") +
        record(5, "KN1 P1", "Rf 0.5000 m") + record(6, "KN1 P1", "Rf 0.5002 m") +
        record(7, "KN1 BM1", "Rb 1.0003 m") + record(8, "TO End-Line", "");
    const ImportedLine line = onlyLine(importFile(file));
    EXPECT_EQ(bookRows(line.run), (Texts{"BM1|1.00020||", "P1|0||0.50010"}));
}

TEST(M5Import, AContinuedLineIsOneLine) {
    const std::string file =
        record(1, "TO Start-Line BF 4", "") + record(2, "KD1 BM1", "Z 10.000 m") +
        record(3, "KD1 BM1", "Rb 1.500 m") + record(4, "KD1 TP1", "Rf 1.400 m") +
        record(5, "TO End-Line 4", "") + record(6, "TO Cont-Line 4", "") +
        record(7, "KD1 TP1", "Rb 1.300 m") + record(8, "KD1 BM2", "Rf 1.200 m|Z 10.200 m") +
        record(9, "TO End-Line 4", "");
    const ImportedLine line = onlyLine(importFile(file));
    // BM2 = 10.000 + 1.500 − 1.400 + 1.300 − 1.200 = 10.200.
    EXPECT_EQ(bookRows(line.run), (Texts{"BM1|1.500||", "TP1|1.300||1.400", "BM2|0||1.200"}));
    EXPECT_TRUE(line.differences.empty());
    EXPECT_EQ(line.recordedHeights.size(), 2u);
}

const std::string kStart = record(1, "TO Start-Line BF 1", "") + record(2, "KD1 BM1", "Z 10.000 m");

INSTANTIATE_TEST_SUITE_P(
    M5Records, RefusedFileTest,
    ::testing::Values(
        Refusal{"unit_not_m_or_ft", kStart + record(3, "KD1 BM1", "Rb 1.500 mm"), 3, "bloque 4",
                "Rb 1.500 mm", "la unidad, m o ft"},
        Refusal{"not_a_number", kStart + record(3, "KD1 BM1", "Rb 1.5O0 m"), 3, "bloque 4",
                "Rb 1.5O0 m", "un número con punto decimal tras «Rb»"},
        Refusal{"decimal_comma", kStart + record(3, "KD1 BM1", "Rb 1,500 m"), 3, "bloque 4",
                "Rb 1,500 m", "un número con punto decimal"},
        Refusal{"unit_missing", kStart + record(3, "KD1 BM1", "HD 12.0"), 3, "bloque 4", "HD 12.0",
                "«HD», un número y su unidad (m o ft)"},
        Refusal{"address_missing", kStart + "For M5|12|KD1 BM1|Rb 1.500 m|\n", 3, "bloque 2", "12",
                "la dirección del registro"},
        Refusal{"another_record_type", kStart + "For M4|Adr 3|KD1 BM1|Rb 1.500 m|\n", 3, "bloque 1",
                "For M4", "«For M5»"},
        Refusal{"foresight_first", kStart + record(3, "KD1 TP1", "Rf 1.400 m"), 3, "bloque 4",
                "Rf 1.400 m",
                "la vista atrás (Rb) de la estación 1 (método BF): una vista adelante sin"},
        Refusal{"two_readings", kStart + record(3, "KD1 BM1", "Rb 1.500 m|Rf 1.400 m"), 3,
                "bloque 5", "Rf 1.400 m", "una sola lectura en el registro"},
        // A point is named in ASCII; the refusal quotes the block in UTF-8 all the same.
        Refusal{"point_name_in_latin1", kStart + record(3, "KD1 Pe\xF1on", "Rb 1.500 m"), 3,
                "bloque 3", "KD1 Pe\xC3\xB1on",
                "el nombre del punto en letras, cifras y signos ASCII"},
        Refusal{"set_up_not_finished",
                kStart + record(3, "KD1 BM1", "Rb 1.500 m") + record(4, "TO End-Line 1", ""), 0, "",
                "", "al menos una estación completa (Línea 1, estación 1: sin vista adelante; no "
                    "importada)"}),
    refusalName);

} // namespace
} // namespace tarquela::exchange
