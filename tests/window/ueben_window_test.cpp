#include "FakeDialogs.h"
#include "ZeichnungTestSupport.h"

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/ueben/Uebung.h"
#include "graph/ueben/Uebentexte.h"
#include "ui/schritte/Ablaufansicht.h"
#include "ui/schritte/Uebungsfeld.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

using namespace window;

// Practising in the step panel as a pupil does: by clicks and keys in the
// picture, in the answer field and in the table's cells.
namespace {

QString Textvon(const char* label)
{
    return Teil<QLabel>(label)->text();
}

const TUebung& Uebung()
{
    return *Panel()->Uebungsfeld()->Uebung();
}

// Opens the drawing and practises cmd there, by the window's key.
void Uebe(TForm1& form, TBefehl befehl)
{
    form.show();
    Oeffne(form);
    QVERIFY(QTest::qWaitForWindowActive(Fenster()[0]));
    QTest::keyClick(Fenster()[0], Qt::Key_U, Qt::ControlModifier);
    QVERIFY(Teil<QCheckBox>("CB_Ueben")->isChecked());
    Panel()->WaehleBefehl(befehl);
    QVERIFY(Panel()->Uebungsfeld()->Uebung());
    // The cells of a first question in the table take the focus once shown.
    QApplication::processEvents();
}

QPoint Ort(std::int32_t knoten)
{
    for (std::int32_t i = 1; i <= Bild().KnotenAnzahl; ++i)
        if (Bild().Knoten[i].Knoten == knoten)
            return Flaeche()->Widgetpunkt(Bild().Knoten[i].Ort).toPoint();
    return {};
}

void KlickeKnoten(std::int32_t knoten)
{
    QTest::mouseClick(Flaeche(), Qt::LeftButton, {}, Ort(knoten));
}

// The step the panel shows.
TSchrittnummer Gezeigt()
{
    return Teil<QSpinBox>("SE_Schritt")->value();
}

QTableWidget* Tabelle()
{
    for (QTableWidget* t : Teil("P_Arbeitsstand")->findChildren<QTableWidget*>())
        if (t->accessibleName() == QStringLiteral("Tabelle"))
            return t;
    return nullptr;
}

// Types into the focused widget, as the keyboard does.
void Tippe(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void Drueck(Qt::Key taste)
{
    QTest::keyClick(QApplication::focusWidget(), taste);
}

} // namespace

class UebenWindowTest : public QObject {
    Q_OBJECT

private slots:
    // One wrong answer by a click, the hint, the second try by a key; then
    // every question right by clicks: the score counts the one wrong step.
    void practisesABreadthFirstSearchWithOneWrongAnswer()
    {
        FakeDialogs d;
        TForm1 form(d);
        Uebe(form, TBefehl::BreitensucheMitQueue);
        const TFrage erste = *Uebung().Frage();
        QCOMPARE(Gezeigt(), erste.Von);
        QCOMPARE(Textvon("L_Uebungsfrage"), QString::fromStdString(Uebung().Fragetext()));
        QVERIFY(Textvon("L_Rueckmeldung").isEmpty());
        // Forward is as far as the question's step.
        QVERIFY(!Teil<QToolButton>("B_Weiter")->isEnabled());
        QTest::keyClick(Flaeche(), Qt::Key_End);
        QCOMPARE(Gezeigt(), erste.Von);

        // F is no neighbour of A, the node in front of the queue.
        const QString orte = Flaeche()->accessibleDescription();
        KlickeKnoten(6);
        QCOMPARE(Textvon("L_Rueckmeldung"),
                 QStringLiteral("Nicht ganz. Die Breitensuche nimmt den Knoten vorne in der Queue: A. F ist kein "
                                "Nachbar von A. Noch ein Versuch."));
        QCOMPARE(Gezeigt(), erste.Von);
        QCOMPARE(Flaeche()->accessibleDescription(), orte);
        // A typed name waits for Enter: a typo is no answer yet.
        QTest::keyClicks(Flaeche(), QStringLiteral("b"));
        QCOMPARE(Gezeigt(), erste.Von);
        QTest::keyClick(Flaeche(), Qt::Key_Return);
        QCOMPARE(Gezeigt(), erste.Bis);
        QVERIFY(Textvon("L_Rueckmeldung").startsWith(QStringLiteral("Richtig! ")));
        // The right second try counts, apart from the first tries.
        QCOMPARE(Textvon("L_Stand"), QStringLiteral("0 von 1 Frage beim ersten Versuch richtig, 1 beim zweiten."));

        // Looking back is free, forward stops at the question.
        QTest::keyClick(Flaeche(), Qt::Key_Left);
        QCOMPARE(Gezeigt(), erste.Bis - 1);
        QTest::keyClick(Flaeche(), Qt::Key_End);
        QCOMPARE(Gezeigt(), Uebung().Frage()->Von);

        for (int i = 0; i < 100 && Uebung().Frage(); ++i)
            KlickeKnoten(Uebung().Frage()->Knoten);
        const std::size_t n = Uebung().Fragen().size();
        QCOMPARE(Textvon("L_Stand"), QString::number(n - 1) + QStringLiteral(" von ") + QString::number(n) +
                                         QStringLiteral(" Fragen beim ersten Versuch richtig, 1 beim zweiten."));
        // Numbered as asked, and whole on the screen without a scroll box of its own.
        QCOMPARE(Textvon("L_Falsche"), QString::fromUtf8(FalscheTitel) + u'\n' +
                                           QStringLiteral("Frage 1: richtig ist B, gesagt: F (im zweiten Versuch "
                                                          "richtig)."));
        QVERIFY(Teil("L_Falsche")->isVisible());
        QTRY_VERIFY(Teil("L_Falsche")->height() >= Teil("L_Falsche")->heightForWidth(Teil("L_Falsche")->width()));
        for (QWidget* w = Teil("L_Falsche")->parentWidget(); w != Teil("SB_Ablauf"); w = w->parentWidget())
            QVERIFY2(!qobject_cast<QScrollArea*>(w), qPrintable(w->objectName()));
        QCOMPARE(Gezeigt(), Uebung().Ablauf()->Letzter());
        QVERIFY(Teil<QToolButton>("B_Anfang")->isEnabled());

        // Again from the start, the count at zero.
        QTest::mouseClick(Teil<QPushButton>("B_NochEinmal"), Qt::LeftButton);
        QCOMPARE(Gezeigt(), erste.Von);
        QVERIFY(Textvon("L_Stand").isEmpty());
        QVERIFY(d.errors.isEmpty());
    }

    // With "jede gültige Reihenfolge" a neighbour other than the lowest is
    // right too: the feedback names the program's, and the steps and the
    // picture go on with the pupil's; the score names the mode.
    void acceptsAnyValidNeighbourWithTheBoxOn()
    {
        FakeDialogs d;
        TForm1 form(d);
        Uebe(form, TBefehl::BreitensucheMitQueue);
        auto* box = Teil<QCheckBox>("CB_JedeReihenfolge");
        QVERIFY(box->isVisible());
        QVERIFY(!box->isChecked());
        // Without the box C, a neighbour of A but not the lowest, is wrong.
        KlickeKnoten(3);
        QVERIFY(Textvon("L_Rueckmeldung").startsWith(QStringLiteral("Nicht ganz.")));

        // The box starts over, in the new mode.
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
        QVERIFY(Uebung().JedeReihenfolge());
        QCOMPARE(Uebung().Nummer(), std::size_t{0});
        QVERIFY(Textvon("L_Rueckmeldung").isEmpty());
        const auto gegeben = Uebung().Ablauf();
        KlickeKnoten(3);
        QVERIFY2(Textvon("L_Rueckmeldung")
                     .startsWith(QStringLiteral("Richtig — das Programm hätte B genommen (der kleinste unbesuchte "
                                                "Nachbar), C geht aber auch. Von A nach C: C wird besucht")),
                 qPrintable(Textvon("L_Rueckmeldung")));
        QCOMPARE(Textvon("L_Stand"), QStringLiteral("1 von 1 Frage beim ersten Versuch richtig (jede gültige "
                                                    "Reihenfolge)."));
        // The panel shows the pupil's run, and the picture its tree edge AC.
        QVERIFY(Uebung().Ablauf() != gegeben);
        QCOMPARE(Panel()->GezeigterAblauf(), Uebung().Ablauf());
        QCOMPARE(Gezeigt(), Uebung().Frage()->Von);
        const THervorhebung* H = Panel()->Hervorhebung();
        QVERIFY(H);
        const auto ac = std::find_if(H->Kanten.begin(), H->Kanten.end(), [](const TKantenmarke& k) {
            return std::minmax(k.Von, k.Nach) == std::minmax(1, 3);
        });
        QVERIFY(ac != H->Kanten.end());
        QVERIFY(std::none_of(H->Kanten.begin(), H->Kanten.end(), [](const TKantenmarke& k) {
            return std::minmax(k.Von, k.Nach) == std::minmax(1, 2);
        }));
        // The rest by the run's own answers: every one right at the first try.
        for (int i = 0; i < 100 && Uebung().Frage(); ++i)
            KlickeKnoten(Uebung().Frage()->Knoten);
        QCOMPARE(Uebung().Richtige(), Uebung().Fragen().size());
        QVERIFY(Textvon("L_Stand").endsWith(QStringLiteral("(jede gültige Reihenfolge).")));

        // Again from the start: the run given, shown again.
        QTest::mouseClick(Teil<QPushButton>("B_NochEinmal"), Qt::LeftButton);
        QCOMPARE(Uebung().Ablauf(), gegeben);
        QCOMPARE(Panel()->GezeigterAblauf(), gegeben);
        // Kruskal has no other valid step: no box, and its score names no mode.
        Panel()->WaehleBefehl(TBefehl::Kruskal);
        QVERIFY(!box->isVisible());
        QTest::mouseClick(Teil<QPushButton>("B_Nehmen"), Qt::LeftButton);
        QVERIFY(!Textvon("L_Stand").isEmpty());
        QVERIFY(!Textvon("L_Stand").contains(QStringLiteral("jede gültige")));
        QVERIFY(d.errors.isEmpty());
    }

    // The picture answers instead of editing: a double click makes no node,
    // a drag moves none, and the edits' keys are off.
    void thePictureEditsNothingWhilePractising()
    {
        FakeDialogs d;
        TForm1 form(d);
        Uebe(form, TBefehl::Tiefensuche);
        const QString knoten = Memo(form, "M_Knoten")->toPlainText();
        const TPunkt vorher = Bild().Knoten[1].Ort;
        QTest::mouseDClick(Flaeche(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mousePress(Flaeche(), Qt::LeftButton, {}, Ort(1));
        QTest::mouseMove(Flaeche(), Ort(1) + QPoint(60, 60));
        QTest::mouseRelease(Flaeche(), Qt::LeftButton, {}, Ort(1) + QPoint(60, 60));
        QCOMPARE(Memo(form, "M_Knoten")->toPlainText(), knoten);
        QCOMPARE(Bild().Knoten[1].Ort.X, vorher.X);
        for (const char* name :
             {"MI_NeuerKnoten", "MI_NeueKante", "MI_Umbenennen", "MI_Entfernen", "MI_Umkehren", "MI_Gerichtet"})
            QVERIFY2(!Teil<QAction>(name)->isEnabled(), name);
        QTest::keyClick(Fenster()[0], Qt::Key_U, Qt::ControlModifier);
        QVERIFY(!Teil<QCheckBox>("CB_Ueben")->isChecked());
        QVERIFY(Teil<QAction>("MI_NeuerKnoten")->isEnabled());
        QVERIFY(Teil<QAction>("MI_Gerichtet")->isEnabled());
    }

    // Dijkstra's distances go into the table's cells, Tab from cell to cell,
    // Enter checks; a wrong distance gets the offer's rule, then the cells
    // are typed again.
    void dijkstrasDistancesAreTypedIntoTheTable()
    {
        FakeDialogs d;
        TForm1 form(d);
        Uebe(form, TBefehl::Dijkstra);
        const TFrage F = *Uebung().Frage();
        QCOMPARE(F.Grund, TFragegrund::Angebote);
        QTableWidget* t = Tabelle();
        QVERIFY(t->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(t->currentRow(), F.Zellen.front() - 1);
        // From A: B gets 1, C 2, D 3, E 4; F stays at ∞. Type C wrong.
        const QStringList getippt{"1", "5", "3", "4", ""};
        for (int i = 0; i < getippt.size(); ++i) {
            QCOMPARE(t->currentRow(), i + 1);
            QLineEdit* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(feld);
            feld->selectAll();
            if (!getippt[i].isEmpty())
                Tippe(getippt[i]);
            Drueck(i + 1 < getippt.size() ? Qt::Key_Tab : Qt::Key_Return);
            QApplication::processEvents();
        }
        QCOMPARE(Textvon("L_Rueckmeldung"), QStringLiteral("Nicht ganz. C bekommt nicht 5: das Angebot ist "
                                                           "Entfernung(A) + Gewicht(AC). Noch ein Versuch."));
        QCOMPARE(Gezeigt(), F.Von);
        // The second try: Tab past the last cell lands on the check, and
        // Enter there checks too.
        t->item(2, 1)->setText(QStringLiteral("2"));
        t->setCurrentCell(F.Zellen.back() - 1, 1);
        t->editItem(t->item(F.Zellen.back() - 1, 1));
        QApplication::processEvents();
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        Drueck(Qt::Key_Tab);
        QApplication::processEvents();
        QVERIFY(Teil<QPushButton>("B_Pruefen")->hasFocus());
        Drueck(Qt::Key_Return);
        QCOMPARE(Gezeigt(), F.Bis);
        QVERIFY(Textvon("L_Rueckmeldung").startsWith(QStringLiteral("Richtig! Angebot von A an B")));
        // Next: which node is finished, in the picture; the cells are closed.
        QCOMPARE(Uebung().Frage()->Grund, TFragegrund::Fertig);
        QVERIFY(!(t->item(2, 1)->flags() & Qt::ItemIsEditable));
        QVERIFY(Flaeche()->hasFocus());
        KlickeKnoten(3);
        QCOMPARE(Textvon("L_Rueckmeldung"),
                 QStringLiteral("Nicht ganz. C ist noch nicht fertig: B hat die kleinere Entfernung 1. Noch ein "
                                "Versuch."));
        QVERIFY(d.errors.isEmpty());
    }

    // The shortest round trip on K5: the first path node by node, then the
    // improvements typed with their lengths.
    void practisesTheShortestRoundTripOnK5()
    {
        FakeDialogs d;
        TForm1 form(d);
        SetGraph(form, QStringLiteral("A\nB\nC\nD\nE"),
                 QStringLiteral("AB,3\nAC,4\nAD,2\nAE,7\nBC,4\nBD,6\nBE,3\nCD,5\nCE,8\nDE,6"));
        Uebe(form, TBefehl::TSP);
        for (int i = 0; i < 4; ++i) {
            QTest::keyClicks(Flaeche(), QString(QChar(u'B' + i)));
            QTest::keyClick(Flaeche(), Qt::Key_Return);
        }
        QCOMPARE(Uebung().Nummer(), 4u);
        QCOMPARE(Uebung().Richtige(), 4u);
        QVERIFY(!Teil<QLineEdit>("E_Laenge")->isHidden());
        for (int i = 0; i < 100 && Uebung().Frage(); ++i) {
            const TFrage* F = Uebung().Frage();
            QCOMPARE(F->Grund, TFragegrund::Verbesserung);
            QString folge;
            for (const std::int32_t i : F->Folge)
                folge += QChar(u'A' + i - 1);
            // Typed in the picture: the names to the answer, the digits to the length.
            QTest::keyClicks(Flaeche(), folge + QString::number(*F->Laenge));
            QCOMPARE(Teil<QLineEdit>("E_Antwort")->text(), folge);
            QTest::keyClick(Flaeche(), Qt::Key_Return);
        }
        QCOMPARE(Uebung().Richtige(), Uebung().Fragen().size());
        QVERIFY(d.errors.isEmpty());
    }

    // Question, feedback and score are what a screen reader reads; each
    // says what it is.
    void readsQuestionFeedbackAndScoreAloud()
    {
        FakeDialogs d;
        TForm1 form(d);
        Uebe(form, TBefehl::TiefensucheMitStack);
        const auto name = [](const char* teil) {
            return QAccessible::queryAccessibleInterface(Teil(teil))->text(QAccessible::Name);
        };
        const auto beschreibung = [](const char* teil) {
            return QAccessible::queryAccessibleInterface(Teil(teil))->text(QAccessible::Description);
        };
        QCOMPARE(name("L_Uebungsfrage"), QString::fromStdString(Uebung().Fragetext()));
        QCOMPARE(beschreibung("L_Uebungsfrage"), QString::fromUtf8(Uebungsfragename));
        KlickeKnoten(Uebung().Frage()->Knoten);
        QCOMPARE(name("L_Rueckmeldung"), QString::fromStdString(Uebung().Rueckmeldung()));
        QCOMPARE(beschreibung("L_Rueckmeldung"), QString::fromUtf8(Rueckmeldungsname));
        QCOMPARE(name("L_Stand"), QStringLiteral("1 von 1 Frage beim ersten Versuch richtig."));
        QCOMPARE(beschreibung("L_Stand"), QString::fromUtf8(Standname));
        QCOMPARE(name("CB_Ueben"), QStringLiteral("Üben"));
    }

    // Kruskal's choice by its buttons' keys, from the picture.
    void kruskalTakesOrLeavesOutByItsButtons()
    {
        FakeDialogs d;
        TForm1 form(d);
        Uebe(form, TBefehl::Kruskal);
        Flaeche()->setFocus();
        QVERIFY(Uebung().Fragen().size() > 0);
        while (const TFrage* F = Uebung().Frage()) {
            const std::size_t nummer = Uebung().Nummer();
            QTest::keyClick(Flaeche(), F->Wahl == 0 ? Qt::Key_N : Qt::Key_V, Qt::AltModifier);
            // A button's key clicks it a moment later, as it shows the click.
            QTRY_COMPARE(Uebung().Nummer(), nummer + 1);
        }
        QCOMPARE(Uebung().Richtige(), Uebung().Fragen().size());
    }

    // The fields of the practice take no key of the windows: with the answer
    // field or an open cell focused, Ctrl+E still exports; leaving practice
    // leaves nothing typed, in the field or in the cells.
    void practiceTakesNoShortcutAndLeavesNothingTyped()
    {
        FakeDialogs d;
        TForm1 form(d);
        Uebe(form, TBefehl::BreitensucheMitQueue);
        auto* feld = Teil<QLineEdit>("E_Antwort");
        feld->setFocus();
        QTest::keyClicks(feld, QStringLiteral("x"));
        QTest::keyClick(feld, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(d.fileDialogs.size(), 1);
        // Ctrl+C, which a line edit claims on every desktop, copies the picture.
        QApplication::clipboard()->clear();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->mimeData()->hasImage());
        QCOMPARE(feld->text(), QStringLiteral("x"));
        QTest::keyClick(Fenster()[0], Qt::Key_U, Qt::ControlModifier);
        QVERIFY(!Teil<QCheckBox>("CB_Ueben")->isChecked());
        QVERIFY(feld->text().isEmpty());

        QTest::keyClick(Fenster()[0], Qt::Key_U, Qt::ControlModifier);
        Panel()->WaehleBefehl(TBefehl::Dijkstra);
        QApplication::processEvents();
        QTableWidget* t = Tabelle();
        const TFrage F = *Uebung().Frage();
        QCOMPARE(F.Art, TAntwortart::Zahlen);
        const int zeile = F.Zellen.front() - 1;
        const QString vorher = t->item(zeile, F.Spalte)->text();
        auto* zelle = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(zelle);
        zelle->selectAll();
        QTest::keyClicks(zelle, QStringLiteral("77"));
        QTest::keyClick(zelle, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(d.fileDialogs.size(), 2);
        QTest::keyClick(zelle, Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(t->item(zeile, F.Spalte)->text(), QStringLiteral("77"));
        QTest::keyClick(Fenster()[0], Qt::Key_U, Qt::ControlModifier);
        QVERIFY(!Teil<QCheckBox>("CB_Ueben")->isChecked());
        QCOMPARE(t->item(zeile, F.Spalte)->text(), vorher);
        QVERIFY(d.errors.isEmpty());
    }
};

QTEST_MAIN(UebenWindowTest)
#include "ueben_window_test.moc"
