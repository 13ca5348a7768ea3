/*
 * Reads the two edit lists into a graph and words what is wrong with them, in two ways that share
 * the per-line checks LiesKnoten and LiesKante. The strict way, GraphAusListen and then
 * GraphAusZeilen, throws at the first error; the lenient way, LiesListen, skips a bad line, notes
 * it and adds hints on lines that read otherwise than they look. Both pass errors along as
 * TLesefehler, from which Wirf makes an exception and Befund a status text. The two
 * PruefeEinfuegen checks keep huge pastes out of the lists, and KnotenZeilen and KantenZeilen turn
 * a graph back into lines.
 */
#include "graph/modell/Zeilenlisten.h"

#include "graph/modell/Kantenregeln.h"
#include "graph/modell/Notation.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"

#include <optional>
#include <string_view>
#include <algorithm>
#include <iterator>

namespace {

using rtl::IntToStr;

// „…“ around a text of ANSI bytes.
std::string Zitat(std::string_view ansi)
{
    return "„" + rtl::AnsiToUtf8(ansi) + "“";
}

std::string Zeichen(char32_t c)
{
    std::string text;
    rtl::AppendUtf8(text, c);
    return text;
}

// An error that a line meets under the reading rules, with what both
// readings need to word it.
struct TLesefehler {
    TBefundart Art;
    TListenstelle Stelle;
    std::string Zeile;          // ANSI, the line as read
    char32_t Fremd = 0;         // Fremdzeichen: the character
    std::size_t Zeilenzahl = 0; // Zuviel: the lines of the list
};

// "B,4": a separator stands where the second name belongs, and a weight or
// nothing after it, so the line names one node.
bool EinKnotenname(std::string_view zeile)
{
    if (zeile.size() < 2)
        return true;
    if (zeile[1] != ',' && zeile[1] != ';')
        return false;
    // A missing third character counts as a blank, so "B," is taken as one name too. With "AB,1"
    // the second character is no separator and the answer is false.
    const char danach = zeile.size() > 2 ? zeile[2] : ' ';
    return (danach >= '0' && danach <= '9') || danach == '-' || danach == '+' || danach == ' ' || danach == '$';
}

std::int32_t Hoechstens(TListe liste)
{
    return liste == TListe::Knoten ? MaxKnoten : MaxKanten;
}

// The runtime's message, as the commands show it.
std::string Meldung(const TLesefehler& f)
{
    switch (f.Art) {
    case TBefundart::Fremdzeichen:
        return ZeileDer(f.Stelle) + " enthält das Zeichen „" + Zeichen(f.Fremd) + "“ (" + rtl::CodePoint(f.Fremd)
               + "), das sich nicht als 8-Bit-Zeichen (Windows-1252) speichern lässt.";
    case TBefundart::Leer:
        return ZeileDer(f.Stelle) + " ist leer.";
    case TBefundart::Gewicht:
        return rtl::InvalidIntegerMessage(rtl::AnsiToUtf8(Gewichtstext(f.Zeile)));
    default:
        return "Die " + std::string(ListenName(f.Stelle.Liste)) + " hat " + IntToStr(static_cast<std::int64_t>(f.Zeilenzahl))
               + " Zeilen, erlaubt sind höchstens " + IntToStr(Hoechstens(f.Stelle.Liste)) + ".";
    }
}

// Below the message: where the error is and what it means, where the
// message does not say it itself.
std::string Erklaerung(const TLesefehler& f)
{
    switch (f.Art) {
    case TBefundart::Gewicht:
        return ZeileDer(f.Stelle) + ": " + Zitat(f.Zeile) + " – " + WasDemGewichtFehlt(f.Zeile);
    case TBefundart::Leer:
        return f.Stelle.Liste == TListe::Knoten
                   ? "Jede Zeile der Liste der Knoten nennt mit ihrem ersten Zeichen einen Knoten; eine leere Zeile nennt keinen."
                   : "Jede Zeile der Liste der Kanten nennt eine Kante, etwa „AB,1“; eine leere Zeile nennt keine.";
    case TBefundart::Zuviel:
        // Stelle is the first line beyond the limit, 11 for nodes and 101 for edges.
        return "Zeile " + IntToStr(f.Stelle.Zeile) + " und die Zeilen danach haben im Graphen keinen Platz mehr.";
    default:
        return {};
    }
}

// Never returns, so the strict reading ends at the first error it meets. A bad weight is thrown
// over EConvertError and the rest over Exception, so a handler can tell them apart; both carry the
// line's place.
[[noreturn]] void Wirf(const TLesefehler& f)
{
    if (f.Art == TBefundart::Gewicht)
        throw EInListe<rtl::EConvertError>(rtl::EConvertError(Meldung(f), Erklaerung(f)), f.Stelle);
    throw EInListe<rtl::Exception>(rtl::Exception(Meldung(f), Erklaerung(f)), f.Stelle);
}

// The same error in the words of the drawing's status line.
TBefund Befund(const TLesefehler& f)
{
    std::string text = ZeileDer(f.Stelle);
    switch (f.Art) {
    case TBefundart::Fremdzeichen:
        text += ": das Zeichen „" + Zeichen(f.Fremd) + "“ lässt sich nicht als 8-Bit-Zeichen speichern";
        break;
    case TBefundart::Leer:
        text += " ist leer";
        break;
    case TBefundart::Gewicht:
        // The order matters: "B,4" has an empty weight field as well, but the missing name is the
        // more useful message. "AB," then has no weight, and "AB,1.5" has one that does not read.
        text += EinKnotenname(f.Zeile)                ? ": " + Zitat(f.Zeile) + " " + EinNameFehlt
                : Gewichtstext(f.Zeile).empty() ? ": " + Zitat(f.Zeile) + " hat kein Gewicht"
                                                : ": " + Zitat(Gewichtstext(f.Zeile)) + " ist kein gültiges Gewicht";
        break;
    default:
        text += f.Stelle.Liste == TListe::Knoten ? ": mehr als " + IntToStr(MaxKnoten) + " Knoten"
                                                 : ": mehr als " + IntToStr(MaxKanten) + " Kanten";
        text += " haben keinen Platz, ab hier wird nichts gelesen";
        break;
    }
    return {f.Art, f.Stelle, text};
}

// One line by the notation's rules; an error when it gives no node or edge.
std::optional<TLesefehler> LiesKnoten(const std::string& zeile, TListenstelle stelle, char& name)
{
    // Keeps the precondition of LiesKnotenzeile, which asserts a line that is not empty. name is
    // written only when the line reads.
    if (zeile.empty())
        return TLesefehler{TBefundart::Leer, stelle, zeile};
    name = LiesKnotenzeile(zeile);
    return std::nullopt;
}

std::optional<TLesefehler> LiesKante(const std::string& zeile, TListenstelle stelle, TKante& kante)
{
    // An empty line is caught first, or it would surface as a bad weight, since its weight text is
    // empty. kante is assigned only after LiesKantenzeile has returned, so an error leaves it as
    // it was.
    if (zeile.empty())
        return TLesefehler{TBefundart::Leer, stelle, zeile};
    try {
        kante = LiesKantenzeile(zeile);
    } catch (const rtl::EConvertError&) {
        return TLesefehler{TBefundart::Gewicht, stelle, zeile};
    }
    return std::nullopt;
}

std::optional<TLesefehler> PruefeLaenge(const Zeilen& zeilen, TListe liste)
{
    if (zeilen.size() <= static_cast<std::size_t>(Hoechstens(liste)))
        return std::nullopt;
    return TLesefehler{TBefundart::Zuviel, {liste, Hoechstens(liste) + 1}, {}, 0, zeilen.size()};
}

// The ANSI bytes of a UTF-8 line, or the error of its first character that
// the code page lacks.
std::optional<std::string> Ansi(const std::string& utf8, TListenstelle stelle, std::optional<TLesefehler>& fehler)
{
    char32_t fremd = 0;
    auto ansi = rtl::Utf8ToAnsi(utf8, &fremd);
    if (!ansi)
        fehler = TLesefehler{TBefundart::Fremdzeichen, stelle, {}, fremd};
    return ansi;
}

TListenstelle Stelle(TListe liste, std::size_t index)
{
    return {liste, static_cast<std::int32_t>(index + 1)};
}

} // namespace

const char* ListenName(TListe liste)
{
    return liste == TListe::Knoten ? ListeDerKnoten : ListeDerKanten;
}

std::string ZeileDer(TListenstelle stelle)
{
    return "Zeile " + IntToStr(stelle.Zeile) + " der " + ListenName(stelle.Liste);
}

std::int64_t Einfuegegrenze(TListe liste)
{
    return Einfuegefaktor * Hoechstens(liste);
}

void PruefeEinfuegen(TListe liste, std::int64_t vorher, std::int64_t nachher)
{
    static_assert(Einfuegefaktor == 10, "the explanation says ten times");
    const std::int64_t grenze = Einfuegegrenze(liste);
    // A list that is over the limit already may still take a paste that does not lengthen it;
    // refused is only what exceeds the limit and adds lines. The message says the list stays as it
    // was, so the check must run before the text goes in.
    if (nachher <= grenze || nachher <= vorher)
        return;
    const bool knoten = liste == TListe::Knoten;
    throw rtl::Exception("Der eingefügte Text ist zu lang für die " + std::string(ListenName(liste)) + ": Sie hätte danach "
                             + IntToStr(nachher) + " Zeilen, beim Einfügen sind höchstens " + IntToStr(grenze) + " erlaubt.",
                         std::string("Ein Graph hat höchstens ") + (knoten ? IntToStr(MaxKnoten) + " Knoten" : IntToStr(MaxKanten) + " Kanten")
                             + "; beim Einfügen nimmt die Liste das Zehnfache an Zeilen auf. Sie bleibt, wie sie war.");
}

namespace {

struct TLaengsteZeile {
    std::int64_t Zeichen = 0;
    std::int64_t Index = 0; // counted from 0
};

// The longest line of a UTF-8 text, in characters, the first of them when
// several are as long.
TLaengsteZeile LaengsteZeile(std::string_view text)
{
    TLaengsteZeile laengste;
    std::int64_t zeichen = 0, index = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // U+2028 and U+2029 are E2 80 A8 and E2 80 A9.
        const bool trenner = c == '\n' || c == '\r'
                             || (c == 0xE2 && i + 2 < text.size() && text[i + 1] == '\x80'
                                 && (text[i + 2] == '\xA8' || text[i + 2] == '\xA9'));
        if (trenner) {
            // Steps over the rest of the separator; without it "\r\n" would count as two line ends
            // and later line numbers would be off.
            if (c == 0xE2)
                i += 2;
            else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            ++index;
            zeichen = 0;
        } else if ((c & 0xC0) != 0x80 && ++zeichen > laengste.Zeichen) {
            // Continuation bytes (binary 10xxxxxx) do not raise the count, so "ä" is one
            // character. The strict comparison keeps the first of several lines of equal length.
            laengste = {zeichen, index};
        }
    }
    return laengste;
}

} // namespace

void PruefeEinfuegen(TListe liste, const TEinfuegestelle& stelle, std::string_view text)
{
    // The pasted text joins what stands before and after it, so its own lines do not tell the
    // resulting length: "cd" between Vor "ab" and Nach "ef" makes a line of 6 characters.
    const auto zusammen = [&](std::string_view mitte) {
        std::string s;
        s.reserve(stelle.Vor.size() + mitte.size() + stelle.Nach.size());
        return s.append(stelle.Vor).append(mitte).append(stelle.Nach);
    };
    const TLaengsteZeile danach = LaengsteZeile(zusammen(text));
    // A line that is too long already does not block a paste, as long as the longest line does not
    // grow. The second join is built only when the limit is exceeded.
    if (danach.Zeichen <= Zeilenzeichengrenze || danach.Zeichen <= LaengsteZeile(zusammen(stelle.Ersetzt)).Zeichen)
        return;
    const bool knoten = liste == TListe::Knoten;
    throw rtl::Exception("Der eingefügte Text ist zu lang für die " + std::string(ListenName(liste)) + ": Ihre Zeile "
                             + IntToStr(stelle.Zeile + danach.Index) + " hätte danach " + IntToStr(danach.Zeichen)
                             + " Zeichen, beim Einfügen sind höchstens " + IntToStr(Zeilenzeichengrenze)
                             + " in einer Zeile erlaubt.",
                         std::string("Eine Zeile der ") + ListenName(liste)
                             + (knoten ? " nennt einen Knoten mit ihrem ersten Zeichen"
                                       : " nennt eine Kante mit zwei Knotennamen, einem Trennzeichen und einem Gewicht")
                             + "; eine so lange Zeile gehört zu keinem Graphen und machte die Liste träge. Die Liste "
                               "bleibt, wie sie war.");
}

// Meant for a line whose weight does not read; a valid weight has no case of its own here. The
// checks go from the coarse fault to the fine one: missing name, missing weight, then the kind
// that CheckInteger reports.
std::string WasDemGewichtFehlt(std::string_view zeile)
{
    const std::string_view gewicht = Gewichtstext(zeile);
    if (EinKnotenname(zeile))
        return "der zweite Knotenname fehlt: eine Kante braucht zwei Knotennamen, ein Trennzeichen und ein Gewicht, etwa „AB,1“.";
    if (gewicht.empty()) {
        // "AB1" has its digit where the separator belongs. "AB12" does not get here, since it
        // reads as weight 2 with "1" as separator.
        if (zeile.size() == 3 && zeile[2] >= '0' && zeile[2] <= '9')
            return "zwischen den Knotennamen und dem Gewicht fehlt das Trennzeichen, etwa „AB,1“.";
        return "nach den beiden Knotennamen und einem Trennzeichen fehlt das Gewicht, etwa „AB,1“.";
    }
    const std::string ganzeZahl = "das Gewicht muss eine ganze Zahl sein";
    const rtl::IntegerCheck check = rtl::CheckInteger(gewicht);
    switch (check.Fault) {
    case rtl::IntegerFault::Empty:
        return "nach dem Trennzeichen stehen nur Leerzeichen, das Gewicht fehlt, etwa „AB,1“.";
    case rtl::IntegerFault::TrailingBlank:
        return ganzeZahl + ", ohne Leerzeichen danach.";
    case rtl::IntegerFault::NoDigits: {
        // Counts on all-blank text being reported as Empty above: with no other character the
        // position would be npos and substr would throw std::out_of_range. The second cut ends at
        // the next blank, so only the first word is quoted.
        std::string_view vor = gewicht.substr(gewicht.find_first_not_of(' '));
        vor = vor.substr(0, vor.find(' '));
        // A lone "x" is a hexadecimal prefix to the reading, but a letter to whoever typed it.
        if (vor == "x" || vor == "X")
            return ganzeZahl + ", " + Zitat(vor) + " ist keine Ziffer.";
        return "nach " + Zitat(vor) + " fehlen die Ziffern des Gewichts.";
    }
    case rtl::IntegerFault::OutOfRange:
        return "das Gewicht muss zwischen -2147483648 und 2147483647 liegen.";
    case rtl::IntegerFault::BadCharacter:
    case rtl::IntegerFault::None:
        break;
    }
    // Position counts within the weight text, not the line: in "AB,1,5" the text is "1,5", and
    // position 1 is the comma.
    switch (const char zeichen = gewicht[check.Position]) {
    case ',':
        return ganzeZahl + ", ohne Komma.";
    case '.':
        return ganzeZahl + ", ohne Punkt.";
    case ' ':
        return ganzeZahl + ", ohne Leerzeichen darin.";
    case '\t':
        return ganzeZahl + ", ohne Tabulator.";
    default:
        return ganzeZahl + ", " + Zitat(std::string_view(&zeichen, 1)) + " ist keine Ziffer.";
    }
}

TGraph GraphAusZeilen(const Zeilen& knotenZeilen, const Zeilen& kantenZeilen)
{
    // Both lengths are checked before a line is read, because the loops below write to arrays of
    // fixed size and rely on the counts fitting. Nodes come first, so of two lists that are too
    // long the nodes are reported.
    for (const auto& [zeilen, liste] : {std::pair{&knotenZeilen, TListe::Knoten}, std::pair{&kantenZeilen, TListe::Kanten}})
        if (const auto fehler = PruefeLaenge(*zeilen, liste))
            Wirf(*fehler);

    TGraph G;
    G.KnotenAnzahl = static_cast<std::int32_t>(knotenZeilen.size());
    G.KantenAnzahl = static_cast<std::int32_t>(kantenZeilen.size());
    // Line i becomes node i without gaps, since any line that does not read ends the reading. The
    // lists count from 0, the graph's arrays from 1.
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        if (const auto fehler = LiesKnoten(knotenZeilen[i - 1], {TListe::Knoten, i}, G.Knoten[i]))
            Wirf(*fehler);
    for (int k = 1; k <= G.KantenAnzahl; ++k)
        if (const auto fehler = LiesKante(kantenZeilen[k - 1], {TListe::Kanten, k}, G.Kanten[k]))
            Wirf(*fehler);
    return G;
}

TGraph GraphAusListen(const Zeilen& knotenUtf8, const Zeilen& kantenUtf8)
{
    Zeilen ansi[2];
    const Zeilen* listen[2] = {&knotenUtf8, &kantenUtf8};
    // Converts both lists completely before GraphAusZeilen checks anything, so a foreign character
    // in an edge line is reported before an empty first node line.
    for (int l = 0; l < 2; ++l) {
        const TListe liste = l == 0 ? TListe::Knoten : TListe::Kanten;
        for (std::size_t n = 0; n < listen[l]->size(); ++n) {
            std::optional<TLesefehler> fehler;
            auto zeile = Ansi((*listen[l])[n], Stelle(liste, n), fehler);
            if (fehler)
                Wirf(*fehler);
            ansi[l].push_back(std::move(*zeile));
        }
    }
    return GraphAusZeilen(ansi[0], ansi[1]);
}

bool TListenlesung::HatFehler() const
{
    for (const TBefund& b : Befunde)
        if (b.IstFehler())
            return true;
    return false;
}

namespace {

// The hints on what was read: lines that read otherwise than they may look.
void Hinweise(TListenlesung& L, const Zeilen& knotenAnsi, const Zeilen& kantenAnsi, std::vector<TBefund>& knotenBefunde,
              std::vector<TBefund>& kantenBefunde)
{
    const TGraph& G = L.G;
    for (int i = 1; i <= G.KnotenAnzahl; ++i) {
        // Node and line numbers differ once a line was skipped: for "A", "", "B" the node B has
        // number 2 and KnotenZeile[2] is 3, so its text is knotenAnsi[2].
        const TListenstelle stelle{TListe::Knoten, L.KnotenZeile[i]};
        const std::string& zeile = knotenAnsi[static_cast<std::size_t>(stelle.Zeile - 1)];
        if (zeile.size() > 1)
            knotenBefunde.push_back({TBefundart::LangerName, stelle,
                                     ZeileDer(stelle) + ": nur " + Zitat(zeile.substr(0, 1)) + " ist der Name, "
                                         + Zitat(zeile.substr(1)) + " wird nicht gelesen"});
        for (int frueher = 1; frueher < i; ++frueher) {
            if (G.Knoten[frueher] == G.Knoten[i]) {
                knotenBefunde.push_back({TBefundart::DoppelterName, stelle,
                                         ZeileDer(stelle) + ": den Namen " + Zitat(std::string(1, G.Knoten[i]))
                                             + " hat schon Zeile " + IntToStr(L.KnotenZeile[frueher])
                                             + ", beide Knoten haben dieselben Kanten"});
                // One hint per node is enough, and it names the first holder: a third "A" points
                // to the first one.
                break;
            }
        }
    }

    for (int k = 1; k <= G.KantenAnzahl; ++k) {
        const TKante& kante = G.Kanten[k];
        const TListenstelle stelle{TListe::Kanten, L.KantenZeile[k]};
        const std::string& zeile = kantenAnsi[static_cast<std::size_t>(stelle.Zeile - 1)];

        std::string fehlt;
        // Collects at most two names, each once, so a loop such as "XX,1" is worded in the
        // singular. The node list has to be read in full by now, or known names would look
        // missing.
        for (char name : {kante.Von, kante.Nach}) {
            if (ErsterKnoten(G, name) == 0 && fehlt.find(name) == std::string::npos)
                fehlt += name;
        }
        if (!fehlt.empty()) {
            std::string text = ZeileDer(stelle) + ": ";
            text += fehlt.size() == 1 ? "den Knoten " + Zitat(fehlt)
                                      : "die Knoten " + Zitat(fehlt.substr(0, 1)) + " und " + Zitat(fehlt.substr(1));
            text += " gibt es in der Liste der Knoten nicht, die Kante zählt für keinen Knoten";
            kantenBefunde.push_back({TBefundart::UnbekannterKnoten, stelle, text});
        }

        if (const char* wofuer = KeineKanteFuer(Kantenart(kante.Gewicht)))
            kantenBefunde.push_back({TBefundart::KeineKante, stelle,
                                     ZeileDer(stelle) + ": das Gewicht " + IntToStr(kante.Gewicht) + wofuer});

        // KantenzeileGenutzt is 13: "AB,12345678901" has 14 characters, so "1234567890" is the
        // weight and the last "1" is reported as not read.
        if (zeile.size() > KantenzeileGenutzt)
            kantenBefunde.push_back({TBefundart::GewichtGekuerzt, stelle,
                                     ZeileDer(stelle) + ": nur " + Zitat(Gewichtstext(zeile)) + " ist das Gewicht, "
                                         + Zitat(std::string_view(zeile).substr(KantenzeileGenutzt))
                                         + " wird nicht gelesen"});
    }
}

} // namespace

const char* KeineKanteFuer(TKantenart art)
{
    switch (art) {
    case TKantenart::Kante:
        break;
    case TKantenart::Gewicht0:
        return " zählt nur für Dijkstra und den Eulerkreis als Kante";
    case TKantenart::Negativ:
        return " ist negativ und zählt nur für den Eulerkreis als Kante";
    case TKantenart::Unendlich:
        return " steht in der Matrix für „keine Kante“, nur der Eulerkreis nimmt sie";
    }
    return nullptr;
}

TListenlesung LiesListen(const Zeilen& knotenUtf8, const Zeilen& kantenUtf8)
{
    TListenlesung L;
    TGraph& G = L.G;
    Zeilen knotenAnsi(knotenUtf8.size()), kantenAnsi(kantenUtf8.size());
    std::vector<TBefund> knotenBefunde, kantenBefunde;

    // Reads the lines of one list in order; lies_zeile stores a line that reads.
    const auto lies = [](const Zeilen& utf8, Zeilen& ansi, TListe liste, std::int32_t& anzahl,
                         std::vector<TBefund>& befunde, const auto& lies_zeile) {
        for (std::size_t n = 0; n < utf8.size(); ++n) {
            const TListenstelle stelle = Stelle(liste, n);
            // The limit counts lines that read, unlike the raw count in PruefeLaenge: twelve node
            // lines that begin with two empty ones still give ten nodes. Once the graph is full,
            // one finding covers all the remaining lines.
            if (anzahl == Hoechstens(liste)) {
                befunde.push_back(Befund(TLesefehler{TBefundart::Zuviel, stelle, {}, 0, utf8.size()}));
                return;
            }
            std::optional<TLesefehler> fehler;
            auto zeile = Ansi(utf8[n], stelle, fehler);
            if (!fehler) {
                ansi[n] = std::move(*zeile);
                // Aims at the slot after the last filled one; anzahl rises only on success, so
                // after an error the next line takes the same slot.
                fehler = lies_zeile(ansi[n], stelle, anzahl + 1);
            }
            if (fehler) {
                befunde.push_back(Befund(*fehler));
                continue;
            }
            ++anzahl;
        }
    };

    lies(knotenUtf8, knotenAnsi, TListe::Knoten, G.KnotenAnzahl, knotenBefunde,
         [&](const std::string& zeile, TListenstelle stelle, std::int32_t i) {
             auto fehler = LiesKnoten(zeile, stelle, G.Knoten[i]);
             if (!fehler)
                 L.KnotenZeile[i] = stelle.Zeile;
             return fehler;
         });
    lies(kantenUtf8, kantenAnsi, TListe::Kanten, G.KantenAnzahl, kantenBefunde,
         [&](const std::string& zeile, TListenstelle stelle, std::int32_t k) {
             TKante kante;
             auto fehler = LiesKante(zeile, stelle, kante);
             if (!fehler) {
                 G.Kanten[k] = kante;
                 L.KantenZeile[k] = stelle.Zeile;
             }
             return fehler;
         });

    std::vector<TBefund> knotenHinweise, kantenHinweise;
    // Runs only after both lists are read, as the hints on edges look up node names.
    Hinweise(L, knotenAnsi, kantenAnsi, knotenHinweise, kantenHinweise);

    // Errors and hints of one list in the order of its lines.
    const auto nachZeile = [](std::vector<TBefund>& a, std::vector<TBefund>& b) {
        std::vector<TBefund> alle;
        alle.reserve(a.size() + b.size());
        // Both inputs are sorted by line already, which std::merge requires: the reading and the
        // hints each go upwards. On the same line the elements of a come first, and hints for one
        // line keep their order.
        std::merge(std::make_move_iterator(a.begin()), std::make_move_iterator(a.end()), std::make_move_iterator(b.begin()),
                   std::make_move_iterator(b.end()), std::back_inserter(alle),
                   [](const TBefund& x, const TBefund& y) { return x.Stelle.Zeile < y.Stelle.Zeile; });
        return alle;
    };
    L.Befunde = nachZeile(knotenBefunde, knotenHinweise);
    for (TBefund& b : nachZeile(kantenBefunde, kantenHinweise))
        L.Befunde.push_back(std::move(b));
    return L;
}

Zeilen KnotenZeilen(const TGraph& G)
{
    // The count is clamped by GenutzteKnoten, so a graph filled beyond its capacity does not read
    // past the array. The lines are ANSI bytes, fit for GraphAusZeilen and not for the UTF-8
    // readings.
    Zeilen zeilen;
    for (int i = 1; i <= GenutzteKnoten(G); ++i)
        zeilen.push_back(Knotenzeile(G.Knoten[i]));
    return zeilen;
}

// Gives back the weight in decimal after a comma, whatever separator or spelling the line once
// had.
Zeilen KantenZeilen(const TGraph& G)
{
    Zeilen zeilen;
    for (int k = 1; k <= GenutzteKanten(G); ++k)
        zeilen.push_back(Kantenzeile(G.Kanten[k]));
    return zeilen;
}
