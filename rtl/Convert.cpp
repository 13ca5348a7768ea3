/*
 * Reads 32-bit integers from text and holds small text helpers. Scan does all the number reading:
 * StrToInt turns any fault into EConvertError, while CheckInteger returns the fault and may run
 * Scan again on a shortened text to tell trailing blanks from a wrong character.
 */
#include "rtl/Convert.h"

#include "rtl/AnsiCodePage.h"
#include "rtl/Exceptions.h"

#include <limits>

namespace rtl {

namespace {

// 2147483648, one past the largest value: as a magnitude it is accepted only with a minus sign.
constexpr std::int64_t Limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;

int DigitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    // A digit too large for the base is refused as well: 'a' gives 10, which counts in base 16 but
    // not in base 10.
    return v < base ? v : -1;
}

bool StartsWithHexPrefix(std::string_view s, std::size_t& length)
{
    if (!s.empty() && (s[0] == '$' || s[0] == 'x' || s[0] == 'X')) {
        length = 1;
        return true;
    }
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        length = 2;
        return true;
    }
    return false;
}

// One reading for StrToInt and CheckInteger; it stops at the first fault.
IntegerCheck Scan(std::string_view text, std::int32_t& value)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i == text.size())
        return {IntegerFault::Empty};

    int base = 10;
    bool negative = false;
    std::size_t prefix = 0;
    // Prefix and sign exclude each other: in "-$5" the "$" is then read as a digit and reported as
    // BadCharacter.
    if (StartsWithHexPrefix(text.substr(i), prefix)) {
        base = 16;
    } else if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        prefix = 1;
    }
    i += prefix;
    if (i == text.size())
        return {IntegerFault::NoDigits};

    // The magnitude stops growing once it is out of range, so any number of
    // digits is read without overflow.
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            return {IntegerFault::BadCharacter, i};
        // The loop still runs to the end when the value is too large, so a later bad character
        // takes precedence over OutOfRange.
        if (magnitude <= Limit)
            magnitude = magnitude * base + digit;
    }
    // Hex digits give a plain magnitude, not a bit pattern: "$FFFFFFFF" is out of range, not -1.
    if (magnitude > Limit || (magnitude == Limit && !negative))
        return {IntegerFault::OutOfRange};
    // Written on success only; after a fault the caller's value is unchanged.
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return {};
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::int32_t value = 0;
    if (Scan(text, value).Fault != IntegerFault::None)
        throw EConvertError(InvalidIntegerMessage(AnsiToUtf8(text)));
    return value;
}

IntegerCheck CheckInteger(std::string_view text)
{
    std::int32_t value = 0;
    const IntegerCheck check = Scan(text, value);
    // Position means something only for BadCharacter, so the fault is tested first.
    if (check.Fault != IntegerFault::BadCharacter || text[check.Position] != ' ')
        return check;
    if (text.find_first_not_of(' ', check.Position) != std::string_view::npos)
        return check;
    // Only blanks follow: what stands before them decides, and blanks after
    // a number that converts are a fault of their own.
    const IntegerCheck before = Scan(text.substr(0, check.Position), value);
    // "12 " gives TrailingBlank, but "- " gives NoDigits and "9999999999 " OutOfRange, the faults
    // of the text without its blanks.
    return before.Fault == IntegerFault::None ? IntegerCheck{IntegerFault::TrailingBlank} : before;
}

std::string InvalidIntegerMessage(std::string_view utf8Text)
{
    std::string message = "'";
    message += utf8Text;
    message += "' is not a valid integer value";
    return message;
}

std::string IntToStr(std::int64_t value)
{
    return std::to_string(value);
}

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The result is a view into the caller's characters and must not outlive them; text of white space
// only gives an empty view.
std::string_view TrimWhiteSpace(std::string_view text)
{
    const auto white = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && white(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && white(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace rtl
