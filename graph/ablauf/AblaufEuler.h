/*
 * Holds the pseudocode for the three Euler commands and declares the functions that play them. The
 * steps made during playback mark lines of these listings.
 */
#pragma once

#include "graph/ablauf/Pseudocode.h"
#include "graph/ablauf/Schrittbeobachter.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>

// The number before each text is its depth: 0 for the outer level, 1 for the body of a loop.
// AblaufEuler.cpp finds lines by their opening words, so a changed beginning has to be changed
// there too.
inline constexpr TPseudozeile ExistenzCode[] = {
    {0, "Ergebnis := ja"},
    {0, "für jeden Knoten i:"},
    {1, "Grad(i) := Zahl der Kantenenden an i (eine Schlinge zweimal)"},
    {1, "wenn Grad(i) ungerade ist: Ergebnis := nein"},
    {0, "fertig"},
};

inline constexpr TPseudozeile EulerkreisCode[] = {
    {0, "aktueller Knoten := erster Knoten; alle Kanten sind frei"},
    {0, "solange eine Kante frei ist:"},
    {1, "k := die freie Kante am aktuellen Knoten mit der höchsten Nummer"},
    {1, "wenn es k gibt: gehe über k zum anderen Ende, k ist benutzt"},
    {1, "sonst: drehe die Liste um einen Eintrag, weiter am Ende ihres letzten Eintrags"},
    {1, "ist die Liste leer oder ganz herumgedreht: abbrechen"},
    {0, "fertig"},
};

// When all degrees are even, the steps stay on the line that refers to the circuit and do not
// enter the loop below it.
inline constexpr TPseudozeile EulerwegCode[] = {
    {0, "Grad(i) := Zahl der Kantenenden an i (eine Schlinge zweimal)"},
    {0, "hängen die Kanten nicht zusammen oder sind mehr als zwei Grade ungerade: kein Eulerweg"},
    {0, "sind alle Grade gerade: der Eulerkreis vom ersten Knoten (Finde Eulerkreis)"},
    {0, "sonst: aktueller Knoten := der ungerade Knoten mit der kleineren Nummer"},
    {0, "solange eine Kante frei ist:"},
    {1, "k := die freie Kante am aktuellen Knoten mit der kleinsten Nummer, die keine Brücke ist"},
    {1, "gibt es keine solche: k := die Brücke"},
    {1, "gehe über k zum anderen Ende, k ist benutzt"},
    {0, "fertig"},
};

// The Euler operations; Start is not looked at.
void SpieleExistenz(const TGraph& G, std::int32_t Start, TWiedergabe& W);
void SpieleEulerkreis(const TGraph& G, std::int32_t Start, TWiedergabe& W);
void SpieleEulerweg(const TGraph& G, std::int32_t Start, TWiedergabe& W);
