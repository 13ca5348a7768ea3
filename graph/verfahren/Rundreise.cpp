/*
 * Prepares the matrix as neighbour sets for the round-trip searches and turns a path of node
 * numbers into a list of named edges. The TGraph methods run the header's searches with an
 * observer that does nothing.
 */
#include "graph/verfahren/Rundreise.h"

namespace beobachtet {

namespace {

// For each node k the nodes i that M joins it to by an edge.
void Nachbarmengen(const TAdjazenzmatrix& M, int n, TNachbarn& Nachbarn)
{
    for (int k = 1; k <= n; ++k) {
        Nachbarn[k] = 0;
        for (int i = 1; i <= n; ++i) {
            // A loop puts k into its own set; Frei removes it while k is on the path.
            if (IstMatrixkante(M[k][i]))
                Nachbarn[k] |= Bit(i);
        }
    }
}

} // namespace

TSuchstand::TSuchstand(const TGraph& G) : Alle(AlleBis(G.KnotenAnzahl))
{
    G.Adjazenzmatrix(M);
    Nachbarmengen(M, G.KnotenAnzahl, Nachbarn);
}

void Kreisliste(const TGraph& G, const TPfad& Pfad, int n, TKantenliste& Liste)
{
    Liste.Anzahl = n;
    for (int j = 1; j <= n; ++j) {
        Liste.Kanten[j].Von = G.Knoten[Pfad[j]];
        // The last edge closes the circuit: path 1, 3, 2 gives 1-3, 3-2, 2-1.
        Liste.Kanten[j].Nach = G.Knoten[j < n ? Pfad[j + 1] : Pfad[1]];
    }
}

} // namespace beobachtet

void TGraph::Hamiltonkreis(TKantenliste& Liste) const
{
    TRundreisebeobachter ohne;
    beobachtet::Hamiltonkreis(*this, Liste, ohne);
}

void TGraph::TSP(TKantenliste& Liste) const
{
    TRundreisebeobachter ohne;
    beobachtet::TSP(*this, Liste, ohne);
}
