// The floor plan of the sources: the rooms of the core and of the windows
// stand on the ones below them only, nothing includes in a circle, the core
// knows no Qt, and every source of the core has its header beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each test calls Quellen, which reads the source tree afresh and turns every header and source
// into a path plus its include names. The tests then compare those strings against the room lists,
// where the position in the list is the height, or against the build script. Offenders are
// gathered in a list that must equal the empty one, so a failure prints them all at once. No state
// passes between tests.
const fs::path Wurzel = GRAPHEN_SOURCE_DIR;

// The rooms of graph/, from the ground up.
const std::vector<std::string> Raeume = {"modell", "verfahren", "ablauf", "befehle", "ueben",
                                         "bild",   "dokument",  "datei",  "aufgaben", "konstruktion", "handbuch"};

// The rooms of ui/, from the ground up.
const std::vector<std::string> Fensterraeume = {"gemeinsam", "dokument", "bild",  "ausgabe",      "schritte",
                                                "zeichnung", "aufgaben", "hilfe", "hauptfenster", "start"};

// One header or source with its includes in the order they stand in the file; the header test
// relies on the first quoted one coming first.
struct TQuelle {
    std::string Pfad;                   // relative to the root, with its ending
    std::vector<std::string> Projekt;   // "graph/modell/U_Graph.h", ...
    std::vector<std::string> System;    // <QWidget>, <vector>, ...
};

std::vector<TQuelle> Quellen()
{
    static const std::regex projekt(R"re(^\s*#\s*include\s*"([^"]+)")re");
    static const std::regex system(R"re(^\s*#\s*include\s*<([^>]+)>)re");
    std::vector<TQuelle> quellen;
    for (const char* ordner : {"rtl", "adt", "graph", "ui", "fuzz", "bench", "tests"}) {
        // A folder of this list that does not exist makes the iterator throw, so the test fails
        // rather than passing on fewer files.
        for (const auto& eintrag : fs::recursive_directory_iterator(Wurzel / ordner)) {
            const auto endung = eintrag.path().extension();
            if (!eintrag.is_regular_file() || (endung != ".h" && endung != ".cpp"))
                continue;
            // generic_string writes forward slashes on every platform, which the prefix checks
            // such as "graph/" need.
            TQuelle q{fs::relative(eintrag.path(), Wurzel).generic_string(), {}, {}};
            std::ifstream datei(eintrag.path());
            std::smatch treffer;
            for (std::string zeile; std::getline(datei, zeile);) {
                if (std::regex_search(zeile, treffer, projekt))
                    q.Projekt.push_back(treffer[1]);
                else if (std::regex_search(zeile, treffer, system))
                    q.System.push_back(treffer[1]);
            }
            quellen.push_back(std::move(q));
        }
    }
    // Directory iteration has no specified order; sorting keeps failure lists the same from run to
    // run.
    std::sort(quellen.begin(), quellen.end(), [](const auto& a, const auto& b) { return a.Pfad < b.Pfad; });
    return quellen;
}

// The room of a path in a floor (graph/, ui/), -1 outside its rooms.
int Raum(const std::string& pfad, const std::string& stock = "graph/",
         const std::vector<std::string>& raeume = Raeume)
{
    // The slash after the room name keeps a longer folder name with the same beginning from
    // matching. "graph/bild/Zeichnung.h" gives 5, "rtl/Bytes.h" gives -1.
    for (std::size_t i = 0; i < raeume.size(); ++i)
        if (pfad.starts_with(stock + raeume[i] + "/"))
            return static_cast<int>(i);
    return -1;
}

// A header and its source are one unit.
std::string Einheit(const std::string& pfad)
{
    return pfad.substr(0, pfad.rfind('.'));
}

bool ImKern(const std::string& pfad)
{
    return pfad.starts_with("graph/") || pfad.starts_with("rtl/") || pfad.starts_with("adt/");
}

} // namespace

TEST(Aufbau, JederRaumStehtNurAufDenUnterenRaeumen)
{
    std::vector<std::string> falsch;
    for (const TQuelle& q : Quellen()) {
        const int raum = Raum(q.Pfad);
        if (raum < 0)
            continue;
        // Headers outside graph/ have room -1 and so pass the comparison, as does the file's own
        // room. ui/ also gives -1, hence its separate check.
        for (const std::string& kopf : q.Projekt)
            if (Raum(kopf) > raum || (kopf.starts_with("ui/")))
                falsch.push_back(q.Pfad + " -> " + kopf);
    }
    EXPECT_EQ(falsch, std::vector<std::string>{});
}

TEST(Aufbau, JederFensterraumStehtNurAufDenUnterenRaeumen)
{
    std::vector<std::string> falsch;
    for (const TQuelle& q : Quellen()) {
        if (!q.Pfad.starts_with("ui/"))
            continue;
        const int raum = Raum(q.Pfad, "ui/", Fensterraeume);
        if (raum < 0) {
            falsch.push_back(q.Pfad + " steht in keinem Raum");
            continue;
        }
        for (const std::string& kopf : q.Projekt)
            if (Raum(kopf, "ui/", Fensterraeume) > raum)
                falsch.push_back(q.Pfad + " -> " + kopf);
    }
    EXPECT_EQ(falsch, std::vector<std::string>{});
}

TEST(Aufbau, KeinKreisDerEinbindungen)
{
    std::map<std::string, std::set<std::string>> nach;
    // Header and source are merged, so two units whose sources include each other's headers count
    // as a circle too. A source including its own header is left out, or it would be one by
    // itself.
    for (const TQuelle& q : Quellen())
        for (const std::string& kopf : q.Projekt)
            if (Einheit(kopf) != Einheit(q.Pfad))
                nach[Einheit(q.Pfad)].insert(Einheit(kopf));

    // Depth-first, with the units on the current path grey.
    std::map<std::string, int> farbe;
    std::vector<std::string> pfad;
    std::vector<std::string> kreise;
    // Colour 0 is unvisited, 1 on the current path, 2 finished. The lambda takes itself as a
    // parameter in order to recurse.
    const auto besuche = [&](const auto& besuche, const std::string& einheit) -> void {
        farbe[einheit] = 1;
        pfad.push_back(einheit);
        // The lookup adds an empty set for a unit that includes nothing, while the loop below is
        // iterating over the same map. This works because inserting into a std::map leaves its
        // iterators and references valid.
        for (const std::string& weiter : nach[einheit]) {
            if (farbe[weiter] == 1) {
                // With a, b, c on the path and c including b, the text becomes "b -> c -> b".
                std::string kreis;
                for (auto it = std::find(pfad.begin(), pfad.end(), weiter); it != pfad.end(); ++it)
                    kreis += *it + " -> ";
                kreise.push_back(kreis + weiter);
            } else if (farbe[weiter] == 0) {
                besuche(besuche, weiter);
            }
        }
        pfad.pop_back();
        farbe[einheit] = 2;
    };
    for (const auto& [einheit, _] : nach)
        if (farbe[einheit] == 0)
            besuche(besuche, einheit);
    EXPECT_EQ(kreise, std::vector<std::string>{});
}

// Each source of the core is built once, in the library of its room.
TEST(Aufbau, JedeQuelleDesKernsStehtInDerBibliothekIhresRaums)
{
    std::ifstream datei(Wurzel / "graph" / "CMakeLists.txt");
    const std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    // A block runs from graph_room( to the first closing parenthesis, across line ends.
    static const std::regex raum(R"re(graph_room\((\w+)[^)]*\))re");
    static const std::regex quelle(R"re((\w+)/(\w+)\.cpp)re");
    std::map<std::string, std::string> gebaut; // path -> room
    std::vector<std::string> falsch;
    for (auto r = std::sregex_iterator(text.begin(), text.end(), raum); r != std::sregex_iterator(); ++r) {
        // Held in a named string because the inner iterator points into it.
        const std::string block = (*r)[0];
        for (auto q = std::sregex_iterator(block.begin(), block.end(), quelle); q != std::sregex_iterator(); ++q) {
            const std::string pfad = "graph/" + std::string((*q)[0]);
            // A source listed under a foreign room is not entered in the map, so unless it is also
            // listed correctly, the loop below reports it again.
            if ((*q)[1] != (*r)[1] || !gebaut.emplace(pfad, (*r)[1]).second)
                falsch.push_back(pfad + " in " + std::string((*r)[1]));
        }
    }
    for (const TQuelle& q : Quellen())
        if (q.Pfad.starts_with("graph/") && q.Pfad.ends_with(".cpp") && !gebaut.contains(q.Pfad))
            falsch.push_back(q.Pfad + " in keinem Raum");
    EXPECT_EQ(falsch, std::vector<std::string>{});
}

TEST(Aufbau, DerKernKenntKeinQt)
{
    std::vector<std::string> falsch;
    for (const TQuelle& q : Quellen())
        if (ImKern(q.Pfad))
            for (const std::string& kopf : q.System)
                if (kopf.starts_with("Q") || kopf.starts_with("qt"))
                    falsch.push_back(q.Pfad + " <" + kopf + ">");
    EXPECT_EQ(falsch, std::vector<std::string>{});
}

TEST(Aufbau, JedeQuelleDesKernsHatIhrenKopfDanebenUndBindetIhnZuerstEin)
{
    std::vector<std::string> falsch;
    for (const TQuelle& q : Quellen()) {
        if (!q.Pfad.starts_with("graph/") || !q.Pfad.ends_with(".cpp"))
            continue;
        const std::string kopf = Einheit(q.Pfad) + ".h";
        // The empty check must come before front(), which is undefined on an empty vector.
        if (!fs::exists(Wurzel / kopf) || q.Projekt.empty() || q.Projekt.front() != kopf)
            falsch.push_back(q.Pfad);
    }
    EXPECT_EQ(falsch, std::vector<std::string>{});
}
