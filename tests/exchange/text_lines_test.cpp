// An instrument's free text into UTF-8: what is UTF-8 already is kept, any other byte is
// read as Windows-1252. The expected bytes are written by hand from Unicode's mapping
// table of the code page (cp1252 to Unicode table,
// https://www.unicode.org/Public/MAPPINGS/VENDORS/MICSFT/WINDOWS/CP1252.TXT: 0x80 U+20AC,
// 0x8A U+0160, 0x93 U+201C…; from 0xA0 on the byte is its code point, as in Latin-1) and
// the UTF-8 encoding of each code point (RFC 3629, section 3).

#include "text_lines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tarquela::exchange {
namespace {

struct Conversion {
    const char* name;
    std::string bytes;
    std::string text;
    friend void PrintTo(const Conversion& conversion, std::ostream* out) {
        *out << conversion.name;
    }
};

class RecordedTextTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(RecordedTextTest, GivesTheLettersTheBytesStandFor) {
    EXPECT_EQ(recordedText(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RecordedTextTest,
    ::testing::Values(
        Conversion{"ascii_kept", "Km 3+250, BM-7 (clavo)", "Km 3+250, BM-7 (clavo)"},
        // "Peñón €" and a ruler (U+1F4CF) written in UTF-8 already: two, three and four
        // bytes a character, none read again as Windows-1252.
        Conversion{"utf8_kept", "Pe\xC3\xB1\xC3\xB3n \xE2\x82\xAC \xF0\x9F\x93\x8F",
                   "Pe\xC3\xB1\xC3\xB3n \xE2\x82\xAC \xF0\x9F\x93\x8F"},
        // ñ U+00F1 = C3 B1, ó U+00F3 = C3 B3, é U+00E9 = C3 A9 (0xE9 at the end is no
        // three-byte sequence's lead).
        Conversion{"latin1_letters", "Pe\xF1\xF3n, caf\xE9", "Pe\xC3\xB1\xC3\xB3n, caf\xC3\xA9"},
        // No-break space U+00A0 = C2 A0, ° U+00B0 = C2 B0, ÿ U+00FF = C3 BF.
        Conversion{"latin1_signs",
                   "\xA0"
                   "90\xB0 \xFF",
                   "\xC2\xA0"
                   "90\xC2\xB0 \xC3\xBF"},
        // UTF-8 and Windows-1252 in one text, as a transfer program that appended to an
        // instrument's remark may leave it.
        Conversion{"utf8_beside_latin1", "a\xC3\xB1o \xF1", "a\xC3\xB1o \xC3\xB1"},
        // € U+20AC = E2 82 AC, „ U+201E = E2 80 9E, … U+2026 = E2 80 A6, “ U+201C =
        // E2 80 9C, ” U+201D = E2 80 9D, – U+2013 = E2 80 93, — U+2014 = E2 80 94,
        // ™ U+2122 = E2 84 A2, • U+2022 = E2 80 A2.
        Conversion{"windows1252_signs", "\x80 \x84\x85 \x93Km\x94 \x96\x97 \x99\x95",
                   "\xE2\x82\xAC \xE2\x80\x9E\xE2\x80\xA6 \xE2\x80\x9CKm\xE2\x80\x9D "
                   "\xE2\x80\x93\xE2\x80\x94 \xE2\x84\xA2\xE2\x80\xA2"},
        // Š U+0160 = C5 A0, š U+0161 = C5 A1, Œ U+0152 = C5 92, œ U+0153 = C5 93,
        // Ž U+017D = C5 BD, ž U+017E = C5 BE, Ÿ U+0178 = C5 B8, ƒ U+0192 = C6 92,
        // ˆ U+02C6 = CB 86, ˜ U+02DC = CB 9C.
        Conversion{"windows1252_letters", "\x8A\x9A\x8C\x9C\x8E\x9E\x9F\x83\x88\x98",
                   "\xC5\xA0\xC5\xA1\xC5\x92\xC5\x93\xC5\xBD\xC5\xBE\xC5\xB8\xC6\x92\xCB\x86"
                   "\xCB\x9C"},
        // ‚ U+201A, † U+2020, ‡ U+2021, ‰ U+2030, ‹ U+2039, ‘ U+2018, ’ U+2019, › U+203A.
        Conversion{"windows1252_quotes_and_marks", "\x82\x86\x87\x89\x8B\x91\x92\x9B",
                   "\xE2\x80\x9A\xE2\x80\xA0\xE2\x80\xA1\xE2\x80\xB0\xE2\x80\xB9\xE2\x80\x98"
                   "\xE2\x80\x99\xE2\x80\xBA"},
        // The five bytes the code page leaves undefined are U+FFFD = EF BF BD.
        Conversion{"windows1252_undefined", "\x81\x8D\x8F\x90\x9D",
                   "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        // A control character (tab, 0x01, DEL) is a blank.
        Conversion{"control_characters_blank",
                   "a\tb\x01"
                   "c\x7F",
                   "a b c "},
        // Not UTF-8, so each byte is Windows-1252: the overlong C0 AF is À U+00C0 and
        // ¯ U+00AF; the surrogate ED A0 80 is í U+00ED, no-break space, €; F4 90 80 80
        // (past U+10FFFF) is ô U+00F4, undefined 0x90, € and €; a lead byte cut off by
        // the end, C3, is Ã U+00C3.
        Conversion{"overlong_form", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        Conversion{"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        Conversion{"past_the_last_code_point", "\xF4\x90\x80\x80",
                   "\xC3\xB4\xEF\xBF\xBD\xE2\x82\xAC\xE2\x82\xAC"},
        Conversion{"sequence_cut_short", "\xC3", "\xC3\x83"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarquela::exchange
