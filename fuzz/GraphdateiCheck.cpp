#include "Checks.h"
#include "Require.h"

#include "core/TestGraphs.h"
#include "rtl/Exceptions.h"

#include <string>
#include <string_view>

namespace {

// The graph, or the message of the error that refused the bytes.
struct Outcome {
    bool read = false;
    TGraph graph;
    std::string error;
};

Outcome Read(std::string_view bytes, std::size_t piece = std::string_view::npos)
{
    Outcome outcome;
    try {
        outcome.graph = FromFileBytes(bytes, piece);
        outcome.read = true;
    } catch (const rtl::Exception& e) {
        outcome.error = e.Message;
    }
    return outcome;
}

} // namespace

void CheckGraphdatei(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Outcome whole = Read(bytes);
    // A file arrives in pieces; where they join changes nothing.
    const Outcome pieces = Read(bytes, 1 + size % 5);
    REQUIRE(pieces.read == whole.read && pieces.error == whole.error);
    if (!whole.read)
        return;
    REQUIRE(pieces.graph == whole.graph);

    // What reads also saves, and opens again as the same graph in the same bytes.
    const std::string saved = FileBytes(whole.graph);
    const Outcome again = Read(saved);
    REQUIRE(again.read);
    REQUIRE(again.graph == whole.graph);
    REQUIRE(FileBytes(again.graph) == saved);
}
