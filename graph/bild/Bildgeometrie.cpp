/*
 * Works out boxes, overlaps and cubic curves for the picture, each function from its arguments
 * alone with no shared state. Kurvenpunkt is the base of the curve part: Teilkurve takes its new
 * ends from it, and Kurvenumriss collects the ends and turning points and hands them to Umriss.
 * The overlap tests leave out mere touching, while Schneidet counts it as a hit.
 */
#include "graph/bild/Bildgeometrie.h"

#include <algorithm>
#include <cmath>

TRechteck Umriss(const std::vector<TPunkt>& punkte)
{
    // Starting from the first point keeps the origin out of the box, but needs a list that is not
    // empty.
    TPunkt klein = punkte.front(), gross = punkte.front();
    for (const TPunkt& q : punkte) {
        klein = {std::min(klein.X, q.X), std::min(klein.Y, q.Y)};
        gross = {std::max(gross.X, q.X), std::max(gross.Y, q.Y)};
    }
    return {(klein + gross) * 0.5, (gross.X - klein.X) / 2, (gross.Y - klein.Y) / 2};
}

bool Ueberlappen(const TRechteck& a, const TRechteck& b)
{
    // Centres 10 apart with half widths 4 and 6 only touch, and 10 < 10 is false.
    return std::abs(a.Mitte.X - b.Mitte.X) < a.HalbeBreite + b.HalbeBreite
           && std::abs(a.Mitte.Y - b.Mitte.Y) < a.HalbeHoehe + b.HalbeHoehe;
}

bool Ueberlappen(const TRechteck& r, TPunkt kreismitte, double radius)
{
    // The gap from the circle's centre to the nearest point of the box; it is 0 along an axis
    // where the centre lies within the box's span. Gaps of 3 and 4 give 25, so a radius of 5 just
    // touches and does not overlap.
    const double dx = std::max(std::abs(kreismitte.X - r.Mitte.X) - r.HalbeBreite, 0.0);
    const double dy = std::max(std::abs(kreismitte.Y - r.Mitte.Y) - r.HalbeHoehe, 0.0);
    return dx * dx + dy * dy < radius * radius;
}

bool Schneidet(const TRechteck& r, TPunkt a, TPunkt b)
{
    // Liang-Barsky: clip the segment against the box.
    const double links = r.Mitte.X - r.HalbeBreite, rechts = r.Mitte.X + r.HalbeBreite;
    const double oben = r.Mitte.Y - r.HalbeHoehe, unten = r.Mitte.Y + r.HalbeHoehe;
    // Most pieces lie wholly to one side; the clipping below is for the rest.
    if (std::max(a.X, b.X) < links || std::min(a.X, b.X) > rechts || std::max(a.Y, b.Y) < oben
        || std::min(a.Y, b.Y) > unten)
        return false;
    const TPunkt d = b - a;
    double von = 0, bis = 1;
    // The point a + d * t is within side i when p[i] * t <= q[i]. A negative p[i] means the
    // segment enters across that side and raises von, a positive one that it leaves and lowers
    // bis.
    const double p[] = {-d.X, d.X, -d.Y, d.Y};
    const double q[] = {a.X - links, rechts - a.X, a.Y - oben, unten - a.Y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: there is no t to divide for, and the start alone decides whether
        // the segment lies outside.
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

TKurve Teilkurve(const TKurve& k, double von, double bis)
{
    // The derivative scales with the part's length in the parameter; the
    // controls lie a third of it along from each end.
    const auto ableitung = [&](double t) {
        const double u = 1 - t;
        return (k.C1 - k.A) * (3 * u * u) + (k.C2 - k.C1) * (6 * u * t) + (k.B - k.C2) * (3 * t * t);
    };
    // For the whole curve f is 1/3, and the derivative at 0, 3 * (C1 - A), gives back C1 exactly.
    const double f = (bis - von) / 3;
    const TPunkt a = Kurvenpunkt(k, von), b = Kurvenpunkt(k, bis);
    return {a, a + ableitung(von) * f, b - ableitung(bis) * f, b};
}

TRechteck Kurvenumriss(const TKurve& k)
{
    std::vector<TPunkt> punkte{k.A, k.B};
    // Where the curve turns across or down: there its derivative, a
    // quadratic a t^2 + b t + c in each coordinate, is zero.
    const auto wenden = [&](double a0, double c1, double c2, double b0) {
        // The derivative's common factor 3 is dropped, as it does not move the zeros.
        const double p0 = c1 - a0, p1 = c2 - c1, p2 = b0 - c2;
        const double a = p0 - 2 * p1 + p2, b = 2 * (p1 - p0), c = p0;
        std::vector<double> t;
        // With a near zero the quadratic formula would divide by almost nothing, so the linear
        // equation is solved; if b vanishes too, there is no turn to find.
        if (std::abs(a) < 1e-12) {
            if (std::abs(b) > 1e-12)
                t.push_back(-c / b);
        } else if (const double d = b * b - 4 * a * c; d >= 0) {
            t.push_back((-b + std::sqrt(d)) / (2 * a));
            t.push_back((-b - std::sqrt(d)) / (2 * a));
        }
        // The ends are in the list already. A turn in one coordinate adds a whole point, which
        // cannot widen the box wrongly because it lies on the curve.
        for (double u : t)
            if (u > 0 && u < 1)
                punkte.push_back(Kurvenpunkt(k, u));
    };
    wenden(k.A.X, k.C1.X, k.C2.X, k.B.X);
    wenden(k.A.Y, k.C1.Y, k.C2.Y, k.B.Y);
    return Umriss(punkte);
}
