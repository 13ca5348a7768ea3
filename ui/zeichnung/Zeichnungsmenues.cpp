// The menus and the tool bar of the drawing window, made from one table, and
// the keys of the window read from the same table.
#include "ui/zeichnung/Zeichnungsfenster.h"

#include "graph/ablauf/Ablauftexte.h"
#include "graph/aufgaben/Aufgabentexte.h"
#include "graph/befehle/Befehle.h"
#include "graph/bild/Folien.h"
#include "graph/bild/Zeichnungstexte.h"
#include "graph/handbuch/Hilfetexte.h"
#include "graph/ueben/Uebentexte.h"
#include "ui/bild/Legendenleiste.h"
#include "ui/gemeinsam/AnsiText.h"
#include "ui/schritte/Ablaufansicht.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <map>

// Each row of this table describes a menu or an item, and the code around it turns the rows into
// widgets. Menues runs in the window's constructor: it walks the table, has Punkt make and connect
// an action for each item, and stores the menus and some actions in the window members that the
// rows point to. The constructor and the later methods use those members, so Menues has to come
// before them. Tasten walks the same table without a window, which keeps the listed keys and the
// working keys alike. The short handlers at the end pass on to Zoome, Teile, the help callback or
// a checkable action.
const std::vector<TZeichnungsfenster::TMenue>& TZeichnungsfenster::Menuetafel()
{
    using T = TZeichnungsfenster;
    using enum TMenuepunkt::TArt;
    // An item without Text: Punkt turns it into a separator, and Tasten passes over it.
    const TMenuepunkt trenner;
    // The picture's own commands: each a key of this window only; the main
    // window's keys for zooming, Ctrl+= where "+" needs Shift.
    static const std::vector<TMenue> tafel{
        {Zeichnungsmenue, "MI_ZeichnungMenue", &T::MI_ZeichnungMenue,
         {{.Text = Exportbefehl, .Name = "MI_Exportieren", .Tasten = {QKeySequence(Qt::CTRL | Qt::Key_E)}, .Art = Befehl,
           .Klick = &T::MI_ExportierenClick, .TippMitTaste = true, .Leiste = 11},
          {.Text = Druckbefehl, .Name = "MI_Drucken", .Tasten = {QKeySequence(QKeySequence::Print)}, .Art = Befehl,
           .Klick = &T::MI_DruckenClick, .TippMitTaste = true, .Leiste = 12},
          {.Text = Folienbefehl, .Name = "MI_AblaufPdf", .Art = Befehl, .Klick = &T::MI_AblaufPdfClick},
          trenner,
          {.Text = Schliessbefehl, .Name = "MI_Schliessen", .Tasten = {QKeySequence(Qt::CTRL | Qt::Key_W)},
           .Klick = &T::MI_SchliessenClick}}},
        {Bearbeitenmenue, "MI_Bearbeiten", &T::MI_Bearbeiten,
         {{.Text = Kopierbefehl, .Name = "MI_Kopieren", .Tasten = {QKeySequence(QKeySequence::Copy)}, .Art = Befehl,
           .Klick = &T::MI_KopierenClick, .TippMitTaste = true, .Leiste = 13},
          {.Text = TikzKopierbefehl, .Name = "MI_KopierenAlsTikz", .Art = Befehl, .Klick = &T::MI_KopierenAlsTikzClick}}},
        {Ansichtmenue, "MI_Ansicht", &T::MI_Ansicht,
         {{.Text = Kreisanordnungsbefehl, .Name = "MI_Kreisanordnung", .Art = Sicher, .Klick = &T::MI_KreisanordnungClick,
           .Leiste = 1},
          {.Text = Anordnungsbefehl, .Name = "MI_Anordnen", .Art = Sicher, .Klick = &T::MI_AnordnenClick, .Leiste = 2},
          trenner,
          {.Text = Vergroesserungsbefehl, .Name = "MI_Vergroessern",
           .Tasten = {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, .Art = Sicher,
           .Klick = &T::MI_VergroessernClick},
          {.Text = Verkleinerungsbefehl, .Name = "MI_Verkleinern", .Tasten = {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
           .Art = Sicher, .Klick = &T::MI_VerkleinernClick},
          {.Text = Originalgroessenbefehl, .Name = "MI_Originalgroesse", .Tasten = {QKeySequence(Qt::CTRL | Qt::Key_0)},
           .Art = Sicher, .Klick = &T::MI_OriginalgroesseClick},
          trenner,
          {.Text = Legendenbefehl, .Name = "MI_Legende", .Schalter = &T::MI_LegendeClick, .An = true},
          {.Text = Ausblendebefehl, .Name = "MI_Ausblenden", .Art = Sicher, .Klick = &T::MI_AusblendenClick,
           .Tipp = Ausblendehilfe, .Leiste = 5},
          trenner,
          {.Text = Praesentationsbefehl, .Name = "MI_Praesentation", .Tasten = {QKeySequence(Qt::Key_F11)},
           .Art = Sicher, .Schalter = &T::MI_PraesentationClick, .Feld = &T::MI_Praesentation},
          {.Text = Praesentationsende, .Name = "MI_PraesentationEnde", .Tasten = {QKeySequence(Qt::Key_Escape)},
           .Klick = &T::MI_PraesentationEndeClick, .Feld = &T::MI_PraesentationEnde}}},
        // The commands that go step by step follow, from the table of commands.
        {Ablaufmenue, "MI_Ablauf", &T::MI_Ablauf,
         {{.Text = SchrittFuerSchritt.Text, .Name = "MI_Schritte", .Art = Sicher, .Schalter = &T::MI_SchritteClick,
           .Feld = &T::MI_Schritte, .Tipp = SchrittFuerSchritt.Hilfe, .Leiste = 3},
          {.Text = Uebenbefehl, .Name = "MI_Ueben", .Tasten = {QKeySequence(Qt::CTRL | Qt::Key_U)}, .Art = Sicher,
           .Schalter = &T::MI_UebenClick, .Feld = &T::MI_Ueben, .Tipp = Uebenschalter.Hilfe, .TippMitTaste = true,
           .Leiste = 4}}},
        {Uebungsmenue, "MI_Uebungen", &T::MI_Uebungen, {}},
        {Hilfemenue, "MI_Hilfe", &T::MI_Hilfe,
         {{.Text = Handbuchbefehl, .Name = "MI_Handbuch", .Tasten = {QKeySequence(QKeySequence::HelpContents)},
           .Klick = &T::MI_HandbuchClick},
          {.Text = Ueberbefehl, .Name = "MI_Ueber", .Klick = &T::MI_UeberClick}}},
    };
    return tafel;
}

void TZeichnungsfenster::Menues(QToolBar& leiste)
{
    // Sorted by the Leiste number, so the tool bar does not depend on the order of the menus: 1
    // and 2 from "Ansicht", 3 and 4 from "Ablauf", then 5 from "Ansicht" again. Two items with the
    // same number would leave just the later one in the bar.
    std::map<int, QAction*> knoepfe;
    for (const TMenue& m : Menuetafel()) {
        QMenu* menue = menuBar()->addMenu(Text(m.Titel));
        menue->setObjectName(QString::fromLatin1(m.Name));
        // Written without a null check, so a row for a menu must name its member. Ablaufpunkte and
        // Befehlsmenues rely on these pointers.
        this->*m.Feld = menue;
        for (const TMenuepunkt& p : m.Punkte)
            if (QAction* a = Punkt(*menue, p); a && p.Leiste)
                knoepfe[p.Leiste] = a;
    }
    // After the loop, because it appends to MI_Ablauf, below the items the table gave that menu.
    Ablaufpunkte();
    // Tool buttons take no focus, so the keyboard reaches each by its key;
    // a tool button drops the dots, and its tip names the key.
    int gruppe = knoepfe.empty() ? 0 : knoepfe.begin()->first / 10;
    for (const auto& [stelle, a] : knoepfe) {
        // The tens are the group: 5 / 10 is 0 and 11 / 10 is 1, so a separator falls between them,
        // while 11, 12 and 13 stay together. As gruppe starts with the first button's group, the
        // bar never begins with a separator.
        if (stelle / 10 != gruppe)
            leiste.addSeparator();
        gruppe = stelle / 10;
        // The same action as in the menu, so checked and enabled states agree in both places
        // without further code.
        leiste.addAction(a);
    }
}

// Returns null for a separator, which is how Menues knows there is nothing to put in the tool bar.
QAction* TZeichnungsfenster::Punkt(QMenu& menue, const TMenuepunkt& p)
{
    if (!p.Text) {
        menue.addSeparator();
        return nullptr;
    }
    QAction* a = menue.addAction(Text(p.Text));
    a->setObjectName(QString::fromLatin1(p.Name));
    a->setShortcuts(p.Tasten);
    // The keys hold also while the menu bar is hidden, as in presentation.
    addAction(a);
    if (p.Feld)
        this->*p.Feld = a;
    if (p.Tipp || p.TippMitTaste) {
        QString tipp = p.Tipp ? Text(p.Tipp) : a->iconText();
        // Of several keys, shortcut() gives the first. An item on Ctrl+U gets " (Ctrl+U)" after
        // its tip, in the platform's spelling.
        if (p.TippMitTaste)
            tipp += QStringLiteral(" (") + a->shortcut().toString(QKeySequence::NativeText) + u')';
        a->setToolTip(tipp);
    }
    // tat refers to locals of the handler that calls this, so whatever runs it, rahmen_ included,
    // must do so before returning and must not keep it for later.
    const auto laufe = [this, art = p.Art](const std::function<void()>& tat) {
        if (art == TMenuepunkt::Befehl)
            rahmen_(this, tat);
        else if (art == TMenuepunkt::Sicher)
            Sicher(tat);
        else
            tat();
    };
    // An item without a Schalter must have a Klick, since the pointer is called unchecked. toggled
    // also fires when code calls setChecked and the state changes. The window depends on that:
    // checking MI_Schritte from code opens the panel through MI_SchritteClick.
    if (const auto schalter = p.Schalter) {
        a->setCheckable(true);
        // Set before the connection is made, so an item that starts checked does not run its
        // handler now. MI_LegendeClick would use P_Legende, which the constructor makes after the
        // menus.
        a->setChecked(p.An);
        connect(a, &QAction::toggled, this, [this, laufe, schalter](bool an) { laufe([&] { (this->*schalter)(an); }); });
    } else {
        connect(a, &QAction::triggered, this, [this, laufe, klick = p.Klick] { laufe([&] { (this->*klick)(); }); });
    }
    return a;
}

void TZeichnungsfenster::Ablaufpunkte()
{
    // Each command that goes step by step, in a submenu titled as its menu
    // in the main window; families that share that menu share the submenu,
    // a separator between them. Choosing one is choosing it in the panel.
    MI_Ablauf->addSeparator();
    QMenu* untermenue = nullptr;
    const TFamilienart* vorige = nullptr;
    for (const TFamilienart& familie : Familien) {
        // The search just tells whether the family has a command that goes step by step; without
        // one it gets no submenu and no separator.
        const auto* erster = std::find_if(std::begin(SchrittweiseBefehle), std::end(SchrittweiseBefehle),
                                          [&](TBefehl b) { return Befehlsart(b).Familie == familie.Familie; });
        if (erster == std::end(SchrittweiseBefehle))
            continue;
        // Compares with the last family that was not skipped, so families sharing a menu must
        // follow one another in Familien, apart from skipped ones. Otherwise a second submenu with
        // the same object name would appear. The submenu keeps the name of the first family in it.
        if (vorige && std::string_view(vorige->Menue) == familie.Menue) {
            untermenue->addSeparator();
        } else {
            untermenue = MI_Ablauf->addMenu(Text(familie.Name));
            // Drops the first three characters of Menue before adding the new prefix: "MI_Abc"
            // would become "MI_Ablauf_Abc".
            untermenue->setObjectName(QStringLiteral("MI_Ablauf_") + QString::fromLatin1(familie.Menue).mid(3));
        }
        vorige = &familie;
        for (const TBefehl befehl : SchrittweiseBefehle) {
            const TBefehlsart& art = Befehlsart(befehl);
            if (art.Familie != familie.Familie)
                continue;
            QAction* a = untermenue->addAction(QString::fromUtf8(art.Name));
            a->setObjectName(QStringLiteral("MI_Schritte_") + QString::fromLatin1(art.Aktion).mid(3));
            connect(a, &QAction::triggered, this, [this, befehl] {
                Sicher([&] {
                    // Opens the panel first, through MI_SchritteClick; if it is already checked,
                    // nothing is toggled and the command is simply chosen in the open panel.
                    MI_Schritte->setChecked(true);
                    Ablaufansicht().WaehleBefehl(befehl);
                });
            });
        }
    }
}

void TZeichnungsfenster::Befehlsmenues(const QList<QMenu*>& menues)
{
    // Made on the first call; a further call adds its menus to the same one. The menus passed in
    // keep their owner, as addMenu does not take them over.
    if (!MI_Befehle) {
        MI_Befehle = new QMenu(Text(Befehlsmenue), this);
        MI_Befehle->setObjectName(QStringLiteral("MI_Befehle"));
        menuBar()->insertMenu(MI_Uebungen->menuAction(), MI_Befehle);
    }
    for (QMenu* m : menues)
        MI_Befehle->addMenu(m);
}

QList<TTastenpunkt> TZeichnungsfenster::Tasten(const QList<TTastenpunkt>& bearbeitung, const QList<TTastenpunkt>& befehle)
{
    QList<TTastenpunkt> tasten;
    for (const TMenue& m : Menuetafel()) {
        // The member pointer identifies the menu. The keys of "Befehle" are listed just before
        // this one because Befehlsmenues inserts the menu there.
        if (m.Feld == &TZeichnungsfenster::MI_Uebungen)
            for (TTastenpunkt p : befehle) {
                // p is a copy, so the caller's list keeps its paths without the menu title in
                // front.
                p.Weg.prepend(Text(Befehlsmenue));
                tasten << p;
            }
        const QString titel = Text(m.Titel);
        // Before the table's own items, matching their place at the head of the menu.
        if (m.Feld == &TZeichnungsfenster::MI_Bearbeiten)
            for (TTastenpunkt p : bearbeitung) {
                p.Weg.prepend(titel);
                tasten << p;
            }
        for (const TMenuepunkt& p : m.Punkte)
            if (p.Text && !p.Tasten.isEmpty())
                tasten << TTastenpunkt{{titel, Text(p.Text)}, p.Tasten};
    }
    return tasten;
}

void TZeichnungsfenster::MI_SchliessenClick()
{
    // Goes through closeEvent, which ends a presentation and remembers the normal size of a
    // maximised window.
    close();
}

void TZeichnungsfenster::MI_VergroessernClick()
{
    Zoome(zoomstufe_ + 1);
}

void TZeichnungsfenster::MI_VerkleinernClick()
{
    // Zoome clamps the step, so at 0 the -1 passed here becomes 0 again; enlarging stops at the
    // last entry of Zoomstufen in the same way.
    Zoome(zoomstufe_ - 1);
}

void TZeichnungsfenster::MI_OriginalgroesseClick()
{
    Zoome(0);
}

void TZeichnungsfenster::MI_PraesentationEndeClick()
{
    // The work is done by MI_PraesentationClick(false), which the toggled signal calls. Nothing
    // happens when the window is not presenting.
    MI_Praesentation->setChecked(false);
}

void TZeichnungsfenster::MI_LegendeClick(bool zeigen)
{
    P_Legende->setVisible(zeigen);
    // Put off to the next turn of the event loop: Teile reads the picture's height, which changes
    // with the key's visibility only once the layout has run.
    QTimer::singleShot(0, this, [this] { Teile(); });
}

void TZeichnungsfenster::MI_HandbuchClick()
{
    // The page is worked out at the moment of the call, so it follows the step panel's present
    // state. Until SetzeHilfe has been given a callback, the item does nothing.
    if (hilfe_)
        hilfe_(Hilfeseite(), this);
}

void TZeichnungsfenster::MI_UeberClick()
{
    if (hilfe_)
        hilfe_(Ueberseite, this);
}
