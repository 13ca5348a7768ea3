/*
 * Plays back the three Euler commands: the degree check, the circuit and the path. The check has
 * an observer of its own that counts the nodes standing in the way of a circuit. Circuit and path
 * share a second observer, which mirrors the growing edge list; a TEulerverfahren table supplies
 * the pseudocode lines, the wording and the final test in which they differ. Each command builds
 * its observer, runs the observed algorithm with it and then calls Beende, which needs the
 * finished result.
 */
#include "graph/ablauf/AblaufEuler.h"

#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Eulerkreis.h"
#include "graph/verfahren/Eulerweg.h"
#include "rtl/Convert.h"

#include <string>

namespace {

// What sets the Euler constructions apart; they share the events and so
// the step observer.
struct TEulerverfahren {
    // The pseudocode line to mark for each event of the construction.
    std::int32_t Anfang, Schritt, Drehung, Festgefahren, Ende;
    // How the edge of a step is chosen, after "die freie Kante an A".
    const char* Wahl;
    // Whether the finished list is what the command shows, and the sentences
    // of the end step for either case.
    bool (*Gelungen)(const TGraph&, const TKantenliste&);
    // Erfolg is the start of a sentence that Beende completes with the number of edges, as in "ein
    // Eulerkreis über alle 5 Kanten". Misserfolg is used as it stands.
    const char* Erfolg;
    const char* Misserfolg;
};

// In this table turning and getting stuck have lines of their own. The two tables for the path
// reuse a line there, since their listing has none for these events.
const TEulerverfahren Kreisverfahren = {
    .Anfang = Zeile(EulerkreisCode, "aktueller Knoten := erster Knoten"),
    .Schritt = Zeile(EulerkreisCode, "wenn es k gibt"),
    .Drehung = Zeile(EulerkreisCode, "sonst: drehe die Liste"),
    .Festgefahren = Zeile(EulerkreisCode, "ist die Liste leer"),
    .Ende = Zeile(EulerkreisCode, "fertig"),
    .Wahl = " mit der höchsten Nummer",
    .Gelungen = IstEulerkreis,
    .Erfolg = "ein Eulerkreis über alle",
    .Misserfolg = KeinEulerkreis,
};

// Fleury's walk between the two odd nodes.
const TEulerverfahren Wegverfahren = {
    .Anfang = Zeile(EulerwegCode, "sonst: aktueller Knoten := der ungerade Knoten"),
    .Schritt = Zeile(EulerwegCode, "gehe über k"),
    .Drehung = Zeile(EulerwegCode, "gehe über k"),
    .Festgefahren = Zeile(EulerwegCode, "fertig"),
    .Ende = Zeile(EulerwegCode, "fertig"),
    .Wahl = " mit der kleinsten Nummer",
    .Gelungen = IstEulerweg,
    .Erfolg = "ein Eulerweg über alle",
    .Misserfolg = KeinEulerweg,
};

// All degrees even: the path is the circuit of "Finde Eulerkreis".
const TEulerverfahren WegAlsKreis = {
    .Anfang = Zeile(EulerwegCode, "sind alle Grade gerade"),
    .Schritt = Zeile(EulerwegCode, "sind alle Grade gerade"),
    .Drehung = Zeile(EulerwegCode, "sind alle Grade gerade"),
    .Festgefahren = Zeile(EulerwegCode, "sind alle Grade gerade"),
    .Ende = Zeile(EulerwegCode, "fertig"),
    .Wahl = " mit der höchsten Nummer",
    .Gelungen = IstEulerweg,
    .Erfolg = "ein geschlossener Eulerweg über alle",
    .Misserfolg = KeinEulerweg,
};

namespace ZeileExistenz {
// Found by their opening words in ExistenzCode, which must keep them.
constexpr std::int32_t Anfang = Zeile(ExistenzCode, "Ergebnis := ja"), Gerade = Zeile(ExistenzCode, "Grad(i) := "),
                       Ungerade = Zeile(ExistenzCode, "wenn Grad(i) ungerade ist"), Ende = Zeile(ExistenzCode, "fertig");
}

// Makes one step per node from its degree. In a directed graph the sum is not enough, so
// Pfeilgrade has to deliver the two separate counts before Grad is called for the same node.
class TGradschrittbeobachter : public TEulerbeobachter, public TSchrittbeobachter<TGradschrittbeobachter> {
public:
    TGradschrittbeobachter(const TGraph& G, TWiedergabe& W) : TSchrittbeobachter(W), G(G)
    {
        S.Befehl = TBefehl::ExistenzEulerkreis;
        S.Knoten.Fill(TKnotenphase::Unbesucht);
        S.Zeile = ZeileExistenz::Anfang;
        // The pseudocode counts edge ends; along the arcs the sentences say
        // what is counted instead.
        S.Text = G.Gerichtet ? "Für jeden Knoten wird gezählt, wie viele Pfeile in ihn hinein- und wie viele aus ihm "
                               "hinausführen; sein Grad ist ihre Summe."
                             : "Für jeden Knoten wird gezählt, wie viele Kanten ihn berühren.";
    }

    // Only stores the counts; the step itself is made by Grad.
    void Pfeilgrade(std::int32_t, std::int32_t ein, std::int32_t aus)
    {
        Ein = ein;
        Aus = aus;
    }

    void Grad(std::int32_t i, std::int32_t grad)
    {
        NeuerSchritt();
        ArbeiteAn(S, i);
        S.Gezaehlt = i;
        S.Grad[i] = grad;
        // Along arcs a node fits when as many lead in as out, whatever the parity of the sum. Two
        // arcs in and none out give the even degree 2, yet the node rules out a circuit; without
        // directions a degree of 2 is fine.
        const bool ungerade = G.Gerichtet ? Ein != Aus : IstUngerade(grad);
        Ungerade += ungerade ? 1 : 0;
        S.Zeile = ungerade ? ZeileExistenz::Ungerade : ZeileExistenz::Gerade;
        if (G.Gerichtet)
            S.Text = "In " + Name(G, i) + " führen " + Anzahl(Ein, "Pfeil", "Pfeile") + " hinein und " +
                     rtl::IntToStr(Aus) + " hinaus" +
                     (ungerade ? ": ungleich viele, also gibt es keinen Eulerkreis." : ": gleich viele.");
        else
            S.Text = Name(G, i) + " berührt " + Anzahl(grad, "Kante", "Kanten") +
                     (ungerade ? ": ungerade, also gibt es keinen Eulerkreis." : ": gerade.");
    }

    // Chooses the closing sentence by the number of nodes that failed the test in Grad; a single
    // one is enough to rule out a circuit.
    void Beende()
    {
        NeuerSchritt();
        ArbeiteAn(S, 0);
        S.Zeile = ZeileExistenz::Ende;
        if (G.Gerichtet)
            S.Text = Ungerade == 0 ? "Fertig: in jeden Knoten führen gleich viele Pfeile hinein wie hinaus."
                                   : "Fertig: bei " + Anzahl(Ungerade, "Knoten", "Knoten") +
                                         " führen ungleich viele Pfeile hinein wie hinaus.";
        else
            S.Text = Ungerade == 0 ? "Fertig: jeder Knoten hat geraden Grad."
                                   : "Fertig: " + Anzahl(Ungerade, "Knoten hat", "Knoten haben") + " ungeraden Grad.";
        Schluss();
    }

    TSchritt Zustand() const { return S; }

private:
    const TGraph& G;
    TSchritt S;
    // Nodes that failed so far. In a directed graph these are the ones with unequal counts in and
    // out, not those of odd degree.
    std::int32_t Ungerade = 0;
    // Arcs in and out of the node reported last; read for directed graphs only.
    std::int32_t Ein = 0, Aus = 0;
};

// Mirrors the list as the construction fills and turns it, by names (for the
// current node) and by edge numbers (for the drawing).
class TEulerschrittbeobachter : public TEulerbeobachter, public TSchrittbeobachter<TEulerschrittbeobachter> {
public:
    // The walk's position is kept as a node name, not as a number. V and G are held by reference
    // and must outlive the observer. A sentence passed as anfang replaces the standard opening;
    // null keeps it.
    TEulerschrittbeobachter(TBefehl befehl, const TEulerverfahren& V, const TGraph& G, char start, TWiedergabe& W,
                     const char* anfang = nullptr)
        : TSchrittbeobachter(W), V(V), G(G), AktuellerName(start)
    {
        S.Befehl = befehl;
        S.Zeile = V.Anfang;
        const std::int32_t kanten = GenutzteKanten(G);
        // The free edges start out as all numbers in ascending order, and Schritt takes them out
        // one by one without disturbing that order.
        for (std::int32_t k = 1; k <= kanten; ++k)
            S.Frei.Anhaengen(k);
        if (kanten == 0)
            S.Text = G.Gerichtet ? "Der Graph hat keine Pfeile: es gibt nichts zu gehen."
                                 : "Der Graph hat keine Kanten: es gibt nichts zu gehen.";
        else if (kanten == 1)
            S.Text = (G.Gerichtet ? "Der Pfeil ist frei; der Weg beginnt bei " : "Die Kante ist frei; der Weg beginnt bei ") +
                     Name(start) + ".";
        else
            S.Text = "Alle " + rtl::IntToStr(kanten) + (G.Gerichtet ? " Pfeile" : " Kanten") +
                     " sind frei; der Weg beginnt bei " + Name(start) + (G.Gerichtet ? " und folgt den Pfeilen." : ".");
        if (anfang)
            S.Text = anfang;
        Zeige();
    }

    // The walk passes a bridge by while another free edge is left there.
    void Bruecke(std::int32_t k)
    {
        // Collects the bridges passed over until the next Schritt puts them into its sentence.
        // Reports of 2 and then 5 give "2, 5". No step is made here.
        if (Bruecken.empty())
            Bruecken = rtl::IntToStr(k);
        else
            Bruecken += ", " + rtl::IntToStr(k);
    }

    // Records that the walk goes over edge k, and explains the choice using the bridges reported
    // since the last step.
    void Schritt(std::int32_t k, char von, char nach)
    {
        NeuerSchritt();
        // The step is entered twice, by names in Weg and by numbers in S.Kanten. Drehung moves
        // both by the same index, so the two lists must stay equally long and in the same order.
        ++Weg.Anzahl;
        Weg.Kanten[Weg.Anzahl] = {von, nach, 0};
        S.Schrittkante = {k, ErsterKnoten(G, von), ErsterKnoten(G, nach)};
        S.Kanten.Anhaengen(S.Schrittkante);
        // Closes the gap left by k and keeps the order of the rest: from 1, 2, 3, 4 with k = 2 the
        // later entries move up to give 1, 3, 4. Without k in the list nothing changes.
        for (std::int32_t i = 1; i <= S.Frei.Anzahl; ++i) {
            if (S.Frei.Eintrag[i] != k)
                continue;
            for (std::int32_t j = i; j < S.Frei.Anzahl; ++j)
                S.Frei.Eintrag[j] = S.Frei.Eintrag[j + 1];
            --S.Frei.Anzahl;
            break;
        }
        AktuellerName = nach;
        S.Zeile = V.Schritt;
        // Along the arcs the choice is among those that leave the node.
        S.Text = G.Gerichtet ? "Pfeil " + rtl::IntToStr(k) + " (" + Kantenpaar(G, k) + ") ist der freie Pfeil aus " +
                                   Name(von) + V.Wahl
                             : "Kante " + rtl::IntToStr(k) + " (" + Kantenpaar(G, k) + ") ist die freie Kante an " +
                                   Name(von) + V.Wahl;
        // The collected text is compared with k as a whole. If bridge 2 was reported and the walk
        // takes 4, the sentence says why 2 was left; if it takes 2 itself, it says that only
        // bridges are free.
        if (!Bruecken.empty() && Bruecken != rtl::IntToStr(k))
            S.Text += G.Gerichtet ? ", der keine Brücke ist (Brücke: Pfeil " + Bruecken + ")"
                                  : ", die keine Brücke ist (Brücke: Kante " + Bruecken + ")";
        else if (!Bruecken.empty())
            S.Text += "; nur Brücken sind noch frei";
        S.Text += ": weiter von " + Name(von) + " nach " + Name(nach) + ".";
        // Emptied here so that a bridge reported for this step is not named again in the next one.
        Bruecken.clear();
        Zeige();
    }

    // The first entry moves behind the last.
    void Drehung()
    {
        // Needs at least one entry, since the first is taken out and put back at the end. With AB,
        // BC, CA and the walk stuck at A, the list becomes BC, CA, AB and the walk goes on from B.
        NeuerSchritt();
        const std::int32_t n = Weg.Anzahl;
        const TKante erster = Weg.Kanten[1];
        const TErgebniskante ersteKante = S.Kanten.Eintrag[1];
        // Names and edge numbers move together, so that an index means the same edge in both lists
        // afterwards.
        for (std::int32_t i = 1; i < n; ++i) {
            Weg.Kanten[i] = Weg.Kanten[i + 1];
            S.Kanten.Eintrag[i] = S.Kanten.Eintrag[i + 1];
        }
        Weg.Kanten[n] = erster;
        S.Kanten.Eintrag[n] = ersteKante;
        S.Schrittkante = {};
        S.Zeile = V.Drehung;
        S.Text = (G.Gerichtet ? "Aus " + Name(AktuellerName) + " führt kein freier Pfeil mehr"
                              : "An " + Name(AktuellerName) + " ist keine Kante mehr frei") +
                 ": die Liste dreht sich um einen Eintrag, weiter bei " + Name(erster.Nach) + ".";
        // The moved entry is now the last one, so the walk continues at its end. The name may
        // change only after the sentence above, which still speaks of the node where the walk got
        // stuck.
        AktuellerName = erster.Nach;
        Zeige();
    }

    // Reached in two ways that the sentence tells apart: nothing was ever entered, or the list has
    // been turned all the way round in vain. The node phases stay as the last step left them.
    void Festgefahren()
    {
        NeuerSchritt();
        S.Schrittkante = {};
        S.Zeile = V.Festgefahren;
        S.Text = Weg.Anzahl == 0 ? (G.Gerichtet ? "Aus " + Name(AktuellerName) + " führt kein Pfeil"
                                                : "An " + Name(AktuellerName) + " liegt keine Kante") +
                                       ", die Liste ist leer"
                                 : std::string("Nach einer ganzen Umdrehung hat das Ende der Liste noch immer keine "
                                               "freie Kante");
        S.Text += ": die Konstruktion bricht ab.";
    }

    // Judges the list the algorithm delivered, not the mirrored one, so it must be called after
    // the run.
    void Beende(const TKantenliste& Liste)
    {
        NeuerSchritt();
        S.Schrittkante = {};
        S.Zeile = V.Ende;
        // A graph without edges is dealt with first, so its empty list is reported as such and is
        // not put to the test of the method.
        if (G.KantenAnzahl < 1) {
            S.Text = G.Gerichtet ? "Fertig: ohne Pfeile bleibt die Liste leer." : "Fertig: ohne Kanten bleibt die Liste leer.";
        } else if (V.Gelungen(G, Liste)) {
            S.Text = std::string("Fertig: ") + V.Erfolg + " " +
                     (G.Gerichtet ? Anzahl(Liste.Anzahl, "Pfeil", "Pfeile") : Anzahl(Liste.Anzahl, "Kante", "Kanten")) +
                     ".";
        } else {
            // The list is no walk, and the result shows its sentence alone:
            // so does the end, with no route and no start; no walk uses an edge.
            S.Text = std::string("Fertig: ") + V.Misserfolg;
            S.Kanten = {};
            S.Frei = {};
            for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
                S.Frei.Anhaengen(k);
            S.Aktuell = 0;
            for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
                S.Knoten[i] = TKnotenphase::Unbesucht;
        }
        Schluss();
    }

    TSchritt Zustand() const { return S; }

private:
    void Zeige()
    {
        // The phases are set in rising priority: unvisited for all, visited for the ends of the
        // listed edges, and current last. Another order would paint over the current node.
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
            S.Knoten[i] = TKnotenphase::Unbesucht;
        for (std::int32_t i = 1; i <= S.Kanten.Anzahl; ++i) {
            // The number 0 stands for no node and must not mark anything.
            for (const std::int32_t knoten : {S.Kanten.Eintrag[i].Von, S.Kanten.Eintrag[i].Nach})
                if (knoten != 0)
                    S.Knoten[knoten] = TKnotenphase::Besucht;
        }
        S.Aktuell = ErsterKnoten(G, AktuellerName);
        if (S.Aktuell != 0)
            S.Knoten[S.Aktuell] = TKnotenphase::Aktuell;
    }

    const TEulerverfahren& V;
    const TGraph& G;
    TSchritt S;
    // The same walk as S.Kanten, but by node names; Drehung reads the next position from it.
    TKantenliste Weg;
    char AktuellerName;
    // Numbers of the passed-over bridges, joined by commas; empty when there were none since the
    // last step.
    std::string Bruecken;
};

} // namespace

void SpieleExistenz(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    TGradschrittbeobachter B(G, W);
    beobachtet::ExistiertEulerkreis(G, B);
    B.Beende();
}

void SpieleEulerkreis(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    // The opening step starts at the first node in the list, which the observer takes by name.
    TEulerschrittbeobachter B(TBefehl::FindeEulerkreis, Kreisverfahren, G, G.Knoten[1], W);
    beobachtet::FindeEulerkreis(G, W.Liste, B);
    // Comes after the run, because the test for a circuit reads the finished list.
    B.Beende(W.Liste);
}

void SpieleEulerweg(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    // The situation is worked out before the run because the observer needs the start, the opening
    // sentence and the method when it is built.
    const TEulerweglage L = Eulerweglage(G);
    const bool alsKreis = L.IstKreisVomErsten();
    // Without a start of its own, the walk begins at the first node.
    const char start = L.Anfang != 0 ? L.Name[L.Anfang] : G.Knoten[1];
    const char* anfang = nullptr;
    // The pseudocode's start is the odd node; along the arcs it is the one
    // with an arc more out, which the first sentence names.
    const std::string gerichteterAnfang =
        "Aus " + Name(start) + " führt ein Pfeil mehr hinaus als hinein: der Weg beginnt dort und folgt den Pfeilen.";
    // The cases are tried in order: a directed path between two nodes, the two kinds of failure,
    // then the closed walk. An undirected path between two odd nodes matches none of them, so
    // anfang stays null and the observer writes its standard opening. The pointer looks into
    // gerichteterAnfang, which has to live until the observer has been built.
    if (L.Gerichtet && L.Existiert() && L.Ungerade == 2)
        anfang = gerichteterAnfang.c_str();
    else if (!L.Existiert() && L.Gerichtet)
        anfang = !L.GradePassen() ? "Die Pfeile hinein und hinaus passen zu keinem Eulerweg: höchstens ein Knoten darf "
                                    "einen Pfeil mehr hinaus haben und einer einen mehr hinein, es gibt keinen Eulerweg."
                                  : "Die Pfeile hängen auch ohne ihre Richtung nicht zusammen: es gibt keinen Eulerweg.";
    else if (!L.Existiert())
        anfang = L.Ungerade > 2 ? "Mehr als zwei Knoten haben ungeraden Grad: es gibt keinen Eulerweg."
                                : "Die Kanten hängen nicht zusammen: es gibt keinen Eulerweg.";
    else if (alsKreis)
        anfang = L.Gerichtet ? "In jeden Knoten führen gleich viele Pfeile hinein wie hinaus: der Eulerweg ist der "
                               "Eulerkreis vom ersten Knoten."
                             : "Alle Grade sind gerade: der Eulerweg ist der Eulerkreis vom ersten Knoten.";
    // With all degrees balanced the steps follow the rule of the circuit, which takes the highest
    // number, so its table is used in place of the one for the walk between two nodes.
    TEulerschrittbeobachter B(TBefehl::FindeEulerweg, alsKreis ? WegAlsKreis : Wegverfahren, G, start, W, anfang);
    beobachtet::FindeEulerweg(G, W.Liste, B);
    B.Beende(W.Liste);
}
