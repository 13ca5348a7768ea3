#include "graph/befehle/Fakten.h"

#include "graph/verfahren/Eulerweg.h"
#include "graph/verfahren/Eulerwegtexte.h"

#include "graph/verfahren/Dijkstra.h"
#include "graph/verfahren/Ergebnistexte.h"
#include "graph/verfahren/Spannbaum.h"
#include "graph/modell/Kantenregeln.h"
#include "graph/modell/Grundtexte.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <vector>

namespace {

using TSaetze = std::vector<std::string>;
using TTeile = std::vector<std::string>;

using rtl::IntToStr;

// "A, B, C"; a long list names its first entries and counts the rest.
std::string Aufzaehlung(const TTeile& teile)
{
    // With 15 parts the first 12 are written out, followed by " und 3 weitere". Exactly 12 parts
    // get no such ending.
    constexpr std::size_t Hoechstens = 12;
    std::string text;
    for (std::size_t i = 0; i < teile.size() && i < Hoechstens; ++i)
        text += (i > 0 ? ", " : "") + teile[i];
    if (teile.size() > Hoechstens)
        text += " und " + IntToStr(static_cast<std::int64_t>(teile.size() - Hoechstens)) + " weitere";
    return text;
}

// "Ungeraden Grad hat: A (1)." or "Ungeraden Grad haben: B (3), C (3)."
std::string Liste(const std::string& wer, const TTeile& teile)
{
    // An empty list would give a sentence without any names, so the callers ask first whether
    // there is something to list.
    return wer + (teile.size() == 1 ? " hat: " : " haben: ") + Aufzaehlung(teile) + ".";
}

std::string MitZahl(char name, std::int64_t zahl)
{
    return Name(name) + " (" + IntToStr(zahl) + ")";
}

// A name at several positions of the node list is named once, at the first.
bool ErsteStelle(const TGraph& G, std::int32_t i)
{
    // ErsterKnoten gives the first position that bears the name. For the names A, B, A, positions
    // 1 and 2 pass and position 3 does not.
    return ErsterKnoten(G, G.Knoten[i]) == i;
}

bool HatKante(const TGraph& G, char name)
{
    // Looks at the edge's ends alone, so an edge counts here even if its weight keeps it out of
    // the matrix.
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
        if (Beruehrt(G.Kanten[k], name))
            return true;
    return false;
}

bool HatSchleife(const TGraph& G, char name)
{
    // An edge that joins a name with itself is a loop, which is why the name is passed for both
    // ends.
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
        if (Verbindet(G.Kanten[k], name, name))
            return true;
    return false;
}

// The Euler construction walks by names: the names of the node list, then
// those that only edges give, each once.
std::vector<char> Namen(const TGraph& G)
{
    // Keeps the order of first appearance, which is also the order in which the sentences list the
    // names. Nodes A, B with the edges B-C and A-C give A, B, C.
    std::vector<char> namen;
    const auto dazu = [&](char name) {
        if (std::find(namen.begin(), namen.end(), name) == namen.end())
            namen.push_back(name);
    };
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        dazu(G.Knoten[i]);
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k) {
        dazu(G.Kanten[k].Von);
        dazu(G.Kanten[k].Nach);
    }
    return namen;
}

// The ends of edges at a name, as a walk through it uses them: a loop
// leaves and enters, so it counts twice.
std::int32_t Kantenenden(const TGraph& G, char name)
{
    std::int32_t enden = 0;
    // Both ends are tested separately, so a loop A-A adds 2 to A and an edge A-B adds 1. Only the
    // parity decides whether a walk can leave as often as it enters.
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
        enden += (G.Kanten[k].Von == name ? 1 : 0) + (G.Kanten[k].Nach == name ? 1 : 0);
    return enden;
}

// The parts of the edge table: edges hang together where they share a name,
// whatever their weight.
class TKantenteile {
public:
    explicit TKantenteile(const TGraph& G) : G_(G)
    {
        // Each name must start as its own root before the edges join them. The edges A-B, B-C and
        // D-E then link A to B, B to C and D to E, which leaves the roots C and E. Joining two
        // names of the same part sets a root to itself and changes nothing.
        std::iota(teil_.begin(), teil_.end(), 0);
        for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
            teil_[Wurzel(G.Kanten[k].Von)] = Wurzel(G.Kanten[k].Nach);
    }

    bool Verbunden(char a, char b) const { return Wurzel(a) == Wurzel(b); }

    std::int32_t Anzahl() const
    {
        // Only roots reached from an edge are counted, so a node without edges forms no part here
        // and an edge table without entries gives 0. Looking at one end is enough, as both ends
        // share a root.
        std::array<bool, 256> gezaehlt{};
        std::int32_t anzahl = 0;
        for (std::int32_t k = 1; k <= GenutzteKanten(G_); ++k) {
            const unsigned char w = Wurzel(G_.Kanten[k].Von);
            if (!gezaehlt[w]) {
                gezaehlt[w] = true;
                ++anzahl;
            }
        }
        return anzahl;
    }

private:
    unsigned char Wurzel(char name) const
    {
        // The cast matters where char is signed: a name above 127 would otherwise be a negative
        // index.
        unsigned char w = static_cast<unsigned char>(name);
        while (teil_[w] != w)
            w = teil_[w];
        return w;
    }

    const TGraph& G_;
    std::array<unsigned char, 256> teil_;
};

// The neighbours of node i by the matrix rule, other than i itself.
std::int32_t Nachbarn(const TAdjazenzmatrix& M, std::int32_t n, std::int32_t i)
{
    // Counts positions and not edges, so parallel edges to the same neighbour add 1 altogether,
    // and a loop adds nothing.
    std::int32_t anzahl = 0;
    for (std::int32_t j = 1; j <= n; ++j)
        if (j != i && IstMatrixkante(M[i][j]))
            ++anzahl;
    return anzahl;
}

// The parts of the graph that the matrix rule joins, numbered as the
// traversals number their trees: the part of node 1 is 1.
std::int32_t Matrixteile(const TAdjazenzmatrix& M, std::int32_t n, rtl::OneBasedArray<std::int32_t, MaxKnoten>& teil)
{
    // Roots are tried in ascending order, so each part is numbered by its lowest node. With edges
    // 1-3 and 2-4, nodes 1 to 4 get the parts 1, 2, 1, 2.
    std::int32_t anzahl = 0;
    teil.Fill(0);
    for (std::int32_t wurzel = 1; wurzel <= n; ++wurzel) {
        if (teil[wurzel] != 0)
            continue;
        teil[wurzel] = ++anzahl;
        std::vector<std::int32_t> offen{wurzel};
        while (!offen.empty()) {
            const std::int32_t p = offen.back();
            offen.pop_back();
            for (std::int32_t j = 1; j <= n; ++j) {
                if (teil[j] == 0 && IstMatrixkante(M[p][j])) {
                    // The node is marked when it is put on the stack, not when it is taken off, so
                    // it cannot be put there twice.
                    teil[j] = anzahl;
                    offen.push_back(j);
                }
            }
        }
    }
    return anzahl;
}

// An edge that an edge listed later between the same two names hides from
// the matrix; loops aside.
bool Verdeckt(const TGraph& G, std::int32_t k)
{
    const TKante& kante = G.Kanten[k];
    if (kante.Von == kante.Nach)
        return false;
    for (std::int32_t spaeter = k + 1; spaeter <= GenutzteKanten(G); ++spaeter)
        if (Verbindet(G.Kanten[spaeter], kante.Von, kante.Nach))
            return true;
    return false;
}

// Which edges the traversals and round trips take, when the graph has one
// that they do not by its weight; the spanning trees say it also where a
// parallel edge is hidden, as its weight would change the tree.
void Matrixregel(const TGraph& G, TSaetze& saetze, bool auchParallele = false)
{
    // The first edge that calls for the rule is enough, and the function returns there so that the
    // sentence appears once. A graph whose edges all follow the rule gets no sentence.
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k) {
        if (Kantenart(G.Kanten[k].Gewicht) != TKantenart::Kante || (auchParallele && Verdeckt(G, k))) {
            saetze.push_back("Als Kante zählt hier nur ein Gewicht von 1 bis " + IntToStr(SchwersteKante)
                             + ", und von mehreren Kanten zwischen zwei Knoten die zuletzt aufgeführte.");
            return;
        }
    }
}

// The nodes outside node 1's part, and how many parts there are. Nodes of
// the same name share their edges, so they lie in one part, except where
// they have no edge at all: a node named like one in node 1's part is then
// named by its line.
void Getrennt(const TGraph& G, const rtl::OneBasedArray<std::int32_t, MaxKnoten>& teil, std::int32_t teile,
              TSaetze& saetze)
{
    const std::int32_t n = GenutzteKnoten(G);
    // Tells whether some node of this name lies in node 1's part. Naming a far node by the bare
    // name would then contradict the sentence, so it gets its line number as well.
    const auto erreicht = [&](char name) {
        for (std::int32_t i = 1; i <= n; ++i)
            if (teil[i] == 1 && G.Knoten[i] == name)
                return true;
        return false;
    };
    TTeile fern;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (teil[i] == 1)
            continue;
        const std::string name = erreicht(G.Knoten[i]) ? Name(G.Knoten[i]) + " (Zeile " + IntToStr(i) + ")"
                                                       : Name(G.Knoten[i]);
        // Several far nodes may share a name, which is listed once. Names with a line number
        // differ from each other and all stay.
        if (std::find(fern.begin(), fern.end(), name) == fern.end())
            fern.push_back(name);
    }
    // Node 1 is read here without a test, so the caller must have at least one node; the callers
    // come here only when there are two parts or more.
    saetze.push_back("Von " + Name(G.Knoten[1]) + " aus nicht erreichbar: " + Aufzaehlung(fern) + ".");
    saetze.push_back("Der Graph zerfällt in " + IntToStr(teile) + " Teile.");
}

// Why "Finde Eulerkreis" may find no circuit where the degree test says
// yes: the edges fall apart (arcs: also without their direction), or node 1
// has none. Along the arcs it also says when they hang together.
void Zusammenhang(const TGraph& G, TSaetze& saetze)
{
    const bool pfeile = G.Gerichtet;
    const std::int32_t teile = TKantenteile(G).Anzahl();
    if (teile > 1)
        saetze.push_back((pfeile ? "Die Pfeile bilden auch ohne ihre Richtung " : "Die Kanten bilden ") + IntToStr(teile)
                         + " getrennte Teile; darauf achtet die Prüfung nicht, und „Finde Eulerkreis“ findet "
                           "deshalb keinen Eulerkreis.");
    else if (teile == 1 && !HatKante(G, G.Knoten[1]))
        saetze.push_back("„Finde Eulerkreis“ beginnt beim ersten Knoten " + Name(G.Knoten[1])
                         + (pfeile ? ", an dem kein Pfeil liegt" : ", der keine Kante hat")
                         + ", und findet deshalb keinen Eulerkreis.");
    else if (teile == 1 && pfeile)
        saetze.push_back("Die Pfeile hängen ohne ihre Richtung zusammen.");
}

// "A (0/1)": the arcs into a name and out of it.
std::string MitPfeilen(char name, const TGraph& G)
{
    std::int32_t ein = 0, aus = 0;
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k) {
        ein += G.Kanten[k].Nach == name ? 1 : 0;
        aus += G.Kanten[k].Von == name ? 1 : 0;
    }
    return Name(name) + " (" + IntToStr(ein) + "/" + IntToStr(aus) + ")";
}

bool Ausgeglichen(char name, const TGraph& G)
{
    std::int32_t bilanz = 0;
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
        bilanz += (G.Kanten[k].Von == name ? 1 : 0) - (G.Kanten[k].Nach == name ? 1 : 0);
    return bilanz == 0;
}

// The sentences on the arcs' in- and out-degrees where the Euler family
// follows them: the unbalanced names of the node list, or all balanced.
void Pfeilbilanz(const TGraph& G, const std::vector<char>& namen, TSaetze& saetze)
{
    TTeile alle, ungleich;
    for (const char name : namen) {
        alle.push_back(MitPfeilen(name, G));
        if (!Ausgeglichen(name, G))
            ungleich.push_back(alle.back());
    }
    if (ungleich.empty())
        saetze.push_back("Bei jedem Knoten führen gleich viele Pfeile hinein wie hinaus (hinein/hinaus): " +
                         Aufzaehlung(alle) + ".");
    else
        saetze.push_back("Eingrad und Ausgrad (hinein/hinaus) unterscheiden sich bei: " + Aufzaehlung(ungleich) + ".");
}

// The names of the node list, each once.
std::vector<char> Knotennamen(const TGraph& G)
{
    std::vector<char> namen;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        if (ErsteStelle(G, i))
            namen.push_back(G.Knoten[i]);
    return namen;
}

// What the degree test looked at along the arcs, and why "Finde Eulerkreis"
// may find none all the same.
TSaetze ExistenzGerichtet(const TGraph& G)
{
    TSaetze saetze;
    Pfeilbilanz(G, Knotennamen(G), saetze);
    bool ausgeglichen = true, schleife = false;
    for (const char name : Knotennamen(G)) {
        ausgeglichen = ausgeglichen && Ausgeglichen(name, G);
        schleife = schleife || HatSchleife(G, name);
    }
    if (!ausgeglichen) {
        if (std::string weg = EulerwegSatz(G); !weg.empty())
            saetze.push_back(std::move(weg));
    } else {
        Zusammenhang(G, saetze);
    }
    if (schleife)
        saetze.push_back("Eine Schlinge zählt dabei als ein Pfeil hinaus und einer hinein.");
    return saetze;
}

TSaetze Existenz(const TGraph& G, const TErgebnis& E)
{
    const std::int32_t n = GenutzteKnoten(G);
    if (n == 0)
        return {"Die Liste der Knoten ist leer, also hat kein Knoten ungeraden Grad."};
    if (G.Gerichtet)
        return ExistenzGerichtet(G);

    TTeile alle, ungerade;
    bool schleife = false;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!ErsteStelle(G, i))
            continue;
        alle.push_back(MitZahl(G.Knoten[i], E.Grad[i]));
        if (E.Grad[i] % 2 != 0)
            ungerade.push_back(alle.back());
        schleife = schleife || HatSchleife(G, G.Knoten[i]);
    }

    TSaetze saetze;
    if (!ungerade.empty()) {
        saetze.push_back(Liste("Ungeraden Grad", ungerade));
        if (std::string weg = EulerwegSatz(G); !weg.empty())
            saetze.push_back(std::move(weg));
    } else {
        saetze.push_back("Jeder Knoten hat geraden Grad: " + Aufzaehlung(alle) + ".");
        Zusammenhang(G, saetze);
    }
    if (schleife)
        saetze.push_back("Eine Kante von einem Knoten zu sich selbst zählt dabei doppelt.");
    return saetze;
}

TSaetze Eulerkreis(const TGraph& G, const TErgebnis& E)
{
    const std::int32_t m = GenutzteKanten(G);
    const bool pfeile = G.Gerichtet;
    if (E.ListeGezeigt) {
        if (m == 0)
            return {pfeile ? "Der Graph hat keinen Pfeil, der Eulerkreis ist leer."
                           : "Der Graph hat keine Kante, der Eulerkreis ist leer."};
        if (m == 1)
            return {pfeile ? "Der Eulerkreis besteht aus dem einen Pfeil." : "Der Eulerkreis besteht aus der einen Kante."};
        return {pfeile ? "Der Eulerkreis geht jeden der " + IntToStr(m) + " Pfeile genau einmal in seiner Richtung."
                       : "Der Eulerkreis benutzt jede der " + IntToStr(m) + " Kanten genau einmal."};
    }

    // The construction starts at the first node and walks by names.
    if (GenutzteKnoten(G) == 0)
        return {"Die Liste der Knoten ist leer, es gibt keinen ersten Knoten, bei dem der Eulerkreis beginnen kann."};
    const char erster = G.Knoten[1];
    if (!HatKante(G, erster))
        return {"Der erste Knoten " + Name(erster) + (pfeile ? " liegt an keinem Pfeil" : " hat keine Kante") +
                ", und bei ihm beginnt der Eulerkreis."};

    TSaetze saetze;
    if (pfeile) {
        std::vector<char> ungleich;
        for (const char name : Namen(G))
            if (!Ausgeglichen(name, G))
                ungleich.push_back(name);
        if (!ungleich.empty())
            Pfeilbilanz(G, ungleich, saetze);
    } else {
        TTeile ungerade;
        bool schleife = false;
        for (char name : Namen(G)) {
            const std::int32_t enden = Kantenenden(G, name);
            if (enden % 2 != 0) {
                ungerade.push_back(MitZahl(name, enden));
                schleife = schleife || HatSchleife(G, name);
            }
        }
        if (!ungerade.empty())
            saetze.push_back(Liste("Ungeraden Grad", ungerade));
        if (schleife)
            saetze.push_back("Eine Kante von einem Knoten zu sich selbst zählt hier doppelt.");
    }

    const TKantenteile teile(G);
    TTeile fern;
    for (std::int32_t k = 1; k <= m; ++k)
        if (!teile.Verbunden(G.Kanten[k].Von, erster))
            fern.push_back(Name(G.Kanten[k].Von) + Name(G.Kanten[k].Nach));
    if (!fern.empty() && pfeile)
        saetze.push_back("Auch ohne ihre Richtung hängen nicht alle Pfeile am ersten Knoten " + Name(erster) + ": "
                         + Aufzaehlung(fern) + ".");
    else if (!fern.empty())
        saetze.push_back("Vom ersten Knoten " + Name(erster) + " aus nicht erreichbar "
                         + (fern.size() == 1 ? "ist die Kante " : "sind die Kanten ") + Aufzaehlung(fern) + ".");
    return saetze;
}

TSaetze Traversierung(const TGraph& G, const TErgebnis& E)
{
    const std::int32_t n = GenutzteKnoten(G);
    if (n == 0)
        return {"Der Graph hat keinen Knoten."};
    const std::string entlang = G.Gerichtet ? " entlang der Pfeile" : "";
    if (E.Baeume <= 1)
        return {n == 1   ? Name(G.Knoten[1]) + " ist der einzige Knoten."
                : n == 2 ? "Von " + Name(G.Knoten[1]) + " aus sind beide Knoten" + entlang + " erreichbar."
                         : "Von " + Name(G.Knoten[1]) + " aus sind alle " + IntToStr(n) + " Knoten" + entlang +
                               " erreichbar."};
    TSaetze saetze;
    if (G.Gerichtet) {
        // The trees are no parts here: a later tree may have arcs into an
        // earlier one, only none lead out of the visited nodes.
        for (std::int32_t i = 1, bisher = 1; i <= n; ++i) {
            if (E.Baum[i] <= bisher)
                continue;
            bisher = E.Baum[i];
            const std::string name = Name(G.Knoten[i]);
            saetze.push_back("Neubeginn bei " + name + ": kein Pfeil führt von den besuchten Knoten zu " + name + ".");
        }
        Matrixregel(G, saetze);
        return saetze;
    }
    Getrennt(G, E.Baum, E.Baeume, saetze);
    Matrixregel(G, saetze);
    return saetze;
}

// How many complete paths from the first node there are when none closes,
// along the edges or along the arcs.
std::string Wegesatz(const std::string& erster, std::int64_t wege, bool pfeile)
{
    const std::string entlang = pfeile ? " entlang der Pfeile" : "";
    if (wege == 0)
        return "Kein Weg von " + erster + " aus führt" + entlang + " durch alle Knoten.";
    if (wege == 1)
        return "Von " + erster + " aus führt ein Weg" + entlang + " durch alle Knoten, doch von seinem Ende führt " +
               (pfeile ? "kein Pfeil" : "keine Kante") + " zurück zu " + erster + ".";
    return "Von " + erster + " aus führen " + IntToStr(wege) + " Wege" + entlang +
           " durch alle Knoten, doch von keinem Ende führt " + (pfeile ? "ein Pfeil" : "eine Kante") + " zurück zu " +
           erster + ".";
}

// On a directed graph a round trip follows the arcs: it needs an arc into
// and one out of every node, and a circuit and its reverse are two.
TSaetze RundreiseGerichtet(const TGraph& G, const TErgebnis& E, bool tsp, const TAdjazenzmatrix& M)
{
    const std::int32_t n = GenutzteKnoten(G);
    const std::string Ein = tsp ? "Eine Rundreise" : "Ein Hamiltonkreis";
    const std::string erster = Name(G.Knoten[1]);
    TSaetze saetze;
    if (n == 1) {
        saetze.push_back("Bei nur einem Knoten braucht " + std::string(tsp ? "eine Rundreise" : "ein Hamiltonkreis") +
                         " einen Pfeil von " + erster + " zu sich selbst.");
        return saetze;
    }
    TTeile ohneEin, ohneAus;
    for (std::int32_t i = 1; i <= n; ++i) {
        bool ein = false, aus = false;
        for (std::int32_t j = 1; j <= n; ++j) {
            ein = ein || (j != i && IstMatrixkante(M[j][i]));
            aus = aus || (j != i && IstMatrixkante(M[i][j]));
        }
        if (ErsteStelle(G, i)) {
            if (!ein)
                ohneEin.push_back(Name(G.Knoten[i]));
            if (!aus)
                ohneAus.push_back(Name(G.Knoten[i]));
        }
    }
    if (!ohneEin.empty())
        saetze.push_back(Ein + " braucht an jedem Knoten einen Pfeil hinein; keiner führt in "
                         + Aufzaehlung(ohneEin) + ".");
    if (!ohneAus.empty())
        saetze.push_back(Ein + " braucht an jedem Knoten einen Pfeil hinaus; keiner führt aus "
                         + Aufzaehlung(ohneAus) + ".");
    if (saetze.empty())
        saetze.push_back(Wegesatz(erster, E.VollstaendigeWege, true));
    return saetze;
}

TSaetze Rundreise(const TGraph& G, const TErgebnis& E, bool tsp)
{
    if (E.ListeGezeigt && E.Laenge) {
        TSaetze saetze{(tsp ? "Gesamtlänge der Rundreise: " : "Gesamtlänge des Hamiltonkreises: ") + IntToStr(*E.Laenge) + "."};
        if (G.Gerichtet)
            saetze.push_back(tsp ? "Die Rundreise folgt den Pfeilen; in Gegenrichtung wäre sie eine andere, die es "
                                   "nicht geben muss."
                                 : "Der Hamiltonkreis folgt den Pfeilen; in Gegenrichtung wäre er ein anderer, den es "
                                   "nicht geben muss.");
        return saetze;
    }

    const std::int32_t n = GenutzteKnoten(G);
    if (n == 0)
        return {"Der Graph hat keinen Knoten."};
    const std::string ein = tsp ? "eine Rundreise" : "ein Hamiltonkreis";
    const std::string Ein = tsp ? "Eine Rundreise" : "Ein Hamiltonkreis";
    const std::string erster = Name(G.Knoten[1]);
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);

    TSaetze saetze;
    if (G.Gerichtet) {
        saetze = RundreiseGerichtet(G, E, tsp, M);
    } else if (n == 1) {
        saetze.push_back("Bei nur einem Knoten braucht " + ein + " eine Kante von " + erster + " zu sich selbst.");
    } else if (n == 2) {
        saetze.push_back(erster + " und " + Name(G.Knoten[2]) + " sind durch keine Kante verbunden.");
    } else {
        TTeile wenige;
        for (std::int32_t i = 1; i <= n; ++i) {
            const std::int32_t nachbarn = Nachbarn(M, n, i);
            if (nachbarn < 2 && ErsteStelle(G, i))
                wenige.push_back(MitZahl(G.Knoten[i], nachbarn));
        }
        if (!wenige.empty())
            saetze.push_back(Ein + " braucht an jedem Knoten zwei Nachbarn; weniger "
                             + (wenige.size() == 1 ? "hat: " : "haben: ") + Aufzaehlung(wenige) + ".");
        rtl::OneBasedArray<std::int32_t, MaxKnoten> teil;
        const std::int32_t teile = Matrixteile(M, n, teil);
        if (teile > 1)
            Getrennt(G, teil, teile, saetze);
        if (saetze.empty()) {
            // Every complete path was followed; none closes to node 1.
            saetze.push_back(Wegesatz(erster, E.VollstaendigeWege, false));
        }
    }
    Matrixregel(G, saetze);
    return saetze;
}

TSaetze Dijkstra(const TGraph& G, const TErgebnis& E)
{
    const std::int32_t n = GenutzteKnoten(G);
    if (E.Start < 1 || E.Start > n)
        return {};
    const std::string start = Name(G.Knoten[E.Start]);
    if (n == 1)
        return {start + " ist der einzige Knoten."};

    TTeile nah, fern;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (i == E.Start)
            continue;
        if (E.Abstand[i] < Unendlich)
            nah.push_back(Name(G.Knoten[i]) + " " + IntToStr(E.Abstand[i]));
        else
            fern.push_back(Name(G.Knoten[i]));
    }
    TSaetze saetze;
    if (!nah.empty())
        saetze.push_back("Entfernungen von " + start + ": " + Aufzaehlung(nah) + ".");
    if (!fern.empty())
        saetze.push_back("Von " + start + (G.Gerichtet ? " aus entlang der Pfeile" : " aus") +
                         " nicht erreichbar (Vorgänger „" + Name(KeinVorgaenger)
                         + "“): " + Aufzaehlung(fern) + ".");
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k) {
        if (Kantenart(G.Kanten[k].Gewicht) == TKantenart::Negativ) {
            saetze.push_back("Für negative Gewichte ist Dijkstra nicht gemacht; die Entfernungen können dann falsch sein.");
            break;
        }
    }
    return saetze;
}

// The weight, the forest where the graph falls apart, whether the tree is
// the only one of its weight, and which edges count.
TSaetze Spannbaum(const TGraph& G, const TErgebnis& E)
{
    const std::int32_t n = GenutzteKnoten(G);
    if (n == 0 || !E.Gewicht)
        return {"Der Graph hat keinen Knoten."};
    TSaetze saetze;
    const bool wald = E.Baeume > 1;
    if (wald) {
        saetze.push_back(Zerfall(G, E.Baum, E.Baeume) + ".");
        saetze.push_back(E.Liste.Anzahl == 0
                             ? "Der minimale Spannwald hat keine Kante."
                             : "Minimaler Spannwald: " + rtl::AnsiToUtf8(PaarText(E.Liste, "-")) + ".");
        saetze.push_back("Gesamtgewicht des Spannwalds: " + IntToStr(*E.Gewicht) + ".");
    } else {
        saetze.push_back("Gesamtgewicht des Spannbaums: " + IntToStr(*E.Gewicht) + ".");
    }
    if (MehrereMinimaleSpannbaeume(G))
        saetze.push_back(wald ? "Es gibt mehrere minimale Spannwälder; Kruskal und Prim können verschiedene wählen."
                              : "Es gibt mehrere minimale Spannbäume; Kruskal und Prim können verschiedene wählen.");
    Matrixregel(G, saetze, true);
    // A line from a name to itself is a loop only where one node has that
    // name; the matrix joins several nodes of the name by it, and the tree
    // may take it between them.
    bool schleife = false, namensgleich = false;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (Matrixkante(G, i, i) == 0)
            continue;
        const bool allein = std::count(&G.Knoten[1], &G.Knoten[1] + n, G.Knoten[i]) == 1;
        if (allein && !schleife)
            saetze.push_back("Eine Kante von einem Knoten zu sich selbst gehört nie zu einem Spannbaum.");
        if (!allein && !namensgleich) {
            const std::string name = rtl::AnsiToUtf8(std::string(1, G.Knoten[i]));
            saetze.push_back("Die Kante " + name + name + " verbindet die Knoten namens " + name +
                             " untereinander und kann so zu einem Spannbaum gehören.");
        }
        (allein ? schleife : namensgleich) = true;
    }
    return saetze;
}

// The nodes with no neighbour but perhaps themselves, each a part alone.
TTeile Einzelne(const TGraph& G)
{
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    TTeile einzeln;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        if (Nachbarn(M, GenutzteKnoten(G), i) == 0)
            einzeln.push_back(Name(G.Knoten[i]));
    return einzeln;
}

TSaetze Komponenten(const TGraph& G, const TErgebnis& E)
{
    const std::int32_t n = GenutzteKnoten(G);
    if (n == 0)
        return {"Der Graph hat keinen Knoten."};
    TSaetze saetze;
    if (E.Baeume <= 1) {
        saetze.push_back(n == 1 ? Name(G.Knoten[1]) + " ist der einzige Knoten."
                                : "Von " + Name(G.Knoten[1]) + " aus sind alle " + IntToStr(n) + " Knoten erreichbar.");
    } else {
        // A part begins at its first node, which has its number first.
        TTeile anfaenge;
        for (std::int32_t i = 1, bisher = 0; i <= n; ++i) {
            if (E.Baum[i] <= bisher)
                continue;
            bisher = E.Baum[i];
            anfaenge.push_back(Name(G.Knoten[i]) + " (Teil " + IntToStr(bisher) + ")");
        }
        saetze.push_back("Jeder Teil beginnt beim ersten Knoten, der noch in keinem Teil liegt: " + Aufzaehlung(anfaenge) +
                         ".");
        const TTeile einzeln = Einzelne(G);
        if (!einzeln.empty())
            saetze.push_back(Liste("Keinen Nachbarn und so einen Teil für sich allein", einzeln));
    }
    Matrixregel(G, saetze);
    return saetze;
}

// "A → B → C → A", by the list's names.
std::string Kreiswort(const TKantenliste& liste)
{
    std::string text = liste.Anzahl > 0 ? Name(liste.Kanten[1].Von) : "";
    for (std::int32_t i = 1; i <= liste.Anzahl; ++i)
        text += " → " + Name(liste.Kanten[i].Nach);
    return text;
}

TSaetze Zweiseitig(const TGraph& G, const TErgebnis& E)
{
    const std::int32_t n = GenutzteKnoten(G);
    if (n == 0)
        return {"Der Graph hat keinen Knoten."};
    TSaetze saetze;
    if (E.Text == NichtBipartit) {
        saetze.push_back("Kreis ungerader Länge: " + Kreiswort(E.Liste) + ".");
        if (E.Liste.Anzahl == 1)
            saetze.push_back("Eine Kante von einem Knoten zu sich selbst ist ein Kreis der Länge 1.");
        else
            saetze.push_back("Seine " + IntToStr(E.Liste.Anzahl) +
                             " Kanten lassen sich nicht abwechselnd auf zwei Seiten verteilen.");
    } else {
        saetze.push_back("Jede Kante verbindet einen Knoten der Seite 1 mit einem der Seite 2.");
        if (E.Farben > 0) {
            rtl::OneBasedArray<std::int32_t, MaxKnoten> teil;
            TAdjazenzmatrix M;
            G.Adjazenzmatrix(M);
            if (const std::int32_t teile = Matrixteile(M, n, teil); teile > 1)
                saetze.push_back("Der Graph zerfällt in " + IntToStr(teile) +
                                 " Teile; in jedem beginnt Seite 1 bei seinem ersten Knoten.");
        }
    }
    Matrixregel(G, saetze);
    return saetze;
}

// One sentence per line.
std::string Zeilen(const TSaetze& saetze)
{
    // The break is put before each sentence but the first, so the text does not end in one and no
    // sentences give an empty string.
    std::string text;
    for (const std::string& satz : saetze)
        text += (text.empty() ? "" : "\n") + satz;
    return text;
}

} // namespace

std::string FaktenExistenz(const TGraph& G, const TErgebnis& E)
{
    return Zeilen(Existenz(G, E));
}

std::string FaktenEulerkreis(const TGraph& G, const TErgebnis& E)
{
    return Zeilen(Eulerkreis(G, E));
}

std::string FaktenEulerweg(const TGraph& G, const TErgebnis&)
{
    // The situation is worked out again from the graph; the result passed in is not used.
    return EulerwegFakten(Eulerweglage(G));
}

std::string FaktenTraversierung(const TGraph& G, const TErgebnis& E)
{
    return Zeilen(Traversierung(G, E));
}

std::string FaktenHamilton(const TGraph& G, const TErgebnis& E)
{
    return Zeilen(Rundreise(G, E, false));
}

std::string FaktenTSP(const TGraph& G, const TErgebnis& E)
{
    return Zeilen(Rundreise(G, E, true));
}

std::string FaktenDijkstra(const TGraph& G, const TErgebnis& E)
{
    return Zeilen(Dijkstra(G, E));
}

std::string FaktenSpannbaum(const TGraph& G, const TErgebnis& E)
{
    return Zeilen(Spannbaum(G, E));
}

std::string FaktenKomponenten(const TGraph& G, const TErgebnis& E)
{
    return Zeilen(Komponenten(G, E));
}

std::string FaktenBipartit(const TGraph& G, const TErgebnis& E)
{
    return Zeilen(Zweiseitig(G, E));
}
