/*
 * Turns a node colouring into a command's box text and into the German sentences that explain it.
 * The greedy commands and the exact one colour in different ways, then hand the loop node, the
 * colours and their count to one shared writer that fills the result. The facts functions read
 * that filled result, so they must run after it; an unset MitFarben tells them that no colouring
 * exists. What the result does not hold, such as the chromatic number's witness, they compute
 * again from the graph.
 */
#include "graph/befehle/Faerbungsergebnis.h"

#include "graph/modell/Grundtexte.h"
#include "graph/modell/Kantenregeln.h"
#include "graph/verfahren/Faerbung.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"

#include <vector>

namespace {

using rtl::IntToStr;

// ANSI, as the box takes it; the words are the core's UTF-8.
std::string Ansi(const std::string& utf8)
{
    // Text that cannot be converted goes into the box as the unchanged UTF-8.
    return rtl::Utf8ToAnsi(utf8).value_or(utf8);
}

void Faerbungsergebnis(const TGraph& G, std::int32_t schleife, const TFarbnummern& farbe, std::int32_t farben,
                       TErgebnis& E)
{
    const std::int32_t n = GenutzteKnoten(G);
    E.Start = n >= 1 ? 1 : 0;
    // This exit and the next come before MitFarben is set, so the facts can tell a refusal from a
    // colouring.
    if (n == 0) {
        E.Text = Ansi("Der Graph hat keinen Knoten.");
        return;
    }
    // schleife is the number of a node with a loop, 0 for none. Such a node neighbours itself, so
    // no number of colours would do.
    if (schleife != 0) {
        E.Text = Ansi("Keine Färbung möglich: " + Name(G, schleife) +
                      " hat eine Schlinge und wäre sein eigener Nachbar.");
        return;
    }
    E.MitFarben = true;
    E.Farben = farben;
    for (std::int32_t i = 1; i <= n; ++i) {
        E.Farbe[i] = farbe[i];
        // The node's character is already ANSI and goes in unconverted, unlike Name, whose UTF-8
        // passes through Ansi. The text is appended, so E.Text has to arrive empty.
        E.Text += std::string(1, G.Knoten[i]) + IntToStr(farbe[i]) + ", ";
    }
    E.Text += "\nFarben: " + IntToStr(farben);
}

void Greedy(const TGraph& G, TFaerbeordnung ordnung, TErgebnis& E)
{
    TFaerbungszustand Z;
    Faerbe(G, ordnung, Z);
    Faerbungsergebnis(G, Z.Schleife, Z.Farbe, Z.Farben, E);
}

// "A, B, C" by node numbers.
std::string Knoten(const TGraph& G, const TFarbnummern& knoten, std::int32_t anzahl)
{
    // The array counts from 1, so the range starts at the address of entry 1; an anzahl of 0 gives
    // an empty list.
    std::vector<std::int32_t> liste(&knoten[1], &knoten[1] + anzahl);
    return Aufzaehlung(G, liste);
}

} // namespace

void ErgebnisGreedy(const TGraph& G, std::int32_t, TErgebnis& E)
{
    Greedy(G, TFaerbeordnung::Knotenliste, E);
}

void ErgebnisWelshPowell(const TGraph& G, std::int32_t, TErgebnis& E)
{
    Greedy(G, TFaerbeordnung::WelshPowell, E);
}

namespace {

// "A–B–C–A".
std::string Kreis(const TGraph& G, const TChromatisch& C)
{
    std::string text;
    for (std::int32_t k = 1; k <= C.Kreislaenge; ++k)
        text += Name(G, C.Kreis[k]) + "–";
    // The first node is written again to close the circuit. Entry 1 is read even for length 0, so
    // callers check Kreislaenge first.
    return text + Name(G, C.Kreis[1]);
}

} // namespace

std::string Untergrenze(const TGraph& G, const TChromatisch& C)
{
    // With no colour at all the sentence is empty, and the callers then leave out its line.
    if (C.Zahl <= 1)
        return C.Zahl == 1 ? "Ohne Kante genügt eine Farbe." : "";
    // A clique needs as many colours as it has nodes, so one of size Zahl is proof enough. Two
    // nodes get their own wording as plain neighbours.
    if (C.Cliquengroesse == C.Zahl)
        return C.Zahl == 2 ? "Weniger als 2 Farben gehen nicht: " + Name(G, C.Clique[1]) + " und " +
                                 Name(G, C.Clique[2]) + " sind Nachbarn."
                           : "Weniger als " + IntToStr(C.Zahl) + " Farben gehen nicht: " +
                                 Knoten(G, C.Clique, C.Cliquengroesse) +
                                 " sind alle paarweise Nachbarn (eine Clique), jeder braucht eine eigene Farbe.";
    // An odd cycle proves only that two colours fail, so it serves for exactly 3. A ring of five
    // nodes has cliques of at most 2, misses the case above and is explained here by its length 5.
    if (C.Zahl == 3 && C.Kreislaenge > 0)
        return "Weniger als 3 Farben gehen nicht: der Kreis " + Kreis(G, C) + " hat " +
               IntToStr(C.Kreislaenge) + " Knoten, eine ungerade Zahl, und zwei Farben können sich auf ihm nicht "
                                         "abwechseln.";
    // With neither witness, the failed search stands as the reason: for Zahl 4 and a largest
    // clique of 3, it names the partial colourings tried with 3 colours.
    return "Weniger als " + IntToStr(C.Zahl) + " Farben gehen nicht: die Suche hat mit " + IntToStr(C.Zahl - 1) +
           " Farben " + IntToStr(C.Versuche) + " Teilfärbungen versucht, und jede endete an einem Knoten ohne freie "
                                               "Farbe.";
}

namespace {

// The colours a greedy order needs.
std::int32_t FuehreAusFarben(const TGraph& G, TFaerbeordnung ordnung)
{
    // Colours into a local state, so the result being explained stays untouched.
    TFaerbungszustand Z;
    Faerbe(G, ordnung, Z);
    return Z.Farben;
}

std::string Matrixsatz()
{
    return "Nachbarn sind zwei verschiedene Knoten mit einer Kante vom Gewicht 1 bis " + IntToStr(SchwersteKante) +
           " (von mehreren die zuletzt aufgeführte).";
}

} // namespace

std::string FaktenFaerbung(const TGraph& G, const TErgebnis& E)
{
    // Nodes without a colouring mean a loop stopped it; only the rule for neighbours is then left
    // to tell.
    if (!E.MitFarben)
        return GenutzteKnoten(G) == 0 ? "" : Matrixsatz();
    const TChromatisch C = ChromatischeZahl(G);
    std::string text;
    if (E.Befehl == TBefehl::FaerbenWelshPowell) {
        TFaerbungszustand Z;
        Vorbereiten(G, TFaerbeordnung::WelshPowell, Z);
        std::vector<std::string> folge;
        // Reihenfolge gives the node at place k, while Grad goes by node number, hence the nested
        // lookup. If place 1 holds node 3, named C with degree 4, the list begins "C (4)".
        for (std::int32_t k = 1; k <= GenutzteKnoten(G); ++k)
            folge.push_back(Name(G, Z.Reihenfolge[k]) + " (" + IntToStr(Z.Grad[Z.Reihenfolge[k]]) + ")");
        std::string liste;
        for (const std::string& s : folge)
            liste += (liste.empty() ? "" : ", ") + s;
        text += "Reihenfolge nach Grad: " + liste + ".\n";
    }
    // The exact number is never above the greedy one, so the difference is positive in the second
    // case: 4 used and 3 possible gives "1 mehr als nötig".
    text += E.Farben == C.Zahl
                ? "Die Reihenfolge kommt hier mit der kleinstmöglichen Zahl aus, " + Anzahl(C.Zahl, "Farbe", "Farben") + "."
                : "Die gierige Reihenfolge braucht hier " + IntToStr(E.Farben - C.Zahl) + " mehr als nötig: es geht mit " +
                      Anzahl(C.Zahl, "Farbe", "Farben") + ".";
    if (const std::string grenze = Untergrenze(G, C); !grenze.empty())
        text += "\n" + grenze;
    text += "\nEine andere Reihenfolge kann mehr Farben brauchen; die kleinste Zahl heißt chromatische Zahl.\n" +
            Matrixsatz();
    return text;
}

void ErgebnisChromatisch(const TGraph& G, std::int32_t, TErgebnis& E)
{
    const TChromatisch C = ChromatischeZahl(G);
    Faerbungsergebnis(G, C.Schleife, C.Farbe, C.Zahl, E);
}

std::string FaktenChromatisch(const TGraph& G, const TErgebnis& E)
{
    if (!E.MitFarben)
        return GenutzteKnoten(G) == 0 ? "" : Matrixsatz();
    const TChromatisch C = ChromatischeZahl(G);
    std::string text = "Chromatische Zahl: " + IntToStr(C.Zahl) + ".";
    if (const std::string grenze = Untergrenze(G, C); !grenze.empty())
        text += "\n" + grenze;
    // For a single colour Untergrenze has already said that one is enough.
    if (C.Zahl >= 2)
        text += "\nMit " + IntToStr(C.Zahl) + " Farben gelingt es: die Färbung oben.";
    // Both greedy orders are run afresh for comparison, since E holds just the exact colouring.
    text += "\nGreedy braucht hier " + Anzahl(FuehreAusFarben(G, TFaerbeordnung::Knotenliste), "Farbe", "Farben") +
            ", Welsh-Powell " + Anzahl(FuehreAusFarben(G, TFaerbeordnung::WelshPowell), "Farbe", "Farben") + ".\n" +
            Matrixsatz();
    return text;
}
