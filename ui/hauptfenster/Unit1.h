#pragma once

#include "graph/befehle/Befehle.h"
#include "graph/datei/Beispiele.h"
#include "graph/modell/Zufallsgraph.h"
#include "graph/modell/U_Graph.h"
#include "graph/aufgaben/Aufgabe.h"
#include "ui/gemeinsam/Dialogs.h"
#include "ui/gemeinsam/FileHistory.h"
#include "ui/zeichnung/Zeichnungsfenster.h"

#include <QMainWindow>
#include <QPalette>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

class ContentZoom;
class TGraphverlauf;
class THandbuch;
class TListenquelle;

namespace Ui {
class TForm1;
}

struct TListenstelle;

// The main window: the graph lives as the text of the two memos, and every
// menu command builds a fresh graph from them.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    TGraph GraphAusMemos() const;
    void GraphInMemos(const TGraph& G);

    void MI_NeuClick();
    void MI_OeffnenClick();
    void MI_SpeichernClick();
    void MI_BeendenClick();
    void MI_ExistenzEulerkreisClick();
    void MI_FindeEulerkreisClick();
    void MI_FindeEulerwegClick();
    void MI_AdjazenzmatrixClick();
    void MI_AdjanzenzlisteClick();
    void MI_TiefensucheClick();
    void MI_Tiefensuche_mit_StackClick();
    void MI_Breitensuche_mit_QueueClick();
    void MI_HamiltonClick();
    void MI_TSPClick();
    void MI_DijkstraClick();
    void MI_ZeichnungClick();
    // What the drawing window gets of this one: its editing and its undo.
    void Ausstatten(TZeichnungsfenster& zeichnung);
    // A ready graph opens as a file does, but is no file of the user's.
    void OeffneBeispiel(const TBeispiel& beispiel);
    void MI_ZufallsgraphClick();

    void MI_HandbuchClick();
    void MI_UeberClick();

    // Opens the handbook at a page (its file name; the contents for none),
    // asked from the window von, this one when none is given.
    void Handbuch(const std::string& seite, QWidget* von = nullptr);

    // Runs the command of a row of the table: builds the graph from the
    // memos, asks for the start where the command needs one, and shows the
    // result in the message box and the drawing.
    void Fuehre(TBefehl befehl);

    // Opens a file named on the command line, dropped onto the window or
    // chosen from "Zuletzt geöffnet" as "Öffnen..." opens the chosen one.
    void OpenFile(const QString& fileName);

    TDateiDialog OD;
    TDateiDialog SD;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Handler = void (TForm1::*)();

    void PrepareGrid();
    void ConnectMenu();
    // The item of a command the form does not list, at the end of its
    // family's menu.
    QAction* Menuepunkt(const TBefehlsart& art);
    // seite is the handbook's page for F1 on the boxes of the command.
    void Bind(QAction* item, Handler handler, const char* seite = "");
    void ConnectDesktop();
    void SetShortcuts();
    void AddZoomKeys();
    // Runs one command; an error that ends it is shown, never passed on to
    // Qt's event loop. An error in a line of the lists then selects that line.
    void RunCommand(Handler handler);
    // owner is the window whose command it is, for its error box; this one
    // when none is given.
    void RunCommand(const std::function<void()>& command, bool zeigtErgebnis = false, QWidget* owner = nullptr);
    // True when the lists may be replaced or closed: they hold nothing
    // typed since they were last opened or saved, or the user saved or
    // discarded it.
    bool OfferToSave();
    bool ListsChanged() const;
    void Load(const QString& fileName);
    // The graph becomes G with the places orte, a step of the history that
    // counts as saved; the drawing shows it with meldung in its status line.
    void Ersetze(const TGraph& G, const TAnordnung& orte, const std::string& meldung);
    // A task of the drawing's "Übungen" becomes the graph, its question above the picture.
    void StelleAufgabe(const TAufgabe& aufgabe);
    // The lists were just opened from fileName or saved to it.
    void Used(const QString& fileName);
    void RememberLists();
    void ShowRecentFiles();
    void SelectLine(const TListenstelle& stelle);
    TDateiDialog StoredDialog(const char* name) const;
    void SetCell(int column, int row, const QString& text);
    // The result's text in the message box, its facts below it.
    void Zeige(const TErgebnis& ergebnis);

    // The grid shows the matrix of G.
    void ZeigeMatrix(const TGraph& G);
    // Once "Adjazenzmatrix" has filled the grid, it follows the lists as the
    // drawing does; while they do not read, it keeps the last graph that
    // did, greyed, its tooltip naming the lines.
    void FolgeMatrix();

    // The menus of the commands, every one but "Datei", which the drawing
    // window shows too; and their keys, for the handbook.
    QList<QMenu*> Befehlsmenues() const;
    QList<TTastenpunkt> Befehlstasten() const;
    // The window a command's boxes stand over: the drawing while it is the
    // active one, since its keys run the commands too.
    QWidget* Vorn();

    // The box below the edge list switches the graph's kind as a step of the
    // history and shows the kind the history has, whoever changed it.
    void VerbindeArt();
    void ArtGewechselt(bool gerichtet);

    // The drawing follows the lists and shows each command's result or error.
    void VerbindeZeichnung();
    void ListenGeaendert();

    std::unique_ptr<Ui::TForm1> ui;
    Dialogs& dialogs_;
    FileHistory history_;
    std::unique_ptr<ContentZoom> zoom_;
    TZeichnungsmodell zeichnungsmodell_;
    // Made before anything else that follows the memos.
    std::unique_ptr<TListenquelle> listen_;
    std::unique_ptr<TGraphverlauf> verlauf_;
    // The settings the random graph dialog shows next: the last ones.
    TZufallsvorgabe zufall_;
    bool matrixGezeigt_ = false;
    QTimer matrixTimer_;
    QPalette matrixPalette_;
    // The grid's word on its orientation, for a directed graph only: an
    // undirected one's matrix reads the same either way.
    QString matrixRichtung_;
    // Made on first use.
    std::unique_ptr<TZeichnungsfenster> zeichnung_;
    // Made on first use.
    std::unique_ptr<THandbuch> handbuch_;
    // The page for F1 on a box while a command runs.
    std::string hilfeseite_;
};
