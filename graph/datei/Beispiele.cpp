/*
 * Builds an example's plain name and, from that name and the optional legend, its status message.
 */
#include "graph/datei/Beispiele.h"

std::string Beispielname(const TBeispiel& beispiel)
{
    std::string name;
    // Drops each '&': "Ba&um" gives "Baum".
    for (const char* c = beispiel.Name; *c; ++c)
        if (*c != '&')
            name += *c;
    return name;
}

std::string Beispielmeldung(const TBeispiel& beispiel)
{
    std::string text = "Beispiel „" + Beispielname(beispiel) + "“";
    if (beispiel.Legende)
        text += ": " + std::string(beispiel.Legende);
    return text + ".";
}
