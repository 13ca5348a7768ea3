/*
 * Turns typed text into a reading: an answer, a German message, or neither. Names pass through one
 * shared loop, Namen, to which each caller hands its own test of what counts as a name; LiesNamen
 * then checks the count of names against the kind of question, while LiesZellen reads numbers cell
 * by cell. Both collect into a local TAntwort that is copied into the result only once the whole
 * input has passed, so a message never comes with half an answer.
 */
#include "graph/ueben/Eingabe.h"

#include "graph/modell/Grundtexte.h"
#include "graph/modell/Kantenregeln.h"
#include "rtl/AnsiCodePage.h"

#include <algorithm>
#include <charconv>

namespace {

// A name the question takes: a node's, and for the Euler walk also a name at
// an edge's end that no node has.
bool IstName(const TGraph& G, const TFrage& F, char c)
{
    if (ErsterKnoten(G, c) != 0)
        return true;
    // Only the Euler question goes on to the edges' ends; for the others a name without a node is
    // no name.
    if (F.Grund != TFragegrund::Eulerkante)
        return false;
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
        if (Beruehrt(G.Kanten[k], c))
            return true;
    return false;
}

bool IstTrenner(char c)
{
    // The dash of the code page, 0x96, too: the panel writes round trips with it.
    return c == ' ' || c == ',' || c == '-' || c == ';' || c == '\t' || c == '\x96';
}

std::string Zitat(std::string_view utf8)
{
    // The quotation marks are UTF-8, so the argument must be too: a node's name from the code page
    // goes through Anzeigename first.
    return "„" + std::string(utf8) + "“";
}

std::string_view Getrimmt(std::string_view text)
{
    // The result is a view into the caller's text and lives no longer than that; text of blanks
    // alone gives an empty view.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::optional<std::int64_t> Ganzzahl(std::string_view text)
{
    // std::from_chars takes a minus but no plus, so a leading plus is dropped first: "+7" reads as
    // 7.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // The number must fill the whole text: "7a" stops at the a and gives nothing, as does a value
    // beyond 64 bits.
    if (text.empty() || fehler != std::errc{} || ende != text.data() + text.size())
        return std::nullopt;
    return wert;
}

// The names of text read one by one by the answer field's rules, into
// a.Namen and a.Knoten; false with the message where one is no name.
template <class IstName>
bool Namen(const TGraph& G, std::string_view text, const IstName& istName, TAntwort& a, std::string& meldung)
{
    // In the code page each character is one char, which the loop can compare with the nodes'
    // names; one character without a place there refuses the whole text.
    const std::optional<std::string> ansi = rtl::Utf8ToAnsi(text);
    if (!ansi) {
        meldung = Zitat(text) + " enthält Zeichen, die kein Knoten als Namen hat.";
        return false;
    }
    for (char c : *ansi) {
        // "b" for B, where no node is called b.
        const char anders = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A')
                            : c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a')
                                                   : c;
        // The case changes only if the typed letter is no name and its counterpart is. With nodes
        // a and B, "b" becomes B and "a" stays; with both A and a, each stands for itself.
        if (!istName(c) && istName(anders))
            c = anders;
        // Asked before the separators, so that a node named "-" is read as a node and not passed
        // over.
        if (istName(c)) {
            a.Namen += c;
            // An edge's end that no node bears adds 0 here, which keeps Knoten as long as Namen.
            a.Knoten.push_back(ErsterKnoten(G, c));
        } else if (!IstTrenner(c)) {
            meldung = "Kein Knoten heißt " + Zitat(Anzeigename(c)) + ".";
            return false;
        }
    }
    return true;
}

} // namespace

TGetippteFolge LiesKnotenfolge(const TGraph& G, std::string_view text)
{
    TGetippteFolge folge;
    TAntwort a;
    // On a message the nodes read so far are dropped; text of separators alone gives neither nodes
    // nor a message.
    if (Namen(G, text, [&](char c) { return ErsterKnoten(G, c) != 0; }, a, folge.Meldung))
        folge.Knoten = std::move(a.Knoten);
    return folge;
}

TLesung LiesNamen(const TGraph& G, const TFrage& F, std::string_view text, bool abgeschickt, std::string_view laenge)
{
    TLesung L;
    // Before Enter nothing is read: a typo is no answer yet.
    if (!abgeschickt)
        return L;
    TAntwort a;
    if (!Namen(G, text, [&](char c) { return IstName(G, F, c); }, a, L.Meldung))
        return L;
    // Separators are not in Namen, so "A, B" counts as two names.
    const std::size_t namen = a.Namen.size();
    switch (F.Art) {
    case TAntwortart::Knoten:
        if (namen > 1)
            L.Meldung = "Gefragt ist ein Knoten, nicht " + Zitat(text) + ".";
        else if (namen == 1)
            L.Antwort = a;
        else
            L.Meldung = "Den Namen eines Knotens tippen oder den Knoten anklicken.";
        return L;
    case TAntwortart::Kante:
        if (namen > 2)
            L.Meldung = "Eine Kante hat zwei Enden, nicht " + Zitat(text) + ".";
        else if (namen == 2)
            L.Antwort = a;
        else
            L.Meldung = "Eine Kante hat zwei Enden: ihre Namen tippen, etwa AB, oder die Kante anklicken.";
        return L;
    case TAntwortart::Rundreise:
        if (namen == 0) {
            L.Meldung = "Die Knoten der Rundreise der Reihe nach tippen oder anklicken.";
            return L;
        }
        // Only an improvement asks for the length; for a Hamilton circuit the argument laenge is
        // ignored.
        if (F.Grund == TFragegrund::Verbesserung) {
            const std::string_view zahl = Getrimmt(laenge);
            // Empty text gives no number either; the test for empty below only chooses between the
            // two messages.
            a.Laenge = Ganzzahl(zahl);
            if (zahl.empty() || !a.Laenge) {
                L.Meldung = zahl.empty() ? "Die Länge der Rundreise fehlt." : Zitat(zahl) + " ist keine Länge.";
                return L;
            }
        }
        L.Antwort = a;
        return L;
    // Numbers are read by LiesZellen and a choice is not typed as names, so both leave the reading
    // empty.
    case TAntwortart::Zahlen:
    case TAntwortart::Wahl:
        break;
    }
    return L;
}

TLesung LiesZellen(const TGraph& G, const TFrage& F, const std::vector<std::pair<std::int32_t, std::string>>& zellen)
{
    TLesung L;
    // These grounds ask for a count or a colour, where ∞ is refused.
    const bool grad =
        F.Grund == TFragegrund::Grad || F.Grund == TFragegrund::Farbe || F.Grund == TFragegrund::Eingrad;
    // The order matters: Farbe and Eingrad also set grad, so they must be asked before it to get
    // their own words.
    const char* was = F.Grund == TFragegrund::Farbe          ? "die Farbe"
                      : F.Grund == TFragegrund::Eingrad      ? "die Zahl der Pfeile"
                      : grad                                 ? "der Grad"
                      : F.Vorher.Befehl == TBefehl::Prim      ? "der Abstand"
                      : F.Grund == TFragegrund::Matrixspalte ? "der Wert"
                                                             : "die Entfernung";
    TAntwort a;
    // The open cells of the question lead, not the texts handed in: a cell without a text counts
    // as empty, and texts of other cells are ignored.
    for (const std::int32_t i : F.Zellen) {
        const auto zelle = std::find_if(zellen.begin(), zellen.end(), [i](const auto& z) { return z.first == i; });
        const std::string_view text = zelle == zellen.end() ? std::string_view{} : Getrimmt(zelle->second);
        std::optional<std::int64_t> wert = Ganzzahl(text);
        // Ganzzahl has already failed on these words, so this replaces its empty result.
        if (!grad && (text == "∞" || text == "unendlich" || text == "Unendlich" || text == "inf"))
            wert = Unendlich;
        if (!wert) {
            // The first cell that cannot be read ends the reading, so one message names one row.
            L.Meldung = text.empty() ? "In der Zeile von " + Name(G, i) + " fehlt " + was + "."
                                     : Zitat(text) + " in der Zeile von " + Name(G, i) + " ist keine Zahl" +
                                           (grad ? "." : " und nicht ∞.");
            return L;
        }
        a.Zahlen.emplace_back(i, *wert);
    }
    L.Antwort = a;
    return L;
}
