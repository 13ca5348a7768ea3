/*
 * Turns topological sorting and the search for strong components into steps that can be shown one
 * by one. Each Spiele function owns the algorithm's state Z, hands it to an observer by reference
 * and runs the algorithm, which reports its events to that observer; Beende then writes the last
 * step. An event opens a new step first and then copies what it needs from Z into the step S, so
 * later changes to Z leave a step untouched. The Arbeitsstand functions work the other way round:
 * they build their tables from the graph and one finished step, without Z.
 */
#include "graph/ablauf/AblaufOrdnung.h"

#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Ordnung.h"
#include "graph/verfahren/Ordnungstexte.h"
#include "rtl/Convert.h"

#include <string>
#include <vector>

namespace {

namespace ZeileTopo {
// The lines are found by their opening words, so a reworded line in TopologischCode needs the same
// change here.
constexpr std::int32_t Anfang = Zeile(TopologischCode, "für jeden Knoten i"),
                       Queue = Zeile(TopologischCode, "hänge jeden Knoten"),
                       Heraus = Zeile(TopologischCode, "p := vorderster"),
                       Pfeil = Zeile(TopologischCode, "Eingrad(j) :="),
                       Kreis = Zeile(TopologischCode, "sind Knoten übrig"),
                       Ende = Zeile(TopologischCode, "fertig");
}

namespace ZeileStark {
// "Suche2(v)" and "fertig" also occur inside earlier lines of StarkCode; only as the beginning of
// a line is each of them unique.
constexpr std::int32_t Anfang = Zeile(StarkCode, "für jeden Knoten i"),
                       Wurzel = Zeile(StarkCode, "wenn i nicht besucht"),
                       Suche1 = Zeile(StarkCode, "Suche1(v)"),
                       Fertig = Zeile(StarkCode, "v ist fertig"),
                       Umkehr = Zeile(StarkCode, "für jeden Knoten v"),
                       Neu = Zeile(StarkCode, "wenn v in keiner"),
                       Suche2 = Zeile(StarkCode, "Suche2(v)"),
                       Ende = Zeile(StarkCode, "fertig");
}

using rtl::IntToStr;

// "A, C, B", or "–" for none.
std::string Folgewort(const TGraph& G, const TKnotenfolge& f)
{
    // The text is still empty only before the first name, which therefore gets no comma.
    std::string text;
    for (const std::int32_t i : f.Belegt())
        text += (text.empty() ? "" : ", ") + Name(G, i);
    return text.empty() ? "–" : text;
}

// Z is read at the moment of each event, so the texts below count on the algorithm having made its
// change before it reports it.
class TToposchrittbeobachter : public TTopobeobachter, public TStandschrittbeobachter<TToposchrittbeobachter> {
    using Basis = TStandschrittbeobachter<TToposchrittbeobachter>;

public:
    // Writes the opening step. Z is only bound here, not read, because the sort has not run yet.
    TToposchrittbeobachter(const TGraph& G, const TTopozustand& Z, TWiedergabe& W) : Basis(W), G(G), Z(Z)
    {
        S.Befehl = TBefehl::TopologischeSortierung;
        S.Behaelterwort = "Platz in der Queue (1: vorne)";
        S.Knoten.Fill(TKnotenphase::Unbesucht);
        S.Zeile = ZeileTopo::Anfang;
        // The direction is tested first: an undirected graph without nodes gets the notice about
        // directed graphs, too.
        S.Text = !G.Gerichtet                 ? NurFuerGerichtete("Topologische Sortierung")
                 : GenutzteKnoten(G) < 1      ? "Der Graph hat keinen Knoten."
                                              : "Für jeden Knoten zählt die Sortierung die Pfeile, die in ihn "
                                                "hineinführen: seinen Eingrad.";
    }

    void Anfang()
    {
        Beginne(ZeileTopo::Queue);
        // Zeige has to come before the text, which reads the queue from S.Behaelter.
        Zeige(0);
        S.Text = S.Behaelter.Anzahl == 0
                     ? "In jeden Knoten führt ein Pfeil: die Queue bleibt leer."
                     : "Ohne Pfeil hinein: " + Folgewort(G, S.Behaelter) + "; aufsteigend in die Queue.";
    }

    // p must already have its place when this is called, since the text reads Z.Platz[p].
    void Heraus(std::int32_t p)
    {
        Beginne(ZeileTopo::Heraus);
        Zeige(p);
        S.Text = Name(G, p) + " wird vorne aus der Queue genommen und bekommt Platz " + IntToStr(Z.Platz[p]) +
                 " der Reihenfolge; seine Pfeile fallen weg.";
    }

    void Pfeil(std::int32_t p, std::int32_t j)
    {
        Beginne(ZeileTopo::Pfeil);
        Zeige(p);
        // Besides showing the arc, this tells ArbeitsstandTopologisch through its Nach which
        // node's count was lowered.
        S.Schrittkante = Pfeileintrag(G, p, j);
        const std::string P = Name(G, p), J = Name(G, j);
        // Eingrad(j) is the count after the arc is gone: going from 2 to 1 the text says one arc
        // is left, going from 1 to 0 it says that j joins the queue.
        S.Text = "Der Pfeil " + P + " → " + J + " fällt weg: " +
                 (Z.Eingrad[j] == 0 ? "in " + J + " führt kein Pfeil mehr, " + J + " kommt hinten in die Queue."
                                    : "in " + J + " führen noch " + Anzahl(Z.Eingrad[j], "Pfeil", "Pfeile") + ".");
    }

    // Writes the last step in one of three forms: notice for an undirected graph, finished order,
    // or circuit. For an undirected graph the caller passes true, so that case must be settled
    // before sortiert is looked at.
    void Beende(bool sortiert)
    {
        // The sort was not run here, so Z holds nothing to show and Zeige is left out.
        if (!G.Gerichtet) {
            Beginne(ZeileTopo::Ende);
            S.Text = NurFuerGerichtete("Topologische Sortierung");
            Basis::Schluss();
            return;
        }
        Beginne(sortiert ? ZeileTopo::Ende : ZeileTopo::Kreis);
        Zeige(0);
        const std::int32_t n = GenutzteKnoten(G);
        if (sortiert) {
            for (std::int32_t i = 1; i <= n; ++i)
                S.Knoten[i] = TKnotenphase::Fertig;
            S.Text = n == 0 ? "Fertig: der Graph hat keinen Knoten."
                            : "Fertig: " + Folgewort(G, S.Ordnung.Reihenfolge) +
                                  " ist eine topologische Sortierung; jeder Pfeil zeigt nach vorn.";
        } else {
            S.Ordnung.Kreis = true;
            // Neighbouring entries form the arcs, one fewer than there are entries: A, B, C, A
            // gives A → B, B → C and C → A.
            for (std::int32_t k = 1; k < Z.Kreis.Anzahl; ++k)
                S.Kanten.Anhaengen(Pfeileintrag(G, Z.Kreis.Knoten[k], Z.Kreis.Knoten[k + 1]));
            // The nodes left over are those that never got a place: with 5 nodes and 2 in the
            // order, 3 remain. They need not all lie on the circuit; some may only be behind it.
            S.Text = "Die Queue ist leer, aber " + Anzahl(n - Z.Geordnet, "Knoten ist", "Knoten sind") +
                     " übrig; die Tiefensuche unter ihnen findet den Kreis " +
                     Kreisfolge(G, {&Z.Kreis.Knoten[1], static_cast<std::size_t>(Z.Kreis.Anzahl)}) +
                     ". Es gibt keine topologische Sortierung.";
        }
        Basis::Schluss();
    }

private:
    // Rebuilds the step's picture from Z, with p as the current node or 0 for none. The phases are
    // set in rising priority, placed, waiting, current, and a later one overwrites an earlier one.
    void Zeige(std::int32_t p)
    {
        S.Behaelter = {};
        // The queue is the stretch from Vorn to Hinten; with Vorn greater than Hinten it is empty
        // and nothing is appended.
        for (std::int32_t k = Z.Vorn; k <= Z.Hinten; ++k)
            S.Behaelter.Anhaengen(Z.Queue[k]);
        S.Ordnung.Reihenfolge = {};
        for (std::int32_t k = 1; k <= Z.Geordnet; ++k)
            S.Ordnung.Reihenfolge.Anhaengen(Z.Reihenfolge[k]);
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
            S.Ordnung.Eingrad[i] = Z.Eingrad[i];
            S.Knoten[i] = Z.Platz[i] != 0 ? TKnotenphase::Fertig : TKnotenphase::Unbesucht;
        }
        for (const std::int32_t i : S.Behaelter.Belegt())
            S.Knoten[i] = TKnotenphase::Wartend;
        S.Aktuell = p;
        // Node numbers start at 1, so 0 must not reach the array.
        if (p != 0)
            S.Knoten[p] = TKnotenphase::Aktuell;
    }

    const TGraph& G;
    // Belongs to SpieleTopologisch, which declares it before the observer so that it outlives it.
    const TTopozustand& Z;
};

// Shows two searches over one state, with Z.Durchgang telling which is running. The first gives a
// step for each node entered and each left, the second only for those entered.
class TStarkschrittbeobachter : public TStarkbeobachter, public TStandschrittbeobachter<TStarkschrittbeobachter> {
    using Basis = TStandschrittbeobachter<TStarkschrittbeobachter>;

public:
    // nummer: each component's number in the result, by its place in the
    // order the second search finds them.
    TStarkschrittbeobachter(const TGraph& G, const TStarkzustand& Z, const TKnotenzahlen& nummer, TWiedergabe& W)
        : Basis(W), G(G), Z(Z), Nummer(nummer)
    {
        S.Befehl = TBefehl::StarkeZusammenhangskomponenten;
        S.Behaelterwort = "Platz im Aufrufstapel (1: der tiefste Aufruf)";
        S.Knoten.Fill(TKnotenphase::Unbesucht);
        S.Zeile = ZeileStark::Anfang;
        S.Text = GenutzteKnoten(G) < 1 ? "Der Graph hat keinen Knoten."
                                       : "Alle Knoten sind unbesucht; die erste Tiefensuche folgt den Pfeilen und "
                                         "beginnt bei " +
                                             Name(G, 1) + ".";
        // Unlike the topological sort, this one runs on undirected graphs as well, so the text
        // adds a remark instead of refusing.
        if (!G.Gerichtet && GenutzteKnoten(G) >= 1)
            S.Text += " Der Graph hat keine Pfeile: jede Kante zählt in beide Richtungen.";
    }

    // v must already be on the call stack: a stack of one means that v is the root of a new
    // search, otherwise its caller lies directly below it. With the calls A, C the count is 2 and
    // U is entry 1, A.
    void Betrete(std::int32_t v)
    {
        const bool wurzel = Z.Aufrufe.Anzahl == 1;
        const std::string V = Name(G, v);
        const std::string U = wurzel ? "" : Name(G, Z.Aufrufe.Knoten[Z.Aufrufe.Anzahl - 1]);
        if (Z.Durchgang == 1) {
            Beginne(wurzel ? ZeileStark::Wurzel : ZeileStark::Suche1);
            S.Text = wurzel ? V + " ist noch nicht besucht: die erste Suche beginnt bei " + V + "."
                            : "Der Pfeil " + U + " → " + V + " führt zu einem unbesuchten Knoten: Aufruf für " + V +
                                  ".";
        } else {
            // Z.Teile already counts the component v belongs to, and Nummer turns that order of
            // discovery into the final number. If the second one found holds node 1, Nummer[2] is
            // 1 and the text says component 1.
            const std::string K = IntToStr(Nummer[Z.Teile]);
            Beginne(wurzel ? ZeileStark::Neu : ZeileStark::Suche2);
            // The second search follows arcs backwards, so the arc named runs from the new node v
            // to its caller U.
            S.Text = wurzel ? V + " ist unter den Knoten ohne Komponente zuletzt fertig geworden: Komponente " + K +
                                  " beginnt bei " + V + "."
                            : "Der Pfeil " + V + " → " + U + " führt in " + U + " hinein: " + V +
                                  " kommt in Komponente " + K + ".";
        }
        Zeige(v);
    }

    void Verlasse(std::int32_t v)
    {
        // The second search's returns show in the step after them.
        if (Z.Durchgang != 1)
            return;
        // Z.Beendet must already include v, as the text gives it as v's place in the finishing
        // order.
        Beginne(ZeileStark::Fertig);
        Zeige(v);
        S.Text = "Von " + Name(G, v) + " führt kein Pfeil mehr zu einem unbesuchten Knoten: " + Name(G, v) +
                 " ist fertig, Platz " + IntToStr(Z.Beendet) + " der Fertig-Reihenfolge.";
        // Has to follow Zeige, which marks v as current; S.Aktuell keeps pointing to v.
        S.Knoten[v] = TKnotenphase::Fertig;
    }

    void Umkehr()
    {
        Beginne(ZeileStark::Umkehr);
        Zeige(0);
        // The second search starts afresh, so no node may keep a mark from the first one,
        // whichever pass Z reports by now.
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
            S.Knoten[i] = TKnotenphase::Unbesucht;
        S.Text = "Die erste Suche ist fertig, Fertig-Reihenfolge: " + Folgewort(G, S.Ordnung.Reihenfolge) +
                 ". Die zweite Suche folgt den Pfeilen rückwärts, der zuletzt fertige Knoten zuerst.";
    }

    void Beende()
    {
        Beginne(ZeileStark::Ende);
        Zeige(0);
        const std::int32_t n = GenutzteKnoten(G);
        for (std::int32_t i = 1; i <= n; ++i)
            S.Knoten[i] = TKnotenphase::Fertig;
        // The number of components and the groups come from S, as Zeige has just filled them with
        // the final numbers.
        S.Text = n == 0                ? "Fertig: der Graph hat keinen Knoten."
                 : S.Struktur.Teile == 1 ? "Fertig: der Graph ist stark zusammenhängend."
                                         : "Fertig: " + IntToStr(S.Struktur.Teile) +
                                               " starke Zusammenhangskomponenten, nach ihrem ersten Knoten: " +
                                               Gruppen(G, S.Struktur.Teil) + ".";
        Basis::Schluss();
    }

private:
    // Opens the step before anything in S is overwritten; the events of this class write to S only
    // after this call.
    void Beginne(std::int32_t zeile)
    {
        Basis::NeuerSchritt();
        S.Zeile = zeile;
    }

    // Rebuilds the step from Z, with v as the current node or 0 for none. Finished nodes are
    // marked first, then the open calls, then v, each overwriting the one before.
    void Zeige(std::int32_t v)
    {
        const std::int32_t n = GenutzteKnoten(G);
        S.Ordnung.Durchgang = Z.Durchgang;
        S.Ordnung.Reihenfolge = {};
        for (std::int32_t k = 1; k <= Z.Beendet; ++k)
            S.Ordnung.Reihenfolge.Anhaengen(Z.Reihenfolge[k]);
        S.Behaelter = {};
        // Read from the top of the stack down, so that place 1 is the deepest call, as
        // Behaelterwort promises.
        for (std::int32_t k = Z.Aufrufe.Anzahl; k >= 1; --k)
            S.Behaelter.Anhaengen(Z.Aufrufe.Knoten[k]);
        // The finishing order turned round, from node to place: the order C, A gives fertig[C] = 1
        // and fertig[A] = 2, and 0 stays for nodes not finished.
        TKnotenzahlen fertig{};
        for (std::int32_t k = 1; k <= Z.Beendet; ++k)
            fertig[Z.Reihenfolge[k]] = k;
        S.Struktur.Teile = Z.Teile;
        for (std::int32_t i = 1; i <= n; ++i) {
            // 0 means no component yet and is passed on as it is, without a look into Nummer.
            S.Struktur.Teil[i] = Z.Teil[i] != 0 ? Nummer[Z.Teil[i]] : 0;
            // In the second pass every node has a place in the finishing order, so that would mark
            // them all; there only membership in a component counts.
            const bool erledigt = Z.Durchgang == 1 ? fertig[i] != 0 : Z.Teil[i] != 0;
            S.Knoten[i] = erledigt ? TKnotenphase::Fertig : TKnotenphase::Unbesucht;
        }
        // In the second pass a node on the stack can already have its component, so this must come
        // after the loop that marks it finished.
        for (std::int32_t k = 1; k <= Z.Aufrufe.Anzahl; ++k)
            S.Knoten[Z.Aufrufe.Knoten[k]] = TKnotenphase::Aufgerufen;
        S.Aktuell = v;
        if (v != 0)
            S.Knoten[v] = TKnotenphase::Aktuell;
    }

    const TGraph& G;
    const TStarkzustand& Z;
    // Belongs to SpieleStark and is complete before the observed run begins.
    const TKnotenzahlen& Nummer;
};

} // namespace

void SpieleTopologisch(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    TTopozustand Z;
    TToposchrittbeobachter B(G, Z, W);
    // For an undirected graph the sort is skipped and the result counts as sorted; Beende tests
    // the direction itself and writes the notice.
    const bool sortiert = !G.Gerichtet || beobachtet::TopologischeSortierung(G, Z, W.Liste, B);
    B.Beende(sortiert);
}

void SpieleStark(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    // The numbers of the result are known only at the end; a first run
    // unobserved gives them, so that each component keeps its colour.
    TStarkzustand Z;
    TStarkbeobachter ohne;
    // The observed run gets the same Z, still filled from this one, so it relies on
    // StarkeKomponenten setting up its state anew.
    beobachtet::StarkeKomponenten(G, Z, ohne);
    // The numbers fit the second run because it searches the same graph in the same order and so
    // finds the components in the same sequence.
    const TKnotenzahlen nummer = beobachtet::NachErstemKnoten(Z, GenutzteKnoten(G));
    TStarkschrittbeobachter B(G, Z, nummer, W);
    beobachtet::StarkeKomponenten(G, Z, B);
    B.Beende();
}

// Reads the step alone, so a step can be shown without playing the sort again.
void ArbeitsstandTopologisch(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    TKnotenzahlen platz{};
    for (std::int32_t k = 1; k <= S.Ordnung.Reihenfolge.Anzahl; ++k)
        platz[S.Ordnung.Reihenfolge.Eintrag[k]] = k;
    // 0 matches no node, so a step without an arc marks none as lowered.
    const std::int32_t gesenkt = S.Schrittkante.Kante != 0 ? S.Schrittkante.Nach : 0;
    TTafel T{"Eingrade", {"Knoten", "Pfeile hinein", "Platz"}, {}};
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        const bool markiert = i == gesenkt || i == S.Aktuell;
        const bool fertig = !markiert && platz[i] != 0;
        // A node has one reason at most, in this order: lowered, current, placed. The node just
        // taken from the queue has a place but still shows as current.
        const std::string grund = i == gesenkt ? "gesenkt" : i == S.Aktuell ? "aktuell" : fertig ? "eingeordnet" : "";
        // In step 0 the arcs are not counted yet, so a dash stands there instead of a 0 that would
        // look like a result.
        T.Zeilen.push_back({{Name(G, i), markiert, fertig, grund},
                            {S.Nummer == 0 ? "–" : IntToStr(S.Ordnung.Eingrad[i]), markiert, fertig, grund},
                            {platz[i] == 0 ? "–" : IntToStr(platz[i]), markiert, fertig, grund}});
    }
    // The table of nodes comes first: practice types the arcs left into it.
    A.Tafeln.push_back(std::move(T));
    TTafel Q{"Queue, vorne zuerst", {"Knoten"}, {}};
    for (const std::int32_t i : S.Behaelter.Belegt())
        Q.Zeilen.push_back({{Name(G, i), false, false, ""}});
    A.Tafeln.push_back(std::move(Q));
    A.Angaben.push_back("Reihenfolge bisher: " + Folgewort(G, S.Ordnung.Reihenfolge));
    if (S.Ordnung.Kreis && S.Kanten.Anzahl > 0) {
        // Puts the nodes back together from the arcs: the start of the first, then the end of
        // each, so A → B, B → A gives A, B, A. The arcs must be in the order Beende appended them.
        std::vector<std::int32_t> kreis{S.Kanten.Eintrag[1].Von};
        for (const TErgebniskante& k : S.Kanten.Belegt())
            kreis.push_back(k.Nach);
        A.Angaben.push_back("Kreis: " + Kreisfolge(G, kreis));
    }
}

// The counterpart for the two searches: open calls, finishing places and components, again from
// the step alone.
void ArbeitsstandStark(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    TTafel Q{"Aufrufe, der tiefste oben", {"Knoten"}, {}};
    for (const std::int32_t i : S.Behaelter.Belegt())
        Q.Zeilen.push_back({{Name(G, i), false, false, ""}});
    A.Tafeln.push_back(std::move(Q));
    TKnotenzahlen fertig{};
    for (std::int32_t k = 1; k <= S.Ordnung.Reihenfolge.Anzahl; ++k)
        fertig[S.Ordnung.Reihenfolge.Eintrag[k]] = k;
    TTafel T{"Komponenten", {"Knoten", "fertig", "Komponente"}, {}};
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        const bool markiert = i == S.Aktuell;
        const std::string grund = markiert ? "aktuell" : "";
        const std::int32_t teil = S.Struktur.Teil[i];
        T.Zeilen.push_back({{Name(G, i), markiert, false, grund},
                            {fertig[i] == 0 ? "–" : IntToStr(fertig[i]), markiert, false, grund},
                            {teil == 0 ? "–" : IntToStr(teil), markiert, false, grund}});
    }
    A.Tafeln.push_back(std::move(T));
    A.Angaben.push_back(S.Ordnung.Durchgang == 1 ? "Erste Suche: den Pfeilen nach"
                                                 : "Zweite Suche: den Pfeilen entgegen");
    A.Angaben.push_back("Fertig-Reihenfolge: " + Folgewort(G, S.Ordnung.Reihenfolge));
    std::string gefunden;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        // Each component is listed once, at its lowest node. With the components 1, 2, 1 for nodes
        // 1 to 3, node 3 finds its number at node 1 and is passed over; nodes without a component
        // are left out from the start.
        bool erster = S.Struktur.Teil[i] != 0;
        for (std::int32_t j = 1; j < i && erster; ++j)
            erster = S.Struktur.Teil[j] != S.Struktur.Teil[i];
        if (erster)
            gefunden += (gefunden.empty() ? "" : " ") + Gruppe(G, S.Struktur.Teil, i);
    }
    A.Angaben.push_back("Komponenten bisher: " + (gefunden.empty() ? std::string("–") : gefunden));
}
