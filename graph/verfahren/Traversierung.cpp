#include "graph/verfahren/Traversierung.h"

void TGraph::Tiefensuche(TKantenliste& Liste) const
{
    TTraversierungsbeobachter ohne;
    beobachtet::Tiefensuche(*this, Liste, ohne);
}

void TGraph::TiefensucheMitStack(TKantenliste& Liste) const
{
    TTraversierungsbeobachter ohne;
    beobachtet::TiefensucheMitStack(*this, Liste, ohne);
}

void TGraph::BreitensucheMitQueue(TKantenliste& Liste) const
{
    TTraversierungsbeobachter ohne;
    beobachtet::BreitensucheMitQueue(*this, Liste, ohne);
}
