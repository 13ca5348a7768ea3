/*
 * Supplies the pseudocode for the spanning trees of Kruskal and Prim and declares the functions
 * that play them. The observers find their rows by quoted text, so the wording of the listings and
 * the lookups have to change together.
 */
#pragma once

#include "graph/ablauf/Pseudocode.h"
#include "graph/ablauf/Schrittbeobachter.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>

// In a graph that falls into parts the tree never reaches n − 1 edges, so the loop runs through
// all of them and leaves a forest.
inline constexpr TPseudozeile KruskalCode[] = {
    {0, "sortiere die Kanten nach Gewicht, gleiche Gewichte nach ihrer Zeile"},
    {0, "jeder Knoten ist eine Komponente für sich"},
    {0, "für jede Kante uv in dieser Reihenfolge, bis der Baum n − 1 Kanten hat:"},
    {1, "wenn u und v in verschiedenen Komponenten liegen:"},
    {2, "nimm uv, vereinige die beiden Komponenten"},
    {1, "sonst: verwirf uv, sie würde einen Kreis schließen"},
    {0, "fertig: die genommenen Kanten bilden den minimalen Spannbaum"},
    {1, "(zerfällt der Graph in Teile, einen minimalen Spannwald)"},
};

// Ties are settled twice by the smaller number, once for the node that joins and once for its
// predecessor, which makes the result unique for a given numbering.
inline constexpr TPseudozeile PrimCode[] = {
    {0, "für jeden Knoten v: Abstand(v) := ∞, Vorgänger(v) := –"},
    {0, "wiederhole n-mal:"},
    {1, "v := der Knoten außerhalb des Baums mit dem kleinsten Abstand unter ∞"},
    {2, "(bei Gleichstand der mit der kleineren Nummer)"},
    {1, "gibt es keinen: v := der erste Knoten außerhalb, Abstand(v) := 0"},
    {2, "(ein neuer Baum beginnt bei v)"},
    {1, "sonst: nimm die Kante von Vorgänger(v) nach v in den Baum"},
    {1, "für jeden Nachbarn j von v außerhalb des Baums, aufsteigend:"},
    {2, "wenn Gewicht(v, j) < Abstand(j), oder gleich und v < Vorgänger(j):"},
    {3, "Abstand(j) := Gewicht(v, j), Vorgänger(j) := v"},
    {0, "fertig: die genommenen Kanten bilden den minimalen Spannbaum"},
    {1, "(zerfällt der Graph in Teile, einen minimalen Spannwald)"},
};

// The spanning trees; Start is not looked at, Prim starts at node 1.
void SpieleKruskal(const TGraph& G, std::int32_t Start, TWiedergabe& W);
void SpielePrim(const TGraph& G, std::int32_t Start, TWiedergabe& W);
