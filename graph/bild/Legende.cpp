/*
 * Builds the picture's key from a drawing and puts it into words. Legende searches the lines and
 * nodes for one sample of each kind of number and makes entries only for the kinds it finds.
 * Legendentext joins such entries into one string, with Zeichenwort naming the sign of each.
 */
#include "graph/bild/Legende.h"

#include "rtl/Convert.h"

#include <optional>

namespace {

const char* Zeichenwort(TLegendenzeichen zeichen)
{
    switch (zeichen) {
    case TLegendenzeichen::Gewicht:
        return "Kasten auf einer Kante";
    case TLegendenzeichen::Reihenfolge:
        return "Kreis auf einer Kante";
    case TLegendenzeichen::Knotennummer:
        return "Kreis an einem Knoten";
    case TLegendenzeichen::Knotenwert:
        return "Kasten neben einem Knoten";
    }
    return "";
}

} // namespace

std::vector<TLegendeneintrag> Legende(const TZeichnung& Z)
{
    std::optional<std::string> gewicht, reihenfolge, nummer, wert;
    for (const TBildkante& linie : Z.Kanten) {
        // The first line's weight is the sample, so a drawing without lines gets no weight entry.
        if (!gewicht)
            gewicht = linie.Gewicht;
        if (!reihenfolge && !linie.Nummern.empty())
            reihenfolge = rtl::IntToStr(linie.Nummern.front().Nummer);
    }
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
        const TKnotenmarke& m = Z.Knoten[i].Marke;
        // A Nummer of 0 gives no sample; the first node above 0 does.
        if (!nummer && m.Nummer > 0)
            nummer = rtl::IntToStr(m.Nummer);
        if (!wert && !m.Wert.empty())
            wert = m.Wert;
    }

    std::vector<TLegendeneintrag> legende;
    const auto dazu = [&](TLegendenzeichen zeichen, const std::optional<std::string>& muster, const std::string& text,
                          const char* sonst) {
        // An empty text falls back to sonst: with Z.Knotenwerte empty, a sample "3" is explained
        // as "Wert des Knotens".
        if (muster)
            legende.push_back({zeichen, *muster, text.empty() ? sonst : text});
    };
    dazu(TLegendenzeichen::Gewicht, gewicht, {}, "Gewicht der Kante");
    dazu(TLegendenzeichen::Reihenfolge, reihenfolge, {}, "Platz in der Reihenfolge");
    dazu(TLegendenzeichen::Knotennummer, nummer, Z.Knotennummern, "Platz in der Liste");
    dazu(TLegendenzeichen::Knotenwert, wert, Z.Knotenwerte, "Wert des Knotens");
    return legende;
}

std::string Legendentext(const std::vector<TLegendeneintrag>& legende)
{
    std::string text;
    // text is empty only at the first entry, so no space leads the line.
    for (const TLegendeneintrag& e : legende)
        text += (text.empty() ? "" : " ") + std::string(Zeichenwort(e.Zeichen)) + " mit " + e.Muster + ": " + e.Text
                + ".";
    return text;
}
