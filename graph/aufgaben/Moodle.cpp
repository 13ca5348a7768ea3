/*
 * Turns exercise tasks into a Moodle question bank file in XML. Moodleaufgaben draws the tasks
 * from commands, a level and consecutive seeds; MoodleXml goes through them, has Moodlefrage build
 * each question and Frage write it out. Moodlefrage derives the answer key once and uses it twice:
 * the command's row in Moodleformen turns it into pieces of HTML and blanks, and Loesung renders
 * it whole as feedback. The pieces are written in the order they were added, and a tag opened in
 * one piece may be closed in a later one. Text is escaped as HTML when a piece is made and once
 * more as XML when the question is written.
 */
#include "graph/aufgaben/Moodle.h"

#include "graph/befehle/Befehle.h"
#include "graph/modell/Grundtexte.h"
#include "graph/aufgaben/Aufgabenwahl.h"
#include "graph/aufgaben/Formular.h"
#include "rtl/Convert.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

using rtl::IntToStr;

// Text as the content or an attribute of an XML element: the markup
// characters as entities, the control characters XML 1.0 forbids left out.
std::string Xml(std::string_view text)
{
    std::string xml;
    for (const char c : text) {
        // Unsigned, since char may be signed: the bytes of "ü" in UTF-8 (0xC3 0xBC) would
        // otherwise be negative, fall below 0x20 and be dropped as control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\t' && c != '\n' && c != '\r')
            continue;
        switch (c) {
        case '&': xml += "&amp;"; break;
        case '<': xml += "&lt;"; break;
        case '>': xml += "&gt;"; break;
        case '"': xml += "&quot;"; break;
        // Numeric because Html hands the same text to HTML, where the named form of the apostrophe
        // is not known before HTML 5.
        case '\'': xml += "&#39;"; break;
        default: xml += c;
        }
    }
    return xml;
}

// Text as HTML: the same entities, which HTML reads too.
std::string Html(std::string_view text)
{
    return Xml(text);
}

// Three bytes become four characters of six bits each, and a short last group is filled with "=".
// The single byte "M" (0x4D) gives the block 0x4D0000, whose sextets 19 and 16 are "T" and "Q", so
// the result is "TQ==". Empty input gives an empty text.
std::string Base64(std::string_view bytes)
{
    static constexpr char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t block = 0;
        for (std::size_t k = 0; k < 3; ++k)
            block = block << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // A group of n bytes fills n + 1 characters, hence k <= n; the remaining places up to four
        // are padding.
        for (std::size_t k = 0; k < 4; ++k)
            text += k <= n ? zeichen[(block >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return text;
}

// Decides how an answer is graded: a text for which Ziffern yields a value is compared as a
// number, anything else by its spelling.
bool IstZahl(std::string_view text)
{
    return Ziffern(text, GroessterStartwert).has_value();
}

// Keeps the first of equal spellings and the order of the rest, because the key's own spelling has
// to stay in front. The search is quadratic, which is fine for the eight spellings at most that
// Namensfolge passes in.
void OhneDoppelte(std::vector<std::string>& antworten)
{
    std::vector<std::string> einmal;
    for (std::string& a : antworten)
        if (std::find(einmal.begin(), einmal.end(), a) == einmal.end())
            einmal.push_back(std::move(a));
    antworten = std::move(einmal);
}

// A row of names as a pupil types it: "A, B, C", "A,B,C", "A B C", "ABC";
// a round trip also backwards.
TLuecke Namensfolge(std::vector<std::string> namen, bool beideRichtungen)
{
    TLuecke L;
    // The names are reversed at the end of each pass, so the second pass spells them backwards. A,
    // B, C, A with both directions gives "A, B, C, A" and "A, C, B, A", each with four separators,
    // so eight answers; a sequence that reads the same backwards falls back to four when the
    // duplicates go.
    for (int richtung = 0; richtung < (beideRichtungen ? 2 : 1); ++richtung) {
        for (const char* trenner : {", ", ",", " ", ""}) {
            std::string text;
            for (std::size_t i = 0; i < namen.size(); ++i)
                text += (i == 0 ? "" : trenner) + namen[i];
            L.Antworten.push_back(text);
        }
        std::reverse(namen.begin(), namen.end());
    }
    OhneDoppelte(L.Antworten);
    return L;
}

// A cell of the key: a whole number, or its words with the other ways to
// write them: "7 (B)" also as "7(B)" and "7 B", "∞" also as "unendlich", an
// edge also from its other end.
TLuecke Zelle(const std::string& text, std::string_view spalte)
{
    // Numbers leave here with their single spelling, so all the variants below are for words only.
    if (IstZahl(text))
        return {true, {text}};
    TLuecke L{false, {text}};
    if (text == "∞")
        L.Antworten.push_back("unendlich");
    // For "7 (B)" the bracket part is found at 1, which leaves "7" as the distance and, from
    // position 3 with length 5 - 1 - 3 = 1, "B" as the node.
    const std::size_t klammer = text.find(" (");
    if (klammer != std::string::npos && text.ends_with(")")) {
        const std::string abstand = text.substr(0, klammer);
        const std::string ueber = text.substr(klammer + 2, text.size() - klammer - 3);
        L.Antworten.push_back(abstand + "(" + ueber + ")");
        L.Antworten.push_back(abstand + " " + ueber);
    }
    // The size is in bytes, so this covers an edge written as two one-byte names: under the
    // heading "Kante", "AB" is also right as "BA". In other columns the order of the letters
    // counts.
    if (spalte == "Kante" && text.size() == 2)
        L.Antworten.push_back(std::string{text[1], text[0]});
    return L;
}

// Like Zelle, but with no other ways to write the answer; used for answers that stand outside a
// table.
TLuecke Wort(const std::string& text)
{
    return IstZahl(text) ? TLuecke{true, {text}} : TLuecke{false, {text}};
}

// Appends HTML as it is, so the caller must already have passed any plain text through Html.
void Text(TMoodlefrage& F, std::string html)
{
    F.Teile.push_back({std::move(html), std::nullopt});
}

// Appends a blank. Its HTML stays empty, as Frage reads only one of the two halves of a piece.
void Luecke(TMoodlefrage& F, TLuecke luecke)
{
    F.Teile.push_back({"", std::move(luecke)});
}

// Reads the first row only and skips boxes without a name, so a row with more boxes than names
// gives just the names, in order.
std::vector<std::string> Namen(const TFormteil& kaestchen)
{
    std::vector<std::string> namen;
    if (!kaestchen.Zeilen.empty())
        for (const TFormzelle& z : kaestchen.Zeilen.front())
            if (!z.Text.empty())
                namen.push_back(z.Text);
    return namen;
}

// A table with a blank in each cell that the page leaves to fill in.
void Tabelle(const TFormteil& T, TMoodlefrage& F)
{
    // The table is spread over many pieces, with the blanks between them. The opening tag is also
    // what Frage looks for when it decides that the blanks have to stay inside the text.
    std::string kopf = "<p>" + Html(T.Titel) + "</p><table border=\"1\" cellpadding=\"4\"><tr>";
    for (const std::string& k : T.Kopf)
        kopf += "<th>" + Html(k) + "</th>";
    Text(F, kopf + "</tr>");
    for (const auto& zeile : T.Zeilen) {
        Text(F, "<tr>");
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            const TFormzelle& z = zeile[i];
            // Given cells are shown as they are. An empty one is too, since it has no answer that
            // could be graded.
            if (z.Vorgegeben || z.Text.empty()) {
                Text(F, "<td>" + Html(z.Text) + "</td>");
                continue;
            }
            Text(F, "<td>");
            // A cell beyond the last heading gets an empty column name. The heading may be a
            // temporary string here; it lives until the call returns, and Zelle does not keep the
            // view.
            Luecke(F, Zelle(z.Text, i < T.Kopf.size() ? T.Kopf[i] : ""));
            Text(F, "</td>");
        }
        Text(F, "</tr>");
    }
    Text(F, "</table>");
}

// Needs a part with at least one row and one cell. If that cell is empty nothing is added, not
// even the title, so a task without an answer can end up with no blank at all.
void Antwortteil(const TFormteil& A, TMoodlefrage& F)
{
    const std::string& antwort = A.Zeilen.front().front().Text;
    if (antwort.empty())
        return;
    Text(F, "<p>" + Html(A.Titel) + " ");
    Luecke(F, Wort(antwort));
    Text(F, "</p>");
}

// Every part of the key that the page asks for, a round trip's boxes also
// backwards.
void Ganz(const TAufgabe&, const TFormular& key, TMoodlefrage& F, bool rundreise)
{
    for (const TFormteil& teil : key.Teile) {
        switch (teil.Art) {
        case TFormteilart::Tabelle:
            Tabelle(teil, F);
            break;
        case TFormteilart::Kaestchen:
            Text(F, "<p>" + Html(teil.Titel) + ": ");
            Luecke(F, Namensfolge(Namen(teil), rundreise));
            Text(F, "</p>");
            break;
        case TFormteilart::Antwort:
            Antwortteil(teil, F);
            break;
        // Notes ask for nothing, so they do not appear in the question; Loesung shows them in the
        // feedback.
        case TFormteilart::Hinweis:
            break;
        }
    }
}

// This and GanzeRundreise fix the last argument of Ganz, so that both fit the function pointer in
// TMoodleform.
void GanzeTabelle(const TAufgabe& aufgabe, const TFormular& key, TMoodlefrage& F)
{
    Ganz(aufgabe, key, F, false);
}

void GanzeRundreise(const TAufgabe& aufgabe, const TFormular& key, TMoodlefrage& F)
{
    Ganz(aufgabe, key, F, true);
}

// The pointer leads into key and is good only as long as key lives and its parts are not changed;
// null if there is no part of this kind.
const TFormteil* Erster(const TFormular& key, TFormteilart art)
{
    for (const TFormteil& teil : key.Teile)
        if (teil.Art == art)
            return &teil;
    return nullptr;
}

// The order of the visits: the key's last row of boxes.
void Besuchsfolge(const TAufgabe&, const TFormular& key, TMoodlefrage& F)
{
    // Searched from the back, so earlier rows of boxes are passed over. Without any row of boxes
    // the question gets no blank.
    const auto letzte = std::find_if(key.Teile.rbegin(), key.Teile.rend(),
                                     [](const TFormteil& t) { return t.Art == TFormteilart::Kaestchen; });
    if (letzte == key.Teile.rend())
        return;
    Text(F, "<p>" + Html(letzte->Titel) + ": ");
    Luecke(F, Namensfolge(Namen(*letzte), false));
    Text(F, "</p>");
}

// Every Euler path runs between the same two nodes, in either direction.
void Wegenden(const TAufgabe&, const TFormular& key, TMoodlefrage& F)
{
    // Only the ends are asked for, because the way between them can differ from the key's and
    // still be right. A path A, C, B, D takes "A, D" and "D, A" with each separator; fewer than
    // two names mean there is no path to ask about.
    const TFormteil* weg = Erster(key, TFormteilart::Kaestchen);
    const std::vector<std::string> namen = weg ? Namen(*weg) : std::vector<std::string>{};
    if (namen.size() < 2)
        return;
    Text(F, "<p>Enden des Eulerwegs: ");
    Luecke(F, Namensfolge({namen.front(), namen.back()}, true));
    Text(F, "</p>");
}

// Every Euler circuit passes a node as often as the key's: half its degree,
// the start and the end counted as one pass.
void Durchgaenge(const TAufgabe& aufgabe, const TFormular& key, TMoodlefrage& F)
{
    const TFormteil* kreis = Erster(key, TFormteilart::Kaestchen);
    std::vector<std::string> namen = kreis ? Namen(*kreis) : std::vector<std::string>{};
    if (namen.size() < 2)
        return;
    // The circuit names its start again at the end, so the last name goes before counting. In A,
    // B, C, A, D, E, A this leaves A twice, which is half its degree of 4, and the others once.
    namen.pop_back();
    Text(F, "<table border=\"1\" cellpadding=\"4\"><tr><th>Knoten</th><th>Durchgänge</th></tr>");
    // Goes over the nodes of the graph, not those of the circuit, so a node the circuit does not
    // touch gets a row too, with the answer 0.
    for (std::int32_t i = 1; i <= GenutzteKnoten(aufgabe.Graph); ++i) {
        const std::string name = Name(aufgabe.Graph, i);
        Text(F, "<tr><td>" + Html(name) + "</td><td>");
        Luecke(F, {true, {IntToStr(std::count(namen.begin(), namen.end(), name))}});
        Text(F, "</td></tr>");
    }
    Text(F, "</table>");
}

// The key's answers on a line, those that have one.
void Antworten(const TAufgabe&, const TFormular& key, TMoodlefrage& F)
{
    for (const TFormteil& teil : key.Teile)
        if (teil.Art == TFormteilart::Antwort)
            Antwortteil(teil, F);
}

// Asks for the first answer only, even if the key has more of them; the rest is still in the
// feedback.
void ErsteAntwort(const TAufgabe&, const TFormular& key, TMoodlefrage& F)
{
    if (const TFormteil* A = Erster(key, TFormteilart::Antwort))
        Antwortteil(*A, F);
}

// How one command's key becomes a question. The function only appends pieces to F, and may append
// none.
struct TMoodleform {
    // Moodlefrage finds a row by its position, not by this field; it names the row for the check
    // of the order below.
    TBefehl Befehl;
    // The blanks from the key.
    void (*Luecken)(const TAufgabe& aufgabe, const TFormular& key, TMoodlefrage& F);
    // What Moodle asks of the task, where it is less than the page asks;
    // null for all of it.
    const char* Auftrag = nullptr;
};

// The commas are what pupils are told to type; Namensfolge also accepts the names with spaces or
// with nothing between them.
constexpr const char* Reihenfolgeauftrag =
    "Gib hier die Reihenfolge an, in der die Knoten besucht werden, durch Kommas getrennt, etwa „A, B, C“.";
constexpr const char* Rundreiseauftrag = "Gib die Rundreise als Folge von Knoten an, durch Kommas getrennt, etwa „A, B, "
                                         "C, A“.";

// Indexed by Ablaufnummer, so the place of a row is what ties it to its command: two rows swapped
// would give each command the other's question. The static_assert after the table stops the build
// when a row is out of order. Rows without an instruction ask for the whole key.
constexpr TMoodleform Moodleformen[] = {
    {TBefehl::ExistenzEulerkreis, GanzeTabelle},
    {TBefehl::FindeEulerkreis, Durchgaenge,
     "Gib hier für jeden Knoten an, wie oft dein Eulerkreis durch ihn führt; Anfang und Ende zählen zusammen einmal."},
    {TBefehl::FindeEulerweg, Wegenden,
     "Gib hier die beiden Knoten an, zwischen denen dein Eulerweg verläuft, durch ein Komma getrennt."},
    {TBefehl::Tiefensuche, Besuchsfolge, Reihenfolgeauftrag},
    {TBefehl::TiefensucheMitStack, Besuchsfolge, Reihenfolgeauftrag},
    {TBefehl::BreitensucheMitQueue, Besuchsfolge, Reihenfolgeauftrag},
    {TBefehl::Hamilton, GanzeRundreise, Rundreiseauftrag},
    {TBefehl::TSP, GanzeRundreise, Rundreiseauftrag},
    {TBefehl::Dijkstra, GanzeTabelle},
    {TBefehl::Kruskal, GanzeTabelle},
    {TBefehl::Prim, GanzeTabelle},
    {TBefehl::Bipartit, ErsteAntwort, "Gib hier nur „ja“ oder „nein“ an."},
    {TBefehl::Zusammenhangskomponenten, Antworten, "Gib hier die Anzahl der Teile an."},
    {TBefehl::FaerbenGreedy, GanzeTabelle},
    {TBefehl::FaerbenWelshPowell, GanzeTabelle},
    {TBefehl::ChromatischeZahl, Antworten, "Gib hier die chromatische Zahl an; die Färbung gehört nicht dazu."},
    {TBefehl::TopologischeSortierung, Besuchsfolge,
     "Gib hier die topologische Sortierung an, durch Kommas getrennt, etwa „A, B, C“."},
    {TBefehl::StarkeZusammenhangskomponenten, Antworten, "Gib hier die Anzahl der starken Zusammenhangskomponenten an."},
    // The matrices of the passes, cell by cell.
    {TBefehl::Floyd, GanzeTabelle},
    {TBefehl::Warshall, GanzeTabelle},
    // Both tours, each with its length.
    {TBefehl::NaechsterNachbar, GanzeRundreise},
    // The edges walked twice and the length; the walk itself is one of many.
    {TBefehl::Brieftraeger, Antworten, "Gib hier die doppelt gegangenen Kanten und die Länge des Rundgangs an."},
    {TBefehl::EinfuegenEntferntester, GanzeRundreise},
};
static_assert(InAblaufordnung(Moodleformen), "Jeder Befehl mit Ablauf hat Aufgaben und braucht seine Moodle-Frage in "
                                             "Moodleformen, in der Reihenfolge von Befehle.def.");

// The key as the answer key's page has it.
std::string Loesung(const TFormular& key)
{
    // Shows every part of the key, including given cells, with the marked cells in bold. It reads
    // the same parts as the blanks do but never leaves one out: an answer that is empty, for which
    // Antwortteil adds nothing, still appears here with its title.
    std::string html = "<p><b>Lösung</b></p>";
    for (const TFormteil& teil : key.Teile) {
        switch (teil.Art) {
        case TFormteilart::Tabelle: {
            html += "<p>" + Html(teil.Titel) + "</p><table border=\"1\" cellpadding=\"4\"><tr>";
            for (const std::string& k : teil.Kopf)
                html += "<th>" + Html(k) + "</th>";
            html += "</tr>";
            for (const auto& zeile : teil.Zeilen) {
                html += "<tr>";
                for (const TFormzelle& z : zeile)
                    html += (z.Markiert ? "<td><b>" : "<td>") + Html(z.Text) + (z.Markiert ? "</b></td>" : "</td>");
                html += "</tr>";
            }
            html += "</table>";
            break;
        }
        case TFormteilart::Kaestchen: {
            std::string folge;
            for (const std::string& name : Namen(teil))
                folge += (folge.empty() ? "" : ", ") + name;
            html += "<p>" + Html(teil.Titel) + ": " + Html(folge) + "</p>";
            break;
        }
        case TFormteilart::Antwort:
            html += "<p>" + Html(teil.Titel) + " " + Html(teil.Zeilen.front().front().Text) + "</p>";
            break;
        case TFormteilart::Hinweis:
            html += "<p>" + Html(teil.Titel) + "</p>";
            break;
        }
    }
    return html;
}

// Frage uses this name both in the image's address and for the attached file; the two must be the
// same or the picture is not found. Command, level and seed together tell the pictures of
// different tasks apart.
std::string Bildname(const TAufgabenwahl& wahl)
{
    return Kurzname(wahl.Befehl) + "-" + Stufenname(wahl.Stufe) + "-" + IntToStr(wahl.Startwert) + ".png";
}

std::size_t Lueckenzahl(const TMoodlefrage& F)
{
    return static_cast<std::size_t>(
        std::count_if(F.Teile.begin(), F.Teile.end(), [](const TMoodleteil& t) { return t.Luecke.has_value(); }));
}

// An answer of a Cloze blank: the characters its syntax reads escaped.
std::string Clozeantwort(std::string_view text)
{
    std::string aus;
    for (const char c : text) {
        if (c == '}' || c == '#' || c == '~' || c == '/' || c == '"' || c == '\\')
            aus += '\\';
        aus += c;
    }
    return aus;
}

// Writes the blank in Moodle's Cloze syntax, worth one point. A number takes only its first
// answer, with a tolerance of 0. Words list every spelling as fully right, with "~" between them:
// "7 (B)" becomes {1:SHORTANSWER:=7 (B)~=7(B)~=7 B}.
std::string Cloze(const TLuecke& L)
{
    if (L.Zahl)
        return "{1:NUMERICAL:=" + L.Antworten.front() + ":0}";
    std::string text = "{1:SHORTANSWER:";
    for (std::size_t i = 0; i < L.Antworten.size(); ++i)
        text += (i == 0 ? "=" : "~=") + Clozeantwort(L.Antworten[i]);
    return text + "}";
}

// Writes the content unchanged, so the caller escapes it first.
void Element(std::string& xml, std::string_view name, std::string_view inhalt, std::string_view einzug = "    ")
{
    xml += std::string(einzug) + "<" + std::string(name) + ">" + std::string(inhalt) + "</" + std::string(name) + ">\n";
}

// Each answer carries the full 100 percent, so any one of the accepted spellings earns the whole
// grade.
void Antwort(std::string& xml, const std::string& text, bool zahl)
{
    xml += "    <answer fraction=\"100\" format=\"moodle_auto_format\">\n";
    // A star is Moodle's wildcard in a short answer.
    std::string wort;
    for (const char c : text)
        wort += c == '*' && !zahl ? std::string("\\*") : std::string(1, c);
    Element(xml, "text", Xml(wort), "      ");
    if (zahl)
        Element(xml, "tolerance", "0", "      ");
    xml += "      <feedback format=\"html\"><text></text></feedback>\n    </answer>\n";
}

void Frage(std::string& xml, const TMoodlefrage& F, const std::string& png)
{
    const std::size_t luecken = Lueckenzahl(F);
    // A single blank outside a table can be a question of its own type, with Moodle's answer field
    // below the text. Blanks in a table, or several of them, need Cloze to stay in their places.
    // The search finds only real tags, as Html turns a "<" in plain text into an entity.
    const bool einzeln = luecken == 1 && std::none_of(F.Teile.begin(), F.Teile.end(), [](const TMoodleteil& t) {
                             return t.Html.find("<table") != std::string::npos;
                         });
    // Ends up at the last blank, which is the only one whenever it is read: the types "numerical"
    // and "shortanswer" need exactly one. Null if there is none.
    const TLuecke* einzige = nullptr;
    for (const TMoodleteil& t : F.Teile)
        if (t.Luecke)
            einzige = &*t.Luecke;
    // Without a blank, as for a graph of the user's own that has no answer,
    // the question only shows the task and its key.
    const std::string typ = luecken == 0 ? "description"
                            : !einzeln   ? "cloze"
                            : einzige->Zahl ? "numerical"
                                            : "shortanswer";
    const std::string bild = Bildname(F.Wahl);
    // Moodle replaces the placeholder with the address of the files attached to the question text,
    // here the picture written below.
    std::string text = F.Frage + "<p><img src=\"@@PLUGINFILE@@/" + bild + "\" alt=\"Graph der Aufgabe\"></p>";
    // In the types other than Cloze a blank leaves no trace in the text; its answers follow as
    // elements of their own.
    for (const TMoodleteil& t : F.Teile) {
        if (!t.Luecke)
            // A brace in the text could begin what Cloze reads as a blank.
            for (const char c : t.Html)
                text += typ == "cloze" && c == '{' ? std::string("&#123;") : std::string(1, c);
        else if (typ == "cloze")
            text += Cloze(*t.Luecke);
    }
    xml += "  <question type=\"" + typ + "\">\n";
    xml += "    <name><text>" + Xml(F.Name) + "</text></name>\n";
    xml += "    <questiontext format=\"html\">\n";
    // The text is already HTML, and this second escaping is undone by the XML reader: "&lt;" is
    // written as "&amp;lt;" and arrives in Moodle as "&lt;" again. Without it the tags would be
    // read as XML elements.
    Element(xml, "text", Xml(text), "      ");
    xml += "      <file name=\"" + Xml(bild) + "\" path=\"/\" encoding=\"base64\">" + Base64(png) + "</file>\n";
    xml += "    </questiontext>\n";
    xml += "    <generalfeedback format=\"html\">\n";
    Element(xml, "text", Xml(F.Rueckmeldung), "      ");
    xml += "    </generalfeedback>\n";
    // One point for each blank, in step with the weight of 1 that Cloze gives each: a table with
    // 12 blanks counts 12. A mere description counts 0.
    Element(xml, "defaultgrade", IntToStr(static_cast<std::int64_t>(luecken == 0 ? 0 : std::max<std::size_t>(luecken, 1))));
    Element(xml, "penalty", "0.3333333");
    Element(xml, "hidden", "0");
    // Upper and lower case are treated alike, so "a, b, c" is as good as "A, B, C".
    if (typ == "shortanswer")
        Element(xml, "usecase", "0");
    // Cloze carries its answers inside the text and a description has none, so only these two
    // types list them.
    if (typ == "shortanswer" || typ == "numerical")
        for (const std::string& a : einzige->Antworten)
            Antwort(xml, a, einzige->Zahl);
    xml += "  </question>\n";
}

} // namespace

std::string Moodlekategorie(TBefehl befehl, TStufe stufe)
{
    // A slash in a name is doubled, as Moodle reads it.
    std::string name;
    for (const char c : std::string_view(Befehlsname(befehl)))
        name += c == '/' ? std::string("//") : std::string(1, c);
    // Slashes separate the levels of the category path, which starts at the course. That is why
    // those in a command's name are doubled above: a name "a/b" stays one category instead of
    // becoming two.
    return "$course$/Graphen/" + name + "/" + Stufenname(stufe);
}

TMoodlefrage Moodlefrage(const TAufgabe& aufgabe, std::string_view version)
{
    TMoodlefrage F;
    F.Wahl = aufgabe.Wahl;
    F.Name = Aufgabenkennung(aufgabe.Wahl);
    F.Frage = "<p>" + Html(aufgabe.Frage) + "</p>";
    const TFormular key = Formular(aufgabe);
    // The table has rows only for commands that run step by step, so this must be asked before
    // Ablaufnummer is used as an index. Other commands get no blanks, and Frage writes them as a
    // description.
    if (HatAblauf(aufgabe.Wahl.Befehl)) {
        const TMoodleform& form = Moodleformen[Ablaufnummer(aufgabe.Wahl.Befehl)];
        // Must come before the blanks are added, since the pieces appear in this order.
        if (form.Auftrag)
            Text(F, "<p>" + Html(form.Auftrag) + "</p>");
        form.Luecken(aufgabe, key, F);
    }
    F.Rueckmeldung = Loesung(key) + "<p>" + Html(Aufgabenkennung(aufgabe.Wahl)) + " · Gemacht mit Graphen " +
                     Html(version) + ".</p>";
    return F;
}

std::string MoodleXml(const std::vector<TAufgabe>& aufgaben, std::string_view version, const TPngMaler& png)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (std::size_t i = 0; i < aufgaben.size(); ++i) {
        const TAufgabenwahl& wahl = aufgaben[i].Wahl;
        // Moodle puts questions into the category named last before them. Only the task before is
        // compared, so tasks should come grouped: Dijkstra, Kruskal, Dijkstra writes three
        // category entries. The test for the first task comes first, as there is no task before it
        // to look at.
        if (i == 0 || wahl.Befehl != aufgaben[i - 1].Wahl.Befehl || wahl.Stufe != aufgaben[i - 1].Wahl.Stufe) {
            xml += "  <question type=\"category\">\n    <category>\n";
            Element(xml, "text", Xml(Moodlekategorie(wahl.Befehl, wahl.Stufe)), "      ");
            xml += "    </category>\n  </question>\n";
        }
        // Draws each picture just when its question is written. png must hold a function as soon
        // as there is a task; an empty one throws.
        Frage(xml, Moodlefrage(aufgaben[i], version), png(Aufgabenbild(aufgaben[i])));
    }
    return xml + "</quiz>\n";
}

// Every command gets the same run of seeds, and its tasks stand together, as MoodleXml needs for
// one category per command. Starting at the greatest seed, three tasks have that seed, 0 and 1. No
// commands or a count of 0 give an empty list, and a count above MaxMoodlefragen is cut to it
// without a message.
std::vector<TAufgabe> Moodleaufgaben(const std::vector<TBefehl>& befehle, TStufe stufe, std::uint32_t startwert,
                                     std::size_t anzahl)
{
    std::vector<TAufgabe> aufgaben;
    for (const TBefehl befehl : befehle)
        for (std::size_t i = 0; i < std::min(anzahl, MaxMoodlefragen); ++i) {
            TAufgabenwahl wahl;
            wahl.Befehl = befehl;
            wahl.Stufe = stufe;
            // Past the greatest seed, the count goes on from 0.
            wahl.Startwert = static_cast<std::uint32_t>((startwert + i) % (GroessterStartwert + 1));
            aufgaben.push_back(Aufgabe(wahl));
        }
    return aufgaben;
}

std::string MoodleGespeichert(std::size_t fragen, const std::string& datei)
{
    return Anzahl(static_cast<std::int64_t>(fragen), "Moodle-Frage", "Moodle-Fragen") + " gespeichert: " + datei;
}
