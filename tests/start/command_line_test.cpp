/*
 * Feeds argument lists to ReadCommandLine and compares the StartRequest that comes back, without
 * opening a window or writing a file. Two tables drive the tests: one for the file name, help,
 * version and unknown options, the other for exercise sheets, single tasks and question pools. A
 * request either carries on, with a file name or an exercise in it, or ends with an exit code and
 * a text. The tables hold just the first line of such a text; the usage notes that follow it are
 * searched for separately. A last test compares the help with the command names that the reader
 * accepts.
 */
#include "ui/start/CommandLine.h"
#include "graph/konstruktion/Konstruktion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// One row of the first table: the arguments and what the request must hold after reading them. The
// rows are filled by position, so a new member belongs at the end, or every row has to change.
struct Case {
    const char* name;
    // The views do not own their text. The rows use string literals, which live as long as the
    // program; a view of a temporary std::string would dangle by the time the loop reads it.
    std::vector<std::string_view> args;
    // Empty when the program should carry on, 0 after help or version, 2 after a refusal.
    std::optional<int> exitCode;
    std::string fileName;
    // The first line printed to standard output and to standard error.
    std::string out, err;
};

std::string FirstLine(const std::string& text)
{
    // Without a line break find gives npos, and substr then returns the whole text; an empty text
    // stays empty. A row can therefore expect "" to say that nothing was printed.
    return text.substr(0, text.find('\n'));
}

TEST(CommandLine, ReadsAFileAndTheOptions)
{
    // After "--" an argument is a name even if it looks like an option, and a lone "-" is a name
    // as well. Rows that end with an exit code expect an empty file name, even where graph.txt
    // came before the option, so a name read earlier must not remain in the request. For
    // "-platform xcb" the message is about the option, not about xcb as a file.
    const Case cases[] = {
        {"no arguments", {}, std::nullopt, "", "", ""},
        {"a file", {"graph.txt"}, std::nullopt, "graph.txt", "", ""},
        // Whether the file exists is the window's to find out, with its error box.
        {"a file that does not exist", {"/fehlt/graph.txt"}, std::nullopt, "/fehlt/graph.txt", "", ""},
        {"a lone dash is a name", {"-"}, std::nullopt, "-", "", ""},
        {"a name after --", {"--", "--help"}, std::nullopt, "--help", "", ""},
        {"--help", {"--help"}, 0, "", "Aufruf: graphen [DATEI]", ""},
        {"-h, after a file", {"graph.txt", "-h"}, 0, "", "Aufruf: graphen [DATEI]", ""},
        {"--version", {"--version"}, 0, "", "graphen 1.0", ""},
        {"an unknown option", {"--farbe"}, 2, "", "", "graphen: unbekannte Option „--farbe“"},
        {"a short unknown option", {"graph.txt", "-x"}, 2, "", "", "graphen: unbekannte Option „-x“"},
        {"Qt's own options are not taken", {"-platform", "xcb"}, 2, "", "", "graphen: unbekannte Option „-platform“"},
        {"two files", {"a.txt", "b.txt"}, 2, "", "",
         "graphen: es lässt sich nur eine Datei öffnen, angegeben sind 2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StartRequest r = ReadCommandLine(c.args, "1.0");
        // Compares the optionals themselves, so a row with std::nullopt fails if any exit code is
        // set, 0 included.
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.fileName, c.fileName);
        EXPECT_EQ(FirstLine(r.out), c.out);
        EXPECT_EQ(FirstLine(r.err), c.err);
        // A refusal says how to call the program.
        if (r.exitCode == 2) {
            // The line break inside the text requires the two usage lines to follow each other
            // directly.
            EXPECT_NE(r.err.find("Aufruf: graphen [DATEI]\nMehr dazu mit „graphen --help“."), std::string::npos);
        }
    }
}

} // namespace

namespace {

// One row of the exercise table. It expects either a request and an empty err, or no request and
// the first line of the refusal.
struct ExerciseCase {
    const char* name;
    std::vector<std::string_view> args;
    // The request read; with exitCode 2 instead the first line of err.
    std::optional<TAufgabenauftrag> request;
    std::string err;
};

} // namespace

// The rows also fix which complaint wins. A wrong value is reported before a missing option:
// "--aufgabe tsp --stufe 3" lacks --seed and --ausgabe too, yet the message is about the level.
// The range of --anzahl depends on the kind of exercise, which may come later on the line: 20
// before --moodle is accepted, while 7 before --arbeitsblatt is refused with the sheet's range of
// 1 to 6. Upper and lower case count as the same, so "tsp" and "TSP" in one pool are a repeat.
TEST(CommandLine, ReadsTheExercisesAndRefusesWrongValues)
{
    // Built from Kurznamen, so a new command does not mean editing each message that lists them.
    const std::string allowed = "erlaubt sind: " + Kurznamen() + ".";
    // The requests are filled by position: sheet or not, commands, level, seed, count, output,
    // pool or not, versions, directed or not, construction tasks. Rows that stop early rely on the
    // defaults for the rest. Without --anzahl a sheet has one task per command. Each further task
    // takes the next seed, and the last may not pass 2147483647: 2147483642 with 6 tasks ends
    // exactly there, 2147483645 would go beyond. A pool counts per command, so 50 questions allow
    // seeds up to 2147483598, for two commands as for one.
    const ExerciseCase cases[] = {
        {"a sheet",
         {"--arbeitsblatt", "dijkstra,prim", "--stufe", "leicht", "--seed", "5", "--ausgabe", "blatt.pdf"},
         TAufgabenauftrag{true, {TBefehl::Dijkstra, TBefehl::Prim}, TStufe::Leicht, 5, 2, "blatt.pdf"}, ""},
        {"a sheet of more tasks, values after =",
         {"--seed=0", "--anzahl=6", "--ausgabe=b.pdf", "--stufe=SCHWER", "--arbeitsblatt=TSP"},
         TAufgabenauftrag{true, {TBefehl::TSP}, TStufe::Schwer, 0, 6, "b.pdf"}, ""},
        {"a task's file",
         {"--aufgabe", "breitensuche-queue", "--stufe", "mittel", "--seed", "2147483647", "--ausgabe", "-"},
         TAufgabenauftrag{false, {TBefehl::BreitensucheMitQueue}, TStufe::Mittel, 2147483647, 1, "-"}, ""},
        {"an unknown command", {"--arbeitsblatt", "dijkstra,bfs"}, std::nullopt,
         "graphen: unbekannter Befehl „bfs“; " + allowed},
        {"a command without tasks", {"--aufgabe", "adjazenzliste"}, std::nullopt,
         "graphen: unbekannter Befehl „adjazenzliste“; " + allowed},
        {"an empty command", {"--arbeitsblatt", "dijkstra,"}, std::nullopt,
         "graphen: in „dijkstra,“ fehlt ein Befehl; " + allowed},
        {"an unknown level", {"--aufgabe", "tsp", "--stufe", "3"}, std::nullopt,
         "graphen: unbekannte Stufe „3“; erlaubt sind: leicht, mittel, schwer."},
        {"a seed that is no number", {"--aufgabe", "tsp", "--seed", "zwölf"}, std::nullopt,
         "graphen: der Startwert „zw??lf“ ist keine ganze Zahl von 0 bis 2147483647."},
        {"a count out of range", {"--arbeitsblatt", "tsp", "--anzahl", "7"}, std::nullopt,
         "graphen: die Anzahl „7“ ist keine ganze Zahl von 1 bis 6."},
        {"a missing value", {"--arbeitsblatt", "tsp", "--stufe"}, std::nullopt,
         "graphen: nach --stufe fehlt eine Stufe: leicht, mittel, schwer."},
        {"a missing option", {"--arbeitsblatt", "tsp", "--stufe", "leicht", "--ausgabe", "b.pdf"}, std::nullopt,
         "graphen: es fehlt --seed N."},
        {"an empty file name", {"--aufgabe", "tsp", "--ausgabe", ""}, std::nullopt,
         "graphen: nach --ausgabe fehlt ein Dateiname."},
        {"an option twice", {"--aufgabe", "tsp", "--seed", "1", "--seed", "2"}, std::nullopt,
         "graphen: --seed ist zweimal angegeben."},
        {"both kinds", {"--aufgabe", "tsp", "--arbeitsblatt", "tsp"}, std::nullopt,
         "graphen: --arbeitsblatt und --aufgabe schließen einander aus."},
        {"a value without an exercise", {"--stufe", "leicht", "graph.txt"}, std::nullopt,
         "graphen: --stufe gehört zu --arbeitsblatt, --aufgabe oder --moodle."},
        {"a task of two commands",
         {"--aufgabe", "tsp,prim", "--stufe", "leicht", "--seed", "1", "--ausgabe", "a.txt"}, std::nullopt,
         "graphen: --aufgabe nimmt einen Befehl, angegeben sind 2."},
        {"a count for a task",
         {"--aufgabe", "tsp", "--stufe", "leicht", "--seed", "1", "--ausgabe", "a.txt", "--anzahl", "2"}, std::nullopt,
         "graphen: --anzahl gehört zu --arbeitsblatt oder --moodle."},
        {"seven commands",
         {"--arbeitsblatt", "tsp,tsp,tsp,tsp,tsp,tsp,tsp", "--stufe", "leicht", "--seed", "1", "--ausgabe", "b.pdf"},
         std::nullopt, "graphen: ein Arbeitsblatt hat höchstens 6 Aufgaben, angegeben sind 7 Befehle."},
        {"fewer tasks than commands",
         {"--arbeitsblatt", "tsp,prim", "--stufe", "leicht", "--seed", "1", "--ausgabe", "b.pdf", "--anzahl", "1"},
         std::nullopt, "graphen: --anzahl 1 ist kleiner als die Zahl der Befehle, 2."},
        {"a sheet whose last seed is the greatest",
         {"--arbeitsblatt", "tsp", "--stufe", "leicht", "--seed", "2147483642", "--anzahl", "6", "--ausgabe", "b.pdf"},
         TAufgabenauftrag{true, {TBefehl::TSP}, TStufe::Leicht, 2147483642, 6, "b.pdf"}, ""},
        {"a sheet whose seeds pass the greatest",
         {"--arbeitsblatt", "tsp", "--stufe", "leicht", "--seed", "2147483645", "--anzahl", "6", "--ausgabe", "b.pdf"},
         std::nullopt, "graphen: --seed 2147483645 mit 6 Aufgaben geht über den größten Startwert hinaus; erlaubt "
                       "sind 0 bis 2147483642."},
        {"a sheet of two commands at the greatest seed",
         {"--arbeitsblatt", "tsp,prim", "--stufe", "leicht", "--seed", "2147483647", "--ausgabe", "b.pdf"},
         std::nullopt, "graphen: --seed 2147483647 mit 2 Aufgaben geht über den größten Startwert hinaus; erlaubt "
                       "sind 0 bis 2147483646."},
        {"a file beside a sheet",
         {"graph.txt", "--arbeitsblatt", "tsp", "--stufe", "leicht", "--seed", "1", "--ausgabe", "b.pdf"},
         std::nullopt, "graphen: „graph.txt“: neben einer Übung öffnet das Programm keine Datei; was es schreibt, "
                       "nennt --ausgabe."},
        {"a value for an option without one", {"--help=ja"}, std::nullopt,
         "graphen: --help nimmt keinen Wert: „--help=ja“"},
        {"a directed task",
         {"--aufgabe", "tsp", "--gerichtet", "--stufe", "mittel", "--seed", "7", "--ausgabe", "a.txt"},
         TAufgabenauftrag{false, {TBefehl::TSP}, TStufe::Mittel, 7, 1, "a.txt", false, 1, true}, ""},
        {"a directed sheet, the option first",
         {"--gerichtet", "--arbeitsblatt", "dijkstra,tiefensuche", "--stufe", "leicht", "--seed", "5", "--ausgabe",
          "b.pdf"},
         TAufgabenauftrag{true, {TBefehl::Dijkstra, TBefehl::Tiefensuche}, TStufe::Leicht, 5, 2, "b.pdf", false, 1, true}, ""},
        {"a directed sheet with a command for undirected graphs only",
         {"--arbeitsblatt", "tsp,prim", "--stufe", "leicht", "--seed", "5", "--gerichtet", "--ausgabe", "b.pdf"},
         std::nullopt,
         "graphen: Zum Befehl „Prim“ gibt es keine Aufgaben auf gerichteten Graphen; die gibt es zu „Tiefensuche“, "
         "„Tiefensuche mit Stack“, „Breitensuche mit Queue“, „Hamilton“, „TSP“, „Dijkstra“, „Topologische "
         "Sortierung“, „Starke Zusammenhangskomponenten“, „Floyd“, „Warshall“."},
        {"directed twice", {"--aufgabe", "tsp", "--gerichtet", "--gerichtet"}, std::nullopt,
         "graphen: --gerichtet ist zweimal angegeben."},
        {"directed without an exercise", {"--gerichtet"}, std::nullopt,
         "graphen: --gerichtet gehört zu --arbeitsblatt, --aufgabe oder --moodle."},
        {"a directed pool", {"--moodle", "tsp", "--gerichtet", "--stufe", "leicht", "--seed", "1", "--anzahl", "2",
                             "--ausgabe", "f.xml"},
         std::nullopt, "graphen: --gerichtet gehört zu --arbeitsblatt oder --aufgabe."},
        {"directed with a value", {"--aufgabe", "tsp", "--gerichtet=ja"}, std::nullopt,
         "graphen: --gerichtet nimmt keinen Wert: „--gerichtet=ja“"},
        {"a sheet in versions",
         {"--arbeitsblatt", "tsp", "--fassungen", "4", "--stufe", "leicht", "--seed", "1", "--ausgabe", "b.pdf"},
         TAufgabenauftrag{true, {TBefehl::TSP}, TStufe::Leicht, 1, 1, "b.pdf", false, 4}, ""},
        {"too many versions", {"--arbeitsblatt", "tsp", "--fassungen", "5"}, std::nullopt,
         "graphen: die Zahl der Fassungen „5“ ist keine ganze Zahl von 1 bis 4."},
        {"versions of a task",
         {"--aufgabe", "tsp", "--fassungen", "2", "--stufe", "leicht", "--seed", "1", "--ausgabe", "a.txt"},
         std::nullopt, "graphen: --fassungen gehört zu --arbeitsblatt."},
        {"a pool for Moodle",
         {"--moodle", "dijkstra,tsp", "--stufe", "mittel", "--seed", "3", "--anzahl", "50", "--ausgabe", "f.xml"},
         TAufgabenauftrag{false, {TBefehl::Dijkstra, TBefehl::TSP}, TStufe::Mittel, 3, 50, "f.xml", true}, ""},
        {"a pool's count before the pool",
         {"--anzahl=20", "--seed=0", "--stufe=leicht", "--ausgabe=f.xml", "--moodle=prim"},
         TAufgabenauftrag{false, {TBefehl::Prim}, TStufe::Leicht, 0, 20, "f.xml", true}, ""},
        {"a pool whose last seed is the greatest",
         {"--moodle", "tsp", "--stufe", "leicht", "--seed", "2147483598", "--anzahl", "50", "--ausgabe", "f.xml"},
         TAufgabenauftrag{false, {TBefehl::TSP}, TStufe::Leicht, 2147483598, 50, "f.xml", true}, ""},
        {"a pool whose seeds pass the greatest",
         {"--moodle", "tsp,prim", "--stufe", "leicht", "--seed", "2147483599", "--anzahl", "50", "--ausgabe", "f.xml"},
         std::nullopt, "graphen: --seed 2147483599 mit 50 Fragen je Befehl geht über den größten Startwert hinaus; "
                       "erlaubt sind 0 bis 2147483598."},
        {"a pool's count out of range", {"--moodle", "tsp", "--anzahl", "51"}, std::nullopt,
         "graphen: die Anzahl „51“ ist keine ganze Zahl von 1 bis 50."},
        {"a pool without a count", {"--moodle", "tsp", "--stufe", "leicht", "--seed", "1", "--ausgabe", "f.xml"},
         std::nullopt, "graphen: es fehlt --anzahl K."},
        {"a pool naming a command twice",
         {"--moodle", "tsp,prim,TSP", "--stufe", "leicht", "--seed", "1", "--anzahl", "2", "--ausgabe", "f.xml"},
         std::nullopt, "graphen: tsp ist zweimal angegeben."},
        {"a pool beside a sheet", {"--arbeitsblatt", "tsp", "--moodle", "tsp"}, std::nullopt,
         "graphen: --arbeitsblatt und --moodle schließen einander aus."},
        {"a sheet's count read before the sheet, beyond a sheet's",
         {"--anzahl", "7", "--arbeitsblatt", "tsp", "--stufe", "leicht", "--seed", "1", "--ausgabe", "b.pdf"},
         std::nullopt, "graphen: die Anzahl „7“ ist keine ganze Zahl von 1 bis 6."},
        {"a sheet of construction tasks",
         {"--arbeitsblatt", "bau-eulerweg,BAU-Dreifarbig", "--seed", "5", "--ausgabe", "b.pdf"},
         TAufgabenauftrag{true, {}, TStufe::Mittel, 5, 2, "b.pdf", false, 1, false, {"bau-eulerweg", "bau-dreifarbig"}}, ""},
        {"an unknown construction task", {"--arbeitsblatt", "bau-euler", "--seed", "5", "--ausgabe", "b.pdf"},
         std::nullopt, "graphen: „bau-euler“ ist keine Konstruktionsaufgabe; es gibt " + Konstruktionsnamen() + "."},
        {"construction tasks beside commands", {"--arbeitsblatt", "dijkstra,bau-eulerweg"}, std::nullopt,
         "graphen: „dijkstra“ ist keine Konstruktionsaufgabe; es gibt " + Konstruktionsnamen() + "."},
        {"a level for construction tasks",
         {"--arbeitsblatt", "bau-eulerweg", "--stufe", "leicht", "--seed", "1", "--ausgabe", "b.pdf"}, std::nullopt,
         "graphen: --stufe gehört nicht zu Konstruktionsaufgaben: jede nennt ihre Bedingungen selbst."},
        {"a construction task's file", {"--aufgabe", "bau-eulerweg", "--seed", "1", "--ausgabe", "b.pdf"},
         std::nullopt, "graphen: Konstruktionsaufgaben gibt es nur auf einem Arbeitsblatt (--arbeitsblatt)."},
        {"a construction sheet without its seed", {"--arbeitsblatt", "bau-eulerweg", "--ausgabe", "b.pdf"},
         std::nullopt, "graphen: es fehlt --seed N."},
    };
    for (const ExerciseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const StartRequest r = ReadCommandLine(c.args, "1.0");
        // Both sides are optional, so this also checks that a refused command line leaves no
        // half-read exercise behind.
        EXPECT_EQ(r.uebung, c.request);
        // An accepted exercise sets no exit code, since the work is still to be done; all refusals
        // here use 2.
        EXPECT_EQ(r.exitCode, c.request ? std::nullopt : std::optional(2));
        EXPECT_EQ(FirstLine(r.err), c.err);
        // Holds for accepted and refused rows alike: complaints go to err, and standard output
        // stays empty.
        EXPECT_TRUE(r.out.empty());
        // The refusal of "--help=ja" names --help and has nothing to do with an exercise, so the
        // exercise usage is not looked for there.
        if (r.exitCode && c.err.find("--help") == std::string::npos) {
            // The leading line break makes sure that the usage starts on a line of its own, below
            // the message. Only its beginning is compared, so the rest can change without touching
            // this test.
            EXPECT_NE(r.err.find("\nAufruf: graphen --arbeitsblatt BEFEHL[,BEFEHL…] --stufe STUFE --seed N"),
                      std::string::npos);
        }
    }
}

// The help lists the names the command line takes.
TEST(CommandLine, HelpNamesTheCommandsOfTheExercises)
{
    // Goes through the table of command line rows and picks those that list the possible values.
    // Their text must equal Kurznamen, which also supplies the list in the refusals above, so help
    // and error messages cannot name different commands.
    for (const CommandLineRow& row : CommandLineRows())
        if (row.action == Action::Values) {
            EXPECT_EQ(row.text.german, Kurznamen());
            // The names are typed as they stand, so the English text must not translate them.
            EXPECT_EQ(row.text.english, Kurznamen());
        }
    // Looks at the finished German help as well, not just at the table. The spaces are part of the
    // check, and the closing line break requires the whole list to stand on one line with nothing
    // after it.
    EXPECT_NE(HelpText(Language::German).find("  BEFEHL         " + Kurznamen() + "\n"), std::string::npos);
}
