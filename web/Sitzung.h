#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/dokument/Graphstand.h"
#include "graph/dokument/Verlauf.h"
#include "graph/ueben/Uebung.h"

#include <memory>
#include <optional>
#include <string_view>

// What the bridge keeps between the page's questions.
namespace bruecke {

struct TSitzung {
    TVerlauf Verlauf{TGraphstand{}};
    std::shared_ptr<const TAblauf> Ablauf;
    std::optional<TUebung> Uebung;
};

TSitzung& Sitzung();

// The lists as the page's boxes hold them now, with the places of the
// current state and its kind, or the kind given.
TGraphstand Getippt(std::string_view knoten, std::string_view kanten, std::optional<bool> gerichtet = {});

// A graph that comes whole (a file, an example, a task) becomes the next state.
void Uebernimm(TGraphstand stand);

} // namespace bruecke
