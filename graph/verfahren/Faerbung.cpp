/*
 * Colours a graph's nodes greedily so that neighbours differ, and finds a clique and an odd cycle
 * as evidence for the chromatic number. Vorbereiten fills the shared TFaerbungszustand, on which
 * the header's templates then work, asking Nachbarfarben which colours a node may not take. Zeugen
 * reads the matrix from that state, so it must run after Vorbereiten. The plain Faerbe and
 * ChromatischeZahl run the observed templates with an observer that does nothing.
 */
#include "graph/verfahren/Faerbung.h"

#include <algorithm>
#include <bit>

TFarbmenge Nachbarfarben(const TAdjazenzmatrix& M, const TFarbnummern& farbe, std::int32_t n, std::int32_t v)
{
    // Bit 0 stays clear because nodes with 0 in farbe are skipped. Neighbours with colours 1 and 3
    // give 2 + 8 = 10, so the smallest free colour is 2.
    TFarbmenge belegt = 0;
    for (std::int32_t j = 1; j <= n; ++j)
        if (farbe[j] > 0 && Benachbart(M, v, j))
            belegt |= TFarbmenge{1} << farbe[j];
    return belegt;
}

void Vorbereiten(const TGraph& G, TFaerbeordnung ordnung, TFaerbungszustand& Z)
{
    G.Adjazenzmatrix(Z.M);
    const std::int32_t n = GenutzteKnoten(G);
    Z.Farbe.Fill(0);
    Z.Grad.Fill(0);
    Z.Reihenfolge.Fill(0);
    Z.Farben = 0;
    Z.Nachbarfarben = 0;
    Z.Schleife = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (Z.Schleife == 0 && IstMatrixkante(Z.M[i][i]))
            Z.Schleife = i;
        for (std::int32_t j = 1; j <= n; ++j)
            Z.Grad[i] += Benachbart(Z.M, i, j) ? 1 : 0;
        Z.Reihenfolge[i] = i;
    }
    // The order starts as 1 to n and the sort is stable, so equal degrees stay by node number:
    // degrees 1, 3, 3 give 2, 3, 1.
    if (ordnung == TFaerbeordnung::WelshPowell)
        std::stable_sort(&Z.Reihenfolge[1], &Z.Reihenfolge[1] + n,
                         [&](std::int32_t a, std::int32_t b) { return Z.Grad[a] > Z.Grad[b]; });
}

void Faerbe(const TGraph& G, TFaerbeordnung ordnung, TFaerbungszustand& Z)
{
    TFaerbungsbeobachter ohne;
    beobachtet::Faerbe(G, ordnung, Z, ohne);
}

void Zeugen(std::int32_t n, const TFaerbungszustand& Z, TChromatisch& C)
{
    // Every set of nodes, at most 2^10: the largest whose members are all
    // neighbours, the first by node numbers where several are.
    std::uint32_t beste = 0;
    std::int32_t groesse = 0;
    for (std::uint32_t menge = 1; menge < (1u << n); ++menge) {
        const std::int32_t anzahl = std::popcount(menge);
        // Bit i - 1 stands for node i, so 5 is nodes 1 and 3. Skipping sets no larger than the
        // best spares the pair loops and keeps the first of equal size.
        if (anzahl <= groesse)
            continue;
        bool clique = true;
        for (std::int32_t i = 1; i <= n && clique; ++i)
            for (std::int32_t j = i + 1; j <= n && clique; ++j)
                if (((menge >> (i - 1)) & 1u) && ((menge >> (j - 1)) & 1u))
                    clique = Benachbart(Z.M, i, j);
        if (clique) {
            beste = menge;
            groesse = anzahl;
        }
    }
    C.Cliquengroesse = 0;
    for (std::int32_t i = 1; i <= n; ++i)
        if ((beste >> (i - 1)) & 1u)
            C.Clique[++C.Cliquengroesse] = i;

    // A breadth-first search from each node: an edge between two nodes at
    // the same depth closes an odd cycle through their deepest common
    // ancestor, the shortest one through that root.
    C.Kreislaenge = 0;
    for (std::int32_t s = 1; s <= n; ++s) {
        TFarbnummern tiefe{}, vorgaenger{}, schlange{};
        tiefe.Fill(-1);
        tiefe[s] = 0;
        std::int32_t kopf = 1, ende = 0;
        schlange[++ende] = s;
        while (kopf <= ende) {
            const std::int32_t u = schlange[kopf++];
            for (std::int32_t v = 1; v <= n; ++v) {
                if (!Benachbart(Z.M, u, v))
                    continue;
                if (tiefe[v] < 0) {
                    tiefe[v] = tiefe[u] + 1;
                    vorgaenger[v] = u;
                    schlange[++ende] = v;
                } else if (tiefe[v] == tiefe[u] && u < v) {
                    // Up from both ends to where the two ways meet.
                    std::int32_t a = u, b = v;
                    TFarbnummern links{}, rechts{};
                    std::int32_t nl = 0, nr = 0;
                    // Both ends lie at the same depth, so climbing in step brings them to a common
                    // ancestor together, at the latest at s.
                    while (a != b) {
                        links[++nl] = a;
                        rechts[++nr] = b;
                        a = vorgaenger[a];
                        b = vorgaenger[b];
                    }
                    const std::int32_t laenge = nl + nr + 1;
                    if (C.Kreislaenge == 0 || laenge < C.Kreislaenge) {
                        // Kreislaenge doubles as the write index and ends at laenge. In a triangle
                        // searched from node 1, the edge 2-3 gives 2, 1, 3. A shorter cycle leaves
                        // a longer one's tail in Kreis, so read no further than Kreislaenge.
                        C.Kreislaenge = 0;
                        for (std::int32_t i = 1; i <= nl; ++i)
                            C.Kreis[++C.Kreislaenge] = links[i];
                        C.Kreis[++C.Kreislaenge] = a;
                        for (std::int32_t i = nr; i >= 1; --i)
                            C.Kreis[++C.Kreislaenge] = rechts[i];
                    }
                }
            }
        }
    }
}

TChromatisch ChromatischeZahl(const TGraph& G)
{
    TFaerbungszustand Z;
    TChromatisch C;
    TChromatischbeobachter ohne;
    beobachtet::ChromatischeZahl(G, Z, C, ohne);
    return C;
}
