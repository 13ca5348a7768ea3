/*
 * Turns a graph into TikZ, DOT or GraphML text and reads a graph back from a graph file, DOT or
 * GraphML. Reading first has Dateiart judge the leading bytes; a graph file then goes to
 * LiesGraphdatei, while DOT and GraphML go through their own reader and Uebernimm, so callers get
 * one TEingelesen whichever it was. LadeEingabe reads the file only once and therefore hands the
 * bytes it has already taken on to the graph file's reader.
 */
#include "graph/datei/Fremdformate.h"

#include "graph/datei/DotDatei.h"
#include "graph/datei/Graphdatei.h"
#include "graph/datei/GraphmlDatei.h"
#include "graph/datei/TikzAusgabe.h"
#include "rtl/Bytes.h"
#include "rtl/Exceptions.h"
#include "rtl/FileBytes.h"
#include "rtl/Textdatei.h"

#include <utility>

namespace {

bool Leer(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool Wortzeichen(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
           || static_cast<unsigned char>(c) >= 0x80;
}

// Whether the word stands at pos, whatever its case, as a word of its own.
bool Wort(std::string_view text, std::size_t pos, std::string_view wort)
{
    if (text.size() - pos < wort.size())
        return false;
    // The words looked for are lower-case letters, and setting bit 0x20 turns only the two cases
    // of a letter into it, so "GRAPH" matches and no other character does.
    for (std::size_t i = 0; i < wort.size(); ++i)
        if ((text[pos + i] | 0x20) != wort[i])
            return false;
    // The word must end here: "graph{" passes, "graphs" and "graph_1" do not.
    return pos + wort.size() == text.size() || !Wortzeichen(text[pos + wort.size()]);
}

// The bytes read so far, then the rest of the file.
class TWeitergelesen : public rtl::ByteSource {
public:
    TWeitergelesen(std::string_view gelesen, rtl::ByteSource& rest) : gelesen_(gelesen), rest_(rest) {}

    std::string_view Next() override
    {
        // An empty piece means the end of a source, as in LadeEingabe, so an empty beginning is
        // not handed out; the call goes straight on to the rest.
        if (!gelesen_.empty())
            return std::exchange(gelesen_, {});
        return rest_.Next();
    }

private:
    std::string_view gelesen_;
    rtl::ByteSource& rest_;
};

// A graph file names its nodes as they are and gives every weight.
TEingelesen AlsEingelesen(TGraphdatei gelesen)
{
    TEingelesen E;
    E.Graph = std::move(gelesen.Graph);
    E.Orte = std::move(gelesen.Orte);
    return E;
}

TEingelesen Graphdatei(std::string_view bytes)
{
    rtl::MemorySource quelle(bytes);
    rtl::TextReader leser(quelle);
    return AlsEingelesen(LiesGraphdatei(leser));
}

TEingelesen Fremd(TDateiart art, std::string_view bytes)
{
    return Uebernimm(art == TDateiart::Dot ? LiesDot(bytes) : LiesGraphml(bytes));
}

} // namespace

std::string Exporttext(TExportformat format, const TGraph& G, const TZeichnung& Z)
{
    switch (format) {
    case TExportformat::Png:
    case TExportformat::Svg:
    case TExportformat::Pdf:
        break;
    case TExportformat::Tikz:
        return Tikzdokument(G, Z);
    case TExportformat::Dot:
        return Dotdatei(G, Z);
    case TExportformat::Graphml:
        return Graphmldatei(G, Z);
    }
    return {};
}

TDateiart Dateiart(std::string_view bytes)
{
    std::size_t pos = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // UTF-16 XML, which the reader of GraphML refuses by name.
    if (bytes.starts_with("\xFF\xFE<") || bytes.starts_with(std::string_view("\xFE\xFF\0<", 4)))
        return TDateiart::Graphml;
    while (pos < bytes.size()) {
        const char c = bytes[pos];
        if (Leer(c)) {
            ++pos;
        } else if (c == '#' && (pos == 0 || bytes[pos - 1] == '\n')) {
            // find stops on the line end, which the next round skips as a blank; without one pos
            // becomes npos, which ends the loop and leaves a graph file.
            pos = bytes.find('\n', pos);
        } else if (bytes.substr(pos).starts_with("//")) {
            pos = bytes.find('\n', pos);
        } else if (bytes.substr(pos).starts_with("/*")) {
            pos = bytes.find("*/", pos + 2);
            if (pos == std::string_view::npos)
                return TDateiart::Graphdatei;
            pos += 2;
        } else {
            break;
        }
    }
    if (pos >= bytes.size())
        return TDateiart::Graphdatei;
    if (bytes[pos] == '<')
        return TDateiart::Graphml;
    for (const char* wort : {"graph", "digraph", "strict"})
        if (Wort(bytes, pos, wort))
            return TDateiart::Dot;
    return TDateiart::Graphdatei;
}

TEingelesen LiesEingabe(std::string_view bytes)
{
    const TDateiart art = Dateiart(bytes);
    return art == TDateiart::Graphdatei ? Graphdatei(bytes) : Fremd(art, bytes);
}

TEingelesen LadeEingabe(const std::filesystem::path& DateiName)
{
    // The first bytes tell what the file is; a graph file reads on from
    // them, so that a file of any size is read only once.
    rtl::FileSource quelle(DateiName);
    std::string bytes;
    // Reads until the limit is passed, not just reached: a file of exactly 4 MiB gets one more
    // Next and is still taken, while one byte more is enough to refuse DOT and GraphML below.
    while (bytes.size() <= HoechsteFremdgroesse) {
        const std::string_view stueck = quelle.Next();
        if (stueck.empty())
            break;
        bytes.append(stueck);
    }
    const TDateiart art = Dateiart(bytes);
    if (art == TDateiart::Graphdatei) {
        // weiter only views bytes and quelle, so both must live until the reading is done.
        TWeitergelesen weiter(bytes, quelle);
        rtl::TextReader datei(weiter);
        return AlsEingelesen(LiesGraphdatei(datei));
    }
    if (bytes.size() > HoechsteFremdgroesse)
        throw rtl::Exception("Die Datei ist größer als " + std::to_string(HoechsteFremdgroesse >> 20)
                             + " MiB; so viel braucht kein Graph mit höchstens 10 Knoten und 100 Kanten.");
    return Fremd(art, bytes);
}
