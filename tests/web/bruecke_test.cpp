#include "web/Bruecke.h"

#include "graph/befehle/Befehle.h"
#include "graph/modell/Zeilenlisten.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

// While set, an allocation of more bytes than this fails as a full memory
// would: a step run that runs out deep in its search.
static std::size_t Speichergrenze = 0;

void* operator new(std::size_t n)
{
    if (Speichergrenze != 0 && n > Speichergrenze)
        throw std::bad_alloc();
    if (void* p = std::malloc(n != 0 ? n : 1))
        return p;
    throw std::bad_alloc();
}

// The allocations the deletes below free all come from malloc.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    try {
        return operator new(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using bruecke::Befehlsergebnis;
using bruecke::Listenbild;

std::int32_t Zeile(TBefehl befehl) { return static_cast<std::int32_t>(befehl); }

// The page's text boxes are read as the window's memos: LF parts the lines,
// a CR before it goes, a last empty line is no line. The picture's JSON tells
// the lines apart by the nodes it draws.
TEST(Bruecke, ReadsTheTextBoxesAsTheWindowReadsItsLists)
{
    const std::string gleich = Listenbild("A\nB", "AB,1");
    const struct {
        const char* knoten;
        const char* kanten;
    } faelle[] = {{"A\nB\n", "AB,1\n"}, {"A\r\nB\r\n", "AB,1\r\n"}, {"A\r\nB", "AB,1"}};
    for (const auto& f : faelle)
        EXPECT_EQ(Listenbild(f.knoten, f.kanten), gleich) << f.knoten;
    // An empty line within the list is a line, and one the commands refuse.
    const std::string leer = Befehlsergebnis("A\n\nB", "", Zeile(TBefehl::Tiefensuche), "");
    EXPECT_NE(leer.find("\"liste\":\"knoten\",\"zeile\":2"), std::string::npos) << leer;
    EXPECT_NE(Listenbild("A\n\nB", "").find("\\nZeile 2 der Liste der Knoten ist leer\""), std::string::npos);
}

// The kind comes beside the lists: the matrix holds an arc in the row of
// its start only, and the command reads the graph of that kind; an
// undirected graph's answer is the same bytes as without the kind.
TEST(Bruecke, CarriesTheKindBesideTheLists)
{
    EXPECT_EQ(Listenbild("A\nB", "AB,3", false), Listenbild("A\nB", "AB,3"));
    EXPECT_EQ(Listenbild("A\nB", "AB,3").find("gerichtet"), std::string::npos);
    EXPECT_NE(Listenbild("A\nB", "AB,3").find(R"("zellen":[["0","3"],["3","0"]])"), std::string::npos);
    const std::string pfeil = Listenbild("A\nB", "AB,3", true);
    EXPECT_EQ(pfeil.rfind(R"({"gerichtet":true,)", 0), 0u) << pfeil;
    EXPECT_NE(pfeil.find(R"("zellen":[["0","3"],["---","0"]])"), std::string::npos) << pfeil;
    const std::int32_t liste = Zeile(TBefehl::Adjazenzliste);
    EXPECT_EQ(Befehlsergebnis("A\nB", "AB,3", liste, "", false), Befehlsergebnis("A\nB", "AB,3", liste, ""));
    EXPECT_NE(Befehlsergebnis("A\nB", "AB,3", liste, "", true), Befehlsergebnis("A\nB", "AB,3", liste, ""));
}

// An error is the window's message with the line it is about; a command or
// an example that is not there is a message too, never a crash.
TEST(Bruecke, AnswersEveryWrongQuestionWithAMessage)
{
    const std::string gewicht = Befehlsergebnis("A\nB", "AB,1\nAB,x", Zeile(TBefehl::Dijkstra), "1");
    EXPECT_EQ(gewicht.rfind("{\"fehler\":{\"meldung\":", 0), 0u) << gewicht;
    EXPECT_NE(gewicht.find("\"liste\":\"kanten\",\"zeile\":2}"), std::string::npos) << gewicht;
    for (const std::int32_t befehl : {-1, static_cast<std::int32_t>(BefehlAnzahl)})
        EXPECT_EQ(Befehlsergebnis("A", "", befehl, ""), R"({"fehler":{"meldung":"Diesen Befehl gibt es nicht.","details":""}})");
    EXPECT_EQ(bruecke::OeffneBeispiel(-1).rfind("{\"fehler\":", 0), 0u);
    // A start outside the nodes, as the window's input box would give it.
    const std::string start = Befehlsergebnis("A\nB", "AB,1", Zeile(TBefehl::Dijkstra), "7");
    EXPECT_EQ(start.rfind("{\"fehler\":", 0), 0u) << start;
    EXPECT_EQ(bruecke::OeffneDatei("kein Graph").rfind("{\"fehler\":", 0), 0u);
}

// Quotes, backslashes and control characters in a name stay inside their
// JSON string; the code page's bytes arrive as UTF-8.
TEST(Bruecke, EscapesWhatAJsonStringCannotHold)
{
    const std::string bild = Listenbild("\"\n\\\n\xC3\x84", "");
    EXPECT_NE(bild.find(R"("namen":["\"","\\","Ä"])"), std::string::npos) << bild;
}

// The file's bytes come back one code point each: a byte of the code page
// above 127 is that code point in UTF-8, not the character it stands for.
TEST(Bruecke, SavesTheFileBytesOneCodePointEach)
{
    const std::string datei = bruecke::SpeichereDatei("\xE2\x82\xAC", "");
    // The euro sign is byte 0x80 in Windows-1252, written as U+0080.
    EXPECT_EQ(datei, "{\"datei\":\"1\\r\\n\xC2\x80\\r\\n---------------------\\r\\n0\\r\\n\"}") << datei;
    const std::string zurueck = bruecke::OeffneDatei("1\r\n\x80\r\n---------------------\r\n0\r\n");
    EXPECT_EQ(zurueck, "{\"knoten\":\"\xE2\x82\xAC\\n\",\"kanten\":\"\"}");
}

} // namespace

namespace {

bool Enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// The page's graph is one history: typing, drawing, opening and the kind are
// each a whole step, undone and redone as such.
TEST(BrueckeSitzung, EveryChangeIsOneStepOfOneHistory)
{
    bruecke::Merke("A\nB", "");
    const std::string kante = bruecke::Bearbeite(static_cast<std::int32_t>(bruecke::TEdit::NeueKante), 1, 2, 0, 0, "");
    EXPECT_TRUE(Enthaelt(kante, "\"knoten\":\"A\\nB\\n\",\"kanten\":\"AB,1\\n\"")) << kante;
    const std::string knoten = bruecke::Bearbeite(static_cast<std::int32_t>(bruecke::TEdit::NeuerKnoten), 0, 0, 300, 300, "");
    EXPECT_TRUE(Enthaelt(knoten, "\"knoten\":\"A\\nB\\nC\\n\"")) << knoten;
    const std::string gerichtet = bruecke::Bearbeite(static_cast<std::int32_t>(bruecke::TEdit::Gerichtet), 1, 0, 0, 0, "");
    EXPECT_TRUE(Enthaelt(gerichtet, "\"gerichtet\":true")) << gerichtet;
    EXPECT_TRUE(Enthaelt(bruecke::Zurueck(), "\"knoten\":\"A\\nB\\nC\\n\",\"kanten\":\"AB,1\\n\",\"gerichtet\":false"));
    EXPECT_TRUE(Enthaelt(bruecke::Zurueck(), "\"knoten\":\"A\\nB\\n\",\"kanten\":\"AB,1\\n\""));
    EXPECT_TRUE(Enthaelt(bruecke::Zurueck(), "\"knoten\":\"A\\nB\\n\",\"kanten\":\"\""));
    EXPECT_TRUE(Enthaelt(bruecke::Vor(), "\"kanten\":\"AB,1\\n\",\"gerichtet\":false,\"zurueck\":true,\"vor\":true"));
    // A refused edit and a node that is not there are messages, and change nothing.
    const std::string falsch = bruecke::Bearbeite(static_cast<std::int32_t>(bruecke::TEdit::EntferneKnoten), 9, 0, 0, 0, "");
    EXPECT_EQ(falsch.rfind("{\"fehler\":", 0), 0u) << falsch;
    EXPECT_EQ(bruecke::Bearbeite(99, 0, 0, 0, 0, "").rfind("{\"fehler\":", 0), 0u);
}

// A step run is gone through in both directions; its last step is the
// command's result, and a step beyond the ends is the nearest one.
TEST(BrueckeSitzung, AStepRunEndsInTheCommandsResult)
{
    bruecke::Merke("A\nB\nC", "AB,2\nBC,1\nAC,5");
    const std::string lauf = bruecke::Ablauf(static_cast<std::int32_t>(TBefehl::Dijkstra), "1");
    ASSERT_TRUE(Enthaelt(lauf, "\"code\":[{\"tiefe\":")) << lauf;
    ASSERT_TRUE(Enthaelt(lauf, "\"schritt\":0,")) << lauf;
    const std::string ende = bruecke::Schritt(1'000'000);
    EXPECT_FALSE(Enthaelt(ende, "\"schritt\":1000000")) << ende;
    EXPECT_TRUE(Enthaelt(ende, "\"tafeln\":[{\"titel\":")) << ende;
    EXPECT_EQ(bruecke::Schritt(-5), bruecke::Schritt(0));
    EXPECT_EQ(bruecke::Ablauf(static_cast<std::int32_t>(TBefehl::Adjazenzliste), "").rfind("{\"fehler\":", 0), 0u);
}

// Practice asks before each step; a wrong answer is told why, and the open
// question's step is as far as the pupil may look.
TEST(BrueckeSitzung, PracticeTellsRightFromWrong)
{
    bruecke::Merke("A\nB\nC", "AB,1\nAC,1");
    bruecke::Ablauf(static_cast<std::int32_t>(TBefehl::BreitensucheMitQueue), "");
    const std::string frage = bruecke::Ueben();
    EXPECT_TRUE(Enthaelt(frage, "\"frage\":\"Frage 1 von")) << frage;
    const std::string falsch = bruecke::Antworte("C", true);
    const std::string richtig = bruecke::Antworte("B", true);
    EXPECT_NE(falsch, richtig);
    EXPECT_FALSE(Enthaelt(falsch, "\"rueckmeldung\":\"\"")) << falsch;
    EXPECT_EQ(bruecke::Antworte("", false).rfind("{\"frage\":", 0), 0u);
}

TEST(BrueckeSitzung, TasksWorksheetsAndExportsComeFromTheCore)
{
    const std::string aufgabe = bruecke::Aufgabe(static_cast<std::int32_t>(TBefehl::Dijkstra), 1, 5, 1);
    EXPECT_TRUE(Enthaelt(aufgabe, "\"frage\":\"")) << aufgabe;
    EXPECT_TRUE(Enthaelt(aufgabe, "\"zurueck\":true")) << aufgabe;
    const std::string blatt = bruecke::Arbeitsblatt("9,4", 0, 7, 2);
    EXPECT_TRUE(Enthaelt(blatt, "\"aufgaben\":[{\"titel\":\"Aufgabe 1: Dijkstra\"")) << blatt.substr(0, 300);
    EXPECT_TRUE(Enthaelt(blatt, "\"loesungstitel\":\"Lösung zu Aufgabe 2: Tiefensuche\"")) << blatt.substr(0, 300);
    EXPECT_EQ(bruecke::Arbeitsblatt("9,x", 0, 7, 2).rfind("{\"fehler\":", 0), 0u);
    EXPECT_EQ(bruecke::Arbeitsblatt("3", 0, 7, 2).rfind("{\"fehler\":", 0), 0u);
    EXPECT_EQ(bruecke::Aufgabe(static_cast<std::int32_t>(TBefehl::Dijkstra), 1, -1, 1).rfind("{\"fehler\":", 0), 0u);
    for (const char* format : {"tikz", "dot", "graphml"})
        EXPECT_EQ(bruecke::Export(format).rfind("{\"text\":\"", 0), 0u) << format;
    EXPECT_EQ(bruecke::Export("png").rfind("{\"fehler\":", 0), 0u);
    // A DOT file opens as the window opens it, with the names it gave.
    const std::string dot = bruecke::OeffneDatei("graph { Berlin -- Hamburg [weight=3] }");
    EXPECT_TRUE(Enthaelt(dot, "\"kanten\":\"BH,3\\n\"")) << dot;
}

// Memory running out in the K10 round trip's search, whose lists of steps
// grow past a MiB, is the German message at the bridge, in the browser as
// natively; the lists stay, and the next run with memory is of them.
TEST(BrueckeSitzung, AStepRunOutOfMemoryIsAMessage)
{
    std::string knoten, kanten;
    for (char a = 'A'; a <= 'J'; ++a) {
        knoten += std::string(1, a) + "\n";
        for (char b = static_cast<char>(a + 1); b <= 'J'; ++b)
            kanten += std::string{a, b} + ",1\n";
    }
    bruecke::Merke(knoten, kanten);
    const std::int32_t tsp = static_cast<std::int32_t>(TBefehl::TSP);
    Speichergrenze = std::size_t{1} << 20;
    const std::string voll = bruecke::Ablauf(tsp, "");
    Speichergrenze = 0;
    EXPECT_EQ(voll, R"({"fehler":{"meldung":"Nicht genügend Arbeitsspeicher.","details":""}})");
    // 9! complete paths, each two steps at least.
    EXPECT_TRUE(Enthaelt(bruecke::Ablauf(tsp, ""), "\"schritt\":0,\"anzahl\":1972822,"));
}

} // namespace
