#include "graph/ablauf/Tafeltext.h"

namespace {

// A node's name may be any character, "<" and "&" too.
std::string Html(const std::string& text)
{
    std::string html;
    for (const char c : text) {
        switch (c) {
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '&':
            html += "&amp;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

// A tab or a line break inside a cell would start another.
std::string Zelltext(const std::string& text)
{
    std::string zelle = text;
    for (char& c : zelle)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return zelle;
}

} // namespace

std::string TafelAlsText(const TTafel& tafel)
{
    std::string text = Zelltext(tafel.Titel) + "\n";
    for (std::size_t c = 0; c < tafel.Kopf.size(); ++c)
        text += (c == 0 ? "" : "\t") + Zelltext(tafel.Kopf[c]);
    text += "\n";
    for (const std::vector<TZelle>& zeile : tafel.Zeilen) {
        for (std::size_t c = 0; c < zeile.size(); ++c)
            text += (c == 0 ? "" : "\t") + Zelltext(zeile[c].Text);
        text += "\n";
    }
    return text;
}

std::string TafelAlsHtml(const TTafel& tafel)
{
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body>\n<p><b>" + Html(tafel.Titel) +
                       "</b></p>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>";
    for (const std::string& kopf : tafel.Kopf)
        html += "<th>" + Html(kopf) + "</th>";
    html += "</tr>\n";
    for (const std::vector<TZelle>& zeile : tafel.Zeilen) {
        html += "<tr>";
        for (const TZelle& zelle : zeile)
            html += zelle.Markiert ? "<td><b>" + Html(zelle.Text) + "</b></td>" : "<td>" + Html(zelle.Text) + "</td>";
        html += "</tr>\n";
    }
    return html + "</table>\n</body></html>\n";
}
