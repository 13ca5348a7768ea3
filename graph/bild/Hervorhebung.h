#pragma once

#include "graph/befehle/Ergebnis.h"
#include "graph/modell/U_Graph.h"
#include "rtl/OneBasedArray.h"

#include <cstdint>
#include <string>
#include <vector>

// What the drawing shows on top of the graph: the state of each node, the
// marked edges with their order, and a caption. Plain data, so that a
// command's result and each step of an algorithm can be shown alike.

// The fill of a node. They differ in lightness, so that a grey print keeps
// them apart.
enum class TKnotenzustand {
    Normal,
    Wartend,  // in a stack or a queue
    Markiert, // picked out by the result, such as an odd degree
    Besucht,
    Fertig,
};

struct TKnotenmarke {
    TKnotenzustand Zustand = TKnotenzustand::Normal;
    bool Start = false;
    bool Aktuell = false;
    // A small numbered circle at the node, such as its place in a queue; 0 none.
    std::int32_t Nummer = 0;
    // UTF-8, beside the node: a distance, a degree; empty for none.
    std::string Wert;
    // A colouring's colour number from 1, filling the node with the
    // palette's colour over its state's; 0 for none. Wert then carries the
    // number, so that a grey copy keeps it.
    std::int32_t Farbe = 0;
};

enum class TKantenzustand {
    Gewaehlt, // part of the result or of what was chosen so far
    Aktuell,  // looked at in this step
};

// An edge of the graph as a result names it.
struct TKantenmarke {
    // The edge's number in the graph's table.
    std::int32_t Kante = 0;
    // Its ends by node number, as TErgebniskante gives them; 0 for an end
    // whose name no node line has.
    std::int32_t Von = 0;
    std::int32_t Nach = 0;
    TKantenzustand Zustand = TKantenzustand::Gewaehlt;
    // Its place in the result's order, shown in a small numbered circle; 0 none.
    std::int32_t Nummer = 0;
};

struct THervorhebung {
    // By node number.
    rtl::OneBasedArray<TKnotenmarke, MaxKnoten> Knoten{};
    std::vector<TKantenmarke> Kanten;
    // UTF-8, one line under the picture; empty for none.
    std::string Unterschrift;
    // For the picture's key, UTF-8: what the numbered circles at the nodes
    // count and what the values beside them are; empty for the default words.
    std::string Knotennummern;
    std::string Knotenwerte;
};

// The key's words for the values beside the nodes.
inline constexpr const char* Entfernungswort = "Entfernung vom Start";
inline constexpr const char* Gradwort = "Grad des Knotens";
inline constexpr const char* Farbwort = "Farbnummer des Knotens";
inline constexpr const char* Platzwort = "Platz in der Reihenfolge";

// What the drawing shows of a command's result on G, the graph the command
// ran on: the walk or tree with its order, the start, distances or degrees,
// or the command's sentence when it found nothing.
THervorhebung HervorhebungAus(const TErgebnis& E, const TGraph& G);

// A command that ended with an error shows nothing but its message.
THervorhebung FehlerHervorhebung(std::string meldung);
