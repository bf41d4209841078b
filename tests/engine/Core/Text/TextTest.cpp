/*
 * Checks the UTF-8 text helpers, which count and cut by character, not byte, and give an empty
 * result for numbers they cannot parse in full.
 */
#include "engine/Core/Text/Text.h"

#include <gmock/gmock.h>

namespace Engine {

TEST(Text, CountsAndCutsByCharacter) {
    // The four characters take 1, 2, 3 and 4 bytes.
    const std::string text = "aç€🐈";
    EXPECT_EQ(Text::Length(text), 4u);
    EXPECT_EQ(Text::Left(text, 2), "aç");
    EXPECT_EQ(Text::Decode(text), U"aç€🐈");
    EXPECT_EQ(Text::Encode(U"aç€🐈"), text);
}

TEST(Text, ReplacesMalformedBytesAndKeepsWhatFollows) {
    // A stray byte, a cut sequence, an overlong form, a surrogate and a value beyond U+10FFFF:
    // each gives one replacement, not one per byte.
    for (const std::string bytes : {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(Text::Decode(bytes), U"\uFFFD");
        EXPECT_EQ(Text::Decode(bytes + "x"), U"\uFFFDx");
    }
}

TEST(Text, KnowsTheCaseOfLatinTurkishAndCyrillic) {
    // ÷ and × lie 32 apart like a letter's two cases, so a plain shift would swap them.
    EXPECT_EQ(Text::ToUpper("çğşü ÷ ёжя i"), "ÇĞŞÜ ÷ ЁЖЯ I");
    EXPECT_EQ(Text::ToLower("ÇĞŞÜ × ЁЖЯ I"), "çğşü × ёжя i");
    EXPECT_EQ(Text::ToUpper("ıi", Text::ECasing::Turkish), "Iİ");
    EXPECT_EQ(Text::ToLower("Iİ", Text::ECasing::Turkish), "ıi");
    EXPECT_TRUE(Text::EqualsIgnoringCase("Кошка", "кОШКА"));
    EXPECT_FALSE(Text::EqualsIgnoringCase("cat", "cats"));
}

TEST(Text, SplitsAndReplacesAtTheEdges) {
    EXPECT_THAT(Text::Split(",a,,", ','), testing::ElementsAre("", "a", "", ""));
    // Replaced text is not searched again, or this would never end.
    EXPECT_EQ(Text::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Text::Replace("abc", "", "x"), "abc");
}

TEST(Text, ParsesOnlyWholeNumbersInRange) {
    EXPECT_EQ(Text::ParseInt(" +12 "), 12);
    EXPECT_EQ(Text::ParseFloat("-1.5e2"), -150);
    for (const char* text : {"", "12x", "1.0", "+-1", "1 2", "2147483648"}) EXPECT_FALSE(Text::ParseInt(text)) << text;
    EXPECT_FALSE(Text::ParseFloat("1,5"));
}

}
