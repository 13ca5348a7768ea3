#pragma once

#include "graph/modell/Befehl.h"
#include "graph/modell/U_Graph.h"
#include "graph/aufgaben/Aufgabengraph.h"

#include <array>
#include <cstdint>
#include <string>

// What the edges of a task's graph are drawn around: a tree that holds the
// nodes together, a circuit through all of them, or nothing, so that the
// graph may fall apart. The last two make arcs of a tree's edges and more:
// along a seeded order of the nodes, so that there is no cycle, or each
// its own way.
enum class TGestalt { Zusammenhaengend, Rundreise, Zerfallend, Azyklisch, Gerichtet };

// What a task's edges must give besides one answer, before its graph is
// made: Euler tasks ask for degrees.
enum class TGradwunsch {
    Keiner,
    // The existence test: no odd degree, or some, as the seed chose.
    WieGezogen,
    Gerade,
    // Exactly two odd degrees: a path that is no circuit.
    ZweiUngerade,
    // Not of degrees: two sides, or an odd cycle, as the seed chose.
    ZweiseitigWieGezogen,
};

// The exercises of a command with a step run, one row each in the order of
// Befehle.def (InAblaufordnung); a command without one has no tasks. Beside
// this table the room has two more of its own, each with its check: the rule
// of one answer (Eindeutigkeit.cpp) and the form (Formular.cpp).
struct TAufgabenart {
    TBefehl Befehl;
    // The question, given the start's name.
    std::string (*Frage)(const std::string& start);
    // The graph's size at the levels leicht, mittel, schwer.
    std::array<TGroesse, 3> Groessen = {TGroesse{0, 0, 0, 0, 0}, TGroesse{0, 0, 0, 0, 0}, TGroesse{0, 0, 0, 0, 0}};
    TGestalt Gestalt = TGestalt::Zusammenhaengend;
    TGradwunsch Gradwunsch = TGradwunsch::Keiner;
    // Whether the weights belong to the question, and so to its picture.
    bool ZaehltGewichte = false;
    // What makes a graph worth asking about beyond one answer; null for any.
    bool (*Lohnend)(const TGraph& G, std::int32_t start) = nullptr;
};

// The row of a command with a step run (HatAufgaben).
const TAufgabenart& Aufgabenart(TBefehl befehl);
