/*
 * Tests the Moodle export by reading it back with a parser written here, so that the export's own
 * escaping is not used to check itself. The XML from MoodleXml becomes a tree of TElement, Lies
 * checks a question in it against the needs of its type and collects its blanks, and
 * PruefeSchluessel compares these with the answer form of the same task. The picture is replaced
 * by bytes made from the node names, which Lies must find again after Base64 decoding. The readers
 * return an empty optional on input they don't accept, and the tests turn that into a failure. The
 * remaining tests cover accepted spellings, names that are markup, tasks without an answer, the
 * empty quiz and the run of seeds.
 */
#include "graph/aufgaben/Moodle.h"

#include "graph/befehle/Befehle.h"
#include "graph/modell/Grundtexte.h"
#include "graph/aufgaben/Formular.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// A small reader of the XML that Moodle imports: elements, attributes, text
// with the five entities and character references; anything else is a fault.
struct TElement {
    std::string Name;
    std::map<std::string, std::string> Attribute;
    std::vector<TElement> Kinder;
    std::string Text;

    // Only direct children are searched and the first match wins, so repeated elements such as
    // several answers need a loop over Kinder. The pointer leads into Kinder and lasts only as
    // long as this element does.
    const TElement* Kind(std::string_view name) const
    {
        for (const TElement& k : Kinder)
            if (k.Name == name)
                return &k;
        return nullptr;
    }
    // "questiontext/text".
    const TElement* Pfad(std::string_view pfad) const
    {
        const TElement* e = this;
        // For "questiontext/text" the first round steps to questiontext and leaves "text", the
        // second steps to text and leaves nothing. A missing step makes e null and ends the loop;
        // an empty path gives the element itself.
        while (e && !pfad.empty()) {
            const std::size_t strich = pfad.find('/');
            e = e->Kind(pfad.substr(0, strich));
            pfad = strich == std::string_view::npos ? std::string_view{} : pfad.substr(strich + 1);
        }
        return e;
    }
};

// A recursive descent over one shared cursor, pos_: a method starts reading where the one before
// it stopped. A fault at any depth is passed up as an empty optional, so there is no partial tree.
class TXmlLeser {
public:
    explicit TXmlLeser(std::string_view text) : text_(text) {}

    // Call it once per reader, as pos_ is not set back. The returned tree owns its strings and
    // doesn't depend on the text that was read.
    std::optional<TElement> Dokument()
    {
        if (text_.starts_with("<?xml")) {
            const std::size_t ende = text_.find("?>");
            if (ende == std::string_view::npos)
                return std::nullopt;
            pos_ = ende + 2;
        }
        Leer();
        auto wurzel = Element();
        Leer();
        // Anything but white space after the root's end tag, a second root for instance, makes the
        // whole document invalid.
        if (!wurzel || pos_ != text_.size())
            return std::nullopt;
        return wurzel;
    }

private:
    void Leer()
    {
        // The cast matters: std::isspace is undefined for negative values, which the bytes of an
        // umlaut have where char is signed.
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
    }

    // Reads a name of letters, digits and underscores and stops at the first other character. An
    // empty result means that no name starts here, which Element treats as a fault.
    std::string Wort()
    {
        std::string wort;
        while (pos_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_'))
            wort += text_[pos_++];
        return wort;
    }

    // Decodes the raw text of an attribute or of the stretch between two tags. A bare < or an &
    // that starts no known entity is refused, so a character the export forgot to escape shows up
    // as a failed parse.
    std::optional<std::string> Entschluesselt(std::string_view roh)
    {
        std::string text;
        for (std::size_t i = 0; i < roh.size(); ++i) {
            if (roh[i] == '<')
                return std::nullopt;
            if (roh[i] != '&') {
                text += roh[i];
                continue;
            }
            const std::size_t ende = roh.find(';', i);
            if (ende == std::string_view::npos)
                return std::nullopt;
            const std::string_view name = roh.substr(i + 1, ende - i - 1);
            static const std::map<std::string_view, char> namen{
                {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
            // Besides the five names only decimal references below 128 are taken, since each
            // becomes a single byte: "&#39;" gives the name "#39", hence 39, the apostrophe.
            // Hexadecimal references are refused.
            if (const auto n = namen.find(name); n != namen.end())
                text += n->second;
            else if (name.size() >= 2 && name[0] == '#' && std::all_of(name.begin() + 1, name.end(), ::isdigit) &&
                     std::stoi(std::string(name.substr(1))) < 128)
                text += static_cast<char>(std::stoi(std::string(name.substr(1))));
            else
                return std::nullopt;
            // Stops on the semicolon; the loop's own step then moves past it.
            i = ende;
        }
        return text;
    }

    // Expects the cursor on the < of a start tag and on success leaves it just behind the
    // element's end, where the parent goes on reading.
    std::optional<TElement> Element()
    {
        if (pos_ >= text_.size() || text_[pos_] != '<')
            return std::nullopt;
        ++pos_;
        TElement e;
        e.Name = Wort();
        if (e.Name.empty())
            return std::nullopt;
        while (true) {
            Leer();
            // An element closed in its start tag has neither text nor children, so there is no end
            // tag to look for.
            if (text_.substr(pos_).starts_with("/>")) {
                pos_ += 2;
                return e;
            }
            if (pos_ < text_.size() && text_[pos_] == '>') {
                ++pos_;
                break;
            }
            const std::string name = Wort();
            // The equals sign and the double quote must follow the name directly; single quotes or
            // spaces around the sign count as faults.
            if (name.empty() || text_.substr(pos_, 2) != "=\"")
                return std::nullopt;
            pos_ += 2;
            const std::size_t ende = text_.find('"', pos_);
            if (ende == std::string_view::npos)
                return std::nullopt;
            auto wert = Entschluesselt(text_.substr(pos_, ende - pos_));
            // XML forbids the same attribute twice in one tag; without this check the later value
            // would silently replace the earlier one.
            if (!wert || e.Attribute.contains(name))
                return std::nullopt;
            e.Attribute[name] = *wert;
            pos_ = ende + 1;
        }
        while (true) {
            // Text runs up to the next tag. With children in between, the pieces before, between
            // and after them are joined in Text, white space included.
            const std::size_t tag = text_.find('<', pos_);
            if (tag == std::string_view::npos)
                return std::nullopt;
            auto text = Entschluesselt(text_.substr(pos_, tag - pos_));
            if (!text)
                return std::nullopt;
            e.Text += *text;
            pos_ = tag;
            if (text_.substr(pos_).starts_with("</")) {
                pos_ += 2;
                if (Wort() != e.Name || pos_ >= text_.size() || text_[pos_] != '>')
                    return std::nullopt;
                ++pos_;
                return e;
            }
            // Any other < must open a child. Comments and CDATA sections fail here, because Wort
            // finds no name at the exclamation mark.
            auto kind = Element();
            if (!kind)
                return std::nullopt;
            e.Kinder.push_back(std::move(*kind));
        }
    }

    // A view, not a copy: the text must live until Dokument has returned.
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Strict decoding: four characters of six bits each form a block of 24 bits, which gives three
// bytes. Line breaks and other foreign characters are refused, as is a length that is no multiple
// of four.
std::optional<std::string> Base64(std::string_view text)
{
    static const std::string zeichen = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t block = 0;
        int fuell = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            const std::size_t wert = zeichen.find(c);
            // Padding may stand only in the last two places of the last group, and nothing but
            // padding may follow it. The fill characters add zero bits, so the block keeps its
            // full width for the shifts below.
            if (c == '=' && i + 4 == text.size() && k >= 2)
                ++fuell;
            else if (wert == std::string::npos || fuell > 0)
                return std::nullopt;
            block = block << 6 | static_cast<std::uint32_t>(wert == std::string::npos ? 0 : wert);
        }
        // Bytes come from the top of the block down, one fewer for each fill character. "QQ==" has
        // the values 16, 16, 0, 0, so the block is 4259840; shifted right by 16 that is 65, the
        // single byte "A".
        for (int k = 0; k < 3 - fuell; ++k)
            bytes += static_cast<char>((block >> (16 - 8 * k)) & 0xFF);
    }
    return bytes;
}

// The embedded answers of a Cloze text, as Moodle's syntax reads them:
// {N:SHORTANSWER:=a~=b} and {N:NUMERICAL:=zahl:toleranz}, with }, #, ~, /,
// " and \ escaped by a backslash inside. Nothing when a brace opens
// anything else.
std::optional<std::vector<TLuecke>> Clozeluecken(std::string_view text)
{
    std::vector<TLuecke> luecken;
    // Every opening brace outside an answer must start a blank, so a stray one in the question's
    // text makes the whole result empty. A text without braces gives an empty list, which is not
    // the same as a fault.
    for (std::size_t auf = text.find('{'); auf != std::string_view::npos; auf = text.find('{', auf + 1)) {
        std::size_t i = auf + 1;
        std::string gewicht;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            gewicht += text[i++];
        const std::string_view rest = text.substr(i);
        TLuecke L;
        // The skips of 13 and 11 are the lengths of the two keywords with both their colons.
        if (rest.starts_with(":SHORTANSWER:"))
            i += 13;
        else if (rest.starts_with(":NUMERICAL:")) {
            i += 11;
            L.Zahl = true;
        } else
            return std::nullopt;
        // The weight before the keyword must be there, but its value is not kept.
        if (gewicht.empty())
            return std::nullopt;
        std::string antwort;
        bool offen = false;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            // The character after a backslash is taken as it is, before the tests below see it, so
            // an escaped } or ~ stays part of the answer instead of ending it.
            if (c == '\\' && i + 1 < text.size()) {
                antwort += text[++i];
                continue;
            }
            if (c == '}' || c == '~') {
                // Only answers marked as fully right with an equals sign are accepted. From
                // "=a~=b" the tilde closes "a" and the brace closes "b".
                if (!antwort.starts_with("="))
                    return std::nullopt;
                L.Antworten.push_back(antwort.substr(1));
                antwort.clear();
                if (c == '}') {
                    // Set once the closing brace has been reached. If the text ends first, the
                    // flag stays false and the blank is refused.
                    offen = true;
                    break;
                }
                continue;
            }
            // An unescaped # would start feedback and an unescaped { a nested blank; neither is
            // expected within an answer.
            if (c == '#' || c == '{')
                return std::nullopt;
            antwort += c;
        }
        if (!offen)
            return std::nullopt;
        if (L.Zahl) {
            // "=22:0": the number and its tolerance.
            for (std::string& a : L.Antworten) {
                // "22:0" has its colon at 2 and "0" behind it, so it is cut to "22". Any other
                // tolerance is refused, so numbers must match exactly.
                const std::size_t doppelpunkt = a.find(':');
                if (doppelpunkt == std::string::npos || a.substr(doppelpunkt + 1) != "0")
                    return std::nullopt;
                a.resize(doppelpunkt);
            }
        }
        luecken.push_back(std::move(L));
        // Goes on behind the closing brace, so that escaped braces within the answers are not
        // taken for new blanks.
        auf = i;
    }
    return luecken;
}

// Digits only: a sign, a decimal point or an empty text doesn't count as a whole number.
bool IstGanzeZahl(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), ::isdigit);
}

// What each type of question needs for Moodle's import: its elements, and
// the attributes that say how their text is read.
struct TPflicht {
    const char* Typ;
    std::vector<const char*> Elemente;
};
// The paths are for TElement::Pfad and ask only that a first match exists; values are checked in
// Lies. The entry for cloze lists no answer, as its answers stand inside the question's text.
const TPflicht Pflichten[] = {
    {"category", {"category/text"}},
    {"shortanswer",
     {"name/text", "questiontext/text", "questiontext/file", "generalfeedback/text", "defaultgrade", "penalty",
      "hidden", "usecase", "answer/text"}},
    {"numerical",
     {"name/text", "questiontext/text", "questiontext/file", "generalfeedback/text", "defaultgrade", "penalty",
      "hidden", "answer/text", "answer/tolerance"}},
    {"cloze", {"name/text", "questiontext/text", "questiontext/file", "generalfeedback/text", "penalty", "hidden"}},
    {"description", {"name/text", "questiontext/text", "questiontext/file", "generalfeedback/text", "defaultgrade"}},
};

// A fake picture that tells the tasks apart.
std::string Png(const TZeichnung& Z)
{
    // The PNG signature, which holds bytes that are not plain text, followed by the node names.
    // Nodes are counted from 1.
    std::string bytes = "\x89PNG\r\n\x1a\n";
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i)
        bytes += Z.Knoten[i].Name;
    return bytes;
}

// A question as read back: its type and the answers of its blanks.
struct TGelesen {
    std::string Typ;
    std::string Name;
    std::string Text;
    std::string Rueckmeldung;
    // Empty for a category or description, exactly one for shortanswer and numerical, and at least
    // two expected for cloze.
    std::vector<TLuecke> Luecken;
};

// Checks the question against Pflichten and Moodle's rules of its type and
// reads its blanks.
TGelesen Lies(const TElement& q, const std::string& png)
{
    TGelesen g;
    g.Typ = q.Attribute.contains("type") ? q.Attribute.at("type") : "";
    const auto* pflicht = std::find_if(std::begin(Pflichten), std::end(Pflichten),
                                       [&](const TPflicht& p) { return g.Typ == p.Typ; });
    EXPECT_NE(pflicht, std::end(Pflichten)) << g.Typ;
    // EXPECT_NE only records the failure, and the ASSERT macros need a function returning void, so
    // the way out is taken by hand before pflicht is used.
    if (pflicht == std::end(Pflichten))
        return g;
    for (const char* pfad : pflicht->Elemente)
        EXPECT_NE(q.Pfad(pfad), nullptr) << g.Typ << ": " << pfad;
    if (g.Typ == "category")
        return g;
    g.Name = q.Pfad("name/text")->Text;
    EXPECT_FALSE(g.Name.empty());
    const TElement& frage = *q.Kind("questiontext");
    EXPECT_EQ(frage.Attribute.at("format"), "html");
    EXPECT_EQ(q.Kind("generalfeedback")->Attribute.at("format"), "html");
    g.Text = frage.Kind("text")->Text;
    g.Rueckmeldung = q.Pfad("generalfeedback/text")->Text;
    // The picture: a file of the question's text, named in it.
    const TElement& datei = *frage.Kind("file");
    EXPECT_EQ(datei.Attribute.at("path"), "/");
    EXPECT_EQ(datei.Attribute.at("encoding"), "base64");
    EXPECT_TRUE(datei.Attribute.at("name").ends_with(".png"));
    // Text has been through the XML decoding already, so the quotes are compared as the HTML has
    // them.
    EXPECT_NE(g.Text.find("src=\"@@PLUGINFILE@@/" + datei.Attribute.at("name") + "\""), std::string::npos);
    // Base64 returns an optional; an empty one equals no string, so undecodable data fails here
    // too.
    EXPECT_EQ(Base64(datei.Text), png);
    // std::stod throws when the text doesn't start with a number, an empty element included.
    for (const char* zahl : {"penalty", "hidden"})
        EXPECT_NO_THROW((void)std::stod(q.Kind(zahl)->Text));
    if (g.Typ == "description") {
        EXPECT_EQ(q.Kind("defaultgrade")->Text, "0");
        EXPECT_EQ(q.Kind("answer"), nullptr);
        return g;
    }
    if (g.Typ == "cloze") {
        const auto luecken = Clozeluecken(g.Text);
        EXPECT_TRUE(luecken) << g.Text;
        if (luecken)
            g.Luecken = *luecken;
        EXPECT_GE(g.Luecken.size(), 2u);
        return g;
    }
    // Outside Cloze a brace would be plain text, so none is expected. The substitute holds one
    // default blank: a text that can't be read as Cloze then counts as 1 and fails as well.
    EXPECT_EQ(Clozeluecken(g.Text).value_or(std::vector<TLuecke>{{}}).size(), 0u) << "a blank outside Cloze";
    TLuecke L{g.Typ == "numerical", {}};
    // Goes through all children because Kind would find only the first answer. All of them are
    // alternatives for one blank, each worth the full mark.
    for (const TElement& a : q.Kinder)
        if (a.Name == "answer") {
            EXPECT_EQ(a.Attribute.at("fraction"), "100");
            L.Antworten.push_back(a.Kind("text")->Text);
            if (L.Zahl) {
                EXPECT_EQ(a.Pfad("tolerance")->Text, "0");
            }
        }
    if (g.Typ == "shortanswer") {
        EXPECT_EQ(q.Kind("usecase")->Text, "0");
    }
    g.Luecken.push_back(L);
    return g;
}

// The key's answers in the order of the form: the cells to fill in, a row
// of boxes as one text, the answers on a line.
std::vector<std::string> Schluessel(const TFormular& F)
{
    std::vector<std::string> texte;
    for (const TFormteil& teil : F.Teile) {
        // Cells printed for the student and cells left empty are not part of the key; the rest are
        // taken row by row.
        if (teil.Art == TFormteilart::Tabelle) {
            for (const auto& zeile : teil.Zeilen)
                for (const TFormzelle& z : zeile)
                    if (!z.Vorgegeben && !z.Text.empty())
                        texte.push_back(z.Text);
        } else if (teil.Art == TFormteilart::Kaestchen) {
            // Only the first row counts. Boxes A, B and an empty one give the single text "A, B".
            std::string folge;
            for (const TFormzelle& z : teil.Zeilen.front())
                if (!z.Text.empty())
                    folge += (folge.empty() ? "" : ", ") + z.Text;
            texte.push_back(folge);
        } else if (teil.Art == TFormteilart::Antwort && !teil.Zeilen.front().front().Text.empty()) {
            texte.push_back(teil.Zeilen.front().front().Text);
        }
    }
    return texte;
}

// Undoes the joining with comma and space: "A, B, C" is cut at 1 and 4 into three names. An empty
// text gives no names.
std::vector<std::string> Folge(const std::string& text)
{
    std::vector<std::string> namen;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t komma = text.find(", ", i);
        namen.push_back(text.substr(i, komma - i));
        i = komma == std::string::npos ? text.size() : komma + 2;
    }
    return namen;
}

// The Euler questions ask what every walk shares: checked against the
// graph's degrees and the key's walk.
void PruefeEuler(const TAufgabe& aufgabe, const std::vector<TLuecke>& luecken, const std::string& weg)
{
    const std::vector<std::string> namen = Folge(weg);
    // A walk's inner order isn't unique, but its ends are. For the walk "A, B, C, D" the first
    // answer must be "A, D", and "D, A" must be accepted too.
    if (aufgabe.Wahl.Befehl == TBefehl::FindeEulerweg) {
        ASSERT_EQ(luecken.size(), 1u);
        EXPECT_EQ(luecken[0].Antworten.front(), namen.front() + ", " + namen.back());
        EXPECT_NE(std::find(luecken[0].Antworten.begin(), luecken[0].Antworten.end(), namen.back() + ", " + namen.front()),
                  luecken[0].Antworten.end());
        return;
    }
    const TGraph& G = aufgabe.Graph;
    ASSERT_EQ(luecken.size(), static_cast<std::size_t>(GenutzteKnoten(G)));
    // One blank per used node, in node order; nodes count from 1 and blanks from 0. A closed walk
    // enters and leaves a node once per visit, so degree 4 means 2 visits.
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        std::int32_t grad = 0;
        // Both ends are added separately, so an edge from a node to itself adds 2 to its degree.
        for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
            grad += (G.Kanten[k].Von == G.Knoten[i]) + (G.Kanten[k].Nach == G.Knoten[i]);
        EXPECT_TRUE(luecken[static_cast<std::size_t>(i - 1)].Zahl);
        EXPECT_EQ(luecken[static_cast<std::size_t>(i - 1)].Antworten, std::vector<std::string>{std::to_string(grad / 2)})
            << Name(G, i);
    }
}

// Each blank's first answer, in order, is one of the key's, in the key's
// order; every other spelling is the same names or number.
void PruefeSchluessel(const TAufgabe& aufgabe, const TGelesen& g)
{
    const std::vector<std::string> key = Schluessel(Formular(aufgabe));
    // These questions ask for facts derived from the walk, which don't stand in the key
    // themselves, so the search below would not find them.
    if (aufgabe.Wahl.Befehl == TBefehl::FindeEulerkreis || aufgabe.Wahl.Befehl == TBefehl::FindeEulerweg) {
        ASSERT_FALSE(key.empty());
        PruefeEuler(aufgabe, g.Luecken, key.front());
        return;
    }
    std::size_t k = 0;
    for (const TLuecke& L : g.Luecken) {
        ASSERT_FALSE(L.Antworten.empty());
        // k only moves forward, so a question may leave out entries but not swap them. With the
        // key A, B, C and the blanks A and C, k stops at 0, passes over B and stops at 2.
        while (k < key.size() && key[k] != L.Antworten.front())
            ++k;
        ASSERT_LT(k, key.size()) << "not in the key, or out of its order: " << L.Antworten.front();
        // Uses up the entry, so two blanks with the same answer need two entries in the key.
        ++k;
        if (L.Zahl) {
            EXPECT_TRUE(IstGanzeZahl(L.Antworten.front())) << L.Antworten.front();
            EXPECT_EQ(L.Antworten.size(), 1u);
        }
        // Leaves only the names, so "A, B, C" and "A B C" both become "ABC" and count as the same
        // answer.
        const auto ohne = [](std::string text) {
            std::erase_if(text, [](char c) { return c == ' ' || c == ',' || c == '(' || c == ')'; });
            return text;
        };
        const std::string erste = ohne(L.Antworten.front());
        // Turned round character by character, which equals the row of names read backwards as
        // long as each name is a single character.
        std::string rueckwaerts = erste;
        std::reverse(rueckwaerts.begin(), rueckwaerts.end());
        for (const std::string& a : L.Antworten)
            EXPECT_TRUE(ohne(a) == erste || ohne(a) == rueckwaerts || a == "unendlich") << a;
    }
}

} // namespace

// Every command's pool: the questions of the same seeds' tasks, each of a
// type Moodle imports with what that type needs, its picture, and answers
// equal to the key of the task of its seed.
TEST(Moodle, JederBefehlSchreibtFragenMitDenAntwortenSeinesSchluessels)
{
    constexpr std::uint32_t startwert = 41;
    constexpr std::size_t anzahl = 3;
    for (const TBefehl befehl : SchrittweiseBefehle) {
        if (!HatAufgaben(befehl))
            continue;
        SCOPED_TRACE(Befehlsname(befehl));
        const std::vector<TAufgabe> aufgaben = Moodleaufgaben({befehl}, TStufe::Leicht, startwert, anzahl);
        ASSERT_EQ(aufgaben.size(), anzahl);
        const std::string xml = MoodleXml(aufgaben, "9.9", Png);
        const auto quiz = TXmlLeser(xml).Dokument();
        ASSERT_TRUE(quiz);
        EXPECT_EQ(quiz->Name, "quiz");
        // The category comes first, so question i is child i + 1.
        ASSERT_EQ(quiz->Kinder.size(), anzahl + 1);
        const TGelesen kategorie = Lies(quiz->Kinder[0], "");
        EXPECT_EQ(kategorie.Typ, "category");
        EXPECT_EQ(quiz->Kinder[0].Pfad("category/text")->Text,
                  std::string("$course$/Graphen/") + Befehlsname(befehl) + "/leicht");
        for (std::size_t i = 0; i < anzahl; ++i) {
            // Builds the task anew from command, level and seed, here 41 to 43, instead of using
            // aufgaben[i]. The question must therefore match what its seed alone reproduces.
            TAufgabenwahl wahl;
            wahl.Befehl = befehl;
            wahl.Stufe = TStufe::Leicht;
            wahl.Startwert = startwert + static_cast<std::uint32_t>(i);
            const TAufgabe aufgabe = Aufgabe(wahl);
            SCOPED_TRACE(wahl.Startwert);
            const TGelesen g = Lies(quiz->Kinder[i + 1], Png(Aufgabenbild(aufgabe)));
            EXPECT_NE(g.Typ, "category");
            EXPECT_EQ(g.Name, Aufgabenkennung(wahl));
            EXPECT_NE(g.Rueckmeldung.find("Startwert " + std::to_string(wahl.Startwert)), std::string::npos);
            // The version is the text handed to MoodleXml above; with the seed next to it, the
            // feedback tells how the task was made.
            EXPECT_NE(g.Rueckmeldung.find("Graphen 9.9"), std::string::npos);
            EXPECT_NE(g.Rueckmeldung.find("<b>Lösung</b>"), std::string::npos);
            PruefeSchluessel(aufgabe, g);
        }
    }
}

// Moodle takes a short answer for right only as typed: a row of names with
// and without spaces and commas, a round trip in both directions.
TEST(Moodle, NimmtDieSchreibweisenEinerFolge)
{
    const struct {
        TBefehl Befehl;
        // Whether the row read backwards must be accepted. A false is tested as well: the reversed
        // row must then be missing.
        bool Rueckwaerts;
    } faelle[] = {{TBefehl::BreitensucheMitQueue, false}, {TBefehl::Hamilton, true}, {TBefehl::TSP, true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(Befehlsname(fall.Befehl));
        const TAufgabe aufgabe = Moodleaufgaben({fall.Befehl}, TStufe::Mittel, 7, 1).front();
        const TMoodlefrage F = Moodlefrage(aufgabe, "1");
        const auto luecke = std::find_if(F.Teile.begin(), F.Teile.end(), [](const TMoodleteil& t) { return t.Luecke; });
        ASSERT_NE(luecke, F.Teile.end());
        const std::vector<std::string>& a = luecke->Luecke->Antworten;
        std::vector<std::string> namen = Folge(a.front());
        ASSERT_GE(namen.size(), 3u);
        // Holds namen by reference, so after the reversal below the same lambda joins the names in
        // their new order.
        const auto verbunden = [&namen](const char* trenner) {
            std::string text;
            for (const std::string& n : namen)
                text += (text.empty() ? "" : trenner) + n;
            return text;
        };
        for (const char* trenner : {", ", ",", " ", ""})
            EXPECT_NE(std::find(a.begin(), a.end(), verbunden(trenner)), a.end()) << trenner;
        std::reverse(namen.begin(), namen.end());
        EXPECT_EQ(std::find(a.begin(), a.end(), verbunden(", ")) != a.end(), fall.Rueckwaerts);
    }
}

// Names that are markup in XML, HTML or Cloze reach Moodle as typed.
TEST(Moodle, MaskiertWasXmlHtmlUndClozeAlsZeichenLesen)
{
    TListen listen;
    listen.Knoten = {"<", "&", "}", "~", "\"", "#"};
    // An edge is written as its two node names, a comma and a number. The seven edges use all six
    // names, so each special character occurs in the graph itself.
    listen.Kanten = {"<&,1", "&},2", "}~,3", "~\",4", "\"#,5", "#<,6", "<},7"};
    for (const TBefehl befehl : {TBefehl::BreitensucheMitQueue, TBefehl::Kruskal}) {
        SCOPED_TRACE(Befehlsname(befehl));
        const TAufgabe aufgabe = EigeneAufgabe(befehl, listen, {}, 1);
        // Makes sure that no name was dropped on input; otherwise the checks below could pass
        // without the difficult characters.
        ASSERT_EQ(GenutzteKnoten(aufgabe.Graph), 6);
        const std::string xml = MoodleXml({aufgabe}, "1", Png);
        const auto quiz = TXmlLeser(xml).Dokument();
        ASSERT_TRUE(quiz) << xml;
        ASSERT_EQ(quiz->Kinder.size(), 2u);
        const TGelesen g = Lies(quiz->Kinder[1], Png(Aufgabenbild(aufgabe)));
        PruefeSchluessel(aufgabe, g);
        // The key's HTML shows the names, as entities where HTML reads them.
        EXPECT_NE(g.Rueckmeldung.find("&lt;"), std::string::npos);
        // The reader has already removed the XML escaping, so the entities found here belong to
        // the HTML level. The bare pair "<&" would show names put into the HTML unescaped.
        EXPECT_NE(g.Rueckmeldung.find("&amp;"), std::string::npos);
        EXPECT_EQ(g.Rueckmeldung.find("<&"), std::string::npos);
    }
}

// A graph of the user's own without the answer asked for: a question that
// only shows the task and the key, which Moodle imports all the same.
TEST(Moodle, OhneAntwortNurDieBeschreibung)
{
    TListen listen;
    listen.Knoten = {"A", "B", "C", "D"};
    // Two separate edges: no walk can use both, so there is no Euler walk and the task carries an
    // objection in Einwand.
    listen.Kanten = {"AB,1", "CD,1"};
    const TAufgabe aufgabe = EigeneAufgabe(TBefehl::FindeEulerweg, listen, {}, 1);
    ASSERT_FALSE(aufgabe.Einwand.empty());
    // The temporary XML string lives to the end of this statement, long enough for the reader's
    // view; the tree has its own copies.
    const auto quiz = TXmlLeser(MoodleXml({aufgabe}, "1", Png)).Dokument();
    ASSERT_TRUE(quiz);
    ASSERT_EQ(quiz->Kinder.size(), 2u);
    const TGelesen g = Lies(quiz->Kinder[1], Png(Aufgabenbild(aufgabe)));
    EXPECT_EQ(g.Typ, "description");
    EXPECT_NE(g.Rueckmeldung.find("Achtung"), std::string::npos);
}

// Without tasks there is no category either, only the bare root element.
TEST(Moodle, OhneAufgabenEinLeeresQuiz)
{
    const auto quiz = TXmlLeser(MoodleXml({}, "1", Png)).Dokument();
    ASSERT_TRUE(quiz);
    EXPECT_EQ(quiz->Name, "quiz");
    EXPECT_TRUE(quiz->Kinder.empty());
}

// The seeds go on per command from the first; the count is capped.
TEST(Moodle, JederBefehlNimmtDieStartwerteAbDemErsten)
{
    const std::vector<TAufgabe> aufgaben = Moodleaufgaben({TBefehl::Prim, TBefehl::Dijkstra}, TStufe::Schwer, 5, 2);
    ASSERT_EQ(aufgaben.size(), 4u);
    // Tasks are grouped by command, and the seeds start again at 5 for the second one.
    const TBefehl befehle[] = {TBefehl::Prim, TBefehl::Prim, TBefehl::Dijkstra, TBefehl::Dijkstra};
    const std::uint32_t startwerte[] = {5, 6, 5, 6};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(aufgaben[i].Wahl.Befehl, befehle[i]);
        EXPECT_EQ(aufgaben[i].Wahl.Startwert, startwerte[i]);
        EXPECT_EQ(aufgaben[i].Wahl.Stufe, TStufe::Schwer);
    }
    EXPECT_EQ(Moodleaufgaben({TBefehl::Prim}, TStufe::Leicht, 1, MaxMoodlefragen + 5).size(), MaxMoodlefragen);
    // The seed after GroessterStartwert is 0, so a series that starts at the upper end still gets
    // its full count.
    EXPECT_EQ(Moodleaufgaben({TBefehl::Prim}, TStufe::Leicht, GroessterStartwert, 2).back().Wahl.Startwert, 0u);
}
