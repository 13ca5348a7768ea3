/*
 * Turns fuzz bytes into command-line arguments, parses them and holds the request to one of three
 * shapes: an exit code with its text, a plain start, or an exercise job. A job is checked against
 * its ranges, written out again by Argumente and parsed once more, which must give an equal job.
 */
#include "Checks.h"
#include "Require.h"

#include "graph/aufgaben/Arbeitsblatt.h"
#include "graph/aufgaben/Aufgabenwahl.h"
#include "graph/aufgaben/Fassung.h"
#include "graph/aufgaben/Moodle.h"
#include "graph/konstruktion/Konstruktion.h"
#include "ui/start/CommandLine.h"

#include <string>
#include <vector>

namespace {

// Compares field by field, so a field added to StartRequest goes unnoticed by the repeat check
// until it is listed here too.
bool Gleich(const StartRequest& a, const StartRequest& b)
{
    return a.exitCode == b.exitCode && a.out == b.out && a.err == b.err && a.fileName == b.fileName &&
           a.uebung == b.uebung;
}

StartRequest Lies(const std::vector<std::string>& args)
{
    return ReadCommandLine(std::vector<std::string_view>(args.begin(), args.end()), "1.0");
}

// A request as the command line writes it.
std::vector<std::string> Argumente(const TAufgabenauftrag& u)
{
    // Constructions are written without a count, since their number is the count: two names a and
    // b become "a,b", and the check holds Anzahl to 2.
    if (!u.Konstruktionen.empty()) {
        std::string namen;
        for (const std::string& n : u.Konstruktionen)
            namen += (namen.empty() ? "" : ",") + n;
        return {"--arbeitsblatt", namen, "--seed", std::to_string(u.Startwert), "--ausgabe", u.Ausgabe};
    }
    std::string befehle;
    for (const TBefehl b : u.Befehle)
        befehle += (befehle.empty() ? "" : ",") + Kurzname(b);
    std::vector<std::string> args{u.Moodle ? "--moodle" : u.Arbeitsblatt ? "--arbeitsblatt" : "--aufgabe", befehle,
                                  "--stufe", Stufenname(u.Stufe), "--seed", std::to_string(u.Startwert), "--ausgabe",
                                  u.Ausgabe};
    // A single task gets no --anzahl; the check holds its count to 1, so nothing is lost by
    // leaving it out.
    if (u.Arbeitsblatt || u.Moodle)
        args.insert(args.end(), {"--anzahl", std::to_string(u.Anzahl)});
    if (u.Gerichtet)
        args.emplace_back("--gerichtet");
    if (u.Arbeitsblatt)
        args.insert(args.end(), {"--fassungen", std::to_string(u.Fassungen)});
    return args;
}

} // namespace

void CheckBefehlszeile(const std::uint8_t* data, std::size_t size)
{
    // One argument a line; a last line break ends the last one.
    std::vector<std::string> args;
    std::string arg;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            args.push_back(arg);
            arg.clear();
        } else {
            arg += static_cast<char>(data[i]);
        }
    }
    // Without a closing line break the rest still counts: "a\nb" gives a and b. An empty argument
    // arises only from a line break, as in "a\n\n", which gives a and an empty one.
    if (!arg.empty())
        args.push_back(arg);

    const StartRequest r = Lies(args);
    // Parsing twice shows any state that the first pass leaves behind.
    REQUIRE(Gleich(r, Lies(args)));
    if (r.exitCode) {
        REQUIRE(!r.uebung && r.fileName.empty());
        REQUIRE(*r.exitCode == 0 || *r.exitCode == 2);
        if (*r.exitCode == 0)
            REQUIRE(!r.out.empty() && r.err.empty());
        else
            REQUIRE(r.out.empty() && r.err.starts_with("graphen: ") &&
                    r.err.ends_with("Mehr dazu mit „graphen --help“.\n"));
        return;
    }
    REQUIRE(r.out.empty() && r.err.empty());
    if (!r.uebung)
        return;
    // An exercise is all there, in its ranges, and reads back the same.
    const TAufgabenauftrag& u = *r.uebung;
    REQUIRE(r.fileName.empty() && !u.Ausgabe.empty());
    if (!u.Konstruktionen.empty()) {
        // A sheet of construction tasks, each a ready one, and no command's.
        REQUIRE(u.Arbeitsblatt && u.Befehle.empty() && u.Konstruktionen.size() == u.Anzahl && u.Anzahl <= MaxAufgaben);
        for (const std::string& n : u.Konstruktionen)
            REQUIRE(FertigeKonstruktion(n) != nullptr);
        REQUIRE(Lies(Argumente(u)).uebung == u);
        return;
    }
    REQUIRE(!u.Befehle.empty());
    for (const TBefehl b : u.Befehle)
        REQUIRE(HatAufgaben(b) && (!u.Gerichtet || HatGerichteteAufgaben(b)));
    REQUIRE(!(u.Arbeitsblatt && u.Moodle) && !(u.Moodle && u.Gerichtet));
    if (u.Moodle) {
        // Each command once, each with the seeds N to N+K-1.
        REQUIRE(u.Anzahl >= 1 && u.Anzahl <= MaxMoodlefragen);
        // With N = 5 and K = 3 the seeds are 5, 6 and 7, so the last one, 5 + 2, has to stay in
        // range.
        REQUIRE(u.Startwert + (u.Anzahl - 1) <= static_cast<std::uint64_t>(GroessterStartwert));
        for (std::size_t i = 0; i < u.Befehle.size(); ++i)
            for (std::size_t k = 0; k < i; ++k)
                REQUIRE(u.Befehle[i] != u.Befehle[k]);
    } else {
        // Befehle is not empty here, so this also keeps Anzahl at 1 or more.
        REQUIRE(u.Befehle.size() <= u.Anzahl && u.Anzahl <= MaxAufgaben);
        REQUIRE(u.Arbeitsblatt || (u.Befehle.size() == 1 && u.Anzahl == 1));
    }
    REQUIRE(u.Startwert <= GroessterStartwert);
    // Argumente writes --fassungen for sheets only, so another kind with a value other than 1
    // could not survive the way back.
    REQUIRE(u.Fassungen >= 1 && u.Fassungen <= MaxFassungen && (u.Arbeitsblatt || u.Fassungen == 1));
    REQUIRE(Lies(Argumente(u)).uebung == u);
}
