/*
 * Runs the Euler circuit and Euler path commands through the main form's menu items and compares
 * the texts they show with fixed German strings. The tables supply node and edge lists, SetGraph
 * puts them into the form, Choose triggers the command, and the fake dialogs record what would
 * have appeared on screen. Expected walks are exact strings, so the order in which edges are
 * visited is pinned too.
 */
#include "FakeDialogs.h"
#include "WindowTestSupport.h"

#include <QTest>

using namespace window;

class EulerkreisWindowTest : public QObject {
    Q_OBJECT

private slots:
    void answersOnTheDefaultGraph()
    {
        // Declared before the form so that it outlives it: locals are destroyed in reverse order,
        // and the form reports into this object.
        FakeDialogs d;
        TForm1 form(d);
        Choose(form, "MI_ExistenzEulerkreis");
        Choose(form, "MI_FindeEulerkreis");
        QCOMPARE(d.messages, QStringList({"Ja, es gibt einen Eulerkreis!", "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-"}));
        QVERIFY(d.errors.isEmpty());
    }

    void showsOneTextPerCommand_data()
    {
        QTest::addColumn<QString>("nodes");
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("message");

        const QString finde = QStringLiteral("MI_FindeEulerkreis");
        const QString existenz = QStringLiteral("MI_ExistenzEulerkreis");
        const QString kein = QStringLiteral("Vom ersten Knoten aus gibt es keinen Eulerkreis durch alle Kanten!");
        // Edges are walked in either direction: BC,5 appears as CB. The text starts at C although
        // A is the first node.
        QTest::newRow("rotation") << "A\nB\nC\nD\nE" << "CD,1\nDE,2\nEC,3\nAB,4\nBC,5\nCA,6" << finde
                                  << "CB-BA-AC-CE-ED-DC-";
        QTest::newRow("loop: test") << "A" << "AA,1" << existenz << "Ja, es gibt einen Eulerkreis!";
        QTest::newRow("loop: circuit") << "A" << "AA,1" << finde << "AA-";
        QTest::newRow("no edges: test") << "A\nB" << "" << existenz << "Ja, es gibt einen Eulerkreis!";
        QTest::newRow("no edges: empty text") << "A\nB" << "" << finde << "";
        QTest::newRow("umlaut names") << QString::fromUtf8("Ä\nö") << QString::fromUtf8("Äö,1\nöÄ,2") << finde
                                      << QString::fromUtf8("Äö-öÄ-");
        QTest::newRow("open path") << "A\nB\nC" << "AB,1\nBC,2" << finde << kein;
        QTest::newRow("open walk rotated") << "A\nB\nC\nD\nE" << "DB,1\nAD,2\nAD,3\nDE,4\nAD,5" << finde << kein;
        // All four nodes have degree 2, so the existence test says yes, but a walk from A uses
        // only AB and BA and never reaches C or D.
        QTest::newRow("two cycles: test") << "A\nB\nC\nD" << "AB,1\nBA,2\nCD,3\nDC,4" << existenz
                                          << "Ja, es gibt einen Eulerkreis!";
        QTest::newRow("two cycles: stuck") << "A\nB\nC\nD" << "AB,1\nBA,2\nCD,3\nDC,4" << finde << kein;
        QTest::newRow("first node without edges") << "A" << "BC,1" << finde << kein;
    }

    void showsOneTextPerCommand()
    {
        QFETCH(QString, nodes);
        QFETCH(QString, edges);
        QFETCH(QString, item);
        QFETCH(QString, message);
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, nodes, edges);
        Choose(form, qPrintable(item));
        // Exactly one message is expected. For the row with the empty text that is a list holding
        // one empty string, not an empty list.
        QCOMPARE(d.messages, QStringList{message});
        QVERIFY(d.errors.isEmpty());
    }

    void findsTheEulerPath_data()
    {
        QTest::addColumn<QString>("nodes");
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("details");

        // A has degree 2, B and C have 4, D and E have 3, so the walk of eight edges runs between
        // D and E and starts at D, which is listed first.
        QTest::newRow("house of Nikolaus")
            << "A\nB\nC\nD\nE" << "AB,1\nAC,2\nBC,3\nBD,4\nBE,5\nCD,6\nCE,7\nDE,8" << "DB-BA-AC-CB-BE-EC-CD-DE-"
            << "Genau D und E haben ungeraden Grad: der Weg beginnt bei D und endet bei E.";
        QTest::newRow("umlaut names") << QString::fromUtf8("Ä\nö") << QString::fromUtf8("öÄ,1") << QString::fromUtf8("Äö-")
                                      << QString::fromUtf8("Genau Ä und ö haben ungeraden Grad: der Weg beginnt bei Ä "
                                                           "und endet bei ö.");
        QTest::newRow("four odd nodes")
            << "A\nB\nC\nD" << "AB,1\nAC,2\nAD,3\nBC,4\nBD,5\nCD,6" << "Es gibt keinen Eulerweg!"
            << QString::fromUtf8("Ungeraden Grad haben 4 Knoten: A, B, C und D. Ein Eulerweg lässt höchstens zwei zu, "
                                 "seinen Anfang und sein Ende.");
    }

    void findsTheEulerPath()
    {
        QFETCH(QString, nodes);
        QFETCH(QString, edges);
        QFETCH(QString, message);
        QFETCH(QString, details);
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, nodes, edges);
        Choose(form, "MI_FindeEulerweg");
        QCOMPARE(d.messages, QStringList{message});
        QCOMPARE(d.messageDetails, QStringList{details});
        QVERIFY(d.errors.isEmpty());
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(EulerkreisWindowTest)
#include "eulerkreis_window_test.moc"
