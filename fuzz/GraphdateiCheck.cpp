#include "Checks.h"
#include "Require.h"

#include "core/TestGraphs.h"
#include "graph/datei/Fremdformate.h"
#include "graph/datei/Graphdatei.h"
#include "graph/datei/Ortsblock.h"
#include "rtl/Exceptions.h"
#include "rtl/Textdatei.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

// The graph with its places, or the message of the error that refused the bytes.
struct Outcome {
    bool read = false;
    TGraph graph;
    std::optional<TAnordnung> orte;
    std::string error;
};

Outcome Read(std::string_view bytes, std::size_t piece = std::string_view::npos)
{
    Outcome outcome;
    try {
        rtl::MemorySource source(bytes, piece);
        rtl::TextReader reader(source);
        TGraphdatei gelesen = LiesGraphdatei(reader);
        outcome.graph = gelesen.Graph;
        outcome.orte = gelesen.Orte;
        outcome.read = true;
    } catch (const rtl::Exception& e) {
        outcome.error = e.Message;
    }
    return outcome;
}

bool GleicheOrte(const std::optional<TAnordnung>& a, const std::optional<TAnordnung>& b, std::int32_t knoten)
{
    if (a.has_value() != b.has_value())
        return false;
    for (std::int32_t i = 1; a && i <= knoten; ++i)
        if (a->Ort(i, knoten).X != b->Ort(i, knoten).X || a->Ort(i, knoten).Y != b->Ort(i, knoten).Y)
            return false;
    return true;
}

// The file as the program saves the graph with these places: the plain lines,
// then the block of its kind and places.
std::string Saved(const TGraph& G, const TAnordnung& orte)
{
    std::string bytes = FileBytes(G);
    for (const std::string& zeile : Ortsblock(G, orte))
        bytes += zeile + "\r\n";
    return bytes;
}

} // namespace

void CheckGraphdatei(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Outcome whole = Read(bytes);
    // A file arrives in pieces; where they join changes nothing.
    const Outcome pieces = Read(bytes, 1 + size % 5);
    REQUIRE(pieces.read == whole.read && pieces.error == whole.error);
    // What is taken for DOT or GraphML never read as a graph file; what is
    // not is opened exactly as a graph file.
    if (Dateiart(bytes) != TDateiart::Graphdatei) {
        REQUIRE(!whole.read);
        return;
    }
    try {
        const TEingelesen geoeffnet = LiesEingabe(bytes);
        REQUIRE(whole.read && geoeffnet.Graph == whole.graph && geoeffnet.Umbenannt.empty());
        REQUIRE(GleicheOrte(geoeffnet.Orte, whole.orte, GenutzteKnoten(whole.graph)));
    } catch (const rtl::Exception& e) {
        REQUIRE(!whole.read && e.Message == whole.error);
    }
    if (!whole.read)
        return;
    REQUIRE(pieces.graph == whole.graph);
    const std::int32_t knoten = GenutzteKnoten(whole.graph);
    REQUIRE(GleicheOrte(pieces.orte, whole.orte, knoten));

    // What reads also saves, and opens again as the same graph, of the same
    // kind, in the same bytes; places that were read are saved and read back
    // the same. Whatever the kind, the plain reader reads the same lines.
    const std::string saved = Saved(whole.graph, TAnordnung{});
    const Outcome again = Read(saved);
    REQUIRE(again.read);
    REQUIRE(again.graph == whole.graph);
    REQUIRE(!again.orte);
    REQUIRE(Saved(again.graph, TAnordnung{}) == saved);
    TGraph plain = whole.graph;
    plain.Gerichtet = false;
    REQUIRE(FromFileBytes(saved) == plain);
    if (whole.orte) {
        const Outcome platziert = Read(Saved(whole.graph, *whole.orte));
        REQUIRE(platziert.read && platziert.graph == whole.graph);
        REQUIRE(GleicheOrte(platziert.orte, whole.orte, knoten));
    }
}
