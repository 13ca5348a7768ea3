/*
 * Drives the graph program's main window the way a user would, by opening files, dropping them,
 * choosing menu entries, pressing keys and closing, then compares the text of its two lists, the
 * dialogs it asked for and its layout. Most tests hand the form a FakeDialogs object, whose queued
 * answers are used up as the form asks and whose recorded questions, errors and file dialogs are
 * checked afterwards; the others use the real boxes and answer them from a timer. Answers must
 * therefore be queued before the action that needs them. Forms built one after another in the same
 * test share one settings folder, which is how a later run of the program is played.
 */
#include "FakeDialogs.h"
#include "OwnSettings.h"
#include "WindowTestSupport.h"

#include "ui/gemeinsam/ProgramIcon.h"
#include "ui/hauptfenster/QtDialogs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include <algorithm>
#include <memory>

using namespace window;

namespace {

const QString Question = QStringLiteral("Die Änderungen am Graphen sichern?");
// A number stands before the node lines and another before the edge lines: 2 for X and Y, 1 for
// XY,7. Once opened, the lists read "X\nY|XY,7" in the form that Memos returns.
const QByteArray SmallFile = "2\r\nX\r\nY\r\n---------------------\r\n1\r\nXY,7\r\n";

// Gives back the name it was passed, so that a call can stand where a file name is needed; an
// empty string means that the file could not be written.
QString WriteGraph(const QString& name, const QByteArray& bytes = SmallFile)
{
    QFile file(name);
    // A short write and the -1 of a failed one both differ from the size, so either counts as
    // failure. The file is closed, and its buffer flushed, when the local object goes at the
    // return.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return name;
}

QString DocumentsFolder()
{
    // The standard path may be empty or name a folder that does not exist, as on a bare build
    // machine. The home folder takes its place then, and the tests expect the same choice from the
    // form.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QStringList RecentEntries(TForm1& form)
{
    QStringList entries;
    // Keeps the order of the menu and the text as stored, including the "&" before the number. The
    // menu must exist, as the result of findChild is used unchecked.
    for (const QAction* entry : form.findChild<QMenu*>(QStringLiteral("MI_ZuletztGeoeffnet"))->actions())
        entries << entry->text();
    return entries;
}

void ShowActive(TForm1& form)
{
    form.show();
    QApplication::setActiveWindow(&form);
    // Key presses reach shortcuts and focus only in an active window. A failed QVERIFY leaves just
    // this helper: the failure is recorded, but the calling test runs on.
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

// Drags urls onto target and drops them there; true when the target took them.
bool Drop(QWidget* target, const QList<QUrl>& urls, Qt::KeyboardModifiers keys)
{
    QMimeData data;
    data.setUrls(urls);
    // The path also travels as plain text, which a text list would gladly insert. This lets the
    // tests notice a list that takes the name as typed text instead of opening the file.
    data.setText(urls.isEmpty() ? QString() : urls.constFirst().toLocalFile());
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(target, &enter);
    // A drop follows only where the enter event was accepted, so a refusal ends the drag here, as
    // it would in a real one.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(target, &drop);
    // Taken as a copy, so that the source keeps its file.
    return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
}

QString ToolTipAt(QTableWidget* grid, int column, int row)
{
    // The help event goes to the viewport, where the cells are drawn, and the point is in its
    // coordinates. Column comes before row in this helper, while item() takes the row first; the
    // cell must hold an item.
    QWidget* viewport = grid->viewport();
    const QPoint at = grid->visualItemRect(grid->item(row, column)).center();
    QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &help);
    // Qt keeps a single tooltip for the whole application, so one left showing by an earlier call
    // would be read here too. Ask for the cell without a tooltip first.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name, and init runs again
// before each row.
class DesktopWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts as on a machine where the program never ran.
    void init()
    {
        // The new folder is made before the assignment deletes the old one with its contents, so
        // no row sees files or settings of the row before.
        settings_ = std::make_unique<QTemporaryDir>();
        UseSettingsFolder(settings_->path());
    }

    // A file named on the command line opens as "Öffnen..." opens it; when it
    // cannot, the error box says why and the window keeps the default graph.
    void opensAFileGivenAtStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("memos");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("a graph file") << "g.txt" << "X\nY|XY,7" << QStringList();
        QTest::newRow("a missing file") << "fehlt.txt" << DefaultNodes + u'|' + DefaultEdges
                                        << QStringList{"File not found"};
        // SmallFile begins with a count, whereas the first line of this file is no number; that is
        // where reading it is expected to fail.
        QTest::newRow("a file of another kind") << "bild.png" << DefaultNodes + u'|' + DefaultEdges
                                                << QStringList{"Invalid numeric input"};
    }

    void opensAFileGivenAtStart()
    {
        QFETCH(QString, name);
        QFETCH(QString, memos);
        QFETCH(QStringList, errors);
        QTemporaryDir dir;
        WriteGraph(dir.filePath("g.txt"));
        WriteGraph(dir.filePath("bild.png"), "\x89PNG\r\n\x1a\n");
        FakeDialogs d;
        TForm1 form(d);
        form.OpenFile(dir.filePath(name));
        QCOMPARE(Memos(form), memos);
        QCOMPARE(d.errors, errors);
        QVERIFY(d.questions.isEmpty());
    }

    // One local file dropped onto the window or onto either list opens; the
    // list does not take its name as text. Other drags are left alone.
    void opensADroppedFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("opened");
        QTest::newRow("onto the window") << "Form1" << 1 << false << true;
        QTest::newRow("onto the nodes") << "M_Knoten" << 1 << false << true;
        QTest::newRow("onto the edges") << "M_Kanten" << 1 << false << true;
        // Shift asks for a move, after which the source would delete the file.
        QTest::newRow("Shift held") << "Form1" << 1 << true << true;
        QTest::newRow("two files") << "Form1" << 2 << false << false;
        // A count of 0 stands for one web address in place of local files, so the drag still
        // carries a URL.
        QTest::newRow("a web address") << "M_Knoten" << 0 << false << false;
    }

    void opensADroppedFile()
    {
        QFETCH(QString, target);
        QFETCH(int, files);
        QFETCH(bool, shift);
        QFETCH(bool, opened);
        QTemporaryDir dir;
        QList<QUrl> urls;
        for (int i = 0; i < files; ++i)
            urls << QUrl::fromLocalFile(WriteGraph(dir.filePath(QStringLiteral("g%1.txt").arg(i))));
        if (files == 0)
            urls << QUrl(QStringLiteral("https://example.org/g.txt"));
        FakeDialogs d;
        TForm1 form(d);
        // A list is a scroll area, and drags over it arrive at its viewport rather than at the
        // list itself.
        QWidget* widget = target == "Form1" ? static_cast<QWidget*>(&form) : Memo(form, qPrintable(target))->viewport();
        QCOMPARE(Drop(widget, urls, shift ? Qt::ShiftModifier : Qt::NoModifier), opened);
        if (opened)
            QTRY_COMPARE(Memos(form), QStringLiteral("X\nY|XY,7"));
        // Lets events queued by the drop run before the last checks. Without the wait, a refused
        // drop that opened its file a moment later, or a late error box, would go unnoticed.
        QTest::qWait(10);
        if (!opened)
            QCOMPARE(Memos(form), DefaultNodes + u'|' + DefaultEdges);
        QVERIFY(d.errors.isEmpty());
    }

    // Closing asks only when the lists hold something typed since they were
    // last opened or saved; "Speichern" closes only when the save succeeded.
    void asksBeforeClosingOverTypedLists_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<bool>("savedFirst");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("error");
        // The column holds plain ints, so the enum needs no registration with Qt's meta types; the
        // value is turned back into a SaveAnswer when it is queued.
        const int save = int(SaveAnswer::Save);
        const int discard = int(SaveAnswer::Discard);
        const int cancel = int(SaveAnswer::Cancel);
        // Rows that expect no question still queue Cancel: if the form did ask, it would stay open
        // and the row would fail on that as well.
        QTest::newRow("the default graph") << DefaultEdges << false << cancel << "" << false << true << "";
        QTest::newRow("a line break at the end") << DefaultEdges + u'\n' << false << cancel << "" << false << true << "";
        QTest::newRow("typed and saved") << "AB,1" << true << cancel << "" << false << true << "";
        QTest::newRow("Verwerfen") << "AB,1" << false << discard << "" << true << true << "";
        QTest::newRow("Abbrechen") << "AB,1" << false << cancel << "" << true << false << "";
        QTest::newRow("Speichern") << "AB,1" << false << save << "g.txt" << true << true << "";
        QTest::newRow("Speichern, then the dialog cancelled") << "AB,1" << false << save << "" << true << false << "";
        QTest::newRow("Speichern into a missing folder")
            << "AB,1" << false << save << "fehlt/g.txt" << true << false << "Invalid filename";
        QTest::newRow("Speichern of a weight that does not convert")
            << "AB,x" << false << save << "g.txt" << true << false << "'x' is not a valid integer value";
    }

    void asksBeforeClosingOverTypedLists()
    {
        QFETCH(QString, edges);
        QFETCH(bool, savedFirst);
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        QFETCH(QString, error);
        QTemporaryDir dir;
        FakeDialogs d;
        TForm1 form(d);
        form.show();
        // The window has to be visible first, or isVisible() after close() would be false whether
        // or not the closing was refused.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        SetGraph(form, DefaultNodes, edges);
        if (savedFirst) {
            d.fileAnswers << dir.filePath("vorher.txt");
            Choose(form, "MI_Speichern");
        }
        d.saveAnswers << SaveAnswer(answer);
        // With no file name queued, the save dialog counts as cancelled. When savedFirst is set,
        // the earlier save has already used up its own answer, so this one is next in line.
        if (!saveAs.isEmpty())
            d.fileAnswers << dir.filePath(saveAs);

        form.close();
        QCOMPARE(d.questions, asked ? QStringList{Question} : QStringList());
        QCOMPARE(form.isVisible(), !closed);
        QCOMPARE(d.errors, error.isEmpty() ? QStringList() : QStringList{error});
        QCOMPARE(Memos(form), DefaultNodes + u'|' + edges);
        // The file exists exactly when the window closed: a weight such as "x" must fail before
        // g.txt is created, so that a failed save leaves no partial file behind.
        if (!saveAs.isEmpty())
            QCOMPARE(QFileInfo::exists(dir.filePath(saveAs)), closed);
    }

    // "Öffnen...", "Neu" and a file from elsewhere ask the same question.
    void asksBeforeReplacingTypedLists()
    {
        QTemporaryDir dir;
        const QString file = WriteGraph(dir.filePath("g.txt"));
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, "A", "AA,1");

        d.saveAnswers << SaveAnswer::Cancel;
        // Cancel stops "Öffnen..." before its file dialog, so this answer stays queued. The last
        // "Öffnen..." of the test uses it up, which is why nothing is queued there.
        d.fileAnswers << file;
        Choose(form, "MI_Oeffnen");
        QVERIFY(d.fileDialogs.isEmpty());
        d.saveAnswers << SaveAnswer::Cancel;
        form.OpenFile(file);
        QCOMPARE(Memos(form), QStringLiteral("A|AA,1"));

        d.saveAnswers << SaveAnswer::Discard;
        Choose(form, "MI_Neu");
        QCOMPARE(Memos(form), QStringLiteral("|"));
        // One question each from "Öffnen...", OpenFile and "Neu"; the count must still be 3 after
        // the next opening.
        QCOMPARE(d.questions, QStringList(3, Question));

        // The empty lists are what "Neu" gave: nothing to lose yet.
        Choose(form, "MI_Oeffnen");
        QCOMPARE(Memos(form), QStringLiteral("X\nY|XY,7"));
        QCOMPARE(d.questions.size(), 3);
        QVERIFY(d.errors.isEmpty());
    }

    // The real box: the question, its three buttons, Abbrechen keeps the
    // window and Verwerfen closes it.
    void realQuestionBox()
    {
        QtDialogs dialogs;
        TForm1 form(dialogs);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        SetGraph(form, "A", "");
        QStringList seen;
        const auto answerNextBox = [&](QMessageBox::StandardButton answer) {
            // The box blocks inside close() while running its own event loop. The timer is
            // therefore set beforehand and fires in that loop, where the box is the active modal
            // widget. The answer is captured by value because it is gone by then, while seen
            // outlives the timer.
            QTimer::singleShot(0, [&seen, answer] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                QStringList buttons;
                for (QAbstractButton* button : box->buttons())
                    buttons << button->text().remove(u'&');
                // The order of the buttons differs between platforms; sorting makes the text
                // comparable, and the "&" marking a shortcut letter is taken out for the same
                // reason.
                buttons.sort();
                seen << box->windowTitle() + u':' + box->text() + u':' + buttons.join(u',') + u':'
                            + box->defaultButton()->text().remove(u'&');
                box->button(answer)->click();
            });
        };
        answerNextBox(QMessageBox::Cancel);
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        answerNextBox(QMessageBox::Discard);
        QVERIFY(form.close());
        const QString box = QApplication::applicationDisplayName() + u':' + Question
                            + QStringLiteral(":Abbrechen,Speichern,Verwerfen:Speichern");
        QCOMPARE(seen, QStringList({box, box}));
    }

    // Both dialogs start in the folder used last, in this run or an earlier
    // one, and at first in the user's documents folder.
    void fileDialogsStartInTheFolderUsedLast()
    {
        QTemporaryDir dir;
        const QString file = WriteGraph(dir.filePath("g.txt"));
        {
            FakeDialogs d;
            TForm1 form(d);
            // Only the opening gets an answer. The save dialog that follows counts as cancelled
            // but is still recorded, and its starting folder is all that is needed from it.
            d.fileAnswers << file;
            Choose(form, "MI_Oeffnen");
            Choose(form, "MI_Speichern");
            QCOMPARE(d.fileDialogs.size(), 2);
            QCOMPARE(d.fileDialogs[0].InitialDir, DocumentsFolder());
            QCOMPARE(d.fileDialogs[0].FileName, QStringLiteral("*.txt"));
            QCOMPARE(d.fileDialogs[1].InitialDir, dir.path());
            QCOMPARE(d.fileDialogs[1].FileName, QStringLiteral("*.txt"));
        }
        {
            QtDialogs dialogs;
            TForm1 form(dialogs);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QString shown;
            // Looks at the real dialog from within its own event loop, then rejects it, so that
            // nothing is saved and the remembered folder stays the same.
            QTimer::singleShot(0, [&shown] {
                auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(fd);
                shown = fd->directory().absolutePath();
                fd->reject();
            });
            Choose(form, "MI_Speichern");
            QCOMPARE(shown, dir.path());
        }
        // With the remembered folder deleted, a new form must fall back to the documents folder,
        // and must have done so by the end of its construction, as no dialog is opened afterwards.
        QVERIFY(QDir(dir.path()).removeRecursively());
        FakeDialogs d;
        TForm1 form(d);
        QCOMPARE(form.OD.InitialDir, DocumentsFolder());
    }

    // "Zuletzt geöffnet" lists the files opened or saved last, newest first,
    // each once, also in a later run; choosing one opens it.
    void remembersTheFilesUsedLast()
    {
        QTemporaryDir dir;
        QStringList files;
        for (int i = 1; i <= 7; ++i)
            files << WriteGraph(dir.filePath(QStringLiteral("g%1.txt").arg(i)));
        {
            FakeDialogs d;
            TForm1 form(d);
            QVERIFY(RecentEntries(form).isEmpty());
            QVERIFY(!form.findChild<QMenu*>(QStringLiteral("MI_ZuletztGeoeffnet"))->menuAction()->isEnabled());
            for (const QString& file : files)
                form.OpenFile(file);
            // files[3] is g4.txt, since the names count from 1 and the list from 0. The second
            // answer lies in a folder that does not exist and makes the second save fail.
            d.fileAnswers << files[3] << dir.filePath("fehlt/g.txt");
            Choose(form, "MI_Speichern");
            // A file that did not open or save is not listed.
            Choose(form, "MI_Speichern");
            form.OpenFile(dir.filePath("fehlt.txt"));
            QCOMPARE(d.errors.size(), 2);
        }
        FakeDialogs d;
        TForm1 form(d);
        const auto entry = [&](int n, int file) { return QStringLiteral("&%1 %2").arg(n).arg(files[file - 1]); };
        // Opening g1 to g7 puts 7, 6, 5, 4, 3 in front; saving g4 moves it to the top instead of
        // listing it twice, giving 4, 7, 6, 5, 3. Five entries are kept, so g2 and g1 are gone.
        QCOMPARE(RecentEntries(form), QStringList({entry(1, 4), entry(2, 7), entry(3, 6), entry(4, 5), entry(5, 3)}));
        // Index 2 is the third entry, g6.txt, which must then move to the top.
        form.findChild<QMenu*>(QStringLiteral("MI_ZuletztGeoeffnet"))->actions()[2]->trigger();
        QCOMPARE(d.errors, QStringList());
        QCOMPARE(Memos(form), QStringLiteral("X\nY|XY,7"));
        QCOMPARE(RecentEntries(form).first(), entry(1, 6));
    }

    // Ctrl++ and Ctrl+- zoom the font, every control's place and size, the
    // grid's cells and the window alike; Ctrl+0 gives back the stored state.
    void zoomsTheWholeContent()
    {
        FakeDialogs d;
        TForm1 form(d);
        ShowActive(form);
        QPlainTextEdit* nodes = Memo(form, "M_Knoten");
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("SG_Matrix"));
        const QSize size = form.size();
        nodes->setFocus();

        QTest::keyClick(nodes, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(form.font().pointSizeF(), 10.0);
        // One step takes the font from 8 to 10 points, a factor of 1.25, and the window must grow
        // by the same factor, rounded to whole pixels.
        QCOMPARE(form.size(), QSize(qRound(size.width() * 1.25), qRound(size.height() * 1.25)));
        QTest::keyClick(nodes, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(nodes, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(nodes, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(form.font().pointSizeF(), 12.0);
        // Three steps up and one down end at 12 points, a factor of 1.5. From 24, 32, 81 and 185
        // this gives 36, 48, 121.5 and 277.5, with the halves rounded up.
        QCOMPARE(nodes->geometry(), QRect(36, 48, 122, 278));
        QCOMPARE(Memo(form, "M_Kanten")->geometry(), QRect(204, 48, 122, 278));
        // The grid keeps its frame just around cells of whole pixels.
        QCOMPARE(grid->horizontalHeader()->sectionSize(10), 32);
        QCOMPARE(grid->verticalHeader()->sectionSize(10), 32);
        // A cell of 21 pixels becomes 31.5, rounded to 32, so 11 cells and 4 pixels of frame need
        // 356. Scaling the old 235 directly would give about 353 and cut into the last cells.
        QCOMPARE(grid->geometry(), QRect(360, 24, 11 * 32 + 4, 11 * 32 + 4));
        QCOMPARE(nodes->font().pointSizeF(), 12.0);
        auto* menu = form.findChild<QMenu*>(QStringLiteral("MI_Datei"));
        const double menuPoints = QApplication::font(menu).pointSizeF();
        QCOMPARE(menu->font().pointSizeF(), menuPoints * 1.5);
        auto* label = form.findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(label->pos(), QPoint(36, 24));
        // Text does not grow exactly in step with the zoom, so the label must be at least as wide
        // as its own text asks for.
        QVERIFY(label->width() >= label->sizeHint().width());

        QTest::keyClick(nodes, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(form.font().pointSizeF(), 8.0);
        QCOMPARE(nodes->geometry(), QRect(24, 32, 81, 185));
        QCOMPARE(grid->geometry(), QRect(240, 16, 235, 235));
        QCOMPARE(grid->horizontalHeader()->sectionSize(10), 21);
        QCOMPARE(form.size(), size);
        QCOMPARE(menu->font().pointSizeF(), menuPoints);
        // The zoom keys were pressed inside a text list, and none of them may have left a
        // character there.
        QCOMPARE(nodes->toPlainText(), DefaultNodes);
    }

    // A number too wide for its cell shows whole as a tooltip and to a
    // screen reader; a number that fits needs no tooltip.
    void aCellShowsItsWholeNumber()
    {
        FakeDialogs d;
        TForm1 form(d);
        ShowActive(form);
        SetGraph(form, "A\nB", "AB,1234567");
        Choose(form, "MI_Adjazenzmatrix");
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("SG_Matrix"));
        QCOMPARE(ToolTipAt(grid, 1, 1), QString());
        // Row 1, column 2 is the weight from A to B; the cell checked before it, row 1, column 1,
        // belongs to A with itself.
        QCOMPARE(ToolTipAt(grid, 2, 1), QStringLiteral("1234567"));

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(table && table->tableInterface());
        // cellAt takes the row first, so this is the same cell as ToolTipAt(grid, 2, 1). Qt owns
        // both interfaces, and they must not be deleted here.
        QAccessibleInterface* cell = table->tableInterface()->cellAt(1, 2);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("1234567"));
    }

    // The window's icon comes with the program, in the sizes of title bars
    // and task bars, each drawn and not an empty square.
    void windowIconComesWithTheProgram()
    {
        const QIcon icon = ProgramIcon();
        QList<QSize> sizes = icon.availableSizes();
        // Sorted by width so that the comparison does not depend on the order in which the icon
        // lists its sizes.
        std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(sizes, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
        for (const QSize size : sizes) {
            const QImage image = icon.pixmap(size).toImage();
            // An icon may hand out a smaller pixmap than the one asked for, which would mean that
            // this size is not really there.
            QCOMPARE(image.size(), size);
            int opaque = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    opaque += qAlpha(image.pixel(x, y)) == 255;
            // Some pixels must be fully opaque and some not: a count of 0 means nothing solid was
            // drawn, and a count of width times height means a plain filled square.
            QVERIFY2(opaque > 0 && opaque < image.width() * image.height(), qPrintable(QString::number(opaque)));
        }
    }

private:
    // Holds the settings folder for the running test; replacing or destroying it deletes the
    // folder from disk.
    std::unique_ptr<QTemporaryDir> settings_;
};

// Creates the QApplication that widgets need before running the slots. The .moc include has to
// follow because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(DesktopWindowTest)
#include "desktop_window_test.moc"
