#pragma once

#include "graph/modell/Zufallsgraph.h"
#include "graph/aufgaben/Arbeitsblatt.h"
#include "graph/aufgaben/Moodle.h"
#include "graph/bild/Folien.h"
#include "graph/konstruktion/Bedingungen.h"

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// The settings of a file dialog as the form stores them. FileName is the
// name chosen last, at first the stored one.
struct TDateiDialog {
    QString DefaultExt;
    QString FileName;
    QString Filter; // "Name|Pattern|Name|Pattern"
    // The folder the dialog shows while FileName names none of its own.
    QString InitialDir = {};
    // The choice of the filter, counted from 1; the one chosen last.
    int FilterIndex = 1;
};

// The answers to the question before typed lists would be lost.
enum class SaveAnswer { Save, Discard, Cancel };

// The modal dialogs a command may show. The program uses real Qt dialogs;
// tests answer them.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // One text, one OK button, no icon; details, when given, stand below the
    // text in smaller type.
    virtual void Message(QWidget* owner, const QString& text, const QString& details = {}) = 0;
    // OK hands back the text in the field, Cancel the default answer.
    virtual QString Input(QWidget* owner, const QString& caption, const QString& prompt,
                          const QString& defaultAnswer) = 0;
    // True when the user chose a file; its name is then in dialog.FileName.
    virtual bool OpenFile(QWidget* owner, TDateiDialog& dialog) = 0;
    virtual bool SaveFile(QWidget* owner, TDateiDialog& dialog) = 0;
    // The message of an error that ended a command, and what it means below it.
    virtual void Error(QWidget* owner, const QString& message, const QString& details = {}) = 0;
    // The question with the buttons "Speichern", "Verwerfen" and "Abbrechen".
    virtual SaveAnswer AskSave(QWidget* owner, const QString& question) = 0;
    // The system's print dialog; true when the user chose to print.
    virtual bool Print(QWidget* owner, QPrinter& printer) = 0;
    // The settings of a random graph, shown as given; true when the user
    // chose to make it, the settings then as chosen.
    virtual bool Zufallsgraph(QWidget* owner, TZufallsvorgabe& vorgabe) = 0;
    // What F1 does on the boxes shown from now on, told the box; nothing
    // when empty.
    virtual void SetzeHilfe(std::function<void(QWidget* box)> hilfe) { (void)hilfe; }
    // The choice of a task, shown as given; true when the user chose to make
    // it, the choice then as made.
    virtual bool Aufgabe(QWidget* owner, TAufgabenwahl& wahl) = 0;
    // The sheet's settings, shown as given; true when the user chose to write
    // it to a PDF file or to print it (wahl.Drucken), the settings then as made.
    virtual bool Arbeitsblatt(QWidget* owner, TBlattwahl& wahl) = 0;
    // The choice of a question pool for Moodle, shown as given; true when
    // the user chose to write it, the choice then as made.
    virtual bool Moodle(QWidget* owner, TMoodlewahl& wahl) = 0;
    // Which steps of a run become slides, shown as given; true when the
    // user chose to write them, the choice then as made.
    virtual bool Folien(QWidget* owner, TFolienwahl& wahl) = 0;
    // The conditions of a construction task; none chosen where it is not shown.
    virtual bool Konstruktion(QWidget* owner, std::vector<TBedingung>& bedingungen)
    {
        (void)owner;
        (void)bedingungen;
        return false;
    }
};
