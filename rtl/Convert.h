#pragma once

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

// The message of EConvertError for a text given in UTF-8.
std::string InvalidIntegerMessage(std::string_view utf8Text);

// Decimal, with a leading "-" when negative.
std::string IntToStr(std::int64_t value);

} // namespace rtl
