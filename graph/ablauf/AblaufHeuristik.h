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

inline constexpr TPseudozeile EinfuegenCode[] = {
    {0, "Rundreise := 1 und zurück mit dem Nachbarn j, für den Gewicht(1, j) + Gewicht(j, 1) am größten ist"},
    {0, "solange ein Knoten unbesucht ist:"},
    {1, "v := der unbesuchte Knoten, dessen nächster Knoten der Rundreise am weitesten weg ist"},
    {1, "wenn kein unbesuchter Knoten mit der Rundreise verbunden ist: steckengeblieben, Ende"},
    {1, "füge v zwischen die Nachbarn a, b der Rundreise, für die Gewicht(a, v) + Gewicht(v, b) − Gewicht(a, b) "
        "am kleinsten ist"},
    {1, "wenn es keine solche Stelle gibt: steckengeblieben, Ende"},
    {0, "fertig: die Rundreise, oder keine"},
};

// Nearest neighbour from node 1, one step per node taken; Start is not
// looked at.
void SpieleNaechsterNachbar(const TGraph& G, std::int32_t Start, TWiedergabe& W);

// Farthest insertion, one step for the start and one per node inserted.
void SpieleEinfuegen(const TGraph& G, std::int32_t Start, TWiedergabe& W);
// The tour so far, and each unvisited node's distance to it.
void ArbeitsstandEinfuegen(const TGraph& G, const TSchritt& S, TArbeitsstand& A);

// The walk so far, and the unvisited neighbours of its end with their
// weights.
void ArbeitsstandNaechsterNachbar(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
