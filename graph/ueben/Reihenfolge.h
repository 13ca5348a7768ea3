#pragma once

#include "graph/modell/Befehl.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "Is this order possible?": an order of nodes typed by a pupil, checked
// against every order of visiting neighbours, not only the ascending one the
// program takes. The searches start at the list's first node and begin anew
// at the lowest unvisited node, as the program's do; Dijkstra's order is the
// order in which the nodes become finished, ties in either order; a
// topological order is Kahn's with its queue: the nodes freed at once (at the
// start, or by one node's arcs) enter it in any order among themselves.

// Which orders a command makes: none for a command whose order is not a
// question of ties (the compiler asks each new command).
enum class TReihenfolgeart { Keine, Tiefensuche, Breitensuche, Dijkstra, Topologisch };
TReihenfolgeart Reihenfolgeart(TBefehl befehl);
// Practice takes any valid next step of these: the searches and Dijkstra,
// whose runs can follow a choice (graph/ueben/Uebung.h).
bool JedeReihenfolgeUebbar(TBefehl befehl);

struct TReihenfolgepruefung {
    bool Moeglich = false;
    // UTF-8: "Die Reihenfolge A, B, D, C, E ist möglich." or where it breaks
    // and why: "Nach A, B kann C nicht kommen: C ist kein Nachbar von B, und B
    // hat noch den unbesuchten Nachbarn D."
    std::string Text;
    // The position (from 0) of the first node that cannot come there; the
    // order's length when it is only too short.
    std::size_t Bruch = 0;
};

// The order as typed (UTF-8, names by the answer field's rules) for befehl on
// G, Dijkstra from start. A command without orders, a text that names no
// node, is said so in Text.
TReihenfolgepruefung PruefeReihenfolge(TBefehl befehl, const TGraph& G, std::string_view text, std::int32_t start = 1);
// The same for an order already read as node numbers.
TReihenfolgepruefung PruefeReihenfolge(TBefehl befehl, const TGraph& G, const std::vector<std::int32_t>& folge,
                                       std::int32_t start = 1);

// The window of the check, its words (UTF-8).
inline constexpr const char* Reihenfolgebefehl = "Reihenfolge &prüfen...";
inline constexpr const char* Reihenfolgetitel = "Reihenfolge prüfen";
inline constexpr const char* Reihenfolgealgorithmus = "&Algorithmus:";
inline constexpr const char* Reihenfolgestart = "&Start:";
inline constexpr const char* Reihenfolgefeld = "&Reihenfolge:";
inline constexpr const char* Reihenfolgebeispiel = "z. B. A, C, B, E, D";
inline constexpr const char* Reihenfolgeerklaerung =
    "Ist diese Reihenfolge möglich, wenn die Nachbarn in irgendeiner Reihenfolge drankommen, nicht nur "
    "alphabetisch? Die Suchen beginnen beim ersten Knoten der Liste und, wenn es nicht weitergeht, neu beim "
    "niedrigsten unbesuchten Knoten; bei Dijkstra zählt die Reihenfolge, in der die Knoten fertig werden, "
    "Gleichstand in jeder Richtung.";
inline constexpr const char* Reihenfolgeleer = "Eine Reihenfolge von Knoten eintippen; sie wird sofort geprüft.";
