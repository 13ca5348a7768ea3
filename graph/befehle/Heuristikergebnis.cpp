#include "graph/befehle/Heuristikergebnis.h"

#include "graph/befehle/Fakten.h"
#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Ergebnistexte.h"
#include "graph/verfahren/HeldKarp.h"
#include "graph/verfahren/Heuristik.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"

using rtl::IntToStr;

namespace {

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

} // namespace

void ErgebnisNaechsterNachbar(const TGraph& G, std::int32_t, TErgebnis& E)
{
    TNachbarzustand Z;
    TNachbarbeobachter ohne;
    beobachtet::NaechsterNachbar(G, Z, ohne);
    if (!Z.Geschlossen) {
        E.Text = Z.Steckt == 0 ? std::string("Es gibt keine Rundreise") : Ansi(SteckText(G, Z, "Der nächste Nachbar"));
        E.Start = Z.Laenge >= 1 ? 1 : 0;
        return;
    }
    beobachtet::Kreisliste(G, Z.Pfad, Z.Laenge, E.Liste);
    E.ListeGezeigt = true;
    E.Text = PaarText(E.Liste, "-");
    for (std::int32_t i = 1; i <= Z.Laenge; ++i)
        E.Kanten[i] = Matrixeintrag(G, Z.Pfad[i], Z.Pfad[i < Z.Laenge ? i + 1 : 1]);
    E.Laenge = Z.Gewicht;
    E.Start = 1;
}

std::string Vergleich(const TGraph& G, const char* wer, std::optional<std::int64_t> laenge)
{
    const THeldKarp R = HeldKarpTSP(G);
    if (!R.Gefunden)
        return laenge ? std::string() : "Es gibt auch keine Rundreise durch alle Knoten.";
    const std::string kuerzeste = "Die kürzeste Rundreise ist " + IntToStr(R.Laenge) + " lang";
    if (!laenge)
        return kuerzeste + "; es gibt sie, nur findet " + wer + " sie nicht.";
    const std::int64_t mehr = *laenge - R.Laenge;
    if (mehr == 0)
        return kuerzeste + "; " + wer + " findet hier eine kürzeste.";
    // Rounded to whole percent, half up.
    const std::int64_t prozent = (200 * mehr + R.Laenge) / (2 * R.Laenge);
    return kuerzeste + "; " + wer + " liegt " + IntToStr(mehr) + " darüber (" + IntToStr(prozent) + " %).";
}

std::string FaktenNaechsterNachbar(const TGraph& G, const TErgebnis& E)
{
    std::string text;
    if (E.Laenge)
        text = "Länge der Rundreise: " + IntToStr(*E.Laenge) + ".\n";
    text += Vergleich(G, "der nächste Nachbar", E.Laenge);
    if (!E.Laenge && !HeldKarpTSP(G).Gefunden) {
        // Why there is none, as the exact search says it.
        TErgebnis tsp;
        ErgebnisTSP(G, 1, tsp);
        if (const std::string warum = FaktenTSP(G, tsp); !warum.empty())
            text += "\n" + warum;
    }
    return text;
}
