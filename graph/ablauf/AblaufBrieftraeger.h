#pragma once

#include "graph/ablauf/Arbeitsstand.h"
#include "graph/ablauf/Pseudocode.h"
#include "graph/ablauf/Schrittbeobachter.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>

inline constexpr TPseudozeile BrieftraegerCode[] = {
    {0, "prüfe die Kanten: Gewichte ab 0, alle hängen zusammen"},
    {0, "U := die Knoten mit ungeradem Grad"},
    {0, "für je zwei Knoten a, b aus U: Weg(a, b) := kürzester Weg (Dijkstra)"},
    {0, "beste Paarung := die Paarung von U mit der kleinsten Summe ihrer Wege"},
    {0, "für jeden Weg der besten Paarung: verdopple seine Kanten"},
    {0, "Rundgang := ein Eulerkreis des erweiterten Graphen (wie „Finde Eulerkreis“)"},
    {0, "fertig: der Rundgang"},
};

// The postman's round: the checks, one step per odd node, per shortest
// path between two of them, one for the pairing, one per doubled line and
// one per step of the walk; Start is not looked at.
void SpieleBrieftraeger(const TGraph& G, std::int32_t Start, TWiedergabe& W);

// The odd nodes, the paths between them, every pairing with its cost, the
// walk so far.
void ArbeitsstandBrieftraeger(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
