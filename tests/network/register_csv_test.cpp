// Bench marks read into the register from a spreadsheet's CSV, by the layout the
// register documents (register_csv.h).

#include "register_csv.h"

#include "run_builder.h"

#include <gtest/gtest.h>

namespace tarquela::network {
namespace {

TEST(RegisterCsv, ReadsMarksWithEitherSeparatorAndLineEnd) {
    // Semicolons with a decimal comma, CRLF, a heading and a blank record, as a Spanish
    // spreadsheet saves it.
    const auto semicolons =
        readRegisterCsv("Punto;Cota;Fijo;σ (mm);Datum;Época;Fuente;Descripción\r\n"
                        "NP-12;702,1234;Sí;0,8;NMMA;2019;IGN;Clavo en el puente\r\n"
                        ";;;;;;;\r\n"
                        "B7;;no;;;;;\r\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<BenchMark>>(semicolons))
        << std::get<std::string>(semicolons);
    const auto& marks = std::get<std::vector<BenchMark>>(semicolons);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].name, "NP-12");
    EXPECT_TRUE(marks[0].height->sameDigits(reading("702.1234")));
    EXPECT_TRUE(marks[0].fixed);
    EXPECT_EQ(marks[0].sigmaMm, reading("0.8"));
    EXPECT_EQ(marks[0].datum, "NMMA");
    EXPECT_EQ(marks[0].description, "Clavo en el puente");
    EXPECT_EQ(marks[1].name, "B7");
    EXPECT_FALSE(marks[1].height);
    EXPECT_FALSE(marks[1].fixed);

    // Commas, LF, no heading, a quoted field and only the columns that matter.
    const auto commas = readRegisterCsv("A,100.5,x\nB\n\"C, norte\",\"99,25\",\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<BenchMark>>(commas))
        << std::get<std::string>(commas);
    const auto& more = std::get<std::vector<BenchMark>>(commas);
    ASSERT_EQ(more.size(), 3u);
    EXPECT_TRUE(more[0].fixed);
    EXPECT_EQ(more[2].name, "C, norte");
    EXPECT_EQ(more[2].height, reading("99.25"));
}

TEST(RegisterCsv, RefusalsNameTheLineAndTheColumn) {
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    for (const Case& c : {
             Case{"a height that is no number", "A;1.2.3\n",
                  "Línea 1, Cota «1.2.3»: no es una cota."},
             Case{"a fixed mark without height", "A;;sí\n",
                  "Línea 1, Cota «»: un punto fijo necesita su cota."},
             Case{"fixed neither yes nor no", "A;1;quizá\n",
                  "Línea 1, Fijo «quizá»: se esperaba «sí» o «no»."},
             Case{"a mark twice", "A;1\nA;2\n",
                  "Línea 2, Punto «A»: el punto ya está en el archivo."},
             Case{"no name", "A;1\n;2\n", "Línea 2, Punto «»: falta el nombre del punto."},
             Case{"a negative σ", "A;1;no;-1\n", "Línea 1, σ «-1»: no es una desviación típica."},
         }) {
        const auto result = readRegisterCsv(c.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.name;
        EXPECT_EQ(std::get<std::string>(result), c.reason) << c.name;
    }
}

} // namespace
} // namespace tarquela::network
