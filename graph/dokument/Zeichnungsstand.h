#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Ergebnis.h"
#include "graph/bild/Anordnung.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// What the drawing shows besides the lists, as data. The windows' model of
// the drawing holds it and alone changes it, telling its readers each time.
struct TZeichnungsstand {
    TAnordnung Orte;
    // The last command's result, or the message of its error, until the
    // lists change.
    std::optional<TErgebnis> Ergebnis;
    std::string Fehler;
    // The run gone through step by step and the step shown; it belongs to
    // the lists as the result does.
    std::shared_ptr<const TAblauf> Ablauf;
    TSchrittnummer Schritt = 0;
    // What an edit or an opened example has to say, for the status line,
    // until the lists change.
    std::string Meldung;
    bool MeldungIstFehler = false;
    // The graph file last opened or saved, UTF-8; empty for a graph that is
    // in none. Exports are named after it.
    std::string Graphdatei;
    // The question of a task the pupil works on, UTF-8; empty for none.
    // Practising in the step panel shows it above its own questions.
    std::string Aufgabe;
    // Its start by node number, the step panel's and practice's start while
    // the task is on the lists; 0 for none. And its line for the status
    // line, which names that start.
    std::int32_t Aufgabenstart = 0;
    std::string Aufgabenzeile;

    void Vergiss()
    {
        Meldung.clear();
        MeldungIstFehler = false;
        Ergebnis.reset();
        Fehler.clear();
        Ablauf.reset();
        Schritt = 0;
    }
};
