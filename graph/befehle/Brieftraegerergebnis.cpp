/*
 * Turns a run of the postman algorithm into a result and its explanation. The result function
 * copies the walk, its edges and its length into E, or only a sentence when no round was found.
 * The facts function looks at E just to see whether a walk is shown, then builds its sentences
 * from a run of its own.
 */
#include "graph/befehle/Brieftraegerergebnis.h"

#include "graph/modell/Grundtexte.h"
#include "graph/modell/Kantenregeln.h"
#include "graph/verfahren/Ergebnistexte.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"

using rtl::IntToStr;

void ErgebnisBrieftraeger(const TGraph& G, std::int32_t, TErgebnis& E)
{
    TBrieftraegerzustand Z;
    TBrieftraegerbeobachter ohne;
    beobachtet::Brieftraeger(G, Z, ohne);
    if (Z.Lage != TBrieflage::Gefunden) {
        const std::string satz = KeinBriefweg(G, Z);
        E.Text = rtl::Utf8ToAnsi(satz).value_or(satz);
        return;
    }
    E.Liste = Z.Liste;
    E.ListeGezeigt = true;
    E.Text = PaarText(E.Liste, "-");
    for (std::int32_t i = 1; i <= Z.Liste.Anzahl; ++i)
        E.Kanten[i] = Z.Kanten[i];
    E.Laenge = Z.Laenge;
    // Read from the walk itself; the start parameter is ignored.
    E.Start = Z.Kanten[1].Von;
}

std::string FaktenBrieftraeger(const TGraph& G, const TErgebnis& E)
{
    if (!E.ListeGezeigt)
        return {};
    // Runs the algorithm again, because the degrees, distances and pairing live in Z, of which E
    // received only the walk.
    TBrieftraegerzustand Z;
    TBrieftraegerbeobachter ohne;
    beobachtet::Brieftraeger(G, Z, ohne);
    const std::string laenge = "Länge des Rundgangs: " + IntToStr(Z.Laenge);
    if (Z.UngeradeAnzahl == 0)
        return "Alle Grade sind gerade: der Rundgang ist ein Eulerkreis, keine Kante wird doppelt gegangen.\n" +
               laenge + ", die Summe der Kantengewichte.";
    std::string ungerade, wege;
    for (std::int32_t i = 1; i <= Z.UngeradeAnzahl; ++i) {
        const std::int32_t a = Z.Ungerade[i];
        ungerade += (i == 1 ? "" : ", ") + Name(G, a) + " (" + IntToStr(Z.Grad[a]) + ")";
        // Starting at i + 1 names each pair once: four odd nodes give six paths.
        for (std::int32_t j = i + 1; j <= Z.UngeradeAnzahl; ++j) {
            const std::int32_t b = Z.Ungerade[j];
            wege += (wege.empty() ? "" : ", ") + Wegwort(G, Z, a, b) + " " + IntToStr(Z.Abstand[a][b]);
        }
    }
    std::string doppelt;
    // Edges past those of G are the added copies. With 5 edges in G and 7 in Z.Erweitert, k runs
    // over 6 and 7, and Z.Herkunft leads back to the edge of G to be named.
    for (std::int32_t k = GenutzteKanten(G) + 1; k <= Z.Erweitert.KantenAnzahl; ++k)
        doppelt += (doppelt.empty() ? "" : ", ") + Kantenpaar(G, Z.Herkunft[k]);
    return "Ungerade Grade: " + ungerade + ".\nKürzeste Wege zwischen ihnen: " + wege + ".\nGünstigste Paarung (von " +
           IntToStr(Z.Paarungen) + "): " + Paarungswort(G, Z, Z.Beste) + " mit " + IntToStr(Z.BesteKosten) +
           ".\nDoppelt gegangen: " + doppelt + ".\n" + laenge + " = " + IntToStr(Z.Kantengewicht) + " (jede Kante einmal) + " +
           IntToStr(Z.BesteKosten) + " (doppelt).";
}
