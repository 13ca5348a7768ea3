/*
 * Runs topological sorting and the search for strong components, stores the outcome in a TErgebnis
 * and words the facts about it. The Ergebnis functions call the algorithm with a local state and
 * observer, then copy what is shown later into E. The Fakten functions do not run the algorithm
 * again: they read places, arcs and component numbers back from E and take the arcs from a fresh
 * adjacency matrix of G. So E must have been filled by the matching Ergebnis function for the
 * same, unchanged graph.
 */
#include "graph/befehle/Ordnungsergebnis.h"

#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Ergebnistexte.h"
#include "graph/verfahren/Ordnung.h"
#include "graph/verfahren/Ordnungstexte.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"

#include <vector>

namespace {

using rtl::IntToStr;

std::string Zeilen(const std::vector<std::string>& saetze)
{
    std::string text;
    for (const std::string& s : saetze)
        text += (text.empty() ? "" : "\n") + s;
    return text;
}

// "A, C, B" by node numbers.
std::string Kommafolge(const TGraph& G, const std::vector<std::int32_t>& knoten)
{
    std::string text;
    for (const std::int32_t i : knoten)
        text += (text.empty() ? "" : ", ") + Name(G, i);
    return text;
}

} // namespace

void ErgebnisTopologisch(const TGraph& G, std::int32_t, TErgebnis& E)
{
    // Returns before E gets any places or arcs; FaktenTopologisch tests the same condition before
    // it reads them. If the conversion yields no value, the UTF-8 sentence itself is kept.
    if (!G.Gerichtet) {
        const std::string satz = NurFuerGerichtete("Topologische Sortierung");
        E.Text = rtl::Utf8ToAnsi(satz).value_or(satz);
        return;
    }
    TTopozustand Z;
    TTopobeobachter ohne;
    const bool sortiert = beobachtet::TopologischeSortierung(G, Z, E.Liste, ohne);
    E.MitPlaetzen = GenutzteKnoten(G) >= 1;
    // Place 0 marks a node that was not ordered; FaktenTopologisch relies on this to tell a full
    // order from a cycle.
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        E.Platz[i] = Z.Platz[i];
    // Neighbours in the node list become arcs, so Anzahl nodes give Anzahl - 1 arcs: 2, 5, 3 fills
    // Kanten[1] with 2 to 5 and Kanten[2] with 5 to 3. An empty list gives none.
    for (std::int32_t k = 1; k < Z.Kreis.Anzahl; ++k)
        E.Kanten[k] = Pfeileintrag(G, Z.Kreis.Knoten[k], Z.Kreis.Knoten[k + 1]);
    E.Text = TopologischText(G, Z.Reihenfolge, sortiert);
}

std::string FaktenTopologisch(const TGraph& G, const TErgebnis& E)
{
    const std::int32_t n = GenutzteKnoten(G);
    if (!G.Gerichtet)
        return "Eine topologische Sortierung ordnet die Knoten so, dass jeder Pfeil nach vorn zeigt; ohne Pfeile "
               "gibt es nichts zu ordnen.";
    if (n == 0)
        return "Der Graph hat keinen Knoten.";
    // Turns node-to-place into place-to-node. Places 2, 0, 1 for nodes 1 to 3 give {3, 1, 0} with
    // geordnet 2, and the resize cuts that to {3, 1}. This needs the places to run from 1 without
    // gaps, or a 0 would stay inside and a node be cut off.
    std::vector<std::int32_t> reihenfolge(static_cast<std::size_t>(n), 0), anfang;
    std::int32_t geordnet = 0;
    for (std::int32_t i = 1; i <= n; ++i)
        if (E.Platz[i] != 0) {
            reihenfolge[static_cast<std::size_t>(E.Platz[i] - 1)] = i;
            ++geordnet;
        }
    reihenfolge.resize(static_cast<std::size_t>(geordnet));
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    // Column i of the matrix holds the arcs into i; a node whose column has none could enter the
    // queue at the start.
    for (std::int32_t i = 1; i <= n; ++i) {
        bool hinein = false;
        for (std::int32_t j = 1; j <= n; ++j)
            hinein = hinein || beobachtet::IstPfeil(M, j, i);
        if (!hinein)
            anfang.push_back(i);
    }
    std::vector<std::string> saetze;
    saetze.push_back(anfang.empty() ? "In jeden Knoten führt ein Pfeil: die Queue ist von Anfang an leer."
                                    : "Ohne Pfeil hinein, am Anfang in der Queue: " + Kommafolge(G, anfang) + ".");
    // E carries no flag for a cycle: fewer ordered nodes than n is the sign.
    if (geordnet < n) {
        std::vector<std::int32_t> kreis;
        // The first arc gives both its ends, each later one just its far end, since it begins
        // where the one before stopped. Arcs 2 to 5 and 5 to 3 give 2, 5, 3.
        for (std::int32_t k = 1; k <= E.Liste.Anzahl; ++k) {
            if (k == 1)
                kreis.push_back(E.Kanten[k].Von);
            kreis.push_back(E.Kanten[k].Nach);
        }
        saetze.push_back("Kreis: " + Kreisfolge(G, kreis) + ".");
        saetze.push_back(geordnet == 0 ? "Kein Knoten ließ sich ordnen."
                                       : "Geordnet, bevor die Queue leer war: " + Kommafolge(G, reihenfolge) + ".");
        saetze.push_back("Ein Knoten auf einem Kreis verliert nie seinen letzten Pfeil hinein.");
    } else {
        saetze.push_back("Jeder Pfeil zeigt in der Reihenfolge nach vorn.");
        // One order only when each node has an arc to the next.
        bool einzig = true;
        // Neighbours in the order without an arc between them could swap: with only A to B and A
        // to C, the order A, B, C has no arc from B to C, so A, C, B is valid too. A single node
        // has no pair to test and einzig stays true.
        for (std::size_t k = 0; k + 1 < reihenfolge.size() && einzig; ++k)
            einzig = beobachtet::IstPfeil(M, reihenfolge[k], reihenfolge[k + 1]);
        saetze.push_back(einzig ? "Es ist die einzige topologische Sortierung: von jedem Knoten führt ein Pfeil "
                                  "zum nächsten."
                                : "Es gibt weitere topologische Sortierungen; bei Gleichstand nimmt die Queue die "
                                  "Knoten aufsteigend.");
    }
    return Zeilen(saetze);
}

void ErgebnisStark(const TGraph& G, std::int32_t, TErgebnis& E)
{
    TStarkzustand Z;
    TStarkbeobachter ohne;
    beobachtet::StarkeKomponenten(G, Z, ohne);
    // The search numbers the components in its own way; nummer maps those numbers to the order of
    // first nodes, so Baum and Farbe must go through it and not take Z.Teil directly.
    const TKnotenzahlen nummer = beobachtet::NachErstemKnoten(Z, GenutzteKnoten(G));
    E.MitFarben = true;
    E.Baeume = E.Farben = Z.Teile;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        E.Baum[i] = E.Farbe[i] = nummer[Z.Teil[i]];
    // The start passed in is ignored: node 1 stands in, or 0 when the graph has no node.
    E.Start = GenutzteKnoten(G) >= 1 ? 1 : 0;
    E.Text = StarkText(G, E.Baum, E.Baeume);
}

std::string FaktenStark(const TGraph& G, const TErgebnis& E)
{
    const std::int32_t n = GenutzteKnoten(G);
    if (n == 0)
        return "Der Graph hat keinen Knoten.";
    if (!G.Gerichtet)
        return "Der Graph hat keine Pfeile: jede Kante führt in beide Richtungen, seine starken "
               "Zusammenhangskomponenten sind also seine Teile, wie sie „Zusammenhangskomponenten“ findet.";
    std::vector<std::string> saetze{
        "In einer Komponente erreicht jeder Knoten jeden anderen entlang der Pfeile; zwischen zwei Komponenten "
        "führen Pfeile höchstens in eine Richtung."};
    std::vector<std::int32_t> allein;
    // A node is alone when no other node shares its Baum number; j == i is let through, as a node
    // always matches itself.
    for (std::int32_t i = 1; i <= n; ++i) {
        bool einzeln = true;
        for (std::int32_t j = 1; j <= n && einzeln; ++j)
            einzeln = j == i || E.Baum[j] != E.Baum[i];
        if (einzeln)
            allein.push_back(i);
    }
    // With just one component the sentence is left out, even if that component is a single node,
    // since there is nothing to set it apart from.
    if (E.Baeume > 1 && !allein.empty())
        saetze.push_back("Eine Komponente für sich allein: " + Kommafolge(G, allein) + ".");
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    // Counts ordered pairs, each at most once. With Baum 1, 1, 2 and arcs 1 to 2, 2 to 1 and 2 to
    // 3, only the last joins two components, so zwischen is 1.
    std::int32_t zwischen = 0;
    for (std::int32_t i = 1; i <= n; ++i)
        for (std::int32_t j = 1; j <= n; ++j)
            zwischen += beobachtet::IstPfeil(M, i, j) && E.Baum[i] != E.Baum[j] ? 1 : 0;
    if (E.Baeume > 1)
        saetze.push_back(zwischen == 0 ? "Kein Pfeil führt von einer Komponente in eine andere."
                                       : "Pfeile zwischen den Komponenten: " + IntToStr(zwischen) + ".");
    saetze.push_back("Die Komponenten findet Kosaraju mit zwei Tiefensuchen; sie stehen nach ihrem ersten Knoten "
                     "geordnet.");
    return Zeilen(saetze);
}
