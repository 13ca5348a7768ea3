#pragma once

#include "graph/Zeilenlisten.h"

#include <string_view>

// A graph from its node names ("ABC", one per character) and edge lines.
inline TGraph MakeGraph(std::string_view names, const Zeilen& edgeLines)
{
    Zeilen nodeLines;
    for (char name : names)
        nodeLines.emplace_back(1, name);
    return GraphAusZeilen(nodeLines, edgeLines);
}

// The graph the window starts with.
inline TGraph DefaultGraph()
{
    return MakeGraph("ABCDEF", {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"});
}
