/*
 * Fills the drawing window's exercise menu and carries out its commands. A triggered item runs its
 * handler inside rahmen_, and the handlers throw on failure instead of reporting it themselves.
 * Those that ask for a choice let the dialog change a copy and keep it as the next proposal only
 * once it is accepted, so cancelling leaves the old one. The results leave through stelle_ and
 * setze_ into the lists, or as a file or print. The worksheet and the construction sheet share
 * datei_, and with it the name last saved.
 */
#include "ui/aufgaben/Aufgabenmenue.h"

#include "graph/modell/Grundtexte.h"
#include "graph/modell/Zeilenlisten.h"
#include "graph/aufgaben/Aufgabentexte.h"
#include "graph/aufgaben/Fassung.h"
#include "rtl/Exceptions.h"
#include "ui/gemeinsam/AnsiText.h"
#include "ui/aufgaben/Arbeitsblattdruck.h"
#include "ui/aufgaben/Aufgabendialog.h"
#include "ui/aufgaben/Reihenfolgedialog.h"
#include "graph/ueben/Reihenfolge.h"
#include "ui/aufgaben/Moodleausgabe.h"
#include "ui/ausgabe/Bildexport.h"
#include "ui/aufgaben/Konstruktionsblatt.h"
#include "ui/aufgaben/Konstruktionsliste.h"
#include "ui/gemeinsam/Dialogs.h"
#include "ui/gemeinsam/FileHistory.h"
#include "ui/dokument/Verlaufsanbindung.h"
#include "ui/zeichnung/Zeichnungsfenster.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>

#include <algorithm>

TAufgabenmenue::TAufgabenmenue(TZeichnungsfenster& fenster, Dialogs& dialogs, const TGraphverlauf& verlauf, Rahmen rahmen,
                     Stelle stelle, Setze setze)
    : QObject(&fenster), fenster_(fenster), dialogs_(dialogs), verlauf_(verlauf), rahmen_(std::move(rahmen)),
      stelle_(std::move(stelle)), setze_(std::move(setze)),
      datei_{QStringLiteral("pdf"), Text(Blattdatei), Text(Blattfilter)},
      moodledatei_{QStringLiteral("xml"), Text(Moodledatei), Text(Moodlefilter)}
{
    // A new seed for each menu object, so that the first proposals differ from one program start
    // to the next.
    aufgabe_.Startwert = static_cast<std::uint32_t>(aufgabenwahl::NeuerStartwert());
    moodle_.Startwert = aufgabe_.Startwert;
    // Each row of the sheet gets a seed of its own, counted on from the first: with 500 the rows
    // have 501, 502 and so on. Equal seeds could give two rows the same task.
    for (std::size_t i = 0; i < blatt_.Aufgaben.size(); ++i)
        blatt_.Aufgaben[i].Startwert = aufgabe_.Startwert + static_cast<std::uint32_t>(i) + 1;
    const auto befehl = [this](const char* text, const char* name, void (TAufgabenmenue::*klick)()) {
        QAction* action = fenster_.Uebungen().addAction(Text(text));
        action->setObjectName(QString::fromLatin1(name));
        // klick is captured by value, since the connection outlives both this helper and the
        // constructor.
        connect(action, &QAction::triggered, this, [this, klick] { rahmen_([this, klick] { (this->*klick)(); }); });
    };
    befehl(Aufgabenbefehl, "MI_Aufgabe", &TAufgabenmenue::MI_AufgabeClick);
    befehl(Arbeitsblattbefehl, "MI_Arbeitsblatt", &TAufgabenmenue::MI_ArbeitsblattClick);
    befehl(Moodlebefehl, "MI_Moodle", &TAufgabenmenue::MI_MoodleClick);
    befehl(Reihenfolgebefehl, "MI_Reihenfolge", &TAufgabenmenue::MI_ReihenfolgeClick);
    befehl(Konstruktionsbefehl, "MI_Konstruktion", &TAufgabenmenue::MI_KonstruktionClick);
    // One item per claim: the choice is the whole question.
    QMenu* gegenbeispiel = fenster_.Uebungen().addMenu(Text(Gegenbeispielbefehl));
    gegenbeispiel->menuAction()->setObjectName(QStringLiteral("MI_Gegenbeispiel"));
    for (const TBehauptungsart& art : Behauptungen) {
        QAction* action = gegenbeispiel->addAction(Text(art.Satz));
        // Copied out of the loop's entry so that the lambda below holds the value itself.
        const TBehauptung behauptung = art.Behauptung;
        action->setObjectName(QStringLiteral("MI_Gegenbeispiel_") + QString::number(static_cast<int>(behauptung)));
        connect(action, &QAction::triggered, this,
                [this, behauptung] { rahmen_([this, behauptung] { Gegenbeispiel(behauptung); }); });
    }
}

void TAufgabenmenue::Gegenbeispiel(TBehauptung behauptung)
{
    const TGegenbeispiel B = SucheGegenbeispiel(behauptung);
    // setze_ may be empty, as it is by default, and is tested before the call. Its false ends the
    // command without a word, since the user kept the graph there. In all other cases, also when
    // nothing was found, the sentence is shown.
    if (B.Gefunden && setze_ && !setze_(B.Listen, B.Satz))
        return;
    dialogs_.Message(&fenster_, Text(B.Satz));
}

void TAufgabenmenue::MI_ReihenfolgeClick()
{
    // The window is the parent and deletes the dialog, so the plain pointer is not freed here.
    if (!reihenfolge_)
        reihenfolge_ = new TReihenfolgedialog(verlauf_, &fenster_);
    // Checked anew at each opening, because the graph may have changed since the last one.
    reihenfolge_->Pruefe();
    reihenfolge_->show();
    reihenfolge_->raise();
    reihenfolge_->activateWindow();
}

// Defined here, where QPrinter is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
TAufgabenmenue::~TAufgabenmenue() = default;

void TAufgabenmenue::MI_AufgabeClick()
{
    TAufgabenwahl wahl = aufgabe_;
    if (!dialogs_.Aufgabe(&fenster_, wahl))
        return;
    // Kept before the task is made, so that a task that fails still leaves its choice for the next
    // dialog.
    aufgabe_ = wahl;
    stelle_(Aufgabe(wahl));
}

void TAufgabenmenue::MI_ArbeitsblattClick()
{
    // Taken once, before the dialog, so that the node names offered and the graph put on the sheet
    // come from the same state.
    const TGraphstand stand = verlauf_.Stand();
    TBlattwahl wahl = blatt_;
    // The current graph is there to choose as long as its lists read.
    wahl.Knotennamen.clear();
    const TListenlesung lesung = LiesListen(stand.Listen);
    // Nodes count from 1. A reading error leaves the list empty, which is how the dialog learns
    // that there is no graph to offer.
    for (std::int32_t i = 1; i <= GenutzteKnoten(lesung.G) && !lesung.HatFehler(); ++i)
        wahl.Knotennamen.push_back(Name(lesung.G.Knoten[i]));
    if (!dialogs_.Arbeitsblatt(&fenster_, wahl))
        return;
    blatt_ = wahl;
    const TArbeitsblatt blatt = Arbeitsblatt(wahl, stand.Listen, stand.Orte);
    const std::vector<TArbeitsblatt> fassungen = Fassungen(blatt, wahl.Fassungen);
    if (wahl.Drucken) {
        if (!drucker_)
            drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        drucker_->setDocName(Text(blatt.Titel));
        // Set before each print dialog, so that it starts from the sheet's page and not from what
        // the kept printer had last.
        RichteBlatt(*drucker_);
        if (!dialogs_.Print(&fenster_, *drucker_))
            return;
        if (!MaleArbeitsblaetter(*drucker_, fassungen))
            throw rtl::Exception(BlattNichtGedruckt);
        fenster_.Melde(BlattGedruckt(blatt.Aufgaben.size()), false);
        return;
    }
    // Where the graph files are, until a sheet has been saved somewhere.
    datei_.InitialDir = FileHistory().Folder();
    if (!dialogs_.SaveFile(&fenster_, datei_))
        return;
    // The suffix is what follows the last dot, in either case of letters: "blatt.PDF" stays,
    // "blatt" becomes "blatt.pdf" and "blatt.v2" becomes "blatt.v2.pdf".
    if (QFileInfo(datei_.FileName).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        datei_.FileName += QStringLiteral(".pdf");
    SpeichereArbeitsblaetter(datei_.FileName, fassungen);
    // Counts the tasks of one version, however many versions the file holds.
    fenster_.Melde(BlattGespeichert(blatt.Aufgaben.size(), datei_.FileName.toStdString()), false);
}

void TAufgabenmenue::MI_MoodleClick()
{
    TMoodlewahl wahl = moodle_;
    if (!dialogs_.Moodle(&fenster_, wahl))
        return;
    moodle_ = wahl;
    // Said before a file name is asked for. The choice is already kept, so level, seed and number
    // need not be entered again.
    if (wahl.Befehle.empty())
        throw rtl::Exception(KeinMoodlebefehl);
    moodledatei_.InitialDir = FileHistory().Folder();
    if (!dialogs_.SaveFile(&fenster_, moodledatei_))
        return;
    if (QFileInfo(moodledatei_.FileName).suffix().compare(QStringLiteral("xml"), Qt::CaseInsensitive) != 0)
        moodledatei_.FileName += QStringLiteral(".xml");
    // The whole pool is made in memory first, so an error in a task or picture comes before the
    // file is touched.
    const std::string xml = MoodleXml(Moodleaufgaben(wahl.Befehle, wahl.Stufe, wahl.Startwert, wahl.Anzahl),
                                      GRAPHEN_VERSION, Moodlepng);
    SchreibeSicher(moodledatei_.FileName, [&xml](QIODevice& ziel) {
        // A short write counts as a failure, or a pool cut off in the middle would pass as saved.
        return ziel.write(xml.data(), static_cast<qint64>(xml.size())) == static_cast<qint64>(xml.size());
    });
    // The number of tasks is the same for each command and capped: 3 commands with 10 each are
    // reported as 30, unless MaxMoodlefragen is below 10.
    fenster_.Melde(MoodleGespeichert(wahl.Befehle.size() * std::min(wahl.Anzahl, MaxMoodlefragen),
                                     moodledatei_.FileName.toStdString()),
                   false);
}

void TAufgabenmenue::MI_KonstruktionClick()
{
    std::vector<TBedingung> wahl = konstruktion_;
    // Accepting without a condition does the same as cancelling: the checklist and the remembered
    // conditions stay.
    if (!dialogs_.Konstruktion(&fenster_, wahl) || wahl.empty())
        return;
    konstruktion_ = wahl;
    // Made and connected once. Connecting at every call would save the sheet several times for one
    // click.
    if (!liste_) {
        liste_ = new TKonstruktionsliste(fenster_);
        connect(liste_, &TKonstruktionsliste::Arbeitsblatt, this,
                [this] { rahmen_([this] { SpeichereKonstruktion(); }); });
    }
    // wahl is moved from here, so it had to be copied into konstruktion_ before.
    liste_->Setze(std::move(wahl));
}

void TAufgabenmenue::SpeichereKonstruktion()
{
    datei_.InitialDir = FileHistory().Folder();
    if (!dialogs_.SaveFile(&fenster_, datei_))
        return;
    if (QFileInfo(datei_.FileName).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        datei_.FileName += QStringLiteral(".pdf");
    // Only the checklist's own signal leads here, so liste_ is set. The conditions are the ones it
    // shows now, made into a sheet with a single task.
    const TKonstruktionsblatt blatt = KonstruktionsblattAus({EigeneKonstruktion(liste_->Bedingungen())}, aufgabe_.Startwert);
    SpeichereKonstruktionsblatt(datei_.FileName, blatt);
    fenster_.Melde(BlattGespeichert(1, datei_.FileName.toStdString()), false);
}
