/*
 * Translates the edge table into numbered places and decides from degrees and reachability whether
 * an Euler path exists and where it starts. Eulerweglage fills the record once; the walk in
 * FindeEulerweg then reads it and asks IstBruecke about the edges still free. Both rest on
 * Erreiche, a search over free edges that ignores arc directions.
 */
#include "graph/verfahren/Eulerweg.h"

namespace {

// Finds the place of a name or appends it, so the order of calls fixes the numbering. MaxOrte
// suffices because each node and each edge end adds at most one place.
std::int32_t Ort(TEulerweglage& L, char name)
{
    for (std::int32_t ort = 1; ort <= L.Orte; ++ort) {
        if (L.Name[ort] == name)
            return ort;
    }
    L.Name[++L.Orte] = name;
    return L.Orte;
}

// Marks the places that the free edges but `ohne` reach from `von`.
void Erreiche(const TEulerweglage& L, const TFreieKanten& frei, std::int32_t ohne, std::int32_t von,
              rtl::OneBasedArray<bool, MaxOrte>& erreicht)
{
    erreicht.Fill(false);
    // Each place enters once, so the stack never holds more than all of them.
    rtl::OneBasedArray<std::int32_t, MaxOrte> offen;
    std::int32_t oben = 0;
    erreicht[von] = true;
    offen[++oben] = von;
    while (oben > 0) {
        const std::int32_t ort = offen[oben--];
        for (std::int32_t k = 1; k <= L.Kanten; ++k) {
            if (k == ohne || !frei[k])
                continue;
            // Place numbers start at 1, so 0 can mean that edge k does not touch this place. A
            // loop yields the place itself, which is already reached.
            const std::int32_t anderer = L.Von[k] == ort ? L.Nach[k] : L.Nach[k] == ort ? L.Von[k] : 0;
            if (anderer != 0 && !erreicht[anderer]) {
                erreicht[anderer] = true;
                offen[++oben] = anderer;
            }
        }
    }
}

// The unbalanced places of a directed graph: the start has one arc more out,
// the end one more in; with other counts Anfang is the first unbalanced place.
void Unausgeglichen(TEulerweglage& L)
{
    std::int32_t anfang = 0, ende = 0;
    for (std::int32_t ort = 1; ort <= L.Orte; ++ort) {
        if (L.Ein[ort] == L.Aus[ort])
            continue;
        ++L.Ungerade;
        if (L.Anfang == 0)
            L.Anfang = ort;
        if (L.Aus[ort] == L.Ein[ort] + 1 && anfang == 0)
            anfang = ort;
        else if (L.Ein[ort] == L.Aus[ort] + 1 && ende == 0)
            ende = ort;
    }
    // Two unbalanced places need not pair: two arcs AB give A 0 in and 2 out, B 2 in and 0 out, so
    // neither differs by one and Gepaart becomes false.
    L.Gepaart = L.Ungerade != 2 || (anfang != 0 && ende != 0);
    // Replaces the first unbalanced place by the true start: with nodes A, B and the single arc
    // BA, Anfang was place 1 (A) and becomes place 2 (B).
    if (L.Ungerade == 2 && L.Gepaart) {
        L.Anfang = anfang;
        L.Ende = ende;
    }
}

} // namespace

TEulerweglage Eulerweglage(const TGraph& G)
{
    TEulerweglage L;
    L.Knoten = GenutzteKnoten(G);
    L.Kanten = GenutzteKanten(G);
    L.Gerichtet = G.Gerichtet;
    for (std::int32_t i = 1; i <= L.Knoten; ++i)
        Ort(L, G.Knoten[i]);
    // Must be taken between the two loops: places added from here on are names that only the edge
    // table has.
    L.Gelistet = L.Orte;
    for (std::int32_t k = 1; k <= L.Kanten; ++k) {
        L.Von[k] = Ort(L, G.Kanten[k].Von);
        L.Nach[k] = Ort(L, G.Kanten[k].Nach);
        // A loop AA has the same place at both ends, so it adds 2 to Grad and 1 each to Aus and
        // Ein.
        ++L.Grad[L.Von[k]];
        ++L.Grad[L.Nach[k]];
        ++L.Aus[L.Von[k]];
        ++L.Ein[L.Nach[k]];
    }

    if (L.Gerichtet)
        Unausgeglichen(L);
    for (std::int32_t ort = 1; ort <= L.Orte && !L.Gerichtet; ++ort) {
        if (L.Grad[ort] % 2 == 0)
            continue;
        ++L.Ungerade;
        if (L.Ungerade == 1)
            L.Anfang = ort;
        else if (L.Ungerade == 2)
            L.Ende = ort;
    }
    // Runs only when no place is odd or unbalanced; a closed path may then start at the first
    // place that has an edge.
    for (std::int32_t ort = 1; ort <= L.Orte && L.Anfang == 0; ++ort) {
        if (L.Grad[ort] > 0)
            L.Anfang = ort;
    }
    // Also overwrites the second odd place noted above when more than two turn up.
    if (!(L.Ungerade == 2 && L.Gepaart))
        L.Ende = L.Anfang;
    // No edge exists, so there is nothing to reach, and 0 is no valid place to search from.
    if (L.Anfang == 0)
        return L;

    TFreieKanten alle;
    alle.Fill(true);
    rtl::OneBasedArray<bool, MaxOrte> erreicht;
    Erreiche(L, alle, 0, L.Anfang, erreicht);
    for (std::int32_t k = 1; k <= L.Kanten && L.Abgetrennt == 0; ++k) {
        // Testing one end is enough: with all edges free, both ends of an edge are reached or
        // neither is.
        if (!erreicht[L.Von[k]])
            L.Abgetrennt = k;
    }
    return L;
}

bool IstBruecke(const TEulerweglage& L, const TFreieKanten& frei, std::int32_t k, std::int32_t ort)
{
    if (L.Gerichtet) {
        rtl::OneBasedArray<bool, MaxOrte> erreicht;
        // After arc k the walk stands at its end, so the search starts there with k left out. If k
        // was the last free arc, none is left to be missed and the answer is false.
        Erreiche(L, frei, k, L.Nach[k], erreicht);
        for (std::int32_t andere = 1; andere <= L.Kanten; ++andere)
            if (andere != k && frei[andere] && !erreicht[L.Von[andere]])
                return true;
        return false;
    }
    const std::int32_t anderer = L.Von[k] == ort ? L.Nach[k] : L.Von[k];
    // A loop returns to the same place, so taking it separates nothing.
    if (anderer == ort)
        return false;
    rtl::OneBasedArray<bool, MaxOrte> erreicht;
    // Looks for a way round k. At A with edges AB, BC, CA, AD, B is still reached through C
    // without AB, so AB is no bridge; without AD nothing leads to D, so AD is one.
    Erreiche(L, frei, k, ort, erreicht);
    return !erreicht[anderer];
}

void TGraph::FindeEulerweg(TKantenliste& Liste) const
{
    TEulerbeobachter ohne;
    beobachtet::FindeEulerweg(*this, Liste, ohne);
}
