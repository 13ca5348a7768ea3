#include "graph/befehle/Befehle.h"
#include "graph/aufgaben/Aufgabe.h"
#include "graph/aufgaben/Aufgabenarten.h"
#include "graph/aufgaben/Eindeutigkeit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <numeric>
#include <vector>

// Over many seeds a level must not keep giving the same graph under other
// names. The shapes are told apart here on their own, by a search for a
// renaming of the nodes that maps edges to edges and weights to weights,
// without the generator's code.

namespace {

constexpr std::uint32_t Startwerte = 1000;

// A graph as a matrix of weights, 0 for no edge; unweighted edges weigh 1.
struct TForm {
    std::int32_t Knoten = 0;
    std::int32_t Kanten = 0;
    std::vector<std::int32_t> Gewicht;
    // Each node's colour after a few rounds of refinement, which a renaming
    // keeps: a renaming maps nodes only to nodes of their colour.
    std::vector<std::uint64_t> Farbe;

    std::int32_t W(std::int32_t a, std::int32_t b) const
    {
        return Gewicht[static_cast<std::size_t>(a * Knoten + b)];
    }
};

std::uint64_t Mische(std::uint64_t h, std::uint64_t x)
{
    h ^= x + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdULL;
}

TForm Form(std::int32_t n, const std::vector<std::array<std::int32_t, 3>>& kanten)
{
    TForm f;
    f.Knoten = n;
    f.Kanten = static_cast<std::int32_t>(kanten.size());
    f.Gewicht.assign(static_cast<std::size_t>(n * n), 0);
    for (const auto& [a, b, w] : kanten) {
        f.Gewicht[static_cast<std::size_t>(a * n + b)] = w;
        f.Gewicht[static_cast<std::size_t>(b * n + a)] = w;
    }
    f.Farbe.assign(static_cast<std::size_t>(n), 1);
    for (int runde = 0; runde < 3; ++runde) {
        std::vector<std::uint64_t> neu(f.Farbe.size());
        for (std::int32_t a = 0; a < n; ++a) {
            std::vector<std::uint64_t> nachbarn;
            for (std::int32_t b = 0; b < n; ++b)
                if (f.W(a, b) != 0)
                    nachbarn.push_back(
                        Mische(f.Farbe[static_cast<std::size_t>(b)], static_cast<std::uint64_t>(f.W(a, b))));
            std::sort(nachbarn.begin(), nachbarn.end());
            std::uint64_t h = Mische(f.Farbe[static_cast<std::size_t>(a)], nachbarn.size());
            for (const std::uint64_t x : nachbarn)
                h = Mische(h, x);
            neu[static_cast<std::size_t>(a)] = h;
        }
        f.Farbe = neu;
    }
    return f;
}

TForm Form(const TGraph& G)
{
    std::vector<std::array<std::int32_t, 3>> kanten;
    const auto nummer = [&](char name) {
        for (std::int32_t i = 1; i <= G.KnotenAnzahl; ++i)
            if (G.Knoten[i] == name)
                return i - 1;
        return -1;
    };
    for (std::int32_t k = 1; k <= G.KantenAnzahl; ++k)
        kanten.push_back({nummer(G.Kanten[k].Von), nummer(G.Kanten[k].Nach), G.Kanten[k].Gewicht});
    return Form(G.KnotenAnzahl, kanten);
}

// The colours in order: equal for two graphs of one shape.
std::vector<std::uint64_t> Schluessel(const TForm& f)
{
    std::vector<std::uint64_t> s = f.Farbe;
    std::sort(s.begin(), s.end());
    s.push_back(static_cast<std::uint64_t>(f.Kanten));
    return s;
}

// A renaming of g's nodes onto h's that keeps every weight, node by node
// with backtracking.
bool Gleichgestaltig(const TForm& g, const TForm& h)
{
    const std::int32_t n = g.Knoten;
    if (n != h.Knoten || g.Kanten != h.Kanten)
        return false;
    std::vector<std::int32_t> bild(static_cast<std::size_t>(n), -1);
    std::vector<bool> belegt(static_cast<std::size_t>(n), false);
    const auto weiter = [&](const auto& selbst, std::int32_t a) -> bool {
        if (a == n)
            return true;
        for (std::int32_t x = 0; x < n; ++x) {
            if (belegt[static_cast<std::size_t>(x)] ||
                h.Farbe[static_cast<std::size_t>(x)] != g.Farbe[static_cast<std::size_t>(a)])
                continue;
            bool passt = true;
            for (std::int32_t b = 0; b < a && passt; ++b)
                passt = g.W(a, b) == h.W(x, bild[static_cast<std::size_t>(b)]);
            if (!passt)
                continue;
            bild[static_cast<std::size_t>(a)] = x;
            belegt[static_cast<std::size_t>(x)] = true;
            if (selbst(selbst, a + 1))
                return true;
            belegt[static_cast<std::size_t>(x)] = false;
        }
        return false;
    };
    return weiter(weiter, 0);
}

// The shapes met so far, each with how often.
class TGestalten {
public:
    // The number of g's shape.
    std::size_t Nimm(const TForm& g)
    {
        std::vector<std::size_t>& kandidaten = Eimer[Schluessel(g)];
        for (const std::size_t i : kandidaten)
            if (Gleichgestaltig(g, Vertreter[i])) {
                ++Anzahl[i];
                return i;
            }
        kandidaten.push_back(Vertreter.size());
        Vertreter.push_back(g);
        Anzahl.push_back(1);
        return Vertreter.size() - 1;
    }

    std::size_t Verschiedene() const { return Vertreter.size(); }
    std::int32_t Haeufigste() const { return Anzahl.empty() ? 0 : *std::max_element(Anzahl.begin(), Anzahl.end()); }

private:
    std::map<std::vector<std::uint64_t>, std::vector<std::size_t>> Eimer;
    std::vector<TForm> Vertreter;
    std::vector<std::int32_t> Anzahl;
};

TGraph Benannt(std::int32_t n, const std::vector<std::pair<std::int32_t, std::int32_t>>& kanten)
{
    TGraph G;
    G.KnotenAnzahl = n;
    for (std::int32_t i = 1; i <= n; ++i)
        G.Knoten[i] = static_cast<char>('A' + i - 1);
    for (const auto& [a, b] : kanten) {
        ++G.KantenAnzahl;
        G.Kanten[G.KantenAnzahl] = {G.Knoten[a + 1], G.Knoten[b + 1], 1};
    }
    return G;
}

bool Zusammenhaengend(std::int32_t n, const std::vector<std::pair<std::int32_t, std::int32_t>>& kanten)
{
    std::vector<std::int32_t> teil(static_cast<std::size_t>(n));
    std::iota(teil.begin(), teil.end(), 0);
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (const auto& [a, b] : kanten) {
            const std::int32_t t = std::min(teil[static_cast<std::size_t>(a)], teil[static_cast<std::size_t>(b)]);
            for (const std::int32_t k : {a, b})
                if (teil[static_cast<std::size_t>(k)] != t) {
                    teil[static_cast<std::size_t>(k)] = t;
                    weiter = true;
                }
        }
    }
    return std::all_of(teil.begin(), teil.end(), [](std::int32_t t) { return t == 0; });
}

std::int32_t Ungerade(std::int32_t n, const std::vector<std::pair<std::int32_t, std::int32_t>>& kanten)
{
    std::vector<std::int32_t> grad(static_cast<std::size_t>(n));
    for (const auto& [a, b] : kanten) {
        ++grad[static_cast<std::size_t>(a)];
        ++grad[static_cast<std::size_t>(b)];
    }
    return static_cast<std::int32_t>(std::count_if(grad.begin(), grad.end(), [](std::int32_t g) { return g % 2; }));
}

// The shapes that meet the level's rule, by trying every graph of its size:
// some naming of the shape must give a task with one answer. Where that
// many are too many to try (weights, or more than six nodes), 0.
std::size_t ZulaessigeGestalten(TBefehl befehl, TStufe stufe)
{
    const TAufgabenart& art = Aufgabenart(befehl);
    const TGroesse g = Groesse(befehl, stufe);
    if (art.ZaehltGewichte || g.Knoten > 6)
        return 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> paare;
    for (std::int32_t a = 0; a < g.Knoten; ++a)
        for (std::int32_t b = a + 1; b < g.Knoten; ++b)
            paare.emplace_back(a, b);
    TGestalten gefunden;
    for (std::uint32_t maske = 0; maske < (1u << paare.size()); ++maske) {
        const auto m = static_cast<std::int32_t>(std::popcount(maske));
        if (m < g.KantenVon || m > g.KantenBis)
            continue;
        std::vector<std::pair<std::int32_t, std::int32_t>> kanten;
        for (std::size_t i = 0; i < paare.size(); ++i)
            if (maske >> i & 1u)
                kanten.push_back(paare[i]);
        if (art.Gestalt != TGestalt::Zerfallend && !Zusammenhaengend(g.Knoten, kanten))
            continue;
        const std::int32_t ungerade = Ungerade(g.Knoten, kanten);
        if ((art.Gradwunsch == TGradwunsch::Gerade && ungerade != 0) ||
            (art.Gradwunsch == TGradwunsch::ZweiUngerade && ungerade != 2))
            continue;
        const TGraph G = Benannt(g.Knoten, kanten);
        if ((art.Lohnend && !art.Lohnend(G, 1)) || !Einwand(befehl, G, 1).empty())
            continue;
        gefunden.Nimm(Form(G));
    }
    return gefunden.Verschiedene();
}

} // namespace

// The renaming search itself, on graphs whose shapes are known.
TEST(Aufgabenvielfalt, GestaltenWerdenErkannt)
{
    using K = std::vector<std::array<std::int32_t, 3>>;
    // A path of four and a star of four share the number of edges; two
    // triangles joined at a node and a square with a tail do not share
    // degrees; the path and its mirror image are one shape.
    const TForm weg = Form(4, K{{0, 1, 1}, {1, 2, 1}, {2, 3, 1}});
    const TForm weg2 = Form(4, K{{3, 1, 1}, {1, 0, 1}, {0, 2, 1}});
    const TForm stern = Form(4, K{{0, 1, 1}, {0, 2, 1}, {0, 3, 1}});
    EXPECT_TRUE(Gleichgestaltig(weg, weg2));
    EXPECT_FALSE(Gleichgestaltig(weg, stern));
    // Weights must go along: the same path weighed 1, 2, 3 from either end
    // is one shape, weighed 1, 3, 2 another.
    const TForm a = Form(4, K{{0, 1, 1}, {1, 2, 2}, {2, 3, 3}});
    const TForm b = Form(4, K{{3, 2, 1}, {2, 1, 2}, {1, 0, 3}});
    const TForm c = Form(4, K{{0, 1, 1}, {1, 2, 3}, {2, 3, 2}});
    EXPECT_TRUE(Gleichgestaltig(a, b));
    EXPECT_FALSE(Gleichgestaltig(a, c));
    // Two triangles and a hexagon: both 2-regular on six nodes, so the
    // colours cannot tell them apart and the search must.
    const TForm dreiecke = Form(6, K{{0, 1, 1}, {1, 2, 1}, {2, 0, 1}, {3, 4, 1}, {4, 5, 1}, {5, 3, 1}});
    const TForm sechseck = Form(6, K{{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}, {5, 0, 1}});
    EXPECT_EQ(Schluessel(dreiecke), Schluessel(sechseck));
    EXPECT_FALSE(Gleichgestaltig(dreiecke, sechseck));
    TGestalten gestalten;
    for (const TForm& f : {weg, stern, weg2, dreiecke, sechseck, a, b, c})
        gestalten.Nimm(f);
    EXPECT_EQ(gestalten.Verschiedene(), 6u);
    EXPECT_EQ(gestalten.Haeufigste(), 2);
}

namespace {

// What the tasks of a command at a level had over the seeds.
struct TUeberblick {
    TGestalten Gestalten;
    // The least and the most nodes, edges and weights.
    TGroesse Kleinste{MaxKnoten, 1 << 30, 0, 1 << 30, 0};
    TGroesse Groesste{0, 0, 0, 0, 0};
};

TUeberblick Ueberblick(TBefehl befehl, TStufe stufe)
{
    TUeberblick u;
    const auto nimm = [](std::int32_t& kleinste, std::int32_t& groesste, std::int32_t wert) {
        kleinste = std::min(kleinste, wert);
        groesste = std::max(groesste, wert);
    };
    for (std::uint32_t startwert = 0; startwert < Startwerte; ++startwert) {
        const TGraph G = Aufgabe({befehl, stufe, startwert, 1, false}).Graph;
        u.Gestalten.Nimm(Form(G));
        nimm(u.Kleinste.Knoten, u.Groesste.Knoten, G.KnotenAnzahl);
        nimm(u.Kleinste.KantenVon, u.Groesste.KantenBis, G.KantenAnzahl);
        for (std::int32_t k = 1; k <= G.KantenAnzahl; ++k)
            nimm(u.Kleinste.GewichtVon, u.Groesste.GewichtBis, G.Kanten[k].Gewicht);
    }
    return u;
}

} // namespace

// Over the seeds of each command and level: no shape takes more than a
// tenth of them, or more than twice its share where the level's rule leaves
// fewer than twenty shapes; and the size table says what the tasks have,
// every size in its row and each end of each range occurring. One test, as
// the tasks are made once for both.
TEST(Aufgabenvielfalt, KeineGestaltUeberwiegtUndDieGroessenSindWahr)
{
    for (const TBefehl befehl : SchrittweiseBefehle)
        for (const TStufe stufe : Stufen) {
            SCOPED_TRACE(std::string(Befehlsname(befehl)) + ", " + Stufenname(stufe));
            const TUeberblick u = Ueberblick(befehl, stufe);
            const TGestalten& gesehen = u.Gestalten;
            // Where the shapes cannot all be tried, those seen are a lower
            // bound of those there are, and so give a looser bound.
            const std::size_t alle = ZulaessigeGestalten(befehl, stufe);
            if (alle > 0) {
                EXPECT_LE(gesehen.Verschiedene(), alle) << "eine Gestalt, die die Regel nicht zulässt";
            }
            const std::size_t zulaessig = std::max(alle, gesehen.Verschiedene());
            const double anteil = static_cast<double>(gesehen.Haeufigste()) / Startwerte;
            EXPECT_LE(anteil, std::max(0.10, 2.0 / static_cast<double>(zulaessig)))
                << gesehen.Verschiedene() << " Gestalten gesehen, " << zulaessig << " zulässig";

            const TGroesse zeile = Groesse(befehl, stufe);
            const TGroesse gefunden{u.Kleinste.Knoten, u.Kleinste.KantenVon, u.Groesste.KantenBis,
                                    u.Kleinste.GewichtVon, u.Groesste.GewichtBis};
            EXPECT_EQ(u.Groesste.Knoten, u.Kleinste.Knoten);
            EXPECT_EQ(gefunden, zeile) << "Knoten " << gefunden.Knoten << ", Kanten " << gefunden.KantenVon << "–"
                                       << gefunden.KantenBis << ", Gewichte " << gefunden.GewichtVon << "–"
                                       << gefunden.GewichtBis;
        }
}
