/*
 * Converts between text and numbers without throwing on anything but a refused integer in
 * StrToInt. StrToInt and CheckInteger share one scanner, so they agree on what an integer is: the
 * first turns a fault into an exception, the second returns it and looks closer at trailing
 * blanks. Floating-point work has two bodies, chosen at compile time, that have to accept the same
 * texts and report the same lengths. No function keeps state between calls.
 */
#include "rtl/Convert.h"

#include "rtl/AnsiCodePage.h"
#include "rtl/Exceptions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <version>

namespace rtl {

namespace {

// The magnitude of the lowest 32-bit integer, 2147483648, one more than the highest. It needs 64
// bits.
constexpr std::int64_t Limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;

// Letters get their hexadecimal value whatever the base; the last line then turns down those too
// large for it. In base 10, 'a' becomes 10, which is not below 10, so the result is -1.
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

// Sets length only when it returns true.
bool StartsWithHexPrefix(std::string_view s, std::size_t& length)
{
    if (!s.empty() && (s[0] == '$' || s[0] == 'x' || s[0] == 'X')) {
        length = 1;
        return true;
    }
    // A zero without an x after it is left alone, since it is a decimal digit of the number.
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
    // Prefix and sign exclude each other: in "-$10" the sign is taken, and '$' is then a bad
    // character at index 1.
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
    // The loop runs on after the value is too large, so a later bad character takes precedence
    // over OutOfRange.
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            return {IntegerFault::BadCharacter, i};
        if (magnitude <= Limit)
            magnitude = magnitude * base + digit;
    }
    // The limit itself passes only with a minus: "-2147483648" converts, "2147483648" and
    // "$80000000" do not. Hexadecimal digits are thus a plain magnitude, never a bit pattern for a
    // negative number.
    if (magnitude > Limit || (magnitude == Limit && !negative))
        return {IntegerFault::OutOfRange};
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
    // Position means something only for BadCharacter, and the text may be empty otherwise, so the
    // fault must be tested before indexing.
    if (check.Fault != IntegerFault::BadCharacter || text[check.Position] != ' ')
        return check;
    if (text.find_first_not_of(' ', check.Position) != std::string_view::npos)
        return check;
    // Only blanks follow: what stands before them decides, and blanks after
    // a number that converts are a fault of their own.
    const IntegerCheck before = Scan(text.substr(0, check.Position), value);
    // "12 " stops at index 2, and the second scan of "12" succeeds, giving TrailingBlank; "- "
    // gives NoDigits instead. "1 2" never gets here and stays a bad character at index 1.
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

// The result is a view into the caller's text and lives no longer than that.
std::string_view TrimWhiteSpace(std::string_view text)
{
    const auto white = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && white(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && white(text.back()))
        text.remove_suffix(1);
    return text;
}

// Where the standard library converts floating-point numbers itself
// (libstdc++), it does; a library without that (libc++ before 17, as in the
// WebAssembly build) goes through the classic locale's streams, which round
// as exactly and never write a decimal comma.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define RTL_FLOAT_CHARCONV 1
#else
#define RTL_FLOAT_CHARCONV 0
#endif

std::string FixedToStr(double value, int decimals)
{
    if (!std::isfinite(value))
        return "0";
    decimals = decimals < 0 ? 0 : decimals;
#if RTL_FLOAT_CHARCONV
    // The largest double has 309 digits before the point.
    std::string text(320 + static_cast<std::size_t>(decimals), '\0');
    const auto [end, fault] = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    if (fault != std::errc{})
        return "0";
    // to_chars writes no terminator, so its end pointer alone tells the length.
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
#else
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.precision(decimals);
    out << value;
    return out.str();
#endif
}

#if !RTL_FLOAT_CHARCONV
namespace {

// The argument lower must already be in lower case, and at must not exceed the text's size, or the
// unsigned subtraction wraps.
bool SameLetters(std::string_view text, std::size_t at, std::string_view lower)
{
    if (text.size() - at < lower.size())
        return false;
    for (std::size_t i = 0; i < lower.size(); ++i)
        if (LowerCase(text.substr(at + i, 1))[0] != lower[i])
            return false;
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace
#endif

FloatReading ReadFloat(std::string_view text)
{
    FloatReading r;
#if RTL_FLOAT_CHARCONV
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), r.Value);
    if (fault == std::errc::invalid_argument)
        return FloatReading{};
    // When the value is out of range, end still points past the whole number, so Length holds even
    // though Fits is false.
    r.Length = static_cast<std::size_t>(end - text.data());
    r.Fits = fault != std::errc::result_out_of_range;
    return r;
#else
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++i;
    const double sign = negative ? -1.0 : 1.0;
    if (SameLetters(text, i, "inf")) {
        // Only the full word extends the match: "infinit" has length 3, "-infinity" 9.
        r.Length = i + (SameLetters(text, i, "infinity") ? 8 : 3);
        r.Value = sign * std::numeric_limits<double>::infinity();
        return r;
    }
    if (SameLetters(text, i, "nan")) {
        std::size_t j = i + 3;
        // A bracketed suffix counts only when closed: "nan(12)" has length 7, "nan(12" has 3.
        if (j < text.size() && text[j] == '(') {
            std::size_t k = j + 1;
            while (k < text.size() && (IsDigit(text[k]) || text[k] == '_' || (LowerCase(text.substr(k, 1))[0] >= 'a' && LowerCase(text.substr(k, 1))[0] <= 'z')))
                ++k;
            if (k < text.size() && text[k] == ')')
                j = k + 1;
        }
        r.Length = j;
        r.Value = sign * std::numeric_limits<double>::quiet_NaN();
        return r;
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" are numbers while
    // "." and "-" are not.
    std::size_t digits = 0;
    bool nonZero = false;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits)
        nonZero = nonZero || text[i] != '0';
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++digits)
            nonZero = nonZero || text[i] != '0';
    }
    if (digits == 0)
        return FloatReading{};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        // An exponent without digits is left outside the number: "2e+" has length 1, "2e+3" has 4.
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    r.Length = i;
    std::istringstream in{std::string(text.substr(0, i))};
    in.imbue(std::locale::classic());
    in >> r.Value;
    // A zero result is genuine only if every digit before the exponent was zero: "0e5" fits, but
    // "1e-999" read as 0 does not.
    r.Fits = std::isfinite(r.Value) && !(nonZero && r.Value == 0);
    return r;
#endif
}

} // namespace rtl
