/*
 * Checks the conversions between text and 32-bit integers, and the helpers for case and white
 * space, against fixed examples. StrToInt throws for a text it refuses, while CheckInteger reports
 * the reason and the place. The table Cases is run through both, so a rule changed in one shows up
 * unless the other follows.
 */
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Case {
    const char* text;
    std::optional<std::int32_t> value; // nothing: the conversion fails
};

// Leading blanks are skipped, but a tab or a trailing blank is refused. A sign goes with decimal
// digits only. Hexadecimal stops at $7FFFFFFF, so $80000000 fails and does not wrap to a negative
// number. Leading zeros do not count towards overflow.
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
            EXPECT_THROW(rtl::StrToInt(c.text), rtl::EConvertError);
        }
    }
}

TEST(StrToInt, MessageQuotesTheWholeTextInUtf8)
{
    const auto message = [](std::string_view text) {
        try {
            rtl::StrToInt(text);
        } catch (const rtl::EConvertError& e) {
            return e.Message;
        }
        // Reached only if nothing was thrown; the text matches no expected message, so the
        // comparison fails.
        return std::string("no error");
    };
    EXPECT_EQ(message(" 5 "), "' 5 ' is not a valid integer value");
    EXPECT_EQ(message(""), "'' is not a valid integer value");
    // The byte E4 of the code page comes out as the two UTF-8 bytes C3 A4.
    EXPECT_EQ(message("\xe4"), "'\xc3\xa4' is not a valid integer value");
}

// Why a text is refused, by the same reading: a text passes the check
// exactly when it converts.
TEST(CheckInteger, NamesTheFaultOfEveryRefusedText)
{
    using rtl::IntegerFault;
    // Some texts have two faults, and the table fixes which is named: 9999999999 with a trailing
    // blank is out of range, and $ with a blank lacks digits. A blank with more behind it, as in
    // "1 2", is a bad character at its position, counted from 0.
    const struct {
        const char* text;
        IntegerFault fault;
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
    // Written as a difference because 2147483648 does not fit a 32-bit int before the minus is
    // applied.
    EXPECT_EQ(rtl::IntToStr(-2147483647 - 1), "-2147483648");
}


// ASCII only, so a byte of UTF-8 or of the code page is never changed.
TEST(LowerCase, TakesOnlyAToZ)
{
    EXPECT_EQ(rtl::LowerCase("Dijkstra-TSP_09"), "dijkstra-tsp_09");
    // The last four characters are the neighbours of A to Z and a to z, where a wrong bound would
    // show.
    EXPECT_EQ(rtl::LowerCase("\xC3\x84\xDC@[`{"), "\xC3\x84\xDC@[`{");
    EXPECT_EQ(rtl::LowerCase(""), "");
}

// XML's four white-space characters, at the ends only.
TEST(TrimWhiteSpace, TakesXmlWhiteSpaceFromBothEnds)
{
    EXPECT_EQ(rtl::TrimWhiteSpace(" \t\r\n12 3\n\r\t "), "12 3");
    // Form feed and vertical tab are not white space in XML, so they stay.
    EXPECT_EQ(rtl::TrimWhiteSpace("\f5\v"), "\f5\v");
    EXPECT_EQ(rtl::TrimWhiteSpace(" \n "), "");
}

} // namespace
