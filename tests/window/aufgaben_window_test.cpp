/*
 * Drives the exercise features of the graph editor through its real window and dialogs and checks
 * what the user would see: lists, question label, status line, PDF pages, clipboard and Moodle
 * XML. Tests on the main window queue answers in a FakeDialogs object, build the form on it,
 * trigger a menu action by its object name and then read back what the fake recorded. Expected
 * values mostly come from calling the same generators, such as Aufgabe, Formular or Fassungen,
 * with the same choice, so these must give equal results for equal input. Other tests build a
 * dialog, the step panel or the line measuring directly, without the main window. The slots share
 * no members, so a test cannot rely on what another one left behind.
 */
#include "FakeDialogs.h"
#include "ZeichnungTestSupport.h"

#include "graph/datei/Graphdatei.h"
#include "graph/aufgaben/Aufgabentexte.h"
#include "graph/aufgaben/Fassung.h"
#include "graph/aufgaben/Arbeitsblatt.h"
#include "graph/konstruktion/Konstruktion.h"
#include "graph/aufgaben/Gegenbeispiel.h"
#include "ui/aufgaben/Arbeitsblattdialog.h"
#include "ui/aufgaben/Arbeitsblattdruck.h"
#include "ui/aufgaben/Zeilenmass.h"
#include "ui/gemeinsam/AnsiText.h"
#include "ui/schritte/Ablaufansicht.h"
#include "ui/aufgaben/Aufgabendialog.h"
#include "ui/aufgaben/Moodledialog.h"
#include "ui/schritte/Uebungsfeld.h"
#include "graph/befehle/Befehle.h"
#include "graph/ueben/Reihenfolge.h"
#include "ui/dokument/Zeichnungsmodell.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPdfWriter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace window;

namespace {

// Looks the label up by its object name on each call, so a test can ask again after every step
// without holding a pointer.
QLabel* Frage()
{
    return Teil<QLabel>("L_Frage");
}

// Acts like a user's choice in the box. Qt emits activated for user input but not for
// setCurrentIndex, so the signal is sent by hand; without it, slots connected to activated would
// not run.
void Waehle(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Gives one string per PDF page, in page order, so that a test can count pages and search each one
// by its index.
QStringList Seiten(const QString& pdf)
{
    return PdfSeiten(pdf);
}

// Finds a child by type and object name. findChild gives null when either does not match, and most
// callers use the result at once, so a renamed widget shows up as a crash here rather than as a
// failed comparison.
template <class T>
T* Kind(QWidget& w, const char* name)
{
    return w.findChild<T*>(QString::fromLatin1(name));
}

// The cells of the key that a pupil fills in.
QStringList Antworten(const TAufgabe& aufgabe)
{
    // Collects in reading order: parts, then rows, then cells. Cells given in advance and cells
    // that are empty in the key are left out. The Moodle test compares this list with the blanks
    // one by one, so the order matters.
    QStringList antworten;
    for (const TFormteil& teil : Formular(aufgabe).Teile)
        for (const auto& zeile : teil.Zeilen)
            for (const TFormzelle& z : zeile)
                if (!z.Vorgegeben && !z.Text.empty())
                    antworten << Text(z.Text);
    return antworten;
}

// The sheet's line breaking as it was: each growing line measured whole.
QStringList WachsendeZeilen(const QFont& font, const QString& text, double breite, QPaintDevice& geraet)
{
    // The metrics are taken for the device, so widths come in its units and not in the screen's.
    // Dividing by dots per inch over 25.4 turns them into millimetres: at 254 dpi mm is 10, and an
    // advance of 50 is 5 mm.
    const QFontMetricsF metrik(font, &geraet);
    const double mm = geraet.logicalDpiX() / 25.4;
    QStringList zeilen;
    QString zeile;
    // Skipping empty parts makes a run of spaces count as one and drops leading and trailing
    // spaces.
    for (const QString& wort : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + u' ' + wort;
        // A line is closed when the next word would push it past the width. The check for an empty
        // line lets a word wider than the width stand alone on its line instead of first putting
        // out an empty one.
        if (!zeile.isEmpty() && metrik.horizontalAdvance(laenger) / mm > breite) {
            zeilen << zeile;
            zeile = wort;
        } else {
            zeile = laenger;
        }
    }
    // After the loop the last line is still open and has to be added. A text without words gives
    // one empty line, so the result has at least one entry.
    if (!zeile.isEmpty() || zeilen.isEmpty())
        zeilen << zeile;
    return zeilen;
}

} // namespace

// Qt Test calls the private slots one after the other as test functions. A failed QVERIFY or
// QCOMPARE returns from the slot, so the checks below it do not run.
class UebungWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theMenuHasTheExercises()
    {
        // The fake is declared before the form that is built on it, so it is destroyed after the
        // form. The other window tests keep this order too.
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        auto* menue = Teil<QMenu>("MI_Uebungen");
        QVERIFY(menue);
        QCOMPARE(menue->title(), Text(Uebungsmenue));
        QStringList eintraege;
        // Name, text and order are compared in one list, so an entry added, moved or renamed fails
        // here. A separator would fail as well, since it would add an entry of a lone space.
        for (const QAction* a : menue->actions())
            eintraege << a->objectName() + u' ' + a->text();
        QCOMPARE(eintraege, (QStringList{"MI_Aufgabe " + Text(Aufgabenbefehl),
                                         "MI_Arbeitsblatt " + Text(Arbeitsblattbefehl),
                                         "MI_Moodle " + Text(Moodlebefehl),
                                         "MI_Reihenfolge " + Text(Reihenfolgebefehl),
                                         "MI_Konstruktion " + Text(Konstruktionsbefehl),
                                         "MI_Gegenbeispiel " + Text(Gegenbeispielbefehl)}));
    }

    // A claim chosen puts the smallest graph found that refutes it into the
    // lists as one step of the history, and says what goes wrong on it.
    void aCounterexampleBecomesTheGraph()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        // The test runs the search itself and expects the window to arrive at the same graph and
        // sentence, so the search has to be repeatable.
        const TGegenbeispiel B = SucheGegenbeispiel(TBehauptung::NaechsterNachbar);
        QVERIFY(B.Gefunden);
        auto* punkt = Teil<QAction>("MI_Gegenbeispiel_0");
        QVERIFY(punkt);
        // The number at the end of the action's name is the claim's index in Behauptungen. The
        // test relies on entry 0 being NaechsterNachbar, the claim searched for above.
        QCOMPARE(punkt->text(), Text(Behauptungen[0].Satz));
        punkt->trigger();
        QCOMPARE(Memos(form), MemoText(B.Listen.Knoten) + u'|' + MemoText(B.Listen.Kanten));
        QCOMPARE(d.messages, QStringList{Text(B.Satz)});
        QVERIFY(Status().contains(Text(B.Satz)));
        // A single undo brings back both default lists, which shows that nodes and edges were
        // replaced in one step and not in two.
        QTest::keyClick(Fenster()[0], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Memos(form), DefaultNodes + u'|' + DefaultEdges);
    }

    // The order typed is checked at once on the graph as it stands, and again
    // when the graph changes while the window is open; one window each time.
    void anOrderTypedIsCheckedAtOnceAndFollowsTheGraph()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        // A has the neighbours B and C, and D hangs on B. After A, B the orders part: going deeper
        // leads to D, while a queue still holds C in front of D.
        SetGraph(form, "A\nB\nC\nD", "AB,1\nAC,1\nBD,1");
        auto* reihenfolge = Teil<QAction>("MI_Reihenfolge");
        QVERIFY(reihenfolge);
        reihenfolge->trigger();
        auto* dialog = Teil<QDialog>("Reihenfolgedialog");
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        auto* feld = Kind<QLineEdit>(*dialog, "E_Reihenfolge");
        auto* antwort = Kind<QLabel>(*dialog, "L_Antwort");
        auto* algorithmus = Kind<QComboBox>(*dialog, "CB_Algorithmus");
        QCOMPARE(antwort->text(), Text(Reihenfolgeleer));
        // With the algorithm set when the dialog opens, the answer argues from B, the last node
        // visited: D is still open there, so C comes too early.
        QTest::keyClicks(feld, QStringLiteral("A B C"));
        QCOMPARE(antwort->text(), Text("Nach A, B kann C nicht kommen: C ist kein Nachbar von B, und B hat noch den "
                                       "unbesuchten Nachbarn D."));
        // The accessible name has to follow the text, so that a screen reader gets the current
        // answer and not an earlier one.
        QCOMPARE(antwort->accessibleName(), antwort->text());
        // The queue takes C after B.
        algorithmus->setCurrentIndex(algorithmus->findText(Text(Befehlsname(TBefehl::BreitensucheMitQueue))));
        // With a queue, A puts in B and C, and B then adds D behind them, so A, B, C, D is an
        // order it can give.
        feld->setText(QStringLiteral("A B C D"));
        QCOMPARE(antwort->text(), Text("Die Reihenfolge A, B, C, D ist möglich."));
        // The graph changes: the answer follows it.
        Memo(form, "M_Kanten")->setPlainText(QStringLiteral("AB,1\nAD,1\nBC,1"));
        Choose(form, "MI_Adjanzenzliste");
        // Now A has the neighbours B and D, and C hangs on B. The queue holds D in front of C, so
        // the text that was possible before fails at C. The check waits because the answer need
        // not have changed as soon as the command returns.
        QTRY_COMPARE(antwort->text(), Text("Nach A, B kann C nicht kommen: C ist kein Nachbar von A (vorn in der "
                                           "Queue), und A hat noch den unbesuchten Nachbarn D."));
        // Triggering the action again while the dialog is open must not make a second one, so the
        // main window has one child of that name.
        reihenfolge->trigger();
        QCOMPARE(Fenster()[0]->findChildren<QDialog*>(QStringLiteral("Reihenfolgedialog")).size(), 1);
    }

    // OK puts the task's lines and places into the lists as one step of the
    // history; its question stands above the picture while they stay.
    void aTaskBecomesTheGraphAndItsQuestionShows()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        // The fields are command, level, seed, start node counted from 1, and whether the current
        // graph is used. Start 3 is therefore C, as the question and the status line name it
        // below.
        const TAufgabenwahl wahl{TBefehl::Dijkstra, TStufe::Leicht, 1, 3, false};
        const TAufgabe aufgabe = Aufgabe(wahl);
        d.aufgabenantworten << wahl;
        Teil<QAction>("MI_Aufgabe")->trigger();
        QCOMPARE(d.aufgabendialoge.size(), 1);
        // The lists held nothing of the user's.
        QVERIFY(d.questions.isEmpty());
        QCOMPARE(Memos(form), MemoText(aufgabe.Listen.Knoten) + u'|' + MemoText(aufgabe.Listen.Kanten));
        // The graph's nodes are counted from 1, so index 1 is the first node. Its place must be
        // the one the task lays down, not one the window worked out for itself.
        QCOMPARE(Bild().Knoten[1].Ort, aufgabe.Orte.Ort(1, aufgabe.Graph.KnotenAnzahl));
        QVERIFY(Frage()->isVisible());
        QCOMPARE(Frage()->text(), Text(aufgabe.Frage));
        QVERIFY(Frage()->text().contains(QStringLiteral("von C aus")));
        QCOMPARE(Frage()->accessibleName(), Text(Fragename));
        QVERIFY(Status().contains(QStringLiteral("Aufgabe: Dijkstra, leicht, Startwert 1, Start C.")));
        // The next time the dialog shows the last choice.
        Teil<QAction>("MI_Aufgabe")->trigger();
        // The fake keeps the choice each dialog was opened with. No answer is queued for this
        // second opening, so it changes nothing in the lists.
        QCOMPARE(d.aufgabendialoge.back(), wahl);

        // Undone, the question goes with the task's lists; redone, it is back.
        QTest::keyClick(Fenster()[0], Qt::Key_Z, Qt::ControlModifier);
        // One undo is enough to reach the default lists, so the second opening of the dialog did
        // not add a step to the history.
        QCOMPARE(Memos(form), DefaultNodes + u'|' + DefaultEdges);
        QVERIFY(!Frage()->isVisible());
        QTest::keyClick(Fenster()[0], Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Frage()->isVisible());
        // A change of the graph is no longer the task.
        Memo(form, "M_Kanten")->appendPlainText(QStringLiteral("AE,1"));
        // The label goes once the window has taken in the edited list, which can happen after
        // appendPlainText returns; hence the waiting check.
        QTRY_VERIFY(!Frage()->isVisible());
    }

    // Practising on the task's graph, its question stays above the picture,
    // outside the panel, which scrolls on a low screen; on another graph it
    // is gone.
    void practiceOnATaskShowsItsQuestion()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        // A breadth-first task with seed 4 and start A. Building it here as well gives the
        // question that the label is compared with.
        const TAufgabenwahl wahl{TBefehl::BreitensucheMitQueue, TStufe::Leicht, 4, 1, false};
        const TAufgabe aufgabe = Aufgabe(wahl);
        d.aufgabenantworten << wahl;
        Teil<QAction>("MI_Aufgabe")->trigger();
        Teil<QAction>("MI_Ueben")->setChecked(true);
        QTRY_VERIFY(Frage()->isVisible());
        QCOMPARE(Frage()->text(), Text(aufgabe.Frage));
        // The label may be visible and still scroll away if it sat inside the scroll area, so its
        // place in the widget tree is checked as well.
        QVERIFY(!Teil<QWidget>("SB_Ablauf")->isAncestorOf(Frage()));
        Teil<QAction>("MI_Ueben")->setChecked(false);
        QTRY_VERIFY(Frage()->isVisible());
        Teil<QAction>("MI_Ueben")->setChecked(true);
        // One more line, here an edge from A to itself, is enough to make the graph another one
        // than the task's.
        Memo(form, "M_Kanten")->appendPlainText(QStringLiteral("AA,1"));
        QTRY_VERIFY(!Frage()->isVisible());
    }

    // A task while practising is practised on at once: its command, from its start.
    void aTaskWhilePractisingStartsItsCommand()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        // Practice is switched on before the task is made. This order is the point of the test:
        // the panel has to change over to the task's command by itself.
        Teil<QAction>("MI_Ueben")->setChecked(true);
        const TAufgabenwahl wahl{TBefehl::Dijkstra, TStufe::Mittel, 12, 2, false};
        d.aufgabenantworten << wahl;
        Teil<QAction>("MI_Aufgabe")->trigger();
        auto* panel = Fenster()[0]->findChild<TAblaufansicht*>();
        QVERIFY(panel);
        QTRY_VERIFY(Frage()->isVisible());
        QCOMPARE(panel->GezeigterBefehl(), std::optional(TBefehl::Dijkstra));
        // The box counts from 0 and the task's start from 1, so start 2, node B, is index 1.
        QCOMPARE(panel->findChild<QComboBox*>(QStringLiteral("CB_Start"))->currentIndex(), 1);
        const TUebung* uebung = panel->findChild<TUebungsfeld*>()->Uebung();
        // An exercise that exists and has a question open shows that practice runs, not just that
        // the panel displays the command.
        QVERIFY(uebung && uebung->Frage());
        QVERIFY(d.errors.isEmpty());
    }

    // A task's start is the step panel's and practice's, whatever start was
    // left from before; the status line names it; the main window's start
    // question keeps its default, and a run from there says it is another.
    void aTaskIsRunAndPractisedFromItsStart()
    {
        // Start 3 differs from the main window's default and start 1 equals it, so the note about
        // a different start has to appear in one round and stay away in the other.
        for (const std::int32_t start : {3, 1}) {
            FakeDialogs d;
            TForm1 form(d);
            Oeffne(form);
            Teil<QAction>("MI_Schritte")->setChecked(true);
            auto* panel = Fenster()[0]->findChild<TAblaufansicht*>();
            // Leaves node 5 chosen in the panel, a start that neither round uses. If the panel
            // kept its old start, the index below would still be 4.
            panel->WaehleBefehl(TBefehl::Dijkstra, 5);
            auto* box = panel->findChild<QComboBox*>(QStringLiteral("CB_Start"));
            QCOMPARE(box->currentIndex(), 4);
            const TAufgabenwahl wahl{TBefehl::Dijkstra, TStufe::Leicht, 1, start, false};
            d.aufgabenantworten << wahl;
            Teil<QAction>("MI_Aufgabe")->trigger();
            // Turns the start number into the node's letter: 3 gives 'A' + 2, which is C, and 1
            // gives A.
            const QString name(QChar(u'A' + start - 1));
            QVERIFY2(Status().contains(QStringLiteral("Start ") + name), qPrintable(Status()));
            Teil<QAction>("MI_Schritte_Dijkstra")->trigger();
            QCOMPARE(box->currentIndex(), start - 1);
            // The panel's run begins at the task's start, so there is no difference to point out.
            QVERIFY(!Teil<QLabel>("L_Startabweichung")->isVisible());
            Teil<QAction>("MI_Ueben")->setChecked(true);
            const TUebung* uebung = panel->findChild<TUebungsfeld*>()->Uebung();
            QVERIFY(uebung);
            QCOMPARE(uebung->Ablauf()->Start(), start);
            QVERIFY(Frage()->isVisible());
            // Practice ends before the main window's command is chosen, so that the panel shows
            // that command's run and not an exercise.
            Teil<QAction>("MI_Ueben")->setChecked(false);

            // The main window's command, cancelled: from its default, node 1.
            Choose(form, "MI_Dijkstra");
            QCOMPARE(d.inputs.size(), 1);
            // The question for the start offers "1" even when the task starts at C. No answer is
            // queued, so the question counts as cancelled and the run takes this default.
            QCOMPARE(d.inputs[0].defaultAnswer, QStringLiteral("1"));
            QCOMPARE(panel->GezeigterBefehl(), std::optional(TBefehl::Dijkstra));
            // The run now starts at node 1. For the task from C the note has to show and name C;
            // for the task from A there is nothing to note.
            QCOMPARE(Teil<QLabel>("L_Startabweichung")->isVisible(), start != 1);
            if (start != 1)
                QVERIFY(Teil<QLabel>("L_Startabweichung")->text().contains(QStringLiteral("von C aus")));
            // A run from another node does not change the task, so the status line goes on naming
            // the task's start.
            QVERIFY2(Status().contains(QStringLiteral("Start ") + name), qPrintable(Status()));
            QVERIFY(d.errors.isEmpty());
        }
    }

    // Lists typed by the user are not replaced without asking. Cancelling the question about
    // saving gives up the whole command: the lists stay as typed and no task question appears.
    void typedListsAreOfferedForSavingFirst()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        SetGraph(form, QStringLiteral("X\nY"), QStringLiteral("XY,4"));
        // A task choice is queued as well, so that it is the cancelled question, and not a lack of
        // an answer, that leaves the lists alone.
        d.aufgabenantworten << TAufgabenwahl{};
        d.saveAnswers << SaveAnswer::Cancel;
        Teil<QAction>("MI_Aufgabe")->trigger();
        QCOMPARE(d.questions, QStringList{Text(AenderungenSichern)});
        QCOMPARE(Memos(form), QStringLiteral("X\nY|XY,4"));
        QVERIFY(!Frage()->isVisible());
    }

    // The dialog is not shown or run; its widgets are changed directly, and both its choice and
    // the previewed question have to follow at once.
    void theTaskDialogShowsTheQuestionOfItsChoice()
    {
        const TAufgabenwahl wahl{TBefehl::Dijkstra, TStufe::Mittel, 12, 2, false};
        TAufgabendialog dialog(wahl, nullptr);
        auto* start = Kind<QComboBox>(dialog, "CB_Start");
        auto* frage = Kind<QLabel>(dialog, "L_Frage");
        QCOMPARE(dialog.Wahl(), wahl);
        // The start box has one entry per node of the task's size, which depends on command and
        // level.
        QCOMPARE(start->count(), Groesse(TBefehl::Dijkstra, TStufe::Mittel).Knoten);
        QVERIFY(start->isEnabled());
        // The preview goes on after the question with the numbers of nodes and edges, so only its
        // beginning is compared.
        QVERIFY(frage->text().startsWith(Text(Aufgabe(wahl).Frage)));

        auto* befehl = Kind<QComboBox>(dialog, "CB_Befehl");
        // The box entries carry the command as data, so the test finds Prim by value and does not
        // depend on the order of the list.
        Waehle(befehl, befehl->findData(static_cast<int>(TBefehl::Prim)));
        QVERIFY(!start->isEnabled());
        // Prim's task takes no start. The choice then reports 1, though the dialog was opened with
        // start 2.
        QCOMPARE(dialog.Wahl().Start, 1);
        QVERIFY(frage->text().startsWith(QStringLiteral("Bestimme mit dem Algorithmus von Prim")));
        auto* startwert = Kind<QSpinBox>(dialog, "SE_Startwert");
        // The test does not foresee the seed this button sets. It takes the new one from the spin
        // box and makes the task again from the dialog's choice to get the numbers the preview
        // must name.
        Kind<QPushButton>(dialog, "PB_Wuerfeln")->click();
        QCOMPARE(dialog.Wahl().Startwert, static_cast<std::uint32_t>(startwert->value()));
        const TAufgabe neu = Aufgabe(dialog.Wahl());
        QVERIFY(frage->text().contains(QStringLiteral("(%1 Knoten, %2 Kanten)")
                                           .arg(neu.Graph.KnotenAnzahl)
                                           .arg(neu.Graph.KantenAnzahl)));
    }

    // Task pages first with the empty forms, then the key's pages filled in;
    // the footer names what makes each task again.
    void aSheetGoesToAPdfFile()
    {
        QTemporaryDir dir;
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        TBlattwahl wahl;
        wahl.Titel = "Übungen 9b";
        wahl.Klasse = "9b";
        wahl.Anzahl = 3;
        wahl.Aufgaben[0] = {TBefehl::Dijkstra, TStufe::Mittel, 5, 1, false};
        wahl.Aufgaben[1] = {TBefehl::BreitensucheMitQueue, TStufe::Schwer, 6, 1, false};
        // The last field asks for the graph in the window instead of a made one, so the seed plays
        // no part and the footer says "eigener Graph" in its place.
        wahl.Aufgaben[2] = {TBefehl::Prim, TStufe::Leicht, 0, 1, true};
        d.blattantworten << wahl;
        // The name is given without an ending, and the file is then looked for as blatt.pdf: the
        // window has to add it.
        d.fileAnswers << dir.filePath(QStringLiteral("blatt"));
        Teil<QAction>("MI_Arbeitsblatt")->trigger();
        QVERIFY2(d.errors.isEmpty(), qPrintable(d.errors.join(u'\n')));
        // The dialog may offer the current graph, by its nodes.
        QCOMPARE(d.blattdialoge.front().Knotennamen, (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
        QCOMPARE(d.fileDialogs.front().FileName, Text(Blattdatei));
        const QString datei = dir.filePath(QStringLiteral("blatt.pdf"));
        QVERIFY(Status().contains(Text(BlattGespeichert(3, datei.toStdString()))));

        const QStringList seiten = Seiten(datei);
        // Three tasks of one page each, then three pages of the key, so task i is on page i and
        // its key on page 3 + i.
        QCOMPARE(seiten.size(), 6);
        const TAufgabe dijkstra = Aufgabe(wahl.Aufgaben[0]);
        const TAufgabe queue = Aufgabe(wahl.Aufgaben[1]);
        const QStringList titel{"Aufgabe 1: Dijkstra", "Aufgabe 2: Breitensuche mit Queue", "Aufgabe 3: Prim"};
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(seiten[i].contains(titel[i]), qPrintable(seiten[i]));
            QVERIFY(seiten[i].contains(QStringLiteral("Name:")) && seiten[i].contains(QStringLiteral("Klasse:")));
            QVERIFY(seiten[i].contains(QStringLiteral("Übungen 9b")));
            QVERIFY(seiten[3 + i].contains(QStringLiteral("Lösung zu ") + titel[i]));
            QVERIFY(seiten[3 + i].contains(QStringLiteral("Übungen 9b – Lösungen")));
            // The footer runs over lines.
            for (const QString& seite : {seiten[i], seiten[3 + i]})
                QVERIFY(seite.simplified().contains(QStringLiteral("1 Dijkstra, mittel, Startwert 5 · 2 Breitensuche mit Queue, "
                                                      "schwer, Startwert 6 · 3 Prim, eigener Graph")));
        }
        // The question is wrapped on the page, so a long stretch of it could contain a line break.
        // Its first 60 characters are enough to recognise it.
        QVERIFY(seiten[0].contains(Text(dijkstra.Frage).left(60)));
        // The task's page has the form's given cells, the key all of them.
        for (const QString& antwort : Antworten(dijkstra)) {
            // Answers with a bracket are distinctive enough to be looked for on the task's page,
            // where they must not stand. A bare letter or number can occur there anyway, in given
            // cells or in the graph, so it is checked on the key's page alone.
            if (antwort.contains(u'('))
                QVERIFY2(!seiten[0].contains(antwort), qPrintable(antwort));
            QVERIFY2(seiten[3].contains(antwort), qPrintable(antwort));
        }
        const TFormular schritte = Formular(queue);
        const TFormteil& ablauf = schritte.Teile[0];
        // The heading breaks in its cell.
        QVERIFY(seiten[4].contains(QStringLiteral("Queue, vorne")));
        // pdftotext joins the names of a container.
        const QString loesung = QString(seiten[4]).remove(u' ');
        // The last cell of each row is compared with the spaces taken out on both sides, because
        // the extracted page text does not keep the spaces between names.
        for (const auto& zeile : ablauf.Zeilen)
            QVERIFY(loesung.contains(Text(zeile.back().Text).remove(u' ')));
        QVERIFY(seiten[5].contains(QStringLiteral("Gesamtgewicht des Spannbaums:")));
    }

    // A form longer than a page goes on on the next, its heading again, and
    // the table's head above its rows.
    void aTaskLongerThanAPageGoesOn()
    {
        QTemporaryDir dir;
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        // Kruskal looks at every edge of a K9 before the one to J, the heaviest.
        QStringList kanten;
        int gewicht = 0;
        // Nine nodes give 9 * 8 / 2 = 36 edges, weighted 1 to 36 in the order made: AB gets 1, AC
        // gets 2 and HI gets 36.
        for (char a = 'A'; a <= 'I'; ++a)
            for (char b = static_cast<char>(a + 1); b <= 'I'; ++b)
                kanten << QStringLiteral("%1%2,%3").arg(QChar(a)).arg(QChar(b)).arg(++gewicht);
        // J hangs on this edge alone, and its weight puts it last. No spanning tree is complete
        // without it, so Kruskal goes through all 37 edges and the table grows longer than a page.
        kanten << QStringLiteral("AJ,100");
        SetGraph(form, QStringLiteral("A\nB\nC\nD\nE\nF\nG\nH\nI\nJ"), kanten.join(u'\n'));
        TBlattwahl wahl;
        wahl.Aufgaben[0] = {TBefehl::Kruskal, TStufe::Leicht, 0, 1, true};
        d.blattantworten << wahl;
        d.fileAnswers << dir.filePath(QStringLiteral("lang.pdf"));
        Teil<QAction>("MI_Arbeitsblatt")->trigger();
        QVERIFY2(d.errors.isEmpty(), qPrintable(d.errors.join(u'\n')));
        const QStringList seiten = Seiten(dir.filePath(QStringLiteral("lang.pdf")));
        // Two pages for the task and two for its key. Pages 1 and 3 are the continuations, and the
        // last edge, AJ, has to reach the very last page.
        QCOMPARE(seiten.size(), 4);
        QVERIFY(seiten[1].contains(QStringLiteral("Aufgabe 1: Kruskal (Fortsetzung)")));
        QVERIFY(seiten[1].contains(QStringLiteral("Gewicht")));
        QVERIFY(seiten[3].contains(QStringLiteral("Lösung zu Aufgabe 1: Kruskal (Fortsetzung)")));
        QVERIFY(seiten[3].contains(QStringLiteral("AJ")));
        QVERIFY(seiten[3].contains(QStringLiteral("Seite 4 von 4")));
    }

    // Versions come one after the other, each with its letter on every page
    // and its own key, the current graph's task renamed too.
    void aSheetInVersionsHoldsEachWithItsKey()
    {
        QTemporaryDir dir;
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        TBlattwahl wahl;
        wahl.Anzahl = 2;
        wahl.Fassungen = 3;
        wahl.Aufgaben[0] = {TBefehl::Kruskal, TStufe::Leicht, 8, 1, false};
        wahl.Aufgaben[1] = {TBefehl::Prim, TStufe::Leicht, 0, 1, true};
        d.blattantworten << wahl;
        d.fileAnswers << dir.filePath(QStringLiteral("fassungen.pdf"));
        Teil<QAction>("MI_Arbeitsblatt")->trigger();
        QVERIFY2(d.errors.isEmpty(), qPrintable(d.errors.join(u'\n')));
        const QStringList seiten = Seiten(dir.filePath(QStringLiteral("fassungen.pdf")));
        // Versions differ in their tasks but must take up equally many pages, since everything
        // below finds a version's pages by dividing by je.
        QCOMPARE(seiten.size() % 3, 0);
        const qsizetype je = seiten.size() / 3;
        // A version of a task hangs on the task alone.
        TArbeitsblatt blatt;
        blatt.Aufgaben = {Aufgabe(wahl.Aufgaben[0])};
        const std::vector<TArbeitsblatt> fassungen = Fassungen(blatt, 3);
        for (qsizetype i = 0; i < seiten.size(); ++i) {
            // Whole division gives the version and the remainder the page within it, as numbering
            // starts again for each version. With je = 4, page index 5 is version B, "Seite 2 von
            // 4".
            const QString fuss = QStringLiteral("Fassung %1 · Aufgaben:").arg(QChar(static_cast<char16_t>(u'A' + i / je)));
            QVERIFY2(seiten[i].contains(fuss), qPrintable(seiten[i]));
            QVERIFY(seiten[i].contains(QStringLiteral("Seite %1 von %2").arg(i % je + 1).arg(je)));
        }
        // Each version's key holds its own Kruskal order.
        for (qsizetype f = 0; f < 3; ++f) {
            // The key takes the second half of a version's pages: with je = 4, version 1 has pages
            // 4 to 7 and its key is on 6 and 7. Their text is joined, so an answer may stand on
            // any of them.
            QString schluessel;
            for (qsizetype i = f * je + je / 2; i < (f + 1) * je; ++i)
                schluessel += seiten[i];
            for (const QString& antwort : Antworten(fassungen[static_cast<std::size_t>(f)].Aufgaben[0]))
                QVERIFY2(schluessel.contains(antwort), qPrintable(antwort));
        }

        TArbeitsblattdialog dialog(wahl, nullptr);
        QCOMPARE(dialog.Wahl().Fassungen, std::size_t{3});
        // A spin box cuts a value above its maximum down to that maximum, so 9 comes back as
        // MaxFassungen.
        Kind<QSpinBox>(dialog, "SE_Fassungen")->setValue(9);
        QCOMPARE(dialog.Wahl().Fassungen, MaxFassungen);
    }

    // Lines reckoned from their words' widths break where the whole line
    // measured broke: at every width, so that some break falls near the
    // edge, in the sheet's type, for the sheets' own texts and for pairs
    // that kern; the second time from what was kept.
    void linesBreakWhereTheGrowingLineBroke()
    {
        // The writer serves as the device to measure on, and what it writes is not looked at. The
        // buffer is declared first so that it outlives the writer.
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        // Sets the writer up as for a real sheet before anything is measured, so that both ways of
        // breaking lines reckon with the same device.
        RichteBlatt(pdf);
        TZeilenmass masse(pdf);
        const TArbeitsblatt blatt =
            Arbeitsblatt({TBefehl::Dijkstra, TBefehl::TSP, TBefehl::Kruskal, TBefehl::FindeEulerkreis}, TStufe::Schwer, 11, 4);
        // Besides real sheet texts, these cover kerning pairs and a possible ligature, runs of
        // spaces, a word too long for narrow lines, a text without words and a single word.
        QStringList texte{Text(Fusszeile(blatt)),
                          QStringLiteral("AV Wa To. LT Yo, AV AVAVAV Te. „Vá“ 7 (B) ∞ ffi VA WA"),
                          QStringLiteral("  zwei  Leerzeichen   zwischen  den Worten "),
                          QStringLiteral("Einwortlangerals-jedeZeilediesesBlattsundnochvielweiterundweiterundweiter kurz"),
                          QString(), QStringLiteral("Allein")};
        for (const TAufgabe& aufgabe : blatt.Aufgaben)
            texte << Text(aufgabe.Frage);
        QList<QFont> schriften;
        // Size in points, bold and italic of each font to be tried.
        for (const auto& [pt, fett, kursiv] : {std::tuple{15.0, true, false}, {10.5, false, false},
                                              {9.5, true, false}, {9.5, false, true}, {7.5, false, false}}) {
            QFont font;
            font.setStyleHint(QFont::SansSerif);
            font.setPointSizeF(pt);
            font.setBold(fett);
            font.setItalic(kursiv);
            schriften << font;
        }
        // The same TZeilenmass object has to serve both rounds, since a new one would have no kept
        // widths to answer the second round from.
        for (int durchgang = 0; durchgang < 2; ++durchgang)
            for (const QFont& font : schriften)
                for (const QString& text : texte)
                    for (double breite = 4; breite <= 180; breite += 0.73) {
                        // Widths run from 4 mm to just under 180 mm in steps of 0.73 mm, 242 for
                        // each font and text. The uneven step brings the limit close to many
                        // different line ends.
                        const QStringList erwartet = WachsendeZeilen(font, text, breite, pdf);
                        const QStringList zeilen = masse.Umbruch(font, text, breite);
                        // The message is built for a mismatch alone, which spares the many good
                        // cases the work. QFAIL then leaves the test at the first difference,
                        // naming size, width and both results.
                        if (zeilen != erwartet)
                            QFAIL(qPrintable(QStringLiteral("%1 pt, %2 mm: „%3“ statt „%4“")
                                                 .arg(font.pointSizeF())
                                                 .arg(breite)
                                                 .arg(zeilen.join(u'|'), erwartet.join(u'|'))));
                    }
    }

    // The same sheet is the same bytes, but for its date, whatever seed the
    // program's hashes got: the PDF's fonts come in one order.
    void aSheetIsTheSameBytesInEveryRun()
    {
        const TArbeitsblatt blatt =
            Arbeitsblatt({TBefehl::Dijkstra, TBefehl::Kruskal, TBefehl::TSP}, TStufe::Mittel, 4, 3);
        // Writes the sheet into memory and returns its bytes. A failed write gives an empty array,
        // which the check on the first result catches, so two failures cannot pass as equal.
        const auto pdf = [&blatt] {
            QBuffer puffer;
            puffer.open(QIODevice::WriteOnly);
            if (!SchreibeArbeitsblattPdf(puffer, blatt))
                return QByteArray();
            QByteArray bytes = puffer.data();
            // Cuts out the entry from its name up to and including the closing bracket, as the
            // time of writing differs between runs. With the entry at 100 and the bracket at 140,
            // 41 bytes go.
            if (const qsizetype datum = bytes.indexOf("/CreationDate ("); datum >= 0)
                bytes.remove(datum, bytes.indexOf(')', datum) + 1 - datum);
            return bytes;
        };
        const QByteArray erstes = pdf();
        QVERIFY(!erstes.isEmpty());
        // As a new start of the program would seed them.
        for (int lauf = 0; lauf < 4; ++lauf) {
            // Hash containers filled from here on may list their entries in another order. The
            // sheet is therefore written again after each reset; comparing bytes kept from before
            // would show nothing.
            QHashSeed::resetRandomGlobalSeed();
            QVERIFY(pdf() == erstes);
        }
    }

    // Floyd's and Warshall's matrices of every pass fit the task's page, on
    // six nodes too, and so do their keys.
    void theMatricesOfAllPassesFitAPage()
    {
        QTemporaryDir dir;
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        TBlattwahl wahl;
        wahl.Anzahl = 2;
        wahl.Aufgaben[0] = {TBefehl::Floyd, TStufe::Schwer, 3, 1, false, true};
        wahl.Aufgaben[1] = {TBefehl::Warshall, TStufe::Schwer, 4, 1, false, true};
        // Makes sure that the case is the one meant: seed 3 has to give a task with six used
        // nodes, or the page check would prove less than its name says. The sixth field of the
        // choice asks for a directed task.
        QCOMPARE(GenutzteKnoten(Aufgabe(wahl.Aufgaben[0]).Graph), 6);
        d.blattantworten << wahl;
        d.fileAnswers << dir.filePath(QStringLiteral("matrizen.pdf"));
        Teil<QAction>("MI_Arbeitsblatt")->trigger();
        QVERIFY2(d.errors.isEmpty(), qPrintable(d.errors.join(u'\n')));
        const QStringList seiten = Seiten(dir.filePath(QStringLiteral("matrizen.pdf")));
        QCOMPARE(seiten.size(), 4);
        QVERIFY(seiten[0].contains(QStringLiteral("Aufgabe 1: Floyd")));
        QVERIFY(seiten[1].contains(QStringLiteral("Aufgabe 2: Warshall")));
        QVERIFY(seiten[2].contains(QStringLiteral("Lösung zu Aufgabe 1: Floyd")));
        QVERIFY(seiten[3].contains(QStringLiteral("Lösung zu Aufgabe 2: Warshall")));
        // A form that runs over gets "Fortsetzung" in the heading of its next page, so the absence
        // of that word shows that each form ended on its own page.
        for (const QString& seite : seiten)
            QVERIFY2(!seite.contains(QStringLiteral("Fortsetzung")), qPrintable(seite));
    }

    // Printing goes through the print dialog and not the file dialog. The fake takes an unset
    // printFile as a cancelled dialog; once a path is set, the pages land there as a PDF that can
    // be read like a saved one.
    void aSheetCanBePrinted()
    {
        QTemporaryDir dir;
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        TBlattwahl wahl;
        wahl.Aufgaben[0] = {TBefehl::TSP, TStufe::Leicht, 3, 1, false};
        wahl.Drucken = true;
        d.blattantworten << wahl;
        // Cancelled in the print dialog: nothing.
        Teil<QAction>("MI_Arbeitsblatt")->trigger();
        // One dialog was asked for, in portrait, and no file name, since this choice prints.
        QCOMPARE(d.printDialogs, QList<QPageLayout::Orientation>{QPageLayout::Portrait});
        QVERIFY(d.fileDialogs.isEmpty());

        d.blattantworten << wahl;
        d.printFile = dir.filePath(QStringLiteral("druck.pdf"));
        Teil<QAction>("MI_Arbeitsblatt")->trigger();
        const QStringList seiten = Seiten(d.printFile);
        // One page for the task and one for its key, as in a saved sheet.
        QCOMPARE(seiten.size(), 2);
        QVERIFY(seiten[0].contains(QStringLiteral("Aufgabe 1: TSP")));
        QVERIFY(seiten[1].contains(QStringLiteral("Länge der Rundreise:")));
        QVERIFY(Status().contains(Text(BlattGedruckt(1))));
    }

    // Rows beyond the count rest; a row of the current graph takes its nodes
    // as starts and needs no seed.
    void theSheetDialogFollowsItsRows()
    {
        TBlattwahl wahl;
        wahl.Knotennamen = {"P", "Q", "R"};
        TArbeitsblattdialog dialog(wahl, nullptr);
        // The default sheet has one task, so the widgets of the second row are off until the count
        // is raised to 2.
        QVERIFY(!Kind<QComboBox>(dialog, "CB_Befehl2")->isEnabled());
        Kind<QSpinBox>(dialog, "SE_Anzahl")->setValue(2);
        auto* befehl = Kind<QComboBox>(dialog, "CB_Befehl2");
        QVERIFY(befehl->isEnabled());
        Waehle(befehl, befehl->findData(static_cast<int>(TBefehl::Dijkstra)));
        auto* graph = Kind<QComboBox>(dialog, "CB_Graph2");
        // The current graph is the last entry, after the levels. It is there because the choice
        // brought node names along.
        QCOMPARE(graph->itemText(graph->count() - 1), Text(AktuellerGraph));
        Waehle(graph, graph->count() - 1);
        QVERIFY(!Kind<QSpinBox>(dialog, "SE_Startwert2")->isEnabled());
        auto* start = Kind<QComboBox>(dialog, "CB_Start2");
        // The starts are now the three names handed in and not the nodes of a made graph, so index
        // 2 is R, reported as start 3.
        QCOMPARE(start->count(), 3);
        QCOMPARE(start->itemText(2), QStringLiteral("R"));
        start->setCurrentIndex(2);
        Kind<QLineEdit>(dialog, "E_Datum")->setText(QStringLiteral("1. März"));
        // This button does two things: it closes the dialog as accepted and marks the choice for
        // printing.
        Kind<QPushButton>(dialog, "PB_Drucken")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const TBlattwahl gewaehlt = dialog.Wahl();
        QVERIFY(gewaehlt.Drucken);
        QCOMPARE(gewaehlt.Anzahl, std::size_t(2));
        QCOMPARE(gewaehlt.Datum, std::string("1. März"));
        // The seed comes back unchanged although its box is off, and choosing the current graph
        // sets the last field to true.
        QCOMPARE(gewaehlt.Aufgaben[1],
                 (TAufgabenwahl{TBefehl::Dijkstra, TStufe::Mittel, wahl.Aufgaben[1].Startwert, 3, true}));
        // Without a current graph there is none to offer.
        TArbeitsblattdialog ohne(TBlattwahl{}, nullptr);
        // Without node names the entry for the current graph is left out, and three remain.
        QCOMPARE(Kind<QComboBox>(ohne, "CB_Graph1")->count(), 3);
    }

    // Ctrl+C copies the step panel's table that has the focus, as text and
    // HTML; elsewhere the picture, as before.
    void ctrlCCopiesTheFocusedTable()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        Teil<QAction>("MI_Schritte")->setChecked(true);
        // Focus and key presses reach a widget reliably when its window is active, and what is
        // copied here depends on the focus.
        QVERIFY(QTest::qWaitForWindowActive(Fenster()[0]));
        auto* algorithmus = Teil<QComboBox>("CB_Algorithmus");
        Waehle(algorithmus, algorithmus->findData(static_cast<int>(TBefehl::Dijkstra)));
        QTest::keyClick(Flaeche(), Qt::Key_End);
        // The panel shows two tables for Dijkstra, and the second holds the passes. The count is
        // checked before the index is used.
        const QList<QTableWidget*> tabellen = Teil("P_Arbeitsstand")->findChildren<QTableWidget*>();
        QCOMPARE(tabellen.size(), 2);
        QTableWidget* durchgaenge = tabellen[1];
        durchgaenge->setFocus();
        QVERIFY(durchgaenge->hasFocus());
        // Cleared first, so that contents from an earlier copy cannot make the checks pass.
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(durchgaenge, QKeySequence::Copy);
        const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
        QVERIFY(daten && daten->hasText() && daten->hasHtml());
        // The text has the table's title, then its head, then the rows, with tabs between the
        // cells. In the start row the start node has 0 and the others ∞.
        const QStringList zeilen = daten->text().split(u'\n');
        QCOMPARE(zeilen.value(0), QStringLiteral("Durchgänge"));
        QCOMPARE(zeilen.value(1), QStringLiteral("Durchgang\tfertig\tA\tB\tC\tD\tE\tF"));
        QCOMPARE(zeilen.value(2), QStringLiteral("Start\t\t0\t∞\t∞\t∞\t∞\t∞"));
        // Title and head make 2, then come the table's rows, and one more part, as split gives
        // after a closing line break.
        QCOMPARE(zeilen.size(), 2 + durchgaenge->rowCount() + 1);
        QVERIFY(daten->html().contains(QStringLiteral("<th>Durchgang</th>")));

        // With the focus on the picture the same copy command must put an image on the clipboard,
        // so the choice follows the focus and not the table used last.
        Flaeche()->setFocus();
        QGuiApplication::clipboard()->clear();
        Teil<QAction>("MI_Kopieren")->trigger();
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
    }

    // "gerichtet" is there for the commands with directed tasks only; a
    // command without them keeps the box's state for the next.
    void theDialogsAskForDirectedTasksWhereTheCommandHasThem()
    {
        TAufgabendialog dialog({TBefehl::TSP, TStufe::Leicht, 3, 1, false}, nullptr);
        auto* gerichtet = Kind<QCheckBox>(dialog, "CB_Gerichtet");
        auto* frage = Kind<QLabel>(dialog, "L_Frage");
        QVERIFY(gerichtet->isEnabled() && !gerichtet->isChecked());
        QVERIFY(!frage->text().startsWith(Text(GerichteteFrage)));
        // A directed task changes the preview in two places: the question begins with another
        // sentence, and the count speaks of arrows instead of edges.
        gerichtet->setChecked(true);
        QVERIFY(dialog.Wahl().Gerichtet);
        QVERIFY(frage->text().startsWith(Text(GerichteteFrage)));
        QVERIFY(frage->text().contains(QStringLiteral(" Pfeile)")));
        auto* befehl = Kind<QComboBox>(dialog, "CB_Befehl");
        Waehle(befehl, befehl->findData(static_cast<int>(TBefehl::Kruskal)));
        QVERIFY(!gerichtet->isEnabled());
        // Kruskal has no directed tasks, so the choice says undirected while the box keeps its
        // tick. Changing to Dijkstra below brings the directed choice back without another click.
        QVERIFY(!dialog.Wahl().Gerichtet);
        QVERIFY(frage->text().startsWith(QStringLiteral("Bestimme mit dem Algorithmus von Kruskal")));
        Waehle(befehl, befehl->findData(static_cast<int>(TBefehl::Dijkstra)));
        QCOMPARE(dialog.Wahl(), (TAufgabenwahl{TBefehl::Dijkstra, TStufe::Leicht, 3, 1, false, true}));

        TBlattwahl wahl;
        wahl.Anzahl = 2;
        wahl.Knotennamen = {"P", "Q"};
        wahl.Aufgaben[0] = {TBefehl::Hamilton, TStufe::Leicht, 4, 1, false, true};
        wahl.Aufgaben[1] = {TBefehl::Prim, TStufe::Leicht, 5, 1, false};
        TArbeitsblattdialog blatt(wahl, nullptr);
        QVERIFY(Kind<QCheckBox>(blatt, "CB_Gerichtet1")->isChecked());
        QVERIFY(!Kind<QCheckBox>(blatt, "CB_Gerichtet2")->isEnabled());
        // Row 3 is off because it lies beyond the count of 2, row 2 because Prim has no directed
        // tasks.
        QVERIFY(!Kind<QCheckBox>(blatt, "CB_Gerichtet3")->isEnabled());
        // Code can tick a box that is off, so the choice has to look at the command as well and
        // not at the tick alone.
        Kind<QCheckBox>(blatt, "CB_Gerichtet2")->setChecked(true);
        QVERIFY(!blatt.Wahl().Aufgaben[1].Gerichtet);
        auto* graph = Kind<QComboBox>(blatt, "CB_Graph1");
        // The current graph brings its own kind, so the box is off and its tick does not count.
        // Going back to a made graph at index 0 makes it count again.
        Waehle(graph, graph->count() - 1);
        QVERIFY(!Kind<QCheckBox>(blatt, "CB_Gerichtet1")->isEnabled());
        QVERIFY(!blatt.Wahl().Aufgaben[0].Gerichtet);
        Waehle(graph, 0);
        QVERIFY(blatt.Wahl().Aufgaben[0].Gerichtet);
    }

    // The spanning trees' run on a directed graph is their one sentence,
    // also while practising; TSP is stepped and practised along the arcs.
    // (The window's lists hold no kind yet, so the panel reads arcs here.)
    void theStepPanelTakesADirectedGraph()
    {
        // A to B, B to C and C to A make a round trip of 1 + 2 + 3 = 6. There is no arc from A to
        // C, so the trip cannot be taken the other way round; a run that ignored directions would
        // not notice.
        TGraph G = MakeGraph("ABC", {"AB,1", "BC,2", "CA,3", "BA,4"});
        G.Gerichtet = true;
        TZeichnungsmodell modell;
        // The panel gets its surroundings as functions: one hands out a copy of the graph, one
        // does nothing, and one runs the work given to it at once, so no event loop is needed. The
        // model is declared first and outlives the panel.
        TAblaufansicht panel(modell, [G] { return G; }, [] {}, [](const std::function<void()>& f) { f(); }, nullptr);
        for (const TBefehl befehl : {TBefehl::Kruskal, TBefehl::Prim, TBefehl::TSP}) {
            panel.WaehleBefehl(befehl);
            QCOMPARE(panel.GezeigterBefehl(), std::optional(befehl));
            bool satz = false;
            for (const QLabel* l : panel.findChildren<QLabel*>())
                satz = satz || l->text().contains(QStringLiteral("ist für ungerichtete Graphen gemacht"));
            // The sentence has to appear for the two spanning tree commands and must not appear
            // for TSP, which is defined on directed graphs.
            QCOMPARE(satz, befehl != TBefehl::TSP);
            // Practice has to get through being switched on, given the graph and switched off for
            // all three commands. Switching it off again lets the next command begin outside
            // practice.
            panel.Uebe(true);
            panel.Folge(G);
            panel.Uebe(false);
        }
    }

    // The pool holds a category per command and a question per seed, each
    // with its picture as a PNG that decodes, and Dijkstra's blanks are the
    // cells of the key of the same seed, in order.
    void aPoolForMoodleHoldsTheTasksWithTheirPictures()
    {
        QTemporaryDir dir;
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        // No answer is queued for this first opening, so the dialog counts as cancelled: it is
        // recorded, but no file name is asked for.
        Teil<QAction>("MI_Moodle")->trigger();
        QCOMPARE(d.moodledialoge.size(), 1);
        QVERIFY(d.fileDialogs.isEmpty());

        // Two commands, first seed 9 and two questions per command, so each command gets the seeds
        // 9 and 10. The file name again has no ending, and the window adds .xml.
        d.moodleantworten << TMoodlewahl{{TBefehl::Dijkstra, TBefehl::TSP}, TStufe::Leicht, 9, 2};
        d.fileAnswers << dir.filePath(QStringLiteral("fragen"));
        Teil<QAction>("MI_Moodle")->trigger();
        QVERIFY2(d.errors.isEmpty(), qPrintable(d.errors.join(u'\n')));
        QCOMPARE(d.moodledialoge.size(), 2);
        QFile datei(dir.filePath(QStringLiteral("fragen.xml")));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&datei);
        QStringList typen, namen;
        QList<QString> texte;
        int bilder = 0;
        // The loop ends at the end of the document or at the first error. Both look alike here, so
        // hasError is asked afterwards.
        while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"question") {
                typen << xml.attributes().value(QStringLiteral("type")).toString();
            } else if (xml.name() == u"name") {
                // The text sits in a child element, so the reader steps into that before reading.
                // The same holds for the question text below.
                xml.readNextStartElement();
                namen << xml.readElementText();
            } else if (xml.name() == u"questiontext") {
                xml.readNextStartElement();
                texte << xml.readElementText();
            } else if (xml.name() == u"file") {
                // The picture stands in the XML as base64. Naming PNG as the format makes the
                // decoding fail for other image data.
                const QImage bild = QImage::fromData(QByteArray::fromBase64(xml.readElementText().toLatin1()), "PNG");
                QVERIFY(!bild.isNull());
                QVERIFY(bild.width() >= 300);
                ++bilder;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Each command begins with an entry of type category, followed by its two questions; the
        // four questions bring one picture each.
        QCOMPARE(typen, (QStringList{"category", "cloze", "cloze", "category", "cloze", "cloze"}));
        QCOMPARE(bilder, 4);
        // Seed 10 is Dijkstra's second question. It is found at index 1 of the names and texts
        // because the category entries add nothing to these lists.
        TAufgabenwahl wahl{TBefehl::Dijkstra, TStufe::Leicht, 10, 1, false};
        QCOMPARE(namen.value(1), Text(Aufgabenkennung(wahl)));
        QStringList erste;
        // Matches the start of a blank and captures its first answer, up to the next ~, } or
        // colon. From {1:SHORTANSWER:=B~=b} it takes B.
        const QRegularExpression luecke(QStringLiteral("\\{1:(?:SHORTANSWER|NUMERICAL):=([^~}:]*)"));
        for (auto m = luecke.globalMatch(texte.value(1)); m.hasNext();)
            erste << m.next().captured(1);
        QCOMPARE(erste, Antworten(Aufgabe(wahl)));
    }

    // The choice handed in comes back complete, but with its commands in the order of the dialog's
    // list, and the dialog can be accepted while at least one command is ticked.
    void theMoodleDialogHandsBackItsChoiceAndWantsACommand()
    {
        // The seeds run upwards from the first, so 48 questions from 2147483600 end at 2147483647,
        // the greatest 32-bit signed number: the choice just fits.
        const TMoodlewahl wahl{{TBefehl::Prim, TBefehl::Kruskal}, TStufe::Schwer, 2147483600, 48};
        TMoodledialog dialog(wahl, nullptr);
        TMoodlewahl zurueck = dialog.Wahl();
        // In the table's order.
        QCOMPARE(zurueck, (TMoodlewahl{{TBefehl::Kruskal, TBefehl::Prim}, TStufe::Schwer, 2147483600, 48}));
        auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QVERIFY(ok->isEnabled());
        auto* liste = Kind<QListWidget>(dialog, "LB_Befehle");
        // With no command ticked there would be nothing to write, so the OK button has to go off.
        for (int i = 0; i < liste->count(); ++i)
            liste->item(i)->setCheckState(Qt::Unchecked);
        QVERIFY(!ok->isEnabled());
        // The last question's seed stays the greatest at most.
        Kind<QSpinBox>(dialog, "SE_Anzahl")->setValue(50);
        // Fifty questions need 49 seeds above the first, so the start moves down from 2147483600
        // to 2147483598, and 2147483598 + 49 is again 2147483647.
        QCOMPARE(Kind<QSpinBox>(dialog, "SE_Startwert")->value(), 2147483598);
    }
};

// Supplies main with the application object that widgets need and runs the slots. The class with
// Q_OBJECT is defined in a .cpp, so the moc output is included after it, where the class is known.
QTEST_MAIN(UebungWindowTest)
#include "aufgaben_window_test.moc"
