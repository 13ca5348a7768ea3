#include "graph/U_Graph.h"

void TGraph::Hamiltonkreis(TKantenliste& Liste) const
{
    Liste.Anzahl = 0;
}

void TGraph::TSP(TKantenliste& Liste) const
{
    Liste.Anzahl = 0;
}
