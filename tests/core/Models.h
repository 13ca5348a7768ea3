#pragma once

#include "graph/modell/U_Graph.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

// Answers worked out without the code under test, for the generated graphs
// of the tests and for the fuzz targets.

// The node and edge counts that the operations read: below 0 none, beyond
// the capacity the capacity.
inline int UsedNodes(const TGraph& G)
{
    return std::clamp(G.KnotenAnzahl, 0, MaxKnoten);
}

inline int UsedEdges(const TGraph& G)
{
    return std::clamp(G.KantenAnzahl, 0, MaxKanten);
}

// For the Euler properties: each name's degree by edge ends (a loop twice)
// and the parts that the edges join the names into, found by union-find
// over all 256 names.
class Namensteile {
public:
    explicit Namensteile(const TGraph& G)
    {
        for (int c = 0; c < 256; ++c)
            gruppe_[c] = c;
        for (int k = 1; k <= UsedEdges(G); ++k) {
            const TKante& e = G.Kanten[k];
            ++grad_[Code(e.Von)];
            ++grad_[Code(e.Nach)];
            gruppe_[Wurzel(Code(e.Von))] = Wurzel(Code(e.Nach));
        }
    }

    int Grad(char name) const { return grad_[Code(name)]; }
    bool Zusammen(char a, char b) const { return Wurzel(Code(a)) == Wurzel(Code(b)); }

    int Ungerade() const
    {
        int anzahl = 0;
        for (int g : grad_)
            anzahl += g % 2;
        return anzahl;
    }

private:
    static int Code(char c) { return static_cast<unsigned char>(c); }

    int Wurzel(int c) const
    {
        while (gruppe_[c] != c)
            c = gruppe_[c];
        return c;
    }

    std::array<int, 256> grad_{};
    std::array<int, 256> gruppe_{};
};

// A circuit from the first node exists when every name ends an even number
// of edges (a loop twice) and every edge hangs together with the first node.
inline bool HatEulerkreisVomErstenKnoten(const TGraph& G)
{
    const Namensteile teile(G);
    for (int k = 1; k <= UsedEdges(G); ++k)
        if (!teile.Zusammen(G.Kanten[k].Von, G.Knoten[1]))
            return false;
    return teile.Ungerade() == 0;
}

// Each Nach is the next entry's Von, the last one's the first Von.
inline bool Geschlossen(const TKantenliste& liste)
{
    for (int i = 1; i <= liste.Anzahl; ++i)
        if (liste.Kanten[i].Nach != liste.Kanten[i % liste.Anzahl + 1].Von)
            return false;
    return true;
}

// The steps form a closed walk that uses every edge once: sorted end pairs
// of the edges against those of the steps.
inline bool GeschlossenUndJedeKanteEinmal(const TGraph& G, const TKantenliste& liste)
{
    if (liste.Anzahl != UsedEdges(G) || !Geschlossen(liste))
        return false;
    std::vector<std::pair<char, char>> kanten, schritte;
    for (int k = 1; k <= UsedEdges(G); ++k)
        kanten.push_back(std::minmax(G.Kanten[k].Von, G.Kanten[k].Nach));
    for (int i = 1; i <= liste.Anzahl; ++i)
        schritte.push_back(std::minmax(liste.Kanten[i].Von, liste.Kanten[i].Nach));
    std::sort(kanten.begin(), kanten.end());
    std::sort(schritte.begin(), schritte.end());
    return kanten == schritte;
}

using Abstaende = rtl::OneBasedArray<rtl::OneBasedArray<std::int64_t, MaxKnoten>, MaxKnoten>;

// Floyd–Warshall in 64 bits over nodes 1 to n of the matrix. A weight of
// Unendlich or more counts as no edge: a path over it never comes below
// Unendlich, which is as far as a shortest path can be told.
inline Abstaende KuerzesteWege(const TAdjazenzmatrix& M, int n)
{
    constexpr std::int64_t Keiner = std::numeric_limits<std::int64_t>::max() / 4;
    Abstaende D;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            D[i][j] = i == j ? 0 : (M[i][j] >= Unendlich ? Keiner : M[i][j]);
    for (int k = 1; k <= n; ++k)
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                D[i][j] = std::min(D[i][j], D[i][k] + D[k][j]);
    return D;
}

// Union-find over node numbers 1 to MaxKnoten.
class Knotenteile {
public:
    Knotenteile()
    {
        for (int i = 0; i <= MaxKnoten; ++i)
            teil_[static_cast<std::size_t>(i)] = i;
    }

    int Wurzel(int i) const
    {
        while (teil_[static_cast<std::size_t>(i)] != i)
            i = teil_[static_cast<std::size_t>(i)];
        return i;
    }

    // False when a and b were in one part already.
    bool Verbinde(int a, int b)
    {
        const int ra = Wurzel(a), rb = Wurzel(b);
        teil_[static_cast<std::size_t>(ra)] = rb;
        return ra != rb;
    }

private:
    std::array<int, MaxKnoten + 1> teil_{};
};

// The edges of a spanning tree: the matrix's weights of 1 to SchwersteKante
// between two different nodes among 1 to n, as (weight, i, j) with i < j.
using Matrixkanten = std::vector<std::array<std::int64_t, 3>>;

inline Matrixkanten KantenDerMatrix(const TAdjazenzmatrix& M, int n)
{
    Matrixkanten kanten;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (M[i][j] >= 1 && M[i][j] < Unendlich)
                kanten.push_back({M[i][j], i, j});
    return kanten;
}

// The parts those edges join nodes 1 to n into.
inline int Matrixteile(const TAdjazenzmatrix& M, int n)
{
    Knotenteile teile;
    int anzahl = n;
    for (const auto& [w, i, j] : KantenDerMatrix(M, n))
        anzahl -= teile.Verbinde(static_cast<int>(i), static_cast<int>(j)) ? 1 : 0;
    return anzahl;
}

// The least weight of a spanning forest, one tree per part, by trying every
// set of n - parts edges: for a few edges only.
inline std::int64_t KleinstesWaldgewicht(const TAdjazenzmatrix& M, int n)
{
    const Matrixkanten kanten = KantenDerMatrix(M, n);
    const int noetig = n - Matrixteile(M, n);
    std::int64_t bestes = std::numeric_limits<std::int64_t>::max();
    for (std::uint32_t wahl = 0; wahl < (std::uint32_t{1} << kanten.size()); ++wahl) {
        if (std::popcount(wahl) != noetig)
            continue;
        Knotenteile teile;
        std::int64_t gewicht = 0;
        bool kreisfrei = true;
        for (std::size_t k = 0; k < kanten.size() && kreisfrei; ++k) {
            if ((wahl >> k & 1) == 0)
                continue;
            kreisfrei = teile.Verbinde(static_cast<int>(kanten[k][1]), static_cast<int>(kanten[k][2]));
            gewicht += kanten[k][0];
        }
        if (kreisfrei)
            bestes = std::min(bestes, gewicht);
    }
    return bestes;
}

// --- Directed graphs: the Euler walks along the arcs ---

// Arcs out of the name minus arcs into it; a loop adds one of each.
inline int Pfeilbilanz(const TGraph& G, char name)
{
    int bilanz = 0;
    for (int k = 1; k <= UsedEdges(G); ++k)
        bilanz += (G.Kanten[k].Von == name ? 1 : 0) - (G.Kanten[k].Nach == name ? 1 : 0);
    return bilanz;
}

// The arcs hang together, without their direction, with the name.
inline bool PfeileHaengenAn(const TGraph& G, char name)
{
    const Namensteile teile(G);
    for (int k = 1; k <= UsedEdges(G); ++k)
        if (!teile.Zusammen(G.Kanten[k].Von, name))
            return false;
    return true;
}

// A closed walk along every arc from node 1: every name balanced, and the
// arcs hang together with node 1's name.
inline bool HatGerichtetenEulerkreisVomErstenKnoten(const TGraph& G)
{
    for (int k = 1; k <= UsedEdges(G); ++k)
        if (Pfeilbilanz(G, G.Kanten[k].Von) != 0)
            return false;
    return PfeileHaengenAn(G, G.Knoten[1]);
}

// A walk along every arc: the arcs hang together, and every name is
// balanced but for one with an arc more out and one with an arc more in.
inline bool HatGerichtetenEulerweg(const TGraph& G)
{
    if (UsedEdges(G) == 0)
        return true;
    int mehrHinaus = 0, mehrHinein = 0;
    std::array<bool, 256> gezaehlt{};
    for (int k = 1; k <= UsedEdges(G); ++k)
        for (const char name : {G.Kanten[k].Von, G.Kanten[k].Nach}) {
            if (gezaehlt[static_cast<unsigned char>(name)])
                continue;
            gezaehlt[static_cast<unsigned char>(name)] = true;
            const int bilanz = Pfeilbilanz(G, name);
            if (bilanz == 1)
                ++mehrHinaus;
            else if (bilanz == -1)
                ++mehrHinein;
            else if (bilanz != 0)
                return false;
        }
    return mehrHinaus == mehrHinein && mehrHinaus <= 1 && PfeileHaengenAn(G, G.Kanten[1].Von);
}

// The steps walk on from one to the next and use every arc once in its own
// direction: sorted pairs of the arcs against those of the steps.
inline bool JederPfeilEinmal(const TGraph& G, const TKantenliste& liste)
{
    if (liste.Anzahl != UsedEdges(G))
        return false;
    for (int i = 1; i < liste.Anzahl; ++i)
        if (liste.Kanten[i].Nach != liste.Kanten[i + 1].Von)
            return false;
    std::vector<std::pair<char, char>> pfeile, schritte;
    for (int k = 1; k <= UsedEdges(G); ++k)
        pfeile.emplace_back(G.Kanten[k].Von, G.Kanten[k].Nach);
    for (int i = 1; i <= liste.Anzahl; ++i)
        schritte.emplace_back(liste.Kanten[i].Von, liste.Kanten[i].Nach);
    std::sort(pfeile.begin(), pfeile.end());
    std::sort(schritte.begin(), schritte.end());
    return pfeile == schritte;
}
