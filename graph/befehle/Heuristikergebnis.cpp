/*
 * Runs the two round-trip heuristics and turns their final state into a result for the box and
 * into facts below it. A closed tour fills list, edges and length; a run that gets stuck leaves
 * only a text and a start node. The facts functions read the length from that result, and a
 * missing length is their sign that the heuristic found no tour. They then compare with the exact
 * Held-Karp search, which runs anew for each comparison. Box texts with umlauts are converted to
 * ANSI, while the facts stay UTF-8.
 */
#include "graph/befehle/Heuristikergebnis.h"

#include "graph/befehle/Fakten.h"
#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Ergebnistexte.h"
#include "graph/verfahren/HeldKarp.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"

using rtl::IntToStr;

namespace {

// Text that cannot be converted is passed on unchanged as UTF-8 rather than lost.
std::string Ansi(const std::string& utf8)
{
    return rtl::Utf8ToAnsi(utf8).value_or(utf8);
}

// The box's text where the walk gets stuck: at a node with no unvisited
// neighbour, or with all visited and no way back.
std::string SteckText(const TGraph& G, const TNachbarzustand& Z, const char* Wer)
{
    const std::string k = Name(G, Z.Steckt);
    if (Z.Laenge < G.KnotenAnzahl)
        return std::string(Wer) + " bleibt bei " + k + " stecken: " + k + " hat keinen unbesuchten Nachbarn" +
               (G.Gerichtet ? " entlang der Pfeile." : ".");
    return std::string(Wer) + " bleibt bei " + k + " stecken: alle Knoten sind besucht, aber " +
           (G.Gerichtet ? "von " + k + " führt kein Pfeil zurück zu " + Name(G, 1)
                        : k + " ist nicht mit " + Name(G, 1) + " verbunden") +
           ".";
}

// The tour's list, edges and length into the result.
void Rundreiseergebnis(const TGraph& G, const beobachtet::TPfad& Pfad, std::int32_t n, std::int64_t laenge, TErgebnis& E)
{
    // The text is built from E.Liste, so the list has to be filled first. Pfad counts from 1, and
    // the last edge wraps round: with n = 4, E.Kanten[4] joins Pfad[4] to Pfad[1].
    beobachtet::Kreisliste(G, Pfad, n, E.Liste);
    E.ListeGezeigt = true;
    E.Text = PaarText(E.Liste, "-");
    for (std::int32_t i = 1; i <= n; ++i)
        E.Kanten[i] = Matrixeintrag(G, Pfad[i], Pfad[i < n ? i + 1 : 1]);
    E.Laenge = laenge;
    E.Start = 1;
}

// The facts of a heuristic's tour: its length, the comparison, and where
// there is no round trip at all why, as the exact search says it.
std::string Heuristikfakten(const TGraph& G, const TErgebnis& E, const char* wer)
{
    std::string text;
    if (E.Laenge)
        text = "Länge der Rundreise: " + IntToStr(*E.Laenge) + ".\n";
    text += Vergleich(G, wer, E.Laenge);
    // The exact search is asked only when the heuristic has no length. If it finds no tour either,
    // the TSP command runs into a scratch result, just so that FaktenTSP can give its reason.
    if (!E.Laenge && !HeldKarpTSP(G).Gefunden) {
        TErgebnis tsp;
        ErgebnisTSP(G, 1, tsp);
        if (const std::string warum = FaktenTSP(G, tsp); !warum.empty())
            text += "\n" + warum;
    }
    return text;
}

} // namespace

void ErgebnisEinfuegen(const TGraph& G, std::int32_t, TErgebnis& E)
{
    TEinfuegezustand Z;
    TEinfuegebeobachter ohne;
    beobachtet::EntferntestesEinfuegen(G, Z, ohne);
    if (Z.Geschlossen) {
        Rundreiseergebnis(G, Z.Pfad, Z.Laenge, Z.Gewicht, E);
        return;
    }
    E.Text = Z.Grund == TSteckgrund::Keiner ? std::string("Es gibt keine Rundreise") : Ansi(EinfuegenSteckt(G, Z));
    E.Start = Z.Laenge >= 1 ? 1 : 0;
}

std::string FaktenEinfuegen(const TGraph& G, const TErgebnis& E)
{
    return Heuristikfakten(G, E, "das Einfügen");
}

void ErgebnisNaechsterNachbar(const TGraph& G, std::int32_t, TErgebnis& E)
{
    TNachbarzustand Z;
    TNachbarbeobachter ohne;
    beobachtet::NaechsterNachbar(G, Z, ohne);
    if (!Z.Geschlossen) {
        // Steckt is 0 when there is no node to name, and then only the general sentence fits.
        E.Text = Z.Steckt == 0 ? std::string("Es gibt keine Rundreise") : Ansi(SteckText(G, Z, "Der nächste Nachbar"));
        E.Start = Z.Laenge >= 1 ? 1 : 0;
        return;
    }
    Rundreiseergebnis(G, Z.Pfad, Z.Laenge, Z.Gewicht, E);
}

std::string Vergleich(const TGraph& G, const char* wer, std::optional<std::int64_t> laenge)
{
    const THeldKarp R = HeldKarpTSP(G);
    if (!R.Gefunden)
        return laenge ? std::string() : "Es gibt auch keine Rundreise durch alle Knoten.";
    const std::string kuerzeste = "Die kürzeste Rundreise ist " + IntToStr(R.Laenge) + " lang";
    if (!laenge)
        return kuerzeste + "; es gibt sie, nur findet " + wer + " sie nicht.";
    // Never negative, as no tour is shorter than the exact one. With 31 as the shortest and 6
    // more, the percentage is (1200 + 31) / 62 = 19; 1 more on 8 is 12.5 % and gives 208 / 16 =
    // 13.
    const std::int64_t mehr = *laenge - R.Laenge;
    if (mehr == 0)
        return kuerzeste + "; " + wer + " findet hier eine kürzeste.";
    // Rounded to whole percent, half up.
    const std::int64_t prozent = (200 * mehr + R.Laenge) / (2 * R.Laenge);
    return kuerzeste + "; " + wer + " liegt " + IntToStr(mehr) + " darüber (" + IntToStr(prozent) + " %).";
}

std::string FaktenNaechsterNachbar(const TGraph& G, const TErgebnis& E)
{
    return Heuristikfakten(G, E, "der nächste Nachbar");
}
