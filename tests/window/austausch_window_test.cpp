/*
 * Drives the main window and the drawing window through their menu actions and checks what goes
 * out to files and the clipboard and what comes back in. A test queues its answers in FakeDialogs,
 * triggers an action, then compares the files, the memos or the dialogs and messages the fake
 * recorded. Answers have to be queued before the trigger, because the dialog is asked for during
 * it. Expected exports are computed by the core's own writers from the graph in the memos and the
 * picture on show.
 */
#include "FakeDialogs.h"
#include "ZeichnungTestSupport.h"

#include "graph/datei/Fremdformate.h"
#include "graph/datei/TikzAusgabe.h"
#include "graph/modell/Zeilenlisten.h"
#include "ui/gemeinsam/AnsiText.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>

using namespace window;

namespace {

// The default graph with its shortest round trip in the picture.
void ZeigeRundreise(TForm1& form)
{
    Choose(form, "MI_TSP");
    Oeffne(form);
}

// Looks in the first drawing window, so one has to be open already. An unknown name gives a null
// pointer.
QAction* Befehl(const char* name)
{
    return Fenster()[0]->findChild<QAction*>(QString::fromLatin1(name));
}

// Opens the export dialog and cancels it, to see what it offers.
void Schaue()
{
    // No answer is queued, which the fake takes as a cancel; the request still lands in
    // d.fileDialogs.
    Befehl("MI_Exportieren")->trigger();
}

void Exportiere(FakeDialogs& d, const QString& name, int filter)
{
    d.fileAnswers << name;
    d.filterAnswers << filter;
    QAction* exportieren = Befehl("MI_Exportieren");
    // On failure QVERIFY returns from this helper only, before the null pointer is used; the
    // calling test runs on, marked as failed.
    QVERIFY(exportieren);
    exportieren->trigger();
}

// The graph the picture shows, as the drawing window reads the lists.
TGraph Gezeigt(TForm1& form)
{
    return LiesListen(Utf8Lines(MemoLines(*Memo(form, "M_Knoten"))), Utf8Lines(MemoLines(*Memo(form, "M_Kanten")))).G;
}

// Replaces what the file held. The QFile closes as the helper returns, so the bytes are on hand
// for the window to read.
void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Each test builds its own dialogs and form, the dialogs first, so that they outlive the form that
// refers to them.
class AustauschWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The text formats by their filter or a typed extension, each file what
    // the core writes of the picture as shown.
    void exportsTheGraphAsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("format");
        QTest::newRow("TikZ") << "blatt" << 4 << "blatt.tex" << static_cast<int>(TExportformat::Tikz);
        QTest::newRow("DOT") << "graph" << 5 << "graph.gv" << static_cast<int>(TExportformat::Dot);
        QTest::newRow("typed .dot") << "graph.dot" << 1 << "graph.dot" << static_cast<int>(TExportformat::Dot);
        QTest::newRow("GraphML") << "yed" << 6 << "yed.graphml" << static_cast<int>(TExportformat::Graphml);
        // A typed extension beats the filter (6 alone would give GraphML), is known in capitals
        // too, and stays as typed.
        QTest::newRow("typed .tex") << "blatt.TEX" << 6 << "blatt.TEX" << static_cast<int>(TExportformat::Tikz);
    }

    void exportsTheGraphAsText()
    {
        QFETCH(QString, name);
        QFETCH(int, filter);
        QFETCH(QString, datei);
        QFETCH(int, format);
        QTemporaryDir dir;
        FakeDialogs d;
        TForm1 form(d);
        ZeigeRundreise(form);
        Exportiere(d, dir.filePath(name), filter);
        QVERIFY2(d.errors.isEmpty(), qPrintable(d.errors.join(u'\n')));
        // The whole folder is compared, so a second file, such as a bare "blatt" beside
        // "blatt.tex", would fail here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{datei});
        const QByteArray geschrieben = ReadFile(dir.filePath(datei));
        QCOMPARE(geschrieben.toStdString(), Exporttext(static_cast<TExportformat>(format), Gezeigt(form), Bild()));
        // The comparison above would also hold if the picture had no round trip on either side, so
        // the text itself is checked for it.
        QVERIFY(geschrieben.contains("Rundreise"));
        // The next export starts with the format of this one.
        Schaue();
        // Entry 0 is the export's own dialog, entry 1 the one just cancelled. Filters count from 1
        // and the enum from 0, hence the added one.
        QCOMPARE(d.fileDialogs[1].FilterIndex, format + 1);
    }

    void aFailedTextExportSaysWhyAndLeavesTheOldFile()
    {
        QTemporaryDir dir;
        const QString alt = dir.filePath("alt.gv");
        WriteFile(alt, "alt");
        // Taken away only after the file is written, since WriteFile needs the right itself.
        QFile::setPermissions(alt, QFileDevice::ReadOwner);
        FakeDialogs d;
        TForm1 form(d);
        ZeigeRundreise(form);
        Exportiere(d, alt, 1);
        QCOMPARE(d.errors, QStringList{QString::fromUtf8("Die Datei „") + alt
                                       + QString::fromUtf8("“ konnte nicht geschrieben werden: sie ist schreibgeschützt.")});
        QCOMPARE(ReadFile(alt), QByteArray("alt"));
        // Hidden entries are listed too, so a temporary file left by the failed export would show.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"alt.gv"});
    }

    // Beside "Kopieren", without a key of its own: the bare picture.
    void copiesTheBareTikzPicture()
    {
        FakeDialogs d;
        TForm1 form(d);
        ZeigeRundreise(form);
        QMenu* bearbeiten = Fenster()[0]->findChild<QMenu*>(QStringLiteral("MI_Bearbeiten"));
        QVERIFY(bearbeiten);
        QStringList eintraege;
        for (QAction* a : bearbeiten->actions())
            eintraege << a->text() + u'|' + a->shortcut().toString();
        const qsizetype kopieren = eintraege.indexOf(QStringLiteral("Kopieren|Ctrl+C"));
        QVERIFY2(kopieren >= 0, qPrintable(eintraege.join(u',')));
        // An action without a shortcut ends in a bare "|". value() gives an empty string past the
        // end, so a missing entry fails the comparison instead of reading out of range.
        QCOMPARE(eintraege.value(kopieren + 1), QStringLiteral("Kopieren als TikZ|"));
        // Emptied first, so that text left from before can't pass for the copy.
        QGuiApplication::clipboard()->clear();
        Befehl("MI_KopierenAlsTikz")->trigger();
        const QString text = QGuiApplication::clipboard()->text();
        QCOMPARE(text.toStdString(), Tikzbild(Gezeigt(form), Bild()));
        QVERIFY(text.contains(QStringLiteral("\\begin{tikzpicture}")) && !text.contains(QStringLiteral("\\documentclass")));
        QVERIFY(d.errors.isEmpty());
    }

    // The name offered is the graph file's, with the extension of the
    // format chosen last; a name chosen stays until another graph file is
    // opened or saved, or the graph is new.
    void offersTheGraphFilesName()
    {
        QTemporaryDir dir;
        WriteFile(dir.filePath("haus.txt"), DefaultFileBytes);
        WriteFile(dir.filePath("k.txt"), "1\r\nK\r\n-\r\n0\r\n");
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        d.fileAnswers << dir.filePath("haus.txt");
        Choose(form, "MI_Oeffnen");
        Exportiere(d, dir.filePath("blatt.svg"), 1);
        Schaue();
        d.fileAnswers << dir.filePath("k.txt");
        Choose(form, "MI_Oeffnen");
        Schaue();
        Choose(form, "MI_Neu");
        Schaue();
        // The fake records the dialogs for opening as well; those for export are told apart by PNG
        // in their filter.
        QStringList namen;
        for (const TDateiDialog& dialog : d.fileDialogs)
            if (dialog.Filter.contains(QStringLiteral("PNG")))
                namen << dialog.FileName;
        // In order: the opened file's name, the full path chosen in the export, the next file's
        // name with svg kept, and the name for a new graph.
        QCOMPARE(namen, QStringList({"haus.png", dir.filePath("blatt.svg"), "k.svg", "Zeichnung.svg"}));
    }

    // Opened by content whatever the name; the names that changed in a box
    // after opening, the places in the picture.
    void opensDotAndGraphmlWithTheirPlaces()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("orte.txt");
        WriteFile(name, "graph { rot [pos=\"100,400!\"]; gruen [pos=\"400,100!\"]; rot -- gruen [label=7] }");
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        d.fileAnswers << name;
        Choose(form, "MI_Oeffnen");
        QVERIFY2(d.errors.isEmpty(), qPrintable(d.errors.join(u'\n')));
        QCOMPARE(Memos(form), QStringLiteral("R\nG|RG,7"));
        QCOMPARE(d.messages, QStringList{QString::fromUtf8(UmbenanntText)});
        QCOMPARE(d.messageDetails, QStringList{QString::fromUtf8("„rot“ heißt jetzt „R“.\n„gruen“ heißt jetzt „G“.")});
        // Distances double and y is turned round: x 100 and 400 become 200 and 800, y 400 and 100
        // become 200 and 800.
        QCOMPARE(Bild().Knoten[1].Ort, (TPunkt{200, 200}));
        QCOMPARE(Bild().Knoten[2].Ort, (TPunkt{800, 800}));

        // Graphen's own file opens without a word.
        const QString eigen = dir.filePath("eigen.graphml");
        Exportiere(d, eigen, 6);
        // Other lists in between, so the old ones can only come back from the file.
        SetGraph(form, "X", "XX,1");
        d.fileAnswers << eigen;
        Choose(form, "MI_Oeffnen");
        QCOMPARE(Memos(form), QStringLiteral("R\nG|RG,7"));
        // Still the one message from the first file.
        QCOMPARE(d.messages.size(), 1);
        QVERIFY(d.errors.isEmpty());
    }

    void aRefusedImportSaysWhyAndKeepsTheLists()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("pfeile.gv");
        // The undirected "--" in a digraph is what gets refused.
        WriteFile(name, "digraph { a -- b }");
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, "X\nY", "XY,1");
        d.fileAnswers << name;
        Choose(form, "MI_Oeffnen");
        QCOMPARE(d.errors, QStringList{QString::fromUtf8("Die DOT-Datei lässt sich in Zeile 1 nicht lesen: in einem "
                                                         "gerichteten Graphen („digraph“) heißt eine Kante „->“, dort "
                                                         "steht „--“.")});
        QCOMPARE(d.errorDetails, QStringList{QString::fromUtf8("Datei: „") + name + QString::fromUtf8("“.")});
        QCOMPARE(Memos(form), QStringLiteral("X\nY|XY,1"));
        QVERIFY(d.messages.isEmpty());
    }
};

// The Q_OBJECT class stands in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(AustauschWindowTest)
#include "austausch_window_test.moc"
