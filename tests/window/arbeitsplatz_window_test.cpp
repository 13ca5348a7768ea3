#include "FakeDialogs.h"
#include "ZweiBildschirme.h"

#include "graph/befehle/Befehle.h"
#include "graph/aufgaben/Aufgabe.h"
#include "ui/schritte/Ablaufansicht.h"
#include "ui/zeichnung/Arbeitsplatz.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

using namespace window;

class ArbeitsplatzWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Side by side with frames of a window manager: both whole, the main
    // window at the left edge, the drawing taking the rest; a screen too
    // narrow for both still gets a drawing of its least width.
    void placesTheWindowsSideBySide_data()
    {
        QTest::addColumn<QRect>("platz");
        QTest::addColumn<QSize>("haupt");
        QTest::addColumn<QRect>("zeichnung");
        QTest::newRow("1366 × 768") << QRect(0, 0, 1366, 768) << QSize(544, 421) << QRect(544, 0, 822, 768);
        QTest::newRow("1920 × 1080 beside") << QRect(1366, 0, 1920, 1080) << QSize(544, 421)
                                           << QRect(1910, 0, 1376, 1080);
        QTest::newRow("a panel above") << QRect(0, 28, 1366, 740) << QSize(544, 421) << QRect(544, 28, 822, 740);
        QTest::newRow("800 × 600") << QRect(0, 0, 800, 600) << QSize(544, 421) << QRect(132, 0, 668, 600);
        QTest::newRow("narrower than the drawing") << QRect(0, 0, 600, 400) << QSize(544, 421)
                                                  << QRect(0, 0, 600, 400);
    }

    void placesTheWindowsSideBySide()
    {
        QFETCH(QRect, platz);
        QFETCH(QSize, haupt);
        QFETCH(QRect, zeichnung);
        const TArbeitsplatz a = Nebeneinander(platz, haupt, 668);
        QCOMPARE(a.Haupt, platz.topLeft());
        QCOMPARE(a.Zeichnung, zeichnung);
        QVERIFY(platz.contains(a.Zeichnung));
    }

    void keepsAFrameOnTheScreen_data()
    {
        QTest::addColumn<QRect>("rahmen");
        QTest::addColumn<QRect>("ziel");
        const QRect platz(0, 0, 1366, 768);
        QTest::newRow("inside") << QRect(100, 50, 600, 400) << QRect(100, 50, 600, 400);
        QTest::newRow("off to the right") << QRect(1200, 50, 600, 400) << QRect(766, 50, 600, 400);
        QTest::newRow("above and left") << QRect(-300, -20, 600, 400) << QRect(0, 0, 600, 400);
        QTest::newRow("larger than the screen") << QRect(50, 50, 2000, 900) << QRect(0, 0, 1366, 768);
    }

    void keepsAFrameOnTheScreen()
    {
        QFETCH(QRect, rahmen);
        QFETCH(QRect, ziel);
        QCOMPARE(ImBild(rahmen, QRect(0, 0, 1366, 768)), ziel);
    }

    // F12 on either screen: the desk, both windows whole and apart.
    void opensTheDrawingBesideTheMainWindow_data()
    {
        QTest::addColumn<int>("breite");
        QTest::newRow("1366 × 768") << 1366;
        QTest::newRow("1920 × 1080") << 1920;
    }

    void opensTheDrawingBesideTheMainWindow()
    {
        QFETCH(int, breite);
        FakeDialogs d;
        TForm1 form(d);
        ZeigeAuf(form, breite);
        Oeffne(form);
        const QRect platz = Bildschirm(breite)->availableGeometry();
        const QRect haupt = form.frameGeometry();
        QTRY_COMPARE(Fenster()[0]->frameGeometry().right(), platz.right());
        const QRect zeichnung = Fenster()[0]->frameGeometry();
        QCOMPARE(haupt.topLeft(), platz.topLeft());
        QVERIFY(platz.contains(haupt));
        QVERIFY(platz.contains(zeichnung));
        QVERIFY(!haupt.intersects(zeichnung));
        QCOMPARE(zeichnung.height(), platz.height());
        QCOMPARE(zeichnung.left(), haupt.right() + 1);

        // The step panel comes inside the drawing: nothing moves or grows.
        Vollstaendig(form);
        d.inputAnswers << QStringLiteral("1");
        Choose(form, "MI_Dijkstra");
        QVERIFY(Fenster()[0]->findChild<TAblaufansicht*>()->isVisible());
        QCOMPARE(Fenster()[0]->frameGeometry(), zeichnung);
        QCOMPARE(form.frameGeometry(), haupt);
    }

    // Dijkstra's two tables on K10 beside the picture at 1366 × 768, at
    // every step: what does not fit scrolls into view, and no text is cut.
    void showsDijkstrasTablesUncutOnTheProjector()
    {
        FakeDialogs d;
        TForm1 form(d);
        ZeigeAuf(form, 1366);
        Vollstaendig(form);
        Oeffne(form);
        d.inputAnswers << QStringLiteral("1");
        Choose(form, "MI_Dijkstra");
        const auto tabellen = Fenster()[0]->findChild<QWidget*>(QStringLiteral("P_Arbeitsstand"))->findChildren<QTableWidget*>();
        QCOMPARE(tabellen.size(), 2);
        for (const int schritt : {0, 21, 1000}) {
            Fenster()[0]->findChild<TAblaufansicht*>()->Gehe(schritt);
            QTest::qWait(20);
            for (QTableWidget* t : tabellen) {
                const QString name = t->accessibleName();
                QVERIFY2(t->rowCount() >= 1, qPrintable(name));
                QVERIFY2(t->verticalHeader()->length() <= t->viewport()->height() || t->verticalScrollBar()->isVisible(),
                         qPrintable(name));
                QVERIFY2(t->horizontalHeader()->length() <= t->viewport()->width() || t->horizontalScrollBar()->isVisible(),
                         qPrintable(name));
                // No text is cut: each column is as wide as its widest cell.
                for (int r = 0; r < t->rowCount(); ++r)
                    for (int c = 0; c < t->columnCount(); ++c) {
                        const QTableWidgetItem* item = t->item(r, c);
                        QVERIFY2(QFontMetrics(item->font()).horizontalAdvance(item->text()) + 4 <= t->columnWidth(c),
                                 qPrintable(name + u' ' + item->text()));
                    }
            }
        }
        QCOMPARE(tabellen[0]->rowCount(), 10);
        QCOMPARE(tabellen[1]->rowCount(), 11);
        QCOMPARE(tabellen[1]->columnCount(), 12);
    }

    // Practice switched on before any run, then a task with its question
    // above: the panel scrolls, and the table the distances are typed into
    // still shows all its rows.
    void practisingATaskKeepsTheTableInView()
    {
        FakeDialogs d;
        TForm1 form(d);
        ZeigeAuf(form, 1366);
        Oeffne(form);
        TZeichnungsfenster* fenster = Fenster()[0];
        fenster->findChild<QAction*>(QStringLiteral("MI_Ueben"))->setChecked(true);
        d.aufgabenantworten << TAufgabenwahl{TBefehl::Dijkstra, TStufe::Schwer, 3, 1, false};
        fenster->findChild<QAction*>(QStringLiteral("MI_Aufgabe"))->trigger();
        QTest::qWait(50);
        const auto tabellen = fenster->findChild<QWidget*>(QStringLiteral("P_Arbeitsstand"))->findChildren<QTableWidget*>();
        QVERIFY(!tabellen.isEmpty());
        QTableWidget* t = tabellen[0];
        QVERIFY(t->rowCount() >= 7);
        QVERIFY(t->isVisible());
        QVERIFY2(t->verticalHeader()->length() <= t->viewport()->height(),
                 qPrintable(QStringLiteral("%1 of %2").arg(t->viewport()->height()).arg(t->verticalHeader()->length())));

        // A wrong first answer: its feedback is scrolled into view whole,
        // also where the panel is lower than what it holds.
        auto* rolle = fenster->findChild<QScrollArea*>(QStringLiteral("SB_Ablauf"));
        QVERIFY(rolle);
        fenster->resize(fenster->width(), 600);
        QTRY_VERIFY(rolle->verticalScrollBar()->maximum() > 0);
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("99"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        auto* rueckmeldung = fenster->findChild<QLabel*>(QStringLiteral("L_Rueckmeldung"));
        QVERIFY(rueckmeldung);
        QTRY_VERIFY(!rueckmeldung->text().isEmpty());
        const auto inSicht = [&] {
            const QRect ort(rueckmeldung->mapTo(rolle->viewport(), QPoint(0, 0)), rueckmeldung->size());
            return rolle->viewport()->rect().contains(ort);
        };
        QTRY_VERIFY(inSicht());
        QVERIFY(d.errors.isEmpty());
    }

    // Once placed, the drawing keeps where the user put it, unless that is
    // off the screen.
    void keepsThePlaceTheUserChose()
    {
        FakeDialogs d;
        TForm1 form(d);
        ZeigeAuf(form, 1366);
        Oeffne(form);
        TZeichnungsfenster* fenster = Fenster()[0];
        const QRect gewaehlt(300, 200, 700, 500);
        fenster->setGeometry(gewaehlt);
        QTRY_COMPARE(fenster->geometry(), gewaehlt);
        fenster->close();
        Choose(form, "MI_Zeichnung");
        QTRY_COMPARE(fenster->geometry(), gewaehlt);

        // Half off the left edge, where no other screen is.
        fenster->move(-400, 300);
        QTRY_COMPARE(fenster->pos(), QPoint(-400, 300));
        Choose(form, "MI_Zeichnung");
        QTRY_VERIFY(Bildschirm(1366)->availableGeometry().contains(fenster->frameGeometry()));
        QCOMPARE(fenster->size(), gewaehlt.size());
    }
};

int main(int argc, char* argv[])
{
    return AufZweiBildschirmen<ArbeitsplatzWindowTest>(argc, argv);
}

#include "arbeitsplatz_window_test.moc"
