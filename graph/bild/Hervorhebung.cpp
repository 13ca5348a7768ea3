#include "graph/bild/Hervorhebung.h"

#include "graph/befehle/Befehle.h"
#include "graph/modell/Grundtexte.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"

#include <utility>

namespace {

using rtl::IntToStr;

std::string Knotenname(const TGraph& G, std::int32_t i)
{
    return "„" + Anzeigename(G.Knoten[i]) + "“";
}

void Grade(const TErgebnis& E, const TGraph& G, THervorhebung& H)
{
    std::string ungerade;
    // Only the nodes in use; the arrays reach up to MaxKnoten, and the rest keeps its default
    // marks.
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        H.Knoten[i].Wert = "Grad " + IntToStr(E.Grad[i]);
        if (E.Grad[i] % 2 != 0) {
            H.Knoten[i].Zustand = TKnotenzustand::Markiert;
            ungerade += (ungerade.empty() ? "" : ", ") + Knotenname(G, i);
        }
    }
    H.Unterschrift = rtl::AnsiToUtf8(E.Text);
    H.Knotenwerte = Gradwort;
    if (!ungerade.empty())
        H.Unterschrift += " Ungerader Grad: " + ungerade + ".";
}

void Abstaende(const TErgebnis& E, const TGraph& G, THervorhebung& H)
{
    bool unerreicht = false;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        // Unendlich or more means that no way leads to the node; the sign stands in for the
        // number, and the caption explains it only if it occurs.
        if (E.Abstand[i] >= Unendlich) {
            H.Knoten[i].Wert = "∞";
            unerreicht = true;
        } else {
            H.Knoten[i].Wert = IntToStr(E.Abstand[i]);
        }
    }
    H.Knotenwerte = Entfernungswort;
    H.Unterschrift += ", an jedem Knoten sein Abstand";
    if (unerreicht)
        H.Unterschrift += " (∞: nicht erreichbar)";
}

// Each node's colour, its number beside it.
void Farben(const TErgebnis& E, const TGraph& G, const char* ergebnisname, THervorhebung& H)
{
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        if (E.Farbe[i] <= 0)
            continue;
        H.Knoten[i].Farbe = E.Farbe[i];
        H.Knoten[i].Wert = IntToStr(E.Farbe[i]);
    }
    H.Knotenwerte = Farbwort;
    H.Unterschrift = std::string(ergebnisname) + ": " + Anzahl(E.Farben, "Farbe", "Farben")
                     + ", an jedem Knoten seine Nummer";
}

// The topological sorting: each node's place, and a cycle's arcs.
void Plaetze(const TErgebnis& E, const TGraph& G, const char* ergebnisname, THervorhebung& H)
{
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        if (E.Platz[i] > 0)
            H.Knoten[i].Wert = IntToStr(E.Platz[i]);
    H.Knotenwerte = Platzwort;
    for (std::int32_t i = 1; i <= E.Liste.Anzahl; ++i)
        if (E.Kanten[i].Kante != 0)
            H.Kanten.push_back({E.Kanten[i].Kante, E.Kanten[i].Von, E.Kanten[i].Nach, TKantenzustand::Gewaehlt, 0});
    H.Unterschrift = std::string(ergebnisname) +
                     (E.Liste.Anzahl > 0 ? ": keine, der Kreis ist markiert; an den Knoten davor ihr Platz"
                                         : ", an jedem Knoten sein Platz in der Reihenfolge");
}

// "keine Kante", "1 Kante", "5 Kanten in nummerierter Reihenfolge".
std::string Kantenzahl(std::int32_t kanten)
{
    return kanten == 0 ? "keine Kante" : kanten == 1 ? "1 Kante" : IntToStr(kanten) + " Kanten in nummerierter Reihenfolge";
}

// The tree, or where the graph falls apart the forest, with its weight
// first: a caption too long for its line is cut at the end.
std::string Spannbaum(const TErgebnis& E, const TGraph& G, std::int32_t kanten, bool mitStart)
{
    // More than one tree makes it a forest. Its caption names the command in place of the result
    // and leaves out the start, which would fit only one of the trees. Three trees with 5 edges
    // and weight 12 end in "Gesamtgewicht 12: 3 Bäume, 5 Kanten in nummerierter Reihenfolge".
    const bool wald = E.Baeume > 1;
    std::string text = wald ? std::string("Minimaler Spannwald nach ") + Befehlsname(E.Befehl)
                            : std::string(Befehlsart(E.Befehl).Ergebnisname);
    if (mitStart && !wald)
        text += " ab " + Knotenname(G, E.Start);
    // E.Gewicht must hold a value here; the caller checks that before the call.
    text += ", Gesamtgewicht " + IntToStr(*E.Gewicht) + ": ";
    if (wald)
        text += IntToStr(E.Baeume) + " Bäume, ";
    return text + Kantenzahl(kanten);
}

} // namespace

THervorhebung HervorhebungAus(const TErgebnis& E, const TGraph& G)
{
    THervorhebung H;
    // A view of the graph such as the adjacency list puts no result in it.
    const char* ergebnisname = Befehlsart(E.Befehl).Ergebnisname;
    if (ergebnisname == nullptr)
        return H;
    if (E.MitGraden) {
        Grade(E, G, H);
        return H;
    }
    if (E.MitPlaetzen) {
        Plaetze(E, G, ergebnisname, H);
        return H;
    }
    if (E.MitFarben) {
        Farben(E, G, ergebnisname, H);
        // The parts and the two sides show their search's tree, or the odd
        // cycle, as well, under the caption of a walk.
        if (E.Liste.Anzahl == 0)
            return H;
    }
    if (!BildZeigtListe(E)) {
        H.Unterschrift = rtl::AnsiToUtf8(E.Text);
        return H;
    }

    // A walk or a tree: its edges, in order where the order means something.
    std::int32_t kanten = 0;
    for (std::int32_t i = 1; i <= E.Liste.Anzahl; ++i) {
        const TErgebniskante& k = E.Kanten[i];
        if (k.Kante == 0)
            continue;
        ++kanten;
        H.Kanten.push_back({k.Kante, k.Von, k.Nach, TKantenzustand::Gewaehlt, E.MitAbstaenden ? 0 : i});
    }
    const bool mitStart = E.Start >= 1 && E.Start <= GenutzteKnoten(G);
    if (mitStart)
        H.Knoten[E.Start].Start = true;

    if (E.Gewicht) {
        H.Unterschrift = Spannbaum(E, G, kanten, mitStart);
        return H;
    }
    H.Unterschrift = ergebnisname;
    if (!mitStart) {
        H.Unterschrift += ": kein Knoten";
        return H;
    }
    H.Unterschrift += " ab " + Knotenname(G, E.Start);
    if (E.MitAbstaenden) {
        Abstaende(E, G, H);
    } else if (E.Laenge) {
        H.Unterschrift += ", Gesamtlänge " + IntToStr(*E.Laenge);
    } else {
        H.Unterschrift += ": " + Kantenzahl(kanten);
        if (E.Baeume > 1)
            H.Unterschrift += ", " + IntToStr(E.Baeume) + " Bäume";
    }
    return H;
}

THervorhebung FehlerHervorhebung(std::string meldung)
{
    THervorhebung H;
    H.Unterschrift = std::move(meldung);
    return H;
}
