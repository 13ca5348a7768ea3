#include "graph/Dijkstra.h"

void PruefeStartknoten(const TGraph&, std::int32_t) {}

void TGraph::Dijkstra(std::int32_t, TKantenliste& Liste) const
{
    Liste.Anzahl = 0;
}
