#pragma once

#include "graph/modell/U_Graph.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Words that the step texts and the panel share, in UTF-8.

// A node's name; "?" for 0, a number that names no node.
std::string Name(const TGraph& G, std::int32_t knoten);

// A name as the edge table and the Euler walk give it.
std::string Name(char ansi);

// Two names joined, as an edge or a step of a walk: "AB".
std::string Paar(const TGraph& G, std::int32_t von, std::int32_t nach);

// Edge kante (1 to MaxKanten) of the table by the names at its ends: "AB".
std::string Kantenpaar(const TGraph& G, std::int32_t kante);

// A distance: "∞" from Unendlich on, else the number.
std::string Entfernung(std::int64_t abstand);

// A predecessor: "–" for none, else its name.
std::string Vorgaenger(const TGraph& G, std::int32_t knoten);

// Nodes by number as a sentence names them: "B", "B und D", "B, D und E".
std::string Aufzaehlung(const TGraph& G, std::span<const std::int32_t> knoten);

// Nodes grouped by a number each of them has, such as its component.
using TKnotenteile = rtl::OneBasedArray<std::int32_t, MaxKnoten>;

// Node i's group, the nodes j with teil[j] == teil[i] in their order: "{A, B, C}".
std::string Gruppe(const TGraph& G, const TKnotenteile& teil, std::int32_t i);

// All groups of nodes 1 to GenutzteKnoten(G), in the order of their first
// node: "{A, B, C} {D} {E}".
std::string Gruppen(const TGraph& G, const TKnotenteile& teil);

// The parts of a graph that falls apart, as the results name them: "Der
// Graph zerfällt in 2 Teile: {A, B, C} {D, E}", without a full stop.
std::string Zerfall(const TGraph& G, const TKnotenteile& teil, std::int32_t teile);

// "1 Kante", "3 Kanten".
std::string Anzahl(std::int64_t n, std::string_view einzahl, std::string_view mehrzahl);

// A node name as the picture and its texts show it: blanks and control
// characters get a visible sign.
std::string Anzeigename(char name);
