/*
 * Checks how conditions on a graph are judged, worded, gathered into tasks and solved. Two small
 * builders make conditions, Pruefe judges one against a graph, and PruefeAlle does so for a whole
 * task; the outcome pairs a verdict with a reason. Expected verdicts come from a table of
 * hand-made graphs and, for colours and acyclicity, from brute force over generated ones.
 * Solutions from the search travel as lists and become graphs again through GraphAusListen before
 * they are judged. The last tests cover the words around this: the task's sentence, typed
 * distances, the dialog's rows and the sheet with its key.
 */
#include "TestGraphs.h"

#include "graph/konstruktion/Bedingungen.h"
#include "graph/konstruktion/Konstruktion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

namespace {

using enum TBedingungsart;

// The command comes from Pruefbefehl, so a test names only the kind. Kinds that compare no number
// keep the defaults, exactly 0.
TBedingung Bed(TBedingungsart art, TVergleich vergleich = TVergleich::Genau, std::int64_t zahl = 0)
{
    TBedingung b;
    b.Art = art;
    b.Befehl = Pruefbefehl(art);
    b.Vergleich = vergleich;
    b.Zahl = zahl;
    return b;
}

// The kind Reihenfolge serves several commands, so the one that Bed filled in is replaced by the
// caller's.
TBedingung Folge(TBefehl befehl, std::string folge)
{
    TBedingung b = Bed(Reihenfolge);
    b.Befehl = befehl;
    b.Folge = std::move(folge);
    return b;
}

// Works on its own copy; the graph passed in keeps its direction.
TGraph AlsGerichtet(TGraph G)
{
    G.Gerichtet = true;
    return G;
}

// One row of the table: a graph, one condition on it and the verdict. Grund is looked at only in
// rows that are not met; a met row demands an empty reason.
struct TFall {
    const char* Name;
    TGraph G;
    TBedingung Bedingung;
    bool Erfuellt;
    // A piece of the reason when not met, in the command's words.
    const char* Grund = "";
};

// Small graphs a pupil might draw, each beside one that just misses.
std::vector<TFall> Faelle()
{
    // A and B have degree 3 and C, D and E degree 2: two odd nodes, so there is an Euler path from
    // one to the other but no Euler circuit.
    const TGraph haus = MakeGraph("ABCDE", {"AB,1", "BC,1", "CD,1", "DA,1", "AE,1", "BE,1"});
    // The only round trip uses all four edges, 1 + 2 + 3 + 4 = 10. The minimum spanning tree
    // leaves out the heaviest, 1 + 2 + 3 = 6, and is unique because no two weights are equal.
    const TGraph viereck = MakeGraph("ABCD", {"AB,1", "BC,2", "CD,3", "DA,4"});
    // The four tips have degree 1 and the centre degree 4. Four odd nodes are too many for an
    // Euler path, and a tip with one neighbour rules out a Hamiltonian cycle.
    const TGraph stern = MakeGraph("ABCDE", {"AB,1", "AC,1", "AD,1", "AE,1"});
    // Equal weights make each pair of edges a minimum spanning tree of weight 2, and the odd cycle
    // needs a third colour.
    const TGraph dreieck = MakeGraph("ABC", {"AB,1", "BC,1", "CA,1"});
    const TGraph zwei = MakeGraph("ABCD", {"AB,1", "CD,1"});
    const TGraph kreis = AlsGerichtet(MakeGraph("ABC", {"AB,1", "BC,1", "CA,1"}));
    // Nothing leads back to A, so the graph is connected only weakly. A B C is its only
    // topological order: once A is taken, the arc from B still points into C.
    const TGraph kette = AlsGerichtet(MakeGraph("ABC", {"AB,1", "BC,1", "AC,1"}));
    // A B E C D is also a depth-first order of the house, with E taken before C at B, yet its row
    // expects a refusal: the condition asks for the order the command itself produces, A B C D E.
    return {
        {"fuenf Knoten", haus, Bed(Knotenzahl, TVergleich::Genau, 5), true},
        {"nicht sechs", haus, Bed(Knotenzahl, TVergleich::Mindestens, 6), false, "hat 5 Knoten"},
        {"hoechstens sechs Kanten", haus, Bed(Kantenzahl, TVergleich::Hoechstens, 6), true},
        {"nicht hoechstens fuenf", haus, Bed(Kantenzahl, TVergleich::Hoechstens, 5), false, "hat 6 Kanten"},
        {"Haus hat Eulerweg", haus, Bed(EulerwegOhneKreis), true},
        {"Haus hat keinen Kreis", haus, Bed(Eulerkreis), false, "Genau"},
        {"Viereck geschlossen", viereck, Bed(EulerwegOhneKreis), false, "geraden Grad"},
        {"Stern ohne Weg", stern, Bed(KeinEulerweg), true},
        {"Stern ohne Weg, Grund", stern, Bed(EulerwegOhneKreis), false, "Ungeraden Grad haben 4 Knoten: B, C, D und E"},
        {"Haus zusammen", haus, Bed(TBedingungsart::Zusammenhaengend), true},
        {"zwei Teile", zwei, Bed(TBedingungsart::Zusammenhaengend), false, "Teil"},
        {"zwei Teile gewollt", zwei, Bed(NichtZusammenhaengend), true},
        {"leer", MakeGraph("", {}), Bed(TBedingungsart::Zusammenhaengend), false, "Der Graph hat keinen Knoten."},
        {"Viereck hamiltonsch", viereck, Bed(Hamiltonkreis), true},
        {"Stern nicht", stern, Bed(Hamiltonkreis), false, "keinen Hamiltonkreis"},
        {"Stern ohne Hamilton", stern, Bed(KeinHamiltonkreis), true},
        {"Viereck Rundreise 10", viereck, Bed(Rundreiselaenge, TVergleich::Genau, 10), true},
        {"Viereck Rundreise nicht 9", viereck, Bed(Rundreiselaenge, TVergleich::Genau, 9), false, "Länge 10: AB-BC-CD-DA"},
        {"Viereck Baum 6", viereck, Bed(Spannbaumgewicht, TVergleich::Genau, 6), true},
        {"Viereck Baum nicht 7", viereck, Bed(Spannbaumgewicht, TVergleich::Genau, 7), false, "Spannbaums: 6"},
        {"Viereck Baum eindeutig", viereck, Bed(SpannbaumEindeutig), true},
        {"Dreieck gleich schwer", dreieck, Bed(SpannbaumEindeutig), false, "mehrere minimale"},
        {"Baum ohne Zusammenhang", zwei, Bed(Spannbaumgewicht, TVergleich::Genau, 2), false, "zerf"},
        {"Viereck bipartit", viereck, Bed(Bipartit), true},
        {"Dreieck nicht", dreieck, Bed(Bipartit), false, "Kreis ungerader Länge"},
        {"Dreieck nicht bipartit", dreieck, Bed(NichtBipartit), true},
        {"Viereck bipartit, nicht gewollt", viereck, Bed(NichtBipartit), false, "bipartit"},
        {"Dreieck drei Farben", dreieck, Bed(Farbenzahl, TVergleich::Genau, 3), true},
        {"Viereck nicht drei", viereck, Bed(Farbenzahl, TVergleich::Genau, 3), false, "Chromatische Zahl: 2"},
        {"Tiefensuche Haus", haus, Folge(TBefehl::Tiefensuche, "A B C D E"), true},
        {"Tiefensuche Haus anders", haus, Folge(TBefehl::Tiefensuche, "A B E C D"), false, "besucht A, B, C, D, E"},
        {"Breitensuche Haus", haus, Folge(TBefehl::BreitensucheMitQueue, "A B D E C"), true},
        {"Breitensuche unmoeglich", haus, Folge(TBefehl::BreitensucheMitQueue, "A C B D E"), false, "kann C nicht"},
        {"Stack Stern", stern, Folge(TBefehl::TiefensucheMitStack, "A B C D E"), true},
        {"Folge mit fremdem Namen", stern, Folge(TBefehl::Tiefensuche, "A X"), false, "X"},
        {"ungerichtet", haus, Bed(TBedingungsart::Gerichtet), false, "ungerichtet"},
        {"gerichtet", kreis, Bed(TBedingungsart::Gerichtet), true},
        {"Pfeilkreis stark", kreis, Bed(TBedingungsart::StarkZusammenhaengend), true},
        {"Kette nicht stark", kette, Bed(TBedingungsart::StarkZusammenhaengend), false, "schwach"},
        {"Kette kreisfrei", kette, Bed(TBedingungsart::Kreisfrei), true},
        {"Kette sortiert", kette, Folge(TBefehl::TopologischeSortierung, "A B C"), true},
        {"Kette anders sortiert", kette, Folge(TBefehl::TopologischeSortierung, "A C B"), false,
         "„Topologische Sortierung“ ordnet A, B, C. Nach A kann C nicht kommen: C hat noch 1 Pfeil hinein."},
        {"Kreis unsortierbar", kreis, Folge(TBefehl::TopologischeSortierung, "A B C"), false, "ordnet keinen Knoten ein"},
        {"Pfeilkreis nicht kreisfrei", kreis, Bed(TBedingungsart::Kreisfrei), false, "Kreis"},
        {"ungerichtet nicht kreisfrei", dreieck, Bed(TBedingungsart::Kreisfrei), false, "ungerichtet"},
    };
}

} // namespace

TEST(Konstruktion, JedeBedingungWirdVomBefehlGeprueftUndSagtWarumNicht)
{
    for (const TFall& f : Faelle()) {
        SCOPED_TRACE(f.Name);
        const TBedingungspruefung p = Pruefe(f.Bedingung, f.G);
        // The reason is printed on a mismatch, since it tells which finding led to the wrong
        // verdict.
        EXPECT_EQ(p.Erfuellt, f.Erfuellt) << p.Grund;
        if (f.Erfuellt) {
            EXPECT_EQ(p.Grund, "");
        } else {
            // Only a piece is searched for, so the wording around it may change. A row not met
            // needs a piece that is not empty: an empty one is found at position 0 in any text.
            EXPECT_NE(p.Grund.find(f.Grund), std::string::npos) << p.Grund;
        }
        // The condition's own wording must exist whether or not the graph meets it.
        EXPECT_FALSE(Bedingungstext(f.Bedingung).empty());
    }
}

TEST(Konstruktion, EinGrundSagtJedenSatzEinmal)
{
    // The graph without nodes fails all three kinds for the same cause. The text searched for is
    // that sentence with another beginning "Der Graph" right behind it, as a repetition would
    // read.
    for (TBedingungsart art : {TBedingungsart::Zusammenhaengend, TBedingungsart::Hamiltonkreis, Eulerkreis})
        EXPECT_EQ(Pruefe(Bed(art), MakeGraph("", {})).Grund.find("Der Graph hat keinen Knoten. Der Graph"),
                  std::string::npos);
}

TEST(Konstruktion, DijkstraVergleichtJedeGenannteEntfernung)
{
    const TGraph G = MakeGraph("ABCD", {"AB,2", "BC,1", "AD,7"});
    TBedingung b = Bed(Abstaende);
    b.Start = 'A';
    // C is reached through B, 2 + 1 = 3, and D by its direct edge, 7.
    b.Abstaende = {{'B', 2}, {'C', 3}, {'D', 7}};
    EXPECT_TRUE(Pruefe(b, G).Erfuellt);
    // B is right, C is off by one and X does not exist. Both complaints must stand in the same
    // reason, so the comparison has to go on after the first mismatch.
    b.Abstaende = {{'B', 2}, {'C', 4}, {'X', 1}};
    const std::string grund = Pruefe(b, G).Grund;
    EXPECT_NE(grund.find("C hat die Entfernung 3, nicht 4."), std::string::npos) << grund;
    EXPECT_NE(grund.find("keinen Knoten X"), std::string::npos) << grund;
    b.Start = 'Q';
    EXPECT_NE(Pruefe(b, G).Grund.find("keinen Knoten Q"), std::string::npos);
    b.Start = 'D';
    b.Abstaende = {{'B', 2}};
    // D is a node without edges here. The whole reason is compared, so nothing may stand beside
    // the sentence about B.
    EXPECT_EQ(Pruefe(b, MakeGraph("ABD", {"AB,2"})).Grund, "Dijkstra von D: B ist von D aus nicht erreichbar.");
}

// Independent references over generated graphs: brute force, by the
// textbook, for the kinds where it is short.
namespace {

// Tries each assignment of farben colours to the nodes, not just two colours, and stops at the
// first where every edge has two different ends. An edge from a node to itself never passes, so
// the caller leaves such graphs out.
bool Zweifarbbar(const TGraph& G, int farben)
{
    const int n = GenutzteKnoten(G);
    std::vector<int> farbe(static_cast<std::size_t>(n) + 1, 0);
    // farben to the power n assignments. The caller keeps n at 7 or below, so three colours give
    // at most 2187.
    long gesamt = 1;
    for (int i = 0; i < n; ++i)
        gesamt *= farben;
    for (long code = 0; code < gesamt; ++code) {
        long c = code;
        // Reads code as a number in base farben, one digit for each node, lowest first. With three
        // colours, code 5 gives node 1 colour 2, node 2 colour 1 and the rest colour 0.
        for (int i = 1; i <= n; ++i, c /= farben)
            farbe[static_cast<std::size_t>(i)] = static_cast<int>(c % farben);
        bool gut = true;
        for (int k = 1; k <= GenutzteKanten(G) && gut; ++k) {
            const int a = ErsterKnoten(G, G.Kanten[k].Von), b = ErsterKnoten(G, G.Kanten[k].Nach);
            // An end that finds no node gives 0; such an edge constrains nothing.
            gut = a == 0 || b == 0 || farbe[static_cast<std::size_t>(a)] != farbe[static_cast<std::size_t>(b)];
        }
        if (gut)
            return true;
    }
    return false;
}

// A topological order exists: some order of the nodes has every arc forward.
bool HatTopologischeOrdnung(const TGraph& G)
{
    const int n = GenutzteKnoten(G);
    std::vector<int> ordnung(static_cast<std::size_t>(n));
    // The ascending start matters: next_permutation reaches all n! orders only from the first one,
    // at most 5040 for seven nodes.
    std::iota(ordnung.begin(), ordnung.end(), 1);
    do {
        // The inverse of ordnung, from node to position: the order 3, 1, 2 gives node 3 position
        // 0, node 1 position 1 and node 2 position 2.
        std::vector<int> platz(static_cast<std::size_t>(n) + 1);
        for (int i = 0; i < n; ++i)
            platz[static_cast<std::size_t>(ordnung[static_cast<std::size_t>(i)])] = i;
        bool vorwaerts = true;
        for (int k = 1; k <= GenutzteKanten(G) && vorwaerts; ++k) {
            const int a = ErsterKnoten(G, G.Kanten[k].Von), b = ErsterKnoten(G, G.Kanten[k].Nach);
            // The comparison is strict, so an arc from a node to itself fits no order and counts
            // as a cycle.
            vorwaerts = a == 0 || b == 0 || platz[static_cast<std::size_t>(a)] < platz[static_cast<std::size_t>(b)];
        }
        if (vorwaerts)
            return true;
    } while (std::next_permutation(ordnung.begin(), ordnung.end()));
    return false;
}

} // namespace

TEST(Konstruktion, FarbenUndKreisfreiheitStimmenMitDemDurchprobierenUeberein)
{
    for (int nummer = 0; nummer < 300; ++nummer) {
        // The seed follows from the number in the trace, so a failing graph can be generated again
        // alone.
        Zufall z(static_cast<std::uint64_t>(nummer) + 77);
        TGraph G = RandomGraph(z, [](Zufall& w) { return 1 + w.Bis(9); });
        // Bounds the brute force, which grows as 3 to the power n and as n!. Edges stay in the
        // list; those with an end that no longer finds a node are skipped by the references.
        if (G.KnotenAnzahl > 7)
            G.KnotenAnzahl = 7;
        SCOPED_TRACE(nummer);
        // No colouring fits a node joined to itself, so graphs with such an edge skip the
        // comparison of colours. They still take part in the one for cycles, where the edge is a
        // cycle.
        bool schlinge = false;
        for (int k = 1; k <= GenutzteKanten(G); ++k)
            schlinge = schlinge || (G.Kanten[k].Von == G.Kanten[k].Nach && ErsterKnoten(G, G.Kanten[k].Von) != 0);
        if (!schlinge) {
            const bool zwei = Zweifarbbar(G, 2), drei = Zweifarbbar(G, 3);
            // Two colours that suffice make three suffice as well, so exactly three means three
            // work and two do not. At most three, below, is drei alone.
            const bool dreiGenau = drei && !zwei;
            EXPECT_EQ(Pruefe(Bed(Bipartit), G).Erfuellt, zwei);
            EXPECT_EQ(Pruefe(Bed(Farbenzahl, TVergleich::Genau, 3), G).Erfuellt, dreiGenau);
            EXPECT_EQ(Pruefe(Bed(Farbenzahl, TVergleich::Hoechstens, 3), G).Erfuellt, drei);
        }
        // Set only after the colour checks, which see the graph as generated; from here the same
        // edges are read as arcs.
        G.Gerichtet = true;
        EXPECT_EQ(Pruefe(Bed(TBedingungsart::Kreisfrei), G).Erfuellt, HatTopologischeOrdnung(G));
    }
}

TEST(Konstruktion, JedeFertigeAufgabeHatEineGefundeneLoesung)
{
    std::set<TBedingungsart> arten;
    for (const TKonstruktionsaufgabe& a : FertigeKonstruktionen()) {
        SCOPED_TRACE(a.Kurzname);
        // Compares addresses: the lookup by short name must give the entry of the list itself, not
        // an equal copy.
        EXPECT_EQ(FertigeKonstruktion(a.Kurzname), &a);
        const std::optional<TLoesung> l = SucheLoesung(a.Bedingungen, 1);
        // Ends the test here when nothing is found, because the lines below read the solution.
        ASSERT_TRUE(l.has_value());
        const TGraph G = GraphAusListen(l->Listen);
        // Judges the graph rebuilt from the lists, so a loss on the way from search to lists would
        // show too.
        for (const TBedingungspruefung& p : PruefeAlle(a.Bedingungen, G))
            EXPECT_TRUE(p.Erfuellt) << p.Grund;
        // The same seed finds the same graph.
        EXPECT_EQ(SucheLoesung(a.Bedingungen, 1)->Listen, l->Listen);
        // Collected over all tasks for the loop at the end, which walks the values from 0 to
        // Farbenzahl; a kind placed after Farbenzahl would not be looked for.
        for (const TBedingung& b : a.Bedingungen)
            arten.insert(b.Art);
    }
    // Every kind of condition has a task the search solves.
    for (int art = 0; art <= static_cast<int>(Farbenzahl); ++art)
        EXPECT_TRUE(arten.count(static_cast<TBedingungsart>(art))) << art;
}

// A solution with one edge less or one more breaks some condition; each
// condition that breaks says why.
TEST(Konstruktion, EineGeaenderteLoesungNenntDenGrund)
{
    for (const TKonstruktionsaufgabe& a : FertigeKonstruktionen()) {
        SCOPED_TRACE(a.Kurzname);
        const std::optional<TLoesung> l = SucheLoesung(a.Bedingungen, 3);
        ASSERT_TRUE(l.has_value());
        for (std::size_t k = 0; k < l->Listen.Kanten.size(); ++k) {
            // A fresh copy each time, so exactly one edge is absent and removals do not add up.
            TListen ohne = l->Listen;
            ohne.Kanten.erase(ohne.Kanten.begin() + static_cast<std::ptrdiff_t>(k));
            // Verdict and reason must agree in both directions: a condition that still holds gives
            // no reason, one that fails gives some.
            for (const TBedingungspruefung& p : PruefeAlle(a.Bedingungen, GraphAusListen(ohne)))
                EXPECT_EQ(p.Erfuellt, p.Grund.empty()) << p.Grund;
        }
    }
}

TEST(Konstruktion, UnerfuellbareBedingungenFindenKeineLoesung)
{
    // Arcs that lead back to every node close a cycle, and counts can contradict.
    EXPECT_FALSE(SucheLoesung({Bed(TBedingungsart::StarkZusammenhaengend), Bed(TBedingungsart::Kreisfrei)}, 1, 500).has_value());
    EXPECT_FALSE(SucheLoesung({Bed(Knotenzahl, TVergleich::Mindestens, 6), Bed(Knotenzahl, TVergleich::Hoechstens, 4)})
                     .has_value());
    // A single condition can be out of reach without contradicting another.
    EXPECT_FALSE(SucheLoesung({Bed(Knotenzahl, TVergleich::Genau, 400)}).has_value());
}

TEST(Konstruktion, DerAufgabentextReihtDieBedingungen)
{
    // Clauses follow the order of the conditions, with a comma between them and "und" before the
    // last. Each brings its own verb, which German puts at the clause's end.
    EXPECT_EQ(Aufgabentext({Bed(Knotenzahl, TVergleich::Genau, 5), Bed(TBedingungsart::Zusammenhaengend), Bed(EulerwegOhneKreis)}),
              "Zeichne einen Graphen, der genau 5 Knoten hat, zusammenhängt und einen Eulerweg, aber keinen "
              "Eulerkreis hat.");
}

TEST(Konstruktion, EntfernungenLesenSichWieGetipptOderSagenWarumNicht)
{
    using TPaare = std::vector<std::pair<char, std::int64_t>>;
    // A name is one character. A blank, colon or equals sign may stand before the number, and a
    // comma or semicolon between pairs, also at the end. Ä is typed in UTF-8 but expected as the
    // single byte C4. Negative numbers are read; a number of twenty nines, beyond 64 bits, is an
    // error.
    struct {
        const char* Text;
        TPaare Paare;
        const char* Fehler;
    } const faelle[] = {
        {"B 2, C 3", {{'B', 2}, {'C', 3}}, ""},
        {"B:2;C=13 ,", {{'B', 2}, {'C', 13}}, ""},
        {"Ä 4", {{'\xC4', 4}}, ""},
        {"B -1", {{'B', -1}}, ""},
        // A node named by a separator's sign keeps it, and reads back the same.
        {":=1, = 2", {{':', 1}, {'=', 2}}, ""},
        {": 1", {{':', 1}}, ""},
        {"", {}, "keinen Knoten"},
        {" , ;", {}, "keinen Knoten"},
        {"BC 2", {}, "„BC 2“ ist kein Knoten"},
        {"B", {}, "„B“ ist kein Knoten"},
        {"4", {}, "„4“ ist kein Knoten"},
        {"B 2x", {}, "„2x“ ist keine Entfernung"},
        {"B 99999999999999999999", {}, "keine Entfernung"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Text);
        const TEntfernungslesung l = LiesEntfernungen(f.Text);
        // Rows with an error expect no pairs at all.
        EXPECT_EQ(l.Entfernungen, f.Paare);
        EXPECT_NE(l.Fehler.find(f.Fehler), std::string::npos) << l.Fehler;
        // Needed beside the search above, which finds an empty expected text in any message and so
        // would let an unexpected error pass.
        EXPECT_EQ(l.Fehler.empty(), std::string(f.Fehler).empty());
        if (l.Fehler.empty()) {
            // What the program writes must read back as the same pairs, also for a node named ":"
            // or "=".
            EXPECT_EQ(LiesEntfernungen(Entfernungstext(l.Entfernungen)).Entfernungen, l.Entfernungen);
        }
    }
}

TEST(Konstruktion, DerDialogHatFuerJedeArtEineZeileUndJedeTraversierungIhreReihenfolge)
{
    std::set<TBedingungsart> arten;
    std::set<TBefehl> folgen;
    for (const TBedingungszeile& z : Bedingungszeilen()) {
        arten.insert(z.Art);
        // Rows for an order carry their own command, as one kind stands for several traversals;
        // every other row must name the command that Pruefbefehl gives for its kind.
        if (z.Art == Reihenfolge)
            folgen.insert(z.Befehl);
        else
            EXPECT_EQ(z.Befehl, Pruefbefehl(z.Art));
        EXPECT_FALSE(z.Name.empty());
    }
    // A set counts the kind of the order rows once, however many there are. The expected number
    // takes the kinds to run from 0 to Farbenzahl without a gap.
    EXPECT_EQ(arten.size(), static_cast<std::size_t>(Farbenzahl) + 1);
    EXPECT_EQ(folgen, (std::set<TBefehl>{TBefehl::Tiefensuche, TBefehl::TiefensucheMitStack,
                                         TBefehl::BreitensucheMitQueue, TBefehl::TopologischeSortierung}));
}

TEST(Konstruktion, DasBlattSagtImSchluesselEineGefundeneLoesungOderDassKeineGefundenWurde)
{
    // One ready task and one that contradicts itself, since strongly connected nodes lie on a
    // cycle. The sheet thus has to show both outcomes of the search.
    const TKonstruktionsblatt blatt = KonstruktionsblattAus(
        {*FertigeKonstruktion("bau-stark"),
         EigeneKonstruktion({Bed(TBedingungsart::StarkZusammenhaengend), Bed(TBedingungsart::Kreisfrei)})},
        3);
    // Solutions run parallel to the tasks, an empty one marking a task without a find; both places
    // are read below.
    ASSERT_EQ(blatt.Loesungen.size(), 2u);
    ASSERT_TRUE(blatt.Loesungen[0].has_value());
    EXPECT_TRUE(AlleErfuelltVon(blatt.Aufgaben[0].Bedingungen, GraphAusListen(blatt.Loesungen[0]->Listen)));
    EXPECT_NE(Loesungssatz(blatt, 0).find(AndereLoesungen), std::string::npos);
    EXPECT_NE(Loesungssatz(blatt, 0).find("Gerichtet. Knoten: A, B, C, D."), std::string::npos);
    EXPECT_FALSE(blatt.Loesungen[1].has_value());
    EXPECT_NE(Loesungssatz(blatt, 1).find("keinen gefunden"), std::string::npos);
    // The footer names tasks by their short names and gives the seed. A task of one's own appears
    // as "eigene", which is not a name that can be looked up, as the last check shows.
    EXPECT_EQ(Konstruktionsfusszeile(blatt), "Konstruktionsaufgaben: bau-stark,eigene · Startwert 3 · erstellt mit Graphen");
    // Names the command line does not know make no task.
    EXPECT_TRUE(Konstruktionsblatt({"bau-nichts", "eigene"}, 1).Aufgaben.empty());
}
