/*
 * Fills a TErgebnis for a command: the algorithm writes the list, an observer or the final state
 * supplies the edges, trees and numbers, and a text function words the outcome. ListeGezeigt says
 * whether the list is a result to show, so a list can be filled and still not count as one.
 * Observers hold references to E and sometimes to the algorithm's state, so both are created
 * before the run. Entries in Kanten count from 1, and every observer starts its count at zero, so
 * it serves a single run.
 */
#include "graph/befehle/Ergebnis.h"

#include "graph/befehle/Startknoten.h"
#include "graph/modell/Kantenregeln.h"
#include "graph/verfahren/Dijkstra.h"
#include "graph/verfahren/Ergebnistexte.h"
#include "graph/verfahren/Eulerkreis.h"
#include "graph/verfahren/Eulerweg.h"
#include "graph/verfahren/Eulerwegtexte.h"
#include "graph/verfahren/HeldKarp.h"
#include "graph/verfahren/Rundreise.h"
#include "graph/verfahren/Spannbaum.h"
#include "graph/verfahren/Struktur.h"
#include "graph/verfahren/Traversierung.h"

#include <utility>

// Each command runs its algorithm with an observer that notes what the
// views need beside the list: the edge each entry stands for, and the
// numbers the algorithm computes on the way.

namespace {

// Node 1, where the commands other than Dijkstra start; 0 when there is none.
std::int32_t ErsterStart(const TGraph& G)
{
    return GenutzteKnoten(G) >= 1 ? 1 : 0;
}

// Notes degrees and steps for the Euler commands. Steps arrive with the names of their end nodes,
// which ErsterKnoten turns into the node numbers that E.Kanten holds.
struct TEulerergebnisbeobachter : TEulerbeobachter {
    TEulerergebnisbeobachter(const TGraph& G, TErgebnis& E) : G(G), E(E) {}

    void Grad(std::int32_t i, std::int32_t grad) { E.Grad[i] = grad; }

    void Schritt(std::int32_t k, char von, char nach)
    {
        E.Kanten[++Anzahl] = {k, ErsterKnoten(G, von), ErsterKnoten(G, nach)};
    }

    // The entries turn as the list does.
    void Drehung()
    {
        // Neighbour swaps carry the first entry to the end: a, b, c becomes b, a, c and then b, c,
        // a. With no entry or just one, nothing moves.
        for (std::int32_t i = 1; i < Anzahl; ++i)
            std::swap(E.Kanten[i], E.Kanten[i + 1]);
    }

    const TGraph& G;
    TErgebnis& E;
    std::int32_t Anzahl = 0;
};

// Numbers the search trees from 1. A root opens a new tree and later tree edges put their node
// into the latest one, so a root has to be reported before the edges below it.
struct TTraversierungsergebnisbeobachter : TTraversierungsbeobachter {
    TTraversierungsergebnisbeobachter(const TGraph& G, TErgebnis& E) : G(G), E(E) {}

    void Wurzel(std::int32_t i) { E.Baum[i] = ++E.Baeume; }

    void Baumkante(std::int32_t von, std::int32_t nach)
    {
        E.Kanten[++Anzahl] = Matrixeintrag(G, von, nach);
        E.Baum[nach] = E.Baeume;
    }

    const TGraph& G;
    TErgebnis& E;
    std::int32_t Anzahl = 0;
};

struct TKruskalergebnisbeobachter : TKruskalbeobachter {
    TKruskalergebnisbeobachter(const TKruskalzustand& Z, TErgebnis& E) : Z(Z), E(E) {}

    void Genommen(std::int32_t e)
    {
        // The event gives only an index into the algorithm's edge table, so Z must be the very
        // state the run works on.
        const TSpannkante& k = Z.Kanten.Kante[e];
        E.Kanten[++Anzahl] = {k.Kante, k.Von, k.Nach};
    }

    const TKruskalzustand& Z;
    TErgebnis& E;
    std::int32_t Anzahl = 0;
};

struct TPrimergebnisbeobachter : TPrimbeobachter {
    TPrimergebnisbeobachter(const TGraph& G, const TPrimzustand& Z, TErgebnis& E) : G(G), Z(Z), E(E) {}

    void Wurzel(std::int32_t v) { E.Baum[v] = ++E.Baeume; }

    void Aufnahme(std::int32_t v)
    {
        // The predecessor is read at the moment v is taken in, from the state of the running
        // algorithm.
        E.Kanten[++Anzahl] = Matrixeintrag(G, Z.Vorgaenger[v], v);
        E.Baum[v] = E.Baeume;
    }

    const TGraph& G;
    const TPrimzustand& Z;
    TErgebnis& E;
    std::int32_t Anzahl = 0;
};

// Either spanning tree, once its list and parts are in: the forest stays in
// the list for the picture where the text says there is no tree.
void Spannbaum(const TGraph& G, TErgebnis& E, std::int64_t gewicht)
{
    E.Text = SpannbaumText(G, E.Liste);
    // A tree needs at least two nodes and a single part. A lone node, or a forest of two parts,
    // keeps its weight but is not shown as a list.
    E.ListeGezeigt = GenutzteKnoten(G) >= 2 && E.Baeume == 1;
    if (GenutzteKnoten(G) >= 1)
        E.Gewicht = gewicht;
}

} // namespace

void ErgebnisEulerkreis(const TGraph& G, std::int32_t, TErgebnis& E)
{
    TEulerergebnisbeobachter B(G, E);
    beobachtet::FindeEulerkreis(G, E.Liste, B);
    // The list is checked after the run, because it alone does not tell whether it is a full
    // circuit.
    E.ListeGezeigt = IstEulerkreis(G, E.Liste);
    E.Text = EulerkreisText(G, E.Liste);
    E.Start = ErsterStart(G);
}

void ErgebnisEulerweg(const TGraph& G, std::int32_t, TErgebnis& E)
{
    TEulerergebnisbeobachter B(G, E);
    const TEulerweglage L = beobachtet::FindeEulerweg(G, E.Liste, B);
    E.ListeGezeigt = L.Existiert();
    E.Text = EulerwegText(L, E.Liste);
    // The walk need not begin at node 1, so the start comes from the first entry. An empty list
    // can still count as a walk; then the start falls back to node 1, or 0 without nodes.
    if (E.Liste.Anzahl > 0)
        E.Start = ErsterKnoten(G, E.Liste.Kanten[1].Von);
    else if (E.ListeGezeigt)
        E.Start = ErsterStart(G);
}

void ErgebnisExistenz(const TGraph& G, std::int32_t, TErgebnis& E)
{
    TEulerergebnisbeobachter B(G, E);
    E.MitGraden = true;
    E.Text = beobachtet::ExistiertEulerkreis(G, B) ? "Ja, es gibt einen Eulerkreis!"
                                                        : "Nein, es gibt keinen Eulerkreis!";
}

namespace {

template <class Behaelter, class Traversierung>
void Traversiere(const TGraph& G, TErgebnis& E, Traversierung traversierung)
{
    // The container type sets what the state keeps its waiting nodes in, and the function passed
    // in sets the search; the two must match.
    TTraversierungszustand<Behaelter> Z;
    TTraversierungsergebnisbeobachter B(G, E);
    traversierung(G, Z, E.Liste, B);
    E.ListeGezeigt = true;
    E.Text = PaarText(E.Liste, ", ");
    E.Start = ErsterStart(G);
}

// By dynamic programming: the same circuit as the search, in microseconds.
void Rundreise(const TGraph& G, TErgebnis& E, bool tsp, const char* keiner)
{
    const THeldKarp R = tsp ? HeldKarpTSP(G) : HeldKarpHamilton(G);
    // Stored before the early return, so the number is there even when no circuit exists.
    E.VollstaendigeWege = R.Wege;
    E.ListeGezeigt = R.Gefunden;
    if (R.Gefunden)
        beobachtet::Kreisliste(G, R.Pfad, G.KnotenAnzahl, E.Liste);
    E.Text = E.ListeGezeigt ? PaarText(E.Liste, "-") : std::string(keiner);
    if (!E.ListeGezeigt)
        return;
    const std::int32_t n = E.Liste.Anzahl;
    // The last node pairs with the first to close the circuit: for n = 4 the pairs are places 1-2,
    // 2-3, 3-4 and 4-1.
    for (std::int32_t i = 1; i <= n; ++i)
        E.Kanten[i] = Matrixeintrag(G, R.Pfad[i], R.Pfad[i < n ? i + 1 : 1]);
    E.Laenge = R.Laenge;
    E.Start = 1;
}

} // namespace

void ErgebnisDijkstra(const TGraph& G, std::int32_t Start, TErgebnis& E)
{
    // Must come first: the start is used by the run and then stored in E.
    PruefeStartknoten(G, Start);
    TDijkstrazustand Z;
    TDijkstrabeobachter ohne;
    beobachtet::Dijkstra(G, Start, Z, E.Liste, ohne);
    E.MitAbstaenden = true;
    E.ListeGezeigt = true;
    E.Text = PaarText(E.Liste, "-");
    E.Start = Start;
    std::int32_t eintrag = 0;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        E.Abstand[i] = Z.Abstand[i];
        if (i == Start)
            continue;
        const std::int32_t vor = Z.Vorgaenger[i];
        // The start gets no entry, so entry and node numbers drift apart: with start 2 of 4 nodes,
        // nodes 1, 3 and 4 fill entries 1, 2 and 3. A node without a predecessor (-1) still takes
        // its entry, with edge 0, so that the later ones keep their places.
        E.Kanten[++eintrag] = vor == -1 ? TErgebniskante{0, i, 0} : Vorgaengereintrag(G, i, vor);
    }
}

void ErgebnisAdjazenzliste(const TGraph& G, std::int32_t, TErgebnis& E)
{
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    E.Text = AdjazenzlisteText(G, M);
}

void ErgebnisTiefensuche(const TGraph& G, std::int32_t, TErgebnis& E)
{
    Traversiere<TAufrufe>(G, E, [](auto&... a) { beobachtet::Tiefensuche(a...); });
}

void ErgebnisTiefensucheMitStack(const TGraph& G, std::int32_t, TErgebnis& E)
{
    Traversiere<TStack>(G, E, [](auto&... a) { beobachtet::TiefensucheMitStack(a...); });
}

void ErgebnisBreitensucheMitQueue(const TGraph& G, std::int32_t, TErgebnis& E)
{
    Traversiere<TQueue>(G, E, [](auto&... a) { beobachtet::BreitensucheMitQueue(a...); });
}

void ErgebnisHamilton(const TGraph& G, std::int32_t, TErgebnis& E)
{
    Rundreise(G, E, false, "Es gibt keinen Hamiltonkreis");
}

void ErgebnisTSP(const TGraph& G, std::int32_t, TErgebnis& E)
{
    Rundreise(G, E, true, "Es gibt keine Rundreise");
}

void ErgebnisKruskal(const TGraph& G, std::int32_t, TErgebnis& E)
{
    TKruskalzustand Z;
    TKruskalergebnisbeobachter B(Z, E);
    beobachtet::Kruskal(G, Z, E.Liste, B);
    // A component is named by its lowest node, which comes first.
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        E.Baum[i] = Z.Komponente[i] == i ? ++E.Baeume : E.Baum[Z.Komponente[i]];
    // Comes after the numbering, since it tests E.Baeume. Components 1, 2, 1, 2 for nodes 1 to 4
    // become trees 1, 2, 1, 2 and a count of 2, so no spanning tree is shown.
    Spannbaum(G, E, Z.Gewicht);
}

void ErgebnisPrim(const TGraph& G, std::int32_t, TErgebnis& E)
{
    TPrimzustand Z;
    TPrimergebnisbeobachter B(G, Z, E);
    beobachtet::Prim(G, Z, E.Liste, B);
    Spannbaum(G, E, Z.Gewicht);
    E.Start = ErsterStart(G);
}

namespace {

// Notes tree edges only; the parts and sides are read from the finished state after the run.
struct TStrukturergebnisbeobachter : TStrukturbeobachter {
    TStrukturergebnisbeobachter(const TGraph& G, TErgebnis& E) : G(G), E(E) {}

    void Baumkante(std::int32_t von, std::int32_t nach) { E.Kanten[++Anzahl] = Matrixeintrag(G, von, nach); }

    const TGraph& G;
    TErgebnis& E;
    std::int32_t Anzahl = 0;
};

} // namespace

void ErgebnisKomponenten(const TGraph& G, std::int32_t, TErgebnis& E)
{
    TStrukturzustand Z;
    TStrukturergebnisbeobachter B(G, E);
    beobachtet::Zusammenhangskomponenten(G, Z, E.Liste, B);
    // The part number serves twice, as tree and as colour, so both counts are the same.
    E.Baeume = Z.Teile;
    E.MitFarben = true;
    E.Farben = Z.Teile;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        E.Baum[i] = E.Farbe[i] = Z.Teil[i];
    E.Text = KomponentenText(G, E.Baum, E.Baeume);
    E.Start = ErsterStart(G);
}

void ErgebnisBipartit(const TGraph& G, std::int32_t, TErgebnis& E)
{
    TStrukturzustand Z;
    TStrukturergebnisbeobachter B(G, E);
    const bool bipartit = beobachtet::Bipartit(G, Z, E.Liste, B);
    // Without two sides, the sides found up to the odd cycle, which stands
    // in the tree's place.
    E.MitFarben = true;
    // Two colours as soon as there is a node, even if one side stays empty.
    E.Farben = GenutzteKnoten(G) >= 1 ? 2 : 0;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        E.Farbe[i] = Z.Seite[i];
    // Overwrites entries from 1 on, so it must follow the run that noted the tree edges.
    // Neighbours in the cycle's list form the edges: 4 listed nodes give 3.
    if (!bipartit)
        for (std::int32_t i = 1; i < Z.Kreis.Anzahl; ++i)
            E.Kanten[i] = Matrixeintrag(G, Z.Kreis.Knoten[i], Z.Kreis.Knoten[i + 1]);
    E.Start = ErsterStart(G);
    E.Text = BipartitText(G, Z.Seite, bipartit);
}
