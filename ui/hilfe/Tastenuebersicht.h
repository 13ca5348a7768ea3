#pragma once

#include "ui/gemeinsam/Tastenpunkt.h"

#include <QList>
#include <QString>

class QMainWindow;
class QWidget;

// The keys of the program's windows, for the handbook's list of them: read
// from the windows' own actions and shortcuts, so the list is what the
// windows do.

struct TTaste {
    // The keys as the menus show them, several joined.
    QString Tasten;
    // The menu path of the command, or the words of a key that is no item.
    QString Befehl;
};

struct TTastengruppe {
    QString Fenster;
    QList<TTaste> Tasten;
};

// Every action of w that has a key: the items of its menus in the menus'
// order, named by their paths, then the actions that stand in no menu, by
// their words; then each shortcut of w by the step panel's words for it,
// each key once.
TTastengruppe Tastengruppe(const QString& fenster, const QWidget& w);

// The keys of the main window, of the drawing window and of the step panel.
// The drawing window's and the panel's are the ones they publish, so the
// list needs neither to be open or made; zeichnung is the drawing window's
// as the main window equips it (TZeichnungsfenster::Tasten).
QList<TTastengruppe> Programmtasten(const QMainWindow& hauptfenster, const QList<TTastenpunkt>& zeichnung);

// The groups as Markdown: a heading and a table for each.
QString Tastentabellen(const QList<TTastengruppe>& gruppen);
