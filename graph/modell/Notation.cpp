/*
 * Converts one node or edge to and from its line of ANSI bytes, with the weight cut out by
 * Gewichtstext for reading and for error texts alike.
 */
#include "graph/modell/Notation.h"

#include "rtl/Convert.h"

#include <cassert>

char LiesKnotenzeile(std::string_view zeile)
{
    assert(!zeile.empty());
    return zeile.empty() ? ' ' : zeile.front();
}

std::string_view Gewichtstext(std::string_view zeile)
{
    // "AB," has nothing from the fourth character on and gives empty text; "AB,12345678901" is cut
    // to "1234567890". The size test also keeps substr from throwing on shorter lines.
    return zeile.size() > GewichtAb ? zeile.substr(GewichtAb, GewichtLaenge) : std::string_view{};
}

std::optional<std::string> GewichtZuLang(std::string_view text, const std::string& zitat, const std::string& wessen)
{
    if (text.size() <= GewichtLaenge)
        return std::nullopt;
    return zitat + " ist kein gültiges Gewicht" + wessen + ": es hat höchstens " + rtl::IntToStr(GewichtLaenge) + " Zeichen.";
}

TKante LiesKantenzeile(std::string_view zeile)
{
    TKante kante;
    kante.Gewicht = rtl::StrToInt(Gewichtstext(zeile));
    // The weight text exists, so the line has at least four characters.
    kante.Von = zeile[0];
    kante.Nach = zeile[1];
    return kante;
}

std::string Knotenzeile(char name)
{
    return std::string(1, name);
}

std::string Kantenzeile(const TKante& kante)
{
    std::string zeile{kante.Von, kante.Nach, ','};
    zeile += rtl::IntToStr(kante.Gewicht);
    return zeile;
}
