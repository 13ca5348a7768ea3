#pragma once

#include <cmath>
#include <vector>

// The drawing's own units. A picture is the reference square, 0 to
// Bildseite across and down with y growing downwards, and a strip below it
// for the caption; every window, image or page scales it as a whole.
inline constexpr double Bildseite = 1000;
inline constexpr double Unterschriftshoehe = 70;
inline constexpr double Bildhoehe = Bildseite + Unterschriftshoehe;

inline constexpr double Knotenradius = 36;
// Nodes keep this far from the square's edges, so that circles, loops and
// labels stay inside.
inline constexpr double Bildrand = 70;

struct TPunkt {
    double X = 0;
    double Y = 0;

    friend bool operator==(const TPunkt&, const TPunkt&) = default;
};

constexpr TPunkt operator+(TPunkt a, TPunkt b) { return {a.X + b.X, a.Y + b.Y}; }
constexpr TPunkt operator-(TPunkt a, TPunkt b) { return {a.X - b.X, a.Y - b.Y}; }
constexpr TPunkt operator*(TPunkt a, double f) { return {a.X * f, a.Y * f}; }

inline double Laenge(TPunkt a)
{
    return std::hypot(a.X, a.Y);
}

// The direction of a, or none for the zero vector.
inline TPunkt Richtung(TPunkt a)
{
    const double l = Laenge(a);
    return l > 0 ? a * (1 / l) : TPunkt{};
}

// a turned by a quarter, clockwise on the screen.
constexpr TPunkt Quer(TPunkt a)
{
    return {-a.Y, a.X};
}

inline TPunkt Gedreht(TPunkt a, double winkel)
{
    const double c = std::cos(winkel), s = std::sin(winkel);
    return {a.X * c - a.Y * s, a.X * s + a.Y * c};
}

// An axis-parallel box by its centre and half sizes.
struct TRechteck {
    TPunkt Mitte;
    double HalbeBreite = 0;
    double HalbeHoehe = 0;
};

// The least box around the points, of which there is at least one.
TRechteck Umriss(const std::vector<TPunkt>& punkte);

// How far r reaches from its middle in the direction d, a unit vector.
inline double Reichweite(const TRechteck& r, TPunkt d)
{
    return std::abs(d.X) * r.HalbeBreite + std::abs(d.Y) * r.HalbeHoehe;
}

bool Ueberlappen(const TRechteck& a, const TRechteck& b);
bool Ueberlappen(const TRechteck& r, TPunkt kreismitte, double radius);
bool Schneidet(const TRechteck& r, TPunkt a, TPunkt b);

// A cubic curve from A over the controls C1 and C2 to B; a straight line
// has its controls on it.
struct TKurve {
    TPunkt A, C1, C2, B;
};

TPunkt Kurvenpunkt(const TKurve& k, double t);

// The part of k from the parameter von to bis, as a curve of its own.
TKurve Teilkurve(const TKurve& k, double von, double bis);

// The least box around the curve.
TRechteck Kurvenumriss(const TKurve& k);
