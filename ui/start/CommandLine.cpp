/*
 * Turns the program's arguments into one StartRequest: a file to open, an exercise to write
 * without a window, or a text with an exit code. ReadCommandLine goes through the arguments from
 * left to right, looks each option up in the table of rows and hands the values to an Exercise,
 * which checks each one as it comes. Rules that span several options wait for Exercise::Complete,
 * because the options may come in any order. The first refusal ends the reading and carries a
 * reason and a usage text. The help text is built from the same table, so an option's name and its
 * description cannot drift apart.
 */
#include "ui/start/CommandLine.h"

#include "graph/aufgaben/Arbeitsblatt.h"
#include "graph/aufgaben/Fassung.h"
#include "graph/aufgaben/Moodle.h"
#include "graph/konstruktion/Konstruktion.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The parser and the help both read this table: Named compares the names, HelpText prints the rows
// in this order. A row with an empty long name is an operand or an explanation and can never be
// matched as an option.
constexpr std::array Rows{
    CommandLineRow{Action::File, "", "", {"DATEI", "FILE"},
                   {"öffnet diese Graphdatei beim Start wie „Öffnen...“",
                    "opens this graph file at start as the menu item “Öffnen...” does"}},
    CommandLineRow{Action::Help, "-h", "--help", {},
                   {"zeigt diesen Text und beendet das Programm", "shows this text and ends the program"}},
    CommandLineRow{Action::Version, "", "--version", {},
                   {"zeigt die Version und beendet das Programm", "shows the version and ends the program"}},
    CommandLineRow{Action::OptionsEnd, "", "--", {},
                   {"alles Folgende ist ein Dateiname, auch wenn es mit „-“ beginnt",
                    "everything after it is a file name, even one that begins with “-”"}},
    CommandLineRow{Action::Worksheet, "", "--arbeitsblatt", {"BEFEHL[,BEFEHL…]", "COMMAND[,COMMAND…]"},
                   {"schreibt ohne Fenster ein Arbeitsblatt als PDF: je BEFEHL eine Aufgabe, danach die Lösungen auf "
                    "eigenen Seiten",
                    "writes, without a window, a worksheet as PDF: a task for each COMMAND, then the answer key on "
                    "pages of its own"}},
    CommandLineRow{Action::Task, "", "--aufgabe", {"BEFEHL", "COMMAND"},
                   {"schreibt ohne Fenster den Graphen einer Aufgabe als Graphdatei und gibt ihre Frage aus",
                    "writes, without a window, the graph of a task as a graph file and prints its question"}},
    CommandLineRow{Action::Moodle, "", "--moodle", {"BEFEHL[,BEFEHL…]", "COMMAND[,COMMAND…]"},
                   {"schreibt ohne Fenster Fragen für Moodle als Moodle-XML: je BEFEHL K Fragen mit Bild, Antworten, "
                    "die Moodle bewertet, und der Lösung",
                    "writes, without a window, questions for Moodle as Moodle XML: K questions for each COMMAND with "
                    "picture, answers that Moodle grades and the key"}},
    CommandLineRow{Action::Level, "", "--stufe", {"STUFE", "LEVEL"},
                   {"leicht, mittel oder schwer: wie groß der Graph ist",
                    "leicht, mittel or schwer (easy, medium, hard): how large the graph is"}},
    CommandLineRow{Action::Seed, "", "--seed", {"N", "N"},
                   {"der Startwert, 0 bis 2147483647: derselbe ergibt auf jedem Rechner dieselbe Aufgabe; die "
                    "weiteren Aufgaben eines Blatts nehmen N+1, N+2 und so fort",
                    "the seed, 0 to 2147483647: the same one gives the same task on every machine; the further tasks "
                    "of a sheet take N+1, N+2 and so on"}},
    CommandLineRow{Action::Count, "", "--anzahl", {"K", "K"},
                   {"so viele Aufgaben, 1 bis 6, die Befehle der Reihe nach; ohne die Option eine je BEFEHL; bei "
                    "--moodle so viele Fragen je BEFEHL, 1 bis 50, mit den Startwerten N, N+1 und so fort",
                    "so many tasks, 1 to 6, the commands in turn; without the option one for each COMMAND; with "
                    "--moodle so many questions for each COMMAND, 1 to 50, with the seeds N, N+1 and so on"}},
    CommandLineRow{Action::Versions, "", "--fassungen", {"F", "F"},
                   {"so viele Fassungen des Arbeitsblatts, 1 bis 4: A, B, … mit umbenannten Knoten und gedrehtem "
                    "Bild, jede mit ihren Lösungen",
                    "so many versions of the worksheet, 1 to 4: A, B, … with the nodes renamed and the picture "
                    "turned, each with its answer key"}},
    CommandLineRow{Action::Output, "", "--ausgabe", {"DATEI", "FILE"},
                   {"die Datei, die geschrieben wird; eine vorhandene wird ersetzt",
                    "the file to write; one that exists is replaced"}},
    CommandLineRow{Action::Directed, "", "--gerichtet", {},
                   {"die Graphen sind gerichtet: jede Kante ist ein Pfeil; für Traversierungen, Dijkstra, Hamilton "
                    "und TSP",
                    "the graphs are directed: each edge is an arc; for the traversals, Dijkstra, Hamilton and TSP"}},
    // The names are the menu items' words (Kurzname), put in from the table
    // of commands by CommandLineRows.
    CommandLineRow{Action::Values, "", "", {"BEFEHL", "COMMAND"}, {}},
};

constexpr Wording Call{"Aufruf: ", "Usage: "};
constexpr Wording SynopsisText{"graphen [DATEI]", "graphen [FILE]"};
constexpr Wording SummaryText{
    "Graphen wendet Algorithmen der Graphentheorie auf einen kleinen Graphen an,\n"
    "der als Liste der Knoten und Liste der Kanten eingegeben wird.\n"
    "Ohne Fenster schreibt es ein Arbeitsblatt mit Lösungen als PDF, eine Aufgabe als Graphdatei\n"
    "oder Fragen für Moodle.\n",
    "Graphen applies the algorithms of graph theory to a small graph\n"
    "that is typed as a list of nodes and a list of edges.\n"
    "Without a window it writes a worksheet with its answer key as PDF, a task as a graph file\n"
    "or questions for Moodle.\n"};

// One call for each mode, used in the help as well as in the usage text of a refused exercise.
constexpr std::array<Wording, 3> ExerciseCalls{
    Wording{"graphen --arbeitsblatt BEFEHL[,BEFEHL…] --stufe STUFE --seed N [--anzahl K] [--fassungen F] "
            "[--gerichtet] --ausgabe DATEI",
            "graphen --arbeitsblatt COMMAND[,COMMAND…] --stufe LEVEL --seed N [--anzahl K] [--fassungen F] "
            "[--gerichtet] --ausgabe FILE"},
    Wording{"graphen --aufgabe BEFEHL --stufe STUFE --seed N [--gerichtet] --ausgabe DATEI",
            "graphen --aufgabe COMMAND --stufe LEVEL --seed N [--gerichtet] --ausgabe FILE"},
    Wording{"graphen --moodle BEFEHL[,BEFEHL…] --stufe STUFE --seed N --anzahl K --ausgabe DATEI",
            "graphen --moodle COMMAND[,COMMAND…] --stufe LEVEL --seed N --anzahl K --ausgabe FILE"}};

// How the exercises are called, for a refusal of theirs.
std::string ExerciseUsage()
{
    // "Aufruf: " and "  oder: " are both eight characters wide, so the calls stand below each
    // other.
    std::string usage;
    for (const Wording& call : ExerciseCalls)
        usage += (usage.empty() ? "Aufruf: " : "  oder: ") + std::string(call.german) + "\n";
    return usage;
}

// --help's texts start in one column; a longer label puts its text on the
// next line there.
constexpr std::size_t LabelWidth = 13;

std::size_t Characters(std::string_view utf8)
{
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character in UTF-8 and are not counted. The "…" in
    // "BEFEHL[,BEFEHL…]" has three bytes but counts as one; size() would push the column out of
    // line.
    for (const char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string HelpLine(const CommandLineRow& row, Language language)
{
    // Options without a short name line up their long names with the others'.
    const bool longOnly = row.shortName.empty() && row.action != Action::File && row.action != Action::OptionsEnd &&
                          row.action != Action::Values;
    // The four spaces stand for the width of "-h, ", so that "--version" begins below "--help".
    const std::string label = (longOnly ? "    " : "") + RowLabel(row, language);
    const std::size_t width = Characters(label);
    // Either way the text starts in column LabelWidth + 4 = 17, counting the two spaces in front
    // of the label. "-h, --help" has 10 characters and gets 5 spaces; "    --stufe STUFE" has 17,
    // more than 13, so its text goes on a new line after 17 spaces.
    const std::string gap = width <= LabelWidth ? std::string(LabelWidth - width + 2, ' ')
                                                : "\n" + std::string(LabelWidth + 4, ' ');
    return "  " + label + gap + std::string(row.text.In(language)) + "\n";
}

std::string Usage(Language language)
{
    return std::string(Call.In(language)) + std::string(Synopsis(language)) + "\n";
}

// An answer that is complete as text, with exit code 0. Besides this function only Refused sets
// the exit code; requests for a file or an exercise leave it as it was initialised.
StartRequest Finished(std::string out)
{
    StartRequest request;
    request.exitCode = 0;
    request.out = std::move(out);
    return request;
}

// Exit code 2, with the reason first, then how to call the program, then the pointer to --help.
// Without a usage of its own the refusal shows the general call.
StartRequest Refused(const std::string& reason, std::string_view usage = {})
{
    StartRequest request;
    request.exitCode = 2;
    request.err = "graphen: " + reason + "\n" + (usage.empty() ? Usage(Language::German) : std::string(usage)) +
                  "Mehr dazu mit „graphen --help“.\n";
    return request;
}

StartRequest RefusedExercise(const std::string& reason)
{
    return Refused(reason, ExerciseUsage());
}

// The view returned points into the constant table, so it may be kept. An action without a long
// name gives an empty one.
std::string_view LongName(Action action)
{
    for (const CommandLineRow& row : Rows)
        if (row.action == action)
            return row.longName;
    return {};
}

bool TakesValue(Action action)
{
    // A range check, so it depends on the order of the enumerators: the options with a value must
    // lie together from Worksheet to Output, and those without one outside. A new option placed on
    // the wrong side would swallow the next argument or refuse its value.
    return action >= Action::Worksheet && action <= Action::Output;
}

// What an exercise's option wants, for the refusal when it is missing.
std::string Wanted(Action action)
{
    // The texts complete the sentence "nach … fehlt …", hence no capital at the start and no full
    // stop. The names and bounds come from the functions and constants of the exercises, so they
    // follow a change there.
    switch (action) {
    case Action::Worksheet:
        return "ein Befehl oder mehrere, durch Kommas getrennt: " + Kurznamen() +
               "; oder Konstruktionsaufgaben: " + Konstruktionsnamen();
    case Action::Moodle:
        return "ein Befehl oder mehrere, durch Kommas getrennt: " + Kurznamen();
    case Action::Task:
        return "ein Befehl: " + Kurznamen();
    case Action::Level:
        return "eine Stufe: " + Stufennamen();
    case Action::Seed:
        return "eine ganze Zahl von 0 bis " + std::to_string(GroessterStartwert);
    case Action::Count:
        return "eine ganze Zahl von 1 bis " + std::to_string(MaxAufgaben) + ", bei --moodle bis " +
               std::to_string(MaxMoodlefragen);
    case Action::Versions:
        return "eine ganze Zahl von 1 bis " + std::to_string(MaxFassungen);
    default:
        return "ein Dateiname";
    }
}

// The exercise's options as they come, each read at once.
struct Exercise {
    // Stays empty until one of the three mode options is read; Complete refuses the request if it
    // still is.
    std::optional<Action> mode;
    // Has a value whenever the mode is set and nothing was refused, so Complete may dereference it
    // after checking the mode. For construction tasks it holds an empty list.
    std::optional<std::vector<TBefehl>> commands;
    // If this is not empty, the sheet consists of construction tasks and Complete takes its
    // separate branch.
    std::vector<std::string> constructions;
    std::optional<TStufe> level;
    std::optional<std::uint32_t> seed;
    std::optional<std::size_t> count;
    // As it was given, for a refusal once the mode says the count's bounds.
    std::string_view countText;
    std::optional<std::string> output;
    bool directed = false;
    std::optional<std::size_t> versions;
    // The first of the options other than the mode, for a refusal without one.
    std::string_view firstOption;

    // A refusal, or nothing when the value is taken.
    std::optional<std::string> Take(const CommandLineRow& row, std::string_view value)
    {
        const auto twice = [&row] { return std::string(row.longName) + " ist zweimal angegeben."; };
        // Shared by the options that store one value. The repetition is checked before the value
        // is read, so a second --seed is refused as given twice even if its value is wrong too.
        // The reader's result carries either Wert or a Fehler that is passed on as it stands.
        const auto take = [&](auto& field, auto read) -> std::optional<std::string> {
            if (field)
                return twice();
            auto read_ = read(value);
            if (!read_.Wert)
                return read_.Fehler;
            field = *read_.Wert;
            return std::nullopt;
        };
        const bool isMode = row.action == Action::Worksheet || row.action == Action::Task || row.action == Action::Moodle;
        // Keeps the first such option only; the names come from the constant table, so the view
        // stays valid.
        if (!isMode && firstOption.empty())
            firstOption = row.longName;
        switch (row.action) {
        case Action::Worksheet:
        case Action::Task:
        case Action::Moodle:
            if (mode && *mode == row.action)
                return twice();
            // This pair is always named in the same order; the check after it covers the pairs
            // with --moodle and names them in the order they were given. Together with the
            // repetition check above, this means that a mode is accepted once at most.
            if (mode && *mode != Action::Moodle && row.action != Action::Moodle)
                return std::string("--arbeitsblatt und --aufgabe schließen einander aus.");
            if (mode)
                return std::string(LongName(*mode)) + " und " + std::string(row.longName) + " schließen einander aus.";
            mode = row.action;
            // Construction tasks (bau-…) make a sheet of their own.
            if (IstKonstruktionsname(value) || value.find(",bau-") != std::string_view::npos ||
                value.find(",BAU-") != std::string_view::npos) {
                auto read = LiesKonstruktionen(value);
                if (!read.Wert)
                    return read.Fehler;
                constructions = *read.Wert;
                // An empty list, not a missing one: the commands count as given, while Complete
                // goes by the constructions.
                commands = std::vector<TBefehl>{};
                return std::nullopt;
            }
            return take(commands, LiesBefehle);
        case Action::Level:
            return take(level, LiesStufe);
        case Action::Seed:
            return take(seed, LiesStartwert);
        case Action::Versions:
            return take(versions, [](std::string_view text) {
                auto gelesen = LiesAnzahl(text, MaxFassungen);
                if (!gelesen.Wert)
                    gelesen.Fehler = "die Zahl der Fassungen " + gelesen.Fehler.substr(gelesen.Fehler.find("„"));
                return gelesen;
            });
        case Action::Count:
            // A pool takes more than a sheet; before the mode is known, the
            // larger bound, and the sheet's is checked once it is.
            countText = value;
            return take(count, [this](std::string_view text) {
                // With "--anzahl 20 --arbeitsblatt …" the mode is not known yet, so 20 passes
                // under the pool's bound of 50 and Complete refuses it; with "--arbeitsblatt …
                // --anzahl 20" it is refused here.
                return LiesAnzahl(text, mode && *mode != Action::Moodle ? MaxAufgaben : MaxMoodlefragen);
            });
        default:
            if (output)
                return twice();
            // Reached by "--ausgabe=" or by an empty argument after the option.
            if (value.empty())
                return "nach --ausgabe fehlt " + Wanted(Action::Output) + ".";
            output = std::string(value);
            return std::nullopt;
        }
    }

    // The whole request once every argument is read, or why not.
    std::optional<std::string> Complete(TAufgabenauftrag& auftrag) const
    {
        // firstOption is not empty here: every option of an exercise that is not a mode has
        // recorded itself there, and without any option Complete is not called.
        if (!mode)
            return std::string(firstOption) + " gehört zu --arbeitsblatt, --aufgabe oder --moodle.";
        const bool sheet = *mode == Action::Worksheet;
        const bool pool = *mode == Action::Moodle;
        // Construction tasks are settled completely in this branch, before anything looks at the
        // size of the empty command list.
        if (!constructions.empty()) {
            if (!sheet)
                return std::string("Konstruktionsaufgaben gibt es nur auf einem Arbeitsblatt (--arbeitsblatt).");
            if (level || count || versions || directed)
                return std::string(level ? "--stufe" : count ? "--anzahl" : versions ? "--fassungen" : "--gerichtet") +
                       " gehört nicht zu Konstruktionsaufgaben: jede nennt ihre Bedingungen selbst.";
            // Seed and output file are all that is needed here, and the first one missing is
            // named.
            for (const Action action : {Action::Seed, Action::Output})
                if (!(action == Action::Seed ? seed.has_value() : output.has_value()))
                    for (const CommandLineRow& row : CommandLineRows())
                        if (row.action == action)
                            return "es fehlt " + std::string(row.longName) + " " + std::string(row.argument.german) +
                                   ".";
            if (constructions.size() > MaxAufgaben)
                return "ein Arbeitsblatt hat höchstens " + std::to_string(MaxAufgaben) + " Aufgaben, angegeben sind " +
                       std::to_string(constructions.size()) + ".";
            // The values are assigned by position, so they must follow the order of
            // TAufgabenauftrag's fields. Mittel merely fills the level, since --stufe was refused
            // above.
            auftrag = {true, {}, TStufe::Mittel, *seed, constructions.size(), *output, false, 1, false, constructions};
            return std::nullopt;
        }
        // The order decides which missing option is named first: "--moodle X --seed 5" complains
        // about --stufe. A count is required for a pool only; a sheet without one takes one task
        // for each command.
        const std::pair<bool, Action> needed[] = {{level.has_value(), Action::Level},
                                                  {seed.has_value(), Action::Seed},
                                                  {count.has_value() || !pool, Action::Count},
                                                  {output.has_value(), Action::Output}};
        for (const auto& [given, action] : needed)
            if (!given)
                for (const CommandLineRow& row : CommandLineRows())
                    if (row.action == action)
                        return "es fehlt " + std::string(row.longName) + " " + std::string(row.argument.german) + ".";
        if (versions && !sheet)
            return std::string("--fassungen gehört zu --arbeitsblatt.");
        // A pool's questions are of undirected graphs.
        if (directed && pool)
            return std::string("--gerichtet gehört zu --arbeitsblatt oder --aufgabe.");
        // Must come after the check of the needed options, because CompletePool dereferences
        // level, seed, count and output without asking. It must also come before the limits below,
        // which are a sheet's.
        if (pool)
            return CompletePool(auftrag);
        if (!sheet && commands->size() != 1)
            return "--aufgabe nimmt einen Befehl, angegeben sind " + std::to_string(commands->size()) + ".";
        if (!sheet && count)
            return std::string("--anzahl gehört zu --arbeitsblatt oder --moodle.");
        // Read before the mode was known, with a pool's bound.
        if (count && *count > MaxAufgaben)
            return LiesAnzahl(countText).Fehler;
        if (commands->size() > MaxAufgaben)
            return "ein Arbeitsblatt hat höchstens " + std::to_string(MaxAufgaben) + " Aufgaben, angegeben sind " +
                   std::to_string(commands->size()) + " Befehle.";
        if (directed)
            for (const TBefehl befehl : *commands)
                if (!HatGerichteteAufgaben(befehl))
                    return OhneGerichteteAufgaben(befehl);
        // Every command named gets at least one task: three commands with --anzahl 2 are refused,
        // with --anzahl 5 they are taken in turn.
        if (count && *count < commands->size())
            return "--anzahl " + std::to_string(*count) + " ist kleiner als die Zahl der Befehle, " +
                   std::to_string(commands->size()) + ".";
        // A sheet's seeds are N, N+1, …; none may pass the greatest.
        const std::size_t tasks = count.value_or(commands->size());
        // The last task has the seed N + tasks - 1. With --seed 2147483647 and two tasks that
        // would be 2147483648, one too many, so the refusal names 2147483646 as the greatest seed
        // allowed.
        if (sheet && *seed + (tasks - 1) > static_cast<std::uint64_t>(GroessterStartwert))
            return "--seed " + std::to_string(*seed) + " mit " + std::to_string(tasks) +
                   " Aufgaben geht über den größten Startwert hinaus; erlaubt sind 0 bis " +
                   std::to_string(GroessterStartwert - static_cast<std::int64_t>(tasks - 1)) + ".";
        // By position again: the false marks a request that is not a pool, and without --fassungen
        // there is one version.
        auftrag = {sheet, *commands, *level, *seed, tasks, *output, false, versions.value_or(1), directed};
        return std::nullopt;
    }

    // Each command of a pool takes the seeds N to N+K-1, and a command named
    // twice would give its questions twice.
    std::optional<std::string> CompletePool(TAufgabenauftrag& auftrag) const
    {
        // Looks for command i among those before it: in A, B, A the third is found at the start
        // and refused.
        for (std::size_t i = 0; i < commands->size(); ++i)
            if (std::find(commands->begin(), commands->begin() + static_cast<std::ptrdiff_t>(i), (*commands)[i]) !=
                commands->begin() + static_cast<std::ptrdiff_t>(i))
                return Kurzname((*commands)[i]) + " ist zweimal angegeben.";
        // Each command begins at N again, so the number of commands does not matter here, unlike
        // the number of questions K.
        if (*seed + (*count - 1) > static_cast<std::uint64_t>(GroessterStartwert))
            return "--seed " + std::to_string(*seed) + " mit " + std::to_string(*count) +
                   " Fragen je Befehl geht über den größten Startwert hinaus; erlaubt sind 0 bis " +
                   std::to_string(GroessterStartwert - static_cast<std::int64_t>(*count - 1)) + ".";
        // The true marks the pool; the fields after it keep their defaults, as --fassungen and
        // --gerichtet were refused before.
        auftrag = {false, *commands, *level, *seed, *count, *output, true};
        return std::nullopt;
    }
};

// The row an argument that begins with "-" names, if any.
const CommandLineRow* Named(std::string_view arg)
{
    // The name must match in full; there are no abbreviations. The pointer returned leads into the
    // static table of CommandLineRows and stays valid.
    for (const CommandLineRow& row : CommandLineRows())
        if (!row.longName.empty() && (arg == row.longName || (!row.shortName.empty() && arg == row.shortName)))
            return &row;
    return nullptr;
}

} // namespace

std::span<const CommandLineRow> CommandLineRows()
{
    // The Values row holds views of this string, so it has to be static like the rows and be built
    // before them.
    static const std::string namen = Kurznamen();
    // The constant table is copied once, at the first call, since the command names are known only
    // at run time. Callers get a span of this copy and may keep it.
    static const auto rows = [] {
        auto mit = Rows;
        for (CommandLineRow& row : mit)
            if (row.action == Action::Values)
                row.text = {namen, namen};
        return mit;
    }();
    return rows;
}

std::string_view Synopsis(Language language)
{
    return SynopsisText.In(language);
}

std::string_view Summary(Language language)
{
    return SummaryText.In(language);
}

std::vector<std::string_view> ExerciseSynopses(Language language)
{
    std::vector<std::string_view> calls;
    for (const Wording& call : ExerciseCalls)
        calls.push_back(call.In(language));
    return calls;
}

// Gives "-h, --help", "--seed N" or, for a row without names, just the argument, such as "DATEI".
// The separators are added only between parts that exist.
std::string RowLabel(const CommandLineRow& row, Language language)
{
    std::string label(row.shortName);
    if (!label.empty() && !row.longName.empty())
        label += ", ";
    label += row.longName;
    if (!label.empty() && !row.argument.In(language).empty())
        label += ' ';
    return label + std::string(row.argument.In(language));
}

// The usage line, the summary, the three exercise calls and then one entry for each row, with
// empty lines between the blocks.
std::string HelpText(Language language)
{
    std::string text = Usage(language) + "\n" + std::string(Summary(language));
    for (const std::string_view call : ExerciseSynopses(language))
        text += "  " + std::string(call) + "\n";
    text += "\n";
    for (const CommandLineRow& row : CommandLineRows())
        text += HelpLine(row, language);
    return text;
}

// The arguments are expected without the program's name, as the first one is read like the others.
// All the answers are in German; the language parameter of the text functions serves other
// callers.
StartRequest ReadCommandLine(const std::vector<std::string_view>& args, std::string_view version)
{
    std::vector<std::string_view> files;
    bool optionsEnd = false;
    Exercise exercise;
    bool exerciseGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" is a name like any other.
        if (optionsEnd || arg.size() < 2 || arg.front() != '-') {
            files.push_back(arg);
            continue;
        }
        // "--seed=5" as well as "--seed 5".
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const std::string_view name = arg.substr(0, equals);
        const CommandLineRow* row = Named(name);
        if (!row)
            return Refused("unbekannte Option „" + std::string(arg) + "“");
        if (TakesValue(row->action)) {
            if (equals == std::string_view::npos && i + 1 == args.size())
                return RefusedExercise("nach " + std::string(name) + " fehlt " + Wanted(row->action) + ".");
            // The next argument is taken whatever it looks like: in "--ausgabe -x" the file is
            // "-x". The ++i skips it in the loop, and the check above makes sure that it exists.
            const std::string_view value = equals == std::string_view::npos ? args[++i] : arg.substr(equals + 1);
            if (const std::optional<std::string> refusal = exercise.Take(*row, value))
                return RefusedExercise(*refusal);
            exerciseGiven = true;
            continue;
        }
        if (equals != std::string_view::npos) {
            const std::string refusal = std::string(name) + " nimmt keinen Wert: „" + std::string(arg) + "“";
            return row->action == Action::Directed ? RefusedExercise(refusal) : Refused(refusal);
        }
        switch (row->action) {
        case Action::OptionsEnd:
            optionsEnd = true;
            break;
        case Action::Help:
            // Returns at once, so what comes after --help is not read, but a wrong option before
            // it has already been refused.
            return Finished(HelpText(Language::German));
        case Action::Version:
            return Finished("graphen " + std::string(version) + "\n");
        case Action::Directed:
            // A plain flag cannot go through Take, so the repetition and firstOption are handled
            // here.
            if (exercise.directed)
                return RefusedExercise("--gerichtet ist zweimal angegeben.");
            exercise.directed = true;
            if (exercise.firstOption.empty())
                exercise.firstOption = row->longName;
            exerciseGiven = true;
            break;
        default:
            // An operand has no name to be called by.
            break;
        }
    }
    // Complete runs before the file names are looked at, so contradictions among the options are
    // reported ahead of a stray file.
    if (exerciseGiven) {
        TAufgabenauftrag auftrag;
        if (const std::optional<std::string> refusal = exercise.Complete(auftrag))
            return RefusedExercise(*refusal);
        if (!files.empty())
            return RefusedExercise("„" + std::string(files.front()) +
                                   "“: neben einer Übung öffnet das Programm keine Datei; was es schreibt, nennt "
                                   "--ausgabe.");
        StartRequest request;
        request.uebung = std::move(auftrag);
        return request;
    }
    if (files.size() > 1)
        return Refused("es lässt sich nur eine Datei öffnen, angegeben sind " + std::to_string(files.size()) + ".");
    StartRequest request;
    // Without any arguments the request goes back as it was initialised, with neither a file nor
    // an exercise.
    if (!files.empty())
        request.fileName = std::string(files.front());
    return request;
}
