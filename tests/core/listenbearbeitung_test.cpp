/*
 * Runs single edits on a pair of node and edge lists and compares the outcome with lists or
 * messages written out by hand. An edit takes the lists as they are and returns a TBearbeitung:
 * the lists afterwards, the line changes that lead there, a message, and an error if it refused.
 * Accepted edits and refusals have a table and a parameterised test each, and both tables hold the
 * edit as a function, so one test body serves all kinds. Line numbers given to the edits and named
 * in their messages count from 1.
 */
#include "graph/modell/Listenbearbeitung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Bearbeite = std::function<TBearbeitung(const TListen&)>;

// A case's words as the name of its test.
template <class T>
std::string Testname(const testing::TestParamInfo<T>& info)
{
    std::string name;
    // GoogleTest allows only letters, digits and underscores here and wants each name once per
    // suite, so two cases must not differ in punctuation alone: „a loop“ becomes a_loop, and
    // „a-loop“ would clash with it. The cast is needed because isalnum is undefined for a negative
    // char.
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

struct Fall {
    const char* name;
    TListen vorher;
    Bearbeite bearbeite;
    TListen nachher;
    // Compared even when left empty, so a case without it states that the edit succeeds without a
    // message.
    std::string meldung = {};
};

// Lines the edits must leave as they are: a long node line, a blank as the
// separator, a line that does not read, an empty line, a name beyond ASCII.
const TListen Gemischt{{"A  Anfang", "Ä", "", "C"}, {"AB,1", "ÄA 3", "AX,x", "CC,2", "", "AC,1234567890xyz"}};

// The same lines as arcs, with a name of three UTF-8 bytes at the end.
TListen Gerichtet(TListen l)
{
    // Changes the function's own copy; the lists passed in keep their setting.
    l.Gerichtet = true;
    return l;
}
const TListen Pfeile = Gerichtet({Gemischt.Knoten, {"AB,1", "ÄA 3", "AX,x", "CC,2", "", "AC,1234567890xyz", "€Ä;-7"}});

const Fall Faelle[] = {
    {"a new node takes the first name no node or edge gives",
     {{"A", "C"}, {"AB,1"}}, NeuerKnoten, {{"A", "C", "D"}, {"AB,1"}}},
    {"a new node after lines that do not read",
     Gemischt, NeuerKnoten, {{"A  Anfang", "Ä", "", "C", "D"}, Gemischt.Kanten}},
    {"lower case after Z",
     {{"A", "B", "C", "D", "E", "F", "G", "H", "I"},
      {"JK,1", "LM,1", "NO,1", "PQ,1", "RS,1", "TU,1", "VW,1", "XY,1", "ZZ,1"}},
     NeuerKnoten,
     {{"A", "B", "C", "D", "E", "F", "G", "H", "I", "a"},
      {"JK,1", "LM,1", "NO,1", "PQ,1", "RS,1", "TU,1", "VW,1", "XY,1", "ZZ,1"}}},
    {"a placeholder made a node", {{"A"}, {"AB,1"}}, [](const TListen& l) { return MacheKnoten(l, 'B'); },
     {{"A", "B"}, {"AB,1"}}},
    {"a new edge in UTF-8 for an ANSI name", Gemischt, [](const TListen& l) { return NeueKante(l, 'A', '\xC4'); },
     {Gemischt.Knoten, {"AB,1", "ÄA 3", "AX,x", "CC,2", "", "AC,1234567890xyz", "AÄ,1"}}},
    {"a loop", {{"A"}, {}}, [](const TListen& l) { return NeueKante(l, 'A', 'A'); }, {{"A"}, {"AA,1"}}},
    {"a weight keeps its separator", Gemischt, [](const TListen& l) { return AendereGewicht(l, 2, "-17"); },
     {Gemischt.Knoten, {"AB,1", "ÄA -17", "AX,x", "CC,2", "", "AC,1234567890xyz"}}},
    {"a weight drops what its field did not read", Gemischt, [](const TListen& l) { return AendereGewicht(l, 6, "5"); },
     {Gemischt.Knoten, {"AB,1", "ÄA 3", "AX,x", "CC,2", "", "AC,5"}}},
    {"a weight in hexadecimal as the commands read it", {{"A"}, {"AB,1"}},
     [](const TListen& l) { return AendereGewicht(l, 1, "$1F"); }, {{"A"}, {"AB,$1F"}}},
    {"a rename changes the edges that read, in their places", Gemischt,
     [](const TListen& l) { return BenenneUm(l, 1, "Q"); },
     {{"Q  Anfang", "Ä", "", "C"}, {"QB,1", "ÄQ 3", "AX,x", "CC,2", "", "QC,1234567890xyz"}}},
    {"a rename to a name beyond ASCII", Gemischt, [](const TListen& l) { return BenenneUm(l, 4, "€"); },
     {{"A  Anfang", "Ä", "", "€"}, {"AB,1", "ÄA 3", "AX,x", "€€,2", "", "A€,1234567890xyz"}}},
    {"a loop renamed at both ends", {{"A", "B"}, {"AA,1", "BA,2"}}, [](const TListen& l) { return BenenneUm(l, 1, "z"); },
     {{"z", "B"}, {"zz,1", "Bz,2"}}},
    {"a name given twice leaves the edges with the other node", {{"A", "A"}, {"AB,1"}},
     [](const TListen& l) { return BenenneUm(l, 2, "Q"); }, {{"A", "Q"}, {"AB,1"}}},
    {"the same name again changes nothing", Gemischt, [](const TListen& l) { return BenenneUm(l, 1, "A"); }, Gemischt},
    {"an edge goes", Gemischt, [](const TListen& l) { return EntferneKante(l, 4); },
     {Gemischt.Knoten, {"AB,1", "ÄA 3", "AX,x", "", "AC,1234567890xyz"}}, "Entfernt: Zeile 4 der Liste der Kanten."},
    {"a node goes with the edges that read and name it", Gemischt, [](const TListen& l) { return EntferneKnoten(l, 1); },
     {{"Ä", "", "C"}, {"AX,x", "CC,2", ""}},
     "Entfernt: Zeile 1 der Liste der Knoten und die Zeilen 1, 2 und 6 der Liste der Kanten."},
    {"a node with one edge", {{"A", "B", "C"}, {"AB,1", "BC,2"}}, [](const TListen& l) { return EntferneKnoten(l, 3); },
     {{"A", "B"}, {"AB,1"}}, "Entfernt: Zeile 3 der Liste der Knoten und Zeile 2 der Liste der Kanten."},
    {"a node whose name another line gives goes alone", {{"A", "B", "A"}, {"AB,1"}},
     [](const TListen& l) { return EntferneKnoten(l, 3); }, {{"A", "B"}, {"AB,1"}},
     "Entfernt: Zeile 3 der Liste der Knoten."},
    {"an arc turns round, what follows its weight kept", Pfeile, [](const TListen& l) { return KehreUm(l, 6); },
     Gerichtet({Gemischt.Knoten, {"AB,1", "ÄA 3", "AX,x", "CC,2", "", "CA,1234567890xyz", "€Ä;-7"}}),
     "Umgekehrt: Zeile 6 der Liste der Kanten ist jetzt „CA“."},
    {"an arc from a name beyond ASCII", Pfeile, [](const TListen& l) { return KehreUm(l, 2); },
     Gerichtet({Gemischt.Knoten, {"AB,1", "AÄ 3", "AX,x", "CC,2", "", "AC,1234567890xyz", "€Ä;-7"}}),
     "Umgekehrt: Zeile 2 der Liste der Kanten ist jetzt „AÄ“."},
    {"an arc between two names of several bytes, its separator kept", Pfeile,
     [](const TListen& l) { return KehreUm(l, 7); },
     Gerichtet({Gemischt.Knoten, {"AB,1", "ÄA 3", "AX,x", "CC,2", "", "AC,1234567890xyz", "Ä€;-7"}}),
     "Umgekehrt: Zeile 7 der Liste der Kanten ist jetzt „Ä€“."},
    {"a loop turned round stays", Pfeile, [](const TListen& l) { return KehreUm(l, 4); }, Pfeile},
    {"an arc turned round twice is the line it was", Pfeile,
     [](const TListen& l) { return KehreUm(KehreUm(l, 7).Nachher, 7); }, Pfeile,
     "Umgekehrt: Zeile 7 der Liste der Kanten ist jetzt „€Ä“."},
};

// Holds no state of its own; each test gets one row of Faelle through GetParam.
class Edits : public testing::TestWithParam<Fall> {};

TEST_P(Edits, ChangeTheirLinesAndNoOther)
{
    const Fall& f = GetParam();
    // The edit gets its lists by const reference, so f.vorher is still the starting point when the
    // changes are applied to it below.
    const TBearbeitung b = f.bearbeite(f.vorher);
    // Ends the test on a refusal and prints its reason, since the comparisons that follow mean
    // something only for an accepted edit.
    ASSERT_FALSE(b.Abgelehnt()) << b.Fehler;
    EXPECT_EQ(b.Nachher, f.nachher);
    // The changes, made one by one as the window makes them, give the same lists.
    EXPECT_EQ(Angewandt(f.vorher, b.Aenderungen), f.nachher);
    EXPECT_EQ(b.Meldung, f.meldung);
}

INSTANTIATE_TEST_SUITE_P(Listenbearbeitung, Edits, testing::ValuesIn(Faelle),
                         Testname<Fall>);

TEST(Listenbearbeitung, ANewEdgeNamesItsLine)
{
    EXPECT_EQ(NeueKante(Gemischt, 'C', 'A').NeueKante, 7);
    EXPECT_EQ(NeuerKnoten(Gemischt).NeueKante, 0);
}

// The counterpart of Fall for edits that must fail. Its name member has to keep that name and
// type, because Testname reads it from either struct.
struct Ablehnung {
    const char* name;
    TListen vorher;
    Bearbeite bearbeite;
    std::string grund;
};

// Fills the lists to a given length to reach their limits: Voll(10, 0) gives the nodes A to J,
// Voll(2, 100) the nodes A and B and a hundred times AB,1, as repeated edges count line by line.
// Beyond 26 nodes the names would no longer be letters.
TListen Voll(std::size_t knoten, std::size_t kanten)
{
    TListen l;
    for (std::size_t i = 0; i < knoten; ++i)
        l.Knoten.push_back(std::string(1, static_cast<char>('A' + i)));
    l.Kanten.assign(kanten, "AB,1");
    return l;
}

const Ablehnung Ablehnungen[] = {
    {"a new node beyond ten lines", Voll(10, 0), NeuerKnoten,
     "Mehr als 10 Knoten haben keinen Platz, es wurde nichts geändert."},
    // The commands count lines, also those that do not read.
    {"ten lines with an empty one", {{"A", "B", "C", "D", "E", "F", "G", "H", "I", ""}, {}}, NeuerKnoten,
     "Mehr als 10 Knoten haben keinen Platz, es wurde nichts geändert."},
    {"a placeholder beyond ten lines", Voll(10, 0), [](const TListen& l) { return MacheKnoten(l, 'X'); },
     "Mehr als 10 Knoten haben keinen Platz, es wurde nichts geändert."},
    {"a new edge beyond a hundred lines", Voll(2, 100), [](const TListen& l) { return NeueKante(l, 'A', 'B'); },
     "Mehr als 100 Kanten haben keinen Platz, es wurde nichts geändert."},
    {"no free name",
     {{"A"},
      {"BC,1", "DE,1", "FG,1", "HI,1", "JK,1", "LM,1", "NO,1", "PQ,1", "RS,1", "TU,1", "VW,1", "XY,1", "Za,1", "bc,1",
       "de,1", "fg,1", "hi,1", "jk,1", "lm,1", "no,1", "pq,1", "rs,1", "tu,1", "vw,1", "xy,1", "zz,1"}},
     NeuerKnoten, "Alle Namen von A bis Z und von a bis z sind vergeben, es wurde nichts geändert."},
    {"a node that exists", {{"A"}, {}}, [](const TListen& l) { return MacheKnoten(l, 'A'); },
     "Den Knoten „A“ gibt es schon."},
    {"a weight with a comma", Gemischt, [](const TListen& l) { return AendereGewicht(l, 1, "1,5"); },
     "„1,5“ ist kein gültiges Gewicht: das Gewicht muss eine ganze Zahl sein, ohne Komma."},
    {"a weight of letters", Gemischt, [](const TListen& l) { return AendereGewicht(l, 1, "zehn"); },
     "„zehn“ ist kein gültiges Gewicht: das Gewicht muss eine ganze Zahl sein, „z“ ist keine Ziffer."},
    {"a weight beyond 32 bits", Gemischt, [](const TListen& l) { return AendereGewicht(l, 1, "9999999999"); },
     "„9999999999“ ist kein gültiges Gewicht: das Gewicht muss zwischen -2147483648 und 2147483647 liegen."},
    {"a weight longer than its field", Gemischt, [](const TListen& l) { return AendereGewicht(l, 1, "00000000001"); },
     "„00000000001“ ist kein gültiges Gewicht: es hat höchstens 10 Zeichen."},
    {"a weight with a blank after it", Gemischt, [](const TListen& l) { return AendereGewicht(l, 1, "4 "); },
     "„4 “ ist kein gültiges Gewicht: das Gewicht muss eine ganze Zahl sein, ohne Leerzeichen danach."},
    {"no weight", Gemischt, [](const TListen& l) { return AendereGewicht(l, 1, "  "); }, "Das Gewicht fehlt."},
    {"a weight the code page lacks", Gemischt, [](const TListen& l) { return AendereGewicht(l, 1, "✓"); },
     "Das Zeichen „✓“ lässt sich nicht als 8-Bit-Zeichen (Windows-1252) speichern."},
    {"the weight of a line that does not read", Gemischt, [](const TListen& l) { return AendereGewicht(l, 3, "1"); },
     "Zeile 3 der Liste der Kanten nennt keine Kante."},
    {"a name in use by a node", Gemischt, [](const TListen& l) { return BenenneUm(l, 1, "C"); },
     "Den Namen „C“ gibt es im Graphen schon."},
    {"a name in use by an edge only", Gemischt, [](const TListen& l) { return BenenneUm(l, 1, "B"); },
     "Den Namen „B“ gibt es im Graphen schon."},
    {"no name", Gemischt, [](const TListen& l) { return BenenneUm(l, 1, ""); }, "Der neue Name fehlt."},
    {"two characters", Gemischt, [](const TListen& l) { return BenenneUm(l, 1, "Qu"); },
     "Ein Knotenname ist genau ein Zeichen."},
    {"a blank", Gemischt, [](const TListen& l) { return BenenneUm(l, 1, " "); },
     "Ein Leerzeichen oder Steuerzeichen taugt nicht als Knotenname."},
    {"a tab", Gemischt, [](const TListen& l) { return BenenneUm(l, 1, "\t"); },
     "Ein Leerzeichen oder Steuerzeichen taugt nicht als Knotenname."},
    {"a name the code page lacks", Gemischt, [](const TListen& l) { return BenenneUm(l, 1, "Ω"); },
     "Das Zeichen „Ω“ lässt sich nicht als 8-Bit-Zeichen (Windows-1252) speichern."},
    {"an empty node line", Gemischt, [](const TListen& l) { return BenenneUm(l, 3, "Q"); },
     "Zeile 3 der Liste der Knoten nennt keinen Knoten."},
    {"removing a line beyond the list", Gemischt, [](const TListen& l) { return EntferneKnoten(l, 9); },
     "Zeile 9 der Liste der Knoten nennt keinen Knoten."},
    {"removing an edge line that does not read", Gemischt, [](const TListen& l) { return EntferneKante(l, 5); },
     "Zeile 5 der Liste der Kanten nennt keine Kante."},
    {"turning an edge of an undirected graph round", Gemischt, [](const TListen& l) { return KehreUm(l, 1); },
     "Nur in einem gerichteten Graphen hat eine Kante eine Richtung."},
    {"turning a line round that does not read", Pfeile, [](const TListen& l) { return KehreUm(l, 3); },
     "Zeile 3 der Liste der Kanten nennt keine Kante."},
    {"turning a line round beyond the list", Pfeile, [](const TListen& l) { return KehreUm(l, 8); },
     "Zeile 8 der Liste der Kanten nennt keine Kante."},
    {"turning line 0 round", Pfeile, [](const TListen& l) { return KehreUm(l, 0); },
     "Zeile 0 der Liste der Kanten nennt keine Kante."},
};

class Refusals : public testing::TestWithParam<Ablehnung> {};

TEST_P(Refusals, ChangeNothingAndSayWhy)
{
    const Ablehnung& f = GetParam();
    const TBearbeitung b = f.bearbeite(f.vorher);
    // The whole sentence is compared, so a refusal on some other ground fails the case.
    EXPECT_EQ(b.Fehler, f.grund);
    // A caller that applies the changes without looking at the error must still leave its lists as
    // they are.
    EXPECT_TRUE(b.Aenderungen.empty());
}

INSTANTIATE_TEST_SUITE_P(Listenbearbeitung, Refusals, testing::ValuesIn(Ablehnungen),
                         Testname<Ablehnung>);

TEST(Listenbearbeitung, ChangesNamingNoLineChangeNothing)
{
    const TListen l{{"A"}, {"AB,1"}};
    using TArt = TZeilenaenderung::TArt;
    EXPECT_EQ(Angewandt(l, {{TListe::Kanten, TArt::Entferne, 2, {}}, {TListe::Knoten, TArt::Ersetze, 0, "X"}}), l);
}

} // namespace
