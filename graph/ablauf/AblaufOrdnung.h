/*
 * Holds the listings for topological sorting and strong components, and declares what plays them
 * and what displays a step. The Spiele functions run an algorithm into a TWiedergabe; the
 * Arbeitsstand functions turn one of its steps into tables and notes.
 */
#pragma once

#include "graph/ablauf/Arbeitsstand.h"
#include "graph/ablauf/Pseudocode.h"
#include "graph/ablauf/Schrittbeobachter.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>

// AblaufOrdnung.cpp finds these lines by their opening words, so rewording one means changing it
// there too.
inline constexpr TPseudozeile TopologischCode[] = {
    {0, "für jeden Knoten i: Eingrad(i) := Zahl der Pfeile, die in i hineinführen"},
    {0, "hänge jeden Knoten mit Eingrad 0 an die Queue, aufsteigend"},
    {0, "solange die Queue nicht leer ist:"},
    {1, "p := vorderster Knoten, nimm ihn aus der Queue, hänge p an die Reihenfolge"},
    {1, "für jeden Pfeil von p nach j, j aufsteigend:"},
    {2, "Eingrad(j) := Eingrad(j) − 1; ist er 0: hänge j an die Queue"},
    {0, "sind Knoten übrig: sie liegen auf einem Kreis oder hinter einem, keine Sortierung"},
    {0, "fertig: die Reihenfolge ist eine topologische Sortierung"},
};

// Two lines mention Suche1 and two Suche2; the lookup depends on only one of each beginning with
// the name.
inline constexpr TPseudozeile StarkCode[] = {
    {0, "für jeden Knoten i von 1 bis n:"},
    {1, "wenn i nicht besucht ist: Suche1(i)"},
    {0, "Suche1(v): markiere v; Suche1(j) für jeden Pfeil v → j mit j unbesucht, j aufsteigend"},
    {1, "v ist fertig: hänge v an die Fertig-Reihenfolge"},
    {0, "für jeden Knoten v, der zuletzt fertige zuerst:"},
    {1, "wenn v in keiner Komponente liegt: neue Komponente, Suche2(v)"},
    {0, "Suche2(v): v in die Komponente; Suche2(j) für jeden Pfeil j → v mit j in keiner Komponente"},
    {0, "fertig: jede Komponente, nach ihrem ersten Knoten nummeriert"},
};

// Both start at node 1; Start is not looked at.
void SpieleTopologisch(const TGraph& G, std::int32_t Start, TWiedergabe& W);
// Takes undirected graphs too, with edges counting both ways, where SpieleTopologisch only gives a
// notice.
void SpieleStark(const TGraph& G, std::int32_t Start, TWiedergabe& W);

// The queue, each node's arcs in and place, the order so far; the call
// stack, the finishing order and the components found so far.
void ArbeitsstandTopologisch(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
// Both append to A and leave S unchanged.
void ArbeitsstandStark(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
