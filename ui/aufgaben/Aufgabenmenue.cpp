#include "ui/aufgaben/Aufgabenmenue.h"

#include "graph/modell/Grundtexte.h"
#include "graph/modell/Zeilenlisten.h"
#include "graph/aufgaben/Aufgabentexte.h"
#include "rtl/Exceptions.h"
#include "ui/gemeinsam/AnsiText.h"
#include "ui/aufgaben/Arbeitsblattdruck.h"
#include "ui/aufgaben/Aufgabendialog.h"
#include "ui/aufgaben/Reihenfolgedialog.h"
#include "graph/ueben/Reihenfolge.h"
#include "ui/gemeinsam/Dialogs.h"
#include "ui/gemeinsam/FileHistory.h"
#include "ui/dokument/Verlaufsanbindung.h"
#include "ui/zeichnung/Zeichnungsfenster.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>

TAufgabenmenue::TAufgabenmenue(TZeichnungsfenster& fenster, Dialogs& dialogs, const TGraphverlauf& verlauf, Rahmen rahmen,
                     Stelle stelle, Setze setze)
    : QObject(&fenster), fenster_(fenster), dialogs_(dialogs), verlauf_(verlauf), rahmen_(std::move(rahmen)),
      stelle_(std::move(stelle)), setze_(std::move(setze)), datei_{QStringLiteral("pdf"), Text(Blattdatei), Text(Blattfilter)}
{
    aufgabe_.Startwert = static_cast<std::uint32_t>(aufgabenwahl::NeuerStartwert());
    for (std::size_t i = 0; i < blatt_.Aufgaben.size(); ++i)
        blatt_.Aufgaben[i].Startwert = aufgabe_.Startwert + static_cast<std::uint32_t>(i) + 1;
    const auto befehl = [this](const char* text, const char* name, void (TAufgabenmenue::*klick)()) {
        QAction* action = fenster_.Uebungen().addAction(Text(text));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, klick] { rahmen_([this, klick] { (this->*klick)(); }); });
    };
    befehl(Aufgabenbefehl, "MI_Aufgabe", &TAufgabenmenue::MI_AufgabeClick);
    befehl(Arbeitsblattbefehl, "MI_Arbeitsblatt", &TAufgabenmenue::MI_ArbeitsblattClick);
    befehl(Reihenfolgebefehl, "MI_Reihenfolge", &TAufgabenmenue::MI_ReihenfolgeClick);
    // One item per claim: the choice is the whole question.
    QMenu* gegenbeispiel = fenster_.Uebungen().addMenu(Text(Gegenbeispielbefehl));
    gegenbeispiel->menuAction()->setObjectName(QStringLiteral("MI_Gegenbeispiel"));
    for (const TBehauptungsart& art : Behauptungen) {
        QAction* action = gegenbeispiel->addAction(Text(art.Satz));
        const TBehauptung behauptung = art.Behauptung;
        action->setObjectName(QStringLiteral("MI_Gegenbeispiel_") + QString::number(static_cast<int>(behauptung)));
        connect(action, &QAction::triggered, this,
                [this, behauptung] { rahmen_([this, behauptung] { Gegenbeispiel(behauptung); }); });
    }
}

void TAufgabenmenue::Gegenbeispiel(TBehauptung behauptung)
{
    const TGegenbeispiel B = SucheGegenbeispiel(behauptung);
    if (B.Gefunden && setze_ && !setze_(B.Listen, B.Satz))
        return;
    dialogs_.Message(&fenster_, Text(B.Satz));
}

void TAufgabenmenue::MI_ReihenfolgeClick()
{
    if (!reihenfolge_)
        reihenfolge_ = new TReihenfolgedialog(verlauf_, &fenster_);
    reihenfolge_->Pruefe();
    reihenfolge_->show();
    reihenfolge_->raise();
    reihenfolge_->activateWindow();
}

TAufgabenmenue::~TAufgabenmenue() = default;

void TAufgabenmenue::MI_AufgabeClick()
{
    TAufgabenwahl wahl = aufgabe_;
    if (!dialogs_.Aufgabe(&fenster_, wahl))
        return;
    aufgabe_ = wahl;
    stelle_(Aufgabe(wahl));
}

void TAufgabenmenue::MI_ArbeitsblattClick()
{
    const TGraphstand stand = verlauf_.Stand();
    TBlattwahl wahl = blatt_;
    // The current graph is there to choose as long as its lists read.
    wahl.Knotennamen.clear();
    const TListenlesung lesung = LiesListen(stand.Listen);
    for (std::int32_t i = 1; i <= GenutzteKnoten(lesung.G) && !lesung.HatFehler(); ++i)
        wahl.Knotennamen.push_back(Name(lesung.G.Knoten[i]));
    if (!dialogs_.Arbeitsblatt(&fenster_, wahl))
        return;
    blatt_ = wahl;
    const TArbeitsblatt blatt = Arbeitsblatt(wahl, stand.Listen, stand.Orte);
    if (wahl.Drucken) {
        if (!drucker_)
            drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        drucker_->setDocName(Text(blatt.Titel));
        RichteBlatt(*drucker_);
        if (!dialogs_.Print(&fenster_, *drucker_))
            return;
        if (!MaleArbeitsblatt(*drucker_, blatt))
            throw rtl::Exception(BlattNichtGedruckt);
        fenster_.Melde(BlattGedruckt(blatt.Aufgaben.size()), false);
        return;
    }
    // Where the graph files are, until a sheet has been saved somewhere.
    datei_.InitialDir = FileHistory().Folder();
    if (!dialogs_.SaveFile(&fenster_, datei_))
        return;
    if (QFileInfo(datei_.FileName).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        datei_.FileName += QStringLiteral(".pdf");
    SpeichereArbeitsblatt(datei_.FileName, blatt);
    fenster_.Melde(BlattGespeichert(blatt.Aufgaben.size(), datei_.FileName.toStdString()), false);
}
