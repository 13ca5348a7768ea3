#include "FakeDialogs.h"
#include "WindowTestSupport.h"

#include "ui/zeichnung/Zeichnungsfenster.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>

#include <memory>

using namespace window;

namespace {

// Clipboard data as the window system hands it out once its owner has gone:
// the first read of the text brings it, and with it the news that the owner
// is gone, upon which the data is freed. A later read stands for a read of
// freed memory; it is counted and brings nothing the owner held.
class TVerschwindendeDaten : public QMimeData {
public:
    explicit TVerschwindendeDaten(const QString& text) : vorrat_(std::make_unique<QString>(text)) {}

    mutable int spaeteLesungen = 0;

    QStringList formats() const override
    {
        spaeteLesungen += !vorrat_;
        return {QStringLiteral("text/plain")};
    }

    bool hasFormat(const QString& format) const override { return formats().contains(format); }

protected:
    QVariant retrieveData(const QString& format, QMetaType) const override
    {
        if (!vorrat_) {
            ++spaeteLesungen;
            return QStringLiteral("\u00BFfreigegeben?");
        }
        if (format != QLatin1String("text/plain"))
            return {};
        const QString text = *vorrat_;
        vorrat_.reset();
        return text;
    }

private:
    mutable std::unique_ptr<QString> vorrat_;
};

// Shown, so that a drop finds its place in the laid out lines.
void Zeige(TForm1& form)
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

// Drops text onto a memo at the start of its line.
void LasseFallen(QPlainTextEdit* memo, int zeile, const QString& text)
{
    QMimeData daten;
    daten.setText(text);
    const QPoint an = memo->cursorRect(QTextCursor(memo->document()->findBlockByNumber(zeile))).center();
    QDragEnterEvent ziehen(an, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &ziehen);
    QDropEvent fallen(an, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &fallen);
}

} // namespace

class EinfuegenWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Ctrl+V reads the clipboard's text once: a read after it would find the
    // data gone with its owner. The text goes in as one step, the cursor
    // after it, in place of the selection.
    void pastesClipboardDataThatGoesAwayWhenRead_data()
    {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        QTest::addColumn<QString>("danach");
        const int ende = int(DefaultEdges.size());
        QTest::newRow("at the end") << ende << ende << DefaultEdges + "\nCD,5\nDE,6";
        QTest::newRow("in place of the first line") << 0 << 4 << "CD,5\nDE,6" + DefaultEdges.mid(4);
    }

    void pastesClipboardDataThatGoesAwayWhenRead()
    {
        QFETCH(int, von);
        QFETCH(int, bis);
        QFETCH(QString, danach);
        FakeDialogs d;
        TForm1 form(d);
        QPlainTextEdit* edges = Memo(form, "M_Kanten");
        QTextCursor cursor = edges->textCursor();
        cursor.setPosition(von);
        cursor.setPosition(bis, QTextCursor::KeepAnchor);
        edges->setTextCursor(cursor);
        const QString text = von == bis ? QStringLiteral("\nCD,5\nDE,6") : QStringLiteral("CD,5\nDE,6");
        auto* daten = new TVerschwindendeDaten(text);
        QApplication::clipboard()->setMimeData(daten);
        QTest::keyClick(edges, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(daten->spaeteLesungen, 0);
        QCOMPARE(edges->toPlainText(), danach);
        QCOMPARE(edges->textCursor().position(), von + int(text.size()));
        QVERIFY(!edges->textCursor().hasSelection());
        QVERIFY(d.errors.isEmpty());
        QAction* undo = Item(form, "MI_Rueckgaengig");
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QCOMPARE(edges->toPlainText(), DefaultEdges);
        QVERIFY(!undo->isEnabled());
    }

    // A drop goes in where it falls, as one step.
    void dropsTextWhereItFalls()
    {
        FakeDialogs d;
        TForm1 form(d);
        Zeige(form);
        QPlainTextEdit* nodes = Memo(form, "M_Knoten");
        LasseFallen(nodes, 2, QStringLiteral("G\n"));
        QCOMPARE(nodes->toPlainText(), QStringLiteral("A\nB\nG\nC\nD\nE\nF"));
        QCOMPARE(nodes->textCursor().position(), 6);
        QVERIFY(d.errors.isEmpty());
        QAction* undo = Item(form, "MI_Rueckgaengig");
        undo->trigger();
        QCOMPARE(nodes->toPlainText(), DefaultNodes);
    }

    // A paste or a drop that would leave a line of more than a thousand
    // characters is refused with a box naming the line and the limit; the
    // list and its history stay as they were. Up to the limit, with what
    // stands on the line before and after, it goes in.
    void refusesALineFarBeyondWhatALineCanUse()
    {
        FakeDialogs d;
        TForm1 form(d);
        Zeige(form);
        QPlainTextEdit* nodes = Memo(form, "M_Knoten");
        QPlainTextEdit* edges = Memo(form, "M_Kanten");
        QAction* undo = Item(form, "MI_Rueckgaengig");

        // Between "AC," and "2" of line 2: four characters and 997.
        QTextCursor cursor = edges->textCursor();
        cursor.setPosition(int(DefaultEdges.indexOf(QStringLiteral("AC,"))) + 3);
        edges->setTextCursor(cursor);
        QApplication::clipboard()->setText(QString(997, u'9'));
        edges->paste();
        QCOMPARE(edges->toPlainText(), DefaultEdges);
        QCOMPARE(d.errors, QStringList{QStringLiteral("Der eingefügte Text ist zu lang für die Liste der Kanten: Ihre "
                                                      "Zeile 2 hätte danach 1001 Zeichen, beim Einfügen sind höchstens "
                                                      "1000 in einer Zeile erlaubt.")});
        QVERIFY(d.errorDetails[0].endsWith(QStringLiteral("Die Liste bleibt, wie sie war.")));
        QTest::qWait(TZeichnungsfenster::Verzoegerung + 50);
        QVERIFY(!undo->isEnabled());

        // Dropped onto the nodes: a long third line of three.
        LasseFallen(nodes, 1, QStringLiteral("G\n") + QString(1001, u'H') + QStringLiteral("\nI\n"));
        QCOMPARE(nodes->toPlainText(), DefaultNodes);
        QCOMPARE(d.errors.size(), 2);
        QVERIFY(d.errors[1].contains(QStringLiteral("Liste der Knoten: Ihre Zeile 3 hätte danach 1001 Zeichen")));
        QTest::qWait(TZeichnungsfenster::Verzoegerung + 50);
        QVERIFY(!undo->isEnabled());

        // 996 make the line a thousand long.
        QApplication::clipboard()->setText(QString(996, u'9'));
        edges->paste();
        QCOMPARE(edges->document()->findBlockByNumber(1).text().size(), 1000);
        QCOMPARE(d.errors.size(), 2);
        undo->trigger();
        QCOMPARE(Memos(form), DefaultNodes + u'|' + DefaultEdges);

        // Typed, a line grows beyond any limit.
        edges->moveCursor(QTextCursor::End);
        QTest::keyClicks(edges, QString(1001, u'0'));
        QCOMPARE(edges->document()->lastBlock().text().size(), 1006);
        QCOMPARE(d.errors.size(), 2);
    }
};

QTEST_MAIN(EinfuegenWindowTest)
#include "einfuegen_window_test.moc"
