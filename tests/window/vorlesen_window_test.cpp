#include "FakeDialogs.h"
#include "ZeichnungTestSupport.h"

#include "graph/ablauf/Ablauftexte.h"
#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/bild/Schritthervorhebung.h"
#include "ui/schritte/Ablaufansicht.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

using namespace window;

// What a screen reader reads of the windows, through Qt's accessibility
// interface, and what the keyboard alone reaches.
namespace {

QAccessibleInterface* Vorgelesen(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

QString Name(QObject* o)
{
    return Vorgelesen(o)->text(QAccessible::Name);
}

void OeffneSchritte(TForm1& form)
{
    form.show();
    Oeffne(form);
    Teil<QAction>("MI_Schritte")->setChecked(true);
    QVERIFY(QTest::qWaitForWindowActive(Fenster()[0]));
}

// The table of the panel by its title.
QTableWidget* Tafel(const char* titel)
{
    for (QTableWidget* t : Teil("P_Arbeitsstand")->findChildren<QTableWidget*>())
        if (t->accessibleName() == QString::fromUtf8(titel))
            return t;
    return nullptr;
}

// The reasons a screen reader gives for the cells of a table, by row.
QStringList Gruende(QTableWidget* t)
{
    QAccessibleTableInterface* tabelle = Vorgelesen(t)->tableInterface();
    QStringList gruende;
    for (int r = 0; r < tabelle->rowCount(); ++r) {
        QStringList zeile;
        for (int c = 0; c < tabelle->columnCount(); ++c)
            zeile << tabelle->cellAt(r, c)->text(QAccessible::Description);
        gruende << zeile.join(u'|');
    }
    return gruende;
}

} // namespace

class VorlesenWindowTest : public QObject {
    Q_OBJECT

private slots:
    void namesTheListsByTheirLabels()
    {
        FakeDialogs d;
        TForm1 form(d);
        QCOMPARE(Name(Memo(form, "M_Knoten")), QStringLiteral("Liste der Knoten:"));
        QCOMPARE(Name(Memo(form, "M_Kanten")), QStringLiteral("Liste der Kanten:"));
    }

    void exposesTheDrawingAsAWindowWithItsKey()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        QCOMPARE(Vorgelesen(Fenster()[0])->role(), QAccessible::Window);
        QCOMPARE(Name(Fenster()[0]), QStringLiteral("Zeichnung"));
        Choose(form, "MI_Tiefensuche");
        QCOMPARE(Vorgelesen(Teil("P_Legende"))->text(QAccessible::Description),
                 QStringLiteral("Kasten auf einer Kante mit 1: Gewicht der Kante. Kreis auf einer Kante mit 1: "
                                "Platz in der Reihenfolge."));
    }

    // The sentence is the label's text, whatever it says: the first prompt,
    // each step, that the lists changed.
    void readsEveryTextOfThePanel()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneSchritte(form);
        auto* satz = Teil<QLabel>("L_Schrittext");
        QCOMPARE(Name(satz), QString::fromUtf8(AblaufWaehlen));
        QCOMPARE(Vorgelesen(satz)->text(QAccessible::Description), QString::fromUtf8(Schrittextname));

        Fenster()[0]->findChild<TAblaufansicht*>()->WaehleBefehl(TBefehl::Dijkstra);
        const TAblauf A(TBefehl::Dijkstra, form.GraphAusMemos(), 1);
        for (const TSchrittnummer k : {TSchrittnummer{0}, TSchrittnummer{3}, A.Letzter()}) {
            Fenster()[0]->findChild<TAblaufansicht*>()->Gehe(k);
            QCOMPARE(Name(satz), QString::fromStdString(A.Schritt(k).Text));
            QCOMPARE(Name(Teil("L_Schritt")), QString::fromStdString(Schrittangabe(k, A.Letzter())));
        }
        // The pseudocode says which line the step is at.
        auto* code = Teil<QListWidget>("LB_Pseudocode");
        QAccessibleInterface* liste = Vorgelesen(code);
        const int zeile = code->currentRow();
        QVERIFY(zeile >= 0);
        QCOMPARE(liste->child(zeile)->text(QAccessible::Description), QString::fromUtf8(AktuelleZeile));
        QCOMPARE(liste->child(zeile)->text(QAccessible::Name), code->item(zeile)->text());
        QCOMPARE(liste->child(zeile == 0 ? 1 : 0)->text(QAccessible::Description), QString());

        Memo(form, "M_Kanten")->appendPlainText(QStringLiteral("AF,1"));
        QCOMPARE(Name(satz), QString::fromUtf8(AblaufVerworfen));
    }

    // A marked cell says why it is marked, as its tint shows it.
    void marksCellsForScreenReadersToo()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneSchritte(form);
        auto* ansicht = Fenster()[0]->findChild<TAblaufansicht*>();
        ansicht->WaehleBefehl(TBefehl::Dijkstra);
        const TAblauf A(TBefehl::Dijkstra, form.GraphAusMemos(), 1);
        // The step after A's first offer, to B.
        ansicht->Gehe(2);
        QCOMPARE(Gruende(Tafel("Tabelle")).mid(0, 3),
                 (QStringList{"aktuell|||aktuell", "|geändert|geändert|", "|||"}));
        ansicht->Gehe(A.Letzter());
        // Pass 5 has finished A to E; F's entry is still open.
        QCOMPARE(Gruende(Tafel("Durchgänge"))[5], QStringLiteral("||fertig|fertig|fertig|fertig|fertig|"));
        QCOMPARE(Gruende(Tafel("Durchgänge"))[0], QStringLiteral("|||||||"));
    }

    // Tab reaches every control of the panel from the picture, and the
    // arrow keys choose in the closed boxes without a mouse.
    void everyControlOfThePanelTakesTheKeyboard()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneSchritte(form);
        auto* algorithmus = Teil<QComboBox>("CB_Algorithmus");
        auto* start = Teil<QComboBox>("CB_Start");
        Flaeche()->setFocus();
        QSet<QWidget*> erreicht;
        for (int i = 0; i < 40; ++i) {
            erreicht << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (const char* name : {"CB_Algorithmus", "CB_Start", "SL_Schritt", "SE_Schritt", "SE_Tempo", "LB_Pseudocode"})
            QVERIFY2(erreicht.contains(Teil(name)) || !Teil(name)->isEnabled(), name);

        algorithmus->setFocus();
        QTest::keyClick(algorithmus, Qt::Key_Down);
        QCOMPARE(algorithmus->currentIndex(), 0);
        QVERIFY(!Teil<QLabel>("L_Schritt")->text().isEmpty());
        QVERIFY(algorithmus->hasFocus());
        for (int i = 0; i < algorithmus->count(); ++i)
            QTest::keyClick(algorithmus, Qt::Key_Down);
        QCOMPARE(algorithmus->currentData().toInt(), static_cast<int>(SchrittweiseBefehle.back()));
        QCOMPARE(Fenster()[0]->findChild<TAblaufansicht*>()->Hervorhebung() != nullptr, true);

        // Back up to Dijkstra, which asks for its start: the next box.
        while (algorithmus->currentData().toInt() != static_cast<int>(TBefehl::Dijkstra) && algorithmus->currentIndex() > 0)
            QTest::keyClick(algorithmus, Qt::Key_Up);
        QCOMPARE(algorithmus->currentData().toInt(), static_cast<int>(TBefehl::Dijkstra));
        QVERIFY(start->isEnabled());
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Down);
        QCOMPARE(start->currentIndex(), 1);
        QVERIFY(Fenster()[0]->findChild<TAblaufansicht*>()->Hervorhebung()->Knoten[2].Start);
    }
};

QTEST_MAIN(VorlesenWindowTest)
#include "vorlesen_window_test.moc"
