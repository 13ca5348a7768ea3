#include "graph/aufgaben/Aufgabenarten.h"

#include "graph/befehle/Befehle.h"
#include "graph/verfahren/Brieftraeger.h"
#include "graph/verfahren/Dijkstra.h"
#include "graph/verfahren/HeldKarp.h"
#include "graph/verfahren/Spannbaum.h"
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

// Sizes by level: nodes, edges from and to, weights from and to.
constexpr std::array<TGroesse, 3> Traversierungsgroessen = {
    TGroesse{6, 6, 7, 1, 1}, TGroesse{8, 9, 11, 1, 1}, TGroesse{10, 12, 15, 1, 1}};
constexpr std::array<TGroesse, 3> Eulergroessen = {
    TGroesse{5, 6, 8, 1, 1}, TGroesse{7, 9, 12, 1, 1}, TGroesse{9, 12, 16, 1, 1}};
constexpr std::array<TGroesse, 3> Spannbaumgroessen = {
    TGroesse{5, 7, 7, 1, 12}, TGroesse{7, 10, 11, 1, 20}, TGroesse{9, 14, 15, 1, 30}};

constexpr std::array<TGroesse, 3> Faerbungsgroessen = {
    TGroesse{6, 7, 8, 1, 1}, TGroesse{7, 9, 11, 1, 1}, TGroesse{9, 12, 15, 1, 1}};

// A colouring worth asking for needs three colours at least, so that the
// smallest free colour is a question more than once.
bool Faerbunglohnend(const TGraph& G, std::int32_t)
{
    return FuehreAus(TBefehl::FaerbenGreedy, G).Farben >= 3;
}

constexpr TAufgabenart Aufgabenarten[] = {
    {.Befehl = TBefehl::ExistenzEulerkreis,
     .Frage = [](const std::string&) -> std::string {
         return "Bestimme den Grad jedes Knotens und entscheide, ob der Graph einen Eulerkreis hat: einen "
                "geschlossenen Weg, der jede Kante genau einmal benutzt.";
     },
     .Groessen = Eulergroessen, .Gradwunsch = TGradwunsch::WieGezogen},
    {.Befehl = TBefehl::FindeEulerkreis,
     .Frage = [](const std::string&) -> std::string {
         return "Der Graph hat einen Eulerkreis. Gib einen an: eine Folge von Knoten, die jede Kante genau einmal "
                "benutzt und dort endet, wo sie beginnt.";
     },
     .Groessen = Eulergroessen, .Gradwunsch = TGradwunsch::Gerade},
    {.Befehl = TBefehl::FindeEulerweg,
     .Frage = [](const std::string&) -> std::string {
         return "Der Graph hat einen Eulerweg, aber keinen Eulerkreis. Gib einen Eulerweg an: eine Folge von Knoten, "
                "die jede Kante genau einmal benutzt.";
     },
     .Groessen = Eulergroessen, .Gradwunsch = TGradwunsch::ZweiUngerade},
    {.Befehl = TBefehl::Tiefensuche,
     .Frage = [](const std::string& a) {
         return "Durchlaufe den Graphen mit der rekursiven Tiefensuche von " + a +
                " aus; die Nachbarn eines Knotens kommen in alphabetischer Reihenfolge dran. Trage nach jedem Schritt "
                "ein, welcher Knoten besucht wird oder fertig ist, und die Aufrufe, die danach offen sind, den "
                "tiefsten zuerst.";
     },
     .Groessen = Traversierungsgroessen},
    {.Befehl = TBefehl::TiefensucheMitStack,
     .Frage = [](const std::string& a) {
         return "Durchlaufe den Graphen mit der Tiefensuche mit Stack von " + a +
                " aus: Hat der oberste Knoten des Stacks einen unbesuchten Nachbarn, lege den im Alphabet ersten "
                "darauf, sonst nimm ihn herunter. Trage nach jedem Schritt ein, welcher Knoten besucht oder vom Stack "
                "genommen wird, und den Stack danach, oben zuerst.";
     },
     .Groessen = Traversierungsgroessen},
    {.Befehl = TBefehl::BreitensucheMitQueue,
     .Frage = [](const std::string& a) {
         return "Durchlaufe den Graphen mit der Breitensuche mit Queue von " + a +
                " aus: Hat der vorderste Knoten der Queue einen unbesuchten Nachbarn, hänge den im Alphabet ersten "
                "hinten an, sonst nimm ihn vorne heraus. Trage nach jedem Schritt ein, welcher Knoten besucht oder aus "
                "der Queue genommen wird, und die Queue danach, vorne zuerst.";
     },
     .Groessen = Traversierungsgroessen},
    {.Befehl = TBefehl::Hamilton,
     .Frage = [](const std::string& a) {
         return "Finde einen Hamiltonkreis: eine Rundreise von " + a +
                " aus, die jeden Knoten genau einmal besucht und zu " + a + " zurückkehrt.";
     },
     .Groessen = {TGroesse{5, 7, 7, 1, 1}, TGroesse{7, 10, 11, 1, 1}, TGroesse{9, 13, 15, 1, 1}},
     .Gestalt = TGestalt::Rundreise},
    {.Befehl = TBefehl::TSP,
     .Frage = [](const std::string& a) {
         return "Finde die kürzeste Rundreise von " + a + " aus, die jeden Knoten genau einmal besucht und zu " + a +
                " zurückkehrt, und gib ihre Länge an.";
     },
     .Groessen = {TGroesse{5, 7, 8, 1, 9}, TGroesse{6, 9, 10, 1, 15}, TGroesse{7, 11, 13, 1, 20}},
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
     .Groessen = Spannbaumgroessen, .ZaehltGewichte = true, .Lohnend = KruskalLohnend},
    {.Befehl = TBefehl::Prim,
     .Frage = [](const std::string& a) {
         return "Bestimme mit dem Algorithmus von Prim von " + a +
                " aus einen minimalen Spannbaum. Trage die Kanten in der Reihenfolge ein, in der Prim sie aufnimmt, "
                "und gib das Gesamtgewicht des Baums an.";
     },
     .Groessen = Spannbaumgroessen, .ZaehltGewichte = true, .Lohnend = PrimLohnend},
    {.Befehl = TBefehl::Bipartit,
     .Frage = [](const std::string& a) {
         return "Ist der Graph bipartit, lassen sich seine Knoten also so auf zwei Seiten verteilen, dass jede Kante "
                "die beiden Seiten verbindet? Färbe mit einer Breitensuche von " + a +
                " aus: " + a + " kommt auf Seite 1, jeder erreichte Knoten auf die Seite, die sein Vorgänger nicht "
                "hat. Wenn ja, trage die beiden Seiten ein; wenn nein, einen Kreis ungerader Länge.";
     },
     .Groessen = Traversierungsgroessen, .Gradwunsch = TGradwunsch::ZweiseitigWieGezogen},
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
     .Groessen = Faerbungsgroessen, .Lohnend = Faerbunglohnend},
    {.Befehl = TBefehl::FaerbenWelshPowell,
     .Frage = [](const std::string&) -> std::string {
         return "Färbe den Graphen nach Welsh und Powell: Ordne die Knoten nach ihrem Grad, den höchsten zuerst; dann "
                "bekommt jeder in dieser Reihenfolge die kleinste Farbnummer, die keiner seiner schon gefärbten "
                "Nachbarn hat. Trage Grad, Platz und Farbe jedes Knotens ein und gib an, wie viele Farben du "
                "brauchst.";
     },
     .Groessen = Faerbungsgroessen, .Lohnend = Faerbunglohnend},
    {.Befehl = TBefehl::ChromatischeZahl,
     .Frage = [](const std::string&) -> std::string {
         return "Bestimme die chromatische Zahl des Graphen: die kleinste Zahl von Farben, mit der sich die Knoten so "
                "färben lassen, dass Nachbarn verschiedene Farben haben. Gib eine Färbung mit so vielen Farben an und "
                "begründe, warum weniger nicht gehen.";
     },
     .Groessen = Faerbungsgroessen, .Lohnend = Faerbunglohnend},
    {.Befehl = TBefehl::NaechsterNachbar,
     .Frage = [](const std::string& a) {
         return "Bilde eine Rundreise nach der Regel des nächsten Nachbarn: Beginne bei " + a +
                " und gehe immer über die leichteste Kante zu einem noch unbesuchten Knoten; sind alle besucht, "
                "kehre zu " + a + " zurück. Gib die Rundreise und ihre Länge an, dann die kürzeste Rundreise und "
                "ihre Länge, und um wie viel die Regel danebenliegt.";
     },
     .Groessen = {TGroesse{5, 7, 8, 1, 9}, TGroesse{6, 9, 10, 1, 15}, TGroesse{7, 11, 13, 1, 20}},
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
     .Groessen = {TGroesse{5, 7, 8, 1, 25}, TGroesse{6, 9, 11, 1, 35}, TGroesse{7, 11, 14, 1, 45}},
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
