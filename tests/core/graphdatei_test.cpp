/*
 * Checks how a graph is read from and written to its text file: which bytes are accepted, which
 * errors come out, and that a failed command changes neither graph nor folder. Errors are turned
 * into strings of class and message, so that successes and failures can stand side by side in
 * tables. Cases with a resource limit or another user run in a forked child that sends its string
 * back through a pipe, while the parent compares snapshots of the folder taken before and after.
 * Round trips over seeded random graphs and a count of open descriptors complete the tables.
 */
#include "TestGraphs.h"

#include "graph/datei/Graphdatei.h"
#include "rtl/Exceptions.h"
#include "rtl/Textdatei.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string_view>

#include <grp.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// What an earlier save left in the folder.
const std::string EarlierFile = "1\r\nX\r\n---------------------\r\n0\r\n";

// Every name below the folder with what it holds, to show that a failed
// command changed nothing and left nothing behind.
void AddContents(const fs::path& folder, const fs::path& below, std::map<std::string, std::string>& contents)
{
    // below is relative to folder and grows by one name with each recursion, so a file in a
    // subfolder gets a key such as "ordner/g.txt" and the keys do not depend on where the folder
    // lies.
    for (const auto& entry : fs::directory_iterator(folder / below)) {
        const fs::path name = below / entry.path().filename();
        // symlink_status looks at the link itself. Following it would fail on the ring of links
        // that one case below sets up.
        const fs::file_type type = fs::symlink_status(entry.path()).type();
        if (type == fs::file_type::symlink) {
            contents[name.string()] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (type == fs::file_type::fifo || type == fs::file_type::socket) {
            // Pipes and sockets are noted by kind and never opened: reading a pipe without a
            // writer would wait forever.
            contents[name.string()] = type == fs::file_type::fifo ? "pipe" : "socket";
        } else if (type == fs::file_type::directory) {
            contents[name.string()] = "folder";
            AddContents(folder, name, contents);
        } else {
            contents[name.string()] = ReadFile(entry.path());
        }
    }
}

// The map sorts by name, so two snapshots compare equal whatever order directory_iterator delivers
// the entries in.
std::map<std::string, std::string> Contents(const fs::path& folder)
{
    std::map<std::string, std::string> contents;
    AddContents(folder, {}, contents);
    return contents;
}

// The error as "class: message", or "no error".
std::string ErrorOf(const std::function<void()>& command)
{
    // The first handler that fits wins, so the specific classes stand before rtl::Exception. An
    // error outside these classes, such as a std::runtime_error, passes on to the caller.
    try {
        command();
    } catch (const rtl::EInOutError& e) {
        return "EInOutError: " + e.Message;
    } catch (const rtl::EConvertError& e) {
        return "EConvertError: " + e.Message;
    } catch (const rtl::Exception& e) {
        return "Exception: " + e.Message;
    }
    return "no error";
}

// A load into a graph that holds the default graph; a failed load must
// leave it as it was.
std::string LoadError(const fs::path& name)
{
    TGraph G = DefaultGraph();
    std::string error = ErrorOf([&] { G.LadeAusDatei(name); });
    // The suffix makes the string differ from each expected message, so a changed graph fails the
    // exact comparisons too. It also travels through the pipe of InChild, where the parent cannot
    // see the child's graph.
    if (!(G == DefaultGraph()))
        error += " (graph changed)";
    return error;
}

// Saves the default graph, so after "no error" the file must hold exactly DefaultFile; several
// tests compare with that.
std::string SaveError(const fs::path& name)
{
    return ErrorOf([&] { DefaultGraph().SpeichereInDatei(name); });
}

// Runs body in a child process, after setup has set its limits or its user,
// and hands back what body returned.
std::string InChild(const std::function<void()>& setup, const std::function<std::string()>& body)
{
    // The child writes to channel[1] and the parent reads from channel[0]; each closes the end it
    // does not use.
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    // Limits and user are changed in a child because an unprivileged process cannot take such
    // changes back; in the test process they would spoil the tests that follow.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(channel[0]);
        // A child that waits forever fails instead.
        ::alarm(10);
        // No exception may leave this branch: it would unwind into a second copy of the test
        // program, which would then go on running tests. An error from setup comes back as text
        // instead, for example "child: setrlimit".
        std::string result;
        try {
            setup();
            result = body();
        } catch (const std::exception& e) {
            result = std::string("child: ") + e.what();
        }
        // A short or failed write becomes exit code 1, so the parent does not take a cut result
        // for a whole one. _exit skips the exit handlers and the flushing of buffers copied from
        // the parent, which would otherwise print their contents twice.
        const bool written = ::write(channel[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[256];
    ssize_t n;
    // read returns 0 once the last write end is closed, hence the parent's own close above;
    // without it this loop would never end. Reading comes before waitpid, as a child with more
    // text than the pipe holds could not exit until someone reads.
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // If fork failed, status is still 0 and would look like a clean exit, so pid is tested as
    // well. A child ended by the alarm has not exited normally and reports "child failed: " too.
    if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed: " + result;
    return result;
}

// What the child takes on before its command. A case with None still runs in a child, so that a
// command that hangs is ended by the alarm.
enum class Limit { None, FileSize, OpenFiles, Unprivileged };

// Changes the calling process for good and throws if the system refuses, so it belongs in the
// setup of InChild.
void SetLimit(Limit limit)
{
    // Soft and hard limit get the same value, so the command under test cannot raise the soft one
    // again.
    const auto lower = [](int resource, rlim_t value) {
        const rlimit r{value, value};
        if (::setrlimit(resource, &r) != 0)
            throw std::runtime_error("setrlimit");
    };
    switch (limit) {
    case Limit::None:
        break;
    case Limit::FileSize:
        // As the program does at its start: a write beyond the limit then
        // fails with EFBIG instead of the signal ending the process.
        rtl::IgnoreFileSizeSignal();
        // The default graph takes 109 bytes, so a limit of 50 bytes stops the save in the middle
        // of its data.
        lower(RLIMIT_FSIZE, 50);
        break;
    case Limit::OpenFiles:
        // Standard input, output and error are open: no further file.
        lower(RLIMIT_NOFILE, 3);
        break;
    // The order matters: groups go first and the user last, because a process that has given up
    // root may no longer change its groups. A process that is not root stays as it is, since
    // permission bits apply to it already.
    case Limit::Unprivileged:
        // Root passes every permission bit; nobody does not.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            throw std::runtime_error("cannot become nobody");
        break;
    }
}

// One row of the reading table. If fehler is set, the load must fail with exactly that text, and
// knoten and kanten are not looked at.
struct Fall {
    const char* name;
    // A std::string rather than a pointer, because one row holds a zero byte in the middle.
    std::string datei;
    std::string knoten; // the names read, one per character
    Zeilen kanten;      // the edges read, in written form
    const char* fehler; // or the error
};

// A file filled to its limits of 10 nodes and 100 edges. The counts are written out while the loop
// runs to MaxKanten, so the two must change together; otherwise the file would announce another
// number of edges than it holds.
std::string FullFile()
{
    std::string file = "10\n";
    for (const char c : std::string_view("ABCDEFGHIJ"))
        file += std::string(1, c) + "\n";
    file += "---------------------\n100\n";
    for (int k = 1; k <= MaxKanten; ++k)
        file += "AJ," + std::to_string(k) + "\n";
    return file;
}

// The edges of FullFile in the same order. They share both ends and differ in weight, from 1 to
// 100, so a lost or swapped edge shows.
Zeilen FullEdges()
{
    Zeilen edges;
    for (int k = 1; k <= MaxKanten; ++k)
        edges.push_back("AJ," + std::to_string(k));
    return edges;
}

TEST(LiesGraph, ReadsEveryRuleOfTheFile)
{
    std::string lf = DefaultFile;
    // Erases one CR per round until find reports none, which turns each CR LF into a plain LF.
    for (std::size_t at; (at = lf.find('\r')) != std::string::npos;)
        lf.erase(at, 1);
    const Fall faelle[] = {
        {"the default graph", DefaultFile, "ABCDEF", DefaultEdgeLines, nullptr},
        {"LF alone between lines", lf, "ABCDEF", DefaultEdgeLines, nullptr},
        {"an empty file", "", "", {}, nullptr},
        {"nodes only", "2\r\nA\r\nB\r\n", "AB", {}, nullptr},
        {"nodes only, no last line end", "2\r\nA\r\nB", "AB", {}, nullptr},
        {"the separator holds anything", "1\nA\nwhatever it holds\n1\nAB,1\n", "A", {"AB,1"}, nullptr},
        {"the separator is empty", "1\nA\n\n1\nAB,1\n", "A", {"AB,1"}, nullptr},
        {"no separator", "1\nA\n1\nAB,1\n", {}, {}, "EInOutError: Invalid numeric input"},
        {"empty lines and blanks before counts", "\r\n\r\n \t2\r\nA\r\nB\r\n---\r\n\r\n   1\r\nAB,1\r\n", "AB", {"AB,1"},
         nullptr},
        {"a word after the count", "2 Knoten und mehr\nA\nB\n-\n1 Kante\nAB,1\n", "AB", {"AB,1"}, nullptr},
        {"a count in hexadecimal", "$2\nA\nB\n-\n+1\nAB,1\n", "AB", {"AB,1"}, nullptr},
        {"6x", "6x\nA\n", {}, {}, "EInOutError: Invalid numeric input"},
        {"an edge count that is no number", "0\n-\nzehn\n", {}, {}, "EInOutError: Invalid numeric input"},
        {"lines after the last edge", "1\nA\n-\n1\nAB,1\nBC,x\n\n", "A", {"AB,1"}, nullptr},
        {"no edges, then anything", "1\nA\n-\n0\n\nAB,x", "A", {}, nullptr},
        {"the written form", "2\nAlpha\nBeta\n-\n3\nAB;5\nBA, 7\nAAx$10\n", "AB", {"AB,5", "BA,7", "AA,16"}, nullptr},
        {"a node count of 0", "0\n---\n1\nAB,1\n", "", {"AB,1"}, nullptr},
        {"bytes as they are", "2\n\xC4\n\0\n-\n1\n\xC4\xD6,-3\n"s, "\xC4\0"s, {"\xC4\xD6,-3"}, nullptr},
        {"a CR is never part of a line", "1\r\n\rA\r\r\n-\r\n1\r\nAB,\r1\r\n", "A", {"AB,1"}, nullptr},
        {"byte 26 ends the file", "1\nA\n-\n1\nAB,1\x1a\nBC,2", "A", {"AB,1"}, nullptr},
        {"byte 26 before a count", "1\nA\n\x1a-\n1\nAB,1\n", "A", {}, nullptr},
        {"long lines", "1\nA" + std::string(100000, 'x') + "\n-\n1\nAB,12345678901" + std::string(100000, '9') + "\n",
         "A", {"AB,1234567890"}, nullptr},
        {"the capacities in full", FullFile(), "ABCDEFGHIJ", FullEdges(), nullptr},
        {"too many nodes", "11\nA\n", {}, {}, "Exception: Die Datei kündigt 11 Knoten an, erlaubt sind höchstens 10."},
        {"too many edges", "0\n-\n2147483647\n", {}, {},
         "Exception: Die Datei kündigt 2147483647 Kanten an, erlaubt sind höchstens 100."},
        {"an empty node line", "2\nA\n\nB\n", {}, {},
         "Exception: Zeile 3 der Datei ist leer, erwartet wird eine Knotenzeile."},
        {"an empty node line of a CR", "\r\n2\r\n\r\nB\r\n", {}, {},
         "Exception: Zeile 3 der Datei ist leer, erwartet wird eine Knotenzeile."},
        {"an empty edge line", "1\nA\n-\n2\nAB,1\n\n", {}, {},
         "Exception: Zeile 6 der Datei ist leer, erwartet wird eine Kantenzeile."},
        {"the file ends among the nodes", "3\nA\nB\n", {}, {},
         "Exception: Die Datei endet nach Zeile 3, erwartet wird noch eine Knotenzeile."},
        {"the file ends among the nodes, no last line end", "\n\n3\nA\nB", {}, {},
         "Exception: Die Datei endet nach Zeile 5, erwartet wird noch eine Knotenzeile."},
        {"the file ends after the node count", "1", {}, {},
         "Exception: Die Datei endet nach Zeile 1, erwartet wird noch eine Knotenzeile."},
        {"the file ends among the edges", "1\nA\n-\n2\nAB,1\n\x1a" "BC,2\n", {}, {},
         "Exception: Die Datei endet nach Zeile 5, erwartet wird noch eine Kantenzeile."},
        {"a weight that is no number", "0\n-\n2\nAB,1\nAB,x\n", {}, {},
         "EConvertError: 'x' is not a valid integer value"},
        {"an edge line of two characters", "0\n-\n1\nAB\n", {}, {}, "EConvertError: '' is not a valid integer value"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // For a failing row the message is the whole check; no graph comes back to compare.
        if (f.fehler) {
            EXPECT_EQ(ErrorOf([&] { FromFileBytes(f.datei); }), f.fehler);
            continue;
        }
        const TGraph G = FromFileBytes(f.datei);
        EXPECT_TRUE(G == MakeGraph(f.knoten, f.kanten));
        EXPECT_EQ(KnotenZeilen(G), KnotenZeilen(MakeGraph(f.knoten, {})));
        // The expected edges must stand in the form KantenZeilen writes, not as the file has them:
        // "BA, 7" comes back as "BA,7" and "AA,$10" would be "AA,16".
        EXPECT_EQ(KantenZeilen(G), f.kanten);
    }
}

// The count is kept as read; such a graph has no lines, and the line after
// the count is the separator.
TEST(LiesGraph, CountsBelowOneReadNoLines)
{
    // With -3 nodes no node line is read, so "A" is the separator, -1 the edge count, and "AB,1"
    // is left unread.
    const TGraph G = FromFileBytes("-3\nA\n-1\nAB,1\n");
    EXPECT_EQ(G.KnotenAnzahl, -3);
    EXPECT_EQ(G.KantenAnzahl, -1);
    EXPECT_TRUE(KnotenZeilen(G).empty());
    EXPECT_TRUE(KantenZeilen(G).empty());
    // The arrays must equal those of a new graph: a negative count may not lead to a write into
    // them.
    EXPECT_TRUE(G.Knoten == TGraph().Knoten && G.Kanten == TGraph().Kanten);
}

// The 19 lines are the node count, six nodes, the separator, the edge count and ten edges.
TEST(SpeichereInDatei, WritesTheDefaultGraphAs19LinesOf109Bytes)
{
    TempFolder folder;
    const fs::path name = folder / "g.txt";
    // The old file is far longer than the new one, so bytes left over from it would show at the
    // end.
    WriteFile(name, std::string(1000, 'o'));
    DefaultGraph().SpeichereInDatei(name);
    const std::string written = ReadFile(name);
    EXPECT_EQ(written, DefaultFile);
    EXPECT_EQ(written.size(), 109u);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 19);
    // One entry means that the save left no helper file beside g.txt.
    EXPECT_EQ(Contents(folder.path()).size(), 1u);
}

TEST(SchreibeGraph, WritesTheWrittenFormAndAnEmptyGraph)
{
    // A node keeps the first character of its line, so "Alpha" is saved as A. The third character
    // of an edge line is written as a comma whatever it was, and the weight $10 in decimal as 16.
    EXPECT_EQ(FileBytes(GraphAusZeilen({"Alpha", "B"}, {"AB; 7", "BA,-2", "AA,$10"})),
              "2\r\nA\r\nB\r\n---------------------\r\n3\r\nAB,7\r\nBA,-2\r\nAA,16\r\n");
    // An empty graph still gets its separator and both counts, so its file has three lines.
    EXPECT_EQ(FileBytes(TGraph()), "0\r\n---------------------\r\n0\r\n");
}

TEST(SpeichereInDatei, RefusesAGraphBeyondItsCapacityBeforeTouchingTheFile)
{
    TempFolder folder;
    const fs::path name = folder / "g.txt";
    WriteFile(name, EarlierFile);
    TGraph G;
    // The count alone is raised and no node is filled in: the refusal must come from the count,
    // before anything is read beyond the array.
    G.KnotenAnzahl = MaxKnoten + 1;
    EXPECT_EQ(ErrorOf([&] { G.SpeichereInDatei(name); }),
              "Exception: Der Graph hat 11 Knoten, erlaubt sind höchstens 10.");
    // Back to a valid node count, or the error about the nodes would hide the one about the edges.
    G.KnotenAnzahl = 0;
    G.KantenAnzahl = 1000;
    EXPECT_EQ(ErrorOf([&] { G.SpeichereInDatei(name); }),
              "Exception: Der Graph hat 1000 Kanten, erlaubt sind höchstens 100.");
    EXPECT_EQ(Contents(folder.path()), (std::map<std::string, std::string>{{"g.txt", EarlierFile}}));
}

// A graph that saved could not open again: CR, LF and byte 26 end a line or
// the file, or vanish when read. Such a name is refused before the file is
// touched; in a weight such a byte is no digit and fails as it is read.
TEST(SpeichereInDatei, RefusesANameThatALineCannotCarry)
{
    const std::string unsaved = "Es wurde nichts gespeichert.";
    // A weight error says what a weight must look like; its words are the
    // reading's, tested there.
    const std::string weight = "the reading's";
    // An edge line is Von, Nach, one separating character and the weight. So "A\r,1" has the CR as
    // Nach, while "AA,1\r" has it in the weight. Nodes and edges are numbered from 1, each in
    // their own list, as the expected messages show.
    const struct {
        const char* name;
        Zeilen knoten, kanten;
        std::string fehler, details;
    } faelle[] = {
        {"CR as a node name", {"A", "\rB"}, {}, "Zeile 2 der Liste der Knoten enthält das Steuerzeichen U+000D (Wagenrücklauf), das sich nicht in einer Zeile der Datei speichern lässt.", unsaved},
        {"LF as a node name", {"\n"}, {}, "Zeile 1 der Liste der Knoten enthält das Steuerzeichen U+000A (Zeilenvorschub), das sich nicht in einer Zeile der Datei speichern lässt.", unsaved},
        {"byte 26 as a node name", {"A", "B", "\x1a"}, {}, "Zeile 3 der Liste der Knoten enthält das Steuerzeichen U+001A (Dateiende, Strg+Z), das sich nicht in einer Zeile der Datei speichern lässt.", unsaved},
        {"CR as Von", {"A"}, {"AA,1", "\rA,2"}, "Zeile 2 der Liste der Kanten enthält das Steuerzeichen U+000D (Wagenrücklauf), das sich nicht in einer Zeile der Datei speichern lässt.", unsaved},
        {"LF as Von", {"A"}, {"\nA,1"}, "Zeile 1 der Liste der Kanten enthält das Steuerzeichen U+000A (Zeilenvorschub), das sich nicht in einer Zeile der Datei speichern lässt.", unsaved},
        {"byte 26 as Von", {"A"}, {"\x1a" "A,1"}, "Zeile 1 der Liste der Kanten enthält das Steuerzeichen U+001A (Dateiende, Strg+Z), das sich nicht in einer Zeile der Datei speichern lässt.", unsaved},
        {"CR as Nach", {"A"}, {"A\r,1"}, "Zeile 1 der Liste der Kanten enthält das Steuerzeichen U+000D (Wagenrücklauf), das sich nicht in einer Zeile der Datei speichern lässt.", unsaved},
        {"LF as Nach", {"A"}, {"AA,1", "AB,2", "A\n,3"}, "Zeile 3 der Liste der Kanten enthält das Steuerzeichen U+000A (Zeilenvorschub), das sich nicht in einer Zeile der Datei speichern lässt.", unsaved},
        {"byte 26 as Nach", {"A"}, {"A\x1a,1"}, "Zeile 1 der Liste der Kanten enthält das Steuerzeichen U+001A (Dateiende, Strg+Z), das sich nicht in einer Zeile der Datei speichern lässt.", unsaved},
        {"CR in a weight", {"A"}, {"AA,1\r"}, "'1\r' is not a valid integer value", weight},
        {"LF in a weight", {"A"}, {"AA,\n1"}, "'\n1' is not a valid integer value", weight},
        {"byte 26 in a weight", {"A"}, {"AA,1\x1a"}, "'1\x1a' is not a valid integer value", weight},
    };
    TempFolder folder;
    const fs::path name = folder / "g.txt";
    WriteFile(name, EarlierFile);
    // The rows share one file, which each must leave untouched; a row that did save would also
    // make the following ones fail.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        try {
            // A bad weight already throws in GraphAusZeilen, so those rows never reach the save;
            // bad names pass it and are refused by SpeichereInDatei.
            GraphAusZeilen(f.knoten, f.kanten).SpeichereInDatei(name);
            ADD_FAILURE() << "saved";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message, f.fehler);
            if (f.details == weight)
                EXPECT_TRUE(e.Details.starts_with("Zeile 1 der Liste der Kanten: "));
            else
                EXPECT_EQ(e.Details, f.details);
        }
        EXPECT_EQ(Contents(folder.path()), (std::map<std::string, std::string>{{"g.txt", EarlierFile}}));
    }

    // Beyond the name the bytes of a line are not written, so they do no harm.
    GraphAusZeilen({"A\r\x1a"}, {"AA\r1", "AA\x1a" "2"}).SpeichereInDatei(name);
    // Of "A\r\x1a" just the A is kept. In "AA\r1" and "AA\x1a2" the control character sits in the
    // separating place and is replaced by a comma.
    EXPECT_EQ(ReadFile(name), "1\r\nA\r\n---------------------\r\n2\r\nAA,1\r\nAA,2\r\n");
}

// Seeded graphs over all bytes a line can carry and over the whole weight
// range come back as they were saved, except that a negative weight of ten
// digits loses its last digit.
TEST(Graphdatei, GeneratedGraphsComeBackFromTheFile)
{
    // The fixed seed gives the same graphs in each run, so the run number in a failure is enough
    // to find the graph again.
    Zufall z(20240607);
    // Draws bytes until one fits into a line, so CR, LF and byte 26 never become a name; the test
    // above covers their refusal.
    const auto name = [&] {
        for (;;) {
            const char c = static_cast<char>(z.Bis(256));
            if (rtl::LineCanCarry(c))
                return c;
        }
    };
    for (int run = 0; run < 300; ++run) {
        SCOPED_TRACE(run);
        TGraph G;
        G.KnotenAnzahl = z.Bis(MaxKnoten + 1);
        G.KantenAnzahl = z.Bis(MaxKanten + 1);
        for (int i = 1; i <= G.KnotenAnzahl; ++i)
            G.Knoten[i] = name();
        // Copied once the nodes are set; from here on the edges are entered in both graphs, as
        // their weights may differ.
        TGraph expected = G;
        for (int k = 1; k <= G.KantenAnzahl; ++k) {
            // About one weight in four lies between -10 and 10, so short and signed numbers occur
            // often beside those from the whole range.
            const std::int32_t weight = z.Bis(4) == 0 ? z.Bis(21) - 10 : AnyWeight(z);
            G.Kanten[k] = {name(), name(), weight};
            // Reading takes ten characters of a weight, sign included. -1234567890 has eleven and
            // comes back as -123456789, which is what division by 10 gives, as it cuts towards
            // zero. Positive weights have at most ten digits and stay whole.
            expected.Kanten[k] = {G.Kanten[k].Von, G.Kanten[k].Nach, weight <= -1000000000 ? weight / 10 : weight};
        }
        ASSERT_TRUE(FromFileBytes(FileBytes(G)) == expected);
    }
}

// One failing command: speichern chooses between save and load, and fehler is the exact string
// expected from SaveError or LoadError. ziel returns the path to use and may first create a pipe,
// a socket or links in the folder.
struct Fehlerfall {
    // Also the name of the case's folder below the root, so it must be unique there and hold no
    // slash.
    const char* name;
    bool speichern;
    std::function<fs::path(const fs::path& folder)> ziel;
    Limit limit;
    const char* fehler;
};

// Each failure in a folder of its own that holds an earlier save and a
// subfolder; afterwards the folder holds exactly what it held before and,
// for a load, the graph is unchanged.
void Check(const Fehlerfall& f, const fs::path& root, mode_t folderMode = 0755, mode_t fileMode = 0644)
{
    SCOPED_TRACE(f.name);
    const fs::path folder = root / f.name;
    fs::create_directory(folder);
    WriteFile(folder / "alt.txt", EarlierFile);
    fs::create_directory(folder / "ordner");
    // ziel runs before the snapshot, so that what it creates counts as part of the folder's
    // earlier state.
    const fs::path name = f.ziel(folder);
    // Taken before the modes change, since a file of mode 0000 could not be read here unless the
    // tests run as root.
    const auto before = Contents(folder);
    ::chmod((folder / "alt.txt").c_str(), fileMode);
    ::chmod(folder.c_str(), folderMode);

    // The command runs under the changed modes, in the child. A load compares its graph there as
    // well and reports a change within the string.
    const std::string error = InChild([&] { SetLimit(f.limit); },
                                      [&] { return f.speichern ? SaveError(name) : LoadError(name); });

    ::chmod(folder.c_str(), 0755);
    ::chmod((folder / "alt.txt").c_str(), 0644);
    // The modes have been restored by now, so the second snapshot can read what the first one
    // read, and the temporary folder can be removed.
    EXPECT_EQ(error, f.fehler);
    EXPECT_EQ(Contents(folder), before);
}

// Keeps the pointer and not the text, so the characters must live until the case has run.
const auto In = [](const char* name) { return [name](const fs::path& folder) { return folder / name; }; };

// A pipe that nobody holds open at the other end. A plain open of it would wait for a partner; the
// alarm of InChild would end such a wait and the case would fail.
fs::path Pipe(const fs::path& folder)
{
    if (::mkfifo((folder / "pipe").c_str(), 0600) != 0)
        throw std::runtime_error("mkfifo");
    return folder / "pipe";
}

fs::path Socket(const fs::path& folder)
{
    const fs::path name = folder / "socket";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Leaves the last byte of sun_path untouched; it is zero from the initialisation and ends the
    // name.
    name.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(sock);
    // Checked after the close, so the descriptor is released in either case. The name stays in the
    // folder when the socket is closed, and that is what the load then meets.
    if (!bound)
        throw std::runtime_error("bind");
    return name;
}

TEST(Graphdatei, ErrorsLeaveFileAndGraphAsTheyWere)
{
    // Two links that point at each other. Resolving either gives ELOOP, number 40 on Linux, which
    // the expected message shows as "I/O error 40".
    const auto loop = [](const fs::path& folder) {
        fs::create_symlink("b", folder / "a");
        fs::create_symlink("a", folder / "b");
        return folder / "a";
    };
    const auto empty = [](const fs::path&) { return fs::path(); };
    // Longer than the 255 bytes that Linux allows for one file name. The table holds pointers into
    // this string, so it must outlive the loop below.
    const std::string tooLong(300, 'x');
    // A missing file in an existing folder is "File not found", whereas a missing folder or a file
    // in its place makes the name invalid. /dev/full can be opened but refuses each write for lack
    // of space, and so gives the same message as the file size limit.
    const Fehlerfall faelle[] = {
        {"load a missing file", false, In("fehlt.txt"), Limit::None, "EInOutError: File not found"},
        {"load from a missing folder", false, In("fehlt/g.txt"), Limit::None, "EInOutError: Invalid filename"},
        {"save into a missing folder", true, In("fehlt/g.txt"), Limit::None, "EInOutError: Invalid filename"},
        {"load a folder", false, In("ordner"), Limit::None, "EInOutError: File access denied"},
        {"save onto a folder", true, In("ordner"), Limit::None, "EInOutError: File access denied"},
        {"load below a file", false, In("alt.txt/g.txt"), Limit::None, "EInOutError: Invalid filename"},
        {"save below a file", true, In("alt.txt/g.txt"), Limit::None, "EInOutError: Invalid filename"},
        {"load an empty name", false, empty, Limit::None, "EInOutError: Invalid filename"},
        {"save under an empty name", true, empty, Limit::None, "EInOutError: Invalid filename"},
        {"load a name too long", false, In(tooLong.c_str()), Limit::None, "EInOutError: Invalid filename"},
        {"save under a name too long", true, In(tooLong.c_str()), Limit::None, "EInOutError: Invalid filename"},
        {"load a ring of links", false, loop, Limit::None, "EInOutError: I/O error 40"},
        {"save through a ring of links", true, loop, Limit::None, "EInOutError: I/O error 40"},
        {"save beyond the file size limit", true, In("alt.txt"), Limit::FileSize, "EInOutError: Disk full"},
        {"save onto a full device", true, [](const fs::path&) { return fs::path("/dev/full"); }, Limit::None,
         "EInOutError: Disk full"},
        {"load a pipe", false, Pipe, Limit::None, "EInOutError: File access denied"},
        {"load a socket", false, Socket, Limit::None, "EInOutError: File access denied"},
        {"load a device that never ends", false, [](const fs::path&) { return fs::path("/dev/zero"); }, Limit::None,
         "EInOutError: File access denied"},
        {"save onto a pipe no one reads", true, Pipe, Limit::None, "EInOutError: File access denied"},
        {"load with too many open files", false, In("alt.txt"), Limit::OpenFiles, "EInOutError: Too many open files"},
        {"save with too many open files", true, In("alt.txt"), Limit::OpenFiles, "EInOutError: Too many open files"},
    };
    TempFolder root;
    // An undefined-behaviour check of a class needs file descriptors the
    // first time; let it happen here rather than in a child that has none.
    EXPECT_EQ(LoadError(root / "fehlt.txt"), "EInOutError: File not found");
    // The save path gets its turn here too. Its folder does not exist, so nothing is written, and
    // the children inherit whatever has been set up by now.
    EXPECT_EQ(SaveError(root / "fehlt" / "g.txt"), "EInOutError: Invalid filename");
    for (const Fehlerfall& f : faelle)
        Check(f, root.path());
}

TEST(Graphdatei, PermissionErrorsLeaveFileAndGraphAsTheyWere)
{
    TempFolder root;
    // The unprivileged user must reach the folders.
    ::chmod(root.path().c_str(), 0711);
    // A trial save as the unprivileged user. If that user could not reach the temporary folder at
    // all, the cases below would be denied access for the wrong reason and still pass.
    const fs::path control = root / "control";
    fs::create_directory(control);
    ::chmod(control.c_str(), 0777);
    if (InChild([] { SetLimit(Limit::Unprivileged); }, [&] { return SaveError(control / "g.txt"); }) != "no error"
        || ReadFile(control / "g.txt") != DefaultFile)
        GTEST_SKIP() << "no unprivileged user can write into the temporary folder";

    // folderMode is set on the case's own folder and fileMode on the alt.txt in it; Check puts
    // both back afterwards.
    struct Case {
        Fehlerfall fall;
        mode_t folderMode, fileMode;
    };
    // Each mode has the same bits for owner, group and others, so it works alike whether the child
    // owns the files or has become nobody. In the first row the folder is writable and would allow
    // a replacement by renaming, so the refusal must come from the mode of the file itself.
    const Case cases[] = {
        {{"save onto a read-only file", true, In("alt.txt"), Limit::Unprivileged, "EInOutError: File access denied"},
         0777, 0444},
        {{"save into a read-only folder", true, In("neu.txt"), Limit::Unprivileged, "EInOutError: File access denied"},
         0555, 0666},
        // Replacing needs a new file beside the old one.
        {{"save onto a writable file in a read-only folder", true, In("alt.txt"), Limit::Unprivileged,
          "EInOutError: File access denied"},
         0555, 0666},
        {{"load an unreadable file", false, In("alt.txt"), Limit::Unprivileged, "EInOutError: File access denied"},
         0777, 0000},
    };
    for (const Case& c : cases)
        Check(c.fall, root.path(), c.folderMode, c.fileMode);
}

// The file is closed on every path: no failure keeps a descriptor, and a
// file whose load failed can be saved at once. A failed load leaves the
// graph as it was.
TEST(Graphdatei, ClosesTheFileOnEveryPath)
{
    // The descriptor the iterator itself opens is counted too, but equally at both calls, so it
    // does not disturb the comparison.
    const auto openFiles = [] { return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()); };
    TempFolder folder;
    const fs::path name = folder / "g.txt";
    const auto before = openFiles();
    // Each content stops the load at another point: the node count, the capacity check, an empty
    // node line, a weight and the end of the file among the nodes.
    for (const char* content : {"x", "11", "2\nA\n\n", "0\n-\n1\nAB,x", "3\nA"}) {
        WriteFile(name, content);
        const std::string error = LoadError(name);
        EXPECT_NE(error, "no error");
        EXPECT_EQ(error.find("graph changed"), std::string::npos) << error;
        // The save goes onto the very file whose load has just failed, and must replace it
        // completely.
        EXPECT_EQ(SaveError(name), "no error");
        EXPECT_EQ(ReadFile(name), DefaultFile);
    }
    // These fail earlier or later than the loads above: on a missing file, on a folder, and on
    // /dev/full once data is written.
    EXPECT_NE(LoadError(folder / "fehlt.txt"), "no error");
    EXPECT_NE(LoadError(folder.path()), "no error");
    EXPECT_NE(SaveError(folder.path()), "no error");
    EXPECT_NE(SaveError("/dev/full"), "no error");
    EXPECT_EQ(openFiles(), before);
}

} // namespace
