/*
 * Checks the commands Kruskal and Prim from four sides: the result's texts, the highlight drawn
 * from it, its correctness on generated graphs, and the single steps of a run. FuehreAus gives the
 * finished result, which HervorhebungAus turns into a caption and numbered edges; TAblauf gives
 * the steps, which Arbeitsstand turns into tables. The hand-made graphs pin down exact wording and
 * tie-breaking, so the order of their nodes and edge lines is part of what is expected. The
 * generated ones are measured against separate helpers such as Matrixteile and
 * KleinstesWaldgewicht.
 */
#include "Models.h"
#include "TestGraphs.h"

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/bild/Hervorhebung.h"
#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Ergebnistexte.h"
#include "graph/verfahren/Spannbaum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The textbook graph of seven nodes: one minimum tree of weight 39, which
// Kruskal and Prim take in different orders.
TGraph Lehrbuchgraph()
{
    // The order of these lines counts: AD and CE both weigh 5, AB and BE both 7, and Kruskal takes
    // equal weights as listed. The tree is AD, CE, DF, AB, BE and EG: 5 + 5 + 6 + 7 + 7 + 9 = 39.
    return MakeGraph("ABCDEFG", {"AB,7", "AD,5", "BC,8", "BD,9", "BE,7", "CE,5", "DE,15", "DF,6", "EF,8", "EG,9",
                                 "FG,11"});
}

TEST(Spannbaum, WorkedExamples)
{
    const struct {
        const char* name;
        TGraph G;
        const char* kruskal;
        const char* prim;
        // Shared by both commands. A '%' stands where the forest's pairs go, because the two
        // commands list them in different orders.
        const char* fakten;
    } faelle[] = {
        {"textbook", Lehrbuchgraph(), "AD-CE-DF-AB-BE-EG-", "AD-DF-AB-BE-EC-EG-", "Gesamtgewicht des Spannbaums: 39."},
        // The matrix holds BC,6, the last listed of the two.
        {"default graph", DefaultGraph(), "AB-AC-AD-AE-DF-", "AB-AC-AD-AE-DF-",
         "Gesamtgewicht des Spannbaums: 19.\nAls Kante zählt hier nur ein Gewicht von 1 bis 1073741822, und von "
         "mehreren Kanten zwischen zwei Knoten die zuletzt aufgeführte."},
        // Kruskal takes equal weights by line; Prim the lower new node, then
        // the lower tree node.
        {"two minimal trees", MakeGraph("ABC", {"AB,1", "BC,1", "CA,1"}), "AB-BC-", "AB-AC-",
         "Gesamtgewicht des Spannbaums: 2.\nEs gibt mehrere minimale Spannbäume; Kruskal und Prim können verschiedene "
         "wählen."},
        // D offers B 5 first; C, with the lower number, then offers as much
        // and takes D's place.
        {"ties", MakeGraph("ABCD", {"AD,1", "AC,2", "DB,5", "CB,5"}), "AD-AC-DB-", "AD-AC-CB-",
         "Gesamtgewicht des Spannbaums: 8.\nEs gibt mehrere minimale Spannbäume; Kruskal und Prim können verschiedene "
         "wählen."},
        {"two parts", MakeGraph("ABCDE", {"AB,2", "BC,1", "AC,3", "DE,4"}), "Es gibt keinen Spannbaum",
         "Es gibt keinen Spannbaum",
         "Der Graph zerfällt in 2 Teile: {A, B, C} {D, E}.\nMinimaler Spannwald: %.\nGesamtgewicht des Spannwalds: 7."},
        {"no edge", MakeGraph("AB", {"AA,1"}), "Es gibt keinen Spannbaum", "Es gibt keinen Spannbaum",
         "Der Graph zerfällt in 2 Teile: {A} {B}.\nDer minimale Spannwald hat keine Kante.\nGesamtgewicht des "
         "Spannwalds: 0.\nEine Kante von einem Knoten zu sich selbst gehört nie zu einem Spannbaum."},
        // The matrix joins the two nodes named A by the line, and so does the tree.
        {"one name twice", MakeGraph("AA", {"AA,14"}), "AA-", "AA-",
         "Gesamtgewicht des Spannbaums: 14.\nDie Kante AA verbindet die Knoten namens A untereinander und kann so "
         "zu einem Spannbaum gehören."},
        {"a loop beside a name twice", MakeGraph("ABB", {"AA,1", "BB,2", "AB,3"}), "BB-AB-", "AB-BB-",
         "Gesamtgewicht des Spannbaums: 5.\nEs gibt mehrere minimale Spannbäume; Kruskal und Prim können verschiedene "
         "wählen.\nEine Kante von einem Knoten zu sich selbst gehört nie zu einem Spannbaum.\nDie Kante BB verbindet "
         "die Knoten namens B untereinander und kann so zu einem Spannbaum gehören."},
        {"one node", MakeGraph("A", {}), "Der Spannbaum besteht nur aus dem Knoten A",
         "Der Spannbaum besteht nur aus dem Knoten A", "Gesamtgewicht des Spannbaums: 0."},
        {"no node", MakeGraph("", {"AB,1"}), "Es gibt keinen Spannbaum", "Es gibt keinen Spannbaum",
         "Der Graph hat keinen Knoten."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TErgebnis kruskal = FuehreAus(TBefehl::Kruskal, f.G);
        const TErgebnis prim = FuehreAus(TBefehl::Prim, f.G);
        EXPECT_EQ(kruskal.Text, f.kruskal);
        EXPECT_EQ(prim.Text, f.prim);
        // The forest's pairs stand in the facts, each command's own.
        std::string fakten = f.fakten;
        const auto stelle = fakten.find('%');
        if (stelle != std::string::npos) {
            // Kruskal goes by weight over the whole graph, BC (1) before AB (2). Prim grows from
            // A, so AB comes first and BC after it. Both pass over AC (3) and end with DE: 1 + 2 +
            // 4 = 7.
            EXPECT_EQ(PaarText(kruskal.Liste, "-"), "BC-AB-DE-");
            EXPECT_EQ(PaarText(prim.Liste, "-"), "AB-BC-DE-");
            EXPECT_EQ(kruskal.Fakten, std::string(fakten).replace(stelle, 1, "BC-AB-DE-"));
            EXPECT_EQ(prim.Fakten, std::string(fakten).replace(stelle, 1, "AB-BC-DE-"));
        } else {
            EXPECT_EQ(kruskal.Fakten, fakten);
            EXPECT_EQ(prim.Fakten, fakten);
        }
    }
}

// What the picture says: the weight in the caption, the forest where the
// graph falls apart; Prim's start has its ring.
TEST(Spannbaum, Captions)
{
    const struct {
        TBefehl befehl;
        TGraph G;
        const char* unterschrift;
        std::size_t kanten;
    } faelle[] = {
        {TBefehl::Kruskal, Lehrbuchgraph(),
         "Minimaler Spannbaum nach Kruskal, Gesamtgewicht 39: 6 Kanten in nummerierter Reihenfolge", 6},
        {TBefehl::Prim, Lehrbuchgraph(),
         "Minimaler Spannbaum nach Prim ab „A“, Gesamtgewicht 39: 6 Kanten in nummerierter Reihenfolge", 6},
        {TBefehl::Kruskal, MakeGraph("ABCDE", {"AB,2", "BC,1", "DE,4"}),
         "Minimaler Spannwald nach Kruskal, Gesamtgewicht 7: 2 Bäume, 3 Kanten in nummerierter Reihenfolge",
         3},
        {TBefehl::Prim, MakeGraph("A", {}), "Minimaler Spannbaum nach Prim ab „A“, Gesamtgewicht 0: keine Kante", 0},
        {TBefehl::Kruskal, TGraph{}, "Es gibt keinen Spannbaum", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.unterschrift);
        const THervorhebung H = HervorhebungAus(FuehreAus(f.befehl, f.G), f.G);
        EXPECT_EQ(H.Unterschrift, f.unterschrift);
        // Must stop here on a mismatch: the loop below indexes H.Kanten up to f.kanten.
        ASSERT_EQ(H.Kanten.size(), f.kanten);
        for (std::size_t i = 0; i < f.kanten; ++i)
            EXPECT_EQ(H.Kanten[i].Nummer, static_cast<std::int32_t>(i + 1));
        // The empty graph has no node 1 to look at, so the count is asked first. Otherwise node 1
        // must be the start for Prim and must not be one for Kruskal.
        EXPECT_EQ(f.G.KnotenAnzahl > 0 && H.Knoten[1].Start, f.befehl == TBefehl::Prim);
    }
}

// Over generated graphs: a spanning tree, or a forest with one tree per
// part, of matrix edges without a circle; its weight is the least that
// any such forest has (tried in full on few edges), the same for both.
TEST(Spannbaum, IsAMinimumSpanningForestOnGeneratedGraphs)
{
    // Counts the graphs small enough for the exhaustive check; the final expectation keeps that
    // check from being skipped unnoticed.
    int versucht = 0;
    for (int nummer = 0; nummer < 1500; ++nummer) {
        SCOPED_TRACE(nummer);
        const TGraph G = ErzeugterGraph(nummer, nummer % 2 == 0);
        const int n = UsedNodes(G);
        TAdjazenzmatrix M;
        G.Adjazenzmatrix(M);
        const int teile = Matrixteile(M, n);
        std::vector<std::int64_t> gewichte;
        for (TBefehl befehl : {TBefehl::Kruskal, TBefehl::Prim}) {
            const TErgebnis E = FuehreAus(befehl, G);
            // A forest over n nodes in t trees has n - t edges: 7 nodes in 2 parts give 5. With no
            // circle among them, as checked below, that many edges must span every part.
            ASSERT_EQ(E.Liste.Anzahl, n - teile);
            ASSERT_EQ(E.Baeume, teile);
            // The list is the answer only where there is one tree with at least one edge; a single
            // node or a forest is told in words instead.
            ASSERT_EQ(E.ListeGezeigt, n >= 2 && teile == 1);
            // Started afresh for each command. Verbinde fails when both ends are joined already,
            // which is how a circle would show.
            Knotenteile wald;
            std::int64_t summe = 0;
            for (int i = 1; i <= E.Liste.Anzahl; ++i) {
                const TErgebniskante& k = E.Kanten[i];
                ASSERT_TRUE(IstMatrixkante(M[k.Von][k.Nach]));
                ASSERT_EQ(k.Kante, Matrixkante(G, k.Von, k.Nach));
                ASSERT_TRUE(wald.Verbinde(k.Von, k.Nach)) << "circle at entry " << i;
                ASSERT_EQ(E.Baum[k.Von], E.Baum[k.Nach]);
                // Summed in 64 bits: a single weight may reach 1073741822, so three of them,
                // 3221225466, no longer fit into 32 signed bits.
                summe += M[k.Von][k.Nach];
            }
            // Without nodes there must be no weight at all, seen here as -1. Nodes without edges
            // do have one, namely 0.
            ASSERT_EQ(E.Gewicht.value_or(-1), n == 0 ? -1 : summe);
            gewichte.push_back(summe);
        }
        ASSERT_EQ(gewichte[0], gewichte[1]);
        // Trying every choice of edges doubles the work with each edge; 14 edges are at most 2^14
        // = 16384 choices.
        if (KantenDerMatrix(M, n).size() <= 14) {
            ++versucht;
            ASSERT_EQ(gewichte[0], KleinstesWaldgewicht(M, n));
        }
    }
    EXPECT_GT(versucht, 500);
}

// Kruskal's run asks at each edge whether it is taken, and says which circle
// a left-out edge would close.
TEST(Spannbaum, KruskalStepsOfTheTextbookGraph)
{
    const TGraph G = Lehrbuchgraph();
    const TAblauf A(TBefehl::Kruskal, G);
    const std::vector<TSchritt> alle = A.Schritte(0, A.Letzter());
    // The start, the nine edges up to EG, the end.
    ASSERT_EQ(alle.size(), 11u);
    EXPECT_EQ(Gruppen(G, alle[0].Kruskal.Komponente), "{A} {B} {C} {D} {E} {F} {G}");

    std::vector<std::string> gesehen;
    // Leaves out the start and the end, which decide no edge. Step k decides row k of the sorted
    // edge list, counted from 1. The run ends after EG because six edges then join all seven
    // nodes; FG and DE are not asked about.
    for (std::size_t k = 1; k + 1 < alle.size(); ++k) {
        const TKruskalstand& K = alle[k].Kruskal;
        const TKruskalzeile& z = K.Kanten.Eintrag[K.Zeile];
        ASSERT_EQ(K.Zeile, static_cast<std::int32_t>(k));
        std::string zeile = Paar(G, z.Kante.Von, z.Kante.Nach) + (z.Status == TKantenstatus::Genommen ? "+" : "-");
        // The circle's nodes follow the sign in path order, the first not repeated: BC-BEC is BC
        // left out for the circle B, E, C. A taken edge must bring no circle, or its entry would
        // not end in the plus sign.
        for (std::int32_t i = 1; i <= K.Kreis.Anzahl; ++i)
            zeile += Name(G, K.Kreis.Eintrag[i]);
        gesehen.push_back(zeile);
    }
    EXPECT_EQ(gesehen, (std::vector<std::string>{"AD+", "CE+", "DF+", "AB+", "BE+", "BC-BEC", "EF-EBADF", "BD-BAD",
                                                 "EG+"}));
    EXPECT_EQ(alle[6].Text, "BC (Gewicht 8): B und C liegen schon beide in {A, B, C, D, E, F}; die Kante würde den "
                            "Kreis B–E–C–B schließen und wird verworfen.");
    EXPECT_EQ(alle[4].Text, "AB (Gewicht 7) verbindet die Komponenten {A, D, F} und {B}: die Kante wird genommen, "
                            "daraus wird {A, B, D, F}.");
    // Of eleven edges six are taken and three rejected (BC, EF, BD), which leaves FG and DE open.
    EXPECT_EQ(alle.back().Text, "Fertig: der minimale Spannbaum hat 6 Kanten und das Gesamtgewicht 39. Der Baum hat "
                                "n − 1 = 6 Kanten, die restlichen 2 bleiben offen.");

    const TArbeitsstand mitte = Arbeitsstand(G, alle[6]);
    ASSERT_EQ(mitte.Tafeln.size(), 1u);
    EXPECT_EQ(mitte.Tafeln[0].Kopf, (std::vector<std::string>{"Kante", "Gewicht", "Status"}));
    const auto& zeilen = mitte.Tafeln[0].Zeilen;
    ASSERT_EQ(zeilen.size(), 11u);
    // These rows count from 0, the steps from 1: row 4 is BE from step 5, row 5 is BC, the one in
    // question, and row 6 is EF, not yet reached.
    EXPECT_EQ(zeilen[4][2], (TZelle{"genommen", false}));
    EXPECT_EQ(zeilen[5][2], (TZelle{"verworfen, weil ein Kreis entstünde", true, false, "aktuell"}));
    EXPECT_EQ(zeilen[6][2], (TZelle{"noch offen", false}));
    EXPECT_EQ(mitte.Angaben, (std::vector<std::string>{"Komponenten: {A, B, C, D, E, F} {G}",
                                                        "Gewicht der genommenen Kanten: 30"}));
}

// Prim's run asks which edge joins next; its table marks what the step
// changed, as Dijkstra's does.
TEST(Spannbaum, PrimStepsOfTheTextbookGraph)
{
    const TGraph G = Lehrbuchgraph();
    const TAblauf A(TBefehl::Prim, G);
    std::vector<std::string> aufnahmen;
    const std::vector<TSchritt> alle = A.Schritte(0, A.Letzter());
    for (const TSchritt& S : alle) {
        if (S.Prim.Neu == 0)
            continue;
        // A joining step has its edge as the last one in the list, directed from the tree to the
        // new node. That is why the pair reads EC here but CE with Kruskal.
        ASSERT_EQ(S.Schrittkante, S.Kanten.Eintrag[S.Kanten.Anzahl]);
        ASSERT_EQ(S.Schrittkante.Nach, S.Prim.Neu);
        aufnahmen.push_back(Paar(G, S.Schrittkante.Von, S.Schrittkante.Nach));
    }
    EXPECT_EQ(aufnahmen, (std::vector<std::string>{"AD", "DF", "AB", "BE", "EC", "EG"}));

    // After B joined, E is offered 7 from B against 8 from F.
    const auto angebot = std::find_if(alle.begin(), alle.end(), [](const TSchritt& S) {
        // Nodes go by number: B is 2 and E is 5. E later joins over the same pair, but find_if
        // stops at the first match, the offer.
        return S.Schrittkante.Von == 2 && S.Schrittkante.Nach == 5;
    });
    ASSERT_NE(angebot, alle.end());
    EXPECT_EQ(angebot->Text, "Kante BE mit Gewicht 7 von B an E: 7 ist kleiner als 8, E bekommt Abstand 7 über B.");
    const TArbeitsstand stand = Arbeitsstand(G, *angebot);
    ASSERT_EQ(stand.Tafeln.size(), 2u);
    EXPECT_EQ(stand.Tafeln[0].Kopf, (std::vector<std::string>{"Knoten", "Abstand zum Baum", "Vorgänger", "im Baum"}));
    // Row 4 is node 5, E. Its distance and predecessor are marked as changed by this step, while
    // the last cell stays empty because E is not in the tree yet.
    EXPECT_EQ(stand.Tafeln[0].Zeilen[4], (std::vector<TZelle>{{"E", false},
                                                              {"7", true, false, "geändert"},
                                                              {"B", true, false, "geändert"},
                                                              {"", false}}));
    EXPECT_EQ(stand.Tafeln[0].Zeilen[1], (std::vector<TZelle>{{"B", true, false, "aktuell"},
                                                              {"7", false},
                                                              {"A", false},
                                                              {"ja", true, false, "aktuell"}}));
    // The second table holds the tree so far, AD, DF and AB, with 5 + 6 + 7 = 18.
    EXPECT_EQ(stand.Tafeln[1].Zeilen.size(), 3u);
    EXPECT_EQ(stand.Angaben, (std::vector<std::string>{"Gewicht der Baumkanten: 18"}));

    // On the triangle B and C tie at 1 from A; B has the lower number.
    const TGraph dreieck = MakeGraph("ABC", {"AB,1", "BC,1", "CA,1"});
    const TAblauf D(TBefehl::Prim, dreieck);
    const std::vector<TSchritt> schritte = D.Schritte(0, D.Letzter());
    const auto b = std::find_if(schritte.begin(), schritte.end(), [](const TSchritt& S) { return S.Prim.Neu == 2; });
    ASSERT_NE(b, schritte.end());
    // Gleichstand lists the nodes that tie with the chosen one, not the chosen one itself: only C,
    // node 3.
    ASSERT_EQ(b->Prim.Gleichstand.Anzahl, 1);
    EXPECT_EQ(b->Prim.Gleichstand.Eintrag[1], 3);
    EXPECT_EQ(b->Text, "B und C haben den kleinsten Abstand 1 zum Baum; B hat die kleinste Nummer: die Kante AB "
                       "kommt in den Baum, und B mit ihr.");

    // D offered B 5 first; C's offer is as light, from a lower number.
    const TGraph gleich = MakeGraph("ABCD", {"AD,1", "AC,2", "DB,5", "CB,5"});
    const TAblauf P(TBefehl::Prim, gleich);
    const std::vector<TSchritt> angebote = P.Schritte(0, P.Letzter());
    const auto c = std::find_if(angebote.begin(), angebote.end(), [](const TSchritt& S) {
        return S.Schrittkante.Von == 3 && S.Schrittkante.Nach == 2;
    });
    ASSERT_NE(c, angebote.end());
    EXPECT_EQ(c->Text, "Kante CB mit Gewicht 5 von C an B: gleich 5, doch C hat eine kleinere Nummer als D: B bekommt "
                       "den Vorgänger C.");
    // B's distance stays 5 and only its predecessor moves from D to C; that alone has to count as
    // a change.
    EXPECT_TRUE(c->Prim.Tabelle[2].Geaendert);
}

} // namespace
