/*
 * Turns a run of Dijkstra's algorithm into a series of steps that can be played back. The
 * algorithm works on its own state Z and reports its events to an observer, which copies what has
 * changed into the snapshot S, picks the pseudocode line and writes the sentence for it. S lives
 * on from step to step, so an event alters just its own part of it. The final call to Beende has
 * to follow the run, because it sums up the finished table and closes the playback.
 */
#include "graph/ablauf/AblaufDijkstra.h"

#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Dijkstra.h"
#include "rtl/Convert.h"

#include <string>

namespace {

namespace ZeileDijkstra {
// The lines are found by their opening words, so rewording the start of one of these lines in
// DijkstraCode needs the same change here.
constexpr std::int32_t Anfang = Zeile(DijkstraCode, "Entfernung(Start) := 0"),
                       Wahl = Zeile(DijkstraCode, "d := der nicht fertige Knoten"),
                       Keiner = Zeile(DijkstraCode, "gibt es keinen"),
                       Angebot = Zeile(DijkstraCode, "wenn Entfernung(d) + Gewicht(d, j) < Entfernung(j)"),
                       Besser = Zeile(DijkstraCode, "Entfernung(j) := "),
                       Ende = Zeile(DijkstraCode, "fertig: ");
}

// Keeps the table as the step shows it, taken from the algorithm's state at
// each event; every offer is a step.
class TDijkstraschrittbeobachter : public TDijkstrabeobachter,
                                   public TSchrittbeobachter<TDijkstraschrittbeobachter> {
public:
    // Z is held by reference and is filled by the run that comes later. The opening step therefore
    // sets the start's distance itself and does not read it from Z.
    TDijkstraschrittbeobachter(const TGraph& G, std::int32_t Start, const TDijkstrazustand& Z, TWiedergabe& W)
        : TSchrittbeobachter(W), G(G), Start(Start), Z(Z)
    {
        S.Befehl = TBefehl::Dijkstra;
        // A start outside 1..n gets no distance; the test keeps the index within the nodes in use.
        if (Start >= 1 && Start <= GenutzteKnoten(G))
            S.Dijkstra.Tabelle[Start].Abstand = 0;
        // The first entry of the passes is the table before any pass. Beende relies on it when it
        // counts.
        TDurchgang anfang;
        anfang.Zelle = S.Dijkstra.Tabelle;
        S.Dijkstra.Durchgaenge.Anhaengen(anfang);
        S.Zeile = ZeileDijkstra::Anfang;
        S.Text = "Start bei " + Name(G, Start) +
                 " mit Entfernung 0; alle anderen Knoten stehen auf ∞ und haben keinen Vorgänger.";
        Zeige();
    }

    // Reports the choice of a pass: d is the node being finished, or -1 when no node can be
    // chosen.
    void Durchgang(std::int32_t pass, std::int32_t d)
    {
        Beginne();
        auto& T = S.Dijkstra.Tabelle;
        TDurchgang zeile;
        zeile.Nummer = pass;
        const std::string durchgang = "Durchgang " + rtl::IntToStr(pass) + ": ";
        if (d == -1) {
            // Two things can leave a pass without a node: all are finished, or the rest cannot be
            // reached. The sentence tells them apart by the finished marks in the table.
            bool alleFertig = true;
            for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
                alleFertig = alleFertig && T[i].Fertig;
            S.Aktuell = 0;
            S.Zeile = ZeileDijkstra::Keiner;
            S.Text = durchgang + (alleFertig ? "alle Knoten sind fertig"
                                             : "kein nicht fertiger Knoten hat eine Entfernung unter ∞") +
                     ", der Durchgang tut nichts.";
        } else {
            // Of several at the least distance the lowest number comes first,
            // unless the run was told to take another.
            TKnotenfolge gleich;
            // d is let in by its number because the state may already have it as finished, which
            // would drop it from its own list of ties.
            for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
                if (i == d || (!Z.Fertig[i] && Z.Abstand[i] == Z.Abstand[d]))
                    gleich.Anhaengen(i);
            T[d].Fertig = Z.Fertig[d];
            zeile.Knoten = d;
            S.Aktuell = d;
            S.Zeile = ZeileDijkstra::Wahl;
            const std::string abstand = rtl::IntToStr(Z.Abstand[d]);
            S.Text = durchgang +
                     (gleich.Anzahl == 1 ? Name(G, d) + " hat mit " + abstand +
                                               " die kleinste Entfernung der nicht fertigen Knoten"
                                         : Aufzaehlung(G, gleich.Belegt()) + " haben die kleinste Entfernung " +
                                               abstand + " der nicht fertigen Knoten; " + Name(G, d) +
                                               (gleich.Eintrag[1] == d ? " hat die kleinste Nummer"
                                                                       : " ist gewählt")) +
                     " und wird fertig.";
        }
        // The pass keeps the table as it stands once d is finished. Offers accepted later in the
        // same pass are entered into this row by Angebot.
        zeile.Zelle = T;
        S.Dijkstra.Durchgaenge.Anhaengen(zeile);
        Zeige();
    }

    // Any unfinished node at the least distance may be finished next.
    std::int32_t Waehle(std::int32_t vorgabe)
    {
        // The range test stands first so that the arrays are never read with a number that is no
        // node. With the proposed node at distance 5, another unfinished node at 5 is accepted and
        // one at 6 is not.
        return Gewaehlt(vorgabe, [&](std::int32_t k) {
            return k >= 1 && k <= GenutzteKnoten(G) && !Z.Fertig[k] && Z.Abstand[k] == Z.Abstand[vorgabe];
        });
    }

    // Shows d offering j a way through itself. With d at 3, an edge of weight 4 and j at 9, the
    // sentence reads 3 + 4 = 7, smaller than 9; had j stood at 7, the offer would be equal and j
    // would keep its predecessor.
    void Angebot(std::int32_t d, std::int32_t j, std::int64_t angebot, bool besser)
    {
        Beginne();
        auto& T = S.Dijkstra.Tabelle;
        // The table still shows j as it stood before the offer.
        const TDijkstrazelle alt = T[j];
        const std::string von = Name(G, d);
        const std::string an = Name(G, j);
        std::string text = (G.Gerichtet ? "Angebot über den Pfeil von " : "Angebot von ") + von + " an " + an + ": " + rtl::IntToStr(Z.Abstand[d]) + " + " +
                           rtl::IntToStr(Z.M[d][j]) + " = " + rtl::IntToStr(angebot);
        // An accepted offer is read back from Z, so the algorithm has to store the new distance
        // and predecessor before it reports the event.
        if (besser) {
            T[j].Abstand = Z.Abstand[j];
            // The algorithm marks a missing predecessor with -1, the table with 0.
            T[j].Vorgaenger = Z.Vorgaenger[j] == -1 ? 0 : Z.Vorgaenger[j];
            T[j].Geaendert = true;
            // Entries count from 1, so the one at Anzahl is the row of the current pass. It was
            // copied before the offer and has to be brought up to date separately.
            TDurchgang& zeile = S.Dijkstra.Durchgaenge.Eintrag[S.Dijkstra.Durchgaenge.Anzahl];
            zeile.Zelle[j] = T[j];
            text += " ist kleiner als " + Entfernung(alt.Abstand) + ": " + an + " bekommt Entfernung " +
                    rtl::IntToStr(angebot) + " über " + von + ".";
            S.Zeile = ZeileDijkstra::Besser;
        } else if (angebot == alt.Abstand) {
            text += " ist gleich " + Entfernung(alt.Abstand) + ": ein gleiches Angebot ändert nichts" +
                    (alt.Vorgaenger != 0 ? ", " + an + " behält den Vorgänger " + Name(G, alt.Vorgaenger) : "") + ".";
            S.Zeile = ZeileDijkstra::Angebot;
        } else {
            text += " ist nicht kleiner als " + Entfernung(alt.Abstand) + ": " + an + " bleibt bei " +
                    Entfernung(alt.Abstand) + (alt.Vorgaenger != 0 ? " über " + Name(G, alt.Vorgaenger) : "") + ".";
            S.Zeile = ZeileDijkstra::Angebot;
        }
        S.Text = text;
        S.Schrittkante = Matrixeintrag(G, d, j);
        Zeige();
    }

    void Beende()
    {
        Beginne();
        S.Aktuell = 0;
        std::int32_t fern = 0;
        // A distance still at or above Unendlich at the end means that no way from the start
        // reaches the node.
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
            fern += S.Dijkstra.Tabelle[i].Abstand >= Unendlich ? 1 : 0;
        S.Zeile = ZeileDijkstra::Ende;
        // One is taken off for the entry the constructor made: five entries are four passes.
        S.Text = "Fertig nach " + Anzahl(S.Dijkstra.Durchgaenge.Anzahl - 1, "Durchgang", "Durchgängen") + ": " +
                 (fern == 0 ? "jeder Knoten hat seine kürzeste Entfernung von " + Name(G, Start) + "."
                            : Anzahl(fern, "Knoten ist", "Knoten sind") + " von " + Name(G, Start) +
                                  (G.Gerichtet ? " aus entlang der Pfeile nicht zu erreichen."
                                               : " aus nicht zu erreichen."));
        Zeige();
        Schluss();
    }

    TSchritt Zustand() const { return S; }

private:
    // NeuerSchritt comes first, while S still holds the previous step. The edge of the last offer
    // is then dropped so that it does not carry over into a step without one.
    void Beginne()
    {
        NeuerSchritt();
        Unveraendert(S.Dijkstra.Tabelle);
        S.Schrittkante = {};
    }

    // The nodes' states and the tree as the result has it.
    void Zeige()
    {
        // Rebuilds the drawing from the table alone, so it has to run after the table has been
        // changed.
        const auto& T = S.Dijkstra.Tabelle;
        S.Kanten = {};
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
            S.Knoten[i] = Phase(T[i]);
            if (i == Start)
                continue;
            const std::int32_t vor = T[i].Vorgaenger;
            // A node without a predecessor still gets an entry, with edge 0, so the list has one
            // for each node except the start.
            S.Kanten.Anhaengen(vor == 0 ? TErgebniskante{0, i, 0} : Vorgaengereintrag(G, i, vor));
        }
        // This follows the loop because the loop has just given the current node its ordinary
        // phase.
        if (S.Aktuell != 0)
            S.Knoten[S.Aktuell] = TKnotenphase::Aktuell;
    }

    const TGraph& G;
    const std::int32_t Start;
    const TDijkstrazustand& Z;
    TSchritt S;
};

} // namespace

void SpieleDijkstra(const TGraph& G, std::int32_t Start, TWiedergabe& W)
{
    // Z is declared before the observer that refers to it, and so outlives it.
    TDijkstrazustand Z;
    TDijkstraschrittbeobachter B(G, Start, Z, W);
    beobachtet::Dijkstra(G, Start, Z, W.Liste, B);
    B.Beende();
}
