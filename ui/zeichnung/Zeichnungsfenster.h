#pragma once

#include "graph/aufgaben/Aufgabe.h"
#include "graph/bild/Hervorhebung.h"
#include "graph/bild/Zeichnungstexte.h"
#include "graph/modell/Zeilenlisten.h"
#include "ui/ausgabe/Bildausgabe.h"
#include "ui/dokument/Zeichnungsmodell.h"
#include "ui/gemeinsam/Dialogs.h"
#include "ui/gemeinsam/Tastenpunkt.h"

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
class TBefundzeile;
class TZeichnungsplatz;
class QSplitter;
class QVBoxLayout;
class TAblaufansicht;
class TGraphverlauf;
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
    // The main window's menus of commands, the same items, in a menu
    // "Befehle" before "Übungen": each key runs its command from here as
    // it runs there, and the menu shows it.
    void Befehlsmenues(const QList<QMenu*>& menues);
    // The question of a task stands above the picture while the lists are
    // its graph, also while practising; its start is the step panel's, and
    // the status line names it. While practising, the task's command is
    // practised on at once.
    void ZeigeAufgabe(const TAufgabe& aufgabe);
    // The lists as the picture shows them.
    const TListenlesung& Lesung() const { return lesung_; }
    // A line above the findings until the lists change.
    void Melde(const std::string& text, bool fehler);
    // Drops an error line, which Esc has seen; true when there was one.
    bool LoescheFehler();
    // The nodes back where a drag found them, as no step of the history.
    void StelleZurueck(const TAnordnung& orte);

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
    // The picture over the whole screen, the step controls, the step's
    // sentence and the working state beside it, the keys stepping; Esc
    // leaves it, to the window as it was.
    void MI_PraesentationClick(bool an);
    bool Praesentiert() const { return MI_Praesentation->isChecked(); }
    // The picture as it is shown: to a file, on paper, to the clipboard.
    void MI_ExportierenClick();
    void MI_AblaufPdfClick();
    void MI_DruckenClick();
    void MI_KopierenClick();
    // The picture as TikZ, to paste into a LaTeX document.
    void MI_KopierenAlsTikzClick();

    // The keys of the window's menus, in their order, read from the table
    // the menus are made of, so the window need not be made. bearbeitung
    // are the items put at the head of its Bearbeiten menu (TBildbearbeitung).
    // befehle are the main window's commands in "Befehle" (Befehlsmenues).
    static QList<TTastenpunkt> Tasten(const QList<TTastenpunkt>& bearbeitung = {},
                                      const QList<TTastenpunkt>& befehle = {});

    // Opens the handbook at a page, for this window.
    using Hilfe = std::function<void(const std::string& seite, QWidget* von)>;
    void SetzeHilfe(Hilfe hilfe) { hilfe_ = std::move(hilfe); }
    // The page F1 opens: while the step panel is open, its algorithm's, or
    // the step view's before one is chosen; else the drawing's.
    std::string Hilfeseite() const;

    // How long typing pauses before it is one undo step and the grid follows
    // it; the picture follows at once.
    static constexpr int Verzoegerung = 250;
    // Of the window's height, the share the tables below take at most to
    // show every row, and what they take when they must scroll.
    static constexpr double Tafelanteil = 0.45;
    static constexpr double Rollanteil = 0.3;
    // Beside the panel, the share of the width the picture takes at least,
    // unless that leaves the panel's column less than its least width at
    // the stored size (zoomed, the panel scrolls).
    static constexpr double Bildanteil = 0.65;
    static constexpr int Seitenbreite = 320;

signals:
    // Practising began or ended.
    void Uebungsmodus(bool an);
    // The picture has read the lists (Lesung).
    void Gelesen();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Shows what happened to the model, as far as its writer does not.
    void Folge(TZeichnungsaenderung was);
    const TZeichnungsstand& Stand() const { return modell_.Stand(); }
    void Neuzeichnen();
    // The picture as files, prints and copies take it: the zoom's labels,
    // but the circles at their own size.
    TZeichnung Ausgabebild() const;
    // The step shown, else the result or its error.
    void Hervorhebe();
    // The message and the findings in the status line.
    void Befunde();
    // A move or a layout of the nodes is done: one step of the history.
    void Gemerkt();
    void Verschiebe(std::int32_t knoten, TPunkt ort);
    // The step-by-step panel, made on first use.
    TAblaufansicht& Ablaufansicht();
    // Shares the room between the picture, the panel and the tables below it.
    void Teile();
    // The font of the panel and its tables at the zoom.
    QFont Zoomschrift() const;
    // Runs a step of the window's own; an error that ends it shows in the
    // status line instead of passing on to Qt's event loop.
    void Sicher(const std::function<void()>& schritt);
    // One item of the window's menus: its words (none for a separator), its
    // object name and keys, what it does, and where it stands in the tool
    // bar (0 for not; the tens apart, a separator between them).
    struct TMenuepunkt {
        // How a click runs: as the program runs each of its commands, as a
        // step of the window's own, or as it is.
        enum TArt { Befehl, Sicher, Schlicht };
        const char* Text = nullptr;
        const char* Name = nullptr;
        QList<QKeySequence> Tasten{};
        TArt Art = Schlicht;
        void (TZeichnungsfenster::*Klick)() = nullptr;
        // Checkable: what toggling does, and whether it starts checked.
        void (TZeichnungsfenster::*Schalter)(bool) = nullptr;
        bool An = false;
        QAction* TZeichnungsfenster::*Feld = nullptr;
        // The tooltip, by default the item's words; with its key after it.
        const char* Tipp = nullptr;
        bool TippMitTaste = false;
        int Leiste = 0;
    };
    struct TMenue {
        const char* Titel;
        const char* Name;
        QMenu* TZeichnungsfenster::*Feld;
        std::vector<TMenuepunkt> Punkte;
    };
    // Every menu of the window and its items, in order (Zeichnungsmenues.cpp).
    static const std::vector<TMenue>& Menuetafel();
    // The menu bar holds every command of the window; the tool bar the ones
    // used most.
    void Menues(QToolBar& leiste);
    QAction* Punkt(QMenu& menue, const TMenuepunkt& punkt);
    // "Ablauf" offers each command that goes step by step, a submenu for
    // each menu of the main window.
    void Ablaufpunkte();
    void MI_SchliessenClick();
    void MI_VergroessernClick();
    void MI_VerkleinernClick();
    void MI_OriginalgroesseClick();
    void MI_LegendeClick(bool zeigen);
    void MI_PraesentationEndeClick();
    void MI_HandbuchClick();
    void MI_UeberClick();
    // How many pixels across the picture is shown.
    double GezeigteBreite() const;
    // The question shows while the lists are the task's graph.
    void Fragezeile();

    TZeichnungsmodell& modell_;
    Lesen lies_;
    Befehlsrahmen rahmen_;
    TZeichnungsplatz* platz_;
    QTimer timer_;
    TBildausgabe ausgabe_;
    TListenlesung lesung_;
    THervorhebung hervorhebung_;
    QMenu* MI_ZeichnungMenue;
    QMenu* MI_Bearbeiten;
    QMenu* MI_Ansicht;
    QMenu* MI_Ablauf;
    QMenu* MI_Hilfe;
    Hilfe hilfe_;
    QMenu* MI_Uebungen;
    QMenu* MI_Befehle = nullptr;
    QAction* MI_Schritte;
    QAction* MI_Ueben;
    QAction* MI_Praesentation;
    QAction* MI_PraesentationEnde;
    Qt::WindowStates vorPraesentation_;
    bool schritteVorPraesentation_ = false;
    // The size a maximised window had before, while it is closed.
    QRect normal_;
    TZeichenflaeche* PB_Zeichnung;
    TLegendenleiste* P_Legende;
    // The picture and beside it a column of the panel over its tables.
    QSplitter* SP_Zeichnung;
    QSplitter* SP_Seite = nullptr;
    // The picture's column, and the one beside it; the key stands in the
    // one of them the picture leaves it room in.
    QVBoxLayout* bildspalte_;
    QVBoxLayout* seitenspalte_ = nullptr;
    TAblaufansicht* P_Ablauf = nullptr;
    // Around the panel: on a low screen it scrolls, and the tables below keep their rows.
    QScrollArea* SB_Ablauf = nullptr;
    TBefundzeile* L_Status;
    QLabel* L_Frage;
    std::optional<TAufgabe> aufgabe_;
    TGraphverlauf* verlauf_ = nullptr;
    int zoomstufe_ = 0;
    QFont grundschrift_;
};
