/*
 * Drives the form through its menu entries for the Hamilton circuit and the round trip, with
 * FakeDialogs collecting the messages and errors. Each test takes the default graph or sets its
 * own, chooses MI_Hamilton and then MI_TSP, and compares the two answers in that order.
 */
#include "FakeDialogs.h"
#include "WindowTestSupport.h"

#include <QTest>

using namespace window;

class RundreiseWindowTest : public QObject {
    Q_OBJECT

private slots:
    void answersOnTheDefaultGraph()
    {
        FakeDialogs d;
        TForm1 form(d);
        Choose(form, "MI_Hamilton");
        Choose(form, "MI_TSP");
        // Both answers are the same circuit, run through in opposite directions.
        QCOMPARE(d.messages, QStringList({"AD-DF-FE-EC-CB-BA-", "AB-BC-CE-EF-FD-DA-"}));
        QVERIFY(d.errors.isEmpty());
    }

    void showsTheCircuitOrItsSentence_data()
    {
        QTest::addColumn<QString>("nodes");
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("hamilton");
        QTest::addColumn<QString>("tsp");

        const QString keinKreis = QStringLiteral("Es gibt keinen Hamiltonkreis");
        const QString keineRundreise = QStringLiteral("Es gibt keine Rundreise");
        QTest::newRow("single node") << "A" << "" << keinKreis << keineRundreise;
        QTest::newRow("single node with a loop") << "A" << "AA,5" << "AA-" << "AA-";
        // The four sides cost 4, while a tour over both diagonals, such as A-C-B-D-A, costs 5 + 1
        // + 5 + 1 = 12.
        QTest::newRow("square with diagonals") << "A\nB\nC\nD" << "AB,1\nBC,1\nCD,1\nDA,1\nAC,5\nBD,5"
                                               << "AD-DC-CB-BA-" << "AB-BC-CD-DA-";
        QTest::newRow("weight 0 is no edge") << "A\nB\nC" << "AB,0\nBC,1\nCA,1" << keinKreis << keineRundreise;
        // Two nodes with one edge do have a circuit, there and back, as the umlaut row shows, so
        // only the weight rules it out here.
        QTest::newRow("Unendlich is no edge") << "A\nB" << "AB,1073741823" << keinKreis << keineRundreise;
        // Each weight is one below Unendlich and so still an edge; two add up to 2147483644, the
        // third brings the total to 3221225466.
        QTest::newRow("totals beyond 2147483647")
            << "A\nB\nC" << "AB,1073741822\nBC,1073741822\nCA,1073741822" << "AC-CB-BA-" << "AB-BC-CA-";
        QTest::newRow("no nodes") << "" << "" << keinKreis << keineRundreise;
        QTest::newRow("umlaut names") << QString::fromUtf8("Ä\nö") << QString::fromUtf8("Äö,1")
                                      << QString::fromUtf8("Äö-öÄ-") << QString::fromUtf8("Äö-öÄ-");
    }

    void showsTheCircuitOrItsSentence()
    {
        QFETCH(QString, nodes);
        QFETCH(QString, edges);
        QFETCH(QString, hamilton);
        QFETCH(QString, tsp);
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, nodes, edges);
        Choose(form, "MI_Hamilton");
        Choose(form, "MI_TSP");
        // Comparing the whole list also fails on a message too many.
        QCOMPARE(d.messages, QStringList({hamilton, tsp}));
        QVERIFY(d.errors.isEmpty());
    }
};

QTEST_MAIN(RundreiseWindowTest)
#include "rundreise_window_test.moc"
