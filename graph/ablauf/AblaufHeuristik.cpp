/*
 * Plays two round-trip heuristics, nearest neighbour and farthest insertion, as a series of
 * explained steps, and builds the panels that go with a step. The algorithms run in the beobachtet
 * namespace: a run keeps its state in Z and reports to an observer, which reads Z by reference and
 * turns the reports into texts, node phases and edges in its step S. A play function makes Z, then
 * the observer, whose constructor fills the opening step, runs the algorithm, sets W.Liste and
 * calls Beende last, since that reads the result from Z. The panel functions need just the graph
 * and a step.
 */
#include "graph/ablauf/AblaufHeuristik.h"

#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Ergebniskante.h"
#include "graph/verfahren/Heuristik.h"
#include "rtl/Convert.h"

#include <string>

namespace {

using rtl::IntToStr;

// The walk or tour so far by its nodes, the last marked.
TTafel Wegtafel(const TGraph& G, const TRundreisestand& R)
{
    // With the walk 1, 4, 2 the third row, for node 2, is marked and gives its reason, the two
    // rows before it have an empty one. An empty walk leaves the header without rows.
    TTafel weg{"Weg", {"Nr.", "Knoten"}, {}};
    for (std::int32_t i = 1; i <= R.Weg.Anzahl; ++i) {
        const bool ende = i == R.Weg.Anzahl;
        const std::string grund = ende ? "Ende des Weges" : "";
        weg.Zeilen.push_back({{IntToStr(i), ende, false, grund}, {Name(G, R.Weg.Eintrag[i]), ende, false, grund}});
    }
    return weg;
}

namespace ZeileNachbar {
// The lines are found by their opening words, so a line added to NaechsterNachbarCode shifts these
// numbers along, but an opening that is reworded there has to be reworded here too. The same holds
// for ZeileEinfuegen below.
constexpr std::int32_t Anfang = Zeile(NaechsterNachbarCode, "Weg := 1"),
                       Steckt = Zeile(NaechsterNachbarCode, "wenn k keinen unbesuchten"),
                       Haenge = Zeile(NaechsterNachbarCode, "hänge i an"),
                       Zurueck = Zeile(NaechsterNachbarCode, "wenn k mit Knoten 1"),
                       KeinZurueck = Zeile(NaechsterNachbarCode, "sonst: steckengeblieben"),
                       Ende = Zeile(NaechsterNachbarCode, "fertig");
}

// Grows the walk in S by one node per report and rebuilds nothing from Z, so nodes, edges and
// length are right as long as the reports come in walk order. Z is read for what the reports leave
// out: how far the walk got and how it ended.
class TNachbarschrittbeobachter : public TNachbarbeobachter, public TStandschrittbeobachter<TNachbarschrittbeobachter> {
public:
    TNachbarschrittbeobachter(const TGraph& G, const TNachbarzustand& Z, TWiedergabe& W)
        : TStandschrittbeobachter(W), G(G), Z(Z)
    {
        S.Befehl = TBefehl::NaechsterNachbar;
        S.Knoten.Fill(TKnotenphase::Unbesucht);
        S.Zeile = ZeileNachbar::Anfang;
        // Node 1 can be named, put on the walk and marked just where there are searchable nodes;
        // otherwise the walk stays empty and no node becomes current.
        if (beobachtet::HatSuchbareKnoten(G.KnotenAnzahl)) {
            S.Text = "Die Rundreise beginnt bei " + Name(G, 1) + ".";
            S.Rundreise.Weg.Anhaengen(1);
            Zeige(1);
        } else {
            S.Text = "Der Graph hat keine Knoten, die sich durchsuchen lassen.";
        }
    }

    void Schritt(std::int32_t von, std::int32_t nach, std::int32_t gewicht, std::int32_t gleich)
    {
        Beginne(ZeileNachbar::Haenge);
        S.Schrittkante = Matrixeintrag(G, von, nach);
        S.Kanten.Anhaengen(S.Schrittkante);
        S.Rundreise.Weg.Anhaengen(nach);
        // A running sum: 7 so far and a weight of 3 make 10. It has to be added before the text is
        // put together, which names the new length.
        S.Rundreise.Laenge += gewicht;
        const std::string v = Name(G, von), n = Name(G, nach);
        S.Text = "Der nächste unbesuchte Nachbar von " + v + " ist " + n + " (Gewicht " + IntToStr(gewicht) + ")";
        // gleich counts the other neighbours with the same weight, without n itself, so 1 takes
        // the singular and 2 or more the plural.
        if (gleich > 0)
            S.Text += gleich == 1 ? "; ein anderer ist ebenso nah, " + n + " hat die kleinere Nummer"
                                  : "; andere sind ebenso nah, " + n + " hat die kleinste Nummer";
        S.Text += ": " + n + " kommt an den Weg, seine Länge ist jetzt " + IntToStr(S.Rundreise.Laenge) + ".";
        Zeige(nach);
    }

    void Zurueck(std::int32_t k, std::int32_t gewicht)
    {
        Beginne(ZeileNachbar::Zurueck);
        // The closing edge joins S.Kanten, but node 1 is not appended to the walk a second time:
        // three nodes give 3 entries in the walk and 3 edges, two along it and one back. k stays
        // the current node until Beende.
        S.Schrittkante = Matrixeintrag(G, k, 1);
        S.Kanten.Anhaengen(S.Schrittkante);
        S.Rundreise.Laenge += gewicht;
        S.Text = "Alle Knoten sind besucht: von " + Name(G, k) + " zurück nach " + Name(G, 1) + " (Gewicht " +
                 IntToStr(gewicht) + "); die Rundreise ist " + IntToStr(S.Rundreise.Laenge) + " lang.";
    }

    void Steckt(std::int32_t k)
    {
        // The path length tells the two ways of getting stuck apart: with 4 of 5 nodes on it, k
        // has no unvisited neighbour left; with 5 of 5, the edge back to node 1 is what is
        // missing.
        const bool alle = Z.Laenge == G.KnotenAnzahl;
        Beginne(alle ? ZeileNachbar::KeinZurueck : ZeileNachbar::Steckt);
        const std::string n = Name(G, k);
        S.Text = alle ? "Alle Knoten sind besucht, aber " +
                            (G.Gerichtet ? "von " + n + " führt kein Pfeil zurück zu " + Name(G, 1)
                                         : n + " ist nicht mit " + Name(G, 1) + " verbunden") +
                            ": der nächste Nachbar bleibt stecken."
                      : n + " hat keinen unbesuchten Nachbarn mehr: der nächste Nachbar bleibt bei " + n + " stecken.";
    }

    // The end shows the round trip, or nothing where there is none.
    void Beende()
    {
        Beginne(ZeileNachbar::Ende);
        // The closed case counts on Zurueck having added the last edge, because S.Kanten is copied
        // as the finished round trip. Without a round trip the edges are dropped, while the walk
        // and its length stay in the step for the panel.
        if (Z.Geschlossen) {
            for (std::int32_t i = 1; i <= G.KnotenAnzahl; ++i)
                S.Knoten[i] = TKnotenphase::Fertig;
            S.Aktuell = 0;
            S.Rundreise.Beste = S.Kanten;
            S.Rundreise.BesteLaenge = Z.Gewicht;
            S.Text = "Fertig: die Rundreise ist " + IntToStr(Z.Gewicht) + " lang.";
        } else {
            S.Kanten = {};
            S.Text = Z.Steckt == 0 ? std::string("Fertig: ohne Knoten keine Rundreise.")
                                   : "Fertig: der nächste Nachbar findet keine Rundreise, er bleibt bei " +
                                         Name(G, Z.Steckt) + " stecken.";
        }
        Schluss();
    }

private:
    void Zeige(std::int32_t k)
    {
        // The old current node is set back before S.Aktuell is overwritten, or two nodes would
        // stay marked as current. 0 means that there is none yet.
        if (S.Aktuell != 0)
            S.Knoten[S.Aktuell] = TKnotenphase::Aufgerufen;
        S.Aktuell = k;
        S.Knoten[k] = TKnotenphase::Aktuell;
    }

    const TGraph& G;
    const TNachbarzustand& Z;
};

namespace ZeileEinfuegen {
constexpr std::int32_t Anfang = Zeile(EinfuegenCode, "Rundreise := 1"), Waehle = Zeile(EinfuegenCode, "v := "),
                       KeinNachbar = Zeile(EinfuegenCode, "wenn kein unbesuchter"),
                       Fuege = Zeile(EinfuegenCode, "füge v"), KeinPlatz = Zeile(EinfuegenCode, "wenn es keine"),
                       Ende = Zeile(EinfuegenCode, "fertig");
}

// An insertion can fall in the middle of the tour, so this observer does not extend its last step
// but redraws walk, edges and length from Z through Stand. The run must therefore have updated Z
// before it reports.
class TEinfuegeschrittbeobachter : public TEinfuegebeobachter,
                                   public TStandschrittbeobachter<TEinfuegeschrittbeobachter> {
public:
    TEinfuegeschrittbeobachter(const TGraph& G, const TEinfuegezustand& Z, TWiedergabe& W)
        : TStandschrittbeobachter(W), G(G), Z(Z)
    {
        S.Befehl = TBefehl::EinfuegenEntferntester;
        S.Knoten.Fill(TKnotenphase::Unbesucht);
        S.Zeile = ZeileEinfuegen::Anfang;
        S.Text = beobachtet::HatSuchbareKnoten(G.KnotenAnzahl)
                     ? "Die Rundreise beginnt bei " + Name(G, 1) + "."
                     : std::string("Der Graph hat keine Knoten, die sich durchsuchen lassen.");
        if (beobachtet::HatSuchbareKnoten(G.KnotenAnzahl)) {
            S.Rundreise.Weg.Anhaengen(1);
            S.Knoten[1] = TKnotenphase::Aufgerufen;
        }
    }

    void Anfang(std::int32_t j)
    {
        Beginne(ZeileEinfuegen::Anfang);
        Zeige(j);
        S.Text = Name(G, j) + " ist von " + Name(G, 1) + " am weitesten weg, hin und zurück " +
                 IntToStr(Z.Gewicht) + ": die Rundreise " + Name(G, 1) + "–" + Name(G, j) + "–" + Name(G, 1) + ".";
    }

    void Einfuegen(std::int32_t v, std::int32_t stelle, std::int64_t abstand, std::int64_t zuwachs)
    {
        Beginne(ZeileEinfuegen::Fuege);
        Zeige(v);
        // Z.Pfad already holds v at stelle + 1, so its neighbours are at stelle and stelle + 2.
        // Past the end the tour wraps: with Laenge 4 and stelle 3, v is at 4, and since 5 > 4, b
        // is the node at 1.
        const std::int32_t a = Z.Pfad[stelle], b = Z.Pfad[stelle + 2 <= Z.Laenge ? stelle + 2 : 1];
        S.Schrittkante = Matrixeintrag(G, a, v);
        S.Text = Name(G, v) + " ist am weitesten von der Rundreise weg (" + IntToStr(abstand) + ") und kommt zwischen " +
                 Name(G, a) + " und " + Name(G, b) + ", wo die Rundreise am wenigsten wächst (um " + IntToStr(zuwachs) +
                 "); sie ist jetzt " + IntToStr(Z.Gewicht) + " lang.";
    }

    void Steckt(std::int32_t v, TSteckgrund grund)
    {
        // A reason other than KeinPlatz and KeinNachbar points to the opening line of the
        // pseudocode.
        Beginne(grund == TSteckgrund::KeinPlatz     ? ZeileEinfuegen::KeinPlatz
                : grund == TSteckgrund::KeinNachbar ? ZeileEinfuegen::KeinNachbar
                                                    : ZeileEinfuegen::Anfang);
        Stand(v);
        S.Text = EinfuegenSteckt(G, Z);
    }

    void Beende()
    {
        Beginne(ZeileEinfuegen::Ende);
        if (Z.Geschlossen) {
            // Stand has to come before the loop, since it sets the tour nodes to Aufgerufen and
            // would undo Fertig, and before the copy into Beste, which takes the edges it has just
            // drawn.
            Stand(0);
            for (std::int32_t i = 1; i <= G.KnotenAnzahl; ++i)
                S.Knoten[i] = TKnotenphase::Fertig;
            S.Rundreise.Beste = S.Kanten;
            S.Rundreise.BesteLaenge = Z.Gewicht;
            S.Text = "Fertig: die Rundreise ist " + IntToStr(Z.Gewicht) + " lang.";
        } else {
            S.Kanten = {};
            S.Text = Z.Grund == TSteckgrund::Keiner ? std::string("Fertig: ohne Knoten keine Rundreise.")
                                                    : "Fertig: das Einfügen findet keine Rundreise.";
        }
        Schluss();
    }

private:
    // The tour as it stands, closed, with k as the node of the step.
    void Stand(std::int32_t k)
    {
        // Walk and edges are emptied and refilled from Z.Pfad, but the node phases are not reset:
        // nodes off the tour keep the phase they had, and the node current in the step before goes
        // back to Aufgerufen if it is on the tour. k = 0 leaves no node current.
        S.Kanten = {};
        S.Rundreise.Weg = {};
        for (std::int32_t s = 1; s <= Z.Laenge; ++s) {
            S.Rundreise.Weg.Anhaengen(Z.Pfad[s]);
            S.Knoten[Z.Pfad[s]] = TKnotenphase::Aufgerufen;
            // One node closes over its loop.
            if (Z.Laenge >= 2 || Z.Geschlossen)
                S.Kanten.Anhaengen(Matrixeintrag(G, Z.Pfad[s], Z.Pfad[s < Z.Laenge ? s + 1 : 1]));
        }
        S.Rundreise.Laenge = Z.Gewicht;
        S.Aktuell = k;
        if (k != 0)
            S.Knoten[k] = TKnotenphase::Aktuell;
    }

    void Zeige(std::int32_t k) { Stand(k); }

    const TGraph& G;
    const TEinfuegezustand& Z;
};

} // namespace

void SpieleEinfuegen(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    // B keeps a reference to Z, so Z is declared first and outlives it.
    TEinfuegezustand Z;
    TEinfuegeschrittbeobachter B(G, Z, W);
    beobachtet::EntferntestesEinfuegen(G, Z, B);
    W.Liste = TKantenliste{};
    if (Z.Geschlossen)
        beobachtet::Kreisliste(G, Z.Pfad, Z.Laenge, W.Liste);
    B.Beende();
}

void ArbeitsstandEinfuegen(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    const TRundreisestand& R = S.Rundreise;
    A.Tafeln.push_back(Wegtafel(G, R));
    // Each unvisited node's distance to its nearest tour node, the lighter
    // edge between them; not marked, so that a question on the next node is
    // not answered by the panel.
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    rtl::OneBasedArray<bool, MaxKnoten> drin{};
    for (const std::int32_t k : R.Weg.Belegt())
        drin[k] = true;
    TTafel abstand{"Abstand zur Rundreise", {"Knoten", "Abstand"}, {}};
    // Without a tour there is nothing to measure against, so an empty walk leaves the table with
    // its header alone.
    for (std::int32_t v = 1; v <= G.KnotenAnzahl && R.Weg.Anzahl > 0; ++v) {
        if (drin[v])
            continue;
        const std::int64_t naechster = beobachtet::Tourabstand(M, R.Weg.Belegt(), v);
        abstand.Zeilen.push_back({{Name(G, v)}, {naechster < 0 ? std::string("–") : IntToStr(naechster)}});
    }
    A.Tafeln.push_back(std::move(abstand));
    A.Angaben.push_back("Länge der Rundreise bisher: " + IntToStr(R.Laenge));
}

void SpieleNaechsterNachbar(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    TNachbarzustand Z;
    TNachbarschrittbeobachter B(G, Z, W);
    beobachtet::NaechsterNachbar(G, Z, B);
    // The list is set anew in either case, so a run that gets stuck leaves it empty.
    W.Liste = TKantenliste{};
    if (Z.Geschlossen)
        beobachtet::Kreisliste(G, Z.Pfad, Z.Laenge, W.Liste);
    B.Beende();
}

void ArbeitsstandNaechsterNachbar(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    const TRundreisestand& R = S.Rundreise;
    A.Tafeln.push_back(Wegtafel(G, R));

    // What the end of the walk has to choose from; not marked, so that a
    // question on the next node is not answered by the panel.
    if (S.Aktuell != 0) {
        TAdjazenzmatrix M;
        G.Adjazenzmatrix(M);
        rtl::OneBasedArray<bool, MaxKnoten> besucht{};
        for (const std::int32_t k : R.Weg.Belegt())
            besucht[k] = true;
        TTafel wahl{"Unbesuchte Nachbarn von " + Name(G, S.Aktuell), {"Knoten", "Gewicht"}, {}};
        for (std::int32_t i = 1; i <= G.KnotenAnzahl; ++i) {
            // The row of the current node is read, not its column, which matters where the edges
            // have a direction. A walk that is stuck for want of unvisited neighbours shows the
            // table without rows.
            if (besucht[i] || !IstMatrixkante(M[S.Aktuell][i]))
                continue;
            wahl.Zeilen.push_back({{Name(G, i)}, {IntToStr(M[S.Aktuell][i])}});
        }
        A.Tafeln.push_back(std::move(wahl));
    }
    A.Angaben.push_back("Länge des Weges: " + IntToStr(R.Laenge));
    // BesteLaenge is optional and gets its value in Beende for a closed round trip, so the steps
    // before that do without this line.
    if (R.BesteLaenge)
        A.Angaben.push_back("Länge der Rundreise: " + IntToStr(*R.BesteLaenge));
}
