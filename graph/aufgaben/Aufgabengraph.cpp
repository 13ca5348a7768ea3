/*
 * Builds an exercise's graph in stages: Geruest places the nodes and collects the edges that may
 * be drawn, a choosing function picks among them, Ausgerichtet can turn the pairs into arcs, and
 * Listen and Orte hand over the lists and places. The random stages draw from the generator passed
 * in, so the order of draws is part of the result: one draw added, dropped or moved changes the
 * graph a seed gives. Nodes count from 0 here but from 1 in TGraph and TAnordnung. A choosing
 * function reports failure by an empty choice.
 */
#include "graph/aufgaben/Aufgabengraph.h"

#include "graph/modell/Notation.h"
#include "graph/verfahren/HeldKarp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

using TPaar = std::pair<std::int32_t, std::int32_t>;

// Whole-number points as the frame keeps them.
struct TGanz {
    std::int64_t X = 0;
    std::int64_t Y = 0;
};

// Twice the signed area of the triangle oab: 0 when the three lie on one line, otherwise the sign
// tells on which side of the line oa the point b lies. For o (0,0), a (4,0), b (4,3) it is 12.
std::int64_t Kreuz(TGanz o, TGanz a, TGanz b)
{
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

// The squared distance. Comparing squares orders lengths as the lengths themselves would, without
// a root and its rounding.
std::int64_t Quadrat(TGanz a, TGanz b)
{
    return (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y);
}

int Seite(std::int64_t kreuz)
{
    return (kreuz > 0) - (kreuz < 0);
}

// The segments ab and cd, with no end in common, meet or touch.
bool Schneiden(TGanz a, TGanz b, TGanz c, TGanz d)
{
    // Each pair of signs tells whether the ends of one segment lie on different sides of the
    // other's line. Both pairs must differ for a true crossing.
    const int s1 = Seite(Kreuz(a, b, c)), s2 = Seite(Kreuz(a, b, d));
    const int s3 = Seite(Kreuz(c, d, a)), s4 = Seite(Kreuz(c, d, b));
    if (s1 * s2 < 0 && s3 * s4 < 0)
        return true;
    // What is left is touching: r lies on the line pq and within the box around p and q, so on the
    // segment itself.
    const auto auf = [](TGanz p, TGanz q, TGanz r) {
        return Seite(Kreuz(p, q, r)) == 0 && std::min(p.X, q.X) <= r.X && r.X <= std::max(p.X, q.X) &&
               std::min(p.Y, q.Y) <= r.Y && r.Y <= std::max(p.Y, q.Y);
    };
    return auf(a, b, c) || auf(a, b, d) || auf(c, d, a) || auf(c, d, b);
}

// The point p lies closer than abstand to the inside of the segment ab.
bool Nahe(TGanz a, TGanz b, TGanz p, std::int64_t abstand)
{
    // t is the projection of p onto ab, scaled by the squared length, so values from 0 to laenge
    // cover the segment. Outside them p lies beyond an end and does not count.
    const std::int64_t laenge = Quadrat(a, b);
    const std::int64_t t = (p.X - a.X) * (b.X - a.X) + (p.Y - a.Y) * (b.Y - a.Y);
    if (t <= 0 || t >= laenge)
        return false;
    // The cross product is the distance from the line times the length of ab, so both sides are
    // squared and no root is needed. With a (0,0), b (100,0), p (50,10) and abstand 20, k is 1000,
    // and 1000000 < 400 * 10000 holds: too near.
    const std::int64_t k = Kreuz(a, b, p);
    return k * k < abstand * abstand * laenge;
}

// Two edges from one node leave it at less than about 15 degrees apart.
bool Eng(TGanz o, TGanz a, TGanz b)
{
    // Squaring loses the sign, so punkt > 0 must rule out wide angles first. For o (0,0), a
    // (100,0), b (100,20) the squared cosine is 10000² / (10000 * 10400), about 0.96, which is
    // over 0.933: too narrow.
    const std::int64_t punkt = (a.X - o.X) * (b.X - o.X) + (a.Y - o.Y) * (b.Y - o.Y);
    // cos² 15° is 0.933.
    return punkt > 0 && 1000 * punkt * punkt > 933 * Quadrat(o, a) * Quadrat(o, b);
}

// The square inside the picture's margin where nodes stand, and how far a
// node keeps from an edge it does not end at.
constexpr std::int64_t Links = static_cast<std::int64_t>(Bildrand) + 30;
constexpr std::int64_t Rechts = static_cast<std::int64_t>(Bildseite - Bildrand) - 30;
// Cut to a whole number here, so that Nahe compares integers.
constexpr std::int64_t Freiraum = static_cast<std::int64_t>(Knotenradius * 1.6);
// Draws per node. Another count shifts every later draw and so changes the graph of each seed.
constexpr int Kandidaten = 12;

// Disjoint sets of nodes: an entry of Wurzel points towards its set's root, and a root points to
// itself.
struct TMenge {
    std::vector<std::int32_t> Wurzel;

    explicit TMenge(std::int32_t n) : Wurzel(static_cast<std::size_t>(n)) { std::iota(Wurzel.begin(), Wurzel.end(), 0); }

    std::int32_t Finde(std::int32_t i)
    {
        while (Wurzel[static_cast<std::size_t>(i)] != i)
            i = Wurzel[static_cast<std::size_t>(i)];
        return i;
    }

    // True only when a and b were in different sets. Callers read that as "this edge closes no
    // circuit", or as one part fewer.
    bool Vereine(std::int32_t a, std::int32_t b)
    {
        a = Finde(a);
        b = Finde(b);
        if (a == b)
            return false;
        Wurzel[static_cast<std::size_t>(b)] = a;
        return true;
    }
};

// The frame's edges not yet chosen, in random order, until there are m.
TKantenwahl Ergaenzt(rtl::TZufall& zufall, const TGeruest& geruest, TKantenwahl gewaehlt, std::int32_t m)
{
    // The search compares pairs exactly, so gewaehlt must hold them smaller node first, as
    // Moeglich does; a reversed pair would be added a second time.
    TKantenwahl rest;
    for (const TPaar& p : geruest.Moeglich)
        if (std::find(gewaehlt.begin(), gewaehlt.end(), p) == gewaehlt.end())
            rest.push_back(p);
    zufall.Mische(rest);
    for (std::size_t i = 0; i < rest.size() && static_cast<std::int32_t>(gewaehlt.size()) < m; ++i)
        gewaehlt.push_back(rest[i]);
    // The frame ran out of edges. A choice that already has m or more comes back with nothing
    // added.
    if (static_cast<std::int32_t>(gewaehlt.size()) < m)
        return {};
    std::sort(gewaehlt.begin(), gewaehlt.end());
    return gewaehlt;
}

} // namespace

TGeruest Geruest(rtl::TZufall& zufall, std::int32_t n)
{
    TGeruest g;
    g.Knoten = std::clamp(n, 2, MaxKnoten);
    std::vector<TGanz> punkte;
    for (std::int32_t i = 0; i < g.Knoten; ++i) {
        TGanz bester{};
        std::int64_t weitester = -1;
        for (int k = 0; k < Kandidaten; ++k) {
            // Braces evaluate from left to right, so x is drawn before y on every compiler; a call
            // with parentheses would not promise that order.
            const TGanz p{zufall.Zahl(Links, Rechts), zufall.Zahl(Links, Rechts)};
            // With no point placed yet this stays at the maximum, so the first draw wins for the
            // first node; its other draws are still made.
            std::int64_t naechster = INT64_MAX;
            for (const TGanz& q : punkte)
                naechster = std::min(naechster, Quadrat(p, q));
            if (naechster > weitester) {
                weitester = naechster;
                bester = p;
            }
        }
        punkte.push_back(bester);
    }
    // A, B, ... from left to right, so that a name is found at a glance.
    std::sort(punkte.begin(), punkte.end(), [](TGanz a, TGanz b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
    for (const TGanz& p : punkte)
        g.Orte.push_back({static_cast<double>(p.X), static_cast<double>(p.Y)});

    // The shorter edges first; each is kept where it keeps clear of those kept.
    std::vector<TPaar> paare;
    // Listed in pair order, which the stable sort below keeps among equal lengths. An unstable
    // sort could order ties differently on another library and yield another frame.
    for (std::int32_t a = 0; a < g.Knoten; ++a)
        for (std::int32_t b = a + 1; b < g.Knoten; ++b)
            paare.emplace_back(a, b);
    const auto ort = [&](std::int32_t i) { return punkte[static_cast<std::size_t>(i)]; };
    std::stable_sort(paare.begin(), paare.end(), [&](const TPaar& p, const TPaar& q) {
        return Quadrat(ort(p.first), ort(p.second)) < Quadrat(ort(q.first), ort(q.second));
    });
    for (const auto& [a, b] : paare) {
        bool frei = true;
        for (std::int32_t c = 0; c < g.Knoten && frei; ++c)
            frei = c == a || c == b || !Nahe(ort(a), ort(b), ort(c), Freiraum);
        for (std::size_t k = 0; k < g.Moeglich.size() && frei; ++k) {
            const auto [c, d] = g.Moeglich[k];
            if (c != a && c != b && d != a && d != b)
                frei = !Schneiden(ort(a), ort(b), ort(c), ort(d));
            else {
                // The shared end, and the two others.
                const std::int32_t o = c == a || c == b ? c : d;
                // For the new edge (1, 4) and the kept edge (2, 4), o is 4, x is 1 and y is 2: the
                // angle is measured at node 4 between nodes 1 and 2.
                const std::int32_t x = o == a ? b : a;
                const std::int32_t y = o == c ? d : c;
                frei = !Eng(ort(o), ort(x), ort(y));
            }
        }
        if (frei)
            g.Moeglich.emplace_back(a, b);
    }
    // Back from length order to pair order. The choosing functions shuffle copies of this list, so
    // its order decides what a seed gives.
    std::sort(g.Moeglich.begin(), g.Moeglich.end());
    return g;
}

TKantenwahl Zusammenhaengend(rtl::TZufall& zufall, const TGeruest& geruest, std::int32_t m)
{
    // Shuffled edges are taken whenever they join two parts, which grows a random spanning tree. A
    // tree over n nodes has n - 1 edges; with fewer, the frame itself falls apart.
    TKantenwahl alle = geruest.Moeglich;
    zufall.Mische(alle);
    TMenge teile(geruest.Knoten);
    TKantenwahl baum;
    for (const TPaar& p : alle)
        if (teile.Vereine(p.first, p.second))
            baum.push_back(p);
    if (static_cast<std::int32_t>(baum.size()) != geruest.Knoten - 1)
        return {};
    return Ergaenzt(zufall, geruest, std::move(baum), m);
}

TKantenwahl Zerfallend(rtl::TZufall& zufall, const TGeruest& geruest, std::int32_t m)
{
    TKantenwahl alle = geruest.Moeglich;
    if (static_cast<std::int32_t>(alle.size()) < m)
        return {};
    zufall.Mische(alle);
    alle.resize(static_cast<std::size_t>(m));
    return alle;
}

TKantenwahl MitRundreise(rtl::TZufall& zufall, const TGeruest& geruest, std::int32_t m)
{
    // The shortest round trip under random weights is a random one of the
    // frame's circuits; Held and Karp find it at once.
    TGraph G;
    // TGraph counts nodes from 1, hence the + 1 here and the - 1 when the tour is read back. The
    // weights start at 1 because weight 0 means no edge.
    G.KnotenAnzahl = geruest.Knoten;
    for (std::int32_t i = 1; i <= geruest.Knoten; ++i)
        G.Knoten[i] = static_cast<char>('A' + i - 1);
    for (const auto& [a, b] : geruest.Moeglich) {
        ++G.KantenAnzahl;
        G.Kanten[G.KantenAnzahl] = {G.Knoten[a + 1], G.Knoten[b + 1], static_cast<std::int32_t>(zufall.Zahl(1, 1000))};
    }
    const THeldKarp rundreise = HeldKarpTSP(G);
    if (!rundreise.Gefunden)
        return {};
    TKantenwahl kreis;
    for (std::int32_t i = 1; i <= geruest.Knoten; ++i) {
        const std::int32_t a = rundreise.Pfad[i] - 1;
        // The modulus closes the circuit: with 5 nodes, i = 5 gives place 1 again. The pairs are
        // then put smaller node first, as Ergaenzt needs them.
        const std::int32_t b = rundreise.Pfad[i % geruest.Knoten + 1] - 1;
        kreis.emplace_back(std::min(a, b), std::max(a, b));
    }
    return Ergaenzt(zufall, geruest, std::move(kreis), m);
}

// Starts from no edges and flips whole circuits in and out. A circuit changes the degree of each
// node on it by an even number, so the degrees stay even throughout; whether the edges connect and
// their count fits is checked only at the end.
TKantenwahl MitGeradenGraden(rtl::TZufall& zufall, const TGeruest& geruest, std::int32_t von, std::int32_t bis)
{
    const auto n = static_cast<std::size_t>(geruest.Knoten);
    TKantenwahl alle = geruest.Moeglich;
    zufall.Mische(alle);
    TMenge teile(geruest.Knoten);
    TKantenwahl rest;
    // Bit b of baum[a]: the tree joins a and b.
    std::array<std::uint32_t, MaxKnoten> baum{};
    for (const auto& [a, b] : alle)
        if (teile.Vereine(a, b)) {
            // Node numbers serve as bit positions in 32 bits, so MaxKnoten must not exceed 32.
            baum[static_cast<std::size_t>(a)] |= 1u << b;
            baum[static_cast<std::size_t>(b)] |= 1u << a;
        } else {
            rest.emplace_back(a, b);
        }
    // The edges off the tree must leave exactly n - 1 for the tree; otherwise the frame is not
    // connected, and the walks up to a common ancestor below would have no path to follow.
    if (rest.size() + n - 1 != alle.size())
        return {};
    // The tree hung from node 0, so that the path between two nodes is found.
    std::array<std::size_t, MaxKnoten> vater{}, tiefe{}, folge{};
    // Breadth first from node 0: the zeroed folge already holds it as first entry, and bit 0 marks
    // it as reached. The loop's end moves on as nodes are appended.
    std::uint32_t erreicht = 1;
    std::size_t gefolgt = 1;
    for (std::size_t i = 0; i < gefolgt; ++i)
        for (std::size_t k = 0; k < n; ++k)
            if ((baum[folge[i]] >> k & 1u) && !(erreicht >> k & 1u)) {
                erreicht |= 1u << k;
                vater[k] = folge[i];
                tiefe[k] = tiefe[folge[i]] + 1;
                folge[gefolgt++] = k;
            }
    // Each edge off the tree closes one circuit with it. Bit b of
    // gewaehlt[a]: the edge ab is chosen.
    std::array<std::uint32_t, MaxKnoten> gewaehlt{};
    // Flipping both directions keeps the table symmetric. An edge shared by two chosen circuits is
    // flipped twice and drops out.
    const auto kippe = [&](std::size_t a, std::size_t b) {
        gewaehlt[a] ^= 1u << b;
        gewaehlt[b] ^= 1u << a;
    };
    for (const auto& [a, b] : rest) {
        if (!zufall.Treffer(1, 2))
            continue;
        std::size_t x = static_cast<std::size_t>(a), y = static_cast<std::size_t>(b);
        kippe(x, y);
        // The deeper end climbs until both meet at the common ancestor. With tree edges 0-1 and
        // 0-2 and the extra edge 1-2, it flips 1-2, then 1-0, then 2-0: a triangle.
        while (x != y) {
            if (tiefe[x] < tiefe[y])
                std::swap(x, y);
            kippe(x, vater[x]);
            x = vater[x];
        }
    }
    TKantenwahl kanten;
    TMenge verbunden(geruest.Knoten);
    std::int32_t stuecke = geruest.Knoten;
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            if (gewaehlt[a] >> b & 1u) {
                kanten.emplace_back(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b));
                // Counts the parts down from all nodes standing alone. A node without an edge
                // stays a part of its own, so a choice that misses it, or is empty, fails the test
                // below.
                stuecke -= verbunden.Vereine(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b)) ? 1 : 0;
            }
    const auto m = static_cast<std::int32_t>(kanten.size());
    if (m < von || m > bis || stuecke != 1)
        return {};
    return kanten;
}

TKantenwahl Ausgerichtet(rtl::TZufall& zufall, TKantenwahl kanten, std::int32_t n, bool azyklisch)
{
    std::vector<std::int32_t> rang(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i)
        rang[static_cast<std::size_t>(i)] = i;
    // Shuffled even when the ranks go unused, so both kinds consume the same draws up to here.
    zufall.Mische(rang);
    // In the acyclic case arcs run from lower to higher rank, so no path can return. With ranks 2,
    // 0, 1 for nodes 0, 1, 2, the edge (0, 1) becomes the arc (1, 0). Pairs may now have the
    // larger node first, so this comes after the choosing.
    for (auto& [a, b] : kanten)
        if (azyklisch ? rang[static_cast<std::size_t>(a)] > rang[static_cast<std::size_t>(b)] : zufall.Treffer(1, 2))
            std::swap(a, b);
    return kanten;
}

TListen Listen(rtl::TZufall& zufall, const TGeruest& geruest, TKantenwahl kanten, std::int32_t von, std::int32_t bis)
{
    // Sorted before the weights are drawn, so a weight depends on its edge's place in pair order
    // and not on the order in which the edges were chosen.
    std::sort(kanten.begin(), kanten.end());
    TListen listen;
    const auto name = [](std::int32_t i) { return static_cast<char>('A' + i); };
    for (std::int32_t i = 0; i < geruest.Knoten; ++i)
        listen.Knoten.push_back(Knotenzeile(name(i)));
    for (const auto& [a, b] : kanten)
        listen.Kanten.push_back(Kantenzeile({name(a), name(b), static_cast<std::int32_t>(zufall.Zahl(von, bis))}));
    return listen;
}

TAnordnung Orte(const TGeruest& geruest)
{
    TAnordnung orte;
    // TAnordnung numbers the nodes from 1, the frame from 0.
    for (std::int32_t i = 0; i < geruest.Knoten; ++i)
        orte.Setze(i + 1, geruest.Orte[static_cast<std::size_t>(i)]);
    return orte;
}
