/*
 * Drives the undo history TVerlauf through recorded states and checks what comes back. Merke
 * records a state, Zurueck and Vor move through the recorded ones and return the state reached,
 * and Geaendert compares a given state with the saved one. Several tests share the chain of states
 * from Tag, which grows out of Anfang; the others vary Anfang directly to reach a single rule or
 * limit.
 */
#include "graph/dokument/Verlauf.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const TGraphstand Anfang{{{"A", "B", "C"}, {"AB,1", "BC,2"}}, {}};

// A scripted day of editing: each step one change of any kind.
std::vector<TGraphstand> Tag()
{
    // Each step gets the state the previous one produced, so their order matters: weight 3 can
    // only be changed once the new edge has joined the two in Anfang. Every step must alter
    // something, since Merke refuses an unchanged state and the round trip test asserts that it
    // accepts each one.
    const std::vector<std::function<TGraphstand(const TGraphstand&)>> schritte = {
        [](const TGraphstand& s) { return Bearbeitet(s, NeuerKnoten(s.Listen), TPunkt{100, 100}); },
        [](const TGraphstand& s) { return Bearbeitet(s, NeueKante(s.Listen, 'D', 'A')); },
        [](const TGraphstand& s) { return Bearbeitet(s, AendereGewicht(s.Listen, 3, "42")); },
        [](const TGraphstand& s) {
            TGraphstand t = s;
            t.Orte.Setze(2, {640, 320});
            return t;
        },
        // Typing: a line changed by hand.
        [](const TGraphstand& s) {
            TGraphstand t = s;
            t.Listen.Kanten[0] = "AB,17";
            return t;
        },
        // The kind switched, no line changed; then an arc turned round.
        [](const TGraphstand& s) {
            TGraphstand t = s;
            t.Listen.Gerichtet = true;
            return t;
        },
        [](const TGraphstand& s) { return Bearbeitet(s, KehreUm(s.Listen, 1)); },
        [](const TGraphstand& s) { return Bearbeitet(s, BenenneUm(s.Listen, 1, "Q")); },
        [](const TGraphstand& s) {
            TGraphstand t = s;
            t.Orte.Kreis();
            return t;
        },
        [](const TGraphstand& s) { return Bearbeitet(s, EntferneKnoten(s.Listen, 2)); },
        [](const TGraphstand& s) { return Bearbeitet(s, EntferneKante(s.Listen, 1)); },
        [](const TGraphstand&) { return TGraphstand{}; },
    };
    std::vector<TGraphstand> tag{Anfang};
    for (const auto& schritt : schritte)
        tag.push_back(schritt(tag.back()));
    return tag;
}

TEST(Verlauf, UndoAndRedoGoBackAndForthThroughEveryStep)
{
    const std::vector<TGraphstand> tag = Tag();
    TVerlauf v(tag.front());
    for (std::size_t n = 1; n < tag.size(); ++n)
        ASSERT_TRUE(v.Merke(tag[n])) << n;
    // The second round starts at the newest state again and shows that moving back and forth uses
    // up no steps.
    for (int runde = 0; runde < 2; ++runde) {
        // The test runs before the decrement, so with 13 states the body sees n from 11 down to 0,
        // skipping the newest, which is the current one.
        for (std::size_t n = tag.size() - 1; n-- > 0;)
            EXPECT_EQ(v.Zurueck(), tag[n]) << n;
        EXPECT_FALSE(v.KannZurueck());
        // At either end a further move stays put and returns the end state.
        EXPECT_EQ(v.Zurueck(), tag.front());
        for (std::size_t n = 1; n < tag.size(); ++n)
            EXPECT_EQ(v.Vor(), tag[n]) << n;
        EXPECT_FALSE(v.KannVor());
        EXPECT_EQ(v.Vor(), tag.back());
    }
}

TEST(Verlauf, ANewStepAfterUndoDropsTheStepsAhead)
{
    const std::vector<TGraphstand> tag = Tag();
    TVerlauf v(tag[0]);
    v.Merke(tag[1]);
    v.Merke(tag[2]);
    v.Zurueck();
    EXPECT_TRUE(v.Merke(tag[3]));
    EXPECT_FALSE(v.KannVor());
    EXPECT_EQ(v.Zurueck(), tag[1]);
}

TEST(Verlauf, TheSameStateIsNoStep)
{
    TVerlauf v(Anfang);
    EXPECT_FALSE(v.Merke(Anfang));
    EXPECT_FALSE(v.KannZurueck());
}

TEST(Verlauf, TheKindAloneIsAChange)
{
    TVerlauf v(Anfang);
    TGraphstand gerichtet = Anfang;
    gerichtet.Listen.Gerichtet = true;
    EXPECT_TRUE(v.Geaendert(gerichtet));
    EXPECT_TRUE(v.Merke(gerichtet));
    EXPECT_EQ(v.Zurueck(), Anfang);
    EXPECT_EQ(v.Vor(), gerichtet);
}

TEST(Verlauf, BackToTheSavedStateIsNoChange)
{
    const std::vector<TGraphstand> tag = Tag();
    TVerlauf v(tag[0]);
    EXPECT_FALSE(v.Geaendert(v.Stand()));
    v.Merke(tag[1]);
    v.Merke(tag[2]);
    EXPECT_TRUE(v.Geaendert(v.Stand()));
    v.Gesichert();
    EXPECT_FALSE(v.Geaendert(v.Stand()));
    EXPECT_TRUE(v.Geaendert(v.Zurueck()));
    EXPECT_FALSE(v.Geaendert(v.Vor()));
    // Reached by typing it again, the saved state is no change either.
    v.Merke(tag[3]);
    // The history now stands at tag[3], so this compares contents with the saved state, not
    // positions.
    EXPECT_FALSE(v.Geaendert(tag[2]));
}

TEST(Verlauf, KeepsItsStepsUpToTheLimit)
{
    TVerlauf v(Anfang);
    TGraphstand s = Anfang;
    for (std::size_t n = 0; n < TVerlauf::Hoechstens + 20; ++n) {
        // Starting at 2 makes the first state differ from the "AB,1" in Anfang.
        s.Listen.Kanten[0] = "AB," + std::to_string(n + 2);
        v.Merke(s);
    }
    std::size_t zurueck = 0;
    while (v.KannZurueck()) {
        v.Zurueck();
        ++zurueck;
    }
    EXPECT_EQ(zurueck, TVerlauf::Hoechstens);
    // The last weight is Hoechstens + 21, so going back Hoechstens steps ends at 21; the older
    // states, 1 to 20, are gone.
    EXPECT_EQ(v.Stand().Listen.Kanten[0], "AB,21");
}

TEST(Verlauf, LargeListsGiveWayWithinTheMemoryLimit)
{
    TGraphstand gross = Anfang;
    // Twenty lines of 1 MiB make each state about 20 MiB.
    gross.Listen.Kanten.assign(20, std::string(std::size_t{1} << 20, 'x'));
    TVerlauf v(Anfang);
    for (int n = 0; n < 2; ++n) {
        gross.Listen.Knoten[0] = std::to_string(n);
        v.Merke(gross);
    }
    // The older states were given up, but the current one stays whole despite its size.
    EXPECT_FALSE(v.KannZurueck());
    EXPECT_EQ(v.Stand(), gross);
}

} // namespace
