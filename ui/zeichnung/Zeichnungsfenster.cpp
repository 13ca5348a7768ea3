#include "ui/zeichnung/Zeichnungsfenster.h"

#include "graph/bild/Anordnen.h"
#include "graph/ablauf/Ablauftexte.h"
#include "graph/datei/Bildformat.h"
#include "graph/handbuch/Hilfetexte.h"
#include "graph/datei/TikzAusgabe.h"
#include "graph/ueben/Uebentexte.h"
#include "graph/bild/Legende.h"
#include "graph/bild/Zeichnung.h"
#include "graph/bild/Zeichnungstexte.h"
#include "graph/aufgaben/Aufgabentexte.h"
#include "rtl/Exceptions.h"
#include "ui/schritte/Ablaufansicht.h"
#include "ui/gemeinsam/AnsiText.h"
#include "ui/zeichnung/Arbeitsplatz.h"
#include "ui/schritte/Arbeitsstandansicht.h"
#include "ui/ausgabe/Bildexport.h"
#include "ui/gemeinsam/CaughtError.h"
#include "ui/gemeinsam/ContentZoom.h"
#include "ui/gemeinsam/FileHistory.h"
#include "ui/bild/Legendenleiste.h"
#include "ui/ausgabe/Tafelkopie.h"
#include "ui/bild/Zeichenflaeche.h"
#include "ui/dokument/Verlaufsanbindung.h"
#include "ui/bild/Zeichnen.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// A text broken between words into lines of breite pixels, at most
// hoechstens of them; the last takes the rest.
QStringList Umbrochen(const QString& text, const QFontMetrics& metrik, int breite, int hoechstens)
{
    QStringList zeilen;
    QString zeile;
    for (const QString& wort : text.split(u' ')) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + u' ' + wort;
        if (!zeile.isEmpty() && metrik.horizontalAdvance(laenger) > breite && zeilen.size() + 1 < hoechstens) {
            zeilen << zeile;
            zeile = wort;
        } else {
            zeile = laenger;
        }
    }
    return zeilen << zeile;
}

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
    : modell_(modell), lies_(std::move(lies)), rahmen_(std::move(rahmen)), neben_(neben), dialogs_(dialogs),
      bilddatei_{{}, Text(VorgeschlagenerName(TBildformat::Png)), Text(Exportfilter())}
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
    // tables below both.
    SP_Zeichnung = Teiler(Qt::Horizontal, "SP_Zeichnung", Spalte(PB_Zeichnung, P_Legende, this), this);
    SP_Aussen = Teiler(Qt::Vertical, "SP_Aussen", SP_Zeichnung, this);

    L_Status = new QLabel(this);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    L_Status->setTextFormat(Qt::RichText);
    L_Status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    L_Status->setContentsMargins(8, 4, 8, 6);
    FesteStatushoehe();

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
    spalte->addWidget(Spalte(SP_Aussen, L_Status, mitte), 1);
    setCentralWidget(mitte);
    grundschrift_ = mitte->font();

    timer_.setSingleShot(true);
    timer_.setInterval(Verzoegerung);
    connect(&timer_, &QTimer::timeout, this, &TZeichnungsfenster::Aktualisiere);
    connect(&modell_, &TZeichnungsmodell::Geaendert, this, &TZeichnungsfenster::Folge);
}

void TZeichnungsfenster::Folge(TZeichnungsaenderung was)
{
    switch (was) {
    case TZeichnungsaenderung::Vergessen:
        // The run went with the result; the picture follows the lists once
        // typing pauses.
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

void TZeichnungsfenster::Menues(QToolBar& leiste)
{
    const auto menue = [this](const char* titel, const char* name) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(titel));
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    MI_ZeichnungMenue = menue(Zeichnungsmenue, "MI_ZeichnungMenue");
    MI_Bearbeiten = menue(Bearbeitenmenue, "MI_Bearbeiten");
    MI_Ansicht = menue(Ansichtmenue, "MI_Ansicht");
    MI_Ablauf = menue(Ablaufmenue, "MI_Ablauf");
    MI_Uebungen = menue(Uebungsmenue, "MI_Uebungen");
    MI_Hilfe = menue(Hilfemenue, "MI_Hilfe");
    const auto hilfe = [this](const char* text, const char* name, const std::function<std::string()>& seite) {
        QAction* a = MI_Hilfe->addAction(Text(text));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, seite] {
            if (hilfe_)
                hilfe_(seite(), this);
        });
        return a;
    };
    hilfe(Handbuchbefehl, "MI_Handbuch", [this] { return Hilfeseite(); })->setShortcut(QKeySequence::HelpContents);
    hilfe(Ueberbefehl, "MI_Ueber", [] { return std::string(Ueberseite); });

    // The picture's own commands: each a key of this window only.
    QAction* exportieren = Befehl(*MI_ZeichnungMenue, Exportbefehl, "MI_Exportieren", QKeySequence(Qt::CTRL | Qt::Key_E),
                                  &TZeichnungsfenster::MI_ExportierenClick);
    QAction* drucken =
        Befehl(*MI_ZeichnungMenue, Druckbefehl, "MI_Drucken", QKeySequence::Print, &TZeichnungsfenster::MI_DruckenClick);
    MI_ZeichnungMenue->addSeparator();
    QAction* schliessen = MI_ZeichnungMenue->addAction(QString::fromUtf8(Schliessbefehl));
    schliessen->setObjectName(QStringLiteral("MI_Schliessen"));
    schliessen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(schliessen, &QAction::triggered, this, &QWidget::close);
    QAction* kopieren =
        Befehl(*MI_Bearbeiten, Kopierbefehl, "MI_Kopieren", QKeySequence::Copy, &TZeichnungsfenster::MI_KopierenClick);
    Befehl(*MI_Bearbeiten, TikzKopierbefehl, "MI_KopierenAlsTikz", QKeySequence(),
           &TZeichnungsfenster::MI_KopierenAlsTikzClick);

    MI_Kreisanordnung = MI_Ansicht->addAction(Text(Kreisanordnungsbefehl));
    MI_Kreisanordnung->setObjectName(QStringLiteral("MI_Kreisanordnung"));
    MI_Anordnen = MI_Ansicht->addAction(Text(Anordnungsbefehl));
    MI_Anordnen->setObjectName(QStringLiteral("MI_Anordnen"));
    connect(MI_Kreisanordnung, &QAction::triggered, this, [this] { Sicher([this] { MI_KreisanordnungClick(); }); });
    connect(MI_Anordnen, &QAction::triggered, this, [this] { Sicher([this] { MI_AnordnenClick(); }); });

    // The main window's keys for zooming; Ctrl+= where "+" needs Shift.
    MI_Ansicht->addSeparator();
    const auto zoom = [this](const char* text, const char* name, const QList<QKeySequence>& tasten, auto stufe) {
        QAction* a = MI_Ansicht->addAction(Text(text));
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcuts(tasten);
        connect(a, &QAction::triggered, this, [this, stufe] { Sicher([&] { Zoome(stufe(zoomstufe_)); }); });
    };
    zoom(Vergroesserungsbefehl, "MI_Vergroessern",
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [](int s) { return s + 1; });
    zoom(Verkleinerungsbefehl, "MI_Verkleinern", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [](int s) { return s - 1; });
    zoom(Originalgroessenbefehl, "MI_Originalgroesse", {QKeySequence(Qt::CTRL | Qt::Key_0)}, [](int) { return 0; });
    MI_Ansicht->addSeparator();
    MI_Legende = MI_Ansicht->addAction(Text(Legendenbefehl));
    MI_Legende->setObjectName(QStringLiteral("MI_Legende"));
    MI_Legende->setCheckable(true);
    MI_Legende->setChecked(true);
    connect(MI_Legende, &QAction::toggled, this, [this](bool zeigen) { P_Legende->setVisible(zeigen); });
    MI_Ausblenden = MI_Ansicht->addAction(Text(Ausblendebefehl));
    MI_Ausblenden->setObjectName(QStringLiteral("MI_Ausblenden"));
    MI_Ausblenden->setToolTip(Text(Ausblendehilfe));
    connect(MI_Ausblenden, &QAction::triggered, this, [this] { Sicher([this] { MI_AusblendenClick(); }); });

    MI_Schritte = MI_Ablauf->addAction(Text(SchrittFuerSchritt.Text));
    MI_Schritte->setObjectName(QStringLiteral("MI_Schritte"));
    MI_Schritte->setCheckable(true);
    MI_Schritte->setToolTip(Text(SchrittFuerSchritt.Hilfe));
    connect(MI_Schritte, &QAction::toggled, this, [this](bool zeigen) { Sicher([&] { MI_SchritteClick(zeigen); }); });
    MI_Ueben = MI_Ablauf->addAction(Text(Uebenbefehl));
    MI_Ueben->setObjectName(QStringLiteral("MI_Ueben"));
    MI_Ueben->setCheckable(true);
    MI_Ueben->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    MI_Ueben->setToolTip(Text(Uebenschalter.Hilfe) + QStringLiteral(" (") +
                         MI_Ueben->shortcut().toString(QKeySequence::NativeText) + u')');
    connect(MI_Ueben, &QAction::toggled, this, [this](bool an) { Sicher([&] { MI_UebenClick(an); }); });
    // Each command that goes step by step, by its family as the main window
    // groups them; choosing one is choosing it in the panel.
    for (const TFamilienart& familie : Familien) {
        bool erster = true;
        for (const TBefehl befehl : SchrittweiseBefehle) {
            const TBefehlsart& art = Befehlsart(befehl);
            if (art.Familie != familie.Familie)
                continue;
            if (erster)
                MI_Ablauf->addSeparator();
            erster = false;
            QAction* a = MI_Ablauf->addAction(QString::fromUtf8(art.Name));
            a->setObjectName(QStringLiteral("MI_Schritte_") + QString::fromLatin1(art.Aktion).mid(3));
            connect(a, &QAction::triggered, this, [this, befehl] {
                Sicher([&] {
                    MI_Schritte->setChecked(true);
                    Ablaufansicht().WaehleBefehl(befehl);
                });
            });
        }
    }

    // Tool buttons take no focus, so the keyboard reaches each by its key;
    // a tool button drops the dots, and its tip names the key.
    for (QAction* a : {MI_Kreisanordnung, MI_Anordnen, MI_Schritte, MI_Ueben, MI_Ausblenden})
        leiste.addAction(a);
    leiste.addSeparator();
    for (QAction* a : {exportieren, drucken, kopieren}) {
        leiste.addAction(a);
        a->setToolTip(a->iconText() + QStringLiteral(" (") + a->shortcut().toString(QKeySequence::NativeText) + u')');
    }
}

QAction* TZeichnungsfenster::Befehl(QMenu& menue, const char* text, const char* name, const QKeySequence& taste,
                                    void (TZeichnungsfenster::*klick)())
{
    QAction* action = menue.addAction(QString::fromUtf8(text));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(taste);
    connect(action, &QAction::triggered, this, [this, klick] { rahmen_(this, [this, klick] { (this->*klick)(); }); });
    return action;
}

std::string TZeichnungsfenster::Hilfeseite() const
{
    if (!P_Ablauf || !P_Ablauf->isVisibleTo(this))
        return Zeichnungsseite;
    const std::optional<TBefehl> befehl = P_Ablauf->GezeigterBefehl();
    return befehl ? Seitenname(*befehl) : std::string(Schrittseite);
}

void TZeichnungsfenster::Zeige()
{
    if (!platziert_) {
        Platziere();
        platziert_ = true;
    } else if (isVisible()) {
        HalteImBild();
    }
    Aktualisiere();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TZeichnungsfenster::Platziere()
{
    // The main window to the left edge, the drawing beside it. Until this
    // window is first shown, its frame is taken to be the main window's.
    const QRect platz = neben_->screen()->availableGeometry();
    const QRect haupt = neben_->frameGeometry();
    const QRect innen = neben_->geometry();
    const QMargins rand(innen.left() - haupt.left(), innen.top() - haupt.top(), haupt.right() - innen.right(),
                        haupt.bottom() - innen.bottom());
    const TArbeitsplatz a = Nebeneinander(platz, haupt.size(), Mindestbreite + rand.left() + rand.right());
    if (!(neben_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        neben_->move(a.Haupt);
    setGeometry(Inneres(a.Zeichnung, rand));
}

void TZeichnungsfenster::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The window manager's frame is known once the window shows; it may be
    // another than the one it was placed with.
    QTimer::singleShot(100, this, [this] { HalteImBild(); });
}

void TZeichnungsfenster::HalteImBild()
{
    if (isMaximized() || isFullScreen() || !screen())
        return;
    const QRect rahmen = frameGeometry();
    const QRect ziel = ImBild(rahmen, screen()->availableGeometry());
    if (ziel == rahmen)
        return;
    const QRect innen = geometry();
    const QMargins rand(innen.left() - rahmen.left(), innen.top() - rahmen.top(), rahmen.right() - innen.right(),
                        rahmen.bottom() - innen.bottom());
    setGeometry(Inneres(ziel, rand));
}

void TZeichnungsfenster::ListenGeaendert()
{
    // The picture follows once typing pauses.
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
}

void TZeichnungsfenster::Befunde()
{
    // A message takes two lines where it needs them, the findings the rest.
    std::vector<TStatuszeile> meldung;
    if (!Stand().Meldung.empty())
        for (const QString& zeile : Umbrochen(Text(Stand().Meldung), L_Status->fontMetrics(), Statusbreite(), 2))
            meldung.push_back({zeile.toStdString(), Stand().MeldungIstFehler});
    befunde_ = meldung;
    for (TStatuszeile& z : Statuszeilen(lesung_.Befunde, SichtbareBefunde - meldung.size()))
        befunde_.push_back(std::move(z));
    std::vector<TStatuszeile> alle = Statuszeilen(lesung_.Befunde, lesung_.Befunde.size());
    if (!meldung.empty())
        alle.insert(alle.begin(), {Stand().Meldung, Stand().MeldungIstFehler});
    QStringList tipp;
    for (const TStatuszeile& z : alle)
        tipp << Text(z.Text);
    L_Status->setToolTip(tipp.join(u'\n'));
    ZeigeBefunde();
}

int TZeichnungsfenster::Statusbreite() const
{
    // The window's width: the label has it once laid out, but not before.
    return contentsRect().width() - L_Status->contentsMargins().left() - L_Status->contentsMargins().right();
}

void TZeichnungsfenster::Melde(const std::string& text, bool fehler)
{
    modell_.Melde(text, fehler);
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

void TZeichnungsfenster::FesteStatushoehe()
{
    // Room for all lines from the start, so the picture keeps its size as
    // findings come and go.
    L_Status->setFixedHeight(L_Status->fontMetrics().lineSpacing() * static_cast<int>(SichtbareBefunde) + 12);
}

void TZeichnungsfenster::ZeigeBefunde()
{
    const QFontMetrics metrik = L_Status->fontMetrics();
    const int breite = Statusbreite();
    QStringList zeilen;
    for (const TStatuszeile& z : befunde_) {
        const QString text = metrik.elidedText(Text(z.Text), Qt::ElideRight, breite).toHtmlEscaped();
        zeilen << (z.Fehler ? QStringLiteral("<span style=\"color:#a00000\">%1</span>").arg(text) : text);
    }
    L_Status->setText(zeilen.join(QStringLiteral("<br>")));
}

void TZeichnungsfenster::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Befunde();
}

void TZeichnungsfenster::Neuzeichnen()
{
    TZeichnung zeichnung = ZeichnungAus(lesung_.G, Stand().Orte, hervorhebung_, Zoomstufen[std::size_t(zoomstufe_)]);
    PB_Zeichnung->setAccessibleDescription(Text(Bildbeschreibung(zeichnung)));
    P_Legende->Setze(Legende(zeichnung));
    PB_Zeichnung->Setze(std::move(zeichnung));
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
    const double mass = Zoomstufen[std::size_t(zoomstufe_)];
    QFont schrift = grundschrift_;
    schrift.setPointSizeF(grundschrift_.pointSizeF() * mass);
    centralWidget()->setFont(schrift);
    FesteStatushoehe();
    // Zoomed, the tables keep the size asked for and scroll.
    if (P_Ablauf)
        P_Ablauf->Tafeln()->Einpassen(zoomstufe_ == 0);
    Neuzeichnen();
    ZeigeBefunde();
    if (P_Ablauf && P_Ablauf->isVisible())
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
    SB_Ablauf = new QScrollArea(SP_Zeichnung);
    SB_Ablauf->setObjectName(QStringLiteral("SB_Ablauf"));
    SB_Ablauf->setFrameShape(QFrame::NoFrame);
    SB_Ablauf->setWidgetResizable(true);
    // A click on the panel's buttons leaves the keys where they were.
    SB_Ablauf->setFocusPolicy(Qt::NoFocus);
    SB_Ablauf->setWidget(P_Ablauf);
    SB_Ablauf->hide();
    SP_Zeichnung->addWidget(SB_Ablauf);
    SP_Zeichnung->setStretchFactor(1, 0);
    TArbeitsstandansicht* tafeln = P_Ablauf->Tafeln();
    tafeln->Einpassen(zoomstufe_ == 0);
    SP_Aussen->addWidget(tafeln);
    SP_Aussen->setStretchFactor(1, 0);
    tafeln->hide();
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
    SB_Ablauf->setVisible(zeigen);
    ansicht.Tafeln()->setVisible(zeigen);
    if (zeigen && isVisible())
        MacheRaum();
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

void TZeichnungsfenster::MacheRaum()
{
    if (isMaximized() || isFullScreen() || !screen())
        return;
    const QRect platz = screen()->availableGeometry();
    const QRect rahmen = frameGeometry();
    const QSize rand = rahmen.size() - size();
    // The main window to the left stays in view: the window grows to the
    // right and down, and to the left only up to the main window.
    int links = platz.left();
    if (neben_ && neben_->isVisible() && neben_->frameGeometry().right() < rahmen.left())
        links = std::max(links, neben_->frameGeometry().right() + 1);
    const int breit = std::min(std::max(width(), Bildbreite + Ablaufbreite), platz.right() + 1 - links - rand.width());
    const int hoch = std::min(std::max(height(), Ablaufhoehe), platz.height() - rand.height());
    if (breit <= width() && hoch <= height())
        return;
    const QSize neu(std::max(breit, width()), std::max(hoch, height()));
    const QRect ziel = ImBild(QRect(rahmen.topLeft(), neu + rand), QRect(links, platz.top(), platz.right() + 1 - links,
                                                                           platz.height()));
    setGeometry(ziel.left() + (geometry().left() - rahmen.left()), ziel.top() + (geometry().top() - rahmen.top()),
                ziel.width() - rand.width(), ziel.height() - rand.height());
}

void TZeichnungsfenster::Teile()
{
    if (!P_Ablauf || !P_Ablauf->isVisibleTo(this))
        return;
    // The tables below get the height that shows all their rows, up to a
    // share of the window; tables longer than that scroll anyway and take
    // less. The picture is as wide as it is high, leaving the panel its width.
    const int ganz = SP_Aussen->height() - SP_Aussen->handleWidth();
    const int hoehe = P_Ablauf->Tafeln()->GanzeHoehe();
    const int unten = hoehe <= ganz * Tafelanteil ? hoehe : static_cast<int>(ganz * Rollanteil);
    SP_Aussen->setSizes({ganz - unten, unten});
    // The panel as wide as it wants, up to half the width; the picture the
    // rest, no wider than high.
    const int breit = SP_Zeichnung->width() - SP_Zeichnung->handleWidth();
    const int rollbalken = SB_Ablauf->verticalScrollBar()->sizeHint().width();
    const int panel = std::max({P_Ablauf->minimumSizeHint().width() + rollbalken, Ablaufbreite,
                                std::min(P_Ablauf->sizeHint().width() + rollbalken, breit / 2)});
    const int bild = std::clamp(ganz - unten, Bildbreite, std::max(Bildbreite, breit - panel));
    SP_Zeichnung->setSizes({bild, breit - bild});
}

double TZeichnungsfenster::GezeigteBreite() const
{
    return Bildabbildung(PB_Zeichnung->rect()).m11() * Bildseite;
}

void TZeichnungsfenster::MI_ExportierenClick()
{
    // Where the graph files are, until a picture has been saved somewhere.
    bilddatei_.InitialDir = FileHistory().Folder();
    if (exportname_ != Stand().Graphdatei) {
        exportname_ = Stand().Graphdatei;
        bilddatei_.FileName = Text(VorgeschlagenerName(ExportformatDerWahl(bilddatei_.FilterIndex), exportname_));
    }
    if (!dialogs_.SaveFile(this, bilddatei_))
        return;
    const TExportziel ziel = Exportziel(bilddatei_.FileName.toStdString(), bilddatei_.FilterIndex);
    bilddatei_.FileName = Text(ziel.Datei);
    // The next export starts with the format of this one.
    bilddatei_.FilterIndex = WahlDes(ziel.Format);
    Exportiere(bilddatei_.FileName, ziel.Format, lesung_.G, PB_Zeichnung->Zeichnung(), GezeigteBreite());
}

void TZeichnungsfenster::MI_DruckenClick()
{
    if (!drucker_) {
        drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        drucker_->setDocName(QString::fromUtf8(Bildtitel));
    }
    RichteSeite(*drucker_);
    if (dialogs_.Print(this, *drucker_) && !MaleSeite(*drucker_, PB_Zeichnung->Zeichnung()))
        throw rtl::Exception(DruckNichtMoeglich);
}

void TZeichnungsfenster::MI_KopierenClick()
{
    // A table of the step panel that has the focus goes as a table.
    if (const TTafel* tafel = P_Ablauf ? P_Ablauf->FokussierteTafel() : nullptr) {
        QGuiApplication::clipboard()->setMimeData(Tafeldaten(*tafel));
        return;
    }
    QGuiApplication::clipboard()->setMimeData(Zwischenablagedaten(PB_Zeichnung->Zeichnung(), GezeigteBreite()));
}

void TZeichnungsfenster::MI_KopierenAlsTikzClick()
{
    QGuiApplication::clipboard()->setText(Text(Tikzbild(lesung_.G, PB_Zeichnung->Zeichnung())));
}

void TZeichnungsfenster::ZeigeAufgabe(const TGraph& G, const std::string& frage, TBefehl befehl, std::int32_t start)
{
    aufgabe_ = G;
    aufgabenfrage_ = frage;
    L_Frage->setText(Text(frage));
    Fragezeile();
    if (P_Ablauf && P_Ablauf->Uebt() && HatAblauf(befehl)) {
        // The picture and the panel take the task's lists first.
        Aktualisiere();
        Sicher([&] { P_Ablauf->WaehleBefehl(befehl, start); });
    }
}

void TZeichnungsfenster::Fragezeile()
{
    // The question belongs to the task's graph, and practising on it shows it too.
    const bool zurAufgabe = aufgabe_ && *aufgabe_ == lesung_.G;
    // While practising, the panel shows it above its own question: once is enough.
    L_Frage->setVisible(zurAufgabe && !(P_Ablauf && P_Ablauf->Uebt()));
    modell_.StelleAufgabe(zurAufgabe ? aufgabenfrage_ : std::string());
}

void TZeichnungsfenster::Sicher(const std::function<void()>& schritt)
{
    if (const std::optional<CaughtError> fehler = RunCaught(schritt, ZeichnungOhneSpeicher))
        L_Status->setText(Text(fehler->Message).toHtmlEscaped());
}
