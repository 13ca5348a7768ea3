/*
 * Tests how the main form opens and saves graph files, mostly with fake dialogs that hand out
 * queued file names and record errors, and once with the real Qt dialogs. Each test works in its
 * own temporary folder, sets the two memos, queues names in the order the commands will ask for
 * them, and then compares memos, file bytes, error texts and folder contents. Failure cases check
 * both sides: the message shown, and that neither the memos nor an earlier file changed.
 */
#include "FakeDialogs.h"
#include "RealDialogs.h"
#include "WindowTestSupport.h"

#include "graph/modell/Zufallsgraph.h"
#include "ui/hauptfenster/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <sys/stat.h>

using namespace window;

namespace {

// A complete small file: one node X, the separator, zero edges, with CRLF line ends. Tests place
// it where a save will go, so unchanged bytes afterwards prove that a refused save did not touch
// it.
const QByteArray EarlierFile = "1\r\nX\r\n---------------------\r\n0\r\n";
const QString Filter = QStringLiteral("Textdateien|*.txt|(Alle Dateien)|*.*");
// Descriptions and patterns alternate between the bars, and several patterns in one entry are
// split by semicolons. Opening offers the graph formats first and then the same two entries as
// saving.
const QString OpenFilter = "Graphdateien (*.txt *.gv *.dot *.graphml)|*.txt;*.gv;*.dot;*.graphml|" + Filter;

// A failing QVERIFY leaves only this helper, so the calling test runs on although it is already
// marked as failed. The destructor of the local QFile closes the file, which means the bytes are
// written by the time the helper returns.
void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Reads the grid row by row, including row 0 and column 0, into one flat list, so that two states
// of the grid can be compared with a single equality.
QStringList Grid(TForm1& form)
{
    QStringList cells;
    for (int row = 0; row <= MaxKnoten; ++row)
        for (int column = 0; column <= MaxKnoten; ++column)
            cells << Cell(form, column, row);
    return cells;
}

} // namespace

class GraphdateiWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each dialog starts with the stored settings and then with the name
    // chosen in it last; cancelling changes nothing.
    void fileDialogsStartWithTheNameChosenInThemLast()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.txt");
        const QString b = dir.filePath("b.txt");
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, "X", "XX,1");

        // No file name is queued yet, so both dialogs count as cancelled: the memos stay and the
        // folder remains empty.
        Choose(form, "MI_Oeffnen");
        Choose(form, "MI_Speichern");
        QCOMPARE(Memos(form), QStringLiteral("X|XX,1"));
        QVERIFY(QDir(dir.path()).isEmpty());

        // Three answers serve five dialogs: save to a, save to b, open a. The last open and the
        // last save find the queue empty and are cancelled, but they still record the name they
        // started with.
        d.fileAnswers << a << b << a;
        Choose(form, "MI_Speichern");
        Choose(form, "MI_Speichern");
        Choose(form, "MI_Oeffnen");
        Choose(form, "MI_Oeffnen");
        Choose(form, "MI_Speichern");
        QVERIFY(d.errors.isEmpty());

        // Opening and saving remember their names separately. The fourth dialog, a save, starts at
        // a; the fifth, an open, still starts at *.txt although two saves have gone before; the
        // sixth starts at a, and the seventh, a save again, at b, the name saved to last.
        const QStringList started = {"*.txt", "*.txt", "*.txt", a, "*.txt", a, b};
        const bool opening[] = {true, false, false, false, true, true, false};
        // Has to come before the loop: it ends the test on a mismatch, so the indexing below
        // cannot run past the recorded dialogs.
        QCOMPARE(d.fileDialogs.size(), started.size());
        for (qsizetype i = 0; i < started.size(); ++i) {
            QCOMPARE(d.fileDialogs[i].FileName, started[i]);
            QCOMPARE(d.fileDialogs[i].DefaultExt, QStringLiteral("txt"));
            QCOMPARE(d.fileDialogs[i].Filter, opening[i] ? OpenFilter : Filter);
        }
    }

    void savingTheDefaultMemosWrites19LinesOf109Bytes()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("g.txt");
        // The old content is longer than the 109 bytes to be saved, so a save that wrote over it
        // without shortening the file would leave a tail of these letters.
        WriteFile(name, QByteArray(500, 'o'));
        FakeDialogs d;
        TForm1 form(d);
        d.fileAnswers << name;
        Choose(form, "MI_Speichern");
        QVERIFY(d.errors.isEmpty());
        QCOMPARE(ReadFile(name), DefaultFileBytes);
        QCOMPARE(ReadFile(name).size(), qsizetype(109));
        // Hidden entries are listed as well, so a temporary file left behind by the save would
        // show up here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{"g.txt"});
    }

    // What the file holds replaces both memos; the grid, once filled, shows
    // the opened graph at once, as "Adjazenzmatrix" would.
    void openingReplacesBothMemos_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("memos");
        QTest::newRow("the default file") << DefaultFileBytes << DefaultNodes + u'|' + DefaultEdges;
        QTest::newRow("an empty file") << QByteArray() << QStringLiteral("|");
        QTest::newRow("nodes only") << QByteArray("2\nA\nB") << QStringLiteral("A\nB|");
        // The edge AB is kept although the file names no nodes: reading does not require an edge's
        // ends to be in the node list.
        QTest::newRow("a node count of 0") << QByteArray("0\n-\n1\nAB,1\n") << QStringLiteral("|AB,1");
        // A node line counts with its first character only, so Alpha becomes A. The edge line may
        // use a semicolon and a space, and comes back in the memo's form AB,5.
        QTest::newRow("the written form") << QByteArray("1\nAlpha\n-\n1\nAB; 5\n") << QStringLiteral("A|AB,5");
        // Single bytes above 127 are read as ANSI characters: C4 becomes Ä and E9 becomes é.
        QTest::newRow("ANSI bytes") << QByteArray("1\n\xC4\n-\n1\n\xC4\xE9,-3\n") << QString::fromUtf8("Ä|Äé,-3");
    }

    void openingReplacesBothMemos()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, memos);
        QTemporaryDir dir;
        const QString name = dir.filePath("g.txt");
        WriteFile(name, file);
        FakeDialogs d;
        TForm1 form(d);
        // Fills the grid with the default graph first, because opening refreshes only a grid that
        // has been filled. The memos are then changed to X, so even the default file has something
        // to replace.
        Choose(form, "MI_Adjazenzmatrix");
        const QStringList grid = Grid(form);
        SetGraph(form, "X", "XX,1");
        d.fileAnswers << name;
        Choose(form, "MI_Oeffnen");
        QVERIFY(d.errors.isEmpty());
        QCOMPARE(Memos(form), memos);
        const QStringList geoeffnet = Grid(form);
        Choose(form, "MI_Adjazenzmatrix");
        QCOMPARE(geoeffnet, Grid(form));
        // Guards against a grid that never changes, which would pass the comparison above. Only
        // the row holding the default file may end with the grid it started with.
        QCOMPARE(geoeffnet == grid, memos == DefaultNodes + u'|' + DefaultEdges);
    }

    void savedMemosComeBackFromTheFile()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("g.txt");
        FakeDialogs d;
        TForm1 form(d);
        // The line breaks at the end do not come back after loading. The weights cover a negative
        // number and 2147483647, the largest signed 32-bit value.
        SetGraph(form, QString::fromUtf8("Ä\nb\n"), QString::fromUtf8("Äb,-7\nbb,2147483647\n"));
        d.fileAnswers << name << name;
        Choose(form, "MI_Speichern");
        // Overwrites the memos between saving and opening, so the final comparison can succeed
        // only with what the file holds.
        SetGraph(form, "X", "XX,1");
        Choose(form, "MI_Oeffnen");
        QVERIFY(d.errors.isEmpty());
        QCOMPARE(Memos(form), QString::fromUtf8("Ä\nb|Äb,-7\nbb,2147483647"));
    }

    // The kind comes with whatever brings a graph (a graph file, a DOT file,
    // an example, a random graph) and leaves with the saved file.
    void theKindTravelsFromWhatWasOpenedToTheSavedFile()
    {
        QTemporaryDir dir;
        // A directed graph has a second separator and the word gerichtet after its edges. An
        // undirected one ends with its last edge, as in the next constant.
        const QByteArray gerichtet = "3\r\nA\r\nB\r\nC\r\n---------------------\r\n2\r\nAB,1\r\nBC,2\r\n"
                                     "---------------------\r\ngerichtet\r\n";
        const QByteArray ungerichtet = "1\r\nX\r\n---------------------\r\n1\r\nXY,1\r\n";
        WriteFile(dir.filePath("gerichtet.txt"), gerichtet);
        WriteFile(dir.filePath("ungerichtet.txt"), ungerichtet);
        WriteFile(dir.filePath("pfeile.gv"), "digraph { a -> b }");
        FakeDialogs d;
        TForm1 form(d);
        // Queues two names, the first for opening and the second for saving. All calls share one
        // form, so the order of the files matters: the undirected file follows a directed one and
        // must clear the kind that was left over.
        const auto oeffneUndSichere = [&](const QString& datei) {
            d.fileAnswers << dir.filePath(datei) << dir.filePath("gesichert.txt");
            Choose(form, "MI_Oeffnen");
            Choose(form, "MI_Speichern");
            return ReadFile(dir.filePath("gesichert.txt"));
        };
        QCOMPARE(oeffneUndSichere("gerichtet.txt"), gerichtet);
        QCOMPARE(oeffneUndSichere("ungerichtet.txt"), ungerichtet);
        // The DOT edge carries no weight and is saved with weight 1, and the digraph keyword
        // becomes the closing kind line.
        QCOMPARE(oeffneUndSichere("pfeile.gv"),
                 QByteArray("2\r\na\r\nb\r\n---------------------\r\n1\r\nab,1\r\n---------------------\r\ngerichtet\r\n"));
        QVERIFY(d.errors.isEmpty());

        const auto sichere = [&] {
            d.fileAnswers << dir.filePath("gesichert.txt");
            Choose(form, "MI_Speichern");
            return ReadFile(dir.filePath("gesichert.txt"));
        };
        Choose(form, "MI_Beispiel_anziehen");
        QVERIFY(sichere().contains("\r\n---------------------\r\ngerichtet\r\n"));
        // Follows a directed example, so this shows that a new graph drops the kind.
        Choose(form, "MI_Neu");
        QVERIFY(!sichere().contains("gerichtet"));
        TZufallsvorgabe v;
        v.Gerichtet = true;
        d.zufallsantworten << v;
        Choose(form, "MI_Zufallsgraph");
        QVERIFY(sichere().contains("\r\n---------------------\r\ngerichtet\r\n"));
        QVERIFY(d.errors.isEmpty());
    }

    // A failed load leaves both memos as they were and has closed the file,
    // so saving onto it succeeds at once.
    void aFailedLoadKeepsBothMemos_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing file") << "fehlt.txt" << QByteArray() << "File not found";
        QTest::newRow("missing folder") << "fehlt/g.txt" << QByteArray() << "Invalid filename";
        QTest::newRow("a folder") << "." << QByteArray() << "File access denied";
        QTest::newRow("6x") << "g.txt" << QByteArray("6x\nA\n") << "Invalid numeric input";
        QTest::newRow("no separator") << "g.txt" << QByteArray("1\nA\n1\nAB,1\n") << "Invalid numeric input";
        QTest::newRow("a weight") << "g.txt" << QByteArray("0\n-\n1\nAB,x\n") << "'x' is not a valid integer value";
        // The count alone is enough for the refusal: the file holds no node lines at all, yet the
        // error is about 11 exceeding 10.
        QTest::newRow("too many nodes") << "g.txt" << QByteArray("11\n")
                                        << QString::fromUtf8("Die Datei kündigt 11 Knoten an, erlaubt sind höchstens 10.");
        QTest::newRow("an empty line") << "g.txt" << QByteArray("2\r\nA\r\n\r\nB\r\n")
                                       << "Zeile 3 der Datei ist leer, erwartet wird eine Knotenzeile.";
        // Two edges are announced and one follows. The file has five lines, counted from 1, and
        // the message names the last one that was there.
        QTest::newRow("the file ends early") << "g.txt" << QByteArray("1\nA\n-\n2\nAB,1\n")
                                             << "Die Datei endet nach Zeile 5, erwartet wird noch eine Kantenzeile.";
    }

    void aFailedLoadKeepsBothMemos()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        QTemporaryDir dir;
        // Cleaning the path turns the name "." into the temporary folder itself, which gives the
        // row for a folder.
        const QString path = QDir::cleanPath(dir.filePath(name));
        if (name == "g.txt")
            WriteFile(path, file);
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, "X\nY", "XY,1");
        d.fileAnswers << path;
        Choose(form, "MI_Oeffnen");
        QCOMPARE(d.errors, QStringList{error});
        QCOMPARE(Memos(form), QStringLiteral("X\nY|XY,1"));

        if (name == "g.txt") {
            d.fileAnswers << path;
            Choose(form, "MI_Speichern");
            // The single error is still the one from loading, so the save added none.
            QCOMPARE(d.errors.size(), 1);
            QCOMPARE(ReadFile(path), QByteArray("2\r\nX\r\nY\r\n---------------------\r\n1\r\nXY,1\r\n"));
        }
    }

    // A failed save leaves the earlier file as it was and nothing beside it.
    void aFailedSaveKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("error");
        QTest::newRow("a weight in the memo") << "alt.txt" << "AB,x" << "'x' is not a valid integer value";
        QTest::newRow("missing folder") << "fehlt/g.txt" << "AB,1" << "Invalid filename";
        QTest::newRow("a folder") << "ordner" << "AB,1" << "File access denied";
        QTest::newRow("below a file") << "alt.txt/g.txt" << "AB,1" << "Invalid filename";
    }

    void aFailedSaveKeepsTheEarlierFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, edges);
        QFETCH(QString, error);
        QTemporaryDir dir;
        WriteFile(dir.filePath("alt.txt"), EarlierFile);
        QVERIFY(QDir(dir.path()).mkdir("ordner"));
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, "A\nB", edges);
        d.fileAnswers << dir.filePath(name);
        Choose(form, "MI_Speichern");
        QCOMPARE(d.errors, QStringList{error});
        QCOMPARE(ReadFile(dir.filePath("alt.txt")), EarlierFile);
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList({"alt.txt", "ordner"}));
        // The row that saves onto the folder could leave something inside it, which the listing
        // above would not reveal.
        QVERIFY(QDir(dir.filePath("ordner")).isEmpty());
        QCOMPARE(Memos(form), "A\nB|" + edges);
    }

    // A byte 26 pasted into a list would end the file early; CR and LF
    // cannot stand in a list, which makes line breaks of them. Either way
    // the save is refused and the earlier file stays as it was.
    void savingRefusesWhatTheFileCannotCarry_data()
    {
        QTest::addColumn<QString>("nodes");
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("details");
        const QString cannot = QString::fromUtf8(
            " enthält das Steuerzeichen U+001A (Dateiende, Strg+Z), das sich nicht in einer Zeile der Datei speichern lässt.");
        const QString unsaved = QStringLiteral("Es wurde nichts gespeichert.");
        // A weight error says what a weight must look like, in the reading's words.
        const QString weight = QStringLiteral("Zeile 1 der Liste der Kanten: ");
        const QString emptyNode = QString::fromUtf8(
            "Jede Zeile der Liste der Knoten nennt mit ihrem ersten Zeichen einen Knoten; eine leere Zeile nennt keinen.");
        const QString emptyEdge =
            QString::fromUtf8("Jede Zeile der Liste der Kanten nennt eine Kante, etwa „AB,1“; eine leere Zeile nennt keine.");
        QTest::newRow("byte 26 as a node name") << "A\n\u001A" << "AB,1" << "Zeile 2 der Liste der Knoten" + cannot << unsaved;
        QTest::newRow("byte 26 as Von") << "A\nB" << "AB,1\n\u001AB,2" << "Zeile 2 der Liste der Kanten" + cannot << unsaved;
        QTest::newRow("byte 26 as Nach") << "A\nB" << "A\u001A,1" << "Zeile 1 der Liste der Kanten" + cannot << unsaved;
        // Here the weight check answers rather than the one for control characters, so the error
        // quotes the weight together with the byte.
        QTest::newRow("byte 26 in a weight") << "A\nB" << "AB,1\u001A" << "'1\u001A' is not a valid integer value" << weight;
        QTest::newRow("CR as a node name") << "A\n\rB" << "AB,1" << "Zeile 2 der Liste der Knoten ist leer." << emptyNode;
        QTest::newRow("CR as Von") << "A\nB" << "AB,1\n\rB,2" << "Zeile 2 der Liste der Kanten ist leer." << emptyEdge;
        QTest::newRow("LF as Nach") << "A\nB" << "A\n,1" << "'' is not a valid integer value" << weight;
    }

    void savingRefusesWhatTheFileCannotCarry()
    {
        QFETCH(QString, nodes);
        QFETCH(QString, edges);
        QFETCH(QString, error);
        QFETCH(QString, details);
        QTemporaryDir dir;
        WriteFile(dir.filePath("alt.txt"), EarlierFile);
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, nodes, edges);
        d.fileAnswers << dir.filePath("alt.txt");
        Choose(form, "MI_Speichern");
        QCOMPARE(d.errors, QStringList{error});
        QCOMPARE(d.errorDetails.size(), 1);
        if (details.endsWith(u' '))
            QVERIFY(d.errorDetails[0].startsWith(details));
        else
            QCOMPARE(d.errorDetails[0], details);
        QCOMPARE(ReadFile(dir.filePath("alt.txt")), EarlierFile);
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{"alt.txt"});
    }

    // Opening a pipe or a device neither waits nor reads forever.
    void openingRefusesWhatIsNoRegularFile()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath("pipe");
        // A plain open for reading would block on a pipe until someone opens it for writing, which
        // nobody does here. The device /dev/zero is the opposite case: it opens at once but never
        // reaches an end.
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, "X", "XX,1");
        d.fileAnswers << pipe << QStringLiteral("/dev/zero");
        Choose(form, "MI_Oeffnen");
        Choose(form, "MI_Oeffnen");
        QCOMPARE(d.errors, QStringList({"File access denied", "File access denied"}));
        QCOMPARE(d.errorDetails, QStringList({QString::fromUtf8("„") + pipe + QString::fromUtf8("“ ist keine gewöhnliche Datei."),
                                              QString::fromUtf8("„/dev/zero“ ist keine gewöhnliche Datei.")}));
        QCOMPARE(Memos(form), QStringLiteral("X|XX,1"));
    }

    // Below the runtime's message: the file's name and what the message
    // means; what the reading says about a file itself is kept.
    void fileErrorsNameTheFileAndSayWhatTheyMean_data()
    {
        QTest::addColumn<bool>("load");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("details");
        QTest::newRow("load a missing file") << true << "fehlt.txt" << "File not found" << "Die Datei „%1“ gibt es nicht.";
        QTest::newRow("load from a missing folder")
            << true << "fehlt/g.txt" << "Invalid filename"
            << "„%1“ ist kein gültiger Dateiname: ein Ordner im Pfad fehlt oder ist eine Datei, oder der Name ist zu "
               "lang.";
        // The reading itself says what a folder is.
        QTest::newRow("load a folder") << true << "ordner" << "File access denied"
                                       << "„%1“ ist keine gewöhnliche Datei.";
        QTest::newRow("load no graph file")
            << true << "g.txt" << "Invalid numeric input"
            << "In der Datei „%1“ steht keine Zahl, wo eine Anzahl stehen muss: in der ersten Zeile die Anzahl der "
               "Knoten, nach der Trennzeile die Anzahl der Kanten.";
        // Loading a folder gives the same error text but other details: there the reading explains
        // itself, here the general explanation of the message is shown.
        QTest::newRow("save into a folder")
            << false << "ordner" << "File access denied"
            << "In „%1“ darf nicht geschrieben werden: es fehlt das Recht dazu, der Datenträger ist schreibgeschützt, "
               "oder der Name ist ein Ordner.";
        QTest::newRow("save below a file")
            << false << "g.txt/h.txt" << "Invalid filename"
            << "„%1“ ist kein gültiger Dateiname: ein Ordner im Pfad fehlt oder ist eine Datei, oder der Name ist zu "
               "lang.";
    }

    void fileErrorsNameTheFileAndSayWhatTheyMean()
    {
        QFETCH(bool, load);
        QFETCH(QString, name);
        QFETCH(QString, error);
        QFETCH(QString, details);
        QTemporaryDir dir;
        // Serves two purposes: its first line is not a number, so loading it fails, and being a
        // file it cannot act as the folder in g.txt/h.txt.
        WriteFile(dir.filePath("g.txt"), "6x\n");
        QVERIFY(QDir(dir.path()).mkdir("ordner"));
        const QString path = dir.filePath(name);
        FakeDialogs d;
        TForm1 form(d);
        d.fileAnswers << path;
        Choose(form, load ? "MI_Oeffnen" : "MI_Speichern");
        QCOMPARE(d.errors, QStringList{error});
        QCOMPARE(d.errorDetails, QStringList{details.arg(path)});
    }

    // The real dialogs: the stored settings, a typed "*.txt" or "*.*" filters
    // instead of naming a file, a name without extension gets ".txt", the
    // save dialog replaces without asking, the next one starts at the name
    // chosen last, and the open dialog accepts a name that does not exist.
    void realFileDialogs()
    {
        QTemporaryDir dir;
        const QString saved = dir.filePath("graph.txt");
        WriteFile(saved, EarlierFile);
        QtDialogs dialogs;
        TForm1 form(dialogs);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // The handlers collect what they see instead of comparing it on the spot, because a
        // failing QCOMPARE inside a lambda would leave only the lambda. One comparison at the end
        // checks texts and order together.
        QStringList seen;
        // Must be registered before the command is chosen, since Choose does not return until the
        // modal dialog has closed.
        OnNextModal<QFileDialog>([&](QFileDialog* fd) {
            seen << QStringLiteral("save: ") + NameField(fd) + u' '
                        + fd->defaultSuffix() + u' ' + FilterChoices(fd).join(u',') + u' '
                        + QString::number(fd->acceptMode() == QFileDialog::AcceptSave);
            fd->setDirectory(dir.path());
            Accept(fd, QStringLiteral("*.txt"));
            seen << QStringLiteral("after *.txt: ") + (fd->isVisible() ? "open " : "closed ") + fd->selectedNameFilter();
            Accept(fd, QStringLiteral("*.*"));
            seen << QStringLiteral("after *.*: ") + (fd->isVisible() ? "open " : "closed ") + fd->selectedNameFilter();
            // Typed without an extension, the name becomes graph.txt, which already exists. The
            // save goes through without a question, as the byte comparison below shows.
            Accept(fd, dir.filePath("graph"));
        });
        Choose(form, "MI_Speichern");
        QCOMPARE(ReadFile(saved), DefaultFileBytes);

        SetGraph(form, "X", "XX,1");
        // The typed lists would be lost: the question comes first.
        OnNextModal<QMessageBox>([&](QMessageBox* box) {
            seen << QStringLiteral("question: ") + box->text();
            box->button(QMessageBox::Discard)->click();
        });
        OnNextModal<QFileDialog>([&](QFileDialog* fd) {
            seen << QStringLiteral("open: ") + NameField(fd) + u' '
                        + QString::number(fd->acceptMode() == QFileDialog::AcceptOpen);
            seen << QStringLiteral("open filters: ") + FilterChoices(fd).join(u',') + u' ' + fd->selectedNameFilter();
            Accept(fd, dir.filePath("fehlt"));
            // The error box appears only after the file dialog has closed and loading has failed,
            // so registering its handler here is early enough.
            OnNextModal<QMessageBox>([&](QMessageBox* box) {
                seen << QStringLiteral("error: ") + box->text();
                box->button(QMessageBox::Ok)->click();
            });
        });
        Choose(form, "MI_Oeffnen");
        QCOMPARE(Memos(form), QStringLiteral("X|XX,1"));

        OnNextModal<QFileDialog>([&](QFileDialog* fd) {
            // Joins the dialog's folder with the name in its field, so the result can be compared
            // with the full path saved to before.
            seen << QStringLiteral("save again: ") + fd->directory().absoluteFilePath(NameField(fd));
            fd->reject();
        });
        Choose(form, "MI_Speichern");

        QCOMPARE(seen, QStringList({
                           "save: *.txt txt Textdateien,(Alle Dateien) 1",
                           "after *.txt: open Textdateien",
                           "after *.*: open (Alle Dateien)",
                           "question: Die Änderungen am Graphen sichern?",
                           "open: *.txt 1",
                           "open filters: Graphdateien (*.txt *.gv *.dot *.graphml),Textdateien,(Alle Dateien) "
                           "Graphdateien (*.txt *.gv *.dot *.graphml)",
                           "error: File not found",
                           "save again: " + saved,
                       }));
        // The memos now hold X, so the unchanged default bytes show that the cancelled save wrote
        // nothing.
        QCOMPARE(ReadFile(saved), DefaultFileBytes);
    }
};

QTEST_MAIN(GraphdateiWindowTest)
#include "graphdatei_window_test.moc"
