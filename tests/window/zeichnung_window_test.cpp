#include "FakeDialogs.h"
#include "ZeichnungTestSupport.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace window;

namespace {

QString Status()
{
    return Fenster()[0]->findChild<QLabel*>(QStringLiteral("L_Status"))->text();
}

QString Unterschrift()
{
    return QString::fromStdString(Bild().Unterschrift);
}

int Markiert()
{
    int n = 0;
    for (const TBildkante& linie : Bild().Kanten)
        n += linie.Markiert;
    return n;
}

// Drags a node by the mouse to a point of the drawing.
void Ziehe(std::int32_t knoten, TPunkt nach)
{
    TZeichenflaeche* f = Flaeche();
    const QPoint von = f->Widgetpunkt(Bild().Knoten[knoten].Ort).toPoint();
    const QPoint bis = f->Widgetpunkt(nach).toPoint();
    QTest::mousePress(f, Qt::LeftButton, {}, von);
    QTest::mouseMove(f, (von + bis) / 2);
    QTest::mouseMove(f, bis);
    QTest::mouseRelease(f, Qt::LeftButton, {}, bis);
}

bool Nahe(TPunkt a, TPunkt b)
{
    // A pixel of the widget is a few units of the drawing.
    return Laenge(a - b) < 6;
}

// Notes what the drawing showed when a box opened.
class BeobachteteDialoge : public FakeDialogs {
public:
    QStringList unterschriften;

    void Message(QWidget* owner, const QString& text, const QString& details = {}) override
    {
        Notiere();
        FakeDialogs::Message(owner, text, details);
    }
    void Error(QWidget* owner, const QString& message, const QString& details = {}) override
    {
        Notiere();
        FakeDialogs::Error(owner, message, details);
    }

private:
    void Notiere() { unterschriften << (Flaeche() ? Unterschrift() : QStringLiteral("(no drawing)")); }
};

} // namespace

class ZeichnungWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnFirstUseAndRaisesTheSameWindow()
    {
        FakeDialogs d;
        TForm1 form(d);
        form.show();
        QVERIFY(Fenster().isEmpty());
        Oeffne(form);
        TZeichnungsfenster* fenster = Fenster().value(0);
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Zeichnung"));
        QVERIFY(fenster->isWindow() && !fenster->isModal());
        QCOMPARE(Bild().KnotenAnzahl, 6);
        QCOMPARE(Bild().Kanten.size(), std::size_t(10));
        QVERIFY(Status().isEmpty());

        fenster->close();
        Choose(form, "MI_Zeichnung");
        QCOMPARE(Fenster(), QList<TZeichnungsfenster*>{fenster});
        QVERIFY(fenster->isVisible());
        QVERIFY(d.errors.isEmpty());
    }

    void followsTheListsShortlyAfterTheLastChange()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        QElapsedTimer uhr;
        uhr.start();
        SetGraph(form, "A\nB\nC", "AB,1\nBC,2\nCA,x\nAX,3");
        // Typing goes on without the drawing reading in between.
        QCOMPARE(Bild().KnotenAnzahl, 6);
        QTRY_COMPARE(Bild().KnotenAnzahl, 4);
        QVERIFY(uhr.elapsed() >= TZeichnungsfenster::Verzoegerung);
        QCOMPARE(Bild().Kanten.size(), std::size_t(3));
        QCOMPARE(Bild().Knoten[4].Knoten, 0);
        QVERIFY2(Status().contains(QStringLiteral("Zeile 3 der Liste der Kanten: „x“ ist kein gültiges Gewicht")),
                 qPrintable(Status()));
        QVERIFY(Status().contains(QStringLiteral("den Knoten „X“ gibt es in der Liste der Knoten nicht")));
        QVERIFY(d.errors.isEmpty() && d.messages.isEmpty());

        // More findings than the line has room for: the rest are counted.
        SetGraph(form, "A\n\n\n\n\nB", "");
        QTRY_VERIFY(Status().contains(QStringLiteral("und 2 weitere")));
        QVERIFY(Fenster()[0]->findChild<QLabel*>("L_Status")->toolTip().contains("Zeile 4 der Liste der Knoten ist leer"));
    }

    void showsEachResultBeforeItsBoxUntilTheListsChange()
    {
        BeobachteteDialoge d;
        TForm1 form(d);
        Oeffne(form);
        Choose(form, "MI_TSP");
        QCOMPARE(d.unterschriften, QStringList{QStringLiteral("Kürzeste Rundreise ab „A“, Gesamtlänge 37")});
        QCOMPARE(Markiert(), 6);
        QVERIFY(Bild().Knoten[1].Marke.Start);

        // A command that ends with an error shows nothing but its message.
        d.inputAnswers << QStringLiteral("12");
        Choose(form, "MI_Dijkstra");
        QCOMPARE(d.errors.size(), 1);
        QCOMPARE(d.unterschriften.value(1), d.errors[0]);
        QCOMPARE(Markiert(), 0);

        d.inputAnswers << QStringLiteral("3");
        Choose(form, "MI_Dijkstra");
        QCOMPARE(Bild().Knoten[3].Marke.Wert, std::string("0"));
        QCOMPARE(Markiert(), 5);

        // Neither saving nor the matrix is a result: the picture keeps its own.
        Choose(form, "MI_Adjazenzmatrix");
        QCOMPARE(Markiert(), 5);

        Memo(form, "M_Kanten")->appendPlainText(QStringLiteral("AF,1"));
        QCOMPARE(Markiert(), 5);
        QTRY_COMPARE(Markiert(), 0);
        QVERIFY(Unterschrift().isEmpty());
        QCOMPARE(Bild().Kanten.size(), std::size_t(11));
    }

    void aWindowOpenedLaterShowsTheLastResult()
    {
        FakeDialogs d;
        TForm1 form(d);
        d.inputAnswers << QStringLiteral("3");
        Choose(form, "MI_Dijkstra");
        QVERIFY(Fenster().isEmpty());
        Oeffne(form);
        QCOMPARE(Unterschrift(), QStringLiteral("Kürzeste Wege ab „C“, an jedem Knoten sein Abstand"));
        QCOMPARE(Bild().Knoten[1].Marke.Wert, std::string("2"));

        // Closing loses nothing: places and result are there again.
        Ziehe(2, {150, 850});
        Fenster()[0]->close();
        QVERIFY(!Fenster()[0]->isVisible());
        Oeffne(form);
        QVERIFY(Nahe(Bild().Knoten[2].Ort, {150, 850}));
        QCOMPARE(Bild().Knoten[1].Marke.Wert, std::string("2"));
    }

    void dragsNodesAndKeepsThemByTheirPlaceInTheList()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        Fenster()[0]->resize(700, 800);
        QTRY_COMPARE(Fenster()[0]->size(), QSize(700, 800));
        const TPunkt frei{250, 520};
        Ziehe(1, frei);
        QVERIFY(Nahe(Bild().Knoten[1].Ort, frei));
        QCOMPARE(Bild().Knoten[2].Ort, Kreisort(2, 6));
        // A press beside every node moves nothing.
        QTest::mousePress(Flaeche(), Qt::LeftButton, {}, Flaeche()->Widgetpunkt({500, 980}).toPoint());
        QTest::mouseMove(Flaeche(), Flaeche()->Widgetpunkt({600, 600}).toPoint());
        QTest::mouseRelease(Flaeche(), Qt::LeftButton, {}, Flaeche()->Widgetpunkt({600, 600}).toPoint());
        QVERIFY(Nahe(Bild().Knoten[1].Ort, frei));

        // A renamed node keeps its place.
        Memo(form, "M_Knoten")->setPlainText(QStringLiteral("Z\nB\nC\nD\nE\nF"));
        QTRY_COMPARE(Bild().Knoten[1].Name, 'Z');
        QVERIFY(Nahe(Bild().Knoten[1].Ort, frei));

        Item(form, "MI_Zeichnung")->trigger();
        auto* kreis = Fenster()[0]->findChild<QAction*>(QStringLiteral("MI_Kreisanordnung"));
        auto* anordnen = Fenster()[0]->findChild<QAction*>(QStringLiteral("MI_Anordnen"));
        kreis->trigger();
        QCOMPARE(Bild().Knoten[1].Ort, Kreisort(1, 8));
        anordnen->trigger();
        const TZeichnung verteilt = Bild();
        for (int i = 1; i <= verteilt.KnotenAnzahl; ++i)
            for (int j = i + 1; j <= verteilt.KnotenAnzahl; ++j)
                QVERIFY(Laenge(verteilt.Knoten[i].Ort - verteilt.Knoten[j].Ort) >= Mindestabstand - 1);
        kreis->trigger();
        anordnen->trigger();
        for (int i = 1; i <= verteilt.KnotenAnzahl; ++i)
            QCOMPARE(Bild().Knoten[i].Ort, verteilt.Knoten[i].Ort);
    }

    void savesPlacesOnlyWhenNodesWereMovedAndOpensThem()
    {
        QTemporaryDir dir;
        const QString kreis = dir.filePath("kreis.txt"), gesetzt = dir.filePath("gesetzt.txt");
        const auto inhalt = [](const QString& name) {
            QFile datei(name);
            return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
        };
        TPunkt gezogen;
        {
            FakeDialogs d;
            TForm1 form(d);
            Oeffne(form);
            d.fileAnswers << kreis;
            Choose(form, "MI_Speichern");
            QCOMPARE(inhalt(kreis).size(), 109);

            Ziehe(3, {800, 150});
            gezogen = Bild().Knoten[3].Ort;
            d.fileAnswers << gesetzt;
            Choose(form, "MI_Speichern");
            QVERIFY(d.errors.isEmpty());
        }
        const QByteArray block = inhalt(gesetzt).mid(109);
        QCOMPARE(block.count("\r\n"), 7);
        QVERIFY(block.startsWith("---------------------\r\n"));
        QVERIFY(block.contains(QStringLiteral("\r\n%1 %2\r\n").arg(gezogen.X).arg(gezogen.Y).toLatin1()));

        // Opened before the drawing exists, the places are there when it opens.
        FakeDialogs d;
        TForm1 form(d);
        d.fileAnswers << gesetzt;
        Choose(form, "MI_Oeffnen");
        Oeffne(form);
        QCOMPARE(Bild().Knoten[3].Ort, gezogen);
        QCOMPARE(Bild().Knoten[1].Ort.X, std::round(Kreisort(1, 6).X));

        // A file without the block opens with the circle.
        d.fileAnswers << kreis;
        Choose(form, "MI_Oeffnen");
        QCOMPARE(Bild().Knoten[3].Ort, Kreisort(3, 6));
        QVERIFY(d.errors.isEmpty());
    }

    // Moved nodes are lost on closing like typed lines, so they are offered
    // for saving; saved or opened, they are not.
    void movedNodesAreUnsavedWork()
    {
        QTemporaryDir dir;
        FakeDialogs d;
        {
            TForm1 form(d);
            Oeffne(form);
            Ziehe(2, {700, 700});
            Choose(form, "MI_Neu");
            QCOMPARE(d.questions.size(), 1);
        }
        TForm1 form(d);
        Oeffne(form);
        Ziehe(2, {700, 700});
        d.fileAnswers << dir.filePath("g.txt");
        Choose(form, "MI_Speichern");
        Choose(form, "MI_Neu");
        QCOMPARE(d.questions.size(), 1);
    }

    void describesThePictureForScreenReaders()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        QCOMPARE(Flaeche()->accessibleName(), QStringLiteral("Zeichnung des Graphen"));
        QVERIFY(Flaeche()->accessibleDescription().startsWith(QStringLiteral("Graph mit 6 Knoten und 10 Kanten.")));
        Choose(form, "MI_Hamilton");
        QVERIFY(Flaeche()->accessibleDescription().contains(QStringLiteral("Gezeigt: Hamiltonkreis ab „A“")));
    }

    void scalesThePictureToAMaximisedWindow()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        const QPointF vorher = Flaeche()->Widgetpunkt(Kreisort(4, 6)) - Flaeche()->Widgetpunkt(Kreisort(1, 6));
        Fenster()[0]->showMaximized();
        QTRY_VERIFY(Fenster()[0]->isMaximized());
        QTRY_VERIFY(Flaeche()->width() > 700);
        const QPointF nachher = Flaeche()->Widgetpunkt(Kreisort(4, 6)) - Flaeche()->Widgetpunkt(Kreisort(1, 6));
        QVERIFY(nachher.y() > vorher.y());
    }
};

QTEST_MAIN(ZeichnungWindowTest)
#include "zeichnung_window_test.moc"
