#include "graph/modell/U_Graph.h"

TGraph::TGraph() : KnotenAnzahl(0), KantenAnzahl(0)
{
    Knoten.Fill(' ');
    Kanten.Fill(TKante{' ', ' ', Unendlich});
}

void TGraph::Adjazenzmatrix(TAdjazenzmatrix& M) const
{
    const int kanten = GenutzteKanten(*this);
    for (int i = 1; i <= MaxKnoten; ++i) {
        for (int j = 1; j <= MaxKnoten; ++j) {
            M[i][j] = i == j ? 0 : Unendlich;
            for (int k = 1; k <= kanten; ++k) {
                const TKante& e = Kanten[k];
                if ((Knoten[i] == e.Von && Knoten[j] == e.Nach) || (Knoten[i] == e.Nach && Knoten[j] == e.Von))
                    M[i][j] = e.Gewicht;
            }
        }
    }
}
