/*
 * Tests the handbook's pages: their file names, the templates that become pages, and the example
 * files shown in them. Grundteile and Befehlsteile supply named parts, and FuelleSeite puts them
 * in where a template says {{Name}}, or throws an rtl::Exception whose message gives the line.
 * Seitengeruest supplies a template for a command, so its filled page can be checked for leftover
 * braces and for the right sections.
 */
#include "TestGraphs.h"

#include "graph/befehle/Befehle.h"
#include "graph/handbuch/Hilfetexte.h"
#include "graph/datei/Graphdatei.h"
#include "graph/handbuch/Handbuchseiten.h"
#include "rtl/Bytes.h"
#include "rtl/Exceptions.h"
#include "rtl/Textdatei.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace {

std::string Teil(const TSeitenteile& teile, const std::string& name)
{
    for (const TSeitenteil& t : teile)
        if (t.Name == name)
            return t.Text;
    // A missing part comes back as text, so the comparison fails with its name in the output.
    return "(kein Teil " + name + ")";
}

TSeitenteile Alle(TBefehl befehl)
{
    TSeitenteile teile = Grundteile(DefaultNodeLines, DefaultEdgeLines);
    for (TSeitenteil& t : Befehlsteile(befehl, DefaultGraph()))
        teile.push_back(std::move(t));
    return teile;
}

// The lines of a block of code, without its fences.
std::string Inhalt(const std::string& codeblock)
{
    // Skips the whole first line, the fence and whatever follows it, and stops before the last
    // fence. The newline ahead of that fence stays in the result, which the comparison with a
    // whole file relies on.
    const std::size_t anfang = codeblock.find('\n') + 1;
    return codeblock.substr(anfang, codeblock.rfind("```") - anfang);
}

TEST(Seitenname, EveryCommandHasAPageOfItsOwnInPlainLetters)
{
    std::set<std::string> namen;
    for (TBefehl befehl : AlleBefehle) {
        const std::string seite = Seitenname(befehl);
        EXPECT_TRUE(std::regex_match(seite, std::regex("[a-z0-9]+(-[a-z0-9]+)*\\.md"))) << seite;
        EXPECT_TRUE(namen.insert(seite).second) << seite;
        EXPECT_EQ(BefehlDerSeite(seite), befehl) << seite;
    }
    EXPECT_EQ(Seitenname(TBefehl::ExistenzEulerkreis), "pruefe-existenz.md");
    EXPECT_EQ(Seitenname(TBefehl::BreitensucheMitQueue), "breitensuche-mit-queue.md");
    // Pages that belong to no command: the lookup must find none, and no command's page may take
    // their file name.
    for (const char* seite : {Inhaltsseite, Einstiegsseite, Zeichnungsseite, Schrittseite, Tastenseite, Ueberseite,
                              Dateiseite}) {
        EXPECT_FALSE(BefehlDerSeite(seite)) << seite;
        EXPECT_FALSE(namen.contains(seite)) << seite;
    }
}

TEST(FuelleSeite, PutsInThePartsAndDropsTheNotes)
{
    const TSeitenteile teile{{"A", "eins"}, {"B2", "```\nx\n```"}};
    const struct {
        const char* vorlage;
        const char* seite;
    } faelle[] = {
        {"", ""},
        {"ohne Teile\n", "ohne Teile\n"},
        {"{{A}} und {{A}}{{B2}}", "eins und eins```\nx\n```"},
        {"nur { und } und {A}", "nur { und } und {A}"},
        // Put in as the handbook shows the page.
        {"{{Tastenkuerzel}}\n", "{{Tastenkuerzel}}\n"},
        // A note keeps its lines as empty ones, and its parts are not asked for.
        {"a\n<!-- {{Nix}}\n  noch -->\nb", "a\n\n\nb"},
        {"a\n  <!-- eine Zeile --> \n{{A}}\n", "a\n\neins\n"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FuelleSeite(f.vorlage, teile), f.seite) << f.vorlage;
    // Names come once each, in the order they first appear. C stands in a note and is left out,
    // while Tastenkuerzel is listed although FuelleSeite leaves it as it is.
    EXPECT_EQ(TeileDerSeite("{{B2}} {{A}}\n<!-- {{C}} -->\n{{B2}} {{Tastenkuerzel}}"),
              (std::vector<std::string>{"B2", "A", "Tastenkuerzel"}));
}

TEST(FuelleSeite, RefusesWhatItCannotPutInNamingTheLine)
{
    const struct {
        const char* vorlage;
        const char* meldung;
    } faelle[] = {
        {"a\n{{Nix}}", "Zeile 2: einen Teil „{{Nix}}“ gibt es hier nicht."},
        {"<!--\n-->\n\n{{Nix}}", "Zeile 4: einen Teil „{{Nix}}“ gibt es hier nicht."},
        {"{{A", "Zeile 1: „{{“ ohne „}}“ oder ohne Namen dazwischen."},
        {"{{A\n}}", "Zeile 1: „{{“ ohne „}}“ oder ohne Namen dazwischen."},
        {"x\n{{}}", "Zeile 2: „{{“ ohne „}}“ oder ohne Namen dazwischen."},
        {"{{A B}}", "Zeile 1: „{{“ ohne „}}“ oder ohne Namen dazwischen."},
    };
    for (const auto& f : faelle) {
        try {
            FuelleSeite(f.vorlage, {{"A", "eins"}});
            // Reached only when nothing was thrown; without it a template wrongly accepted would
            // pass.
            ADD_FAILURE() << f.vorlage;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message, f.meldung);
        }
    }
}

// A command added to the table gets a page from what the program knows
// even before its text is written.
TEST(Seitengeruest, FillsForEveryCommand)
{
    for (TBefehl befehl : AlleBefehle) {
        const std::string seite = FuelleSeite(Seitengeruest(befehl), Alle(befehl));
        EXPECT_TRUE(seite.starts_with("# " + Markdowntext(Befehlsname(befehl)) + "\n")) << seite;
        EXPECT_NE(seite.find(Seitefehlt), std::string::npos);
        EXPECT_EQ(seite.find("{{"), std::string::npos) << seite;
        EXPECT_EQ(seite.find("## Pseudocode") != std::string::npos, HatAblauf(befehl)) << seite;
    }
}

// The file the pages show is the one saving writes, and with its places it
// opens again as the graph with its nodes on the circle.
TEST(Grundteile, ShowTheFileAsSavingWritesIt)
{
    const TSeitenteile teile = Grundteile(DefaultNodeLines, DefaultEdgeLines);
    std::string datei = DefaultFile;
    // The page holds bare line feeds, so carriage returns are taken out of the expected text
    // first.
    for (std::size_t i; (i = datei.find('\r')) != std::string::npos;)
        datei.erase(i, 1);
    EXPECT_EQ(Inhalt(Teil(teile, "Standarddatei")), datei);

    const std::string mitOrten = Inhalt(Teil(teile, "Dateimitorten"));
    rtl::MemorySource quelle(mitOrten);
    rtl::TextReader leser(quelle);
    const TGraphdatei gelesen = LiesGraphdatei(leser);
    EXPECT_EQ(gelesen.Graph, DefaultGraph());
    // Ends the test here if there are no places, since the loop below dereferences Orte.
    ASSERT_TRUE(gelesen.Orte);
    for (std::int32_t i = 1; i <= 6; ++i) {
        EXPECT_NEAR(gelesen.Orte->Ort(i, 6).X, Kreisort(i, 6).X, 0.5);
        EXPECT_NEAR(gelesen.Orte->Ort(i, 6).Y, Kreisort(i, 6).Y, 0.5);
    }
}

TEST(Markdowntext, ShowsMarkupAsWritten)
{
    EXPECT_EQ(Markdowntext("Darstellung als..."), "Darstellung als...");
    // Round brackets stay bare, as no link can form once the square ones are escaped. The last
    // input character is a single backslash, which comes out doubled.
    EXPECT_EQ(Markdowntext("*a_b* [c](d) <e> #f |g| `h` ~i \\"),
              "\\*a\\_b\\* \\[c\\](d) \\<e\\> \\#f \\|g\\| \\`h\\` \\~i \\\\");
}

} // namespace
