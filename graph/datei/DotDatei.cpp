/*
 * Writes a drawn graph as DOT text for Graphviz and reads DOT text back into a plain list of nodes
 * and edges. Writing goes from Dotdatei through Knoten and Linie, which gather attributes in a
 * TListe where a later setting replaces an earlier one. Reading goes from LiesDot to TDotgraph,
 * which takes words one at a time from TLeser and handles one statement after the other, carrying
 * defaults, node numbers and edge pairs along in its fields. Both directions share the marker
 * attribute names and the scale DotPunkte, with y turned over, so positions and markers survive
 * the way out and back. Syntax errors and subgraphs end the reading with an exception that names
 * the line.
 */
#include "graph/datei/DotDatei.h"

#include "graph/bild/Farben.h"
#include "graph/bild/Palette.h"
#include "graph/datei/Bildformat.h"
#include "graph/modell/Grundtexte.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

using rtl::IntToStr;

// ---- Writing ----

// A quoted string: Graphviz keeps every character but for \" and the pair \\.
std::string Q(std::string_view text)
{
    std::string q = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            q += '\\';
        q += c;
    }
    return q + "\"";
}

// A node's identifier, which Graphviz reads otherwise than a label: in "…"
// it keeps a backslash as it is but before a quote or a line end, and it
// keeps the pair \\ as two. So a backslash is written alone there, and
// an identifier that ends in one, such as the name \, is an HTML string,
// which keeps every byte up to its matching ">"; no identifier Graphen
// writes has a backslash before anything but a blank, nor "<" or ">" then.
std::string Kennungstext(std::string_view kennung)
{
    if (kennung.ends_with('\\'))
        return "<" + std::string(kennung) + ">";
    std::string q = "\"";
    for (char c : kennung) {
        if (c == '"')
            q += '\\';
        q += c;
    }
    return q + "\"";
}

std::string Farbe(TFarbe f)
{
    // Exactly enough room: two quotes, the # and six hex digits make 9 characters, and the
    // terminating zero is the tenth. The quotes are part of the value, as # can't stand in an
    // unquoted DOT word.
    char text[10];
    std::snprintf(text, sizeof text, "\"#%02X%02X%02X\"", f.R, f.G, f.B);
    return text;
}

// Points from the drawing's units; whole units give halves at most.
std::string Punkte(std::int64_t einheiten)
{
    // One decimal place is enough for halves; a finer scale in DotPunkte would need more here.
    return Dezimal(static_cast<double>(einheiten) * DotPunkte, 1);
}

// Attributes in the order first set, each with the value set last.
class TListe {
public:
    // Values are stored as they will be written, so the caller must already have quoted whatever
    // needs it.
    void Setze(std::string_view name, const std::string& wert)
    {
        for (auto& [n, w] : liste_)
            if (n == name) {
                // The entry keeps its place and only its value changes. Knoten and Linie rely on
                // this: they set the general look first and let stronger states overwrite it.
                w = wert;
                return;
            }
        liste_.emplace_back(name, wert);
    }

    // An empty list gives an empty text rather than " []", so the result can be appended directly
    // after a name or keyword.
    std::string Text() const
    {
        std::string text;
        for (const auto& [n, w] : liste_)
            text.append(text.empty() ? " [" : ", ").append(n).append("=").append(w);
        return text.empty() ? text : text + "]";
    }

private:
    std::vector<std::pair<std::string, std::string>> liste_;
};

// One node statement. The order of the blocks is a ranking: placeholder colours first, then the
// state's fill, then a palette colour, then the outline of the current node; each may replace what
// came before.
std::string Knoten(const TBildknoten& k, const TAusgabeknoten& aus)
{
    TListe a;
    a.Setze("label", Q(k.Anzeige));
    const TGanzerOrt ort = Ganz(k.Ort);
    // The drawing counts y downwards and Graphviz upwards, hence Bildseite minus y; the function
    // Ort turns it back when reading. The "!" pins the node to its place for neato.
    a.Setze("pos", "\"" + Punkte(ort.X) + "," + Punkte(static_cast<std::int64_t>(Bildseite) - ort.Y) + "!\"");
    if (aus.Platzhalter) {
        a.Setze(MarkePlatzhalter, "true");
        a.Setze("style", "\"filled,dashed\"");
        a.Setze("fillcolor", Farbe(Bildfarbe::Platzhalter));
        a.Setze("color", Farbe(Bildfarbe::PlatzhalterUmriss));
        a.Setze("fontcolor", Farbe(Bildfarbe::PlatzhalterUmriss));
        a.Setze("comment", Q("nur in Kanten, in keiner Zeile der Liste der Knoten"));
    }
    if (aus.Doppelt) {
        a.Setze(MarkeDoppelt, "true");
        // Replaces the placeholder's comment if a node were both, as an attribute name appears
        // only once in the list.
        a.Setze("comment", Q("Zeile " + IntToStr(k.Knoten) + ": ein Name, den eine Zeile davor schon hat"));
    }
    if (k.Marke.Zustand != TKnotenzustand::Normal)
        a.Setze("fillcolor", Farbe(Fuellfarbe(k.Marke.Zustand)));
    // Zero means no palette colour. The font colour is chosen to go with the fill, so the two must
    // be set together.
    if (k.Marke.Farbe > 0) {
        a.Setze("fillcolor", Farbe(Palettenfarbe(k.Marke.Farbe)));
        a.Setze("fontcolor", Farbe(Schriftfarbe(Palettenfarbe(k.Marke.Farbe))));
    }
    if (k.Marke.Zustand == TKnotenzustand::Markiert)
        a.Setze("penwidth", Dezimal(6 * DotPunkte, 1));
    if (k.Marke.Aktuell) {
        a.Setze("color", Farbe(Bildfarbe::Aktuell));
        // Comes after the width for a marked node, so a node that is both marked and current gets
        // 8 units, not 6.
        a.Setze("penwidth", Dezimal(8 * DotPunkte, 1));
    }
    if (k.Marke.Start)
        a.Setze("peripheries", "2");
    // Value and number share the one label beside the node: value 5 and number 3 give "5, Nr. 3",
    // and either alone stands without the comma.
    std::string neben = k.Marke.Wert;
    if (k.Marke.Nummer > 0)
        neben += (neben.empty() ? "" : ", ") + ("Nr. " + IntToStr(k.Marke.Nummer));
    if (!neben.empty())
        a.Setze("xlabel", Q(neben));
    return "\t" + Kennungstext(aus.Kennung) + a.Text() + ";\n";
}

// One edge statement. A must be the output that aus belongs to, because Von and Nach are positions
// in its node list.
std::string Linie(const TAusgabelinie& aus, const TAusgabe& A)
{
    const TBildkante& linie = *aus.Linie;
    TListe a;
    a.Setze("label", Q(linie.Gewicht));
    a.Setze(MarkeZeile, IntToStr(linie.Kante));
    // Collects up to two remarks, joined by a comma, and is set once at the end; setting the
    // attribute twice would lose the first.
    std::string kommentar;
    if (aus.Kopie) {
        a.Setze(MarkeKopie, "true");
        kommentar = "noch einmal zum Knoten mit demselben Namen";
    }
    if (const std::string art = Kantenartwort(linie); !art.empty()) {
        a.Setze("style", "dashed");
        a.Setze("color", Farbe(Bildfarbe::KeineKante));
        a.Setze("fontcolor", Farbe(Bildfarbe::Kante));
        kommentar += (kommentar.empty() ? "" : ", ") + art;
    }
    if (linie.Markiert) {
        a.Setze("color", Farbe(Markierfarbe(linie.Zustand)));
        a.Setze("penwidth", Dezimal(9 * DotPunkte, 1));
        // An explicit "solid" is needed here, as the block above may already have set "dashed",
        // which would otherwise remain on a marked edge.
        a.Setze("style", linie.Zustand == TKantenzustand::Aktuell ? "dashed" : "solid");
        std::string nummern;
        for (const TNummernschild& n : linie.Nummern)
            nummern += (nummern.empty() ? "" : ", ") + IntToStr(n.Nummer);
        // In the line's colour, the weight beside it in the text's.
        if (!nummern.empty())
            a.Setze("xlabel", "<<font color=" + Farbe(Markierfarbe(linie.Zustand)) + "><b>" + nummern + "</b></font>>");
    }
    if (!kommentar.empty())
        a.Setze("comment", Q(kommentar));
    // Von and Nach count from 1, the vector from 0. The identifiers pass through Kennungstext
    // exactly as in the node statements, so that both name the same node.
    const auto kennung = [&](std::int32_t i) { return Kennungstext(A.Knoten[static_cast<std::size_t>(i - 1)].Kennung); };
    return "\t" + kennung(aus.Von) + (A.Gerichtet ? " -> " : " -- ") + kennung(aus.Nach) + a.Text() + ";\n";
}

// ---- Reading ----

[[noreturn]] void Fehler(std::int64_t zeile, const std::string& was)
{
    // Every syntax error goes through here and leaves by exception, so callers need no return path
    // after it and no half-read graph gets out.
    throw rtl::Exception("Die DOT-Datei lässt sich in Zeile " + IntToStr(zeile) + " nicht lesen: " + was);
}

// The end of the text is a word of its own, so the parser can report a missing bracket or name
// like any other wrong word.
enum class TArt { Ende, Kennung, Zeichen, Kante };

// One word of the text with the line it begins on. For identifiers Text holds the content without
// quotes or outer angle brackets; Zeichen counts only for punctuation and Gerichtet only for an
// edge operator.
struct TWort {
    TArt Art = TArt::Ende;
    std::string Text;
    // An identifier without quotes, which may be a keyword.
    bool Frei = false;
    char Zeichen = 0;
    bool Gerichtet = false;
    std::int64_t Zeile = 1;
};

bool Buchstabe(unsigned char c)
{
    // All bytes from 0x80 up count as letters, so names in UTF-8 or Latin-1 stay in one piece
    // without being decoded here.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}

bool Ziffer(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// The words of DOT, one after the other, with one word of lookahead.
class TLeser {
public:
    explicit TLeser(std::string_view text) : t_(text)
    {
        // A UTF-8 byte order mark would otherwise be read as the first letters of the word "graph"
        // and the head would not be recognised.
        if (t_.starts_with("\xEF\xBB\xBF"))
            pos_ = 3;
    }

    // Looks at the next word without using it up. The reference points into the lookahead and ends
    // with the next Nimm; whoever needs the word longer takes it with Nimm.
    const TWort& Sieh()
    {
        if (!vorn_) {
            vorn_ = Lies();
        }
        return *vorn_;
    }

    TWort Nimm()
    {
        Sieh();
        TWort w = std::move(*vorn_);
        // Moving the word out leaves the optional filled, so without the reset the next Sieh would
        // return the emptied word again.
        vorn_.reset();
        return w;
    }

private:
    // Past the end this gives -1, which equals no byte, so the callers can look one or two bytes
    // ahead without testing the length. The unsigned cast keeps byte 0xFF apart from it.
    int Byte(std::size_t i) const { return i < t_.size() ? static_cast<unsigned char>(t_[i]) : -1; }

    // Blanks, line ends and comments; lines that begin with # are a
    // preprocessor's, and Graphviz passes over them too.
    void Leerraum()
    {
        while (pos_ < t_.size()) {
            const int c = Byte(pos_);
            if (c == '\n') {
                ++zeile_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                // A # counts only as the first character of a line; elsewhere it reaches Lies and
                // is refused as a character foreign to DOT.
                ++pos_;
            } else if (c == '#' && (pos_ == 0 || t_[pos_ - 1] == '\n')) {
                while (pos_ < t_.size() && t_[pos_] != '\n')
                    ++pos_;
            } else if (c == '/' && Byte(pos_ + 1) == '/') {
                while (pos_ < t_.size() && t_[pos_] != '\n')
                    ++pos_;
            } else if (c == '/' && Byte(pos_ + 1) == '*') {
                // Kept so that the error names the line where the comment opened, not the end of
                // the file.
                const std::int64_t anfang = zeile_;
                pos_ += 2;
                while (pos_ < t_.size() && !(t_[pos_] == '*' && Byte(pos_ + 1) == '/')) {
                    // Line ends inside a comment must be counted as well, or the line numbers of
                    // all later errors would be too small.
                    zeile_ += t_[pos_] == '\n';
                    ++pos_;
                }
                if (pos_ >= t_.size())
                    Fehler(anfang, "der Kommentar „/*“ endet nicht.");
                pos_ += 2;
            } else {
                return;
            }
        }
    }

    // One quoted string, the opening quote already passed.
    void Zitat(std::string& text)
    {
        const std::int64_t anfang = zeile_;
        while (true) {
            const int c = Byte(pos_);
            if (c < 0)
                Fehler(anfang, "eine Zeichenkette in \"…\" endet nicht.");
            ++pos_;
            if (c == '"')
                return;
            if (c == '\n')
                ++zeile_;
            // Everything but a backslash is taken as it is, line ends included; those were counted
            // just above.
            if (c != '\\') {
                text += static_cast<char>(c);
                continue;
            }
            const int d = Byte(pos_);
            if (d == '"') {
                text += '"';
                ++pos_;
            } else if (d == '\n' || (d == '\r' && Byte(pos_ + 1) == '\n')) {
                // A line continued.
                pos_ += d == '\n' ? 1 : 2;
                ++zeile_;
            } else if (d == '\\') {
                text += "\\\\";
                ++pos_;
            } else {
                // Only the backslash is added here; the character after it comes in the next
                // round, so \n stays as the two characters backslash and n.
                text += '\\';
            }
        }
    }

    // Tells the kinds of words apart by their first byte. The order matters for "-": the edge
    // operators must be tested before the numerals, which may begin with it too. At the end of the
    // text it returns a word of kind Ende, however often it is called.
    TWort Lies()
    {
        Leerraum();
        TWort w;
        w.Zeile = zeile_;
        const int c = Byte(pos_);
        if (c < 0)
            return w;
        if (c == '"') {
            w.Art = TArt::Kennung;
            ++pos_;
            Zitat(w.Text);
            // "a" + "b" is one string.
            while (true) {
                // Finding a "+" means skipping blanks first. If there is none, place and line go
                // back together, since the next call skips the same blanks again and would count
                // their line ends twice.
                const std::size_t vorher = pos_;
                const std::int64_t zeile = zeile_;
                Leerraum();
                if (Byte(pos_) == '+') {
                    ++pos_;
                    Leerraum();
                    if (Byte(pos_) != '"')
                        Fehler(zeile_, "nach „+“ muss eine Zeichenkette in \"…\" folgen.");
                    ++pos_;
                    Zitat(w.Text);
                    continue;
                }
                pos_ = vorher;
                zeile_ = zeile;
                return w;
            }
        }
        if (c == '<') {
            // An HTML string: to its matching ">".
            w.Art = TArt::Kennung;
            // Inner angle brackets are part of the text and only the outermost pair is dropped:
            // <a<b>c> gives a<b>c.
            std::size_t tiefe = 1;
            ++pos_;
            while (true) {
                const int d = Byte(pos_);
                if (d < 0)
                    Fehler(w.Zeile, "eine HTML-Zeichenkette in <…> endet nicht.");
                ++pos_;
                zeile_ += d == '\n';
                if (d == '<')
                    ++tiefe;
                else if (d == '>' && --tiefe == 0)
                    return w;
                w.Text += static_cast<char>(d);
            }
        }
        if (c == '-' && (Byte(pos_ + 1) == '-' || Byte(pos_ + 1) == '>')) {
            w.Art = TArt::Kante;
            w.Gerichtet = Byte(pos_ + 1) == '>';
            // The text is filled in for error messages; the parser itself goes by Art and
            // Gerichtet.
            w.Text.assign(w.Gerichtet ? "->" : "--", 2);
            pos_ += 2;
            return w;
        }
        if (Buchstabe(static_cast<unsigned char>(c))) {
            w.Art = TArt::Kennung;
            w.Frei = true;
            const std::size_t anfang = pos_;
            while (pos_ < t_.size() && (Buchstabe(static_cast<unsigned char>(t_[pos_])) || Ziffer(static_cast<unsigned char>(t_[pos_]))))
                ++pos_;
            // At once: a file of millions of names is read within its time.
            w.Text.assign(t_.substr(anfang, pos_ - anfang));
            return w;
        }
        if (Ziffer(static_cast<unsigned char>(c)) || c == '-' || c == '.') {
            // A numeral: -?(.[0-9]+ | [0-9]+(.[0-9]*)?)
            w.Art = TArt::Kennung;
            if (c == '-')
                w.Text += t_[pos_++];
            // At the end of the text Byte gives -1, which the cast turns into 0xFF; that is no
            // digit, so the loop stops there.
            while (Ziffer(static_cast<unsigned char>(Byte(pos_))))
                w.Text += t_[pos_++];
            if (Byte(pos_) == '.') {
                w.Text += t_[pos_++];
                while (Ziffer(static_cast<unsigned char>(Byte(pos_))))
                    w.Text += t_[pos_++];
            }
            // The loops above accept a sign or a point without digits. "-.5" and "5." pass, while
            // "-" or "." alone are refused.
            if (w.Text.find_first_of("0123456789") == std::string::npos)
                Fehler(w.Zeile, Dateizitat(w.Text) + " ist weder ein Name noch eine Zahl.");
            return w;
        }
        static constexpr std::string_view Satzzeichen = "{}[];,=:";
        if (Satzzeichen.find(static_cast<char>(c)) != std::string_view::npos) {
            w.Art = TArt::Zeichen;
            w.Zeichen = static_cast<char>(c);
            w.Text = std::string(1, w.Zeichen);
            ++pos_;
            return w;
        }
        Fehler(w.Zeile, "das Zeichen " + Dateizitat(t_.substr(pos_, 1)) + " gehört nicht zur Sprache DOT.");
    }

    std::string_view t_;
    std::size_t pos_ = 0;
    std::int64_t zeile_ = 1;
    std::optional<TWort> vorn_;
};

bool Ist(const TWort& w, char zeichen)
{
    // Both parts are needed: a quoted "{" is an identifier and must not count as a bracket.
    return w.Art == TArt::Zeichen && w.Zeichen == zeichen;
}

// A keyword, whatever its case; only an identifier without quotes is one.
bool Ist(const TWort& w, std::string_view wort)
{
    // wort must be given in lower case, since only the file's letters are lowered, by setting bit
    // 0x20: GRAPH matches "graph", while the quoted "graph" is an ordinary name.
    if (w.Art != TArt::Kennung || !w.Frei || w.Text.size() != wort.size())
        return false;
    for (std::size_t i = 0; i < wort.size(); ++i)
        if ((w.Text[i] | 0x20) != wort[i])
            return false;
    return true;
}

bool Schluesselwort(const TWort& w)
{
    static constexpr std::string_view Woerter[] = {"graph", "digraph", "subgraph", "node", "edge", "strict"};
    // The keywords run from 4 letters (node, edge) to 8 (subgraph); other lengths are dismissed
    // without comparing, which pays as nearly every name passes through here.
    if (w.Text.size() < 4 || w.Text.size() > 8)
        return false;
    for (const std::string_view s : Woerter)
        if (Ist(w, s))
            return true;
    return false;
}

// What the reading takes of a list of attributes.
struct TAttribute {
    // An empty optional means the attribute was not mentioned, which differs from one set to
    // false; only so can Ueber lay one list over another without wiping out values.
    std::optional<std::string> Label;
    std::optional<std::string> Weight;
    // Two levels: the outer says whether pos was given, the inner whether it could be read. An
    // unreadable pos thus still replaces a default one and leaves the node without a place.
    std::optional<std::optional<TPunkt>> Ort;
    std::optional<bool> Platzhalter;
    std::optional<bool> Doppelt;
    std::optional<bool> Kopie;

    // Whatever a sets wins, and what it leaves out stays. Calls must therefore go from the general
    // to the particular: defaults first, then the statement's own list.
    void Ueber(const TAttribute& a)
    {
        const auto ueber = [](auto& ziel, const auto& quelle) {
            if (quelle)
                ziel = quelle;
        };
        ueber(Label, a.Label);
        ueber(Weight, a.Weight);
        ueber(Ort, a.Ort);
        ueber(Platzhalter, a.Platzhalter);
        ueber(Doppelt, a.Doppelt);
        ueber(Kopie, a.Kopie);
    }
};

// Graphviz's truth: true, yes, or a number other than 0.
bool Wahr(std::string_view wert)
{
    std::string klein;
    for (char c : wert)
        klein += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (klein == "true" || klein == "yes")
        return true;
    long zahl = 0;
    const auto [ende, fehler] = std::from_chars(klein.data(), klein.data() + klein.size(), zahl);
    // The whole value must be the number: "2" is true, "0" and "2x" are not. An empty value is
    // false as well, as no number is found in it.
    return fehler == std::errc{} && ende == klein.data() + klein.size() && zahl != 0;
}

// pos="x,y" or "x,y!", in points with y upwards, as the drawing's place;
// none when it holds no two finite numbers.
std::optional<TPunkt> Ort(std::string_view wert)
{
    // Reads two numbers with a comma between them and stops after the second, so a "!" or a third
    // coordinate behind it is ignored. "1e999" or a missing comma gives no place at all.
    double xy[2];
    const char* p = wert.data();
    const char* ende = wert.data() + wert.size();
    for (int i = 0; i < 2; ++i) {
        while (p < ende && *p == ' ')
            ++p;
        if (p < ende && *p == '+')
            ++p;
        const rtl::FloatReading zahl = rtl::ReadFloat(std::string_view(p, static_cast<std::size_t>(ende - p)));
        if (zahl.Length == 0 || !zahl.Fits || !std::isfinite(zahl.Value))
            return std::nullopt;
        xy[i] = zahl.Value;
        p += zahl.Length;
        while (p < ende && *p == ' ')
            ++p;
        if (i == 0) {
            if (p == ende || *p != ',')
                return std::nullopt;
            ++p;
        }
    }
    // The reverse of what the writer does: points back to the drawing's units, with y counted
    // downwards from Bildseite again.
    return TPunkt{xy[0] / DotPunkte, Bildseite - xy[1] / DotPunkte};
}

// Reads one graph in a single pass and is used once, as its fields keep the state of that pass.
// Nodes and edges are referred to by index into the result's vectors, because pointers would not
// outlast their growth.
class TDotgraph {
public:
    explicit TDotgraph(std::string_view bytes) : w_(bytes) {}

    TFremdgraph Lies()
    {
        TWort kopf = w_.Nimm();
        if (Ist(kopf, "strict")) {
            strikt_ = true;
            kopf = w_.Nimm();
        }
        // Set before any statement is read: the edge operators are checked against it, and Paar
        // needs it to compare edges.
        f_.Gerichtet = Ist(kopf, "digraph");
        if (!f_.Gerichtet && !Ist(kopf, "graph"))
            Fehler(kopf.Zeile, "eine DOT-Datei beginnt mit „graph“ oder „digraph“.");
        // The graph's name is optional and isn't kept.
        if (w_.Sieh().Art == TArt::Kennung)
            w_.Nimm();
        Erwarte('{', "„{“ nach dem Namen des Graphen");
        // Ends only at the closing bracket. If the file stops earlier, Anweisung gets the word
        // Ende and reports it, so the loop can't run on.
        while (true) {
            const TWort w = w_.Nimm();
            if (Ist(w, '}'))
                break;
            if (Ist(w, ';'))
                continue;
            Anweisung(w);
        }
        const TWort danach = w_.Nimm();
        if (danach.Art != TArt::Ende)
            throw rtl::Exception("In der DOT-Datei folgt nach dem Graphen in Zeile " + IntToStr(danach.Zeile)
                                 + " noch mehr; Graphen liest aus einer Datei nur einen Graphen.");
        // Graphviz takes the bytes of every string in the character set the
        // graph names, wherever it names it; only the identifiers give names.
        if (Latin1(zeichensatz_))
            for (TFremdknoten& k : f_.Knoten)
                k.Kennung = rtl::AnsiToUtf8(k.Kennung);
        return f_;
    }

private:
    // Graphviz itself refuses an edge of the other kind as a syntax error.
    [[noreturn]] void FalscheKante(const TWort& op) const
    {
        if (f_.Gerichtet)
            Fehler(op.Zeile, "in einem gerichteten Graphen („digraph“) heißt eine Kante „->“, dort steht „--“.");
        Fehler(op.Zeile, "in einem ungerichteten Graphen („graph“) heißt eine Kante „--“, dort steht „->“; ein "
                         "gerichteter Graph beginnt mit „digraph“.");
    }

    // The key of an edge under "strict": a pair of nodes, ordered only when the edge has no direction.
    std::pair<std::size_t, std::size_t> Paar(std::size_t von, std::size_t nach) const
    {
        // Undirected, 3 -- 1 and 1 -- 3 both give the key (1, 3) and are one edge; directed, (3,
        // 1) and (1, 3) stay two.
        return f_.Gerichtet ? std::pair{von, nach} : std::pair{std::min(von, nach), std::max(von, nach)};
    }

    [[noreturn]] static void Verschachtelt(std::int64_t zeile)
    {
        throw rtl::Exception("Die DOT-Datei enthält in Zeile " + IntToStr(zeile)
                             + " einen Teilgraphen (subgraph oder { … }); Graphen liest nur Graphen ohne "
                               "Verschachtelung.");
    }

    void Erwarte(char zeichen, const char* was)
    {
        const TWort w = w_.Nimm();
        if (!Ist(w, zeichen))
            Fehler(w.Zeile, std::string("erwartet wird ") + was + (w.Art == TArt::Ende ? ", doch die Datei endet." : ", dort steht " + Dateizitat(w.Text) + "."));
    }

    TWort Kennung(const char* wofuer)
    {
        // A keyword without quotes is refused as a name, as DOT demands; in quotes, "node" is a
        // name like any other.
        TWort w = w_.Nimm();
        if (w.Art != TArt::Kennung || Schluesselwort(w))
            Fehler(w.Zeile, std::string("erwartet wird ") + wofuer
                                + (w.Art == TArt::Ende ? ", doch die Datei endet." : ", dort steht " + Dateizitat(w.Text) + "."));
        return w;
    }

    // The graph's own list also gives its character set.
    TAttribute Attributlisten(std::string* zeichensatz = nullptr)
    {
        TAttribute a;
        // DOT allows several lists in a row, [a=1][b=2]; they are read as one, and for a repeated
        // attribute the last value holds.
        while (Ist(w_.Sieh(), '[')) {
            w_.Nimm();
            // At the end of the file the next call of Kennung throws, so a missing "]" ends the
            // loop.
            while (!Ist(w_.Sieh(), ']')) {
                const TWort name = Kennung("der Name eines Attributs oder „]“");
                // An attribute without "=" counts as true, so a bare marker name is enough to set
                // it.
                std::string wert = "true";
                if (Ist(w_.Sieh(), '=')) {
                    w_.Nimm();
                    wert = Kennung("der Wert des Attributs").Text;
                }
                if (zeichensatz && name.Text == "charset")
                    *zeichensatz = wert;
                Setze(a, name.Text, wert);
                if (Ist(w_.Sieh(), ',') || Ist(w_.Sieh(), ';'))
                    w_.Nimm();
            }
            w_.Nimm();
        }
        return a;
    }

    // Keeps only the attributes the graph needs and drops the rest without complaint, so files
    // with other Graphviz attributes can still be read.
    static void Setze(TAttribute& a, std::string_view name, const std::string& wert)
    {
        // Lists and defaults are copied into each of their edges: what a
        // weight needs of them, however long they are.
        if (name == "label")
            a.Label = Kurzgewicht(wert);
        else if (name == "weight")
            a.Weight = Kurzgewicht(wert);
        else if (name == "pos")
            a.Ort = Ort(wert);
        else if (name == MarkePlatzhalter)
            a.Platzhalter = Wahr(wert);
        else if (name == MarkeDoppelt)
            a.Doppelt = Wahr(wert);
        else if (name == MarkeKopie)
            a.Kopie = Wahr(wert);
    }

    // A node by its identifier, made when it is new; a port after it is passed over.
    std::size_t Knoten(const TWort& kennung)
    {
        // Up to two parts, as in name:port:ne. They are used up before the node is looked up, so
        // a:n and a:s are the same node a.
        for (int teil = 0; teil < 2 && Ist(w_.Sieh(), ':'); ++teil) {
            w_.Nimm();
            Kennung("ein Anschluss nach „:“");
        }
        // The number handed out is the index the new node will have, so the map entry and the
        // push_back below must stay together. For a known name nothing is inserted and the old
        // index comes back.
        const auto [it, neu] = nummer_.try_emplace(kennung.Text, f_.Knoten.size());
        if (neu) {
            if (f_.Knoten.size() == HoechstensFremdknoten)
                ZuVieleKnoten(HoechstensFremdknoten + 1);
            TFremdknoten k;
            k.Kennung = kennung.Text;
            // Defaults are applied only when a node is first mentioned; a later "node [...]"
            // doesn't change nodes that already exist.
            Wende(k, knotenVorgabe_);
            f_.Knoten.push_back(std::move(k));
        }
        return it->second;
    }

    static void Wende(TFremdknoten& k, const TAttribute& a)
    {
        // If pos was given but unreadable, the inner optional is empty and this clears the place,
        // even one set earlier.
        if (a.Ort)
            k.Ort = *a.Ort;
        if (a.Platzhalter)
            k.Platzhalter = *a.Platzhalter;
        if (a.Doppelt)
            k.Doppelt = *a.Doppelt;
    }

    // Adds an edge or, under "strict", merges the attributes into the edge that already joins the
    // pair. Such an edge keeps its position and the line of its first mention.
    void Kante(std::size_t von, std::size_t nach, const TAttribute& a, std::int64_t zeile)
    {
        const std::pair<std::size_t, std::size_t> paar = Paar(von, nach);
        TFremdkante* kante = nullptr;
        if (strikt_)
            if (const auto alt = paare_.find(paar); alt != paare_.end())
                kante = &f_.Kanten[alt->second];
        if (!kante) {
            if (f_.Kanten.size() == HoechstensFremdkanten)
                ZuVieleKanten(HoechstensFremdkanten + 1);
            if (strikt_)
                paare_.emplace(paar, f_.Kanten.size());
            f_.Kanten.push_back({von, nach, std::nullopt, false, zeile});
            // Grows in step with f_.Kanten, so one index serves both. The pointer is taken only
            // after the push_back, which may move the edges.
            kanteAttr_.emplace_back();
            kante = &f_.Kanten.back();
        }
        TAttribute& alle = kanteAttr_[static_cast<std::size_t>(kante - f_.Kanten.data())];
        alle.Ueber(a);
        // Worked out anew from all attributes so far, label before weight. Under "strict",
        // weight=2 gives 2, a later label=5 gives 5, and a weight=7 after that still leaves 5.
        kante->Gewicht = alle.Label ? alle.Label : alle.Weight;
        kante->Kopie = alle.Kopie.value_or(false);
    }

    // Handles one statement whose first word is w. The order of the tests matters: subgraphs and
    // the keywords graph, node and edge go first, and only then is a word accepted as a name,
    // followed by "=", edge operators or nothing.
    void Anweisung(const TWort& w)
    {
        if (Ist(w, "subgraph") || Ist(w, '{'))
            Verschachtelt(w.Zeile);
        if (Ist(w, "graph") || Ist(w, "node") || Ist(w, "edge")) {
            if (!Ist(w_.Sieh(), '['))
                Fehler(w.Zeile, "nach „" + w.Text + "“ erwartet wird eine Liste von Attributen in [ ].");
            // A list for the whole graph is read through like the others, but only its charset has
            // an effect.
            const TAttribute a = Attributlisten(Ist(w, "graph") ? &zeichensatz_ : nullptr);
            if (Ist(w, "node"))
                knotenVorgabe_.Ueber(a);
            else if (Ist(w, "edge"))
                kantenVorgabe_.Ueber(a);
            return;
        }
        if (w.Art != TArt::Kennung || Schluesselwort(w))
            Fehler(w.Zeile, "erwartet wird ein Knoten, eine Kante oder „}“, dort steht "
                                + (w.Art == TArt::Ende ? std::string("das Ende der Datei.") : Dateizitat(w.Text) + "."));
        if (Ist(w_.Sieh(), '=')) {
            // An attribute of the whole graph.
            w_.Nimm();
            const std::string wert = Kennung("der Wert des Attributs").Text;
            if (w.Text == "charset")
                zeichensatz_ = wert;
            return;
        }
        // The node is made even if an edge follows, so nodes are numbered in the order they first
        // appear in the text.
        const std::size_t erster = Knoten(w);
        // The links of the chain; under "strict" a pair's first only, as the
        // others give the same edge the same attributes once more.
        std::vector<std::pair<std::size_t, std::size_t>> glieder;
        std::set<std::pair<std::size_t, std::size_t>> paare;
        // Counts the edges this chain would add, so that the limit can be tested while the chain
        // is still being read.
        std::size_t neue = 0;
        std::int64_t zeile = w.Zeile;
        for (std::size_t von = erster; w_.Sieh().Art == TArt::Kante;) {
            const TWort op = w_.Nimm();
            if (op.Gerichtet != f_.Gerichtet)
                FalscheKante(op);
            zeile = op.Zeile;
            if (Ist(w_.Sieh(), '{') || Ist(w_.Sieh(), "subgraph"))
                Verschachtelt(w_.Sieh().Zeile);
            const std::size_t nach = Knoten(Kennung(f_.Gerichtet ? "ein Knoten nach „->“" : "ein Knoten nach „--“"));
            const std::pair<std::size_t, std::size_t> paar = Paar(von, nach);
            if (!strikt_ || paare.insert(paar).second) {
                glieder.emplace_back(von, nach);
                // Under "strict" a pair that already has an edge adds none, so repeating known
                // edges doesn't use up the limit.
                neue += !strikt_ || !paare_.contains(paar);
            }
            // Refused before a long chain is built.
            if (f_.Kanten.size() + neue > HoechstensFremdkanten)
                ZuVieleKanten(HoechstensFremdkanten + 1);
            // The end of one link is the start of the next: a -> b -> c gives the links a to b and
            // b to c.
            von = nach;
        }
        // The list stands behind the whole chain, so the links are gathered first and become edges
        // only once their attributes are known.
        const TAttribute a = Attributlisten();
        // Without a link the statement was about a single node, and the list belongs to it,
        // whether it is new or known.
        if (glieder.empty()) {
            Wende(f_.Knoten[erster], a);
            return;
        }
        // A copy, so the statement's own attributes don't leak into the defaults for later edges:
        // a default label 1 with [label=5] gives 5 here and 1 again for the next edge.
        TAttribute kante = kantenVorgabe_;
        kante.Ueber(a);
        for (const auto& [von, nach] : glieder)
            Kante(von, nach, kante, zeile);
    }

    TLeser w_;
    TFremdgraph f_;
    bool strikt_ = false;
    // From identifier to index in f_.Knoten. The keys are the raw bytes of the file; the change of
    // character set comes after all reading and doesn't touch them.
    std::map<std::string, std::size_t> nummer_;
    // From the key given by Paar to the index in f_.Kanten; filled only under "strict".
    std::map<std::pair<std::size_t, std::size_t>, std::size_t> paare_;
    // The attributes of each edge so far, by its index, for "strict".
    std::vector<TAttribute> kanteAttr_;
    TAttribute knotenVorgabe_, kantenVorgabe_;
    // The graph's charset, UTF-8 when it names none.
    std::string zeichensatz_;
};

} // namespace

// Writes the head comment, the defaults for graph, nodes and edges, then every node and every
// line. The defaults carry the ordinary look, so the single statements hold only what differs from
// it.
std::string Dotdatei(const TGraph& G, const TZeichnung& Z)
{
    const TAusgabe A = Ausgabe(G, Z);
    std::string dot = "// " + std::string(Bildtitel) + " aus Graphen";
    // The caption stands in a // comment, which ends with its line; a line break in it would put
    // the rest into the DOT text, hence Einzeilig.
    if (!Z.Unterschrift.empty())
        dot += ": " + Einzeilig(Z.Unterschrift);
    dot += "\n// An denselben Orten gezeichnet: neato -n -Tpng datei.gv -o bild.png\n";
    dot += G.Gerichtet ? "digraph {\n" : "graph {\n";
    TListe graph;
    if (!Z.Unterschrift.empty()) {
        graph.Setze("label", Q(Einzeilig(Z.Unterschrift)));
        graph.Setze("labelloc", "b");
    }
    graph.Setze("fontname", "Helvetica");
    graph.Setze("fontsize", Dezimal(Unterschriftsschrift * DotPunkte, 1));
    graph.Setze("fontcolor", Farbe(Bildfarbe::Text));
    // Edges are drawn first so that the filled nodes cover the ends of the lines.
    graph.Setze("outputorder", "edgesfirst");
    graph.Setze("splines", "true");
    graph.Setze("forcelabels", "true");
    TListe knoten;
    knoten.Setze("shape", "circle");
    knoten.Setze("fixedsize", "true");
    // Graphviz takes a node's width in inches, 72 points each, unlike the font sizes and pen
    // widths, which are in points. Three decimals keep the rounding small.
    knoten.Setze("width", Dezimal(2 * Knotenradius * DotPunkte / 72, 3));
    knoten.Setze("style", "filled");
    knoten.Setze("fillcolor", Farbe(Bildfarbe::Hintergrund));
    knoten.Setze("color", Farbe(Bildfarbe::Umriss));
    knoten.Setze("penwidth", Dezimal(3 * DotPunkte, 1));
    // Quoted because of the hyphen, which an unquoted DOT name can't contain; plain Helvetica
    // needs no quotes.
    knoten.Setze("fontname", "\"Helvetica-Bold\"");
    knoten.Setze("fontsize", Dezimal(Namensschrift * DotPunkte, 1));
    knoten.Setze("fontcolor", Farbe(Bildfarbe::Text));
    TListe kante;
    kante.Setze("color", Farbe(Bildfarbe::Kante));
    kante.Setze("penwidth", Dezimal(3 * DotPunkte, 1));
    kante.Setze("fontname", "Helvetica");
    kante.Setze("fontsize", Dezimal(Gewichtsschrift * DotPunkte, 1));
    kante.Setze("fontcolor", Farbe(Bildfarbe::Text));
    dot += "\tgraph" + graph.Text() + ";\n\tnode" + knoten.Text() + ";\n\tedge" + kante.Text() + ";\n";
    // The drawing's nodes count from 1 and those of the output from 0, in the same order.
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i)
        dot += Knoten(Z.Knoten[i], A.Knoten[static_cast<std::size_t>(i - 1)]);
    for (const TAusgabelinie& aus : A.Linien)
        dot += Linie(aus, A);
    return dot + "}\n";
}

TFremdgraph LiesDot(std::string_view bytes)
{
    // The parser only views bytes, which must stay in place for this call; the returned graph
    // holds its own strings.
    return TDotgraph(bytes).Lies();
}
