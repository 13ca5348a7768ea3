/*
 * Checks the exchange of graphs with other programs: what the DOT and GraphML writers put out,
 * what the reader makes of foreign files, and that a graph written and read again is the same. A
 * graph that was read is flattened by Liste into one line of text and a refused file is reduced by
 * Fehler to its message, so tables of inputs can be compared with plain strings. The round trips
 * first build a drawing with ZeichnungAus, as both writers take the graph together with its
 * drawing. The tests share no state, and the one that needs files on the disk makes a folder of
 * its own.
 */
#include "TestFiles.h"
#include "Austauschbild.h"
#include "TestGraphs.h"

#include "graph/bild/Hervorhebung.h"
#include "graph/bild/Zeichnung.h"
#include "graph/datei/DotDatei.h"
#include "graph/datei/Fremdformate.h"
#include "graph/datei/GraphmlDatei.h"
#include "graph/datei/Ortsblock.h"
#include "graph/modell/Notation.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

bool Enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

// The message of the error the reading ends with; empty when it reads.
std::string Fehler(std::string_view bytes)
{
    try {
        // The graph is thrown away, since callers want just the message. An exception of another
        // type is not caught here and fails the test itself.
        LiesEingabe(bytes);
    } catch (const rtl::Exception& e) {
        return e.Message;
    }
    // A file that reads after all gives an empty text, so a test that expects a message fails on
    // the comparison.
    return {};
}

// Puts the node lines, each followed by a blank, before a bar and the edge lines, each led by a
// blank, after it: nodes a and b with one edge of weight 3 give "a b | ab,3", a lone node gives "a
// |". Places and the direction of the graph do not show in this text, so tests that care about
// them check them separately.
std::string Liste(const TGraph& G)
{
    std::string text;
    for (const std::string& z : KnotenZeilen(G))
        text += z + " ";
    text += "|";
    for (const std::string& z : KantenZeilen(G))
        text += " " + z;
    return text;
}

TEST(Dot, WritesEachNodeAtItsPlaceAndEachLineWithItsWeight)
{
    // The fixed picture holds one case of each kind: a start node, a duplicate name, a
    // placeholder, chosen and ignored edges and a loop.
    const Suchbild s;
    const std::string dot = Dotdatei(s.G, s.Z);
    EXPECT_TRUE(dot.starts_with("// Zeichnung des Graphen aus Graphen: ")) << dot;
    EXPECT_TRUE(Enthaelt(dot, "\ngraph {\n"));
    // DOT places are half the drawing's units and count upwards from the bottom. A stands at (100,
    // 100) in the drawing, as the GraphML test shows, which gives 100 / 2 = 50 and (1000 - 100) /
    // 2 = 450.
    EXPECT_TRUE(Enthaelt(dot, "\t\"A\" [label=\"A\", pos=\"50,450!\", peripheries=2];\n"));
    // In DOT one identifier is one node, so a second node called A needs an identifier of its own.
    // The label keeps the real name, and doppelt tells the reader that the longer identifier is no
    // new name.
    EXPECT_TRUE(Enthaelt(dot, "\t\"A (Zeile 4)\" [label=\"A\", pos=\"50,50!\", doppelt=true, comment=\"Zeile 4: "));
    EXPECT_TRUE(Enthaelt(dot, "\t\"X\" [label=\"X\", pos=\"250,250!\", platzhalter=true, style=\"filled,dashed\""));
    EXPECT_TRUE(Enthaelt(dot, "\t\"A\" -- \"B\" [label=\"2\", zeile=1, color=\"#D55E00\", penwidth=4.5, style=solid, "
                              "xlabel=<<font color=\"#D55E00\"><b>1</b></font>>];\n"));
    // The same list line drawn a second time, from the duplicate. It repeats zeile=1 and is marked
    // as a copy; a reader that counted it as an edge would return one edge too many, and the round
    // trips below would fail.
    EXPECT_TRUE(Enthaelt(dot, "\t\"A (Zeile 4)\" -- \"B\" [label=\"2\", zeile=1, kopie=true, color=\"#D55E00\""));
    EXPECT_TRUE(Enthaelt(dot, "\t\"C\" -- \"A\" [label=\"-1\", zeile=3, style=dashed, color=\"#A0A0A0\""));
    EXPECT_TRUE(Enthaelt(dot, "\t\"B\" -- \"B\" [label=\"1\", zeile=5"));
    EXPECT_TRUE(Enthaelt(dot, "graph [label=" + std::string("\"") + s.Z.Unterschrift + "\", labelloc=b"));
    EXPECT_TRUE(dot.ends_with("}\n"));
}

TEST(Graphml, WritesPlainGraphmlWithKeysForWeightPlacesAndLine)
{
    const Suchbild s;
    const std::string xml = Graphmldatei(s.G, s.Z);
    EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) << xml;
    // The declarations are checked apart from the data, because a reader finds the meaning of a
    // data element only through the key it refers to.
    for (const char* key : {"<key id=\"weight\" for=\"edge\" attr.name=\"weight\" attr.type=\"int\"/>",
                            "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>",
                            "<key id=\"zeile\" for=\"edge\" attr.name=\"zeile\" attr.type=\"int\"/>",
                            "<graph id=\"G\" edgedefault=\"undirected\">"})
        EXPECT_TRUE(Enthaelt(xml, key)) << key;
    // GraphML carries the drawing's own units with y counted downwards, unlike the halved and
    // flipped places of DOT: the duplicate below is at y = 900 here and at 50 there.
    EXPECT_TRUE(Enthaelt(xml, "<node id=\"A\"><data key=\"label\">A</data><data key=\"x\">100</data><data key=\"y\">100</data>"
                              "<data key=\"start\">true</data></node>"));
    EXPECT_TRUE(Enthaelt(xml, "<node id=\"A (Zeile 4)\"><data key=\"label\">A</data><data key=\"x\">100</data>"
                              "<data key=\"y\">900</data><data key=\"doppelt\">true</data></node>"));
    EXPECT_TRUE(Enthaelt(xml, "<data key=\"platzhalter\">true</data>"));
    EXPECT_TRUE(Enthaelt(xml, "<edge id=\"e1\" source=\"A\" target=\"B\"><data key=\"weight\">2</data><data key=\"zeile\">1</data>"
                              "<data key=\"ergebnis\">gewählt</data><data key=\"nummer\">1</data></edge>"));
    EXPECT_TRUE(Enthaelt(xml, "<data key=\"kopie\">true</data>"));
    EXPECT_TRUE(Enthaelt(xml, "<data key=\"kantenart\">das Gewicht -1 ist negativ und zählt nur für den Eulerkreis als "
                              "Kante</data>"));
    EXPECT_TRUE(xml.ends_with("  </graph>\n</graphml>\n"));
}

// Names that XML and DOT reserve are escaped in identifiers and texts. A
// DOT identifier keeps a backslash as Graphviz reads it: "\\" would be two,
// so the name \ alone is an HTML string; a label takes \\ for one.
TEST(Austausch, EscapesNamesInIdentifiersAndLabels)
{
    // Four nodes, each named by one character that needs care in at least one of the formats:
    // ampersand, less-than sign, quotation mark and backslash.
    const TGraph G = MakeGraph("&<\"\\", {"&<,1", "\"\\,2"});
    const TZeichnung Z = ZeichnungAus(G, TAnordnung{}, THervorhebung{});
    const std::string xml = Graphmldatei(G, Z);
    EXPECT_TRUE(Enthaelt(xml, "<node id=\"&amp;\"><data key=\"label\">&amp;</data>")) << xml;
    EXPECT_TRUE(Enthaelt(xml, "<edge id=\"e1\" source=\"&amp;\" target=\"&lt;\">"));
    EXPECT_TRUE(Enthaelt(xml, "<node id=\"&quot;\">"));
    const std::string dot = Dotdatei(G, Z);
    EXPECT_TRUE(Enthaelt(dot, "\t\"\\\"\" -- <\\> [label=\"2\"")) << dot;
    EXPECT_TRUE(Enthaelt(dot, "\t<\\> [label=\"\\\\\""));
    // Escaping is right only if it can be undone: the names must come back unchanged, and the
    // empty list of renamings shows that no substitute was used.
    for (const std::string& datei : {xml, dot}) {
        const TEingelesen E = LiesEingabe(datei);
        EXPECT_EQ(Liste(E.Graph), Liste(G));
        EXPECT_EQ(Umbenennungsliste(E), "");
    }
}

// Export, then import: the same lists, and every drawn node at its place,
// for generated graphs with duplicate names, placeholders, loops, parallel
// edges and every kind of weight, placed and unplaced, with a result.
TEST(Austausch, ExportAndImportGiveTheSameListsAndPlaces)
{
    for (int nummer = 0; nummer < 300; ++nummer) {
        // The number alone determines the graph, its places and whether it has a result, so a
        // number printed by a failure is enough to run that case again.
        TGraph G = ErzeugterGraph(nummer, nummer % 3 != 0);
        // A weight wider than an edge line's field is refused; the graph
        // with the widest weight that fits instead comes back.
        bool zuBreit = false;
        // The first weight that is too wide is tested before it is replaced, while the graph still
        // holds it, and zuBreit keeps this to one pair of files per graph. The replacement
        // -999999999 has a sign and nine digits, ten characters, which just fits; -1000000000
        // would have eleven. After the loop no weight is too wide, so the round trip below can
        // expect the graph back.
        for (std::int32_t k = 1; k <= G.KantenAnzahl; ++k)
            if (rtl::IntToStr(G.Kanten[k].Gewicht).size() > GewichtLaenge) {
                if (!zuBreit) {
                    const TZeichnung Z = ZeichnungAus(G, {}, {});
                    for (const std::string& datei : {Dotdatei(G, Z), Graphmldatei(G, Z)})
                        EXPECT_TRUE(Enthaelt(Fehler(datei), "ist kein gültiges Gewicht der Kante von")) << nummer;
                }
                zuBreit = true;
                G.Kanten[k].Gewicht = -999999999;
            }
        Zufall z(static_cast<std::uint64_t>(nummer) + 1000);
        TAnordnung A;
        // Counts the nodes as drawn, placeholders included, which can be more than the graph has
        // node lines. Places are numbered by this count, so taking G.KnotenAnzahl would miss the
        // placeholders.
        const std::int32_t gezeichnet = Bildgraph(G).KnotenAnzahl;
        // A node skipped here gets its place from the drawing, and that place must come back too.
        // This is why the comparison below uses Z and not A.
        for (std::int32_t i = 1; i <= gezeichnet; ++i)
            if (z.Bis(3) != 0)
                A.Setze(i, {static_cast<double>(z.Bis(1001)), static_cast<double>(z.Bis(1001))});
        // Even numbers are drawn with the result of a depth-first search and odd ones without, so
        // the extra attributes for colours and order are shown not to disturb the reading.
        const THervorhebung H = nummer % 2 == 0 ? HervorhebungAus(FuehreAus(TBefehl::Tiefensuche, G, 1), G) : THervorhebung{};
        const TZeichnung Z = ZeichnungAus(G, A, H);
        for (const std::string& datei : {Dotdatei(G, Z), Graphmldatei(G, Z)}) {
            const TEingelesen E = LiesEingabe(datei);
            // An assertion that ends the test, since comparing places node by node makes no sense
            // once the nodes themselves differ.
            ASSERT_EQ(Liste(E.Graph), Liste(G)) << nummer << "\n" << datei;
            EXPECT_TRUE(E.Umbenannt.empty()) << nummer;
            // A graph without drawn nodes has no places to write, so none are demanded of the
            // reader.
            if (gezeichnet == 0)
                continue;
            ASSERT_TRUE(E.Orte) << nummer;
            for (std::int32_t i = 1; i <= gezeichnet; ++i) {
                const TPunkt p = Z.Knoten[i].Ort;
                // Places come back as whole units of the drawing. For DOT this means the halves
                // must survive: an x of 71 is written as 35.5 and has to become 71 again, not 70
                // or 72.
                EXPECT_EQ(E.Orte->Ort(i, gezeichnet), (TPunkt{std::round(p.X), std::round(p.Y)})) << nummer << " " << i;
            }
        }
    }
}

// Every byte a node line can begin with (all but the line end) is a name
// that both formats write and read back as itself: as a node line, as its
// duplicate, with a loop and as a placeholder that only an edge names.
TEST(Austausch, EveryNameTheListsHoldComesBack)
{
    for (int code = 0; code < 256; ++code) {
        const char name = static_cast<char>(code);
        // No list holds a line break in a name; see below.
        if (name == '\n' || name == '\r')
            continue;
        // The partner names step aside when the name under test is their own letter. For 'a' they
        // are c and b, for 'b' they are a and c, otherwise a and b, so the three names always
        // differ and no accidental duplicate arises.
        const char a = name == 'a' ? 'c' : 'a';
        const char b = name == 'b' ? 'c' : 'b';
        const std::string n(1, name);
        // In the first graph the name has a node line and a second one, n + "x", whose first
        // character makes it a duplicate, while b is named by an edge alone. In the second graph
        // the tested name is the one without a node line, and its loop has to survive with nothing
        // but the placeholder to carry it.
        const TGraph graphen[] = {
            GraphAusZeilen({n, std::string(1, a), n + "x"}, {n + a + ",1", std::string(1, a) + b + ",2", n + n + ",3"}),
            GraphAusZeilen({std::string(1, a)}, {std::string(1, a) + name + ",4", n + n + ",5"}),
        };
        for (const TGraph& G : graphen) {
            const TZeichnung Z = ZeichnungAus(G, TAnordnung{}, THervorhebung{});
            for (const TExportformat format : {TExportformat::Dot, TExportformat::Graphml}) {
                const std::string datei = Exporttext(format, G, Z);
                std::string liste;
                // A refusal is stored as the list, so it fails the comparison below together with
                // the byte and the whole file, and the loop goes on to the remaining bytes.
                try {
                    const TEingelesen E = LiesEingabe(datei);
                    liste = Liste(E.Graph);
                    EXPECT_EQ(Umbenennungsliste(E), "") << code;
                } catch (const rtl::Exception& e) {
                    liste = e.Message;
                }
                EXPECT_EQ(liste, Liste(G)) << code << "\n" << datei;
            }
        }
    }
}

// A CR in a name only the core's lines can make; the window's lists would
// break the line there, so it comes back as a letter, never as a CR; the
// other name comes back as itself.
TEST(Austausch, ANameNoListHoldsComesBackAsALetter)
{
    const TGraph G = GraphAusZeilen({"\r", "a"}, {"\ra,1"});
    const TZeichnung Z = ZeichnungAus(G, TAnordnung{}, THervorhebung{});
    for (const TExportformat format : {TExportformat::Dot, TExportformat::Graphml}) {
        const TEingelesen E = LiesEingabe(Exporttext(format, G, Z));
        EXPECT_TRUE(E.Buchstaben);
        // The name a is kept as it is, and the carriage return takes the first free letter, a
        // capital A, in the node line and in the edge alike.
        EXPECT_EQ(Liste(E.Graph), Liste(GraphAusZeilen({"A", "a"}, {"Aa,1"})));
    }
}

TEST(Austausch, TellsTheFormatByItsFirstBytes)
{
    // Whatever is not clearly GraphML or DOT counts as a graph file. A byte order mark, blanks and
    // DOT comments are passed over first, and the keyword is found in any case. It must be a whole
    // word, so "graphen" is none, and it must come first, so "x graph {}" is none. A # starts a
    // line to skip only in the first column, which is why " # graph" is not DOT, and a comment
    // that never ends hides what follows it.
    const struct {
        const char* bytes;
        TDateiart art;
    } faelle[] = {
        {"6\r\nA\r\n", TDateiart::Graphdatei},
        {"", TDateiart::Graphdatei},
        {"  \r\n", TDateiart::Graphdatei},
        {"\n  <?xml version=\"1.0\"?>", TDateiart::Graphml},
        {"\xEF\xBB\xBF<graphml>", TDateiart::Graphml},
        {"graph{}", TDateiart::Dot},
        {"\xEF\xBB\xBF strict graph {}", TDateiart::Dot},
        {"Digraph G {", TDateiart::Dot},
        {"/* Kommentar */\n// noch einer\n# 1 \"datei\"\ngraph", TDateiart::Dot},
        {"/* endet nicht graph", TDateiart::Graphdatei},
        {"graphen\n", TDateiart::Graphdatei},
        {"x graph {}", TDateiart::Graphdatei},
        {" # graph", TDateiart::Graphdatei},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Dateiart(f.bytes), f.art) << f.bytes;
}

TEST(Austausch, ReadsWhatOtherProgramsWrite)
{
    const struct {
        // Names the case in a failure. Some of the files are long or hold bytes that do not print
        // well.
        const char* name;
        // The long DOT case packs in several rules. The two quoted parts join to Berlin, and the
        // ports :n and :s:w are dropped. The edge default label=2 beats weight=9, so both edges of
        // the chain weigh 2. The empty label switches the default off, leaving 1. In the last
        // label a backslash before a line end continues the string, leaving 3. In the case of the
        // real weights, 4.00 between blanks is 4, the edge without data takes the default 7, and
        // the weight 5 wins over the label -2.
        std::string datei;
        // Bytes above 127 are Latin-1, the form in which the graph holds names, so \xC4 is Ä.
        // Where a B or b follows, the literal is split in two, because the compiler would
        // otherwise take the letter for another hexadecimal digit. In the strict case the second
        // edge between 1 and 2 merges into the first: the order 12 stays and the later weight 6
        // wins.
        std::string liste;
    } faelle[] = {
        {"networkx", R"(<?xml version='1.0' encoding='utf-8'?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns"><key id="d0" for="edge" attr.name="weight" attr.type="long"/>
<graph edgedefault="undirected"><node id="a"/><node id="b"/><node id="c"/>
<edge source="a" target="b"><data key="d0">3</data></edge><edge source="b" target="c"/></graph></graphml>)",
         "a b c | ab,3 bc,1"},
        {"a real weight that is whole, a default, a label",
         "<graphml><key id='w' for='edge' attr.name='Weight'><default>7</default></key>"
         "<key id='l' for='edge' attr.name='label'/><graph><node id='x'/><node id='y'/>"
         "<edge source='x' target='y'><data key='w'> 4.00 </data></edge><edge source='y' target='x'/>"
         "<edge source='x' target='x'><data key='l'>-2</data><data key='w'>5</data></edge></graph></graphml>",
         "x y | xy,4 yx,7 xx,5"},
        {"XML's forms", "<?xml version='1.0' encoding='ISO-8859-1'?><!DOCTYPE graphml [<!ENTITY e 'x'>]><!-- c -->"
                        "<graphml><graph><node id='\xC4&amp;'/><node id='&#x62;x'><![CDATA[ignoriert]]></node>"
                        "<edge source='\xC4&amp;' target='&#98;x'/></graph></graphml>",
         "\xC4 B | \xC4""B,1"},
        {"DOT: comments, quotes joined, ports, defaults, a chain",
         "/* Kopf */ graph G {\n# 2 \"x\"\n  rankdir=LR; node [shape=box]; edge [label=\"2\"]\n"
         "  \"Ber\" + \"lin\":n -- Hamburg:s:w -- <K&ouml;ln> [weight=9]; // Ende\n  Hamburg -- Dresden [label=\"\"];"
         " Hamburg -- Hamburg [label=\"\\\n3\"]\n}\n",
         "B H K D | BH,2 HK,2 HD,1 HH,3"},
        // Graphviz reads strings in the charset the graph names, as an
        // attribute or a list of them, before or after the nodes.
        {"DOT in Latin-1", "graph { graph [charset=latin1]; \"\xC4rger\" -- Zebra }", "\xC4 Z | \xC4Z,1"},
        {"DOT's other names of Latin-1, in any case",
         "graph {\n \xE9t\xE9 -- \"\xFC\"\n charset=\"ISO-8859-1\" }\n", "\xC9 \xFC | \xC9\xFC,1"},
        {"l1", "graph { \"\xC4\"; Zebra; CHARSET=latin1; charset=L1 }", "\xC4 Z |"},
        {"DOT naming UTF-8", "graph { charset=\"UTF-8\"; \"Ä\" -- b }", "\xC4 b | \xC4""b,1"},
        {"a charset of a node is none of the graph's", "graph { \"\xC4rger\" [charset=latin1]; \"\xC4rger\" -- Zebra }",
         "R Z | RZ,1"},
        {"GraphML in Latin-1 after a blank line",
         "\r\n  <?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<graphml><graph><node id='\xC4rger'/>"
         "<node id='Zebra'/><edge source='\xC4rger' target='Zebra'/></graph></graphml>",
         "\xC4 Z | \xC4Z,1"},
        {"GraphML in Latin-1 after a byte order mark and a blank",
         "\xEF\xBB\xBF <?xml version='1.0' encoding='L1'?><graphml><graph><node id='\xE9'/></graph></graphml>", "\xE9 |"},
        {"DOT: weight without label, numerals, strict merges", "strict graph { 1 -- 2 [weight=5]; 2 -- 1 [weight=6]; 1 -- -3 }",
         "1 2 - | 12,6 1-,1"},
    };
    for (const auto& f : faelle) {
        std::string liste;
        try {
            liste = Liste(LiesEingabe(f.datei).Graph);
        } catch (const rtl::Exception& e) {
            liste = e.Message;
        }
        EXPECT_EQ(liste, f.liste) << f.name;
    }
}

TEST(Austausch, NamesTheNodesByAFreeCharacterOfTheirOwnElseByLetters)
{
    // Identifiers of one character are served before longer ones, wherever they stand. In the case
    // with Berlin, B is therefore reserved: Berlin goes on to E, bb finds B taken and takes the
    // small b, Bü finds both taken and takes Ü, and xB takes X. A letter of the alphabet is used
    // only when no character of the identifier is free: after aa took A and ab took a, nothing is
    // left for Aa, which becomes B.
    const struct {
        const char* datei;
        // The start of the text that Liste gives, with a blank after each name. The edges behind
        // it are left out of the comparison.
        std::string knoten;
        // True as soon as one node had to take a letter that is not from its own identifier, even
        // if the others kept theirs.
        bool buchstaben;
        // One line for each renamed node in the order of the file, with the identifier as the file
        // has it. It is empty if no name changed; Ω has one character but is outside Latin-1, so
        // it is listed.
        std::string liste;
    } faelle[] = {
        {"graph { rot -- gruen; blau }", "R G B ", false, "„rot“ heißt jetzt „R“.\n„gruen“ heißt jetzt „G“.\n„blau“ heißt jetzt „B“."},
        {"graph { Berlin -- Bremen; Hamburg -- Leipzig -- \"München\" }", "B R H L M ", false,
         "„Berlin“ heißt jetzt „B“.\n„Bremen“ heißt jetzt „R“.\n„Hamburg“ heißt jetzt „H“.\n„Leipzig“ heißt jetzt „L“.\n"
         "„München“ heißt jetzt „M“."},
        // A name of one character keeps it, wherever it stands; a capital
        // taken leaves the character as it is, and then the next one.
        {"graph { Berlin -- B; bb; \"Bü\"; xB }", "E B b \xDC X ", false,
         "„Berlin“ heißt jetzt „E“.\n„bb“ heißt jetzt „b“.\n„Bü“ heißt jetzt „Ü“.\n„xB“ heißt jetzt „X“."},
        {"graph { aa; ab; Aa }", "A a B ", true, "„aa“ heißt jetzt „A“.\n„ab“ heißt jetzt „a“.\n„Aa“ heißt jetzt „B“."},
        {"graph { A -- B }", "A B ", false, ""},
        {"graph { \"Ä\" -- \"é\" }", "\xC4 \xE9 ", false, ""},
        {"graph { \"Ω\" -- b }", "A b ", true, "„Ω“ heißt jetzt „A“."},
        {"graph { \"\" -- a }", "A a ", true, "„“ heißt jetzt „A“."},
        // A control character's visible sign names it; a line end cannot be
        // a name, and in a longer identifier neither is passed on.
        {"graph { \"␉\" -- \"\n\" }", "\t A ", true, "„␊“ heißt jetzt „A“."},
        {"graph { \"␉x\" }", "X ", false, "„␉x“ heißt jetzt „X“."},
        {"graph { \"New York\"; \"N Y\" }", "N Y ", false, "„New York“ heißt jetzt „N“.\n„N Y“ heißt jetzt „Y“."},
        // Every name the lists hold, the end-of-file byte too, though a
        // graph file cannot; a carriage return ends a line as LF does.
        {"graph { \"␚\" -- \"b\" }", "\x1A b ", false, ""},
        {"graph { \"␚\" -- \"␍\" }", "\x1A A ", true, "„␍“ heißt jetzt „A“."},
        // A backslash alone is an HTML string, as Graphviz reads two in "\\".
        {"graph { <\\> }", "\\ ", false, ""},
        {"graph { \"\\\\\" }", "\\ ", false, "„\\\\“ heißt jetzt „\\“."},
        // The marks of Graphen's own files: a duplicate keeps its name, a
        // placeholder is no node line.
        {"graph { a; \"a (Zeile 2)\" [doppelt=true]; b [platzhalter=true]; a -- b }", "a a ", false, ""},
    };
    for (const auto& f : faelle) {
        const TEingelesen E = LiesEingabe(f.datei);
        EXPECT_EQ(Liste(E.Graph).substr(0, f.knoten.size()), f.knoten) << f.datei;
        EXPECT_EQ(E.Buchstaben, f.buchstaben) << f.datei;
        EXPECT_EQ(Umbenennungsliste(E), f.liste) << f.datei;
        // The short message and the list have to agree: there is a message exactly when there is
        // something to list.
        EXPECT_EQ(Umbenennungsmeldung(E).empty(), f.liste.empty()) << f.datei;
    }
    // Both new names come from their own identifiers here. The edge has no weight, but this
    // message speaks of the names alone; the one that joins both is tested next.
    EXPECT_EQ(Umbenennungsmeldung(LiesEingabe("graph { rot -- gruen }")),
              UmbenanntText);
}

// An edge without a weight weighs 1, and the box after opening names it,
// also when no name changed.
TEST(Austausch, NamesTheEdgesThatWeighOneForWantOfAWeight)
{
    const TEingelesen E = LiesEingabe("graph {\n A -- B [label=3]\n B -- C\n C -- A [label=\"\"]\n}");
    EXPECT_EQ(Liste(E.Graph), "A B C | AB,3 BC,1 CA,1");
    EXPECT_EQ(Einlesemeldung(E), OhneGewichtText);
    EXPECT_EQ(Einleseliste(E), "Die Kante von „B“ nach „C“ in Zeile 3 der Datei hat kein Gewicht und wiegt jetzt 1.\n"
                               "Die Kante von „C“ nach „A“ in Zeile 4 der Datei hat kein Gewicht und wiegt jetzt 1.");

    // Both notes at once: the renamings come first, then the edges. The edge is described by the
    // file's names rot and gruen and not by R and G, so that a user can find it in the file.
    const TEingelesen beides = LiesEingabe("graph { rot -- gruen }");
    EXPECT_EQ(Einlesemeldung(beides), std::string(UmbenanntText) + " " + OhneGewichtText);
    EXPECT_EQ(Einleseliste(beides), "„rot“ heißt jetzt „R“.\n„gruen“ heißt jetzt „G“.\n"
                                    "Die Kante von „rot“ nach „gruen“ in Zeile 1 der Datei hat kein Gewicht und wiegt "
                                    "jetzt 1.");
    EXPECT_EQ(Einlesemeldung(LiesEingabe("graph { A -- B [label=2] }")), "");
}

// Gives parallel edges between the same two nodes, so the number of edges can pass its limit while
// the number of nodes stays far below its own. The graph is not strict, otherwise the edges would
// merge into one.
std::string Kette(int kanten)
{
    std::string dot = "graph {";
    for (int k = 0; k < kanten; ++k)
        dot += " a -- b;";
    return dot + " }";
}

TEST(Austausch, RefusesWhatTheListsCannotHoldAndSaysWhy)
{
    const struct {
        const char* name;
        // Several inputs sit right at a limit. 2147483648 is one more than 32 bits hold, while
        // -1000000000 is in range but has eleven characters where ten are allowed. -2147483648.0
        // is accepted as a whole number first and then fails on its width, as the message quotes
        // it without the fraction. The UTF-16 case gives its length of 6, because a plain literal
        // would end at the first zero byte.
        std::string datei;
        std::string meldung;
    } faelle[] = {
        {"an undirected edge in a digraph", "digraph { a -> b\n b -- c }",
         "Die DOT-Datei lässt sich in Zeile 2 nicht lesen: in einem gerichteten Graphen („digraph“) heißt eine Kante "
         "„->“, dort steht „--“."},
        {"an arrow", "graph {\n a -> b }",
         "Die DOT-Datei lässt sich in Zeile 2 nicht lesen: in einem ungerichteten Graphen („graph“) heißt eine Kante "
         "„--“, dort steht „->“; ein gerichteter Graph beginnt mit „digraph“."},
        {"GraphML directed with an undirected edge",
         "<graphml><graph edgedefault='directed'><node id='a'/>\n<edge source='a' target='a'/>\n"
         "<edge source='a' target='a' directed='false'/></graph></graphml>",
         "Die GraphML-Datei enthält gerichtete und ungerichtete Kanten: die Kante in Zeile 2 ist gerichtet, die in "
         "Zeile 3 nicht. Graphen liest nur Graphen, deren Kanten alle gerichtet oder alle ungerichtet sind."},
        {"GraphML undirected with a directed edge",
         "<graphml><graph><node id='a'/>\n<edge source='a' target='a'/>\n<edge source='a' target='a' "
         "directed=' TRUE '/></graph></graphml>",
         "Die GraphML-Datei enthält gerichtete und ungerichtete Kanten: die Kante in Zeile 3 ist gerichtet, die in "
         "Zeile 2 nicht. Graphen liest nur Graphen, deren Kanten alle gerichtet oder alle ungerichtet sind."},
        {"11 nodes", "graph { a; b; c; d; e; f; g; h; i; j; k }",
         "Der Graph in der Datei hat 11 Knoten, erlaubt sind höchstens 10."},
        {"101 edges", Kette(101), "Der Graph in der Datei hat 101 Kanten, erlaubt sind höchstens 100."},
        {"a subgraph", "graph { subgraph cluster { a } }",
         "Die DOT-Datei enthält in Zeile 1 einen Teilgraphen (subgraph oder { … }); Graphen liest nur Graphen ohne "
         "Verschachtelung."},
        {"a group of nodes", "graph { a -- { b c } }",
         "Die DOT-Datei enthält in Zeile 1 einen Teilgraphen (subgraph oder { … }); Graphen liest nur Graphen ohne "
         "Verschachtelung."},
        {"a graph in a node", "<graphml><graph><node id='a'><graph/></node></graph></graphml>",
         "Die GraphML-Datei enthält in Zeile 1 einen Graphen in einem Knoten oder einer Kante; Graphen liest nur Graphen "
         "ohne Verschachtelung."},
        {"a hyperedge", "<graphml><graph><node id='a'/><hyperedge/></graph></graphml>",
         "Die GraphML-Datei enthält in Zeile 1 eine Hyperkante, die mehr als zwei Knoten verbinden kann; Graphen liest nur "
         "Kanten zwischen zwei Knoten."},
        {"a weight with a fraction", "graph {\n a -- b [label=\"3.5\"] }",
         "Die Kante von „a“ nach „b“ in Zeile 2 der Datei hat das Gewicht „3.5“; ein Gewicht ist eine ganze Zahl von "
         "-2147483648 bis 2147483647."},
        {"a weight beyond 32 bits", "<graphml><key id='w' attr.name='weight'/><graph><node id='a'/><node id='b'/>"
                                    "<edge source='b' target='a'><data key='w'>2147483648</data></edge></graph></graphml>",
         "Die Kante von „b“ nach „a“ in Zeile 1 der Datei hat das Gewicht „2147483648“; ein Gewicht ist eine ganze Zahl "
         "von -2147483648 bis 2147483647."},
        {"a word as weight", "graph { a -- b [weight=schwer] }",
         "Die Kante von „a“ nach „b“ in Zeile 1 der Datei hat das Gewicht „schwer“; ein Gewicht ist eine ganze Zahl von "
         "-2147483648 bis 2147483647."},
        {"a weight wider than a line", "graph { a -- b [label=\"-1000000000\"]; }",
         "„-1000000000“ ist kein gültiges Gewicht der Kante von „a“ nach „b“ in Zeile 1 der Datei: es hat höchstens 10 "
         "Zeichen."},
        {"the least weight", "<graphml><key id='w' attr.name='weight'/><graph><node id='a'/><node id='b'/>\n"
                             "<edge source='a' target='b'><data key='w'>-2147483648.0</data></edge></graph></graphml>",
         "„-2147483648“ ist kein gültiges Gewicht der Kante von „a“ nach „b“ in Zeile 2 der Datei: es hat höchstens 10 "
         "Zeichen."},
        {"two graphs", "graph { a }\ngraph { b }",
         "In der DOT-Datei folgt nach dem Graphen in Zeile 2 noch mehr; Graphen liest aus einer Datei nur einen Graphen."},
        {"an edge to no node", "<graphml><graph><node id='a'/><edge source='a' target='z'/></graph></graphml>",
         "Die Kante in Zeile 1 der GraphML-Datei nennt den Knoten „z“, den die Datei nicht hat."},
        // Lines counted through comments, text, values and CDATA; a value's
        // line end is a blank.
        {"an edge to no node further down",
         "<graphml>\n<!-- a\nb -->\n<graph>\n<node id='a\nb'/>Text\nmehr\n<![CDATA[x\ny]]>\n"
         "<edge source='a b' target='z'/></graph></graphml>",
         "Die Kante in Zeile 10 der GraphML-Datei nennt den Knoten „z“, den die Datei nicht hat."},
        {"other XML", "<svg/>", "Die Datei ist XML, aber keine GraphML-Datei: ihr oberstes Element heißt „svg“, nicht „graphml“."},
        {"XML cut off", "<graphml><graph>", "Die GraphML-Datei lässt sich in Zeile 1 nicht lesen: die Datei endet, bevor "
                                            "<graph> geschlossen ist."},
        {"a wrong end", "<graphml>\n</graph>", "Die GraphML-Datei lässt sich in Zeile 2 nicht lesen: </graph> schließt kein "
                                               "offenes <graph>, offen ist <graphml>."},
        {"an unknown entity", "<graphml>&e;</graphml>", "Die GraphML-Datei lässt sich in Zeile 1 nicht lesen: „&e;“ ist keine "
                                                        "Entität, die XML ohne Deklaration kennt."},
        {"DOT cut off", "graph { a -- ", "Die DOT-Datei lässt sich in Zeile 1 nicht lesen: erwartet wird ein Knoten nach "
                                        "„--“, doch die Datei endet."},
        {"a string that does not end", "graph {\n \"a }", "Die DOT-Datei lässt sich in Zeile 2 nicht lesen: eine "
                                                         "Zeichenkette in \"…\" endet nicht."},
        {"UTF-16", std::string("\xFF\xFE<\0g\0", 6), "Die GraphML-Datei ist in UTF-16 geschrieben; Graphen liest sie in UTF-8."},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Fehler(f.datei), f.meldung) << f.name;
}

// A long label or default is copied into each of its edges: the readers
// keep no more of it than the weight needs, and the graph, or the message,
// is what the whole text gives.
TEST(Austausch, KeepsOfALongWeightWhatItNeeds)
{
    // Far longer than any weight or quotation, so a reader that stored the text as it stands would
    // break the size bound below.
    const std::string nullen(5000, '0');
    const std::string leer(5000, ' ');
    const std::string x39(39, 'x');
    // Forty characters but eighty bytes in UTF-8: the limit of a quotation counts characters, and
    // cutting by bytes would shorten this text.
    const std::string ae40 = [] {
        std::string t;
        for (int i = 0; i < 40; ++i)
            t += "ä";
        return t;
    }();
    const struct {
        const char* name;
        // Spliced as it is into a quoted DOT string and into XML, so a new case must not hold a
        // quotation mark, a backslash, an ampersand or a less-than sign.
        std::string gewicht;
        // Quotations stop after 40 characters and end in an ellipsis if something was cut. "7."
        // takes two of the 40 and leaves 38 zeros; 39 times x leaves room for the a alone. Exactly
        // 40 characters get no ellipsis. The broken sequence \xE2\x80 counts as one character and
        // is shown as the replacement character, whose UTF-8 bytes are \xEF\xBF\xBD.
        std::string ergebnis; // the edge lines, else the quote of the message
    } faelle[] = {
        {"blanks around", leer + "7" + leer, "ab,7 bc,7"},
        {"leading zeros", "-" + nullen + "12", "ab,-12 bc,-12"},
        {"a real number", "-7." + nullen, "ab,-7 bc,-7"},
        {"only blanks", leer, "ab,1 bc,1"},
        {"the widest that fits", "-" + nullen + "999999999.0", "ab,-999999999 bc,-999999999"},
        {"zeros then a digit", "7." + nullen + "1", "„7." + std::string(38, '0') + "…“"},
        {"too many digits", std::string(5000, '7'), "„" + std::string(40, '7') + "…“"},
        {"a word", x39 + "ab" + leer, "„" + x39 + "a…“"},
        {"40 characters", ae40, "„" + ae40 + "“"},
        {"more than 40 characters", ae40 + "ä", "„" + ae40 + "…“"},
        {"a broken character at the cut", x39 + "\xE2\x80" + nullen, "„" + x39 + "\xEF\xBF\xBD…“"},
    };
    const std::string kanten = "Die Kante von „a“ nach „b“ in Zeile 1 der Datei hat das Gewicht ";
    const std::string rest = "; ein Gewicht ist eine ganze Zahl von -2147483648 bis 2147483647.";
    for (const auto& f : faelle) {
        const std::string graphml = "<graphml><key id='w' for='edge' attr.name='weight'><default>" + f.gewicht
                                    + "</default></key><graph><node id='a'/><node id='b'/><node id='c'/>"
                                      "<edge source='a' target='b'/><edge source='b' target='c'/></graph></graphml>";
        const std::string dots[] = {"graph { edge [label=\"" + f.gewicht + "\"]; a -- b; b -- c }",
                                    "graph { a -- b -- c [weight=\"" + f.gewicht + "\"] }"};
        // The readers are called directly, because the stored text is gone once LiesEingabe has
        // turned it into a number or a message.
        const TFremdgraph gelesen[] = {LiesDot(dots[0]), LiesDot(dots[1]), LiesGraphml(graphml)};
        for (const TFremdgraph& F : gelesen) {
            ASSERT_EQ(F.Kanten.size(), 2u) << f.name;
            for (const TFremdkante& k : F.Kanten) {
                ASSERT_TRUE(k.Gewicht) << f.name;
                // A number needs at most 11 characters, a sign and ten digits as in -2147483648. A
                // text to be quoted may take 40 characters of up to four UTF-8 bytes and three
                // bytes more, 163 in all.
                EXPECT_LE(k.Gewicht->size(), f.ergebnis.starts_with("ab,") ? 11u : 40u * 4 + 3) << f.name;
            }
        }
        for (const std::string& datei : {dots[0], dots[1], graphml}) {
            if (f.ergebnis.starts_with("ab,"))
                EXPECT_EQ(Liste(LiesEingabe(datei).Graph), "a b c | " + f.ergebnis) << f.name;
            else
                EXPECT_EQ(Fehler(datei), kanten + f.ergebnis + rest) << f.name;
        }
    }
}

// Defaults of the keys, read once for each kind of element, give what the
// element's own data does not: by the key's name, the first key by id where
// two share one, for the kind named or for all.
TEST(Graphml, GivesTheKeysDefaultsWhereAnElementHasNoData)
{
    // Key k2 stands before k1 in the file, so the result tells order by id from order of
    // appearance. Its name is written Weight and must still count as the same name. The default 9
    // belongs to nodes and must not reach an edge.
    const std::string graphml =
        "<graphml><key id='k2' for='edge' attr.name='Weight'><default>5</default></key>"
        "<key id='k1' for='edge' attr.name='weight'><default>4</default></key>"
        "<key id='n' for='node' attr.name='weight'><default>9</default></key>"
        "<key id='g' for='all' attr.name='gewicht'><default>8</default></key>"
        "<key id='x' for='node' attr.name='x'><default>100</default></key>"
        "<key id='y' for='all' attr.name='y'><default>200</default></key>"
        "<key id='p' for='node' attr.name='platzhalter'><default>false</default></key>"
        "<key id='c' for='edge' attr.name='kopie'><default>false</default></key>"
        "<graph><node id='a'/><node id='b'><data key='x'>300</data></node><node id='c'><data key='p'>true</data></node>"
        "<edge source='a' target='b'/><edge source='b' target='a'><data key='k2'>3</data></edge>"
        "<edge source='a' target='a'><data key='k1'>2</data><data key='k2'>6</data></edge>"
        "<edge source='a' target='c'><data key='c'>1</data></edge></graph></graphml>";
    const TFremdgraph F = LiesGraphml(graphml);
    ASSERT_EQ(F.Knoten.size(), 3u);
    // Both coordinates are defaults, x from a key for nodes and y from a key for all. The next
    // node has an x of its own and takes just y from the default.
    EXPECT_EQ(F.Knoten[0].Ort, (TPunkt{100, 200}));
    EXPECT_EQ(F.Knoten[1].Ort, (TPunkt{300, 200}));
    EXPECT_TRUE(F.Knoten[2].Platzhalter);
    EXPECT_FALSE(F.Knoten[0].Platzhalter);
    ASSERT_EQ(F.Kanten.size(), 4u);
    // Without data of its own the edge gets the 4 of k1 and not the 5 of k2.
    EXPECT_EQ(F.Kanten[0].Gewicht, "4");
    // Own data goes before defaults, even if it belongs to the later key: k2 gives 3 although k1
    // has a default of 4.
    EXPECT_EQ(F.Kanten[1].Gewicht, "3");
    // With data for both keys, k1 decides again: 2, not 6.
    EXPECT_EQ(F.Kanten[2].Gewicht, "2");
    EXPECT_FALSE(F.Kanten[0].Kopie);
    // The value 1 counts as true, as the word true does for the placeholder above.
    EXPECT_TRUE(F.Kanten[3].Kopie);
}

TEST(Austausch, NestsAndCountsWithinBounds)
{
    // None of the 300 elements is closed, so the file is also cut off. The message about the depth
    // must come first, which shows that the reader stops at the bound and not at the end of the
    // file.
    std::string tief = "<graphml>";
    for (int i = 0; i < 300; ++i)
        tief += "<a>";
    EXPECT_EQ(Fehler(tief), "Die GraphML-Datei lässt sich in Zeile 1 nicht lesen: die Elemente sind tiefer als 256 "
                            "ineinander geschachtelt.");
    std::string knoten = "graph {";
    // Runs up to and including the bound, so it writes one node too many. The message then says
    // "at least", unlike the exact 11 in the table of refusals.
    for (std::size_t i = 0; i <= HoechstensFremdknoten; ++i)
        knoten += " n" + std::to_string(i) + ";";
    EXPECT_EQ(Fehler(knoten + "}"), "Der Graph in der Datei hat mindestens 211 Knoten, erlaubt sind höchstens 10.");
}

// Places of other programs fill the square's margin as a whole; Graphen's
// own stay where they are.
TEST(Austausch, FitsForeignPlacesIntoTheSquare)
{
    const TEingelesen eigen = LiesEingabe("graph { a [pos=\"35,465\"]; b [pos=\"465,35\"] }");
    ASSERT_TRUE(eigen.Orte);
    // DOT places are doubled and y is turned over: 35 * 2 = 70 and 1000 - 465 * 2 = 70.
    EXPECT_EQ(eigen.Orte->Ort(1, 2), (TPunkt{70, 70}));
    EXPECT_EQ(eigen.Orte->Ort(2, 2), (TPunkt{930, 930}));

    // yEd's boxes from their top left, 100 wide across.
    const TEingelesen yed = LiesEingabe(
        "<graphml xmlns:y='http://www.yworks.com/xml/graphml'><key id='d6' for='node' yfiles.type='nodegraphics'/>"
        "<graph><node id='n0'><data key='d6'><y:ShapeNode><y:Geometry x='-10' y='0' width='20' height='20'/>"
        "<y:NodeLabel>A</y:NodeLabel></y:ShapeNode></data></node>"
        "<node id='n1'><data key='d6'><y:ShapeNode><y:Geometry x='90' y='50' width='20' height='20'/></y:ShapeNode>"
        "</data></node><node id='n2'/></graph></graphml>");
    ASSERT_TRUE(yed.Orte);
    // The places are the centres of the boxes: (-10 + 10, 0 + 10) = (0, 10) and (90 + 10, 50 + 10)
    // = (100, 60). The width of 100 is stretched to the 860 units between 70 and 930, a factor of
    // 8.6. The height of 50 takes the same factor and becomes 430, centred on 500, hence 285 and
    // 715.
    EXPECT_EQ(yed.Orte->Ort(1, 3), (TPunkt{70, 285}));
    EXPECT_EQ(yed.Orte->Ort(2, 3), (TPunkt{930, 715}));
    // The third node has no geometry. It stays without a place instead of being put at some
    // default spot, and it does not affect the fitting of the other two.
    EXPECT_FALSE(yed.Orte->Gesetzt(3));
    // Its identifiers n0, n1, n2 give the first free of their characters.
    EXPECT_EQ(Liste(yed.Graph), "N n 2 |");

    // Without a single place in the file there is no arrangement at all, rather than an empty one.
    EXPECT_FALSE(LiesEingabe("graph { a -- b }").Orte);
}

TEST(Austausch, OpensAGraphFileFromTheDiskAsBeforeWhateverItsSize)
{
    TempFolder ordner;
    // A graph file with places and a long tail of blank lines.
    std::string datei = FileBytes(DefaultGraph());
    TAnordnung A;
    A.Setze(1, {200, 300});
    for (const std::string& zeile : Ortsblock(DefaultGraph(), A))
        datei += zeile + "\r\n";
    // Makes the file larger than the bound for foreign formats. That bound must not apply to graph
    // files, which are to open at any size.
    datei += std::string(HoechsteFremdgroesse + 10, '\n');
    WriteFile(ordner / "gross.txt", datei);
    const TEingelesen gross = LadeEingabe(ordner / "gross.txt");
    // The general way of opening must give the same graph as the loader for graph files alone.
    EXPECT_EQ(gross.Graph, LadeGraphdatei(ordner / "gross.txt").Graph);
    ASSERT_TRUE(gross.Orte);
    EXPECT_EQ(gross.Orte->Ort(1, 6), (TPunkt{200, 300}));
    // Blank lines before the count too, so that the graph and its places
    // stand beyond the bytes that tell the file's kind.
    WriteFile(ordner / "spaet.txt", std::string(HoechsteFremdgroesse + 10, '\n') + datei);
    const TEingelesen spaet = LadeEingabe(ordner / "spaet.txt");
    EXPECT_EQ(spaet.Graph, DefaultGraph());
    ASSERT_TRUE(spaet.Orte);
    EXPECT_EQ(spaet.Orte->Ort(1, 6), (TPunkt{200, 300}));

    WriteFile(ordner / "k.gv", "graph { a -- b [label=4] }");
    EXPECT_EQ(Liste(LadeEingabe(ordner / "k.gv").Graph), "a b | ab,4");
    // The blanks alone reach the bound, so the text around them takes the file past it. The
    // content is valid DOT, which leaves the size as the reason for refusing it.
    WriteFile(ordner / "gross.gv", "graph {" + std::string(HoechsteFremdgroesse, ' ') + "}");
    // Caught by hand because the wording matters, and EXPECT_THROW would check the type alone.
    // Reading without an error is reported by the line after the call.
    try {
        LadeEingabe(ordner / "gross.gv");
        ADD_FAILURE() << "read";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message, "Die Datei ist größer als 4 MiB; so viel braucht kein Graph mit höchstens 10 Knoten und "
                             "100 Kanten.");
    }
    // A missing file is an error of input and output with its own type, not a complaint about the
    // format.
    EXPECT_THROW(LadeEingabe(ordner / "fehlt.gv"), rtl::EInOutError);
}

// Directed graphs go out as digraph and edgedefault="directed", and come
// back directed with every arc the same way round.
TEST(Austausch, ADirectedGraphComesBackDirected)
{
    for (int nummer = 0; nummer < 100; ++nummer) {
        TGraph G = ErzeugterGraph(nummer, nummer % 2 == 0);
        // Weights too wide for an edge line would be refused when read back. They are replaced
        // here, as the refusal itself is tested with the undirected graphs.
        for (std::int32_t k = 1; k <= G.KantenAnzahl; ++k)
            if (rtl::IntToStr(G.Kanten[k].Gewicht).size() > GewichtLaenge)
                G.Kanten[k].Gewicht = 7;
        // Has to be set before the drawing and the files are made, since these are built from the
        // graph as it is at that moment.
        G.Gerichtet = true;
        const TZeichnung Z = ZeichnungAus(G, TAnordnung{}, THervorhebung{});
        const std::string dot = Dotdatei(G, Z);
        const std::string xml = Graphmldatei(G, Z);
        EXPECT_TRUE(Enthaelt(dot, "\ndigraph {\n"));
        // Looks for the undirected edge sign between two quoted identifiers, so dashes elsewhere
        // in the file do not count.
        EXPECT_FALSE(Enthaelt(dot, "\" -- \""));
        EXPECT_TRUE(Enthaelt(xml, "<graph id=\"G\" edgedefault=\"directed\">"));
        for (const std::string& datei : {dot, xml}) {
            const TEingelesen E = LiesEingabe(datei);
            // The edge lines name the start before the end, so an arc that was turned round would
            // show here.
            ASSERT_EQ(Liste(E.Graph), Liste(G)) << nummer << "\n" << datei;
            EXPECT_TRUE(E.Graph.Gerichtet) << nummer;
        }
    }
}

TEST(Austausch, ReadsTheKindOfAForeignGraph)
{
    // A strict digraph merges only edges that run the same way: the second a -> b gives its 5 to
    // the first, while b -> a stays. A strict graph merges both ways. In GraphML the edges decide
    // if there are any, so a graph declared undirected whose edges are all directed is read as
    // directed. With no edges edgedefault decides, in any case of letters, and without it the
    // graph is undirected. The value 'ja' is neither true nor false and leaves the edge with the
    // default.
    const struct {
        const char* name;
        std::string datei;
        bool gerichtet;
        const char* liste;
    } faelle[] = {
        {"digraph", "digraph { a -> b -> c [label=2]; c -> a }", true, "a b c | ab,2 bc,2 ca,1"},
        {"strict digraph keeps both ways", "strict digraph { a -> b; b -> a; a -> b [label=5] }", true, "a b | ab,5 ba,1"},
        {"strict graph joins both ways", "strict graph { a -- b; b -- a [label=5] }", false, "a b | ab,5"},
        {"graph", "graph { a -- b }", false, "a b | ab,1"},
        {"GraphML directed", "<graphml><graph edgedefault='directed'><node id='a'/><node id='b'/>"
                             "<edge source='b' target='a'/></graph></graphml>", true, "a b | ba,1"},
        {"GraphML every edge directed", "<graphml><graph edgedefault='undirected'><node id='a'/><node id='b'/>"
                                        "<edge source='b' target='a' directed='true'/></graph></graphml>", true, "a b | ba,1"},
        {"GraphML every edge undirected", "<graphml><graph edgedefault='directed'><node id='a'/><node id='b'/>"
                                          "<edge source='b' target='a' directed='false'/></graph></graphml>", false, "a b | ba,1"},
        {"GraphML directed without edges", "<graphml><graph edgedefault='DIRECTED'><node id='a'/></graph></graphml>", true, "a |"},
        {"GraphML without edgedefault", "<graphml><graph><node id='a'/><node id='b'/><edge source='a' target='b'/>"
                                        "</graph></graphml>", false, "a b | ab,1"},
        {"GraphML other directed value", "<graphml><graph><node id='a'/><node id='b'/>"
                                         "<edge source='a' target='b' directed='ja'/></graph></graphml>", false, "a b | ab,1"},
    };
    for (const auto& f : faelle) {
        // Adds the name of the case to a failure of either comparison below.
        SCOPED_TRACE(f.name);
        const TEingelesen E = LiesEingabe(f.datei);
        EXPECT_EQ(E.Graph.Gerichtet, f.gerichtet);
        EXPECT_EQ(Liste(E.Graph), f.liste);
    }
}

} // namespace
