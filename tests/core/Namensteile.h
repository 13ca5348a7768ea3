#pragma once

#include "graph/U_Graph.h"

#include <array>

// Independent of the code under test, for the Euler properties: each name's
// degree by edge ends (a loop twice) and the parts that the edges join the
// names into, found by union-find over all 256 names.
class Namensteile {
public:
    explicit Namensteile(const TGraph& G)
    {
        for (int c = 0; c < 256; ++c)
            gruppe_[c] = c;
        for (int k = 1; k <= G.KantenAnzahl; ++k) {
            const TKante& e = G.Kanten[k];
            ++grad_[Code(e.Von)];
            ++grad_[Code(e.Nach)];
            gruppe_[Wurzel(Code(e.Von))] = Wurzel(Code(e.Nach));
        }
    }

    int Grad(char name) const { return grad_[Code(name)]; }
    bool Zusammen(char a, char b) const { return Wurzel(Code(a)) == Wurzel(Code(b)); }

    int Ungerade() const
    {
        int anzahl = 0;
        for (int g : grad_)
            anzahl += g % 2;
        return anzahl;
    }

private:
    static int Code(char c) { return static_cast<unsigned char>(c); }

    int Wurzel(int c) const
    {
        while (gruppe_[c] != c)
            c = gruppe_[c];
        return c;
    }

    std::array<int, 256> grad_{};
    std::array<int, 256> gruppe_{};
};
