#include "graph/Eulerkreis.h"

bool TGraph::ExistiertEulerkreis() const
{
    return true;
}

void TGraph::FindeEulerkreis(TKantenliste& Liste) const
{
    Liste.Anzahl = 0;
}

std::string EulerkreisText(const TGraph&, const TKantenliste&)
{
    return {};
}
