#pragma once

#include "graph/ablauf/Arbeitsstand.h"
#include "graph/ablauf/Pseudocode.h"
#include "graph/ablauf/Schrittbeobachter.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>

inline constexpr TPseudozeile GreedyCode[] = {
    {0, "ordne die Knoten wie die Knotenliste"},
    {0, "für jeden Knoten v in dieser Reihenfolge:"},
    {1, "sieh die Farben der schon gefärbten Nachbarn von v an"},
    {1, "gib v die kleinste Farbnummer, die keiner von ihnen hat"},
    {0, "fertig: benachbarte Knoten haben verschiedene Farben"},
    {1, "(die Zahl der Farben hängt von der Reihenfolge ab)"},
};

inline constexpr TPseudozeile WelshPowellCode[] = {
    {0, "ordne die Knoten nach Grad, den höchsten zuerst"},
    {1, "(bei gleichem Grad der mit der kleineren Nummer)"},
    {0, "für jeden Knoten v in dieser Reihenfolge:"},
    {1, "sieh die Farben der schon gefärbten Nachbarn von v an"},
    {1, "gib v die kleinste Farbnummer, die keiner von ihnen hat"},
    {0, "fertig: benachbarte Knoten haben verschiedene Farben"},
    {1, "(die Zahl der Farben hängt von der Reihenfolge ab)"},
};

inline constexpr TPseudozeile ChromatischCode[] = {
    {0, "k := Größe der größten Clique (so viele Farben braucht es mindestens)"},
    {0, "ordne die Knoten nach Grad, den höchsten zuerst"},
    {0, "wiederhole:"},
    {1, "versuche, die Knoten der Reihe nach mit k Farben zu färben:"},
    {2, "nimm für v die nächste Farbe bis k, die kein gefärbter Nachbar hat"},
    {3, "(eine unbenutzte Farbe nur als nächste neue Nummer)"},
    {2, "hat v keine Farbe mehr: zurück zum Knoten davor, dessen nächste Farbe"},
    {1, "gelingt es nicht: k := k + 1"},
    {0, "fertig: k ist die chromatische Zahl"},
};

// A step for the order, one for each node coloured, and the end. Start is
// not looked at.
void SpieleGreedy(const TGraph& G, std::int32_t Start, TWiedergabe& W);
void SpieleWelshPowell(const TGraph& G, std::int32_t Start, TWiedergabe& W);
// A step for each round of k colours, each colour tried, each backing up,
// each round that fails, and the end.
void SpieleChromatisch(const TGraph& G, std::int32_t Start, TWiedergabe& W);

// Knoten | Platz | Nachbarfarben | Farbe, a row per node in node order.
void ArbeitsstandFaerbung(const TGraph& G, const TSchritt& S, TArbeitsstand& A);

// The colours in the set, "1, 3"; "–" for none.
std::string Farbliste(std::uint32_t farben);
