#include "graph/befehle/Ablauf.h"

#include "graph/befehle/Befehle.h"
#include "graph/befehle/Startknoten.h"
#include "rtl/Exceptions.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

namespace {

// The circuits of a round-trip run are noted in a buffer kept from the run
// before, so the millions of them on a complete graph grow no fresh vector
// each time (page by page, and copied at each doubling); the run's own list
// is one copy of exactly their number. A buffer grown beyond this is let go.
constexpr std::size_t BehaltenerPuffer = std::size_t{1} << 20;

thread_local std::vector<TSchrittnummer> Kreispuffer;

// A command for undirected graphs only runs on a directed one as a single
// step that says so, at its listing's last "fertig" line, with every node a
// part of its own and nothing chosen; the list stays empty.
class TVerweigerung : public TSchrittbeobachter<TVerweigerung> {
public:
    TVerweigerung(const TGraph& G, TBefehl befehl, TWiedergabe& W) : TSchrittbeobachter(W)
    {
        S.Befehl = befehl;
        S.Text = NurFuerUngerichtete(Befehlsname(befehl));
        const std::span<const TPseudozeile> code = Pseudocode(befehl);
        for (std::size_t i = 0; i < code.size(); ++i)
            if (std::string_view(code[i].Text).starts_with("fertig"))
                S.Zeile = static_cast<std::int32_t>(i);
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
            S.Kruskal.Komponente[i] = i;
        W.Liste = TKantenliste{};
        Schluss();
    }

    TSchritt Zustand() const { return S; }

private:
    TSchritt S;
};

// By number, of two for the same choice the later one.
std::vector<TWahl> Geordnet(std::vector<TWahl> wahlen)
{
    if (wahlen.empty())
        return wahlen;
    std::stable_sort(wahlen.begin(), wahlen.end(), [](const TWahl& a, const TWahl& b) { return a.Nummer < b.Nummer; });
    std::vector<TWahl> geordnet;
    for (const TWahl& w : wahlen) {
        if (!geordnet.empty() && geordnet.back().Nummer == w.Nummer)
            geordnet.back() = w;
        else
            geordnet.push_back(w);
    }
    return geordnet;
}

} // namespace

TAblauf::TAblauf(TBefehl befehl, const TGraph& G, std::int32_t Start) : TAblauf(befehl, G, Start, {}) {}

TAblauf::TAblauf(TBefehl befehl, const TGraph& G, std::int32_t Start, std::vector<TWahl> wahlen)
    : Befehl_(befehl), G_(WieGelesen(befehl, G)), Start_(Befehlsart(befehl).MitStart ? Start : 1),
      Wahlen_(Geordnet(std::move(wahlen)))
{
    if (!HatAblauf(befehl))
        throw rtl::Exception(std::string("Den Befehl „") + Befehlsname(befehl) +
                             "“ gibt es nicht Schritt für Schritt.");
    if (Befehlsart(befehl).MitStart)
        PruefeStartknoten(G_, Start_);

    TWiedergabe W;
    W.MitLetztem = true;
    W.Aufzeichnen = true;
    W.Kreise.swap(Kreispuffer);
    W.Kreise.clear();
    Spiele(W);
    Anzahl_ = W.Anzahl;
    Liste_ = W.Liste;
    Kreise_.assign(W.Kreise.begin(), W.Kreise.end());
    if (W.Kreise.capacity() <= BehaltenerPuffer)
        Kreispuffer.swap(W.Kreise);
    Verbesserungen_ = std::move(W.Verbesserungen);
    ErsterWeg_ = std::move(W.ErsterWeg);
    Letzter_ = std::move(W.Zustaende.back());
}

void TAblauf::Spiele(TWiedergabe& W) const
{
    W.Wahlen = Wahlen_;
    if (G_.Gerichtet && Befehlsart(Befehl_).Pfeile == TPfeile::NurUngerichtet)
        TVerweigerung(G_, Befehl_, W);
    else
        Befehlsart(Befehl_).Spiele(G_, Start_, W);
}

TSchritt TAblauf::Schritt(TSchrittnummer k) const
{
    // Once clamped, k lies within the run, so the window of one step is not empty and front() has
    // a state to return.
    k = std::clamp<TSchrittnummer>(k, 0, Letzter());
    if (k == Letzter())
        return Letzter_;
    return Schritte(k, k).front();
}

std::vector<TSchritt> TAblauf::Schritte(TSchrittnummer von, TSchrittnummer bis) const
{
    TWiedergabe W;
    W.Von = std::max<TSchrittnummer>(von, 0);
    W.Bis = std::min(bis, Letzter());
    if (W.Von <= W.Bis)
        Spiele(W);
    return std::move(W.Zustaende);
}

std::vector<TSchritt> TAblauf::Schritte(std::vector<TSchrittnummer> nummern) const
{
    for (TSchrittnummer& k : nummern)
        k = std::clamp<TSchrittnummer>(k, 0, Letzter());
    std::sort(nummern.begin(), nummern.end());
    nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
    // The end step is kept; the replay stops at the last one before it.
    const bool mitLetztem = !nummern.empty() && nummern.back() == Letzter();
    if (mitLetztem)
        nummern.pop_back();
    TWiedergabe W;
    W.Einzelne = std::move(nummern);
    if (!W.Einzelne.empty())
        Spiele(W);
    if (mitLetztem)
        W.Zustaende.push_back(Letzter_);
    return std::move(W.Zustaende);
}

namespace {

// In the ascending steps 3, 8, 15, asking from 8 gives 8, from 9 gives 15 and from 16 gives
// nothing.
std::optional<TSchrittnummer> Ab(const std::vector<TSchrittnummer>& schritte, TSchrittnummer ab)
{
    const auto it = std::lower_bound(schritte.begin(), schritte.end(), ab);
    return it == schritte.end() ? std::nullopt : std::optional(*it);
}

// upper_bound finds the first step past bis, so the one before it is the answer: in 3, 8, 15, bis
// 8 stops at 15 and gives 8, while bis 2 stops at the beginning and gives nothing.
std::optional<TSchrittnummer> Bis(const std::vector<TSchrittnummer>& schritte, TSchrittnummer bis)
{
    const auto it = std::upper_bound(schritte.begin(), schritte.end(), bis);
    return it == schritte.begin() ? std::nullopt : std::optional(*std::prev(it));
}

} // namespace

std::optional<TSchrittnummer> TAblauf::NaechsterKreis(TSchrittnummer ab) const
{
    return Ab(Kreise_, ab);
}

std::optional<TSchrittnummer> TAblauf::VorigerKreis(TSchrittnummer bis) const
{
    return Bis(Kreise_, bis);
}

std::optional<TSchrittnummer> TAblauf::NaechsteVerbesserung(TSchrittnummer ab) const
{
    return Ab(Verbesserungen_, ab);
}

std::optional<TSchrittnummer> TAblauf::VorigeVerbesserung(TSchrittnummer bis) const
{
    return Bis(Verbesserungen_, bis);
}

std::size_t TAblauf::Speicher() const
{
    return sizeof(*this) + Letzter_.Text.capacity() +
           (Kreise_.capacity() + Verbesserungen_.capacity() + ErsterWeg_.capacity()) * sizeof(TSchrittnummer) +
           Wahlen_.capacity() * sizeof(TWahl);
}
