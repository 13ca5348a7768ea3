#include "ui/zeichnung/Zeichnungsfenster.h"

#include "graph/aufgaben/Aufgabentexte.h"
#include "graph/bild/Anordnen.h"
#include "graph/datei/Bildformat.h"
#include "graph/handbuch/Hilfetexte.h"
#include "graph/ablauf/Ablauftexte.h"
#include "graph/bild/Legende.h"
#include "graph/bild/Zeichnung.h"
#include "graph/bild/Zeichnungstexte.h"
#include "graph/befehle/Befehle.h"
#include "ui/schritte/Ablaufansicht.h"
#include "ui/gemeinsam/AnsiText.h"
#include "ui/zeichnung/Arbeitsplatz.h"
#include "ui/schritte/Arbeitsstandansicht.h"
#include "ui/gemeinsam/CaughtError.h"
#include "ui/gemeinsam/ContentZoom.h"
#include "ui/bild/Befundzeile.h"
#include "ui/bild/Legendenleiste.h"
#include "ui/bild/Zeichenflaeche.h"
#include "ui/dokument/Verlaufsanbindung.h"
#include "ui/bild/Zeichnen.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// A widget with oben over unten, without margins; oben takes the height.
QWidget* Spalte(QWidget* oben, QWidget* unten, QWidget* parent)
{
    auto* spalte = new QWidget(parent);
    auto* layout = new QVBoxLayout(spalte);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(oben, 1);
    layout->addWidget(unten);
    return spalte;
}

// A splitter of the window, erster its first part, which takes the room.
QSplitter* Teiler(Qt::Orientation richtung, const char* name, QWidget* erster, QWidget* parent)
{
    auto* teiler = new QSplitter(richtung, parent);
    teiler->setObjectName(QString::fromLatin1(name));
    teiler->setChildrenCollapsible(false);
    teiler->addWidget(erster);
    teiler->setStretchFactor(0, 1);
    return teiler;
}

} // namespace

TZeichnungsfenster::TZeichnungsfenster(TZeichnungsmodell& modell, Lesen lies, Befehlsrahmen rahmen, QWidget* neben,
                                       Dialogs& dialogs)
    : modell_(modell), lies_(std::move(lies)), rahmen_(std::move(rahmen)), platz_(new TZeichnungsplatz(*this, neben)),
      ausgabe_(dialogs)
{
    setObjectName(QStringLiteral("Zeichnung"));
    setWindowTitle(Text(Zeichnungsfenstertitel));
    // The program ends with its main window, also while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* leiste = new QToolBar(this);
    leiste->setObjectName(QStringLiteral("TB_Zeichnung"));
    leiste->setMovable(false);
    addToolBar(leiste);
    Menues(*leiste);

    PB_Zeichnung = new TZeichenflaeche([this](std::int32_t knoten, TPunkt ort) { Sicher([&] { Verschiebe(knoten, ort); }); },
                                       this);
    PB_Zeichnung->setObjectName(QStringLiteral("PB_Zeichnung"));
    PB_Zeichnung->setAccessibleName(QString::fromUtf8(Bildtitel));
    // Focus by click or Tab, so that the arrow keys step through a run.
    PB_Zeichnung->setFocusPolicy(Qt::StrongFocus);

    P_Legende = new TLegendenleiste(this);
    // The panel comes beside the picture once it is first asked for, its
    // tables below it; the picture keeps the whole height.
    QWidget* bildspalte = Spalte(PB_Zeichnung, P_Legende, this);
    bildspalte_ = static_cast<QVBoxLayout*>(bildspalte->layout());
    SP_Zeichnung = Teiler(Qt::Horizontal, "SP_Zeichnung", bildspalte, this);

    L_Status = new TBefundzeile(this);

    // A task's question, for the eye and for a screen reader, by Tab too.
    L_Frage = new QLabel(this);
    L_Frage->setObjectName(QStringLiteral("L_Frage"));
    L_Frage->setAccessibleName(Text(Fragename));
    L_Frage->setWordWrap(true);
    L_Frage->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    L_Frage->setContentsMargins(8, 6, 8, 6);
    L_Frage->hide();

    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(L_Frage);
    spalte->addWidget(Spalte(SP_Zeichnung, L_Status, mitte), 1);
    setCentralWidget(mitte);
    grundschrift_ = mitte->font();

    // Esc is free for the window's dialogs until it presents.
    MI_PraesentationEnde->setEnabled(false);

    // The lists are read at the next turn of the event loop, so what one
    // change sends at once (both memos, a paste) is read once.
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &TZeichnungsfenster::Aktualisiere);
    connect(&modell_, &TZeichnungsmodell::Geaendert, this, &TZeichnungsfenster::Folge);
}

void TZeichnungsfenster::Folge(TZeichnungsaenderung was)
{
    switch (was) {
    case TZeichnungsaenderung::Vergessen:
        // The run went with the result; the picture follows the lists as
        // soon as they are read.
        if (P_Ablauf)
            P_Ablauf->Pruefe();
        break;
    case TZeichnungsaenderung::Ergebnis:
        ZeigeErgebnis();
        break;
    case TZeichnungsaenderung::Fehler:
        Aktualisiere();
        break;
    case TZeichnungsaenderung::Verschoben:
        Neuzeichnen();
        break;
    case TZeichnungsaenderung::Meldung:
        Befunde();
        break;
    case TZeichnungsaenderung::Graphdatei:
        setWindowTitle(Text(Fenstertitel(Stand().Graphdatei)));
        break;
    // The panel has the picture show its steps; new lists are read by the
    // one who replaced them; the question is this window's own.
    case TZeichnungsaenderung::Ablauf:
    case TZeichnungsaenderung::Schritt:
    case TZeichnungsaenderung::NeuerGraph:
    case TZeichnungsaenderung::Aufgabe:
        break;
    }
}

TZeichnungsfenster::~TZeichnungsfenster() = default;

std::string TZeichnungsfenster::Hilfeseite() const
{
    if (!P_Ablauf || !P_Ablauf->isVisibleTo(this))
        return Zeichnungsseite;
    const std::optional<TBefehl> befehl = P_Ablauf->GezeigterBefehl();
    return befehl ? Seitenname(*befehl) : std::string(Schrittseite);
}

void TZeichnungsfenster::Zeige()
{
    platz_->Stelle();
    Aktualisiere();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TZeichnungsfenster::ListenGeaendert()
{
    // The picture follows at once; only the undo step and the grid wait for
    // typing to pause.
    if (isVisible())
        timer_.start();
}

void TZeichnungsfenster::ZeigeErgebnis()
{
    if (isVisible() && Stand().Ergebnis && HatAblauf(Stand().Ergebnis->Befehl))
        MI_Schritte->setChecked(true);
    Aktualisiere();
}

void TZeichnungsfenster::Aktualisiere()
{
    timer_.stop();
    Sicher([this] {
        lesung_ = lies_();
        setWindowTitle(Text(Fenstertitel(Stand().Graphdatei)));
        Fragezeile();
        if (MI_Schritte->isChecked())
            Ablaufansicht().Folge(lesung_.G);
        else if (P_Ablauf)
            P_Ablauf->Pruefe();
        Hervorhebe();
        Neuzeichnen();
        Befunde();
    });
    emit Gelesen();
}

void TZeichnungsfenster::Befunde()
{
    // While the lists are a task's, a line without a message of its own names the task and its start.
    const bool aufgabe = Stand().Meldung.empty() && !Stand().Aufgabenzeile.empty();
    L_Status->Setze(aufgabe ? Stand().Aufgabenzeile : Stand().Meldung, Stand().MeldungIstFehler, lesung_.Befunde);
}

void TZeichnungsfenster::Melde(const std::string& text, bool fehler)
{
    modell_.Melde(text, fehler);
}

bool TZeichnungsfenster::LoescheFehler()
{
    if (!Stand().MeldungIstFehler || Stand().Meldung.empty())
        return false;
    modell_.Melde({}, false);
    return true;
}

void TZeichnungsfenster::StelleZurueck(const TAnordnung& orte)
{
    modell_.Ordne(orte);
}

void TZeichnungsfenster::Bearbeitbar(TGraphverlauf& verlauf)
{
    verlauf_ = &verlauf;
    PB_Zeichnung->BeiLoslassen([this] { Gemerkt(); });
}

void TZeichnungsfenster::Gemerkt()
{
    if (verlauf_)
        verlauf_->Merke();
}

void TZeichnungsfenster::Hervorhebe()
{
    if (const THervorhebung* schritt = P_Ablauf ? P_Ablauf->Hervorhebung() : nullptr)
        hervorhebung_ = *schritt;
    else
        hervorhebung_ = Stand().Ergebnis         ? HervorhebungAus(*Stand().Ergebnis, lesung_.G)
                        : !Stand().Fehler.empty() ? FehlerHervorhebung(Stand().Fehler)
                                                  : THervorhebung{};
}

void TZeichnungsfenster::closeEvent(QCloseEvent* event)
{
    // Opened again, the window is as it was before presenting, and a
    // maximised one goes back to its own size when restored.
    MI_Praesentation->setChecked(false);
    if (isMaximized())
        normal_ = normalGeometry();
    QMainWindow::closeEvent(event);
}

void TZeichnungsfenster::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    if (normal_.isValid())
        setGeometry(std::exchange(normal_, QRect()));
}

void TZeichnungsfenster::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Befunde();
    // The same share for the same size, however the size came about; the
    // picture's height is known once the layout has run.
    QTimer::singleShot(0, this, [this] { Teile(); });
}

QFont TZeichnungsfenster::Zoomschrift() const
{
    QFont schrift = grundschrift_;
    schrift.setPointSizeF(grundschrift_.pointSizeF() * Zoomstufen[std::size_t(zoomstufe_)]);
    return schrift;
}

void TZeichnungsfenster::Neuzeichnen()
{
    // The circles grow with the labels, as far as they stay off the square's edge.
    const double mass = Zoomstufen[std::size_t(zoomstufe_)];
    TZeichnung zeichnung = ZeichnungAus(lesung_.G, Stand().Orte, hervorhebung_, mass, mass);
    PB_Zeichnung->setAccessibleDescription(Text(Bildbeschreibung(zeichnung)));
    P_Legende->Setze(Legende(zeichnung));
    PB_Zeichnung->Setze(std::move(zeichnung));
}

TZeichnung TZeichnungsfenster::Ausgabebild() const
{
    return ZeichnungAus(lesung_.G, Stand().Orte, hervorhebung_, Zoomstufen[std::size_t(zoomstufe_)]);
}

void TZeichnungsfenster::Verschiebe(std::int32_t knoten, TPunkt ort)
{
    modell_.Verschiebe(knoten, ort);
}

void TZeichnungsfenster::MI_KreisanordnungClick()
{
    modell_.OrdneImKreis();
    Gemerkt();
}

void TZeichnungsfenster::MI_AnordnenClick()
{
    modell_.Ordne(Anordnen(PB_Zeichnung->Zeichnung()));
    Gemerkt();
}

void TZeichnungsfenster::MI_AusblendenClick()
{
    // The panel first, so that forgetting finds no run of it left to drop.
    if (P_Ablauf)
        P_Ablauf->Schliesse();
    modell_.Vergiss();
    Aktualisiere();
}

void TZeichnungsfenster::Zoome(int stufe)
{
    zoomstufe_ = std::clamp(stufe, 0, static_cast<int>(Zoomstufen.size()) - 1);
    // The panel and its tables grow; the picture's labels grow in a picture
    // that keeps its size, so the key and the status line below it keep
    // theirs, as the menus do.
    if (P_Ablauf) {
        SP_Seite->setFont(Zoomschrift());
        // Zoomed, the tables keep the size asked for and scroll.
        P_Ablauf->Tafeln()->Einpassen(zoomstufe_ == 0);
    }
    Neuzeichnen();
    Teile();
}

TAblaufansicht& TZeichnungsfenster::Ablaufansicht()
{
    if (P_Ablauf)
        return *P_Ablauf;
    // The panel runs on the lists as they stand, read afresh when typing has
    // not yet been read.
    const auto graph = [this] {
        if (timer_.isActive())
            Aktualisiere();
        return lesung_.G;
    };
    const auto zeichne = [this] {
        Hervorhebe();
        Neuzeichnen();
    };
    P_Ablauf = new TAblaufansicht(modell_, graph, zeichne, [this](const std::function<void()>& schritt) { Sicher(schritt); },
                                  SP_Zeichnung);
    P_Ablauf->Tasten(PB_Zeichnung);
    P_Ablauf->Bild(PB_Zeichnung);
    connect(P_Ablauf, &TAblaufansicht::UebenGeschaltet, this, [this](bool an) {
        const QSignalBlocker still(MI_Ueben);
        MI_Ueben->setChecked(an);
        Fragezeile();
        emit Uebungsmodus(an);
    });
    // Beside the picture a column: the picture's key over the panel over
    // its tables, so that the picture keeps the whole height.
    SP_Seite = Teiler(Qt::Vertical, "SP_Seite", new QScrollArea(this), this);
    SB_Ablauf = static_cast<QScrollArea*>(SP_Seite->widget(0));
    SB_Ablauf->setObjectName(QStringLiteral("SB_Ablauf"));
    SB_Ablauf->setFrameShape(QFrame::NoFrame);
    SB_Ablauf->setWidgetResizable(true);
    // A click on the panel's buttons leaves the keys where they were.
    SB_Ablauf->setFocusPolicy(Qt::NoFocus);
    SB_Ablauf->setWidget(P_Ablauf);
    auto* seite = new QWidget(this);
    seite->setObjectName(QStringLiteral("P_Seite"));
    seitenspalte_ = new QVBoxLayout(seite);
    seitenspalte_->setContentsMargins(0, 0, 0, 0);
    seitenspalte_->setSpacing(0);
    seitenspalte_->addWidget(SP_Seite, 1);
    SP_Seite->setFont(Zoomschrift());
    seite->hide();
    SP_Zeichnung->addWidget(seite);
    SP_Zeichnung->setStretchFactor(1, 0);
    TArbeitsstandansicht* tafeln = P_Ablauf->Tafeln();
    tafeln->Einpassen(zoomstufe_ == 0);
    SP_Seite->addWidget(tafeln);
    SP_Seite->setStretchFactor(1, 0);
    connect(P_Ablauf, &TAblaufansicht::Geladen, this, [this] { Teile(); });
    return *P_Ablauf;
}

void TZeichnungsfenster::MI_SchritteClick(bool zeigen)
{
    if (zeigen == (P_Ablauf && P_Ablauf->isVisibleTo(this)))
        return;
    TAblaufansicht& ansicht = Ablaufansicht();
    if (!zeigen) {
        ansicht.Uebe(false);
        ansicht.Schliesse();
    }
    // The key goes with the panel into the column beside the picture.
    if (zeigen)
        seitenspalte_->insertWidget(0, P_Legende);
    else
        bildspalte_->addWidget(P_Legende);
    SP_Seite->parentWidget()->setVisible(zeigen);
    ansicht.Tafeln()->setVisible(zeigen);
    if (zeigen && isVisible())
        platz_->MacheRaum();
    Aktualisiere();
    if (zeigen)
        Teile();
}

void TZeichnungsfenster::MI_UebenClick(bool an)
{
    if (an)
        MI_Schritte->setChecked(true);
    if (an || P_Ablauf)
        Ablaufansicht().Uebe(an);
}

void TZeichnungsfenster::MI_PraesentationClick(bool an)
{
    MI_PraesentationEnde->setEnabled(an);
    if (an) {
        vorPraesentation_ = windowState();
        schritteVorPraesentation_ = MI_Schritte->isChecked();
        MI_Schritte->setChecked(true);
    }
    Ablaufansicht().Praesentation(an);
    menuBar()->setVisible(!an);
    findChild<QToolBar*>(QStringLiteral("TB_Zeichnung"))->setVisible(!an);
    L_Status->setVisible(!an);
    if (an) {
        L_Frage->hide();
        showFullScreen();
        PB_Zeichnung->setFocus();
    } else {
        Fragezeile();
        setWindowState(vorPraesentation_);
        MI_Schritte->setChecked(schritteVorPraesentation_);
    }
    QTimer::singleShot(0, this, [this] { Teile(); });
}

void TZeichnungsfenster::Teile()
{
    if (!P_Ablauf || !SP_Seite->parentWidget()->isVisibleTo(this))
        return;
    // The picture first: it keeps the whole height and takes the width its
    // square wants there, leaving the column beside it its width where the
    // window has it, yet never less than a share of the width. Nothing
    // here depends on the zoom, so zooming never makes the picture smaller.
    const int breit = SP_Zeichnung->width() - SP_Zeichnung->handleWidth();
    const int hoch = PB_Zeichnung->height();
    const int quadrat = static_cast<int>(hoch * Bildseite / Bildhoehe);
    const int wenigstens = std::min(static_cast<int>(breit * Bildanteil), breit - Seitenbreite);
    const int bild = std::max(0, std::max(std::min(quadrat, breit - TZeichnungsplatz::Ablaufbreite), wenigstens));
    SP_Zeichnung->setSizes({bild, breit - bild});
    // Below the panel its tables get the height that shows all their rows,
    // up to a share of the column; tables longer than that scroll anyway
    // and take less.
    const int ganz = SP_Seite->height() - SP_Seite->handleWidth();
    const int hoehe = P_Ablauf->Tafeln()->GanzeHoehe();
    const int unten = hoehe <= ganz * Tafelanteil ? hoehe : static_cast<int>(ganz * Rollanteil);
    SP_Seite->setSizes({ganz - unten, unten});
}

double TZeichnungsfenster::GezeigteBreite() const
{
    return Bildabbildung(PB_Zeichnung->rect()).m11() * Bildseite;
}

void TZeichnungsfenster::MI_ExportierenClick()
{
    ausgabe_.Exportiere(this, Stand().Graphdatei, lesung_.G, Ausgabebild(), GezeigteBreite());
}

void TZeichnungsfenster::MI_AblaufPdfClick()
{
    const std::shared_ptr<const TAblauf> ablauf = P_Ablauf ? P_Ablauf->GezeigterAblauf() : nullptr;
    if (!ablauf)
        throw rtl::Exception(KeinAblauf);
    if (const std::string meldung = ausgabe_.Folien(this, Stand().Graphdatei, *ablauf, Stand().Orte); !meldung.empty())
        Melde(meldung, false);
}

void TZeichnungsfenster::MI_DruckenClick()
{
    ausgabe_.Drucke(this, Ausgabebild());
}

void TZeichnungsfenster::MI_KopierenClick()
{
    // A table of the step panel that has the focus goes as a table.
    TBildausgabe::Kopiere(P_Ablauf ? P_Ablauf->FokussierteTafel() : nullptr, Ausgabebild(), GezeigteBreite());
}

void TZeichnungsfenster::MI_KopierenAlsTikzClick()
{
    TBildausgabe::KopiereAlsTikz(lesung_.G, Ausgabebild());
}

void TZeichnungsfenster::ZeigeAufgabe(const TAufgabe& aufgabe)
{
    aufgabe_ = aufgabe;
    L_Frage->setText(Text(aufgabe.Frage));
    // The picture and the panel take the task's lists first.
    Aktualisiere();
    const TBefehl befehl = aufgabe.Wahl.Befehl;
    if (P_Ablauf && P_Ablauf->Uebt() && HatAblauf(befehl))
        Sicher([&] { P_Ablauf->WaehleBefehl(befehl, aufgabe.Wahl.Start); });
}

void TZeichnungsfenster::Fragezeile()
{
    // The question belongs to the task's graph. It stays above the picture
    // while practising (the panel scrolls on a low screen, this line does
    // not), but not in the presentation, which shows the picture alone.
    const bool zurAufgabe = aufgabe_ && aufgabe_->Graph == lesung_.G;
    L_Frage->setVisible(zurAufgabe && !Praesentiert());
    QTimer::singleShot(0, this, [this] { Teile(); });
    if (!zurAufgabe)
        return modell_.StelleAufgabe({});
    const bool mitStart = Befehlsart(aufgabe_->Wahl.Befehl).MitStart;
    modell_.StelleAufgabe(aufgabe_->Frage, mitStart ? aufgabe_->Wahl.Start : 0, Aufgabenmeldung(*aufgabe_));
}

void TZeichnungsfenster::Sicher(const std::function<void()>& schritt)
{
    if (const std::optional<CaughtError> fehler = RunCaught(schritt, ZeichnungOhneSpeicher))
        L_Status->setText(Text(fehler->Message).toHtmlEscaped());
}
