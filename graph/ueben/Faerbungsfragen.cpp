/*
 * Asks for a colour at each step that gives the current node its first one, and explains a wrong
 * number. The right value is kept in Werte under the node's number, and the hint compares the
 * typed number with the neighbours' colours before the step.
 */
#include "graph/ueben/Faerbungsfragen.h"

#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Faerbung.h"
#include "rtl/Convert.h"

// The cell "Farbe" of Knoten | Platz | Nachbarfarben | Farbe.
inline constexpr std::int32_t Farbspalte = 3;

void FragenFaerbung(const TAblauf& A, std::vector<TFrage>& fragen)
{
    const TGraph& G = A.Graph();
    JedesPaar(A, [&](const TSchritt& vorher, const TSchritt& nachher) {
        const std::int32_t v = nachher.Aktuell;
        // Colour 0 stands for uncoloured, so only the change from 0 to a number asks; the range is
        // tested before v indexes the arrays.
        if (v < 1 || v > GenutzteKnoten(G) || vorher.Faerbung.Farbe[v] != 0 || nachher.Faerbung.Farbe[v] == 0)
            return;
        TFrage F = NeueFrage(TAntwortart::Zahlen, TFragegrund::Farbe, vorher, nachher,
                             Name(G, v) + " ist an der Reihe. Welche Farbe bekommt " + Name(G, v) + "?");
        F.Spalte = Farbspalte;
        F.Zellen = {v};
        F.Werte[v] = nachher.Faerbung.Farbe[v];
        F.Knoten = v;
        fragen.push_back(std::move(F));
    });
}

std::string HinweisFarbe(const TUebungsgraph& U, const TFrage& F, const TAntwort& a)
{
    const TGraph& G = U.G;
    const std::int32_t v = F.Knoten;
    const std::int64_t richtig = F.Werte[v];
    for (const auto& [j, wert] : a.Zahlen) {
        if (j != v || wert == richtig)
            continue;
        const std::string zahl = rtl::IntToStr(wert);
        // Must come before the search: a typed 0 would match an uncoloured neighbour and be
        // reported as its colour.
        if (wert < 1)
            return "Nicht " + zahl + ": die Farbnummern beginnen bei 1.";
        for (std::int32_t n = 1; n <= GenutzteKnoten(G); ++n)
            if (F.Vorher.Faerbung.Farbe[n] == wert && Benachbart(U.M, v, n))
                return "Nicht " + zahl + ": der Nachbar " + Name(G, n) + " hat schon Farbe " + zahl + ".";
        // No neighbour has the typed colour here. With 4 typed and 2 right, the reason is that 2
        // is smaller and free.
        if (wert > richtig)
            return "Nicht " + zahl + ": Farbe " + rtl::IntToStr(richtig) +
                   " ist kleiner und keiner der gefärbten Nachbarn hat sie.";
        return "Nicht " + zahl + ".";
    }
    // Reached when the node's number is right or missing; the hint is then empty.
    return {};
}
