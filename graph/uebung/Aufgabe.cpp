/*
 * Makes exercises that can be made again from command, level, seed and start. Erzeuge draws graphs
 * from a seeded generator and discards them until one has the wanted degrees, is worth solving and
 * raises no objection from Einwand; only then are places and question added. A graph of the user's
 * own skips the drawing and is taken as it is, with any objection noted in the task. The choice
 * stored with a task is what the footer and messages describe it by.
 */
#include "graph/uebung/Aufgabe.h"

#include "graph/befehle/Befehle.h"
#include "graph/datei/Graphdatei.h"
#include "graph/datei/Ortsblock.h"
#include "graph/modell/Grundtexte.h"
#include "graph/modell/Zeilenlisten.h"
#include "graph/uebung/Eindeutigkeit.h"
#include "graph/verfahren/Dijkstra.h"
#include "graph/verfahren/HeldKarp.h"
#include "graph/verfahren/Spannbaum.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <algorithm>

namespace {

// Tries in all before a seed is given up, and tries on one frame of nodes
// before the next.
constexpr int Versuche = 200000;
// A seed that fails throughout thus sees at least 200000 / 40 = 5000 frames, more when a frame is
// given up early.
constexpr int ProGeruest = 40;
// So many round trips at least, for a choice worth the search.
constexpr std::int64_t MindestRundreisen = 3;

// Decides which way Erzeuge draws the edges: these two commands need a graph that has a round trip
// at all.
bool MitRundreise(TBefehl befehl)
{
    return befehl == TBefehl::Hamilton || befehl == TBefehl::TSP;
}

// How many nodes the edges leave with an odd degree.
std::int32_t Ungerade(const TKantenwahl& kanten, std::int32_t n)
{
    // Nodes count from 0 here, unlike the start node, which counts from 1. The edges 0-1 and 1-2
    // give the degrees 1, 2, 1 and so the result 2.
    std::vector<std::int32_t> grad(static_cast<std::size_t>(n));
    for (const auto& [a, b] : kanten) {
        ++grad[static_cast<std::size_t>(a)];
        ++grad[static_cast<std::size_t>(b)];
    }
    return static_cast<std::int32_t>(std::count_if(grad.begin(), grad.end(), [](std::int32_t g) { return g % 2 != 0; }));
}

// Dijkstra and Prim: whether some node's entry is lowered again after it was
// first set, so that the table shows a better way replacing a first one.
struct TUeberholung : TDijkstrabeobachter, TPrimbeobachter {
    // The two algorithms report offers with different arguments; both overloads keep only the node
    // and whether the offer was better.
    void Angebot(std::int32_t, std::int32_t j, std::int64_t, bool besser) { Gesenkt(j, besser); }
    void Angebot(std::int32_t, std::int32_t j, bool besser) { Gesenkt(j, besser); }

    // The count rises only for better offers, as && skips the increment otherwise. Lowering a node
    // from infinity to 9 makes 1, from 9 to 7 makes 2 and sets Ueberholt. Nothing is reset, so
    // each run needs a fresh object.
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

// What the question wants of the run beyond one answer: a better way found
// later, an edge left out, a choice of round trips.
bool Lohnend(TBefehl befehl, const TGraph& G, std::int32_t start)
{
    // Receives the edges of the run and is then dropped; only what the observer noticed matters
    // here.
    TKantenliste L;
    switch (befehl) {
    case TBefehl::Dijkstra: {
        TDijkstrazustand Z;
        TUeberholung B;
        beobachtet::Dijkstra(G, start, Z, L, B);
        return B.Ueberholt;
    }
    case TBefehl::Prim: {
        TPrimzustand Z;
        TUeberholung B;
        beobachtet::Prim(G, Z, L, B);
        return B.Ueberholt;
    }
    case TBefehl::Kruskal: {
        TKruskalzustand Z;
        TVerwerfung B;
        beobachtet::Kruskal(G, Z, L, B);
        return B.Verworfen_;
    }
    case TBefehl::TSP:
        // Each round trip counts in both directions.
        return HeldKarpTSP(G).Kreise >= 2 * MindestRundreisen;
    default:
        return true;
    }
}

// What the question wants of the edges besides one answer: the existence
// test the answer the seed chose, the Euler path a path that is no circuit.
bool Gewuenscht(TBefehl befehl, const TKantenwahl& kanten, std::int32_t n, bool ja)
{
    // Looks at parity alone, which settles the Euler questions only for connected graphs, so the
    // edges must be drawn connected. No odd node means a circuit, exactly two mean a path that is
    // no circuit. For the existence test, ja true demands no odd node and ja false at least one.
    switch (befehl) {
    case TBefehl::ExistenzEulerkreis:
        return (Ungerade(kanten, n) == 0) == ja;
    case TBefehl::FindeEulerkreis:
        return Ungerade(kanten, n) == 0;
    case TBefehl::FindeEulerweg:
        return Ungerade(kanten, n) == 2;
    default:
        return true;
    }
}

// The same arguments must give the same task, since a printed seed is meant to bring it back. The
// result hangs on every draw from zufall in its order: adding, removing or moving one, or changing
// which graphs are discarded before a draw, changes the tasks of existing seeds. The command sits
// in the low eight bits below the seed, so its value must stay under 256 to keep the two apart.
TAufgabe Erzeuge(TBefehl befehl, const TGroesse& groesse, std::uint32_t startwert, std::int32_t start,
                 const TAufgabenwahl& wahl)
{
    if (!HatAufgaben(befehl))
        throw rtl::Exception(std::string("Zum Befehl „") + Befehlsname(befehl) + "“ gibt es keine Aufgaben.");
    const std::int32_t n = std::clamp(groesse.Knoten, 2, MaxKnoten);
    // Checked against the clamped number of nodes, the one the graph is really drawn with.
    if (start < 1 || start > n)
        throw rtl::Exception("Den Startknoten " + rtl::IntToStr(start) + " gibt es nicht; die Aufgabe hat " +
                             rtl::IntToStr(n) + " Knoten.");
    // Each command draws its own numbers from the seed.
    rtl::TZufall zufall((std::uint64_t{startwert} << 8) | static_cast<std::uint64_t>(befehl));
    // Drawn for every command although only the existence test uses it; drawing it on demand would
    // shift all later numbers for the others.
    const bool ja = zufall.Treffer(1, 2);
    TGeruest geruest;
    for (int versuch = 0; versuch < Versuche; ++versuch) {
        // A frame serves several tries because other edges on it may do. A count of 0 marks it as
        // given up: if try 5 finds no edges, try 6 starts with a new frame, and try 40 changes it
        // again.
        if (versuch % ProGeruest == 0 || geruest.Knoten == 0)
            geruest = Geruest(zufall, n);
        const auto m = static_cast<std::int32_t>(zufall.Zahl(groesse.KantenVon, groesse.KantenBis));
        const TKantenwahl kanten =
            MitRundreise(befehl) ? ::MitRundreise(zufall, geruest, m) : Zusammenhaengend(zufall, geruest, m);
        if (kanten.empty()) {
            geruest.Knoten = 0;
            continue;
        }
        // Comes before the lists and the graph are built, so a wrong parity costs little. Listen
        // draws from zufall as well, so moving this test would also change the tasks.
        if (!Gewuenscht(befehl, kanten, n, ja))
            continue;
        TAufgabe aufgabe;
        aufgabe.Listen = Listen(zufall, geruest, kanten, groesse.GewichtVon, groesse.GewichtBis);
        aufgabe.Graph = GraphAusZeilen(aufgabe.Listen.Knoten, aufgabe.Listen.Kanten);
        if (!Lohnend(befehl, aufgabe.Graph, start))
            continue;
        // An empty text means no objection. For a drawn graph any objection discards it, while
        // EigeneAufgabe keeps the text.
        if (!Einwand(befehl, aufgabe.Graph, start).empty())
            continue;
        aufgabe.Wahl = wahl;
        aufgabe.Orte = Orte(geruest);
        aufgabe.Frage = Frage(befehl, aufgabe.Graph, start);
        return aufgabe;
    }
    throw rtl::Exception("Zu diesem Startwert findet sich keine Aufgabe mit eindeutiger Lösung; bitte einen anderen "
                         "Startwert wählen.");
}

} // namespace

const char* Stufenname(TStufe stufe)
{
    switch (stufe) {
    case TStufe::Leicht:
        return "leicht";
    case TStufe::Mittel:
        return "mittel";
    case TStufe::Schwer:
        break;
    }
    return "schwer";
}

bool HatAufgaben(TBefehl befehl)
{
    return HatAblauf(befehl);
}

TGroesse Groesse(TBefehl befehl, TStufe stufe)
{
    // The level's number is the index into the three sizes, so TStufe must keep the order Leicht,
    // Mittel, Schwer from 0.
    const auto s = static_cast<std::size_t>(stufe);
    const auto je = [s](TGroesse leicht, TGroesse mittel, TGroesse schwer) {
        const TGroesse stufen[] = {leicht, mittel, schwer};
        return stufen[s];
    };
    switch (befehl) {
    case TBefehl::Dijkstra:
        // Each group gives nodes, fewest and most edges, least and greatest weight: the easy one
        // has 5 nodes, 6 to 7 edges and weights 1 to 9.
        return je({5, 6, 7, 1, 9}, {7, 9, 11, 1, 15}, {10, 14, 17, 1, 20});
    case TBefehl::Tiefensuche:
    case TBefehl::TiefensucheMitStack:
    case TBefehl::BreitensucheMitQueue:
        return je({6, 6, 7, 1, 1}, {8, 9, 11, 1, 1}, {10, 12, 15, 1, 1});
    case TBefehl::Hamilton:
        return je({5, 7, 7, 1, 1}, {7, 10, 11, 1, 1}, {9, 13, 15, 1, 1});
    case TBefehl::TSP:
        return je({5, 7, 8, 1, 9}, {6, 9, 10, 1, 15}, {7, 11, 13, 1, 20});
    case TBefehl::Kruskal:
    case TBefehl::Prim:
        return je({5, 7, 7, 1, 12}, {7, 10, 11, 1, 20}, {9, 14, 15, 1, 30});
    case TBefehl::ExistenzEulerkreis:
    case TBefehl::FindeEulerkreis:
    case TBefehl::FindeEulerweg:
    case TBefehl::Adjazenzliste:
        break;
    }
    return je({5, 6, 8, 1, 1}, {7, 9, 12, 1, 1}, {9, 12, 16, 1, 1});
}

// Has to agree with Groesse: the commands not named here get weights from 1 to 1, so all their
// edges weigh the same.
bool ZaehltGewichte(TBefehl befehl)
{
    return befehl == TBefehl::Dijkstra || befehl == TBefehl::TSP || befehl == TBefehl::Kruskal ||
           befehl == TBefehl::Prim;
}

TAufgabe Aufgabe(const TAufgabenwahl& wahl)
{
    // The copy is put in order before it is stored in the task: a start the command does not use
    // becomes 1, so that it can neither fail the range check nor appear in the description.
    TAufgabenwahl w = wahl;
    w.Eigener = false;
    if (!Befehlsart(w.Befehl).MitStart)
        w.Start = 1;
    return Erzeuge(w.Befehl, Groesse(w.Befehl, w.Stufe), w.Startwert, w.Start, w);
}

// For sizes outside the three levels. The stored choice says Mittel whatever groesse is, so it
// leads back to the same graph only if groesse is that level's size.
TAufgabe Aufgabe(TBefehl befehl, const TGroesse& groesse, std::uint32_t startwert, std::int32_t start)
{
    return Erzeuge(befehl, groesse, startwert, start, {befehl, TStufe::Mittel, startwert, start, false});
}

// Never throws for an objection: the task is returned with its question and the text in Einwand,
// which the caller has to look at. Level and seed are mere fillers, as Aufgabenkennung stops
// before them for an own graph.
TAufgabe EigeneAufgabe(TBefehl befehl, const TListen& listen, const TAnordnung& orte, std::int32_t start)
{
    TAufgabe aufgabe;
    aufgabe.Wahl = {befehl, TStufe::Mittel, 0, Befehlsart(befehl).MitStart ? start : 1, true};
    aufgabe.Listen = listen;
    aufgabe.Graph = GraphAusListen(listen.Knoten, listen.Kanten);
    aufgabe.Orte = orte;
    aufgabe.Einwand = Einwand(befehl, aufgabe.Graph, aufgabe.Wahl.Start);
    aufgabe.Frage = Frage(befehl, aufgabe.Graph, aufgabe.Wahl.Start);
    return aufgabe;
}

std::string Frage(TBefehl befehl, const TGraph& G, std::int32_t start)
{
    // A command without a choice of start is worded from node 1, whatever start was passed.
    const std::string a = Name(G, Befehlsart(befehl).MitStart ? start : 1);
    switch (befehl) {
    case TBefehl::Dijkstra:
        return "Bestimme mit dem Algorithmus von Dijkstra die kürzesten Wege von " + a +
               " aus. Trage nach jedem Durchgang Entfernung und Vorgänger jedes Knotens in die Tabelle ein, "
               "etwa „7 (B)“ für die Entfernung 7 über B, und ∞ für einen Knoten, der noch nicht erreicht ist.";
    case TBefehl::Tiefensuche:
        return "Durchlaufe den Graphen mit der rekursiven Tiefensuche von " + a +
               " aus; die Nachbarn eines Knotens kommen in alphabetischer Reihenfolge dran. Trage nach jedem Schritt "
               "ein, welcher Knoten besucht wird oder fertig ist, und die Aufrufe, die danach offen sind, den "
               "tiefsten zuerst.";
    case TBefehl::TiefensucheMitStack:
        return "Durchlaufe den Graphen mit der Tiefensuche mit Stack von " + a +
               " aus: Hat der oberste Knoten des Stacks einen unbesuchten Nachbarn, lege den im Alphabet ersten "
               "darauf, sonst nimm ihn herunter. Trage nach jedem Schritt ein, welcher Knoten besucht oder vom Stack "
               "genommen wird, und den Stack danach, oben zuerst.";
    case TBefehl::BreitensucheMitQueue:
        return "Durchlaufe den Graphen mit der Breitensuche mit Queue von " + a +
               " aus: Hat der vorderste Knoten der Queue einen unbesuchten Nachbarn, hänge den im Alphabet ersten "
               "hinten an, sonst nimm ihn vorne heraus. Trage nach jedem Schritt ein, welcher Knoten besucht oder aus "
               "der Queue genommen wird, und die Queue danach, vorne zuerst.";
    case TBefehl::ExistenzEulerkreis:
        return "Bestimme den Grad jedes Knotens und entscheide, ob der Graph einen Eulerkreis hat: einen "
               "geschlossenen Weg, der jede Kante genau einmal benutzt.";
    case TBefehl::FindeEulerkreis:
        return "Der Graph hat einen Eulerkreis. Gib einen an: eine Folge von Knoten, die jede Kante genau einmal "
               "benutzt und dort endet, wo sie beginnt.";
    case TBefehl::FindeEulerweg:
        return "Der Graph hat einen Eulerweg, aber keinen Eulerkreis. Gib einen Eulerweg an: eine Folge von Knoten, "
               "die jede Kante genau einmal benutzt.";
    case TBefehl::Hamilton:
        return "Finde einen Hamiltonkreis: eine Rundreise von " + a +
               " aus, die jeden Knoten genau einmal besucht und zu " + a + " zurückkehrt.";
    case TBefehl::TSP:
        return "Finde die kürzeste Rundreise von " + a + " aus, die jeden Knoten genau einmal besucht und zu " + a +
               " zurückkehrt, und gib ihre Länge an.";
    case TBefehl::Kruskal:
        return "Bestimme mit dem Algorithmus von Kruskal einen minimalen Spannbaum. Trage die Kanten in der "
               "Reihenfolge ein, in der Kruskal sie prüft, und ob er sie nimmt oder verwirft; gib das Gesamtgewicht "
               "des Baums an.";
    case TBefehl::Prim:
        return "Bestimme mit dem Algorithmus von Prim von " + a +
               " aus einen minimalen Spannbaum. Trage die Kanten in der Reihenfolge ein, in der Prim sie aufnimmt, "
               "und gib das Gesamtgewicht des Baums an.";
    case TBefehl::Adjazenzliste:
        break;
    }
    return "";
}

// Contains what is needed to make the task again, so a start other than the first must be named.
// It has no graph to look in and counts letters instead, start 3 giving C, which relies on drawn
// nodes being named A, B, C in order.
std::string Aufgabenkennung(const TAufgabenwahl& wahl)
{
    std::string text = Befehlsname(wahl.Befehl);
    if (wahl.Eigener)
        return text + ", eigener Graph";
    text += std::string(", ") + Stufenname(wahl.Stufe) + ", Startwert " + rtl::IntToStr(wahl.Startwert);
    if (Befehlsart(wahl.Befehl).MitStart && wahl.Start != 1)
        text += ", Start " + Name(static_cast<char>('A' + wahl.Start - 1));
    return text;
}

std::string Aufgabenmeldung(const TAufgabe& aufgabe)
{
    return "Aufgabe: " + Aufgabenkennung(aufgabe.Wahl) + ". Die Lösung zeigt der Befehl oder „Schritt für Schritt“.";
}

// Writes the graph with its places; question and choice are not passed on, so the file alone does
// not tell which task it belonged to.
void SpeichereAufgabe(const TAufgabe& aufgabe, const std::filesystem::path& datei)
{
    SpeichereInDatei(aufgabe.Graph, datei, Ortsblock(aufgabe.Graph, aufgabe.Orte));
}
