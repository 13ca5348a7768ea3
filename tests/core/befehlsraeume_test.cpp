// Every command with a step run has what each room asks of it: a task with
// its question and its form, practice questions, a handbook page, and a
// check of its result against a reference of this file. A command without
// one of them fails here by its name; the switch below does not build
// without a reference for it.

#include "TestGraphs.h"

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/handbuch/Hilfetexte.h"
#include "graph/ueben/Uebung.h"
#include "graph/aufgaben/Aufgabe.h"
#include "graph/aufgaben/Formular.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Exceptions.h"
#include "rtl/Zufall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A simple graph: no loop, no pair twice, weights 1 to 9, so that every
// command's reading of the lines takes every edge.
struct TEinfach {
    std::string Namen;
    std::map<std::pair<char, char>, std::int64_t> Gewicht; // by the pair in name order
    TGraph Graph;
};

TEinfach Einfach(std::uint64_t seed)
{
    rtl::TZufall zufall(seed);
    TEinfach E;
    const auto n = static_cast<int>(zufall.Zahl(3, 6));
    for (int i = 0; i < n; ++i)
        E.Namen += static_cast<char>('A' + i);
    Zeilen kanten;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (zufall.Treffer(3, 5)) {
                const std::int64_t w = zufall.Zahl(1, 9);
                E.Gewicht[{E.Namen[i], E.Namen[j]}] = w;
                kanten.push_back(std::string{E.Namen[i], E.Namen[j]} + "," + std::to_string(w));
            }
    E.Graph = MakeGraph(E.Namen, kanten);
    return E;
}

std::pair<char, char> Paar(char a, char b)
{
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

bool Kante(const TEinfach& E, char a, char b)
{
    return a != b && E.Gewicht.contains(Paar(a, b));
}

int Grad(const TEinfach& E, char v)
{
    return static_cast<int>(std::count_if(E.Gewicht.begin(), E.Gewicht.end(),
                                          [v](const auto& k) { return k.first.first == v || k.first.second == v; }));
}

// The parts of the graph, by a plain union of names.
int Teile(const TEinfach& E, const std::set<std::pair<char, char>>& kanten)
{
    std::map<char, char> oben;
    for (char v : E.Namen)
        oben[v] = v;
    const auto wurzel = [&oben](char v) {
        while (oben[v] != v)
            v = oben[v];
        return v;
    };
    for (const auto& [a, b] : kanten)
        oben[wurzel(a)] = wurzel(b);
    return static_cast<int>(std::count_if(E.Namen.begin(), E.Namen.end(), [&](char v) { return wurzel(v) == v; }));
}

std::set<std::pair<char, char>> AlleKanten(const TEinfach& E)
{
    std::set<std::pair<char, char>> alle;
    for (const auto& k : E.Gewicht)
        alle.insert(k.first);
    return alle;
}

// The result's list as a walk uses each edge once, each entry beginning where
// the one before ends.
void IstEulerzug(const TEinfach& E, const TKantenliste& L, bool geschlossen)
{
    std::multiset<std::pair<char, char>> benutzt;
    for (int k = 1; k <= L.Anzahl; ++k) {
        benutzt.insert(Paar(L.Kanten[k].Von, L.Kanten[k].Nach));
        if (k > 1) {
            EXPECT_EQ(L.Kanten[k].Von, L.Kanten[k - 1].Nach) << k;
        }
    }
    const auto alle = AlleKanten(E);
    const std::multiset<std::pair<char, char>> jedeEinmal(alle.begin(), alle.end());
    EXPECT_EQ(benutzt, jedeEinmal);
    if (geschlossen && L.Anzahl > 0) {
        EXPECT_EQ(L.Kanten[1].Von, L.Kanten[L.Anzahl].Nach);
    }
}

// Every order of the nodes after the first: the shortest round trip, none
// when there is no Hamilton circuit.
std::optional<std::int64_t> KuerzesteRundreise(const TEinfach& E)
{
    std::string rest = E.Namen.substr(1);
    std::optional<std::int64_t> beste;
    do {
        const std::string kreis = E.Namen.substr(0, 1) + rest + E.Namen.substr(0, 1);
        std::int64_t laenge = 0;
        bool geht = true;
        for (std::size_t i = 0; i + 1 < kreis.size() && geht; ++i) {
            geht = Kante(E, kreis[i], kreis[i + 1]);
            laenge += geht ? E.Gewicht.at(Paar(kreis[i], kreis[i + 1])) : 0;
        }
        if (geht && (!beste || laenge < *beste))
            beste = laenge;
    } while (std::next_permutation(rest.begin(), rest.end()));
    return beste;
}

// Bellman and Ford: the distances from start, none for a node not reached.
std::map<char, std::int64_t> Abstaende(const TEinfach& E, char start)
{
    std::map<char, std::int64_t> d{{start, 0}};
    for (std::size_t runde = 0; runde < E.Namen.size(); ++runde)
        for (const auto& [paar, w] : E.Gewicht)
            for (const auto& [a, b] : {paar, std::pair{paar.second, paar.first}})
                if (d.contains(a) && (!d.contains(b) || d[a] + w < d[b]))
                    d[b] = d[a] + w;
    return d;
}

// The lightest forest that leaves the parts as they are, over every subset of
// the edges.
std::int64_t LeichtesterWald(const TEinfach& E)
{
    const std::vector<std::pair<std::pair<char, char>, std::int64_t>> kanten(E.Gewicht.begin(), E.Gewicht.end());
    const int teile = Teile(E, AlleKanten(E));
    const int noetig = static_cast<int>(E.Namen.size()) - teile;
    std::int64_t beste = std::numeric_limits<std::int64_t>::max();
    for (std::uint32_t auswahl = 0; auswahl < (1u << kanten.size()); ++auswahl) {
        if (std::popcount(auswahl) != noetig)
            continue;
        std::set<std::pair<char, char>> wald;
        std::int64_t gewicht = 0;
        for (std::size_t k = 0; k < kanten.size(); ++k)
            if (auswahl & (1u << k)) {
                wald.insert(kanten[k].first);
                gewicht += kanten[k].second;
            }
        if (Teile(E, wald) == teile)
            beste = std::min(beste, gewicht);
    }
    return beste;
}

// The fewest colours of a proper colouring, by trying every colouring with
// k colours for k = 1, 2, ...
int WenigsteFarben(const TEinfach& E)
{
    const int n = static_cast<int>(E.Namen.size());
    for (int k = 1;; ++k) {
        std::vector<int> farbe(static_cast<std::size_t>(n), 0);
        for (;;) {
            bool gut = true;
            for (int i = 0; i < n && gut; ++i)
                for (int j = i + 1; j < n && gut; ++j)
                    gut = !(Kante(E, E.Namen[i], E.Namen[j]) && farbe[i] == farbe[j]);
            if (gut)
                return k;
            int i = 0;
            while (i < n && ++farbe[i] == k)
                farbe[i++] = 0;
            if (i == n)
                break;
        }
    }
}

// The postman's length: every edge once, plus the cheapest pairing of the
// odd nodes by brute force over the pairings, with Floyd's distances.
std::int64_t Briefweglaenge(const TEinfach& E)
{
    const std::size_t n = E.Namen.size();
    constexpr std::int64_t Weit = std::numeric_limits<std::int64_t>::max() / 4;
    std::vector<std::vector<std::int64_t>> d(n, std::vector<std::int64_t>(n, Weit));
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < n; ++i)
        d[i][i] = 0;
    for (const auto& [paar, w] : E.Gewicht) {
        const auto a = static_cast<std::size_t>(paar.first - 'A'), b = static_cast<std::size_t>(paar.second - 'A');
        d[a][b] = d[b][a] = std::min(d[a][b], w);
        summe += w;
    }
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j)
                d[i][j] = std::min(d[i][j], d[i][k] + d[k][j]);
    std::vector<std::size_t> ungerade;
    for (std::size_t i = 0; i < n; ++i)
        if (Grad(E, E.Namen[i]) % 2 != 0)
            ungerade.push_back(i);
    return summe + GuenstigstePaarung(d, ungerade);
}

// Checks the command's result on E against the references above.
void PruefeGegenReferenz(TBefehl befehl, const TEinfach& E)
{
    const TErgebnis R = FuehreAus(befehl, E.Graph, 1);
    const int ungerade = static_cast<int>(
        std::count_if(E.Namen.begin(), E.Namen.end(), [&E](char v) { return Grad(E, v) % 2 != 0; }));
    // The edges hang together; a node without one is no part of the walk.
    const int einzeln = static_cast<int>(
        std::count_if(E.Namen.begin(), E.Namen.end(), [&E](char v) { return Grad(E, v) == 0; }));
    const bool zusammen = Teile(E, AlleKanten(E)) - einzeln <= 1;
    switch (befehl) {
    case TBefehl::ExistenzEulerkreis:
        EXPECT_EQ(R.Text, ungerade == 0 ? "Ja, es gibt einen Eulerkreis!" : "Nein, es gibt keinen Eulerkreis!");
        return;
    case TBefehl::FindeEulerkreis:
        EXPECT_EQ(R.ListeGezeigt, ungerade == 0 && zusammen);
        if (R.ListeGezeigt)
            IstEulerzug(E, R.Liste, true);
        return;
    case TBefehl::FindeEulerweg:
        EXPECT_EQ(R.ListeGezeigt, (ungerade == 0 || ungerade == 2) && zusammen);
        if (R.ListeGezeigt)
            IstEulerzug(E, R.Liste, ungerade == 0);
        return;
    case TBefehl::Tiefensuche:
    case TBefehl::TiefensucheMitStack:
    case TBefehl::BreitensucheMitQueue: {
        // A tree edge to each node not yet reached, from one that is.
        std::set<char> erreicht;
        for (int k = 1; k <= R.Liste.Anzahl; ++k) {
            const TKante& e = R.Liste.Kanten[k];
            EXPECT_TRUE(Kante(E, e.Von, e.Nach)) << e.Von << e.Nach;
            EXPECT_FALSE(erreicht.contains(e.Nach)) << e.Nach;
            erreicht.insert(e.Von);
            erreicht.insert(e.Nach);
        }
        EXPECT_EQ(R.Liste.Anzahl, static_cast<int>(E.Namen.size()) - Teile(E, AlleKanten(E)));
        EXPECT_EQ(R.Baeume, Teile(E, AlleKanten(E)));
        return;
    }
    case TBefehl::Hamilton:
        EXPECT_EQ(R.ListeGezeigt, KuerzesteRundreise(E).has_value());
        return;
    case TBefehl::TSP:
        EXPECT_EQ(R.Laenge, KuerzesteRundreise(E));
        return;
    case TBefehl::Dijkstra: {
        const auto d = Abstaende(E, 'A');
        for (std::size_t i = 0; i < E.Namen.size(); ++i) {
            const auto nr = static_cast<std::int32_t>(i + 1);
            if (d.contains(E.Namen[i])) {
                EXPECT_EQ(R.Abstand[nr], d.at(E.Namen[i])) << E.Namen[i];
            } else {
                EXPECT_GE(R.Abstand[nr], Unendlich) << E.Namen[i];
            }
        }
        return;
    }
    case TBefehl::Kruskal:
    case TBefehl::Prim:
        EXPECT_EQ(R.Gewicht, LeichtesterWald(E));
        return;
    case TBefehl::Bipartit: {
        // Some split of the names into two sides that every edge crosses.
        bool zweiseitig = false;
        for (std::uint32_t wahl = 0; wahl < (1u << E.Namen.size()) && !zweiseitig; ++wahl)
            zweiseitig = std::all_of(E.Gewicht.begin(), E.Gewicht.end(), [&](const auto& k) {
                return ((wahl >> (k.first.first - 'A')) & 1u) != ((wahl >> (k.first.second - 'A')) & 1u);
            });
        EXPECT_EQ(R.Text.rfind("Ja", 0) == 0, zweiseitig) << R.Text;
        return;
    }
    case TBefehl::Zusammenhangskomponenten:
        EXPECT_EQ(R.Baeume, Teile(E, AlleKanten(E)));
        EXPECT_EQ(R.Liste.Anzahl, static_cast<int>(E.Namen.size()) - Teile(E, AlleKanten(E)));
        return;
    case TBefehl::FaerbenGreedy:
    case TBefehl::FaerbenWelshPowell: {
        // Proper; each node the first colour its earlier neighbours leave,
        // in the order of the list or of falling degree; never fewer than
        // any colouring needs.
        ASSERT_TRUE(R.MitFarben);
        std::vector<char> ordnung(E.Namen.begin(), E.Namen.end());
        if (befehl == TBefehl::FaerbenWelshPowell)
            std::stable_sort(ordnung.begin(), ordnung.end(), [&E](char a, char b) { return Grad(E, a) > Grad(E, b); });
        const auto farbe = [&](char v) { return R.Farbe[static_cast<std::int32_t>(v - 'A' + 1)]; };
        int hoechste = 0;
        for (std::size_t k = 0; k < ordnung.size(); ++k) {
            std::set<int> frueher;
            for (std::size_t j = 0; j < k; ++j)
                if (Kante(E, ordnung[j], ordnung[k]))
                    frueher.insert(farbe(ordnung[j]));
            int erste = 1;
            while (frueher.contains(erste))
                ++erste;
            EXPECT_EQ(farbe(ordnung[k]), erste) << ordnung[k];
            hoechste = std::max(hoechste, erste);
        }
        EXPECT_EQ(R.Farben, hoechste);
        EXPECT_GE(R.Farben, WenigsteFarben(E));
        return;
    }
    case TBefehl::ChromatischeZahl: {
        ASSERT_TRUE(R.MitFarben);
        EXPECT_EQ(R.Farben, WenigsteFarben(E));
        for (const auto& [paar, w] : E.Gewicht)
            EXPECT_NE(R.Farbe[paar.first - 'A' + 1], R.Farbe[paar.second - 'A' + 1]) << paar.first << paar.second;
        return;
    }
    case TBefehl::TopologischeSortierung:
        // The graph has edges, no arcs.
        EXPECT_FALSE(R.MitPlaetzen);
        EXPECT_EQ(R.Liste.Anzahl, 0);
        EXPECT_NE(rtl::AnsiToUtf8(R.Text).find("für gerichtete Graphen"), std::string::npos) << R.Text;
        return;
    case TBefehl::StarkeZusammenhangskomponenten:
        // Without arcs the parts.
        EXPECT_EQ(R.Baeume, Teile(E, AlleKanten(E)));
        EXPECT_EQ(R.Text, FuehreAus(TBefehl::Zusammenhangskomponenten, E.Graph).Text);
        return;
    case TBefehl::Floyd:
    case TBefehl::Warshall: {
        // The last step's matrix: each pair's distance by the plain relaxation,
        // or whether a walk of one edge or more leads there.
        const TMatrixwerte D = TAblauf(befehl, E.Graph, 1).LetzterSchritt().Matrix.D;
        for (std::size_t a = 0; a < E.Namen.size(); ++a) {
            const auto d = Abstaende(E, E.Namen[a]);
            for (std::size_t b = 0; b < E.Namen.size(); ++b) {
                const char nach = E.Namen[b];
                const auto i = static_cast<std::int32_t>(a + 1), j = static_cast<std::int32_t>(b + 1);
                if (befehl == TBefehl::Floyd)
                    EXPECT_EQ(D[i][j], d.contains(nach) ? d.at(nach) : std::int64_t{Unendlich}) << E.Namen[a] << nach;
                else
                    EXPECT_EQ(D[i][j], (a == b ? Grad(E, nach) > 0 : d.contains(nach)) ? 1 : 0) << E.Namen[a] << nach;
            }
        }
        return;
    }
    case TBefehl::Brieftraeger: {
        // A closed walk over every edge, some twice, as long as the reference.
        EXPECT_EQ(R.ListeGezeigt, zusammen && !E.Gewicht.empty());
        if (!R.ListeGezeigt)
            return;
        std::set<std::pair<char, char>> benutzt;
        std::int64_t laenge = 0;
        for (int k = 1; k <= R.Liste.Anzahl; ++k) {
            const TKante& e = R.Liste.Kanten[k];
            ASSERT_TRUE(Kante(E, e.Von, e.Nach)) << e.Von << e.Nach;
            benutzt.insert(Paar(e.Von, e.Nach));
            laenge += E.Gewicht.at(Paar(e.Von, e.Nach));
            if (k > 1) {
                EXPECT_EQ(e.Von, R.Liste.Kanten[k - 1].Nach) << k;
            }
        }
        EXPECT_EQ(R.Liste.Kanten[1].Von, R.Liste.Kanten[R.Liste.Anzahl].Nach);
        EXPECT_EQ(benutzt, AlleKanten(E));
        EXPECT_EQ(laenge, Briefweglaenge(E));
        EXPECT_EQ(R.Laenge, laenge);
        return;
    }
    case TBefehl::EinfuegenEntferntester: {
        const TPlainEinfuegen P = PlainEinfuegen(E.Graph);
        EXPECT_EQ(R.ListeGezeigt, P.Geschlossen);
        if (P.Geschlossen) {
            EXPECT_EQ(R.Laenge, P.Laenge);
            ASSERT_TRUE(KuerzesteRundreise(E).has_value());
            EXPECT_GE(*R.Laenge, *KuerzesteRundreise(E));
        }
        return;
    }
    case TBefehl::NaechsterNachbar: {
        // A tour when the greedy walk closes, never shorter than the shortest.
        const TPlainNachbar P = PlainNaechsterNachbar(E.Graph);
        EXPECT_EQ(R.ListeGezeigt, P.Geschlossen);
        if (P.Geschlossen) {
            EXPECT_EQ(R.Laenge, P.Laenge);
            ASSERT_TRUE(KuerzesteRundreise(E).has_value());
            EXPECT_GE(*R.Laenge, *KuerzesteRundreise(E));
        }
        return;
    }
    case TBefehl::Adjazenzliste:
        ADD_FAILURE() << "ohne Ablauf";
        return;
    }
}

bool HatHandbuchseite(TBefehl befehl)
{
    std::ifstream datei(std::filesystem::path(GRAPHEN_SOURCE_DIR) / "hilfe" / Seitenname(befehl));
    std::stringstream text;
    text << datei.rdbuf();
    return datei && text.str().find(Seitefehlt) == std::string::npos && text.str().size() > 200;
}

TEST(Befehlsraeume, EveryCommandWithAStepRunHasWhatEachRoomAsks)
{
    for (const TBefehl befehl : SchrittweiseBefehle) {
        SCOPED_TRACE(Befehlsname(befehl));
        EXPECT_TRUE(HatAufgaben(befehl));
        for (const TStufe stufe : Stufen) {
            const TAufgabe aufgabe = Aufgabe({befehl, stufe, 7, 1, false});
            EXPECT_FALSE(aufgabe.Frage.empty()) << Stufenname(stufe);
            EXPECT_FALSE(Formular(aufgabe).Teile.empty()) << Stufenname(stufe);
            EXPECT_FALSE(Fragen(TAblauf(befehl, aufgabe.Graph, 1)).empty()) << Stufenname(stufe);
        }
        EXPECT_TRUE(HatHandbuchseite(befehl)) << Seitenname(befehl);
        for (std::uint64_t seed = 0; seed < 60; ++seed) {
            SCOPED_TRACE(seed);
            PruefeGegenReferenz(befehl, Einfach(seed));
        }
    }
}

// The tables of the rooms know which commands have no step run: they have no
// tasks either.
TEST(Befehlsraeume, ACommandWithoutAStepRunHasNoTasks)
{
    for (const TBefehl befehl : AlleBefehle) {
        SCOPED_TRACE(Befehlsname(befehl));
        EXPECT_EQ(HatAufgaben(befehl), HatAblauf(befehl));
        if (!HatAblauf(befehl)) {
            EXPECT_THROW(Aufgabe({befehl, TStufe::Leicht, 1, 1, false}), rtl::Exception);
        }
    }
}

} // namespace
