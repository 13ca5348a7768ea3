#include "FakeDialogs.h"
#include "WindowTestSupport.h"

#include "ui/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

using namespace window;

namespace {

const QString DefaultNodes = QStringLiteral("A\nB\nC\nD\nE\nF");
const QString DefaultEdges = QStringLiteral("AB,1\nAC,2\nAD,3\nAE,4\nBC,5\nBC,6\nBE,7\nCE,8\nDF,9\nEF,10");

QStringList Grid(TForm1& form)
{
    QStringList rows;
    for (int row = 0; row <= MaxKnoten; ++row) {
        QStringList cells;
        for (int column = 0; column <= MaxKnoten; ++column)
            cells << Cell(form, column, row);
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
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

    void placesTheControlsAsStored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Label1") << "Label1" << QRect(24, 16, 80, 13);
        QTest::newRow("Label2") << "Label2" << QRect(136, 16, 80, 13);
        QTest::newRow("M_Knoten") << "M_Knoten" << QRect(24, 32, 81, 185);
        QTest::newRow("M_Kanten") << "M_Kanten" << QRect(136, 32, 81, 185);
        QTest::newRow("SG_Matrix") << "SG_Matrix" << QRect(240, 16, 235, 235);
    }

    void placesTheControlsAsStored()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        FakeDialogs d;
        TForm1 form(d);
        form.resize(900, 700);
        const QWidget* control = form.findChild<QWidget*>(name);
        if (auto* label = qobject_cast<const QLabel*>(control)) {
            // A label keeps its place and grows to its text.
            QCOMPARE(label->pos(), geometry.topLeft());
            QVERIFY(label->width() >= label->sizeHint().width());
        } else {
            QCOMPARE(control->geometry(), geometry);
        }
    }

    void hasTheMenuTreeInOrder()
    {
        FakeDialogs d;
        TForm1 form(d);
        const QStringList expected = {
            "Datei: Öffnen... | Speichern... | - | Beenden",
            "Eulerkreis: Prüfe Existenz | Finde Eulerkreis",
            "Darstellung als...: Adjazenzmatrix | Adjazenzliste | Zeichnung",
            "Traversierung: Tiefensuche | Tiefensuche mit Stack | Breitensuche mit Queue",
            "Rundreiseproblem: Hamilton | TSP",
            "Kürzeste Wege: Dijkstra",
        };
        QStringList menus;
        for (QAction* menuAction : form.menuBar()->actions()) {
            QStringList items;
            for (QAction* item : menuAction->menu()->actions()) {
                items << (item->isSeparator() ? QStringLiteral("-") : item->text());
                QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->text()));
            }
            menus << menuAction->text() + QStringLiteral(": ") + items.join(QStringLiteral(" | "));
        }
        QCOMPARE(menus, expected);
        QVERIFY(Item(form, "N1")->isSeparator());
    }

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
        QCOMPARE(Memo(form, "M_Knoten")->toPlainText(), DefaultNodes);
    }

    void storesTheFileDialogSettings()
    {
        FakeDialogs d;
        TForm1 form(d);
        for (const TDateiDialog& dialog : {form.OD, form.SD}) {
            QCOMPARE(dialog.DefaultExt, QStringLiteral("txt"));
            QCOMPARE(dialog.FileName, QStringLiteral("*.txt"));
            QCOMPARE(dialog.Filter, QStringLiteral("Textdateien|*.txt|(Alle Dateien)|*.*"));
        }
    }

    void showsTheAdjacencyMatrixOfTheDefaultGraph()
    {
        FakeDialogs d;
        TForm1 form(d);
        Choose(form, "MI_Adjazenzmatrix");
        QVERIFY(d.errors.isEmpty());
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

    void eachRunOverwritesTheWholeGrid()
    {
        FakeDialogs d;
        TForm1 form(d);
        Choose(form, "MI_Adjazenzmatrix");
        SetGraph(form, "X\nY\nZ\n", "XY,-5\n");
        Choose(form, "MI_Adjazenzmatrix");
        QStringList grid = Grid(form);
        QCOMPARE(grid[0], QStringLiteral("|X|Y|Z| | | | | | | "));
        QCOMPARE(grid[1], QStringLiteral("X|0|-5|---|||||||"));
        QCOMPARE(grid[4], QStringLiteral(" ||||||||||"));

        SetGraph(form, "", "AB,1");
        Choose(form, "MI_Adjazenzmatrix");
        grid = Grid(form);
        QCOMPARE(grid[0], QStringLiteral("| | | | | | | | | | "));
        QCOMPARE(grid[1], QStringLiteral(" ||||||||||"));

        SetGraph(form, "0\n1\n2\n3\n4\n5\n6\n7\n8\n9", "09,1");
        Choose(form, "MI_Adjazenzmatrix");
        grid = Grid(form);
        QCOMPARE(grid[10], QStringLiteral("9|1|---|---|---|---|---|---|---|---|0"));
        QCOMPARE(Cell(form, 0, 0), QString());
    }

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

    void refusesBadInputWithAMessageAndGoesOn_data()
    {
        QTest::addColumn<QString>("nodes");
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("error");
        QTest::newRow("letter as weight") << DefaultNodes << "AB,1\nAC,x" << "'x' is not a valid integer value";
        QTest::newRow("short edge line") << DefaultNodes << "AB" << "'' is not a valid integer value";
        QTest::newRow("blank after weight") << DefaultNodes << "AB,1 " << "'1 ' is not a valid integer value";
        QTest::newRow("no nodes, bad edge") << "" << "AB,z" << "'z' is not a valid integer value";
        QTest::newRow("empty node line") << "A\n\nB" << "AB,1" << "Zeile 2 der Liste der Knoten ist leer.";
        QTest::newRow("empty edge line") << "A" << "\nAB,1" << "Zeile 1 der Liste der Kanten ist leer.";
        QTest::newRow("two line breaks at the end")
            << "A\n\n" << "AB,1" << "Zeile 2 der Liste der Knoten ist leer.";
        QTest::newRow("11 nodes") << "A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\nK" << ""
                                  << "Die Liste der Knoten hat 11 Zeilen, erlaubt sind höchstens 10.";
        QTest::newRow("101 edges") << "A" << QString("AB,1\n").repeated(101)
                                   << "Die Liste der Kanten hat 101 Zeilen, erlaubt sind höchstens 100.";
        QTest::newRow("character outside the code page")
            << "A\nB\u0101" << "AB,1"
            << "Zeile 2 der Liste der Knoten enthält das Zeichen „\u0101“ (U+0101), das sich nicht als 8-Bit-Zeichen "
               "(Windows-1252) speichern lässt.";
        QTest::newRow("emoji in an edge line")
            << "A" << "AB,1\nAB,2 \U0001F600" << "Zeile 2 der Liste der Kanten enthält das Zeichen „\U0001F600“ "
                                                  "(U+1F600), das sich nicht als 8-Bit-Zeichen (Windows-1252) "
                                                  "speichern lässt.";
    }

    void refusesBadInputWithAMessageAndGoesOn()
    {
        QFETCH(QString, nodes);
        QFETCH(QString, edges);
        QFETCH(QString, error);
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, nodes, edges);
        const QStringList before = Grid(form);
        // Every command that reads the memos.
        for (const char* item : {"MI_Adjazenzmatrix", "MI_Adjanzenzliste", "MI_ExistenzEulerkreis",
                                 "MI_FindeEulerkreis", "MI_Tiefensuche", "MI_Tiefensuche_mit_Stack",
                                 "MI_Breitensuche_mit_Queue", "MI_Hamilton", "MI_TSP", "MI_Dijkstra"}) {
            Choose(form, item);
            QCOMPARE(d.errors.size(), 1);
            QCOMPARE(d.errors.takeFirst(), error);
        }
        QVERIFY(d.messages.isEmpty());
        QVERIFY(d.inputs.isEmpty());
        QCOMPARE(Grid(form), before);
        QCOMPARE(Memo(form, "M_Knoten")->toPlainText(), nodes);
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), edges);

        SetGraph(form, "A", "AA,1");
        Choose(form, "MI_Adjazenzmatrix");
        QVERIFY(d.errors.isEmpty());
        QCOMPARE(Cell(form, 1, 1), QStringLiteral("1"));
    }

    void readsWhatTheUserTyped()
    {
        FakeDialogs d;
        TForm1 form(d);
        QPlainTextEdit* edges = Memo(form, "M_Kanten");
        edges->moveCursor(QTextCursor::End);
        QTest::keyClick(edges, Qt::Key_Return);
        QTest::keyClicks(edges, "FA,0");
        Choose(form, "MI_Adjazenzmatrix");
        QCOMPARE(Cell(form, 1, 6), QStringLiteral("0"));
        QTest::keyClicks(edges, "x");
        Choose(form, "MI_Adjazenzmatrix");
        QCOMPARE(d.errors, QStringList{QStringLiteral("'0x' is not a valid integer value")});
    }

    void takesNodeNamesFromTheCodePage()
    {
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, "Äpfel\n€", "Ä€,3");
        Choose(form, "MI_Adjanzenzliste");
        QCOMPARE(d.messages, QStringList{QStringLiteral("Ä: € (3)\n€: Ä (3)")});
    }

    void showsTheAdjacencyList()
    {
        FakeDialogs d;
        TForm1 form(d);
        Choose(form, "MI_Adjanzenzliste");
        QCOMPARE(d.messages.size(), 1);
        QCOMPARE(d.messages[0].split(u'\n').first(), QStringLiteral("A: B (1), C (2), D (3), E (4)"));
        QCOMPARE(d.messages[0].split(u'\n').size(), 6);
    }

    void writesAGraphBackIntoTheMemos()
    {
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, "Anton\nB", "AB; -7\nBA,$10");
        form.GraphInMemos(form.GraphAusMemos());
        QCOMPARE(Memo(form, "M_Knoten")->toPlainText(), QStringLiteral("A\nB"));
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), QStringLiteral("AB,-7\nBA,16"));
        form.GraphInMemos(TGraph{});
        QCOMPARE(Memo(form, "M_Knoten")->toPlainText(), QString());
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), QString());
    }

    void beendenClosesTheWindow()
    {
        FakeDialogs d;
        TForm1 form(d);
        form.show();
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

        struct Seen {
            QString title, text;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            int buttons = 0;
        };
        QList<Seen> seen;
        const auto pressOkOnNextBox = [&] {
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                seen << Seen{box->windowTitle(), box->text(), box->icon(), int(box->buttons().size())};
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            });
        };

        SetGraph(form, "<b>A</b>", "<<,1");
        pressOkOnNextBox();
        Choose(form, "MI_Adjanzenzliste");
        SetGraph(form, "A", "AB,?");
        pressOkOnNextBox();
        Choose(form, "MI_Adjazenzmatrix");

        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].title, QApplication::applicationDisplayName());
        QCOMPARE(seen[0].text, QStringLiteral("<: < (1)"));
        QCOMPARE(seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(seen[0].buttons, 1);
        QCOMPARE(seen[1].text, QStringLiteral("'?' is not a valid integer value"));
        QCOMPARE(seen[1].buttons, 1);
        QVERIFY(form.isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
