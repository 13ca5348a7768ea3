/*
 * Checks which steps of a run become slides and what the slides say. Each test builds a small
 * graph from text, runs a command on it as a TAblauf and hands that run to Folienschritte,
 * Titelfolie or Folie. The expected step lists are worked out here by plain loops over the run, so
 * the selection is compared with a second, slower count. One run is made long enough to hit the
 * cap on slides.
 */
#include "graph/bild/Folien.h"

#include "graph/befehle/Befehle.h"
#include "TestGraphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TGraph Graph(std::string_view knoten, std::string_view kanten)
{
    Zeilen zeilen;
    // When no newline is left, find gives npos, and min turns that into the end of the text. Then
    // i passes the size and the loop ends, so a closing newline adds no empty edge line.
    for (std::size_t i = 0; i < kanten.size();) {
        const std::size_t ende = std::min(kanten.find('\n', i), kanten.size());
        zeilen.emplace_back(kanten.substr(i, ende - i));
        i = ende + 1;
    }
    std::string namen;
    // Newlines between names are dropped, so "A\nB\nC" and "ABC" give the same nodes.
    for (const char c : knoten)
        if (c != '\n')
            namen += c;
    return MakeGraph(namen, zeilen);
}

// Brute force: each step replayed on its own, its cells read for a mark.
std::vector<TSchrittnummer> Aenderungen(const TAblauf& A)
{
    std::vector<TSchrittnummer> schritte;
    for (TSchrittnummer k = 0; k <= A.Letzter(); ++k) {
        // The first and the last step count even without a marked cell, so a run with no marks
        // still yields its start and its end.
        bool markiert = k == 0 || k == A.Letzter();
        for (const TTafel& t : Arbeitsstand(A.Graph(), A.Schritt(k)).Tafeln)
            for (const auto& zeile : t.Zeilen)
                for (const TZelle& z : zeile)
                    markiert = markiert || z.Markiert;
        if (markiert)
            schritte.push_back(k);
    }
    return schritte;
}

} // namespace

TEST(Folien, DieAenderungenSindDieSchritteMitEinerMarke)
{
    const TGraph G = Graph("A\nB\nC\nD\nE\nF", "AB,4\nAC,1\nBC,2\nBD,5\nCD,8\nDE,3\nEF,1\nDF,2");
    std::size_t weniger = 0;
    for (const TBefehl befehl : SchrittweiseBefehle) {
        SCOPED_TRACE(Befehlsname(befehl));
        const TAblauf A(befehl, G);
        const TFolienschritte F = Folienschritte(A, {TFolienart::Aenderungen});
        EXPECT_EQ(F.Schritte, Aenderungen(A));
        EXPECT_TRUE(F.Kappung.empty());
        weniger += F.Schritte.size() < static_cast<std::size_t>(A.Anzahl());
    }
    // Some runs have steps that only look.
    EXPECT_GT(weniger, 0u);
}

TEST(Folien, JederKteSchrittUndDasEnde)
{
    const TAblauf A(TBefehl::Dijkstra, Graph("A\nB\nC\nD\nE", "AB,4\nAC,1\nBC,2\nBD,5\nCD,8\nDE,3"));
    const TSchrittnummer n = A.Letzter();
    // The last two distances are the edge cases: n leaves just steps 0 and n, and with n + 4 step
    // 0 is the sole multiple, yet the end must still follow it.
    for (const std::int32_t abstand : {1, 2, 3, 5, static_cast<std::int32_t>(n), static_cast<std::int32_t>(n) + 4}) {
        SCOPED_TRACE(abstand);
        std::vector<TSchrittnummer> erwartet;
        for (TSchrittnummer k = 0; k <= n; ++k)
            if (k % abstand == 0 || k == n)
                erwartet.push_back(k);
        EXPECT_EQ(Folienschritte(A, {TFolienart::JederKte, abstand}).Schritte, erwartet);
    }
    std::vector<TSchrittnummer> alle;
    for (TSchrittnummer k = 0; k <= n; ++k)
        alle.push_back(k);
    EXPECT_EQ(Folienschritte(A, {TFolienart::Alle}).Schritte, alle);
    // A step count the dialog would not give reads as every step.
    EXPECT_EQ(Folienschritte(A, {TFolienart::JederKte, 0}).Schritte, alle);
}

// A round trip's search on K7 has thousands of steps: the first 500 get a
// slide, and the reason names the cap.
TEST(Folien, HoechstensFuenfhundertFolien)
{
    std::string kanten;
    // Each pair is written once, smaller letter first, which makes 21 edges. Weights lie between 1
    // and 9: for AB, (65 * 7 + 66 * 3) % 9 + 1 = 6.
    for (char a = 'A'; a <= 'G'; ++a)
        for (char b = static_cast<char>(a + 1); b <= 'G'; ++b)
            kanten += std::string{a, b} + "," + std::to_string((a * 7 + b * 3) % 9 + 1) + "\n";
    const TAblauf A(TBefehl::TSP, Graph("ABCDEFG", kanten));
    // Taking every second step halves the run, so more than three times the cap still leaves over
    // one and a half times the cap to cut.
    ASSERT_GT(A.Anzahl(), static_cast<TSchrittnummer>(3 * MaxFolien));
    for (const TFolienwahl wahl : {TFolienwahl{TFolienart::Alle}, TFolienwahl{TFolienart::Aenderungen},
                                   TFolienwahl{TFolienart::JederKte, 2}}) {
        const TFolienschritte F = Folienschritte(A, wahl);
        // Exactly the cap: the run's last step is not added on top of it. The assertion also stops
        // the test before front() could read an empty list.
        ASSERT_EQ(F.Schritte.size(), MaxFolien);
        EXPECT_EQ(F.Schritte.front(), 0);
        EXPECT_NE(F.Kappung.find("höchstens 500"), std::string::npos) << F.Kappung;
    }
    EXPECT_NE(Folienschritte(A, {TFolienart::Alle}).Kappung.find(std::to_string(A.Anzahl())), std::string::npos);
}

TEST(Folien, DieTitelfolieNenntBefehlStartUndSchritte)
{
    // Start 2 is a node index counted from 1, hence the B expected in the sentence.
    const TAblauf A(TBefehl::Dijkstra, Graph("A\nB\nC", "AB,1\nBC,2"), 2);
    const TFolie T = Titelfolie(A, TAnordnung{});
    EXPECT_EQ(T.Titel, "Dijkstra");
    EXPECT_NE(T.Satz.find("Start B"), std::string::npos) << T.Satz;
    EXPECT_NE(T.Satz.find(std::to_string(A.Anzahl()) + " Schritte"), std::string::npos) << T.Satz;
    const TFolie S = Folie(A, TAnordnung{}, A.Schritt(1));
    EXPECT_EQ(S.Satz, A.Schritt(1).Text);
    // Steps are numbered from 0, so a step's slide names the last number, while the title slide
    // gives the count.
    EXPECT_EQ(S.Titel, "Dijkstra – Schritt 1 von " + std::to_string(A.Letzter()));
    EXPECT_FALSE(S.Stand.Tafeln.empty());
}
