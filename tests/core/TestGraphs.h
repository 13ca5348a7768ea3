#pragma once

#include "graph/Zeilenlisten.h"

#include "Zufall.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// A graph from its node names ("ABC", one per character) and edge lines.
inline TGraph MakeGraph(std::string_view names, const Zeilen& edgeLines)
{
    Zeilen nodeLines;
    for (char name : names)
        nodeLines.emplace_back(1, name);
    return GraphAusZeilen(nodeLines, edgeLines);
}

// The graph the window starts with.
inline TGraph DefaultGraph()
{
    return MakeGraph("ABCDEF", {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"});
}

// Sizes 0 to 10 in turn; weights from the limits of the neighbour test, loops
// and parallel edges come by chance, and so, when `doppelt`, do repeated node
// names and edges to names that no node has.
inline TGraph ErzeugterGraph(int nummer, bool doppelt)
{
    Zufall z(static_cast<std::uint64_t>(nummer));
    TGraph G;
    G.KnotenAnzahl = nummer % (MaxKnoten + 1);
    const std::string namen = "ABCDEFGHIJKL";
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        G.Knoten[i] = doppelt && z.Bis(4) == 0 ? namen[z.Bis(G.KnotenAnzahl)] : namen[i - 1];

    const std::int32_t gewichte[] = {1, 2, 7, Unendlich - 1, 0, -3, Unendlich, Unendlich + 1,
                                     std::numeric_limits<std::int32_t>::min()};
    // Without nodes an edge still names someone.
    const int vorrat = std::max(1, G.KnotenAnzahl + (doppelt ? 2 : 0));
    const int kanten = z.Bis(3 * G.KnotenAnzahl + 2);
    G.KantenAnzahl = kanten;
    for (int k = 1; k <= kanten; ++k) {
        G.Kanten[k].Von = namen[z.Bis(vorrat)];
        G.Kanten[k].Nach = namen[z.Bis(vorrat)];
        // Usable weights come twice as often as the others.
        const int w = z.Bis(13);
        G.Kanten[k].Gewicht = w < 8 ? gewichte[w % 4] : gewichte[w - 4];
    }
    return G;
}
