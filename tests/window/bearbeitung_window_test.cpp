#include "FakeDialogs.h"
#include "ZeichnungTestSupport.h"

#include "graph/bild/Anordnen.h"
#include "graph/datei/Beispiele.h"
#include "graph/datei/Graphdatei.h"
#include "graph/modell/Zufallsgraph.h"
#include "ui/hauptfenster/Beispielmenue.h"
#include "ui/hauptfenster/Zufallsdialog.h"
#include "ui/zeichnung/Bildbearbeitung.h"

#include "graph/bild/Bearbeitungstexte.h"
#include "ui/bild/Zeichnen.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace window;

namespace {

TBildbearbeitung& Bearbeitung()
{
    return *Fenster()[0]->findChild<TBildbearbeitung*>();
}

// Rounds to whole pixels, so a place that goes through a click can come back slightly off; Nahe
// allows for that.
QPoint Punkt(TPunkt p)
{
    return Flaeche()->Widgetpunkt(p).toPoint();
}

// Knoten counts from 1. An unknown name gives the point 0,0, so a wrong letter shows up as a later
// check that fails, not here.
QPoint Knotenpunkt(char name)
{
    for (int i = 1; i <= Bild().KnotenAnzahl; ++i)
        if (Bild().Knoten[i].Name == name)
            return Punkt(Bild().Knoten[i].Ort);
    return {};
}

// The middle of the weight label of the first line between the two names.
QPoint Etikett(char a, char b)
{
    // Either direction matches, and with parallel edges such as BC,5 and BC,6 the first one wins.
    for (const TBildkante& linie : Bild().Kanten) {
        const char von = Bild().Knoten[linie.Von].Name, nach = Bild().Knoten[linie.Nach].Name;
        if ((von == a && nach == b) || (von == b && nach == a))
            return Punkt(linie.Etikett.Mitte);
    }
    return {};
}

void Doppelklick(QPoint ort)
{
    QTest::mouseClick(Flaeche(), Qt::LeftButton, {}, ort);
    QTest::mouseDClick(Flaeche(), Qt::LeftButton, {}, ort);
}

// A drag with the right button, or with Shift and the left one.
void ZieheKante(QPoint von, QPoint nach, bool rechts = true)
{
    const Qt::MouseButton knopf = rechts ? Qt::RightButton : Qt::LeftButton;
    const Qt::KeyboardModifiers umschalt = rechts ? Qt::KeyboardModifiers{} : Qt::ShiftModifier;
    QTest::mousePress(Flaeche(), knopf, umschalt, von);
    // The moves are built by hand to carry the held button and Shift, which QTest::mouseMove has
    // no parameters for. The stop halfway makes the pointer travel before it reaches the target.
    QMouseEvent mitte(QEvent::MouseMove, (von + nach) / 2, Flaeche()->mapToGlobal((von + nach) / 2), Qt::NoButton, knopf,
                      umschalt);
    QApplication::sendEvent(Flaeche(), &mitte);
    QMouseEvent ende(QEvent::MouseMove, nach, Flaeche()->mapToGlobal(nach), Qt::NoButton, knopf, umschalt);
    QApplication::sendEvent(Flaeche(), &ende);
    QTest::mouseRelease(Flaeche(), knopf, umschalt, nach);
}

// A node dragged with the left button through the points given, let go at the last.
void ZieheKnoten(QPoint von, std::initializer_list<QPoint> ueber)
{
    QTest::mousePress(Flaeche(), Qt::LeftButton, {}, von);
    QPoint ende = von;
    for (const QPoint ort : ueber) {
        QMouseEvent zug(QEvent::MouseMove, ort, Flaeche()->mapToGlobal(ort), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(Flaeche(), &zug);
        ende = ort;
    }
    QTest::mouseRelease(Flaeche(), Qt::LeftButton, {}, ende);
}

// Replaces the whole text of the open field and ends with taste: Return offers the text, Escape
// drops it. The field is fetched anew on each call, since an accepted entry closes it and a
// refused one leaves it open.
void Tippe(const QString& text, Qt::Key taste = Qt::Key_Return)
{
    QLineEdit* feld = Bearbeitung().Eingabe();
    QVERIFY(feld);
    feld->selectAll();
    QTest::keyClicks(feld, text);
    QTest::keyClick(feld, taste);
}

void Taste(int taste, Qt::KeyboardModifiers mit = {})
{
    QTest::keyClick(Flaeche(), static_cast<Qt::Key>(taste), mit);
}

// Opens the drawing at a size where a pixel is about two units.
void OeffneGross(TForm1& form)
{
    Oeffne(form);
    Fenster()[0]->resize(700, 800);
    // A resize may take effect later; the wait keeps Punkt() from converting with the old size.
    QTRY_COMPARE(Fenster()[0]->size(), QSize(700, 800));
    Fenster()[0]->activateWindow();
    Flaeche()->setFocus();
}

// Nodes A and B without edges, in a large drawing.
void OeffneMitZweiKnoten(TForm1& form)
{
    SetGraph(form, QStringLiteral("A\nB"), QString());
    OeffneGross(form);
    QTRY_COMPARE(Bild().KnotenAnzahl, 2);
}

// The whole graph as the user has it: both memos and where each node stands.
QString Zustand(TForm1& form)
{
    // A node A at 500,150 adds " A@500,150", so two states differ even when just a place has
    // changed.
    QString zustand = Memos(form);
    for (int i = 1; i <= Bild().KnotenAnzahl; ++i)
        zustand += QStringLiteral(" %1@%2,%3").arg(QChar(Bild().Knoten[i].Name)).arg(Bild().Knoten[i].Ort.X).arg(Bild().Knoten[i].Ort.Y);
    return zustand;
}

void Zurueck()
{
    QTest::keyClick(Fenster()[0], Qt::Key_Z, Qt::ControlModifier);
}

// Redo has two shortcuts, Ctrl+Y and Ctrl+Shift+Z; the flag picks the second.
void Vor(bool mitUmschalt = false)
{
    if (mitUmschalt)
        QTest::keyClick(Fenster()[0], Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    else
        QTest::keyClick(Fenster()[0], Qt::Key_Y, Qt::ControlModifier);
}

bool Nahe(QPoint a, QPoint b)
{
    return (a - b).manhattanLength() <= 3;
}

} // namespace

class BearbeitungWindowTest : public QObject {
    Q_OBJECT

private slots:
    void drawsACompleteGraphFromNothingWithTheMouse()
    {
        FakeDialogs d;
        TForm1 form(d);
        Choose(form, "MI_Neu");
        OeffneGross(form);
        // Picture units, converted now that the window has its final size. The order matters: the
        // nodes are named A to E as they are made.
        const QList<QPoint> orte = {Punkt({500, 150}), Punkt({830, 400}), Punkt({700, 800}), Punkt({300, 800}),
                                    Punkt({170, 400})};
        for (const QPoint& ort : orte)
            Doppelklick(ort);
        QCOMPARE(Memos(form), QStringLiteral("A\nB\nC\nD\nE|"));
        for (int i = 0; i < orte.size(); ++i)
            QVERIFY(Nahe(Punkt(Bild().Knoten[i + 1].Ort), orte[i]));

        for (int a = 0; a < 5; ++a)
            for (int b = a + 1; b < 5; ++b) {
                // An even sum drags with the right button, an odd one with Shift and the left: AC
                // (0 + 2) right, AB (0 + 1) Shift. So both gestures make edges among the ten
                // pairs.
                ZieheKante(orte[a], orte[b], (a + b) % 2 == 0);
                // The new edge's weight is open for typing: Esc keeps 1.
                QVERIFY(Bearbeitung().Eingabe());
                Tippe(QStringLiteral("9"), Qt::Key_Escape);
            }
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(),
                 QStringLiteral("AB,1\nAC,1\nAD,1\nAE,1\nBC,1\nBD,1\nBE,1\nCD,1\nCE,1\nDE,1"));
        // Enter keeps what was typed.
        ZieheKante(orte[0], orte[2]);
        // A second drag between A and C does not replace AC,1 but adds a parallel edge at the end
        // of the list.
        Tippe(QStringLiteral("7"));
        QVERIFY(Memo(form, "M_Kanten")->toPlainText().endsWith(QStringLiteral("\nAC,7")));
        // A drag that leaves a node and comes back to it makes a loop; a click makes nothing.
        ZieheKante(orte[1], orte[1] + QPoint(80, 0));
        // Press and release without a move. Neither this nor the drag to a point 80 pixels beside
        // B may leave a BB line.
        QTest::mousePress(Flaeche(), Qt::RightButton, {}, orte[1]);
        QTest::mouseRelease(Flaeche(), Qt::RightButton, {}, orte[1]);
        QVERIFY(!Memo(form, "M_Kanten")->toPlainText().contains(QStringLiteral("BB")));
        QTest::mousePress(Flaeche(), Qt::RightButton, {}, orte[1]);
        // Out 80 pixels and back before the release: the way outside is what tells a loop from a
        // click.
        QMouseEvent weg(QEvent::MouseMove, orte[1] + QPoint(0, 80), Flaeche()->mapToGlobal(orte[1] + QPoint(0, 80)),
                        Qt::NoButton, Qt::RightButton, {});
        QApplication::sendEvent(Flaeche(), &weg);
        QMouseEvent zurueck(QEvent::MouseMove, orte[1], Flaeche()->mapToGlobal(orte[1]), Qt::NoButton, Qt::RightButton, {});
        QApplication::sendEvent(Flaeche(), &zurueck);
        QTest::mouseRelease(Flaeche(), Qt::RightButton, {}, orte[1]);
        Tippe(QString(), Qt::Key_Escape);
        QVERIFY(Memo(form, "M_Kanten")->toPlainText().endsWith(QStringLiteral("\nBB,1")));
        QVERIFY(d.errors.isEmpty());
    }

    // A first try: a node dragged with the left button onto another one
    // goes back and makes the edge between them, one step to undo.
    void aNodeDroppedOnAnotherMakesAnEdge()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneMitZweiKnoten(form);
        const QString vorher = Zustand(form);
        const QPoint a = Knotenpunkt('A'), b = Knotenpunkt('B');
        ZieheKnoten(a, {(a + b) / 2, b});
        QCOMPARE(Memos(form), QStringLiteral("A\nB|AB,1"));
        QVERIFY(Nahe(Knotenpunkt('A'), a));
        // Its weight open as after a drag with the right button: Esc keeps 1.
        QVERIFY(Bearbeitung().Eingabe());
        Tippe(QStringLiteral("4"), Qt::Key_Escape);
        QCOMPARE(Memos(form), QStringLiteral("A\nB|AB,1"));
        Zurueck();
        QCOMPARE(Zustand(form), vorher);
        // A drop in the empty is a move as before.
        const QPoint frei = a + QPoint(0, 120);
        ZieheKnoten(a, {frei});
        QVERIFY(Nahe(Knotenpunkt('A'), frei));
        QCOMPARE(Memos(form), QStringLiteral("A\nB|"));
        QVERIFY(d.errors.isEmpty());
    }

    // Esc takes away an error line that stayed from an edit that failed.
    void escapeClearsAStaleErrorLine()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneMitZweiKnoten(form);
        const QString zuLang = QStringLiteral("Ein Knotenname ist genau ein Zeichen.");
        // A name refused in the field: Esc closes it and takes the line away.
        Doppelklick(Knotenpunkt('A'));
        Tippe(QStringLiteral("xy"));
        QVERIFY(Bearbeitung().Eingabe());
        QVERIFY2(Status().contains(zuLang), qPrintable(Status()));
        QTest::keyClick(Bearbeitung().Eingabe(), Qt::Key_Escape);
        QVERIFY(!Bearbeitung().Eingabe());
        QVERIFY2(!Status().contains(zuLang), qPrintable(Status()));
        // The field left with the refused name: the line stays until Esc in the picture.
        Doppelklick(Knotenpunkt('A'));
        Tippe(QStringLiteral("xy"));
        Flaeche()->setFocus();
        QVERIFY(!Bearbeitung().Eingabe());
        QVERIFY(Status().contains(zuLang));
        Taste(Qt::Key_Escape);
        QVERIFY2(!Status().contains(zuLang), qPrintable(Status()));
        QCOMPARE(Memos(form), QStringLiteral("A\nB|"));
    }

    // A picture without edges tells how to draw, on the screen only.
    void anEmptyPictureShowsTheGesturesOnScreenOnly()
    {
        FakeDialogs d;
        TForm1 form(d);
        Choose(form, "MI_Neu");
        OeffneGross(form);
        // The picture as an export paints it, and how many pixels the screen adds.
        const auto mehr = [] {
            const QImage bildschirm = Flaeche()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            QImage ausgabe(bildschirm.size(), QImage::Format_ARGB32);
            ausgabe.fill(Qt::white);
            QPainter painter(&ausgabe);
            ZeichneGraph(painter, Bild(), QRectF(QPointF(), QSizeF(bildschirm.size())));
            painter.end();
            int punkte = 0;
            for (int y = 0; y < bildschirm.height(); ++y)
                for (int x = 0; x < bildschirm.width(); ++x)
                    punkte += bildschirm.pixel(x, y) != ausgabe.pixel(x, y);
            return punkte;
        };
        QVERIFY(mehr() > 100);
        // Once there is an edge, it is gone.
        SetGraph(form, QStringLiteral("A\nB"), QStringLiteral("AB,1"));
        QTRY_COMPARE(Bild().Kanten.size(), std::size_t(1));
        QCOMPARE(mehr(), 0);
    }

    void editsAWeightInPlaceAsTheCommandsReadIt()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneGross(form);
        Doppelklick(Etikett('A', 'C'));
        QVERIFY(Bearbeitung().Eingabe());
        // A refused weight leaves the memos as they are and the field open, so the next Tippe can
        // correct it.
        Tippe(QStringLiteral("1,5"));
        QVERIFY2(Status().contains(QStringLiteral("„1,5“ ist kein gültiges Gewicht: das Gewicht muss eine ganze Zahl sein, "
                                                  "ohne Komma.")),
                 qPrintable(Status()));
        QCOMPARE(Memos(form), DefaultNodes + u'|' + DefaultEdges);
        QVERIFY(Bearbeitung().Eingabe());
        Tippe(QStringLiteral("12"));
        QVERIFY(!Bearbeitung().Eingabe());
        QString kanten = DefaultEdges;
        kanten.replace(QStringLiteral("AC,2"), QStringLiteral("AC,12"));
        QCOMPARE(Memos(form), DefaultNodes + u'|' + kanten);
        // Kanten counts from 0, so AC, the second line, is index 1; the weight is kept as text.
        QCOMPARE(Bild().Kanten[1].Gewicht, std::string("12"));
    }

    void renamesANodeInItsLineAndEveryEdgeLine()
    {
        FakeDialogs d;
        TForm1 form(d);
        // A remark after A, CA without a comma, and AX,x, whose weight is no number. The rename
        // has to keep the remark and both ways of writing an edge, and leaves AX,x alone although
        // it begins with A; X adds no node either, hence the three below.
        SetGraph(form, QStringLiteral("A  erster\nB\nC"), QStringLiteral("AB,1\nCA 2\nBC,3\nAX,x"));
        OeffneGross(form);
        QTRY_COMPARE(Bild().KnotenAnzahl, 3);
        const TPunkt ort = Bild().Knoten[1].Ort;
        Doppelklick(Knotenpunkt('A'));
        QCOMPARE(Bearbeitung().Eingabe()->text(), QStringLiteral("A"));
        Tippe(QStringLiteral("B"));
        QVERIFY(Status().contains(QStringLiteral("Den Namen „B“ gibt es im Graphen schon.")));
        Tippe(QStringLiteral("Ö"));
        QCOMPARE(Memos(form), QStringLiteral("Ö  erster\nB\nC|ÖB,1\nCÖ 2\nBC,3\nAX,x"));
        QCOMPARE(Bild().Knoten[1].Ort, ort);
    }

    void removesANodeWithItsEdgesAndSaysWhichLinesWent()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneGross(form);
        // B is node 2 now and node 1 once A is gone, which is why the check below compares
        // Knoten[1] with this place.
        const TPunkt b = Bild().Knoten[2].Ort;
        QTest::mouseClick(Flaeche(), Qt::LeftButton, {}, Knotenpunkt('A'));
        QCOMPARE(Bearbeitung().Auswahl(), (TAuswahl{TAuswahl::TArt::Knoten, 1}));
        Taste(Qt::Key_Delete);
        QCOMPARE(Memos(form), QStringLiteral("B\nC\nD\nE\nF|BC,5\nBC,6\nBE,7\nCE,8\nDF,9\nEF,10"));
        QVERIFY2(Status().contains(
                     QStringLiteral("Entfernt: Zeile 1 der Liste der Knoten und die Zeilen 1, 2, 3 und 4 der Liste der Kanten.")),
                 qPrintable(Status()));
        // The others stand where they stood.
        QVERIFY(Laenge(Bild().Knoten[1].Ort - b) < 1);
        // A chosen edge goes alone.
        QTest::mouseClick(Flaeche(), Qt::LeftButton, {}, Etikett('D', 'F'));
        Taste(Qt::Key_Delete);
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), QStringLiteral("BC,5\nBC,6\nBE,7\nCE,8\nEF,10"));
        // DF,9 was the fifth of the remaining lines, after BC,5, BC,6, BE,7 and CE,8.
        QVERIFY(Status().contains(QStringLiteral("Entfernt: Zeile 5 der Liste der Kanten.")));
    }

    void theKeyboardDoesWhatTheMouseDoes()
    {
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, QStringLiteral("A\nB"), QStringLiteral("AX,3"));
        OeffneGross(form);
        QTRY_COMPARE(Bild().KnotenAnzahl, 3);
        Taste(Qt::Key_Tab);
        QCOMPARE(Bearbeitung().Auswahl(), (TAuswahl{TAuswahl::TArt::Knoten, 1}));
        Taste(Qt::Key_Backtab);
        QCOMPARE(Bearbeitung().Auswahl(), TAuswahl{});
        // Nodes, then edges, in order.
        for (const TAuswahl a : {TAuswahl{TAuswahl::TArt::Knoten, 1}, TAuswahl{TAuswahl::TArt::Knoten, 2},
                                 TAuswahl{TAuswahl::TArt::Knoten, 3}, TAuswahl{TAuswahl::TArt::Kante, 0}}) {
            Taste(Qt::Key_Tab);
            QCOMPARE(Bearbeitung().Auswahl(), a);
        }
        // The placeholder X, chosen: Einfg makes it a node.
        Taste(Qt::Key_Backtab);
        Taste(Qt::Key_Insert);
        QCOMPARE(Memos(form), QStringLiteral("A\nB\nX|AX,3"));
        // Einfg with a node chosen makes a new one at a free place.
        Taste(Qt::Key_Insert);
        QCOMPARE(Memos(form), QStringLiteral("A\nB\nX\nC|AX,3"));
        QCOMPARE(Bearbeitung().Auswahl(), (TAuswahl{TAuswahl::TArt::Knoten, 4}));
        // Shift+Einfg, Tab to the other end, Enter: an edge from C to A.
        Taste(Qt::Key_Insert, Qt::ShiftModifier);
        Taste(Qt::Key_Tab);
        QCOMPARE(Bearbeitung().Auswahl(), (TAuswahl{TAuswahl::TArt::Knoten, 1}));
        Taste(Qt::Key_Return);
        Tippe(QStringLiteral("4"));
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), QStringLiteral("AX,3\nCA,4"));
        // F10 renames the chosen node (F2 is a command's); Entf removes the chosen edge.
        Taste(Qt::Key_Tab);
        Taste(Qt::Key_Tab);
        QCOMPARE(Bearbeitung().Auswahl(), (TAuswahl{TAuswahl::TArt::Knoten, 1}));
        Taste(Qt::Key_F10);
        Tippe(QStringLiteral("Z"));
        QCOMPARE(Memos(form), QStringLiteral("Z\nB\nX\nC|ZX,3\nCZ,4"));
        for (int n = 0; n < 4; ++n)
            Taste(Qt::Key_Tab);
        QCOMPARE(Bearbeitung().Auswahl(), (TAuswahl{TAuswahl::TArt::Kante, 0}));
        Taste(Qt::Key_F10);
        Tippe(QStringLiteral("30"));
        Taste(Qt::Key_Delete);
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), QStringLiteral("CZ,4"));
        // Past the last one, Tab chooses nothing and is left to the window.
        for (int n = 0; n < 5; ++n)
            Taste(Qt::Key_Tab);
        QCOMPARE(Bearbeitung().Auswahl(), (TAuswahl{TAuswahl::TArt::Kante, 0}));
        Taste(Qt::Key_Tab);
        QCOMPARE(Bearbeitung().Auswahl(), TAuswahl{});
        QVERIFY(d.errors.isEmpty());
        QVERIFY(Flaeche()->toolTip().contains(QStringLiteral("Entf")));
    }

    void refusesBeyondTheLimitsAndChangesNothing()
    {
        FakeDialogs d;
        TForm1 form(d);
        // This example already has ten nodes, so one more is too many; neither the key nor the
        // double click may alter the lists.
        Choose(form, "MI_Beispiel_k10");
        const QString vorher = Memos(form);
        QVERIFY(QTest::qWaitForWindowActive(Fenster()[0]));
        Flaeche()->setFocus();
        Taste(Qt::Key_Insert);
        QCOMPARE(Memos(form), vorher);
        QVERIFY(Status().contains(QStringLiteral("Mehr als 10 Knoten haben keinen Platz, es wurde nichts geändert.")));
        Doppelklick(Punkt({500, 500}));
        QCOMPARE(Memos(form), vorher);
    }

    // Every kind of change is one step back and one step forth, in both
    // windows, and back at the saved state nothing is unsaved.
    void undoAndRedoGoThroughEveryKindOfChange()
    {
        QTemporaryDir dir;
        FakeDialogs d;
        TForm1 form(d);
        OeffneGross(form);
        // Index 0 is the state before any change; merke() adds one after each change, so one undo
        // has to lead from entry n to n - 1.
        QStringList zustaende{Zustand(form)};
        const auto merke = [&] { zustaende << Zustand(form); };

        Memo(form, "M_Kanten")->moveCursor(QTextCursor::End);
        QTest::keyClick(Memo(form, "M_Kanten"), Qt::Key_Return);
        QTest::keyClicks(Memo(form, "M_Kanten"), QStringLiteral("AF,3"));
        QTRY_COMPARE(static_cast<int>(Bild().Kanten.size()), 11);
        // Typing becomes a step once it has paused for Verzoegerung; without the wait it could run
        // together with the node made next.
        QTest::qWait(TZeichnungsfenster::Verzoegerung + 50);
        merke();
        Doppelklick(Punkt({400, 800}));
        merke();
        {
            const QPoint von = Knotenpunkt('B'), bis = Punkt({820, 640});
            QTest::mousePress(Flaeche(), Qt::LeftButton, {}, von);
            QTest::mouseMove(Flaeche(), (von + bis) / 2);
            QTest::mouseMove(Flaeche(), bis);
            QTest::mouseRelease(Flaeche(), Qt::LeftButton, {}, bis);
        }
        merke();
        Doppelklick(Etikett('A', 'B'));
        Tippe(QStringLiteral("8"));
        merke();
        Fenster()[0]->findChild<QAction*>(QStringLiteral("MI_Kreisanordnung"))->trigger();
        merke();
        Fenster()[0]->findChild<QAction*>(QStringLiteral("MI_Anordnen"))->trigger();
        merke();
        Choose(form, "MI_Neu");
        merke();
        Choose(form, "MI_Beispiel_petersen");
        merke();
        d.fileAnswers << dir.filePath("g.txt");
        Choose(form, "MI_Speichern");
        d.fileAnswers << dir.filePath("g.txt");
        Choose(form, "MI_Oeffnen");
        // No merke() here: saving and reopening the same graph adds no step, so the first undo
        // below must lead to the state before the example.
        QCOMPARE(Zustand(form), zustaende.last());

        for (int runde = 0; runde < 2; ++runde) {
            // n drops before the body runs: with nine entries it goes from 7 to 0, eight undos.
            // The extra one after the loop finds nothing left to undo.
            for (qsizetype n = zustaende.size() - 1; n-- > 0;) {
                Zurueck();
                QVERIFY2(Zustand(form) == zustaende[n], qPrintable(QString::number(n)));
            }
            Zurueck();
            QCOMPARE(Zustand(form), zustaende.first());
            for (qsizetype n = 1; n < zustaende.size(); ++n) {
                Vor(n % 2 == 0);
                QCOMPARE(Zustand(form), zustaende[n]);
            }
        }
        // Saved after the example: undo makes it a change, redo none again.
        const qsizetype fragen = d.questions.size();
        // One step away from the saved state counts as unsaved: the question comes, and Cancel
        // keeps the graph. After Vor() the saved state is back and k3 opens unasked.
        Zurueck();
        d.saveAnswers << SaveAnswer::Cancel;
        Choose(form, "MI_Beispiel_k3");
        QCOMPARE(d.questions.size(), fragen + 1);
        QCOMPARE(Zustand(form), zustaende[zustaende.size() - 2]);
        Vor();
        Choose(form, "MI_Beispiel_k3");
        QCOMPARE(d.questions.size(), fragen + 1);

        // In the main window, the memo's keys undo the one history.
        Memo(form, "M_Knoten")->setFocus();
        QTest::keyClick(Memo(form, "M_Knoten"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Zustand(form), zustaende.last());
        QTest::keyClick(Memo(form, "M_Knoten"), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(Memos(form).startsWith(QStringLiteral("A\nB\nC|")));
        // The memo's own undo must stay off, or it would take back text without the places and the
        // other memo.
        QVERIFY(!Memo(form, "M_Knoten")->isUndoRedoEnabled());
        QVERIFY(d.errors.isEmpty());
    }

    // A drag draws the arc from where it starts; "Gerichtet" switches the
    // kind and "Richtung umkehren" turns the chosen arc round, each one step
    // to undo, and both windows show the one kind the history has.
    void switchesTheKindAndTurnsAnArcRound()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneMitZweiKnoten(form);
        ZieheKante(Knotenpunkt('B'), Knotenpunkt('A'));
        Tippe(QStringLiteral("3"));
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), QStringLiteral("BA,3"));
        QCOMPARE(Bearbeitung().Auswahl().Art, TAuswahl::TArt::Kante);
        QAction* gerichtet = Fenster()[0]->findChild<QAction*>(QStringLiteral("MI_Gerichtet"));
        QAction* umkehren = Fenster()[0]->findChild<QAction*>(QStringLiteral("MI_Umkehren"));
        auto* schalter = form.findChild<QCheckBox*>(QStringLiteral("CB_Gerichtet"));
        QVERIFY(gerichtet && umkehren && schalter);
        QVERIFY(gerichtet->isCheckable() && !gerichtet->isChecked());
        QCOMPARE(umkehren->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        // An undirected edge has no direction to turn.
        QVERIFY(!umkehren->isEnabled());

        const QString zuerst = Zustand(form);
        gerichtet->trigger();
        QVERIFY(gerichtet->isChecked() && schalter->isChecked());
        QCOMPARE(Zustand(form), zuerst);
        QVERIFY(Fenster()[0]->Lesung().G.Gerichtet);
        QVERIFY(umkehren->isEnabled());
        Taste(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), QStringLiteral("AB,3"));
        QCOMPARE(Status(), QStringLiteral("Umgekehrt: Zeile 1 der Liste der Kanten ist jetzt „AB“."));
        // The same edge stays chosen, so turning twice is the line it was.
        QCOMPARE(Bearbeitung().Auswahl().Art, TAuswahl::TArt::Kante);
        umkehren->trigger();
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), QStringLiteral("BA,3"));

        Zurueck();
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), QStringLiteral("AB,3"));
        Zurueck();
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), QStringLiteral("BA,3"));
        QVERIFY(gerichtet->isChecked());
        Zurueck();
        QCOMPARE(Zustand(form), zuerst);
        QVERIFY(!gerichtet->isChecked() && !schalter->isChecked());
        QVERIFY(!Fenster()[0]->Lesung().G.Gerichtet);
        Vor();
        QVERIFY(gerichtet->isChecked() && schalter->isChecked());
        QCOMPARE(Zustand(form), zuerst);

        // The main window's box switches it as well, and the item follows.
        schalter->click();
        QVERIFY(!gerichtet->isChecked());
        QVERIFY(!Fenster()[0]->Lesung().G.Gerichtet);
        Zurueck();
        QVERIFY(gerichtet->isChecked());
        // Nothing chosen, nothing to turn.
        Taste(Qt::Key_Escape);
        QCOMPARE(Bearbeitung().Auswahl().Art, TAuswahl::TArt::Nichts);
        QVERIFY(!umkehren->isEnabled());
        QVERIFY(d.errors.isEmpty());
    }

    void typingIsOneStepOnceItPauses()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneGross(form);
        QPlainTextEdit* kanten = Memo(form, "M_Kanten");
        kanten->setFocus();
        kanten->moveCursor(QTextCursor::End);
        QTest::keyClick(kanten, Qt::Key_Return);
        QTest::keyClicks(kanten, QStringLiteral("AF,1"));
        // The pause closes the step with AF,1; BF,2 is typed after it with no pause and is still
        // open at the first undo.
        QTest::qWait(TZeichnungsfenster::Verzoegerung + 50);
        QTest::keyClick(kanten, Qt::Key_Return);
        QTest::keyClicks(kanten, QStringLiteral("BF,2"));
        // Undo while typing takes the typing back first.
        QTest::keyClick(kanten, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(kanten->toPlainText(), DefaultEdges + QStringLiteral("\nAF,1"));
        QTest::keyClick(kanten, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(kanten->toPlainText(), DefaultEdges);
        QTest::keyClick(kanten, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(kanten->toPlainText(), DefaultEdges);
        // Back at the lists as they were opened, closing loses nothing.
        Choose(form, "MI_Neu");
        QVERIFY(d.questions.isEmpty());
    }

    void examplesOpenWithTheirPlacesAndTheQuestionFirst()
    {
        FakeDialogs d;
        TForm1 form(d);
        for (const TBeispiel& b : Beispiele) {
            // The action is named after the file without its last four characters.
            const QString name = QStringLiteral("MI_Beispiel_") + QString::fromLatin1(b.Datei).chopped(4);
            Choose(form, name.toLatin1().constData());
            // The expected lists and places are read from the example's own data, past the form.
            // Orte is dereferenced below, so an example needs places.
            const TGraphdatei datei = LadeGraphdatei(Beispieldatei(b).toStdString());
            QCOMPARE(Memo(form, "M_Knoten")->toPlainText(), MemoText(KnotenZeilen(datei.Graph)));
            QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), MemoText(KantenZeilen(datei.Graph)));
            QVERIFY(Fenster()[0]->isVisible());
            for (int i = 1; i <= datei.Graph.KnotenAnzahl; ++i)
                QCOMPARE(Bild().Knoten[i].Ort, datei.Orte->Ort(i, datei.Graph.KnotenAnzahl));
        }
        QVERIFY(d.questions.isEmpty());
        QVERIFY(Status().contains(QStringLiteral("K\u00A0Köln")));
        QVERIFY2(Status().startsWith(QStringLiteral("Beispiel „Deutschlandkarte“: B\u00A0Berlin")), qPrintable(Status()));
        auto* karte = Item(form, "MI_Beispiel_deutschlandkarte");
        QVERIFY(karte->toolTip().contains(QStringLiteral("M\u00A0München")));
        // Changed, the example is offered for saving before the next one.
        SetGraph(form, QStringLiteral("A"), QString());
        Choose(form, "MI_Beispiel_baum");
        QCOMPARE(d.questions.size(), 1);
        QVERIFY(d.errors.isEmpty());
    }

    void makesARandomGraphAgainFromItsSeed()
    {
        FakeDialogs d;
        TForm1 form(d);
        TZufallsvorgabe v;
        v.Knoten = 7;
        v.Kanten = 9;
        v.GewichtVon = 2;
        v.GewichtBis = 20;
        v.Startwert = 31415;
        d.zufallsantworten << v;
        Choose(form, "MI_Zufallsgraph");
        // The same settings and seed give the same lists again, so the expected graph can be made
        // by a second call.
        const TListen erwartet = Zufallsgraph(v);
        QCOMPARE(Memo(form, "M_Knoten")->toPlainText(), MemoText(erwartet.Knoten));
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), MemoText(erwartet.Kanten));
        QVERIFY2(Status().contains(QStringLiteral("Startwert 31415")), qPrintable(Status()));
        // Laid out, not on the circle.
        QVERIFY(!(Bild().Knoten[1].Ort == Kreisort(1, 7)));
        // The dialog shows the last settings again; cancelled, nothing changes.
        Choose(form, "MI_Zufallsgraph");
        // No second answer was queued, so this dialog counts as cancelled, yet it is recorded with
        // the settings it was shown, v.
        QCOMPARE(d.zufallsdialoge.size(), 2);
        QCOMPARE(d.zufallsdialoge[1], v);
        QCOMPARE(Memo(form, "M_Kanten")->toPlainText(), MemoText(erwartet.Kanten));
        QVERIFY(d.questions.isEmpty());
    }

    void theRandomGraphsDialogAsksWhetherItIsDirected()
    {
        TZufallsvorgabe v;
        v.Startwert = 77;
        for (const bool gerichtet : {false, true}) {
            v.Gerichtet = gerichtet;
            TZufallsdialog dialog(v, nullptr);
            auto* feld = dialog.findChild<QCheckBox*>(QStringLiteral("CB_Gerichtet"));
            QVERIFY(feld);
            QCOMPARE(feld->text(), QString::fromUtf8(ZufallGerichtetwort));
            QCOMPARE(feld->isChecked(), gerichtet);
            QCOMPARE(dialog.Vorgabe(), v);
            feld->setChecked(!gerichtet);
            QCOMPARE(dialog.Vorgabe().Gerichtet, !gerichtet);
        }
    }
};

QTEST_MAIN(BearbeitungWindowTest)
#include "bearbeitung_window_test.moc"
