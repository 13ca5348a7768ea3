#include "graph/bild/Schritthervorhebung.h"

#include "graph/befehle/Befehle.h"
#include "graph/modell/Grundtexte.h"
#include "rtl/Convert.h"

namespace {

// The recursive search's callers wait on its call stack; the nodes before
// the end of a round trip's path have been visited on the way.
TKnotenzustand Fuellung(const TBefehlsart& art, TKnotenphase phase)
{
    switch (phase) {
    case TKnotenphase::Unbesucht:
        return TKnotenzustand::Normal;
    case TKnotenphase::Wartend:
        return TKnotenzustand::Wartend;
    case TKnotenphase::Aufgerufen:
        return art.AufrufeWarten ? TKnotenzustand::Wartend : TKnotenzustand::Besucht;
    case TKnotenphase::Besucht:
    case TKnotenphase::Aktuell:
        return TKnotenzustand::Besucht;
    case TKnotenphase::Fertig:
        return TKnotenzustand::Fertig;
    }
    return TKnotenzustand::Normal;
}

// Where the result would put its start ring.
std::int32_t Startknoten(const TBefehlsart& art, const TSchritt& S, const TAblauf& A)
{
    switch (art.Startring) {
    case TStartring::Keiner:
        return 0;
    case TStartring::Knoten1:
        return 1;
    case TStartring::Start:
        return A.Start();
    case TStartring::Wegbeginn:
        return S.Kanten.Anzahl > 0 ? S.Kanten.Eintrag[1].Von : S.Aktuell;
    }
    return 0;
}

// What the value beside a node means; none without values. The sides and
// the parts show as colours, numbered as a colouring's are.
const char* Knotenwertwort(TKnotenwert wert)
{
    switch (wert) {
    case TKnotenwert::Keiner:
        return nullptr;
    case TKnotenwert::Entfernung:
        return Entfernungswort;
    case TKnotenwert::Grad:
        return Gradwort;
    case TKnotenwert::Farbe:
    case TKnotenwert::Seite:
    case TKnotenwert::Teil:
        return Farbwort;
    case TKnotenwert::Platz:
        return Platzwort;
    }
    return nullptr;
}

} // namespace

THervorhebung HervorhebungAus(const TSchritt& S, const TAblauf& A)
{
    const TGraph& G = A.Graph();
    const std::int32_t n = GenutzteKnoten(G);
    const auto gueltig = [n](std::int32_t i) { return i >= 1 && i <= n; };
    const TBefehlsart& art = Befehlsart(S.Befehl);
    THervorhebung H;
    if (const char* wort = Knotenwertwort(art.Knotenwert))
        H.Knotenwerte = wort;
    if (S.Behaelterwort)
        H.Knotennummern = S.Behaelterwort;
    for (std::int32_t i = 1; i <= n; ++i) {
        TKnotenmarke& m = H.Knoten[i];
        m.Zustand = Fuellung(art, S.Knoten[i]);
        // The node a Dijkstra pass picks is final at once, and so is the
        // degree of the node being counted.
        if (art.Knotenwert == TKnotenwert::Entfernung) {
            m.Wert = Entfernung(S.Dijkstra.Tabelle[i].Abstand);
            if (S.Dijkstra.Tabelle[i].Fertig)
                m.Zustand = TKnotenzustand::Fertig;
        }
        if (art.Knotenwert == TKnotenwert::Grad && i <= S.Gezaehlt) {
            m.Wert = "Grad " + rtl::IntToStr(S.Grad[i]);
            m.Zustand = IstUngerade(S.Grad[i]) ? TKnotenzustand::Markiert : TKnotenzustand::Fertig;
        }
        // A colour shows as the result shows it, the number beside it.
        const std::int32_t farbe = art.Knotenwert == TKnotenwert::Farbe   ? S.Faerbung.Farbe[i]
                                   : art.Knotenwert == TKnotenwert::Seite ? S.Struktur.Seite[i]
                                   : art.Knotenwert == TKnotenwert::Teil  ? S.Struktur.Teil[i]
                                                                          : 0;
        if (farbe > 0) {
            m.Farbe = farbe;
            m.Wert = rtl::IntToStr(farbe);
        }
    }
    if (art.Knotenwert == TKnotenwert::Platz)
        for (std::int32_t k = 1; k <= S.Ordnung.Reihenfolge.Anzahl; ++k)
            if (gueltig(S.Ordnung.Reihenfolge.Eintrag[k]))
                H.Knoten[S.Ordnung.Reihenfolge.Eintrag[k]].Wert = rtl::IntToStr(k);
    // The numbers are the places in the panel's list: 1 is the front.
    for (std::int32_t k = 1; k <= S.Behaelter.Anzahl; ++k)
        if (gueltig(S.Behaelter.Eintrag[k]))
            H.Knoten[S.Behaelter.Eintrag[k]].Nummer = k;
    if (gueltig(S.Aktuell))
        H.Knoten[S.Aktuell].Aktuell = true;
    if (const std::int32_t start = Startknoten(art, S, A); gueltig(start))
        H.Knoten[start].Start = true;

    // Dijkstra's tree has no order, as in its result.
    const bool nummeriert = art.Nummeriert;
    for (std::int32_t i = 1; i <= S.Kanten.Anzahl; ++i) {
        const TErgebniskante& k = S.Kanten.Eintrag[i];
        if (k.Kante != 0)
            H.Kanten.push_back({k.Kante, k.Von, k.Nach, TKantenzustand::Gewaehlt, nummeriert ? i : 0});
    }
    if (S.Schrittkante.Kante != 0)
        H.Kanten.push_back(
            {S.Schrittkante.Kante, S.Schrittkante.Von, S.Schrittkante.Nach, TKantenzustand::Aktuell, 0});

    H.Unterschrift = std::string(art.Name) + ", " + Schrittangabe(S.Nummer, A.Letzter());
    return H;
}

std::string Schrittangabe(TSchrittnummer k, TSchrittnummer letzter)
{
    return "Schritt " + rtl::IntToStr(k) + " von " + rtl::IntToStr(letzter);
}
