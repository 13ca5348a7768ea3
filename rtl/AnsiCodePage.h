#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rtl {

// The ANSI code page of a German Windows installation, Windows-1252. Its five
// unassigned bytes map to the C1 controls of the same value, as Windows does,
// so every byte has a character and the mapping is reversible.
char32_t AnsiToUnicode(char byte);

// The byte that holds the character, or nothing when the code page has none.
std::optional<char> UnicodeToAnsi(char32_t character);

// ANSI bytes to UTF-8, for messages that quote graph data.
std::string AnsiToUtf8(std::string_view ansi);

// A character as messages name it: "U+00C4", at least four hex digits.
std::string CodePoint(char32_t character);

} // namespace rtl
