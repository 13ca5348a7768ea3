/*
 * Drives the command MI_Dijkstra through the form TForm1, with FakeDialogs standing in for the
 * dialogs: a test queues the text a user would type as start node and then reads back the recorded
 * questions, messages, details and errors. Each data slot fills a table of graphs, answers and
 * expected texts, and the slot of the same name without "_data" runs once per row, on a fresh
 * form. The graph and the answer must be in place before the command is chosen, because the
 * results are compared as soon as Choose returns.
 */
#include "FakeDialogs.h"
#include "WindowTestSupport.h"

using namespace window;

namespace {

// No answer means Cancel.
const QString Cancel;

} // namespace

class DijkstraWindowTest : public QObject {
    Q_OBJECT

private slots:
    void asksForTheStartNode()
    {
        FakeDialogs d;
        TForm1 form(d);
        // No answer is queued, so the command goes on as after Cancel; the question has been
        // recorded by then.
        Choose(form, "MI_Dijkstra");
        QCOMPARE(d.inputs.size(), 1);
        QCOMPARE(d.inputs[0].caption, QStringLiteral("Startknoten"));
        QCOMPARE(d.inputs[0].prompt, QStringLiteral("Von wo starten?"));
        QCOMPARE(d.inputs[0].defaultAnswer, QStringLiteral("1"));
    }

    // The expected text pairs each node except the start with its predecessor on the shortest way,
    // in the order of the list: "BA-CA-DA-EA-FD-" from A says that B, C, D and E hang on A, and F
    // on D.
    void showsTheTreeAsPairs_data()
    {
        QTest::addColumn<QString>("nodes");
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("default graph from 1") << DefaultNodes << DefaultEdges << "1" << "BA-CA-DA-EA-FD-";
        QTest::newRow("Cancel starts at 1") << DefaultNodes << DefaultEdges << Cancel << "BA-CA-DA-EA-FD-";
        // From B the first pair becomes "AB-", so an edge can be walked in both directions.
        QTest::newRow("default graph from 2") << DefaultNodes << DefaultEdges << "2" << "AB-CA-DA-EA-FD-";
        QTest::newRow("default graph from 6") << DefaultNodes << DefaultEdges << "6" << "AD-BA-CA-DF-EF-";
        // The leading blank is skipped and "$" marks a hexadecimal number, so the answer is 6 and
        // the text equals that of the row above.
        QTest::newRow("hexadecimal answer") << DefaultNodes << DefaultEdges << " $6" << "AD-BA-CA-DF-EF-";
        // C is at distance 2 both through B and through D. The tie must go to B, the earlier node
        // in the list.
        QTest::newRow("square, equal distances") << "A\nB\nC\nD" << "AB,1\nBC,1\nCD,1\nDA,1\nAC,5\nBD,5" << "1"
                                                 << "BA-CB-DA-";
        // C is 1 away directly and also 0 + 1 = 1 through B; the equal way must not displace A as
        // predecessor.
        QTest::newRow("triangle with weight 0") << "A\nB\nC" << "AB,0\nBC,1\nCA,1" << "1" << "BA-CA-";
        QTest::newRow("two nodes from 2") << "A\nB" << "AB,3" << "2" << "AB-";
        // The start has no pair of its own, so the text is empty, yet it is still shown as one
        // message.
        QTest::newRow("one node") << "A" << "" << "1" << "";
        QTest::newRow("unreached node") << "A\nB\nC\nD" << "AB,1\nAC,1" << "1" << "BA-CA-D?-";
        // 1073741823 is 2^30 - 1. An edge of this weight counts as missing, so B has no
        // predecessor and gets "?".
        QTest::newRow("Unendlich as missing edge") << "A\nB" << "AB,1073741823" << "1" << "B?-";
        QTest::newRow("non-ASCII names") << QStringLiteral("Ä\nß") << QStringLiteral("Äß,2") << "2"
                                         << QStringLiteral("Äß-");
    }

    void showsTheTreeAsPairs()
    {
        QFETCH(QString, nodes);
        QFETCH(QString, edges);
        QFETCH(QString, answer);
        QFETCH(QString, text);
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, nodes, edges);
        // Null and empty differ here: a null answer queues nothing, which is Cancel, while an
        // empty one would be queued as a confirmed, emptied field.
        if (!answer.isNull())
            d.inputAnswers << answer;
        Choose(form, "MI_Dijkstra");
        QCOMPARE(d.errors, QStringList());
        QCOMPARE(d.messages, QStringList{text});
        QCOMPARE(d.inputs.size(), 1);
    }

    // There are two kinds of refusal: text that is not an integer gets the conversion's message,
    // and an integer outside 1 to the number of nodes gets one that names the valid range.
    void refusesAnAnswerThatNamesNoNode_data()
    {
        QTest::addColumn<QString>("nodes");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("node name") << DefaultNodes << "B" << "'B' is not a valid integer value";
        QTest::newRow("emptied field") << DefaultNodes << "" << "'' is not a valid integer value";
        // A blank is accepted before the number but not after it.
        QTest::newRow("blank after the number") << DefaultNodes << "1 " << "'1 ' is not a valid integer value";
        // One more than 2147483647, the largest signed 32-bit value; it must be refused and not
        // wrap to a negative number.
        QTest::newRow("beyond 32 bits") << DefaultNodes << "2147483648" << "'2147483648' is not a valid integer value";
        QTest::newRow("outside the code page") << DefaultNodes << QStringLiteral("\u0101")
                                               << QStringLiteral("'\u0101' is not a valid integer value");
        QTest::newRow("digit and outside the code page") << DefaultNodes << QStringLiteral("1\u0101")
                                                         << QStringLiteral("'1\u0101' is not a valid integer value");
        QTest::newRow("0") << DefaultNodes << "0" << "Startknoten 0 gibt es nicht, gültig sind die Nummern 1 bis 6.";
        QTest::newRow("negative") << DefaultNodes << "-3"
                                  << "Startknoten -3 gibt es nicht, gültig sind die Nummern 1 bis 6.";
        QTest::newRow("7 on six nodes") << DefaultNodes << "7"
                                        << "Startknoten 7 gibt es nicht, gültig sind die Nummern 1 bis 6.";
        QTest::newRow("2 on one node") << "A" << "2" << "Startknoten 2 gibt es nicht, gültig ist nur die Nummer 1.";
        QTest::newRow("no nodes") << "" << "1"
                                  << "Startknoten 1 gibt es nicht, der Graph hat keinen Knoten, von dem aus "
                                     "gestartet werden kann.";
    }

    void refusesAnAnswerThatNamesNoNode()
    {
        QFETCH(QString, nodes);
        QFETCH(QString, answer);
        QFETCH(QString, error);
        FakeDialogs d;
        TForm1 form(d);
        // The default edges stay even where the list holds one node or none, so they name nodes
        // that do not exist. The expected error is still the one about the start.
        SetGraph(form, nodes, DefaultEdges);
        d.inputAnswers << answer;
        Choose(form, "MI_Dijkstra");
        QCOMPARE(d.errors, QStringList{error});
        QCOMPARE(d.messages, QStringList());
        QCOMPARE(Memo(form, "M_Knoten")->toPlainText(), nodes);

        // The window stays ready for the next command.
        SetGraph(form, DefaultNodes, DefaultEdges);
        // The first run has used up its answer, so the next one starts at 1 as after Cancel.
        // Without this clearing the old error would fail the check below.
        d.errors.clear();
        Choose(form, "MI_Dijkstra");
        QCOMPARE(d.errors, QStringList());
        QCOMPARE(d.messages, QStringList{QStringLiteral("BA-CA-DA-EA-FD-")});
    }

    // The distances stand below the tree, and an error below its message
    // says that the start is asked by its number.
    void showsTheDistancesAndExplainsAWrongAnswer_data()
    {
        QTest::addColumn<QString>("nodes");
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("details");
        QTest::addColumn<bool>("error");
        // The distances add up along the tree: A hangs on D, so its 12 contains D's 9; B and C
        // hang on A and come to 13 and 14.
        QTest::newRow("default graph from 6")
            << DefaultNodes << DefaultEdges << "6" << "AD-BA-CA-DF-EF-" << "Entfernungen von F: A 12, B 13, C 14, D 9, E 10."
            << false;
        QTest::newRow("unreached node") << "A\nB\nC\nD" << "AB,1\nAC,1" << "1" << "BA-CA-D?-"
                                        << QStringLiteral("Entfernungen von A: B 1, C 1.\nVon A aus nicht erreichbar "
                                                          "(Vorgänger „?“): D.")
                                        << false;
        // "B" is the name of a listed node, so the details can give its number. A text that
        // matches no node, as in the next row, gets the whole numbering instead.
        QTest::newRow("node name") << DefaultNodes << DefaultEdges << "B" << "'B' is not a valid integer value"
                                   << QStringLiteral("Gefragt ist die Nummer des Startknotens in der Liste der Knoten, "
                                                     "nicht sein Name: „B“ hat die Nummer 2.")
                                   << true;
        QTest::newRow("outside the code page")
            << DefaultNodes << DefaultEdges << QStringLiteral("\u0101")
            << QStringLiteral("'\u0101' is not a valid integer value")
            << QStringLiteral("Gefragt ist die Nummer des Startknotens in der Liste der Knoten, von 1 bis 6: 1 für A, "
                              "2 für B, 3 für C, 4 für D, 5 für E, 6 für F.")
            << true;
        QTest::newRow("7 on six nodes")
            << DefaultNodes << DefaultEdges << "7" << "Startknoten 7 gibt es nicht, gültig sind die Nummern 1 bis 6."
            << QStringLiteral("Die Nummer zählt die Zeilen der Liste der Knoten: 1 für A, 2 für B, 3 für C, 4 für D, 5 "
                              "für E, 6 für F.")
            << true;
    }

    void showsTheDistancesAndExplainsAWrongAnswer()
    {
        QFETCH(QString, nodes);
        QFETCH(QString, edges);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        QFETCH(QString, details);
        QFETCH(bool, error);
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, nodes, edges);
        d.inputAnswers << answer;
        Choose(form, "MI_Dijkstra");
        QCOMPARE(error ? d.errors : d.messages, QStringList{message});
        QCOMPARE(error ? d.errorDetails : d.messageDetails, QStringList{details});
        // The other list must stay empty: a refused answer shows no tree, and a tree comes without
        // an error.
        QCOMPARE(error ? d.messages : d.errors, QStringList());
    }
};

// The slots are found through the class's meta-object. As the class stands in a .cpp file, moc's
// output has to be included below, or its meta-object code is not compiled.
QTEST_MAIN(DijkstraWindowTest)
#include "dijkstra_window_test.moc"
