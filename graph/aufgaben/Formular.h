#pragma once

#include "graph/bild/Zeichnung.h"
#include "graph/aufgaben/Aufgabe.h"

#include <string>
#include <vector>

// What a task's page holds besides its question: the picture and the form to
// fill in, shaped as the command's working state is. The answer key fills
// the same form: from the step run where the form asks for the steps
// (Dijkstra's passes, the traversal's container, Kruskal's table, Prim's
// order), from the command's result where it asks for the result (the
// degrees, the walk, the round trip), which is the run's last step. Every
// word in German (UTF-8), so that the window only lays it out.

struct TFormzelle {
    std::string Text;
    // Printed on the task's page too, as an example or a label.
    bool Vorgegeben = false;
    // Changed by the step of its row, such as a distance a pass lowered.
    bool Markiert = false;

    friend bool operator==(const TFormzelle&, const TFormzelle&) = default;
};

enum class TFormteilart {
    // A table: Kopf, and Zeilen of its cells.
    Tabelle,
    // A row of boxes, one name in each: Zeilen[0].
    Kaestchen,
    // A label and a line to write on: Zeilen[0][0].
    Antwort,
    // A sentence the answer key adds below the form.
    Hinweis,
};

struct TFormteil {
    TFormteilart Art = TFormteilart::Tabelle;
    // A table's or a row's title, an answer's label, the sentence of a hint.
    std::string Titel;
    std::vector<std::string> Kopf;
    std::vector<std::vector<TFormzelle>> Zeilen;

    friend bool operator==(const TFormteil&, const TFormteil&) = default;
};

struct TFormular {
    std::vector<TFormteil> Teile;
};

// The form with the answers in it; the task's page shows only the cells
// given.
TFormular Formular(const TAufgabe& aufgabe);

// The picture of the task's page, without a result: the start ringed where
// the question names one, the weights only where they count.
TZeichnung Aufgabenbild(const TAufgabe& aufgabe);
// The picture of the answer key: the result as the drawing shows it.
TZeichnung Loesungsbild(const TAufgabe& aufgabe);
