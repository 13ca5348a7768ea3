/*
 * Checks the conversion between bytes of Windows-1252, Unicode characters and UTF-8 in both
 * directions, including characters that have no byte there.
 */
#include "rtl/AnsiCodePage.h"

#include <gtest/gtest.h>

namespace {

TEST(AnsiCodePage, EveryByteMapsToACharacterAndBack)
{
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const auto back = rtl::UnicodeToAnsi(rtl::AnsiToUnicode(byte));
        // ASSERT stops the test here, since the next line dereferences the optional.
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, byte) << b;
    }
}

TEST(AnsiCodePage, KnowsTheWindows1252Characters)
{
    EXPECT_EQ(rtl::AnsiToUnicode('\x80'), U'\u20AC');
    EXPECT_EQ(rtl::AnsiToUnicode('\x9F'), U'\u0178');
    EXPECT_EQ(rtl::AnsiToUnicode('\xE4'), U'\u00E4');
    EXPECT_EQ(rtl::UnicodeToAnsi(U'\u20AC'), '\x80');
    EXPECT_EQ(rtl::UnicodeToAnsi(U'\u00DF'), '\xDF');
}

TEST(AnsiCodePage, RefusesCharactersOutsideIt)
{
    EXPECT_FALSE(rtl::UnicodeToAnsi(U'\u0101'));
    EXPECT_FALSE(rtl::UnicodeToAnsi(U'\u2028'));
    EXPECT_FALSE(rtl::UnicodeToAnsi(U'\U0001F600'));
    EXPECT_FALSE(rtl::UnicodeToAnsi(U'\uFFFD'));
}

TEST(AnsiCodePage, ConvertsToUtf8)
{
    EXPECT_EQ(rtl::AnsiToUtf8("A\xE4\x80"), "A\xC3\xA4\xE2\x82\xAC");
    EXPECT_EQ(rtl::AnsiToUtf8(""), "");
}

} // namespace
