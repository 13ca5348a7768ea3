#include "ui/Zeichnungsfenster.h"

#include "graph/bild/Anordnen.h"
#include "graph/ablauf/Ablauftexte.h"
#include "graph/datei/Bildformat.h"
#include "graph/bild/Zeichnung.h"
#include "graph/bild/Zeichnungstexte.h"
#include "rtl/Exceptions.h"
#include "ui/Ablaufansicht.h"
#include "ui/AnsiText.h"
#include "ui/Bildexport.h"
#include "ui/CaughtError.h"
#include "ui/FileHistory.h"
#include "ui/Zeichenflaeche.h"
#include "ui/Zeichnen.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinter>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

TZeichnungsfenster::TZeichnungsfenster(TZeichnungsstand& stand, Lesen lies, Befehlsrahmen rahmen, QWidget* neben,
                                       Dialogs& dialogs)
    : stand_(stand), lies_(std::move(lies)), rahmen_(std::move(rahmen)), neben_(neben), dialogs_(dialogs),
      bilddatei_{{}, Text(VorgeschlagenerName(TBildformat::Png)), Text(Bildfilter())}
{
    setObjectName(QStringLiteral("Zeichnung"));
    setWindowTitle(Text(Zeichnungsfenstertitel));
    setWindowFlag(Qt::Window);
    // The program ends with its main window, also while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* leiste = new QToolBar(this);
    MI_Kreisanordnung = leiste->addAction(Text(Kreisanordnungsbefehl));
    MI_Kreisanordnung->setObjectName(QStringLiteral("MI_Kreisanordnung"));
    MI_Anordnen = leiste->addAction(Text(Anordnungsbefehl));
    MI_Anordnen->setObjectName(QStringLiteral("MI_Anordnen"));
    connect(MI_Kreisanordnung, &QAction::triggered, this, [this] { Sicher([this] { MI_KreisanordnungClick(); }); });
    connect(MI_Anordnen, &QAction::triggered, this, [this] { Sicher([this] { MI_AnordnenClick(); }); });
    MI_Schritte = leiste->addAction(Text(SchrittFuerSchritt.Text));
    MI_Schritte->setObjectName(QStringLiteral("MI_Schritte"));
    MI_Schritte->setCheckable(true);
    MI_Schritte->setToolTip(Text(SchrittFuerSchritt.Hilfe));
    connect(MI_Schritte, &QAction::toggled, this, [this](bool zeigen) { Sicher([&] { MI_SchritteClick(zeigen); }); });
    Bildbefehle(*leiste);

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
    SP_Zeichnung->setStretchFactor(0, 1);

    L_Status = new QLabel(this);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    L_Status->setTextFormat(Qt::RichText);
    L_Status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    L_Status->setContentsMargins(8, 4, 8, 6);
    // Room for all lines from the start, so the picture keeps its size as
    // findings come and go.
    L_Status->setFixedHeight(L_Status->fontMetrics().lineSpacing() * static_cast<int>(SichtbareBefunde) + 12);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(leiste);
    spalte->addWidget(SP_Zeichnung, 1);
    spalte->addWidget(L_Status);

    timer_.setSingleShot(true);
    timer_.setInterval(Verzoegerung);
    connect(&timer_, &QTimer::timeout, this, &TZeichnungsfenster::Aktualisiere);
}

TZeichnungsfenster::~TZeichnungsfenster() = default;

void TZeichnungsfenster::Bildbefehle(QToolBar& leiste)
{
    leiste.addSeparator();
    const auto befehl = [&](const char* text, const char* name, const QKeySequence& taste, void (TZeichnungsfenster::*klick)()) {
        QAction* action = leiste.addAction(QString::fromUtf8(text));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(taste);
        // A tool button drops the dots; its tip names the key.
        action->setToolTip(action->iconText() + QStringLiteral(" (") + taste.toString(QKeySequence::NativeText) + u')');
        connect(action, &QAction::triggered, this, [this, klick] { rahmen_(this, [this, klick] { (this->*klick)(); }); });
    };
    // Tool buttons take no focus, so the keyboard reaches each by a key.
    befehl(Exportbefehl, "MI_Exportieren", QKeySequence(Qt::CTRL | Qt::Key_E),
           &TZeichnungsfenster::MI_ExportierenClick);
    befehl(Druckbefehl, "MI_Drucken", QKeySequence::Print, &TZeichnungsfenster::MI_DruckenClick);
    befehl(Kopierbefehl, "MI_Kopieren", QKeySequence::Copy, &TZeichnungsfenster::MI_KopierenClick);
}

void TZeichnungsfenster::Zeige()
{
    if (!platziert_) {
        Platziere();
        platziert_ = true;
    }
    Aktualisiere();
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
    if (x + groesse.width() + rahmen.width() > platz.right())
        x = std::max(platz.left(), platz.right() - groesse.width() - rahmen.width());
    const int y = std::max(platz.top(), std::min(haupt.top(), platz.bottom() - groesse.height() - rahmen.height()));
    move(x, y);
}

void TZeichnungsfenster::ListenGeaendert()
{
    // The run went with the result; the picture follows once typing pauses.
    if (P_Ablauf)
        P_Ablauf->Pruefe();
    if (isVisible())
        timer_.start();
}

void TZeichnungsfenster::ZeigeErgebnis()
{
    if (isVisible() && stand_.Ergebnis && HatAblauf(stand_.Ergebnis->Befehl))
        MI_Schritte->setChecked(true);
    Aktualisiere();
}

void TZeichnungsfenster::Aktualisiere()
{
    timer_.stop();
    Sicher([this] {
        lesung_ = lies_();
        if (MI_Schritte->isChecked())
            Ablaufansicht().Folge(lesung_.G);
        else if (P_Ablauf)
            P_Ablauf->Pruefe();
        Hervorhebe();
        Neuzeichnen();

        befunde_ = Statuszeilen(lesung_.Befunde, SichtbareBefunde);
        QStringList alle;
        for (const TStatuszeile& z : Statuszeilen(lesung_.Befunde, lesung_.Befunde.size()))
            alle << Text(z.Text);
        L_Status->setToolTip(alle.join(u'\n'));
        ZeigeBefunde();
    });
}

void TZeichnungsfenster::Hervorhebe()
{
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
    const int breite = L_Status->contentsRect().width();
    QStringList zeilen;
    for (const TStatuszeile& z : befunde_) {
        const QString text = metrik.elidedText(Text(z.Text), Qt::ElideRight, breite).toHtmlEscaped();
        zeilen << (z.Fehler ? QStringLiteral("<span style=\"color:#a00000\">%1</span>").arg(text) : text);
    }
    L_Status->setText(zeilen.join(QStringLiteral("<br>")));
}

void TZeichnungsfenster::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ZeigeBefunde();
}

void TZeichnungsfenster::Neuzeichnen()
{
    TZeichnung zeichnung = ZeichnungAus(lesung_.G, stand_.Orte, hervorhebung_);
    PB_Zeichnung->setAccessibleDescription(Text(Bildbeschreibung(zeichnung)));
    PB_Zeichnung->Setze(std::move(zeichnung));
}

void TZeichnungsfenster::Verschiebe(std::int32_t knoten, TPunkt ort)
{
    stand_.Orte.Setze(knoten, ort);
    stand_.OrteGeaendert = true;
    Neuzeichnen();
}

void TZeichnungsfenster::MI_KreisanordnungClick()
{
    stand_.Orte.Kreis();
    stand_.OrteGeaendert = true;
    Neuzeichnen();
}

void TZeichnungsfenster::MI_AnordnenClick()
{
    stand_.Orte = Anordnen(PB_Zeichnung->Zeichnung());
    stand_.OrteGeaendert = true;
    Neuzeichnen();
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
    P_Ablauf = new TAblaufansicht(stand_, graph, zeichne, [this](const std::function<void()>& schritt) { Sicher(schritt); },
                                  SP_Zeichnung);
    P_Ablauf->Tasten(PB_Zeichnung);
    P_Ablauf->hide();
    SP_Zeichnung->addWidget(P_Ablauf);
    SP_Zeichnung->setStretchFactor(1, 0);
    return *P_Ablauf;
}

void TZeichnungsfenster::MI_SchritteClick(bool zeigen)
{
    if (zeigen == (P_Ablauf && P_Ablauf->isVisibleTo(this)))
        return;
    TAblaufansicht& ansicht = Ablaufansicht();
    const int breite = std::max(ansicht.width(), ansicht.sizeHint().width()) + SP_Zeichnung->handleWidth();
    if (!zeigen)
        ansicht.Schliesse();
    ansicht.setVisible(zeigen);
    if (isVisible())
        Verbreitere(zeigen ? breite : -breite);
    Aktualisiere();
}

void TZeichnungsfenster::Verbreitere(int breite)
{
    if (isMaximized() || isFullScreen())
        return;
    const QRect platz = screen()->availableGeometry();
    const QSize rahmen = frameGeometry().size() - size();
    const int neu = std::clamp(width() + breite, minimumSizeHint().width(), platz.width() - rahmen.width());
    // The panel's tables want the height; it stays when the panel goes.
    const int hoch = breite > 0 ? std::max(height(), std::min(Ablaufhoehe, platz.height() - rahmen.height())) : height();
    const int links = std::max(platz.left(), std::min(frameGeometry().left(), platz.right() - neu - rahmen.width()));
    const int oben = std::max(platz.top(), std::min(frameGeometry().top(), platz.bottom() - hoch - rahmen.height()));
    resize(neu, hoch);
    if (links != frameGeometry().left() || oben != frameGeometry().top())
        move(links, oben);
}

double TZeichnungsfenster::GezeigteBreite() const
{
    return Bildabbildung(PB_Zeichnung->rect()).m11() * Bildseite;
}

void TZeichnungsfenster::MI_ExportierenClick()
{
    // Where the graph files are, until a picture has been saved somewhere.
    bilddatei_.InitialDir = FileHistory().Folder();
    if (!dialogs_.SaveFile(this, bilddatei_))
        return;
    const TBildformat format = BildformatDerWahl(bilddatei_.FilterIndex);
    bilddatei_.FileName = Text(MitEndung(bilddatei_.FileName.toStdString(), format));
    Exportiere(bilddatei_.FileName, format, PB_Zeichnung->Zeichnung(), GezeigteBreite());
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
    QGuiApplication::clipboard()->setMimeData(Zwischenablagedaten(PB_Zeichnung->Zeichnung(), GezeigteBreite()));
}

void TZeichnungsfenster::Sicher(const std::function<void()>& schritt)
{
    if (const std::optional<CaughtError> fehler = RunCaught(schritt, ZeichnungOhneSpeicher))
        L_Status->setText(Text(fehler->Message).toHtmlEscaped());
}
