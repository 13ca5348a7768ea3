/*
 * Runs the three traversals unobserved: each method creates fresh working state, hands it with an
 * observer of empty hooks to its template in beobachtet, and keeps only the filled Liste.
 */
#include "graph/verfahren/Traversierung.h"

void TGraph::Tiefensuche(TKantenliste& Liste) const
{
    TTraversierungszustand<TAufrufe> Z;
    TTraversierungsbeobachter ohne;
    beobachtet::Tiefensuche(*this, Z, Liste, ohne);
}

void TGraph::TiefensucheMitStack(TKantenliste& Liste) const
{
    TTraversierungszustand<TStack> Z;
    TTraversierungsbeobachter ohne;
    beobachtet::TiefensucheMitStack(*this, Z, Liste, ohne);
}

void TGraph::BreitensucheMitQueue(TKantenliste& Liste) const
{
    TTraversierungszustand<TQueue> Z;
    TTraversierungsbeobachter ohne;
    beobachtet::BreitensucheMitQueue(*this, Z, Liste, ohne);
}
