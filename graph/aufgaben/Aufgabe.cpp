#include "graph/aufgaben/Aufgabe.h"

#include "graph/befehle/Befehle.h"
#include "graph/datei/Graphdatei.h"
#include "graph/datei/Ortsblock.h"
#include "graph/modell/Grundtexte.h"
#include "graph/modell/Zeilenlisten.h"
#include "graph/verfahren/Ergebnistexte.h"
#include "graph/aufgaben/Aufgabenarten.h"
#include "graph/aufgaben/Aufgabentexte.h"
#include "graph/aufgaben/Eindeutigkeit.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace {

// Tries in all before a seed is given up, and tries on one frame of nodes
// before the next.
constexpr int Versuche = 200000;
constexpr int ProGeruest = 40;
// Graphs without weights are few at the small sizes, and the draws favour
// some of them by far (two triangles at a node came 98 times in 100). So
// up to this many are drawn, sorted into kinds by Gestaltmerkmal, and one
// of the kinds found is chosen at random: each is as likely as any other,
// however often the draws hit it.
// Once so many kinds are found, none of them has more than a sixteenth.
constexpr std::size_t Kandidaten = 96;
constexpr std::size_t Arten = 16;

// How many nodes the edges leave with an odd degree.
std::int32_t Ungerade(const TKantenwahl& kanten, std::int32_t n)
{
    std::vector<std::int32_t> grad(static_cast<std::size_t>(n));
    for (const auto& [a, b] : kanten) {
        ++grad[static_cast<std::size_t>(a)];
        ++grad[static_cast<std::size_t>(b)];
    }
    return static_cast<std::int32_t>(std::count_if(grad.begin(), grad.end(), [](std::int32_t g) { return g % 2 != 0; }));
}

// What a renaming of the nodes keeps: each node's degree, the triangles at
// it and how many of its neighbours have each degree, packed in a number;
// the numbers in order. Two graphs of one shape have the same; two of
// different shapes seldom do.
using TMerkmal = std::array<std::uint64_t, MaxKnoten>;

TMerkmal Gestaltmerkmal(const TKantenwahl& kanten, std::int32_t n)
{
    // Bit b of nachbarn[a]: a and b are joined.
    std::array<std::uint32_t, MaxKnoten> nachbarn{};
    for (const auto& [a, b] : kanten) {
        nachbarn[static_cast<std::size_t>(a)] |= 1u << b;
        nachbarn[static_cast<std::size_t>(b)] |= 1u << a;
    }
    TMerkmal merkmal{};
    for (std::size_t a = 0; a < static_cast<std::size_t>(n); ++a) {
        // Four bits for each degree below MaxKnoten, then the triangles
        // (each counted from both its other ends) and the degree.
        std::uint64_t m = 0, dreiecke = 0;
        for (std::size_t b = 0; b < static_cast<std::size_t>(n); ++b)
            if (nachbarn[a] >> b & 1u) {
                m += std::uint64_t{1} << (4 * std::popcount(nachbarn[b]));
                dreiecke += static_cast<std::uint64_t>(std::popcount(nachbarn[a] & nachbarn[b]));
            }
        merkmal[a] = m | dreiecke << 40 | static_cast<std::uint64_t>(std::popcount(nachbarn[a])) << 48;
    }
    std::sort(merkmal.begin(), merkmal.end());
    return merkmal;
}

// Whether every degree must be even; such edges are drawn as circuits.
bool GeradeGewuenscht(TGradwunsch wunsch, bool ja)
{
    return wunsch == TGradwunsch::Gerade || (wunsch == TGradwunsch::WieGezogen && ja);
}

// Whether the edges put the nodes on two sides. A sieve only: it spares
// most draws the command's own run, which answers in the end.
bool Zweiseitig(const TKantenwahl& kanten, std::int32_t n)
{
    std::vector<std::int32_t> seite(static_cast<std::size_t>(n), -1);
    const auto s = [&](std::int32_t i) -> std::int32_t& { return seite[static_cast<std::size_t>(i)]; };
    for (std::int32_t anfang = 0; anfang < n; ++anfang) {
        if (s(anfang) != -1)
            continue;
        s(anfang) = 0;
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (const auto& [a, b] : kanten) {
                if (s(a) != -1 && s(a) == s(b))
                    return false;
                if ((s(a) == -1) != (s(b) == -1)) {
                    (s(a) == -1 ? s(a) : s(b)) = 1 - std::max(s(a), s(b));
                    weiter = true;
                }
            }
        }
    }
    return true;
}

// What the question wants of the edges besides one answer: the existence
// test the answer the seed chose, the Euler path a path that is no circuit,
// the test of two sides the answer the seed chose.
bool Gewuenscht(TGradwunsch wunsch, const TKantenwahl& kanten, std::int32_t n, bool ja)
{
    switch (wunsch) {
    case TGradwunsch::WieGezogen:
        return (Ungerade(kanten, n) == 0) == ja;
    case TGradwunsch::Gerade:
        return Ungerade(kanten, n) == 0;
    case TGradwunsch::ZweiUngerade:
        return Ungerade(kanten, n) == 2;
    case TGradwunsch::ZweiseitigWieGezogen:
        return Zweiseitig(kanten, n) == ja;
    case TGradwunsch::Keiner:
        break;
    }
    return true;
}

// The wishes that the graph's own run answers.
bool Gewuenscht(TGradwunsch wunsch, const TGraph& G, bool ja)
{
    if (wunsch != TGradwunsch::ZweiseitigWieGezogen)
        return true;
    return (FuehreAus(TBefehl::Bipartit, G).Text != NichtBipartit) == ja;
}

// Each edge (a, b) becomes an arc one way or the other, or both ways; a
// pair (b, a) is the arc from b to a, and Listen gives each its own weight.
TKantenwahl Richtungen(rtl::TZufall& zufall, const TKantenwahl& kanten)
{
    TKantenwahl pfeile;
    for (const auto& [a, b] : kanten) {
        const std::int64_t richtung = zufall.Zahl(0, 2);
        if (richtung != 1)
            pfeile.emplace_back(a, b);
        if (richtung != 0)
            pfeile.emplace_back(b, a);
    }
    return pfeile;
}

TAufgabe Erzeuge(TBefehl befehl, const TGroesse& groesse, std::uint32_t startwert, std::int32_t start,
                 const TAufgabenwahl& wahl)
{
    if (!HatAufgaben(befehl))
        throw rtl::Exception(std::string("Zum Befehl „") + Befehlsname(befehl) + "“ gibt es keine Aufgaben.");
    if (wahl.Gerichtet && !HatGerichteteAufgaben(befehl))
        throw rtl::Exception(OhneGerichteteAufgaben(befehl));
    const std::int32_t n = std::clamp(groesse.Knoten, 2, MaxKnoten);
    if (start < 1 || start > n)
        throw rtl::Exception("Den Startknoten " + rtl::IntToStr(start) + " gibt es nicht; die Aufgabe hat " +
                             rtl::IntToStr(n) + " Knoten.");
    const TAufgabenart& art = Aufgabenart(befehl);
    // Each command draws its own numbers from the seed.
    rtl::TZufall zufall((std::uint64_t{startwert} << 8) | static_cast<std::uint64_t>(befehl));
    // A yes/no question's answer is drawn for each level on its own, so that
    // one seed does not give the same answer at all three; the draw from
    // zufall stays, so that the rest of its numbers do too.
    zufall.Treffer(1, 2);
    rtl::TZufall wurf((std::uint64_t{startwert} << 16) | (static_cast<std::uint64_t>(wahl.Stufe) << 8) |
                      static_cast<std::uint64_t>(befehl));
    const bool ja = wurf.Treffer(1, 2);
    // Weights make almost every graph a shape of its own; one draw does.
    const std::size_t gesucht = art.ZaehltGewichte ? 1 : Kandidaten;
    // One task of each kind found, and how many draws found one of a kind
    // already there.
    std::vector<TAufgabe> gefunden;
    std::vector<TMerkmal> merkmale;
    std::size_t treffer = 0;
    TGeruest geruest;
    TKantenwahl kanten;
    for (int versuch = 0; versuch < Versuche && treffer < gesucht && gefunden.size() < Arten; ++versuch) {
        if (versuch % ProGeruest == 0 || geruest.Knoten == 0)
            geruest = Geruest(zufall, n);
        if (GeradeGewuenscht(art.Gradwunsch, ja)) {
            kanten = MitGeradenGraden(zufall, geruest, groesse.KantenVon, groesse.KantenBis);
            if (kanten.empty())
                continue;
        } else {
            const auto m = static_cast<std::int32_t>(zufall.Zahl(groesse.KantenVon, groesse.KantenBis));
            kanten = art.Gestalt == TGestalt::Rundreise     ? MitRundreise(zufall, geruest, m)
                     : art.Gestalt == TGestalt::Zerfallend ? Zerfallend(zufall, geruest, m)
                                                           : Zusammenhaengend(zufall, geruest, m);
        }
        // The commands made for arcs draw their directions here; a directed
        // task of another command draws them with its weights below.
        const bool ausgerichtet = art.Gestalt == TGestalt::Azyklisch || art.Gestalt == TGestalt::Gerichtet;
        if (ausgerichtet && !kanten.empty())
            kanten = Ausgerichtet(zufall, std::move(kanten), n, art.Gestalt == TGestalt::Azyklisch);
        const bool gerichtet = ausgerichtet || wahl.Gerichtet;
        if (kanten.empty()) {
            geruest.Knoten = 0;
            continue;
        }
        if (!Gewuenscht(art.Gradwunsch, kanten, n, ja))
            continue;
        // A kind found once needs no second task, which spares the checks.
        TMerkmal merkmal = gesucht > 1 ? Gestaltmerkmal(kanten, n) : TMerkmal{};
        if (std::find(merkmale.begin(), merkmale.end(), merkmal) != merkmale.end()) {
            ++treffer;
            continue;
        }
        TAufgabe aufgabe;
        aufgabe.Listen = Listen(zufall, geruest, wahl.Gerichtet && !ausgerichtet ? Richtungen(zufall, kanten) : kanten,
                                groesse.GewichtVon, groesse.GewichtBis);
        aufgabe.Listen.Gerichtet = gerichtet;
        aufgabe.Graph = GraphAusZeilen(aufgabe.Listen.Knoten, aufgabe.Listen.Kanten);
        aufgabe.Graph.Gerichtet = gerichtet;
        if (!Gewuenscht(art.Gradwunsch, aufgabe.Graph, ja) ||
            (art.Lohnend && !art.Lohnend(WieGelesen(befehl, aufgabe.Graph), start)))
            continue;
        if (!Einwand(befehl, aufgabe.Graph, start).empty())
            continue;
        aufgabe.Wahl = wahl;
        aufgabe.Orte = Orte(geruest);
        aufgabe.Frage = Frage(befehl, aufgabe.Graph, start);
        gefunden.push_back(std::move(aufgabe));
        merkmale.push_back(std::move(merkmal));
        ++treffer;
    }
    if (!gefunden.empty())
        return std::move(
            gefunden[static_cast<std::size_t>(zufall.Zahl(0, static_cast<std::int64_t>(gefunden.size()) - 1))]);
    throw rtl::Exception("Zu diesem Startwert findet sich keine Aufgabe mit eindeutiger Lösung; bitte einen anderen "
                         "Startwert wählen.");
}

} // namespace

const char* Stufenname(TStufe stufe)
{
    switch (stufe) {
    case TStufe::Leicht:
        return "leicht";
    case TStufe::Mittel:
        return "mittel";
    case TStufe::Schwer:
        break;
    }
    return "schwer";
}

bool HatAufgaben(TBefehl befehl)
{
    return HatAblauf(befehl);
}

TGroesse Groesse(TBefehl befehl, TStufe stufe)
{
    return HatAufgaben(befehl) ? Aufgabenart(befehl).Groessen[static_cast<std::size_t>(stufe)] : TGroesse{0, 0, 0, 0, 0};
}

bool ZaehltGewichte(TBefehl befehl)
{
    return HatAufgaben(befehl) && Aufgabenart(befehl).ZaehltGewichte;
}

bool HatGerichteteAufgaben(TBefehl befehl)
{
    if (!HatAufgaben(befehl))
        return false;
    // Reachability is most telling along arcs.
    if (befehl == TBefehl::Warshall)
        return true;
    switch (Befehlsart(befehl).Familie) {
    case TFamilie::Traversierung:
    case TFamilie::KuerzesteWege:
    case TFamilie::Rundreise:
    // Their tasks are directed anyway.
    case TFamilie::Ordnung:
        return true;
    case TFamilie::Euler:
    case TFamilie::Darstellung:
    case TFamilie::Faerbung:
    case TFamilie::Struktur:
    case TFamilie::Spannbaum:
    // The command follows the arcs; its tasks keep to edges for now.
    case TFamilie::Heuristik:
        break;
    }
    return false;
}

std::string OhneGerichteteAufgaben(TBefehl befehl)
{
    std::string welche;
    for (const TBefehlsart& art : Befehle)
        if (HatGerichteteAufgaben(art.Befehl))
            welche += (welche.empty() ? "„" : ", „") + std::string(art.Name) + "“";
    return std::string("Zum Befehl „") + Befehlsname(befehl) +
           "“ gibt es keine Aufgaben auf gerichteten Graphen; die gibt es zu " + welche + ".";
}

TAufgabe Aufgabe(const TAufgabenwahl& wahl)
{
    TAufgabenwahl w = wahl;
    w.Eigener = false;
    if (!Befehlsart(w.Befehl).MitStart)
        w.Start = 1;
    return Erzeuge(w.Befehl, Groesse(w.Befehl, w.Stufe), w.Startwert, w.Start, w);
}

TAufgabe Aufgabe(TBefehl befehl, const TGroesse& groesse, std::uint32_t startwert, std::int32_t start)
{
    return Erzeuge(befehl, groesse, startwert, start, {befehl, TStufe::Mittel, startwert, start, false, false});
}

TAufgabe EigeneAufgabe(TBefehl befehl, const TListen& listen, const TAnordnung& orte, std::int32_t start)
{
    TAufgabe aufgabe;
    aufgabe.Wahl = {befehl, TStufe::Mittel, 0, Befehlsart(befehl).MitStart ? start : 1, true, listen.Gerichtet};
    aufgabe.Listen = listen;
    aufgabe.Graph = GraphAusListen(listen);
    aufgabe.Orte = orte;
    aufgabe.Einwand = Einwand(befehl, aufgabe.Graph, aufgabe.Wahl.Start);
    aufgabe.Frage = Frage(befehl, aufgabe.Graph, aufgabe.Wahl.Start);
    return aufgabe;
}

std::string Frage(TBefehl befehl, const TGraph& G, std::int32_t start)
{
    if (!HatAufgaben(befehl))
        return {};
    const std::string frage = Aufgabenart(befehl).Frage(Name(G, Befehlsart(befehl).MitStart ? start : 1));
    return G.Gerichtet ? GerichteteFrage + (" " + frage) : frage;
}

std::string Aufgabenkennung(const TAufgabenwahl& wahl)
{
    std::string text = Befehlsname(wahl.Befehl);
    if (wahl.Eigener)
        return text + ", eigener Graph";
    text += std::string(", ") + Stufenname(wahl.Stufe) + ", Startwert " + rtl::IntToStr(wahl.Startwert);
    if (Befehlsart(wahl.Befehl).MitStart && wahl.Start != 1)
        text += ", Start " + Name(static_cast<char>('A' + wahl.Start - 1));
    if (wahl.Gerichtet)
        text += ", gerichtet";
    return text;
}

std::string Aufgabenmeldung(const TAufgabe& aufgabe)
{
    // The start is named also where it is A: the step panel runs from it.
    std::string kennung = Aufgabenkennung(aufgabe.Wahl);
    if (Befehlsart(aufgabe.Wahl.Befehl).MitStart && (aufgabe.Wahl.Eigener || aufgabe.Wahl.Start == 1))
        kennung += ", Start " + Name(aufgabe.Graph, aufgabe.Wahl.Start);
    return "Aufgabe: " + kennung + ". Die Lösung zeigt der Befehl oder „Schritt für Schritt“.";
}

void SpeichereAufgabe(const TAufgabe& aufgabe, const std::filesystem::path& datei)
{
    SpeichereInDatei(aufgabe.Graph, datei, Ortsblock(aufgabe.Graph, aufgabe.Orte));
}
