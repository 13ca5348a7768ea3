#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// A line of an algorithm's pseudocode: UTF-8, indented by Tiefe levels.
struct TPseudozeile {
    std::int32_t Tiefe;
    const char* Text;
};

// The line of a listing that begins with these words, found when the
// program is built: words that begin no line, or more than one, stop the
// build, so a step never points at a line that says something else.
consteval std::int32_t Zeile(std::span<const TPseudozeile> code, std::string_view anfang)
{
    std::int32_t gefunden = -1;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (std::string_view(code[i].Text).starts_with(anfang)) {
            if (gefunden >= 0)
                throw "Diese Worte beginnen mehr als eine Zeile des Pseudocodes.";
            gefunden = static_cast<std::int32_t>(i);
        }
    }
    if (gefunden < 0)
        throw "Keine Zeile des Pseudocodes beginnt mit diesen Worten.";
    return gefunden;
}
