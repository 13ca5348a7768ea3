/*
 * Supplies the pseudocode of the two round-trip searches and declares the functions that play
 * them. Both listings describe the same recursive search and differ in which circuit they keep.
 */
#pragma once

#include "graph/ablauf/Pseudocode.h"
#include "graph/ablauf/Schrittbeobachter.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>

// A later circuit overwrites the earlier one. In a triangle, 1, 2, 3 closes first and 1, 3, 2
// second, so the second is the result.
inline constexpr TPseudozeile HamiltonCode[] = {
    {0, "Weg := leer; SucheKreis(1)"},
    {0, "SucheKreis(k): hänge k an den Weg"},
    {1, "wenn der Weg alle Knoten enthält:"},
    {2, "wenn k mit Knoten 1 verbunden ist: Kreis := der Weg zurück zu 1"},
    {1, "sonst: für jeden Nachbarn i von k, der nicht auf dem Weg liegt, aufsteigend:"},
    {2, "SucheKreis(i)"},
    {1, "nimm k vom Weg"},
    {0, "fertig: der zuletzt gefundene Kreis"},
};

// The comparison is strict, so of two round trips of equal length the one found first stays.
inline constexpr TPseudozeile TspCode[] = {
    {0, "Weg := leer; beste Länge := ∞; SucheRundreise(1)"},
    {0, "SucheRundreise(k): hänge k an den Weg"},
    {1, "wenn der Weg alle Knoten enthält:"},
    {2, "wenn k mit Knoten 1 verbunden ist und Länge + Gewicht(k, 1) < beste Länge:"},
    {3, "beste Rundreise := der Weg zurück zu 1; beste Länge := Länge + Gewicht(k, 1)"},
    {1, "sonst: für jeden Nachbarn i von k, der nicht auf dem Weg liegt, aufsteigend:"},
    {2, "SucheRundreise(i)"},
    {1, "nimm k vom Weg"},
    {0, "fertig: die beste Rundreise"},
};

// The round-trip searches from node 1; Start is not looked at.
void SpieleHamilton(const TGraph& G, std::int32_t Start, TWiedergabe& W);
void SpieleTSP(const TGraph& G, std::int32_t Start, TWiedergabe& W);
