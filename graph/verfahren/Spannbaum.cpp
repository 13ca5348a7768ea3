/*
 * Lists the matrix edges by weight and answers questions about minimum spanning trees: the text of
 * a tree, the path between two nodes over the edges Kruskal took, and whether a second minimum
 * tree exists. That last answer runs Kruskal first and then follows the tree path for each edge
 * left out. The plain Kruskal and Prim calls discard their working state and keep only the list.
 */
#include "graph/verfahren/Spannbaum.h"

#include "graph/verfahren/Ergebnistexte.h"

#include <algorithm>

// Reads the matrix above the diagonal only, so loops stay out and each pair of nodes enters at
// most once.
void Spannkanten(const TGraph& G, const TAdjazenzmatrix& M, TSpannkanten& K)
{
    K.Anzahl = 0;
    const std::int32_t n = GenutzteKnoten(G);
    for (std::int32_t i = 1; i <= n; ++i) {
        for (std::int32_t j = i + 1; j <= n; ++j) {
            if (!IstMatrixkante(M[i][j]))
                continue;
            const std::int32_t k = Matrixkante(G, i, j);
            // Keeps the ends in the order of the edge line: for A as node 1 and B as node 2, a
            // line BA is stored with Von 2 and Nach 1.
            const bool gedreht = G.Kanten[k].Von != G.Knoten[i];
            K.Kante[++K.Anzahl] = {k, gedreht ? j : i, gedreht ? i : j, M[i][j]};
        }
    }
    // Stable, so that the same line keeps the order of its ends.
    TSpannkante* erste = &K.Kante[1];
    std::stable_sort(erste, erste + K.Anzahl, [](const TSpannkante& a, const TSpannkante& b) {
        return a.Gewicht != b.Gewicht ? a.Gewicht < b.Gewicht : a.Kante < b.Kante;
    });
}

void Kruskal(const TGraph& G, TKantenliste& Liste)
{
    TKruskalzustand Z;
    TKruskalbeobachter ohne;
    beobachtet::Kruskal(G, Z, Liste, ohne);
}

void Prim(const TGraph& G, TKantenliste& Liste)
{
    TPrimzustand Z;
    TPrimbeobachter ohne;
    beobachtet::Prim(G, Z, Liste, ohne);
}

std::string SpannbaumText(const TGraph& G, const TKantenliste& Liste)
{
    const std::int32_t n = GenutzteKnoten(G);
    // A single node needs its own text, since its empty list would pass the edge count below and
    // print no pairs.
    if (n == 1)
        return std::string("Der Spannbaum besteht nur aus dem Knoten ") + G.Knoten[1];
    // A tree on n nodes has n - 1 edges, so a shorter list spans no tree. For n = 0 that bound is
    // -1 and would never apply, hence the separate test.
    if (n == 0 || Liste.Anzahl < n - 1)
        return KeinSpannbaum;
    return PaarText(Liste, "-");
}

TBaumweg Baumweg(const TKruskalzustand& Z, std::int32_t a, std::int32_t b)
{
    // A search from b that notes where each node was reached from, so that
    // the way back from a runs a to b.
    rtl::OneBasedArray<std::int32_t, MaxKnoten> weiter{};
    rtl::OneBasedArray<std::int32_t, MaxKnoten> gewicht{};
    rtl::OneBasedArray<std::int32_t, MaxKnoten> offen{};
    std::int32_t anfang = 1, ende = 0;
    // 0 in weiter means not reached, so b points to itself to keep the search from entering it
    // again.
    weiter[b] = b;
    offen[++ende] = b;
    while (anfang <= ende) {
        const std::int32_t p = offen[anfang++];
        for (std::int32_t e = 1; e <= Z.Kanten.Anzahl; ++e) {
            if (Z.Status[e] != TKantenstatus::Genommen)
                continue;
            const TSpannkante& k = Z.Kanten.Kante[e];
            const std::int32_t q = k.Von == p ? k.Nach : k.Nach == p ? k.Von : 0;
            if (q != 0 && weiter[q] == 0) {
                weiter[q] = p;
                gewicht[q] = k.Gewicht;
                offen[++ende] = q;
            }
        }
    }
    TBaumweg W;
    // The edges taken do not join a and b, so the path goes back as it was created.
    if (weiter[a] == 0)
        return W;
    for (std::int32_t p = a;; p = weiter[p]) {
        W.Knoten[++W.Anzahl] = p;
        if (p == b)
            break;
        // gewicht[p] belongs to the edge from p towards b. The loop ends before this line at b,
        // which has no such edge.
        W.Schwerste = std::max(W.Schwerste, gewicht[p]);
    }
    return W;
}

bool MehrereMinimaleSpannbaeume(const TGraph& G)
{
    TKruskalzustand Z;
    TKantenliste L;
    TKruskalbeobachter ohne;
    beobachtet::Kruskal(G, Z, L, ohne);
    // A minimum tree has no lighter edge outside it than on the path it
    // closes; an equal one can take that edge's place.
    for (std::int32_t e = 1; e <= Z.Kanten.Anzahl; ++e) {
        if (Z.Status[e] == TKantenstatus::Genommen)
            continue;
        const TSpannkante& k = Z.Kanten.Kante[e];
        // An outside edge of weight 5 whose path has weights 3 and 5 can replace the 5 at the same
        // total. With 3 and 4 on the path, the exchange would cost at least 1 more.
        if (Baumweg(Z, k.Von, k.Nach).Schwerste == k.Gewicht)
            return true;
    }
    return false;
}
