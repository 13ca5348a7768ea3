/*
 * Converts text between UTF-8 and Windows-1252 one character at a time, with a char32_t code point
 * as the step between. Towards ANSI, DecodeUtf8 reads a code point and its length and
 * UnicodeToAnsi finds its byte; towards UTF-8, AnsiToUnicode gives the code point and AppendUtf8
 * encodes it. The High table serves both directions, indexed in one and searched in the other.
 */
#include "rtl/AnsiCodePage.h"

#include <array>
#include <cstdio>

namespace rtl {

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page equals ISO 8859-1.
constexpr std::array<char32_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Lies above 0xFF and is not in High, so UnicodeToAnsi has no byte for it and malformed input
// makes Utf8ToAnsi fail.
constexpr char32_t Replacement = 0xFFFD;

// The code point that starts at text[i], and its length in bytes. A sequence
// that is no valid UTF-8 is one replacement character per byte.
char32_t DecodeUtf8(std::string_view text, std::size_t i, std::size_t& length)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    // Stays 1 on every failing return; only a complete, accepted sequence raises it.
    length = 1;
    if (b < 0x80)
        return b;
    // The lead byte gives the number of continuation bytes and the least
    // code point that needs that many, so overlong forms are refused.
    std::size_t more = 0;
    char32_t least = 0;
    if ((b & 0xE0) == 0xC0) {
        more = 1;
        least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        more = 2;
        least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        more = 3;
        least = 0x10000;
    } else {
        return Replacement;
    }
    // The shifted mask keeps the lead byte's payload: five, four or three bits for one, two or
    // three continuation bytes. For 0xC3 0x84, c starts as 3 and becomes 3 * 64 + 4 = 0xC4.
    char32_t c = b & (0x3F >> more);
    if (i + more >= text.size())
        return Replacement;
    for (std::size_t k = 1; k <= more; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return Replacement;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return Replacement;
    length = more + 1;
    return c;
}

} // namespace

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t AnsiToUnicode(char byte)
{
    // Where char is signed, bytes from 0x80 up are negative and would miss the range test without
    // this cast.
    const auto b = static_cast<unsigned char>(byte);
    return b >= 0x80 && b <= 0x9F ? High[b - 0x80] : char32_t{b};
}

std::optional<char> UnicodeToAnsi(char32_t character)
{
    // 0x80 to 0x9F are left to the table: 0x81 is found there as itself, 0x80 is not and has no
    // byte.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] == character)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

std::optional<std::string> Utf8ToAnsi(std::string_view utf8, char32_t* missing)
{
    std::string ansi;
    // Enough for the whole result, as each UTF-8 sequence shrinks to one byte.
    ansi.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 0;
        const char32_t c = DecodeUtf8(utf8, i, length);
        const auto byte = UnicodeToAnsi(c);
        if (!byte) {
            if (missing)
                *missing = c;
            return std::nullopt;
        }
        ansi += *byte;
        i += length;
    }
    return ansi;
}

std::string AnsiToUtf8(std::string_view ansi)
{
    std::string out;
    out.reserve(ansi.size());
    for (char byte : ansi)
        AppendUtf8(out, AnsiToUnicode(byte));
    return out;
}

std::string CodePoint(char32_t character)
{
    char text[16];
    // At most "U+", eight hex digits and the terminator, 11 bytes.
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
    return text;
}

} // namespace rtl
