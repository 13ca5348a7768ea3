#pragma once

#include "graph/modell/Listenbearbeitung.h"

#include <cstddef>
#include <string_view>
#include <vector>

// Lines split at LF; a last LF ends the last line.
inline std::vector<std::string_view> Zeilenteile(std::string_view text)
{
    std::vector<std::string_view> zeilen;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        zeilen.push_back(text.substr(0, lf));
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    }
    return zeilen;
}

// Bytes as the two lists: the first knotenzeilen lines node lines, the
// others edge lines.
inline TListen ListenAus(std::string_view zeilen, std::size_t knotenzeilen)
{
    TListen listen;
    for (const std::string_view zeile : Zeilenteile(zeilen))
        (listen.Knoten.size() < knotenzeilen ? listen.Knoten : listen.Kanten).emplace_back(zeile);
    return listen;
}
