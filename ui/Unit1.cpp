/*
 * Runs the main window's menu commands on the graph that stands as text in two memos. Each menu
 * action reaches its handler through Bind and RunCommand, which turns exceptions into an error
 * box. Commands with a textual result build a graph with GraphAusMemos, compute through FuehreAus
 * and hand the result to Zeige, which updates the drawing and then opens the message box.
 * zeichnungsstand_ keeps the node positions and the last result or error for the drawing window,
 * which exists only once MI_ZeichnungClick has run.
 */
#include "ui/Unit1.h"

#include "ui_Unit1.h"

#include "graph/Ergebnis.h"
#include "graph/Graphdatei.h"
#include "graph/Ortsblock.h"
#include "graph/Zeilenlisten.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"
#include "ui/AnsiText.h"

#include <QFile>
#include <QTableWidgetItem>

#include <new>

namespace {

// encodeName gives the bytes the file system uses for the name, so names with umlauts reach
// std::filesystem in the form Qt itself would open.
std::filesystem::path LocalPath(const QString& fileName)
{
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

} // namespace

TForm1::TForm1(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()), dialogs_(dialogs)
{
    // This comes first because StoredDialog reads properties of the form and the later steps use
    // its widgets. The memos are connected last, so texts set during construction do not count as
    // edits.
    ui->setupUi(this);
    OD = StoredDialog("OD");
    SD = StoredDialog("SD");
    // Labels grow to their text, whatever font stands in for the stored one.
    ui->Label1->adjustSize();
    ui->Label2->adjustSize();
    PrepareGrid();
    ConnectMenu();
    VerbindeZeichnung();
}

// Defined here, where Ui::TForm1 is a complete type, as unique_ptr needs it for deleting. The
// member zeichnung_ is destroyed before the QWidget base deletes its children, so the drawing
// window is not deleted twice although the form is its parent.
TForm1::~TForm1() = default;

TDateiDialog TForm1::StoredDialog(const char* name) const
{
    // Each setting is a property of the form named after dialog and key, such as OD_Filter; a
    // missing one reads as an empty string.
    const auto setting = [&](const char* key) { return property((std::string(name) + '_' + key).c_str()).toString(); };
    return {setting("DefaultExt"), setting("FileName"), setting("Filter")};
}

void TForm1::PrepareGrid()
{
    // One fixed header row and column, drawn like buttons; every cell exists
    // from the start so that commands only set texts.
    QTableWidget& grid = *ui->SG_Matrix;
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            auto* item = new QTableWidgetItem;
            if (row == 0 || column == 0) {
                item->setBackground(grid.palette().button());
                // With this flag alone a header cell can be neither selected nor edited.
                item->setFlags(Qt::ItemIsEnabled);
            }
            // The grid takes ownership of the item, so each cell needs one of its own.
            grid.setItem(row, column, item);
        }
    }
}

void TForm1::ConnectMenu()
{
    ui->N1->setSeparator(true);
    Bind(ui->MI_Oeffnen, &TForm1::MI_OeffnenClick);
    Bind(ui->MI_Speichern, &TForm1::MI_SpeichernClick);
    Bind(ui->MI_Beenden, &TForm1::MI_BeendenClick);
    Bind(ui->MI_ExistenzEulerkreis, &TForm1::MI_ExistenzEulerkreisClick);
    Bind(ui->MI_FindeEulerkreis, &TForm1::MI_FindeEulerkreisClick);
    Bind(ui->MI_Adjazenzmatrix, &TForm1::MI_AdjazenzmatrixClick);
    Bind(ui->MI_Adjanzenzliste, &TForm1::MI_AdjanzenzlisteClick);
    Bind(ui->MI_Tiefensuche, &TForm1::MI_TiefensucheClick);
    Bind(ui->MI_Tiefensuche_mit_Stack, &TForm1::MI_Tiefensuche_mit_StackClick);
    Bind(ui->MI_Breitensuche_mit_Queue, &TForm1::MI_Breitensuche_mit_QueueClick);
    Bind(ui->MI_Hamilton, &TForm1::MI_HamiltonClick);
    Bind(ui->MI_TSP, &TForm1::MI_TSPClick);
    Bind(ui->MI_Dijkstra, &TForm1::MI_DijkstraClick);
    Bind(ui->MI_Zeichnung, &TForm1::MI_ZeichnungClick);
}

void TForm1::Bind(QAction* item, Handler handler)
{
    // With the form as context, Qt drops the connection when the form goes, so the captured this
    // stays valid as long as the lambda can be called.
    connect(item, &QAction::triggered, this, [this, handler] { RunCommand(handler); });
}

void TForm1::RunCommand(Handler handler)
{
    // The order of the handlers matters: bad_alloc is a std::exception too and would lose its own
    // message if that handler stood first. Running out of memory and unknown exceptions leave the
    // drawing's state alone.
    try {
        (this->*handler)();
    } catch (const std::bad_alloc&) {
        dialogs_.Error(this, QStringLiteral("Nicht genügend Arbeitsspeicher."));
    } catch (const rtl::Exception& e) {
        ZeigeFehlerInZeichnung(handler, e.Message);
        dialogs_.Error(this, QString::fromStdString(e.Message), QString::fromStdString(e.Details));
    } catch (const std::exception& e) {
        ZeigeFehlerInZeichnung(handler, e.what());
        dialogs_.Error(this, QString::fromUtf8(e.what()));
    } catch (...) {
        dialogs_.Error(this, QStringLiteral("Unbekannter Fehler."));
    }
}

TGraph TForm1::GraphAusMemos() const
{
    return GraphAusListen(Utf8Lines(MemoLines(*ui->M_Knoten)), Utf8Lines(MemoLines(*ui->M_Kanten)));
}

void TForm1::GraphInMemos(const TGraph& G)
{
    SetMemoLines(*ui->M_Kanten, KantenZeilen(G));
    SetMemoLines(*ui->M_Knoten, KnotenZeilen(G));
}

void TForm1::SetCell(int column, int row, const QString& text)
{
    // item() returns null for a cell that was never filled, so this relies on PrepareGrid and on a
    // position inside the grid. Note that the column comes first here, but the row in Qt's call.
    ui->SG_Matrix->item(row, column)->setText(text);
}

void TForm1::Zeige(const TErgebnis& ergebnis)
{
    // The drawing is updated before the box opens, so it already shows the result while the user
    // reads the text. Text is in the ANSI code page, whereas Fakten is read as UTF-8.
    ZeigeInZeichnung(ergebnis);
    dialogs_.Message(this, FromAnsi(ergebnis.Text), QString::fromStdString(ergebnis.Fakten));
}

void TForm1::MI_OeffnenClick()
{
    if (!dialogs_.OpenFile(this, OD))
        return;
    TGraph G;
    // Loading goes into a local graph, so an exception here leaves the memos with their old text.
    G.LadeAusDatei(LocalPath(OD.FileName));
    GraphInMemos(G);
    // Set only after the memos are filled, because their change signals run ListenGeaendert on the
    // same state. A file without positions resets them to an empty arrangement, so those of the
    // previous graph do not linger.
    zeichnungsstand_.Orte = OrteAusDatei(LocalPath(OD.FileName)).value_or(TAnordnung{});
    if (zeichnung_)
        zeichnung_->Aktualisiere();
}

void TForm1::MI_SpeichernClick()
{
    if (!dialogs_.SaveFile(this, SD))
        return;
    // The graph is built before the file is touched; if the lists cannot be read, the exception
    // ends the command with the file unchanged.
    const TGraph G = GraphAusMemos();
    SpeichereInDatei(G, LocalPath(SD.FileName), Ortsblock(G, zeichnungsstand_.Orte));
}

void TForm1::MI_BeendenClick()
{
    close();
}

void TForm1::MI_ExistenzEulerkreisClick()
{
    Zeige(FuehreAus(TBefehl::ExistenzEulerkreis, GraphAusMemos()));
}

void TForm1::MI_FindeEulerkreisClick()
{
    Zeige(FuehreAus(TBefehl::FindeEulerkreis, GraphAusMemos()));
}

void TForm1::MI_AdjazenzmatrixClick()
{
    const TGraph G = GraphAusMemos();
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    // Row 0 and column 0 take the node names, so node a stands at index a and the grid needs
    // MaxKnoten + 1 rows and columns. The loops run to MaxKnoten and not to KnotenAnzahl to wipe
    // what a larger graph left behind: with 3 nodes, the cell at 4, 1 gets an empty text.
    for (int a = 1; a <= MaxKnoten; ++a) {
        const QString name = FromAnsi(std::string(1, G.Knoten[a]));
        SetCell(a, 0, name);
        SetCell(0, a, name);
        for (int b = 1; b <= MaxKnoten; ++b) {
            QString text;
            // Unendlich marks a pair without an edge and is shown as dashes instead of its number.
            if (a <= G.KnotenAnzahl && b <= G.KnotenAnzahl)
                text = M[a][b] == Unendlich ? QStringLiteral("---") : QString::number(M[a][b]);
            SetCell(a, b, text);
        }
    }
}

void TForm1::MI_AdjanzenzlisteClick()
{
    Zeige(FuehreAus(TBefehl::Adjazenzliste, GraphAusMemos()));
}

void TForm1::MI_TiefensucheClick()
{
    Zeige(FuehreAus(TBefehl::Tiefensuche, GraphAusMemos()));
}

void TForm1::MI_Tiefensuche_mit_StackClick()
{
    Zeige(FuehreAus(TBefehl::TiefensucheMitStack, GraphAusMemos()));
}

void TForm1::MI_Breitensuche_mit_QueueClick()
{
    Zeige(FuehreAus(TBefehl::BreitensucheMitQueue, GraphAusMemos()));
}

void TForm1::MI_HamiltonClick()
{
    Zeige(FuehreAus(TBefehl::Hamilton, GraphAusMemos()));
}

void TForm1::MI_TSPClick()
{
    Zeige(FuehreAus(TBefehl::TSP, GraphAusMemos()));
}

void TForm1::MI_DijkstraClick()
{
    // Read before the question, so that faulty lists are reported without asking for a start node
    // first.
    const TGraph G = GraphAusMemos();
    const QString answer = dialogs_.Input(this, QStringLiteral("Startknoten"), QStringLiteral("Von wo starten?"),
                                          QStringLiteral("1"));
    const auto ansi = ToAnsi(answer);
    // A character outside the code page is no digit either.
    if (!ansi)
        throw rtl::EConvertError(rtl::InvalidIntegerMessage(answer.toStdString()));
    Zeige(FuehreAus(TBefehl::Dijkstra, G, rtl::StrToInt(*ansi)));
}

void TForm1::MI_ZeichnungClick()
{
    if (!zeichnung_) {
        // The window gets a function instead of a graph, so it can read the memos afresh whenever
        // it needs them.
        const auto lies = [this] {
            return LiesListen(Utf8Lines(MemoLines(*ui->M_Knoten)), Utf8Lines(MemoLines(*ui->M_Kanten)));
        };
        zeichnung_ = std::make_unique<TZeichnungsfenster>(zeichnungsstand_, lies, this);
    }
    zeichnung_->Zeige();
}

void TForm1::VerbindeZeichnung()
{
    connect(ui->M_Knoten, &QPlainTextEdit::textChanged, this, &TForm1::ListenGeaendert);
    connect(ui->M_Kanten, &QPlainTextEdit::textChanged, this, &TForm1::ListenGeaendert);
}

void TForm1::ListenGeaendert()
{
    // A result belongs to the lists it was computed from.
    zeichnungsstand_.Vergiss();
    if (zeichnung_)
        zeichnung_->ListenGeaendert();
}

void TForm1::ZeigeInZeichnung(const TErgebnis& ergebnis)
{
    // Clears the previous outcome first, so an old error does not stand beside the new result.
    zeichnungsstand_.Vergiss();
    zeichnungsstand_.Ergebnis = ergebnis;
    // The lists are read now, so the picture is the graph the result is about.
    if (zeichnung_)
        zeichnung_->Aktualisiere();
}

// Sorts out commands by comparing their member pointers. A new command that shows no result must
// be added to this list, or its error replaces the result in the drawing.
void TForm1::ZeigeFehlerInZeichnung(Handler handler, const std::string& meldung)
{
    // Only the commands that show a result show their error in the picture.
    for (Handler ohneErgebnis : {&TForm1::MI_OeffnenClick, &TForm1::MI_SpeichernClick, &TForm1::MI_BeendenClick,
                                 &TForm1::MI_AdjazenzmatrixClick, &TForm1::MI_ZeichnungClick})
        if (handler == ohneErgebnis)
            return;
    zeichnungsstand_.Vergiss();
    zeichnungsstand_.Fehler = meldung;
    if (zeichnung_)
        zeichnung_->Aktualisiere();
}
