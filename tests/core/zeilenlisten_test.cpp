#include "graph/Zeilenlisten.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

std::string ErrorOf(const Zeilen& nodes, const Zeilen& edges)
{
    try {
        GraphAusZeilen(nodes, edges);
    } catch (const rtl::Exception& e) {
        return e.Message;
    }
    return "no error";
}

TEST(GraphAusZeilen, ReadsBothListsUpToTheirCapacities)
{
    const Zeilen nodes(MaxKnoten, "Node");
    const Zeilen edges(MaxKanten, "NN;-000000003 and more");
    const TGraph G = GraphAusZeilen(nodes, edges);
    EXPECT_EQ(G.KnotenAnzahl, MaxKnoten);
    EXPECT_EQ(G.KantenAnzahl, MaxKanten);
    EXPECT_EQ(G.Knoten[MaxKnoten], 'N');
    EXPECT_EQ(G.Kanten[MaxKanten], (TKante{'N', 'N', -3}));
}

TEST(GraphAusZeilen, RefusesWhatTheGraphCannotHold)
{
    const Zeilen node{"A"};
    const Zeilen edge{"AA,1"};
    EXPECT_EQ(ErrorOf(Zeilen(11, "A"), edge), "Die Liste der Knoten hat 11 Zeilen, erlaubt sind höchstens 10.");
    EXPECT_EQ(ErrorOf(node, Zeilen(101, "AA,1")), "Die Liste der Kanten hat 101 Zeilen, erlaubt sind höchstens 100.");
    EXPECT_EQ(ErrorOf({"A", "", "C"}, edge), "Zeile 2 der Liste der Knoten ist leer.");
    EXPECT_EQ(ErrorOf(node, {"AA,1", "AA,2", ""}), "Zeile 3 der Liste der Kanten ist leer.");
    EXPECT_EQ(ErrorOf(node, {"AA,1", "AB,x"}), "'x' is not a valid integer value");
    EXPECT_EQ(ErrorOf(node, {"AB"}), "'' is not a valid integer value");
}

TEST(GraphAusZeilen, AWeightErrorIsAConversionError)
{
    EXPECT_THROW(GraphAusZeilen({"A"}, {"AB,1e3"}), rtl::EConvertError);
}

TEST(Zeilen, WriteTheGraphInItsWrittenForm)
{
    const TGraph G = GraphAusZeilen({"Alpha", "B"}, {"AB; 7", "BA,-2", "AA,$10"});
    EXPECT_EQ(KnotenZeilen(G), (Zeilen{"A", "B"}));
    EXPECT_EQ(KantenZeilen(G), (Zeilen{"AB,7", "BA,-2", "AA,16"}));
    EXPECT_TRUE(KnotenZeilen(TGraph{}).empty());
    EXPECT_TRUE(KantenZeilen(TGraph{}).empty());
}

} // namespace
