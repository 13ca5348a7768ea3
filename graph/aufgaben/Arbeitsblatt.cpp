/*
 * Builds worksheets and the headings and footers printed on them. Both Arbeitsblatt overloads turn
 * choices into finished tasks through Aufgabe or EigeneAufgabe, in sheet order. The text functions
 * only read the result, and Fusszeile writes each task's Wahl back out so that a drawn task can be
 * made again.
 */
#include "graph/aufgaben/Arbeitsblatt.h"

#include "graph/befehle/Befehle.h"
#include "rtl/Convert.h"

#include <algorithm>

std::string Aufgabentitel(std::size_t nummer, const TAufgabe& aufgabe)
{
    return "Aufgabe " + rtl::IntToStr(static_cast<std::int64_t>(nummer)) + ": " + Befehlsname(aufgabe.Wahl.Befehl);
}

std::string Loesungstitel(std::size_t nummer, const TAufgabe& aufgabe)
{
    return "Lösung zu " + Aufgabentitel(nummer, aufgabe);
}

std::string Loesungsblatttitel(const TArbeitsblatt& blatt)
{
    // A sheet without a title falls back to Blatttitel, so the key never starts with a bare dash.
    return (blatt.Titel.empty() ? std::string(Blatttitel) : blatt.Titel) + " – Lösungen";
}

std::string Fusszeile(const TArbeitsblatt& blatt)
{
    std::string text = blatt.Fassung.empty() ? "Aufgaben: " : "Fassung " + blatt.Fassung + " · Aufgaben: ";
    for (std::size_t i = 0; i < blatt.Aufgaben.size(); ++i)
        text += (i == 0 ? "" : " · ") + rtl::IntToStr(static_cast<std::int64_t>(i + 1)) + " " +
                Aufgabenkennung(blatt.Aufgaben[i].Wahl);
    return text + ". Gemacht mit Graphen.";
}

std::string Seitenangabe(std::int32_t seite, std::int32_t seiten)
{
    return "Seite " + rtl::IntToStr(seite) + " von " + rtl::IntToStr(seiten);
}

TArbeitsblatt Arbeitsblatt(const std::vector<TBefehl>& befehle, TStufe stufe, std::uint32_t startwert,
                           std::size_t anzahl, bool gerichtet)
{
    TArbeitsblatt blatt;
    blatt.Titel = Blatttitel;
    // An empty command list gives a sheet without tasks; the check also keeps the modulo below
    // from dividing by zero.
    for (std::size_t i = 0; i < anzahl && !befehle.empty(); ++i) {
        TAufgabenwahl wahl;
        // With two commands and five tasks the indices run 0, 1, 0, 1, 0.
        wahl.Befehl = befehle[i % befehle.size()];
        wahl.Stufe = stufe;
        wahl.Gerichtet = gerichtet;
        // Past the greatest seed, the count goes on from 0.
        wahl.Startwert = static_cast<std::uint32_t>((startwert + i) % (GroessterStartwert + 1));
        blatt.Aufgaben.push_back(Aufgabe(wahl));
    }
    return blatt;
}

TArbeitsblatt Arbeitsblatt(const TBlattwahl& wahl, const TListen& listen, const TAnordnung& orte)
{
    TArbeitsblatt blatt;
    blatt.Titel = wahl.Titel;
    blatt.Klasse = wahl.Klasse;
    blatt.Datum = wahl.Datum;
    // The smallest bound wins: Anzahl 8 with six rows gives six tasks.
    for (std::size_t i = 0; i < std::min({wahl.Anzahl, wahl.Aufgaben.size(), MaxAufgaben}); ++i) {
        const TAufgabenwahl& aufgabe = wahl.Aufgaben[i];
        // An unsuitable own graph is noted in the task's Einwand, whereas a seed that yields no
        // task throws and ends the whole sheet.
        blatt.Aufgaben.push_back(aufgabe.Eigener ? EigeneAufgabe(aufgabe.Befehl, listen, orte, aufgabe.Start)
                                                 : Aufgabe(aufgabe));
    }
    return blatt;
}
