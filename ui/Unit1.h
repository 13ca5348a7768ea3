#pragma once

#include "graph/Ergebnis.h"
#include "graph/U_Graph.h"
#include "ui/Dialogs.h"
#include "ui/Zeichnungsfenster.h"

#include <QMainWindow>

#include <memory>
#include <string>

namespace Ui {
class TForm1;
}

// The main window: the graph lives as the text of the two memos, and every
// menu command builds a fresh graph from them.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    TGraph GraphAusMemos() const;
    void GraphInMemos(const TGraph& G);

    void MI_OeffnenClick();
    void MI_SpeichernClick();
    void MI_BeendenClick();
    void MI_ExistenzEulerkreisClick();
    void MI_FindeEulerkreisClick();
    void MI_AdjazenzmatrixClick();
    void MI_AdjanzenzlisteClick();
    void MI_TiefensucheClick();
    void MI_Tiefensuche_mit_StackClick();
    void MI_Breitensuche_mit_QueueClick();
    void MI_HamiltonClick();
    void MI_TSPClick();
    void MI_DijkstraClick();
    void MI_ZeichnungClick();

    TDateiDialog OD;
    TDateiDialog SD;

private:
    using Handler = void (TForm1::*)();

    void PrepareGrid();
    void ConnectMenu();
    void Bind(QAction* item, Handler handler);
    // Runs one command; an error that ends it is shown, never passed on to
    // Qt's event loop.
    void RunCommand(Handler handler);
    TDateiDialog StoredDialog(const char* name) const;
    void SetCell(int column, int row, const QString& text);
    // The result's text in the message box, its facts below it.
    void Zeige(const TErgebnis& ergebnis);

    // The drawing follows the lists and shows each command's result or error.
    void VerbindeZeichnung();
    void ListenGeaendert();
    void ZeigeInZeichnung(const TErgebnis& ergebnis);
    void ZeigeFehlerInZeichnung(Handler handler, const std::string& meldung);

    std::unique_ptr<Ui::TForm1> ui;
    Dialogs& dialogs_;
    TZeichnungsstand zeichnungsstand_;
    // Made on first use.
    std::unique_ptr<TZeichnungsfenster> zeichnung_;
};
