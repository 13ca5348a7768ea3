/*
 * Fills the pages of the manual: a handwritten Markdown page holds {{Name}} marks, and FuelleSeite
 * replaces them with parts computed from the program's own tables, limits and runs. Grundteile
 * supplies the parts that don't depend on a command, Befehlsteile those of one command run on a
 * given graph. JederTeil finds the marks for FuelleSeite and TeileDerSeite, after OhneNotizen has
 * blanked the notes without changing the line count, so that an exception names the line of the
 * handwritten page.
 */
#include "graph/handbuch/Handbuchseiten.h"

#include "graph/ablauf/Ablauftexte.h"
#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/befehle/Startknoten.h"
#include "graph/bild/Anordnung.h"
#include "graph/handbuch/Hilfetexte.h"
#include "graph/bild/Zeichnungstexte.h"
#include "graph/datei/Bildformat.h"
#include "graph/datei/Graphdatei.h"
#include "graph/datei/Ortsblock.h"
#include "graph/modell/Kantenregeln.h"
#include "graph/modell/Notation.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Bytes.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"
#include "rtl/Textdatei.h"

#include <algorithm>
#include <limits>

namespace {

using rtl::IntToStr;

// Lines without their ends; a text's last line end ends no line.
std::vector<std::string> Zeilenweise(std::string_view text)
{
    // An empty line in the middle stays as an empty entry; an empty text gives no entries at all.
    std::vector<std::string> zeilen;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        zeilen.emplace_back(text.substr(0, ende));
        if (ende == std::string_view::npos)
            break;
        text.remove_prefix(ende + 1);
    }
    return zeilen;
}

// Each line a paragraph of its own in a quote, so that lines stay lines.
std::string Zitatblock(const std::vector<std::string>& zeilen)
{
    std::string text;
    for (const std::string& zeile : zeilen)
        text += (text.empty() ? "> " : "\n>\n> ") + Markdowntext(zeile);
    return text;
}

// A cell of a table: a "|" would end it.
std::string Zelle(std::string_view text)
{
    return text.empty() ? std::string(" ") : Markdowntext(text);
}

std::string Tabellenzeile(const std::vector<std::string>& zellen)
{
    std::string zeile = "|";
    for (const std::string& z : zellen)
        zeile += " " + z + " |";
    return zeile + "\n";
}

std::string Tabelle(const std::vector<std::string>& kopf, const std::vector<std::vector<std::string>>& zeilen)
{
    std::string text = Tabellenzeile(kopf);
    text += Tabellenzeile(std::vector<std::string>(kopf.size(), "---"));
    for (const auto& zeile : zeilen)
        text += Tabellenzeile(zeile);
    // Drops the last line break, so that the page's own text decides what follows the table.
    text.pop_back();
    return text;
}

// The file lines that saving writes, in UTF-8.
std::vector<std::string> Dateizeilen(const TGraph& G, const std::vector<std::string>& anhang)
{
    std::string bytes;
    rtl::MemorySink ziel(bytes);
    rtl::TextWriter datei(ziel);
    SchreibeGraph(G, datei);
    for (const std::string& zeile : anhang)
        datei.WriteLine(zeile);
    // Close comes before bytes is read, so that nothing the writer may still hold is lost. The
    // bytes are in the code page and turn into UTF-8 before they are split.
    datei.Close();
    std::vector<std::string> zeilen;
    for (std::string& zeile : Zeilenweise(rtl::AnsiToUtf8(bytes))) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

std::string Matrix(const TGraph& G)
{
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    const std::int32_t n = GenutzteKnoten(G);
    std::vector<std::string> kopf{" "};
    for (std::int32_t j = 1; j <= n; ++j)
        kopf.push_back(Zelle(rtl::AnsiToUtf8(std::string(1, G.Knoten[j]))));
    std::vector<std::vector<std::string>> zeilen;
    for (std::int32_t i = 1; i <= n; ++i) {
        std::vector<std::string> zeile{"**" + Zelle(rtl::AnsiToUtf8(std::string(1, G.Knoten[i]))) + "**"};
        // The first index is the row, the second the column. An entry of Unendlich is shown as
        // dashes and not as its number.
        for (std::int32_t j = 1; j <= n; ++j)
            zeile.push_back(M[i][j] == Unendlich ? Zelle("---") : IntToStr(M[i][j]));
        zeilen.push_back(std::move(zeile));
    }
    return Tabelle(kopf, zeilen);
}

// Lines that show every finding of the status line, as the lenient reading
// words them for these lines.
std::string Statuszeilenbeispiele()
{
    // These lines go through LiesListen, so the wording in the table follows the program. A
    // finding that none of them sets off doesn't appear in the table.
    const Zeilen knoten{"A", "B", "C", "Dora", "A", "Ω"};
    const Zeilen kanten{"AB,1", "AC,x", "AX,2", "BC,0", "CD,-3", "", "AB,0000000001x"};
    const TListenlesung L = LiesListen(knoten, kanten);
    std::vector<std::vector<std::string>> zeilen;
    for (bool fehler : {true, false}) {
        for (const TBefund& b : L.Befunde) {
            if (b.IstFehler() != fehler)
                continue;
            const Zeilen& liste = b.Stelle.Liste == TListe::Knoten ? knoten : kanten;
            // Stelle.Zeile counts from 1, so each finding has to name a real line of its list. The
            // content goes between backticks unescaped, as Markdown takes it literally there; an
            // empty line gets a blank cell.
            const std::string& zeile = liste[static_cast<std::size_t>(b.Stelle.Zeile - 1)];
            zeilen.push_back({Zelle(ListenName(b.Stelle.Liste)), IntToStr(b.Stelle.Zeile),
                              zeile.empty() ? Zelle("") : "`" + zeile + "`", Zelle(b.Text)});
        }
    }
    return Tabelle({Zelle("Liste"), Zelle("Zeile"), Zelle("Inhalt"), Zelle("Die Zeichnung meldet")}, zeilen);
}

std::string Bildformate()
{
    // "Name (*.png)|*.png|...": every second piece names a choice.
    const std::string filter = Bildfilter();
    std::string text;
    std::size_t anfang = 0;
    // For "PNG (*.png)|*.png", 17 characters long, piece 0 is kept and piece 1 skipped. The last
    // piece ends at 17, anfang becomes 18 and the loop stops.
    for (int stueck = 0; anfang <= filter.size(); ++stueck) {
        const std::size_t ende = std::min(filter.find('|', anfang), filter.size());
        if (stueck % 2 == 0)
            text += (text.empty() ? "- " : "\n- ") + Markdowntext(filter.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return text;
}

std::string Link(TBefehl befehl)
{
    return "[" + Markdowntext(Befehlsname(befehl)) + "](" + Seitenname(befehl) + ")";
}

std::string Befehlsliste()
{
    std::string text;
    for (const TFamilienart& familie : Familien) {
        std::string links;
        for (const TBefehlsart& art : Befehle)
            if (art.Familie == familie.Familie)
                links += (links.empty() ? "" : ", ") + Link(art.Befehl);
        if (!links.empty())
            text += (text.empty() ? "- **" : "\n- **") + Markdowntext(familie.Name) + "**: " + links;
    }
    return text;
}

std::string Menueweg(TBefehl befehl)
{
    const TBefehlsart& art = Befehlsart(befehl);
    std::string text = "**" + Markdowntext(Familienart(art.Familie).Name) + Menuepfeil + Markdowntext(art.Name) + "**";
    if (*art.Taste)
        text += std::string(", ") + Tastenspalte + " **" + art.Taste + "**";
    return text;
}

std::string Pseudocodeblock(TBefehl befehl)
{
    std::vector<std::string> zeilen;
    for (const TPseudozeile& z : Pseudocode(befehl))
        zeilen.push_back(std::string(static_cast<std::size_t>(4 * z.Tiefe), ' ') + z.Text);
    return Codeblock(zeilen);
}

bool IstName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// Each {{Name}} of the page, with its line; tue is told the name and where it stands.
template <class Tue>
void JederTeil(std::string_view vorlage, const Tue& tue)
{
    std::int64_t zeile = 1;
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        if (vorlage[i] == '\n') {
            ++zeile;
            continue;
        }
        if (vorlage.substr(i, 2) != "{{")
            continue;
        // A mark has to close on its own line: for {{Name}} at 0, ende is 6 and the name is the 4
        // characters from 2 on. A }} behind the line's end counts as missing, and so a page can't
        // show a bare {{ in its text.
        const std::size_t ende = vorlage.find("}}", i + 2);
        const std::size_t zeilenende = vorlage.find('\n', i);
        const std::string_view name =
            ende == std::string_view::npos || ende > zeilenende ? std::string_view{} : vorlage.substr(i + 2, ende - i - 2);
        if (!IstName(name))
            throw rtl::Exception("Zeile " + IntToStr(zeile) + ": „{{“ ohne „}}“ oder ohne Namen dazwischen.");
        tue(name, i, ende + 2, zeile);
        // With the loop's own step the search goes on right behind the }}. No line break is
        // skipped, so zeile stays right.
        i = ende + 1;
    }
}

} // namespace

std::string Markdowntext(std::string_view text)
{
    std::string markdown;
    for (const char c : text) {
        // Going byte by byte works for UTF-8, whose longer characters contain no byte below 0x80.
        // A|B becomes A\|B.
        if (std::string_view("\\`*_[]<>#|~").find(c) != std::string_view::npos)
            markdown += '\\';
        markdown += c;
    }
    return markdown;
}

std::string Codeblock(const std::vector<std::string>& zeilen)
{
    // The lines go in unescaped, so one that consists of three backticks would end the block
    // early. No line break follows the closing fence.
    std::string text = "```\n";
    for (const std::string& zeile : zeilen)
        text += zeile + "\n";
    return text + "```";
}

TSeitenteile Grundteile(const Zeilen& knoten, const Zeilen& kanten)
{
    const TGraph G = GraphAusListen(knoten, kanten);
    TAnordnung kreis;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        kreis.Setze(i, Kreisort(i, GenutzteKnoten(G)));
    // The names on the left are what pages write between {{ and }}. After a renaming, FuelleSeite
    // throws for a page that still uses the old name, unless Laufzeitteile lists it.
    return {
        {"Befehlsliste", Befehlsliste()},
        {"Standardknoten", Codeblock(knoten)},
        {"Standardkanten", Codeblock(kanten)},
        {"Standarddatei", Codeblock(Dateizeilen(G, {}))},
        {"Dateimitorten", Codeblock(Dateizeilen(G, Ortsblock(G, kreis)))},
        {"Adjazenzmatrix", Matrix(G)},
        {"MaxKnoten", IntToStr(MaxKnoten)},
        {"MaxKanten", IntToStr(MaxKanten)},
        {"Einfuegeknoten", IntToStr(Einfuegegrenze(TListe::Knoten))},
        {"Einfuegekanten", IntToStr(Einfuegegrenze(TListe::Kanten))},
        {"Gewichtslaenge", IntToStr(static_cast<std::int64_t>(GewichtLaenge))},
        {"KleinstesGewicht", IntToStr(std::numeric_limits<std::int32_t>::min())},
        {"GroesstesGewicht", IntToStr(std::numeric_limits<std::int32_t>::max())},
        {"SchwersteKante", IntToStr(SchwersteKante)},
        {"Unendlich", IntToStr(Unendlich)},
        {"Trennzeile", std::string("`") + Trennzeile + "`"},
        {"Trennzeilenlaenge", IntToStr(static_cast<std::int64_t>(std::string_view(Trennzeile).size()))},
        {"Bildseite", IntToStr(static_cast<std::int64_t>(Bildseite))},
        {"Statuszeile", Statuszeilenbeispiele()},
        {"Bildformate", Bildformate()},
        {"Mindestbreite", IntToStr(Mindestbreite)},
        {"Hoechstbreite", IntToStr(Hoechstbreite)},
        {"Druckbreite", IntToStr(static_cast<std::int64_t>(Druckbreite_mm))},
        {"Seitenrand", IntToStr(static_cast<std::int64_t>(Seitenrand_mm))},
        {"Starttitel", Markdowntext(Startfrage.Titel)},
        {"Startfrage", Markdowntext(Startfrage.Frage)},
        {"Startvorgabe", Markdowntext(Startfrage.Vorgabe)},
    };
}

TSeitenteile Befehlsteile(TBefehl befehl, const TGraph& G)
{
    // The start is node 1 here, in Startname and in the steps below, so the three agree; G needs
    // at least one node for that. E.Text is converted from the code page, while E.Fakten goes in
    // as it is.
    const TErgebnis E = FuehreAus(befehl, G, 1);
    TSeitenteile teile{
        {"Name", Markdowntext(Befehlsname(befehl))},
        {"Menue", Menueweg(befehl)},
        {"Ergebnis", Codeblock(Zeilenweise(rtl::AnsiToUtf8(E.Text)))},
        {"Startname", Markdowntext(rtl::AnsiToUtf8(std::string(1, G.Knoten[1])))},
        {"Fakten", Zitatblock(Zeilenweise(E.Fakten))},
    };
    // Other commands get none of these parts, so a page of theirs that names one makes FuelleSeite
    // throw, unless Laufzeitteile lists the name.
    if (HatAblauf(befehl)) {
        const TAblauf A(befehl, G, 1);
        teile.push_back({"Pseudocode", Pseudocodeblock(befehl)});
        teile.push_back({"Schritte", IntToStr(A.Letzter())});
        teile.push_back({"Kreise", IntToStr(static_cast<std::int64_t>(A.Kreise().size()))});
        teile.push_back({"Verbesserungen", IntToStr(static_cast<std::int64_t>(A.Verbesserungen().size()))});
    }
    return teile;
}

std::vector<std::string> TeileDerSeite(std::string_view handschrift)
{
    std::vector<std::string> namen;
    JederTeil(OhneNotizen(handschrift), [&](std::string_view name, std::size_t, std::size_t, std::int64_t) {
        // Each name is taken once, at its first place. It is copied, because the views point into
        // the temporary text from OhneNotizen, which is gone after this statement.
        if (std::find(namen.begin(), namen.end(), name) == namen.end())
            namen.emplace_back(name);
    });
    return namen;
}

std::string OhneNotizen(std::string_view handschrift)
{
    std::string text;
    bool notiz = false, erste = true;
    for (const std::string& zeile : Zeilenweise(handschrift)) {
        const std::size_t anfang = zeile.find_first_not_of(' ');
        // A note starts only where its opening sign is the first thing on a line after blanks. It
        // takes whole lines, so text behind its closing sign goes too.
        notiz = notiz || (anfang != std::string::npos && zeile.compare(anfang, 4, "<!--") == 0);
        // An empty line in its place keeps the lines' numbers.
        text += (erste ? "" : "\n") + (notiz ? std::string() : zeile);
        erste = false;
        if (notiz)
            notiz = zeile.find("-->") == std::string::npos;
    }
    // Zeilenweise drops the final line break, so it is put back where there was one.
    return handschrift.ends_with('\n') ? text + "\n" : text;
}

std::string FuelleSeite(std::string_view handschrift, const TSeitenteile& teile)
{
    const std::string text = OhneNotizen(handschrift);
    const std::string_view vorlage = text;
    std::string seite;
    std::size_t bis = 0;
    JederTeil(vorlage, [&](std::string_view name, std::size_t anfang, std::size_t ende, std::int64_t zeile) {
        const auto teil =
            std::find_if(teile.begin(), teile.end(), [&](const TSeitenteil& t) { return t.Name == name; });
        // A name in Laufzeitteile may be missing from teile; its mark then stays in the page
        // unchanged.
        const bool spaeter = std::find(std::begin(Laufzeitteile), std::end(Laufzeitteile), name) != std::end(Laufzeitteile);
        if (teil == teile.end() && !spaeter)
            throw rtl::Exception("Zeile " + IntToStr(zeile) + ": einen Teil „{{" + std::string(name) + "}}“ gibt es hier nicht.");
        // bis is the end of the last mark handled. The search runs over the template alone, so a
        // {{ inside an inserted part is not looked at.
        seite += vorlage.substr(bis, anfang - bis);
        seite += teil != teile.end() ? teil->Text : std::string(vorlage.substr(anfang, ende - anfang));
        bis = ende;
    });
    return seite + std::string(vorlage.substr(bis));
}

std::string Seitengeruest(TBefehl befehl)
{
    // The marks have to match the names Befehlsteile supplies, and the Pseudocode section depends
    // on HatAblauf just as its part does there.
    std::string seite = "# {{Name}}\n\n{{Menue}}\n\n" + std::string(Seitefehlt) + "\n";
    if (HatAblauf(befehl))
        seite += std::string("\n## ") + Pseudocodetitel + "\n\n{{Pseudocode}}\n";
    seite += std::string("\n## ") + Beispieltitel + "\n\n{{Ergebnis}}\n";
    seite += "\n{{Fakten}}\n";
    return seite;
}
