#include "ui/hauptfenster/Unit1.h"

#include "ui_Unit1.h"

#include "graph/datei/Dateifehler.h"
#include "graph/befehle/Lesehinweise.h"
#include "graph/befehle/Startknoten.h"
#include "graph/bild/Bearbeitungstexte.h"
#include "graph/bild/Zeichnungstexte.h"
#include "graph/befehle/Befehle.h"
#include "graph/modell/Fehlertexte.h"
#include "graph/handbuch/Hilfetexte.h"
#include "graph/datei/Fremdformate.h"
#include "graph/datei/Graphdatei.h"
#include "graph/datei/Ortsblock.h"
#include "graph/modell/Zeilenlisten.h"
#include "rtl/Exceptions.h"
#include "graph/bild/Anordnen.h"
#include "graph/bild/Zeichnung.h"
#include "ui/gemeinsam/AnsiText.h"
#include "ui/hauptfenster/Beispielmenue.h"
#include "ui/zeichnung/Bildbearbeitung.h"
#include "ui/gemeinsam/CaughtError.h"
#include "ui/gemeinsam/ContentZoom.h"
#include "ui/gemeinsam/FileDrop.h"
#include "ui/hilfe/Handbuch.h"
#include "ui/hauptfenster/Listenmemo.h"
#include "ui/hilfe/Tastenuebersicht.h"
#include "ui/aufgaben/Aufgabenmenue.h"
#include "ui/dokument/Listenquelle.h"
#include "ui/dokument/Verlaufsanbindung.h"
#include "ui/gemeinsam/WholeValueTips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QFileInfo>
#include <QTableWidgetItem>

#include <algorithm>
#include <iterator>

namespace {

std::filesystem::path LocalPath(const QString& fileName)
{
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

// Runs a file operation; its error says below its message which file it is
// about and what it means, unless it says that itself already.
template <class Zugriff>
void MitDateiname(const QString& fileName, TDateizugriff art, const Zugriff& zugriff)
{
    try {
        zugriff();
    } catch (rtl::Exception& e) {
        if (e.Details.empty())
            e.Details = Dateifehlererklaerung(e, fileName.toStdString(), art);
        throw;
    }
}

} // namespace

TForm1::TForm1(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()), dialogs_(dialogs)
{
    ui->setupUi(this);
    OD = StoredDialog("OD");
    SD = StoredDialog("SD");
    // Labels grow to their text, whatever font stands in for the stored one.
    ui->Label1->adjustSize();
    ui->Label2->adjustSize();
    // Each list is named by its label, for a screen reader too.
    ui->Label1->setBuddy(ui->M_Knoten);
    ui->Label2->setBuddy(ui->M_Kanten);
    listen_ = std::make_unique<TListenquelle>(*ui->M_Knoten, *ui->M_Kanten);
    PrepareGrid();
    // A paste or a drop far beyond what a list can hold is refused with a box.
    for (const auto& [memo, liste] : {std::pair{ui->M_Knoten, TListe::Knoten}, std::pair{ui->M_Kanten, TListe::Kanten}}) {
        memo->SetzeListe(liste);
        connect(memo, &TListenmemo::Abgelehnt, this,
                [this](const QString& meldung, const QString& erklaerung) { dialogs_.Error(this, meldung, erklaerung); });
    }
    // Typing is one step once it pauses as long as the drawing waits for it.
    verlauf_ = std::make_unique<TGraphverlauf>(*ui->M_Knoten, *ui->M_Kanten, *listen_, zeichnungsmodell_,
                                               TZeichnungsfenster::Verzoegerung, [this] {
        if (zeichnung_)
            zeichnung_->Aktualisiere();
    });
    verlauf_->Befehle(*this);
    VerbindeArt();
    zufall_.Startwert = QRandomGenerator::global()->bounded(1u, 100000u);
    ConnectMenu();
    ConnectDesktop();
    VerbindeZeichnung();
    dialogs_.SetzeHilfe([this](QWidget* box) { Handbuch(hilfeseite_, box); });
}

TForm1::~TForm1()
{
    dialogs_.SetzeHilfe({});
}

TDateiDialog TForm1::StoredDialog(const char* name) const
{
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
                item->setFlags(Qt::ItemIsEnabled);
            }
            grid.setItem(row, column, item);
        }
    }
    grid.setItemDelegate(new WholeValueTips(&grid));
    // The 20-pixel corner has no room to say which header is the start.
    grid.setAccessibleName(Text(Matrixname));
    matrixPalette_ = grid.palette();
    matrixTimer_.setSingleShot(true);
    matrixTimer_.setInterval(TZeichnungsfenster::Verzoegerung);
    connect(&matrixTimer_, &QTimer::timeout, this, [this] { RunCommand([this] { FolgeMatrix(); }); });
}

namespace {

// The entry points of the form's own command items, which those items call;
// a command the form does not list runs through Fuehre alone.
struct TEingang {
    TBefehl Befehl;
    void (TForm1::*Handler)();
};
constexpr TEingang Eingaenge[] = {
    {TBefehl::ExistenzEulerkreis, &TForm1::MI_ExistenzEulerkreisClick},
    {TBefehl::FindeEulerkreis, &TForm1::MI_FindeEulerkreisClick},
    {TBefehl::FindeEulerweg, &TForm1::MI_FindeEulerwegClick},
    {TBefehl::Adjazenzliste, &TForm1::MI_AdjanzenzlisteClick},
    {TBefehl::Tiefensuche, &TForm1::MI_TiefensucheClick},
    {TBefehl::TiefensucheMitStack, &TForm1::MI_Tiefensuche_mit_StackClick},
    {TBefehl::BreitensucheMitQueue, &TForm1::MI_Breitensuche_mit_QueueClick},
    {TBefehl::Hamilton, &TForm1::MI_HamiltonClick},
    {TBefehl::TSP, &TForm1::MI_TSPClick},
    {TBefehl::Dijkstra, &TForm1::MI_DijkstraClick},
};

} // namespace

void TForm1::ConnectMenu()
{
    ui->N1->setSeparator(true);
    // Styles that give a separator's text a heading would show the "-".
    ui->N1->setText(QString());
    Bind(ui->MI_Neu, &TForm1::MI_NeuClick);
    Bind(ui->MI_Oeffnen, &TForm1::MI_OeffnenClick, Dateiseite);
    Bind(ui->MI_Speichern, &TForm1::MI_SpeichernClick, Dateiseite);
    Bind(ui->MI_Handbuch, &TForm1::MI_HandbuchClick);
    Bind(ui->MI_Ueber, &TForm1::MI_UeberClick);
    Bind(ui->MI_Beenden, &TForm1::MI_BeendenClick);
    Bind(ui->MI_Adjazenzmatrix, &TForm1::MI_AdjazenzmatrixClick);
    Bind(ui->MI_Zeichnung, &TForm1::MI_ZeichnungClick);
    FuelleBeispielmenue(
        *ui->MI_Beispiele, [this](const TBeispiel& beispiel) { RunCommand([this, &beispiel] { OeffneBeispiel(beispiel); }); },
        [this] { RunCommand(&TForm1::MI_ZufallsgraphClick); });
    // The algorithms' items, each named by its row; every one of them shows
    // its result, and its error, in the picture too.
    for (const TBefehlsart& art : Befehle) {
        QAction* item = findChild<QAction*>(QString::fromLatin1(art.Aktion));
        if (!item)
            item = Menuepunkt(art);
        const TBefehl befehl = art.Befehl;
        const auto eingang = std::find_if(std::begin(Eingaenge), std::end(Eingaenge),
                                          [befehl](const TEingang& e) { return e.Befehl == befehl; });
        const Handler handler = eingang == std::end(Eingaenge) ? nullptr : eingang->Handler;
        connect(item, &QAction::triggered, this, [this, befehl, handler] {
            hilfeseite_ = Seitenname(befehl);
            RunCommand([this, befehl, handler] { handler ? (this->*handler)() : Fuehre(befehl); }, true);
            hilfeseite_.clear();
        });
        if (*art.Taste)
            item->setShortcut(QKeySequence(QString::fromLatin1(art.Taste)));
    }
}

QAction* TForm1::Menuepunkt(const TBefehlsart& art)
{
    auto* menue = findChild<QMenu*>(QString::fromLatin1(Familienart(art.Familie).Menue));
    Q_ASSERT(menue);
    // A separator where the family changes, as between the form's own items.
    const QList<QAction*> punkte = menue->actions();
    if (!punkte.isEmpty() && !punkte.back()->isSeparator()) {
        const QByteArray letzter = punkte.back()->objectName().toLatin1();
        const auto* vorige = std::find_if(std::begin(Befehle), std::end(Befehle),
                                          [&letzter](const TBefehlsart& b) { return letzter == b.Aktion; });
        if (vorige == std::end(Befehle) || vorige->Familie != art.Familie)
            menue->addSeparator();
    }
    QAction* punkt = menue->addAction(QString::fromUtf8(art.Name));
    punkt->setObjectName(QString::fromLatin1(art.Aktion));
    return punkt;
}

void TForm1::Bind(QAction* item, Handler handler, const char* seite)
{
    connect(item, &QAction::triggered, this, [this, handler, seite] {
        hilfeseite_ = seite;
        RunCommand(handler);
        hilfeseite_.clear();
    });
}

void TForm1::RunCommand(Handler handler)
{
    RunCommand([this, handler] { (this->*handler)(); });
}

void TForm1::RunCommand(const std::function<void()>& command, bool zeigtErgebnis, QWidget* owner)
{
    const std::optional<CaughtError> error = RunCaught(command, KeinArbeitsspeicher);
    if (!error)
        return;
    // Only a command that shows a result shows its error in the picture.
    if (zeigtErgebnis && error->OwnMessage)
        zeichnungsmodell_.ZeigeFehler(error->Message);
    dialogs_.Error(owner ? owner : Vorn(), Text(error->Message), Text(error->Details));
    if (error->Stelle)
        SelectLine(*error->Stelle);
}

void TForm1::SelectLine(const TListenstelle& stelle)
{
    QPlainTextEdit& memo = stelle.Liste == TListe::Knoten ? *ui->M_Knoten : *ui->M_Kanten;
    SelectMemoLine(memo, stelle.Zeile);
    memo.setFocus();
}

TGraph TForm1::GraphAusMemos() const
{
    // Fresh from the lines as they stand, each time.
    const TListen& L = listen_->Listen();
    return GraphAusListen(L);
}

void TForm1::GraphInMemos(const TGraph& G)
{
    // The kind first: the memos' change is followed with it.
    listen_->SetzeGerichtet(G.Gerichtet);
    SetMemoLines(*ui->M_Kanten, KantenZeilen(G));
    SetMemoLines(*ui->M_Knoten, KnotenZeilen(G));
}

void TForm1::SetCell(int column, int row, const QString& text)
{
    ui->SG_Matrix->item(row, column)->setText(text);
}

void TForm1::Zeige(const TErgebnis& ergebnis)
{
    // The lists are read now, so the picture is the graph the result is about.
    zeichnungsmodell_.ZeigeErgebnis(ergebnis);
    // Below the facts, the lines this command read otherwise than they look.
    const std::string hinweise = Lesehinweise(ergebnis.Befehl, listen_->Lesung());
    std::string details = ergebnis.Fakten;
    if (!hinweise.empty())
        details += (details.empty() ? "" : "\n") + hinweise;
    dialogs_.Message(Vorn(), FromAnsi(ergebnis.Text), QString::fromStdString(details));
}

void TForm1::MI_NeuClick()
{
    if (!OfferToSave())
        return;
    GraphInMemos(TGraph{});
    zeichnungsmodell_.ErsetzeOrte(TAnordnung{});
    verlauf_->Merke();
    RememberLists();
    zeichnungsmodell_.NenneGraphdatei({});
    if (matrixGezeigt_)
        FolgeMatrix();
    if (zeichnung_)
        zeichnung_->Aktualisiere();
}

void TForm1::MI_OeffnenClick()
{
    if (!OfferToSave() || !dialogs_.OpenFile(this, OD))
        return;
    Load(OD.FileName);
}

void TForm1::OpenFile(const QString& fileName)
{
    RunCommand([this, fileName] {
        if (OfferToSave())
            Load(fileName);
    });
}

void TForm1::Load(const QString& fileName)
{
    TEingelesen gelesen;
    MitDateiname(fileName, TDateizugriff::Laden, [&] { gelesen = LadeEingabe(LocalPath(fileName)); });
    GraphInMemos(gelesen.Graph);
    zeichnungsmodell_.ErsetzeOrte(gelesen.Orte.value_or(TAnordnung{}));
    verlauf_->Merke();
    Used(fileName);
    if (matrixGezeigt_)
        FolgeMatrix();
    if (zeichnung_)
        zeichnung_->Aktualisiere();
    // A graph of another program: which of its names became which, which edges weigh 1 for want of a weight.
    if (const std::string meldung = Einlesemeldung(gelesen); !meldung.empty())
        dialogs_.Message(this, Text(meldung), Text(Einleseliste(gelesen)));
}

void TForm1::Ersetze(const TGraph& G, const TAnordnung& orte, const std::string& meldung)
{
    GraphInMemos(G);
    zeichnungsmodell_.ErsetzeOrte(orte, meldung);
    verlauf_->Merke();
    RememberLists();
    // A ready graph is in no file of the user's, so exports are named "Zeichnung".
    zeichnungsmodell_.NenneGraphdatei({});
    // A ready graph is there to be looked at.
    MI_ZeichnungClick();
}

void TForm1::OeffneBeispiel(const TBeispiel& beispiel)
{
    if (!OfferToSave())
        return;
    const QString datei = Beispieldatei(beispiel);
    TGraphdatei gelesen;
    MitDateiname(datei, TDateizugriff::Laden, [&] { gelesen = LadeGraphdatei(LocalPath(datei)); });
    Ersetze(gelesen.Graph, gelesen.Orte.value_or(TAnordnung{}), Beispielmeldung(beispiel));
}

void TForm1::StelleAufgabe(const TAufgabe& aufgabe)
{
    if (!OfferToSave())
        return;
    Ersetze(aufgabe.Graph, aufgabe.Orte, Aufgabenmeldung(aufgabe));
    zeichnung_->ZeigeAufgabe(aufgabe);
}

void TForm1::MI_ZufallsgraphClick()
{
    TZufallsvorgabe vorgabe = zufall_;
    if (!dialogs_.Zufallsgraph(this, vorgabe))
        return;
    zufall_ = vorgabe;
    if (!OfferToSave())
        return;
    const TListen listen = Zufallsgraph(vorgabe);
    const TGraph G = GraphAusListen(listen);
    Ersetze(G, Anordnen(ZeichnungAus(G, {}, {})), Zufallsmeldung(vorgabe));
}

void TForm1::MI_SpeichernClick()
{
    if (!dialogs_.SaveFile(this, SD))
        return;
    const TGraph G = GraphAusMemos();
    MitDateiname(SD.FileName, TDateizugriff::Speichern,
                 [&] { SpeichereInDatei(G, LocalPath(SD.FileName), Ortsblock(G, zeichnungsmodell_.Stand().Orte)); });
    Used(SD.FileName);
}

void TForm1::MI_BeendenClick()
{
    close();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (zoom_)
        zoom_->Fit();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    event->setAccepted(OfferToSave());
}

void TForm1::ConnectDesktop()
{
    SetShortcuts();
    AddZoomKeys();
    auto* drop = new FileDrop([this](const QString& fileName) { OpenFile(fileName); }, this);
    drop->Watch(*this);
    drop->Watch(*ui->M_Knoten->viewport());
    drop->Watch(*ui->M_Kanten->viewport());
    OD.InitialDir = SD.InitialDir = history_.Folder();
    ShowRecentFiles();
    RememberLists();
}

void TForm1::SetShortcuts()
{
    // The lists take Ctrl with letters for editing and Alt with letters for
    // the menus; the commands take F2 to F9 (the algorithms' keys stand in
    // their rows), in the drawing window too, which shows these menus; F1
    // is help, F10 renames in the picture, F12 opens the drawing.
    const std::pair<QAction*, QKeySequence> keys[] = {
        {ui->MI_Neu, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {ui->MI_Oeffnen, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {ui->MI_Speichern, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {ui->MI_Beenden, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {ui->MI_Adjazenzmatrix, QKeySequence(Qt::Key_F4)},
        {ui->MI_Zeichnung, QKeySequence(Qt::Key_F12)},
        {ui->MI_Handbuch, QKeySequence(QKeySequence::HelpContents)},
    };
    for (const auto& [item, key] : keys)
        item->setShortcut(key);
}

void TForm1::AddZoomKeys()
{
    zoom_ = std::make_unique<ContentZoom>(*this);
    // A larger window gives the lists more height and the grid most of the
    // width, so that its columns can take their widest number.
    zoom_->Grow(ui->M_Knoten, 0, 0.1, 1);
    zoom_->Grow(ui->Label2, 0.1, 0, 0);
    zoom_->Grow(ui->M_Kanten, 0.1, 0.1, 1);
    // The switch of the kind stays just below the edge list.
    zoom_->Grow(ui->CB_Gerichtet, 0.1, 0.1, 0, 1);
    zoom_->Grow(ui->SG_Matrix, 0.2, 0.8, 1);
    // Their words name them in the handbook's list of keys; no menu shows them.
    const auto add = [this](const char* text, const QList<QKeySequence>& keys, void (ContentZoom::*step)()) {
        auto* action = new QAction(QString::fromUtf8(text), this);
        action->setShortcuts(keys);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, step] { (zoom_.get()->*step)(); });
    };
    // Ctrl+= for keyboards where "+" needs Shift.
    add(Vergroessernbefehl, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        &ContentZoom::In);
    add(Verkleinernbefehl, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &ContentZoom::Out);
    add(Originalgroessebefehl, {QKeySequence(Qt::CTRL | Qt::Key_0)}, &ContentZoom::Reset);
}

bool TForm1::OfferToSave()
{
    if (!ListsChanged())
        return true;
    switch (dialogs_.AskSave(this, QString::fromUtf8(AenderungenSichern))) {
    case SaveAnswer::Save:
        // A save that fails or is cancelled leaves the lists changed.
        RunCommand(&TForm1::MI_SpeichernClick);
        return !ListsChanged();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

bool TForm1::ListsChanged() const
{
    return verlauf_->Geaendert();
}

void TForm1::RememberLists()
{
    verlauf_->Gesichert();
}

void TForm1::Used(const QString& fileName)
{
    RememberLists();
    zeichnungsmodell_.NenneGraphdatei(fileName.toStdString());
    history_.Used(fileName);
    OD.InitialDir = SD.InitialDir = history_.Folder();
    ShowRecentFiles();
}

void TForm1::ShowRecentFiles()
{
    QMenu& menu = *ui->MI_ZuletztGeoeffnet;
    // Deleted later, not at once: the entry just chosen is still sending its signal.
    for (QAction* entry : menu.actions()) {
        menu.removeAction(entry);
        entry->deleteLater();
    }
    const QStringList files = history_.Files();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString fileName = files[i];
        QString text = QDir::toNativeSeparators(fileName);
        text.replace(u'&', QStringLiteral("&&"));
        QAction* entry = menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(text));
        connect(entry, &QAction::triggered, this, [this, fileName] { OpenFile(fileName); });
    }
    menu.menuAction()->setEnabled(!files.isEmpty());
}

void TForm1::Fuehre(TBefehl befehl)
{
    const TGraph G = GraphAusMemos();
    std::int32_t start = 1;
    if (Befehlsart(befehl).MitStart) {
        // Always the document's default: a task's start is the step panel's, not this question's.
        const QString answer = dialogs_.Input(Vorn(), QString::fromUtf8(Startfrage.Titel),
                                              QString::fromUtf8(Startfrage.Frage), QString::fromUtf8(Startfrage.Vorgabe));
        start = Startnummer(G, answer.toStdString());
    }
    Zeige(FuehreAus(befehl, G, start));
}

void TForm1::MI_ExistenzEulerkreisClick() { Fuehre(TBefehl::ExistenzEulerkreis); }
void TForm1::MI_FindeEulerkreisClick() { Fuehre(TBefehl::FindeEulerkreis); }
void TForm1::MI_FindeEulerwegClick() { Fuehre(TBefehl::FindeEulerweg); }
void TForm1::MI_AdjanzenzlisteClick() { Fuehre(TBefehl::Adjazenzliste); }
void TForm1::MI_TiefensucheClick() { Fuehre(TBefehl::Tiefensuche); }
void TForm1::MI_Tiefensuche_mit_StackClick() { Fuehre(TBefehl::TiefensucheMitStack); }
void TForm1::MI_Breitensuche_mit_QueueClick() { Fuehre(TBefehl::BreitensucheMitQueue); }
void TForm1::MI_HamiltonClick() { Fuehre(TBefehl::Hamilton); }
void TForm1::MI_TSPClick() { Fuehre(TBefehl::TSP); }
void TForm1::MI_DijkstraClick() { Fuehre(TBefehl::Dijkstra); }

void TForm1::MI_AdjazenzmatrixClick()
{
    ZeigeMatrix(GraphAusMemos());
    matrixGezeigt_ = true;
}

void TForm1::FolgeMatrix()
{
    matrixTimer_.stop();
    const TListenlesung& L = listen_->Lesung();
    QTableWidget& grid = *ui->SG_Matrix;
    const QString veraltet = Text(NichtGelesen(L));
    if (veraltet.isEmpty())
        ZeigeMatrix(L.G);
    QPalette palette = matrixPalette_;
    if (!veraltet.isEmpty())
        palette.setColor(QPalette::Text, palette.color(QPalette::Disabled, QPalette::Text));
    grid.setPalette(palette);
    QStringList tipp;
    for (const QString& teil : {veraltet, matrixRichtung_})
        if (!teil.isEmpty())
            tipp << teil;
    grid.setToolTip(tipp.join(u'\n'));
    grid.setAccessibleDescription(grid.toolTip());
}

void TForm1::ZeigeMatrix(const TGraph& G)
{
    matrixTimer_.stop();
    matrixRichtung_ = G.Gerichtet ? Text(Matrixrichtung) : QString();
    ui->SG_Matrix->setPalette(matrixPalette_);
    ui->SG_Matrix->setToolTip(matrixRichtung_);
    ui->SG_Matrix->setAccessibleDescription(matrixRichtung_);
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    // Row von, column nach: the cell in row A and column B holds the arc A to B.
    for (int von = 1; von <= MaxKnoten; ++von) {
        const QString name = FromAnsi(std::string(1, G.Knoten[von]));
        SetCell(von, 0, name);
        SetCell(0, von, name);
        for (int nach = 1; nach <= MaxKnoten; ++nach) {
            QString text;
            if (von <= G.KnotenAnzahl && nach <= G.KnotenAnzahl)
                text = M[von][nach] == Unendlich ? QStringLiteral("---") : QString::number(M[von][nach]);
            SetCell(nach, von, text);
        }
    }
    // The columns widen to the new numbers where the grid has room.
    if (zoom_)
        zoom_->Fit();
}

QList<QMenu*> TForm1::Befehlsmenues() const
{
    QList<QMenu*> menues;
    for (const QAction* a : menuBar()->actions())
        if (a->menu() && a->menu() != ui->MI_Datei)
            menues << a->menu();
    return menues;
}

QList<TTastenpunkt> TForm1::Befehlstasten() const
{
    QList<TTastenpunkt> tasten;
    for (const QMenu* m : Befehlsmenues())
        for (const QAction* a : m->actions())
            if (!a->menu() && !a->shortcuts().isEmpty())
                tasten << TTastenpunkt{{m->title(), a->text()}, a->shortcuts()};
    return tasten;
}

QWidget* TForm1::Vorn()
{
    if (zeichnung_ && zeichnung_->isActiveWindow())
        return zeichnung_.get();
    return this;
}

void TForm1::Ausstatten(TZeichnungsfenster& zeichnung)
{
    zeichnung.Bearbeitbar(*verlauf_);
    zeichnung.Befehlsmenues(Befehlsmenues());
    new TBildbearbeitung(zeichnung, *verlauf_);
}

void TForm1::MI_ZeichnungClick()
{
    if (!zeichnung_) {
        const auto lies = [this] { return listen_->Lesung(); };
        const auto rahmen = [this](QWidget* fenster, const std::function<void()>& befehl) {
            RunCommand(befehl, false, fenster);
        };
        zeichnung_ = std::make_unique<TZeichnungsfenster>(zeichnungsmodell_, lies, rahmen, this, dialogs_);
        Ausstatten(*zeichnung_);
        zeichnung_->SetzeHilfe([this](const std::string& seite, QWidget* von) { Handbuch(seite, von); });
        new TAufgabenmenue(
            *zeichnung_, dialogs_, *verlauf_, [this, rahmen](const std::function<void()>& befehl) { rahmen(zeichnung_.get(), befehl); },
            [this](const TAufgabe& aufgabe) { StelleAufgabe(aufgabe); },
            [this](const TListen& listen, const std::string& meldung) {
                if (!OfferToSave())
                    return false;
                const TGraph G = GraphAusListen(listen);
                Ersetze(G, Anordnen(ZeichnungAus(G, {}, {})), meldung);
                return true;
            });
    }
    zeichnung_->Zeige();
}

void TForm1::MI_HandbuchClick()
{
    Handbuch(Einstiegsseite);
}

void TForm1::MI_UeberClick()
{
    Handbuch(Ueberseite);
}

void TForm1::Handbuch(const std::string& seite, QWidget* von)
{
    if (!handbuch_)
        // The drawing window's keys as Ausstatten equips it.
        handbuch_ = std::make_unique<THandbuch>(
            [this] { return Programmtasten(*this, TZeichnungsfenster::Tasten(TBildbearbeitung::Tasten(), Befehlstasten())); });
    handbuch_->Zeige(QString::fromStdString(seite), von ? von : this);
}

void TForm1::VerbindeArt()
{
    QCheckBox& schalter = *ui->CB_Gerichtet;
    schalter.setText(Text(Gerichtetschalter));
    schalter.setToolTip(Text(Gerichtethilfe));
    schalter.setChecked(verlauf_->Gerichtet());
    connect(&schalter, &QCheckBox::toggled, this, [this](bool an) { verlauf_->SetzeGerichtet(an); });
    connect(verlauf_.get(), &TGraphverlauf::ArtGewechselt, this, &TForm1::ArtGewechselt);
}

void TForm1::ArtGewechselt(bool gerichtet)
{
    // Only shown here: the box's own signal would make it another step.
    {
        const QSignalBlocker still(ui->CB_Gerichtet);
        ui->CB_Gerichtet->setChecked(gerichtet);
    }
    // The same lines read as another graph: what belonged to the old one goes.
    zeichnungsmodell_.Vergiss();
    if (matrixGezeigt_)
        FolgeMatrix();
    if (zeichnung_)
        zeichnung_->ListenGeaendert();
}

void TForm1::VerbindeZeichnung()
{
    connect(ui->M_Knoten, &QPlainTextEdit::textChanged, this, &TForm1::ListenGeaendert);
    connect(ui->M_Kanten, &QPlainTextEdit::textChanged, this, &TForm1::ListenGeaendert);
}

void TForm1::ListenGeaendert()
{
    // A result belongs to the lists it was computed from.
    zeichnungsmodell_.Vergiss();
    if (matrixGezeigt_)
        matrixTimer_.start();
    if (zeichnung_)
        zeichnung_->ListenGeaendert();
}
