#include "ui/Zeichnungsfenster.h"

#include "graph/Bildformat.h"
#include "graph/Zeichnung.h"
#include "graph/Zeichnungstexte.h"
#include "rtl/Exceptions.h"
#include "ui/Bildexport.h"
#include "ui/FileHistory.h"
#include "ui/Zeichenflaeche.h"
#include "ui/Zeichnen.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <new>
#include <utility>

namespace {

QString Text(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

TZeichnungsfenster::TZeichnungsfenster(TZeichnungsstand& stand, Lesen lies, Befehlsrahmen rahmen, QWidget* neben,
                                       Dialogs& dialogs)
    : stand_(stand), lies_(std::move(lies)), rahmen_(std::move(rahmen)), neben_(neben), dialogs_(dialogs),
      bilddatei_{{}, Text(VorgeschlagenerName(TBildformat::Png)), Text(Bildfilter())}
{
    setObjectName(QStringLiteral("Zeichnung"));
    setWindowTitle(QStringLiteral("Zeichnung"));
    setWindowFlag(Qt::Window);
    // The program ends with its main window, also while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* leiste = new QToolBar(this);
    MI_Kreisanordnung = leiste->addAction(QStringLiteral("Kreisanordnung"));
    MI_Kreisanordnung->setObjectName(QStringLiteral("MI_Kreisanordnung"));
    MI_Anordnen = leiste->addAction(QStringLiteral("Anordnen"));
    MI_Anordnen->setObjectName(QStringLiteral("MI_Anordnen"));
    connect(MI_Kreisanordnung, &QAction::triggered, this, [this] { Sicher([this] { MI_KreisanordnungClick(); }); });
    connect(MI_Anordnen, &QAction::triggered, this, [this] { Sicher([this] { MI_AnordnenClick(); }); });
    Bildbefehle(*leiste);

    PB_Zeichnung = new TZeichenflaeche([this](std::int32_t knoten, TPunkt ort) { Sicher([&] { Verschiebe(knoten, ort); }); },
                                       this);
    PB_Zeichnung->setObjectName(QStringLiteral("PB_Zeichnung"));
    PB_Zeichnung->setAccessibleName(QString::fromUtf8(Bildtitel));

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
    spalte->addWidget(PB_Zeichnung, 1);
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
        return action;
    };
    // Tool buttons take no focus, so the keyboard reaches each by a key.
    MI_Exportieren = befehl("Exportieren...", "MI_Exportieren", QKeySequence(Qt::CTRL | Qt::Key_E),
                            &TZeichnungsfenster::MI_ExportierenClick);
    MI_Drucken = befehl("Drucken...", "MI_Drucken", QKeySequence::Print, &TZeichnungsfenster::MI_DruckenClick);
    MI_Kopieren = befehl("Kopieren", "MI_Kopieren", QKeySequence::Copy, &TZeichnungsfenster::MI_KopierenClick);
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
    if (isVisible())
        timer_.start();
}

void TZeichnungsfenster::Aktualisiere()
{
    timer_.stop();
    Sicher([this] {
        lesung_ = lies_();
        hervorhebung_ = stand_.Ergebnis         ? HervorhebungAus(*stand_.Ergebnis, lesung_.G)
                        : !stand_.Fehler.empty() ? FehlerHervorhebung(stand_.Fehler)
                                                 : THervorhebung{};
        Neuzeichnen();

        befunde_ = Statuszeilen(lesung_.Befunde, SichtbareBefunde);
        QStringList alle;
        for (const TStatuszeile& z : Statuszeilen(lesung_.Befunde, lesung_.Befunde.size()))
            alle << Text(z.Text);
        L_Status->setToolTip(alle.join(u'\n'));
        ZeigeBefunde();
    });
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
    try {
        schritt();
    } catch (const std::bad_alloc&) {
        L_Status->setText(Text(ZeichnungOhneSpeicher).toHtmlEscaped());
    }
}
