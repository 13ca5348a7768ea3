#pragma once

#include "graph/modell/Kantenregeln.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>

// An entry of a result as the views need it: the listed edge it stands for
// and its ends by node number, in the entry's direction.
struct TErgebniskante {
    // The number of the edge in the graph's table; 0 when the entry stands
    // for no listed edge: a node that Dijkstra does not reach.
    std::int32_t Kante = 0;
    // Node numbers. The Euler walks go by names: a name at several node
    // positions is taken at the first, and a name that no node line has is 0.
    std::int32_t Von = 0;
    std::int32_t Nach = 0;

    friend bool operator==(const TErgebniskante&, const TErgebniskante&) = default;
};

// An entry between two nodes as the matrix-based results name it.
inline TErgebniskante Matrixeintrag(const TGraph& G, std::int32_t von, std::int32_t nach)
{
    return {Matrixkante(G, von, nach), von, nach};
}
