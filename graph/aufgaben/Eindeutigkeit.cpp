#include "graph/aufgaben/Eindeutigkeit.h"

#include "graph/befehle/Befehle.h"
#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Brieftraeger.h"
#include "graph/verfahren/Dijkstra.h"
#include "graph/verfahren/Eulerweg.h"
#include "graph/verfahren/Faerbung.h"
#include "graph/verfahren/HeldKarp.h"
#include "graph/verfahren/Matrix.h"
#include "graph/verfahren/Heuristik.h"
#include "graph/verfahren/Spannbaum.h"
#include "rtl/Convert.h"

#include <algorithm>
#include <vector>

namespace {

using rtl::IntToStr;

// The other unfinished nodes at the distance of node d, in order.
template <class Fertig, class Abstand>
std::vector<std::int32_t> Gleichauf(const TGraph& G, std::int32_t d, const Fertig& fertig, const Abstand& abstand)
{
    std::vector<std::int32_t> gleich{d};
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        if (i != d && !fertig[i] && abstand[i] == abstand[d])
            gleich.push_back(i);
    return gleich;
}

// Notes the first tie of Dijkstra's run.
struct TDijkstrapruefung : TDijkstrabeobachter {
    TDijkstrapruefung(const TGraph& G, const TDijkstrazustand& Z) : G(G), Z(Z) {}

    void Durchgang(std::int32_t pass, std::int32_t d)
    {
        if (d == -1 || !Einwand.empty())
            return;
        const std::vector<std::int32_t> gleich = Gleichauf(G, d, Z.Fertig, Z.Abstand);
        if (gleich.size() > 1)
            Einwand = "In Durchgang " + IntToStr(pass) + " haben " + Aufzaehlung(G, gleich) +
                      " dieselbe kleinste Entfernung " + IntToStr(Z.Abstand[d]) +
                      "; welcher zuerst fertig wird, entschiede nur die Reihenfolge der Knoten.";
    }

    void Angebot(std::int32_t d, std::int32_t j, std::int64_t angebot, bool besser)
    {
        if (besser || angebot != Z.Abstand[j] || angebot >= Unendlich || !Einwand.empty())
            return;
        Einwand = "Das Angebot von " + Name(G, d) + " an " + Name(G, j) + " ist mit " + IntToStr(angebot) +
                  " so groß wie die Entfernung, die " + Name(G, j) +
                  " schon hat: zwei Wege sind gleich kurz, und der Vorgänger entschiede sich nach der Reihenfolge.";
    }

    const TGraph& G;
    const TDijkstrazustand& Z;
    std::string Einwand;
};

struct TPrimpruefung : TPrimbeobachter {
    TPrimpruefung(const TGraph& G, const TPrimzustand& Z) : G(G), Z(Z) {}

    void Aufnahme(std::int32_t v)
    {
        if (!Einwand.empty())
            return;
        const std::vector<std::int32_t> gleich = Gleichauf(G, v, Z.ImBaum, Z.Abstand);
        if (gleich.size() > 1)
            Einwand = "Als " + Name(G, v) + " in den Baum kommt, haben " + Aufzaehlung(G, gleich) +
                      " denselben kleinsten Abstand " + IntToStr(Z.Abstand[v]) +
                      " zum Baum; welcher zuerst kommt, entschiede nur die Reihenfolge der Knoten.";
    }

    const TGraph& G;
    const TPrimzustand& Z;
    std::string Einwand;
};

std::string EinwandDijkstra(TBefehl, const TGraph& G, std::int32_t start)
{
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
        if (G.Kanten[k].Gewicht < 0)
            return "Die Kante " + Kantenpaar(G, k) + " hat ein negatives Gewicht; dafür ist Dijkstra nicht gemacht.";
    TDijkstrazustand Z;
    TKantenliste L;
    TDijkstrapruefung pruefung(G, Z);
    beobachtet::Dijkstra(G, start, Z, L, pruefung);
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        if (Z.Abstand[i] >= Unendlich)
            return Name(G, i) + " ist von " + Name(G, start) + " aus nicht zu erreichen.";
    return pruefung.Einwand;
}

// A name of two nodes, which a set of names cannot tell apart.
std::string Doppelname(const TGraph& G)
{
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        for (std::int32_t j = 1; j < i; ++j)
            if (G.Knoten[i] == G.Knoten[j])
                return "Zwei Knoten heißen " + Name(G, i) + ".";
    return "";
}

std::string Zusammenhang(const TErgebnis& E)
{
    return E.Baeume == 1 ? "" : "Der Graph zerfällt in " + IntToStr(E.Baeume) + " Teile.";
}

std::string EinwandKruskal(TBefehl, const TGraph& G, std::int32_t)
{
    if (const std::string teile = Zusammenhang(FuehreAus(TBefehl::Kruskal, G)); !teile.empty())
        return teile;
    TKruskalzustand Z;
    TKantenliste L;
    TKruskalbeobachter ohne;
    beobachtet::Kruskal(G, Z, L, ohne);
    for (std::int32_t e = 1; e <= Z.Kanten.Anzahl; ++e) {
        if (Z.Status[e] == TKantenstatus::Offen)
            continue;
        const TSpannkante& k = Z.Kanten.Kante[e];
        for (std::int32_t f = 1; f <= Z.Kanten.Anzahl; ++f) {
            const TSpannkante& l = Z.Kanten.Kante[f];
            if (f != e && l.Gewicht == k.Gewicht)
                return "Die Kanten " + Paar(G, k.Von, k.Nach) + " und " + Paar(G, l.Von, l.Nach) + " wiegen beide " +
                       IntToStr(k.Gewicht) + "; ihre Reihenfolge entschiede nur ihre Zeile in der Liste.";
        }
    }
    return "";
}

std::string EinwandPrim(TBefehl, const TGraph& G, std::int32_t)
{
    if (const std::string teile = Zusammenhang(FuehreAus(TBefehl::Prim, G)); !teile.empty())
        return teile;
    if (MehrereMinimaleSpannbaeume(G))
        return "Der Graph hat mehrere minimale Spannbäume.";
    TPrimzustand Z;
    TKantenliste L;
    TPrimpruefung pruefung(G, Z);
    beobachtet::Prim(G, Z, L, pruefung);
    return pruefung.Einwand;
}

std::string EinwandHamilton(TBefehl, const TGraph& G, std::int32_t)
{
    if (GenutzteKnoten(G) < 3)
        return "Ein Hamiltonkreis braucht mindestens drei Knoten.";
    const THeldKarp H = HeldKarpHamilton(G);
    if (!H.Gefunden)
        return "Der Graph hat keinen Hamiltonkreis.";
    // Each circuit along edges is counted once in each direction; along arcs
    // a circuit and its reverse are two.
    const std::int64_t kreise = G.Gerichtet ? H.Kreise : H.Kreise / 2;
    if (kreise > 1)
        return "Der Graph hat " + IntToStr(kreise) + " verschiedene Hamiltonkreise.";
    return "";
}

std::string EinwandTSP(TBefehl, const TGraph& G, std::int32_t)
{
    if (GenutzteKnoten(G) < 3)
        return "Eine Rundreise braucht mindestens drei Knoten.";
    const THeldKarp kuerzeste = HeldKarpTSP(G);
    if (!kuerzeste.Gefunden)
        return "Der Graph hat keine Rundreise durch alle Knoten.";
    // Another round trip as short leaves out an edge of this one.
    const std::int32_t n = GenutzteKnoten(G);
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t a = kuerzeste.Pfad[i], b = kuerzeste.Pfad[i % n + 1];
        TGraph ohne = G;
        // The matrix takes the last line of parallel edges; weight 0 is no edge.
        ohne.Kanten[Matrixkante(G, a, b)].Gewicht = 0;
        const THeldKarp andere = HeldKarpTSP(ohne);
        if (andere.Gefunden && andere.Laenge == kuerzeste.Laenge)
            return "Es gibt mehrere kürzeste Rundreisen der Länge " + IntToStr(kuerzeste.Laenge) + ".";
    }
    return "";
}

std::string EinwandExistenz(TBefehl, const TGraph& G, std::int32_t)
{
    if (Eulerweglage(G).Abgetrennt != 0)
        return "Die Kanten hängen nicht zusammen; die Grade allein beantworten die Frage nicht.";
    return "";
}

std::string EinwandTraversierung(TBefehl befehl, const TGraph& G, std::int32_t)
{
    return FuehreAus(befehl, G).Baeume == 1 ? "" : "Von " + Name(G, 1) + " aus sind nicht alle Knoten zu erreichen.";
}

std::string EinwandEulerkreis(TBefehl befehl, const TGraph& G, std::int32_t)
{
    return FuehreAus(befehl, G).ListeGezeigt ? "" : "Der Graph hat keinen Eulerkreis.";
}

std::string EinwandEulerweg(TBefehl befehl, const TGraph& G, std::int32_t)
{
    return FuehreAus(befehl, G).ListeGezeigt ? "" : "Der Graph hat keinen Eulerweg.";
}

// Two sides: one answer where the graph hangs together, as the sides of
// each part could swap; a node named twice would leave the sides unclear.
std::string EinwandBipartit(TBefehl, const TGraph& G, std::int32_t)
{
    if (const std::string teile = Zusammenhang(FuehreAus(TBefehl::Zusammenhangskomponenten, G)); !teile.empty())
        return teile + " Die Seiten jedes Teils ließen sich tauschen.";
    return Doppelname(G);
}

std::string EinwandKomponenten(TBefehl, const TGraph& G, std::int32_t)
{
    return Doppelname(G);
}

// The greedy colouring in the node list's order is one answer by its
// construction; a loop leaves none.
std::string EinwandGreedy(TBefehl, const TGraph& G, std::int32_t)
{
    TFaerbungszustand Z;
    Vorbereiten(G, TFaerbeordnung::Knotenliste, Z);
    return Z.Schleife == 0 ? "" : Name(G, Z.Schleife) + " hat eine Schlinge; der Graph lässt sich nicht färben.";
}

// The colours the nodes take in Z's order.
TFarbnummern Greedyfarben(std::int32_t n, TFaerbungszustand Z)
{
    Z.Farbe.Fill(0);
    for (std::int32_t k = 1; k <= n; ++k)
        Z.Farbe[Z.Reihenfolge[k]] = KleinsteFreieFarbe(Nachbarfarben(Z.M, Z.Farbe, n, Z.Reihenfolge[k]));
    return Z.Farbe;
}

// Welsh and Powell: wherever nodes share a degree, every order of them
// (each group on its own) gives the same colours, so that the tie rule
// decides nothing.
std::string EinwandWelshPowell(TBefehl befehl, const TGraph& G, std::int32_t start)
{
    if (std::string einwand = EinwandGreedy(befehl, G, start); !einwand.empty())
        return einwand;
    TFaerbungszustand Z;
    Vorbereiten(G, TFaerbeordnung::WelshPowell, Z);
    const std::int32_t n = GenutzteKnoten(G);
    const TFarbnummern farben = Greedyfarben(n, Z);
    for (std::int32_t von = 1; von <= n;) {
        std::int32_t bis = von;
        while (bis + 1 <= n && Z.Grad[Z.Reihenfolge[bis + 1]] == Z.Grad[Z.Reihenfolge[von]])
            ++bis;
        // Beyond a handful the orders are too many to try, and a task that
        // many ties would hang on is no good task anyway.
        if (bis - von >= 6)
            return "Zu viele Knoten haben den Grad " + IntToStr(Z.Grad[Z.Reihenfolge[von]]) + ".";
        TFaerbungszustand anders = Z;
        while (std::next_permutation(&anders.Reihenfolge[von], &anders.Reihenfolge[bis] + 1)) {
            const TFarbnummern f = Greedyfarben(n, anders);
            for (std::int32_t i = 1; i <= n; ++i)
                if (f[i] != farben[i])
                    return "Mehrere Knoten haben den Grad " + IntToStr(Z.Grad[Z.Reihenfolge[von]]) +
                           "; ihre Reihenfolge entschiede über die Farbe von " + Name(G, i) + ".";
        }
        von = bis + 1;
    }
    return {};
}

// The sorting and the strong components: arcs to follow, and names that
// tell the nodes apart; the question names the rule of ties.
std::string EinwandOrdnung(TBefehl, const TGraph& G, std::int32_t)
{
    if (!G.Gerichtet)
        return "Der Graph hat keine Pfeile.";
    return Doppelname(G);
}

// Each cell of a pass's matrix is the least weight (Warshall: the existence)
// of a path whose inner nodes come from the first k: a value of the graph
// alone, so no order and no tie can make another matrix. Only a cycle of
// negative weight leaves Floyd without distances.
std::string EinwandMatrix(TBefehl befehl, const TGraph& G, std::int32_t)
{
    if (befehl != TBefehl::Floyd)
        return {};
    TMatrixzustand Z;
    TMatrixbeobachter ohne;
    if (const std::int32_t negativ = beobachtet::Floyd(G, Z, ohne); negativ != 0)
        return "Durch " + Name(G, negativ) + " führt ein Kreis negativen Gewichts; Floyd bricht dort ab.";
    return {};
}

// Every step's nearest neighbour is the only one that near, the tour
// closes, and the shortest round trip it is compared with is one answer.
struct TNachbargleichstand : TNachbarbeobachter {
    void Schritt(std::int32_t von, std::int32_t, std::int32_t gewicht, std::int32_t gleich)
    {
        if (gleich > 0 && Von == 0) {
            Von = von;
            Gewicht = gewicht;
        }
    }

    std::int32_t Von = 0;
    std::int32_t Gewicht = 0;
};

std::string EinwandNaechsterNachbar(TBefehl befehl, const TGraph& G, std::int32_t start)
{
    TNachbarzustand Z;
    TNachbargleichstand B;
    beobachtet::NaechsterNachbar(G, Z, B);
    if (B.Von != 0)
        return "Von " + Name(G, B.Von) + " aus sind mehrere unbesuchte Nachbarn gleich nah (" + IntToStr(B.Gewicht) +
               "); welcher drankommt, entschiede nur die Reihenfolge der Knoten.";
    if (!Z.Geschlossen)
        return "Der nächste Nachbar bleibt stecken und findet keine Rundreise.";
    return EinwandTSP(befehl, G, start);
}

// Farthest insertion: no two nodes as far, no two places as good, at any
// step; the tour closes; the shortest round trip is one answer.
struct TEinfuegegleichstand : TEinfuegebeobachter {
    TEinfuegegleichstand(const TGraph& G, const TEinfuegezustand& Z) : G(G), Z(Z) {}

    void Anfang(std::int32_t j)
    {
        const std::int64_t hinher = std::int64_t{Z.M[1][j]} + Z.M[j][1];
        for (std::int32_t k = 2; k <= G.KnotenAnzahl && Einwand.empty(); ++k)
            if (k != j && IstMatrixkante(Z.M[1][k]) && IstMatrixkante(Z.M[k][1]) &&
                std::int64_t{Z.M[1][k]} + Z.M[k][1] == hinher)
                Einwand = "Zwei Nachbarn von " + Name(G, 1) + " sind hin und zurück gleich weit weg.";
    }

    void Einfuegen(std::int32_t v, std::int32_t stelle, std::int64_t abstand, std::int64_t zuwachs)
    {
        if (!Einwand.empty())
            return;
        // The state before v came in: v and its place taken out again.
        TEinfuegezustand vorher = Z;
        for (std::int32_t s = stelle + 1; s < vorher.Laenge; ++s)
            vorher.Pfad[s] = vorher.Pfad[s + 1];
        --vorher.Laenge;
        vorher.Besucht[v] = false;
        for (std::int32_t u = 1; u <= G.KnotenAnzahl; ++u) {
            if (u == v || vorher.Besucht[u])
                continue;
            if (beobachtet::Tourabstand(vorher.M, {&vorher.Pfad[1], static_cast<std::size_t>(vorher.Laenge)}, u) ==
                abstand) {
                Einwand = Name(G, v) + " und " + Name(G, u) + " sind gleich weit von der Rundreise weg.";
                return;
            }
        }
        // Into a tour of two, both places give one circuit, in either
        // direction, when the edges go both ways.
        if (vorher.Laenge == 2 && !G.Gerichtet)
            return;
        for (std::int32_t s = 1; s <= vorher.Laenge; ++s) {
            const std::int32_t a = vorher.Pfad[s], b = vorher.Pfad[s < vorher.Laenge ? s + 1 : 1];
            if (s != stelle && IstMatrixkante(vorher.M[a][v]) && IstMatrixkante(vorher.M[v][b]) &&
                std::int64_t{vorher.M[a][v]} + vorher.M[v][b] - vorher.M[a][b] == zuwachs) {
                Einwand = "Zwei Stellen für " + Name(G, v) + " lassen die Rundreise gleich viel wachsen.";
                return;
            }
        }
    }

    const TGraph& G;
    const TEinfuegezustand& Z;
    std::string Einwand;
};

std::string EinwandEinfuegen(TBefehl befehl, const TGraph& G, std::int32_t start)
{
    TEinfuegezustand Z;
    TEinfuegegleichstand B(G, Z);
    beobachtet::EntferntestesEinfuegen(G, Z, B);
    if (!B.Einwand.empty())
        return B.Einwand;
    if (!Z.Geschlossen)
        return "Das Einfügen bleibt stecken und findet keine Rundreise.";
    return EinwandTSP(befehl, G, start);
}

// The postman: one cheapest pairing, and one shortest path between each two
// partners, so that the doubled lines are one answer; the walk over them is
// any, as the form says.
std::string EinwandBrieftraeger(TBefehl, const TGraph& G, std::int32_t)
{
    TBrieftraegerzustand Z;
    const std::vector<TPaarung> alle = AllePaarungen(G, Z);
    if (Z.Lage != TBrieflage::Gefunden)
        return KeinBriefweg(G, Z);
    const auto gleich = std::count_if(alle.begin(), alle.end(), [&](const TPaarung& p) { return p.Kosten == Z.BesteKosten; });
    if (gleich > 1)
        return "Mehrere Paarungen kosten gleich wenig (" + IntToStr(Z.BesteKosten) + ").";
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    const std::int32_t n = GenutzteKnoten(G);
    for (std::int32_t i = 1; i <= Z.UngeradeAnzahl; ++i) {
        const std::int32_t a = Z.Ungerade[i], b = Z.Beste[a];
        if (b < a)
            continue;
        // The ways to each node along shortest paths from a, nearest first;
        // an edge of weight 0 would tie a node with its neighbour.
        std::vector<std::int32_t> ordnung;
        for (std::int32_t v = 1; v <= n; ++v)
            ordnung.push_back(v);
        std::stable_sort(ordnung.begin(), ordnung.end(),
                         [&](std::int32_t x, std::int32_t y) { return Z.Abstand[a][x] < Z.Abstand[a][y]; });
        rtl::OneBasedArray<std::int64_t, MaxKnoten> wege{};
        wege[a] = 1;
        for (const std::int32_t v : ordnung)
            for (std::int32_t u = 1; u <= n; ++u)
                if (u != v && IstDijkstrakante(M[u][v]) && M[u][v] == 0 && Z.Abstand[a][u] < Unendlich)
                    return "Eine Kante mit dem Gewicht 0 macht kürzeste Wege mehrdeutig.";
                else if (u != v && IstDijkstrakante(M[u][v]) && Z.Abstand[a][u] + M[u][v] == Z.Abstand[a][v])
                    wege[v] = std::min<std::int64_t>(wege[v] + wege[u], 2);
        if (wege[b] > 1)
            return "Zwischen " + Name(G, a) + " und " + Name(G, b) + " gibt es mehrere kürzeste Wege der Länge " +
                   IntToStr(Z.Abstand[a][b]) + ".";
    }
    return {};
}

struct TEindeutigkeitsregel {
    TBefehl Befehl;
    std::string (*Regel)(TBefehl befehl, const TGraph& G, std::int32_t start);
};

constexpr TEindeutigkeitsregel Regeln[] = {
    {TBefehl::ExistenzEulerkreis, EinwandExistenz},
    {TBefehl::FindeEulerkreis, EinwandEulerkreis},
    {TBefehl::FindeEulerweg, EinwandEulerweg},
    {TBefehl::Tiefensuche, EinwandTraversierung},
    {TBefehl::TiefensucheMitStack, EinwandTraversierung},
    {TBefehl::BreitensucheMitQueue, EinwandTraversierung},
    {TBefehl::Hamilton, EinwandHamilton},
    {TBefehl::TSP, EinwandTSP},
    {TBefehl::Dijkstra, EinwandDijkstra},
    {TBefehl::Kruskal, EinwandKruskal},
    {TBefehl::Prim, EinwandPrim},
    {TBefehl::Bipartit, EinwandBipartit},
    {TBefehl::Zusammenhangskomponenten, EinwandKomponenten},
    {TBefehl::FaerbenGreedy, EinwandGreedy},
    {TBefehl::FaerbenWelshPowell, EinwandWelshPowell},
    // The number is one answer; the form says that other colourings with as
    // many colours are right too.
    {TBefehl::ChromatischeZahl, EinwandGreedy},
    {TBefehl::TopologischeSortierung, EinwandOrdnung},
    {TBefehl::StarkeZusammenhangskomponenten, EinwandOrdnung},
    {TBefehl::Floyd, EinwandMatrix},
    {TBefehl::Warshall, EinwandMatrix},
    {TBefehl::NaechsterNachbar, EinwandNaechsterNachbar},
    {TBefehl::Brieftraeger, EinwandBrieftraeger},
    {TBefehl::EinfuegenEntferntester, EinwandEinfuegen},
};
static_assert(InAblaufordnung(Regeln), "Jeder Befehl mit Ablauf hat Aufgaben und braucht seine Regel der "
                                       "Eindeutigkeit, in der Reihenfolge von Befehle.def.");

} // namespace

std::string Einwand(TBefehl befehl, const TGraph& G, std::int32_t start)
{
    const std::int32_t n = GenutzteKnoten(G);
    if (n < 2 || GenutzteKanten(G) < 1)
        return "Für eine Aufgabe braucht der Graph mindestens zwei Knoten und eine Kante.";
    if (start < 1 || start > n)
        return "Den Startknoten " + IntToStr(start) + " gibt es nicht.";
    if (!HatAblauf(befehl))
        return std::string("Zum Befehl „") + Befehlsname(befehl) + "“ gibt es keine Aufgabe.";
    // Each rule reads the graph as its command does.
    if (G.Gerichtet && Befehlsart(befehl).Pfeile == TPfeile::NurUngerichtet)
        return NurFuerUngerichtete(Befehlsname(befehl));
    return Regeln[Ablaufnummer(befehl)].Regel(befehl, WieGelesen(befehl, G), start);
}
