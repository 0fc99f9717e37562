// The level book's texts in another language: what a translation gives, with the names
// and numbers put where that translation puts them, and without one the Spanish exactly.

#include "book_language.h"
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
