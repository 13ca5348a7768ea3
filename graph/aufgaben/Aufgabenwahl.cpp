/*
 * Turns words from the command line into commands, levels and numbers. The Lies functions return
 * either a value or a German message that quotes the input and names what is allowed. The numeric
 * ones share Ziffern, and the command names accepted by LiesBefehle come from the same Kurzname
 * that Kurznamen lists in the message, so the two cannot drift apart.
 */
#include "graph/aufgaben/Aufgabenwahl.h"

#include "graph/befehle/Befehle.h"
#include "graph/aufgaben/Arbeitsblatt.h"
#include "rtl/Convert.h"

#include <algorithm>
#include <array>
#include <cctype>

std::optional<std::int64_t> Ziffern(std::string_view text, std::int64_t hoechstens)
{
    // Twelve digits stay far below the limit of 64 bits, so the sum below cannot overflow. The
    // length counts leading zeros: "007" is 7, but thirteen zeros are refused. Signs and blanks
    // fail the digit test.
    if (text.empty() || text.size() > 12)
        return std::nullopt;
    std::int64_t wert = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        wert = wert * 10 + (c - '0');
    }
    return wert <= hoechstens ? std::optional(wert) : std::nullopt;
}

namespace {

// A text from outside, quoted; bytes that are no printable ASCII as "?", so
// that the message stays one readable line whatever came.
std::string Zitat(std::string_view text)
{
    std::string zitat;
    for (const char c : text.substr(0, 60))
        zitat += c >= ' ' && c <= '~' ? c : '?';
    return "„" + zitat + (text.size() > 60 ? "…" : "") + "“";
}

// Collects letters and digits into wort and closes the word at any other character. "Prüfe
// Existenz" gives "pruefe", then "existenz", joined as "pruefe-existenz".
std::string BildeKurzname(TBefehl befehl)
{
    std::string name;
    std::string wort;
    // An empty word adds nothing, so several separators in a row make no double hyphen.
    const auto ende = [&] {
        if (!wort.empty() && wort != "mit")
            name += (name.empty() ? "" : "-") + wort;
        wort.clear();
    };
    const std::string_view utf8 = Befehlsname(befehl);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const std::string_view rest = utf8.substr(i);
        if (rest.starts_with("ä") || rest.starts_with("Ä"))
            wort += "ae";
        else if (rest.starts_with("ö") || rest.starts_with("Ö"))
            wort += "oe";
        else if (rest.starts_with("ü") || rest.starts_with("Ü"))
            wort += "ue";
        else if (rest.starts_with("ß"))
            wort += "ss";
        else if (std::isalnum(static_cast<unsigned char>(utf8[i])))
            wort += static_cast<char>(std::tolower(static_cast<unsigned char>(utf8[i])));
        else
            ende();
        // The umlauts and ß are two bytes in UTF-8.
        if (static_cast<unsigned char>(utf8[i]) >= 0x80)
            ++i;
    }
    // The last word has no separator after it and would be lost without this call.
    ende();
    return name;
}

} // namespace

// Looked up for every word of every command line: built once.
const std::string& Kurzname(TBefehl befehl)
{
    // The enumerator's value is the index, so the values must run from 0 up to the size of
    // AlleBefehle without gaps.
    static const auto namen = [] {
        std::array<std::string, AlleBefehle.size()> alle;
        for (const TBefehl b : AlleBefehle)
            alle[static_cast<std::size_t>(b)] = BildeKurzname(b);
        return alle;
    }();
    return namen[static_cast<std::size_t>(befehl)];
}

std::string Kurznamen()
{
    static const std::string alle = [] {
        std::string namen;
        for (const TBefehl befehl : AlleBefehle)
            if (HatAufgaben(befehl))
                namen += (namen.empty() ? "" : ", ") + Kurzname(befehl);
        return namen;
    }();
    return alle;
}

std::string Stufennamen()
{
    std::string namen;
    for (const TStufe stufe : Stufen)
        namen += (namen.empty() ? "" : ", ") + std::string(Stufenname(stufe));
    return namen;
}

// Stops at the first bad name and returns no commands then. Names given twice are kept twice, in
// the order typed.
TWert<std::vector<TBefehl>> LiesBefehle(std::string_view text)
{
    std::vector<TBefehl> befehle;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t komma = text.find(',', anfang);
        const std::string name = rtl::LowerCase(text.substr(anfang, komma == std::string_view::npos ? komma : komma - anfang));
        // A command without tasks counts as unknown here, just as Kurznamen leaves it out.
        const auto gleich = [&name](TBefehl b) { return HatAufgaben(b) && Kurzname(b) == name; };
        const auto* treffer = std::find_if(AlleBefehle.begin(), AlleBefehle.end(), gleich);
        // Catches an empty text, two commas in a row and a comma at the end: after "prim," the
        // rest is empty, and the loop comes round once more to find it.
        if (name.empty())
            return {std::nullopt, "in " + Zitat(text) + " fehlt ein Befehl; erlaubt sind: " + Kurznamen() + "."};
        if (treffer == AlleBefehle.end())
            return {std::nullopt, "unbekannter Befehl " + Zitat(name) + "; erlaubt sind: " + Kurznamen() + "."};
        befehle.push_back(*treffer);
        if (komma == std::string_view::npos)
            return {befehle, ""};
        anfang = komma + 1;
    }
}

TWert<TStufe> LiesStufe(std::string_view text)
{
    // Only the input is lowered, so the names from Stufenname must be lower case themselves to
    // match.
    const std::string klein = rtl::LowerCase(text);
    for (const TStufe stufe : Stufen)
        if (klein == Stufenname(stufe))
            return {stufe, ""};
    return {std::nullopt, "unbekannte Stufe " + Zitat(text) + "; erlaubt sind: " + Stufennamen() + "."};
}

TWert<std::uint32_t> LiesStartwert(std::string_view text)
{
    if (const auto wert = Ziffern(text, GroessterStartwert))
        return {static_cast<std::uint32_t>(*wert), ""};
    return {std::nullopt, "der Startwert " + Zitat(text) + " ist keine ganze Zahl von 0 bis " +
                              rtl::IntToStr(GroessterStartwert) + "."};
}

TWert<std::size_t> LiesAnzahl(std::string_view text)
{
    return LiesAnzahl(text, MaxAufgaben);
}

TWert<std::size_t> LiesAnzahl(std::string_view text, std::size_t hoechstens)
{
    // Ziffern accepts 0, so the lower bound of 1 is tested here.
    if (const auto wert = Ziffern(text, static_cast<std::int64_t>(hoechstens)); wert && *wert >= 1)
        return {static_cast<std::size_t>(*wert), ""};
    return {std::nullopt, "die Anzahl " + Zitat(text) + " ist keine ganze Zahl von 1 bis " +
                              rtl::IntToStr(static_cast<std::int64_t>(hoechstens)) + "."};
}
