#include "graph/bild/Zeichnung.h"

#include "graph/modell/Grundtexte.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <utility>

namespace {

// The drawn nodes that carry a name.
std::vector<std::int32_t> Traeger(const TZeichnung& Z, char name)
{
    std::vector<std::int32_t> traeger;
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i)
        if (Z.Knoten[i].Name == name)
            traeger.push_back(i);
    return traeger;
}

} // namespace

TZeichnung Bildgraph(const TGraph& G)
{
    TZeichnung Z;
    Z.Gerichtet = G.Gerichtet;
    const std::int32_t knoten = GenutzteKnoten(G);
    const std::int32_t kanten = GenutzteKanten(G);
    for (std::int32_t i = 1; i <= knoten; ++i)
        Z.Knoten[i] = {G.Knoten[i], Anzeigename(G.Knoten[i]), i, {}, {}, {}};
    Z.KnotenAnzahl = knoten;
    for (std::int32_t k = 1; k <= kanten; ++k) {
        for (char name : {G.Kanten[k].Von, G.Kanten[k].Nach}) {
            if (Traeger(Z, name).empty()) {
                ++Z.KnotenAnzahl;
                Z.Knoten[Z.KnotenAnzahl] = {name, Anzeigename(name), 0, {}, {}, {}};
            }
        }
    }

    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> parallelen;
    for (std::int32_t k = 1; k <= kanten; ++k) {
        const TKante& kante = G.Kanten[k];
        const auto von = Traeger(Z, kante.Von), nach = Traeger(Z, kante.Nach);
        // Each pair once, also where the two names are one; an arc keeps
        // its way.
        std::vector<std::pair<std::int32_t, std::int32_t>> paare;
        for (std::int32_t a : von)
            for (std::int32_t b : nach)
                paare.emplace_back(G.Gerichtet ? a : std::min(a, b), G.Gerichtet ? b : std::max(a, b));
        std::sort(paare.begin(), paare.end());
        paare.erase(std::unique(paare.begin(), paare.end()), paare.end());
        for (const auto& [a, b] : paare) {
            TBildkante linie;
            linie.Kante = k;
            linie.Von = a;
            linie.Nach = b;
            linie.Art = Kantenart(kante.Gewicht);
            linie.Parallele = parallelen[{a, b}]++;
            linie.Gewicht = rtl::IntToStr(kante.Gewicht);
            Z.Kanten.push_back(std::move(linie));
        }
    }
    for (TBildkante& linie : Z.Kanten) {
        linie.Parallelen = parallelen[{linie.Von, linie.Nach}];
        if (!linie.Schleife())
            if (const auto gegen = parallelen.find({linie.Nach, linie.Von}); gegen != parallelen.end())
                linie.Gegenlaeufige = gegen->second;
    }
    return Z;
}

namespace {

// The line a mark names: of edge k's lines the one between its two ends,
// where an end of node number 0 is the placeholder.
TBildkante* Gezeichnet(TZeichnung& Z, const TKantenmarke& m)
{
    const auto passt = [&](std::int32_t drawn, std::int32_t knoten) {
        return knoten == 0 ? Z.Knoten[drawn].Knoten == 0 : drawn == knoten;
    };
    TBildkante* gegen = nullptr;
    for (TBildkante& linie : Z.Kanten) {
        if (linie.Kante != m.Kante)
            continue;
        if (passt(linie.Von, m.Von) && passt(linie.Nach, m.Nach))
            return &linie;
        // A command that reads arcs as edges may name one against its way;
        // where the arc is drawn both ways, at a name given twice, the
        // line its own way goes first.
        if (!gegen && passt(linie.Von, m.Nach) && passt(linie.Nach, m.Von))
            gegen = &linie;
    }
    return gegen;
}

void Markiere(TZeichnung& Z, const THervorhebung& H)
{
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i)
        if (Z.Knoten[i].Knoten != 0)
            Z.Knoten[i].Marke = H.Knoten[Z.Knoten[i].Knoten];
    for (const TKantenmarke& m : H.Kanten) {
        TBildkante* linie = m.Kante >= 1 ? Gezeichnet(Z, m) : nullptr;
        if (!linie)
            continue;
        // What is looked at now shows over what was chosen.
        if (!linie->Markiert || m.Zustand == TKantenzustand::Aktuell)
            linie->Zustand = m.Zustand;
        linie->Markiert = true;
        if (m.Nummer > 0)
            linie->Nummern.push_back({m.Nummer, {}});
    }
    Z.Unterschrift = H.Unterschrift;
    Z.Knotennummern = H.Knotennummern;
    Z.Knotenwerte = H.Knotenwerte;
}

// The direction from the middle of the drawn nodes to p; up where p is
// about the middle.
TPunkt VonDerMitte(const TZeichnung& Z, TPunkt p)
{
    TPunkt schwerpunkt;
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i)
        schwerpunkt = schwerpunkt + Z.Knoten[i].Ort * (1.0 / Z.KnotenAnzahl);
    const TPunkt weg = p - schwerpunkt;
    return Laenge(weg) > 1 ? Richtung(weg) : TPunkt{0, -1};
}

// Where the loops of node i go: into the widest gap between its other
// edges, or away from the middle of the picture when it has none.
TPunkt Schleifenrichtung(const TZeichnung& Z, std::int32_t i)
{
    const TPunkt p = Z.Knoten[i].Ort;
    std::vector<double> winkel;
    for (const TBildkante& linie : Z.Kanten) {
        if (linie.Schleife() || (linie.Von != i && linie.Nach != i))
            continue;
        const TPunkt d = Z.Knoten[linie.Von == i ? linie.Nach : linie.Von].Ort - p;
        if (Laenge(d) > 0)
            winkel.push_back(std::atan2(d.Y, d.X));
    }
    if (winkel.empty())
        return VonDerMitte(Z, p);
    std::sort(winkel.begin(), winkel.end());
    double bester = winkel.front() + 2 * std::numbers::pi - winkel.back();
    double mitte = winkel.back() + bester / 2;
    for (std::size_t n = 1; n < winkel.size(); ++n) {
        if (winkel[n] - winkel[n - 1] > bester + 1e-9) {
            bester = winkel[n] - winkel[n - 1];
            mitte = winkel[n - 1] + bester / 2;
        }
    }
    return {std::cos(mitte), std::sin(mitte)};
}

// A loop at p going out in the direction richtung; several loops at one
// node nest, each a little wider.
TKurve Schleifenkurve(TPunkt p, TPunkt richtung, const TBildkante& linie, double kreisradius)
{
    const double weite = 4.8 * kreisradius
                         + linie.Parallele * std::min(1.25 * kreisradius, 8 * kreisradius / linie.Parallelen);
    constexpr double Oeffnung = 0.8;
    return {p, p + Gedreht(richtung, -Oeffnung) * weite, p + Gedreht(richtung, Oeffnung) * weite, p};
}

// A loop's weight beyond its far end, where it hides nothing of the loop.
TRechteck Jenseits(const TKurve& schleife, const TRechteck& groesse)
{
    const TPunkt aussen = Richtung((schleife.C1 + schleife.C2) * 0.5 - schleife.A);
    const double reichweite = Reichweite(groesse, aussen);
    return {Kurvenpunkt(schleife, 0.5) + aussen * (reichweite + 4), groesse.HalbeBreite, groesse.HalbeHoehe};
}

bool ImQuadrat(const TRechteck& r)
{
    return r.Mitte.X - r.HalbeBreite >= 0 && r.Mitte.X + r.HalbeBreite <= Bildseite && r.Mitte.Y - r.HalbeHoehe >= 0
           && r.Mitte.Y + r.HalbeHoehe <= Bildseite;
}

// Whether the loops of node i, going out in the direction richtung, stay
// inside the square with their lines and heads; mitSchildern, also with
// room for the numbered circles all along them and for their weights beyond
// their far ends.
bool HatRaum(const TZeichnung& Z, std::int32_t i, TPunkt richtung, bool mitSchildern)
{
    const double radius = Nummernradius * Z.Schriftmass;
    // An arrowhead's corners stand beside a point of its curve.
    const double breite
        = Z.Gerichtet ? HalbePfeilbreite(Pfeillaenge(MarkierteLinienbreite, Z.Knotenmass)) : HalbeLinienbreite;
    for (const TBildkante& linie : Z.Kanten) {
        if (!linie.Schleife() || linie.Von != i)
            continue;
        const TKurve k = Schleifenkurve(Z.Knoten[i].Ort, richtung, linie, Z.Kreisradius());
        TRechteck umriss = Kurvenumriss(k);
        const double rand = mitSchildern && !linie.Nummern.empty() ? std::max(breite, radius) : breite;
        umriss.HalbeBreite += rand;
        umriss.HalbeHoehe += rand;
        if (!ImQuadrat(umriss))
            return false;
        if (mitSchildern && !ImQuadrat(Jenseits(k, Etikettfeld({}, linie.Gewicht, Gewichtsschrift * Z.Schriftmass))))
            return false;
    }
    return true;
}

// Where the loops of node i go: the way richtung where their lines have
// room there. Else they turn from it by as little as gives them room, with
// their labels where that can be; labels that find no room at a loop move
// inward.
TPunkt Eingepasst(const TZeichnung& Z, std::int32_t i, TPunkt richtung)
{
    if (HatRaum(Z, i, richtung, false))
        return richtung;
    constexpr int Schritte = 64;
    for (const bool mitSchildern : {true, false}) {
        for (int n = 1; n < Schritte; ++n) {
            const TPunkt gedreht = Gedreht(richtung, 2 * std::numbers::pi / Schritte * ((n + 1) / 2) * (n % 2 == 1 ? 1 : -1));
            if (HatRaum(Z, i, gedreht, mitSchildern))
                return gedreht;
        }
    }
    return richtung;
}

void Kurven(TZeichnung& Z)
{
    std::map<std::int32_t, TPunkt> schleifen;
    for (TBildkante& linie : Z.Kanten) {
        const TPunkt p = Z.Knoten[linie.Von].Ort, q = Z.Knoten[linie.Nach].Ort;
        if (linie.Schleife()) {
            auto richtung = schleifen.find(linie.Von);
            if (richtung == schleifen.end())
                richtung = schleifen.emplace(linie.Von, Eingepasst(Z, linie.Von, Schleifenrichtung(Z, linie.Von))).first;
            linie.Kurve = Schleifenkurve(p, richtung->second, linie, Z.Kreisradius());
            continue;
        }
        const TPunkt d = q - p;
        const double abstand
            = std::min(1.6 * Z.Kreisradius(), 0.8 * Laenge(d) / (linie.Parallelen + linie.Gegenlaeufige));
        // Measured from the first drawn node to the second: arcs both ways
        // bow apart, those from the first at +1/2, +3/2, ..., the others at
        // -1/2, -3/2, ...
        const std::int32_t g = linie.Parallele;
        const bool umgekehrt = linie.Von > linie.Nach;
        // 0, +1, -1, +2, ... for an odd count; +1/2, -1/2, +3/2, ... for an even one.
        const double stufe = linie.Gegenlaeufige > 0 ? (g + 0.5) * (umgekehrt ? -1.0 : 1.0)
                             : linie.Parallelen % 2 == 1 ? (g + 1) / 2 * (g % 2 == 1 ? 1.0 : -1.0)
                                                         : (g / 2 + 0.5) * (g % 2 == 0 ? 1.0 : -1.0);
        const TPunkt a = umgekehrt ? q : p, b = umgekehrt ? p : q;
        // A quadratic curve with its control at twice the bow, as a cubic one.
        const TPunkt s = (a + b) * 0.5 + Quer(Richtung(b - a)) * (2 * stufe * abstand);
        linie.Kurve = {a, a + (s - a) * (2.0 / 3), b + (s - b) * (2.0 / 3), b};
        if (umgekehrt)
            linie.Kurve = {linie.Kurve.B, linie.Kurve.C2, linie.Kurve.C1, linie.Kurve.A};
    }
}

// Going back along k from the parameter bis, where it is inside the circle
// of radius r around c, the parameter where it leaves the circle; none
// where it stays inside.
std::optional<double> Austritt(const TKurve& k, double bis, TPunkt c, double r)
{
    constexpr int Schritte = 64;
    double innen = bis;
    for (int n = 1; n <= Schritte; ++n) {
        double aussen = bis * (1 - static_cast<double>(n) / Schritte);
        if (Laenge(Kurvenpunkt(k, aussen) - c) < r) {
            innen = aussen;
            continue;
        }
        for (int halbiert = 0; halbiert < 40; ++halbiert) {
            const double t = (innen + aussen) / 2;
            (Laenge(Kurvenpunkt(k, t) - c) < r ? innen : aussen) = t;
        }
        return aussen;
    }
    return std::nullopt;
}

// Each arc's head where its curve meets the target's rim, pointing along
// the curve's last stretch.
void Pfeile(TZeichnung& Z)
{
    for (TBildkante& linie : Z.Kanten) {
        const TBildknoten& ziel = Z.Knoten[linie.Nach];
        const TKurve& k = linie.Kurve;
        // A straight line between overlapping circles is not drawn.
        if (!linie.Schleife() && Laenge(k.B - k.A) <= 2 * Z.Kreisradius())
            continue;
        const double laenge = Pfeillaenge(linie.Markiert ? MarkierteLinienbreite : Linienbreite, Z.Knotenmass);
        const auto spitze = Austritt(k, 1, ziel.Ort, Umrissradius(ziel, Z.Kreisradius()));
        if (!spitze)
            continue;
        const TPunkt tip = Kurvenpunkt(k, *spitze);
        const auto basis = Austritt(k, *spitze, tip, laenge);
        const auto ansatz = Austritt(k, *spitze, tip, 0.6 * laenge);
        if (!basis || !ansatz)
            continue;
        const TPunkt achse = Richtung(tip - Kurvenpunkt(k, *basis));
        const TPunkt mitte = tip - achse * laenge, quer = Quer(achse) * HalbePfeilbreite(laenge);
        linie.Pfeil = TPfeilspitze{tip, mitte - quer, mitte + quer, *ansatz};
    }
}

constexpr int Kurvenstuecke = 16;

// Finds for each label the place that covers the least: no node, no other
// label, and as few other lines as it can.
class TPlatzsuche {
public:
    explicit TPlatzsuche(const TZeichnung& Z) : Z_(Z)
    {
        // Beyond a few hundred lines the search would take too long; labels
        // then keep their first place.
        mitLinien_ = Z.Kanten.size() <= 400;
        if (!mitLinien_)
            return;
        for (const TBildkante& linie : Z.Kanten) {
            std::vector<TPunkt> punkte;
            // The middle one of parallel lines is straight: its ends say all.
            const bool gerade = !linie.Schleife() && linie.Parallelen % 2 == 1 && linie.Parallele == 0
                                && linie.Gegenlaeufige == 0;
            const int stuecke = gerade ? 1 : Kurvenstuecke;
            for (int s = 0; s <= stuecke; ++s)
                punkte.push_back(Kurvenpunkt(linie.Kurve, static_cast<double>(s) / stuecke));
            rahmen_.push_back(Umriss(punkte));
            punkte_.push_back(std::move(punkte));
            // Labels keep off the arrowheads, which tell the arcs' ways.
            if (linie.Pfeil)
                belegt_.push_back(Umriss({linie.Pfeil->Spitze, linie.Pfeil->Links, linie.Pfeil->Rechts}));
        }
    }

    bool Suchen() const { return mitLinien_; }

    // The cost of a box; eigene is the line it belongs to, or -1. Counting
    // stops once it reaches grenze.
    double Kosten(const TRechteck& r, std::ptrdiff_t eigene, double grenze) const
    {
        double kosten = 0;
        for (std::int32_t i = 1; i <= Z_.KnotenAnzahl; ++i)
            if (Ueberlappen(r, Z_.Knoten[i].Ort, Z_.Kreisradius() + 3))
                kosten += 1000;
        for (const TRechteck& belegt : belegt_)
            if (Ueberlappen(r, belegt))
                kosten += 300;
        for (std::size_t j = 0; j < punkte_.size() && kosten < grenze; ++j) {
            if (static_cast<std::ptrdiff_t>(j) == eigene || !Ueberlappen(r, rahmen_[j]))
                continue;
            const std::vector<TPunkt>& punkte = punkte_[j];
            for (std::size_t s = 0; s + 1 < punkte.size(); ++s) {
                if (Schneidet(r, punkte[s], punkte[s + 1])) {
                    kosten += 10;
                    break;
                }
            }
        }
        return kosten;
    }

    void Belege(const TRechteck& r) { belegt_.push_back(r); }

private:
    const TZeichnung& Z_;
    bool mitLinien_ = true;
    std::vector<std::vector<TPunkt>> punkte_;
    std::vector<TRechteck> rahmen_;
    std::vector<TRechteck> belegt_;
};

// r moved the shortest way that puts it wholly inside the square.
TRechteck Eingerueckt(TRechteck r)
{
    const auto eng = [](double mitte, double halbe) {
        return 2 * halbe >= Bildseite ? Bildseite / 2 : std::clamp(mitte, halbe, Bildseite - halbe);
    };
    r.Mitte = {eng(r.Mitte.X, r.HalbeBreite), eng(r.Mitte.Y, r.HalbeHoehe)};
    return r;
}

// Of the candidate places, the cheapest; the earlier of equal ones. Every
// place lies inside the square: one beyond its edge is moved inward and
// taken only where every place that needs no moving covers much.
// The place taken keeps luft free around it from the labels placed later.
template <class Kandidat>
TRechteck Bester(TPlatzsuche& suche, int anzahl, std::ptrdiff_t eigene, const Kandidat& kandidat, double luft = 0)
{
    TRechteck bestes = Eingerueckt(kandidat(0));
    if (suche.Suchen()) {
        double wenigste = std::numeric_limits<double>::max();
        for (int n = 0; n < anzahl; ++n) {
            const TRechteck roh = kandidat(n);
            const TRechteck r = Eingerueckt(roh);
            const double verschoben = r.Mitte == roh.Mitte ? 0 : 5000;
            // A later place must be clearly better to be taken.
            const double kosten = verschoben + suche.Kosten(r, eigene, wenigste - n - verschoben) + n;
            if (kosten < wenigste) {
                wenigste = kosten;
                bestes = r;
            }
        }
    }
    suche.Belege({bestes.Mitte, bestes.HalbeBreite + luft, bestes.HalbeHoehe + luft});
    return bestes;
}

void Beschrifte(TZeichnung& Z)
{
    TPlatzsuche suche(Z);
    const double mass = Z.Schriftmass;
    const double radius = Nummernradius * mass;

    // The numbered circles at the nodes stand where they stand.
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i)
        if (Z.Knoten[i].Marke.Nummer > 0)
            suche.Belege({Knotennummernort(Z.Knoten[i], mass, Z.Kreisradius()), radius + Nummernluft, radius + Nummernluft});

    // Values beside their nodes, away from the middle first.
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
        TBildknoten& k = Z.Knoten[i];
        if (k.Marke.Wert.empty())
            continue;
        const TPunkt aussen = VonDerMitte(Z, k.Ort);
        const TRechteck groesse = Etikettfeld({}, k.Marke.Wert, Wertschrift * mass);
        k.WertFeld = Bester(suche, 16, -1, [&](int n) {
            const TPunkt r = Gedreht(aussen, std::numbers::pi / 8 * ((n + 1) / 2) * (n % 2 == 1 ? 1 : -1));
            const double reichweite = Reichweite(groesse, r);
            return TRechteck{k.Ort + r * (Z.Kreisradius() + 6 + reichweite), groesse.HalbeBreite, groesse.HalbeHoehe};
        }, Nummernluft);
    }

    // Places along a line, from its middle outwards.
    static constexpr double Stellen[] = {0.5, 0.42, 0.58, 0.34, 0.66, 0.26, 0.74, 0.18, 0.82};
    const auto entlang = [](const TBildkante& linie, double t, const TRechteck& groesse) {
        return TRechteck{Kurvenpunkt(linie.Kurve, t), groesse.HalbeBreite, groesse.HalbeHoehe};
    };

    for (std::size_t j = 0; j < Z.Kanten.size(); ++j) {
        TBildkante& linie = Z.Kanten[j];
        const double anzahl = static_cast<double>(linie.Nummern.size());
        for (std::size_t n = 0; n < linie.Nummern.size(); ++n) {
            const TRechteck groesse{{}, radius, radius};
            // Several numbers on one line share it out.
            const double mitte = anzahl == 1 ? 0.5 : 0.25 + 0.5 * static_cast<double>(n) / (anzahl - 1);
            linie.Nummern[n].Ort = Bester(
                                       suche, anzahl == 1 ? 7 : 1, static_cast<std::ptrdiff_t>(j),
                                       [&](int m) { return entlang(linie, anzahl == 1 ? Stellen[m] : mitte, groesse); },
                                       Nummernluft)
                                       .Mitte;
        }
    }
    for (std::size_t j = 0; j < Z.Kanten.size(); ++j) {
        TBildkante& linie = Z.Kanten[j];
        const TRechteck groesse = Etikettfeld({}, linie.Gewicht, Gewichtsschrift * mass);
        if (linie.Schleife()) {
            // Outside the loop's far end first.
            const TRechteck draussen = Jenseits(linie.Kurve, groesse);
            linie.Etikett = Bester(suche, 1 + static_cast<int>(std::size(Stellen)), static_cast<std::ptrdiff_t>(j),
                                   [&](int n) { return n == 0 ? draussen : entlang(linie, Stellen[n - 1], groesse); });
            continue;
        }
        // On the line first; where that is taken, beside it.
        const int aufDerLinie = static_cast<int>(std::size(Stellen));
        linie.Etikett = Bester(suche, 3 * aufDerLinie, static_cast<std::ptrdiff_t>(j), [&](int n) {
            if (n < aufDerLinie)
                return entlang(linie, Stellen[n], groesse);
            const double t = Stellen[(n - aufDerLinie) / 2];
            const TPunkt quer = Quer(Richtung(Kurvenpunkt(linie.Kurve, t + 0.01) - Kurvenpunkt(linie.Kurve, t - 0.01)));
            const double reichweite = Reichweite(groesse, quer) + 5;
            TRechteck r = entlang(linie, t, groesse);
            r.Mitte = r.Mitte + quer * ((n - aufDerLinie) % 2 == 0 ? reichweite : -reichweite);
            return r;
        });
    }
}

} // namespace

TZeichnung ZeichnungAus(const TGraph& G, const TAnordnung& A, const THervorhebung& H, double schriftmass,
                        double knotenmass)
{
    TZeichnung Z = Bildgraph(G);
    Z.Schriftmass = std::clamp(schriftmass, 1.0, GroesstesSchriftmass);
    Z.Knotenmass = std::clamp(knotenmass, 1.0, GroesstesKnotenmass);
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i)
        Z.Knoten[i].Ort = A.Ort(i, Z.KnotenAnzahl);
    Markiere(Z, H);
    Kurven(Z);
    if (Z.Gerichtet)
        Pfeile(Z);
    Beschrifte(Z);
    return Z;
}

TPunkt Knotennummernort(const TBildknoten& k, double schriftmass, double kreisradius)
{
    const double ab = 0.75 * (kreisradius + (schriftmass - 1) * Nummernradius);
    const double radius = Nummernradius * schriftmass;
    return k.Ort + TPunkt{k.Ort.X + ab + radius <= Bildseite ? ab : -ab, k.Ort.Y - ab - radius >= 0 ? -ab : ab};
}

double Umrissradius(const TBildknoten& k, double kreisradius)
{
    if (k.Marke.Start)
        return kreisradius + Startabstand + Startrand / 2;
    const double rand = k.Knoten == 0     ? Knotenrand
                        : k.Marke.Aktuell ? AktuellerKnotenrand
                        : k.Marke.Zustand == TKnotenzustand::Markiert ? MarkierterKnotenrand
                                                                      : Knotenrand;
    return kreisradius + rand / 2;
}

double Pfeillaenge(double linienbreite, double knotenmass)
{
    return (16 + 4 * linienbreite / 3) * knotenmass;
}

std::int32_t KnotenBei(const TZeichnung& Z, TPunkt p)
{
    for (std::int32_t i = Z.KnotenAnzahl; i >= 1; --i)
        if (Laenge(p - Z.Knoten[i].Ort) <= Z.Kreisradius() + 4)
            return i;
    return 0;
}

TRechteck Etikettfeld(TPunkt mitte, const std::string& utf8, double schrift)
{
    std::size_t zeichen = 0;
    for (unsigned char c : utf8)
        zeichen += (c & 0xC0) != 0x80;
    return {mitte, 0.31 * schrift * static_cast<double>(zeichen) + 0.3 * schrift, 0.62 * schrift};
}
