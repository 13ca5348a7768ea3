/*
 * Checks the messages that the three traversal menu commands show, first for the default graph and
 * then for a table of small graphs. Each run builds a form on its own FakeDialogs, chooses the
 * commands in a fixed order and compares the recorded messages by position, so a changed order of
 * choices needs a changed expected list.
 */
#include "FakeDialogs.h"
#include "WindowTestSupport.h"

#include <QTest>

using namespace window;

namespace {

const char* const Tiefensuche = "MI_Tiefensuche";
const char* const MitStack = "MI_Tiefensuche_mit_Stack";
const char* const MitQueue = "MI_Breitensuche_mit_Queue";

} // namespace

class TraversierungWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheDefaultGraphsTrees()
    {
        FakeDialogs d;
        TForm1 form(d);
        Choose(form, Tiefensuche);
        Choose(form, MitStack);
        Choose(form, MitQueue);
        QCOMPARE(d.messages, QStringList({"AB, BC, CE, EF, FD, ", "AB, BC, CE, EF, FD, ", "AB, AC, AD, AE, DF, "}));
        QVERIFY(d.errors.isEmpty());
    }

    void showsOneLineOfPairs_data()
    {
        QTest::addColumn<QString>("nodes");
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("tief");
        QTest::addColumn<QString>("breit");

        // E has no edge, so it appears in no pair; the pairs of both trees share one line.
        QTest::newRow("two trees") << "A\nB\nC\nD\nE" << "AC,1\nBD,2" << "AC, BD, " << "AC, BD, ";
        QTest::newRow("weights 0 and below") << "A\nB\nC" << "AB,0\nAC,-2\nBC,3" << "BC, " << "BC, ";
        QTest::newRow("later parallel edge wins") << "A\nB" << "AB,5\nAB,0" << "" << "";
        QTest::newRow("loop") << "A\nB" << "AA,3\nAB,2" << "AB, " << "AB, ";
        QTest::newRow("largest usable weight") << "A\nB" << "AB,1073741822" << "AB, " << "AB, ";
        // One more than the row above: this weight no longer counts as an edge.
        QTest::newRow("Unendlich") << "A\nB" << "AB,1073741823" << "" << "";
        QTest::newRow("no nodes") << "" << "AB,1" << "" << "";
        // Depth first goes on from ö to ß, while breadth first takes both from Ä.
        QTest::newRow("umlaut names") << QString::fromUtf8("Ä\nö\nß") << QString::fromUtf8("Äö,1\nÄß,1\nöß,1")
                                      << QString::fromUtf8("Äö, öß, ") << QString::fromUtf8("Äö, Äß, ");
    }

    void showsOneLineOfPairs()
    {
        QFETCH(QString, nodes);
        QFETCH(QString, edges);
        QFETCH(QString, tief);
        QFETCH(QString, breit);
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, nodes, edges);
        Choose(form, Tiefensuche);
        Choose(form, MitStack);
        Choose(form, MitQueue);
        // Both depth-first commands must give the same text, hence tief twice.
        QCOMPARE(d.messages, QStringList({tief, tief, breit}));
        QVERIFY(d.errors.isEmpty());
    }
};

QTEST_MAIN(TraversierungWindowTest)
#include "traversierung_window_test.moc"
