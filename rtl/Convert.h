#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rtl {

// Text to 32-bit signed integer: blanks before the number are skipped, then
// either an optional sign and decimal digits, or a hexadecimal prefix ("$",
// "x" or "0x", either case) and hex digits; the text must end with the last
// digit and the value must fit. Raises EConvertError otherwise.
// The text is in the ANSI code page.
std::int32_t StrToInt(std::string_view text);

// Why StrToInt refuses a text, by the same reading.
enum class IntegerFault {
    None,          // it converts
    Empty,         // nothing, or blanks only
    TrailingBlank, // a number that converts, followed by blanks
    NoDigits,      // a sign or hexadecimal prefix with nothing after it
    OutOfRange,    // digits alone whose value does not fit 32 bits
    BadCharacter,  // the character at Position belongs to no number here
};

struct IntegerCheck {
    IntegerFault Fault = IntegerFault::None;
    // BadCharacter: the character's index in the text.
    std::size_t Position = 0;
};

IntegerCheck CheckInteger(std::string_view text);

// The message of EConvertError for a text given in UTF-8.
std::string InvalidIntegerMessage(std::string_view utf8Text);

// Decimal, with a leading "-" when negative.
std::string IntToStr(std::int64_t value);

// Fixed-point text with exactly `decimals` digits after a "." (none and no
// "." when 0), correctly rounded, whatever the locale. Infinite and NaN
// values are not numbers here and give "0".
std::string FixedToStr(double value, int decimals);

// The longest leading number in the form of std::from_chars's general
// format: an optional "-", digits with an optional "." and fraction, an
// optional exponent; "inf", "infinity" and "nan" in either case too. No
// blanks and no "+" before it. Length is 0 when there is none; Fits is false
// when the value lies outside double's range (then Value is unspecified).
struct FloatReading {
    double Value = 0;
    std::size_t Length = 0;
    bool Fits = true;
};

FloatReading ReadFloat(std::string_view text);

// A to Z as a to z, every other byte as it is, whatever the locale.
std::string LowerCase(std::string_view text);

// Without the blanks, tabs, CRs and LFs at either end: XML's white space.
std::string_view TrimWhiteSpace(std::string_view text);

} // namespace rtl
