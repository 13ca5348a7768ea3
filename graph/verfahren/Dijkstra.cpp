/*
 * Runs the observed algorithm with an observer that ignores every event, then drops the working
 * state.
 */
#include "graph/verfahren/Dijkstra.h"

void TGraph::Dijkstra(std::int32_t Start, TKantenliste& Liste) const
{
    TDijkstrazustand Z;
    TDijkstrabeobachter ohne;
    beobachtet::Dijkstra(*this, Start, Z, Liste, ohne);
}
