/*
 * Forms plain texts from an edge list and from an adjacency matrix.
 */
#include "graph/verfahren/Ergebnistexte.h"

#include "rtl/Convert.h"

// With "-" the pairs A to B and B to C become "AB-BC-".
std::string PaarText(const TKantenliste& liste, std::string_view trenner)
{
    std::string text;
    for (int i = 1; i <= liste.Anzahl; ++i) {
        text += liste.Kanten[i].Von;
        text += liste.Kanten[i].Nach;
        text += trenner;
    }
    return text;
}

std::string AdjazenzlisteText(const TGraph& G, const TAdjazenzmatrix& M)
{
    std::string text;
    const int n = GenutzteKnoten(G);
    for (int i = 1; i <= n; ++i) {
        if (i > 1)
            text += '\n';
        text += G.Knoten[i];
        text += ':';
        // Only the first neighbour follows a blank; later ones follow a comma.
        const char* trenner = " ";
        for (int j = 1; j <= n; ++j) {
            // On the diagonal 0 means no loop, elsewhere Unendlich means no edge, so the two cases
            // need different tests.
            const bool kante = i == j ? M[i][j] != 0 : M[i][j] != Unendlich;
            if (!kante)
                continue;
            text += trenner;
            text += G.Knoten[j];
            text += " (" + rtl::IntToStr(M[i][j]) + ")";
            trenner = ", ";
        }
    }
    return text;
}
