#include "Checks.h"
#include "Require.h"

#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

int Digit(char c, int base)
{
    const std::string_view digits = "0123456789abcdef";
    const char lower = c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c;
    const std::size_t at = digits.substr(0, static_cast<std::size_t>(base)).find(lower);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The rules, written out once more: blanks, then a sign and decimal digits
// or a hexadecimal prefix and hex digits, nothing after the last digit, and
// a value within 32 bits. Digits beyond the leading zeros are counted before
// any arithmetic, so no step can overflow.
std::optional<std::int32_t> Model(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    int base = 10;
    bool negative = false;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    for (char c : text)
        if (Digit(c, base) < 0)
            return std::nullopt;
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    if (text.size() > (base == 10 ? 10u : 8u))
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text)
        value = value * base + Digit(c, base);
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

void CheckStrToInt(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = Model(text);
    try {
        const std::int32_t value = rtl::StrToInt(text);
        REQUIRE(expected && value == *expected);
    } catch (const rtl::EConvertError& e) {
        REQUIRE(!expected);
        REQUIRE(e.Message == "'" + rtl::AnsiToUtf8(text) + "' is not a valid integer value");
    }

    // Every value comes back from its decimal text.
    if (size >= 4) {
        std::int32_t value;
        std::memcpy(&value, data, sizeof value);
        const std::string decimal = rtl::IntToStr(value);
        REQUIRE(decimal == std::to_string(value));
        REQUIRE(rtl::StrToInt(decimal) == value);
    }
}
