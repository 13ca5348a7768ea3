#pragma once

#include "graph/modell/Listenbearbeitung.h"

#include <cstddef>
#include <string_view>

// Bytes as the two lists: lines split at LF, the first knotenzeilen of them
// node lines, the others edge lines.
inline TListen ListenAus(std::string_view zeilen, std::size_t knotenzeilen)
{
    TListen listen;
    while (!zeilen.empty()) {
        const std::size_t lf = zeilen.find('\n');
        (listen.Knoten.size() < knotenzeilen ? listen.Knoten : listen.Kanten).emplace_back(zeilen.substr(0, lf));
        zeilen.remove_prefix(lf == std::string_view::npos ? zeilen.size() : lf + 1);
    }
    return listen;
}
