#include "graph/bild/Anordnen.h"

#include "graph/bild/Zeichnung.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

namespace {

// Two nodes a and b on one spot part in a direction given by their places.
TPunkt Trennrichtung(std::size_t a, std::size_t b)
{
    return Gedreht({1, 0}, static_cast<double>(a * 7 + b * 13));
}

// Fruchterman and Reingold: every two nodes push each other away, joined
// nodes pull together, and each step may move a node less far than the one
// before. No chance is involved, so the result depends on the drawing alone.
void Kraefte(std::vector<TPunkt>& p, const std::vector<std::pair<int, int>>& paare)
{
    const std::size_t n = p.size();
    const double k = 0.75 * std::sqrt((Bildseite - 2 * Bildrand) * (Bildseite - 2 * Bildrand) / static_cast<double>(n));
    constexpr int Schritte = 300;
    std::vector<TPunkt> weg(n);
    for (int schritt = 0; schritt < Schritte; ++schritt) {
        const double temperatur = 0.1 * Bildseite * (1 - static_cast<double>(schritt) / Schritte) + 1;
        std::fill(weg.begin(), weg.end(), TPunkt{});
        for (std::size_t a = 0; a < n; ++a) {
            for (std::size_t b = a + 1; b < n; ++b) {
                TPunkt d = p[a] - p[b];
                double l = Laenge(d);
                if (l < 1e-6) {
                    d = Trennrichtung(a, b);
                    l = 1;
                }
                const TPunkt stoss = Richtung(d) * (k * k / l);
                weg[a] = weg[a] + stoss;
                weg[b] = weg[b] - stoss;
            }
        }
        for (const auto& [a, b] : paare) {
            const TPunkt d = p[static_cast<std::size_t>(a)] - p[static_cast<std::size_t>(b)];
            const TPunkt zug = Richtung(d) * (Laenge(d) * Laenge(d) / k);
            weg[static_cast<std::size_t>(a)] = weg[static_cast<std::size_t>(a)] - zug;
            weg[static_cast<std::size_t>(b)] = weg[static_cast<std::size_t>(b)] + zug;
        }
        for (std::size_t a = 0; a < n; ++a) {
            // A weak pull to the middle keeps parts that nothing joins in view.
            weg[a] = weg[a] + (Bildmitte - p[a]) * 0.02;
            const double l = Laenge(weg[a]);
            if (l > 0)
                p[a] = p[a] + Richtung(weg[a]) * std::min(l, temperatur);
        }
    }
}

// Scales the places to fill the square within its margin.
void Einpassen(std::vector<TPunkt>& p)
{
    const TRechteck umriss = Umriss(p);
    const double raum = Bildseite - 2 * Bildrand - 2 * Knotenradius;
    const double ausdehnung = 2 * std::max(umriss.HalbeBreite, umriss.HalbeHoehe);
    const double f = ausdehnung > 0 ? raum / ausdehnung : 0;
    for (TPunkt& q : p)
        q = Bildmitte + (q - umriss.Mitte) * f;
}

// Pushes nodes that stand too close apart, as far as the square allows.
void Auseinander(std::vector<TPunkt>& p)
{
    for (int runde = 0; runde < 200; ++runde) {
        bool eng = false;
        for (std::size_t a = 0; a < p.size(); ++a) {
            for (std::size_t b = a + 1; b < p.size(); ++b) {
                TPunkt d = p[b] - p[a];
                const double l = Laenge(d);
                if (l >= Mindestabstand)
                    continue;
                eng = true;
                if (l < 1e-6)
                    d = Trennrichtung(a, b);
                const TPunkt schub = Richtung(d) * ((Mindestabstand - l) / 2 + 0.5);
                p[a] = ImBild(p[a] - schub);
                p[b] = ImBild(p[b] + schub);
            }
        }
        if (!eng)
            return;
    }
}

} // namespace

TAnordnung Anordnen(const TZeichnung& Z)
{
    TAnordnung A;
    const std::int32_t n = Z.KnotenAnzahl;
    if (n == 0)
        return A;
    std::vector<TPunkt> p;
    for (std::int32_t i = 1; i <= n; ++i)
        p.push_back(Kreisort(i, n));
    std::set<std::pair<int, int>> paare;
    for (const TBildkante& k : Z.Kanten)
        if (k.Von != k.Nach)
            paare.insert({k.Von - 1, k.Nach - 1});
    if (n > 1) {
        Kraefte(p, {paare.begin(), paare.end()});
        Einpassen(p);
        Auseinander(p);
    }
    for (std::int32_t i = 1; i <= n; ++i)
        A.Setze(i, p[static_cast<std::size_t>(i - 1)]);
    return A;
}
