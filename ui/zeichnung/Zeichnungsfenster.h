#pragma once

#include "graph/bild/Hervorhebung.h"
#include "graph/bild/Zeichnungstexte.h"
#include "graph/modell/Zeilenlisten.h"
#include "ui/dokument/Zeichnungsmodell.h"
#include "ui/gemeinsam/Dialogs.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QScrollArea;
class QMenu;
class QLabel;
class QSplitter;
class TAblaufansicht;
class TGraphverlauf;
class QPrinter;
class QToolBar;
class TLegendenleiste;
class TZeichenflaeche;

// The window "Zeichnung": the graph of the lists as a picture with the last
// result in it, a key to its numbers, and a status line naming the lines
// that did not read as they look. It follows the lists shortly after the
// last keystroke. Opened first, it stands beside the main window, the two
// sharing the screen.
class TZeichnungsfenster : public QMainWindow {
    Q_OBJECT

public:
    using Lesen = std::function<TListenlesung()>;

    // Runs a command of the window the way the program runs each of its
    // commands, its errors in the error box over that window.
    using Befehlsrahmen = std::function<void(QWidget* fenster, const std::function<void()>& befehl)>;

    // modell is what it shows besides the lists, which lies reads as they
    // stand; neben is the window it opens beside.
    TZeichnungsfenster(TZeichnungsmodell& modell, Lesen lies, Befehlsrahmen rahmen, QWidget* neben, Dialogs& dialogs);
    ~TZeichnungsfenster() override;

    // Shows and raises the window with the lists read afresh.
    void Zeige();
    // The lists changed: read them once typing pauses.
    void ListenGeaendert();
    // Reads the lists now and shows them with the state.
    void Aktualisiere();
    // A command's result came: while the window is open, its run is there
    // to go through, at its last step.
    void ZeigeErgebnis();

    // Moves and layouts of the nodes are steps of the graph's history.
    void Bearbeitbar(TGraphverlauf& verlauf);
    TZeichenflaeche& Flaeche() { return *PB_Zeichnung; }
    QMenu& Bearbeiten() { return *MI_Bearbeiten; }
    QMenu& Uebungen() { return *MI_Uebungen; }
    // The question of a task on G stands above the picture while the lists
    // are G. While practising, the task's command is practised on at once.
    void ZeigeAufgabe(const TGraph& G, const std::string& frage, TBefehl befehl, std::int32_t start);
    // The lists as the picture shows them.
    const TListenlesung& Lesung() const { return lesung_; }
    // A line above the findings until the lists change.
    void Melde(const std::string& text, bool fehler);

    void MI_KreisanordnungClick();
    void MI_AnordnenClick();
    // The bare graph: the result, its error and its run are dropped until
    // the next command.
    void MI_AusblendenClick();
    // Zooms the picture's labels, the panel's tables and pseudocode, and
    // the status line, in the main window's steps; 0 is the stored size.
    void Zoome(int stufe);
    int Zoomstufe() const { return zoomstufe_; }
    // Shows or hides the panel that goes through a run step by step.
    void MI_SchritteClick(bool zeigen);
    // Practising in the panel, which it opens (Strg+U, and a tool button):
    // the picture answers instead of editing (Uebungsmodus).
    void MI_UebenClick(bool an);
    // The picture as it is shown: to a file, on paper, to the clipboard.
    void MI_ExportierenClick();
    void MI_DruckenClick();
    void MI_KopierenClick();
    // The picture as TikZ, to paste into a LaTeX document.
    void MI_KopierenAlsTikzClick();

    // Opens the handbook at a page, for this window.
    using Hilfe = std::function<void(const std::string& seite, QWidget* von)>;
    void SetzeHilfe(Hilfe hilfe) { hilfe_ = std::move(hilfe); }
    // The page F1 opens: while the step panel is open, its algorithm's, or
    // the step view's before one is chosen; else the drawing's.
    std::string Hilfeseite() const;

    // How long the drawing waits after a change before it reads the lists.
    static constexpr int Verzoegerung = 250;
    // The width the window takes at least when it first opens, where the
    // screen beside the main window is narrower.
    static constexpr int Mindestbreite = 660;
    // The height the window takes with the step-by-step panel, room allowing,
    // and the width beside the picture that the panel wants at least.
    static constexpr int Ablaufhoehe = 1040;
    static constexpr int Ablaufbreite = 380;
    // The least width of the picture beside the panel.
    static constexpr int Bildbreite = 300;
    // Of the window's height, the share the tables below take at most to
    // show every row, and what they take when they must scroll.
    static constexpr double Tafelanteil = 0.45;
    static constexpr double Rollanteil = 0.3;
    // Findings shown in the status line; the rest in its tooltip.
    static constexpr std::size_t SichtbareBefunde = 3;

signals:
    // Practising began or ended.
    void Uebungsmodus(bool an);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Shows what happened to the model, as far as its writer does not.
    void Folge(TZeichnungsaenderung was);
    const TZeichnungsstand& Stand() const { return modell_.Stand(); }
    void Neuzeichnen();
    // The step shown, else the result or its error.
    void Hervorhebe();
    // The findings in the status line, each cut to one line of its width.
    void ZeigeBefunde();
    void Befunde();
    int Statusbreite() const;
    // A move or a layout of the nodes is done: one step of the history.
    void Gemerkt();
    void FesteStatushoehe();
    void Verschiebe(std::int32_t knoten, TPunkt ort);
    void Platziere();
    // The step-by-step panel, made on first use.
    TAblaufansicht& Ablaufansicht();
    // Makes room for the panel beside the picture, as far as the screen has
    // it beside the main window.
    void MacheRaum();
    // Shares the room between the picture, the panel and the tables below.
    void Teile();
    // The frame wholly on the screen.
    void HalteImBild();
    // Runs a step of the window's own; an error that ends it shows in the
    // status line instead of passing on to Qt's event loop.
    void Sicher(const std::function<void()>& schritt);
    // The menu bar holds every command of the window; the tool bar the ones
    // used most.
    void Menues(QToolBar& leiste);
    // A command of the window, run as the program runs each of its commands.
    QAction* Befehl(QMenu& menue, const char* text, const char* name, const QKeySequence& taste,
                    void (TZeichnungsfenster::*klick)());
    // How many pixels across the picture is shown.
    double GezeigteBreite() const;
    // The question shows while the lists are the task's graph.
    void Fragezeile();

    TZeichnungsmodell& modell_;
    Lesen lies_;
    Befehlsrahmen rahmen_;
    QWidget* neben_;
    bool platziert_ = false;
    QTimer timer_;
    Dialogs& dialogs_;
    TDateiDialog bilddatei_;
    // The graph file whose name the export dialog offers; a graph opened or
    // saved since gives the name anew.
    std::string exportname_;
    // Made on the first print, so the choices in its dialog stay.
    std::unique_ptr<QPrinter> drucker_;
    TListenlesung lesung_;
    std::vector<TStatuszeile> befunde_;
    THervorhebung hervorhebung_;
    QMenu* MI_ZeichnungMenue;
    QMenu* MI_Bearbeiten;
    QMenu* MI_Ansicht;
    QMenu* MI_Ablauf;
    QMenu* MI_Hilfe;
    Hilfe hilfe_;
    QMenu* MI_Uebungen;
    QAction* MI_Kreisanordnung;
    QAction* MI_Anordnen;
    QAction* MI_Schritte;
    QAction* MI_Ueben;
    QAction* MI_Legende;
    QAction* MI_Ausblenden;
    TZeichenflaeche* PB_Zeichnung;
    TLegendenleiste* P_Legende;
    // The picture and the panel beside it, over the panel's tables.
    QSplitter* SP_Aussen;
    QSplitter* SP_Zeichnung;
    TAblaufansicht* P_Ablauf = nullptr;
    // Around the panel: on a low screen it scrolls, and the tables below keep their rows.
    QScrollArea* SB_Ablauf = nullptr;
    QLabel* L_Status;
    QLabel* L_Frage;
    std::optional<TGraph> aufgabe_;
    std::string aufgabenfrage_;
    TGraphverlauf* verlauf_ = nullptr;
    int zoomstufe_ = 0;
    QFont grundschrift_;
};
