/*
 * Refuses start numbers outside the used nodes, and runs the member search through the observed
 * version with a default observer, so the algorithm exists once.
 */
#include "graph/Dijkstra.h"

#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <string>

void PruefeStartknoten(const TGraph& G, std::int32_t Start)
{
    const int n = GenutzteKnoten(G);
    if (Start >= 1 && Start <= n)
        return;
    const std::string nicht = "Startknoten " + rtl::IntToStr(Start) + " gibt es nicht, ";
    if (n < 1)
        throw rtl::Exception(nicht + "der Graph hat keinen Knoten, von dem aus gestartet werden kann.");
    // A single node gets its own wording, since a range would read "1 bis 1".
    if (n == 1)
        throw rtl::Exception(nicht + "gültig ist nur die Nummer 1.");
    throw rtl::Exception(nicht + "gültig sind die Nummern 1 bis " + rtl::IntToStr(n) + ".");
}

void TGraph::Dijkstra(std::int32_t Start, TKantenliste& Liste) const
{
    TDijkstrabeobachter ohne;
    beobachtet::Dijkstra(*this, Start, Liste, ohne);
}
