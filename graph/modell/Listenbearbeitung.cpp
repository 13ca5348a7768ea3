/*
 * Turns one user action into line changes plus the lists that result from them. Edits of an
 * existing line first read the lists leniently to map the line number to its node or edge, then
 * either refuse with a reason or collect TZeilenaenderung entries and hand them to Mit, which runs
 * them through Angewandt on a copy. The caller's lists stay untouched; the outcome travels in the
 * returned TBearbeitung. Names are compared as single ANSI bytes while the stored lines are UTF-8,
 * so rewritten text is converted on the way in and out.
 */
#include "graph/modell/Listenbearbeitung.h"

#include "graph/modell/Kantenregeln.h"
#include "graph/modell/Notation.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <algorithm>

namespace {

using TArt = TZeilenaenderung::TArt;

std::string Zitat(const std::string& utf8)
{
    return "„" + utf8 + "“";
}

std::string NameText(char ansi)
{
    return Zitat(rtl::AnsiToUtf8(std::string_view(&ansi, 1)));
}

// The reason must not be empty, because TBearbeitung::Abgelehnt() tells a refusal by Fehler alone.
// Nachher stays a pair of empty lists here, so callers have to ask Abgelehnt() before they use it.
TBearbeitung Abgelehnt(std::string grund)
{
    TBearbeitung b;
    b.Fehler = std::move(grund);
    return b;
}

TBearbeitung Mit(const TListen& listen, std::vector<TZeilenaenderung> aenderungen)
{
    TBearbeitung b;
    // Has to come before the move in the next line, which gives the changes away.
    b.Nachher = Angewandt(listen, aenderungen);
    b.Aenderungen = std::move(aenderungen);
    return b;
}

Zeilen& Liste(TListen& listen, TListe liste)
{
    return liste == TListe::Knoten ? listen.Knoten : listen.Kanten;
}

// The ANSI bytes of a line that reads; every line the reading took has them.
std::string Ansi(const std::string& utf8)
{
    return rtl::Utf8ToAnsi(utf8).value_or(std::string{});
}

// Full lists are refused as the commands refuse a line beyond them.
std::optional<std::string> Voll(const TListen& listen, TListe liste)
{
    const Zeilen& zeilen = liste == TListe::Knoten ? listen.Knoten : listen.Kanten;
    const std::int32_t hoechstens = liste == TListe::Knoten ? MaxKnoten : MaxKanten;
    // Counts raw lines, also those that do not read: ten node lines of which one is empty already
    // refuse an eleventh.
    if (zeilen.size() < static_cast<std::size_t>(hoechstens))
        return std::nullopt;
    return "Mehr als " + rtl::IntToStr(hoechstens) + (liste == TListe::Knoten ? " Knoten" : " Kanten")
           + " haben keinen Platz, es wurde nichts geändert.";
}

// The node of G that line zeile gives, 0 for none.
std::int32_t KnotenDerZeile(const TListenlesung& L, std::int32_t zeile)
{
    // KnotenZeile maps node to line and leaves out lines that did not read, so the way back is a
    // search. A line number out of range finds nothing and gives 0 as well, which spares the
    // callers a bounds check.
    for (std::int32_t i = 1; i <= L.G.KnotenAnzahl; ++i)
        if (L.KnotenZeile[i] == zeile)
            return i;
    return 0;
}

std::int32_t KanteDerZeile(const TListenlesung& L, std::int32_t zeile)
{
    for (std::int32_t k = 1; k <= L.G.KantenAnzahl; ++k)
        if (L.KantenZeile[k] == zeile)
            return k;
    return 0;
}

std::string KeineZeile(TListenstelle stelle)
{
    return ZeileDer(stelle) + (stelle.Liste == TListe::Knoten ? " nennt keinen Knoten." : " nennt keine Kante.");
}

// A node or an edge of G gives the name.
bool Vergeben(const TGraph& G, char name)
{
    if (ErsterKnoten(G, name) != 0)
        return true;
    // A name that only an edge gives counts as taken too; otherwise a new node of that name would
    // pick up that edge unasked.
    for (std::int32_t k = 1; k <= G.KantenAnzahl; ++k)
        if (Beruehrt(G.Kanten[k], name))
            return true;
    return false;
}

// Another node of G than i has i's name.
bool NameDoppelt(const TGraph& G, std::int32_t i)
{
    // Decides in BenenneUm and EntferneKnoten whether the edges go along: edges hold names, not
    // numbers, so with a namesake they still have a node.
    for (std::int32_t j = 1; j <= G.KnotenAnzahl; ++j)
        if (j != i && G.Knoten[j] == G.Knoten[i])
            return true;
    return false;
}

// "2", "2 und 5", "2, 5 und 7".
std::string Zeilennummern(const std::vector<std::int32_t>& zeilen)
{
    std::string text;
    for (std::size_t n = 0; n < zeilen.size(); ++n) {
        if (n > 0)
            text += n + 1 == zeilen.size() ? " und " : ", ";
        text += rtl::IntToStr(zeilen[n]);
    }
    return text;
}

// What was typed, as ANSI bytes; else why it cannot be.
std::optional<std::string> Getippt(const std::string& utf8, std::string& grund)
{
    char32_t fremd = 0;
    std::optional<std::string> ansi = rtl::Utf8ToAnsi(utf8, &fremd);
    if (!ansi) {
        std::string zeichen;
        rtl::AppendUtf8(zeichen, fremd);
        grund = "Das Zeichen " + Zitat(zeichen) + " lässt sich nicht als 8-Bit-Zeichen (Windows-1252) speichern.";
    }
    return ansi;
}

TBearbeitung Angehaengt(const TListen& listen, TListe liste, std::string zeile)
{
    if (const auto voll = Voll(listen, liste))
        return Abgelehnt(*voll);
    return Mit(listen, {{liste, TArt::HaengeAn, 0, std::move(zeile)}});
}

} // namespace

TGraph GraphAusListen(const TListen& listen)
{
    TGraph G = GraphAusListen(listen.Knoten, listen.Kanten);
    G.Gerichtet = listen.Gerichtet;
    return G;
}

TListenlesung LiesListen(const TListen& listen)
{
    TListenlesung L = LiesListen(listen.Knoten, listen.Kanten);
    L.G.Gerichtet = listen.Gerichtet;
    return L;
}

TListen Angewandt(const TListen& vorher, const std::vector<TZeilenaenderung>& aenderungen)
{
    TListen nachher = vorher;
    // The changes build on one another: each Zeile is looked up in the list as the earlier changes
    // left it, so a removal shifts the numbers for what follows.
    for (const TZeilenaenderung& a : aenderungen) {
        Zeilen& zeilen = Liste(nachher, a.Liste);
        if (a.Art == TArt::HaengeAn) {
            zeilen.push_back(a.Text);
            continue;
        }
        if (a.Zeile < 1 || static_cast<std::size_t>(a.Zeile) > zeilen.size())
            continue;
        const auto stelle = zeilen.begin() + (a.Zeile - 1);
        if (a.Art == TArt::Ersetze)
            *stelle = a.Text;
        else
            zeilen.erase(stelle);
    }
    return nachher;
}

std::optional<char> FreierName(const TListen& listen)
{
    // Reads leniently, so names in lines that do not read count as free.
    const TGraph G = LiesListen(listen).G;
    for (const auto& [von, bis] : {std::pair{'A', 'Z'}, std::pair{'a', 'z'}})
        for (char name = von; name <= bis; ++name)
            if (!Vergeben(G, name))
                return name;
    return std::nullopt;
}

TBearbeitung NeuerKnoten(const TListen& listen)
{
    if (const auto voll = Voll(listen, TListe::Knoten))
        return Abgelehnt(*voll);
    const std::optional<char> name = FreierName(listen);
    if (!name)
        return Abgelehnt("Alle Namen von A bis Z und von a bis z sind vergeben, es wurde nichts geändert.");
    // A to Z and a to z have the same bytes in ANSI and UTF-8, so this line needs no conversion.
    return Angehaengt(listen, TListe::Knoten, Knotenzeile(*name));
}

TBearbeitung MacheKnoten(const TListen& listen, char name)
{
    if (ErsterKnoten(LiesListen(listen).G, name) != 0)
        return Abgelehnt("Den Knoten " + NameText(name) + " gibt es schon.");
    return Angehaengt(listen, TListe::Knoten, rtl::AnsiToUtf8(Knotenzeile(name)));
}

TBearbeitung NeueKante(const TListen& listen, char von, char nach)
{
    // Weight 1 makes the new line an edge for every algorithm.
    TBearbeitung b = Angehaengt(listen, TListe::Kanten, rtl::AnsiToUtf8(Kantenzeile({von, nach, 1})));
    if (!b.Abgelehnt())
        b.NeueKante = static_cast<std::int32_t>(b.Nachher.Kanten.size());
    return b;
}

TBearbeitung AendereGewicht(const TListen& listen, std::int32_t zeile, const std::string& gewicht)
{
    const TListenstelle stelle{TListe::Kanten, zeile};
    if (KanteDerZeile(LiesListen(listen), zeile) == 0)
        return Abgelehnt(KeineZeile(stelle));
    std::string grund;
    const std::optional<std::string> text = Getippt(gewicht, grund);
    if (!text)
        return Abgelehnt(grund);
    if (text->find_first_not_of(' ') == std::string::npos)
        return Abgelehnt("Das Gewicht fehlt.");
    if (const auto zuLang = GewichtZuLang(*text, Zitat(gewicht)))
        return Abgelehnt(*zuLang);
    const std::string alt = Ansi(listen.Kanten[static_cast<std::size_t>(zeile - 1)]);
    // Keeps names and separator and replaces all that follows: "AB;5" with "12" gives "AB;12". The
    // old line reads, so it has at least four ANSI characters and substr stays in range.
    const std::string neu = alt.substr(0, GewichtAb) + *text;
    // A trial reading with the commands' own parser; its result is dropped, only the exception
    // matters.
    try {
        LiesKantenzeile(neu);
    } catch (const rtl::EConvertError&) {
        return Abgelehnt(Zitat(gewicht) + " ist kein gültiges Gewicht: " + WasDemGewichtFehlt(neu));
    }
    if (neu == alt)
        return Mit(listen, {});
    return Mit(listen, {{TListe::Kanten, TArt::Ersetze, zeile, rtl::AnsiToUtf8(neu)}});
}

TBearbeitung BenenneUm(const TListen& listen, std::int32_t zeile, const std::string& name)
{
    const TListenlesung L = LiesListen(listen);
    const std::int32_t i = KnotenDerZeile(L, zeile);
    if (i == 0)
        return Abgelehnt(KeineZeile({TListe::Knoten, zeile}));
    std::string grund;
    const std::optional<std::string> ansi = Getippt(name, grund);
    if (!ansi)
        return Abgelehnt(grund);
    if (ansi->empty())
        return Abgelehnt("Der neue Name fehlt.");
    // Counts ANSI bytes, not UTF-8 ones: "ä" is two bytes as typed but one here.
    if (ansi->size() > 1)
        return Abgelehnt("Ein Knotenname ist genau ein Zeichen.");
    const char neu = ansi->front();
    const char32_t zeichen = rtl::AnsiToUnicode(neu);
    // Tested on the Unicode value, since bytes 0x80 to 0x9F of Windows-1252 are mostly printable,
    // such as the euro sign at 0x80; only those that map to control characters are refused.
    if (zeichen <= U' ' || zeichen == U'\x7f' || (zeichen >= U'\x80' && zeichen <= U'\x9f') || zeichen == U'\xa0')
        return Abgelehnt("Ein Leerzeichen oder Steuerzeichen taugt nicht als Knotenname.");
    const char alt = L.G.Knoten[i];
    // Has to precede the check for taken names, as the node's own name is always taken.
    if (neu == alt)
        return Mit(listen, {});
    if (Vergeben(L.G, neu))
        return Abgelehnt("Den Namen " + NameText(neu) + " gibt es im Graphen schon.");

    std::string knotenzeile = Ansi(listen.Knoten[static_cast<std::size_t>(zeile - 1)]);
    knotenzeile.front() = neu;
    std::vector<TZeilenaenderung> aenderungen{{TListe::Knoten, TArt::Ersetze, zeile, rtl::AnsiToUtf8(knotenzeile)}};
    if (!NameDoppelt(L.G, i)) {
        for (std::int32_t k = 1; k <= L.G.KantenAnzahl; ++k) {
            if (!Beruehrt(L.G.Kanten[k], alt))
                continue;
            const std::int32_t z = L.KantenZeile[k];
            std::string kante = Ansi(listen.Kanten[static_cast<std::size_t>(z - 1)]);
            // Only the first two bytes are names; the same byte in the separator or the weight
            // must stay. Renaming "1" to "X" turns "11,1" into "XX,1".
            for (std::size_t n : {0u, 1u})
                if (kante[n] == alt)
                    kante[n] = neu;
            aenderungen.push_back({TListe::Kanten, TArt::Ersetze, z, rtl::AnsiToUtf8(kante)});
        }
    }
    return Mit(listen, std::move(aenderungen));
}

TBearbeitung EntferneKante(const TListen& listen, std::int32_t zeile)
{
    const TListenstelle stelle{TListe::Kanten, zeile};
    if (KanteDerZeile(LiesListen(listen), zeile) == 0)
        return Abgelehnt(KeineZeile(stelle));
    TBearbeitung b = Mit(listen, {{TListe::Kanten, TArt::Entferne, zeile, {}}});
    b.Meldung = "Entfernt: " + ZeileDer(stelle) + ".";
    return b;
}

TBearbeitung EntferneKnoten(const TListen& listen, std::int32_t zeile)
{
    const TListenlesung L = LiesListen(listen);
    const std::int32_t i = KnotenDerZeile(L, zeile);
    if (i == 0)
        return Abgelehnt(KeineZeile({TListe::Knoten, zeile}));
    // Filled in ascending line order, as the reading numbers the edges in that order; the message
    // uses this order, the removal the reverse. A loop enters once, since Beruehrt is asked once
    // per edge.
    std::vector<std::int32_t> kanten;
    if (!NameDoppelt(L.G, i))
        for (std::int32_t k = 1; k <= L.G.KantenAnzahl; ++k)
            if (Beruehrt(L.G.Kanten[k], L.G.Knoten[i]))
                kanten.push_back(L.KantenZeile[k]);
    // From the last line up, so that each number still names its line.
    std::vector<TZeilenaenderung> aenderungen{{TListe::Knoten, TArt::Entferne, zeile, {}}};
    for (auto z = kanten.rbegin(); z != kanten.rend(); ++z)
        aenderungen.push_back({TListe::Kanten, TArt::Entferne, *z, {}});
    TBearbeitung b = Mit(listen, std::move(aenderungen));
    b.Meldung = "Entfernt: " + ZeileDer({TListe::Knoten, zeile});
    if (kanten.size() == 1)
        b.Meldung += " und " + ZeileDer({TListe::Kanten, kanten.front()});
    else if (!kanten.empty())
        b.Meldung += " und die Zeilen " + Zeilennummern(kanten) + " der " + ListeDerKanten;
    b.Meldung += ".";
    return b;
}

TBearbeitung KehreUm(const TListen& listen, std::int32_t zeile)
{
    const TListenstelle stelle{TListe::Kanten, zeile};
    if (!listen.Gerichtet)
        return Abgelehnt("Nur in einem gerichteten Graphen hat eine Kante eine Richtung.");
    if (KanteDerZeile(LiesListen(listen), zeile) == 0)
        return Abgelehnt(KeineZeile(stelle));
    const std::string& alt = listen.Kanten[static_cast<std::size_t>(zeile - 1)];
    const std::string ansi = Ansi(alt);
    if (ansi[0] == ansi[1])
        return Mit(listen, {});
    // The two names trade places; every byte after them stays as written.
    const std::string von = rtl::AnsiToUtf8(ansi.substr(0, 1)), nach = rtl::AnsiToUtf8(ansi.substr(1, 1));
    // The names are cut by their UTF-8 length: in "Äb,3" von takes two bytes and nach one, so the
    // rest starts at byte 3 and the result is "bÄ,3".
    const std::string neu = nach + von + alt.substr(von.size() + nach.size());
    TBearbeitung b = Mit(listen, {{TListe::Kanten, TArt::Ersetze, zeile, neu}});
    b.Meldung = "Umgekehrt: " + ZeileDer(stelle) + " ist jetzt " + Zitat(neu.substr(0, nach.size() + von.size())) + ".";
    return b;
}
