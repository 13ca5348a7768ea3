/*
 * Answers questions about a directed graph and words the German sentences shown for it.
 * Reachability works on one 16-bit mask of successors per node: both connectivity tests search
 * from node 1 and compare the reached set with the mask of all nodes. The degree report counts
 * from the arc list instead, because the masks merge parallel arcs, and takes its last sentence
 * from the two tests. Nodes count from 1, so 0 can mean "no node".
 */
#include "graph/befehle/Gerichtet.h"

#include "graph/modell/Grundtexte.h"
#include "rtl/Convert.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

// Bit j of Nachfolger[i]: an arc from node i to node j.
using TNachfolger = std::array<std::uint16_t, MaxKnoten + 1>;

// ErsterKnoten of every name at once, 0 for a name no node has: a K10's 90
// arcs look up their ends without a search each.
std::array<std::int8_t, 256> ErsteKnoten(const TGraph& G)
{
    std::array<std::int8_t, 256> erste{};
    // Counting down lets the lowest number win: with one name on nodes 2 and 5 the entry ends as
    // 2.
    for (std::int32_t i = GenutzteKnoten(G); i >= 1; --i)
        erste[static_cast<unsigned char>(G.Knoten[i])] = static_cast<std::int8_t>(i);
    return erste;
}

// A loop sets the node's own bit; an arc with an end that is no node is left out. Node numbers
// above 15 would not fit the mask.
TNachfolger Nachfolger(const TGraph& G)
{
    TNachfolger n{};
    const auto erste = ErsteKnoten(G);
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k) {
        const std::int32_t von = erste[static_cast<unsigned char>(G.Kanten[k].Von)];
        const std::int32_t nach = erste[static_cast<unsigned char>(G.Kanten[k].Nach)];
        if (von != 0 && nach != 0)
            n[von] |= static_cast<std::uint16_t>(1u << nach);
    }
    return n;
}

// The nodes reached from node 1 along the arcs of n, node 1 included.
std::uint16_t Erreicht(const TNachfolger& n, std::int32_t knoten)
{
    std::uint16_t erreicht = static_cast<std::uint16_t>(1u << 1);
    // Repeats until a pass adds nothing, which must come since the set only grows. With arcs 1 to
    // 3 and 3 to 2 the first pass goes from 0b0010 over 0b1010 to 0b1110, and the second ends the
    // loop.
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (std::int32_t i = 1; i <= knoten; ++i)
            if ((erreicht >> i) & 1u) {
                const auto neu = static_cast<std::uint16_t>(erreicht | n[i]);
                weiter = weiter || neu != erreicht;
                erreicht = neu;
            }
    }
    return erreicht;
}

// Bits 1 to knoten: for 3 nodes (8 - 1) << 1 is 0b1110.
std::uint16_t Alle(std::int32_t knoten)
{
    return static_cast<std::uint16_t>(((1u << knoten) - 1u) << 1);
}

TNachfolger Umgekehrt(const TNachfolger& n, std::int32_t knoten)
{
    TNachfolger r{};
    for (std::int32_t i = 1; i <= knoten; ++i)
        for (std::int32_t j = 1; j <= knoten; ++j)
            if ((n[i] >> j) & 1u)
                r[j] |= static_cast<std::uint16_t>(1u << i);
    return r;
}

std::string Satz(const char* wer, const std::vector<std::int32_t>& knoten, const TGraph& G, const char* keiner)
{
    if (knoten.empty())
        return keiner;
    return std::string(wer) + Aufzaehlung(G, knoten) + ".";
}

} // namespace

// Changes only the flag, and only in a copy; the arc list stays as it is.
TGraph WieGelesen(TPfeile pfeile, const TGraph& G)
{
    TGraph gelesen = G;
    if (pfeile == TPfeile::AlsUngerichtet)
        gelesen.Gerichtet = false;
    return gelesen;
}

std::string LiestAlsUngerichtet(const char* befehlsname)
{
    return std::string("Der Graph ist gerichtet; „") + befehlsname +
           "“ liest jeden Pfeil hier als Kante in beide Richtungen.";
}

std::string NurFuerUngerichtete(const char* befehlsname)
{
    return std::string("„") + befehlsname +
           "“ ist für ungerichtete Graphen gemacht; dieser Graph ist gerichtet. Es gibt kein Ergebnis.";
}

// Two searches are enough: if node 1 reaches every node, and every node reaches node 1 (the search
// on reversed arcs), any node gets to any other by way of node 1. The empty graph needs its early
// return, because Erreicht includes node 1 even then and Alle(0) does not.
bool StarkZusammenhaengend(const TGraph& G)
{
    const std::int32_t knoten = GenutzteKnoten(G);
    if (knoten == 0)
        return true;
    const TNachfolger n = Nachfolger(G);
    return Erreicht(n, knoten) == Alle(knoten) && Erreicht(Umgekehrt(n, knoten), knoten) == Alle(knoten);
}

bool SchwachZusammenhaengend(const TGraph& G)
{
    const std::int32_t knoten = GenutzteKnoten(G);
    if (knoten == 0)
        return true;
    TNachfolger n = Nachfolger(G);
    const TNachfolger r = Umgekehrt(n, knoten);
    // With each arc also present in reverse, reaching is mutual, so one search from node 1 settles
    // it.
    for (std::int32_t i = 1; i <= knoten; ++i)
        n[i] |= r[i];
    return Erreicht(n, knoten) == Alle(knoten);
}

std::string FaktenGerichtet(const TGraph& G)
{
    const std::int32_t knoten = GenutzteKnoten(G);
    std::array<std::int32_t, MaxKnoten + 1> ein{}, aus{};
    const auto erste = ErsteKnoten(G);
    // Parallel arcs each count here. A second node with a name already used gets no arcs, so it
    // shows 0/0 and is listed both as source and as sink.
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k) {
        const std::int32_t von = erste[static_cast<unsigned char>(G.Kanten[k].Von)];
        const std::int32_t nach = erste[static_cast<unsigned char>(G.Kanten[k].Nach)];
        if (von != 0 && nach != 0) {
            ++aus[von];
            ++ein[nach];
        }
    }
    std::string grade = "Eingrad/Ausgrad:";
    std::vector<std::int32_t> quellen, senken;
    for (std::int32_t i = 1; i <= knoten; ++i) {
        // Piece by piece: a sum of strings makes a temporary per plus.
        grade += i > 1 ? ", " : " ";
        grade += Name(G, i);
        grade += ' ';
        grade += rtl::IntToStr(ein[i]);
        grade += '/';
        grade += rtl::IntToStr(aus[i]);
        if (ein[i] == 0)
            quellen.push_back(i);
        if (aus[i] == 0)
            senken.push_back(i);
    }
    if (knoten == 0)
        grade += " keine Knoten";
    std::string text = grade + ".\n";
    text += Satz("Quellen (kein Pfeil hinein): ", quellen, G, "Keine Quelle: in jeden Knoten führt ein Pfeil.") + "\n";
    text += Satz("Senken (kein Pfeil hinaus): ", senken, G, "Keine Senke: aus jedem Knoten führt ein Pfeil.") + "\n";
    // Strong is asked first, because a strongly connected graph is weakly connected too.
    if (StarkZusammenhaengend(G))
        text += "Der Graph ist stark zusammenhängend: jeder Knoten erreicht jeden anderen entlang der Pfeile.";
    else if (SchwachZusammenhaengend(G))
        text += "Der Graph ist schwach zusammenhängend, aber nicht stark: nicht jeder Knoten erreicht jeden "
                "anderen entlang der Pfeile.";
    else
        text += "Der Graph ist weder stark noch schwach zusammenhängend: er zerfällt auch ohne Richtungen.";
    return text;
}
