#include "graph/U_Graph.h"

void TGraph::Tiefensuche(TKantenliste& Liste) const
{
    Liste.Anzahl = 0;
}

void TGraph::TiefensucheMitStack(TKantenliste& Liste) const
{
    Liste.Anzahl = 0;
}

void TGraph::BreitensucheMitQueue(TKantenliste& Liste) const
{
    Liste.Anzahl = 0;
}
