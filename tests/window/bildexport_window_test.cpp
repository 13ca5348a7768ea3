/*
 * Drives the drawing window's export, copy and print commands and checks what comes out: files,
 * clipboard data and the dialogs that were asked for. The tests up to the real save dialog script
 * their answers in FakeDialogs, open the window on a small graph, trigger a command and then read
 * the result back as an image, as XML or as raw PDF bytes. The expected colours, sizes and
 * positions come from the same mapping the painter uses, so the window must be open and at its
 * final size before they are computed. The last test runs the real file dialog through handlers
 * set up beforehand.
 */
#include "FakeDialogs.h"
#include "RealDialogs.h"
#include "ZeichnungTestSupport.h"

#include "graph/datei/Bildformat.h"
#include "ui/gemeinsam/FileHistory.h"
#include "ui/hauptfenster/QtDialogs.h"
#include "ui/bild/Zeichnen.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace window;

namespace {

// A path whose ends have odd degrees, so A and "&" are marked, with names
// that XML must escape.
void ZeigeGrade(TForm1& form)
{
    // Names stand one to a line and an edge is two names, a comma and its weight. A and "&" end up
    // with degree 1, B and "<" with degree 2, so the tests find marked and unmarked nodes in one
    // picture.
    SetGraph(form, QStringLiteral("A\nB\n<\n&"), QStringLiteral("AB,1\nB<,2\n<&,3"));
    Choose(form, "MI_ExistenzEulerkreis");
    Oeffne(form);
}

// A command of the drawing window by the text it shows.
QAction* Befehl(const char* text)
{
    // The first action with exactly this text wins. Fenster()[0] needs an open drawing window.
    for (QAction* action : Fenster()[0]->findChildren<QAction*>())
        if (action->text() == QString::fromUtf8(text))
            return action;
    // Callers have to expect null when no action carries the text, as Exportiere does.
    return nullptr;
}

// Answers one file dialog with the name and the filter, counted from 1, and triggers the export.
// Both answers have to be queued before the trigger, because the dialog is asked for while the
// command runs. A failed QVERIFY leaves this helper but not the test that called it; here it keeps
// a null action from being triggered.
void Exportiere(FakeDialogs& d, const QString& name, int filter)
{
    d.fileAnswers << name;
    d.filterAnswers << filter;
    QAction* exportieren = Befehl("Exportieren...");
    QVERIFY(exportieren);
    exportieren->trigger();
}

// Keys reach the window's commands only while it is the active one.
void Taste(QKeySequence::StandardKey taste)
{
    Fenster()[0]->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Fenster()[0]));
    // The standard key stands for whatever shortcut the platform binds to it, so the tests name no
    // key combination themselves.
    QTest::keySequence(Fenster()[0], taste);
}

// The shown width in logical pixels: the horizontal scale of the painter's mapping times the
// picture's side in its own units. It changes with the window's size.
double GezeigteBreite()
{
    return Bildabbildung(Flaeche()->rect()).m11() * Bildseite;
}

// Counts the page objects in the raw file. The lookahead skips "/Type /Pages", the node of the
// page tree, which would otherwise count as one page more. Latin-1 turns each byte into one
// character, so binary streams in between do no harm.
int PdfSeiten(const QByteArray& pdf)
{
    return static_cast<int>(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name, which runs once for each
// row. In the tests the folder and the dialogs are declared before the form, so they are destroyed
// after it.
class BildexportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theTypeFollowsTheChosenFilter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("anfang");
        QTest::newRow("png") << "bild" << 1 << "bild.png" << QByteArray("\x89PNG\r\n");
        QTest::newRow("svg") << "bild" << 2 << "bild.svg" << QByteArray("<?xml");
        // The typed extension is matched without regard to case and keeps its spelling, so no
        // second ".pdf" is added.
        QTest::newRow("pdf") << "bild.PDF" << 3 << "bild.PDF" << QByteArray("%PDF-");
        // A known extension typed with the name decides, another gets the filter's.
        QTest::newRow("typed extension") << "bild.svg" << 3 << "bild.svg" << QByteArray("<?xml");
        QTest::newRow("other extension") << "bild.v2" << 3 << "bild.v2.pdf" << QByteArray("%PDF-");
    }

    void theTypeFollowsTheChosenFilter()
    {
        QFETCH(QString, name);
        QFETCH(int, filter);
        QFETCH(QString, datei);
        QFETCH(QByteArray, anfang);
        QTemporaryDir dir;
        FakeDialogs d;
        TForm1 form(d);
        ZeigeGrade(form);
        Exportiere(d, dir.filePath(name), filter);
        QVERIFY2(d.errors.isEmpty(), qPrintable(d.errors.join(u'\n')));
        // The whole folder is compared, so a file under a second name would fail the test as well.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{datei});
        QVERIFY(ReadFile(dir.filePath(datei)).startsWith(anfang));
        // No graph file yet: the documents folder, whatever folder was used last.
        QCOMPARE(d.fileDialogs[0].InitialDir, FileHistory::Documents());
        QCOMPARE(d.fileDialogs[0].Filter,
                 QString::fromUtf8("PNG-Bild (*.png)|*.png|SVG-Grafik (*.svg)|*.svg|PDF-Dokument (*.pdf)|*.pdf"
                                   "|TikZ für LaTeX (*.tex)|*.tex|Graphviz-DOT (*.gv *.dot)|*.gv;*.dot"
                                   "|GraphML für yEd und networkx (*.graphml)|*.graphml"));
    }

    // The first export opens beside the graph's file, not in the folder a
    // file dialog used last; a graph without a file among the documents.
    void theFirstExportOpensInTheGraphFilesFolder()
    {
        QTemporaryDir graphs, elsewhere;
        const QString datei = graphs.filePath("graph.txt");
        FakeDialogs d;
        TForm1 form(d);
        d.fileAnswers << datei;
        Choose(form, "MI_Speichern");
        // Makes another folder the last used one after the graph was saved. Without this both
        // folders would be the same and the check below could not tell them apart.
        FileHistory().Used(elsewhere.filePath("anderer.txt"));
        Oeffne(form);
        Exportiere(d, elsewhere.filePath("bild.png"), 1);
        // The first dialog saved the graph, the second is the export's.
        QCOMPARE(d.fileDialogs.size(), 2);
        QCOMPARE(d.fileDialogs[1].InitialDir, QFileInfo(datei).absolutePath());

        // A new graph has no file, so the start folder falls back to the documents, although the
        // graph was saved before and an export just went elsewhere.
        Choose(form, "MI_Neu");
        Exportiere(d, elsewhere.filePath("bild.png"), 1);
        QCOMPARE(d.fileDialogs.size(), 3);
        QCOMPARE(d.fileDialogs[2].InitialDir, FileHistory::Documents());
        QVERIFY(d.errors.isEmpty());
    }

    void writesAPngTwiceAsLargeAsShown_data()
    {
        QTest::addColumn<QSize>("fenster");
        QTest::newRow("small window") << QSize(500, 560);
        QTest::newRow("large window") << QSize(1200, 1400);
    }

    void writesAPngTwiceAsLargeAsShown()
    {
        QFETCH(QSize, fenster);
        QTemporaryDir dir;
        FakeDialogs d;
        TForm1 form(d);
        ZeigeGrade(form);
        Fenster()[0]->resize(fenster);
        // The window system may apply the new size later, and the expected width below is computed
        // from the window as it then stands.
        QTRY_COMPARE(Fenster()[0]->size(), fenster);
        Exportiere(d, dir.filePath("bild.png"), 1);

        const QImage bild(dir.filePath("bild.png"));
        // A shown width of 700.3 asks for 1401 pixels, unless Mindestbreite is larger.
        const int breite = std::max(Mindestbreite, qRound(2 * GezeigteBreite()));
        QCOMPARE(bild.width(), breite);
        QCOMPARE(bild.height(), qRound(breite * Bildhoehe / Bildseite));
        // Printed, it is as wide as a worksheet's text.
        QCOMPARE(bild.dotsPerMeterX(), PunkteJeMeter(breite));
        QCOMPARE(bild.dotsPerMeterY(), PunkteJeMeter(breite));
        // No transparency, and a corner pixel is white: the background is painted into the
        // picture.
        QVERIFY(!bild.hasAlphaChannel());
        QCOMPARE(bild.pixelColor(3, 3), QColor(Qt::white));
        // Nodes count from 1 in the order of their names: 1 is A and 4 is "&", both of odd degree
        // and filled, while 2 is B with degree 2 and stays white.
        QCOMPARE(Fuellung(bild, Bild(), 1, bild.rect()), QColor(0xF5, 0xAE, 0x80));
        QCOMPARE(Fuellung(bild, Bild(), 2, bild.rect()), QColor(Qt::white));
        QCOMPARE(Fuellung(bild, Bild(), 4, bild.rect()), QColor(0xF5, 0xAE, 0x80));
    }

    void writesAnSvgWithTextsAsTexts()
    {
        QTemporaryDir dir;
        FakeDialogs d;
        TForm1 form(d);
        ZeigeGrade(form);
        Exportiere(d, dir.filePath("grafik"), 2);

        QXmlStreamReader xml(ReadFile(dir.filePath("grafik.svg")));
        QStringList texte;
        QString breite, titel;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            // The reader resolves XML escapes, so a node's name comes back as the plain "<" or
            // "&". By default readElementText reports an error for a child element, so each text
            // has to be one plain run.
            if (xml.name() == u"svg")
                breite = xml.attributes().value(QStringLiteral("width")).toString();
            else if (xml.name() == u"title")
                titel = xml.readElementText();
            else if (xml.name() == u"text")
                texte << xml.readElementText().trimmed();
        }
        // atEnd is also true after an error, so without this check a broken file would look like
        // one that was read to its end.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        for (const char* name : {"A", "B", "<", "&", "Grad 1", "Grad 2"})
            QVERIFY2(texte.contains(QString::fromUtf8(name)), name);
        QVERIFY2(texte.contains(QString::fromStdString(Bild().Unterschrift)), qPrintable(texte.join(u'|')));
        QCOMPARE(titel, QStringLiteral("Zeichnung des Graphen"));
        QVERIFY2(breite.startsWith(QStringLiteral("150.")) && breite.endsWith(QStringLiteral("mm")), qPrintable(breite));
    }

    void writesOneA4PdfPageWithItsFont()
    {
        QTemporaryDir dir;
        FakeDialogs d;
        TForm1 form(d);
        ZeigeGrade(form);
        Exportiere(d, dir.filePath("blatt.pdf"), 3);

        const QByteArray pdf = ReadFile(dir.filePath("blatt.pdf"));
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(PdfSeiten(pdf), 1);
        // The PDF key for an embedded TrueType font program; the page then does not depend on
        // fonts installed elsewhere.
        QVERIFY(pdf.contains("/FontFile2"));
        // A4 in points, as rounded by the writer.
        const auto box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]")).match(QString::fromLatin1(pdf));
        QVERIFY(box.hasMatch());
        // 210 mm are 210 / 25.4 * 72 = 595.3 points and 297 mm are 841.9. The order, width first,
        // also checks that the page is upright.
        QVERIFY2(qAbs(box.captured(1).toDouble() - 595.3) < 1 && qAbs(box.captured(2).toDouble() - 841.9) < 1,
                 qPrintable(box.captured()));
    }

    void aFailedExportSaysWhyAndLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warum");
        // %1 stands for the temporary folder, which is known only once the test runs and is filled
        // in there.
        QTest::newRow("missing folder") << "fehlt/bild.png" << "den Ordner „%1/fehlt“ gibt es nicht.";
        QTest::newRow("read-only file") << "alt.png" << "sie ist schreibgeschützt.";
        QTest::newRow("a folder") << "ordner.png" << "so heißt ein Ordner.";
    }

    void aFailedExportSaysWhyAndLeavesTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, warum);
        QTemporaryDir dir;
        {
            // The block closes the file before the export runs, so its content is on disk and no
            // open handle interferes.
            QFile alt(dir.filePath("alt.png"));
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
            alt.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        }
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner.png")));
        // Taken after the setup and before the export. Hidden entries count too, so a leftover
        // temporary file with a leading dot would show up in the comparison.
        const QStringList vorher = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        FakeDialogs d;
        TForm1 form(d);
        ZeigeGrade(form);
        Exportiere(d, dir.filePath(name), 1);

        QCOMPARE(d.errors, QStringList{"Die Datei „" + dir.filePath(name) + "“ konnte nicht geschrieben werden: "
                                       + QString(warum).replace(QStringLiteral("%1"), dir.path())});
        QCOMPARE(d.errorDetails, QStringList{"Eine Datei, die schon so heißt, bleibt, wie sie war."});
        QCOMPARE(ReadFile(dir.filePath("alt.png")), QByteArray("alt"));
        // Nothing half written is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), vorher);
        QVERIFY(QDir(dir.filePath("ordner.png")).isEmpty());
    }

    void copiesThePictureAsImageAndSvg()
    {
        FakeDialogs d;
        TForm1 form(d);
        ZeigeGrade(form);
        // Emptied first, so that an image left by an earlier copy cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        Taste(QKeySequence::Copy);

        const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
        QVERIFY(daten && daten->hasImage());
        const QImage bild = qvariant_cast<QImage>(daten->imageData());
        QCOMPARE(bild.width(), std::max(Mindestbreite, qRound(2 * GezeigteBreite())));
        QCOMPARE(Fuellung(bild, Bild(), 1, bild.rect()), QColor(0xF5, 0xAE, 0x80));
        // A text element shows that the labels were copied as text and not as outlines.
        QVERIFY(daten->data(QStringLiteral("image/svg+xml")).contains("<text"));
        QVERIFY(d.errors.isEmpty());
    }

    // Zoomed, the screen's circles grow, but a copy keeps them at their own
    // size: just beyond the old circle, above the top node, the screen shows
    // its fill and the copy does not.
    void copiesTheCirclesAtTheirOwnSizeWhenZoomed()
    {
        FakeDialogs d;
        TForm1 form(d);
        ZeigeGrade(form);
        Taste(QKeySequence::ZoomIn);
        Taste(QKeySequence::ZoomIn);
        // Two steps of zoom give circles of 1.5 times the radius, which the probe point below
        // relies on.
        QCOMPARE(Bild().Kreisradius(), 1.5 * Knotenradius);
        const TPunkt ort = Bild().Knoten[1].Ort;
        // Picks the colour 1.3 radii above node 1: outside a circle of radius 1, inside one of
        // 1.5. The mapping yields logical pixels, while a grabbed image is stored in device
        // pixels, so at a ratio of 2 the point (100, 50) is read at (200, 100).
        const auto punkt = [&](const QImage& bild, const QRectF& ziel) {
            const QPointF p = Bildabbildung(ziel).map(QPointF(ort.X, ort.Y - 1.3 * Knotenradius));
            return bild.pixelColor((p * bild.devicePixelRatio()).toPoint());
        };
        const QColor fuellung(0xF5, 0xAE, 0x80);
        const QImage schirm = Flaeche()->grab().toImage();
        QCOMPARE(Fuellung(schirm, Bild(), 1, Flaeche()->rect()), fuellung);
        QCOMPARE(punkt(schirm, Flaeche()->rect()), fuellung);

        QGuiApplication::clipboard()->clear();
        Taste(QKeySequence::Copy);
        const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
        QVERIFY(daten && daten->hasImage());
        const QImage bild = qvariant_cast<QImage>(daten->imageData());
        // The centre is still filled, so the differing colour in the next check comes from the
        // smaller circle and not from a missing mark.
        QCOMPARE(Fuellung(bild, Bild(), 1, bild.rect()), fuellung);
        QVERIFY(punkt(bild, bild.rect()) != fuellung);
    }

    void printsOnePageUprightAfterTheDialog()
    {
        QTemporaryDir dir;
        FakeDialogs d;
        TForm1 form(d);
        ZeigeGrade(form);
        // Cancelled, nothing is printed.
        Taste(QKeySequence::Print);
        QCOMPARE(d.printDialogs.size(), 1);

        // With a file set, the second dialog counts as accepted and the page is printed into this
        // PDF.
        d.printFile = dir.filePath("druck.pdf");
        Taste(QKeySequence::Print);
        // Both dialogs were asked for, the cancelled one included, and each started in portrait.
        QCOMPARE(d.printDialogs, (QList<QPageLayout::Orientation>{QPageLayout::Portrait, QPageLayout::Portrait}));
        QCOMPARE(PdfSeiten(ReadFile(d.printFile)), 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"druck.pdf"});
        QVERIFY(d.errors.isEmpty());
    }

    // The real dialog: the filters, the name's extension follows the
    // chosen one, and the next export starts with the name and filter chosen.
    void realSaveDialog()
    {
        QTemporaryDir dir;
        QtDialogs dialogs;
        TForm1 form(dialogs);
        form.show();
        // No command: its result would stand in a box of its own first.
        SetGraph(form, QStringLiteral("A\nB"), QStringLiteral("AB,1"));
        Oeffne(form);
        QStringList gesehen;
        // The handler must be in place before the trigger, since the modal dialog holds up
        // trigger() until it is closed.
        OnNextModal<QFileDialog>([&](QFileDialog* fd) {
            gesehen << NameField(fd) + u' ' + FilterChoices(fd).join(u',');
            fd->setDirectory(dir.path());
            // One step down goes from PNG to SVG, and the suggested name has to change its
            // extension with it. The name typed afterwards has none and gets ".svg" from the
            // filter.
            auto* typ = fd->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QTest::keyClick(typ, Qt::Key_Down);
            gesehen << NameField(fd);
            Accept(fd, QStringLiteral("grafik"));
        });
        Befehl("Exportieren...")->trigger();
        QVERIFY(ReadFile(dir.filePath("grafik.svg")).startsWith("<?xml"));

        OnNextModal<QFileDialog>([&](QFileDialog* fd) {
            gesehen << fd->directory().absoluteFilePath(NameField(fd)) + u' '
                           + fd->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText();
            // Closed without saving, because only the starting name, folder and filter matter
            // here.
            fd->reject();
        });
        Befehl("Exportieren...")->trigger();
        // The entries in order: name and filters at first opening, name after the change of
        // filter, then the full path and filter at the second opening.
        QCOMPARE(gesehen, QStringList({QString::fromUtf8("Zeichnung.png PNG-Bild (*.png),SVG-Grafik (*.svg),PDF-Dokument "
                                                         "(*.pdf),TikZ für LaTeX (*.tex),Graphviz-DOT (*.gv *.dot),GraphML "
                                                         "für yEd und networkx (*.graphml)"),
                                       "Zeichnung.svg", dir.filePath("grafik.svg") + " SVG-Grafik (*.svg)"}));
    }
};

QTEST_MAIN(BildexportWindowTest)
#include "bildexport_window_test.moc"
