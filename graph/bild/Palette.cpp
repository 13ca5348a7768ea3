/*
 * Picks fills and text colours by colour number and measures how far apart two colours stay for
 * different viewers. Bytes go through Linear before any weighting or mixing, since sums of light
 * hold only on linear values, and Gamma turns results back into bytes. Gesehen and Grau return
 * ordinary colours, so their output can go through Lab into Farbabstand just as the plain colour
 * can. Nothing here keeps state, so calls may come in any order.
 */
#include "graph/bild/Palette.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Linear(std::uint8_t v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The clamp matters for Gesehen, whose matrices have negative entries: pure blue gives red
// -0.227968 for a deuteranope, which would wrap in the byte cast instead of ending at 0.
std::uint8_t Gamma(double c)
{
    c = std::clamp(c, 0.0, 1.0);
    const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(v * 255));
}

// Relative luminance, linear light.
double Leuchtdichte(TFarbe f)
{
    return 0.2126 * Linear(f.R) + 0.7152 * Linear(f.G) + 0.0722 * Linear(f.B);
}

// Indexed by kind of sight, output channel, input channel. Each row sums to 1 within rounding, so
// greys pass through practically unchanged.
constexpr double Machado[2][3][3] = {
    // Deuteranopia
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}},
    // Protanopia
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
};

double Grad(double rad)
{
    return rad * 180 / std::numbers::pi;
}

double Rad(double grad)
{
    return grad * std::numbers::pi / 180;
}

} // namespace

TFarbe Palettenfarbe(std::int32_t nummer)
{
    if (nummer <= 0)
        return Bildfarbe::Hintergrund;
    // With ten colours, number 11 gives (11 - 1) % 10 = 0, the first entry again. The check above
    // keeps the index from going negative.
    return Palette[static_cast<std::size_t>((nummer - 1) % static_cast<std::int32_t>(Palette.size()))];
}

TFarbe Schriftfarbe(TFarbe fuellung)
{
    // The contrast of white and of the dark text against the fill, as WCAG
    // measures it.
    const double y = Leuchtdichte(fuellung);
    const TFarbe dunkel = Bildfarbe::Text;
    const double yd = Leuchtdichte(dunkel);
    const double gegenDunkel = (y + 0.05) / (yd + 0.05);
    const double gegenWeiss = 1.05 / (y + 0.05);
    return gegenDunkel >= gegenWeiss ? dunkel : Bildfarbe::Hintergrund;
}

TFarbe Gesehen(TFarbe f, TSehen sehen)
{
    if (sehen == TSehen::Normal)
        return f;
    const auto& m = Machado[sehen == TSehen::Deuteranopie ? 0 : 1];
    const double rgb[3] = {Linear(f.R), Linear(f.G), Linear(f.B)};
    double aus[3];
    for (int i = 0; i < 3; ++i)
        aus[i] = m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2];
    return {Gamma(aus[0]), Gamma(aus[1]), Gamma(aus[2])};
}

TLab Lab(TFarbe f)
{
    const double r = Linear(f.R), g = Linear(f.G), b = Linear(f.B);
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // Cube root with a straight line near black; both give 6/29 at the threshold, and t = 0 gives
    // L = 0.
    const auto h = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * h(y) - 16, 500 * (h(x) - h(y)), 200 * (h(y) - h(z))};
}

TFarbe Grau(TFarbe f)
{
    const std::uint8_t v = Gamma(Leuchtdichte(f));
    return {v, v, v};
}

double Farbabstand(const TLab& x, const TLab& y)
{
    const double c1 = std::hypot(x.A, x.B), c2 = std::hypot(y.A, y.B);
    const double c = (c1 + c2) / 2;
    const double c7 = std::pow(c, 7);
    // Stretches the a axis by up to half for near-greys; for strong chroma g approaches 0.
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * x.A, a2 = (1 + g) * y.A;
    const double cs1 = std::hypot(a1, x.B), cs2 = std::hypot(a2, y.B);
    const auto winkel = [](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = Grad(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = winkel(x.B, a1), h2 = winkel(y.B, a2);

    const double dL = y.L - x.L;
    const double dC = cs2 - cs1;
    double dh = 0;
    // A grey has no hue, so its hue difference stays 0. Otherwise the shorter way round counts:
    // 350 to 10 gives -340, then 20.
    if (cs1 * cs2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(cs1 * cs2) * std::sin(Rad(dh / 2));

    const double L = (x.L + y.L) / 2;
    const double C = (cs1 + cs2) / 2;
    // With a grey, whose angle is 0, the sum is already the other colour's hue. Otherwise the mean
    // follows the shorter arc: 350 and 10 give 0, not 180.
    double H = h1 + h2;
    if (cs1 * cs2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            H = (h1 + h2) / 2;
        else
            H = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Rad(H - 30)) + 0.24 * std::cos(Rad(2 * H)) + 0.32 * std::cos(Rad(3 * H + 6))
                     - 0.20 * std::cos(Rad(4 * H - 63));
    const double dTheta = 30 * std::exp(-std::pow((H - 275) / 25, 2));
    const double C7 = std::pow(C, 7);
    const double rc = 2 * std::sqrt(C7 / (C7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * (L - 50) * (L - 50) / std::sqrt(20 + (L - 50) * (L - 50));
    const double sc = 1 + 0.045 * C;
    const double sh = 1 + 0.015 * C * t;
    // Couples chroma and hue differences around hue 275, the blues, and fades out away from it.
    const double rt = -std::sin(Rad(2 * dTheta)) * rc;
    const double l = dL / sl, cc = dC / sc, hh = dH / sh;
    return std::sqrt(l * l + cc * cc + hh * hh + rt * cc * hh);
}
