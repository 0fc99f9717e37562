// The level book's texts in another language: what a translation gives, with the names
// and numbers put where that translation puts them, and without one the Spanish exactly.

#include "book_language.h"
#include "correction_log.h"
#include "messages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tarquela {
namespace {

class BookLanguageTest : public ::testing::Test {
protected:
    // A small catalogue, as a program's translation would give it.
    void SetUp() override {
        translateBookWith([](std::string_view context, std::string_view source) {
            static const std::map<std::pair<std::string, std::string>, std::string> kCatalogue{
                {{"tarquela", "añadir %1"}, "add %1"},
                {{"tarquela", "No existe el registro %1: la libreta tiene %2 registros."},
                 "The book has %2 records: there is no record %1."},
                {{"tarquela", "%1: %2 no es %3."}, "%1: %2 is not %3."},
                {{"tarquela", "una lectura"}, "a reading"},
                {{"LevelTable", "Vista Atras (+)"}, "Backsight (+)"},
                {{"LevelTable", "Vista Adelante (-)"}, "Foresight (-)"},
                {{"tarquela", "Deshacer %1"}, "Undo %1"},
                {{"tarquela", "Eliminar registro"}, "Remove record"},
                {{"tarquela", "Cota del BM"}, "BM elevation"},
            };
            const auto found = kCatalogue.find({std::string(context), std::string(source)});
            return found == kCatalogue.end() ? std::string(source) : found->second;
        });
    }
    void TearDown() override { translateBookWith(nullptr); }
};

TEST_F(BookLanguageTest, NamesAndNumbersGoWhereTheTranslationPutsThem) {
    EXPECT_EQ(said("añadir %1", {"C1"}), "add C1");
    // Places taken in the translation's order; a name that holds "%2" is put in as it is.
    EXPECT_EQ(said("No existe el registro %1: la libreta tiene %2 registros.", {"7", "5"}),
              "The book has 5 records: there is no record 7.");
    EXPECT_EQ(said("añadir %1", {"P%2"}), "add P%2");
    // A text the catalogue lacks reads as written.
    EXPECT_EQ(said("cambiar el cierre"), "cambiar el cierre");
    EXPECT_EQ(noSuchRecordMessage(7, 5).detail, "The book has 5 records: there is no record 7.");
    EXPECT_EQ(readingFaultDetail("Vista Atras (+)", "1.5x", ReadingFault::NotANumber),
              "Backsight (+): «1.5x» is not a reading.");
}

// The log stays in the run file as the book wrote it, so that a run reads alike in every
// language; the surveyor reads its actions, and a removed record's readings, in the
// program's language. A value is never read as words (a point named like a column).
TEST_F(BookLanguageTest, TheLogIsKeptAsWrittenAndShownInTheProgramsLanguage) {
    const Correction removed{"2026-12-14 08:00:00",
                             "Deshacer Eliminar registro",
                             3,
                             "C2",
                             "",
                             "Vista Atras (+) 1.25, Vista Adelante (-) 0.75"};
    EXPECT_EQ(correctionCell(removed, 1), "Undo Remove record");
    EXPECT_EQ(correctionCell(removed, 5), "Backsight (+) 1.25, Foresight (-) 0.75");
    EXPECT_EQ(removed.action, "Deshacer Eliminar registro");

    const Correction renamed{"2026-12-14 08:01:00", "Punto", 2, "C1", "Vista Atras (+) 1", "C1"};
    EXPECT_EQ(correctionCell(renamed, 4), "Vista Atras (+) 1");
    const Correction backsight{"2026-12-14 08:02:00", "Vista Atras (+)", 2, "C1", "1.25", "1.26"};
    EXPECT_EQ(correctionCell(backsight, 1), "Backsight (+)");
    EXPECT_EQ(correctionCell(backsight, 5), "1.26");

    // The bench mark's box is named as the window labels it.
    EXPECT_EQ(readingFaultDetail(kBenchMarkAction, "x", ReadingFault::NotANumber),
              "BM elevation: «x» is not a reading.");
}

TEST(BookLanguage, WithoutATranslationTheBookSpeaksSpanishAsWritten) {
    EXPECT_EQ(noSuchRecordMessage(7, 5).detail,
              "No existe el registro 7: la libreta tiene 5 registros.");
    EXPECT_EQ(noSuchRecordMessage(2, 1).detail,
              "No existe el registro 2: la libreta tiene 1 registro.");
    EXPECT_EQ(readingFaultDetail("Vista Atras (+)", "1.5x", ReadingFault::NotANumber),
              "Vista Atras (+): «1.5x» no es una lectura.");
}

} // namespace
} // namespace tarquela
