/*
 * Plays the algorithms of Kruskal and Prim as a series of explained steps. Each observer reads the
 * algorithm's own state through Z and keeps a step S that carries over from one event to the next.
 * An event usually opens a step with Beginne, which drops what concerned the previous step alone,
 * then enters the changes and the text and recolours the nodes. S therefore still holds the old
 * values when an event arrives, and the handlers use this to tell before from after. Beende must
 * follow the algorithm to add the result.
 */
#include "graph/ablauf/AblaufSpannbaum.h"

#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Spannbaum.h"
#include "rtl/Convert.h"

#include <string>

namespace {

namespace ZeileKruskal {
constexpr std::int32_t Anfang = Zeile(KruskalCode, "jeder Knoten ist eine Komponente"),
                       Nimm = Zeile(KruskalCode, "nimm uv"),
                       Verwirf = Zeile(KruskalCode, "sonst: verwirf uv"),
                       Ende = Zeile(KruskalCode, "fertig");
}

namespace ZeilePrim {
// Angebot marks an offer that was turned down and Besser one that was accepted, so an offer stops
// at the condition or goes on to the assignment.
constexpr std::int32_t Anfang = Zeile(PrimCode, "für jeden Knoten v"),
                       Wurzel = Zeile(PrimCode, "gibt es keinen"),
                       Nimm = Zeile(PrimCode, "sonst: nimm die Kante"),
                       Angebot = Zeile(PrimCode, "wenn Gewicht(v, j) < Abstand(j)"),
                       Besser = Zeile(PrimCode, "Abstand(j) := "),
                       Ende = Zeile(PrimCode, "fertig");
}

using rtl::IntToStr;

// The last step of both: what the run has found.
std::string Schlusstext(const TGraph& G, const TKnotenteile& teil, std::int32_t teile, std::int32_t kanten,
                        std::int64_t gewicht)
{
    // Graphs with no node or one node return early, because a sentence about edges and total
    // weight would not fit them.
    const std::int32_t n = GenutzteKnoten(G);
    if (n == 0)
        return "Fertig: ohne Knoten gibt es keinen Spannbaum.";
    if (n == 1)
        return "Fertig: der Spannbaum besteht nur aus dem Knoten " + Name(G, 1) + ", ohne Kante.";
    const std::string umfang = Anzahl(kanten, "Kante", "Kanten") + " und das Gesamtgewicht " + IntToStr(gewicht) + ".";
    // More than one part means a forest: five nodes in two parts, for example, are joined by three
    // edges, one fewer than a spanning tree needs.
    if (teile > 1)
        return "Fertig: der Graph zerfällt in " + IntToStr(teile) + " Teile, " + Gruppen(G, teil) +
               "; es gibt keinen Spannbaum. Der minimale Spannwald hat " + umfang;
    return "Fertig: der minimale Spannbaum hat " + umfang;
}

// Each edge of the matrix is a row of the sorted table; a step takes one
// row, takes or leaves out its edge and says why.
class TKruskalschrittbeobachter : public TKruskalbeobachter, public TSchrittbeobachter<TKruskalschrittbeobachter> {
public:
    // Sets just the command, since Z has no edges yet at this point; Sortiert fills in the rest of
    // the first picture.
    TKruskalschrittbeobachter(const TGraph& G, const TKruskalzustand& Z, TWiedergabe& W)
        : TSchrittbeobachter(W), G(G), Z(Z)
    {
        S.Befehl = TBefehl::Kruskal;
    }

    // Completes the first step without opening one. The rows are appended in the order of
    // Z.Kanten, so row e of the table is edge e there, and Genommen and Verworfen rely on that
    // index.
    void Sortiert()
    {
        for (std::int32_t e = 1; e <= Z.Kanten.Anzahl; ++e)
            S.Kruskal.Kanten.Anhaengen({Eintrag(e), Z.Kanten.Kante[e].Gewicht, TKantenstatus::Offen});
        S.Kruskal.Komponente = Z.Komponente;
        S.Zeile = ZeileKruskal::Anfang;
        const std::int32_t m = Z.Kanten.Anzahl;
        S.Text = GenutzteKnoten(G) == 0 ? "Der Graph hat keinen Knoten."
                 : m == 0               ? "Die Matrix hat keine Kante; jeder Knoten ist eine Komponente für sich."
                                        : "Die " + Anzahl(m, "Kante", "Kanten") +
                                ", wie die Matrix sie hat, stehen nach Gewicht sortiert, gleiche Gewichte nach ihrer "
                                "Zeile; jeder Knoten ist eine Komponente für sich.";
        Zeige();
    }

    void Genommen(std::int32_t e)
    {
        Beginne(e);
        const TSpannkante& k = Z.Kanten.Kante[e];
        // Both groups must be read before the assignment below: S still has the components from
        // before the merge, while Z already has them joined. If B of {A, B} is linked to C, S
        // yields {A, B} and {C}, and Z yields {A, B, C}.
        const std::string von = Gruppe(G, S.Kruskal.Komponente, k.Von);
        const std::string nach = Gruppe(G, S.Kruskal.Komponente, k.Nach);
        S.Kruskal.Komponente = Z.Komponente;
        S.Kruskal.Kanten.Eintrag[e].Status = TKantenstatus::Genommen;
        S.Kruskal.Gewicht = Z.Gewicht;
        // Beginne has set Schrittkante to edge e, which now joins the tree edges that stay visible
        // in later steps.
        S.Kanten.Anhaengen(S.Schrittkante);
        S.Zeile = ZeileKruskal::Nimm;
        S.Text = Kante(e) + " verbindet die Komponenten " + von + " und " + nach +
                 ": die Kante wird genommen, daraus wird " + Gruppe(G, Z.Komponente, k.Von) + ".";
        Zeige();
    }

    void Verworfen(std::int32_t e)
    {
        Beginne(e);
        const TSpannkante& k = Z.Kanten.Kante[e];
        // Both ends lie in one component, so the tree edges taken so far already connect them;
        // that path plus the rejected edge is the circle.
        const TBaumweg weg = Baumweg(Z, k.Von, k.Nach);
        std::string kreis;
        for (std::int32_t i = 1; i <= weg.Anzahl; ++i) {
            S.Kruskal.Kreis.Anhaengen(weg.Knoten[i]);
            kreis += Name(G, weg.Knoten[i]) + "–";
        }
        // Repeating the first node closes the circle in the text: a path A, B, C becomes A–B–C–A.
        kreis += Name(G, k.Von);
        S.Kruskal.Kanten.Eintrag[e].Status = TKantenstatus::Verworfen;
        S.Zeile = ZeileKruskal::Verwirf;
        S.Text = Kante(e) + ": " + Name(G, k.Von) + " und " + Name(G, k.Nach) + " liegen schon beide in " +
                 Gruppe(G, Z.Komponente, k.Von) + "; die Kante würde den Kreis " + kreis +
                 " schließen und wird verworfen.";
        Zeige();
    }

    void Beende()
    {
        // Row 0 stands for no edge, so the closing step highlights neither a table row nor an
        // edge.
        Beginne(0);
        std::int32_t teile = 0;
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
            // Counts the nodes whose component number is their own, one per component: the numbers
            // 1, 1, 3 give two parts.
            teile += Z.Komponente[i] == i ? 1 : 0;
            // The phases are set directly and Zeige is not called, as it would turn them back into
            // Besucht or Unbesucht.
            S.Knoten[i] = TKnotenphase::Fertig;
        }
        std::int32_t offen = 0;
        for (std::int32_t e = 1; e <= Z.Kanten.Anzahl; ++e)
            offen += Z.Status[e] == TKantenstatus::Offen ? 1 : 0;
        S.Zeile = ZeileKruskal::Ende;
        S.Text = Schlusstext(G, Z.Komponente, teile, Z.Genommen, Z.Gewicht);
        // Edges stay open when the run stops early because the tree is complete, which is why the
        // number taken can be given as n − 1.
        if (offen > 0)
            S.Text += " Der Baum hat n − 1 = " + IntToStr(Z.Genommen) + " Kanten, " +
                      (offen == 1 ? "die letzte Kante bleibt offen."
                                  : "die restlichen " + IntToStr(offen) + " bleiben offen.");
        Schluss();
    }

    TSchritt Zustand() const { return S; }

private:
    void Beginne(std::int32_t e)
    {
        NeuerSchritt();
        S.Kruskal.Zeile = e;
        S.Kruskal.Kreis = {};
        // The test for 0 keeps Eintrag from reading an edge that does not exist.
        S.Schrittkante = e == 0 ? TErgebniskante{} : Eintrag(e);
    }

    TErgebniskante Eintrag(std::int32_t e) const
    {
        const TSpannkante& k = Z.Kanten.Kante[e];
        return {k.Kante, k.Von, k.Nach};
    }

    // "AB (Gewicht 3)".
    std::string Kante(std::int32_t e) const
    {
        const TSpannkante& k = Z.Kanten.Kante[e];
        return Paar(G, k.Von, k.Nach) + " (Gewicht " + IntToStr(k.Gewicht) + ")";
    }

    // A node in a component of more than itself is touched by the tree.
    void Zeige()
    {
        const std::int32_t n = GenutzteKnoten(G);
        for (std::int32_t i = 1; i <= n; ++i) {
            bool allein = true;
            // Stops at the first other node with the same component number. With the numbers 1, 1,
            // 3, nodes 1 and 2 become Besucht and node 3 stays Unbesucht.
            for (std::int32_t j = 1; j <= n && allein; ++j)
                allein = j == i || Z.Komponente[j] != Z.Komponente[i];
            S.Knoten[i] = allein ? TKnotenphase::Unbesucht : TKnotenphase::Besucht;
        }
    }

    const TGraph& G;
    const TKruskalzustand& Z;
    // Lives through the whole run, so anything a handler does not touch or Beginne does not reset
    // appears again in the next step.
    TSchritt S;
};

// Prim's table as Dijkstra's: a step where a node joins, and one for each
// offer over an edge.
class TPrimschrittbeobachter : public TPrimbeobachter, public TSchrittbeobachter<TPrimschrittbeobachter> {
public:
    // Prepares the first picture at once, unlike the Kruskal observer, because it needs nothing
    // from Z: the table still has its initial values.
    TPrimschrittbeobachter(const TGraph& G, const TPrimzustand& Z, TWiedergabe& W)
        : TSchrittbeobachter(W), G(G), Z(Z)
    {
        S.Befehl = TBefehl::Prim;
        S.Zeile = ZeilePrim::Anfang;
        S.Text = GenutzteKnoten(G) == 0
                     ? "Der Graph hat keinen Knoten."
                     : "Alle Knoten stehen auf ∞ und haben keinen Vorgänger; noch ist kein Knoten im Baum.";
        Zeige();
    }

    // Starts a tree at v. Any call after the first means that no node outside could be reached, so
    // the graph falls into parts.
    void Wurzel(std::int32_t v)
    {
        Beginne();
        Teil[v] = ++Baeume;
        // Distance 0 and no predecessor, already in the tree and marked as changed in this step.
        S.Prim.Tabelle[v] = {0, 0, true, true};
        S.Aktuell = v;
        S.Zeile = ZeilePrim::Wurzel;
        S.Text = Baeume == 1 ? "Noch ist kein Knoten im Baum: Prim beginnt beim ersten Knoten, " + Name(G, v) +
                                   ", mit Abstand 0."
                             : "Kein Knoten außerhalb hat einen Abstand unter ∞: vom Baum führt keine Kante weiter, "
                               "der Graph zerfällt. Ein neuer Baum beginnt beim ersten Knoten außerhalb, " +
                                   Name(G, v) + ".";
        Zeige();
    }

    void Aufnahme(std::int32_t v)
    {
        Beginne();
        // A node that joins this way has a predecessor, because nodes without one come in through
        // Wurzel; p and v therefore form a real edge.
        const std::int32_t p = Z.Vorgaenger[v];
        // Of several at the least distance the lowest number comes first, so
        // the others have higher numbers.
        for (std::int32_t i = v + 1; i <= GenutzteKnoten(G); ++i)
            if (!Z.ImBaum[i] && Z.Abstand[i] == Z.Abstand[v])
                S.Prim.Gleichstand.Anhaengen(i);
        Teil[v] = Baeume;
        S.Prim.Neu = v;
        // The distance stays in the row: it is the weight of the edge by which v joined.
        S.Prim.Tabelle[v].Fertig = true;
        S.Prim.Gewicht = Z.Gewicht;
        S.Schrittkante = Matrixeintrag(G, p, v);
        S.Kanten.Anhaengen(S.Schrittkante);
        S.Aktuell = v;
        S.Zeile = ZeilePrim::Nimm;
        const std::string abstand = IntToStr(Z.Abstand[v]);
        std::string wer = Name(G, v) + " hat mit " + abstand + " den kleinsten Abstand zum Baum";
        if (S.Prim.Gleichstand.Anzahl > 0) {
            // Lists v first and then the tied nodes in ascending order. If nodes 2, 4 and 5 share
            // the least distance, the sentence names all three and gives the lowest number as the
            // reason for 2.
            TKnotenfolge alle;
            alle.Anhaengen(v);
            for (std::int32_t i = 1; i <= S.Prim.Gleichstand.Anzahl; ++i)
                alle.Anhaengen(S.Prim.Gleichstand.Eintrag[i]);
            wer = Aufzaehlung(G, alle.Belegt()) + " haben den kleinsten Abstand " + abstand + " zum Baum; " +
                  Name(G, v) + " hat die kleinste Nummer";
        }
        S.Text = wer + ": die Kante " + Paar(G, p, v) + " kommt in den Baum, und " + Name(G, v) + " mit ihr.";
        Zeige();
    }

    void Angebot(std::int32_t u, std::int32_t j, bool besser)
    {
        Beginne();
        TDijkstrazelle& zelle = S.Prim.Tabelle[j];
        // A copy, because zelle refers to the table row itself and the text below still quotes its
        // old distance and predecessor.
        const TDijkstrazelle alt = zelle;
        const std::int32_t w = Z.M[u][j];
        const std::string von = Name(G, u);
        const std::string an = Name(G, j);
        std::string text = "Kante " + Paar(G, u, j) + " mit Gewicht " + IntToStr(w) + " von " + von + " an " + an + ": ";
        if (besser) {
            zelle.Abstand = w;
            zelle.Vorgaenger = u;
            zelle.Geaendert = true;
            // An accepted offer either lowers the distance or ties with it from a smaller node
            // number. If j has distance 5 over node 4, an offer of 5 from node 2 changes just the
            // predecessor.
            text += w < alt.Abstand ? IntToStr(w) + " ist kleiner als " + Entfernung(alt.Abstand) + ", " + an +
                                          " bekommt Abstand " + IntToStr(w) + " über " + von + "."
                                    : "gleich " + IntToStr(w) + ", doch " + von + " hat eine kleinere Nummer als " +
                                          Name(G, alt.Vorgaenger) + ": " + an + " bekommt den Vorgänger " + von + ".";
            S.Zeile = ZeilePrim::Besser;
        } else {
            // A rejected offer implies a finite old distance with a predecessor, since any edge
            // beats ∞; so both can be printed directly.
            text += w == alt.Abstand ? "gleich " + IntToStr(w) + ", " + an + " behält den Vorgänger " +
                                           Name(G, alt.Vorgaenger) + "."
                                     : IntToStr(w) + " ist nicht kleiner als " + IntToStr(alt.Abstand) + ", " + an +
                                           " bleibt bei " + IntToStr(alt.Abstand) + " über " +
                                           Name(G, alt.Vorgaenger) + ".";
            S.Zeile = ZeilePrim::Angebot;
        }
        S.Text = text;
        S.Schrittkante = Matrixeintrag(G, u, j);
        S.Aktuell = u;
        Zeige();
    }

    void Beende()
    {
        Beginne();
        // Cleared before Zeige, which would otherwise paint the last node as current instead of
        // showing its final phase.
        S.Aktuell = 0;
        S.Zeile = ZeilePrim::Ende;
        // Aufnahme appended one edge per joining node, so the length of S.Kanten is the number of
        // tree edges.
        S.Text = Schlusstext(G, Teil, Baeume, S.Kanten.Anzahl, Z.Gewicht);
        Zeige();
        Schluss();
    }

    TSchritt Zustand() const { return S; }

private:
    // Resets what belongs to a single step: the new node, the ties and the step's edge. Distances,
    // tree edges and the total weight carry over.
    void Beginne()
    {
        NeuerSchritt();
        Unveraendert(S.Prim.Tabelle);
        S.Prim.Neu = 0;
        S.Prim.Gleichstand = {};
        S.Schrittkante = {};
    }

    void Zeige()
    {
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
            S.Knoten[i] = Phase(S.Prim.Tabelle[i]);
        // Comes after the loop so that the current node overrides the phase derived from its row.
        if (S.Aktuell != 0)
            S.Knoten[S.Aktuell] = TKnotenphase::Aktuell;
    }

    const TGraph& G;
    const TPrimzustand& Z;
    TSchritt S;
    // The tree each node joined, numbered in the order the trees began.
    TKnotenteile Teil{};
    // Also the number of the tree now growing: Wurzel raises it and Aufnahme gives it to each node
    // that joins.
    std::int32_t Baeume = 0;
};

} // namespace

// Z is declared before B because the observer refers to it, and the algorithm then fills that same
// object while B reads along.
void SpieleKruskal(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    TKruskalzustand Z;
    TKruskalschrittbeobachter B(G, Z, W);
    beobachtet::Kruskal(G, Z, W.Liste, B);
    B.Beende();
}

// The observer already shows the empty table before the algorithm starts; the events then follow,
// and Beende closes the run.
void SpielePrim(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    TPrimzustand Z;
    TPrimschrittbeobachter B(G, Z, W);
    beobachtet::Prim(G, Z, W.Liste, B);
    B.Beende();
}
