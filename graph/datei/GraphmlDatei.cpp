/*
 * Writes a drawn graph as GraphML and reads GraphML into a TFremdgraph. Reading has two layers:
 * TXml cuts the text into starts, ends and text without recursion, and TGraphml pulls these one by
 * one, keeping a role for every open element on a stack that grows and shrinks with TXml's own.
 * Nodes, edges and data are first gathered raw; Graph joins them with the keys and defaults only
 * after the last event, since an edge may stand before the nodes it names. Whatever cannot be read
 * throws, so no half-read graph is returned.
 */
#include "graph/datei/GraphmlDatei.h"

#include "graph/datei/Bildformat.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

using rtl::IntToStr;

// ---- Writing ----

// Text and attribute values alike: the five characters XML reserves, line
// ends and tabs as references, and U+FFFD for what XML 1.0 cannot carry.
std::string Xml(std::string_view utf8)
{
    std::string xml;
    for (std::size_t pos = 0; pos < utf8.size();) {
        // Utf8Zeichen moves pos past the character; its start is kept so that an ordinary
        // character is copied byte for byte rather than encoded again.
        const std::size_t anfang = pos;
        const char32_t c = Utf8Zeichen(utf8, pos);
        switch (c) {
        case '&':
            xml += "&amp;";
            break;
        case '<':
            xml += "&lt;";
            break;
        case '>':
            xml += "&gt;";
            break;
        case '"':
            xml += "&quot;";
            break;
        case '\'':
            xml += "&apos;";
            break;
        case '\t':
            xml += "&#9;";
            break;
        case '\n':
            xml += "&#10;";
            break;
        case '\r':
            xml += "&#13;";
            break;
        default:
            // Tab, line feed and carriage return have had their own cases, so what is below 0x20
            // here is a control character that XML 1.0 forbids even as a reference.
            if (c < 0x20 || c == 0xFFFE || c == 0xFFFF)
                rtl::AppendUtf8(xml, 0xFFFD);
            else
                xml.append(utf8.substr(anfang, pos - anfang));
        }
    }
    return xml;
}

struct TSchluesselart {
    const char* Name;
    const char* Fuer;
    const char* Typ;
};

// Each name given to Daten in Graphmldatei needs its entry here, or the file would hold data of an
// undeclared key. The reader takes back only the names in Gelesene; "zustand", "start" or
// "ergebnis" are passed over.
constexpr TSchluesselart Schluessel[] = {
    {"label", "node", "string"},
    {"x", "node", "double"},
    {"y", "node", "double"},
    {MarkePlatzhalter, "node", "boolean"},
    {MarkeDoppelt, "node", "boolean"},
    {"zustand", "node", "string"},
    {"start", "node", "boolean"},
    {"wert", "node", "string"},
    {"weight", "edge", "int"},
    {MarkeZeile, "edge", "int"},
    {MarkeKopie, "edge", "boolean"},
    {"kantenart", "edge", "string"},
    {"ergebnis", "edge", "string"},
    {"nummer", "edge", "string"},
    {"unterschrift", "graph", "string"},
};

std::string Daten(const char* schluessel, std::string_view wert)
{
    return std::string("<data key=\"") + schluessel + "\">" + Xml(wert) + "</data>";
}

// ---- Reading: XML ----

[[noreturn]] void Fehler(std::int64_t zeile, const std::string& was)
{
    // Never returns, which callers rely on: they use a pointer right after the test that reports
    // it missing.
    throw rtl::Exception("Die GraphML-Datei lässt sich in Zeile " + IntToStr(zeile) + " nicht lesen: " + was);
}

// An element's name as messages show it.
std::string Tag(std::string_view name)
{
    return "<" + Lesbar(name) + ">";
}

bool Leer(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The bytes that end a run: of a name, and of text up to "<" or of a value
// up to its quote. A table, so that a long file is read with one test per
// byte instead of one per byte and character that could end it.
using TBytemenge = std::array<bool, 256>;

constexpr TBytemenge Bytemenge(std::string_view bytes)
{
    TBytemenge menge{};
    for (const char c : bytes)
        menge[static_cast<unsigned char>(c)] = true;
    return menge;
}

constexpr TBytemenge NamensEnde = Bytemenge(" \t\r\n/>=<\"'");
constexpr TBytemenge TextEnde = Bytemenge("<&");
// The first set is for values in double quotes, the second for single ones; the other quote is
// plain text there. "<" stops the run because it is refused, line ends and tabs because they turn
// into blanks.
constexpr TBytemenge WertEnde[] = {Bytemenge("\"<&\n\r\t"), Bytemenge("'<&\n\r\t")};


enum class TEreignisart { Anfang, Ende, Text, Schluss };

// Name is filled for starts and ends, Attribute for starts only, Text for text only. Zeile is
// there for the messages.
struct TEreignis {
    TEreignisart Art = TEreignisart::Schluss;
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Attribute;
    std::string Text;
    std::int64_t Zeile = 1;

    // Null means the attribute is absent, which differs from an empty value; of two with the same
    // name the first counts. The pointer is good only as long as the event.
    const std::string* Attribut(std::string_view name) const
    {
        for (const auto& [n, w] : Attribute)
            if (n == name)
                return &w;
        return nullptr;
    }
};

// Elements, their ends and the text between them, one after the other.
class TXml {
public:
    // Limits offen_, not a call stack: 256 elements may be open at once and the start of a 257th
    // is refused.
    static constexpr std::size_t Hoechsttiefe = 256;

    // Only a view is kept, so the text must outlive the reader.
    explicit TXml(std::string_view text) : t_(text) {}

    TEreignis Naechstes()
    {
        // The start of <x/> was handed out last time with its name left in offen_; now its end
        // follows, so TGraphml sees the same pair as for <x></x>.
        if (schliessen_) {
            schliessen_ = false;
            TEreignis e{TEreignisart::Ende, std::move(offen_.back()), {}, {}, zeile_};
            offen_.pop_back();
            return e;
        }
        while (true) {
            // The end of the text is accepted only when every element is closed and there was at
            // least one, so an empty file is an error, too.
            if (pos_ >= t_.size()) {
                if (!offen_.empty())
                    Fehler(zeile_, "die Datei endet, bevor " + Tag(offen_.back()) + " geschlossen ist.");
                if (!wurzel_)
                    Fehler(zeile_, "die Datei enthält kein Element.");
                return {TEreignisart::Schluss, {}, {}, {}, zeile_};
            }
            if (t_[pos_] != '<') {
                TEreignis e{TEreignisart::Text, {}, {}, {}, zeile_};
                Zeichen(e.Text, '<');
                // White space may stand around the top element and is dropped; inside it every run
                // of text is handed out, blanks included.
                if (offen_.empty()) {
                    if (!rtl::TrimWhiteSpace(e.Text).empty())
                        Fehler(e.Zeile, "außerhalb des obersten Elements steht Text.");
                    continue;
                }
                return e;
            }
            // Most of a file are elements; the rest begin "<!", "<?" or "</".
            if (const int c = Byte(pos_ + 1); c != '!' && c != '?' && c != '/')
                return Anfang();
            // Comments and CDATA also begin with "<!", so they must be tested before the
            // declarations.
            if (Beginnt("<!--")) {
                Bis(4, "-->", "ein Kommentar <!-- endet nicht.");
                continue;
            }
            if (Beginnt("<![CDATA[")) {
                if (offen_.empty())
                    Fehler(zeile_, "CDATA steht außerhalb des obersten Elements.");
                TEreignis e{TEreignisart::Text, {}, {}, {}, zeile_};
                Vor(9);
                const std::size_t ende = t_.find("]]>", pos_);
                if (ende == std::string_view::npos)
                    Fehler(e.Zeile, "ein Abschnitt <![CDATA[ endet nicht.");
                // Taken as it stands, without resolving references: "&amp;" stays five characters
                // here.
                e.Text = std::string(t_.substr(pos_, ende - pos_));
                Vor(ende - pos_ + 3);
                return e;
            }
            if (Beginnt("<?")) {
                Bis(2, "?>", "eine Anweisung <? endet nicht.");
                continue;
            }
            if (Beginnt("<!")) {
                if (wurzel_)
                    Fehler(zeile_, "eine Deklaration <! steht nach dem Anfang des obersten Elements.");
                Deklaration();
                continue;
            }
            if (Beginnt("</")) {
                // Kept because Leerraum may pass line ends before ">" and the message should name
                // the line of the tag.
                const std::int64_t zeile = zeile_;
                Vor(2);
                std::string name = Name();
                Leerraum();
                if (Byte(pos_) != '>')
                    Fehler(zeile_, "nach </" + Lesbar(name) + " fehlt „>“.");
                Vor(1);
                // Only the innermost open element may be closed: in <a><b></a> the message names
                // </a> and the open <b>.
                if (offen_.empty() || offen_.back() != name)
                    Fehler(zeile, "</" + Lesbar(name) + "> schließt kein offenes " + Tag(name)
                                      + (offen_.empty() ? std::string(".") : ", offen ist " + Tag(offen_.back()) + "."));
                offen_.pop_back();
                return {TEreignisart::Ende, std::move(name), {}, {}, zeile};
            }
            return Anfang();
        }
    }

    std::int64_t Zeile() const { return zeile_; }

private:
    // Past the end it gives -1, which equals no byte, so callers can compare without testing the
    // length first.
    int Byte(std::size_t i) const { return i < t_.size() ? static_cast<unsigned char>(t_[i]) : -1; }

    bool Beginnt(std::string_view s) const { return t_.substr(pos_).starts_with(s); }

    void Vor(std::size_t n)
    {
        // substr cuts n at the end of the text, so pos_ never passes t_.size() and t_.substr(pos_)
        // stays valid. Whatever may hold a line feed must be passed with Vor, or the line numbers
        // in messages fall behind.
        const std::string_view lauf = t_.substr(pos_, n);
        for (std::size_t z = lauf.find('\n'); z != std::string_view::npos; z = lauf.find('\n', z + 1))
            ++zeile_;
        pos_ += lauf.size();
    }

    // From pos_ to the first byte of ende or the end of the text.
    std::size_t Lauf(const TBytemenge& ende) const
    {
        std::size_t bis = pos_;
        while (bis < t_.size() && !ende[static_cast<unsigned char>(t_[bis])])
            ++bis;
        return bis;
    }

    void Leerraum()
    {
        while (pos_ < t_.size() && Leer(t_[pos_]))
            Vor(1);
    }

    // Past the next ende after the first `anfang` bytes.
    void Bis(std::size_t anfang, std::string_view ende, const char* sonst)
    {
        const std::int64_t zeile = zeile_;
        const std::size_t gefunden = t_.find(ende, pos_ + anfang);
        if (gefunden == std::string_view::npos)
            Fehler(zeile, sonst);
        Vor(gefunden - pos_ + ende.size());
    }

    // <!DOCTYPE …> with what it declares in [ ]; its entities are not taken.
    void Deklaration()
    {
        const std::int64_t zeile = zeile_;
        // Only a ">" outside quotes and outside [ ] ends the declaration. In <!DOCTYPE g [<!ENTITY
        // a "]>">]> the first is skipped as quoted, the second as inside the list, and the third
        // ends it.
        bool liste = false;
        char zitat = 0;
        for (Vor(2); pos_ < t_.size(); Vor(1)) {
            const char c = t_[pos_];
            if (zitat) {
                zitat = c == zitat ? 0 : zitat;
            } else if (c == '"' || c == '\'') {
                zitat = c;
            } else if (c == '[') {
                liste = true;
            } else if (c == ']') {
                liste = false;
            } else if (c == '>' && !liste) {
                Vor(1);
                return;
            }
        }
        Fehler(zeile, "eine Deklaration <! endet nicht.");
    }

    std::string Name()
    {
        const std::size_t bis = Lauf(NamensEnde);
        if (bis == pos_)
            Fehler(zeile_, "erwartet wird der Name eines Elements oder Attributs.");
        std::string name(t_.substr(pos_, bis - pos_));
        // No line feed can lie in a name, since NamensEnde ends it there, so pos_ may move without
        // Vor.
        pos_ = bis;
        return name;
    }

    // Characters up to the byte ende, references resolved.
    void Zeichen(std::string& text, char ende)
    {
        // Stops in front of ende or at the end of the text without telling which; the callers find
        // that out from pos_.
        const TBytemenge& besonders = ende == '<' ? TextEnde : WertEnde[ende == '"' ? 0 : 1];
        while (pos_ < t_.size() && t_[pos_] != ende) {
            // What needs no care at once; text keeps its line ends.
            if (const std::size_t bis = Lauf(besonders); bis > pos_) {
                const std::size_t anfang = pos_;
                Vor(bis - pos_);
                text.append(t_.substr(anfang, bis - anfang));
                continue;
            }
            if (ende != '<' && t_[pos_] == '<')
                Fehler(zeile_, "ein Attribut enthält „<“.");
            // In text only "&" can stop the run besides ende, so this branch sees just the line
            // ends and tabs of attribute values.
            if (t_[pos_] != '&') {
                const char c = t_[pos_];
                // Line ends and tabs in attributes are blanks, as XML reads them.
                text += ende != '<' && (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
                Vor(1);
                continue;
            }
            // The longest reference without leading zeros, "&#x10FFFF;", has 10 bytes, so 12 are
            // enough and a stray "&" does not search through the rest of the file. For "&amp;"
            // schluss is 4 and the name passed on has 3 bytes.
            const std::size_t schluss = t_.substr(pos_, 12).find(';');
            if (schluss == std::string_view::npos)
                Fehler(zeile_, "nach „&“ fehlt eine Entität wie „&amp;“.");
            Referenz(t_.substr(pos_ + 1, schluss - 1), text);
            Vor(schluss + 1);
        }
    }

    void Referenz(std::string_view name, std::string& text)
    {
        constexpr std::pair<std::string_view, char> Benannt[] = {
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto& [n, c] : Benannt)
            if (name == n) {
                text += c;
                return;
            }
        // For "#x41" the digits are "41" in base 16, giving "A". All digits must be used up:
        // "#12a", "#x" without digits and a number beyond 32 bits are refused.
        std::uint32_t code = 0;
        bool gut = name.size() >= 2 && name[0] == '#';
        if (gut) {
            const bool hex = name[1] == 'x';
            const std::string_view ziffern = name.substr(hex ? 2 : 1);
            const auto [ende, fehler] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), code, hex ? 16 : 10);
            gut = !ziffern.empty() && fehler == std::errc{} && ende == ziffern.data() + ziffern.size();
        }
        // The characters XML 1.0 allows: zero, the other control characters below 0x20,
        // surrogates, U+FFFE and U+FFFF are refused even when written as references.
        const bool zeichen = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
                             || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
        if (!gut || !zeichen)
            Fehler(zeile_, Dateizitat("&" + std::string(name) + ";") + " ist keine Entität, die XML ohne Deklaration kennt.");
        rtl::AppendUtf8(text, code);
    }

    TEreignis Anfang()
    {
        TEreignis e{TEreignisart::Anfang, {}, {}, {}, zeile_};
        // wurzel_ stays set once the top element has begun, so with nothing open that element must
        // already have ended.
        if (wurzel_ && offen_.empty())
            Fehler(zeile_, "nach dem obersten Element beginnt ein zweites.");
        Vor(1);
        e.Name = Name();
        while (true) {
            // If Leerraum moves nothing and the tag does not end, two attributes touch, as in
            // a="1"b="2".
            const std::size_t vorher = pos_;
            Leerraum();
            const int c = Byte(pos_);
            // A "/" counts only together with ">"; alone after a blank it leads to Name, which
            // refuses it.
            if (c == '>' || (c == '/' && Byte(pos_ + 1) == '>')) {
                Vor(c == '>' ? 1 : 2);
                schliessen_ = c == '/';
                break;
            }
            if (c < 0)
                Fehler(e.Zeile, "das Element " + Tag(e.Name) + " endet nicht.");
            if (pos_ == vorher)
                Fehler(zeile_, "im Element " + Tag(e.Name) + " fehlt ein Leerzeichen vor dem nächsten Attribut.");
            std::string name = Name();
            Leerraum();
            if (Byte(pos_) != '=')
                Fehler(zeile_, "nach dem Attribut " + Dateizitat(name) + " fehlt „=“.");
            Vor(1);
            Leerraum();
            const int zitat = Byte(pos_);
            if (zitat != '"' && zitat != '\'')
                Fehler(zeile_, "der Wert des Attributs " + Dateizitat(name) + " steht nicht in Anführungszeichen.");
            Vor(1);
            std::string wert;
            Zeichen(wert, static_cast<char>(zitat));
            // Zeichen also stops at the end of the text, so the closing quote must be confirmed
            // before it is stepped over.
            if (pos_ >= t_.size())
                Fehler(e.Zeile, "das Element " + Tag(e.Name) + " endet nicht.");
            Vor(1);
            e.Attribute.emplace_back(std::move(name), std::move(wert));
        }
        if (offen_.size() == Hoechsttiefe)
            Fehler(e.Zeile, "die Elemente sind tiefer als " + IntToStr(Hoechsttiefe) + " ineinander geschachtelt.");
        wurzel_ = true;
        offen_.push_back(e.Name);
        return e;
    }

    std::string_view t_;
    std::size_t pos_ = 0;
    std::int64_t zeile_ = 1;
    std::vector<std::string> offen_;
    bool wurzel_ = false;
    // An element <x/> ends at once.
    bool schliessen_ = false;
};

// What the XML declaration says the text is in; UTF-8 when it says nothing.
// Some programs put white space before it, which XML does not allow, so it
// is looked for after that.
std::string Kodierung(std::string_view text)
{
    while (!text.empty() && Leer(text.front()))
        text.remove_prefix(1);
    if (!text.starts_with("<?xml"))
        return "utf-8";
    const std::string_view kopf = text.substr(0, text.find("?>"));
    const std::size_t e = kopf.find("encoding");
    if (e == std::string_view::npos)
        return "utf-8";
    // Searching from "encoding" on passes over the quotes of the version: version="1.0"
    // encoding="ISO-8859-1" gives "iso-8859-1".
    std::size_t p = kopf.find_first_of("\"'", e);
    if (p == std::string_view::npos)
        return "utf-8";
    const std::size_t ende = kopf.find(kopf[p], p + 1);
    return rtl::LowerCase(kopf.substr(p + 1, ende == std::string_view::npos ? std::string_view::npos : ende - p - 1));
}

// ---- Reading: GraphML ----

struct TSchluessel {
    std::string Name; // attr.name, else the key's id, in lower case
    // The kind of element from "for", in lower case; "all" when the key does not say.
    std::string Fuer;
    // Empty without a default; <default/> gives an empty text, which is a default all the same.
    std::optional<std::string> Vorgabe;
};

using TDatenliste = std::vector<std::pair<std::string, std::string>>;

struct TRohkante {
    std::string Quelle, Ziel;
    TDatenliste Daten;
    std::int64_t Zeile = 0;
};

// An element gets its role from its name and its parent's role, so a node or key inside something
// Fremd is Fremd as well.
enum class TRolle { Wurzel, Schluessel, Vorgabe, Graph, Knoten, Kante, Daten, Fremd };

// The names of the keys whose values the reading takes.
constexpr std::array<std::string_view, 8> Gelesene = {"x", "y", MarkePlatzhalter, MarkeDoppelt, "weight", "gewicht", "label", MarkeKopie};

class TGraphml {
public:
    explicit TGraphml(std::string_view text) : xml_(text) {}

    TFremdgraph Lies()
    {
        while (true) {
            // Comments and CDATA split text into several events, so text_ is appended to. Text of
            // elements inside a data element is left out, as the top role is then Fremd.
            TEreignis e = xml_.Naechstes();
            if (e.Art == TEreignisart::Schluss)
                break;
            // Anfang pushes one role per start and Ende pops one per end; TXml makes sure that
            // they pair up, so Ende needs no test for an empty stack.
            if (e.Art == TEreignisart::Anfang)
                Anfang(e);
            else if (e.Art == TEreignisart::Ende)
                Ende();
            else if (!rollen_.empty() && (rollen_.back() == TRolle::Daten || rollen_.back() == TRolle::Vorgabe))
                text_ += e.Text;
        }
        if (graphen_ == 0)
            throw rtl::Exception("Die GraphML-Datei enthält keinen Graphen.");
        return Graph();
    }

private:
    void Anfang(const TEreignis& e)
    {
        const TRolle oben = rollen_.empty() ? TRolle::Fremd : rollen_.back();
        if (e.Name == "hyperedge")
            throw rtl::Exception("Die GraphML-Datei enthält in Zeile " + IntToStr(e.Zeile)
                                 + " eine Hyperkante, die mehr als zwei Knoten verbinden kann; Graphen liest nur Kanten "
                                   "zwischen zwei Knoten.");
        // Must come before the roles are given: a graph inside a node would otherwise become Fremd
        // and its nodes would vanish unnoticed.
        if (e.Name == "graph" && (rollen_.empty() || oben != TRolle::Wurzel))
            throw rtl::Exception("Die GraphML-Datei enthält in Zeile " + IntToStr(e.Zeile)
                                 + " einen Graphen in einem Knoten oder einer Kante; Graphen liest nur Graphen ohne "
                                   "Verschachtelung.");
        TRolle rolle = TRolle::Fremd;
        if (rollen_.empty()) {
            if (e.Name != "graphml")
                throw rtl::Exception("Die Datei ist XML, aber keine GraphML-Datei: ihr oberstes Element heißt "
                                     + Dateizitat(e.Name) + ", nicht „graphml“.");
            rolle = TRolle::Wurzel;
        } else if (oben == TRolle::Wurzel && e.Name == "key") {
            rolle = TRolle::Schluessel;
            const std::string* id = e.Attribut("id");
            const std::string* name = e.Attribut("attr.name");
            const std::string* fuer = e.Attribut("for");
            // Kept for a default inside this key. If the key is not taken, its id is missing from
            // schluesselListe_ and Ende drops the default.
            schluessel_ = id ? *id : std::string();
            // Names are compared in lower case, so "Weight" counts as "weight"; a key without
            // attr.name goes by its id.
            std::string kleinerName = rtl::LowerCase(name ? *name : schluessel_);
            // Data of keys with other names are passed over like those of no key.
            if (std::find(Gelesene.begin(), Gelesene.end(), kleinerName) == Gelesene.end())
                schluesselListe_.erase(schluessel_);
            else
                schluesselListe_[schluessel_] = {std::move(kleinerName), fuer ? rtl::LowerCase(*fuer) : "all", std::nullopt};
        } else if (oben == TRolle::Schluessel && e.Name == "default") {
            rolle = TRolle::Vorgabe;
            // text_ serves defaults and data alike; neither can open inside the other, so one
            // buffer is enough if it is cleared at each start.
            text_.clear();
        } else if (oben == TRolle::Wurzel && e.Name == "graph") {
            if (++graphen_ > 1)
                throw rtl::Exception("Die GraphML-Datei enthält in Zeile " + IntToStr(e.Zeile)
                                     + " einen zweiten Graphen; Graphen liest aus einer Datei nur einen.");
            const std::string* richtung = e.Attribut("edgedefault");
            vorgabeGerichtet_ = richtung && rtl::LowerCase(rtl::TrimWhiteSpace(*richtung)) == "directed";
            rolle = TRolle::Graph;
        } else if (oben == TRolle::Graph && e.Name == "node") {
            rolle = TRolle::Knoten;
            const std::string* id = e.Attribut("id");
            if (!id)
                Fehler(e.Zeile, "ein Knoten hat keine Kennung (id).");
            if (knoten_.size() == HoechstensFremdknoten)
                ZuVieleKnoten(HoechstensFremdknoten + 1);
            // The number is the node's position in knoten_, counted from 0, so it must be taken
            // before push_back; an id already in the map is refused, as edges could not tell the
            // two apart.
            if (!nummer_.try_emplace(*id, knoten_.size()).second)
                Fehler(e.Zeile, "zwei Knoten haben die Kennung " + Dateizitat(*id) + ".");
            knoten_.push_back({*id, {}, std::nullopt});
        } else if (oben == TRolle::Graph && e.Name == "edge") {
            rolle = TRolle::Kante;
            const std::string* quelle = e.Attribut("source");
            const std::string* ziel = e.Attribut("target");
            if (!quelle || !ziel)
                Fehler(e.Zeile, "eine Kante nennt nicht ihre beiden Knoten (source und target).");
            Kantenart(e);
            if (kanten_.size() == HoechstensFremdkanten)
                ZuVieleKanten(HoechstensFremdkanten + 1);
            kanten_.push_back({*quelle, *ziel, {}, e.Zeile});
        } else if ((oben == TRolle::Knoten || oben == TRolle::Kante || oben == TRolle::Graph) && e.Name == "data") {
            rolle = TRolle::Daten;
            const std::string* key = e.Attribut("key");
            datenSchluessel_ = key ? *key : std::string();
            text_.clear();
        } else if (imKnoten_ > 0 && e.Name.ends_with(":Geometry")) {
            // yEd's place of a node: its box, from the top left.
            Geometrie(e);
        }
        // yEd puts the geometry several levels below the node, where the top role is no longer
        // Knoten; the counter still tells that a node is open, and knoten_.back() is that node.
        if (rolle == TRolle::Knoten)
            ++imKnoten_;
        // Elements of other kinds, and what they hold, are passed over.
        rollen_.push_back(rolle);
    }

    void Ende()
    {
        const TRolle rolle = rollen_.back();
        rollen_.pop_back();
        if (rolle == TRolle::Vorgabe) {
            if (const auto s = schluesselListe_.find(schluessel_); s != schluesselListe_.end())
                s->second.Vorgabe = text_;
        } else if (rolle == TRolle::Daten && !rollen_.empty()) {
            // A data element is a direct child of the node or edge begun last, so back() is its
            // owner. Data of the graph itself is read and dropped.
            if (rollen_.back() == TRolle::Knoten)
                knoten_.back().Daten.emplace_back(datenSchluessel_, text_);
            else if (rollen_.back() == TRolle::Kante)
                kanten_.back().Daten.emplace_back(datenSchluessel_, text_);
        } else if (rolle == TRolle::Knoten) {
            --imKnoten_;
        }
    }

    // An edge is directed as the graph's edgedefault says unless its own
    // attribute "directed" says "true" or "false"; all must be of one kind.
    void Kantenart(const TEreignis& e)
    {
        // Only "true" and "false" change the default; "1" or an empty value leaves it.
        bool gerichtet = vorgabeGerichtet_;
        if (const std::string* eigene = e.Attribut("directed")) {
            const std::string wert = rtl::LowerCase(rtl::TrimWhiteSpace(*eigene));
            if (wert == "true" || wert == "false")
                gerichtet = wert == "true";
        }
        if (!ersteKante_) {
            ersteKante_ = {gerichtet, e.Zeile};
            return;
        }
        if (gerichtet == ersteKante_->first)
            return;
        const auto [mit, ohne] = gerichtet ? std::pair{e.Zeile, ersteKante_->second} : std::pair{ersteKante_->second, e.Zeile};
        throw rtl::Exception("Die GraphML-Datei enthält gerichtete und ungerichtete Kanten: die Kante in Zeile "
                             + IntToStr(mit) + " ist gerichtet, die in Zeile " + IntToStr(ohne)
                             + " nicht. Graphen liest nur Graphen, deren Kanten alle gerichtet oder alle ungerichtet "
                               "sind.");
    }

    static std::optional<double> Zahlwert(std::string_view text)
    {
        text = rtl::TrimWhiteSpace(text);
        if (!text.empty() && text.front() == '+')
            text.remove_prefix(1);
        const rtl::FloatReading zahl = rtl::ReadFloat(text);
        // The number must fill the whole text: "12px" has a Length of 2 against a size of 4 and
        // gives nothing, as do infinities.
        if (text.empty() || zahl.Length != text.size() || !zahl.Fits || !std::isfinite(zahl.Value))
            return std::nullopt;
        return zahl.Value;
    }

    void Geometrie(const TEreignis& e)
    {
        TRohknoten& k = knoten_.back();
        // The first complete geometry of a node counts; one with a missing or unreadable value
        // sets nothing, so a later one still can.
        if (k.Geometrie)
            return;
        double werte[4];
        const char* namen[] = {"x", "y", "width", "height"};
        for (int i = 0; i < 4; ++i) {
            const std::string* w = e.Attribut(namen[i]);
            const auto zahl = w ? Zahlwert(*w) : std::nullopt;
            if (!zahl)
                return;
            werte[i] = *zahl;
        }
        // The place is the middle of the box: x 100, y 40, width 30 and height 20 give (115, 50).
        k.Geometrie = TPunkt{werte[0] + werte[2] / 2, werte[1] + werte[3] / 2};
    }

    static bool Wahr(std::string_view text)
    {
        // Everything but "1" and "true" in upper or lower case is false, an empty text too.
        const std::string klein = rtl::LowerCase(rtl::TrimWhiteSpace(text));
        return klein == "true" || klein == "1";
    }

    // The texts of data by the keys' names, the first of a name.
    using TTexte = std::map<std::string_view, const std::string*, std::less<>>;

    TTexte Eigene(const TDatenliste& daten) const
    {
        // The map only points into the keys and the data, so neither may change while it is in
        // use; Graph works on finished lists. A key's "for" is not looked at here, only for
        // defaults.
        TTexte texte;
        for (const auto& [id, text] : daten)
            if (const auto s = schluesselListe_.find(id); s != schluesselListe_.end())
                texte.try_emplace(s->second.Name, &text);
        return texte;
    }

    // The keys' defaults for one kind of element, by the keys' names; where
    // two share a name, the first by id.
    TTexte Vorgaben(std::string_view fuer) const
    {
        TTexte texte;
        for (const auto& [id, s] : schluesselListe_)
            if (s.Vorgabe && (s.Fuer == fuer || s.Fuer == "all"))
                texte.try_emplace(s.Name, &*s.Vorgabe);
        return texte;
    }

    template <class T, class Lies>
    static std::optional<T> Gelesen(const TTexte& texte, std::string_view name, Lies lies)
    {
        const auto t = texte.find(name);
        return t == texte.end() ? std::nullopt : std::optional<T>(lies(*t->second));
    }

    // What the reading takes of a node's values, each read where it is set.
    struct TKnotenwerte {
        // The outer optional is empty when no value is set, the inner one when the text is no
        // number. An own x of "abc" is thus set: it keeps the default out and leaves the node
        // without a usable x.
        std::optional<std::optional<double>> X, Y;
        std::optional<bool> Platzhalter, Doppelt;

        explicit TKnotenwerte(const TTexte& texte)
            : X(Gelesen<std::optional<double>>(texte, "x", Zahlwert)),
              Y(Gelesen<std::optional<double>>(texte, "y", Zahlwert)),
              Platzhalter(Gelesen<bool>(texte, MarkePlatzhalter, Wahr)), Doppelt(Gelesen<bool>(texte, MarkeDoppelt, Wahr))
        {
        }

        // Its own values, else the defaults.
        void Sonst(const TKnotenwerte& vorgabe)
        {
            for (auto [eigen, sonst] : {std::pair{&X, &vorgabe.X}, std::pair{&Y, &vorgabe.Y}})
                if (!*eigen)
                    *eigen = *sonst;
            for (auto [eigen, sonst] : {std::pair{&Platzhalter, &vorgabe.Platzhalter}, std::pair{&Doppelt, &vorgabe.Doppelt}})
                if (!*eigen)
                    *eigen = *sonst;
        }
    };

    // Of an edge's values: the weight by the first of its names that is set.
    struct TKantenwerte {
        // In the order weight, gewicht, label; each name keeps its own place so that defaults can
        // be filled in name by name.
        std::optional<std::string> Gewichte[3];
        std::optional<bool> Kopie;

        explicit TKantenwerte(const TTexte& texte) : Kopie(Gelesen<bool>(texte, MarkeKopie, Wahr))
        {
            const char* namen[] = {"weight", "gewicht", "label"};
            for (int i = 0; i < 3; ++i)
                Gewichte[i] = Gelesen<std::string>(texte, namen[i], Kurzgewicht);
        }

        void Sonst(const TKantenwerte& vorgabe)
        {
            // Filling comes before Gewicht chooses, so a default of "weight" goes before an edge's
            // own "label".
            for (int i = 0; i < 3; ++i)
                if (!Gewichte[i])
                    Gewichte[i] = vorgabe.Gewichte[i];
            if (!Kopie)
                Kopie = vorgabe.Kopie;
        }

        std::optional<std::string> Gewicht() const
        {
            // With "gewicht" and "label" set but no "weight", the text of "gewicht" is taken; with
            // none set the result is nullopt, which is not the same as an empty text.
            for (const auto& g : Gewichte)
                if (g)
                    return g;
            return std::nullopt;
        }
    };

    // Each key's default is read once for its kind, so that an element
    // costs only its own data, however many keys the file declares.
    TFremdgraph Graph() const
    {
        TFremdgraph F;
        // Kantenart has made sure that all edges agree, so the first speaks for all; edgedefault
        // decides only for a graph without edges.
        F.Gerichtet = ersteKante_ ? ersteKante_->first : vorgabeGerichtet_;
        const TKnotenwerte knotenVorgabe(Vorgaben("node"));
        for (const TRohknoten& roh : knoten_) {
            TKnotenwerte werte(Eigene(roh.Daten));
            werte.Sonst(knotenVorgabe);
            TFremdknoten k;
            k.Kennung = roh.Kennung;
            // Places from the keys go before yEd's geometry, but only as a pair: an x without a
            // readable y is ignored. With neither, the node has no place.
            if (werte.X && *werte.X && werte.Y && *werte.Y)
                k.Ort = TPunkt{**werte.X, **werte.Y};
            else
                k.Ort = roh.Geometrie;
            k.Platzhalter = werte.Platzhalter.value_or(false);
            k.Doppelt = werte.Doppelt.value_or(false);
            F.Knoten.push_back(std::move(k));
        }
        const TKantenwerte kantenVorgabe(Vorgaben("edge"));
        for (const TRohkante& roh : kanten_) {
            TFremdkante kante;
            kante.Zeile = roh.Zeile;
            for (const auto& [kennung, ende] : {std::pair{&roh.Quelle, &kante.Von}, std::pair{&roh.Ziel, &kante.Nach}}) {
                const auto n = nummer_.find(*kennung);
                if (n == nummer_.end())
                    throw rtl::Exception("Die Kante in Zeile " + IntToStr(roh.Zeile) + " der GraphML-Datei nennt den Knoten "
                                         + Dateizitat(*kennung) + ", den die Datei nicht hat.");
                *ende = n->second;
            }
            TKantenwerte werte(Eigene(roh.Daten));
            werte.Sonst(kantenVorgabe);
            kante.Gewicht = werte.Gewicht();
            kante.Kopie = werte.Kopie.value_or(false);
            F.Kanten.push_back(std::move(kante));
        }
        return F;
    }

    struct TRohknoten {
        std::string Kennung;
        TDatenliste Daten;
        std::optional<TPunkt> Geometrie;
    };

    TXml xml_;
    std::vector<TRolle> rollen_;
    std::map<std::string, TSchluessel> schluesselListe_;
    std::string schluessel_, datenSchluessel_, text_;
    int graphen_ = 0;
    int imKnoten_ = 0;
    bool vorgabeGerichtet_ = false;
    // Whether the first edge is directed, and its line.
    std::optional<std::pair<bool, std::int64_t>> ersteKante_;
    std::vector<TRohknoten> knoten_;
    std::map<std::string, std::size_t> nummer_;
    std::vector<TRohkante> kanten_;
};

} // namespace

std::string Graphmldatei(const TGraph& G, const TZeichnung& Z)
{
    const TAusgabe A = Ausgabe(G, Z);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- " + std::string(Bildtitel)
                      + " aus Graphen: x und y in Einheiten der Zeichnung (1000 breit, y nach unten) -->\n"
                        "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" "
                        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                        "xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
                        "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">\n";
    for (const TSchluesselart& s : Schluessel)
        xml += std::string("  <key id=\"") + s.Name + "\" for=\"" + s.Fuer + "\" attr.name=\"" + s.Name
               + "\" attr.type=\"" + s.Typ + "\"/>\n";
    xml += std::string("  <graph id=\"G\" edgedefault=\"") + (G.Gerichtet ? "directed" : "undirected") + "\">\n";
    if (!Z.Unterschrift.empty())
        xml += "    " + Daten("unterschrift", Z.Unterschrift) + "\n";
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
        const TBildknoten& k = Z.Knoten[i];
        // A.Knoten counts from 0, Z.Knoten from 1.
        const TAusgabeknoten& aus = A.Knoten[static_cast<std::size_t>(i - 1)];
        const TGanzerOrt ort = Ganz(k.Ort);
        xml += "    <node id=\"" + Xml(aus.Kennung) + "\">" + Daten("label", k.Anzeige) + Daten("x", IntToStr(ort.X))
               + Daten("y", IntToStr(ort.Y));
        // Marks are written only when set; the reader takes a missing one as false unless the key
        // has a default.
        if (aus.Platzhalter)
            xml += Daten(MarkePlatzhalter, "true");
        if (aus.Doppelt)
            xml += Daten(MarkeDoppelt, "true");
        if (const char* zustand = Zustandswort(k.Marke.Zustand))
            xml += Daten("zustand", zustand);
        if (k.Marke.Start)
            xml += Daten("start", "true");
        if (!k.Marke.Wert.empty())
            xml += Daten("wert", k.Marke.Wert);
        xml += "</node>\n";
    }
    std::int64_t nummer = 0;
    for (const TAusgabelinie& aus : A.Linien) {
        const TBildkante& linie = *aus.Linie;
        // Edges must name their ends by the ids the node elements carry, so both go through the
        // same escaped Kennung.
        const auto kennung = [&](std::int32_t i) { return Xml(A.Knoten[static_cast<std::size_t>(i - 1)].Kennung); };
        // The edge ids count the drawn lines, e1, e2 and so on; linie.Kante goes separately into
        // MarkeZeile.
        xml += "    <edge id=\"e" + IntToStr(++nummer) + "\" source=\"" + kennung(aus.Von) + "\" target=\"" + kennung(aus.Nach)
               + "\">" + Daten("weight", linie.Gewicht) + Daten(MarkeZeile, IntToStr(linie.Kante));
        if (aus.Kopie)
            xml += Daten(MarkeKopie, "true");
        if (const std::string art = Kantenartwort(linie); !art.empty())
            xml += Daten("kantenart", art);
        if (linie.Markiert)
            xml += Daten("ergebnis", linie.Zustand == TKantenzustand::Aktuell ? "betrachtet" : "gewählt");
        std::string nummern;
        // Numbers 2 and 5 become "2, 5".
        for (const TNummernschild& n : linie.Nummern)
            nummern += (nummern.empty() ? "" : ", ") + IntToStr(n.Nummer);
        if (!nummern.empty())
            xml += Daten("nummer", nummern);
        xml += "</edge>\n";
    }
    return xml + "  </graph>\n</graphml>\n";
}

TFremdgraph LiesGraphml(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    // UTF-16 must be caught before Kodierung, whose search byte by byte would not find "<?xml" and
    // would take the text for UTF-8. The lengths are given because a plain literal would end at
    // its zero byte.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") || bytes.starts_with(std::string_view("<\0", 2))
        || bytes.starts_with(std::string_view("\0<", 2)))
        throw rtl::Exception("Die GraphML-Datei ist in UTF-16 geschrieben; Graphen liest sie in UTF-8.");
    const std::string kodierung = Kodierung(bytes);
    // US-ASCII is a part of UTF-8, so its bytes can be read unchanged.
    if (kodierung == "utf-8" || kodierung == "utf8" || kodierung == "us-ascii" || kodierung == "ascii")
        return TGraphml(bytes).Lies();
    if (Latin1(kodierung) || kodierung == "windows-1252" || kodierung == "cp1252") {
        // utf8 must outlive the TGraphml that views it. The declaration inside still names the old
        // encoding, which has no effect, as TXml passes over "<?".
        const std::string utf8 = rtl::AnsiToUtf8(bytes);
        return TGraphml(utf8).Lies();
    }
    throw rtl::Exception("Die GraphML-Datei ist in " + Dateizitat(kodierung)
                         + " geschrieben; Graphen liest GraphML in UTF-8, ISO-8859-1 oder Windows-1252.");
}
