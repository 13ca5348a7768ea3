/*
 * Runs a command by its table row: the graph is first read the way the row treats arcs, then the
 * row's function fills the result and its facts function, if set, adds sentences. A directed graph
 * that the row refuses returns early with an explanation, before the algorithm runs. Step states
 * are built on the same reading.
 */
#include "graph/befehle/Befehle.h"

#include "rtl/AnsiCodePage.h"

namespace {

void Dazu(std::string& fakten, const std::string& satz)
{
    fakten += (fakten.empty() ? "" : "\n") + satz;
}

} // namespace

TGraph WieGelesen(TBefehl befehl, const TGraph& G)
{
    return WieGelesen(Befehlsart(befehl).Pfeile, G);
}

TErgebnis FuehreAus(TBefehl befehl, const TGraph& G, std::int32_t Start)
{
    const TBefehlsart& art = Befehlsart(befehl);
    TErgebnis E;
    E.Befehl = befehl;
    if (G.Gerichtet && art.Pfeile == TPfeile::NurUngerichtet) {
        const std::string satz = NurFuerUngerichtete(art.Name);
        E.Text = rtl::Utf8ToAnsi(satz).value_or(satz);
        E.Fakten = FaktenGerichtet(G);
        return E;
    }
    const TGraph gelesen = WieGelesen(art.Pfeile, G);
    art.Ausfuehren(gelesen, art.MitStart ? Start : 1, E);
    // The facts take E as input, so they must follow the run that fills it.
    if (art.Fakten)
        E.Fakten = art.Fakten(gelesen, E);
    if (G.Gerichtet) {
        if (art.Pfeile == TPfeile::AlsUngerichtet)
            Dazu(E.Fakten, LiestAlsUngerichtet(art.Name));
        Dazu(E.Fakten, FaktenGerichtet(G));
    }
    return E;
}

TArbeitsstand Arbeitsstand(const TGraph& G, const TSchritt& S)
{
    TArbeitsstand A;
    if (const auto arbeitsstand = Befehlsart(S.Befehl).Arbeitsstand)
        arbeitsstand(WieGelesen(S.Befehl, G), S, A);
    return A;
}
