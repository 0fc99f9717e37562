#include "packed_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace tarquela {
namespace {

TEST(PackedTexts, KeepsEachTextApartWhateverItHolds) {
    PackedTexts texts(4);
    const std::string longText(300, 'x'); // needs a two-byte length
    const std::string controls("a\0b\x80\xff\x1f", 6);
    texts.set(1, longText);
    texts.set(3, "Cota");
    texts.set(0, controls);
    texts.set(2, "ñ");
    EXPECT_EQ(texts.get(0), controls);
    EXPECT_EQ(texts.get(1), longText);
    EXPECT_EQ(texts.get(2), "ñ");
    EXPECT_EQ(texts.get(3), "Cota");

    texts.set(1, "");
    EXPECT_EQ(texts.get(1), "");
    EXPECT_EQ(texts.get(2), "ñ");
    texts.clear();
    for (std::size_t i = 0; i < texts.count(); ++i) {
        EXPECT_EQ(texts.get(i), "");
    }
}

} // namespace
} // namespace tarquela
