/*
 * Builds the roff source of the manual page as one string from the bilingual texts below, the
 * command line's rows and the facts the caller passes. Manpage() appends the sections in the order
 * they are printed. The prose is chosen by language with Wording::In and then escaped by Roff,
 * directly or through Bold and Italic, while SynopsisLine and RowMarkup set the fonts of the calls
 * and options. The helpers keep no state, so what matters is the order of the pieces, and that a
 * request such as .PP starts a line of its own.
 */
#include "ui/start/Manpage.h"

#include <cctype>

namespace {

// Section names as the manual pages of each language have them.
constexpr Wording Name{"BEZEICHNUNG", "NAME"};
constexpr Wording SynopsisHeading{"ÜBERSICHT", "SYNOPSIS"};
constexpr Wording Description{"BESCHREIBUNG", "DESCRIPTION"};
constexpr Wording Options{"OPTIONEN", "OPTIONS"};
constexpr Wording Files{"DATEIEN", "FILES"};
constexpr Wording ExitStatus{"EXIT-STATUS", "EXIT STATUS"};
constexpr Wording Author{"AUTOR", "AUTHOR"};
constexpr Wording Licence{"LIZENZ", "LICENSE"};
// Not a section heading but the last argument of .TH, which names the manual. The quotes put
// around it there keep two words such as “User Commands” one argument.
constexpr Wording Manual{"Benutzerbefehle", "User Commands"};

// Has to stay a single line: it follows the program's name and \- in the NAME section, where tools
// such as whatis and apropos find their entry.
constexpr Wording Whatis{"Algorithmen der Graphentheorie auf einen kleinen Graphen anwenden",
                         "apply the algorithms of graph theory to a small graph"};

// The limits of 10 nodes and 100 edges are typed into both texts, so a changed limit has to be
// changed here by hand, once in each language.
constexpr Wording Lists{
    "Die Knotenliste hat je Zeile einen Knoten, benannt mit einem Zeichen, höchstens 10 Knoten; die Kantenliste "
    "je Zeile eine Kante wie „AB,1“: die Namen ihrer beiden Knoten, ein Trennzeichen und das Gewicht, eine ganze "
    "Zahl, höchstens 100 Kanten. Das Menü zeigt den Graphen als Adjazenzmatrix oder Adjazenzliste, prüft die "
    "Knotengrade, sucht Eulerkreis und Eulerweg, durchläuft den Graphen in die Tiefe und in die Breite, sucht einen "
    "Hamiltonkreis und die kürzeste Rundreise und findet die kürzesten Wege nach Dijkstra. Jedes Ergebnis erscheint "
    "mit den Fakten dahinter in einem Meldungsfenster.",
    "The node list holds one node a line, named by one character, at most 10 nodes; the edge list one edge a line "
    "such as “AB,1”: the names of its two nodes, a separator and the weight, a whole number, at most 100 edges. "
    "The menu shows the graph as an adjacency matrix or an adjacency list, tests the node degrees, finds an Euler "
    "circuit and an Euler path, traverses the graph depth-first and breadth-first, finds a Hamilton circuit and the "
    "shortest round trip, and Dijkstra's shortest paths. Each result appears with the facts behind it in a message "
    "box."};
constexpr Wording Drawing{
    "Das Fenster „Zeichnung“ (F12) zeigt den Graphen als Bild und darin das Ergebnis jedes Befehls; es geht jeden "
    "Algorithmus Schritt für Schritt durch und gibt das Bild als PNG, SVG oder PDF aus, auf den Drucker oder in die "
    "Zwischenablage. Die Oberfläche ist deutsch.",
    "The window “Zeichnung” (F12) shows the graph as a picture with each command's result in it; it goes through "
    "every algorithm step by step and exports the picture as PNG, SVG or PDF, to the printer or to the clipboard. "
    "The interface is German."};

constexpr Wording Exercises{
    "Sein Menü „Übungen“ stellt zu jedem Algorithmus eine Aufgabe, deren Lösung eindeutig ist, auf den Stufen "
    "leicht, mittel und schwer, aus einem Startwert, der auf jedem Rechner dieselbe Aufgabe ergibt, und schreibt "
    "Arbeitsblätter mit bis zu sechs Aufgaben und ihren Lösungen als PDF, auch in bis zu vier Fassungen, oder gibt "
    "sie auf den Drucker, und Fragen für Moodle als Moodle-XML; dasselbe ohne Fenster mit --arbeitsblatt, "
    "--aufgabe und --moodle.",
    "Its menu “Übungen” (exercises) makes for each algorithm a task whose answer is unambiguous, at the levels "
    "leicht, mittel and schwer (easy, medium, hard), from a seed that gives the same task on every machine, and "
    "writes worksheets of up to six tasks with their answer key as PDF, also in up to four versions, or prints "
    "them, and questions for Moodle as Moodle XML; the same without a window with --arbeitsblatt, --aufgabe and "
    "--moodle."};

constexpr Wording FileIntro{
    "Eine Graphdatei ist eine Textdatei, meist mit der Endung .txt, in Windows-1252 mit dem Zeilenende CR LF "
    "(beim Lesen genügt LF). Ihre Zeilen sind:",
    "A graph file is a text file, usually named *.txt, in Windows-1252 with CR LF line ends (LF alone is read "
    "too). Its lines are:"};
// These bullets finish the sentence that FileIntro opens, so the last one ends in a full stop and
// those before it in a semicolon. Their order is the order of the lines in a graph file.
constexpr Wording FileLines[]{
    {"die Anzahl der Knoten;", "the number of nodes;"},
    {"je Knoten eine Zeile, deren erstes Zeichen sein Name ist;",
     "one line per node, whose first character is its name;"},
    {"eine Trennzeile, geschrieben als 21 Bindestriche;", "a separator line, written as 21 hyphens;"},
    {"die Anzahl der Kanten;", "the number of edges;"},
    {"je Kante eine Zeile wie „AB,1“: die beiden Knotennamen, ein Trennzeichen und vom vierten Zeichen an das "
     "Gewicht.",
     "one line per edge such as “AB,1”: the two node names, a separator and, from the fourth character, the "
     "weight."},
};
constexpr Wording Positions{
    "Danach kann ein Ortsblock folgen, in dem das Fenster „Zeichnung“ die Plätze der Knoten sichert: eine "
    "Trennzeile, dann je Knoten in der Reihenfolge der Knotenliste eine Zeile mit zwei ganzen Zahlen von 0 bis "
    "1000, nach rechts und nach unten, etwa „120 480“. Ein Programm, das ihn nicht kennt, liest vor ihm nicht "
    "weiter; die Datei bleibt eine gültige Graphdatei.",
    "A positions block may follow, in which the window “Zeichnung” saves where the nodes are: a separator line, "
    "then for each node in the order of the node list a line of two whole numbers from 0 to 1000, across and "
    "down, such as “120 480”. A program that does not know it stops reading before it; the file stays a valid "
    "graph file."};
constexpr Wording Example{"Das Haus vom Nikolaus als Graphdatei:", "The house of Nikolaus as a graph file:"};
// Has to follow the format that FileLines describes: 5 stands before five names, then the
// separator, then 8 before eight edges. An edge added here needs the count raised with it.
constexpr std::string_view ExampleLines[]{"5", "A", "B", "C", "D", "E", "---------------------", "8",
                                          "AB,1", "AC,1", "BC,1", "BD,1", "BE,1", "CD,1", "CE,1", "DE,1"};
// Ends without a full stop because the folder, in italics, and the stop are appended after it.
constexpr Wording Examples{"Beispielgraphen liegen in", "Example graphs are in"};

// The exit codes are printed in the order 0, 1, 2, which is not the order of these constants. The
// texts for 0 and 1 therefore end in a semicolon and the one for 2 in a full stop.
constexpr Wording Ended{"wenn das Programm regulär endet, auch nach --help und --version;",
                        "when the program ends normally, also after --help and --version;"};
constexpr Wording WrongCall{"wenn die Befehlszeile falsch ist: eine unbekannte Option, mehr als eine Datei oder ein "
                            "Befehl, eine Stufe oder eine Zahl einer Übung, die es nicht gibt; dann wird nichts "
                            "geschrieben.",
                            "when the command line is wrong: an unknown option, more than one file, or a command, "
                            "level or number of an exercise that does not exist; nothing is written then."};
constexpr Wording NotWritten{"wenn die Datei einer Übung nicht geschrieben werden kann;",
                             "when the file of an exercise cannot be written;"};

constexpr Wording Gpl{
    "Graphen ist freie Software unter der GNU General Public License, Version 3 oder nach Wahl jeder späteren "
    "Version (GPL-3.0-or-later). Es gibt keine Garantie, soweit das Gesetz es zulässt.",
    "Graphen is free software under the GNU General Public License, version 3 or, at your option, any later "
    "version (GPL-3.0-or-later). There is no warranty, to the extent permitted by law."};

// Text as roff prints it: backslashes and hyphens escaped, and no line
// taken for a request.
std::string Roff(std::string_view text)
{
    // Working byte by byte is enough for UTF-8: the characters compared here are all ASCII, and no
    // byte of a longer sequence equals one of them. Umlauts and quotation marks pass through
    // unchanged.
    std::string out;
    bool lineStart = true;
    for (const char c : text) {
        // A dot or an apostrophe that begins a line would make roff read the line as a request and
        // drop it from the text. The \& before it prints nothing but moves the character away from
        // the start.
        if (lineStart && (c == '.' || c == '\''))
            out += "\\&";
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        // Text with several lines is guarded at each of them, not just at its beginning.
        lineStart = c == '\n';
    }
    return out;
}

std::string Bold(std::string_view text)
{
    // Escapes the text itself, so it takes raw text: “--help” becomes \fB\-\-help\fR. The closing
    // \fR goes to the roman font, not back to the font before, so these pieces cannot be nested.
    return "\\fB" + Roff(text) + "\\fR";
}

std::string Italic(std::string_view text)
{
    return "\\fI" + Roff(text) + "\\fR";
}

// "graphen [DATEI]": the program and the options bold, the names of
// arguments italic, the brackets plain.
std::string SynopsisLine(std::string_view synopsis)
{
    std::string out;
    std::string word;
    // Writes out the collected word in its font. An empty word is skipped, so two separators in a
    // row, as in “ [”, leave no empty font change between them.
    const auto endWord = [&] {
        if (word.empty())
            return;
        // The first character decides: a capital marks an argument's name, while “graphen” and
        // “--moodle” begin otherwise and turn bold. The cast is needed because isupper is
        // undefined for negative values, which a plain char may have for non-ASCII bytes.
        const bool upper = std::isupper(static_cast<unsigned char>(word.front())) != 0;
        out += upper ? Italic(word) : Bold(word);
        word.clear();
    };
    for (const char c : synopsis) {
        if (c == ' ' || c == '[' || c == ']' || c == '|' || c == ',') {
            // The word has to go out before its separator. “graphen [DATEI]” thus becomes
            // \fBgraphen\fR [\fIDATEI\fR].
            endWord();
            out += c;
        } else {
            word += c;
        }
    }
    // The last word has no separator behind it and would be lost without this call.
    endWord();
    return out;
}

// Gives the option's names in bold and its argument in italics, for example \fB\-h\fR,
// \fB\-\-help\fR. The comma and the space are added just between parts that exist, so an operand
// with neither name comes out as \fIDATEI\fR alone.
std::string RowMarkup(const CommandLineRow& row, Language language)
{
    std::string names;
    if (!row.shortName.empty())
        names = Bold(row.shortName);
    if (!row.shortName.empty() && !row.longName.empty())
        names += ", ";
    if (!row.longName.empty())
        names += Bold(row.longName);
    const std::string_view argument = row.argument.In(language);
    if (!argument.empty() && !names.empty())
        names += ' ';
    if (!argument.empty())
        names += Italic(argument);
    return names;
}

std::string Section(const Wording& heading, Language language)
{
    return ".SH " + std::string(heading.In(language)) + "\n";
}

} // namespace

std::string Manpage(Language language, const ManpageFacts& facts)
{
    // Selects the language and escapes in one step. The result must not go through Roff again: \-
    // would become \e\- and print a backslash.
    const auto in = [language](const Wording& w) { return Roff(w.In(language)); };
    // The coding tag has to stay at the very top, where groff's preprocessor looks for it; the
    // texts hold umlauts and typographic quotes in UTF-8.
    std::string page = "'\\\" -*- coding: UTF-8 -*-\n"
                       ".\\\" Made by the build from the command line's table, as --help is.\n";
    // .TH splits its arguments at spaces. The date stands unquoted and so must not contain one;
    // the program with its version is quoted.
    page += ".TH GRAPHEN 1 " + std::string(facts.date) + " \"Graphen " + std::string(facts.version) + "\" \""
            + in(Manual) + "\"\n";
    page += Section(Name, language) + "graphen \\- " + in(Whatis) + "\n";
    // A long call breaks between its words, never inside an option.
    page += ".nh\n" + Section(SynopsisHeading, language) + SynopsisLine(Synopsis(language)) + "\n";
    // Without .br roff would fill the calls into one running paragraph.
    for (const std::string_view call : ExerciseSynopses(language))
        page += ".br\n" + SynopsisLine(call) + "\n";
    // Ends the .nh set before the synopsis, so that the prose after it is hyphenated again.
    page += ".hy\n";

    // No newline is appended here, so the summary has to end with its own; otherwise the .PP that
    // follows would stand inside a line and be printed as text.
    page += Section(Description, language) + Roff(Summary(language));
    page += ".PP\n" + in(Lists) + "\n.PP\n" + in(Drawing) + "\n.PP\n" + in(Exercises) + "\n";

    page += Section(Options, language);
    // .TP takes the next line as the label and what follows as its indented text, so a row's label
    // has to fit on one line.
    for (const CommandLineRow& row : CommandLineRows())
        page += ".TP\n" + RowMarkup(row, language) + "\n" + Roff(row.text.In(language)) + "\n";

    page += Section(Files, language) + in(FileIntro) + "\n";
    for (const Wording& line : FileLines)
        page += ".IP \\(bu 2\n" + in(line) + "\n";
    // .nf keeps the line breaks of the example, which would otherwise be filled into a paragraph,
    // and .RS indents it. Both are undone after the loop by .fi and .RE.
    page += ".PP\n" + in(Positions) + "\n.PP\n" + in(Example) + "\n.PP\n.RS 4\n.nf\n";
    for (const std::string_view line : ExampleLines)
        page += Roff(line) + "\n";
    page += ".fi\n.RE\n";
    // With no folder the whole sentence is left out. The closing dot follows the italics on the
    // same line, so it is not taken for a request.
    if (!facts.examples.empty())
        page += ".PP\n" + in(Examples) + "\n" + Italic(facts.examples) + ".\n";

    page += Section(ExitStatus, language);
    page += ".TP\n.B 0\n" + in(Ended) + "\n.TP\n.B 1\n" + in(NotWritten) + "\n.TP\n.B 2\n" + in(WrongCall) + "\n";

    page += Section(Author, language) + Roff(facts.author) + ", " + Roff(facts.homepage) + "\n";
    page += Section(Licence, language) + in(Gpl) + "\n";
    return page;
}
