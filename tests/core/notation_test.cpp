/*
 * Checks the conversion between text lines and edges or node names. LiesKantenzeile takes the
 * first two characters as names, skips the third whatever it is, and converts at most ten
 * characters after it to the weight. Kantenzeile writes a comma and a decimal number, so a line
 * can come back in another form than it was read.
 */
#include "graph/modell/Notation.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* line;
    TKante edge;
    const char* written;
};

// The sign uses up one of the ten characters: -1234567890 is cut to -123456789, while 12345678901
// keeps ten digits and gives 1234567890.
const Case Readable[] = {
    {"AB,1", {'A', 'B', 1}, "AB,1"},
    {"EF,10", {'E', 'F', 10}, "EF,10"},
    {"AB;1", {'A', 'B', 1}, "AB,1"},
    {"AB 1", {'A', 'B', 1}, "AB,1"},
    {"ABx1", {'A', 'B', 1}, "AB,1"},
    {"AB, 7", {'A', 'B', 7}, "AB,7"},
    {"AB,$1F", {'A', 'B', 31}, "AB,31"},
    {"AB,-5", {'A', 'B', -5}, "AB,-5"},
    {"AB,0", {'A', 'B', 0}, "AB,0"},
    {"AA,5", {'A', 'A', 5}, "AA,5"},
    {"ab,1", {'a', 'b', 1}, "ab,1"},
    {"AB,12345678901", {'A', 'B', 1234567890}, "AB,1234567890"},
    {"AB,-1234567890", {'A', 'B', -123456789}, "AB,-123456789"},
    {"AB,1073741823", {'A', 'B', Unendlich}, "AB,1073741823"},
    {"AB,2147483647", {'A', 'B', 2147483647}, "AB,2147483647"},
    {"AB,-214748364", {'A', 'B', -214748364}, "AB,-214748364"},
    {"\xC4\xD6,3", {'\xC4', '\xD6', 3}, "\xC4\xD6,3"},
};

TEST(Kantenzeile, ReadsAndWritesBack)
{
    for (const Case& c : Readable) {
        SCOPED_TRACE(c.line);
        const TKante edge = LiesKantenzeile(c.line);
        EXPECT_EQ(edge, c.edge);
        EXPECT_EQ(Kantenzeile(edge), c.written);
    }
}

TEST(Kantenzeile, RefusesWeightTextsThatDoNotConvert)
{
    // A blank after the number fails, though one before it is accepted in "AB, 7" above.
    const struct {
        const char* line;
        const char* weightText;
    } cases[] = {
        {"", ""}, {"A", ""}, {"AB", ""}, {"AB,", ""}, {"AB,1 ", "1 "},
        {"AB,x", "x"}, {"AB,2147483648", "2147483648"}, {"AB,1,5", "1,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            LiesKantenzeile(c.line);
            ADD_FAILURE() << "no error";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message, "'" + std::string(c.weightText) + "' is not a valid integer value");
        }
    }
}

TEST(Kantenzeile, EveryWeightOfAtMostTenCharactersRoundTrips)
{
    // -999999999 fills all ten characters. -2147483648 would need eleven and lose its last digit
    // on reading.
    for (std::int32_t w : {0, 1, -1, 9999999, -999999999, 2147483647, 1073741822}) {
        const TKante edge{'X', 'Y', w};
        EXPECT_EQ(LiesKantenzeile(Kantenzeile(edge)), edge) << w;
    }
}

TEST(Knotenzeile, NamesTheNodeByItsFirstCharacter)
{
    EXPECT_EQ(LiesKnotenzeile("A"), 'A');
    EXPECT_EQ(LiesKnotenzeile("Berlin"), 'B');
    EXPECT_EQ(LiesKnotenzeile(" x"), ' ');
    EXPECT_EQ(Knotenzeile('\xE4'), "\xE4");
}

} // namespace
