/*
 * Collects the keys of windows and writes them as Markdown tables for the handbook. Tastengruppe
 * reads a living window: first its menus, then its other actions, then its plain shortcuts.
 * Programmtasten adds two groups built from descriptions, for which no window has to be open.
 * Tastentabellen turns the finished groups into text.
 */
#include "ui/hilfe/Tastenuebersicht.h"

#include "graph/ablauf/Ablauftexte.h"
#include "graph/handbuch/Hilfetexte.h"
#include "graph/bild/Zeichnungstexte.h"
#include "graph/handbuch/Handbuchseiten.h"
#include "ui/schritte/Ablaufansicht.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

QString Ohne(QString text)
{
    // "&&" is a written "&", a lone "&" marks the access key.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    return text.replace(u'\x01', u'&');
}

QString Tasten(const QList<QKeySequence>& folgen)
{
    QStringList tasten;
    for (const QKeySequence& folge : folgen)
        tasten << folge.toString(QKeySequence::NativeText);
    return tasten.join(QString::fromUtf8(Tastentrenner));
}

// Walks down the submenus and puts the path before each name, so an entry in a submenu shows the
// whole way to it. Entries without keys get no row but still count as seen, as the submenus do.
void Menue(const QMenu& menue, const QString& weg, QList<TTaste>& tasten, QList<const QAction*>& gesehen)
{
    for (const QAction* a : menue.actions()) {
        gesehen << a;
        const QString name = weg + QString::fromUtf8(Menuepfeil) + Ohne(a->text());
        if (a->menu())
            Menue(*a->menu(), name, tasten, gesehen);
        else if (!a->shortcuts().isEmpty())
            tasten << TTaste{Tasten(a->shortcuts()), name};
    }
}

// Compares key sequences and not their spelling. A key missing from the table gives an empty text.
QString Schrittwort(const QKeySequence& taste)
{
    for (const TSchritttaste& s : Schritttasten)
        if (QKeySequence(QString::fromLatin1(s.Taste)) == taste)
            return QString::fromUtf8(s.Knopf->Text);
    return {};
}

} // namespace

TTastengruppe Tastengruppe(const QString& fenster, const QWidget& w)
{
    TTastengruppe gruppe{fenster, {}};
    QList<const QAction*> gesehen;
    // menuBar() would create an empty bar in a window that has none, so menuWidget() is asked
    // first; the handbook itself is such a window.
    if (const auto* haupt = qobject_cast<const QMainWindow*>(&w); haupt && haupt->menuWidget())
        for (const QAction* a : haupt->menuBar()->actions())
            if (a->menu()) {
                gesehen << a;
                Menue(*a->menu(), Ohne(a->text()), gruppe.Tasten, gesehen);
            }
    // Menu actions are children too; the list of those seen keeps them from appearing a second
    // time without their path.
    for (const QAction* a : w.findChildren<QAction*>())
        if (!gesehen.contains(a) && !a->shortcuts().isEmpty())
            gruppe.Tasten << TTaste{Tasten(a->shortcuts()), Ohne(a->text())};
    // Several shortcuts of a window may share one key; it gets a single row.
    QList<QKeySequence> tasten;
    for (const QShortcut* s : w.findChildren<QShortcut*>())
        if (!tasten.contains(s->key())) {
            tasten << s->key();
            gruppe.Tasten << TTaste{Tasten({s->key()}), Schrittwort(s->key())};
        }
    return gruppe;
}

QList<TTastengruppe> Programmtasten(const QMainWindow& hauptfenster, const QList<TTastenpunkt>& zeichnung)
{
    TTastengruppe bild{QString::fromUtf8(Zeichnungsfenstertitel), {}};
    for (const TTastenpunkt& p : zeichnung) {
        QStringList weg;
        for (const QString& wort : p.Weg)
            weg << Ohne(wort);
        bild.Tasten << TTaste{Tasten(p.Tasten), weg.join(QString::fromUtf8(Menuepfeil))};
    }
    TTastengruppe schritte{QString::fromUtf8(SchrittFuerSchritt.Text), {}};
    QList<QKeySequence> folgen;
    // A key that occurs more than once among the step sequences is listed once.
    for (const QKeySequence& folge : TAblaufansicht::Schrittfolgen())
        if (!folgen.contains(folge)) {
            folgen << folge;
            schritte.Tasten << TTaste{Tasten({folge}), Schrittwort(folge)};
        }
    return {Tastengruppe(QString::fromUtf8(Hauptfenstername), hauptfenster), bild, schritte};
}

QString Tastentabellen(const QList<TTastengruppe>& gruppen)
{
    const auto md = [](const QString& text) { return QString::fromStdString(Markdowntext(text.toStdString())); };
    QString text;
    for (const TTastengruppe& g : gruppen) {
        text += QStringLiteral("## ") + md(g.Fenster) + QStringLiteral("\n\n| ") + md(QString::fromUtf8(Tastenspalte))
                + QStringLiteral(" | ") + md(QString::fromUtf8(Befehlsspalte)) + QStringLiteral(" |\n| --- | --- |\n");
        for (const TTaste& t : g.Tasten)
            text += QStringLiteral("| ") + md(t.Tasten) + QStringLiteral(" | ") + md(t.Befehl) + QStringLiteral(" |\n");
        // The blank line ends the table, so the next group's heading does not become part of it.
        text += u'\n';
    }
    return text;
}
