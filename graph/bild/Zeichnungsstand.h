#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Ergebnis.h"
#include "graph/bild/Anordnung.h"

#include <memory>
#include <optional>
#include <string>

// What the drawing shows besides the lists. It belongs to the main window,
// so it is there before the drawing window is first opened and stays when
// that window is closed.
struct TZeichnungsstand {
    TAnordnung Orte;
    // The name, without its folder, of the graph file last opened or saved,
    // UTF-8; empty for a graph never saved.
    std::string Dateiname;
    // Set when the user moves nodes, cleared when the graph is saved or
    // opened: moved nodes are unsaved work like typed lines.
    bool OrteGeaendert = false;
    // The last command's result, or the message of its error, until the
    // lists change.
    std::optional<TErgebnis> Ergebnis;
    std::string Fehler;
    // The run gone through step by step and the step shown; it belongs to
    // the lists as the result does.
    std::shared_ptr<const TAblauf> Ablauf;
    TSchrittnummer Schritt = 0;

    void Vergiss()
    {
        Ergebnis.reset();
        Fehler.clear();
        Ablauf.reset();
        Schritt = 0;
    }
};
