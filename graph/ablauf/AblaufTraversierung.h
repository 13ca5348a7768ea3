/*
 * Holds the pseudocode of three graph traversals, recursive, with a stack and with a queue, and
 * declares the functions that replay them. A step refers to a line by its position from 0, which
 * Zeile() can find from the line's opening words. W carries both the range of steps to keep and
 * the states kept.
 */
#pragma once

#include "graph/ablauf/Pseudocode.h"
#include "graph/ablauf/Schrittbeobachter.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>

// Opening words must be unique within a listing: "für jeden" fits entries 0 and 3 and would stop
// the build, "für jeden Nachbarn" gives 3.
inline constexpr TPseudozeile TiefensucheCode[] = {
    {0, "für jeden Knoten i von 1 bis n:"},
    {1, "wenn i nicht besucht ist: markiere i, Besuche(i)"},
    {0, "Besuche(p):"},
    {1, "für jeden Nachbarn j von p, aufsteigend:"},
    {2, "wenn j nicht besucht ist: Kante pj in die Liste, markiere j, Besuche(j)"},
    {1, "zurück zum Aufrufer"},
    {0, "fertig: die Liste enthält die Baumkanten"},
};

inline constexpr TPseudozeile StackCode[] = {
    {0, "für jeden Knoten i von 1 bis n:"},
    {1, "wenn i nicht besucht ist: markiere i, lege i auf den Stack"},
    {2, "solange der Stack nicht leer ist:"},
    {3, "p := oberster Knoten des Stacks"},
    {3, "j := kleinster unbesuchter Nachbar von p"},
    {3, "wenn es keinen gibt: nimm p vom Stack"},
    {3, "sonst: Kante pj in die Liste, markiere j, lege j auf den Stack"},
    {0, "fertig: die Liste enthält die Baumkanten"},
};

// j goes in behind p, so p stays in front until it has no unvisited neighbour left; on the stack j
// covers p at once.
inline constexpr TPseudozeile QueueCode[] = {
    {0, "für jeden Knoten i von 1 bis n:"},
    {1, "wenn i nicht besucht ist: markiere i, hänge i hinten an die Queue"},
    {2, "solange die Queue nicht leer ist:"},
    {3, "p := vorderster Knoten der Queue"},
    {3, "j := kleinster unbesuchter Nachbar von p"},
    {3, "wenn es keinen gibt: nimm p vorne aus der Queue"},
    {3, "sonst: Kante pj in die Liste, markiere j, hänge j hinten an die Queue"},
    {0, "fertig: die Liste enthält die Baumkanten"},
};

// The traversals from node 1; Start is not looked at.
void SpieleTiefensuche(const TGraph& G, std::int32_t Start, TWiedergabe& W);
void SpieleTiefensucheMitStack(const TGraph& G, std::int32_t Start, TWiedergabe& W);
void SpieleBreitensucheMitQueue(const TGraph& G, std::int32_t Start, TWiedergabe& W);
