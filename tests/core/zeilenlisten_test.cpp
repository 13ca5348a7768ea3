/*
 * Checks how two lists of text lines, one for nodes and one for edges, become a graph, and how
 * pasted text is limited before it enters such a list. GraphAusZeilen and GraphAusListen are
 * strict and throw on an error, while LiesListen skips what it cannot read, keeps the rest and
 * returns findings beside the graph. PruefeEinfuegen has one form for the number of lines and one
 * for the length of a line. Small helpers turn exceptions into strings, so that tables of cases
 * can compare exact messages. The last test ties the strict and the lenient reading together over
 * generated lists.
 */
#include "TestGraphs.h"

#include "graph/modell/Zeilenlisten.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Turns the outcome into text so that a case fits on one line: the message when the lists are
// refused, a fixed phrase when they are accepted. An exception that does not derive from
// rtl::Exception passes through and fails the test. Details are not looked at here; the
// GraphAusListen tests compare them.
std::string ErrorOf(const Zeilen& nodes, const Zeilen& edges)
{
    try {
        GraphAusZeilen(nodes, edges);
    } catch (const rtl::Exception& e) {
        return e.Message;
    }
    return "no error";
}

TEST(GraphAusZeilen, ReadsBothListsUpToTheirCapacities)
{
    // Only the first character of a node line is its name, so ten times "Node" gives ten nodes
    // called N.
    const Zeilen nodes(MaxKnoten, "Node");
    // The weight is cut after ten characters: the sign and nine digits of -000000003 fill them, so
    // the words behind are not read and the result is -3. The semicolon in third place only
    // separates.
    const Zeilen edges(MaxKanten, "NN;-000000003 and more");
    const TGraph G = GraphAusZeilen(nodes, edges);
    EXPECT_EQ(G.KnotenAnzahl, MaxKnoten);
    EXPECT_EQ(G.KantenAnzahl, MaxKanten);
    // Nodes and edges are counted from 1, so the last one stands at the index equal to the
    // capacity.
    EXPECT_EQ(G.Knoten[MaxKnoten], 'N');
    EXPECT_EQ(G.Kanten[MaxKanten], (TKante{'N', 'N', -3}));
}

TEST(GraphAusZeilen, RefusesWhatTheGraphCannotHold)
{
    const Zeilen node{"A"};
    const Zeilen edge{"AA,1"};
    // Each call breaks one rule while the other list is valid, so the message can have only one
    // cause. The parentheses in Zeilen(11, "A") matter: they build eleven equal lines, where
    // braces list the elements themselves.
    EXPECT_EQ(ErrorOf(Zeilen(11, "A"), edge), "Die Liste der Knoten hat 11 Zeilen, erlaubt sind höchstens 10.");
    EXPECT_EQ(ErrorOf(node, Zeilen(101, "AA,1")), "Die Liste der Kanten hat 101 Zeilen, erlaubt sind höchstens 100.");
    EXPECT_EQ(ErrorOf({"A", "", "C"}, edge), "Zeile 2 der Liste der Knoten ist leer.");
    EXPECT_EQ(ErrorOf(node, {"AA,1", "AA,2", ""}), "Zeile 3 der Liste der Kanten ist leer.");
    EXPECT_EQ(ErrorOf(node, {"AA,1", "AB,x"}), "'x' is not a valid integer value");
    // Nothing follows the two names, so the weight is the empty string and the message quotes
    // exactly that.
    EXPECT_EQ(ErrorOf(node, {"AB"}), "'' is not a valid integer value");
}

// The message and its explanation when a paste is refused; empty when not.
std::string Einfuegefehler(TListe liste, std::int64_t vorher, std::int64_t nachher)
{
    try {
        PruefeEinfuegen(liste, vorher, nachher);
    } catch (const rtl::Exception& e) {
        // The line break joins both parts, so that one comparison covers the short message and its
        // explanation.
        return e.Message + "\n" + e.Details;
    }
    return {};
}

// Pasting may bring up to ten times the lines a graph uses; more is refused
// with the limit named, but never a paste that leaves the list no longer.
TEST(PruefeEinfuegen, RefusesAPasteFarBeyondTheListsCapacity)
{
    EXPECT_EQ(Einfuegegrenze(TListe::Knoten), 10 * MaxKnoten);
    EXPECT_EQ(Einfuegegrenze(TListe::Kanten), 10 * MaxKanten);
    // vorher and nachher are the line counts of the list before and after the paste. With a limit
    // of 1000 for edges, 1001 is refused, yet going from 5000 to 1200 is accepted because the list
    // shrinks; 5000 to 5001 grows above the limit and is refused.
    const struct {
        TListe liste;
        std::int64_t vorher, nachher;
        bool abgelehnt;
    } faelle[] = {
        {TListe::Kanten, 1, 1000, false},    {TListe::Kanten, 1, 1001, true},     {TListe::Knoten, 6, 100, false},
        {TListe::Knoten, 6, 101, true},      {TListe::Kanten, 5000, 5000, false}, {TListe::Kanten, 5000, 1200, false},
        {TListe::Kanten, 5000, 5001, true},
    };
    // An empty string means the paste went in, so emptiness must be the opposite of abgelehnt. The
    // two counts are printed to identify the row.
    for (const auto& f : faelle)
        EXPECT_EQ(Einfuegefehler(f.liste, f.vorher, f.nachher).empty(), !f.abgelehnt) << f.vorher << " " << f.nachher;

    // The message gives the line count after the paste, 250009, and not the number of lines
    // pasted.
    EXPECT_EQ(Einfuegefehler(TListe::Kanten, 10, 250009),
              "Der eingefügte Text ist zu lang für die Liste der Kanten: Sie hätte danach 250009 Zeilen, beim Einfügen "
              "sind höchstens 1000 erlaubt.\nEin Graph hat höchstens 100 Kanten; beim Einfügen nimmt die Liste das "
              "Zehnfache an Zeilen auf. Sie bleibt, wie sie war.");
    EXPECT_EQ(Einfuegefehler(TListe::Knoten, 0, 101),
              "Der eingefügte Text ist zu lang für die Liste der Knoten: Sie hätte danach 101 Zeilen, beim Einfügen "
              "sind höchstens 100 erlaubt.\nEin Graph hat höchstens 10 Knoten; beim Einfügen nimmt die Liste das "
              "Zehnfache an Zeilen auf. Sie bleibt, wie sie war.");
}

// The message and its explanation when text pasted at stelle is refused for
// a line too long; empty when not.
std::string Zeilenfehler(TListe liste, const TEinfuegestelle& stelle, const std::string& text)
{
    try {
        // This form needs the place and the text itself, since the length of a line depends on
        // what stands beside the paste.
        PruefeEinfuegen(liste, stelle, text);
    } catch (const rtl::Exception& e) {
        return e.Message + "\n" + e.Details;
    }
    return {};
}

// A pasted line may make a line of the list a thousand characters long, with
// what stands on it before and after the paste; longer is refused, naming
// the line, unless the paste leaves no line longer than one it replaces.
TEST(PruefeEinfuegen, RefusesALineFarBeyondWhatALineCanUse)
{
    // x(n) builds a line of n one-byte characters, so the lengths in the table can be read and
    // added as plain numbers.
    const auto x = [](std::size_t n) { return std::string(n, 'x'); };
    const std::string ae = "\xC3\x84", zeilentrenner = "\xE2\x80\xA8", absatztrenner = "\xE2\x80\xA9";
    // A thousand characters of two bytes each make 2000 bytes, which must still pass a limit of
    // 1000; counting bytes would refuse them.
    std::string tausendAe;
    for (int i = 0; i < 1000; ++i)
        tausendAe += ae;
    // vor and nach are what stays on the line on either side of the paste, ersetzt is the
    // selection it takes the place of. The first pasted line gains vor and the last gains nach:
    // "AB,", 996 characters and "7" make 1000 and go in, one more is refused. In the last row the
    // replaced lines are A, one of 2000 characters and B, so a new line of 1200 is accepted
    // although it exceeds 1000.
    const struct {
        const char* name;
        std::string vor, ersetzt, nach, text;
        std::int64_t zeile; // the line named, 0 when the paste goes in
    } faelle[] = {
        {"exactly at the limit", "", "", "", x(1000), 0},
        {"one over", "", "", "", x(1001), 1},
        {"counted in characters, not bytes", "", "", "", tausendAe, 0},
        {"one character over, in characters", "", "", "", tausendAe + ae, 1},
        {"a long line in the middle", "", "", "", "A\n" + x(1001) + "\nB", 2},
        {"a long last line after CR LF", "", "", "", "A\r\nB\r\n" + x(1001), 3},
        {"after a lone CR", "", "", "", "A\r" + x(1001), 2},
        {"after the line separator", "", "", "", "A" + zeilentrenner + x(1001), 2},
        {"after the paragraph separator", "", "", "", "A" + absatztrenner + x(1001), 2},
        {"short lines only", "", "", "", "A\nB\r\n" + x(1000) + "\n" + x(1000) + "\n", 0},
        {"joining the text before", "AB,", "", "", x(997), 0},
        {"joining the text before, one over", "AB,", "", "", x(998), 1},
        {"joining the text after", "", "", "7", x(1000), 1},
        {"joining both", "AB,", "", "7", x(996), 0},
        {"joining both, one over", "AB,", "", "7", x(997), 1},
        {"the text after joins the last pasted line", "", "", x(999), x(5000) + "\nA", 1},
        {"the text after, one over", "", "", x(999), "A\nAB", 2},
        {"the text before joins only the first line", x(999), "", "", "A\n" + x(1000), 0},
        {"what the selection held does not count", "", x(5000), "", x(1000), 0},
        {"no longer than the line it replaces", "", x(1500), "", x(1500), 0},
        {"longer than the line it replaces", "", x(1500), "", x(1501), 1},
        {"no longer than one of the lines it replaces", "A", "\n" + x(2000) + "\nB", "", "B\n" + x(1200), 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string fehler = Zeilenfehler(TListe::Kanten, {7, f.vor, f.ersetzt, f.nach}, f.text);
        if (f.zeile == 0)
            EXPECT_EQ(fehler, "");
        else
            EXPECT_NE(fehler.find(": Ihre Zeile " + std::to_string(6 + f.zeile) + " hätte danach "), std::string::npos)
                << fehler;
    }

    EXPECT_EQ(Zeilenfehler(TListe::Kanten, {3, "AB,", "1", ""}, "1\n" + x(100000) + "\n"),
              "Der eingefügte Text ist zu lang für die Liste der Kanten: Ihre Zeile 4 hätte danach 100000 Zeichen, "
              "beim Einfügen sind höchstens 1000 in einer Zeile erlaubt.\nEine Zeile der Liste der Kanten nennt eine "
              "Kante mit zwei Knotennamen, einem Trennzeichen und einem Gewicht; eine so lange Zeile gehört zu keinem "
              "Graphen und machte die Liste träge. Die Liste bleibt, wie sie war.");
    // The B behind the paste counts as well: 1000 + 1 = 1001.
    EXPECT_EQ(Zeilenfehler(TListe::Knoten, {1, "", "", "B"}, x(1000)),
              "Der eingefügte Text ist zu lang für die Liste der Knoten: Ihre Zeile 1 hätte danach 1001 Zeichen, "
              "beim Einfügen sind höchstens 1000 in einer Zeile erlaubt.\nEine Zeile der Liste der Knoten nennt einen "
              "Knoten mit ihrem ersten Zeichen; eine so lange Zeile gehört zu keinem Graphen und machte die Liste "
              "träge. Die Liste bleibt, wie sie war.");
}

TEST(GraphAusZeilen, AWeightErrorIsAConversionError)
{
    // The type is what matters here, not the text: a handler for rtl::EConvertError would miss a
    // weight error thrown as a plain rtl::Exception.
    EXPECT_THROW(GraphAusZeilen({"A"}, {"AB,1e3"}), rtl::EConvertError);
}

TEST(Zeilen, WriteTheGraphInItsWrittenForm)
{
    // Reading accepts forms that writing does not give back: a name line of several characters, a
    // semicolon, a blank before the digits and $10 as hexadecimal for 16. Written out, a node is
    // one character and an edge has a comma and a decimal weight.
    const TGraph G = GraphAusZeilen({"Alpha", "B"}, {"AB; 7", "BA,-2", "AA,$10"});
    EXPECT_EQ(KnotenZeilen(G), (Zeilen{"A", "B"}));
    EXPECT_EQ(KantenZeilen(G), (Zeilen{"AB,7", "BA,-2", "AA,16"}));
    EXPECT_TRUE(KnotenZeilen(TGraph{}).empty());
    EXPECT_TRUE(KantenZeilen(TGraph{}).empty());
}

} // namespace

namespace {

// Where the commands' reading stops, as the window needs it to show the line.
TEST(GraphAusListen, ErrorsNameTheirLine)
{
    // stelle is the list and the line, counted from 1, where reading stops; konvertierung says
    // whether the exception must also be an rtl::EConvertError. For a list that is too long the
    // place is the first line without room, here 101.
    const struct {
        const char* name;
        Zeilen knoten, kanten;
        TListenstelle stelle;
        bool konvertierung;
    } faelle[] = {
        {"a weight", {"A"}, {"AB,1", "AB,1 "}, {TListe::Kanten, 2}, true},
        {"an empty node line", {"A", "", "B"}, {}, {TListe::Knoten, 2}, false},
        {"too many edges", {"A"}, Zeilen(101, "AA,1"), {TListe::Kanten, 101}, false},
        {"a character outside the code page", {"A"}, {"AB,1", "A\xC4\x81,1"}, {TListe::Kanten, 2}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        try {
            GraphAusListen(f.knoten, f.kanten);
            // Reached only when the lists are accepted; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const rtl::Exception& e) {
            // The thrown object has to be an rtl::Exception and a TListenstelle at once. The cast
            // looks at its dynamic type and gives null when it carries no place, so the assertion
            // must come before the pointer is read.
            const auto* stelle = dynamic_cast<const TListenstelle*>(&e);
            ASSERT_NE(stelle, nullptr);
            EXPECT_EQ(*stelle, f.stelle);
            EXPECT_EQ(dynamic_cast<const rtl::EConvertError*>(&e) != nullptr, f.konvertierung);
        }
    }
}

// Below the runtime's message: the line, and what is wrong with it.
TEST(GraphAusListen, SaysWhereTheErrorIsAndWhatALineMustLookLike)
{
    const std::string ganzeZahl = " – das Gewicht muss eine ganze Zahl sein";
    // meldung is the short message, details the explanation in terms of the line. Positions in an
    // edge line are fixed: in "AB1" the 1 stands where the separator belongs, and in "B,4" the
    // comma is taken for the second name and the 4 for the separator. Both leave an empty weight
    // and so the same message; only details tells the causes apart.
    const struct {
        Zeilen knoten, kanten;
        std::string meldung, details;
    } faelle[] = {
        {{"A"}, {"AB,1", "AC,2", "AB,1 "}, "'1 ' is not a valid integer value",
         "Zeile 3 der Liste der Kanten: „AB,1 “" + ganzeZahl + ", ohne Leerzeichen danach."},
        {{"A"}, {"AB,x"}, "'x' is not a valid integer value",
         "Zeile 1 der Liste der Kanten: „AB,x“" + ganzeZahl + ", „x“ ist keine Ziffer."},
        {{"A"}, {"AB,1e3"}, "'1e3' is not a valid integer value",
         "Zeile 1 der Liste der Kanten: „AB,1e3“" + ganzeZahl + ", „e“ ist keine Ziffer."},
        {{"A"}, {"AB,\xc3\xa4"}, "'\xc3\xa4' is not a valid integer value",
         "Zeile 1 der Liste der Kanten: „AB,\xc3\xa4“" + ganzeZahl + ", „\xc3\xa4“ ist keine Ziffer."},
        {{"A"}, {"AB,1,5"}, "'1,5' is not a valid integer value",
         "Zeile 1 der Liste der Kanten: „AB,1,5“" + ganzeZahl + ", ohne Komma."},
        {{"A"}, {"AB,1.5"}, "'1.5' is not a valid integer value",
         "Zeile 1 der Liste der Kanten: „AB,1.5“" + ganzeZahl + ", ohne Punkt."},
        {{"A"}, {"AB,1 2"}, "'1 2' is not a valid integer value",
         "Zeile 1 der Liste der Kanten: „AB,1 2“" + ganzeZahl + ", ohne Leerzeichen darin."},
        {{"A"}, {"AB,\t5"}, "'\t5' is not a valid integer value",
         "Zeile 1 der Liste der Kanten: „AB,\t5“" + ganzeZahl + ", ohne Tabulator."},
        {{"A"}, {"AB,-"}, "'-' is not a valid integer value",
         "Zeile 1 der Liste der Kanten: „AB,-“ – nach „-“ fehlen die Ziffern des Gewichts."},
        {{"A"}, {"AB,0x "}, "'0x ' is not a valid integer value",
         "Zeile 1 der Liste der Kanten: „AB,0x “ – nach „0x“ fehlen die Ziffern des Gewichts."},
        {{"A"}, {"AB,9999999999"}, "'9999999999' is not a valid integer value",
         "Zeile 1 der Liste der Kanten: „AB,9999999999“ – das Gewicht muss zwischen -2147483648 und 2147483647 "
         "liegen."},
        {{"A"}, {"AB,  "}, "'  ' is not a valid integer value",
         "Zeile 1 der Liste der Kanten: „AB,  “ – nach dem Trennzeichen stehen nur Leerzeichen, das Gewicht fehlt, "
         "etwa „AB,1“."},
        {{"A"}, {"AB"}, "'' is not a valid integer value",
         "Zeile 1 der Liste der Kanten: „AB“ – nach den beiden Knotennamen und einem Trennzeichen fehlt das "
         "Gewicht, etwa „AB,1“."},
        {{"A"}, {"AB1"}, "'' is not a valid integer value",
         "Zeile 1 der Liste der Kanten: „AB1“ – zwischen den Knotennamen und dem Gewicht fehlt das Trennzeichen, "
         "etwa „AB,1“."},
        // One node name: the second is missing, not the weight or the separator.
        {{"A"}, {"A"}, "'' is not a valid integer value",
         "Zeile 1 der Liste der Kanten: „A“ – der zweite Knotenname fehlt: eine Kante braucht zwei Knotennamen, ein "
         "Trennzeichen und ein Gewicht, etwa „AB,1“."},
        {{"B"}, {"B,4"}, "'' is not a valid integer value",
         "Zeile 1 der Liste der Kanten: „B,4“ – der zweite Knotenname fehlt: eine Kante braucht zwei Knotennamen, ein "
         "Trennzeichen und ein Gewicht, etwa „AB,1“."},
        {{"B"}, {"B;"}, "'' is not a valid integer value",
         "Zeile 1 der Liste der Kanten: „B;“ – der zweite Knotenname fehlt: eine Kante braucht zwei Knotennamen, ein "
         "Trennzeichen und ein Gewicht, etwa „AB,1“."},
        {{"A", "", "B"}, {}, "Zeile 2 der Liste der Knoten ist leer.",
         "Jede Zeile der Liste der Knoten nennt mit ihrem ersten Zeichen einen Knoten; eine leere Zeile nennt "
         "keinen."},
        {{"A"}, {"AB,1", ""}, "Zeile 2 der Liste der Kanten ist leer.",
         "Jede Zeile der Liste der Kanten nennt eine Kante, etwa „AB,1“; eine leere Zeile nennt keine."},
        {Zeilen(11, "A"), {}, "Die Liste der Knoten hat 11 Zeilen, erlaubt sind höchstens 10.",
         "Zeile 11 und die Zeilen danach haben im Graphen keinen Platz mehr."},
        {{"A"}, Zeilen(101, "AA,1"), "Die Liste der Kanten hat 101 Zeilen, erlaubt sind höchstens 100.",
         "Zeile 101 und die Zeilen danach haben im Graphen keinen Platz mehr."},
        // The message itself names line and character.
        {{"A\xC4\x81"}, {}, "Zeile 1 der Liste der Knoten enthält das Zeichen „\xC4\x81“ (U+0101), das sich nicht "
                            "als 8-Bit-Zeichen (Windows-1252) speichern lässt.", ""},
    };
    for (const auto& f : faelle) {
        // Several rows share the message about an empty weight; for those, the details printed on
        // a failure show which row it was.
        SCOPED_TRACE(f.meldung);
        try {
            GraphAusListen(f.knoten, f.kanten);
            ADD_FAILURE() << "no error";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message, f.meldung);
            EXPECT_EQ(e.Details, f.details);
        }
    }
}

// Keeps only the wording, in the order of the findings, so comparing the vectors also checks that
// order and that nothing extra was reported.
std::vector<std::string> Texte(const TListenlesung& L)
{
    std::vector<std::string> texte;
    for (const TBefund& b : L.Befunde)
        texte.push_back(b.Text);
    return texte;
}

TEST(LiesListen, NamesEveryLineItSkipsOrReadsOtherwiseThanItLooks)
{
    const struct {
        const char* name;
        Zeilen knoten, kanten;
        std::vector<std::string> befunde;
    } faelle[] = {
        {"the default graph", {"A", "B", "C", "D", "E", "F"}, {"AB,1", "AC,2", "BC,5", "BC,6"}, {}},
        {"a weight", {"A", "B"}, {"AB,1", "AB,x", "AB"},
         {"Zeile 2 der Liste der Kanten: „x“ ist kein gültiges Gewicht",
          "Zeile 3 der Liste der Kanten: „AB“ hat kein Gewicht"}},
        {"one node name", {"A", "B"}, {"B,4", "A", "B,"},
         {"Zeile 1 der Liste der Kanten: „B,4“ nennt nur einen Knoten, der zweite Knotenname fehlt",
          "Zeile 2 der Liste der Kanten: „A“ nennt nur einen Knoten, der zweite Knotenname fehlt",
          "Zeile 3 der Liste der Kanten: „B,“ nennt nur einen Knoten, der zweite Knotenname fehlt"}},
        {"empty lines", {"A", "", "B"}, {"", "AB,1"},
         {"Zeile 2 der Liste der Knoten ist leer", "Zeile 1 der Liste der Kanten ist leer"}},
        {"a node line of several characters, a name twice", {"Alpha", "B", "A"}, {},
         {"Zeile 1 der Liste der Knoten: nur „A“ ist der Name, „lpha“ wird nicht gelesen",
          "Zeile 3 der Liste der Knoten: den Namen „A“ hat schon Zeile 1, beide Knoten haben dieselben Kanten"}},
        {"unknown nodes", {"A", "B"}, {"AX,1", "ab,1", "XX,1"},
         {"Zeile 1 der Liste der Kanten: den Knoten „X“ gibt es in der Liste der Knoten nicht, die Kante zählt für "
          "keinen Knoten",
          "Zeile 2 der Liste der Kanten: die Knoten „a“ und „b“ gibt es in der Liste der Knoten nicht, die Kante "
          "zählt für keinen Knoten",
          "Zeile 3 der Liste der Kanten: den Knoten „X“ gibt es in der Liste der Knoten nicht, die Kante zählt für "
          "keinen Knoten"}},
        {"weights that are no edge for some", {"A", "B"}, {"AB,0", "AB,-2", "AB,1073741823"},
         {"Zeile 1 der Liste der Kanten: das Gewicht 0 zählt nur für Dijkstra und den Eulerkreis als Kante",
          "Zeile 2 der Liste der Kanten: das Gewicht -2 ist negativ und zählt nur für den Eulerkreis als Kante",
          "Zeile 3 der Liste der Kanten: das Gewicht 1073741823 steht in der Matrix für „keine Kante“, nur der "
          "Eulerkreis nimmt sie"}},
        {"a weight cut after ten characters", {"A", "B"}, {"AB,10000000005"},
         {"Zeile 1 der Liste der Kanten: nur „1000000000“ ist das Gewicht, „5“ wird nicht gelesen"}},
        {"a character outside the code page", {"A", "\xC4\x81"}, {},
         {"Zeile 2 der Liste der Knoten: das Zeichen „\xC4\x81“ lässt sich nicht als 8-Bit-Zeichen speichern"}},
        {"more nodes than there is room for", Zeilen(12, "A"), {},
         {"Zeile 2 der Liste der Knoten: den Namen „A“ hat schon Zeile 1, beide Knoten haben dieselben Kanten",
          "Zeile 3 der Liste der Knoten: den Namen „A“ hat schon Zeile 1, beide Knoten haben dieselben Kanten",
          "Zeile 4 der Liste der Knoten: den Namen „A“ hat schon Zeile 1, beide Knoten haben dieselben Kanten",
          "Zeile 5 der Liste der Knoten: den Namen „A“ hat schon Zeile 1, beide Knoten haben dieselben Kanten",
          "Zeile 6 der Liste der Knoten: den Namen „A“ hat schon Zeile 1, beide Knoten haben dieselben Kanten",
          "Zeile 7 der Liste der Knoten: den Namen „A“ hat schon Zeile 1, beide Knoten haben dieselben Kanten",
          "Zeile 8 der Liste der Knoten: den Namen „A“ hat schon Zeile 1, beide Knoten haben dieselben Kanten",
          "Zeile 9 der Liste der Knoten: den Namen „A“ hat schon Zeile 1, beide Knoten haben dieselben Kanten",
          "Zeile 10 der Liste der Knoten: den Namen „A“ hat schon Zeile 1, beide Knoten haben dieselben Kanten",
          "Zeile 11 der Liste der Knoten: mehr als 10 Knoten haben keinen Platz, ab hier wird nichts gelesen"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Texte(LiesListen(f.knoten, f.kanten)), f.befunde);
    }
}

TEST(LiesListen, SkipsWhatItCannotReadAndKeepsTheRest)
{
    const TListenlesung L = LiesListen({"A", "", "B", "C"}, {"AB,1", "AB,x", "BC,3"});
    EXPECT_TRUE(L.HatFehler());
    ASSERT_EQ(L.G.KnotenAnzahl, 3);
    EXPECT_EQ(L.G.Knoten[3], 'C');
    // KnotenZeile and KantenZeile lead from an entry of the graph back to its line. After a
    // skipped line the two numbers differ, so an index into the graph must not be used as a line
    // number.
    EXPECT_EQ(L.KnotenZeile[3], 4);
    ASSERT_EQ(L.G.KantenAnzahl, 2);
    EXPECT_EQ(L.G.Kanten[2], (TKante{'B', 'C', 3}));
    EXPECT_EQ(L.KantenZeile[2], 3);
}

// A line of one to three parts: names, separators, digits, blanks, a byte the
// code page lacks, and sometimes nothing at all.
std::string ErzeugteZeile(Zufall& z)
{
    // Joined at random, these parts give lines that are almost right, such as AB,$F, next to ones
    // with a missing name, a weight of more than ten characters or a byte \xFF, which is not valid
    // UTF-8.
    static const std::string teile[] = {"A", "B", "x", ",", ";", " ", "1", "-", "0", "$F", "12345678901",
                                        "1073741823", "\xC4\x81", "\xFF", ""};
    std::string zeile;
    // The result of Bis serves as an index into teile, so it has to lie between 0 and one below
    // its argument. By the same rule z.Bis(6) gives at most five parts, and a draw of 0 gives an
    // empty line.
    for (int n = z.Bis(6); n > 0; --n)
        zeile += teile[z.Bis(static_cast<int>(std::size(teile)))];
    return zeile;
}

// Both readings come from the same rules: where the commands accept the
// lists, the lenient reading gives the same graph and no error; every line
// the lenient reading takes reads alone the same way for the commands, and
// every line it skips for an error, the commands refuse too.
TEST(LiesListen, AgreesWithTheCommandsReadingOnGeneratedLists)
{
    // Fixed seeds let every run draw from the same starting points, and the traced seed is enough
    // to repeat a failing case.
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        SCOPED_TRACE(seed);
        Zufall z(seed);
        // By the bound of Bis there are up to 12 node lines, more than the 10 a graph holds, so
        // overfull lists occur too; the edges, at most 7, stay far below their 100. Sizes and
        // lines draw from the same generator, so changing the order of the draws changes the lists
        // that belong to a seed.
        Zeilen knoten(static_cast<std::size_t>(z.Bis(13))), kanten(static_cast<std::size_t>(z.Bis(8)));
        for (std::string& zeile : knoten)
            zeile = ErzeugteZeile(z);
        for (std::string& zeile : kanten)
            zeile = ErzeugteZeile(z);
        const TListenlesung L = LiesListen(knoten, kanten);

        bool angenommen = true;
        // Declared outside the try block because it is compared below; angenommen guards that use,
        // as a refusal leaves nothing assigned here.
        TGraph streng;
        try {
            streng = GraphAusListen(knoten, kanten);
        } catch (const rtl::Exception&) {
            angenommen = false;
        }
        // Holds in both directions: a strict refusal needs a lenient error, and the other way
        // round. Findings that are no errors, such as an unknown node in an edge, may therefore
        // occur in accepted lists.
        ASSERT_EQ(angenommen, !L.HatFehler());
        if (angenommen) {
            ASSERT_EQ(L.G.KnotenAnzahl, streng.KnotenAnzahl);
            ASSERT_EQ(L.G.KantenAnzahl, streng.KantenAnzahl);
            ASSERT_EQ(L.G.Knoten, streng.Knoten);
            ASSERT_EQ(L.G.Kanten, streng.Kanten);
        }
        // Line numbers count from 1 and the vectors from 0, hence the - 1. Read alone, the line
        // yields the first node, so index 1 is compared with index i of the full reading.
        for (int i = 1; i <= L.G.KnotenAnzahl; ++i)
            ASSERT_EQ(GraphAusListen({knoten[static_cast<std::size_t>(L.KnotenZeile[i] - 1)]}, {}).Knoten[1], L.G.Knoten[i]);
        // The node list can stay empty because an edge naming unknown nodes is not refused; its
        // line can be read by itself.
        for (int k = 1; k <= L.G.KantenAnzahl; ++k)
            ASSERT_EQ(GraphAusListen({}, {kanten[static_cast<std::size_t>(L.KantenZeile[k] - 1)]}).Kanten[1], L.G.Kanten[k]);
        for (const TBefund& b : L.Befunde) {
            // A finding that is no error does not make the strict reading refuse, so there is
            // nothing to expect from it here. Zuviel is left out because it concerns the number of
            // lines: read alone, the same line has room and may well be valid.
            if (!b.IstFehler() || b.Art == TBefundart::Zuviel)
                continue;
            const std::string& zeile = (b.Stelle.Liste == TListe::Knoten ? knoten : kanten)[static_cast<std::size_t>(b.Stelle.Zeile - 1)];
            const Zeilen allein{zeile};
            // The line goes back into the kind of list it came from while the other list is empty,
            // so the exception can only be caused by this line.
            EXPECT_THROW(b.Stelle.Liste == TListe::Knoten ? GraphAusListen(allein, {}) : GraphAusListen({}, allein),
                         rtl::Exception);
        }
    }
}

} // namespace
