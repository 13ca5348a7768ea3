/*
 * Turns settings into a random graph given as node and edge lines, and into the status text about
 * it. Both paths first pass the settings through the same range check, so the text reports the
 * values the graph was really built with. One generator, seeded once, serves every draw in a fixed
 * sequence: tree, remaining pairs, weights, directions. Moving, adding or dropping a draw changes
 * the graphs that existing seeds give.
 */
#include "graph/modell/Zufallsgraph.h"

#include "graph/modell/Notation.h"
#include "rtl/Convert.h"
#include "rtl/Zufall.h"

#include <algorithm>
#include <utility>
#include <vector>

TZufallsvorgabe Eingehalten(const TZufallsvorgabe& vorgabe)
{
    TZufallsvorgabe v = vorgabe;
    v.Knoten = std::clamp(v.Knoten, ZufallMinKnoten, MaxKnoten);
    // Needs the clamped node count. With at least 2 nodes, the lower bound n - 1 below never
    // exceeds the number of pairs, as std::clamp requires.
    const std::int32_t alle = Paare(v.Knoten);
    v.Dichte = std::clamp(v.Dichte, 0, 100);
    // 6 nodes have 15 pairs, so 50 percent gives (750 + 50) / 100 = 8 edges. 10 percent gives 2,
    // which the next clamp raises to 5 if the graph must be connected.
    if (v.NachDichte)
        v.Kanten = (alle * v.Dichte + 50) / 100;
    v.Kanten = std::clamp(v.Kanten, v.Zusammenhaengend ? v.Knoten - 1 : 0, alle);
    v.GewichtVon = std::clamp(v.GewichtVon, -ZufallGewichtGrenze, ZufallGewichtGrenze);
    v.GewichtBis = std::clamp(v.GewichtBis, -ZufallGewichtGrenze, ZufallGewichtGrenze);
    if (v.GewichtVon > v.GewichtBis)
        std::swap(v.GewichtVon, v.GewichtBis);
    return v;
}

TListen Zufallsgraph(const TZufallsvorgabe& vorgabe)
{
    const TZufallsvorgabe v = Eingehalten(vorgabe);
    rtl::TZufall zufall(v.Startwert);
    const auto name = [](std::int32_t i) { return static_cast<char>('A' + i); };

    // Pairs (a, b) with a < b, as indices from 0.
    std::vector<std::pair<std::int32_t, std::int32_t>> gewaehlt, uebrig;
    // Kept symmetric, since tree edges arrive in either order while the search for free pairs
    // looks only at a < b.
    std::vector<std::vector<bool>> verbunden(static_cast<std::size_t>(v.Knoten),
                                             std::vector<bool>(static_cast<std::size_t>(v.Knoten)));
    const auto verbinde = [&](std::int32_t a, std::int32_t b) {
        gewaehlt.emplace_back(std::min(a, b), std::max(a, b));
        verbunden[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = true;
        verbunden[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] = true;
    };
    if (v.Zusammenhaengend) {
        // Each node in a random order joins one of those before it.
        std::vector<std::int32_t> folge;
        for (std::int32_t i = 0; i < v.Knoten; ++i)
            folge.push_back(i);
        zufall.Mische(folge);
        for (std::size_t n = 1; n < folge.size(); ++n)
            verbinde(folge[n], folge[static_cast<std::size_t>(zufall.Zahl(0, static_cast<std::int64_t>(n) - 1))]);
    }
    for (std::int32_t a = 0; a < v.Knoten; ++a)
        for (std::int32_t b = a + 1; b < v.Knoten; ++b)
            if (!verbunden[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)])
                uebrig.emplace_back(a, b);
    zufall.Mische(uebrig);
    // Cannot run past uebrig: chosen and free pairs together make up all pairs, and Kanten is at
    // most that. A tree's n - 1 edges never exceed Kanten either.
    for (std::size_t n = 0; static_cast<std::int32_t>(gewaehlt.size()) < v.Kanten; ++n)
        verbinde(uebrig[n].first, uebrig[n].second);
    // Must precede the weights, which are drawn in this order.
    std::sort(gewaehlt.begin(), gewaehlt.end());

    TListen listen;
    for (std::int32_t i = 0; i < v.Knoten; ++i)
        listen.Knoten.push_back(Knotenzeile(name(i)));
    std::vector<TKante> kanten;
    for (const auto& [a, b] : gewaehlt)
        kanten.push_back({name(a), name(b), static_cast<std::int32_t>(zufall.Zahl(v.GewichtVon, v.GewichtBis))});
    // The directions come after all weights: a directed graph is its
    // undirected one with arrows, and that one takes no other numbers.
    listen.Gerichtet = v.Gerichtet;
    for (TKante& kante : kanten) {
        // The swap comes after sorting, so an edge from B to A keeps the place of the pair A, B.
        if (v.Gerichtet && zufall.Zahl(0, 1) == 1)
            std::swap(kante.Von, kante.Nach);
        listen.Kanten.push_back(Kantenzeile(kante));
    }
    return listen;
}

std::string Zufallsmeldung(const TZufallsvorgabe& vorgabe)
{
    const TZufallsvorgabe v = Eingehalten(vorgabe);
    const auto zahl = [](std::int64_t n) { return rtl::IntToStr(n); };
    return "Zufallsgraph mit Startwert " + zahl(v.Startwert) + ": " + zahl(v.Knoten) + " Knoten, " + zahl(v.Kanten)
           + (v.Kanten == 1 ? " Kante" : " Kanten") + (v.Gerichtet ? ", gerichtet" : "") + (v.Zusammenhaengend ? ", zusammenhängend" : "") + ", Gewichte "
           + (v.GewichtVon == v.GewichtBis ? zahl(v.GewichtVon) : zahl(v.GewichtVon) + " bis " + zahl(v.GewichtBis)) + ".";
}
