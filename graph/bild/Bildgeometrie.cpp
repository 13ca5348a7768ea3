#include "graph/bild/Bildgeometrie.h"

#include <algorithm>
#include <cmath>

TRechteck Umriss(const std::vector<TPunkt>& punkte)
{
    TPunkt klein = punkte.front(), gross = punkte.front();
    for (const TPunkt& q : punkte) {
        klein = {std::min(klein.X, q.X), std::min(klein.Y, q.Y)};
        gross = {std::max(gross.X, q.X), std::max(gross.Y, q.Y)};
    }
    return {(klein + gross) * 0.5, (gross.X - klein.X) / 2, (gross.Y - klein.Y) / 2};
}

bool Ueberlappen(const TRechteck& a, const TRechteck& b)
{
    return std::abs(a.Mitte.X - b.Mitte.X) < a.HalbeBreite + b.HalbeBreite
           && std::abs(a.Mitte.Y - b.Mitte.Y) < a.HalbeHoehe + b.HalbeHoehe;
}

bool Ueberlappen(const TRechteck& r, TPunkt kreismitte, double radius)
{
    const double dx = std::max(std::abs(kreismitte.X - r.Mitte.X) - r.HalbeBreite, 0.0);
    const double dy = std::max(std::abs(kreismitte.Y - r.Mitte.Y) - r.HalbeHoehe, 0.0);
    return dx * dx + dy * dy < radius * radius;
}

bool Schneidet(const TRechteck& r, TPunkt a, TPunkt b)
{
    // Liang-Barsky: clip the segment against the box.
    const double links = r.Mitte.X - r.HalbeBreite, rechts = r.Mitte.X + r.HalbeBreite;
    const double oben = r.Mitte.Y - r.HalbeHoehe, unten = r.Mitte.Y + r.HalbeHoehe;
    const TPunkt d = b - a;
    double von = 0, bis = 1;
    const double p[] = {-d.X, d.X, -d.Y, d.Y};
    const double q[] = {a.X - links, rechts - a.X, a.Y - oben, unten - a.Y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            von = std::max(von, t);
        else
            bis = std::min(bis, t);
        if (von > bis)
            return false;
    }
    return true;
}

TPunkt Kurvenpunkt(const TKurve& k, double t)
{
    const double u = 1 - t;
    return k.A * (u * u * u) + k.C1 * (3 * u * u * t) + k.C2 * (3 * u * t * t) + k.B * (t * t * t);
}
