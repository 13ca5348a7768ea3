/*
 * Writes a table as tab-separated text and as a small HTML page, both from the same TTafel. Title,
 * headings and cells pass through a helper that keeps their characters from being read as
 * structure: Zeile() for text, Html() for markup.
 */
#include "graph/ablauf/Tafeltext.h"

namespace {

// A node's name may be any character, "<" and "&" too.
std::string Html(const std::string& text)
{
    // Going byte by byte is fine for UTF-8, as the four characters replaced never occur inside a
    // multi-byte sequence.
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

// Cells separated by tabs; a tab or a line break inside a cell would start
// another.
template <class Zellen, class Text>
std::string Zeile(const Zellen& zellen, const Text& text)
{
    std::string zeile;
    for (const auto& zelle : zellen) {
        // Compares addresses, not contents, so a cell with the same text as the first still gets
        // its tab. An empty row never gets here and yields just the line break.
        if (&zelle != &*std::begin(zellen))
            zeile += '\t';
        for (const char c : text(zelle))
            zeile += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
    }
    return zeile + '\n';
}

} // namespace

std::string TafelAlsText(const TTafel& tafel)
{
    const auto selbst = [](const std::string& text) -> const std::string& { return text; };
    std::string text = Zeile(std::vector<std::string>{tafel.Titel}, selbst) + Zeile(tafel.Kopf, selbst);
    for (const std::vector<TZelle>& zeile : tafel.Zeilen)
        text += Zeile(zeile, [](const TZelle& z) -> const std::string& { return z.Text; });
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
        // Only Markiert survives, as bold; Fertig and Grund are not carried over.
        for (const TZelle& zelle : zeile)
            html += zelle.Markiert ? "<td><b>" + Html(zelle.Text) + "</b></td>" : "<td>" + Html(zelle.Text) + "</td>";
        html += "</tr>\n";
    }
    return html + "</table>\n</body></html>\n";
}
