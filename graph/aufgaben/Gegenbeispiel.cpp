/*
 * Tries claims about graph algorithms on seeded random graphs and keeps the smallest graph on
 * which a claim fails. The search turns each attempt's number into settings, builds the graph and
 * hands it to the check for the claim. That check runs the doubted command and compares its result
 * with an exact one computed another way. It answers with a German sentence, or with an empty
 * string where the claim holds, and the search takes any non-empty answer as a refutation.
 */
#include "graph/aufgaben/Gegenbeispiel.h"

#include "graph/befehle/Befehle.h"
#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/HeldKarp.h"
#include "rtl/Convert.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

namespace {

using rtl::IntToStr;

std::string NaechsterNachbarFehler(const TGraph& G)
{
    const THeldKarp kuerzeste = HeldKarpTSP(G);
    // Without a round trip there is no shortest length to compare with, so such a graph refutes
    // nothing.
    if (!kuerzeste.Gefunden)
        return {};
    const TErgebnis E = FuehreAus(TBefehl::NaechsterNachbar, G);
    // Where the rule gets stuck it finds nothing at all; the lesson here is
    // a tour that closes and is longer.
    if (!E.Laenge || *E.Laenge == kuerzeste.Laenge)
        return {};
    return "Der nächste Nachbar: " + IntToStr(*E.Laenge) + ", kürzeste Rundreise: " + IntToStr(kuerzeste.Laenge) + ".";
}

std::string GreedyFehler(const TGraph& G)
{
    const std::int32_t gierig = FuehreAus(TBefehl::FaerbenGreedy, G).Farben;
    const std::int32_t chromatisch = FuehreAus(TBefehl::ChromatischeZahl, G).Farben;
    // No colouring can use fewer colours than the chromatic number, so only a surplus counts. On
    // the path 1-3-4-2, greedy in order 1, 2, 3, 4 gives colours 1, 1, 2, 3, though two suffice.
    if (gierig <= chromatisch)
        return {};
    return "Gierig in der Reihenfolge der Knotenliste: " + Anzahl(gierig, "Farbe", "Farben") +
           ", die chromatische Zahl ist " + IntToStr(chromatisch) + ".";
}

// The lightest simple path from node 1 to every node over the matrix, by
// trying every one: with negative weights a walk could go round for ever.
void LeichtesteWege(const TAdjazenzmatrix& M, std::int32_t n, std::int32_t k, std::int64_t laenge,
                    std::vector<bool>& drin, std::vector<std::int64_t>& beste)
{
    // Each call stands for one simple path ending at k, so the paths to nodes on the way are
    // measured too.
    beste[static_cast<std::size_t>(k)] = std::min(beste[static_cast<std::size_t>(k)], laenge);
    for (std::int32_t j = 1; j <= n; ++j)
        if (!drin[static_cast<std::size_t>(j)] && IstDijkstrakante(M[k][j])) {
            drin[static_cast<std::size_t>(j)] = true;
            LeichtesteWege(M, n, j, laenge + M[k][j], drin, beste);
            // Backtracking: j is freed again so that other paths may pass through it. The caller
            // must have marked the start node itself.
            drin[static_cast<std::size_t>(j)] = false;
        }
}

std::string DijkstraFehler(const TGraph& G)
{
    const std::int32_t n = GenutzteKnoten(G);
    const TErgebnis E = FuehreAus(TBefehl::Dijkstra, G, 1);
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    std::vector<bool> drin(static_cast<std::size_t>(n) + 1, false);
    // A node no path reaches keeps the maximum, which is never below Dijkstra's distance, so it is
    // not reported.
    std::vector<std::int64_t> beste(static_cast<std::size_t>(n) + 1, std::numeric_limits<std::int64_t>::max());
    drin[1] = true;
    LeichtesteWege(M, n, 1, 0, drin, beste);
    // With edges 1-2 of 2, 1-3 of 4 and 3-2 of -3, the way over 3 costs 1, less than the 2 at
    // which node 2 was settled first.
    for (std::int32_t i = 2; i <= n; ++i)
        if (beste[static_cast<std::size_t>(i)] < E.Abstand[i])
            return "Dijkstra gibt " + Name(G, i) + " die Entfernung " + Entfernung(E.Abstand[i]) + ", aber ein Weg von " +
                   Name(G, 1) + " dorthin ist nur " + IntToStr(beste[static_cast<std::size_t>(i)]) + " lang.";
    return {};
}

std::string TiefensucheFehler(const TGraph& G)
{
    const std::int32_t n = GenutzteKnoten(G);
    const TErgebnis E = FuehreAus(TBefehl::Tiefensuche, G);
    // The depth of each node in the search's tree, and by breadth first
    // the fewest edges from node 1.
    std::vector<std::int32_t> tiefe(static_cast<std::size_t>(n) + 1, -1), wenigste = tiefe;
    tiefe[1] = 0;
    // A parent's depth must be known before its child's, so this relies on the edges standing in
    // the order of the search.
    for (std::int32_t k = 1; k <= E.Liste.Anzahl; ++k) {
        const TErgebniskante& e = E.Kanten[k];
        if (e.Von >= 1 && e.Nach >= 1 && tiefe[static_cast<std::size_t>(e.Von)] >= 0)
            tiefe[static_cast<std::size_t>(e.Nach)] = tiefe[static_cast<std::size_t>(e.Von)] + 1;
    }
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    std::vector<std::int32_t> schlange{1};
    wenigste[1] = 0;
    // The queue grows while it is read, hence the index and the size asked for anew each round;
    // push_back may move the elements.
    for (std::size_t s = 0; s < schlange.size(); ++s)
        for (std::int32_t j = 1; j <= n; ++j)
            if (wenigste[static_cast<std::size_t>(j)] < 0 && IstMatrixkante(M[schlange[s]][j])) {
                wenigste[static_cast<std::size_t>(j)] = wenigste[static_cast<std::size_t>(schlange[s])] + 1;
                schlange.push_back(j);
            }
    // In a triangle the search goes 1-2-3 and reaches node 3 at depth 2, while one edge is enough.
    // A node the search did not reach has depth -1 and never counts.
    for (std::int32_t i = 2; i <= n; ++i)
        if (tiefe[static_cast<std::size_t>(i)] > wenigste[static_cast<std::size_t>(i)] && wenigste[static_cast<std::size_t>(i)] >= 0)
            return "Die Tiefensuche erreicht " + Name(G, i) + " über " +
                   Anzahl(tiefe[static_cast<std::size_t>(i)], "Kante", "Kanten") + ", es geht mit " +
                   IntToStr(wenigste[static_cast<std::size_t>(i)]) + ".";
    return {};
}

// Serves only as the last part of the size key; with negative weights the sum can fall below zero.
std::int64_t Gesamtgewicht(const TGraph& G)
{
    std::int64_t summe = 0;
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
        summe += G.Kanten[k].Gewicht;
    return summe;
}

} // namespace

std::string Widerlegung(TBehauptung behauptung, const TGraph& G)
{
    switch (behauptung) {
    case TBehauptung::NaechsterNachbar:
        return NaechsterNachbarFehler(G);
    case TBehauptung::Greedyfarben:
        return GreedyFehler(G);
    case TBehauptung::DijkstraNegativ:
        return DijkstraFehler(G);
    case TBehauptung::TiefensucheKuerzeste:
        return TiefensucheFehler(G);
    }
    // Reached only by a value outside the enumeration.
    return {};
}

TZufallsvorgabe Gegenbeispielvorgabe(TBehauptung behauptung, std::int32_t versuch)
{
    // The result is dereferenced unchecked, so every claim needs its row in Behauptungen.
    const TBehauptungsart& art = *std::find_if(std::begin(Behauptungen), std::end(Behauptungen),
                                               [&](const TBehauptungsart& a) { return a.Behauptung == behauptung; });
    // Sizes by turns, from a tree to all pairs, each with a seed of its own.
    TZufallsvorgabe v;
    v.Knoten = 3 + versuch % 5;
    // The node count changes with every attempt, the edge count after every five. Attempt 17 has 5
    // nodes and 4 + 3 % 7 = 7 edges.
    v.Kanten = v.Knoten - 1 + (versuch / 5) % (Paare(v.Knoten) - v.Knoten + 2);
    v.GewichtVon = art.GewichtVon;
    v.GewichtBis = art.GewichtBis;
    v.Zusammenhaengend = true;
    v.Startwert = static_cast<std::uint32_t>(versuch + 1);
    return v;
}

TGegenbeispiel SucheGegenbeispiel(TBehauptung behauptung)
{
    TGegenbeispiel bestes;
    std::tuple<std::int32_t, std::int32_t, std::int64_t> schluessel{};
    for (std::int32_t versuch = 0; versuch < Gegenbeispielversuche; ++versuch) {
        const TListen listen = Zufallsgraph(Gegenbeispielvorgabe(behauptung, versuch));
        const TGraph G = GraphAusListen(listen);
        const auto neu = std::make_tuple(GenutzteKnoten(G), GenutzteKanten(G), Gesamtgewicht(G));
        // Tuples compare from left to right, so (4, 5, 20) beats (4, 6, 9). An equal key is
        // skipped too, which keeps the earlier graph, and the costly check runs only for graphs
        // that would win.
        if (bestes.Gefunden && neu >= schluessel)
            continue;
        if (std::string satz = Widerlegung(behauptung, G); !satz.empty()) {
            bestes = {true, listen, std::move(satz)};
            schluessel = neu;
        }
    }
    if (!bestes.Gefunden) {
        const TBehauptungsart& art = *std::find_if(std::begin(Behauptungen), std::end(Behauptungen),
                                                   [&](const TBehauptungsart& a) { return a.Behauptung == behauptung; });
        bestes.Satz = "Unter den " + IntToStr(Gegenbeispielversuche) + " versuchten Graphen widerlegt keiner die "
                      "Behauptung: " + std::string(art.Satz);
    }
    return bestes;
}
