/*
 * Carries out a command through the functions in its table row; the facts are built last because
 * they read the finished result.
 */
#include "graph/befehle/Befehle.h"

TErgebnis FuehreAus(TBefehl befehl, const TGraph& G, std::int32_t Start)
{
    const TBefehlsart& art = Befehlsart(befehl);
    TErgebnis E;
    E.Befehl = befehl;
    art.Ausfuehren(G, art.MitStart ? Start : 1, E);
    if (art.Fakten)
        E.Fakten = art.Fakten(G, E);
    return E;
}

TArbeitsstand Arbeitsstand(const TGraph& G, const TSchritt& S)
{
    TArbeitsstand A;
    // The pointer is null for a command without a step run, which then yields an empty working
    // state.
    if (const auto arbeitsstand = Befehlsart(S.Befehl).Arbeitsstand)
        arbeitsstand(G, S, A);
    return A;
}
