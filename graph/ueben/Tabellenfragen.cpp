/*
 * Builds the questions answered with numbers in a table, together with Dijkstra's question for the
 * next finished node, and explains wrong answers to them. TAngebotsrunde collects the offers of
 * one node: Beginne opens a round with the table before the offers, Nimm adds each offer step, and
 * Schliesse takes the table after the last offer as the solution. FragenDijkstra drives these
 * three from the pseudocode line of each step. The hints compare the pupil's value with the one
 * before the round and the right one after it.
 */
#include "graph/ueben/Tabellenfragen.h"

#include "graph/ablauf/AblaufDijkstra.h"
#include "graph/modell/Grundtexte.h"
#include "rtl/Convert.h"

#include <algorithm>

namespace {

namespace ZeileDijkstra {
constexpr std::int32_t Wahl = Zeile(DijkstraCode, "d := der nicht fertige Knoten"),
                       Angebot = Zeile(DijkstraCode, "wenn Entfernung(d) + Gewicht(d, j) < Entfernung(j)"),
                       Besser = Zeile(DijkstraCode, "Entfernung(j) := ");
}

std::int64_t Gedeckelt(std::int64_t wert)
{
    // Everything from Unendlich upwards becomes the same value, so two unreachable entries compare
    // as equal whatever number stands in them.
    return std::min<std::int64_t>(wert, Unendlich);
}

// The pointer leads into F.Angebote and is valid only as long as that list stays unchanged. Null
// means the offering node made no offer to j.
const TAngebot* AngebotAn(const TFrage& F, std::int32_t j)
{
    for (const TAngebot& angebot : F.Angebote)
        if (angebot.Knoten == j)
            return &angebot;
    return nullptr;
}

} // namespace

const TKnotentabelle& Knotentabelle(const TSchritt& S)
{
    // Every command other than Prim is read from the Dijkstra part of the step, so a caller must
    // pass a step of one of these two runs.
    return S.Befehl == TBefehl::Prim ? S.Prim.Tabelle : S.Dijkstra.Tabelle;
}

// Starts from a fresh TFrage, so nothing of the previous round remains. Werte takes the old
// distance of every node, but only unfinished nodes become cells to fill in.
void TAngebotsrunde::Beginne(const TSchritt& S, std::int32_t anbieter, std::int32_t knoten, std::string frage)
{
    F = TFrage{};
    F.Text = std::move(frage);
    F.Art = TAntwortart::Zahlen;
    F.Grund = TFragegrund::Angebote;
    F.Von = S.Nummer;
    F.Vorher = S;
    F.Anbieter = anbieter;
    F.Spalte = 1;
    const TKnotentabelle& T = Knotentabelle(S);
    for (std::int32_t i = 1; i <= knoten; ++i) {
        F.Werte[i] = Gedeckelt(T[i].Abstand);
        if (!T[i].Fertig)
            F.Zellen.push_back(i);
    }
    Offen = true;
}

// Offers outside an open round are dropped. The step is kept in Letzter because the round's end is
// noticed only at a later step, which is no longer part of it.
void TAngebotsrunde::Nimm(const TSchritt& S)
{
    if (!Offen)
        return;
    TAngebot angebot;
    angebot.Knoten = S.Schrittkante.Nach;
    angebot.Besser = S.Zeile == BesserZeile;
    angebot.Text = S.Text;
    F.Angebote.push_back(std::move(angebot));
    Letzter = S;
}

void TAngebotsrunde::Schliesse(std::vector<TFrage>& fragen)
{
    if (!Offen)
        return;
    // Cleared before the early return, so a round without offers is closed as well and a second
    // call adds nothing.
    Offen = false;
    if (F.Angebote.empty())
        return;
    F.Bis = Letzter.Nummer;
    F.Nachher = Letzter;
    const TKnotentabelle& T = Knotentabelle(Letzter);
    // Replaces the old values of the cells by those after the last offer. A node at 9 that is
    // offered 4 + 3 goes from 9 to 7; a node without a better offer keeps its old value as the
    // right answer.
    for (const std::int32_t i : F.Zellen)
        F.Werte[i] = Gedeckelt(T[i].Abstand);
    fragen.push_back(std::move(F));
}

void FragenDijkstra(const TAblauf& A, std::vector<TFrage>& fragen)
{
    TAngebotsrunde runde(ZeileDijkstra::Angebot, ZeileDijkstra::Besser);
    const TGraph& G = A.Graph();
    JedesPaar(A, [&](const TSchritt& vorher, const TSchritt& nachher) {
        if (runde.IstAngebot(nachher))
            return runde.Nimm(nachher);
        // Any step that is no offer ends the round. Closing it before the next node is asked for
        // keeps the questions in the order of the run.
        runde.Schliesse(fragen);
        if (nachher.Zeile != ZeileDijkstra::Wahl)
            return;
        // The start is finished first; the step before says so.
        if (vorher.Nummer > 0) {
            TFrage F = NeueFrage(TAntwortart::Knoten, TFragegrund::Fertig, vorher, nachher,
                                 "Welcher Knoten wird als nächster fertig?");
            F.Knoten = nachher.Aktuell;
            fragen.push_back(std::move(F));
        }
        const std::string d = Name(G, nachher.Aktuell);
        runde.Beginne(nachher, nachher.Aktuell, GenutzteKnoten(G),
                      d + " ist fertig. Welche Entfernungen ändern die Angebote von " + d + ", und auf welchen Wert?");
    });
    // The run can end on an offer, with no further step to close the round.
    runde.Schliesse(fragen);
}

void FragenExistenz(const TAblauf& A, std::vector<TFrage>& fragen)
{
    const TGraph& G = A.Graph();
    JedesPaar(A, [&](const TSchritt& vorher, const TSchritt& nachher) {
        // Gezaehlt is both signal and answer: when it grows, its new value is the node whose
        // degree the step has just settled.
        if (nachher.Gezaehlt <= vorher.Gezaehlt)
            return;
        const std::int32_t i = nachher.Gezaehlt;
        // Along the arcs the step's degree is the arcs in and out together.
        TFrage F = NeueFrage(TAntwortart::Zahlen, TFragegrund::Grad, vorher, nachher,
                             "Welchen Grad hat " + Name(G, i) +
                                 (G.Gerichtet ? " (Pfeile hinein und hinaus zusammen)?" : "?"));
        F.Zellen = {i};
        F.Werte[i] = nachher.Grad[i];
        F.Knoten = i;
        fragen.push_back(std::move(F));
    });
}

// The checks go from the plainest reason to the finest: no node, already finished, unreachable,
// farther away, and finally the tie. The zero check has to precede the table lookups.
std::string HinweisDijkstra(const TUebungsgraph& U, const TFrage& F, const TAntwort& a)
{
    const TGraph& G = U.G;
    const TKnotentabelle& T = F.Vorher.Dijkstra.Tabelle;
    const std::int32_t x = GenannterKnoten(G, a);
    const std::int32_t e = F.Knoten;
    const std::string X = Name(G, x), E = Name(G, e);
    if (x == 0)
        return NichtDas(X);
    if (T[x].Fertig)
        return X + " ist schon fertig.";
    if (T[x].Abstand >= Unendlich)
        return X + " hat noch die Entfernung ∞: fertig wird nur ein Knoten mit einer Entfernung unter ∞.";
    if (T[x].Abstand > T[e].Abstand)
        return X + " ist noch nicht fertig: " + E + " hat die kleinere Entfernung " + rtl::IntToStr(T[e].Abstand) + ".";
    // With nodes 2 and 4 both at distance 5, node 2 is finished first, and the answer 4 gets this
    // sentence.
    if (T[x].Abstand == T[e].Abstand && x > e)
        return X + " und " + E + " haben dieselbe Entfernung " + rtl::IntToStr(T[e].Abstand) +
               "; bei Gleichstand wird der Knoten mit der kleineren Nummer fertig.";
    return NichtDas(X);
}

// Adds one sentence for each wrong cell, chosen by three values: the old one, the right one and
// the one given. With 9 before and 7 right, the answer 9 is told that the offer is smaller, and 8
// is told how the new value is formed. With 9 before and still right, any other answer is told
// that the entry stays.
std::string HinweisAngebote(const TUebungsgraph& U, const TFrage& F, const TAntwort& a)
{
    const TGraph& G = U.G;
    const bool prim = F.Vorher.Befehl == TBefehl::Prim;
    const TKnotentabelle& T = Knotentabelle(F.Vorher);
    const std::string D = Name(G, F.Anbieter);
    std::string hinweis;
    for (const auto& [j, wert] : a.Zahlen) {
        const std::int64_t alt = Gedeckelt(T[j].Abstand);
        const std::int64_t richtig = F.Werte[j];
        // The typed value is capped like the stored one, so a number beyond Unendlich still
        // matches an entry of ∞.
        if (Gedeckelt(wert) == richtig)
            continue;
        const std::string J = Name(G, j);
        const std::string bisher = Entfernung(alt);
        const TAngebot* angebot = AngebotAn(F, j);
        std::string satz;
        if (!angebot)
            satz = "An " + J + " ändert sich nichts: " + J + (G.Gerichtet ? " ist kein Nachfolger von " : " ist kein Nachbar von ") + D + ".";
        else if (richtig == alt)
            satz = prim ? "Die Kante " + Paar(G, F.Anbieter, j) + " ist nicht leichter als der Abstand " + bisher +
                              ": " + J + " behält seinen Abstand."
                        : "Das Angebot von " + D + " an " + J + " ist nicht kleiner als " + bisher + ": " + J +
                              " behält seine Entfernung.";
        else if (Gedeckelt(wert) == alt)
            satz = prim ? "Die Kante " + Paar(G, F.Anbieter, j) + " ist leichter als der Abstand " + bisher + ": " + J +
                              " bekommt einen neuen Abstand."
                        : "Das Angebot von " + D + " an " + J + " ist kleiner als " + bisher + ": " + J +
                              " bekommt eine neue Entfernung.";
        else
            satz = prim ? J + " bekommt nicht " + Entfernung(wert) + ": der neue Abstand ist das Gewicht der Kante " +
                              Paar(G, F.Anbieter, j) + "."
                        : J + " bekommt nicht " + Entfernung(wert) + ": das Angebot ist Entfernung(" + D +
                              ") + Gewicht(" + Paar(G, F.Anbieter, j) + ").";
        hinweis += (hinweis.empty() ? "" : " ") + satz;
    }
    return hinweis;
}

std::string HinweisGrad(const TUebungsgraph& U, const TFrage& F, const TAntwort& a)
{
    const std::string X = Name(U.G, F.Knoten);
    const std::int64_t richtig = F.Werte[F.Knoten];
    for (const auto& [j, wert] : a.Zahlen) {
        // Entries for other nodes are passed over; the first wrong number for the asked node
        // decides the hint.
        if (j != F.Knoten || wert == richtig)
            continue;
        const std::string zahl = rtl::IntToStr(wert);
        if (wert < 0)
            return "Nicht " + zahl + ": ein Grad zählt Kanten.";
        if (U.G.Gerichtet)
            return "Nicht " + zahl + ": in " + X + " hinein und aus " + X + " hinaus führen zusammen " +
                   (wert < richtig ? "mehr" : "weniger") + " als " + Anzahl(wert, "Pfeil", "Pfeile") +
                   ". Jeder Pfeil an " + X + " zählt, eine Schlinge doppelt: einmal hinaus, einmal hinein.";
        // A node with one loop and one further edge has degree 3, so the answer 2 is told that
        // more than 2 edge ends meet there.
        return "Nicht " + zahl + ": an " + X + " liegen " + (wert < richtig ? "mehr" : "weniger") + " als " +
               Anzahl(wert, "Kantenende", "Kantenenden") + ". Jede Kante an " + X + " zählt, eine Schlinge doppelt.";
    }
    // Reached when the answer holds no wrong number for the asked node, for instance when its cell
    // was left out.
    return {};
}
