#include "graph/datei/Austauschgraph.h"

#include "graph/modell/Grundtexte.h"
#include "graph/modell/Notation.h"
#include "graph/modell/Zeilenlisten.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace {

using rtl::IntToStr;

bool Steuerzeichen(char name)
{
    // char may be signed; without the cast a byte from 128 up would be negative and count as a
    // control character.
    const auto code = static_cast<unsigned char>(name);
    return code < 32 || code == 127;
}

// The name a visible sign or a character of the code page stands for.
std::optional<char> AlsName(char32_t zeichen)
{
    // Unicode has the signs for codes 0 to 31 in the same order from U+2400, so U+2409 gives 9,
    // the tab.
    if (zeichen >= 0x2400 && zeichen < 0x2420)
        return static_cast<char>(zeichen - 0x2400);
    if (zeichen == 0x2421)
        return '\x7f';
    return rtl::UnicodeToAnsi(zeichen);
}

// The name an identifier's first character gives, when it gives one.
std::optional<char> ErstesZeichen(std::string_view kennung)
{
    if (kennung.empty())
        return std::nullopt;
    std::size_t pos = 0;
    const char32_t zeichen = Utf8Zeichen(kennung, pos);
    // U+FFFD is no byte of the code page, so a broken sequence gives none.
    const std::optional<char> name = AlsName(zeichen);
    if (!name || !Listenname(*name))
        return std::nullopt;
    return name;
}

// Handed out by position, so the order matters; its 62 characters are also the most nodes and
// placeholders the fallback can name.
constexpr std::string_view Buchstaben = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// An identifier of one character is a name written by Graphen or meant as one.
bool EinZeichen(std::string_view kennung)
{
    std::size_t pos = 0;
    if (!kennung.empty())
        Utf8Zeichen(kennung, pos);
    return !kennung.empty() && pos == kennung.size();
}

// The capital of a small letter of Latin-1; any other character as it is.
char32_t Gross(char32_t zeichen)
{
    const bool klein = (zeichen >= U'a' && zeichen <= U'z') || (zeichen >= 0xE0 && zeichen <= 0xFE && zeichen != 0xF7);
    return klein ? zeichen - 0x20 : zeichen;
}

// The first of the identifier's characters that is free, each tried as a
// capital first: Berlin B, Bremen R. Blanks and control characters would
// make names nobody sees, so they are passed over.
std::optional<char> ErstesFreies(std::string_view kennung, const std::array<bool, 256>& vergeben)
{
    for (std::size_t pos = 0; pos < kennung.size();) {
        const char32_t zeichen = Utf8Zeichen(kennung, pos);
        for (const char32_t versuch : {Gross(zeichen), zeichen}) {
            const std::optional<char> name = AlsName(versuch);
            if (name && !Steuerzeichen(*name) && *name != ' ' && *name != '\xA0' && Listenname(*name)
                && !vergeben[static_cast<unsigned char>(*name)])
                return name;
        }
    }
    return std::nullopt;
}

// The names of F's nodes. Identifiers of one character and the duplicates
// of Graphen's own files keep theirs, so what Graphen wrote comes back as
// it was; every other node takes the first free character of its own,
// else the first free letter.
std::vector<char> Namen(const TFremdgraph& F, bool& buchstaben)
{
    std::vector<std::optional<char>> namen(F.Knoten.size());
    std::array<bool, 256> vergeben{};
    const auto nimm = [&](std::size_t i, char name) {
        namen[i] = name;
        vergeben[static_cast<unsigned char>(name)] = true;
    };
    for (std::size_t i = 0; i < F.Knoten.size(); ++i) {
        const TFremdknoten& k = F.Knoten[i];
        const std::optional<char> name = ErstesZeichen(k.Kennung);
        if (name && ((k.Doppelt && !k.Platzhalter) || (EinZeichen(k.Kennung) && !vergeben[static_cast<unsigned char>(*name)])))
            nimm(i, *name);
    }
    buchstaben = false;
    for (std::size_t i = 0; i < F.Knoten.size(); ++i) {
        if (namen[i])
            continue;
        const TFremdknoten& k = F.Knoten[i];
        // A duplicate's identifier is its name and the line Graphen added.
        if (!k.Doppelt || k.Platzhalter)
            if (const std::optional<char> frei = ErstesFreies(k.Kennung, vergeben)) {
                nimm(i, *frei);
                continue;
            }
        const auto buchstabe = std::find_if(Buchstaben.begin(), Buchstaben.end(),
                                            [&](char b) { return !vergeben[static_cast<unsigned char>(b)]; });
        if (buchstabe == Buchstaben.end())
            throw rtl::Exception("Die Kennungen der " + IntToStr(static_cast<std::int64_t>(F.Knoten.size()))
                                 + " Knoten und Platzhalter geben nicht lauter verschiedene Zeichen, und für so "
                                   "viele reichen die Buchstaben nicht.");
        buchstaben = true;
        nimm(i, *buchstabe);
    }
    std::vector<char> alle;
    for (const std::optional<char>& name : namen)
        alle.push_back(*name);
    return alle;
}

// A whole number of 32 bits: a sign, digits, and a decimal point followed
// by nothing but zeros, as programs write a whole number as a real one.
std::optional<std::int32_t> Ganzzahl(std::string_view text)
{
    text = rtl::TrimWhiteSpace(text);
    bool negativ = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negativ = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t wert = 0;
    std::size_t n = 0;
    for (; n < text.size() && text[n] >= '0' && text[n] <= '9'; ++n) {
        wert = wert * 10 + (text[n] - '0');
        // Lets 2147483648 through because the sign is applied later, and stops long digit strings
        // before wert can overflow.
        if (wert > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    if (n == 0)
        return std::nullopt;
    // "5." and "5.00" give 5, "5.5" gives nothing; ".5" already failed above for want of a digit.
    if (n < text.size()) {
        if (text[n] != '.')
            return std::nullopt;
        for (++n; n < text.size(); ++n)
            if (text[n] != '0')
                return std::nullopt;
    }
    if (negativ)
        wert = -wert;
    if (wert < std::numeric_limits<std::int32_t>::min() || wert > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

std::string Welche(const TFremdgraph& F, const TFremdkante& kante)
{
    return "Kante von " + Dateizitat(F.Knoten[kante.Von].Kennung) + " nach " + Dateizitat(F.Knoten[kante.Nach].Kennung)
           + " in Zeile " + IntToStr(kante.Zeile) + " der Datei";
}

// The weight, or none where the file gives none (an empty label is the way
// of DOT to show none).
std::optional<std::int32_t> Gewicht(const TFremdgraph& F, const TFremdkante& kante)
{
    if (!kante.Gewicht || rtl::TrimWhiteSpace(*kante.Gewicht).empty())
        return std::nullopt;
    const std::string_view text = *kante.Gewicht;
    const std::string welche = Welche(F, kante);
    const auto gewicht = Ganzzahl(text);
    if (!gewicht)
        throw rtl::Exception("Die " + welche + " hat das Gewicht " + Dateizitat(text)
                             + "; ein Gewicht ist eine ganze Zahl von -2147483648 bis 2147483647.");
    // The lists hold what a line holds: a wider weight would be cut there.
    const std::string zeile = IntToStr(*gewicht);
    if (const auto zuLang = GewichtZuLang(zeile, Dateizitat(zeile), " der " + welche))
        throw rtl::Exception(*zuLang);
    return *gewicht;
}

// How many characters of a text that is no weight a message quotes (Lesbar).
constexpr std::size_t Zitatlaenge = 40;

} // namespace

std::string Kurzgewicht(std::string_view text)
{
    if (rtl::TrimWhiteSpace(text).empty())
        return {};
    if (const auto gewicht = Ganzzahl(text))
        return IntToStr(*gewicht);
    std::size_t pos = 0;
    for (std::size_t zeichen = 0; zeichen < Zitatlaenge && pos < text.size(); ++zeichen)
        Utf8Zeichen(text, pos);
    if (pos == text.size())
        return std::string(text);
    // Past what the message shows, one sign that it goes on; as no digit,
    // blank, point or continuation byte it keeps the text no weight.
    return std::string(text.substr(0, pos)) + "…";
}

namespace {

bool ImRand(TPunkt p)
{
    // Both borders count as inside; a NaN fails the comparisons and so counts as outside.
    const auto drin = [](double v) { return v >= Bildrand && v <= Bildseite - Bildrand; };
    return drin(p.X) && drin(p.Y);
}

// Places of another program's drawing, moved and scaled as a whole into the
// square's margin; those inside it stay, so Graphen's own come back as they were.
void Einpassen(std::vector<std::pair<std::int32_t, TPunkt>>& orte)
{
    if (std::all_of(orte.begin(), orte.end(), [](const auto& o) { return ImRand(o.second); }))
        return;
    TPunkt klein{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    TPunkt gross{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const auto& [i, p] : orte) {
        klein = {std::min(klein.X, p.X), std::min(klein.Y, p.Y)};
        gross = {std::max(gross.X, p.X), std::max(gross.Y, p.Y)};
    }
    const double weite = std::max(gross.X - klein.X, gross.Y - klein.Y);
    // One scale from the larger extent keeps the proportions: 200 by 100 fills the inner square's
    // width and half its height. Places that all coincide have extent 0 and go to the centre.
    const double massstab = std::isfinite(weite) && weite > 0 ? (Bildseite - 2 * Bildrand) / weite : 0;
    const TPunkt mitte = (klein + gross) * 0.5;
    for (auto& [i, p] : orte)
        p = std::isfinite(massstab) ? Bildmitte + (p - mitte) * massstab : Bildmitte;
}

} // namespace

// pos must lie inside text, as its byte is read at once; the callers here check for the end first.
char32_t Utf8Zeichen(std::string_view text, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b = byte(pos);
    std::size_t laenge = 0;
    char32_t zeichen = 0;
    if (b < 0x80) {
        ++pos;
        return b;
    }
    // C0 and C1 could only begin overlong forms and F5 upwards exceeds Unicode, so they leave
    // laenge at 0, as a lone continuation byte does.
    if (b >= 0xC2 && b <= 0xDF) {
        laenge = 2;
        zeichen = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        laenge = 3;
        zeichen = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        laenge = 4;
        zeichen = b & 0x07;
    }
    // The length is checked first so that the loop reads no byte past the end. E2 80 93 builds 2,
    // then 0x80, then 0x2013.
    bool gut = laenge > 0 && pos + laenge <= text.size();
    for (std::size_t i = 1; gut && i < laenge; ++i) {
        gut = (byte(pos + i) & 0xC0) == 0x80;
        zeichen = (zeichen << 6) | (byte(pos + i) & 0x3F);
    }
    // Overlong forms, surrogates and what lies beyond Unicode are no characters.
    constexpr char32_t Kleinste[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!gut || zeichen < Kleinste[laenge] || (zeichen >= 0xD800 && zeichen <= 0xDFFF) || zeichen > 0x10FFFF) {
        // Moving a single byte lets the next one be read on its own: C3 41 gives U+FFFD, then A.
        ++pos;
        return 0xFFFD;
    }
    pos += laenge;
    return zeichen;
}

std::string Kennung(char name)
{
    return Steuerzeichen(name) ? Anzeigename(name) : rtl::AnsiToUtf8(std::string_view(&name, 1));
}

bool Listenname(char name)
{
    return name != '\n' && name != '\r';
}

bool Latin1(std::string_view zeichensatz)
{
    const std::string klein = rtl::LowerCase(zeichensatz);
    for (const char* name : {"latin1", "latin-1", "l1", "iso-8859-1", "iso_8859-1", "iso8859-1", "iso-ir-100",
                             "iso_8859-1:1987", "ibm819", "cp819", "csisolatin1"})
        if (klein == name)
            return true;
    return false;
}

TAusgabe Ausgabe(const TGraph& G, const TZeichnung& Z)
{
    TAusgabe A;
    A.Gerichtet = G.Gerichtet;
    std::array<std::int32_t, 256> erster{};
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
        const TBildknoten& k = Z.Knoten[i];
        std::int32_t& erste = erster[static_cast<unsigned char>(k.Name)];
        const bool doppelt = erste != 0;
        if (!doppelt)
            erste = i;
        A.Knoten.push_back({Kennung(k.Name) + (doppelt ? " (Zeile " + IntToStr(k.Knoten) + ")" : std::string()),
                            k.Knoten == 0, doppelt});
    }
    const auto name = [&](std::int32_t i) { return Z.Knoten[i].Name; };
    for (const TBildkante& linie : Z.Kanten) {
        TAusgabelinie aus{&linie, linie.Von, linie.Nach, false};
        if (linie.Kante >= 1 && linie.Kante <= GenutzteKanten(G)) {
            const TKante& kante = G.Kanten[linie.Kante];
            if (name(linie.Von) != kante.Von || name(linie.Nach) != kante.Nach)
                std::swap(aus.Von, aus.Nach);
            // The line between the first nodes of the edge's two names is the edge itself.
            aus.Kopie = aus.Von != erster[static_cast<unsigned char>(kante.Von)]
                        || aus.Nach != erster[static_cast<unsigned char>(kante.Nach)];
        }
        A.Linien.push_back(aus);
    }
    return A;
}

std::string Kantenartwort(const TBildkante& linie)
{
    const char* wofuer = KeineKanteFuer(linie.Art);
    return wofuer ? "das Gewicht " + linie.Gewicht + wofuer : std::string();
}

const char* Zustandswort(TKnotenzustand zustand)
{
    switch (zustand) {
    case TKnotenzustand::Normal:
        break;
    case TKnotenzustand::Wartend:
        return "wartend";
    case TKnotenzustand::Markiert:
        return "markiert";
    case TKnotenzustand::Besucht:
        return "besucht";
    case TKnotenzustand::Fertig:
        return "fertig";
    }
    return nullptr;
}

TGanzerOrt Ganz(TPunkt p)
{
    // The clamp keeps llround within 64 bits. Halves go away from zero: 2.5 gives 3 and -2.5 gives
    // -3.
    const auto ganz = [](double v) { return std::isfinite(v) ? std::llround(std::clamp(v, -1e15, 1e15)) : 0; };
    return {ganz(p.X), ganz(p.Y)};
}

std::string Dezimal(double wert, int stellen)
{
    if (!std::isfinite(wert))
        wert = 0;
    // Wider than the 64 characters this always had room for: a placeholder.
    std::string text = rtl::FixedToStr(wert, stellen);
    if (text.size() > 64)
        text = "0";
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string Einzeilig(std::string_view utf8)
{
    std::string text(utf8);
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

void ZuVieleKnoten(std::size_t mindestens)
{
    throw rtl::Exception("Der Graph in der Datei hat mindestens " + IntToStr(static_cast<std::int64_t>(mindestens))
                         + " Knoten, erlaubt sind höchstens " + IntToStr(MaxKnoten) + ".");
}

void ZuVieleKanten(std::size_t mindestens)
{
    throw rtl::Exception("Der Graph in der Datei hat mindestens " + IntToStr(static_cast<std::int64_t>(mindestens))
                         + " Kanten, erlaubt sind höchstens " + IntToStr(MaxKanten) + ".");
}

TEingelesen Uebernimm(const TFremdgraph& F)
{
    const auto zaehle = [](const auto& liste, const auto& zaehlt) {
        return static_cast<std::int64_t>(std::count_if(liste.begin(), liste.end(), zaehlt));
    };
    const std::int64_t knoten = zaehle(F.Knoten, [](const TFremdknoten& k) { return !k.Platzhalter; });
    const std::int64_t kanten = zaehle(F.Kanten, [](const TFremdkante& k) { return !k.Kopie; });
    for (const auto& [anzahl, hoechstens, plural] :
         {std::tuple{knoten, MaxKnoten, "Knoten"}, std::tuple{kanten, MaxKanten, "Kanten"}})
        if (anzahl > hoechstens)
            throw rtl::Exception("Der Graph in der Datei hat " + IntToStr(anzahl) + " " + plural + ", erlaubt sind höchstens "
                                 + IntToStr(hoechstens) + ".");

    TEingelesen E;
    TGraph& G = E.Graph;
    G.Gerichtet = F.Gerichtet;
    std::vector<std::int32_t> kantenGewicht;
    for (const TFremdkante& kante : F.Kanten)
        if (!kante.Kopie) {
            const std::optional<std::int32_t> gewicht = Gewicht(F, kante);
            if (!gewicht)
                E.OhneGewicht.push_back("Die " + Welche(F, kante) + " hat kein Gewicht und wiegt jetzt 1.");
            kantenGewicht.push_back(gewicht.value_or(1));
        }

    const std::vector<char> namen = Namen(F, E.Buchstaben);
    for (std::size_t i = 0; i < F.Knoten.size(); ++i) {
        const TFremdknoten& k = F.Knoten[i];
        if (!k.Platzhalter)
            G.Knoten[++G.KnotenAnzahl] = namen[i];
        const bool eigenerName = k.Doppelt && !k.Platzhalter && ErstesZeichen(k.Kennung) == namen[i];
        if (!eigenerName && k.Kennung != Kennung(namen[i]))
            E.Umbenannt.push_back({Dateizitat(k.Kennung), namen[i]});
    }
    for (const TFremdkante& kante : F.Kanten)
        if (!kante.Kopie) {
            ++G.KantenAnzahl;
            G.Kanten[G.KantenAnzahl] = {namen[kante.Von], namen[kante.Nach],
                                        kantenGewicht[static_cast<std::size_t>(G.KantenAnzahl - 1)]};
        }

    // Node lines stand first in the drawing, the placeholders after them in
    // the order the edges name them.
    std::vector<std::pair<std::int32_t, TPunkt>> orte;
    std::int32_t zeile = 0;
    for (const TFremdknoten& k : F.Knoten) {
        if (k.Platzhalter)
            continue;
        ++zeile;
        if (k.Ort)
            orte.emplace_back(zeile, *k.Ort);
    }
    const TZeichnung bild = Bildgraph(G);
    for (std::int32_t j = G.KnotenAnzahl + 1; j <= bild.KnotenAnzahl; ++j)
        for (std::size_t i = 0; i < F.Knoten.size(); ++i)
            if (F.Knoten[i].Platzhalter && namen[i] == bild.Knoten[j].Name && F.Knoten[i].Ort)
                orte.emplace_back(j, *F.Knoten[i].Ort);
    if (!orte.empty()) {
        Einpassen(orte);
        E.Orte.emplace();
        for (const auto& [i, p] : orte)
            E.Orte->Setze(i, p);
    }
    return E;
}

std::string Umbenennungsmeldung(const TEingelesen& E)
{
    if (E.Umbenannt.empty())
        return {};
    return E.Buchstaben ? UmbenanntMitBuchstabenText : UmbenanntText;
}

std::string Einlesemeldung(const TEingelesen& E)
{
    std::string meldung = Umbenennungsmeldung(E);
    if (!E.OhneGewicht.empty())
        meldung += (meldung.empty() ? "" : " ") + std::string(OhneGewichtText);
    return meldung;
}

std::string Einleseliste(const TEingelesen& E)
{
    std::string liste = Umbenennungsliste(E);
    for (const std::string& kante : E.OhneGewicht)
        liste += (liste.empty() ? "" : "\n") + kante;
    return liste;
}

std::string Umbenennungsliste(const TEingelesen& E)
{
    std::string liste;
    for (const TUmbenennung& u : E.Umbenannt) {
        if (!liste.empty())
            liste += '\n';
        liste += u.Kennung + " heißt jetzt „" + Anzeigename(u.Name) + "“.";
    }
    return liste;
}

std::string Dateizitat(std::string_view bytes)
{
    return "„" + Lesbar(bytes) + "“";
}

std::string Lesbar(std::string_view bytes)
{
    std::string text;
    std::size_t pos = 0;
    for (std::size_t zeichen = 0; pos < bytes.size(); ++zeichen) {
        if (zeichen == Zitatlaenge) {
            text += "…";
            break;
        }
        char32_t c = Utf8Zeichen(bytes, pos);
        if (c < 0x20)
            c += 0x2400;
        else if (c == 0x7F)
            c = 0x2421;
        else if (c >= 0x80 && c < 0xA0)
            c = 0xFFFD;
        rtl::AppendUtf8(text, c);
    }
    return text;
}
