#pragma once

#include "graph/aufgaben/Arbeitsblatt.h"
#include "graph/aufgaben/Gegenbeispiel.h"
#include "ui/gemeinsam/Dialogs.h"

#include <QObject>

#include <functional>
#include <memory>

class QPrinter;
class TGraphverlauf;
class TReihenfolgedialog;
class TKonstruktionsliste;
class TZeichnungsfenster;

// The drawing window's menu "Übungen": "Aufgabe..." makes a task from its
// dialog and hands it to the main window, which puts it into the lists;
// "Arbeitsblatt..." makes a sheet of tasks, of seeds or of the current
// graph, as a PDF file or on the printer; "Für Moodle exportieren..." writes
// tasks as a question pool that Moodle imports; "Reihenfolge prüfen..."
// checks an order a pupil types against every order of visiting neighbours;
// "Gegenbeispiel suchen" puts in a small graph on which a claim fails.
class TAufgabenmenue : public QObject {
    Q_OBJECT

public:
    // Runs a command of the window as the program runs its commands.
    using Rahmen = std::function<void(const std::function<void()>& befehl)>;
    // Puts the task's graph into the lists, as an undoable step.
    using Stelle = std::function<void(const TAufgabe& aufgabe)>;
    // Puts a graph's lists in, as an undoable step, with the status line's
    // sentence; false when the user keeps the graph there.
    using Setze = std::function<bool(const TListen& listen, const std::string& meldung)>;

    TAufgabenmenue(TZeichnungsfenster& fenster, Dialogs& dialogs, const TGraphverlauf& verlauf, Rahmen rahmen,
              Stelle stelle, Setze setze = {});
    ~TAufgabenmenue() override;

    void MI_AufgabeClick();
    void MI_ArbeitsblattClick();
    // Opens the check of an order beside the drawing, the same window each time.
    void MI_ReihenfolgeClick();
    void MI_MoodleClick();
    // "Konstruktionsaufgabe...": the conditions chosen stand as a checklist
    // beside the picture, ticked as the graph is built.
    void MI_KonstruktionClick();
    // Searches the smallest graph that refutes the claim and puts it in.
    void Gegenbeispiel(TBehauptung behauptung);

private:
    // The checklist's task, with a found solution, as a PDF sheet.
    void SpeichereKonstruktion();

    TZeichnungsfenster& fenster_;
    Dialogs& dialogs_;
    const TGraphverlauf& verlauf_;
    Rahmen rahmen_;
    Stelle stelle_;
    Setze setze_;
    // The choices shown next: the last ones.
    TAufgabenwahl aufgabe_;
    TBlattwahl blatt_;
    TDateiDialog datei_;
    TMoodlewahl moodle_;
    TDateiDialog moodledatei_;
    // Made on the first print, so that the choices in its dialog stay.
    std::unique_ptr<QPrinter> drucker_;
    // Made on first use.
    TReihenfolgedialog* reihenfolge_ = nullptr;
    std::vector<TBedingung> konstruktion_;
    TKonstruktionsliste* liste_ = nullptr;
};
