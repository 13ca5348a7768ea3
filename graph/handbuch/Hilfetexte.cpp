/*
 * Words the handbook's search results and links commands with their pages in both directions. The
 * page name is computed from the command's menu name alone, and the way back tries each command,
 * so no table of pages has to be kept in step.
 */
#include "graph/handbuch/Hilfetexte.h"

#include "graph/befehle/Befehle.h"
#include "rtl/Convert.h"

std::string Seitentreffer(std::string_view titel, std::int64_t treffer)
{
    return std::string(titel) + " (" + rtl::IntToStr(treffer) + ")";
}

std::string Suchergebnis(std::string_view gesucht, std::int64_t treffer, std::int64_t seiten)
{
    if (treffer == 0)
        return "Keine Seite enthält „" + std::string(gesucht) + "“.";
    // Only the pages need a singular, since "Treffer" reads the same for one and many: "1 Treffer
    // auf 1 Seite".
    return rtl::IntToStr(treffer) + " Treffer auf " + (seiten == 1 ? "1 Seite" : rtl::IntToStr(seiten) + " Seiten");
}

std::string Seitenname(TBefehl befehl)
{
    static constexpr std::pair<std::string_view, std::string_view> Umlaute[] = {
        {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "ae"}, {"Ö", "oe"}, {"Ü", "ue"}, {"ß", "ss"}};
    const std::string_view name = Befehlsname(befehl);
    std::string seite;
    for (std::size_t i = 0; i < name.size();) {
        bool umlaut = false;
        for (const auto& [zeichen, umschrift] : Umlaute) {
            // An umlaut takes more than one byte in UTF-8, so it is matched whole before the code
            // below looks at single bytes.
            if (name.substr(i).starts_with(zeichen)) {
                seite += umschrift;
                i += zeichen.size();
                umlaut = true;
                break;
            }
        }
        if (umlaut)
            continue;
        const char c = name[i++];
        if (c >= 'A' && c <= 'Z')
            seite += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            seite += c;
        else if (!seite.empty() && seite.back() != '-')
            seite += '-';
    }
    // A run of other characters gave one "-" and none at the start; here the one at the end goes,
    // so "Öffnen..." gives "oeffnen.md".
    while (!seite.empty() && seite.back() == '-')
        seite.pop_back();
    return seite + ".md";
}

std::optional<TBefehl> BefehlDerSeite(std::string_view seite)
{
    for (TBefehl befehl : AlleBefehle)
        if (Seitenname(befehl) == seite)
            return befehl;
    return std::nullopt;
}
