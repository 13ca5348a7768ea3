#include "graph/aufgaben/Aufgabenarten.h"

#include "graph/befehle/Befehle.h"
#include "graph/verfahren/Brieftraeger.h"
#include "graph/verfahren/Dijkstra.h"
#include "graph/verfahren/Faerbung.h"
#include "graph/verfahren/HeldKarp.h"
#include "graph/verfahren/Matrix.h"
#include "graph/verfahren/Spannbaum.h"
#include "graph/verfahren/Ordnung.h"
#include "graph/verfahren/Struktur.h"

namespace {

// So many round trips at least, for a choice worth the search.
constexpr std::int64_t MindestRundreisen = 3;

// Dijkstra and Prim: whether some node's entry is lowered again after it was
// first set, so that the table shows a better way replacing a first one.
struct TUeberholung : TDijkstrabeobachter, TPrimbeobachter {
    void Angebot(std::int32_t, std::int32_t j, std::int64_t, bool besser) { Gesenkt(j, besser); }
    void Angebot(std::int32_t, std::int32_t j, bool besser) { Gesenkt(j, besser); }

    void Gesenkt(std::int32_t j, bool besser)
    {
        if (besser && ++Mal[j] >= 2)
            Ueberholt = true;
    }

    rtl::OneBasedArray<std::int32_t, MaxKnoten> Mal{};
    bool Ueberholt = false;
};

// Kruskal: whether some edge is left out, so that the table shows why.
struct TVerwerfung : TKruskalbeobachter {
    void Verworfen(std::int32_t) { Verworfen_ = true; }

    bool Verworfen_ = false;
};

bool DijkstraLohnend(const TGraph& G, std::int32_t start)
{
    TDijkstrazustand Z;
    TKantenliste L;
    TUeberholung B;
    beobachtet::Dijkstra(G, start, Z, L, B);
    return B.Ueberholt;
}

bool PrimLohnend(const TGraph& G, std::int32_t)
{
    TPrimzustand Z;
    TKantenliste L;
    TUeberholung B;
    beobachtet::Prim(G, Z, L, B);
    return B.Ueberholt;
}

bool KruskalLohnend(const TGraph& G, std::int32_t)
{
    TKruskalzustand Z;
    TKantenliste L;
    TVerwerfung B;
    beobachtet::Kruskal(G, Z, L, B);
    return B.Verworfen_;
}

bool TspLohnend(const TGraph& G, std::int32_t)
{
    // Each round trip along edges counts in both directions; along arcs a
    // round trip and its reverse are two.
    return HeldKarpTSP(G).Kreise >= (G.Gerichtet ? 1 : 2) * MindestRundreisen;
}

// The nearest neighbour's tour longer than the shortest, so that the
// comparison shows the rule fail.
bool NaechsterNachbarLohnend(const TGraph& G, std::int32_t start)
{
    const TErgebnis E = FuehreAus(TBefehl::NaechsterNachbar, G);
    return TspLohnend(G, start) && E.Laenge && *E.Laenge > HeldKarpTSP(G).Laenge;
}

bool EinfuegenLohnend(const TGraph& G, std::int32_t start)
{
    const TErgebnis E = FuehreAus(TBefehl::EinfuegenEntferntester, G);
    return TspLohnend(G, start) && E.Laenge.has_value();
}

// The postman: four odd nodes at least, so that the pairing is a choice.
bool BrieftraegerLohnend(const TGraph& G, std::int32_t)
{
    TBrieftraegerzustand Z;
    TBrieftraegerbeobachter ohne;
    beobachtet::Brieftraeger(G, Z, ohne);
    return Z.Lage == TBrieflage::Gefunden && Z.UngeradeAnzahl >= 4;
}

// Components: two parts at least, so that the search starts one anew.
bool KomponentenLohnend(const TGraph& G, std::int32_t)
{
    TStrukturzustand Z;
    TKantenliste L;
    TStrukturbeobachter ohne;
    beobachtet::Zusammenhangskomponenten(G, Z, L, ohne);
    return Z.Teile >= 2;
}

// The sorting: two nodes wait in the queue at once somewhere, so that the
// rule of ties decides.
bool TopologischLohnend(const TGraph& G, std::int32_t)
{
    struct TWarten : TTopobeobachter {
        const TTopozustand* Z = nullptr;
        bool Zwei = false;
        void Heraus(std::int32_t) { Zwei = Zwei || Z->Hinten - Z->Vorn >= 1; }
        void Anfang() { Zwei = Zwei || Z->Hinten - Z->Vorn >= 1; }
    };
    TTopozustand Z;
    TKantenliste L;
    TWarten B;
    B.Z = &Z;
    return beobachtet::TopologischeSortierung(G, Z, L, B) && B.Zwei;
}

// Strong components: at least two, one of them of more than one node.
bool StarkLohnend(const TGraph& G, std::int32_t)
{
    TStarkzustand Z;
    TStarkbeobachter ohne;
    beobachtet::StarkeKomponenten(G, Z, ohne);
    const std::int32_t n = GenutzteKnoten(G);
    return Z.Teile >= 2 && Z.Teile < n;
}

// A colouring worth asking for needs three colours at least, so that the
// smallest free colour is a question more than once.
bool Faerbunglohnend(const TGraph& G, std::int32_t)
{
    // The colouring alone: the command's result would also seek the
    // chromatic number, for every draw of the generator.
    TFaerbungszustand Z;
    Faerbe(G, TFaerbeordnung::Knotenliste, Z);
    return Z.Farben >= 3;
}

// Floyd: some cell's distance is lowered once it was finite, so that a pass
// shows a shorter way replacing a longer one. Warshall: three cells at least
// change, so that the passes are worth writing down.
struct TMatrixaenderung : TMatrixbeobachter {
    void Verbessert(std::int32_t, std::int32_t, std::int32_t, std::int64_t alt)
    {
        ++Anzahl;
        Ueberholt = Ueberholt || alt < Unendlich;
    }

    std::int32_t Anzahl = 0;
    bool Ueberholt = false;
};

bool FloydLohnend(const TGraph& G, std::int32_t)
{
    TMatrixzustand Z;
    TMatrixaenderung B;
    return beobachtet::Floyd(G, Z, B) == 0 && B.Ueberholt;
}

bool WarshallLohnend(const TGraph& G, std::int32_t)
{
    TMatrixzustand Z;
    TMatrixaenderung B;
    beobachtet::Warshall(G, Z, B);
    return B.Anzahl >= 3;
}

// Four to six nodes, so that all matrices of the passes fit a page.
constexpr std::array<TGroesse, 3> Matrixgroessen = {
    TGroesse{4, 5, 5, 1, 9}, TGroesse{5, 6, 7, 1, 12}, TGroesse{6, 8, 9, 1, 15}};

// Sizes by level: nodes, edges from and to, weights from and to. Each
// command has its own, and they say what its tasks have: each end of each
// range occurs.
constexpr TAufgabenart Aufgabenarten[] = {
    {.Befehl = TBefehl::ExistenzEulerkreis,
     .Frage = [](const std::string&) -> std::string {
         return "Bestimme den Grad jedes Knotens und entscheide, ob der Graph einen Eulerkreis hat: einen "
                "geschlossenen Weg, der jede Kante genau einmal benutzt.";
     },
     // Seven nodes at leicht: on five, connected graphs with 6 to 8 edges
     // come in only 11 shapes, only 2 of them with even degrees, and half the
     // tasks ask for a yes.
     .Groessen = {TGroesse{7, 7, 10, 1, 1}, TGroesse{8, 10, 13, 1, 1}, TGroesse{9, 12, 16, 1, 1}},
     .Gradwunsch = TGradwunsch::WieGezogen},
    {.Befehl = TBefehl::FindeEulerkreis,
     .Frage = [](const std::string&) -> std::string {
         return "Der Graph hat einen Eulerkreis. Gib einen an: eine Folge von Knoten, die jede Kante genau einmal "
                "benutzt und dort endet, wo sie beginnt.";
     },
     // On five nodes only two shapes have even degrees and 6 to 7 edges; on
     // six, 6 to 9 edges give five, one of them the bare circuit.
     .Groessen = {TGroesse{7, 8, 10, 1, 1}, TGroesse{8, 10, 13, 1, 1}, TGroesse{9, 12, 16, 1, 1}},
     .Gradwunsch = TGradwunsch::Gerade},
    {.Befehl = TBefehl::FindeEulerweg,
     .Frage = [](const std::string&) -> std::string {
         return "Der Graph hat einen Eulerweg, aber keinen Eulerkreis. Gib einen Eulerweg an: eine Folge von Knoten, "
                "die jede Kante genau einmal benutzt.";
     },
     // On five nodes five shapes, one of them every other time.
     .Groessen = {TGroesse{6, 6, 8, 1, 1}, TGroesse{7, 9, 12, 1, 1}, TGroesse{9, 12, 16, 1, 1}},
     .Gradwunsch = TGradwunsch::ZweiUngerade},
    {.Befehl = TBefehl::Tiefensuche,
     .Frage = [](const std::string& a) {
         return "Durchlaufe den Graphen mit der rekursiven Tiefensuche von " + a +
                " aus; die Nachbarn eines Knotens kommen in alphabetischer Reihenfolge dran. Trage nach jedem Schritt "
                "ein, welcher Knoten besucht wird oder fertig ist, und die Aufrufe, die danach offen sind, den "
                "tiefsten zuerst.";
     },
     .Groessen = {TGroesse{6, 6, 7, 1, 1}, TGroesse{8, 9, 11, 1, 1}, TGroesse{10, 12, 15, 1, 1}}},
    {.Befehl = TBefehl::TiefensucheMitStack,
     .Frage = [](const std::string& a) {
         return "Durchlaufe den Graphen mit der Tiefensuche mit Stack von " + a +
                " aus: Hat der oberste Knoten des Stacks einen unbesuchten Nachbarn, lege den im Alphabet ersten "
                "darauf, sonst nimm ihn herunter. Trage nach jedem Schritt ein, welcher Knoten besucht oder vom Stack "
                "genommen wird, und den Stack danach, oben zuerst.";
     },
     .Groessen = {TGroesse{6, 6, 7, 1, 1}, TGroesse{8, 9, 11, 1, 1}, TGroesse{10, 12, 15, 1, 1}}},
    {.Befehl = TBefehl::BreitensucheMitQueue,
     .Frage = [](const std::string& a) {
         return "Durchlaufe den Graphen mit der Breitensuche mit Queue von " + a +
                " aus: Hat der vorderste Knoten der Queue einen unbesuchten Nachbarn, hänge den im Alphabet ersten "
                "hinten an, sonst nimm ihn vorne heraus. Trage nach jedem Schritt ein, welcher Knoten besucht oder aus "
                "der Queue genommen wird, und die Queue danach, vorne zuerst.";
     },
     .Groessen = {TGroesse{6, 6, 7, 1, 1}, TGroesse{8, 9, 11, 1, 1}, TGroesse{10, 12, 15, 1, 1}}},
    {.Befehl = TBefehl::Hamilton,
     .Frage = [](const std::string& a) {
         return "Finde einen Hamiltonkreis: eine Rundreise von " + a +
                " aus, die jeden Knoten genau einmal besucht und zu " + a + " zurückkehrt.";
     },
     // On five nodes with seven edges one shape alone has one circuit.
     .Groessen = {TGroesse{6, 7, 8, 1, 1}, TGroesse{7, 10, 11, 1, 1}, TGroesse{9, 13, 15, 1, 1}},
     .Gestalt = TGestalt::Rundreise},
    {.Befehl = TBefehl::TSP,
     .Frage = [](const std::string& a) {
         return "Finde die kürzeste Rundreise von " + a + " aus, die jeden Knoten genau einmal besucht und zu " + a +
                " zurückkehrt, und gib ihre Länge an.";
     },
     // Five nodes with seven edges have two round trips at most, too few.
     .Groessen = {TGroesse{5, 8, 8, 1, 9}, TGroesse{6, 9, 10, 1, 15}, TGroesse{7, 11, 13, 1, 20}},
     .Gestalt = TGestalt::Rundreise, .ZaehltGewichte = true, .Lohnend = TspLohnend},
    {.Befehl = TBefehl::Dijkstra,
     .Frage = [](const std::string& a) {
         return "Bestimme mit dem Algorithmus von Dijkstra die kürzesten Wege von " + a +
                " aus. Trage nach jedem Durchgang Entfernung und Vorgänger jedes Knotens in die Tabelle ein, "
                "etwa „7 (B)“ für die Entfernung 7 über B, und ∞ für einen Knoten, der noch nicht erreicht ist.";
     },
     .Groessen = {TGroesse{5, 6, 7, 1, 9}, TGroesse{7, 9, 11, 1, 15}, TGroesse{10, 14, 17, 1, 20}},
     .ZaehltGewichte = true, .Lohnend = DijkstraLohnend},
    {.Befehl = TBefehl::Kruskal,
     .Frage = [](const std::string&) -> std::string {
         return "Bestimme mit dem Algorithmus von Kruskal einen minimalen Spannbaum. Trage die Kanten in der "
                "Reihenfolge ein, in der Kruskal sie prüft, und ob er sie nimmt oder verwirft; sobald der Baum eine Kante "
                "weniger hat als der Graph Knoten, hört Kruskal auf und prüft keine weitere. Gib das Gesamtgewicht "
                "des Baums an.";
     },
     .Groessen = {TGroesse{5, 7, 7, 1, 12}, TGroesse{7, 10, 11, 1, 20}, TGroesse{9, 14, 15, 1, 30}},
     .ZaehltGewichte = true, .Lohnend = KruskalLohnend},
    {.Befehl = TBefehl::Prim,
     .Frage = [](const std::string& a) {
         return "Bestimme mit dem Algorithmus von Prim von " + a +
                " aus einen minimalen Spannbaum. Trage die Kanten in der Reihenfolge ein, in der Prim sie aufnimmt, "
                "und gib das Gesamtgewicht des Baums an.";
     },
     .Groessen = {TGroesse{5, 7, 7, 1, 12}, TGroesse{7, 10, 11, 1, 20}, TGroesse{9, 14, 15, 1, 30}},
     .ZaehltGewichte = true, .Lohnend = PrimLohnend},
    {.Befehl = TBefehl::Bipartit,
     .Frage = [](const std::string& a) {
         return "Ist der Graph bipartit, lassen sich seine Knoten also so auf zwei Seiten verteilen, dass jede Kante "
                "die beiden Seiten verbindet? Färbe mit einer Breitensuche von " + a +
                " aus: " + a + " kommt auf Seite 1, jeder erreichte Knoten auf die Seite, die sein Vorgänger nicht "
                "hat. Wenn ja, trage die beiden Seiten ein; wenn nein, einen Kreis ungerader Länge.";
     },
     .Groessen = {TGroesse{6, 6, 7, 1, 1}, TGroesse{8, 9, 11, 1, 1}, TGroesse{10, 12, 15, 1, 1}},
     .Gradwunsch = TGradwunsch::ZweiseitigWieGezogen},
    {.Befehl = TBefehl::Zusammenhangskomponenten,
     .Frage = [](const std::string& a) {
         return "Bestimme die Zusammenhangskomponenten (Teile) des Graphen. Beginne bei " + a +
                "; ist ein Teil vollständig, beginnt der nächste beim im Alphabet ersten Knoten, der noch in keinem "
                "Teil liegt. Trage die Teile in dieser Reihenfolge ein, mit ihrem ersten Knoten und all ihren Knoten "
                "in alphabetischer Reihenfolge.";
     },
     .Groessen = {TGroesse{6, 3, 4, 1, 1}, TGroesse{8, 5, 6, 1, 1}, TGroesse{10, 7, 8, 1, 1}},
     .Gestalt = TGestalt::Zerfallend, .Lohnend = KomponentenLohnend},
    {.Befehl = TBefehl::FaerbenGreedy,
     .Frage = [](const std::string&) -> std::string {
         return "Färbe den Graphen gierig: Die Knoten kommen in alphabetischer Reihenfolge dran, und jeder bekommt die "
                "kleinste Farbnummer (1, 2, 3, …), die keiner seiner schon gefärbten Nachbarn hat. Trage die Farbe "
                "jedes Knotens ein und gib an, wie viele Farben du brauchst.";
     },
     .Groessen = {TGroesse{6, 7, 8, 1, 1}, TGroesse{7, 9, 11, 1, 1}, TGroesse{9, 12, 15, 1, 1}},
     .Lohnend = Faerbunglohnend},
    {.Befehl = TBefehl::FaerbenWelshPowell,
     .Frage = [](const std::string&) -> std::string {
         return "Färbe den Graphen nach Welsh und Powell: Ordne die Knoten nach ihrem Grad, den höchsten zuerst; dann "
                "bekommt jeder in dieser Reihenfolge die kleinste Farbnummer, die keiner seiner schon gefärbten "
                "Nachbarn hat. Trage Grad, Platz und Farbe jedes Knotens ein und gib an, wie viele Farben du "
                "brauchst.";
     },
     .Groessen = {TGroesse{6, 7, 8, 1, 1}, TGroesse{7, 9, 11, 1, 1}, TGroesse{9, 12, 15, 1, 1}},
     .Lohnend = Faerbunglohnend},
    {.Befehl = TBefehl::ChromatischeZahl,
     .Frage = [](const std::string&) -> std::string {
         return "Bestimme die chromatische Zahl des Graphen: die kleinste Zahl von Farben, mit der sich die Knoten so "
                "färben lassen, dass Nachbarn verschiedene Farben haben. Gib eine Färbung mit so vielen Farben an und "
                "begründe, warum weniger nicht gehen.";
     },
     .Groessen = {TGroesse{6, 7, 8, 1, 1}, TGroesse{7, 9, 11, 1, 1}, TGroesse{9, 12, 15, 1, 1}},
     .Lohnend = Faerbunglohnend},
    {.Befehl = TBefehl::TopologischeSortierung,
     .Frage = [](const std::string&) -> std::string {
         return "Sortiere den gerichteten Graphen topologisch mit einer Queue: Zu Beginn kommen die Knoten, in die "
                "kein Pfeil führt, in die Queue. Nimm jeweils den vordersten Knoten heraus, hänge ihn an die "
                "Reihenfolge und streiche seine Pfeile; ein Knoten, in den dann kein Pfeil mehr führt, kommt hinten "
                "in die Queue. Bei Gleichstand alphabetisch: kommen mehrere Knoten zugleich in die Queue, dann in "
                "alphabetischer Reihenfolge. Trage die Queue nach jedem Schritt und die Reihenfolge ein.";
     },
     .Groessen = {TGroesse{6, 6, 7, 1, 1}, TGroesse{7, 8, 10, 1, 1}, TGroesse{8, 10, 13, 1, 1}},
     .Gestalt = TGestalt::Azyklisch, .Lohnend = TopologischLohnend},
    {.Befehl = TBefehl::StarkeZusammenhangskomponenten,
     .Frage = [](const std::string&) -> std::string {
         return "Bestimme die starken Zusammenhangskomponenten des gerichteten Graphen mit zwei Tiefensuchen "
                "(Kosaraju): Die erste folgt den Pfeilen, beginnt beim im Alphabet ersten Knoten, nimmt die "
                "Nachfolger alphabetisch und notiert, in welcher Reihenfolge die Knoten fertig werden. Die zweite "
                "folgt den Pfeilen rückwärts und beginnt jede Komponente beim zuletzt fertigen Knoten, der noch in "
                "keiner liegt. Trage die Fertig-Reihenfolge ein und die Komponenten als Mengen, geordnet nach ihrem "
                "im Alphabet ersten Knoten.";
     },
     .Groessen = {TGroesse{5, 6, 7, 1, 1}, TGroesse{6, 8, 9, 1, 1}, TGroesse{8, 10, 12, 1, 1}},
     .Gestalt = TGestalt::Gerichtet, .Lohnend = StarkLohnend},
    {.Befehl = TBefehl::Floyd,
     .Frage = [](const std::string&) -> std::string {
         return "Bestimme mit dem Algorithmus von Floyd die kürzesten Entfernungen zwischen allen Knoten. D⁰ enthält "
                "die Gewichte der Kanten; im k-ten Durchgang dürfen die Wege zusätzlich über den k-ten Knoten "
                "führen: D[i][j] wird D[i][k] + D[k][j], wenn das kleiner ist. Trage nach jedem Durchgang die ganze "
                "Matrix ein, ∞ für keinen Weg.";
     },
     .Groessen = Matrixgroessen, .ZaehltGewichte = true, .Lohnend = FloydLohnend},
    {.Befehl = TBefehl::Warshall,
     .Frage = [](const std::string&) -> std::string {
         return "Bestimme mit dem Algorithmus von Warshall, welcher Knoten welchen erreicht. R⁰ ist die "
                "Adjazenzmatrix; im k-ten Durchgang dürfen die Wege zusätzlich über den k-ten Knoten führen: "
                "R[i][j] wird 1, wenn R[i][k] = 1 und R[k][j] = 1. Trage nach jedem Durchgang die ganze Matrix ein.";
     },
     // Reachability reads no weights.
     .Groessen = {TGroesse{4, 5, 5, 1, 1}, TGroesse{5, 6, 7, 1, 1}, TGroesse{6, 8, 9, 1, 1}},
     .Lohnend = WarshallLohnend},
    {.Befehl = TBefehl::NaechsterNachbar,
     .Frage = [](const std::string& a) {
         return "Bilde eine Rundreise nach der Regel des nächsten Nachbarn: Beginne bei " + a +
                " und gehe immer über die leichteste Kante zu einem noch unbesuchten Knoten; sind alle besucht, "
                "kehre zu " + a + " zurück. Gib die Rundreise und ihre Länge an, dann die kürzeste Rundreise und "
                "ihre Länge, und um wie viel die Regel danebenliegt.";
     },
     // On five nodes seven edges leave too few round trips for a task.
     .Groessen = {TGroesse{5, 8, 8, 1, 9}, TGroesse{6, 9, 10, 1, 15}, TGroesse{7, 11, 13, 1, 20}},
     .Gestalt = TGestalt::Rundreise, .ZaehltGewichte = true, .Lohnend = NaechsterNachbarLohnend},
    {.Befehl = TBefehl::Brieftraeger,
     .Frage = [](const std::string&) -> std::string {
         return "Finde den kürzesten Rundgang des Briefträgers: einen geschlossenen Weg, der jede Kante mindestens "
                "einmal benutzt. Bestimme die Knoten mit ungeradem Grad, die Kosten jeder Paarung dieser Knoten "
                "(die Summe der kürzesten Wege zwischen den Partnern) und die günstigste; gib an, welche Kanten "
                "doppelt gegangen werden, dann einen Rundgang und seine Länge.";
     },
     .Groessen = {TGroesse{5, 6, 7, 1, 9}, TGroesse{6, 8, 10, 1, 12}, TGroesse{8, 11, 13, 1, 15}},
     .ZaehltGewichte = true, .Lohnend = BrieftraegerLohnend},
    {.Befehl = TBefehl::EinfuegenEntferntester,
     .Frage = [](const std::string& a) {
         return "Bilde eine Rundreise durch entferntestes Einfügen: Beginne mit " + a +
                " und dem Nachbarn, der hin und zurück am weitesten weg ist. Nimm dann immer den unbesuchten Knoten, "
                "dessen nächster Knoten der Rundreise am weitesten weg ist, und füge ihn dort ein, wo die Rundreise "
                "am wenigsten wächst. Gib die Rundreise und ihre Länge an, dann die kürzeste Rundreise und ihre Länge.";
     },
     // As many edges as the picture takes: without detours the rule needs
     // both edges at the place it inserts; wide weights leave few ties.
     // Fewer edges leave an insertion stuck: those sizes never make a task.
     .Groessen = {TGroesse{5, 8, 8, 1, 25}, TGroesse{6, 10, 11, 1, 35}, TGroesse{7, 12, 14, 1, 45}},
     .Gestalt = TGestalt::Rundreise, .ZaehltGewichte = true, .Lohnend = EinfuegenLohnend},
};

static_assert(InAblaufordnung(Aufgabenarten), "Jeder Befehl mit Ablauf hat Aufgaben und braucht seine Zeile in "
                                              "Aufgabenarten, in der Reihenfolge von Befehle.def.");

// Each level's size makes a graph: two nodes and an edge at least.
constexpr bool MitGroessen()
{
    for (const TAufgabenart& art : Aufgabenarten)
        for (const TGroesse& g : art.Groessen)
            if (g.Knoten < 2 || g.KantenVon < 1 || g.KantenVon > g.KantenBis || g.GewichtVon > g.GewichtBis)
                return false;
    return true;
}
static_assert(MitGroessen(), "Jede Zeile von Aufgabenarten braucht Größen für jede Stufe.");

} // namespace

const TAufgabenart& Aufgabenart(TBefehl befehl)
{
    return Aufgabenarten[Ablaufnummer(befehl)];
}
