/*
 * Makes parallel versions of a task by moving its nodes among the names, the start kept, and by
 * turning or mirroring the picture. Fassungen copies the sheet once per version and hands each
 * task to Fassung. That draws permutations until a relabelled graph passes its checks, then
 * derives edge list, places, question and objection from the accepted permutation, so that they
 * agree with each other. If no draw passes, the permutation stays the identity and only the
 * picture changes.
 */
#include "graph/aufgaben/Fassung.h"

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/modell/Grundtexte.h"
#include "graph/modell/Zeilenlisten.h"
#include "graph/aufgaben/Eindeutigkeit.h"
#include "rtl/Convert.h"
#include "rtl/Zufall.h"

#include <algorithm>
#include <numeric>

namespace {

// How often a permutation is drawn again before only the picture turns.
constexpr int Versuche = 64;

// Returns 0 for a name that no used node has, which is free because nodes count from 1; of equal
// names the first wins.
std::int32_t Nummer(const TGraph& G, char name)
{
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        if (G.Knoten[i] == name)
            return i;
    return 0;
}

// The edges with node i's part taken by node sigma[i].
Zeilen Kantenzeilen(const TGraph& G, const std::vector<std::int32_t>& sigma)
{
    // With nodes A, B, C and sigma[2] = 3, the edge AB of weight 5 becomes "AC,5". A name without
    // a node passes unchanged.
    const auto neu = [&](char name) {
        const std::int32_t i = Nummer(G, name);
        return Name(i == 0 ? name : G.Knoten[sigma[static_cast<std::size_t>(i)]]);
    };
    Zeilen zeilen;
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
        zeilen.push_back(neu(G.Kanten[k].Von) + neu(G.Kanten[k].Nach) + "," + rtl::IntToStr(G.Kanten[k].Gewicht));
    return zeilen;
}

// One of the seven turns and mirrorings of the square other than none.
TPunkt Gedreht(TPunkt p, std::int64_t art)
{
    // art % 4 counts the quarter turns, and from 4 on a mirroring follows. With art 5 the offset
    // (2, 1) turns to (-1, 2) and is mirrored to (1, 2).
    double x = p.X - Bildmitte.X;
    double y = p.Y - Bildmitte.Y;
    // The pair copies the old x and y before either is assigned, so the turn needs no temporary.
    for (std::int64_t i = 0; i < art % 4; ++i)
        std::tie(x, y) = std::pair(-y, x);
    if (art >= 4)
        x = -x;
    return {Bildmitte.X + x, Bildmitte.Y + y};
}

} // namespace

std::string Fassungsbuchstabe(std::size_t nummer)
{
    // The letters repeat after Z; Fassungen stays below that through MaxFassungen.
    return std::string(1, static_cast<char>('A' + nummer % 26));
}

TAufgabe Fassung(const TAufgabe& aufgabe, std::size_t nummer)
{
    if (nummer == 0)
        return aufgabe;
    const TBefehl befehl = aufgabe.Wahl.Befehl;
    const TGraph& G = aufgabe.Graph;
    const std::int32_t n = GenutzteKnoten(G);
    // Commands without a chosen start keep node 1 fixed instead.
    const std::int32_t start = Befehlsart(befehl).MitStart ? aufgabe.Wahl.Start : 1;
    rtl::TZufall zufall(static_cast<std::uint64_t>(aufgabe.Wahl.Startwert) * 131 + nummer * 7919 +
                        static_cast<std::uint64_t>(befehl));
    // One entry more than there are nodes, so that node numbers index it directly; entry 0 stays
    // unused.
    std::vector<std::int32_t> identisch(static_cast<std::size_t>(n) + 1);
    std::iota(identisch.begin(), identisch.end(), 0);
    std::vector<std::int32_t> sigma = identisch;
    TGraph neu = G;
    // A version is as long to work through as the task: where the order of
    // the list leads the run (Floyd's passes), a relabelling may not.
    const bool mitAblauf = HatAblauf(befehl);
    const TSchrittnummer schritte = mitAblauf ? TAblauf(befehl, G, start).Anzahl() : 0;
    for (int versuch = 0; versuch < Versuche; ++versuch) {
        std::vector<std::int32_t> andere;
        for (std::int32_t i = 1; i <= n; ++i)
            if (i != start)
                andere.push_back(i);
        // Only the nodes other than the start are shuffled. With n = 4, start 1 and the shuffle 4,
        // 2, 3, s maps 2 to 4, 3 to 2 and 4 to 3.
        zufall.Mische(andere);
        std::vector<std::int32_t> s = identisch;
        for (std::int32_t i = 1, k = 0; i <= n; ++i)
            if (i != start)
                s[static_cast<std::size_t>(i)] = andere[static_cast<std::size_t>(k++)];
        // The identity uses up an attempt; a graph of two nodes or fewer, its start among them,
        // has no other.
        if (s == identisch)
            continue;
        const TGraph probe = GraphAusListen(aufgabe.Listen.Knoten, Kantenzeilen(G, s));
        // A graph of the user's own may have no one answer; its versions
        // keep what it has.
        if ((!aufgabe.Einwand.empty() || Einwand(befehl, probe, start).empty()) &&
            (!mitAblauf || TAblauf(befehl, probe, start).Anzahl() == schritte)) {
            // Both are set together, since places and edge list below are built from sigma and
            // must fit neu.
            sigma = s;
            neu = probe;
            break;
        }
    }
    const std::int64_t drehung = zufall.Zahl(1, 7);
    TAufgabe fassung = aufgabe;
    fassung.Graph = neu;
    fassung.Listen.Kanten = Kantenzeilen(G, sigma);
    fassung.Orte = TAnordnung{};
    for (std::int32_t i = 1; i <= n; ++i)
        fassung.Orte.Setze(sigma[static_cast<std::size_t>(i)], Gedreht(aufgabe.Orte.Ort(i, n), drehung));
    fassung.Frage = Frage(befehl, neu, start);
    // An objection is worked out again on the relabelled graph; a task without one stays without.
    fassung.Einwand = aufgabe.Einwand.empty() ? "" : Einwand(befehl, neu, start);
    return fassung;
}

std::vector<TArbeitsblatt> Fassungen(const TArbeitsblatt& blatt, std::size_t anzahl)
{
    // A count of 0 gives one version, and a single version keeps its title and gets no letter.
    anzahl = std::clamp<std::size_t>(anzahl, 1, MaxFassungen);
    std::vector<TArbeitsblatt> fassungen;
    for (std::size_t f = 0; f < anzahl; ++f) {
        TArbeitsblatt fassung = blatt;
        if (anzahl > 1) {
            fassung.Fassung = Fassungsbuchstabe(f);
            fassung.Titel = (blatt.Titel.empty() ? std::string(Blatttitel) : blatt.Titel) + " – Fassung " +
                            fassung.Fassung;
        }
        for (TAufgabe& aufgabe : fassung.Aufgaben)
            aufgabe = Fassung(aufgabe, f);
        fassungen.push_back(std::move(fassung));
    }
    return fassungen;
}
