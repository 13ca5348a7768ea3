/*
 * Builds the answer form of a task as a list of parts (tables, rows of boxes, answer lines, hints)
 * and the pictures for question and solution. Formular looks up the command's builder in a table
 * by position; the builder runs the command, or replays its recorded steps, and writes the results
 * into cells. A cell holds its text, whether it is given, and whether the key prints it in bold,
 * so one form serves both the sheet and the key. Where the number of rows or boxes would betray
 * the answer, builders pad to a size that follows from the graph alone. Aufgabenbild marks at most
 * the start, while Loesungsbild highlights the command's result.
 */
#include "graph/aufgaben/Formular.h"

#include "graph/befehle/Ablauf.h"
#include "graph/ablauf/AblaufMatrix.h"
#include "graph/befehle/Befehle.h"
#include "graph/befehle/Heuristikergebnis.h"
#include "graph/verfahren/Brieftraeger.h"
#include "graph/verfahren/Faerbung.h"
#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Ergebnistexte.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"

#include <algorithm>

namespace {

using rtl::IntToStr;

// The second field says that the text is given to the pupil, the third that it is marked; given
// cells made here are not marked.
TFormzelle Gegeben(std::string text)
{
    return {std::move(text), true, false};
}

// The text is the solution of a cell that the pupil fills in; markiert is for what the key should
// stress.
TFormzelle Frei(std::string text, bool markiert = false)
{
    return {std::move(text), false, markiert};
}

// Starts without rows; the caller adds them and must give each as many cells as kopf has entries.
TFormteil Tabelle(std::string titel, std::vector<std::string> kopf)
{
    return {TFormteilart::Tabelle, std::move(titel), std::move(kopf), {}};
}

// The boxes are kept as the single row of a part without a heading.
TFormteil Kaestchen(std::string titel, std::vector<TFormzelle> namen)
{
    return {TFormteilart::Kaestchen, std::move(titel), {}, {std::move(namen)}};
}

// Holds one free cell; an empty answer still leaves its line on the form.
TFormteil Antwort(std::string titel, std::string antwort)
{
    return {TFormteilart::Antwort, std::move(titel), {}, {{Frei(std::move(antwort))}}};
}

// The text travels in the title field, as a hint has neither heading nor cells.
TFormteil Hinweis(std::string text)
{
    return {TFormteilart::Hinweis, std::move(text), {}, {}};
}

// Predecessor 0 means that there is none, as no node has number 0; then the distance stands alone,
// otherwise the predecessor's name follows in brackets.
std::string Dijkstrazelle(const TGraph& G, const TDijkstrazelle& z)
{
    return z.Vorgaenger == 0 ? Entfernung(z.Abstand) : Entfernung(z.Abstand) + " (" + Name(G, z.Vorgaenger) + ")";
}

// The pass table, one row per pass after the start row, which is given as
// an example of how a cell is written.
void Dijkstra(const TAblauf& ablauf, TFormular& F)
{
    const TGraph& G = ablauf.Graph();
    TFormteil T = Tabelle("Durchgänge", {"Durchgang", "fertig"});
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        T.Kopf.push_back(Name(G, i));
    // The last step carries the whole pass table, so no earlier step has to be read.
    for (const TDurchgang& d : ablauf.LetzterSchritt().Dijkstra.Durchgaenge.Belegt()) {
        const bool start = d.Nummer == 0;
        // Number 0 is the start row: no node is finished in it, so that cell is empty, and given
        // like the rest of the row.
        std::vector<TFormzelle> zeile{Gegeben(start ? "Start" : IntToStr(d.Nummer)),
                                      {start ? "" : Vorgaenger(G, d.Knoten), start, false}};
        // Changes are marked only in the rows after the start, since the start row is an example
        // and not the work of a pass.
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
            zeile.push_back({Dijkstrazelle(G, d.Zelle[i]), start, !start && d.Zelle[i].Geaendert});
        T.Zeilen.push_back(std::move(zeile));
    }
    F.Teile.push_back(std::move(T));
    F.Teile.push_back(Hinweis("Fett gedruckt ist, was der Durchgang ändert."));
}

std::string Namen(const TGraph& G, const TKnotenfolge& knoten)
{
    std::string text;
    for (const std::int32_t i : knoten.Belegt()) {
        if (!text.empty())
            text += ' ';
        text += Name(G, i);
    }
    return text;
}

// One row per step between the start and the end: the node that the step
// visits or that leaves the container, and the container after it. A step
// does one of the two, as the phases and the container before and after it
// show. The first row is given.
void Traversierung(const TAblauf& ablauf, TFormular& F)
{
    const TGraph& G = ablauf.Graph();
    const TBefehl befehl = ablauf.Befehl();
    const bool rekursiv = befehl == TBefehl::Tiefensuche;
    const bool stack = befehl != TBefehl::BreitensucheMitQueue;
    // The headings follow the container: the recursive search shows its open calls and finished
    // nodes, the other two a stack or a queue and the nodes removed.
    TFormteil T = Tabelle("Schritte", {"Schritt", "besucht", rekursiv ? "fertig" : "entfernt",
                                       rekursiv ? "Aufrufe, der tiefste zuerst"
                                       : stack  ? "Stack, oben zuerst"
                                                : "Queue, vorne zuerst"});
    std::vector<TFormzelle> reihenfolge;
    const std::vector<TSchritt> schritte = ablauf.Schritte(0, ablauf.Letzter());
    // Each step is compared with the one before it, so the loop begins at 1, and it stops before
    // the last step. Five steps give rows 1 to 3; fewer than three give none. Writing k + 1 <
    // size() keeps the unsigned size from wrapping when the list is empty.
    for (std::size_t k = 1; k + 1 < schritte.size(); ++k) {
        const TSchritt& vorher = schritte[k - 1];
        const TSchritt& S = schritte[k];
        std::string besucht, entfernt;
        // A node counts as visited in the step in which its phase leaves Unbesucht, whatever phase
        // comes next.
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
            if (vorher.Knoten[i] == TKnotenphase::Unbesucht && S.Knoten[i] != TKnotenphase::Unbesucht)
                besucht = Name(G, i);
        for (const std::int32_t i : vorher.Behaelter.Belegt()) {
            const auto jetzt = S.Behaelter.Belegt();
            // A node that was in the container before and is not in it now has left it in this
            // step.
            if (std::find(jetzt.begin(), jetzt.end(), i) == jetzt.end())
                entfernt = Name(G, i);
        }
        const bool erster = k == 1;
        // Steps that only remove a node add no box, so the boxes list the visits alone; the first
        // box is given together with the first row.
        if (!besucht.empty())
            reihenfolge.push_back({besucht, erster, false});
        T.Zeilen.push_back({Gegeben(IntToStr(static_cast<std::int64_t>(k))), {besucht, erster, false},
                            {entfernt, erster, false}, {Namen(G, S.Behaelter), erster, false}});
    }
    F.Teile.push_back(std::move(T));
    F.Teile.push_back(Kaestchen("Reihenfolge des Besuchs", std::move(reihenfolge)));
}

void Existenz(const TGraph& G, const TErgebnis& E, TFormular& F)
{
    TFormteil T = Tabelle("Grade", {"Knoten", "Grad", "gerade oder ungerade"});
    std::vector<std::int32_t> ungerade;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        // The remainder is compared with 0, and the odd nodes are collected for the answer and the
        // reason below.
        const bool odd = E.Grad[i] % 2 != 0;
        if (odd)
            ungerade.push_back(i);
        T.Zeilen.push_back({Gegeben(Name(G, i)), Frei(IntToStr(E.Grad[i])), Frei(odd ? "ungerade" : "gerade")});
    }
    F.Teile.push_back(std::move(T));
    // The degrees alone decide between yes and no, which rests on the edges hanging together, as
    // the rule for this task demands.
    F.Teile.push_back(Antwort("Hat der Graph einen Eulerkreis?", ungerade.empty() ? "ja" : "nein"));
    // With no odd node the hint gives the reason for yes; otherwise it names the odd nodes, the
    // verb in the singular for one and in the plural for more.
    F.Teile.push_back(Hinweis(ungerade.empty() ? "Jeder Knoten hat einen geraden Grad, und die Kanten hängen zusammen."
                                               : Aufzaehlung(G, ungerade) +
                                                     (ungerade.size() == 1 ? " hat" : " haben") +
                                                     " einen ungeraden Grad."));
}

// The walk's places in order, by their names.
std::vector<TFormzelle> Folge(const TKantenliste& liste, bool ersterGegeben)
{
    // Only the first edge adds its Von, then every edge adds its Nach, so n edges give n + 1
    // places: AB, BC, CA become A, B, C, A. An empty list gives no cells. This relies on each edge
    // starting where the one before it ended.
    std::vector<TFormzelle> folge;
    for (std::int32_t i = 1; i <= liste.Anzahl; ++i) {
        if (i == 1)
            folge.push_back({rtl::AnsiToUtf8(std::string(1, liste.Kanten[i].Von)), ersterGegeben, false});
        // Names are single ANSI characters; as UTF-8 an umlaut takes two bytes, so the conversion
        // yields a string and not a char.
        folge.push_back(Frei(rtl::AnsiToUtf8(std::string(1, liste.Kanten[i].Nach))));
    }
    return folge;
}

void Euler(const TGraph& G, const TErgebnis& E, bool kreis, TFormular& F)
{
    std::vector<TFormzelle> folge = Folge(E.Liste, false);
    // Room for a walk over every edge, also where there is none.
    folge.resize(static_cast<std::size_t>(GenutzteKanten(G)) + 1);
    F.Teile.push_back(Kaestchen(kreis ? "Eulerkreis" : "Eulerweg", std::move(folge)));
    // Without a walk there is nothing to explain, and the code below must not read its first and
    // last edge.
    if (!E.ListeGezeigt)
        return;
    const std::string rest = "; jeder andere ist ebenso richtig.";
    if (kreis) {
        F.Teile.push_back(Hinweis("Diesen Eulerkreis findet das Programm" + rest));
    } else {
        // The list counts from 1, so its last edge stands at Anzahl. The walk leaves from the
        // first edge's Von and arrives at the last edge's Nach, and these are the two ends the
        // hint names.
        const TKante& erste = E.Liste.Kanten[1];
        const TKante& letzte = E.Liste.Kanten[E.Liste.Anzahl];
        F.Teile.push_back(Hinweis("Ein Eulerweg führt von einem Knoten mit ungeradem Grad zum anderen, hier zwischen " +
                                  Name(erste.Von) + " und " + Name(letzte.Nach) + rest));
    }
}

// A round trip's boxes from node 1 back to it, the two ends given.
void Rundreisekaestchen(const TGraph& G, const TErgebnis& E, std::string titel, TFormular& F)
{
    std::vector<TFormzelle> folge = Folge(E.Liste, true);
    // A trip through n nodes and home again has n + 1 places. Resizing first also makes sure that
    // front and back exist when no trip was found.
    folge.resize(static_cast<std::size_t>(GenutzteKnoten(G)) + 1);
    // Both ends are overwritten after the resize, as Folge marks only the first place as given and
    // an empty trip has neither.
    folge.front() = Gegeben(Name(G, 1));
    folge.back() = Gegeben(Name(G, 1));
    F.Teile.push_back(Kaestchen(std::move(titel), std::move(folge)));
}

void Rundreise(const TGraph& G, const TErgebnis& E, bool tsp, TFormular& F)
{
    Rundreisekaestchen(G, E, tsp ? "Kürzeste Rundreise" : "Hamiltonkreis", F);
    // The length is optional; without a round trip the line stays and its answer is empty.
    if (tsp)
        F.Teile.push_back(Antwort("Länge der Rundreise:", E.Laenge ? IntToStr(*E.Laenge) : ""));
    // Along arcs the reverse is another round trip: none, or a longer one.
    if (E.ListeGezeigt && G.Gerichtet)
        F.Teile.push_back(Hinweis(tsp ? "Es gibt nur diese eine kürzeste Rundreise entlang der Pfeile; in der "
                                        "Gegenrichtung ist sie keine oder eine längere."
                                      : "Es gibt nur diesen einen Hamiltonkreis entlang der Pfeile; in der "
                                        "Gegenrichtung folgt er ihnen nicht."));
    else if (E.ListeGezeigt)
        F.Teile.push_back(Hinweis(tsp ? "Es gibt nur diese eine kürzeste Rundreise; in der Gegenrichtung ist sie ebenso "
                                        "richtig."
                                      : "Es gibt nur diesen einen Hamiltonkreis; in der Gegenrichtung ist er ebenso "
                                        "richtig."));
}

void Kruskal(const TAblauf& ablauf, TFormular& F)
{
    const TGraph& G = ablauf.Graph();
    // The last step's table holds every examined edge with its final status.
    const TKruskalstand& K = ablauf.LetzterSchritt().Kruskal;
    TFormteil T = Tabelle("Kanten in der Reihenfolge der Prüfung", {"Nr.", "Kante", "Gewicht", "genommen oder verworfen"});
    std::int32_t nr = 0;
    for (const TKruskalzeile& z : K.Kanten.Belegt()) {
        // Edges still open were never examined and get no row. The number grows only for rows that
        // are written: taken, taken, discarded, open gives rows 1 to 3.
        if (z.Status == TKantenstatus::Offen)
            continue;
        T.Zeilen.push_back({Gegeben(IntToStr(++nr)), Frei(Paar(G, z.Kante.Von, z.Kante.Nach)), Frei(IntToStr(z.Gewicht)),
                            Frei(z.Status == TKantenstatus::Genommen ? "genommen" : "verworfen")});
    }
    F.Teile.push_back(std::move(T));
    F.Teile.push_back(Antwort("Gesamtgewicht des Spannbaums:", IntToStr(K.Gewicht)));
}

void Prim(const TAblauf& ablauf, TFormular& F)
{
    const TGraph& G = ablauf.Graph();
    const TSchritt& S = ablauf.LetzterSchritt();
    TFormteil T = Tabelle("Kanten in der Reihenfolge der Aufnahme", {"Nr.", "neuer Knoten", "Kante", "Gewicht"});
    // The tree's edges are numbered from 1 in the order of their entry, so the row number is the
    // index itself.
    for (std::int32_t i = 1; i <= S.Kanten.Anzahl; ++i) {
        const TErgebniskante& k = S.Kanten.Eintrag[i];
        // Nach is the node that the edge brings into the tree. Kante is an index into the graph's
        // edges and is checked against 1 to MaxKanten before the weight is read; outside that
        // range the weight stays empty.
        T.Zeilen.push_back({Gegeben(IntToStr(i)), Frei(Name(G, k.Nach)), Frei(Paar(G, k.Von, k.Nach)),
                            Frei(k.Kante >= 1 && k.Kante <= MaxKanten ? IntToStr(G.Kanten[k.Kante].Gewicht) : "")});
    }
    F.Teile.push_back(std::move(T));
    F.Teile.push_back(Antwort("Gesamtgewicht des Spannbaums:", IntToStr(S.Prim.Gewicht)));
}

// One row per part in the order the search finds them, with its first node
// and its nodes; a row for every node, so that the form does not tell how
// many parts there are. The first part's start is the question's.
void Komponenten(const TGraph& G, const TErgebnis& E, TFormular& F)
{
    TFormteil T = Tabelle("Teile in der Reihenfolge der Suche", {"Teil", "beginnt bei", "Knoten"});
    const std::int32_t n = GenutzteKnoten(G);
    for (std::int32_t k = 1; k <= n; ++k) {
        std::int32_t erster = 0;
        // Counting down leaves the smallest node number of part k in erster. If A, B, D belong to
        // part 1 and C to part 2, row 2 begins at C, and rows 3 and 4 find no node and stay empty.
        for (std::int32_t i = n; i >= 1; --i)
            if (E.Baum[i] == k)
                erster = i;
        const std::string gruppe = erster == 0 ? "" : Gruppe(G, E.Baum, erster);
        // The first and last characters of the group's text are cut off. The length check covers
        // the rows without a part, where size() - 2 would wrap around.
        T.Zeilen.push_back({Gegeben(IntToStr(k)), {erster == 0 ? "" : Name(G, erster), k == 1, false},
                            Frei(gruppe.size() >= 2 ? gruppe.substr(1, gruppe.size() - 2) : "")});
    }
    F.Teile.push_back(std::move(T));
    F.Teile.push_back(Antwort("Anzahl der Teile:", IntToStr(E.Baeume)));
}

// Both halves of the answer stand on the page, so that its shape tells
// nothing: the two sides, as sets on a line each, or an odd cycle in boxes.
void Bipartit(const TGraph& G, const TErgebnis& E, TFormular& F)
{
    const std::int32_t n = GenutzteKnoten(G);
    // The verdict is read from the result's text, so this comparison depends on the command
    // reporting exactly the constant NichtBipartit.
    const bool ja = E.Text != NichtBipartit;
    F.Teile.push_back(Antwort("Ist der Graph bipartit?", ja ? "ja" : "nein"));
    for (const std::int32_t seite : {1, 2}) {
        std::string namen;
        // The condition on ja ends the loop at once for a graph that is not bipartite, so both
        // side lines stay empty, whatever colours the search had given by then.
        for (std::int32_t i = 1; i <= n && ja; ++i)
            if (E.Farbe[i] == seite)
                namen += (namen.empty() ? "" : ", ") + Name(G, i);
        F.Teile.push_back(Antwort("Seite " + IntToStr(seite) + ":", namen));
    }
    std::vector<TFormzelle> kreis = ja ? std::vector<TFormzelle>{} : Folge(E.Liste, false);
    // A cycle through all n nodes and back to its first needs n + 1 boxes. For a bipartite graph
    // they are all empty, but just as many.
    kreis.resize(static_cast<std::size_t>(n) + 1);
    F.Teile.push_back(Kaestchen("oder: Kreis ungerader Länge", std::move(kreis)));
    F.Teile.push_back(Hinweis(ja ? "Jede Kante verbindet Seite 1 mit Seite 2; der Kreis bleibt leer."
                                 : "Diesen Kreis findet die Breitensuche; jeder andere Kreis ungerader Länge ist ebenso "
                                   "richtig. Die Seiten bleiben leer."));
}

// Knoten | (Grad | Platz |) Farbe, a row per node, and the count.
void Faerbung(const TAblauf& ablauf, TFormular& F)
{
    const TGraph& G = ablauf.Graph();
    const TSchritt& S = ablauf.LetzterSchritt();
    const bool wp = ablauf.Befehl() == TBefehl::FaerbenWelshPowell;
    const bool exakt = ablauf.Befehl() == TBefehl::ChromatischeZahl;
    // The cells of each row below must follow these two headings in number and order; only
    // Welsh-Powell has the degree and the place in between.
    TFormteil T = Tabelle("Färbung", wp ? std::vector<std::string>{"Knoten", "Grad", "Platz", "Farbe"}
                                        : std::vector<std::string>{"Knoten", "Farbe"});
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        std::vector<TFormzelle> zeile{Gegeben(Name(G, i))};
        if (wp) {
            zeile.push_back(Frei(IntToStr(S.Faerbung.Grad[i])));
            zeile.push_back(Frei(IntToStr(S.Faerbung.Platz[i])));
        }
        zeile.push_back(Frei(IntToStr(S.Faerbung.Farbe[i])));
        T.Zeilen.push_back(std::move(zeile));
    }
    F.Teile.push_back(std::move(T));
    // The greedy methods end with the number of colours they used; only the exact search goes on
    // to claim that fewer are impossible.
    if (!exakt) {
        F.Teile.push_back(Antwort("Anzahl der Farben:", IntToStr(S.Faerbung.Farben)));
        return;
    }
    F.Teile.push_back(Antwort("Chromatische Zahl:", IntToStr(S.Faerbung.Farben)));
    // The line for the reason has no answer text of its own; the hint after it gives the lower
    // bound in the key.
    F.Teile.push_back(Antwort("Warum weniger Farben nicht gehen:", ""));
    // The bound is argued from a fresh run of the exact colouring on the same graph, not from the
    // recorded steps.
    F.Teile.push_back(Hinweis(Untergrenze(G, ChromatischeZahl(G)) +
                              " Jede andere Färbung mit ebenso vielen Farben ist ebenso richtig."));
}

void FormularFaerbung(const TAufgabe& aufgabe, TFormular& F)
{
    // The temporary run lives until the call returns, so the references that Faerbung takes into
    // it stay valid; the form keeps its own strings. The other builders that pass a run on this
    // way rely on the same.
    Faerbung(TAblauf(aufgabe.Wahl.Befehl, aufgabe.Graph), F);
}

// Weights the question does not count stay out of the picture.
TZeichnung Bild(const TAufgabe& aufgabe, const THervorhebung& H)
{
    TZeichnung Z = ZeichnungAus(aufgabe.Graph, aufgabe.Orte, H);
    // Only the labels of the drawing are emptied; the task's graph keeps its weights.
    if (!ZaehltGewichte(aufgabe.Wahl.Befehl))
        for (TBildkante& k : Z.Kanten)
            k.Gewicht.clear();
    return Z;
}

void FormularDijkstra(const TAufgabe& aufgabe, TFormular& F)
{
    // The one table of steps whose start the task chooses, so the start must be handed to the run.
    Dijkstra(TAblauf(aufgabe.Wahl.Befehl, aufgabe.Graph, aufgabe.Wahl.Start), F);
}

void FormularTraversierung(const TAufgabe& aufgabe, TFormular& F)
{
    Traversierung(TAblauf(aufgabe.Wahl.Befehl, aufgabe.Graph), F);
}

void FormularExistenz(const TAufgabe& aufgabe, TFormular& F)
{
    // Needs only the final degrees, so the command is run for its result and its steps are not
    // replayed.
    Existenz(aufgabe.Graph, FuehreAus(aufgabe.Wahl.Befehl, aufgabe.Graph), F);
}

void FormularEuler(const TAufgabe& aufgabe, TFormular& F)
{
    const TBefehl befehl = aufgabe.Wahl.Befehl;
    // One builder serves both commands; the comparison tells Euler whether to speak of a circuit
    // or of a walk.
    Euler(aufgabe.Graph, FuehreAus(befehl, aufgabe.Graph), befehl == TBefehl::FindeEulerkreis, F);
}

void FormularRundreise(const TAufgabe& aufgabe, TFormular& F)
{
    const TBefehl befehl = aufgabe.Wahl.Befehl;
    // Hamilton and TSP share the boxes; the flag adds the length and changes the wording.
    Rundreise(aufgabe.Graph, FuehreAus(befehl, aufgabe.Graph), befehl == TBefehl::TSP, F);
}

void FormularKruskal(const TAufgabe& aufgabe, TFormular& F)
{
    Kruskal(TAblauf(aufgabe.Wahl.Befehl, aufgabe.Graph), F);
}

void FormularPrim(const TAufgabe& aufgabe, TFormular& F)
{
    Prim(TAblauf(aufgabe.Wahl.Befehl, aufgabe.Graph), F);
}

void FormularBipartit(const TAufgabe& aufgabe, TFormular& F)
{
    Bipartit(aufgabe.Graph, FuehreAus(aufgabe.Wahl.Befehl, aufgabe.Graph), F);
}

void FormularKomponenten(const TAufgabe& aufgabe, TFormular& F)
{
    Komponenten(aufgabe.Graph, FuehreAus(aufgabe.Wahl.Befehl, aufgabe.Graph), F);
}

// One row per node taken from the queue, with the queue once its arcs are
// gone; the queue at the start given as the example of a row; then the
// order as boxes. A graph with a cycle leaves rows and boxes empty.
void Topologisch(const TAblauf& ablauf, TFormular& F)
{
    const TGraph& G = ablauf.Graph();
    const std::int32_t n = GenutzteKnoten(G);
    // The row of the pseudocode is found by its text at compile time, so moving lines in the
    // listing does not break the test below.
    constexpr std::int32_t heraus = Zeile(TopologischCode, "p := vorderster");
    TFormteil T = Tabelle("Die Queue Schritt für Schritt", {"Nr.", "aus der Queue", "Queue danach, vorne zuerst"});
    // The queue of the start row is left empty here and filled by the loop from the steps before
    // the first removal.
    T.Zeilen.push_back({Gegeben("Start"), Gegeben("–"), Gegeben("")});
    for (const TSchritt& S : ablauf.Schritte(1, ablauf.Letzter())) {
        // A step at this row with a current node opens a new table row, numbered by how many nodes
        // the order holds at that step.
        if (S.Zeile == heraus && S.Aktuell != 0)
            T.Zeilen.push_back({Gegeben(IntToStr(S.Ordnung.Reihenfolge.Anzahl)), Frei(Name(G, S.Aktuell)), Frei("")});
        // Each step overwrites the queue in the newest row, so what remains is its state just
        // before the next node is taken out. A step that reports a cycle leaves the row as it was.
        if (!S.Ordnung.Kreis)
            T.Zeilen.back().back().Text = Namen(G, S.Behaelter);
    }
    // Start and n nodes make n + 1 rows. The row count is also the next number: with Start, 1 and
    // 2 in place, the next row is 3.
    while (static_cast<std::int32_t>(T.Zeilen.size()) < n + 1)
        T.Zeilen.push_back({Gegeben(IntToStr(static_cast<std::int64_t>(T.Zeilen.size()))), Frei(""), Frei("")});
    F.Teile.push_back(std::move(T));
    const TSchritt& L = ablauf.LetzterSchritt();
    std::vector<TFormzelle> reihenfolge;
    // On a cycle the partial order is left out, and the resize below supplies n empty boxes, the
    // same count as for a full order.
    if (!L.Ordnung.Kreis)
        for (const std::int32_t i : L.Ordnung.Reihenfolge.Belegt())
            reihenfolge.push_back(Frei(Name(G, i)));
    reihenfolge.resize(static_cast<std::size_t>(n));
    F.Teile.push_back(Kaestchen("Topologische Sortierung", std::move(reihenfolge)));
    F.Teile.push_back(Hinweis("Kommen mehrere Knoten zugleich in die Queue, dann in alphabetischer Reihenfolge."));
}

// The first search's finishing order as boxes, then one row per component
// by its first node, a row for every node so that the form does not tell
// how many there are.
void Stark(const TAblauf& ablauf, TFormular& F)
{
    const TGraph& G = ablauf.Graph();
    const std::int32_t n = GenutzteKnoten(G);
    const TSchritt& L = ablauf.LetzterSchritt();
    std::vector<TFormzelle> fertig;
    // The order is read from the last step, where the first search has long been finished.
    for (const std::int32_t i : L.Ordnung.Reihenfolge.Belegt())
        fertig.push_back(Frei(Name(G, i)));
    fertig.resize(static_cast<std::size_t>(n));
    F.Teile.push_back(Kaestchen("Fertig-Reihenfolge der ersten Tiefensuche", std::move(fertig)));
    TFormteil T = Tabelle("Starke Zusammenhangskomponenten, nach ihrem ersten Knoten", {"Nr.", "Knoten"});
    // There can be at most as many components as nodes, so n rows suffice.
    for (std::int32_t k = 1; k <= n; ++k) {
        std::int32_t erster = 0;
        // Counting down ends on the component's smallest node number, or on 0 when there is no
        // component k; that row then stays empty.
        for (std::int32_t i = n; i >= 1; --i)
            if (L.Struktur.Teil[i] == k)
                erster = i;
        const std::string gruppe = erster == 0 ? "" : Gruppe(G, L.Struktur.Teil, erster);
        T.Zeilen.push_back({Gegeben(IntToStr(k)), Frei(gruppe)});
    }
    F.Teile.push_back(std::move(T));
    F.Teile.push_back(Antwort("Anzahl der Komponenten:", IntToStr(L.Struktur.Teile)));
}

void FormularTopologisch(const TAufgabe& aufgabe, TFormular& F)
{
    Topologisch(TAblauf(aufgabe.Wahl.Befehl, aufgabe.Graph), F);
}

void FormularStark(const TAufgabe& aufgabe, TFormular& F)
{
    Stark(TAblauf(aufgabe.Wahl.Befehl, aufgabe.Graph), F);
}

// D⁰ … Dⁿ (R⁰ … Rⁿ), the first given, one empty matrix per pass; the key
// prints in bold what the pass changed. Each matrix is the state at the last
// step of its pass. They stand in two rows of tables side by side, each
// behind a column of the row names headed by its own name, so that all of
// them fit a page with the task's picture.
void FormularMatrix(const TAufgabe& aufgabe, TFormular& F)
{
    const TAblauf ablauf(aufgabe.Wahl.Befehl, aufgabe.Graph);
    const TGraph& G = ablauf.Graph();
    const bool floyd = ablauf.Befehl() == TBefehl::Floyd;
    const std::int32_t n = GenutzteKnoten(G);
    // Indexed by the pass, with entry 0 for the matrix before the first pass.
    std::vector<TMatrixstand> nachDurchgang(static_cast<std::size_t>(n) + 1);
    std::int32_t letzter = 0;
    for (const TSchritt& S : ablauf.Schritte(0, ablauf.Letzter())) {
        // Steps whose pass number lies outside 0 to n would index past the vector and are skipped.
        if (S.Matrix.Durchgang < 0 || S.Matrix.Durchgang > n)
            continue;
        // Steps come in order, so a later step of the same pass replaces the earlier one and the
        // pass ends up with its final matrix.
        nachDurchgang[static_cast<std::size_t>(S.Matrix.Durchgang)] = S.Matrix;
        letzter = std::max(letzter, S.Matrix.Durchgang);
    }
    // Half of the letzter + 1 matrices, rounded up, go into one table. With letzter = 4 the five
    // matrices split into 3 and 2, with letzter = 5 the six into 3 and 3.
    const std::int32_t Nebeneinander = std::max(1, (letzter + 2) / 2);
    for (std::int32_t von = 0; von <= letzter; von += Nebeneinander) {
        const std::int32_t bis = std::min(letzter, von + Nebeneinander - 1);
        TFormteil T = Tabelle("", {});
        // The rows are shared by all matrices of this table, and each pass k appends its part to
        // the right. With n = 4 and three matrices a row has 3 * (1 + 4) = 15 cells, as many as
        // the heading collects.
        std::vector<std::vector<TFormzelle>> zeilen(static_cast<std::size_t>(n));
        for (std::int32_t k = von; k <= bis; ++k) {
            const TMatrixstand& M = nachDurchgang[static_cast<std::size_t>(k)];
            // The title joins the matrices of the table with dots and names for each the node it
            // runs over, as pass k runs over node k; matrix 0 is only given.
            T.Titel += (k == von ? "" : " · ") + Passmatrixname(floyd, k) +
                       (k == 0 ? " gegeben" : " über " + Name(G, k));
            T.Kopf.push_back(Passmatrixname(floyd, k));
            for (std::int32_t j = 1; j <= n; ++j)
                T.Kopf.push_back(Name(G, j));
            for (std::int32_t i = 1; i <= n; ++i) {
                auto& zeile = zeilen[static_cast<std::size_t>(i - 1)];
                zeile.push_back(Gegeben(Name(G, i)));
                // Matrix 0 is given whole and never marked; in the later ones every cell is free,
                // and those that the pass changed are marked.
                for (std::int32_t j = 1; j <= n; ++j)
                    zeile.push_back({Matrixzelle(floyd, M.D[i][j]), k == 0, k != 0 && M.Geaendert[i][j]});
            }
        }
        T.Zeilen = std::move(zeilen);
        F.Teile.push_back(std::move(T));
    }
    F.Teile.push_back(Hinweis("Zeile: von, Spalte: nach. Fett gedruckt ist, was der Durchgang ändert."));
}

// A heuristic's tour and the shortest side by side, each with its length,
// and the key says by how much the rule is off.
void Heuristikformular(const TAufgabe& aufgabe, TBefehl befehl, const char* titel, const char* wer, TFormular& F)
{
    const TGraph& G = aufgabe.Graph;
    const TErgebnis E = FuehreAus(befehl, G);
    // The exact search runs on the same graph, so both tours and lengths can be compared directly.
    const TErgebnis K = FuehreAus(TBefehl::TSP, G);
    Rundreisekaestchen(G, E, titel, F);
    F.Teile.push_back(Antwort("Ihre Länge:", E.Laenge ? IntToStr(*E.Laenge) : ""));
    Rundreisekaestchen(G, K, "Kürzeste Rundreise", F);
    F.Teile.push_back(Antwort("Ihre Länge:", K.Laenge ? IntToStr(*K.Laenge) : ""));
    // The comparison may come back empty, and then no hint is added.
    if (const std::string vergleich = Vergleich(G, wer, E.Laenge); !vergleich.empty())
        F.Teile.push_back(Hinweis(vergleich));
}

void FormularNaechsterNachbar(const TAufgabe& aufgabe, TFormular& F)
{
    // The command is named here although the task carries it too; the wrapper supplies the title
    // and the subject of the comparing sentence, and has the signature that the table needs.
    Heuristikformular(aufgabe, TBefehl::NaechsterNachbar, "Rundreise nach dem nächsten Nachbarn", "der nächste Nachbar", F);
}

void FormularEinfuegen(const TAufgabe& aufgabe, TFormular& F)
{
    Heuristikformular(aufgabe, TBefehl::EinfuegenEntferntester, "Rundreise durch Einfügen", "das Einfügen", F);
}

// The odd nodes, every pairing with its cost, the doubled lines, the walk.
void FormularBrieftraeger(const TAufgabe& aufgabe, TFormular& F)
{
    const TGraph& G = aufgabe.Graph;
    TBrieftraegerzustand Z;
    // This call fills Z, so it has to come before the reads of Z below: the odd nodes, the best
    // pairing and the extended graph.
    const std::vector<TPaarung> alle = AllePaarungen(G, Z);
    const TErgebnis E = FuehreAus(TBefehl::Brieftraeger, G);
    TFormteil ungerade = Tabelle("Knoten mit ungeradem Grad", {"Knoten", "Grad"});
    // Ungerade lists node numbers from index 1 and Grad is indexed by node, hence the double
    // lookup.
    for (std::int32_t i = 1; i <= Z.UngeradeAnzahl; ++i)
        ungerade.Zeilen.push_back({Frei(Name(G, Z.Ungerade[i])), Frei(IntToStr(Z.Grad[Z.Ungerade[i]]))});
    F.Teile.push_back(std::move(ungerade));
    TFormteil paarungen = Tabelle("Paarungen", {"Paarung", "Kosten"});
    for (const TPaarung& p : alle) {
        // The best pairing is recognised by its partners, not by its cost, so another pairing of
        // equal cost is not marked.
        const bool beste = p.Partner == Z.Beste;
        paarungen.Zeilen.push_back({Frei(Paarungswort(G, Z, p.Partner), beste), Frei(IntToStr(p.Kosten), beste)});
    }
    F.Teile.push_back(std::move(paarungen));
    std::string doppelt;
    // The extended graph keeps the original edges first and appends the doubled ones. With five
    // edges in the graph and seven in the extension, 6 and 7 are the copies, and Herkunft leads
    // back to the edge each one repeats.
    for (std::int32_t k = GenutzteKanten(G) + 1; k <= Z.Erweitert.KantenAnzahl; ++k)
        doppelt += (doppelt.empty() ? "" : ", ") + Kantenpaar(G, Z.Herkunft[k]);
    F.Teile.push_back(Antwort("Doppelt gegangene Kanten:", doppelt));
    std::vector<TFormzelle> folge = Folge(E.Liste, false);
    // A round over m edges has m + 1 places. The larger of the two counts is used, so there is
    // room for every edge of the graph even if the extension holds fewer.
    folge.resize(static_cast<std::size_t>(std::max(Z.Erweitert.KantenAnzahl, GenutzteKanten(G))) + 1);
    F.Teile.push_back(Kaestchen("Rundgang", std::move(folge)));
    F.Teile.push_back(Antwort("Länge des Rundgangs:", E.Laenge ? IntToStr(*E.Laenge) : ""));
    if (E.ListeGezeigt)
        F.Teile.push_back(Hinweis("Diesen Rundgang findet das Programm; jeder andere über dieselben Kanten, mit den "
                                  "doppelten zweimal, ist ebenso richtig."));
}

// Pairs a command with its builder. All builders share one signature so that they fit the table;
// Befehl serves the check of the order, while the lookup goes by position.
struct TFormularart {
    TBefehl Befehl;
    void (*Form)(const TAufgabe& aufgabe, TFormular& F);
};

// The entries must stand in the order of the numbers that Ablaufnummer gives. A new command with
// recorded steps needs its entry at the matching place, and several commands may share a builder.
constexpr TFormularart Formulare[] = {
    {TBefehl::ExistenzEulerkreis, FormularExistenz},
    {TBefehl::FindeEulerkreis, FormularEuler},
    {TBefehl::FindeEulerweg, FormularEuler},
    {TBefehl::Tiefensuche, FormularTraversierung},
    {TBefehl::TiefensucheMitStack, FormularTraversierung},
    {TBefehl::BreitensucheMitQueue, FormularTraversierung},
    {TBefehl::Hamilton, FormularRundreise},
    {TBefehl::TSP, FormularRundreise},
    {TBefehl::Dijkstra, FormularDijkstra},
    {TBefehl::Kruskal, FormularKruskal},
    {TBefehl::Prim, FormularPrim},
    {TBefehl::Bipartit, FormularBipartit},
    {TBefehl::Zusammenhangskomponenten, FormularKomponenten},
    {TBefehl::FaerbenGreedy, FormularFaerbung},
    {TBefehl::FaerbenWelshPowell, FormularFaerbung},
    {TBefehl::ChromatischeZahl, FormularFaerbung},
    {TBefehl::TopologischeSortierung, FormularTopologisch},
    {TBefehl::StarkeZusammenhangskomponenten, FormularStark},
    {TBefehl::Floyd, FormularMatrix},
    {TBefehl::Warshall, FormularMatrix},
    {TBefehl::NaechsterNachbar, FormularNaechsterNachbar},
    {TBefehl::Brieftraeger, FormularBrieftraeger},
    {TBefehl::EinfuegenEntferntester, FormularEinfuegen},
};
// Formular indexes the table without comparing the command, so this check at compile time is what
// keeps a swapped or forgotten entry from pairing a command with another's form.
static_assert(InAblaufordnung(Formulare), "Jeder Befehl mit Ablauf hat Aufgaben und braucht sein Formular, in der "
                                          "Reihenfolge von Befehle.def.");

} // namespace

TFormular Formular(const TAufgabe& aufgabe)
{
    TFormular F;
    // A command without recorded steps has no entry and no number in the table; its form has no
    // parts of its own.
    if (HatAblauf(aufgabe.Wahl.Befehl))
        Formulare[Ablaufnummer(aufgabe.Wahl.Befehl)].Form(aufgabe, F);
    // The objection comes last, after the builder's parts, and tells the reader that the key shows
    // one answer where others may exist.
    if (!aufgabe.Einwand.empty())
        F.Teile.push_back(Hinweis("Achtung: " + aufgabe.Einwand + " Die Lösung zeigt, was das Programm findet."));
    return F;
}

TZeichnung Aufgabenbild(const TAufgabe& aufgabe)
{
    THervorhebung H;
    const TBefehlsart& art = Befehlsart(aufgabe.Wahl.Befehl);
    // The ring goes to the chosen start, to node 1, or to no node, for which 0 stands.
    const std::int32_t start = art.Startring == TStartring::Start    ? aufgabe.Wahl.Start
                               : art.Startring == TStartring::Knoten1 ? 1
                                                                      : 0;
    // The check covers both the 0 for no ring and a start beyond the used nodes, so the
    // highlighting is never indexed out of range. Nothing else is highlighted, as the picture
    // belongs to the question.
    if (start >= 1 && start <= GenutzteKnoten(aufgabe.Graph))
        H.Knoten[start].Start = true;
    return Bild(aufgabe, H);
}

TZeichnung Loesungsbild(const TAufgabe& aufgabe)
{
    // The start is passed for every command; the result is a local copy, so dropping its length
    // below changes nothing but this picture.
    TErgebnis E = FuehreAus(aufgabe.Wahl.Befehl, aufgabe.Graph, aufgabe.Wahl.Start);
    // A round trip whose weights the question leaves out is counted in edges, not in length.
    if (!ZaehltGewichte(aufgabe.Wahl.Befehl))
        E.Laenge.reset();
    return Bild(aufgabe, HervorhebungAus(E, aufgabe.Graph));
}
