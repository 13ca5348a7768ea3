#pragma once

#include "graph/ablauf/Arbeitsstand.h"
#include "graph/ablauf/Pseudocode.h"
#include "graph/ablauf/Schrittbeobachter.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>

inline constexpr TPseudozeile NaechsterNachbarCode[] = {
    {0, "Weg := 1; k := 1"},
    {0, "solange ein Knoten unbesucht ist:"},
    {1, "wenn k keinen unbesuchten Nachbarn hat: steckengeblieben, Ende"},
    {1, "i := der unbesuchte Nachbar von k mit dem leichtesten Gewicht (bei Gleichstand der erste)"},
    {1, "hänge i an den Weg; k := i"},
    {0, "wenn k mit Knoten 1 verbunden ist: Rundreise := der Weg zurück zu 1"},
    {0, "sonst: steckengeblieben, kein Weg zurück"},
    {0, "fertig: die Rundreise, oder keine"},
};

// Nearest neighbour from node 1, one step per node taken; Start is not
// looked at.
void SpieleNaechsterNachbar(const TGraph& G, std::int32_t Start, TWiedergabe& W);

// The walk so far, and the unvisited neighbours of its end with their
// weights.
void ArbeitsstandNaechsterNachbar(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
