#pragma once

#include "graph/verfahren/Rundreise.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>

// The round trips by dynamic programming (Held and Karp): for every set of
// visited nodes and last node the table holds what is left to do from
// there, so a K10 takes about n² · 2ⁿ steps instead of the 9! paths of the
// exhaustive search in graph/Rundreise.h. The results are those of the
// exhaustive search exactly, down to its choice among equals, and the table
// also counts the paths that search follows. The exhaustive search stays as
// the step run and as the reference that the tests hold this one to.

struct THeldKarp {
    // There is a circuit through all nodes from node 1 over matrix edges.
    bool Gefunden = false;
    // The circuit handed back, by node numbers in travel order from node 1;
    // entries 1 to KnotenAnzahl when Gefunden, all 0 otherwise.
    beobachtet::TPfad Pfad{};
    // Its total weight, the matrix weights along Pfad and back to node 1.
    std::int64_t Laenge = 0;
    // The complete paths of the exhaustive search: paths from node 1 over
    // matrix edges through every node once (Vollstaendig in
    // TRundreisebeobachter)...
    std::int64_t Wege = 0;
    // ...and those of them that close to node 1 (Kreis).
    std::int64_t Kreise = 0;

    friend bool operator==(const THeldKarp&, const THeldKarp&) = default;
};

// Hamilton: the last circuit in the exhaustive search's order, that is the
// greatest node sequence from node 1.
THeldKarp HeldKarpHamilton(const TGraph& G);
// TSP: of the round trips of least total the first in search order, that
// is the smallest node sequence from node 1.
THeldKarp HeldKarpTSP(const TGraph& G);

// The same lists as TGraph::Hamiltonkreis and TGraph::TSP: empty when there
// is no circuit, also for a node count that HatSuchbareKnoten refuses.
void HeldKarpHamilton(const TGraph& G, TKantenliste& Liste);
void HeldKarpTSP(const TGraph& G, TKantenliste& Liste);
