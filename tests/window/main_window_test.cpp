/*
 * Drives the main window TForm1 the way a user does and checks what it shows. A test typically
 * builds its own FakeDialogs and form, fills the node and edge lists, triggers a menu action by
 * its object name, and then reads the matrix grid or the messages, errors and details that the
 * fake dialogs recorded. Slots ending in _data feed rows to the slot of the same name. Two tests
 * pass QtDialogs instead and answer the real modal boxes from a timer that has to be set before
 * the action opens the box. One test does without the form and works on TListenquelle and two
 * memos directly.
 */
#include "FakeDialogs.h"
#include "WindowTestSupport.h"

#include "graph/befehle/Befehle.h"
#include "graph/bild/Bearbeitungstexte.h"
#include "ui/dokument/Listenquelle.h"
#include "ui/hauptfenster/QtDialogs.h"
#include "ui/zeichnung/Zeichnungsfenster.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <vector>

using namespace window;

namespace {

// A menu's caption as it reads, without the mark of its access key.
QString Caption(const QAction* menuAction)
{
    // remove() changes its string in place, so it works on a copy and the action keeps its mark.
    // It takes out every ampersand, wherever it stands.
    return QString(menuAction->text()).remove(u'&');
}

// Looks the check box up by object name on each call. findChild gives null when nothing has that
// name, and the tests use the result without a check, so renaming the box breaks them here.
QCheckBox* Gerichtet(TForm1& form)
{
    return form.findChild<QCheckBox*>(QStringLiteral("CB_Gerichtet"));
}

// Sends the shortcut to the edge list as a key press rather than triggering an action, so it
// covers the path of a user whose focus is in that list. Qt::Key_Y in place of the default turns
// the undo into a redo.
void Rueckgaengig(TForm1& form, Qt::Key taste = Qt::Key_Z)
{
    QTest::keyClick(Memo(form, "M_Kanten"), taste, Qt::ControlModifier);
}

// Flattens the whole grid into strings so that one comparison covers it: row 0 and column 0 hold
// the node names, the rest the weights. With 11 columns a row has ten bars, so a row of empty
// cells reads as ten bars and nothing else.
QStringList Grid(TForm1& form)
{
    QStringList rows;
    for (int row = 0; row <= MaxKnoten; ++row) {
        QStringList cells;
        // Cell takes the column first, then the row, the reverse of the way the matrix is usually
        // indexed. Swapping them would go unnoticed in an undirected graph, whose matrix is
        // symmetric.
        for (int column = 0; column <= MaxKnoten; ++column)
            cells << Cell(form, column, row);
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

// Qt Test calls the private slots one by one. There is no init or cleanup slot: state stays apart
// because the forms are locals of their tests. The dialogs are declared before the form so that
// the form, which was handed a reference to them, is destroyed first. The clipboard is shared by
// the process, so tests that use it set or clear it themselves.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The header row and column are empty here too, since nothing writes to the grid before the
    // matrix command has run. After a run the unused headers hold a single blank instead, which
    // tells the two states apart.
    void startsWithTheDefaultGraphAndAnEmptyGrid()
    {
        FakeDialogs d;
        TForm1 form(d);
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Graphen"));
        QCOMPARE(Memo(form, "M_Knoten")->toPlainText(), DefaultNodes);
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), DefaultEdges);
        QCOMPARE(form.findChild<QLabel*>("Label1")->text(), QStringLiteral("Liste der Knoten:"));
        QCOMPARE(form.findChild<QLabel*>("Label2")->text(), QStringLiteral("Liste der Kanten:"));
        for (const QString& row : Grid(form))
            QCOMPARE(row, QStringLiteral("||||||||||"));
    }

    // Positions and sizes in pixels, as x, y, width, height. For the two labels only the corner
    // counts; their width and height are not compared.
    void placesTheControlsAsStored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Label1") << "Label1" << QRect(24, 16, 80, 13);
        QTest::newRow("Label2") << "Label2" << QRect(136, 16, 80, 13);
        QTest::newRow("M_Knoten") << "M_Knoten" << QRect(24, 32, 81, 185);
        QTest::newRow("M_Kanten") << "M_Kanten" << QRect(136, 32, 81, 185);
        QTest::newRow("SG_Matrix") << "SG_Matrix" << QRect(240, 16, 235, 235);
        QTest::newRow("CB_Gerichtet") << "CB_Gerichtet" << QRect(136, 224, 81, 17);
    }

    // Runs once per row and sorts the controls by type: labels are checked for their corner and
    // for room for their text, the others for their exact rectangle.
    void placesTheControlsAsStored()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        FakeDialogs d;
        TForm1 form(d);
        // The rectangles are checked at this one size. theKindsBoxStaysBelowTheEdgeList covers how
        // the check box moves when the window and the list grow.
        form.resize(900, 700);
        const QWidget* control = form.findChild<QWidget*>(name);
        // The cast gives null for a control that is not a label, which leads to the exact
        // comparison below.
        if (auto* label = qobject_cast<const QLabel*>(control)) {
            // A label keeps its place and grows to its text.
            QCOMPARE(label->pos(), geometry.topLeft());
            QVERIFY(label->width() >= label->sizeHint().width());
        } else {
            QCOMPARE(control->geometry(), geometry);
        }
    }

    // Turns the menu bar into one line per menu and compares the lot, so a missing, added, renamed
    // or moved item fails, and the first differing line names the menu.
    void hasTheMenuTreeInOrder()
    {
        FakeDialogs d;
        TForm1 form(d);
        const QStringList expected = {
            "Datei: Neu | Öffnen... | Zuletzt geöffnet | Beispiele | Speichern... | Handbuch | Über Graphen | - | Beenden",
            "Eulerkreis: Prüfe Existenz | Finde Eulerkreis | Finde Eulerweg | Briefträger",
            "Darstellung als...: Adjazenzmatrix | Adjazenzliste | Zeichnung | - | Färben (Greedy) | "
            "Färben (Welsh-Powell) | Chromatische Zahl | - | Warshall",
            "Traversierung: Tiefensuche | Tiefensuche mit Stack | Breitensuche mit Queue | - | Bipartit? | "
            "Zusammenhangskomponenten | - | Topologische Sortierung | Starke Zusammenhangskomponenten",
            "Rundreiseproblem: Hamilton | TSP | - | Nächster Nachbar | Einfügen (entferntester Knoten)",
            "Kürzeste Wege: Dijkstra | - | Kruskal | Prim | - | Floyd",
        };
        QStringList menus;
        for (QAction* menuAction : form.menuBar()->actions()) {
            QStringList items;
            // The item's text is taken as it is, only the menu's caption goes through Caption. An
            // item that got an access key mark would therefore fail here.
            for (QAction* item : menuAction->menu()->actions())
                items << (item->isSeparator() ? QStringLiteral("-") : item->text());
            menus << Caption(menuAction) + QStringLiteral(": ") + items.join(QStringLiteral(" | "));
        }
        QCOMPARE(menus, expected);
        QVERIFY(Item(form, "N1")->isSeparator());
        // Drawn as a line alone: styles put a separator's text beside it.
        QCOMPARE(Item(form, "N1")->text(), QString());
    }

    // The algorithms' items are the rows of the command table: each stands in
    // its family's menu with its words and its key, and every item of those
    // menus but the grid and the drawing is a row. Where families share a
    // menu, a separator stands between them.
    void theMenusAreTheCommandTable()
    {
        // Checks both directions: first from each table row to its menu item, then from the menus
        // back to the table. The first pass alone would miss an item that no row describes.
        FakeDialogs d;
        TForm1 form(d);
        QStringList rows;
        // Filled by the first pass and read by the second: from an action's object name to the
        // family its row belongs to.
        QMap<QString, TFamilie> familyOf;
        for (const TBefehlsart& art : Befehle) {
            familyOf.insert(QString::fromLatin1(art.Aktion), art.Familie);
            QAction* item = Item(form, art.Aktion);
            // The action's name goes into the failure message, as the line number alone would not
            // tell which row of the loop failed.
            QVERIFY2(item, art.Aktion);
            QCOMPARE(Caption(item), QString::fromUtf8(art.Name));
            QCOMPARE(item->shortcut(), QKeySequence(QString::fromLatin1(art.Taste)));
            auto* menu = form.findChild<QMenu*>(QString::fromLatin1(Familienart(art.Familie).Menue));
            QVERIFY2(menu && menu->actions().contains(item), art.Aktion);
            QCOMPARE(Caption(menu->menuAction()), QString::fromUtf8(Familienart(art.Familie).Name));
            rows << QString::fromLatin1(art.Aktion);
        }
        QStringList items;
        QStringList menus;
        for (const TFamilienart& familie : Familien) {
            const QString name = QString::fromLatin1(familie.Menue);
            // Several families may name the same menu. It is walked once, at its first family; a
            // second walk would list its items twice and the final comparison would fail.
            if (menus.contains(name))
                continue;
            menus << name;
            // The family of the last table item seen in this menu, empty at its start, and whether
            // a separator has come since then.
            std::optional<TFamilie> before;
            bool separated = false;
            for (QAction* item : form.findChild<QMenu*>(name)->actions()) {
                // Stays true over items that are skipped below, and is reset only once a table
                // item has been reached. A separator before the grid's or the drawing's item thus
                // still counts for the command after it.
                separated = separated || item->isSeparator();
                if (item->isSeparator() || item->objectName() == QStringLiteral("MI_Adjazenzmatrix") ||
                    item->objectName() == QStringLiteral("MI_Zeichnung"))
                    continue;
                items << item->objectName();
                const auto family = familyOf.find(item->objectName());
                // An item without a row has already gone into the list above, so skipping it here
                // does not hide it: the comparison at the end finds it surplus.
                if (family == familyOf.end())
                    continue;
                // Passes for the first command of a menu, for one of the same family as its
                // predecessor, and for one behind a separator. Commands of families X, X,
                // separator, Y pass; X, X, Y without the separator fails at Y and names it.
                QVERIFY2(!before || *before == *family || separated, qPrintable(item->objectName()));
                before = *family;
                separated = false;
            }
        }
        // The menus need not follow the table's order, so both lists are sorted. Duplicates
        // survive the sorting, so an item that stands twice is still found.
        std::sort(rows.begin(), rows.end());
        std::sort(items.begin(), items.end());
        QCOMPARE(items, rows);
    }

    // Every item that has a key, and only those, as the menus show them.
    void showsTheShortcutsInTheMenus()
    {
        FakeDialogs d;
        TForm1 form(d);
        // Both sides are maps by object name, so the order of the items plays no part. A key on an
        // item not named here fails just like a missing one.
        const QMap<QString, QString> expected = {
            {"MI_Neu", "Ctrl+N"},        {"MI_Oeffnen", "Ctrl+O"},
            {"MI_Speichern", "Ctrl+S"},  {"MI_Beenden", "Ctrl+Q"},
            {"MI_ExistenzEulerkreis", "F2"}, {"MI_FindeEulerkreis", "F3"},
            {"MI_Adjazenzmatrix", "F4"}, {"MI_Adjanzenzliste", "F5"},
            {"MI_Tiefensuche", "F6"},    {"MI_Breitensuche_mit_Queue", "F7"},
            {"MI_Hamilton", "F8"},       {"MI_Dijkstra", "F9"},
            {"MI_Zeichnung", "F12"},     {"MI_Handbuch", "F1"},
        };
        QMap<QString, QString> shown;
        for (QAction* menuAction : form.menuBar()->actions()) {
            // Goes through the items that stand directly in the menus of the bar and does not
            // descend into submenus.
            for (QAction* item : menuAction->menu()->actions()) {
                if (!item->shortcut().isEmpty())
                    shown.insert(item->objectName(), item->shortcut().toString(QKeySequence::PortableText));
            }
        }
        QCOMPARE(shown, expected);
    }

    // Alt with the marked letter opens the menu and types nothing into the list.
    void menusOpenWithAltAndALetter_data()
    {
        // The key travels as an int because that is the column's type; the test casts it back to
        // Qt::Key.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+D") << int(Qt::Key_D) << "Datei";
        QTest::newRow("Alt+E") << int(Qt::Key_E) << "Eulerkreis";
        QTest::newRow("Alt+A") << int(Qt::Key_A) << "Darstellung als...";
        QTest::newRow("Alt+T") << int(Qt::Key_T) << "Traversierung";
        QTest::newRow("Alt+R") << int(Qt::Key_R) << "Rundreiseproblem";
        QTest::newRow("Alt+K") << int(Qt::Key_K) << "Kürzeste Wege";
    }

    // The key press goes to the node list, not to the menu bar, since that is where the focus is
    // while a user types.
    void menusOpenWithAltAndALetter()
    {
        QFETCH(int, key);
        QFETCH(QString, menu);
        FakeDialogs d;
        TForm1 form(d);
        form.show();
        // Shortcuts and access keys reach a window only while it is active, so the test activates
        // it and waits before it presses a key.
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QPlainTextEdit* nodes = Memo(form, "M_Knoten");
        nodes->setFocus();
        QTest::keyClick(nodes, Qt::Key(key), Qt::AltModifier);
        // The menu may open only after further events, hence the retry. The cast turns a popup of
        // another type, or none, into null, so the next line can use the result.
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        QCOMPARE(Caption(qobject_cast<QMenu*>(QApplication::activePopupWidget())->menuAction()), menu);
        QApplication::activePopupWidget()->close();
        // A letter that had slipped through to the focused list would show up here as a changed
        // text.
        QCOMPARE(nodes->toPlainText(), DefaultNodes);
    }

    // Walks the whole round by key presses alone. Each step goes to whatever holds the focus then,
    // so one wrong stop makes the following checks fail as well.
    void tabsFromNodesToEdgesToGrid()
    {
        FakeDialogs d;
        TForm1 form(d);
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        Memo(form, "M_Knoten")->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Memo(form, "M_Knoten")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Memo(form, "M_Kanten")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.findChild<QWidget*>("SG_Matrix"));
        // Tab leaves the grid as it leaves the lists, from any cell.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // From the grid the focus goes round to the node list again; the check box is not a stop
        // on this way.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Memo(form, "M_Knoten")));
        // A text editor can also take Tab as a character. The unchanged text shows that it only
        // moved the focus.
        QCOMPARE(Memo(form, "M_Knoten")->toPlainText(), DefaultNodes);
    }

    void storesTheFileDialogSettings()
    {
        FakeDialogs d;
        TForm1 form(d);
        // The settings that opening and saving have in common are checked in one loop; the filters
        // differ and follow separately.
        for (const TDateiDialog& dialog : {form.OD, form.SD}) {
            QCOMPARE(dialog.DefaultExt, QStringLiteral("txt"));
            QCOMPARE(dialog.FileName, QStringLiteral("*.txt"));
            QCOMPARE(dialog.FilterIndex, 1);
        }
        // Opening offers every format it reads first; saving writes the text file.
        QCOMPARE(form.OD.Filter, QStringLiteral("Graphdateien (*.txt *.gv *.dot *.graphml)|*.txt;*.gv;*.dot;*.graphml|"
                                                "Textdateien|*.txt|(Alle Dateien)|*.*"));
        // A filter is a chain of captions and patterns in turn, divided by bars: three pairs for
        // opening, two for saving. Several patterns within a pair are divided by semicolons.
        QCOMPARE(form.SD.Filter, QStringLiteral("Textdateien|*.txt|(Alle Dateien)|*.*"));
    }

    // Fixes the notation that the later grid tests rely on: the weight where there is an edge, ---
    // where there is none, and 0 on the diagonal of a node without a loop.
    void showsTheAdjacencyMatrixOfTheDefaultGraph()
    {
        FakeDialogs d;
        TForm1 form(d);
        Choose(form, "MI_Adjazenzmatrix");
        QVERIFY(d.errors.isEmpty());
        // Six nodes fill seven rows and columns including the names. Beyond them the headers hold
        // one blank and the cells are empty, so row A ends in four bars and row 7 starts with a
        // blank.
        const QStringList expected = {
            "|A|B|C|D|E|F| | | | ",
            "A|0|1|2|3|4|---||||",
            "B|1|0|6|---|7|---||||",
            "C|2|6|0|---|8|---||||",
            "D|3|---|---|0|---|9||||",
            "E|4|7|8|---|0|10||||",
            "F|---|---|---|9|10|0||||",
            " ||||||||||", " ||||||||||", " ||||||||||", " ||||||||||",
        };
        QCOMPARE(Grid(form), expected);
    }

    // Runs the command on graphs of 6, 3, 0 and 10 nodes in the same form. A smaller graph after a
    // larger one shows whether cells of the previous run are cleared.
    void eachRunOverwritesTheWholeGrid()
    {
        FakeDialogs d;
        TForm1 form(d);
        Choose(form, "MI_Adjazenzmatrix");
        // From six nodes down to three: row 4 held D and its weights before and has to be blank
        // now. The weight -5 also shows that negative numbers are allowed.
        SetGraph(form, "X\nY\nZ\n", "XY,-5\n");
        Choose(form, "MI_Adjazenzmatrix");
        QStringList grid = Grid(form);
        QCOMPARE(grid[0], QStringLiteral("|X|Y|Z| | | | | | | "));
        QCOMPARE(grid[1], QStringLiteral("X|0|-5|---|||||||"));
        QCOMPARE(grid[4], QStringLiteral(" ||||||||||"));

        // An edge whose nodes are not listed is no error here. With no nodes at all the grid is
        // blanked completely.
        SetGraph(form, "", "AB,1");
        Choose(form, "MI_Adjazenzmatrix");
        grid = Grid(form);
        QCOMPARE(grid[0], QStringLiteral("| | | | | | | | | | "));
        QCOMPARE(grid[1], QStringLiteral(" ||||||||||"));

        // Ten nodes use up the grid to its last row and column. The digits are names: 09,1 joins
        // node 0 and node 9, so row 9 starts with the weight 1 and ends with its own 0.
        SetGraph(form, "0\n1\n2\n3\n4\n5\n6\n7\n8\n9", "09,1");
        Choose(form, "MI_Adjazenzmatrix");
        grid = Grid(form);
        QCOMPARE(grid[10], QStringLiteral("9|1|---|---|---|---|---|---|---|---|0"));
        QCOMPARE(Cell(form, 0, 0), QString());
    }

    // Once "Adjazenzmatrix" has filled the grid, it follows the lists after
    // the drawing's pause; lines that do not read grey it, its tooltip names
    // them, and the command itself still refuses them.
    void theGridFollowsTheListsOnceFilled()
    {
        FakeDialogs d;
        TForm1 form(d);
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("SG_Matrix"));
        const QStringList leer = Grid(form);
        SetGraph(form, "X\nY", "XY,3");
        // Twice the delay is ample time for an update that must not come: before its first command
        // the grid stays empty.
        QTest::qWait(2 * TZeichnungsfenster::Verzoegerung);
        QCOMPARE(Grid(form), leer);

        Choose(form, "MI_Adjazenzmatrix");
        QCOMPARE(Grid(form)[1], QStringLiteral("X|0|3||||||||"));
        // Started before the lists change, so the time measured can only be longer than the pause,
        // never shorter. Started afterwards, it could fall short of the delay although the window
        // kept it.
        QElapsedTimer uhr;
        uhr.start();
        SetGraph(form, "X\nY\nZ", "XY,3\nYZ,4");
        // Read straight after the change, the grid still has to show the old graph; the retry
        // below then waits for the new one.
        QCOMPARE(Grid(form)[1], QStringLiteral("X|0|3||||||||"));
        QTRY_COMPARE(Grid(form)[2], QStringLiteral("Y|3|0|4|||||||"));
        QVERIFY(uhr.elapsed() >= TZeichnungsfenster::Verzoegerung);
        // The normal text colour, kept so that the greying and the return from it are compared
        // with what the form really uses and not with a fixed value.
        const QColor schwarz = grid->palette().color(QPalette::Text);
        QVERIFY(grid->toolTip().isEmpty());

        const QStringList gelesen = Grid(form);
        Memo(form, "M_Kanten")->appendPlainText(QStringLiteral("ZX,x"));
        QTRY_VERIFY(!grid->toolTip().isEmpty());
        // The unreadable third line leaves the grid at the two readable ones. By now the tooltip
        // is set, so the update has taken place and this is not just the pause.
        QCOMPARE(Grid(form), gelesen);
        QCOMPARE(grid->toolTip(), QStringLiteral("Die Listen lassen sich so nicht lesen, gezeigt ist der letzte "
                                                 "lesbare Stand:\nZeile 3 der Liste der Kanten: „x“ ist kein gültiges "
                                                 "Gewicht"));
        QCOMPARE(grid->accessibleDescription(), grid->toolTip());
        QVERIFY(grid->palette().color(QPalette::Text) != schwarz);
        Choose(form, "MI_Adjazenzmatrix");
        QCOMPARE(d.errors.size(), 1);
        // The command reports its error before it writes anything, so the grid still shows the
        // last graph that could be read.
        QCOMPARE(Grid(form), gelesen);

        // Replaces all lines, the bad one included. XY is gone and XZ weighs 7, so row X reads 0,
        // ---, 7 and the colour and the tooltip go back to normal.
        Memo(form, "M_Kanten")->setPlainText(QStringLiteral("XZ,7"));
        QTRY_VERIFY(grid->toolTip().isEmpty());
        QCOMPARE(grid->palette().color(QPalette::Text), schwarz);
        QCOMPARE(Grid(form)[1], QStringLiteral("X|0|---|7|||||||"));
    }

    // Below the facts the box names the lines the command left out or read
    // otherwise, in the drawing's words.
    void theBoxSaysWhatWasLeftOut()
    {
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, "A\nB\nC\nD\nE", "AB,1\nAX,1\nBC,2");
        Choose(form, "MI_Tiefensuche");
        QCOMPARE(d.messages.size(), 1);
        QVERIFY2(d.messageDetails[0].endsWith(QStringLiteral("\nZeile 2 der Liste der Kanten: den Knoten „X“ gibt es in "
                                                             "der Liste der Knoten nicht, „Tiefensuche“ lässt die "
                                                             "Kante weg.")),
                 qPrintable(d.messageDetails[0]));
        // Together with the check of the ending above, this fixes the order: facts first, hints
        // last.
        QVERIFY(d.messageDetails[0].startsWith(QStringLiteral("Von A aus nicht erreichbar")));
        // The Euler commands go by names: nothing was left out.
        Choose(form, "MI_ExistenzEulerkreis");
        // The fake dialogs keep adding to their lists, so the details of the second command stand
        // at index 1 and those of the third at index 2.
        QVERIFY(!d.messageDetails[1].contains(QStringLiteral("Zeile 2")));
        // Without facts, the hints alone.
        Choose(form, "MI_Adjanzenzliste");
        QVERIFY(d.messageDetails[2].startsWith(QStringLiteral("Zeile 2 der Liste der Kanten")));
    }

    // One break at the very end does not open a new, empty line. Two of them do, and
    // refusesBadInputWithAMessageAndGoesOn has that as an error.
    void aLineBreakAfterTheLastLineChangesNothing()
    {
        FakeDialogs d;
        TForm1 form(d);
        Choose(form, "MI_Adjazenzmatrix");
        const QStringList before = Grid(form);
        SetGraph(form, DefaultNodes + u'\n', DefaultEdges + u'\n');
        Choose(form, "MI_Adjazenzmatrix");
        QCOMPARE(Grid(form), before);
        QVERIFY(d.errors.isEmpty());
    }

    // Each row gives both lists and the exact error. The rows cover weights that do not read,
    // empty lines, too many lines and characters that the code page lacks.
    void refusesBadInputWithAMessageAndGoesOn_data()
    {
        QTest::addColumn<QString>("nodes");
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("error");
        QTest::newRow("letter as weight") << DefaultNodes << "AB,1\nAC,x" << "'x' is not a valid integer value";
        // Nothing follows the two names, so the weight is the empty text and the message quotes
        // just that.
        QTest::newRow("short edge line") << DefaultNodes << "AB" << "'' is not a valid integer value";
        QTest::newRow("blank after weight") << DefaultNodes << "AB,1 " << "'1 ' is not a valid integer value";
        // Weights are read even when there is no node that the edge could belong to. Compare the
        // empty node list with AB,1 in eachRunOverwritesTheWholeGrid, which is accepted.
        QTest::newRow("no nodes, bad edge") << "" << "AB,z" << "'z' is not a valid integer value";
        QTest::newRow("empty node line") << "A\n\nB" << "AB,1" << "Zeile 2 der Liste der Knoten ist leer.";
        QTest::newRow("empty edge line") << "A" << "\nAB,1" << "Zeile 1 der Liste der Kanten ist leer.";
        QTest::newRow("two line breaks at the end")
            << "A\n\n" << "AB,1" << "Zeile 2 der Liste der Knoten ist leer.";
        QTest::newRow("11 nodes") << "A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\nK" << ""
                                  << "Die Liste der Knoten hat 11 Zeilen, erlaubt sind höchstens 10.";
        // The repeated text ends in a line break, which does not count as a further line: 101
        // repeats are 101 lines, one more than allowed.
        QTest::newRow("101 edges") << "A" << QString("AB,1\n").repeated(101)
                                   << "Die Liste der Kanten hat 101 Zeilen, erlaubt sind höchstens 100.";
        QTest::newRow("character outside the code page")
            << "A\nB\u0101" << "AB,1"
            << "Zeile 2 der Liste der Knoten enthält das Zeichen „\u0101“ (U+0101), das sich nicht als 8-Bit-Zeichen "
               "(Windows-1252) speichern lässt.";
        // The emoji takes two UTF-16 units in a QString. The message has to name it as one
        // character, U+1F600, and not as two halves.
        QTest::newRow("emoji in an edge line")
            << "A" << "AB,1\nAB,2 \U0001F600" << "Zeile 2 der Liste der Kanten enthält das Zeichen „\U0001F600“ "
                                                  "(U+1F600), das sich nicht als 8-Bit-Zeichen (Windows-1252) "
                                                  "speichern lässt.";
    }

    // Takes one bad input through all commands that read the lists, in the same form, so it also
    // shows that a refusal leaves the window fit for the next command.
    void refusesBadInputWithAMessageAndGoesOn()
    {
        QFETCH(QString, nodes);
        QFETCH(QString, edges);
        QFETCH(QString, error);
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, nodes, edges);
        const QStringList before = Grid(form);
        // Every command that reads the memos: the grid and each row of the table.
        std::vector<const char*> items = {"MI_Adjazenzmatrix"};
        // The commands come from the table, so a new row there is tested here without a change to
        // this list.
        for (const TBefehlsart& art : Befehle)
            items.push_back(art.Aktion);
        for (const char* item : items) {
            Choose(form, item);
            QCOMPARE(d.errors.size(), 1);
            // Taking the error out empties the list again, so the count of 1 holds for each
            // command by itself.
            QCOMPARE(d.errors.takeFirst(), error);
        }
        QVERIFY(d.messages.isEmpty());
        // No command asked for anything, such as a node to start from: bad lists are refused
        // before any question.
        QVERIFY(d.inputs.isEmpty());
        QCOMPARE(Grid(form), before);
        QCOMPARE(Memo(form, "M_Knoten")->toPlainText(), nodes);
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), edges);

        // After all the refusals a good graph is accepted. Its loop AA puts the weight 1 on the
        // diagonal, where a node without a loop has 0.
        SetGraph(form, "A", "AA,1");
        Choose(form, "MI_Adjazenzmatrix");
        QVERIFY(d.errors.isEmpty());
        QCOMPARE(Cell(form, 1, 1), QStringLiteral("1"));
    }

    // Below the message: where the error is; once the box is closed, the
    // line it is about is selected in its list.
    void errorsSayWhereAndSelectTheirLine_data()
    {
        QTest::addColumn<QString>("nodes");
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("selected");
        QTest::newRow("blank after a weight")
            << DefaultNodes << "AB,1\nAC,2\nAB,1 \nBC,5"
            << "Zeile 3 der Liste der Kanten: „AB,1 “ – das Gewicht muss eine ganze Zahl sein, ohne Leerzeichen danach."
            << "M_Kanten" << 3 << "AB,1 ";
        QTest::newRow("letter as weight") << DefaultNodes << "AB,x"
                                          << "Zeile 1 der Liste der Kanten: „AB,x“ – das Gewicht muss eine ganze Zahl "
                                             "sein, „x“ ist keine Ziffer."
                                          << "M_Kanten" << 1 << "AB,x";
        QTest::newRow("empty node line")
            << "A\n\nB" << "AB,1"
            << "Jede Zeile der Liste der Knoten nennt mit ihrem ersten Zeichen einen Knoten; eine leere Zeile nennt "
               "keinen."
            << "M_Knoten" << 2 << "";
        QTest::newRow("11 nodes") << "A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\nK" << ""
                                  << "Zeile 11 und die Zeilen danach haben im Graphen keinen Platz mehr."
                                  << "M_Knoten" << 11 << "K";
        QTest::newRow("character outside the code page")
            << "A\nB\u0101" << "AB,1" << "" << "M_Knoten" << 2 << QStringLiteral("B\u0101");
        // The memo's lines, not its paragraphs.
        QTest::newRow("line separator") << "A" << QStringLiteral("AB,1\u2028AB,y") << QStringLiteral(
                                               "Zeile 2 der Liste der Kanten: „AB,y“ – das Gewicht muss eine ganze "
                                               "Zahl sein, „y“ ist keine Ziffer.")
                                        << "M_Kanten" << 2 << "AB,y";
    }

    // Looks at what happens after the box is closed: which list has the focus, which text is
    // selected and in which line it stands.
    void errorsSayWhereAndSelectTheirLine()
    {
        QFETCH(QString, nodes);
        QFETCH(QString, edges);
        QFETCH(QString, details);
        QFETCH(QString, memo);
        QFETCH(int, line);
        QFETCH(QString, selected);
        FakeDialogs d;
        TForm1 form(d);
        // A focus widget exists only in an active window, so the form has to be shown and
        // activated before the command runs.
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        SetGraph(form, nodes, edges);
        const QString before = Memos(form);
        // One command stands for the others here; refusesBadInputWithAMessageAndGoesOn runs the
        // whole table.
        Choose(form, "MI_Tiefensuche");
        QCOMPARE(d.errorDetails, QStringList{details});
        QPlainTextEdit* target = Memo(form, memo.toLatin1().constData());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(target));
        QCOMPARE(target->textCursor().selectedText(), selected);
        // The line as the user counts lines: plain text turns line separators
        // into line breaks, one position each.
        const int start = target->textCursor().selectionStart();
        QCOMPARE(target->toPlainText().left(start).count(u'\n') + 1, line);
        // Selecting the line must not change a character in either list.
        QCOMPARE(Memos(form), before);
    }

    // Each result's facts stand below its text; the text itself is unchanged.
    void showsTheFactsBelowTheResult_data()
    {
        QTest::addColumn<QString>("nodes");
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("facts");
        // CB is a second edge between B and C and counts for itself: A has degree 2, B and C have
        // 3 each. Exactly two odd nodes rule out the circuit but leave a path from one to the
        // other.
        QTest::newRow("odd degrees") << "A\nB\nC" << "AB,1\nBC,1\nCA,1\nCB,1" << "MI_ExistenzEulerkreis"
                                     << "Nein, es gibt keinen Eulerkreis!"
                                     << "Ungeraden Grad haben: B (3), C (3).\nEs gibt aber einen Eulerweg von B nach C.";
        // The length is the sum along the tour in the default graph: 1 + 6 + 8 + 10 + 9 + 3 = 37,
        // the last 3 being the way back from D to A.
        QTest::newRow("TSP") << DefaultNodes << DefaultEdges << "MI_TSP" << "AB-BC-CE-EF-FD-DA-"
                             << "Gesamtlänge der Rundreise: 37.";
        // From A the search reaches only B. It then starts again at C, so the result names edges
        // of both parts while the facts tell that they are separate.
        QTest::newRow("two parts") << "A\nB\nC\nD" << "AB,1\nCD,1" << "MI_Breitensuche_mit_Queue" << "AB, CD, "
                                   << "Von A aus nicht erreichbar: C, D.\nDer Graph zerfällt in 2 Teile.";
        // With two nodes the tour uses the one edge there and back, hence 3 + 3 = 6.
        QTest::newRow("names outside ASCII") << QStringLiteral("Ä\n€") << QStringLiteral("Ä€,3") << "MI_Hamilton"
                                             << QStringLiteral("Ä€-€Ä-")
                                             << QStringLiteral("Gesamtlänge des Hamiltonkreises: 6.");
        // This command has no facts to add; its details are then an empty string, not a missing
        // entry.
        QTest::newRow("adjacency list") << "A\nB" << "AB,1" << "MI_Adjanzenzliste" << "A: B (1)\nB: A (1)" << "";
    }

    void showsTheFactsBelowTheResult()
    {
        QFETCH(QString, nodes);
        QFETCH(QString, edges);
        QFETCH(QString, item);
        QFETCH(QString, text);
        QFETCH(QString, facts);
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, nodes, edges);
        Choose(form, item.toLatin1().constData());
        // Compared as a list and before the results, so that an unexpected error fails here and
        // shows its text.
        QCOMPARE(d.errors, QStringList());
        QCOMPARE(d.messages, QStringList{text});
        QCOMPARE(d.messageDetails, QStringList{facts});
    }

    // The other tests put whole texts into the lists; this one types, so the command has to read
    // what is in the editor at that moment.
    void readsWhatTheUserTyped()
    {
        FakeDialogs d;
        TForm1 form(d);
        QPlainTextEdit* edges = Memo(form, "M_Kanten");
        // Typing goes in at the cursor, so it is moved behind the last line first.
        edges->moveCursor(QTextCursor::End);
        QTest::keyClick(edges, Qt::Key_Return);
        QTest::keyClicks(edges, "FA,0");
        Choose(form, "MI_Adjazenzmatrix");
        // Column 1 is A and row 6 is F. An edge of weight 0 shows as 0 and so differs from ---,
        // which stood here for no edge.
        QCOMPARE(Cell(form, 1, 6), QStringLiteral("0"));
        // The cursor is still at the end, so the line becomes FA,0x. The message quotes the whole
        // weight, not only the letter that is wrong.
        QTest::keyClicks(edges, "x");
        Choose(form, "MI_Adjazenzmatrix");
        QCOMPARE(d.errors, QStringList{QStringLiteral("'0x' is not a valid integer value")});
    }

    // A paste or a drop that would bring a list far beyond what a graph can
    // use is refused and leaves the list and its history as they were; one
    // up to the limit goes in and is undone as one step, and typing is never
    // refused.
    void refusesAPasteFarBeyondWhatAListCanUse()
    {
        FakeDialogs d;
        TForm1 form(d);
        QPlainTextEdit* nodes = Memo(form, "M_Knoten");
        QPlainTextEdit* edges = Memo(form, "M_Kanten");
        QAction* undo = Item(form, "MI_Rueckgaengig");
        // Joins n copies by line breaks, with none at the end, so the text has exactly n lines.
        const auto lines = [](int n, const char* line) { return QStringList(n, QString::fromLatin1(line)).join(u'\n'); };

        // Ten lines and 991 more.
        edges->moveCursor(QTextCursor::End);
        // The leading break ends the tenth line, so the pasted lines come after it and do not
        // lengthen it: 10 + 991 = 1001, one beyond the limit.
        QApplication::clipboard()->setText(u'\n' + lines(991, "AB,1"));
        edges->paste();
        QCOMPARE(edges->toPlainText(), DefaultEdges);
        QCOMPARE(d.errors, QStringList{QStringLiteral("Der eingefügte Text ist zu lang für die Liste der Kanten: Sie "
                                                      "hätte danach 1001 Zeilen, beim Einfügen sind höchstens 1000 "
                                                      "erlaubt.")});
        QVERIFY(d.errorDetails[0].startsWith(QStringLiteral("Ein Graph hat höchstens 100 Kanten;")));
        // A refused paste leaves no step behind, so there is nothing that undo could take back.
        QVERIFY(!undo->isEnabled());

        // Dropped onto the nodes: six lines and 95 more.
        QMimeData gezogen;
        // The node list has a smaller limit of its own; 6 + 95 = 101 lines are refused and the
        // message names that list.
        gezogen.setText(u'\n' + lines(95, "G"));
        // The events go to the viewport, as that is the widget in which a scroll area receives
        // drags. The entering comes before the drop, as it does with a real mouse.
        QDragEnterEvent ziehen(QPoint(5, 5), Qt::CopyAction, &gezogen, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(nodes->viewport(), &ziehen);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &gezogen, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(nodes->viewport(), &drop);
        QCOMPARE(nodes->toPlainText(), DefaultNodes);
        QCOMPARE(d.errors.size(), 2);
        QVERIFY(d.errors[1].contains(QStringLiteral("Liste der Knoten: Sie hätte danach 101 Zeilen")));
        // The drop tells of a change that is none; once typing would be taken
        // in, there is still nothing to undo.
        QTest::qWait(TZeichnungsfenster::Verzoegerung + 50);
        QVERIFY(!undo->isEnabled());

        // In place of all ten lines, a thousand go in, undone in one step.
        edges->selectAll();
        // What counts is the length afterwards: the ten selected lines are replaced, so exactly
        // 1000 remain, which is still allowed.
        QApplication::clipboard()->setText(lines(1000, "AB,1"));
        edges->paste();
        QCOMPARE(edges->blockCount(), 1000);
        QVERIFY(undo->isEnabled());
        // A single undo has to bring back the ten old lines. If the removal and the insertion were
        // two steps, the list would be empty here.
        undo->trigger();
        QCOMPARE(Memos(form), DefaultNodes + u'|' + DefaultEdges);
        QVERIFY(!undo->isEnabled());

        // Typed, a list grows beyond any limit.
        edges->setPlainText(lines(1000, "AB,1"));
        edges->moveCursor(QTextCursor::End);
        QTest::keyClick(edges, Qt::Key_Return);
        QTest::keyClicks(edges, "AB,2");
        QCOMPARE(edges->blockCount(), 1001);
        QCOMPARE(d.errors.size(), 2);
    }

    // Only the first character of a node's line is its name, so Äpfel is the node Ä. The euro sign
    // lies outside Latin-1 but within Windows-1252, so it shows which of the two is used.
    void takesNodeNamesFromTheCodePage()
    {
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, "Äpfel\n€", "Ä€,3");
        Choose(form, "MI_Adjanzenzliste");
        QCOMPARE(d.messages, QStringList{QStringLiteral("Ä: € (3)\n€: Ä (3)")});
    }

    // The neighbours come with the weights of their edges. F is missing in the first line, as the
    // default graph has no edge AF; the six lines are one for each node.
    void showsTheAdjacencyList()
    {
        FakeDialogs d;
        TForm1 form(d);
        Choose(form, "MI_Adjanzenzliste");
        QCOMPARE(d.messages.size(), 1);
        QCOMPARE(d.messages[0].split(u'\n').first(), QStringLiteral("A: B (1), C (2), D (3), E (4)"));
        QCOMPARE(d.messages[0].split(u'\n').size(), 6);
    }

    // Sends a graph from the lists and back, which leaves them in the plain form: one character
    // for a node, two names, a comma and a decimal weight for an edge.
    void writesAGraphBackIntoTheMemos()
    {
        FakeDialogs d;
        TForm1 form(d);
        // Spellings that are read but not written: a node with a longer word, a semicolon and a
        // blank before the weight, and $10, which is hexadecimal for 16.
        SetGraph(form, "Anton\nB", "AB; -7\nBA,$10");
        form.GraphInMemos(form.GraphAusMemos());
        QCOMPARE(Memo(form, "M_Knoten")->toPlainText(), QStringLiteral("A\nB"));
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), QStringLiteral("AB,-7\nBA,16"));
        // An empty graph has to clear both lists and not leave the previous lines standing.
        form.GraphInMemos(TGraph{});
        QCOMPARE(Memo(form, "M_Knoten")->toPlainText(), QString());
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), QString());
    }

    // The box below the edge list stays below it as the window and its
    // content grow.
    void theKindsBoxStaysBelowTheEdgeList()
    {
        FakeDialogs d;
        TForm1 form(d);
        form.show();
        const QWidget* kanten = Memo(form, "M_Kanten");
        // The sizes grow from step to step in one form, so the layout has to follow each change
        // and not only start out right.
        for (const QSize groesse : {QSize(900, 700), QSize(1366, 740), QSize(1920, 1050)}) {
            form.resize(groesse);
            // A window on the screen may take its new size later, so the positions are read only
            // after it has arrived.
            QTRY_COMPARE(form.size(), groesse);
            QCOMPARE(Gerichtet(form)->x(), kanten->x());
            // The distance comes from the stored places: the list starts at 32 and is 185 high, so
            // its last pixel row is 32 + 185 - 1 = 216, and the box starts at 224. The gap of 8
            // has to hold at each size.
            QCOMPARE(Gerichtet(form)->y() - kanten->geometry().bottom(), 224 - 216);
            // A list that took all the new height would push the box out of the window with its
            // gap intact; this catches that.
            QVERIFY2(Gerichtet(form)->geometry().bottom() < form.centralWidget()->height(),
                     qPrintable(QStringLiteral("%1 %2").arg(Gerichtet(form)->geometry().bottom()).arg(form.centralWidget()->height())));
        }
    }

    // The box switches the kind as one step of the history and changes no
    // line; undo and redo bring each kind back and the box shows it.
    void theKindsBoxIsOneStepOfTheHistory()
    {
        // Clicks the box and undoes with the keys, then checks three things that must agree: the
        // box, the graph read from the lists, and the lists' text.
        FakeDialogs d;
        TForm1 form(d);
        QCOMPARE(Gerichtet(form)->text(), QString::fromUtf8(Gerichtetschalter));
        QVERIFY(!Gerichtet(form)->isChecked());
        const QString memos = Memos(form);
        Gerichtet(form)->click();
        QVERIFY(form.GraphAusMemos().Gerichtet);
        QCOMPARE(Memos(form), memos);
        // Builds the expected graph from the default lines and sets only its kind. Comparing whole
        // graphs shows that the switch touched neither nodes nor edges.
        QVERIFY(form.GraphAusMemos() == [&] {
            TGraph G = GraphAusListen(Zeilen(DefaultNodeLines), Zeilen(DefaultEdgeLines));
            G.Gerichtet = true;
            return G;
        }());
        Rueckgaengig(form);
        QVERIFY(!Gerichtet(form)->isChecked());
        QVERIFY(!form.GraphAusMemos().Gerichtet);
        // With Y the helper redoes, so the switch comes back without a click on the box.
        Rueckgaengig(form, Qt::Key_Y);
        QVERIFY(Gerichtet(form)->isChecked());
        QVERIFY(form.GraphAusMemos().Gerichtet);

        // Typing just before the switch is a step of its own.
        QPlainTextEdit* kanten = Memo(form, "M_Kanten");
        // The graph is directed at this point. The new line comes first, then the click that makes
        // it undirected, so the history should hold two steps.
        kanten->moveCursor(QTextCursor::End);
        QTest::keyClick(kanten, Qt::Key_Return);
        QTest::keyClicks(kanten, QStringLiteral("AF,2"));
        Gerichtet(form)->click();
        QVERIFY(!form.GraphAusMemos().Gerichtet);
        // The first undo takes back the switch alone: directed again, with the typed line still
        // there.
        Rueckgaengig(form);
        QVERIFY(Gerichtet(form)->isChecked());
        QCOMPARE(kanten->toPlainText(), DefaultEdges + QStringLiteral("\nAF,2"));
        // The second undo removes the typed line and its line break together and leaves the kind
        // alone.
        Rueckgaengig(form);
        QVERIFY(Gerichtet(form)->isChecked());
        QCOMPARE(kanten->toPlainText(), DefaultEdges);
        // The switch counts as a change to save.
        Choose(form, "MI_Neu");
        // The text equals the default lists again, so only the kind can have caused the question.
        QCOMPARE(d.questions.size(), 1);
        QVERIFY(!Gerichtet(form)->isChecked());
        QVERIFY(d.errors.isEmpty());
    }

    // A graph that comes in whole brings its kind, and the box shows it;
    // "Neu" is undirected again.
    void aGraphThatComesInShowsItsKind()
    {
        // Here the kind comes with a graph from GraphInMemos and not from a click, so the box has
        // to follow the graph and not the other way round.
        FakeDialogs d;
        TForm1 form(d);
        TGraph G = form.GraphAusMemos();
        G.Gerichtet = true;
        form.GraphInMemos(G);
        QVERIFY(Gerichtet(form)->isChecked());
        QVERIFY(form.GraphAusMemos().Gerichtet);
        // Laid down in advance: the new graph is an unsaved change, so the next command will ask,
        // and the fake dialogs need an answer ready by then.
        d.saveAnswers << SaveAnswer::Discard;
        Choose(form, "MI_Neu");
        QVERIFY(!Gerichtet(form)->isChecked());
        QVERIFY(!form.GraphAusMemos().Gerichtet);
    }

    // The rows are the arcs' starts, the columns their ends; an undirected
    // graph's grid reads the same both ways, and says nothing of it.
    void theGridReadsFromDownTheSideToAcrossTheTop()
    {
        FakeDialogs d;
        TForm1 form(d);
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("SG_Matrix"));
        QCOMPARE(grid->accessibleName(), QString::fromUtf8(Matrixname));
        // AB and CA are arcs without a counterpart, which makes the direction visible; BB is a
        // loop, which reads the same both ways.
        SetGraph(form, "A\nB\nC", "AB,3\nCA,5\nBB,7");
        Gerichtet(form)->click();
        Choose(form, "MI_Adjazenzmatrix");
        const QStringList gerichtet = {
            "|A|B|C| | | | | | | ", "A|0|3|---|||||||", "B|---|7|---|||||||", "C|5|---|0|||||||",
        };
        QCOMPARE(Grid(form).mid(0, 4), gerichtet);
        // Column 2, row 1: the arc from A to B stands in row A under B. Its mirror cell in row B
        // under A shows ---.
        QCOMPARE(Cell(form, 2, 1), QStringLiteral("3"));
        QCOMPARE(grid->toolTip(), QString::fromUtf8(Matrixrichtung));
        QCOMPARE(grid->accessibleDescription(), grid->toolTip());
        // Lines that do not read keep the last graph, and its orientation.
        Memo(form, "M_Kanten")->appendPlainText(QStringLiteral("ZX,x"));
        QTRY_VERIFY(grid->toolTip().endsWith(u'\n' + QString::fromUtf8(Matrixrichtung)));
        QCOMPARE(Grid(form).mid(0, 4), gerichtet);
        // The first undo removes the appended line. Only the note on the direction is left in the
        // tooltip, and that comes after the pause, hence the retry.
        Rueckgaengig(form);
        QTRY_COMPARE(grid->toolTip(), QString::fromUtf8(Matrixrichtung));

        // Undone, the switch takes the grid back at once.
        Rueckgaengig(form);
        QVERIFY(!Gerichtet(form)->isChecked());
        // Undirected, each edge stands on both sides of the diagonal: 3 for AB and 5 for CA twice
        // each, while the loop's 7 stays single. There is no retry, since a switch does not wait
        // for the pause.
        QCOMPARE(Grid(form).mid(0, 4), (QStringList{
                                           "|A|B|C| | | | | | | ", "A|0|3|5|||||||", "B|3|7|---|||||||", "C|5|---|0|||||||"}));
        QVERIFY(grid->toolTip().isEmpty());
    }

    // The memos' reader gives the lists with the kind beside them, and
    // tells of a switch once.
    void theListsSourceCarriesTheKind()
    {
        // Works without a window: two bare editors are enough for the source. They are declared
        // before it, so they are still there when it is destroyed.
        QPlainTextEdit knoten(QStringLiteral("A\nB")), kanten(QStringLiteral("AB,3"));
        TListenquelle quelle(knoten, kanten);
        // Records the signal from here on, so its size is the number of switches told so far.
        QSignalSpy gewechselt(&quelle, &TListenquelle::ArtGewechselt);
        QVERIFY(!quelle.Listen().Gerichtet);
        quelle.SetzeGerichtet(true);
        quelle.SetzeGerichtet(true);
        // Two calls with the same value give one signal; the second changes nothing and stays
        // silent.
        QCOMPARE(gewechselt.size(), 1);
        // The order within the braces is nodes, edges, kind. The kind is part of the comparison,
        // so equal lines with another kind would fail.
        QCOMPARE(quelle.Listen(), (TListen{{"A", "B"}, {"AB,3"}, true}));
        QVERIFY(quelle.Lesung().G.Gerichtet);
        // A memo's change reads its lines afresh and keeps the kind.
        kanten.setPlainText(QStringLiteral("BA,3"));
        QCOMPARE(quelle.Listen(), (TListen{{"A", "B"}, {"BA,3"}, true}));
        QVERIFY(quelle.Lesung().G.Gerichtet);
        // Switching back is a change again and brings the count to two.
        quelle.SetzeGerichtet(false);
        QCOMPARE(gewechselt.size(), 2);
        QVERIFY(!quelle.Lesung().G.Gerichtet);
    }

    void beendenClosesTheWindow()
    {
        FakeDialogs d;
        TForm1 form(d);
        form.show();
        // Waits until the window is really on the screen. Otherwise the check that it is no longer
        // visible would pass without anything having been closed.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Choose(form, "MI_Beenden");
        QVERIFY(!form.isVisible());
    }

    // The real boxes: one text, one OK button, the program's caption, closed
    // by pressing OK.
    void realMessageAndErrorBoxesCloseWithOk()
    {
        QtDialogs dialogs;
        TForm1 form(dialogs);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // What a box showed, copied while it was open, because the box is not there any more when
        // the results are compared.
        struct Seen {
            QString title, text;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            int buttons = 0;
        };
        QList<Seen> seen;
        // Has to be called before the command: the modal box blocks it in an event loop of its
        // own, and the timer set beforehand fires inside that loop, looks at the box and closes
        // it.
        const auto pressOkOnNextBox = [&] {
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                seen << Seen{box->windowTitle(), box->text(), box->icon(), int(box->buttons().size())};
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            });
        };

        // The node's name is the first character, here <, and the edge is a loop at it. The text
        // <: < (1) has to arrive as it is and not be taken for markup.
        SetGraph(form, "<b>A</b>", "<<,1");
        pressOkOnNextBox();
        Choose(form, "MI_Adjanzenzliste");
        SetGraph(form, "A", "AB,?");
        pressOkOnNextBox();
        Choose(form, "MI_Adjazenzmatrix");

        // Two boxes were met and closed, one message and one error. A box that had not opened
        // would be missing from the list.
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].title, QApplication::applicationDisplayName());
        QCOMPARE(seen[0].text, QStringLiteral("<: < (1)"));
        QCOMPARE(seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(seen[0].buttons, 1);
        QCOMPARE(seen[1].text, QStringLiteral("'?' is not a valid integer value"));
        QCOMPARE(seen[1].buttons, 1);
        QVERIFY(form.isVisible());
    }

    // The real boxes: every text can be selected and copied, the facts or
    // details stand below in smaller type as plain text, a screen reader is
    // given them, and the box is wider than its caption.
    void realBoxesShowTheDetailsAndLetTheTextBeCopied()
    {
        QtDialogs dialogs;
        TForm1 form(dialogs);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // Collected over both labels of a box. selectable and plain start as true and turn false
        // with the first label that fails; smaller and wideEnough start as false and are set once.
        struct Seen {
            QString text, details, accessible, copied, copiedSelection;
            bool selectable = true, plain = true, smaller = false, wideEnough = false;
        };
        QList<Seen> seen;
        // Like pressOkOnNextBox this is set before the command, but it tries copying and reads the
        // labels before it presses OK.
        const auto inspectNextBox = [&] {
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                // Qt itself gives the labels of a QMessageBox these object names. The second
                // exists only when the box has an informative text, so the check below also shows
                // that there are details.
                auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                auto* details = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
                QVERIFY(text && details);
                Seen s;
                s.text = text->text();
                s.details = details->text();
                s.accessible = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
                for (QLabel* label : {text, details}) {
                    s.selectable = s.selectable && label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse)
                                   && label->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard);
                    s.plain = s.plain && label->textFormat() == Qt::PlainText;
                }
                s.smaller = details->font().pointSizeF() < text->font().pointSizeF();
                // The caption is measured in the box's font, with 50 pixels on top for the frame
                // and the buttons of the title bar.
                s.wideEnough = box->width() > QFontMetrics(box->font()).horizontalAdvance(box->windowTitle()) + 50;
                // Ctrl+C where the focus is, on the OK button, copies all;
                // in a label with a selection, the selection.
                QApplication::clipboard()->clear();
                // The clipboard has just been emptied, so a text found there comes from this key
                // press and not from the box before. Without a focus widget the key goes to the
                // box itself.
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_C, Qt::ControlModifier);
                s.copied = QApplication::clipboard()->text();
                text->setFocus();
                // Selects the first two characters, so that a copy of the selection differs
                // clearly from a copy of the whole.
                text->setSelection(0, 2);
                QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
                s.copiedSelection = QApplication::clipboard()->text();
                seen << s;
                // Comes last, as OK ends the box and the labels could not be read after that.
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            });
        };

        inspectNextBox();
        Choose(form, "MI_TSP");
        // Markup in a weight stays text.
        SetGraph(form, "A", "AB,<b>");
        // Set anew for the second box, since each call serves one box only.
        inspectNextBox();
        Choose(form, "MI_Adjazenzmatrix");

        QCOMPARE(seen.size(), 2);
        const QString facts = QStringLiteral("Gesamtlänge der Rundreise: 37.");
        QCOMPARE(seen[0].text, QStringLiteral("AB-BC-CE-EF-FD-DA-"));
        QCOMPARE(seen[0].details, facts);
        QCOMPARE(seen[0].accessible, facts);
        // Copying everything gives the text, a line break and the details, without the caption or
        // the button's label.
        QCOMPARE(seen[0].copied, QStringLiteral("AB-BC-CE-EF-FD-DA-\n") + facts);
        QCOMPARE(seen[0].copiedSelection, QStringLiteral("AB"));
        const QString details = QStringLiteral(
            "Zeile 1 der Liste der Kanten: „AB,<b>“ – das Gewicht muss eine ganze Zahl sein, „<“ ist keine Ziffer.");
        QCOMPARE(seen[1].text, QStringLiteral("'<b>' is not a valid integer value"));
        QCOMPARE(seen[1].details, details);
        QCOMPARE(seen[1].copied, seen[1].text + u'\n' + details);
        // The first two characters are the quote and the opening bracket, which shows that the
        // label holds the markup as plain characters.
        QCOMPARE(seen[1].copiedSelection, QStringLiteral("'<"));
        for (const Seen& s : seen) {
            QVERIFY(s.selectable);
            QVERIFY(s.plain);
            QVERIFY(s.smaller);
            QVERIFY(s.wideEnough);
        }
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
