/*
 * Holds the pseudocode shown beside the component search and the bipartite test, and declares the
 * functions that play the two.
 */
#pragma once

#include "graph/ablauf/Pseudocode.h"
#include "graph/ablauf/Schrittbeobachter.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>

// The number grows with the nesting: the queue loop has 2, its body 3. AblaufStruktur.cpp finds
// lines by their opening words, at compile time.
inline constexpr TPseudozeile KomponentenCode[] = {
    {0, "für jeden Knoten i von 1 bis n:"},
    {1, "wenn i in keinem Teil liegt: neuer Teil mit i, hänge i an die Queue"},
    {2, "solange die Queue nicht leer ist:"},
    {3, "p := vorderster Knoten, nimm ihn aus der Queue"},
    {3, "für jeden Nachbarn j von p, aufsteigend:"},
    {4, "wenn j in keinem Teil liegt: j in den Teil von p, Kante pj in die Liste, hänge j an die Queue"},
    {0, "fertig: jeder Knoten liegt in seinem Teil"},
};

// The first six lines run parallel to the component listing and must stay so. The formula 3 −
// Seite(p) swaps the sides: 1 gives 2, 2 gives 1.
inline constexpr TPseudozeile BipartitCode[] = {
    {0, "für jeden Knoten i von 1 bis n:"},
    {1, "wenn i keine Seite hat: Seite(i) := 1, hänge i an die Queue"},
    {2, "solange die Queue nicht leer ist:"},
    {3, "p := vorderster Knoten, nimm ihn aus der Queue"},
    {3, "für jeden Nachbarn j von p, aufsteigend:"},
    {4, "wenn j keine Seite hat: Seite(j) := 3 − Seite(p), Kante pj in die Liste, hänge j an die Queue"},
    {4, "wenn Seite(j) = Seite(p): Kreis ungerader Länge, nicht bipartit, fertig"},
    {0, "fertig: bipartit mit den Seiten 1 und 2"},
};

// Both search from node 1; Start is not looked at.
void SpieleKomponenten(const TGraph& G, std::int32_t Start, TWiedergabe& W);
void SpieleBipartit(const TGraph& G, std::int32_t Start, TWiedergabe& W);
