#include "rtl/Convert.h"

#include "rtl/AnsiCodePage.h"
#include "rtl/Exceptions.h"

#include <limits>

namespace rtl {

namespace {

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

[[noreturn]] void NotAnInteger(std::string_view text)
{
    throw EConvertError(InvalidIntegerMessage(AnsiToUtf8(text)));
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);

    int base = 10;
    bool negative = false;
    std::size_t prefix = 0;
    if (StartsWithHexPrefix(s, prefix)) {
        base = 16;
    } else if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        prefix = 1;
    }
    s.remove_prefix(prefix);
    if (s.empty())
        NotAnInteger(text);

    // The magnitude stops growing once it is out of range, so any number of
    // digits is read without overflow.
    std::int64_t magnitude = 0;
    for (char c : s) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            NotAnInteger(text);
        if (magnitude <= Limit)
            magnitude = magnitude * base + digit;
    }
    if (magnitude > Limit || (magnitude == Limit && !negative))
        NotAnInteger(text);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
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

} // namespace rtl
