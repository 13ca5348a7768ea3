#include "Algorithms.h"

#include "Require.h"

#include "core/Models.h"
#include "core/TestGraphs.h"
#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/verfahren/Dijkstra.h"
#include "graph/verfahren/Ergebnistexte.h"
#include "graph/verfahren/Eulerkreis.h"
#include "graph/verfahren/HeldKarp.h"
#include "graph/verfahren/Spannbaum.h"
#include "graph/modell/Kantenregeln.h"
#include "rtl/Exceptions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t U = Unendlich;

int Code(char c)
{
    return static_cast<unsigned char>(c);
}

void CheckMatrix(const TGraph& G)
{
    // Two matrices filled beforehand with different values come out the
    // same only when every cell is written.
    TAdjazenzmatrix a;
    TAdjazenzmatrix b;
    for (int i = 1; i <= MaxKnoten; ++i) {
        a[i].Fill(0x11111111);
        b[i].Fill(-0x22222222);
    }
    G.Adjazenzmatrix(a);
    G.Adjazenzmatrix(b);
    REQUIRE(a == b);
    for (int i = 1; i <= MaxKnoten; ++i)
        for (int j = 1; j <= MaxKnoten; ++j)
            REQUIRE(a[i][j] == a[j][i]);
    AdjazenzlisteText(G, a);
}

void CheckEulerkreis(const TGraph& G)
{
    G.ExistiertEulerkreis();
    TKantenliste liste;
    liste.Anzahl = -7; // must be set
    G.FindeEulerkreis(liste);
    REQUIRE(liste.Anzahl >= 0 && liste.Anzahl <= UsedEdges(G));
    const bool shown = EulerkreisText(G, liste) != KeinEulerkreis;
    REQUIRE(shown == IstEulerkreis(G, liste));
    REQUIRE(shown == GeschlossenUndJedeKanteEinmal(G, liste));
    REQUIRE(shown == HatEulerkreisVomErstenKnoten(G));
}

// A walk over every edge exists when the edges hang together and at most
// two names are odd, each edge end counting (a loop twice).
bool HasEulerPath(const TGraph& G)
{
    const Namensteile teile(G);
    for (int k = 2; k <= UsedEdges(G); ++k)
        if (!teile.Zusammen(G.Kanten[k].Von, G.Kanten[1].Von))
            return false;
    return teile.Ungerade() <= 2;
}

void CheckEulerweg(const TGraph& G)
{
    TKantenliste liste;
    liste.Anzahl = -7;
    G.FindeEulerweg(liste);
    REQUIRE(liste.Anzahl >= 0 && liste.Anzahl <= UsedEdges(G));
    REQUIRE((liste.Anzahl == UsedEdges(G) && IstEulerweg(G, liste)) == HasEulerPath(G));
}

void CheckTraversals(const TGraph& G)
{
    TKantenliste rekursiv;
    TKantenliste mitStack;
    TKantenliste breit;
    rekursiv.Anzahl = mitStack.Anzahl = breit.Anzahl = -7;
    G.Tiefensuche(rekursiv);
    G.TiefensucheMitStack(mitStack);
    G.BreitensucheMitQueue(breit);
    // A spanning forest: one entry per node reached from another, the same
    // number whichever way the nodes are visited.
    REQUIRE(rekursiv.Anzahl >= 0 && rekursiv.Anzahl <= std::max(0, UsedNodes(G) - 1));
    REQUIRE(GleichePaare(rekursiv, mitStack));
    REQUIRE(breit.Anzahl == rekursiv.Anzahl);
    PaarText(rekursiv, ", ");
}

// The exhaustive searches are the reference for the dynamic programme the
// commands use; they run only where they are cheap, the programme always.
constexpr int ExhaustivBis = 7;
// A step run writes a sentence and a state for every step, and a check
// replays it: only small graphs take it here, the tests run it on large ones.
constexpr int RundreiseablaufBis = 5;
constexpr int AblaufKnotenBis = 7;
constexpr int AblaufKantenBis = 20;

void CheckRoundTrips(const TGraph& G)
{
    TKantenliste hamilton;
    TKantenliste tsp;
    hamilton.Anzahl = tsp.Anzahl = -7;
    HeldKarpHamilton(G, hamilton);
    HeldKarpTSP(G, tsp);
    // Either no circuit or one through every node, and both agree on
    // whether there is one.
    const int n = G.KnotenAnzahl >= 1 && G.KnotenAnzahl <= MaxKnoten ? G.KnotenAnzahl : 0;
    REQUIRE(hamilton.Anzahl == 0 || hamilton.Anzahl == n);
    REQUIRE(tsp.Anzahl == hamilton.Anzahl);
    REQUIRE(Geschlossen(hamilton) && Geschlossen(tsp));
    const THeldKarp H = HeldKarpHamilton(G);
    const THeldKarp T = HeldKarpTSP(G);
    REQUIRE(H.Wege == T.Wege && H.Kreise == T.Kreise && H.Gefunden == T.Gefunden);
    REQUIRE(T.Gefunden == (T.Kreise > 0));
    if (T.Gefunden) {
        // The length is the path's, and no circuit is shorter than the shortest.
        TAdjazenzmatrix M;
        G.Adjazenzmatrix(M);
        std::int64_t laenge = 0;
        for (int i = 1; i <= n; ++i)
            laenge += M[T.Pfad[i]][T.Pfad[i < n ? i + 1 : 1]];
        REQUIRE(laenge == T.Laenge && H.Laenge >= T.Laenge);
    }
    if (n <= ExhaustivBis) {
        TKantenliste suche;
        G.Hamiltonkreis(suche);
        REQUIRE(GleichePaare(suche, hamilton));
        G.TSP(suche);
        REQUIRE(GleichePaare(suche, tsp));
    }
    PaarText(tsp, "-");
    // The same lines as arcs: the same properties, and both circuits follow
    // the arcs, each step an arc from its node to the next.
    if (!G.Gerichtet) {
        TGraph D = G;
        D.Gerichtet = true;
        CheckRoundTrips(D);
        TAdjazenzmatrix M;
        D.Adjazenzmatrix(M);
        for (const THeldKarp& R : {HeldKarpHamilton(D), HeldKarpTSP(D)})
            for (int i = 1; R.Gefunden && i <= n; ++i)
                REQUIRE(IstMatrixkante(M[R.Pfad[i]][R.Pfad[i < n ? i + 1 : 1]]));
    }
}

// The tree's entries name nodes; only with distinct names, none of them the
// mark of a missing predecessor, do the names give back node numbers.
bool NamesAreNumbers(const TGraph& G, int n)
{
    std::array<bool, 256> seen{};
    seen[Code(KeinVorgaenger)] = true;
    for (int i = 1; i <= n; ++i) {
        if (seen[Code(G.Knoten[i])])
            return false;
        seen[Code(G.Knoten[i])] = true;
    }
    return true;
}

int Number(const TGraph& G, int n, char name)
{
    for (int i = 1; i <= n; ++i)
        if (G.Knoten[i] == name)
            return i;
    return 0;
}

void CheckDijkstraTree(const TGraph& G, int n, const TAdjazenzmatrix& M, const Abstaende& D, int start,
                       const TKantenliste& baum)
{
    rtl::OneBasedArray<int, MaxKnoten> vor;
    vor[start] = 0;
    for (int i = 1, e = 1; i <= n; ++i)
        if (i != start)
            vor[i] = Number(G, n, baum.Kanten[e++].Nach);
    for (int i = 1; i <= n; ++i) {
        if (i == start)
            continue;
        REQUIRE((vor[i] == 0) == (D[start][i] >= U));
        if (vor[i] == 0)
            continue;
        // Walking the tree to the start adds up to the shortest distance.
        std::int64_t length = 0;
        int steps = 0;
        for (int k = i; k != start; k = vor[k]) {
            REQUIRE(++steps <= n && vor[k] != 0 && M[vor[k]][k] < U);
            length += M[vor[k]][k];
        }
        REQUIRE(length == D[start][i]);
    }
}

void CheckDijkstra(const TGraph& G)
{
    const int n = UsedNodes(G);
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    bool nonNegative = true;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            nonNegative = nonNegative && (i == j || M[i][j] >= 0);
    const bool checkTree = nonNegative && NamesAreNumbers(G, n);
    const Abstaende D = KuerzesteWege(M, n);

    for (const std::int32_t start : {std::numeric_limits<std::int32_t>::min(), -1, 0, n + 1, MaxKnoten + 1,
                                     std::numeric_limits<std::int32_t>::max()}) {
        TKantenliste baum;
        baum.Anzahl = -7;
        G.Dijkstra(start, baum);
        REQUIRE(baum.Anzahl == 0);
    }
    for (int start = 1; start <= n; ++start) {
        TKantenliste baum;
        G.Dijkstra(start, baum);
        REQUIRE(baum.Anzahl == n - 1);
        // One entry per other node, in node order, naming a node or none.
        for (int i = 1, e = 1; i <= n; ++i) {
            if (i == start)
                continue;
            const TKante& eintrag = baum.Kanten[e++];
            REQUIRE(eintrag.Von == G.Knoten[i]);
            REQUIRE(eintrag.Nach == KeinVorgaenger || Number(G, n, eintrag.Nach) != 0);
        }
        if (checkTree)
            CheckDijkstraTree(G, n, M, D, start, baum);
        PaarText(baum, "-");
    }
}

// The heaviest edge on the forest's path from a to b; -1 when there is none.
std::int64_t Schwerste(const TAdjazenzmatrix& M, int n, const std::vector<std::array<int, 2>>& wald, int a, int b,
                       int von = 0)
{
    if (a == b)
        return 0;
    for (const auto& [x, y] : wald) {
        const int weiter = x == a ? y : y == a ? x : 0;
        if (weiter == 0 || weiter == von)
            continue;
        const std::int64_t rest = Schwerste(M, n, wald, weiter, b, a);
        if (rest >= 0)
            return std::max<std::int64_t>(rest, M[a][weiter]);
    }
    return -1;
}

// Both spanning trees, as the window runs them: a forest of matrix edges
// with one tree per part, the same weight for both, and minimal: no edge
// left out is lighter than the heaviest on the path it would close.
void CheckSpannbaum(const TGraph& G)
{
    // Arcs: both say they are for undirected graphs, with no tree and a run
    // of that one step.
    if (G.Gerichtet) {
        for (const TBefehl befehl : {TBefehl::Kruskal, TBefehl::Prim}) {
            const TErgebnis E = FuehreAus(befehl, G);
            REQUIRE(E.Liste.Anzahl == 0 && !E.ListeGezeigt && !E.Gewicht && E.Baeume == 0);
            const TAblauf A(befehl, G, 1);
            REQUIRE(A.Anzahl() == 1 && A.Liste().Anzahl == 0);
            Arbeitsstand(A.Graph(), A.Schritt(0));
        }
        return;
    }
    const int n = UsedNodes(G);
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    const int teile = Matrixteile(M, n);
    std::int64_t gewicht = -1;
    for (const TBefehl befehl : {TBefehl::Kruskal, TBefehl::Prim}) {
        const TErgebnis E = FuehreAus(befehl, G);
        TKantenliste plain;
        plain.Anzahl = -7;
        (befehl == TBefehl::Kruskal ? Kruskal : Prim)(G, plain);
        REQUIRE(GleichePaare(plain, E.Liste));
        REQUIRE(E.Text == SpannbaumText(G, plain));
        REQUIRE(E.Liste.Anzahl == n - teile);
        REQUIRE(E.Baeume == teile);
        Knotenteile getrennt;
        std::vector<std::array<int, 2>> wald;
        std::int64_t summe = 0;
        for (int i = 1; i <= E.Liste.Anzahl; ++i) {
            const TErgebniskante& k = E.Kanten[i];
            REQUIRE(k.Von >= 1 && k.Von <= n && k.Nach >= 1 && k.Nach <= n);
            REQUIRE(IstMatrixkante(M[k.Von][k.Nach]) && k.Kante == Matrixkante(G, k.Von, k.Nach));
            REQUIRE(getrennt.Verbinde(k.Von, k.Nach));
            wald.push_back({k.Von, k.Nach});
            summe += M[k.Von][k.Nach];
        }
        REQUIRE(E.Gewicht.value_or(-1) == (n == 0 ? -1 : summe));
        REQUIRE(gewicht == -1 || gewicht == summe);
        gewicht = summe;
        for (const auto& [w, i, j] : KantenDerMatrix(M, n)) {
            const std::int64_t schwerste = Schwerste(M, n, wald, static_cast<int>(i), static_cast<int>(j));
            REQUIRE(schwerste >= 1 && schwerste <= w);
        }
    }
    TGraph D = G;
    D.Gerichtet = true;
    CheckSpannbaum(D);
}

// The commands as the window runs them, observed: the same text as the plain
// operations, and each entry's edge joins the entry's names.
void CheckBefehle(const TGraph& G, std::uint64_t auswahl)
{
    const int n = UsedNodes(G);
    for (TBefehl befehl : AlleBefehle) {
        // A third of the commands, a different third for other inputs.
        if ((static_cast<std::uint64_t>(befehl) + auswahl) % 3 != 0)
            continue;
        for (int start = 1; start <= (befehl == TBefehl::Dijkstra ? n : 1); ++start) {
            const TErgebnis E = FuehreAus(befehl, G, start);
            TKantenliste plain;
            switch (befehl) {
            case TBefehl::Tiefensuche:
                G.Tiefensuche(plain);
                REQUIRE(E.Text == PaarText(plain, ", "));
                break;
            case TBefehl::TSP:
                HeldKarpTSP(G, plain);
                REQUIRE(GleichePaare(E.Liste, plain));
                break;
            case TBefehl::Dijkstra:
                G.Dijkstra(start, plain);
                REQUIRE(E.Text == PaarText(plain, "-"));
                break;
            default:
                break;
            }
            for (int i = 1; i <= E.Liste.Anzahl; ++i) {
                const std::int32_t k = E.Kanten[i].Kante;
                REQUIRE(k >= 0 && k <= UsedEdges(G));
                REQUIRE(k == 0 || Verbindet(G.Kanten[k], E.Liste.Kanten[i].Von, E.Liste.Kanten[i].Nach));
            }
        }
    }
}

// Each command's run, stepped: it ends in the command's result, and its first,
// middle and last steps have their texts and tables. The round trips only on
// a few nodes, as their runs repeat a search of (n-1)! paths.
void CheckAblaeufe(const TGraph& G, std::uint64_t auswahl)
{
    const int n = UsedNodes(G);
    if (n > AblaufKnotenBis || UsedEdges(G) > AblaufKantenBis)
        return;
    // One command's run per input.
    for (TBefehl befehl : {SchrittweiseBefehle[auswahl / 3 % SchrittweiseBefehle.size()]}) {
        if (Befehlsart(befehl).Familie == TFamilie::Rundreise && n > RundreiseablaufBis)
            continue;
        if (befehl == TBefehl::Dijkstra && n == 0)
            continue;
        const TAblauf A(befehl, G, 1);
        const TErgebnis E = FuehreAus(befehl, G, 1);
        REQUIRE(A.Anzahl() >= 2 || (G.Gerichtet && Befehlsart(befehl).Pfeile == TPfeile::NurUngerichtet));
        if (befehl != TBefehl::ExistenzEulerkreis)
            REQUIRE(GleichePaare(A.Liste(), E.Liste));
        // A result that ends with a sentence shows no route, nor does its end.
        const TSchritt ende = A.Schritt(A.Letzter());
        REQUIRE(ende.Kanten.Anzahl == (BildZeigtListe(E) ? E.Liste.Anzahl : 0));
        for (int i = 1; i <= ende.Kanten.Anzahl; ++i)
            REQUIRE(ende.Kanten.Eintrag[i] == E.Kanten[i]);
        // The first and the middle step from one replay, the last as kept.
        std::vector<TSchritt> schritte = A.Schritte(0, A.Letzter() / 2);
        REQUIRE(!schritte.empty() && schritte.front().Nummer == 0);
        if (schritte.size() > 2)
            schritte.erase(schritte.begin() + 1, schritte.end() - 1);
        schritte.push_back(ende);
        for (const TSchritt& S : schritte) {
            REQUIRE(!S.Text.empty());
            REQUIRE(S.Zeile >= 0 && static_cast<std::size_t>(S.Zeile) < Pseudocode(befehl).size());
            Arbeitsstand(A.Graph(), S);
        }
    }
}

// The commands that follow the arcs, on the graph taken as directed: the
// Euler walks exist by the degrees in and out and use every arc once in its
// direction, the searches take arcs only, Dijkstra's tree gives the
// shortest distances along the arcs, and every run ends in its result.
void CheckGerichtet(const TGraph& G, std::uint64_t auswahl)
{
    TGraph D = G;
    D.Gerichtet = true;
    const int n = UsedNodes(D);

    bool ausgeglichen = true;
    for (int i = 1; i <= n; ++i)
        ausgeglichen = ausgeglichen && Pfeilbilanz(D, D.Knoten[i]) == 0;
    REQUIRE(D.ExistiertEulerkreis() == ausgeglichen);
    TKantenliste kreis;
    kreis.Anzahl = -7;
    D.FindeEulerkreis(kreis);
    const bool shown = EulerkreisText(D, kreis) != KeinEulerkreis;
    REQUIRE(shown == (JederPfeilEinmal(D, kreis) && Geschlossen(kreis)));
    REQUIRE(shown == HatGerichtetenEulerkreisVomErstenKnoten(D));
    TKantenliste weg;
    weg.Anzahl = -7;
    D.FindeEulerweg(weg);
    REQUIRE(JederPfeilEinmal(D, weg) == HatGerichtetenEulerweg(D));

    TAdjazenzmatrix M;
    D.Adjazenzmatrix(M);
    TKantenliste rekursiv, mitStack, breit;
    D.Tiefensuche(rekursiv);
    D.TiefensucheMitStack(mitStack);
    D.BreitensucheMitQueue(breit);
    REQUIRE(GleichePaare(rekursiv, mitStack));
    REQUIRE(breit.Anzahl == rekursiv.Anzahl);
    for (const TKantenliste* liste : {&rekursiv, &breit})
        for (int i = 1; i <= liste->Anzahl; ++i) {
            // With names given twice an entry may stand for another node of its name.
            bool pfeil = false;
            for (int a = 1; a <= n; ++a)
                for (int b = 1; b <= n; ++b)
                    pfeil = pfeil || (D.Knoten[a] == liste->Kanten[i].Von && D.Knoten[b] == liste->Kanten[i].Nach &&
                                      IstMatrixkante(M[a][b]));
            REQUIRE(pfeil);
        }
    if (auswahl % 2 == 0)
        CheckDijkstra(D);
    CheckAblaeufe(D, auswahl / 5);
}

// Every algorithm of the graph, each with its properties. A new algorithm
// takes its place here and so runs in every target that checks graphs:
// those that read the record directly on every input, the costlier others
// on every second, taking turns by the input.
using Algorithmcheck = void (*)(const TGraph&);
// The lines read as arcs: the sorting puts every arc forward or names a
// closed walk of arcs among the nodes it left out; the strong components
// are the classes of mutual reachability; both runs end in their results.
void CheckOrdnung(const TGraph& G)
{
    TGraph D = G;
    D.Gerichtet = true;
    const int n = UsedNodes(D);
    TAdjazenzmatrix M;
    D.Adjazenzmatrix(M);
    const TErgebnis T = FuehreAus(TBefehl::TopologischeSortierung, D);
    if (T.Liste.Anzahl == 0) {
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                REQUIRE(!IstMatrixkante(M[i][j]) || T.Platz[i] < T.Platz[j]);
    } else {
        for (int k = 1; k <= T.Liste.Anzahl; ++k) {
            const TErgebniskante& e = T.Kanten[k];
            REQUIRE(IstMatrixkante(M[e.Von][e.Nach]) && T.Platz[e.Von] == 0);
            REQUIRE(e.Nach == T.Kanten[k % T.Liste.Anzahl + 1].Von);
        }
    }
    rtl::OneBasedArray<std::int32_t, MaxKnoten> teil;
    const std::int32_t teile = GegenseitigErreichbar(D, teil);
    const TErgebnis S = FuehreAus(TBefehl::StarkeZusammenhangskomponenten, D);
    REQUIRE(S.Baeume == teile);
    for (int i = 1; i <= n; ++i)
        REQUIRE(S.Baum[i] == teil[i]);
    const TAblauf A(TBefehl::TopologischeSortierung, D);
    REQUIRE(GleichePaare(A.Liste(), T.Liste));
    const TAblauf B(TBefehl::StarkeZusammenhangskomponenten, D);
    for (int i = 1; i <= n; ++i)
        REQUIRE(B.LetzterSchritt().Struktur.Teil[i] == teil[i]);
}

constexpr Algorithmcheck Always[] = {CheckMatrix, CheckEulerkreis, CheckEulerweg, CheckOrdnung};
constexpr Algorithmcheck Alternately[] = {CheckTraversals, CheckRoundTrips, CheckDijkstra, CheckSpannbaum};

bool Carries(char c)
{
    return c != '\n' && c != '\r' && c != '\x1a';
}

} // namespace

void CheckEveryAlgorithm(const TGraph& G, std::uint64_t auswahl)
{
    // The checks above take the lines as edges; the same lines as arcs every
    // second input, and always when they came as arcs.
    TGraph U = G;
    U.Gerichtet = false;
    for (const Algorithmcheck check : Always)
        check(U);
    for (std::size_t i = 0; i < std::size(Alternately); ++i)
        if ((i + 1 + auswahl / 7) % 2 == 0)
            Alternately[i](U);
    CheckBefehle(U, auswahl);
    CheckAblaeufe(U, auswahl);
    if (G.Gerichtet || auswahl / 11 % 2 == 0)
        CheckGerichtet(G, auswahl);
}

std::uint64_t Auswahl(const std::uint8_t* data, std::size_t size)
{
    // FNV-1a.
    std::uint64_t h = 14695981039346656037u;
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 1099511628211u;
    return h;
}

void CheckSavedGraphOpensAgain(const TGraph& G)
{
    bool writable = G.KnotenAnzahl <= MaxKnoten && G.KantenAnzahl <= MaxKanten;
    for (int i = 1; writable && i <= G.KnotenAnzahl; ++i)
        writable = Carries(G.Knoten[i]);
    for (int k = 1; writable && k <= G.KantenAnzahl; ++k)
        writable = Carries(G.Kanten[k].Von) && Carries(G.Kanten[k].Nach);

    std::string bytes;
    try {
        bytes = FileBytes(G);
    } catch (const rtl::Exception&) {
        REQUIRE(!writable);
        return;
    }
    REQUIRE(writable);

    const TGraph back = FromFileBytes(bytes);
    REQUIRE(back.KnotenAnzahl == G.KnotenAnzahl && back.KantenAnzahl == G.KantenAnzahl);
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        REQUIRE(back.Knoten[i] == G.Knoten[i]);
    for (int k = 1; k <= G.KantenAnzahl; ++k) {
        const TKante& e = G.Kanten[k];
        // A negative weight of ten digits takes eleven characters, and the
        // reader takes ten of them.
        const std::int32_t weight = e.Gewicht <= -1000000000 ? e.Gewicht / 10 : e.Gewicht;
        REQUIRE(back.Kanten[k] == (TKante{e.Von, e.Nach, weight}));
    }
}
