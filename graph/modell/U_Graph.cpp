#include "graph/modell/U_Graph.h"

#include <array>
#include <bit>
#include <cstdint>

TGraph::TGraph() : KnotenAnzahl(0), KantenAnzahl(0)
{
    Knoten.Fill(' ');
    Kanten.Fill(TKante{' ', ' ', Unendlich});
}

void TGraph::Adjazenzmatrix(TAdjazenzmatrix& M) const
{
    for (int i = 1; i <= MaxKnoten; ++i)
        for (int j = 1; j <= MaxKnoten; ++j)
            M[i][j] = i == j ? 0 : Unendlich;
    // The positions that carry each name, bit i for position i; all of them
    // count, also those above KnotenAnzahl.
    std::array<std::uint16_t, 256> Stellen{};
    for (int i = 1; i <= MaxKnoten; ++i)
        Stellen[static_cast<unsigned char>(Knoten[i])] |= static_cast<std::uint16_t>(1u << i);
    // Edge by edge in ascending order, into every cell whose names it joins
    // (an arc in its own direction only): the last listed of several stays,
    // as when each cell looks through all edges.
    const int kanten = GenutzteKanten(*this);
    for (int k = 1; k <= kanten; ++k) {
        const TKante& e = Kanten[k];
        const unsigned von = Stellen[static_cast<unsigned char>(e.Von)];
        const unsigned nach = Stellen[static_cast<unsigned char>(e.Nach)];
        for (unsigned a = von; a != 0; a &= a - 1) {
            const int i = std::countr_zero(a);
            for (unsigned b = nach; b != 0; b &= b - 1) {
                const int j = std::countr_zero(b);
                M[i][j] = e.Gewicht;
                if (!Gerichtet)
                    M[j][i] = e.Gewicht;
            }
        }
    }
}
