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

// UTF-8 to ANSI bytes, or nothing when the code page cannot hold one of its
// characters; that character is then put into *missing. A byte that is no
// valid UTF-8 stands for U+FFFD, which the code page lacks.
std::optional<std::string> Utf8ToAnsi(std::string_view utf8, char32_t* missing = nullptr);

void AppendUtf8(std::string& out, char32_t character);

// A character as messages name it: "U+00C4", at least four hex digits.
std::string CodePoint(char32_t character);

} // namespace rtl
