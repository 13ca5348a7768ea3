/*
 * Plays the breadth-first search for components or for a bipartition as steps that can be shown.
 * The search reports roots, dequeued nodes, tree edges and conflicts to an observer, which reads
 * the search's state by reference. For a report, Beginne opens the step, the method sets text and
 * edge, and Zeige copies the queue and the node phases. The step S is carried on from report to
 * report, so its tree edges add up. Beende comes last, once the search has returned, and turns the
 * final state into the result.
 */
#include "graph/ablauf/AblaufStruktur.h"

#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Ergebniskante.h"
#include "graph/verfahren/Struktur.h"
#include "rtl/Convert.h"

#include <string>

namespace {

// The lines both listings share stand at the same places.
namespace ZeileStruktur {
// The lines are looked up by how they begin, so rewording a listing means changing the text here
// too. Konflikt exists in the bipartite listing alone.
constexpr std::int32_t Anfang = Zeile(KomponentenCode, "für jeden Knoten i"),
                       Wurzel = Zeile(KomponentenCode, "wenn i in keinem Teil"),
                       Heraus = Zeile(KomponentenCode, "p := vorderster"),
                       Baumkante = Zeile(KomponentenCode, "wenn j in keinem Teil"),
                       Konflikt = Zeile(BipartitCode, "wenn Seite(j) = Seite(p)"),
                       Ende = Zeile(KomponentenCode, "fertig");
// One constant serves both listings, so a line inserted into just one of them above these must
// stop the build instead of marking the wrong line.
static_assert(Wurzel == Zeile(BipartitCode, "wenn i keine Seite") && Heraus == Zeile(BipartitCode, "p := vorderster") &&
              Baumkante == Zeile(BipartitCode, "wenn j keine Seite"));
// The conflict line stands seventh in the bipartite listing and pushes its last line to eighth
// place, while the component listing ends with its seventh. Hence a constant of its own.
constexpr std::int32_t EndeBipartit = Zeile(BipartitCode, "fertig");
}

using rtl::IntToStr;

template <bool Zweiseitig>
class TStrukturschrittbeobachter : public TStrukturbeobachter,
                                   public TSchrittbeobachter<TStrukturschrittbeobachter<Zweiseitig>> {
    using Basis = TSchrittbeobachter<TStrukturschrittbeobachter<Zweiseitig>>;

public:
    TStrukturschrittbeobachter(const TGraph& G, const TStrukturzustand& Z, TWiedergabe& W)
        : Basis(W), G(G), Z(Z)
    {
        // S is filled as the opening picture, before the search has reported anything. The test
        // for an empty graph comes first because the other texts name node 1.
        S.Befehl = Zweiseitig ? TBefehl::Bipartit : TBefehl::Zusammenhangskomponenten;
        S.Behaelterwort = "Platz in der Queue (1: vorne)";
        S.Knoten.Fill(TKnotenphase::Unbesucht);
        S.Zeile = ZeileStruktur::Anfang;
        S.Text = GenutzteKnoten(G) < 1 ? "Der Graph hat keinen Knoten."
                 : Zweiseitig          ? "Noch hat kein Knoten eine Seite; die Suche beginnt bei " + Name(G, 1) + "."
                                       : "Noch liegt kein Knoten in einem Teil; die Suche beginnt bei " + Name(G, 1) + ".";
    }

    void Wurzel(std::int32_t i)
    {
        // The text relies on the search having counted the new part already: Z.Teile is 1 for the
        // first root and higher for a root that the earlier ones did not reach.
        Beginne(ZeileStruktur::Wurzel);
        const std::string n = Name(G, i);
        if (Zweiseitig)
            S.Text = Z.Teile == 1 ? n + " kommt auf Seite 1 und hinten in die Queue."
                                  : n + " ist von den Knoten davor nicht erreichbar: " + n +
                                        " kommt auf Seite 1 und hinten in die Queue.";
        else
            S.Text = Z.Teile == 1 ? "Teil 1 beginnt bei " + n + "; " + n + " kommt hinten in die Queue."
                                  : n + " liegt in keinem Teil: Teil " + IntToStr(Z.Teile) + " beginnt bei " + n +
                                        "; " + n + " kommt hinten in die Queue.";
        Zeige(0);
    }

    void Heraus(std::int32_t p)
    {
        Beginne(ZeileStruktur::Heraus);
        S.Text = Name(G, p) + " wird vorne aus der Queue genommen; seine Nachbarn kommen dran.";
        // p is no longer in the queue, so it has to be passed on to be shown as the current node.
        Zeige(p);
    }

    void Baumkante(std::int32_t von, std::int32_t nach)
    {
        Beginne(ZeileStruktur::Baumkante);
        S.Schrittkante = Matrixeintrag(G, von, nach);
        // The edge stays in S.Kanten for the steps that follow, whereas Schrittkante marks it for
        // this step only.
        S.Kanten.Anhaengen(S.Schrittkante);
        const std::string v = Name(G, von), n = Name(G, nach);
        // Z must already hold the side or part of nach. From side 1 the text reads side 2 for
        // nach, by 3 − 1.
        S.Text = Zweiseitig ? "Von " + v + " nach " + n + ": " + v + " liegt auf Seite " + IntToStr(Z.Seite[von]) +
                                  ", also kommt " + n + " auf Seite " + IntToStr(Z.Seite[nach]) +
                                  " und hinten in die Queue."
                            : "Von " + v + " nach " + n + ": " + n + " kommt in Teil " + IntToStr(Z.Teil[nach]) +
                                  " und hinten in die Queue.";
        Zeige(von);
    }

    void Konflikt(std::int32_t von, std::int32_t nach)
    {
        Beginne(ZeileStruktur::Konflikt);
        // The edge is the step's edge but is not appended to S.Kanten, since it joins two nodes of
        // one side and is no tree edge.
        S.Schrittkante = Matrixeintrag(G, von, nach);
        const std::string v = Name(G, von), n = Name(G, nach);
        // A loop is a case of its own: it closes an odd cycle of length 1 without a second node to
        // name.
        S.Text = von == nach ? "Die Kante von " + v + " zu sich selbst verbindet Seite " + IntToStr(Z.Seite[von]) +
                                   " mit sich selbst: ein Kreis der Länge 1."
                             : "Die Kante " + v + n + " verbindet zwei Knoten der Seite " + IntToStr(Z.Seite[von]) +
                                   ": sie schließt einen Kreis ungerader Länge.";
        Zeige(von);
        // Beende chooses between the two results by this flag.
        Konfliktstelle = true;
    }

    // The end shows the result: every part, or the odd cycle.
    void Beende(const TKantenliste& Liste)
    {
        Beginne(Zweiseitig && !Konfliktstelle ? ZeileStruktur::EndeBipartit : ZeileStruktur::Ende);
        if (Konfliktstelle) {
            S.Zeile = ZeileStruktur::Konflikt;
            // The tree edges gathered so far make way for the cycle, and the flag below tells the
            // table to change its heading.
            S.Kanten = {};
            // Neighbouring entries form the edges, so the first node must be repeated at the end
            // for the cycle to close: 1, 2, 3, 1 gives the three edges 1-2, 2-3 and 3-1.
            for (std::int32_t i = 1; i < Z.Kreis.Anzahl; ++i)
                S.Kanten.Anhaengen(Matrixeintrag(G, Z.Kreis.Knoten[i], Z.Kreis.Knoten[i + 1]));
            S.Struktur.Kreis = true;
            S.Text = "Fertig: der Graph ist nicht bipartit; die Liste enthält einen Kreis ungerader Länge, " +
                     Anzahl(Liste.Anzahl, "Kante", "Kanten") + ".";
            Zeige(0);
        } else {
            Zeige(0);
            // This has to follow Zeige, which sets the phases anew from the state and would
            // overwrite them.
            for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
                S.Knoten[i] = TKnotenphase::Fertig;
            // The empty graph is asked for first, so that it is called neither bipartite nor
            // connected.
            S.Text = GenutzteKnoten(G) == 0 ? "Fertig: der Graph hat keinen Knoten."
                     : Zweiseitig           ? "Fertig: der Graph ist bipartit, jede Kante verbindet Seite 1 mit Seite 2."
                     : Z.Teile == 1         ? "Fertig: der Graph hängt zusammen."
                                            : "Fertig: " + Zerfall(G, Z.Teil, Z.Teile) + ".";
        }
        Basis::Schluss();
    }

    TSchritt Zustand() const { return S; }

private:
    void Beginne(std::int32_t zeile)
    {
        // NeuerSchritt runs while S still holds the previous step; changing S before it would
        // alter that step. Clearing the edge keeps it from being marked again in a step without
        // one.
        Basis::NeuerSchritt();
        S.Zeile = zeile;
        S.Schrittkante = {};
    }

    // The queue as it stands, p the node being worked on.
    void Zeige(std::int32_t p)
    {
        TKnotenfolge& B = S.Behaelter;
        B = {};
        // Both ends belong to the queue: Vorn 3 and Hinten 5 give three nodes, and Hinten below
        // Vorn gives an empty queue.
        for (std::int32_t k = Z.Vorn; k <= Z.Hinten; ++k)
            B.Anhaengen(Z.Queue[k]);
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
            // The phases are laid over one another: first visited or not, then waiting, then
            // current. A queued node already has a part and would look finished without the second
            // pass. Both variants judge by Teil, not by Seite.
            S.Knoten[i] = Z.Teil[i] != 0 ? TKnotenphase::Fertig : TKnotenphase::Unbesucht;
            S.Struktur.Teil[i] = Z.Teil[i];
            S.Struktur.Seite[i] = Z.Seite[i];
        }
        S.Struktur.Teile = Z.Teile;
        for (const std::int32_t i : B.Belegt())
            S.Knoten[i] = TKnotenphase::Wartend;
        S.Aktuell = p;
        if (p != 0)
            S.Knoten[p] = TKnotenphase::Aktuell;
    }

    const TGraph& G;
    // Read anew at each report and not owned; the state has to outlive the observer.
    const TStrukturzustand& Z;
    TSchritt S;
    bool Konfliktstelle = false;
};

template <bool Zweiseitig>
void Spiele(const TGraph& G, TWiedergabe& W)
{
    // Declared before the observer, which keeps a reference to it, and so destroyed after it.
    TStrukturzustand Z;
    TStrukturschrittbeobachter<Zweiseitig> B(G, Z, W);
    beobachtet::Strukturbreitensuche<Zweiseitig>(G, Z, W.Liste, B);
    B.Beende(W.Liste);
}

} // namespace

void SpieleKomponenten(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    Spiele<false>(G, W);
}

void SpieleBipartit(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    Spiele<true>(G, W);
}
