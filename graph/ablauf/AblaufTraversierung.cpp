/*
 * Plays the recursive depth-first search and the searches with a stack and with a queue as steps
 * that can be shown. One observer template serves the three, and the container type picks the
 * wording and the pseudocode lines. Wurzel, Baumkante, Verlasse and Heraus open a step; Betrete
 * and Hinein only renew the picture of the step already open. Spiele ties state, observer and
 * search together and calls Beende after the search to add the closing step.
 */
#include "graph/ablauf/AblaufTraversierung.h"

#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Traversierung.h"

#include <string>

namespace {

// The stack and the queue share their lines.
namespace ZeileRekursiv {
constexpr std::int32_t Anfang = Zeile(TiefensucheCode, "für jeden Knoten i"),
                       Wurzel = Zeile(TiefensucheCode, "wenn i nicht besucht ist"),
                       Baumkante = Zeile(TiefensucheCode, "wenn j nicht besucht ist"),
                       Zurueck = Zeile(TiefensucheCode, "zurück zum Aufrufer"),
                       Ende = Zeile(TiefensucheCode, "fertig");
}
namespace ZeileIterativ {
// Looked up in the stack's listing but used for the queue as well, so both listings need the same
// order of lines.
constexpr std::int32_t Anfang = Zeile(StackCode, "für jeden Knoten i"),
                       Wurzel = Zeile(StackCode, "wenn i nicht besucht ist"),
                       Heraus = Zeile(StackCode, "wenn es keinen gibt"),
                       Baumkante = Zeile(StackCode, "sonst: Kante pj"),
                       Ende = Zeile(StackCode, "fertig");
static_assert(Heraus == Zeile(QueueCode, "wenn es keinen gibt") && Baumkante == Zeile(QueueCode, "sonst: Kante pj"));
}

// Shows the container (the call stack of the recursive search) as the
// algorithm holds it, its front entry first: the deepest call, the stack's
// top, the queue's head.
template <class Behaelter>
class TTraversierungsschrittbeobachter : public TTraversierungsbeobachter,
                                         public TSchrittbeobachter<TTraversierungsschrittbeobachter<Behaelter>> {
    using Basis = TSchrittbeobachter<TTraversierungsschrittbeobachter<Behaelter>>;
    static constexpr bool Rekursiv = std::is_same_v<Behaelter, TAufrufe>;
    // Also true for the recursive search, whose container is TAufrufe. Where a text has three
    // variants, Rekursiv therefore has to be asked first.
    static constexpr bool Stack = !std::is_same_v<Behaelter, TQueue>;

public:
    TTraversierungsschrittbeobachter(TBefehl befehl, const TGraph& G, const TTraversierungszustand<Behaelter>& Z,
                                     TWiedergabe& W)
        : Basis(W), G(G), Z(Z)
    {
        S.Befehl = befehl;
        S.Behaelterwort = Rekursiv ? "Platz im Aufrufstapel (1: der tiefste Aufruf)"
                          : Stack  ? "Platz im Stack (1: oben)"
                                   : "Platz in der Queue (1: vorne)";
        S.Knoten.Fill(TKnotenphase::Unbesucht);
        S.Zeile = Rekursiv ? ZeileRekursiv::Anfang : ZeileIterativ::Anfang;
        S.Text = G.KnotenAnzahl < 1 ? "Der Graph hat keinen Knoten."
                                    : "Alle Knoten sind unbesucht; die Suche beginnt bei " + Name(G, 1) + ".";
    }

    void Wurzel(std::int32_t i)
    {
        Beginne(Rekursiv ? ZeileRekursiv::Wurzel : ZeileIterativ::Wurzel);
        // Counted before the text is built: the sentence about missing arcs needs visited nodes,
        // so it fits from the second tree on. The closing step reports the total.
        ++Baeume;
        const std::string n = Name(G, i);
        // A directed search also restarts where arcs lead into the visited
        // nodes but none out of them.
        S.Text = G.Gerichtet && Baeume > 1
                     ? "Neubeginn bei " + n + ": kein Pfeil führt von den besuchten Knoten zu " + n +
                           "; ein neuer Baum beginnt bei " + n + ", " + Hinzu(i) + "."
                     : n + " ist noch nicht besucht: ein neuer Baum beginnt bei " + n + ", " + Hinzu(i) + ".";
    }

    void Baumkante(std::int32_t von, std::int32_t nach)
    {
        // Text and edges are set here, but the container is left as it was; Betrete or Hinein
        // copies it by way of Zeige.
        Beginne(Rekursiv ? ZeileRekursiv::Baumkante : ZeileIterativ::Baumkante);
        S.Schrittkante = Matrixeintrag(G, von, nach);
        // Beende takes the number of tree edges from the length of this list, so nothing but tree
        // edges may be appended.
        S.Kanten.Anhaengen(S.Schrittkante);
        S.Text = (G.Gerichtet ? "Über den Pfeil von " : "Von ") + Name(G, von) + " nach " + Name(G, nach) + ": " +
                 Name(G, nach) + " wird besucht, " +
                 Hinzu(nach) + ".";
    }

    // Opens no step of its own, so that reaching a node and its entry in the container appear as
    // one step.
    void Betrete(std::int32_t) { Zeige(); }

    void Verlasse(std::int32_t p)
    {
        Beginne(ZeileRekursiv::Zurueck);
        Entfernt(p, "Besuche(" + Name(G, p) + ") ist fertig");
        // Entfernt has just copied the container, so entry 1 is the caller. With the calls C, B,
        // A, deepest first, C leaves and the text says back to B. The search must have removed p
        // before it reports.
        S.Text += S.Behaelter.Anzahl > 0 ? ", zurück zu " + Name(G, S.Behaelter.Eintrag[1]) + "."
                                         : ", der Baum ist vollständig.";
    }

    void Hinein(std::int32_t) { Zeige(); }

    // Any unvisited neighbour of p may come next.
    std::int32_t Waehle(std::int32_t vorgabe, std::int32_t p)
    {
        // The lambda says which nodes may be chosen. Its range test comes first, so a k outside 1
        // to n is not used as an index.
        return Basis::Gewaehlt(vorgabe, [&](std::int32_t k) {
            return k >= 1 && k <= GenutzteKnoten(G) && !Z.Besucht[k] && beobachtet::IstNachbar(Z.M, p, k);
        });
    }

    void Heraus(std::int32_t p)
    {
        Beginne(ZeileIterativ::Heraus);
        Entfernt(p, Name(G, p) + (Stack ? " wird vom Stack genommen" : " wird vorne aus der Queue genommen"));
        // Judged by the container as it stands without p: if nothing is left in it, the tree has
        // no node to go on from.
        if (S.Behaelter.Anzahl > 0)
            S.Text += ".";
        else
            S.Text += Stack ? "; der Stack ist leer, der Baum ist vollständig."
                            : "; die Queue ist leer, der Baum ist vollständig.";
    }

    void Beende()
    {
        Beginne(Rekursiv ? ZeileRekursiv::Ende : ZeileIterativ::Ende);
        // A node is either a root or reached over one tree edge, so 5 nodes in 2 trees give 3 tree
        // edges. The picture stays that of the step before.
        S.Text = "Fertig: " + Anzahl(S.Kanten.Anzahl, "Baumkante", "Baumkanten") + " in " +
                 Anzahl(Baeume, "Baum", "Bäumen") + ".";
        Basis::Schluss();
    }

    TSchritt Zustand() const { return S; }

private:
    void Beginne(std::int32_t zeile)
    {
        Basis::NeuerSchritt();
        S.Zeile = zeile;
        S.Schrittkante = {};
    }

    // What the step does with a node that it reaches.
    std::string Hinzu(std::int32_t i) const
    {
        const std::string n = Name(G, i);
        if (Rekursiv)
            return "Besuche(" + n + ") wird aufgerufen";
        return n + (Stack ? " kommt auf den Stack" : " kommt hinten in die Queue");
    }

    // The front entry p has left: it has no unvisited neighbour left (in a
    // directed graph: no successor; the pseudocode's word stays).
    void Entfernt(std::int32_t p, const std::string& was)
    {
        // Callers rely on two effects: S.Behaelter is up to date afterwards, and S.Text is set
        // afresh, so they may append to it only after this call.
        Zeige();
        S.Text = Name(G, p) + (G.Gerichtet ? " hat keinen unbesuchten Nachfolger mehr: "
                                           : " hat keinen unbesuchten Nachbarn mehr: ") + was;
    }

    // The container as it stands; a marked node outside it is done.
    void Zeige()
    {
        TKnotenfolge& B = S.Behaelter;
        B = {};
        // The rest of the method depends on the front entry coming first, since entry 1 is taken
        // for the current node.
        JederImBehaelter(Z.Behaelter, [&B](std::int32_t i) { B.Anhaengen(i); });
        // Lays the ground for all nodes; entries of the container are visited too and get their
        // own phase below.
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
            S.Knoten[i] = Z.Besucht[i] ? TKnotenphase::Fertig : TKnotenphase::Unbesucht;
        const auto darin = Rekursiv ? TKnotenphase::Aufgerufen : TKnotenphase::Wartend;
        // Starts at 2 because entry 1 is the current node. With 4, 2, 1 in the container, 2 and 1
        // wait and 4 is current.
        for (std::int32_t k = 2; k <= B.Anzahl; ++k)
            S.Knoten[B.Eintrag[k]] = darin;
        // An empty container leaves no current node. Nodes count from 1, so 0 can stand for none.
        S.Aktuell = B.Anzahl > 0 ? B.Eintrag[1] : 0;
        if (S.Aktuell != 0)
            S.Knoten[S.Aktuell] = TKnotenphase::Aktuell;
    }

    const TGraph& G;
    const TTraversierungszustand<Behaelter>& Z;
    TSchritt S;
    std::int32_t Baeume = 0;
};

// The search comes in as a generic lambda, which deduces the observer's type; the callers below
// need to name just the container.
template <class Behaelter, class Algorithmus>
void Spiele(TBefehl befehl, const TGraph& G, TWiedergabe& W, const Algorithmus& algorithmus)
{
    // Has to be declared before the observer, which refers to it until Beende is done.
    TTraversierungszustand<Behaelter> Z;
    TTraversierungsschrittbeobachter<Behaelter> B(befehl, G, Z, W);
    algorithmus(G, Z, W.Liste, B);
    B.Beende();
}

} // namespace

// The node number passed in is not used, here and in the two functions below; the opening text
// names node 1 as the start.
void SpieleTiefensuche(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    Spiele<TAufrufe>(TBefehl::Tiefensuche, G, W, [](auto&... a) { beobachtet::Tiefensuche(a...); });
}

void SpieleTiefensucheMitStack(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    Spiele<TStack>(TBefehl::TiefensucheMitStack, G, W, [](auto&... a) { beobachtet::TiefensucheMitStack(a...); });
}

void SpieleBreitensucheMitQueue(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    Spiele<TQueue>(TBefehl::BreitensucheMitQueue, G, W, [](auto&... a) { beobachtet::BreitensucheMitQueue(a...); });
}
