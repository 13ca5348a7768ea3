/*
 * Tests the exercise generator by working each answer out a second way. The helpers at the top
 * read tables from the program's own run, then redo them with shuffled lines, opposite tie choices
 * or brute force over all permutations, and the tests hold the two against each other. Further
 * tests pin the tasks of some seeds, compare forms cell by cell with small hand-worked graphs, and
 * check objections, pictures, worksheet footers, command-line values and table text. Directed
 * tasks are tested last, on the same helpers. The tests keep no common state, but the shuffles
 * within one test draw on a single generator, so their order there matters.
 */
#include "TestGraphs.h"

#include "graph/ablauf/Tafeltext.h"
#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/datei/Graphdatei.h"
#include "graph/modell/Grundtexte.h"
#include "graph/aufgaben/Arbeitsblatt.h"
#include "graph/aufgaben/Aufgabe.h"
#include "graph/aufgaben/Aufgabentexte.h"
#include "graph/aufgaben/Aufgabenwahl.h"
#include "graph/aufgaben/Eindeutigkeit.h"
#include "graph/aufgaben/Formular.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <set>

namespace {

// Seeds 0 to 24 are tried at every level. Raising this also multiplies the brute force of
// Rundreisen, which runs through every order of the nodes for each Hamilton and TSP task.
constexpr std::uint32_t Startwerte = 25;

// Every command with tasks at every level over the first seeds.
template <class Pruefe>
void JedeAufgabe(TBefehl befehl, const Pruefe& pruefe)
{
    for (const TStufe stufe : Stufen)
        for (std::uint32_t startwert = 0; startwert < Startwerte; ++startwert) {
            // Failures inside pruefe carry this identifier, which is enough to make the task
            // again. An ASSERT in pruefe returns from the lambda alone, so the loop still goes on
            // to the next seed.
            SCOPED_TRACE(Aufgabenkennung({befehl, stufe, startwert, 1, false}));
            pruefe(Aufgabe({befehl, stufe, startwert, 1, false}));
        }
}

// The graph again with its edge lines, and its node lines but the first, in
// another order: the tie rules, which go by position, see another graph; the
// answer is the graph's and must stay.
TGraph Umgestellt(const TAufgabe& aufgabe, rtl::TZufall& zufall, bool knoten)
{
    // A copy, so the task stays as generated and can be compared with several shuffles. The first
    // node line keeps its place because node 1 is where these tasks start: moving it would change
    // Prim's order of edges for a reason that has nothing to do with ties.
    TListen listen = aufgabe.Listen;
    if (knoten) {
        std::vector<std::string> rest(listen.Knoten.begin() + 1, listen.Knoten.end());
        zufall.Mische(rest);
        std::copy(rest.begin(), rest.end(), listen.Knoten.begin() + 1);
    }
    // The generator comes in by reference and moves on with each call, so three calls on one task
    // try successive shuffles and do not repeat the same one.
    zufall.Mische(listen.Kanten);
    return GraphAusZeilen(listen.Knoten, listen.Kanten);
}

// A row of Dijkstra's pass table: the pass's node, then every node's cell.
template <class Abstand, class Vor>
std::string Durchgangszeile(const TGraph& G, std::int32_t knoten, const Abstand& abstand, const Vor& vor)
{
    // The two callables let the program's cells and the plain vectors of the second computation
    // pass through one format, so the rows can be compared as strings. Node 0 stands for no node
    // and gives "-", as in the row before the first pass.
    std::string zeile = knoten == 0 ? "-" : Name(G, knoten);
    for (std::int32_t i = 1; i <= G.KnotenAnzahl; ++i)
        zeile += " " + Entfernung(abstand(i)) + Vorgaenger(G, vor(i));
    return zeile;
}

// The last step of the run is enough, since its table holds the rows of the earlier passes too.
// The lambdas refer to the loop's d and are used up within the same push_back, so they do not
// outlive it.
std::vector<std::string> Durchgaenge(const TGraph& G, std::int32_t start)
{
    std::vector<std::string> zeilen;
    const TAblauf ablauf(TBefehl::Dijkstra, G, start);
    for (const TDurchgang& d : ablauf.LetzterSchritt().Dijkstra.Durchgaenge.Belegt())
        zeilen.push_back(Durchgangszeile(
            G, d.Knoten, [&](std::int32_t i) { return d.Zelle[i].Abstand; },
            [&](std::int32_t i) { return d.Zelle[i].Vorgaenger; }));
    return zeilen;
}

// Dijkstra as a pupil may work it who takes the last of equal nodes and
// lets an equal offer replace the one before: on a task with one answer
// the table is the same.
std::vector<std::string> DurchgaengeAndersHerum(const TGraph& G, std::int32_t start)
{
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    // The vectors get n + 1 places so that node numbers 1 to n index them directly. Place 0 is
    // spare: it stands for no node, both as a predecessor and as the node of a pass.
    const auto n = static_cast<std::size_t>(G.KnotenAnzahl);
    std::vector<std::int64_t> abstand(n + 1, Unendlich);
    std::vector<std::int32_t> vor(n + 1, 0);
    std::vector<bool> fertig(n + 1, false);
    abstand[static_cast<std::size_t>(start)] = 0;
    const auto zeile = [&](std::int32_t d) {
        return Durchgangszeile(
            G, d, [&](std::int32_t i) { return abstand[static_cast<std::size_t>(i)]; },
            [&](std::int32_t i) { return vor[static_cast<std::size_t>(i)]; });
    };
    // The row before the first pass comes first, with the start at 0 and the other nodes
    // unreached. With the n passes after it the table has n + 1 rows.
    std::vector<std::string> zeilen{zeile(0)};
    for (std::size_t pass = 1; pass <= n; ++pass) {
        // The comparison with <= lets a later node win a tie. With AB,2 and AC,2 from A, pass 2
        // first sets d to B and then replaces it by C, as 2 <= 2. If nothing reachable is left, d
        // stays 0.
        std::size_t d = 0;
        for (std::size_t i = 1; i <= n; ++i)
            if (!fertig[i] && abstand[i] < Unendlich && (d == 0 || abstand[i] <= abstand[d]))
                d = i;
        // Must come before the offers: it keeps d from making an offer to itself. When d is 0 this
        // touches just the spare place, and the loop below is skipped by its own condition.
        fertig[d] = true;
        for (std::size_t j = 1; j <= n && d != 0; ++j) {
            const std::int32_t w = M[static_cast<int>(d)][static_cast<int>(j)];
            // Here <= lets an equal offer take over the predecessor. With AB,1, AC,2 and BC,1 from
            // A, node B offers C 1 + 1 = 2 against the 2 it has, so C's predecessor turns from A
            // to B and the table shows the tie. The test of w leaves out missing edges before
            // anything is added to them.
            if (!fertig[j] && w < Unendlich && abstand[d] + w <= abstand[j]) {
                abstand[j] = abstand[d] + w;
                vor[j] = static_cast<std::int32_t>(d);
            }
        }
        zeilen.push_back(zeile(static_cast<std::int32_t>(d)));
    }
    return zeilen;
}

// Gives the decided edges in the order of the table, "+" for taken and "-" for rejected. Edges
// still open at the end are left out, so the result can be shorter than the list of edges, and
// ties among edges that the run never reached do not count as a difference.
std::vector<std::string> Kruskaltafel(const TGraph& G)
{
    std::vector<std::string> zeilen;
    const TAblauf ablauf(TBefehl::Kruskal, G);
    for (const TKruskalzeile& z : ablauf.LetzterSchritt().Kruskal.Kanten.Belegt())
        if (z.Status != TKantenstatus::Offen)
            zeilen.push_back(Paar(G, z.Kante.Von, z.Kante.Nach) + (z.Status == TKantenstatus::Genommen ? "+" : "-"));
    return zeilen;
}

// Keeps the order in which the edges were taken, so comparing two results asks for more than the
// same tree. The edges are compared by name, since Umgestellt gives the nodes other positions.
std::vector<std::string> Primfolge(const TGraph& G)
{
    std::vector<std::string> folge;
    const TAblauf ablauf(TBefehl::Prim, G);
    for (const TErgebniskante& k : ablauf.LetzterSchritt().Kanten.Belegt())
        folge.push_back(Paar(G, k.Von, k.Nach));
    return folge;
}

// Every round trip from node 1 once in each direction, by brute force: the
// lengths of those whose second node is below their last.
std::vector<std::int64_t> Rundreisen(const TGraph& G)
{
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    // Node 1 is fixed and only the others are permuted; otherwise each round trip would turn up
    // once for every node it could start from. The graph needs at least two nodes, because front()
    // and back() are read below.
    std::vector<int> weg(static_cast<std::size_t>(G.KnotenAnzahl - 1));
    // Ascending order is what next_permutation needs to start from if it is to reach every order
    // before it returns false. Five nodes make 4! = 24 orders, of which 12 are kept on an
    // undirected graph.
    std::iota(weg.begin(), weg.end(), 2);
    // The continue below jumps to the loop's condition, not past it, so the next permutation is
    // still made when a reversed trip is skipped.
    std::vector<std::int64_t> laengen;
    do {
        // Along edges a round trip and its reverse are one; along arcs two.
        if (!G.Gerichtet && weg.front() > weg.back())
            continue;
        std::int64_t laenge = 0;
        bool geht = true;
        int vorher = 1;
        for (const int k : weg) {
            geht = geht && IstMatrixkante(M[vorher][k]);
            // Added even where there is no edge, because geht already remembers the gap and the
            // length is then thrown away. The wide type leaves room for the large entries of
            // missing edges.
            laenge += M[vorher][k];
            vorher = k;
        }
        if (geht && IstMatrixkante(M[vorher][1]))
            laengen.push_back(laenge + M[vorher][1]);
    } while (std::next_permutation(weg.begin(), weg.end()));
    // For AB,1, BC,2, CD,3, DA,4, AC,5 and BD,6 the orders kept are BCD, BDC and CBD, with lengths
    // 1+2+3+4 = 10, 1+6+3+5 = 15 and 5+2+6+4 = 17. A graph without a round trip gives an empty
    // list.
    return laengen;
}

// The key's part of that kind, its first.
const TFormteil& Teil(const TFormular& F, TFormteilart art)
{
    // The form must have a part of this kind, as the result of find_if is dereferenced unchecked.
    // The reference points into F: callers that pass a temporary form have to copy what they need
    // within the same statement, as the tests below do.
    return *std::find_if(F.Teile.begin(), F.Teile.end(), [art](const TFormteil& t) { return t.Art == art; });
}

// The texts of the first row of boxes, which hold the key's walk node by node. A walk over k edges
// has k + 1 boxes, and a closed one names its start at both ends.
std::vector<std::string> Kaestchen(const TFormular& F)
{
    std::vector<std::string> namen;
    for (const TFormzelle& z : Teil(F, TFormteilart::Kaestchen).Zeilen.front())
        namen.push_back(z.Text);
    return namen;
}

// An edge may be listed as DA or AD; taking the smaller of the two readings makes both AD. A
// multiset, not a set, so that parallel edges are counted and a walk that uses one of them twice
// is noticed.
std::multiset<std::string> Kantenpaare(const TGraph& G)
{
    std::multiset<std::string> paare;
    for (std::int32_t k = 1; k <= G.KantenAnzahl; ++k)
        paare.insert(std::min(Kantenpaar(G, k), std::string{G.Kanten[k].Nach, G.Kanten[k].Von}));
    return paare;
}

// A loop adds 2 to its node, so it leaves the parity alone. A node without edges gets no entry:
// for the test of even degrees that makes no difference, but at() would throw for it.
std::map<std::string, int> Grade(const TGraph& G)
{
    std::map<std::string, int> grad;
    for (std::int32_t k = 1; k <= G.KantenAnzahl; ++k) {
        ++grad[Name(G.Kanten[k].Von)];
        ++grad[Name(G.Kanten[k].Nach)];
    }
    return grad;
}

// Spreads from the first node and ignores directions. An edge with exactly one end reached adds
// the other, and the sweeps repeat until one adds nothing. With the edges in the order CD, BC, AB
// it takes three sweeps to get from A to D and a fourth to stop. A node without edges is never
// reached, so the sizes differ and the answer is false.
bool Zusammenhaengend(const TGraph& G)
{
    std::set<char> erreicht{G.Knoten[1]};
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (std::int32_t k = 1; k <= G.KantenAnzahl; ++k)
            if (erreicht.count(G.Kanten[k].Von) != erreicht.count(G.Kanten[k].Nach)) {
                erreicht.insert({G.Kanten[k].Von, G.Kanten[k].Nach});
                weiter = true;
            }
    }
    return static_cast<std::int32_t>(erreicht.size()) == G.KnotenAnzahl;
}

bool Kreuzen(TPunkt a, TPunkt b, TPunkt c, TPunkt d)
{
    // The sign of the cross product tells on which side of the line from o to p the point q lies,
    // with 0 for on the line. Two segments cross when each has the other's ends on opposite sides,
    // so both products are -1. Edges that share a node give a 0 and do not count as crossing,
    // which the test over all pairs of edges relies on.
    const auto seite = [](TPunkt o, TPunkt p, TPunkt q) {
        const double k = (p.X - o.X) * (q.Y - o.Y) - (p.Y - o.Y) * (q.X - o.X);
        return (k > 0) - (k < 0);
    };
    return seite(a, b, c) * seite(a, b, d) < 0 && seite(c, d, a) * seite(c, d, b) < 0;
}

} // namespace

TEST(Aufgabe, DerselbeStartwertGibtUeberallDieselbeAufgabe)
{
    // Pinned, so that a change of the generator shows: a sheet's footer
    // must make the same tasks again on every machine and in every version.
    const TAufgabe dijkstra = Aufgabe({TBefehl::Dijkstra, TStufe::Leicht, 1, 1, false});
    EXPECT_EQ(dijkstra.Listen.Knoten, (Zeilen{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(dijkstra.Listen.Kanten, (Zeilen{"AB,7", "AC,9", "AD,5", "BC,3", "BE,1", "CD,1", "DE,8"}));
    const std::vector<TPunkt> orte{{139, 152}, {451, 841}, {549, 438}, {863, 170}, {880, 834}};
    // Nodes are numbered from 1, the expected places from 0, hence the i - 1.
    for (std::int32_t i = 1; i <= 5; ++i)
        EXPECT_EQ(dijkstra.Orte.Ort(i, 5), orte[static_cast<std::size_t>(i - 1)]);
    EXPECT_TRUE(dijkstra.Frage.starts_with("Bestimme mit dem Algorithmus von Dijkstra die kürzesten Wege von A aus."));
    EXPECT_EQ(Aufgabe({TBefehl::TSP, TStufe::Mittel, 2, 1, false}).Listen.Kanten,
              (Zeilen{"AB,9", "AC,8", "AD,14", "AE,8", "BC,8", "CD,7", "CF,14", "DE,14", "DF,11", "EF,4"}));
    EXPECT_EQ(Aufgabe({TBefehl::Kruskal, TStufe::Schwer, 3, 1, false}).Listen.Kanten,
              (Zeilen{"AC,13", "AE,3", "AF,28", "BC,20", "BH,30", "CF,30", "DF,30", "DG,24", "DH,4", "EI,26", "FG,6",
                      "FI,7", "GH,19", "GI,8", "HI,5"}));
    EXPECT_EQ(Aufgabe({TBefehl::BreitensucheMitQueue, TStufe::Leicht, 4, 1, false}).Listen.Kanten,
              (Zeilen{"AB,1", "AC,1", "AD,1", "BC,1", "CD,1", "DF,1", "EF,1"}));

    // Two calls with the same choice in one process must agree as well: a generator that kept its
    // state from one call to the next would pass the pinned cases when they run first, but fail
    // here.
    for (const TBefehl befehl : SchrittweiseBefehle) {
        const TAufgabe a = Aufgabe({befehl, TStufe::Mittel, 77, 1, false});
        const TAufgabe b = Aufgabe({befehl, TStufe::Mittel, 77, 1, false});
        EXPECT_EQ(a.Listen, b.Listen);
        EXPECT_EQ(a.Orte, b.Orte);
        EXPECT_EQ(a.Frage, b.Frage);
    }
    // Each command draws its own graph from a seed.
    EXPECT_NE(Aufgabe({TBefehl::Tiefensuche, TStufe::Mittel, 5, 1, false}).Listen,
              Aufgabe({TBefehl::TiefensucheMitStack, TStufe::Mittel, 5, 1, false}).Listen);
}

// The size the level promises, a picture as drawn on paper: places set, no
// two edges crossing.
TEST(Aufgabe, HaeltDieStufeUndKreuztKeineKanten)
{
    for (const TBefehl befehl : SchrittweiseBefehle)
        JedeAufgabe(befehl, [befehl](const TAufgabe& a) {
            const TGroesse g = Groesse(befehl, a.Wahl.Stufe);
            const TGraph& G = a.Graph;
            // ASSERT, not EXPECT, since the loops and places below are indexed by this count. It
            // ends the check of this task, not the whole test.
            ASSERT_EQ(G.KnotenAnzahl, g.Knoten);
            EXPECT_GE(G.KantenAnzahl, g.KantenVon);
            EXPECT_LE(G.KantenAnzahl, g.KantenBis);
            for (std::int32_t k = 1; k <= G.KantenAnzahl; ++k) {
                EXPECT_GE(G.Kanten[k].Gewicht, g.GewichtVon);
                EXPECT_LE(G.Kanten[k].Gewicht, g.GewichtBis);
            }
            EXPECT_TRUE(a.Orte.Gesetzt(1, G.KnotenAnzahl));
            // Edges name their ends by letter while places are stored by node number, so the
            // letter is looked up first.
            const auto ort = [&](char name) { return a.Orte.Ort(ErsterKnoten(G, name), G.KnotenAnzahl); };
            for (std::int32_t k = 1; k <= G.KantenAnzahl; ++k)
                for (std::int32_t l = k + 1; l <= G.KantenAnzahl; ++l) {
                    const TKante &e = G.Kanten[k], &f = G.Kanten[l];
                    EXPECT_FALSE(Kreuzen(ort(e.Von), ort(e.Nach), ort(f.Von), ort(f.Nach)))
                        << Kantenpaar(G, k) << " " << Kantenpaar(G, l);
                }
        });
}

// Each command's rule, held against a second computation: the node or edge
// lines in other orders (other tie breaks) give the same answer, or a brute
// force finds the same one answer.
TEST(Aufgabe, DieAntwortIstEindeutig)
{
    // A fixed seed makes the shuffles the same on every run, so a failure can be repeated. The
    // Kruskal and Prim checks share this generator, so changing the number of rounds in the first
    // changes the orders that the second sees.
    rtl::TZufall zufall(2024);
    JedeAufgabe(TBefehl::Dijkstra, [](const TAufgabe& a) {
        EXPECT_EQ(Durchgaenge(a.Graph, a.Wahl.Start), DurchgaengeAndersHerum(a.Graph, a.Wahl.Start));
    });
    // Only the edge lines move here. The nodes keep their positions, so a difference can come from
    // nothing but the choice between edges of equal weight.
    JedeAufgabe(TBefehl::Kruskal, [&](const TAufgabe& a) {
        for (int mal = 0; mal < 3; ++mal)
            EXPECT_EQ(Kruskaltafel(Umgestellt(a, zufall, false)), Kruskaltafel(a.Graph));
    });
    // Prim chooses among nodes too, so their lines are shuffled along with the edges.
    JedeAufgabe(TBefehl::Prim, [&](const TAufgabe& a) {
        for (int mal = 0; mal < 3; ++mal)
            EXPECT_EQ(Primfolge(Umgestellt(a, zufall, true)), Primfolge(a.Graph));
    });
    for (const TBefehl befehl : {TBefehl::Tiefensuche, TBefehl::TiefensucheMitStack, TBefehl::BreitensucheMitQueue})
        JedeAufgabe(befehl, [](const TAufgabe& a) { EXPECT_TRUE(Zusammenhaengend(a.Graph)); });
    // Rundreisen counts a trip and its reverse once on these undirected graphs, so the size 1
    // means one circuit that can be walked either way. The boxes are one more than the nodes
    // because the start closes the circuit.
    JedeAufgabe(TBefehl::Hamilton, [](const TAufgabe& a) {
        EXPECT_EQ(Rundreisen(a.Graph).size(), 1u);
        EXPECT_EQ(Kaestchen(Formular(a)).size(), static_cast<std::size_t>(a.Graph.KnotenAnzahl) + 1);
    });
    JedeAufgabe(TBefehl::TSP, [](const TAufgabe& a) {
        const std::vector<std::int64_t> laengen = Rundreisen(a.Graph);
        const std::int64_t kuerzeste = *std::min_element(laengen.begin(), laengen.end());
        // Other round trips may be longer, but none may be as short: a second one of the same
        // length would be a second right answer to the question of the route.
        EXPECT_EQ(std::count(laengen.begin(), laengen.end(), kuerzeste), 1);
        EXPECT_EQ(Teil(Formular(a), TFormteilart::Antwort).Zeilen[0][0].Text, rtl::IntToStr(kuerzeste));
    });

    // The Euler tasks: the walk of the key uses every edge once; the
    // existence test answers as the degrees say, and the seeds ask both ways.
    std::set<std::string> antworten;
    JedeAufgabe(TBefehl::ExistenzEulerkreis, [&](const TAufgabe& a) {
        const std::map<std::string, int> grad = Grade(a.Graph);
        // Even degrees alone decide the answer only for a connected graph, which is why the
        // connection is checked as well.
        const bool gerade = std::all_of(grad.begin(), grad.end(), [](const auto& g) { return g.second % 2 == 0; });
        const std::string antwort = Teil(Formular(a), TFormteilart::Antwort).Zeilen[0][0].Text;
        EXPECT_EQ(antwort, gerade ? "ja" : "nein");
        EXPECT_TRUE(Zusammenhaengend(a.Graph));
        antworten.insert(antwort);
    });
    // Guards the generator against asking a question whose answer can be guessed: over all levels
    // and seeds both answers have to occur.
    EXPECT_EQ(antworten, (std::set<std::string>{"ja", "nein"}));
    for (const TBefehl befehl : {TBefehl::FindeEulerkreis, TBefehl::FindeEulerweg})
        JedeAufgabe(befehl, [befehl](const TAufgabe& a) {
            const std::vector<std::string> weg = Kaestchen(Formular(a));
            std::multiset<std::string> paare;
            // Neighbouring boxes make one edge, so D, B, A gives BD and AB, written with the
            // smaller letter first as in Kantenpaare. Equal multisets then mean that the walk
            // leaves out no edge, repeats none and invents none.
            for (std::size_t i = 1; i < weg.size(); ++i)
                paare.insert(std::min(weg[i - 1] + weg[i], weg[i] + weg[i - 1]));
            EXPECT_EQ(paare, Kantenpaare(a.Graph));
            const std::map<std::string, int> grad = Grade(a.Graph);
            // A circuit closes at its start. An open walk has to begin and end at the nodes of odd
            // degree, because each passage through a node uses up two of its edges.
            if (befehl == TBefehl::FindeEulerkreis) {
                EXPECT_EQ(weg.front(), weg.back());
            } else {
                EXPECT_NE(weg.front(), weg.back());
                EXPECT_EQ(grad.at(weg.front()) % 2, 1);
                EXPECT_EQ(grad.at(weg.back()) % 2, 1);
            }
        });
}

// Each rule on a graph that breaks it, and on one that keeps it.
TEST(Aufgabe, EinwandNenntDenGleichstand)
{
    // The rows come in near pairs that differ by little. The path AB, BC is a fair question for
    // the existence test, whose answer is no, but not for finding the circuit. For Prim, AB,1 and
    // AC,1 with BC,5 leave one tree and only the order open, whereas BC,1 allows other trees. The
    // full graph on four nodes has 3!/2 = 3 Hamilton circuits, and the star with four arms has
    // four odd nodes, too many for an Euler walk.
    const struct {
        TBefehl Befehl;
        const char* Knoten;
        Zeilen Kanten;
        std::int32_t Start;
        const char* Einwand; // a part of it; empty: none
    } faelle[] = {
        {TBefehl::Dijkstra, "ABC", {"AB,2", "AC,2"}, 1, "In Durchgang 2 haben B und C dieselbe kleinste Entfernung 2"},
        {TBefehl::Dijkstra, "ABC", {"AB,1", "AC,2", "BC,1"}, 1, "Das Angebot von B an C ist mit 2 so groß wie"},
        {TBefehl::Dijkstra, "ABC", {"AB,1"}, 1, "C ist von A aus nicht zu erreichen."},
        {TBefehl::Dijkstra, "ABC", {"AB,1", "BC,-1"}, 1, "Die Kante BC hat ein negatives Gewicht"},
        {TBefehl::Dijkstra, "ABC", {"AB,1", "BC,1", "AC,3"}, 3, ""},
        {TBefehl::Tiefensuche, "ABC", {"AB,1"}, 1, "Von A aus sind nicht alle Knoten zu erreichen."},
        {TBefehl::BreitensucheMitQueue, "ABC", {"AB,1", "BC,1"}, 1, ""},
        {TBefehl::ExistenzEulerkreis, "AB", {"AB,1", "BB,1"}, 1, ""},
        {TBefehl::ExistenzEulerkreis, "ABCD", {"AB,1", "CD,1"}, 1, "Die Kanten hängen nicht zusammen"},
        {TBefehl::ExistenzEulerkreis, "ABC", {"AB,1", "BC,1"}, 1, ""},
        {TBefehl::FindeEulerkreis, "ABC", {"AB,1", "BC,1"}, 1, "Der Graph hat keinen Eulerkreis."},
        {TBefehl::FindeEulerweg, "ABCDE", {"AB,1", "AC,1", "AD,1", "AE,1"}, 1, "Der Graph hat keinen Eulerweg."},
        {TBefehl::FindeEulerweg, "ABC", {"AB,1", "BC,1"}, 1, ""},
        {TBefehl::Hamilton, "ABCD", {"AB,1", "AC,1", "AD,1", "BC,1", "BD,1", "CD,1"}, 1, "3 verschiedene Hamiltonkreise"},
        {TBefehl::Hamilton, "ABCD", {"AB,1", "BC,1", "CD,1"}, 1, "Der Graph hat keinen Hamiltonkreis."},
        {TBefehl::Hamilton, "ABCDE", {"AB,1", "BC,1", "CD,1", "DE,1", "AE,1", "AC,1"}, 1, ""},
        {TBefehl::TSP, "ABCD", {"AB,1", "AC,1", "AD,1", "BC,1", "BD,1", "CD,1"}, 1,
         "Es gibt mehrere kürzeste Rundreisen der Länge 4."},
        {TBefehl::TSP, "ABCD", {"AB,1", "BC,2", "CD,3", "DA,4", "AC,5", "BD,6"}, 1, ""},
        {TBefehl::Kruskal, "ABC", {"AB,1", "BC,1", "AC,2"}, 1, "Die Kanten AB und BC wiegen beide 1"},
        {TBefehl::Kruskal, "ABCD", {"AB,1", "CD,2"}, 1, "Der Graph zerfällt in 2 Teile."},
        {TBefehl::Kruskal, "ABC", {"AB,1", "BC,2", "AC,3"}, 1, ""},
        {TBefehl::Prim, "ABC", {"AB,1", "AC,1", "BC,5"}, 1, "haben B und C denselben kleinsten Abstand 1"},
        {TBefehl::Prim, "ABC", {"AB,1", "AC,1", "BC,1"}, 1, "Der Graph hat mehrere minimale Spannbäume."},
        {TBefehl::Prim, "ABC", {"AB,1", "AC,2", "BC,3"}, 1, ""},
        {TBefehl::Adjazenzliste, "AB", {"AB,1"}, 1, "Zum Befehl „Adjazenzliste“ gibt es keine Aufgabe."},
        {TBefehl::Dijkstra, "A", {}, 1, "mindestens zwei Knoten und eine Kante"},
    };
    for (const auto& f : faelle) {
        const std::string einwand = Einwand(f.Befehl, MakeGraph(f.Knoten, f.Kanten), f.Start);
        SCOPED_TRACE(std::string(Befehlsname(f.Befehl)) + ": " + einwand);
        // The empty case needs its own comparison: find with an empty string succeeds at position
        // 0 in any text, so it would accept every objection.
        if (*f.Einwand == '\0')
            EXPECT_EQ(einwand, "");
        else
            EXPECT_NE(einwand.find(f.Einwand), std::string::npos);
    }
}

namespace {

// A table's rows as "text" with a "*" for a given cell and a "!" for a marked one.
std::vector<std::string> Zeilenbild(const TFormteil& teil)
{
    // One string per row makes a whole table readable in an expectation. "*2|B||A B" is a given
    // step number 2, B visited, nothing removed, and a queue of A and B; the empty text between
    // two bars is a blank cell the pupil sees.
    std::vector<std::string> zeilen;
    for (const auto& zeile : teil.Zeilen) {
        std::string text;
        for (const TFormzelle& z : zeile)
            text += (text.empty() ? "" : "|") + std::string(z.Vorgegeben ? "*" : "") + z.Text + (z.Markiert ? "!" : "");
        zeilen.push_back(text);
    }
    return zeilen;
}

// Every letter of knoten becomes a node line of its own. The places stay empty and the start is
// node 1, so the forms below all begin at A unless the command picks another start, as the Euler
// walk does.
TFormular Form(TBefehl befehl, std::string_view knoten, const Zeilen& kanten)
{
    TListen listen;
    for (const char k : knoten)
        listen.Knoten.emplace_back(1, k);
    listen.Kanten = kanten;
    return Formular(EigeneAufgabe(befehl, listen, {}, 1));
}

} // namespace

// The form of a small worked example per family, as a pupil works it out:
// the cells given on the task's page starred, the key's in full.
TEST(Formular, FolgtDemAblauf)
{
    // Pass 2 takes B at 1 and offers C 1 + 2 = 3, better than the 4 from A; pass 3 takes C and
    // offers D 3 + 1 = 4. Those cells carry the "!". Pass 4 changes nothing and still has a row.
    const TFormular dijkstra = Form(TBefehl::Dijkstra, "ABCD", {"AB,1", "AC,4", "BC,2", "CD,1"});
    EXPECT_EQ(dijkstra.Teile[0].Kopf, (std::vector<std::string>{"Durchgang", "fertig", "A", "B", "C", "D"}));
    EXPECT_EQ(Zeilenbild(dijkstra.Teile[0]), (std::vector<std::string>{
                                                 "*Start|*|*0|*∞|*∞|*∞",
                                                 "*1|A|0|1 (A)!|4 (A)!|∞",
                                                 "*2|B|0|1 (A)|3 (B)!|∞",
                                                 "*3|C|0|1 (A)|3 (B)|4 (C)!",
                                                 "*4|D|0|1 (A)|3 (B)|4 (C)",
                                             }));

    // The stack's top stays while it has unvisited neighbours.
    const TFormular stack = Form(TBefehl::TiefensucheMitStack, "ABCD", {"AB,1", "AC,1", "BD,1"});
    // Each of the four nodes enters once and leaves once, which makes eight steps. D has no new
    // neighbour and leaves in step 4, B in step 5; then A is on top again and still has C to
    // visit. Hence the order A, B, D, C in the second part.
    EXPECT_EQ(stack.Teile[0].Kopf, (std::vector<std::string>{"Schritt", "besucht", "entfernt", "Stack, oben zuerst"}));
    EXPECT_EQ(Zeilenbild(stack.Teile[0]), (std::vector<std::string>{"*1|*A|*|*A", "*2|B||B A", "*3|D||D B A",
                                                                     "*4||D|B A", "*5||B|A", "*6|C||C A", "*7||C|A",
                                                                     "*8||A|"}));
    EXPECT_EQ(Zeilenbild(stack.Teile[1]), std::vector<std::string>{"*A|B|D|C"});
    // The same graph with a queue: A stays in front until B and C are in, leaves in step 4, and D
    // follows only when B is in front.
    const TFormular queue = Form(TBefehl::BreitensucheMitQueue, "ABCD", {"AB,1", "AC,1", "BD,1"});
    EXPECT_EQ(Zeilenbild(queue.Teile[0]), (std::vector<std::string>{"*1|*A|*|*A", "*2|B||A B", "*3|C||A B C",
                                                                     "*4||A|B C", "*5|D||B C D", "*6||B|C D",
                                                                     "*7||C|D", "*8||D|"}));
    const TFormular rekursiv = Form(TBefehl::Tiefensuche, "ABCD", {"AB,1", "AC,1", "BD,1"});
    EXPECT_EQ(Zeilenbild(rekursiv.Teile[0])[3], "*4||D|B A");

    // The degrees are 2, 4, 4, 3 and 3, together 16 for the 8 edges. With exactly two odd nodes
    // there is no circuit but there is a walk between D and E, so one graph serves both Euler
    // forms.
    const Zeilen haus{"AB,1", "AC,1", "BC,1", "BD,1", "BE,1", "CD,1", "CE,1", "DE,1"};
    const TFormular grade = Form(TBefehl::ExistenzEulerkreis, "ABCDE", haus);
    EXPECT_EQ(Zeilenbild(grade.Teile[0]), (std::vector<std::string>{"*A|2|gerade", "*B|4|gerade", "*C|4|gerade",
                                                                     "*D|3|ungerade", "*E|3|ungerade"}));
    EXPECT_EQ(Zeilenbild(grade.Teile[1]), std::vector<std::string>{"nein"});
    EXPECT_EQ(grade.Teile[2].Titel, "D und E haben einen ungeraden Grad.");
    // Fleury's walk from the odd node of the lower number.
    const TFormular weg = Form(TBefehl::FindeEulerweg, "ABCDE", haus);
    EXPECT_EQ(Zeilenbild(weg.Teile[0]), std::vector<std::string>{"D|B|A|C|B|E|C|D|E"});

    const TFormular tsp = Form(TBefehl::TSP, "ABCD", {"AB,1", "BC,2", "CD,3", "DA,4", "AC,5", "BD,6"});
    EXPECT_EQ(Zeilenbild(tsp.Teile[0]), std::vector<std::string>{"*A|B|C|D|*A"});
    EXPECT_EQ(Zeilenbild(tsp.Teile[1]), std::vector<std::string>{"10"});
    // The one circuit, as the search finds it last.
    const TFormular hamilton = Form(TBefehl::Hamilton, "ABCDE", {"AB,1", "BC,1", "CD,1", "DE,1", "AE,1", "AC,1"});
    EXPECT_EQ(Zeilenbild(hamilton.Teile[0]), std::vector<std::string>{"*A|E|D|C|B|*A"});

    // Kruskal takes AB and BC, rejects AC because it would close a circle, and is done with CD,
    // the third edge for four nodes; BD,5 gets no row. Prim reaches C by BC,2 instead of AC,3 and
    // D by CD,4 instead of BD,5. Both trees weigh 1 + 2 + 4 = 7.
    const Zeilen baum{"AB,1", "AC,3", "BC,2", "BD,5", "CD,4"};
    const TFormular kruskal = Form(TBefehl::Kruskal, "ABCD", baum);
    EXPECT_EQ(Zeilenbild(kruskal.Teile[0]), (std::vector<std::string>{"*1|AB|1|genommen", "*2|BC|2|genommen",
                                                                       "*3|AC|3|verworfen", "*4|CD|4|genommen"}));
    EXPECT_EQ(Zeilenbild(kruskal.Teile[1]), std::vector<std::string>{"7"});
    const TFormular prim = Form(TBefehl::Prim, "ABCD", baum);
    EXPECT_EQ(Zeilenbild(prim.Teile[0]), (std::vector<std::string>{"*1|B|AB|1", "*2|C|BC|2", "*3|D|CD|4"}));
    EXPECT_EQ(Zeilenbild(prim.Teile[1]), std::vector<std::string>{"7"});

    // A graph of one's own whose answer hangs on a tie says so in the key.
    const TFormular gleich = Form(TBefehl::Dijkstra, "ABC", {"AB,2", "AC,2"});
    EXPECT_TRUE(gleich.Teile.back().Titel.starts_with("Achtung: In Durchgang 2 haben B und C"));
}

TEST(Aufgabe, BilderZeigenGewichteNurWoSieZaehlen)
{
    const TAufgabe tsp = Aufgabe({TBefehl::TSP, TStufe::Leicht, 1, 1, false});
    const TAufgabe stack = Aufgabe({TBefehl::TiefensucheMitStack, TStufe::Leicht, 1, 1, false});
    const TZeichnung frage = Aufgabenbild(tsp), loesung = Loesungsbild(tsp);
    const auto markiert = [](const TZeichnung& Z) {
        return std::count_if(Z.Kanten.begin(), Z.Kanten.end(), [](const TBildkante& k) { return k.Markiert; });
    };
    EXPECT_FALSE(frage.Kanten.front().Gewicht.empty());
    EXPECT_TRUE(Aufgabenbild(stack).Kanten.front().Gewicht.empty());
    // The question's start is ringed; the key shows the result.
    EXPECT_TRUE(Aufgabenbild(stack).Knoten[1].Marke.Start);
    EXPECT_EQ(markiert(frage), 0);
    // A round trip has as many edges as nodes, so this count shows that the whole route is marked.
    // The question's picture must have none, or it would give the answer away.
    EXPECT_EQ(markiert(loesung), tsp.Graph.KnotenAnzahl);
}

TEST(Aufgabe, DerSchluesselSagtNurWasDieFrageSagt)
{
    // Kruskal's key stops at the tree's last edge, before the graph's last one; the question says so.
    const TAufgabe kruskal = Aufgabe({TBefehl::Kruskal, TStufe::Schwer, 3, 1, false});
    // This task, pinned above, has 9 nodes and 15 edges. The eighth edge taken is EI,26, the
    // eleventh one decided, so AF,28 and the three edges of weight 30 are never looked at. Their
    // tie therefore does not spoil the one answer.
    const std::vector<std::string> tafel = Kruskaltafel(kruskal.Graph);
    ASSERT_LT(static_cast<std::int32_t>(tafel.size()), kruskal.Graph.KantenAnzahl);
    EXPECT_TRUE(tafel.back().ends_with("+"));
    EXPECT_NE(kruskal.Frage.find("sobald der Baum eine Kante weniger hat als der Graph Knoten, hört Kruskal auf"),
              std::string::npos);
    // A Hamilton task has no weights to add up: its key counts edges.
    const TAufgabe hamilton = Aufgabe({TBefehl::Hamilton, TStufe::Leicht, 1, 1, false});
    const std::string unterschrift = Loesungsbild(hamilton).Unterschrift;
    EXPECT_EQ(unterschrift.find("Gesamtlänge"), std::string::npos) << unterschrift;
    EXPECT_NE(unterschrift.find(std::to_string(hamilton.Graph.KnotenAnzahl) + " Kanten"), std::string::npos)
        << unterschrift;
}

TEST(Aufgabe, JaOderNeinHaengtAuchVonDerStufeAb)
{
    // A seed whose yes/no question had one answer at every level would give a
    // class the same answer three times over.
    for (const TBefehl befehl : {TBefehl::ExistenzEulerkreis, TBefehl::Bipartit}) {
        SCOPED_TRACE(Befehlsname(befehl));
        int verschieden = 0;
        for (std::uint32_t startwert = 1; startwert <= 40; ++startwert) {
            std::set<std::string> antworten;
            for (const TStufe stufe : Stufen)
                antworten.insert(FuehreAus(befehl, Aufgabe({befehl, stufe, startwert, 1, false}).Graph).Text);
            // A set with two texts means that the levels disagreed for this seed. If each level
            // were an even chance, all three would agree in 2 of 8 cases, so about 30 of the 40
            // seeds should count; the bound of 15 leaves room for levels that lean to one answer.
            verschieden += antworten.size() > 1 ? 1 : 0;
        }
        // Each level draws for itself: about three seeds in four differ.
        EXPECT_GE(verschieden, 15);
    }
}

TEST(Aufgabe, AlsGraphdateiMitOrten)
{
    const TAufgabe a = Aufgabe({TBefehl::Prim, TStufe::Schwer, 9, 1, false});
    const auto datei = std::filesystem::temp_directory_path() / "graphen-uebung-test-aufgabe.txt";
    SpeichereAufgabe(a, datei);
    const TGraphdatei gelesen = LadeGraphdatei(datei);
    // The file has been read into gelesen, so it can go before the comparisons.
    std::filesystem::remove(datei);
    EXPECT_EQ(gelesen.Graph, a.Graph);
    EXPECT_EQ(gelesen.Orte, a.Orte);
}

TEST(Aufgabe, StartUndBefehlOhneAufgabenWerdenAbgelehnt)
{
    // The graph of this choice has five nodes, so 6 is the first start out of range.
    EXPECT_THROW(Aufgabe({TBefehl::Dijkstra, TStufe::Leicht, 1, 6, false}), rtl::Exception);
    EXPECT_THROW(Aufgabe({TBefehl::Adjazenzliste, TStufe::Leicht, 1, 1, false}), rtl::Exception);
    // Another start is a task of its own, and says so.
    const TAufgabe c = Aufgabe({TBefehl::Dijkstra, TStufe::Leicht, 1, 3, false});
    // Ties depend on the start: a graph with one answer from A may have two from C. The rule must
    // therefore be checked again for the start that was asked for.
    EXPECT_EQ(Einwand(TBefehl::Dijkstra, c.Graph, 3), "");
    EXPECT_EQ(Aufgabenkennung(c.Wahl), "Dijkstra, leicht, Startwert 1, Start C");
    // Only Dijkstra asks for a start.
    EXPECT_EQ(Aufgabe({TBefehl::Prim, TStufe::Leicht, 1, 3, false}).Wahl.Start, 1);
}

TEST(Arbeitsblatt, NimmtDieBefehleDerReiheNachUndDieStartwerteAufsteigend)
{
    // The start is one below the largest seed, so the third task shows the wrap: 2147483646,
    // 2147483647, 0. The commands wrap as well, and the third task is Dijkstra again.
    const TArbeitsblatt blatt = Arbeitsblatt({TBefehl::Dijkstra, TBefehl::Prim}, TStufe::Leicht, 2147483646, 3);
    ASSERT_EQ(blatt.Aufgaben.size(), 3u);
    EXPECT_EQ(blatt.Aufgaben[2].Wahl, (TAufgabenwahl{TBefehl::Dijkstra, TStufe::Leicht, 0, 1, false}));
    EXPECT_EQ(Fusszeile(blatt), "Aufgaben: 1 Dijkstra, leicht, Startwert 2147483646 · 2 Prim, leicht, Startwert "
                                "2147483647 · 3 Dijkstra, leicht, Startwert 0. Gemacht mit Graphen.");
    EXPECT_EQ(Loesungsblatttitel(blatt), "Arbeitsblatt Graphentheorie – Lösungen");
    EXPECT_EQ(Aufgabentitel(2, blatt.Aufgaben[1]), "Aufgabe 2: Prim");

    // The dialog's rows beyond the count stay out; the current graph's task
    // takes the lists.
    TBlattwahl wahl;
    wahl.Anzahl = 2;
    // The last field, true, asks for the user's own graph. Level and seed then say nothing about
    // the task, and the identifier leaves them out.
    wahl.Aufgaben[1] = {TBefehl::TSP, TStufe::Leicht, 0, 1, true};
    const TListen listen{DefaultNodeLines, DefaultEdgeLines};
    const TArbeitsblatt eigenes = Arbeitsblatt(wahl, listen, {});
    ASSERT_EQ(eigenes.Aufgaben.size(), 2u);
    EXPECT_EQ(eigenes.Aufgaben[1].Graph, DefaultGraph());
    EXPECT_EQ(Aufgabenkennung(eigenes.Aufgaben[1].Wahl), "TSP, eigener Graph");
}

TEST(Aufgabenwahl, NamenUndWerteDerBefehlszeile)
{
    std::set<std::string> namen;
    for (const TBefehl befehl : SchrittweiseBefehle) {
        const std::string name = Kurzname(befehl);
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; }))
            << name;
        namen.insert(name);
        EXPECT_EQ(LiesBefehle(name).Wert, std::vector<TBefehl>{befehl});
    }
    // A set drops doubles, so equal sizes prove that no two commands share a short name; with a
    // shared one, LiesBefehle could not give both back.
    EXPECT_EQ(namen.size(), std::size(SchrittweiseBefehle));
    EXPECT_EQ(Kurzname(TBefehl::ExistenzEulerkreis), "pruefe-existenz");
    EXPECT_EQ(Kurzname(TBefehl::TiefensucheMitStack), "tiefensuche-stack");
    EXPECT_EQ(LiesBefehle("Dijkstra,TSP,dijkstra").Wert,
              (std::vector<TBefehl>{TBefehl::Dijkstra, TBefehl::TSP, TBefehl::Dijkstra}));

    const std::string erlaubt = "; erlaubt sind: " + Kurznamen() + ".";
    // The string with the two escapes is written in two pieces because f and e are hex digits and
    // would be read as part of the second escape. Its two bytes are one letter in UTF-8, and the
    // message shows a question mark for each. The numbers include values one past each end of
    // their range.
    const struct {
        std::string Fehler, Erwartet;
    } fehler[] = {
        {LiesBefehle("adjazenzliste").Fehler, "unbekannter Befehl „adjazenzliste“" + erlaubt},
        {LiesBefehle("dijkstra,,prim").Fehler, "in „dijkstra,,prim“ fehlt ein Befehl" + erlaubt},
        {LiesBefehle("").Fehler, "in „“ fehlt ein Befehl" + erlaubt},
        {LiesBefehle("pr\xC3\xBC" "fe").Fehler, "unbekannter Befehl „pr??fe“" + erlaubt},
        {LiesStufe("einfach").Fehler, "unbekannte Stufe „einfach“; erlaubt sind: leicht, mittel, schwer."},
        {LiesStartwert("-1").Fehler, "der Startwert „-1“ ist keine ganze Zahl von 0 bis 2147483647."},
        {LiesStartwert("2147483648").Fehler, "der Startwert „2147483648“ ist keine ganze Zahl von 0 bis 2147483647."},
        {LiesStartwert("0x10").Fehler, "der Startwert „0x10“ ist keine ganze Zahl von 0 bis 2147483647."},
        {LiesAnzahl("0").Fehler, "die Anzahl „0“ ist keine ganze Zahl von 1 bis 6."},
        {LiesAnzahl("7").Fehler, "die Anzahl „7“ ist keine ganze Zahl von 1 bis 6."},
    };
    for (const auto& f : fehler)
        EXPECT_EQ(f.Fehler, f.Erwartet);
    // What is accepted although it looks unusual: capital letters, the largest seed itself, and a
    // leading zero.
    EXPECT_EQ(LiesStufe("SCHWER").Wert, TStufe::Schwer);
    EXPECT_EQ(LiesStartwert("2147483647").Wert, 2147483647u);
    EXPECT_EQ(LiesAnzahl("06").Wert, 6u);
}

TEST(Tafeltext, TextMitTabulatorenUndHtml)
{
    const TTafel tafel{"Queue, vorne zuerst", {"Knoten", "a<b"}, {{{"A", true}, {"B&C", false}}, {{"x\ty", false}}}};
    // A tab separates the columns, so one inside a cell becomes a space; otherwise "x" and "y"
    // would land in two columns when pasted.
    EXPECT_EQ(TafelAlsText(tafel), "Queue, vorne zuerst\nKnoten\ta<b\nA\tB&C\nx y\n");
    const std::string html = TafelAlsHtml(tafel);
    EXPECT_NE(html.find("<th>Knoten</th><th>a&lt;b</th>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td><b>A</b></td><td>B&amp;C</td></tr>"), std::string::npos);
}

namespace {

// Directed tasks: the graph is directed in the lists too, the question says
// so first, the footer names it, and the command's own rule holds on the
// arcs; for the round trips a brute force over the arcs finds the one answer.
TEST(Aufgabe, GerichteteAufgabenHaltenIhreRegelAufDenPfeilen)
{
    std::int32_t beideRichtungen = 0, eineRichtung = 0;
    for (const TBefehl befehl : SchrittweiseBefehle) {
        if (!HatGerichteteAufgaben(befehl))
            continue;
        for (const TStufe stufe : Stufen)
            for (std::uint32_t startwert = 0; startwert < 8; ++startwert) {
                const TAufgabenwahl wahl{befehl, stufe, startwert, 1, false, true};
                SCOPED_TRACE(Aufgabenkennung(wahl));
                const TAufgabe a = Aufgabe(wahl);
                ASSERT_TRUE(a.Graph.Gerichtet);
                ASSERT_TRUE(a.Listen.Gerichtet);
                EXPECT_EQ(a.Graph, GraphAusListen(a.Listen));
                EXPECT_TRUE(a.Frage.starts_with(std::string(GerichteteFrage) + " "));
                // What follows the prefix and its blank must be the question for the same lines
                // without direction. The list is built from the nodes and edges alone, so its
                // direction keeps its default.
                EXPECT_EQ(a.Frage.substr(std::string(GerichteteFrage).size() + 1),
                          Frage(befehl, GraphAusListen(TListen{a.Listen.Knoten, a.Listen.Kanten}), 1));
                EXPECT_TRUE(Aufgabenkennung(a.Wahl).ends_with(", gerichtet"));
                EXPECT_EQ(Einwand(befehl, a.Graph, a.Wahl.Start), "");
                EXPECT_EQ(GenutzteKnoten(a.Graph), Groesse(befehl, stufe).Knoten);
                // Each edge of the picture is an arc one way, the other or both.
                for (std::int32_t k = 1; k <= a.Graph.KantenAnzahl; ++k) {
                    const TKante& e = a.Graph.Kanten[k];
                    bool zurueck = false;
                    for (std::int32_t l = 1; l <= a.Graph.KantenAnzahl; ++l)
                        zurueck = zurueck || (a.Graph.Kanten[l].Von == e.Nach && a.Graph.Kanten[l].Nach == e.Von);
                    // Counts arcs, not pairs: when AB and BA are both there, each finds the other
                    // and the pair adds 2. The totals are checked after the loops, because a
                    // single small task need not contain both kinds.
                    ++(zurueck ? beideRichtungen : eineRichtung);
                }
                if (befehl == TBefehl::Hamilton || befehl == TBefehl::TSP) {
                    // The key does not offer the reverse, which is another round trip here.
                    const std::string hinweis = Teil(Formular(a), TFormteilart::Hinweis).Titel;
                    EXPECT_NE(hinweis.find("entlang der Pfeile"), std::string::npos) << hinweis;
                    EXPECT_EQ(hinweis.find("ebenso richtig"), std::string::npos) << hinweis;
                }
                if (befehl == TBefehl::Hamilton) {
                    // On arcs Rundreisen keeps both directions, so the size 1 also says that the
                    // circuit cannot be walked backwards.
                    EXPECT_EQ(Rundreisen(a.Graph).size(), 1u);
                    EXPECT_EQ(Kaestchen(Formular(a)).size(), static_cast<std::size_t>(a.Graph.KnotenAnzahl) + 1);
                }
                if (befehl == TBefehl::TSP) {
                    const std::vector<std::int64_t> laengen = Rundreisen(a.Graph);
                    // Has to hold before min_element is dereferenced, as an empty list has no
                    // smallest length.
                    ASSERT_FALSE(laengen.empty());
                    const std::int64_t kuerzeste = *std::min_element(laengen.begin(), laengen.end());
                    EXPECT_EQ(std::count(laengen.begin(), laengen.end(), kuerzeste), 1);
                    EXPECT_EQ(Teil(Formular(a), TFormteilart::Antwort).Zeilen[0][0].Text, rtl::IntToStr(kuerzeste));
                }
            }
    }
    EXPECT_GT(beideRichtungen, 100);
    EXPECT_GT(eineRichtung, 100);

    // The same seed gives the same directed task, and another than the
    // undirected one; the undirected one stays as it was.
    const TAufgabenwahl gerichtet{TBefehl::TSP, TStufe::Mittel, 2, 1, false, true};
    EXPECT_EQ(Aufgabe(gerichtet).Listen, Aufgabe(gerichtet).Listen);
    // The seed and the level are the same, so the difference comes from the direction alone.
    EXPECT_NE(Aufgabe(gerichtet).Listen.Kanten, Aufgabe({TBefehl::TSP, TStufe::Mittel, 2, 1, false}).Listen.Kanten);
    EXPECT_FALSE(Aufgabe({TBefehl::TSP, TStufe::Mittel, 2, 1, false}).Graph.Gerichtet);
}

TEST(Aufgabe, BefehleOhneGerichteteAufgabenLehnenSieAb)
{
    std::set<TBefehl> mit;
    for (const TBefehl befehl : SchrittweiseBefehle) {
        if (HatGerichteteAufgaben(befehl)) {
            mit.insert(befehl);
            continue;
        }
        SCOPED_TRACE(Befehlsname(befehl));
        try {
            // Must throw; the failure on the next line is reached only when it does not. The
            // message is compared in full, because it names the commands that do have directed
            // tasks.
            Aufgabe({befehl, TStufe::Leicht, 1, 1, false, true});
            ADD_FAILURE() << "no refusal";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message, OhneGerichteteAufgaben(befehl));
        }
    }
    // Written out by hand so that a command gained or lost shows up here; the loop above would
    // follow HatGerichteteAufgaben either way.
    EXPECT_EQ(mit, (std::set<TBefehl>{TBefehl::Tiefensuche, TBefehl::TiefensucheMitStack,
                                      TBefehl::BreitensucheMitQueue, TBefehl::Hamilton, TBefehl::TSP,
                                      TBefehl::Dijkstra, TBefehl::TopologischeSortierung,
                                      TBefehl::StarkeZusammenhangskomponenten, TBefehl::Floyd, TBefehl::Warshall}));
    EXPECT_EQ(OhneGerichteteAufgaben(TBefehl::Kruskal),
              "Zum Befehl „Kruskal“ gibt es keine Aufgaben auf gerichteten Graphen; die gibt es zu „Tiefensuche“, "
              "„Tiefensuche mit Stack“, „Breitensuche mit Queue“, „Hamilton“, „TSP“, „Dijkstra“, „Topologische "
              "Sortierung“, „Starke Zusammenhangskomponenten“, „Floyd“, „Warshall“.");
}

// The rules on arcs: a circuit and its reverse are two Hamilton circuits;
// the spanning trees say they are for undirected graphs.
TEST(Aufgabe, EinwandAufPfeilen)
{
    // With all six arcs the triangle can be walked both ways, which makes two circuits; AB, BC, AC
    // offers no arc back to A. In the first TSP row one direction costs 3 and the other 2 + 2 + 2
    // = 6, so there is one shortest trip; with equal weights both cost 3 and tie.
    const struct {
        TBefehl Befehl;
        Zeilen Kanten;
        const char* Einwand;
    } faelle[] = {
        {TBefehl::Hamilton, {"AB,1", "BC,1", "CA,1"}, ""},
        {TBefehl::Hamilton, {"AB,1", "BC,1", "CA,1", "BA,1", "CB,1", "AC,1"}, "Der Graph hat 2 verschiedene Hamiltonkreise."},
        {TBefehl::Hamilton, {"AB,1", "BC,1", "AC,1"}, "Der Graph hat keinen Hamiltonkreis."},
        {TBefehl::TSP, {"AB,1", "BC,1", "CA,1", "BA,2", "CB,2", "AC,2"}, ""},
        {TBefehl::TSP, {"AB,1", "BC,1", "CA,1", "BA,1", "CB,1", "AC,1"}, "Es gibt mehrere kürzeste Rundreisen der Länge 3."},
        {TBefehl::Kruskal, {"AB,1", "BC,2"}, "„Kruskal“ ist für ungerichtete Graphen gemacht"},
        {TBefehl::Prim, {"AB,1", "BC,2"}, "„Prim“ ist für ungerichtete Graphen gemacht"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(Befehlsname(fall.Befehl));
        TGraph G = MakeGraph("ABC", fall.Kanten);
        // MakeGraph gives an undirected graph, as the last check of this test relies on, so the
        // direction is set afterwards.
        G.Gerichtet = true;
        const std::string einwand = Einwand(fall.Befehl, G, 1);
        if (std::string(fall.Einwand).empty())
            EXPECT_EQ(einwand, "");
        else
            EXPECT_TRUE(einwand.starts_with(fall.Einwand)) << einwand;
    }
    // Along edges the triangle has one circuit.
    EXPECT_EQ(Einwand(TBefehl::Hamilton, MakeGraph("ABC", {"AB,1", "BC,1", "CA,1"}), 1), "");
}

TEST(Arbeitsblatt, GerichtetWieDieBefehlszeileEsWill)
{
    const TArbeitsblatt blatt =
        Arbeitsblatt({TBefehl::Dijkstra, TBefehl::Hamilton, TBefehl::Tiefensuche}, TStufe::Leicht, 4, 3, true);
    ASSERT_EQ(blatt.Aufgaben.size(), 3u);
    for (const TAufgabe& a : blatt.Aufgaben) {
        EXPECT_TRUE(a.Wahl.Gerichtet);
        EXPECT_TRUE(a.Graph.Gerichtet);
        EXPECT_TRUE(a.Frage.starts_with(GerichteteFrage));
    }
    EXPECT_EQ(Fusszeile(blatt), "Aufgaben: 1 Dijkstra, leicht, Startwert 4, gerichtet · 2 Hamilton, leicht, Startwert 5, "
                                "gerichtet · 3 Tiefensuche, leicht, Startwert 6, gerichtet. Gemacht mit Graphen.");
    // One command without directed tasks is enough to refuse the whole sheet, although Dijkstra
    // alone would be possible.
    EXPECT_THROW(Arbeitsblatt({TBefehl::Dijkstra, TBefehl::Prim}, TStufe::Leicht, 4, 2, true), rtl::Exception);
    // The user's own directed graph is its own task, directed as its lists.
    TBlattwahl wahl;
    wahl.Anzahl = 1;
    wahl.Aufgaben[0] = {TBefehl::Hamilton, TStufe::Leicht, 0, 1, true};
    TListen listen{{"A", "B", "C"}, {"AB,1", "BC,1", "CA,1"}};
    // The direction comes from the lists: the choice above does not set its own flag, yet the task
    // must turn out directed.
    listen.Gerichtet = true;
    const TArbeitsblatt eigenes = Arbeitsblatt(wahl, listen, {});
    ASSERT_EQ(eigenes.Aufgaben.size(), 1u);
    EXPECT_TRUE(eigenes.Aufgaben[0].Graph.Gerichtet);
    EXPECT_EQ(eigenes.Aufgaben[0].Einwand, "");
    EXPECT_TRUE(eigenes.Aufgaben[0].Frage.starts_with(GerichteteFrage));
}

} // namespace
