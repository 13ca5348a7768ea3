/*
 * Turns one step of a run into the tables and lines of text that show what the algorithm holds at
 * that moment. There is one entry function for each algorithm; those with similar data share a
 * helper and differ in headings and flags. They read graph and step and append to A, so the order
 * of the calls to push_back is the order of the tables. A cell carries its text, whether it is
 * marked, whether it is faint, and the reason in words.
 */
#include "graph/ablauf/Arbeitsstand.h"

#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Eulerkreis.h"
#include "rtl/Convert.h"

namespace {

// A walk's step by its ends; the Euler walk may name ends that no node
// has, and then the edge's own names stand in.
std::string Kantenname(const TGraph& G, const TErgebniskante& kante)
{
    // The edge number is checked against its range before it is used to look up names. Without a
    // usable number the pair of ends is shown even if one of them is 0.
    if ((kante.Von == 0 || kante.Nach == 0) && kante.Kante >= 1 && kante.Kante <= MaxKanten)
        return Kantenpaar(G, kante.Kante);
    return Paar(G, kante.Von, kante.Nach);
}

// The edges in order; the one the step added is marked.
TTafel Kantentafel(const TGraph& G, const char* titel, const TKantenfolge& kanten, const TErgebniskante& neu)
{
    TTafel T{titel, {"Nr.", "Kante"}, {}};
    for (std::int32_t i = 1; i <= kanten.Anzahl; ++i) {
        // Being last is not enough. A step without an edge leaves the previous last edge unmarked,
        // and so does a step whose edge was not added, such as the conflict in the bipartite test.
        // Passing an empty edge switches marking off.
        const bool markiert = neu.Kante != 0 && i == kanten.Anzahl && kanten.Eintrag[i] == neu;
        const std::string grund = markiert ? "neu" : "";
        T.Zeilen.push_back(
            {{rtl::IntToStr(i), markiert, false, grund}, {Kantenname(G, kanten.Eintrag[i]), markiert, false, grund}});
    }
    return T;
}

// The calls, the stack or the queue, with the front entry, the one the
// algorithm works on, marked as vorne says; then the tree edges.
void Traversierung(const TGraph& G, const TSchritt& S, const char* titel, bool aufrufe, const char* vorne,
                   TArbeitsstand& A)
{
    TTafel T{titel, {aufrufe ? "Aufruf" : "Knoten"}, {}};
    // Relies on the step listing its container from the front, so that entry 1 is the one to mark.
    // An empty container leaves a table with its heading only.
    for (std::int32_t i = 1; i <= S.Behaelter.Anzahl; ++i) {
        const std::string name = Name(G, S.Behaelter.Eintrag[i]);
        T.Zeilen.push_back({{aufrufe ? "Besuche(" + name + ")" : name, i == 1, false, i == 1 ? vorne : ""}});
    }
    A.Tafeln.push_back(std::move(T));
    A.Tafeln.push_back(Kantentafel(G, "Baumkanten", S.Kanten, S.Schrittkante));
}

std::string Zelle(const TGraph& G, const TDijkstrazelle& z)
{
    // A predecessor of 0 means there is none, as at the start node, and the distance then stands
    // alone. Otherwise the name follows in brackets, for instance (B).
    return z.Vorgaenger == 0 ? Entfernung(z.Abstand) : Entfernung(z.Abstand) + " (" + Name(G, z.Vorgaenger) + ")";
}

// One row per node, Dijkstra's and Prim's: the current node's name and
// state are marked, and the cells the step changed.
TTafel Knotentafel(const TGraph& G, const TSchritt& S, const TKnotentabelle& zellen, std::vector<std::string> kopf)
{
    // The caller's headings must number four, to match the cells of a row. Dijkstra and Prim give
    // the same columns different names.
    TTafel tabelle{"Tabelle", std::move(kopf), {}};
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        const TDijkstrazelle& z = zellen[i];
        // The two marks are independent: a row can be current without a change, and a node that is
        // not current can have a new distance and predecessor.
        const std::string aktuell = i == S.Aktuell ? "aktuell" : "";
        const std::string geaendert = z.Geaendert ? "geändert" : "";
        tabelle.Zeilen.push_back({{Name(G, i), i == S.Aktuell, false, aktuell},
                                  {Entfernung(z.Abstand), z.Geaendert, false, geaendert},
                                  {Vorgaenger(G, z.Vorgaenger), z.Geaendert, false, geaendert},
                                  {z.Fertig ? "ja" : "", i == S.Aktuell, false, aktuell}});
    }
    return tabelle;
}

} // namespace

void ArbeitsstandDijkstra(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    const std::int32_t n = GenutzteKnoten(G);
    A.Tafeln.push_back(Knotentafel(G, S, S.Dijkstra.Tabelle, {"Knoten", "Entfernung", "Vorgänger", "fertig"}));

    // The table has one column per node after the two fixed ones, so 4 nodes make 6 columns.
    // Heading and rows both run over 1 to n and must keep doing so to stay aligned.
    TTafel durchgaenge{"Durchgänge", {"Durchgang", "fertig"}, {}};
    for (std::int32_t i = 1; i <= n; ++i)
        durchgaenge.Kopf.push_back(Name(G, i));
    for (std::int32_t r = 1; r <= S.Dijkstra.Durchgaenge.Anzahl; ++r) {
        const TDurchgang& d = S.Dijkstra.Durchgaenge.Eintrag[r];
        // Pass 0 is the state before the first node is finished, so it is called Start and names
        // no node.
        std::vector<TZelle> zeile{{d.Nummer == 0 ? "Start" : rtl::IntToStr(d.Nummer), false},
                                  {d.Nummer == 0 ? "" : Vorgaenger(G, d.Knoten), false}};
        // A finished node keeps its entry, faint from the pass that finished it.
        for (std::int32_t i = 1; i <= n; ++i) {
            const TDijkstrazelle& z = d.Zelle[i];
            // Mark and faintness are passed on separately, but there is room for one reason, and a
            // change takes precedence over being finished.
            zeile.push_back({Zelle(G, z), z.Geaendert, z.Fertig, z.Geaendert ? "geändert" : z.Fertig ? "fertig" : ""});
        }
        durchgaenge.Zeilen.push_back(std::move(zeile));
    }
    A.Tafeln.push_back(std::move(durchgaenge));
}

void ArbeitsstandEuler(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    // The step's edge is handed over so that the walk's newest edge is marked; a step that adds
    // none marks nothing.
    A.Tafeln.push_back(Kantentafel(G, G.Gerichtet ? "Benutzte Pfeile" : "Benutzte Kanten", S.Kanten, S.Schrittkante));
    TTafel frei = G.Gerichtet ? TTafel{"Freie Pfeile", {"Pfeil", "von–nach"}, {}}
                              : TTafel{"Freie Kanten", {"Kante", "zwischen"}, {}};
    for (std::int32_t i = 1; i <= S.Frei.Anzahl; ++i) {
        // Shown is the edge's own number, not its place in the list: if edges 2 and 5 are free,
        // the rows read 2 and 5.
        const std::int32_t k = S.Frei.Eintrag[i];
        frei.Zeilen.push_back({{rtl::IntToStr(k), false}, {Kantenpaar(G, k), false}});
    }
    A.Tafeln.push_back(std::move(frei));
    // Before the walk stands at a node, Aktuell is 0 and has no name, so a dash takes its place.
    A.Angaben.push_back("Aktueller Knoten: " + (S.Aktuell != 0 ? Name(G, S.Aktuell) : std::string("–")));
}

namespace {

// Along the arcs the test compares the arcs in and out, which the step's
// degree (their sum) does not show.
void Pfeilgrade(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    TTafel T{"Pfeile", {"Knoten", "hinein", "hinaus", "ungleich"}, {}};
    std::int32_t ungleich = 0;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        // The test goes through the nodes in order, and Gezaehlt is the last one it has dealt
        // with. Later rows keep their names but stay blank, so the table does not run ahead of the
        // step.
        const bool gezaehlt = i <= S.Gezaehlt;
        std::int32_t ein = 0, aus = 0;
        // The counts are taken from the graph for each row and have to start at 0 for each node.
        beobachtet::Pfeilgrade(G, i, ein, aus);
        // An uncounted node must not add to the total. With Gezaehlt 2, a node 3 with two arcs in
        // and one out is left out until its turn.
        const bool anders = gezaehlt && ein != aus;
        ungleich += anders ? 1 : 0;
        const std::string aktuell = i == S.Aktuell ? "aktuell" : "";
        T.Zeilen.push_back({{Name(G, i), i == S.Aktuell, false, aktuell},
                            {gezaehlt ? rtl::IntToStr(ein) : "", i == S.Aktuell, false, aktuell},
                            {gezaehlt ? rtl::IntToStr(aus) : "", i == S.Aktuell, false, aktuell},
                            {anders ? "ja" : "", anders, false, anders ? "ungleich" : ""}});
    }
    A.Tafeln.push_back(std::move(T));
    A.Angaben.push_back("Knoten mit ungleich vielen Pfeilen hinein und hinaus: " + rtl::IntToStr(ungleich));
}

} // namespace

void ArbeitsstandExistenz(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    // Directed graphs are judged by arcs in against arcs out, so they get a table of their own and
    // skip the parity test below.
    if (G.Gerichtet)
        return Pfeilgrade(G, S, A);
    TTafel T{"Grade", {"Knoten", "Grad", "ungerade"}, {}};
    std::int32_t ungerade = 0;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        const bool gezaehlt = i <= S.Gezaehlt;
        // With degrees 3, 2, 3 and Gezaehlt 2 the total is 1; it becomes 2 when the third node is
        // counted.
        const bool odd = gezaehlt && IstUngerade(S.Grad[i]);
        ungerade += odd ? 1 : 0;
        const std::string aktuell = i == S.Aktuell ? "aktuell" : "";
        T.Zeilen.push_back({{Name(G, i), i == S.Aktuell, false, aktuell},
                            {gezaehlt ? rtl::IntToStr(S.Grad[i]) : "", i == S.Aktuell, false, aktuell},
                            {odd ? "ja" : "", odd, false, odd ? "ungerade" : ""}});
    }
    A.Tafeln.push_back(std::move(T));
    A.Angaben.push_back("Knoten mit ungeradem Grad: " + rtl::IntToStr(ungerade));
}

namespace {

// Serves the Hamilton search and the travelling salesman alike; tsp switches the wording and adds
// the length of the path, which has no line in the Hamilton view.
void Rundreise(const TGraph& G, const TSchritt& S, bool tsp, TArbeitsstand& A)
{
    const TRundreisestand& R = S.Rundreise;
    TTafel weg{"Weg", {"Nr.", "Knoten"}, {}};
    for (std::int32_t i = 1; i <= R.Weg.Anzahl; ++i) {
        // The path grows and shrinks at its end, so the last node is the one to mark. An empty
        // path gives no rows.
        const bool ende = i == R.Weg.Anzahl;
        const std::string grund = ende ? "Ende des Weges" : "";
        weg.Zeilen.push_back(
            {{rtl::IntToStr(i), ende, false, grund}, {Name(G, R.Weg.Eintrag[i]), ende, false, grund}});
    }
    A.Tafeln.push_back(std::move(weg));
    // The empty edge keeps the last row unmarked: the cycle is shown as a whole, not as something
    // that grew by one edge in this step.
    A.Tafeln.push_back(Kantentafel(G, tsp ? "Beste Rundreise bisher" : "Zuletzt gefundener Kreis", R.Beste, {}));

    if (tsp)
        A.Angaben.push_back("Länge des Weges: " + rtl::IntToStr(R.Laenge));
    A.Angaben.push_back("Vollständige Wege: " + rtl::IntToStr(R.Wege) + " von höchstens " +
                        rtl::IntToStr(R.MoeglicheWege));
    A.Angaben.push_back((tsp ? "Rundreisen: " : "Kreise: ") + rtl::IntToStr(R.Kreise));
    // Asks whether there is a length, not whether it is nonzero. Until a cycle has been found the
    // line is missing, while a cycle of length 0 would still be shown.
    if (R.BesteLaenge)
        A.Angaben.push_back((tsp ? "Beste Länge: " : "Länge des Kreises: ") + rtl::IntToStr(*R.BesteLaenge));
}

} // namespace

void ArbeitsstandTiefensuche(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    // The flag writes an entry as a call, such as Besuche(B); stack and queue show the bare node
    // name.
    Traversierung(G, S, "Aufrufe, der tiefste oben", true, "tiefster Aufruf", A);
}

void ArbeitsstandStack(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    Traversierung(G, S, "Stack, oben zuerst", false, "oben", A);
}

void ArbeitsstandQueue(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    Traversierung(G, S, "Queue, vorne zuerst", false, "vorne", A);
}

void ArbeitsstandHamilton(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    Rundreise(G, S, false, A);
}

void ArbeitsstandTSP(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    Rundreise(G, S, true, A);
}

namespace {

const char* Statuswort(TKantenstatus status)
{
    // Without a default branch, compilers can warn when a new status is not handled. The empty
    // text after the switch covers a value outside the enumeration.
    switch (status) {
    case TKantenstatus::Offen:
        return "noch offen";
    case TKantenstatus::Genommen:
        return "genommen";
    case TKantenstatus::Verworfen:
        return "verworfen, weil ein Kreis entstünde";
    }
    return "";
}

} // namespace

void ArbeitsstandKruskal(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    const TKruskalstand& K = S.Kruskal;
    TTafel T{"Kanten nach Gewicht", {"Kante", "Gewicht", "Status"}, {}};
    // The rows keep the order of the step's list; nothing is sorted here, so the heading holds
    // only if the list comes sorted by weight.
    for (std::int32_t e = 1; e <= K.Kanten.Anzahl; ++e) {
        const TKruskalzeile& z = K.Kanten.Eintrag[e];
        // Rows count from 1, so a Zeile of 0 marks none.
        const bool aktuell = e == K.Zeile;
        const std::string grund = aktuell ? "aktuell" : "";
        T.Zeilen.push_back({{Paar(G, z.Kante.Von, z.Kante.Nach), aktuell, false, grund},
                            {rtl::IntToStr(z.Gewicht), aktuell, false, grund},
                            {Statuswort(z.Status), aktuell, false, grund}});
    }
    A.Tafeln.push_back(std::move(T));
    A.Angaben.push_back("Komponenten: " + Gruppen(G, K.Komponente));
    A.Angaben.push_back("Gewicht der genommenen Kanten: " + rtl::IntToStr(K.Gewicht));
}

void ArbeitsstandPrim(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    // The same table as Dijkstra's, but the distance column is headed as the distance to the tree,
    // and the last column tells which nodes have joined it.
    A.Tafeln.push_back(Knotentafel(G, S, S.Prim.Tabelle, {"Knoten", "Abstand zum Baum", "Vorgänger", "im Baum"}));
    A.Tafeln.push_back(Kantentafel(G, "Baumkanten", S.Kanten, S.Schrittkante));
    A.Angaben.push_back("Gewicht der Baumkanten: " + rtl::IntToStr(S.Prim.Gewicht));
}

namespace {

// The queue, its front first; each node's part or side, the step's node
// marked; then the tree edges.
void Struktur(const TGraph& G, const TSchritt& S, bool seiten, TArbeitsstand& A)
{
    TTafel Q{"Queue, vorne zuerst", {"Knoten"}, {}};
    for (const std::int32_t i : S.Behaelter.Belegt())
        Q.Zeilen.push_back({{Name(G, i), false, false, ""}});
    A.Tafeln.push_back(std::move(Q));
    TTafel T{seiten ? "Seiten" : "Teile", {"Knoten", seiten ? "Seite" : "Teil"}, {}};
    // Nach is taken as the node just reached only if the step has an edge; 0 matches no row.
    const std::int32_t neu = S.Schrittkante.Kante != 0 ? S.Schrittkante.Nach : 0;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        const std::int32_t wert = seiten ? S.Struktur.Seite[i] : S.Struktur.Teil[i];
        const bool markiert = i == neu || i == S.Aktuell;
        // Both nodes of a step are marked, and the new one wins if they coincide. For the edge
        // from 2 to 5, row 5 says new and row 2 current.
        const std::string grund = i == neu ? "neu" : i == S.Aktuell ? "aktuell" : "";
        // A value of 0 means that the node has no side or part yet, hence the dash.
        T.Zeilen.push_back({{Name(G, i), markiert, false, grund},
                            {wert == 0 ? "–" : rtl::IntToStr(wert), markiert, false, grund}});
    }
    A.Tafeln.push_back(std::move(T));
    // When the flag is set, S.Kanten holds the odd cycle instead of the tree edges, so the heading
    // has to change with it.
    A.Tafeln.push_back(
        Kantentafel(G, S.Struktur.Kreis ? "Kreis ungerader Länge" : "Baumkanten", S.Kanten, S.Schrittkante));
    if (seiten) {
        // Nodes without a side fall into neither list. With the sides 1, 2, 0, 1, side 1 lists
        // nodes 1 and 4 and side 2 lists node 2; an empty side shows a dash.
        for (const std::int32_t s : {1, 2}) {
            std::vector<std::int32_t> knoten;
            for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
                if (S.Struktur.Seite[i] == s)
                    knoten.push_back(i);
            A.Angaben.push_back("Seite " + rtl::IntToStr(s) + ": " + (knoten.empty() ? "–" : Aufzaehlung(G, knoten)));
        }
    } else {
        // The parts can be many, so this view gives their number and leaves the members to the
        // table.
        A.Angaben.push_back("Teile bisher: " + rtl::IntToStr(S.Struktur.Teile));
    }
}

} // namespace

void ArbeitsstandKomponenten(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    Struktur(G, S, false, A);
}

void ArbeitsstandBipartit(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    Struktur(G, S, true, A);
}
