/*
 * Decides whether a graph meets a condition and, if not, says why in a German sentence. Pruefe is
 * the centre: it counts nodes and edges itself, but for most kinds it runs the command that
 * Pruefbefehl names and reads the verdict from the TErgebnis, so a condition agrees with what the
 * program shows for that command. The order of a traversal and the distances have their own
 * helpers, and Kreisfrei works on the graph directly. Bedingungstext words the same conditions as
 * a demand. Nothing is kept between calls, and the graph is only read.
 */
#include "graph/konstruktion/Bedingungen.h"

#include "graph/befehle/Gerichtet.h"
#include "graph/modell/Grundtexte.h"
#include "graph/ueben/Eingabe.h"
#include "graph/ueben/Reihenfolge.h"
#include "graph/verfahren/Ergebnistexte.h"
#include "graph/verfahren/Spannbaum.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"

#include <algorithm>

const char* const AlleErfuellt = "Alle Bedingungen erfüllt.";

namespace {

using rtl::IntToStr;

// A result's Text passes through here before it joins a reason, while its Fakten are joined as
// they are. Mixing the two up would garble the umlauts.
std::string Utf8(const std::string& ansi)
{
    return rtl::AnsiToUtf8(ansi);
}

// The first line of a command's facts; the lines a directed graph adds
// follow it.
std::string ErsteZeile(const std::string& fakten)
{
    return fakten.substr(0, fakten.find('\n'));
}

// The line of the facts that begins so, or the first line.
std::string Zeile(const std::string& fakten, std::string_view anfang)
{
    for (std::size_t von = 0; von < fakten.size();) {
        // The last line has no line break after it, so find gives npos and min turns that into the
        // end of the text. Then von lands past the end and the loop stops.
        const std::size_t bis = std::min(fakten.find('\n', von), fakten.size());
        if (std::string_view(fakten).substr(von, bis - von).starts_with(anfang))
            return fakten.substr(von, bis - von);
        von = bis + 1;
    }
    return ErsteZeile(fakten);
}

// The result's sentence and the fact behind it, a fact that repeats it left out.
std::string Mit(const std::string& satz, const std::string& fakt)
{
    return fakt.empty() || fakt == satz ? satz : satz + " " + fakt;
}

// The value found stands on the left and the number asked for on the right: with Mindestens, 5
// found and 4 asked for is fulfilled.
bool Vergleiche(TVergleich v, std::int64_t wert, std::int64_t zahl)
{
    switch (v) {
    case TVergleich::Genau:
        return wert == zahl;
    case TVergleich::Mindestens:
        return wert >= zahl;
    case TVergleich::Hoechstens:
        return wert <= zahl;
    }
    return false;
}

TBedingungspruefung Erfuellt()
{
    return {true, {}};
}

TBedingungspruefung Nicht(std::string grund)
{
    return {false, std::move(grund)};
}

// The caller builds the reason before the verdict is known, and it is dropped when the condition
// holds. So whatever the reason's text reads must exist in both cases, which is why Pruefe tests
// optional values before it comes here.
TBedingungspruefung Wenn(bool erfuellt, std::string grund)
{
    return erfuellt ? Erfuellt() : Nicht(std::move(grund));
}

// The program's own order of a traversal: each tree's first node, then its
// nodes as the search marks them, read from the command's result.
std::vector<std::int32_t> Besuchsfolge(const TGraph& G, const TErgebnis& E)
{
    std::vector<std::int32_t> folge;
    const std::int32_t n = GenutzteKnoten(G);
    // The sorting: its nodes by their places.
    if (E.MitPlaetzen) {
        // A node whose place is not in 1 to n never matches and is left out, so the order can be
        // shorter than the node list.
        for (std::int32_t platz = 1; platz <= n; ++platz)
            for (std::int32_t i = 1; i <= n; ++i)
                if (E.Platz[i] == platz)
                    folge.push_back(i);
        return folge;
    }
    for (std::int32_t baum = 1; baum <= E.Baeume; ++baum) {
        // No edge of the list leads to a tree's root, so the root is taken as the tree's first
        // node in the node list. This fits a search that starts anew at the first unvisited node.
        for (std::int32_t i = 1; i <= n; ++i)
            if (E.Baum[i] == baum) {
                folge.push_back(i);
                break;
            }
        // The edge list is gone through once for each tree and only targets in that tree are kept.
        // With nodes 1 and 2 in tree 1, node 3 in tree 2 and the one edge 1 to 2, the order is 1,
        // 2, 3.
        for (std::int32_t k = 1; k <= E.Liste.Anzahl; ++k) {
            const std::int32_t nach = E.Kanten[k].Nach;
            // The range is tested first, because nach is then used as an index into Baum.
            if (nach >= 1 && nach <= n && E.Baum[nach] == baum)
                folge.push_back(nach);
        }
    }
    return folge;
}

std::string Folgetext(const TGraph& G, const std::vector<std::int32_t>& folge)
{
    std::string text;
    for (std::int32_t k : folge)
        text += (text.empty() ? "" : ", ") + Name(G, k);
    return text;
}

// The condition holds only if the program's own run gives exactly the wanted order. An order that
// cannot be read is refused with the reader's message before any command runs.
TBedingungspruefung PruefeReihenfolgebedingung(const TBedingung& b, const TGraph& G)
{
    const TGetippteFolge gewuenscht = LiesKnotenfolge(G, b.Folge);
    if (!gewuenscht.Meldung.empty())
        return Nicht(gewuenscht.Meldung);
    const TErgebnis E = FuehreAus(b.Befehl, G);
    const std::vector<std::int32_t> eigene = Besuchsfolge(G, E);
    if (eigene == gewuenscht.Knoten)
        return Erfuellt();
    std::string grund = std::string("„") + Befehlsname(b.Befehl) + (E.MitPlaetzen ? "“ ordnet " : "“ besucht ") +
                        (eigene.empty() ? std::string("keinen Knoten ein") : Folgetext(G, eigene)) + ".";
    // This second check only chooses the wording. An order that another choice among neighbours
    // would allow is still refused, but the reason then explains the program's choice instead of
    // naming the step that fails.
    const TReihenfolgepruefung moeglich = PruefeReihenfolge(b.Befehl, G, gewuenscht.Knoten);
    grund += " " + (moeglich.Moeglich ? std::string("Die gewünschte Reihenfolge wäre bei anderer Wahl unter "
                                                    "Nachbarn möglich, doch das Programm nimmt den, der in der "
                                                    "Knotenliste zuerst steht.")
                                      : moeglich.Text);
    return Nicht(grund);
}

TBedingungspruefung PruefeAbstaende(const TBedingung& b, const TGraph& G)
{
    // Conditions name nodes by their names, while the run needs a place in the node list; 0 means
    // that no node has the name.
    const std::int32_t start = ErsterKnoten(G, b.Start);
    if (start == 0)
        return Nicht("Der Graph hat noch keinen Knoten " + Name(b.Start) + ".");
    const TErgebnis E = FuehreAus(TBefehl::Dijkstra, G, start);
    std::string grund;
    // Every wrong distance adds its sentence, so one check reports all of them. If B should be 5
    // away from A but is 7, the reason reads "Dijkstra von A: B hat die Entfernung 7, nicht 5."
    for (const auto& [name, abstand] : b.Abstaende) {
        const std::int32_t k = ErsterKnoten(G, name);
        std::string satz;
        // The missing node must be ruled out first, since the other cases use k as an index. The
        // unreachable one comes next, so that the value standing for infinity is never printed as
        // a distance.
        if (k == 0)
            satz = "Der Graph hat noch keinen Knoten " + Name(name) + ".";
        else if (E.Abstand[k] >= Unendlich)
            satz = Name(name) + " ist von " + Name(b.Start) + " aus nicht erreichbar.";
        else if (E.Abstand[k] != abstand)
            satz = Name(name) + " hat die Entfernung " + IntToStr(E.Abstand[k]) + ", nicht " + IntToStr(abstand) + ".";
        if (!satz.empty())
            grund += (grund.empty() ? "Dijkstra von " + Name(b.Start) + ": " : " ") + satz;
    }
    // No sentence collected means that all distances agree.
    return Wenn(grund.empty(), grund);
}

} // namespace

// Counts the arcs into each node and takes away nodes that none enters until nothing changes; the
// graph is free of cycles if no node is left. An undirected edge counts as an arc each way, so a
// single one is already a cycle. An empty graph is free of cycles.
bool Kreisfrei(const TGraph& G)
{
    const std::int32_t n = GenutzteKnoten(G);
    std::array<std::int32_t, MaxKnoten + 1> hinein{};
    std::array<std::array<std::int32_t, MaxKnoten + 1>, MaxKnoten + 1> pfeile{};
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k) {
        const std::int32_t von = ErsterKnoten(G, G.Kanten[k].Von);
        const std::int32_t nach = ErsterKnoten(G, G.Kanten[k].Nach);
        if (von == 0 || nach == 0)
            continue;
        // Arcs are counted, not just marked: two parallel arcs add 2 to hinein, and taking the
        // start node away must subtract the same 2, or the target would never reach 0.
        ++pfeile[von][nach];
        ++hinein[nach];
        if (!G.Gerichtet) {
            ++pfeile[nach][von];
            ++hinein[von];
        }
    }
    // Take away nodes without an arc coming in; a cycle keeps its nodes.
    std::array<bool, MaxKnoten + 1> weg{};
    for (bool weiter = true; weiter;) {
        // One pass may not be enough. With the only arc from 2 to 1, the first pass skips node 1,
        // takes node 2 away and brings node 1 to 0; the second pass takes node 1, and the third
        // finds nothing and ends the loop.
        weiter = false;
        for (std::int32_t i = 1; i <= n; ++i) {
            if (weg[i] || hinein[i] != 0)
                continue;
            weg[i] = weiter = true;
            for (std::int32_t j = 1; j <= n; ++j)
                hinein[j] -= pfeile[i][j];
        }
    }
    // Nodes count from 1. Entry 0 is never set, so including it would make the answer false for
    // every graph.
    return std::all_of(weg.begin() + 1, weg.begin() + 1 + n, [](bool w) { return w; });
}

const char* Vergleichsname(TVergleich v)
{
    switch (v) {
    case TVergleich::Genau:
        return "genau";
    case TVergleich::Mindestens:
        return "mindestens";
    case TVergleich::Hoechstens:
        return "höchstens";
    }
    return "";
}

// Looks the kind up in Bedingungsquellen, where the first entry listing it wins. A kind that no
// entry lists gets Adjazenzliste.
TBefehl Pruefbefehl(TBedingungsart art)
{
    for (const TBedingungsquelle& q : Bedingungsquellen)
        if (std::find(q.Arten.begin(), q.Arten.end(), art) != q.Arten.end())
            return q.Befehl;
    return TBefehl::Adjazenzliste;
}

// Each text is the end of a subordinate clause with its verb last, such as "mindestens 4 Knoten
// hat", so it has to follow words that open such a clause.
std::string Bedingungstext(const TBedingung& b)
{
    const std::string zahl = std::string(Vergleichsname(b.Vergleich)) + " " + IntToStr(b.Zahl);
    switch (b.Art) {
    case TBedingungsart::Knotenzahl:
        return zahl + " Knoten hat";
    case TBedingungsart::Kantenzahl:
        return zahl + (b.Zahl == 1 ? " Kante hat" : " Kanten hat");
    case TBedingungsart::Gerichtet:
        return "gerichtet ist";
    case TBedingungsart::StarkZusammenhaengend:
        return "stark zusammenhängend ist (jeder Knoten erreicht jeden anderen längs der Pfeile)";
    case TBedingungsart::Kreisfrei:
        return "kreisfrei ist (kein Weg längs der Pfeile führt zu seinem Anfang zurück)";
    case TBedingungsart::Zusammenhaengend:
        return "zusammenhängt";
    case TBedingungsart::NichtZusammenhaengend:
        return "in mehrere Teile zerfällt";
    case TBedingungsart::Eulerkreis:
        return "einen Eulerkreis hat";
    case TBedingungsart::EulerwegOhneKreis:
        return "einen Eulerweg, aber keinen Eulerkreis hat";
    case TBedingungsart::KeinEulerweg:
        return "weder einen Eulerweg noch einen Eulerkreis hat";
    case TBedingungsart::Hamiltonkreis:
        return "einen Hamiltonkreis hat";
    case TBedingungsart::KeinHamiltonkreis:
        return "keinen Hamiltonkreis hat";
    case TBedingungsart::Reihenfolge:
        return std::string("bei „") + Befehlsname(b.Befehl) + "“ die Knoten in der Reihenfolge " + b.Folge +
               " besucht (Start beim ersten Knoten der Liste, Neubeginn beim ersten unbesuchten; unter Nachbarn "
               "zuerst der, der in der Knotenliste zuerst steht)";
    case TBedingungsart::Abstaende: {
        std::string liste;
        for (const auto& [name, abstand] : b.Abstaende)
            liste += (liste.empty() ? "" : ", ") + Name(name) + ": " + IntToStr(abstand);
        return "bei Dijkstra von " + Name(b.Start) + " aus diese Entfernungen ergibt: " + liste;
    }
    case TBedingungsart::Rundreiselaenge:
        return "eine kürzeste Rundreise der Länge " + zahl + " hat";
    case TBedingungsart::Spannbaumgewicht:
        return "zusammenhängt und einen minimalen Spannbaum mit dem Gewicht " + zahl + " hat";
    case TBedingungsart::SpannbaumEindeutig:
        return "zusammenhängt und genau einen minimalen Spannbaum hat";
    case TBedingungsart::Bipartit:
        return "bipartit ist";
    case TBedingungsart::NichtBipartit:
        return "nicht bipartit ist";
    case TBedingungsart::Farbenzahl:
        return zahl + " Farben braucht (chromatische Zahl)";
    }
    return "";
}

// Each case takes its verdict from fields of the result and its reason from the result's text or
// facts. Where two kinds are opposites, they share one run and differ only in the answer they
// want.
TBedingungspruefung Pruefe(const TBedingung& b, const TGraph& G)
{
    const std::int32_t n = GenutzteKnoten(G);
    // An order can be asked of different commands, so that condition carries its own; for the
    // other kinds the command follows from the kind.
    const TBefehl befehl = b.Art == TBedingungsart::Reihenfolge ? b.Befehl : Pruefbefehl(b.Art);
    switch (b.Art) {
    case TBedingungsart::Knotenzahl:
        return Wenn(Vergleiche(b.Vergleich, n, b.Zahl), "Der Graph hat " + Anzahl(n, "Knoten", "Knoten") + ".");
    case TBedingungsart::Kantenzahl: {
        const std::int32_t m = GenutzteKanten(G);
        return Wenn(Vergleiche(b.Vergleich, m, b.Zahl), "Der Graph hat " + Anzahl(m, "Kante", "Kanten") + ".");
    }
    case TBedingungsart::Gerichtet:
        return Wenn(G.Gerichtet, "Der Graph ist ungerichtet.");
    case TBedingungsart::StarkZusammenhaengend:
        if (!G.Gerichtet)
            return Nicht("Der Graph ist ungerichtet.");
        return Wenn(StarkZusammenhaengend(G), ErsteZeile(Zeile(FaktenGerichtet(G), "Der Graph ist")));
    case TBedingungsart::Kreisfrei:
        if (!G.Gerichtet)
            return Nicht("Der Graph ist ungerichtet.");
        return Wenn(Kreisfrei(G), "Längs der Pfeile gibt es noch einen Kreis.");
    case TBedingungsart::Zusammenhaengend:
    case TBedingungsart::NichtZusammenhaengend: {
        const TErgebnis E = FuehreAus(befehl, G);
        // An empty graph does not count as connected, so it meets NichtZusammenhaengend.
        const bool zusammen = n >= 1 && E.Baeume == 1;
        const bool gewollt = b.Art == TBedingungsart::Zusammenhaengend;
        return Wenn(zusammen == gewollt, zusammen ? Utf8(E.Text) : Mit(Utf8(E.Text), ErsteZeile(E.Fakten)));
    }
    case TBedingungsart::Eulerkreis:
    case TBedingungsart::EulerwegOhneKreis:
    case TBedingungsart::KeinEulerweg: {
        const TErgebnis E = FuehreAus(befehl, G);
        const bool weg = E.ListeGezeigt;
        // A trail is closed if its last edge ends where its first began: 1-2, 2-3, 3-1 is a
        // circuit, 1-2, 2-3 is not. An empty list counts as closed and must be tested first,
        // because there is no first or last edge to compare. Exactly one of the three kinds holds
        // for any graph.
        const bool kreis = weg && (E.Liste.Anzahl == 0 ||
                                   E.Liste.Kanten[1].Von == E.Liste.Kanten[E.Liste.Anzahl].Nach);
        const std::string fakten = ErsteZeile(E.Fakten);
        if (b.Art == TBedingungsart::Eulerkreis)
            return Wenn(kreis, (weg ? "Noch kein Eulerkreis, nur ein Eulerweg: " : "Noch kein Eulerkreis: ") + fakten);
        if (b.Art == TBedingungsart::EulerwegOhneKreis)
            return Wenn(weg && !kreis, (kreis ? "Der Eulerweg ist noch geschlossen: " : "Noch kein Eulerweg: ") + fakten);
        return Wenn(!weg, (kreis ? "Es gibt einen Eulerkreis: " : "Es gibt einen Eulerweg: ") + fakten);
    }
    case TBedingungsart::Hamiltonkreis:
    case TBedingungsart::KeinHamiltonkreis: {
        const TErgebnis E = FuehreAus(befehl, G);
        const bool gewollt = b.Art == TBedingungsart::Hamiltonkreis;
        // The sentence is chosen by what the run found, not by what was wanted: if a circuit was
        // found though none should exist, the reason shows that circuit.
        const std::string satz = E.ListeGezeigt ? "Hamiltonkreis: " + Utf8(E.Text) + "."
                                                : Mit(Utf8(E.Text) + ".", ErsteZeile(E.Fakten));
        return Wenn(E.ListeGezeigt == gewollt, satz);
    }
    case TBedingungsart::Reihenfolge:
        return PruefeReihenfolgebedingung(b, G);
    case TBedingungsart::Abstaende:
        return PruefeAbstaende(b, G);
    case TBedingungsart::Rundreiselaenge: {
        const TErgebnis E = FuehreAus(befehl, G);
        // Without a round trip there is no length to compare, so even "höchstens" is not met. This
        // also guards the access to *E.Laenge below.
        if (!E.ListeGezeigt || !E.Laenge)
            return Nicht(Mit(Utf8(E.Text) + ".", ErsteZeile(E.Fakten)));
        return Wenn(Vergleiche(b.Vergleich, *E.Laenge, b.Zahl),
                    "Die kürzeste Rundreise hat die Länge " + IntToStr(*E.Laenge) + ": " + Utf8(E.Text) + ".");
    }
    case TBedingungsart::Spannbaumgewicht:
    case TBedingungsart::SpannbaumEindeutig: {
        const TErgebnis E = FuehreAus(befehl, G);
        // More than one tree means a forest, whose weight is not that of a spanning tree. Both
        // kinds therefore fail here before the weight is read or other trees are looked for.
        if (n == 0 || !E.Gewicht || E.Baeume != 1)
            return Nicht(ErsteZeile(E.Fakten));
        if (b.Art == TBedingungsart::Spannbaumgewicht)
            return Wenn(Vergleiche(b.Vergleich, *E.Gewicht, b.Zahl), ErsteZeile(E.Fakten));
        return Wenn(!MehrereMinimaleSpannbaeume(G), Zeile(E.Fakten, "Es gibt mehrere"));
    }
    case TBedingungsart::Bipartit:
    case TBedingungsart::NichtBipartit: {
        const TErgebnis E = FuehreAus(befehl, G);
        // An empty graph has no two sides to show.
        const bool bipartit = n >= 1 && E.Text != NichtBipartit;
        const bool gewollt = b.Art == TBedingungsart::Bipartit;
        return Wenn(bipartit == gewollt,
                    bipartit ? Utf8(E.Text) : Zeile(E.Fakten, "Kreis ungerader"));
    }
    case TBedingungsart::Farbenzahl: {
        const TErgebnis E = FuehreAus(befehl, G);
        // Without a colouring, Farben is not compared, and the command's own text gives the
        // reason.
        if (!E.MitFarben)
            return Nicht(Utf8(E.Text));
        return Wenn(Vergleiche(b.Vergleich, E.Farben, b.Zahl), ErsteZeile(E.Fakten));
    }
    }
    // Reached only by a value outside the listed kinds, which counts as not fulfilled and has no
    // reason to show.
    return Nicht("");
}
