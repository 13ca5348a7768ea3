/*
 * Declares the replay of Dijkstra's algorithm and holds the pseudocode that its steps point into.
 */
#pragma once

#include "graph/ablauf/Pseudocode.h"
#include "graph/ablauf/Schrittbeobachter.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>

// The number is the depth of indentation, the text the line itself. AblaufDijkstra.cpp looks lines
// up by how they begin, so a changed beginning has to be changed there as well.
inline constexpr TPseudozeile DijkstraCode[] = {
    {0, "für jeden Knoten v: Entfernung(v) := ∞, Vorgänger(v) := –"},
    {0, "Entfernung(Start) := 0"},
    {0, "wiederhole n-mal:"},
    {1, "d := der nicht fertige Knoten mit der kleinsten Entfernung unter ∞"},
    {2, "(bei Gleichstand der mit der kleineren Nummer)"},
    {1, "gibt es keinen: der Durchgang tut nichts"},
    {1, "sonst: d ist fertig; für jeden nicht fertigen Knoten j, aufsteigend:"},
    {2, "wenn Entfernung(d) + Gewicht(d, j) < Entfernung(j):"},
    {3, "Entfernung(j) := Entfernung(d) + Gewicht(d, j), Vorgänger(j) := d"},
    {0, "fertig: die Vorgänger ergeben die kürzesten Wege"},
};

// Dijkstra from Start, which must lie within 1 to GenutzteKnoten.
void SpieleDijkstra(const TGraph& G, std::int32_t Start, TWiedergabe& W);
