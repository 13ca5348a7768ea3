/*
 * Checks the rtl conversions between text and numbers, with two small string helpers: strict
 * integers in both directions, the reason an integer text is refused, fixed-point output, and the
 * float at the start of a text. The file-level table of integer texts feeds two tests, one for the
 * conversion that throws and one for the check that names the fault, so the two cannot drift apart
 * unnoticed. The other tests bring their own rows or compare a few calls directly. Nothing is
 * changed between tests, so their order does not matter.
 */
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

struct Case {
    const char* text;
    std::optional<std::int32_t> value; // nothing: the conversion fails
};

// Blanks may lead but not follow, and a tab is no blank. Hexadecimal takes $, x or 0x, without a
// sign, and stops at $7FFFFFFF: $FFFFFFFF fails instead of becoming -1. The number of digits sets
// no limit, so a long run of zeros before 12 still gives 12. The smallest value is written as a
// subtraction because 2147483648 does not fit an int before the minus applies.
const Case Cases[] = {
    {"0", 0},
    {"42", 42},
    {"+42", 42},
    {"-42", -42},
    {"007", 7},
    {" 5", 5},
    {"     5", 5},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"00000000000000000000000000012", 12},
    {"99999999999999999999999999999", std::nullopt},
    {"$10", 16},
    {"$ff", 255},
    {"$FF", 255},
    {"x1A", 26},
    {"X1a", 26},
    {"0x1f", 31},
    {"0X1F", 31},
    {" $10", 16},
    {"$7FFFFFFF", 2147483647},
    {"$80000000", std::nullopt},
    {"$FFFFFFFF", std::nullopt},
    {"$", std::nullopt},
    {"x", std::nullopt},
    {"0x", std::nullopt},
    {"$g", std::nullopt},
    {"-$10", std::nullopt},
    {"+0x10", std::nullopt},
    {"", std::nullopt},
    {" ", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"5 ", std::nullopt},
    {"- 5", std::nullopt},
    {"+-5", std::nullopt},
    {"1e3", std::nullopt},
    {"1.0", std::nullopt},
    {"12a", std::nullopt},
    {"\t5", std::nullopt},
    {"\xe4", std::nullopt},
};

TEST(StrToInt, FollowsTheRulesAndItsLimits)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string("text: '") + c.text + "'");
        if (c.value) {
            EXPECT_EQ(rtl::StrToInt(c.text), *c.value);
        } else {
            // Another exception type fails here too, so callers may rely on catching
            // EConvertError.
            EXPECT_THROW(rtl::StrToInt(c.text), rtl::EConvertError);
        }
    }
}

TEST(StrToInt, MessageQuotesTheWholeTextInUtf8)
{
    // A text that converts by mistake yields "no error", which matches none of the expected
    // messages.
    const auto message = [](std::string_view text) {
        try {
            rtl::StrToInt(text);
        } catch (const rtl::EConvertError& e) {
            return e.Message;
        }
        return std::string("no error");
    };
    // The leading blank, skipped when reading, still appears in the message.
    EXPECT_EQ(message(" 5 "), "' 5 ' is not a valid integer value");
    EXPECT_EQ(message(""), "'' is not a valid integer value");
    // The single byte E4 is ä in the Western code page and comes out as the two UTF-8 bytes C3 A4.
    EXPECT_EQ(message("\xe4"), "'\xc3\xa4' is not a valid integer value");
}

// Why a text is refused, by the same reading: a text passes the check
// exactly when it converts.
TEST(CheckInteger, NamesTheFaultOfEveryRefusedText)
{
    using rtl::IntegerFault;
    // The rows also fix which fault wins. "9999999999 " is out of range before its trailing blank
    // counts, "$ " lacks digits, and the blank in "1 2" is a bad character because more text
    // follows it.
    const struct {
        const char* text;
        IntegerFault fault;
        // Counted from zero at the start of the text: the "a" of "12a" is at 2.
        std::size_t position;
    } cases[] = {
        {"42", IntegerFault::None, 0},       {" $1f", IntegerFault::None, 0},     {"", IntegerFault::Empty, 0},
        {"   ", IntegerFault::Empty, 0},     {"5 ", IntegerFault::TrailingBlank, 0},
        {" -5  ", IntegerFault::TrailingBlank, 0},                             {"-", IntegerFault::NoDigits, 0},
        {"0x", IntegerFault::NoDigits, 0},   {"$ ", IntegerFault::NoDigits, 0},   {"2147483648", IntegerFault::OutOfRange, 0},
        {"$80000000", IntegerFault::OutOfRange, 0},                            {"9999999999 ", IntegerFault::OutOfRange, 0},
        {"1 2", IntegerFault::BadCharacter, 1}, {"12a", IntegerFault::BadCharacter, 2},
        {"- 5", IntegerFault::BadCharacter, 1}, {"\t5", IntegerFault::BadCharacter, 0},
        {"$g", IntegerFault::BadCharacter, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text: '") + c.text + "'");
        const rtl::IntegerCheck check = rtl::CheckInteger(c.text);
        EXPECT_EQ(check.Fault, c.fault);
        // The position is compared for bad characters alone; the 0 in the other rows is a filler.
        if (c.fault == IntegerFault::BadCharacter) {
            EXPECT_EQ(check.Position, c.position);
        }
    }
    for (const Case& c : Cases)
        EXPECT_EQ(rtl::CheckInteger(c.text).Fault == IntegerFault::None, c.value.has_value()) << c.text;
}

TEST(IntToStr, WritesDecimal)
{
    EXPECT_EQ(rtl::IntToStr(0), "0");
    EXPECT_EQ(rtl::IntToStr(-5), "-5");
    EXPECT_EQ(rtl::IntToStr(2147483647), "2147483647");
    // This value has no positive counterpart in 32 bits, so negating it before writing the digits
    // would overflow.
    EXPECT_EQ(rtl::IntToStr(-2147483647 - 1), "-2147483648");
}


// ASCII only, so a byte of UTF-8 or of the code page is never changed.
TEST(LowerCase, TakesOnlyAToZ)
{
    EXPECT_EQ(rtl::LowerCase("Dijkstra-TSP_09"), "dijkstra-tsp_09");
    // C3 84 is Ä in UTF-8, DC is Ü in the code page. The signs @, [, ` and { border the two letter
    // ranges and would change if a bound were off by one.
    EXPECT_EQ(rtl::LowerCase("\xC3\x84\xDC@[`{"), "\xC3\x84\xDC@[`{");
    EXPECT_EQ(rtl::LowerCase(""), "");
}

// XML's four white-space characters, at the ends only.
TEST(TrimWhiteSpace, TakesXmlWhiteSpaceFromBothEnds)
{
    EXPECT_EQ(rtl::TrimWhiteSpace(" \t\r\n12 3\n\r\t "), "12 3");
    // Form feed and vertical tab stay, although C's isspace counts them as white space.
    EXPECT_EQ(rtl::TrimWhiteSpace("\f5\v"), "\f5\v");
    EXPECT_EQ(rtl::TrimWhiteSpace(" \n "), "");
}

// Fixed-point text as printf's "%.*f" writes it in the C locale: correctly
// rounded from the binary value, ties to even, "-" kept on a negative zero.
TEST(FixedToStr, RoundsTheBinaryValueWithAPoint)
{
    // 0.125 and 0.375 are exact ties and go to the even digit, 0.12 and 0.38. 2.675 is stored
    // slightly below its decimal value, so it gives 2.67. Infinity and NaN give a bare "0",
    // without the two decimals asked for.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0, 0, "0"},          {0, 3, "0.000"},        {1.5, 0, "2"},         {2.5, 0, "2"},
        {0.125, 2, "0.12"},   {0.375, 2, "0.38"},     {2.675, 2, "2.67"},    {-1.25, 1, "-1.2"},
        {-0.0, 1, "-0.0"},    {-0.04, 1, "-0.0"},     {1e21, 0, "1000000000000000000000"},
        {0.1, 20, "0.10000000000000000555"},          {123456.789, 3, "123456.789"},
        {1.0 / 0.0, 2, "0"},  {0.0 / 0.0, 2, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::FixedToStr(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
    // The largest double is about 1.8 times 10 to the 308, hence 309 digits before the point; a
    // short fixed buffer could not hold it.
    EXPECT_EQ(rtl::FixedToStr(1.7976931348623157e308, 0).size(), 309u);
}

// The leading number by from_chars's rules, which both of its ways follow.
TEST(ReadFloat, TakesTheLongestLeadingNumber)
{
    // An exponent without digits is left unread, so "1e+" has length 1. A plus sign or a blank in
    // front means no number at all.
    const struct {
        const char* text;
        std::size_t length; // 0: no number
        double value;
        // False when the number is too large or too small for a double. The length still covers
        // the whole number then, 5 for "1e400", so a reader can step past it.
        bool fits;
    } cases[] = {
        {"1.5", 3, 1.5, true},          {"-2e3x", 4, -2000, true},   {"1e", 1, 1, true},
        {"1e+", 1, 1, true},            {"2E-2", 4, 0.02, true},     {".5", 2, 0.5, true},
        {"5.", 2, 5, true},             {"0x10", 1, 0, true},        {"1.2.3", 3, 1.2, true},
        {"007,5", 3, 7, true},          {"-0", 2, -0.0, true},       {"0.1", 3, 0.1, true},
        {"+1", 0, 0, true},             {" 1", 0, 0, true},          {"-", 0, 0, true},
        {"", 0, 0, true},               {"e5", 0, 0, true},          {".", 0, 0, true},
        {"-.e1", 0, 0, true},           {"1e400", 5, 0, false},      {"-1e400", 6, 0, false},
        {"1e-400", 6, 0, false},        {"4.9e-324", 8, 4.9e-324, true},
        {"0e999", 5, 0, true},          {"1.7976931348623157e308", 22, 1.7976931348623157e308, true},
    };
    for (const auto& c : cases) {
        const rtl::FloatReading r = rtl::ReadFloat(c.text);
        EXPECT_EQ(r.Length, c.length) << c.text;
        // Without a number Fits is still true, so Length has to be looked at first. Value is not
        // compared in these rows.
        if (r.Length == 0 || !c.fits) {
            EXPECT_EQ(r.Fits, c.fits) << c.text;
            continue;
        }
        EXPECT_TRUE(r.Fits) << c.text;
        EXPECT_EQ(r.Value, c.value) << c.text;
        // -0.0 equals 0.0, so the comparison above cannot see a lost sign.
        EXPECT_EQ(std::signbit(r.Value), std::signbit(c.value)) << c.text;
    }
    // The words, in either case, with their sign.
    EXPECT_EQ(rtl::ReadFloat("inf").Length, 3u);
    EXPECT_EQ(rtl::ReadFloat("-Infinity,").Length, 9u);
    // An incomplete "infinity" falls back to its first three letters.
    EXPECT_EQ(rtl::ReadFloat("INFINIT").Length, 3u);
    EXPECT_TRUE(std::isinf(rtl::ReadFloat("-inf").Value) && rtl::ReadFloat("-inf").Value < 0);
    EXPECT_EQ(rtl::ReadFloat("NaN").Length, 3u);
    EXPECT_EQ(rtl::ReadFloat("nan(x_1)y").Length, 8u);
    // Without the closing bracket the part after "nan" is not taken.
    EXPECT_EQ(rtl::ReadFloat("nan(x").Length, 3u);
    EXPECT_TRUE(std::isnan(rtl::ReadFloat("nan").Value));
}

} // namespace
