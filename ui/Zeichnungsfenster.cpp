/*
 * Shows the graph as a picture in a window of its own, with menus, a status line for messages and
 * findings, an optional panel for stepping through a run, and a task's question above it.
 * Aktualisiere is the main path: it reads the lists into lesung_, lets the panel follow, picks the
 * highlight, redraws and rebuilds the status line, in that order. Edits reach it through timer_,
 * results and Zeige directly. Moving or arranging nodes skips the reading and changes only
 * stand_.Orte before the redraw. Export, print and copy run inside rahmen_; the window's other
 * steps mostly run through Sicher, which puts an error into the status label.
 */
#include "ui/Zeichnungsfenster.h"

#include "graph/bild/Anordnen.h"
#include "graph/ablauf/Ablauftexte.h"
#include "graph/datei/Bildformat.h"
#include "graph/bild/Zeichnung.h"
#include "graph/bild/Zeichnungstexte.h"
#include "graph/uebung/Uebungstexte.h"
#include "rtl/Exceptions.h"
#include "ui/Ablaufansicht.h"
#include "ui/AnsiText.h"
#include "ui/Bildexport.h"
#include "ui/CaughtError.h"
#include "ui/FileHistory.h"
#include "ui/Tafelkopie.h"
#include "ui/Zeichenflaeche.h"
#include "ui/Verlaufsanbindung.h"
#include "ui/Zeichnen.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// A text broken between words into lines of breite pixels, at most
// hoechstens of them; the last takes the rest.
QStringList Umbrochen(const QString& text, const QFontMetrics& metrik, int breite, int hoechstens)
{
    // Words are added greedily while they fit. With hoechstens 2 the first overlong line is closed
    // since 0 + 1 < 2; after that 1 + 1 < 2 fails, and the rest stays on line two however long it
    // gets.
    QStringList zeilen;
    QString zeile;
    for (const QString& wort : text.split(u' ')) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + u' ' + wort;
        // The test for an empty line keeps a single word wider than breite whole, instead of
        // putting an empty line before it.
        if (!zeile.isEmpty() && metrik.horizontalAdvance(laenger) > breite && zeilen.size() + 1 < hoechstens) {
            zeilen << zeile;
            zeile = wort;
        } else {
            zeile = laenger;
        }
    }
    // The last line is added unconditionally, so an empty text still gives one line, an empty one.
    return zeilen << zeile;
}

} // namespace

// neben must not be null and must still exist at the first Zeige, which places this window by it.
TZeichnungsfenster::TZeichnungsfenster(TZeichnungsstand& stand, Lesen lies, Befehlsrahmen rahmen, QWidget* neben,
                                       Dialogs& dialogs)
    : stand_(stand), lies_(std::move(lies)), rahmen_(std::move(rahmen)), neben_(neben), dialogs_(dialogs),
      bilddatei_{{}, Text(VorgeschlagenerName(TBildformat::Png)), Text(Bildfilter())}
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

    // The panel comes beside the picture once it is first asked for.
    SP_Zeichnung = new QSplitter(Qt::Horizontal, this);
    SP_Zeichnung->setObjectName(QStringLiteral("SP_Zeichnung"));
    SP_Zeichnung->setChildrenCollapsible(false);
    SP_Zeichnung->addWidget(PB_Zeichnung);
    // Spare width goes to the picture; the panel gets factor 0 when it is added.
    SP_Zeichnung->setStretchFactor(0, 1);

    L_Status = new QLabel(this);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    // Rich text allows coloured lines, so whatever is set here must be escaped first, as
    // ZeigeBefunde and Sicher do.
    L_Status->setTextFormat(Qt::RichText);
    L_Status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    L_Status->setContentsMargins(8, 4, 8, 6);
    // Room for all lines from the start, so the picture keeps its size as
    // findings come and go.
    L_Status->setFixedHeight(L_Status->fontMetrics().lineSpacing() * static_cast<int>(SichtbareBefunde) + 12);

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
    spalte->addWidget(SP_Zeichnung, 1);
    spalte->addWidget(L_Status);
    setCentralWidget(mitte);

    // Each start() begins the interval anew, so a burst of edits leads to one refresh after the
    // last of them.
    timer_.setSingleShot(true);
    timer_.setInterval(Verzoegerung);
    connect(&timer_, &QTimer::timeout, this, &TZeichnungsfenster::Aktualisiere);
}

// Defined here, where QPrinter is a complete type, as a unique_ptr needs for deleting one.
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

    MI_Kreisanordnung = MI_Ansicht->addAction(Text(Kreisanordnungsbefehl));
    MI_Kreisanordnung->setObjectName(QStringLiteral("MI_Kreisanordnung"));
    MI_Anordnen = MI_Ansicht->addAction(Text(Anordnungsbefehl));
    MI_Anordnen->setObjectName(QStringLiteral("MI_Anordnen"));
    // The view commands and the step switch go through Sicher and report in the status label,
    // unlike those made by Befehl, which run in rahmen_.
    connect(MI_Kreisanordnung, &QAction::triggered, this, [this] { Sicher([this] { MI_KreisanordnungClick(); }); });
    connect(MI_Anordnen, &QAction::triggered, this, [this] { Sicher([this] { MI_AnordnenClick(); }); });

    MI_Schritte = MI_Ablauf->addAction(Text(SchrittFuerSchritt.Text));
    MI_Schritte->setObjectName(QStringLiteral("MI_Schritte"));
    MI_Schritte->setCheckable(true);
    MI_Schritte->setToolTip(Text(SchrittFuerSchritt.Hilfe));
    // Bound to toggled, not triggered, so that setChecked in ZeigeErgebnis opens the panel just as
    // a click does.
    connect(MI_Schritte, &QAction::toggled, this, [this](bool zeigen) { Sicher([&] { MI_SchritteClick(zeigen); }); });

    // Tool buttons take no focus, so the keyboard reaches each by its key;
    // a tool button drops the dots, and its tip names the key.
    for (QAction* a : {MI_Kreisanordnung, MI_Anordnen, MI_Schritte})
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
    // The member pointer is captured by value, since the action outlives this call. An exception
    // from klick, such as the one in MI_DruckenClick, passes into whatever rahmen_ puts around the
    // step.
    connect(action, &QAction::triggered, this, [this, klick] { rahmen_(this, [this, klick] { (this->*klick)(); }); });
    return action;
}

void TZeichnungsfenster::Zeige()
{
    // Placed once only; later calls leave the window where the user has moved it.
    if (!platziert_) {
        Platziere();
        platziert_ = true;
    }
    // ListenGeaendert starts no timer while the window is hidden, so the last reading may be stale
    // and must be renewed before the window appears.
    Aktualisiere();
    // Clears the minimised bit alone, so a maximised window comes back maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TZeichnungsfenster::Platziere()
{
    // Beside the main window where the screen has room, else where it fits.
    const QRect platz = neben_->screen()->availableGeometry();
    const QRect haupt = neben_->frameGeometry();
    // Room for the frame that the window manager adds.
    const QSize rahmen(16, 48);
    const QSize groesse = QSize(660, 760).boundedTo(platz.size() - rahmen);
    resize(groesse);
    int x = haupt.right() + 12;
    // On a screen 1920 wide (right edge 1919), a main window ending at 1000 gives x = 1012, and
    // 1012 + 660 + 16 fits. One ending at 1400 gives 1412, which does not, so x falls back to 1919
    // - 676 = 1243.
    if (x + groesse.width() + rahmen.width() > platz.right())
        x = std::max(platz.left(), platz.right() - groesse.width() - rahmen.width());
    // Level with the main window, but raised if the lower edge would leave the screen. The outer
    // max wins, so the title bar stays reachable on a low screen.
    const int y = std::max(platz.top(), std::min(haupt.top(), platz.bottom() - groesse.height() - rahmen.height()));
    move(x, y);
}

void TZeichnungsfenster::ListenGeaendert()
{
    // The run went with the result; the picture follows once typing pauses.
    if (P_Ablauf)
        P_Ablauf->Pruefe();
    // A hidden window can wait: Zeige reads the lists itself.
    if (isVisible())
        timer_.start();
}

void TZeichnungsfenster::ZeigeErgebnis()
{
    // Checking the action emits toggled only if it was unchecked; MI_SchritteClick then opens the
    // panel.
    if (isVisible() && stand_.Ergebnis && HatAblauf(stand_.Ergebnis->Befehl))
        MI_Schritte->setChecked(true);
    // Needed when the switch above was already on or does not apply, because then nothing else
    // refreshes the window.
    Aktualisiere();
}

void TZeichnungsfenster::Aktualisiere()
{
    // Stopped before anything is read: an active timer means unread edits to the panel's graph
    // callback, which would otherwise call back into this method.
    timer_.stop();
    Sicher([this] {
        // If reading throws, the assignment does not happen and the steps below are skipped, so
        // the previous graph and picture stay. Folge or Pruefe must come before Hervorhebe, which
        // asks the panel for its current step, and Hervorhebe before Neuzeichnen, which draws the
        // result.
        lesung_ = lies_();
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
    if (!stand_.Meldung.empty())
        for (const QString& zeile : Umbrochen(Text(stand_.Meldung), L_Status->fontMetrics(), Statusbreite(), 2))
            meldung.push_back({zeile.toStdString(), stand_.MeldungIstFehler});
    befunde_ = meldung;
    // The message is limited to two lines, so SichtbareBefunde must be at least 2: the subtraction
    // has no lower bound of its own.
    for (TStatuszeile& z : Statuszeilen(lesung_.Befunde, SichtbareBefunde - meldung.size()))
        befunde_.push_back(std::move(z));
    // The tip holds what the label has to cut: the message unbroken on top, then the findings
    // without the limit on their number.
    std::vector<TStatuszeile> alle = Statuszeilen(lesung_.Befunde, lesung_.Befunde.size());
    if (!meldung.empty())
        alle.insert(alle.begin(), {stand_.Meldung, stand_.MeldungIstFehler});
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
    // Kept in stand_, not just in the label, so that the message survives the next Aktualisiere.
    // The lists are not read again.
    stand_.Meldung = text;
    stand_.MeldungIstFehler = fehler;
    Befunde();
}

void TZeichnungsfenster::Bearbeitbar(TGraphverlauf& verlauf)
{
    // Only the address is kept, so verlauf must live as long as this window can record changes.
    // Until this is called, Gemerkt does nothing.
    verlauf_ = &verlauf;
    // Verschiebe itself records nothing; the entry is made on release, so that a drag need not
    // fill the history with its intermediate positions.
    PB_Zeichnung->BeiLoslassen([this] { Gemerkt(); });
}

void TZeichnungsfenster::Gemerkt()
{
    if (verlauf_)
        verlauf_->Merke();
}

void TZeichnungsfenster::Hervorhebe()
{
    // The step shown in the panel comes first, then the finished result, then an error, and with
    // none of them nothing is highlighted. A null pointer means that the panel has no step to
    // show.
    if (const THervorhebung* schritt = P_Ablauf ? P_Ablauf->Hervorhebung() : nullptr)
        hervorhebung_ = *schritt;
    else
        hervorhebung_ = stand_.Ergebnis         ? HervorhebungAus(*stand_.Ergebnis, lesung_.G)
                        : !stand_.Fehler.empty() ? FehlerHervorhebung(stand_.Fehler)
                                                 : THervorhebung{};
}

void TZeichnungsfenster::ZeigeBefunde()
{
    const QFontMetrics metrik = L_Status->fontMetrics();
    const int breite = Statusbreite();
    QStringList zeilen;
    for (const TStatuszeile& z : befunde_) {
        // Shortened before escaping: the width must count the visible characters, and a cut
        // afterwards could split an entity such as &lt;.
        const QString text = metrik.elidedText(Text(z.Text), Qt::ElideRight, breite).toHtmlEscaped();
        zeilen << (z.Fehler ? QStringLiteral("<span style=\"color:#a00000\">%1</span>").arg(text) : text);
    }
    L_Status->setText(zeilen.join(QStringLiteral("<br>")));
}

void TZeichnungsfenster::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The whole of Befunde, not just ZeigeBefunde: a new width can break the message into one line
    // instead of two, which changes how many findings fit.
    Befunde();
}

// Builds the drawing from the last reading, the stored positions and hervorhebung_ as they are.
// Whoever changes the graph or the step must renew lesung_ or call Hervorhebe first.
void TZeichnungsfenster::Neuzeichnen()
{
    TZeichnung zeichnung = ZeichnungAus(lesung_.G, stand_.Orte, hervorhebung_);
    // Has to precede Setze, which is handed the drawing as an rvalue; it must not be read
    // afterwards.
    PB_Zeichnung->setAccessibleDescription(Text(Bildbeschreibung(zeichnung)));
    PB_Zeichnung->Setze(std::move(zeichnung));
}

void TZeichnungsfenster::Verschiebe(std::int32_t knoten, TPunkt ort)
{
    // A move changes neither graph nor highlight, so the redraw does without a new reading.
    stand_.Orte.Setze(knoten, ort);
    Neuzeichnen();
}

void TZeichnungsfenster::MI_KreisanordnungClick()
{
    stand_.Orte.Kreis();
    Neuzeichnen();
    // Recorded at once, as no release follows a menu command.
    Gemerkt();
}

void TZeichnungsfenster::MI_AnordnenClick()
{
    // Works from the drawing on show, so its result may depend on the present picture, whereas
    // Kreis is given none. The new positions replace the old ones as a whole.
    stand_.Orte = Anordnen(PB_Zeichnung->Zeichnung());
    Neuzeichnen();
    Gemerkt();
}

TAblaufansicht& TZeichnungsfenster::Ablaufansicht()
{
    // Made on first use and then kept; callers that must not create the panel test P_Ablauf
    // instead.
    if (P_Ablauf)
        return *P_Ablauf;
    // The panel runs on the lists as they stand, read afresh when typing has
    // not yet been read.
    const auto graph = [this] {
        if (timer_.isActive())
            Aktualisiere();
        // The lambda's return type is a plain value, so the panel gets a copy that later readings
        // do not change.
        return lesung_.G;
    };
    // For a change of step alone: highlight and picture are renewed, the lists are not read.
    const auto zeichne = [this] {
        Hervorhebe();
        Neuzeichnen();
    };
    P_Ablauf = new TAblaufansicht(stand_, graph, zeichne, [this](const std::function<void()>& schritt) { Sicher(schritt); },
                                  SP_Zeichnung);
    P_Ablauf->Tasten(PB_Zeichnung);
    // Hidden explicitly before it joins, because a visible splitter shows a new child otherwise.
    // MI_SchritteClick makes it visible.
    P_Ablauf->hide();
    SP_Zeichnung->addWidget(P_Ablauf);
    SP_Zeichnung->setStretchFactor(1, 0);
    return *P_Ablauf;
}

void TZeichnungsfenster::MI_SchritteClick(bool zeigen)
{
    // isVisibleTo asks whether the panel would show if the window did, so the test also holds
    // while the window is hidden.
    if (zeigen == (P_Ablauf && P_Ablauf->isVisibleTo(this)))
        return;
    TAblaufansicht& ansicht = Ablaufansicht();
    // Measured before the panel changes, so that hiding takes off what the panel occupies. The
    // size hint counts for a panel that has had no layout yet. A panel of 300 and a handle of 5
    // give 305.
    const int breite = std::max(ansicht.width(), ansicht.sizeHint().width()) + SP_Zeichnung->handleWidth();
    if (!zeigen)
        ansicht.Schliesse();
    ansicht.setVisible(zeigen);
    if (isVisible())
        Verbreitere(zeigen ? breite : -breite);
    // Lets the panel follow the graph, or after closing returns the highlight to the result or
    // error in stand_.
    Aktualisiere();
}

void TZeichnungsfenster::Verbreitere(int breite)
{
    // A maximised or full-screen window keeps its size; the splitter shares out the room it has.
    if (isMaximized() || isFullScreen())
        return;
    const QRect platz = screen()->availableGeometry();
    const QSize rahmen = frameGeometry().size() - size();
    // 660 + 305 gives 965, kept between the window's minimum and what the screen leaves after the
    // frame.
    const int neu = std::clamp(width() + breite, minimumSizeHint().width(), platz.width() - rahmen.width());
    // The panel's tables want the height; it stays when the panel goes.
    const int hoch = breite > 0 ? std::max(height(), std::min(Ablaufhoehe, platz.height() - rahmen.height())) : height();
    // Shifted left only as far as needed: with a frame 16 wide, a window at 1243 that is now 965
    // wide moves to 1919 - 965 - 16 = 938. The outer max keeps the left edge on the screen.
    const int links = std::max(platz.left(), std::min(frameGeometry().left(), platz.right() - neu - rahmen.width()));
    const int oben = std::max(platz.top(), std::min(frameGeometry().top(), platz.bottom() - hoch - rahmen.height()));
    resize(neu, hoch);
    if (links != frameGeometry().left() || oben != frameGeometry().top())
        move(links, oben);
}

double TZeichnungsfenster::GezeigteBreite() const
{
    // m11 is the scale that Bildabbildung chose. If the width limits it, this is the widget's full
    // width; if the height does, it is less, namely height * Bildseite / Bildhoehe.
    return Bildabbildung(PB_Zeichnung->rect()).m11() * Bildseite;
}

void TZeichnungsfenster::MI_ExportierenClick()
{
    // Where the graph files are, until a picture has been saved somewhere.
    bilddatei_.InitialDir = FileHistory().Folder();
    if (!dialogs_.SaveFile(this, bilddatei_))
        return;
    // The chosen filter decides the format, and the name is fitted to it before it is stored, so
    // the file written and the name kept for the next dialog agree.
    const TBildformat format = BildformatDerWahl(bilddatei_.FilterIndex);
    bilddatei_.FileName = Text(MitEndung(bilddatei_.FileName.toStdString(), format));
    Exportiere(bilddatei_.FileName, format, PB_Zeichnung->Zeichnung(), GezeigteBreite());
}

void TZeichnungsfenster::MI_DruckenClick()
{
    // Created at the first print and kept, so that the settings chosen in the dialog are still
    // there next time.
    if (!drucker_) {
        drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        drucker_->setDocName(QString::fromUtf8(Bildtitel));
    }
    RichteSeite(*drucker_);
    // A cancelled dialog ends quietly, as MaleSeite is then not called; only a failed print
    // throws, and rahmen_ gets the exception.
    if (dialogs_.Print(this, *drucker_) && !MaleSeite(*drucker_, PB_Zeichnung->Zeichnung()))
        throw rtl::Exception(DruckNichtMoeglich);
}

void TZeichnungsfenster::MI_KopierenClick()
{
    // A table of the step panel that has the focus goes as a table.
    if (const TTafel* tafel = P_Ablauf ? P_Ablauf->FokussierteTafel() : nullptr) {
        // The clipboard takes ownership of the data object, so nothing deletes it here.
        QGuiApplication::clipboard()->setMimeData(Tafeldaten(*tafel));
        return;
    }
    QGuiApplication::clipboard()->setMimeData(Zwischenablagedaten(PB_Zeichnung->Zeichnung(), GezeigteBreite()));
}

void TZeichnungsfenster::ZeigeAufgabe(const TGraph& G, const std::string& frage)
{
    // A copy, to compare later readings with.
    aufgabe_ = G;
    L_Frage->setText(Text(frage));
    Fragezeile();
}

void TZeichnungsfenster::Fragezeile()
{
    // Shown only while the lists still hold the task's graph. An edit hides the question at the
    // next refresh, and undoing it brings the question back, since aufgabe_ is not cleared.
    L_Frage->setVisible(aufgabe_ && *aufgabe_ == lesung_.G);
}

void TZeichnungsfenster::Sicher(const std::function<void()>& schritt)
{
    // Written straight to the label, past befunde_ and stand_.Meldung, so the text lasts only
    // until the status line is next rebuilt.
    if (const std::optional<CaughtError> fehler = RunCaught(schritt, ZeichnungOhneSpeicher))
        L_Status->setText(Text(fehler->Message).toHtmlEscaped());
}
