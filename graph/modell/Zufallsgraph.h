#pragma once

#include "graph/modell/Listenbearbeitung.h"

#include <cstdint>
#include <string>

// A graph drawn by chance, as its two lists: nodes A, B, ... in order, each
// pair of nodes joined at most once and no loops, the edge lines in the
// order of their pairs. The same settings with the same seed give the same
// lines on every machine (rtl::TZufall).

struct TZufallsvorgabe {
    std::int32_t Knoten = 6;
    // The edges by their number, or by the share of all pairs in percent.
    bool NachDichte = false;
    std::int32_t Kanten = 8;
    std::int32_t Dichte = 50;
    std::int32_t GewichtVon = 1;
    std::int32_t GewichtBis = 9;
    bool Zusammenhaengend = true;
    std::uint32_t Startwert = 1;
    // Each pair's arc points one way, as the seed decides; connected means
    // connected when the arrows are not looked at.
    bool Gerichtet = false;

    friend bool operator==(const TZufallsvorgabe&, const TZufallsvorgabe&) = default;
};

inline constexpr std::int32_t ZufallMinKnoten = 2;
// Weights fit the weight field and stay below Unendlich.
inline constexpr std::int32_t ZufallGewichtGrenze = 999999999;

// The pairs a simple graph on n nodes can join.
constexpr std::int32_t Paare(std::int32_t n)
{
    return n * (n - 1) / 2;
}

// What the settings come to, every value in its range: 2 to MaxKnoten
// nodes; the edges from what a connected graph needs (when asked) to all
// pairs; a density from 0 to 100 turned into a number, rounded half up;
// the weights within ZufallGewichtGrenze, in order.
TZufallsvorgabe Eingehalten(const TZufallsvorgabe& vorgabe);

// Any settings give a graph: they are first held to their ranges. A
// connected graph is a random tree to which the other edges come. A directed
// graph is the undirected one of the same settings and seed with an arrow on
// each edge: after all weights the generator draws, edge by edge, whether it
// points from the earlier node or to it.
TListen Zufallsgraph(const TZufallsvorgabe& vorgabe);

// What the status line says of the graph made: its seed above all, so
// that it can be made again.
std::string Zufallsmeldung(const TZufallsvorgabe& vorgabe);

// The dialog's words, UTF-8.
inline constexpr const char* Zufallstitel = "Zufallsgraph";
inline constexpr const char* ZufallKnotenwort = "&Knoten:";
inline constexpr const char* ZufallAnzahlwort = "&Anzahl der Kanten:";
inline constexpr const char* ZufallDichtewort = "&Dichte (Anteil aller Knotenpaare):";
inline constexpr const char* ZufallGewichtwort = "&Gewichte von:";
inline constexpr const char* ZufallGewichtbiswort = "bis:";
inline constexpr const char* ZufallZusammenwort = "&zusammenhängend";
inline constexpr const char* ZufallGerichtetwort = "ge&richtet";
inline constexpr const char* ZufallStartwort = "&Startwert:";
inline constexpr const char* ZufallNeuwort = "&Neuer Startwert";
inline constexpr const char* ZufallStarthilfe =
    "Derselbe Startwert mit denselben Angaben ergibt auf jedem Rechner denselben Graphen.";
