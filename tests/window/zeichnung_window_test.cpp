#include "FakeDialogs.h"
#include "ZeichnungTestSupport.h"

#include "graph/bild/Anordnen.h"
#include "graph/bild/Folien.h"
#include "graph/bild/Zeichnungstexte.h"
#include "graph/handbuch/Hilfetexte.h"
#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/ablauf/Ablauftexte.h"
#include "graph/ueben/Uebentexte.h"
#include "graph/bild/Schritthervorhebung.h"
#include "ui/schritte/Ablaufansicht.h"
#include "ui/zeichnung/Foliendialog.h"
#include "ui/schritte/Schrittleiste.h"
#include "graph/bild/Legende.h"
#include "ui/gemeinsam/ContentZoom.h"
#include "ui/bild/Legendenleiste.h"

#include <QComboBox>
#include <QRadioButton>
#include <QProcess>
#include <QStandardPaths>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTableWidget>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

using namespace window;

namespace {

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

// The step-by-step panel and its parts, by the names they carry.
QString Textvon(const char* label)
{
    return Teil<QLabel>(label)->text();
}

// Picks an entry of a combo box as the user does.
void Waehle(const char* box, int index)
{
    auto* cb = Teil<QComboBox>(box);
    cb->setCurrentIndex(index);
    emit cb->activated(index);
}

void Waehle(TBefehl befehl)
{
    Waehle("CB_Algorithmus", Teil<QComboBox>("CB_Algorithmus")->findData(static_cast<int>(befehl)));
}

void Klicke(const char* knopf)
{
    QTest::mouseClick(Teil<QToolButton>(knopf), Qt::LeftButton);
}

void Taste(Qt::Key taste, Qt::KeyboardModifiers mit = {})
{
    QTest::keyClick(Flaeche(), taste, mit);
}

// Everything the window shows of a step: the counter, the sentence, the
// pseudocode line, each table cell with its mark, the counts, the picture.
QStringList Stand()
{
    QStringList stand{Textvon("L_Schritt"), Textvon("L_Schrittext"),
                      QString::number(Teil<QListWidget>("LB_Pseudocode")->currentRow()), Textvon("L_Angaben"),
                      Flaeche()->accessibleDescription()};
    for (const QTableWidget* t : Teil("P_Arbeitsstand")->findChildren<QTableWidget*>())
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                stand << t->item(r, c)->text() + (t->item(r, c)->font().bold() ? QStringLiteral("*") : QString());
    for (int i = 1; i <= Bild().KnotenAnzahl; ++i)
        stand << QString::number(static_cast<int>(Bild().Knoten[i].Marke.Zustand)) +
                     (Bild().Knoten[i].Marke.Aktuell ? QStringLiteral("!") : QString());
    return stand;
}

// The window shows step k of the run: the counter, the core's sentence and
// the current node in the picture.
void Zeigt(const TAblauf& A, TSchrittnummer k)
{
    const TSchritt S = A.Schritt(k);
    QCOMPARE(Textvon("L_Schritt"), QString::fromStdString(Schrittangabe(k, A.Letzter())));
    QCOMPARE(Textvon("L_Schrittext"), QString::fromStdString(S.Text));
    for (int i = 1; i <= Bild().KnotenAnzahl; ++i)
        QCOMPARE(Bild().Knoten[i].Marke.Aktuell, i == S.Aktuell);
}

// Opens the drawing with its panel.
// What pdfinfo says of the PDF: "Pages" and "Page size", or why nothing.
QString Pdfangabe(const QString& pdf, const QString& schluessel)
{
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (programm.isEmpty())
        return QStringLiteral("pdfinfo fehlt (Debian: poppler-utils)");
    QProcess p;
    p.start(programm, {pdf});
    p.waitForFinished();
    for (const QString& zeile : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (zeile.startsWith(schluessel + u':'))
            return zeile.mid(schluessel.size() + 1).trimmed();
    return {};
}

void OeffneSchritte(TForm1& form)
{
    Oeffne(form);
    Teil<QAction>("MI_Schritte")->setChecked(true);
    QVERIFY(QTest::qWaitForWindowActive(Fenster()[0]));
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
        SetGraph(form, "A\nB\nC", "AB,1\nBC,2\nCA,x\nAX,3");
        // What one change sends at once is read once, at the next turn of the
        // event loop, without waiting for typing to pause.
        QCOMPARE(Bild().KnotenAnzahl, 6);
        QApplication::processEvents();
        QCOMPARE(Bild().KnotenAnzahl, 4);
        QCOMPARE(Bild().Kanten.size(), std::size_t(3));
        QCOMPARE(Bild().Knoten[4].Knoten, 0);
        QVERIFY2(Status().contains(QStringLiteral("Zeile 3 der Liste der Kanten: „x“ ist kein gültiges Gewicht")),
                 qPrintable(Status()));
        QVERIFY(Status().contains(QStringLiteral("den Knoten „X“ gibt es in der Liste der Knoten nicht")));
        QVERIFY(d.errors.isEmpty() && d.messages.isEmpty());

        // More findings than the line has room for: the rest are counted.
        SetGraph(form, "A\n\n\n\n\nB", "");
        QTRY_VERIFY(Status().contains(QStringLiteral("und 2 weitere")));
        auto* status = Fenster()[0]->findChild<QLabel*>("L_Status");
        QVERIFY(status->toolTip().contains("Zeile 4 der Liste der Knoten ist leer"));
        // The count is a link that opens the strip to every line, and closes it again.
        QVERIFY(status->text().contains(QStringLiteral("<a href=")));
        QVERIFY(!Status().contains(QStringLiteral("Zeile 5 der Liste der Knoten ist leer")));
        const int zu = status->height();
        emit status->linkActivated(QStringLiteral("befunde"));
        for (const char* zeile : {"Zeile 2", "Zeile 3", "Zeile 4", "Zeile 5"})
            QVERIFY2(Status().contains(QString::fromUtf8(zeile) + " der Liste der Knoten ist leer"), qPrintable(Status()));
        QVERIFY(Status().contains(QString::fromUtf8(BefundeSchliessen)));
        QTRY_VERIFY(status->height() > zu);
        emit status->linkActivated(QStringLiteral("befunde"));
        QVERIFY(Status().contains(QStringLiteral("und 2 weitere")));
        QTRY_COMPARE(status->height(), zu);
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
        TPunkt gezogen;
        {
            FakeDialogs d;
            TForm1 form(d);
            Oeffne(form);
            d.fileAnswers << kreis;
            Choose(form, "MI_Speichern");
            QCOMPARE(ReadFile(kreis).size(), 109);

            Ziehe(3, {800, 150});
            gezogen = Bild().Knoten[3].Ort;
            d.fileAnswers << gesetzt;
            Choose(form, "MI_Speichern");
            QVERIFY(d.errors.isEmpty());
        }
        const QByteArray block = ReadFile(gesetzt).mid(109);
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
        // Smaller than the desk makes it, which takes the screen's height.
        Fenster()[0]->resize(600, 450);
        QTRY_COMPARE(Fenster()[0]->size(), QSize(600, 450));
        const QPointF vorher = Flaeche()->Widgetpunkt(Kreisort(4, 6)) - Flaeche()->Widgetpunkt(Kreisort(1, 6));
        Fenster()[0]->showMaximized();
        QTRY_VERIFY(Fenster()[0]->isMaximized());
        QTRY_VERIFY(Flaeche()->width() > 700);
        const QPointF nachher = Flaeche()->Widgetpunkt(Kreisort(4, 6)) - Flaeche()->Widgetpunkt(Kreisort(1, 6));
        QVERIFY(nachher.y() > vorher.y());
    }
    // The panel is made when first asked for; keys on the picture and the
    // buttons step, Space plays and stops, and nothing goes past either end.
    void stepsByKeysAndButtonsAndPlays()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        QVERIFY(!Panel());
        OeffneSchritte(form);
        QVERIFY(Panel()->isVisible());
        QCOMPARE(Textvon("L_Schrittext"), QString::fromUtf8(AblaufWaehlen));
        Waehle(TBefehl::TiefensucheMitStack);
        const TAblauf A(TBefehl::TiefensucheMitStack, form.GraphAusMemos());
        const TSchrittnummer n = A.Letzter();
        QVERIFY(n > 4);
        Zeigt(A, 0);
        QVERIFY(Flaeche()->hasFocus());

        const struct {
            Qt::Key taste;
            const char* knopf;
            TSchrittnummer danach;
        } folge[] = {
            {Qt::Key_Right, nullptr, 1}, {Qt::Key_Right, nullptr, 2}, {Qt::Key_Left, nullptr, 1},
            {Qt::Key_End, nullptr, n},   {Qt::Key_Right, nullptr, n}, {Qt::Key_Home, nullptr, 0},
            {Qt::Key_Left, nullptr, 0},  {{}, "B_Weiter", 1},         {{}, "B_Ende", n},
            {{}, "B_Zurueck", n - 1},    {{}, "B_Anfang", 0},
        };
        for (const auto& f : folge) {
            if (f.knopf)
                Klicke(f.knopf);
            else
                Taste(f.taste);
            Zeigt(A, f.danach);
        }

        // Playing goes on by itself to the end and stops there; from the
        // end, Space plays from the start, and Space again halts it.
        Teil<QSpinBox>("SE_Tempo")->setValue(TSchrittleiste::HoechstesTempo);
        Taste(Qt::Key_Space);
        QVERIFY(Teil<QToolButton>("B_Abspielen")->isChecked());
        QTRY_COMPARE(Textvon("L_Schritt"), QString::fromStdString(Schrittangabe(n, n)));
        QTRY_VERIFY(!Teil<QToolButton>("B_Abspielen")->isChecked());
        Zeigt(A, n);
        Taste(Qt::Key_Space);
        QVERIFY(Teil<QToolButton>("B_Abspielen")->isChecked());
        QTRY_VERIFY(Textvon("L_Schritt") != QString::fromStdString(Schrittangabe(0, n)));
        Taste(Qt::Key_Space);
        QVERIFY(!Teil<QToolButton>("B_Abspielen")->isChecked());
        const QStringList angehalten = Stand();
        QTest::qWait(50);
        QCOMPARE(Stand(), angehalten);
    }

    // Any step reached by the slider, the number box or the round-trip jumps
    // looks exactly as when stepped to, forwards or backwards.
    void jumpingShowsWhatSteppingShows()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneSchritte(form);
        // The first round trip is the longest, so that several improve on it.
        SetGraph(form, "A\nB\nC\nD\nE", "AB,9\nAC,1\nAD,1\nAE,9\nBC,9\nBD,1\nBE,1\nCD,9\nCE,1\nDE,9");
        Waehle(TBefehl::TSP);
        const TAblauf A(TBefehl::TSP, form.GraphAusMemos());
        const TSchrittnummer n = A.Letzter();
        QVERIFY(A.Verbesserungen().size() >= 2);
        const TSchrittnummer zweite = A.Verbesserungen()[1];

        for (const TSchrittnummer k : {TSchrittnummer{1}, zweite, n / 2, n - 1}) {
            Taste(Qt::Key_Home);
            for (TSchrittnummer i = 0; i < k; ++i)
                Taste(Qt::Key_Right);
            const QStringList erwartet = Stand();
            Taste(Qt::Key_End);
            for (TSchrittnummer i = n; i > k; --i)
                Taste(Qt::Key_Left);
            QCOMPARE(Stand(), erwartet);
            Teil<QSlider>("SL_Schritt")->setValue(static_cast<int>(k));
            QTRY_COMPARE(Stand(), erwartet);
            Taste(Qt::Key_Home);
            Teil<QSpinBox>("SE_Schritt")->setValue(static_cast<int>(k));
            QCOMPARE(Stand(), erwartet);
            Zeigt(A, k);
        }

        Taste(Qt::Key_Home);
        Klicke("B_NaechsteVerbesserung");
        Klicke("B_NaechsteVerbesserung");
        Zeigt(A, zweite);
        Klicke("B_VorigeVerbesserung");
        Zeigt(A, A.Verbesserungen()[0]);
        Klicke("B_NaechsterKreis");
        Zeigt(A, *A.NaechsterKreis(A.Verbesserungen()[0] + 1));
        Klicke("B_VorigerKreis");
        Zeigt(A, A.Verbesserungen()[0]);
        QVERIFY(!Teil("B_VorigeVerbesserung")->isEnabled());
    }

    // A command chosen in the main window while the drawing is open brings
    // its run at the last step, its box unchanged; Dijkstra keeps its start.
    void aCommandFromTheMenuBringsItsRunAtTheEnd()
    {
        const struct {
            const char* befehl;
            TBefehl ablauf;
            std::int32_t start;
        } faelle[] = {
            {"MI_Tiefensuche", TBefehl::Tiefensuche, 1},
            {"MI_Breitensuche_mit_Queue", TBefehl::BreitensucheMitQueue, 1},
            {"MI_FindeEulerkreis", TBefehl::FindeEulerkreis, 1},
            {"MI_TSP", TBefehl::TSP, 1},
            {"MI_Dijkstra", TBefehl::Dijkstra, 3},
            {"MI_Kruskal", TBefehl::Kruskal, 1},
            {"MI_Prim", TBefehl::Prim, 1},
        };
        for (const auto& f : faelle) {
            FakeDialogs ohne;
            TForm1 allein(ohne);
            ohne.inputAnswers << QString::number(f.start);
            Choose(allein, f.befehl);

            FakeDialogs d;
            TForm1 form(d);
            Oeffne(form);
            d.inputAnswers << QString::number(f.start);
            Choose(form, f.befehl);
            QCOMPARE(d.messages, ohne.messages);
            QCOMPARE(d.messageDetails, ohne.messageDetails);
            QVERIFY(d.errors.isEmpty());
            QVERIFY(Panel() && Panel()->isVisible());
            QCOMPARE(Teil<QComboBox>("CB_Algorithmus")->currentText(), QString::fromUtf8(Befehlsname(f.ablauf)));
            const TAblauf A(f.ablauf, form.GraphAusMemos(), f.start);
            Zeigt(A, A.Letzter());
            // The end is called as the result is.
            const TErgebnis E = FuehreAus(f.ablauf, form.GraphAusMemos(), f.start);
            QCOMPARE(Unterschrift(), QString::fromStdString(HervorhebungAus(E, form.GraphAusMemos()).Unterschrift));
            Taste(Qt::Key_Left);
            Zeigt(A, A.Letzter() - 1);
            QCOMPARE(Teil<QComboBox>("CB_Start")->currentIndex(), f.start - 1);
        }
    }

    // The start chosen in the panel is Dijkstra's; another choice runs anew.
    void dijkstraStartsAtTheChosenNode()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneSchritte(form);
        Waehle(TBefehl::TiefensucheMitStack);
        QVERIFY(!Teil("CB_Start")->isEnabled());
        Waehle("CB_Start", 3);
        Waehle(TBefehl::Dijkstra);
        QVERIFY(Teil("CB_Start")->isEnabled());
        Zeigt(TAblauf(TBefehl::Dijkstra, form.GraphAusMemos(), 4), 0);
        QVERIFY(Bild().Knoten[4].Marke.Start && !Bild().Knoten[1].Marke.Start);
        Taste(Qt::Key_End);
        Waehle("CB_Start", 1);
        Zeigt(TAblauf(TBefehl::Dijkstra, form.GraphAusMemos(), 2), 0);
        QVERIFY(Bild().Knoten[2].Marke.Start);
    }

    // The run belongs to the lists: a change drops it at once, the panel
    // says so, and the picture goes back to the plain graph.
    void changingTheListsDropsTheRun()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneSchritte(form);
        Waehle(TBefehl::BreitensucheMitQueue);
        Taste(Qt::Key_Right);
        Taste(Qt::Key_Right);
        QVERIFY(Markiert() > 0);
        Memo(form, "M_Kanten")->appendPlainText(QStringLiteral("AF,1"));
        QCOMPARE(Textvon("L_Schrittext"), QString::fromUtf8(AblaufVerworfen));
        QVERIFY(Textvon("L_Schritt").isEmpty());
        QCOMPARE(Teil<QComboBox>("CB_Algorithmus")->currentIndex(), -1);
        QVERIFY(!Teil("B_Weiter")->isEnabled());
        Taste(Qt::Key_Right);
        QVERIFY(Textvon("L_Schritt").isEmpty());
        QTRY_COMPARE(Bild().Kanten.size(), std::size_t(11));
        QCOMPARE(Markiert(), 0);

        // Chosen again, it runs on the lists as they are now.
        Waehle(TBefehl::BreitensucheMitQueue);
        Taste(Qt::Key_End);
        const TAblauf A(TBefehl::BreitensucheMitQueue, form.GraphAusMemos());
        Zeigt(A, A.Letzter());
    }

    // The title names the graph file the main window last opened or saved;
    // an unsaved graph is "Zeichnung" alone.
    void namesTheGraphFileInTheTitle()
    {
        QTemporaryDir dir;
        const QString haus = dir.filePath("haus.txt");
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        QCOMPARE(Fenster()[0]->windowTitle(), QStringLiteral("Zeichnung"));
        d.fileAnswers << haus;
        Choose(form, "MI_Speichern");
        QCOMPARE(Fenster()[0]->windowTitle(), QString::fromUtf8("Zeichnung – haus.txt"));
        Choose(form, "MI_Neu");
        QCOMPARE(Fenster()[0]->windowTitle(), QStringLiteral("Zeichnung"));
        d.fileAnswers << haus;
        Choose(form, "MI_Oeffnen");
        QCOMPARE(Fenster()[0]->windowTitle(), QString::fromUtf8("Zeichnung – haus.txt"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Graphen"));
    }

    // The main window's keys zoom the picture's labels, the panel's texts
    // and tables; Ctrl+0 gives back the stored size.
    void zoomsWithTheMainWindowsKeys()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneSchritte(form);
        Waehle(TBefehl::Dijkstra);
        auto* code = Teil<QListWidget>("LB_Pseudocode");
        auto* tabelle = Teil("P_Arbeitsstand")->findChild<QTableWidget*>();
        const double punkte = code->font().pointSizeF();
        const double zelle = tabelle->item(0, 0)->font().pointSizeF();
        Taste(Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(Flaeche(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(Fenster()[0]->Zoomstufe(), 2);
        QCOMPARE(code->font().pointSizeF(), punkte * 1.5);
        QCOMPARE(Teil<QLabel>("L_Schrittext")->font().pointSizeF(), punkte * 1.5);
        QVERIFY(tabelle->item(0, 0)->font().pointSizeF() > zelle);
        QCOMPARE(Bild().Schriftmass, 1.5);
        Taste(Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(Bild().Schriftmass, 1.25);
        Taste(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(Fenster()[0]->Zoomstufe(), 0);
        QCOMPARE(code->font().pointSizeF(), punkte);
        QCOMPARE(Bild().Schriftmass, 1.0);
        for (int i = 0; i < 9; ++i)
            Taste(Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(Fenster()[0]->Zoomstufe(), static_cast<int>(Zoomstufen.size()) - 1);
        QCOMPARE(Bild().Schriftmass, GroesstesSchriftmass);
    }

    // Zoomed, the node circles grow on screen as the labels do: a press just
    // beyond the old circle, outward where no other node is, now takes the node.
    void growsTheNodeCirclesWithTheZoom()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneSchritte(form);
        const TPunkt ort = Bild().Knoten[1].Ort;
        const QPoint knapp = Flaeche()->Widgetpunkt(ort + Richtung(ort - Bildmitte) * (1.3 * Knotenradius)).toPoint();
        const auto greift = [&] {
            QTest::mousePress(Flaeche(), Qt::LeftButton, {}, knapp);
            const bool gegriffen = Flaeche()->cursor().shape() == Qt::ClosedHandCursor;
            QTest::mouseRelease(Flaeche(), Qt::LeftButton, {}, knapp);
            return gegriffen;
        };
        QCOMPARE(Bild().Kreisradius(), Knotenradius);
        QVERIFY(!greift());
        Taste(Qt::Key_Plus, Qt::ControlModifier);
        const double einmal = Bild().Kreisradius();
        QVERIFY(einmal > Knotenradius);
        Taste(Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(Bild().Kreisradius() > einmal);
        QCOMPARE(Bild().Knoten[1].Ort, ort);
        QVERIFY(greift());
        QCOMPARE(Bild().Knoten[1].Ort, ort);
        Taste(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(Bild().Kreisradius(), Knotenradius);
        QVERIFY(!greift());
    }

    // The key below the picture names its kinds of number, and goes away
    // and comes back from the menu.
    void showsAKeyToTheNumbers()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        auto* legende = Teil<TLegendenleiste>("P_Legende");
        QVERIFY(legende->isVisible());
        QCOMPARE(legende->Legende(), Legende(Bild()));
        d.inputAnswers << QStringLiteral("1");
        Choose(form, "MI_Dijkstra");
        QCOMPARE(legende->Legende().back().Text, std::string("Entfernung vom Start"));
        Teil<QAction>("MI_Legende")->trigger();
        QVERIFY(!legende->isVisible());
        Teil<QAction>("MI_Legende")->trigger();
        QVERIFY(legende->isVisible());
    }

    // "Ergebnis ausblenden" shows the bare graph for a task picture; the
    // next command brings its result.
    void hidesTheResultUntilTheNextCommand()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneSchritte(form);
        Choose(form, "MI_Tiefensuche");
        QVERIFY(Markiert() > 0);
        Teil<QAction>("MI_Ausblenden")->trigger();
        QCOMPARE(Markiert(), 0);
        QVERIFY(Unterschrift().isEmpty());
        for (int i = 1; i <= Bild().KnotenAnzahl; ++i)
            QCOMPARE(Bild().Knoten[i].Marke.Zustand, TKnotenzustand::Normal);
        QCOMPARE(Textvon("L_Schrittext"), QString::fromUtf8(AblaufWaehlen));
        // Closing and opening again keeps it bare.
        Fenster()[0]->close();
        Oeffne(form);
        QCOMPARE(Markiert(), 0);
        Choose(form, "MI_Hamilton");
        QVERIFY(Markiert() > 0);
        QVERIFY(d.errors.isEmpty());
    }

    // "Ablauf" offers each command that goes step by step, in a submenu
    // titled as the main window's menu of its family; families sharing that
    // menu share the submenu, a separator between them. Choosing one is
    // choosing it in the panel.
    void theRunMenuOffersEachStepByStepCommand()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        QStringList erwartet{QString::fromUtf8(SchrittFuerSchritt.Text), QString::fromUtf8(Uebenbefehl), QStringLiteral("-")};
        QString titel;
        for (const TFamilienart& familie : Familien) {
            QStringList gruppe;
            for (TBefehl befehl : SchrittweiseBefehle)
                if (Befehlsart(befehl).Familie == familie.Familie)
                    gruppe << QString::fromUtf8(Befehlsname(befehl));
            if (gruppe.isEmpty())
                continue;
            const QString name = QString::fromUtf8(familie.Name);
            erwartet << (name == titel ? QStringLiteral("-") : name + QStringLiteral(" >"));
            for (const QString& punkt : gruppe)
                erwartet << name + QStringLiteral(" > ") + punkt;
            titel = name;
        }
        QStringList menue;
        QList<QAction*> befehle;
        for (QAction* a : Teil<QMenu>("MI_Ablauf")->actions()) {
            menue << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->text() + QStringLiteral(" >") : a->text());
            if (!a->menu())
                continue;
            for (QAction* b : a->menu()->actions()) {
                menue << (b->isSeparator() ? QStringLiteral("-") : a->text() + QStringLiteral(" > ") + b->text());
                if (!b->isSeparator())
                    befehle << b;
            }
        }
        QCOMPARE(menue, erwartet);

        for (QAction* a : befehle) {
            a->trigger();
            QVERIFY(Panel()->isVisible());
            QCOMPARE(Teil<QComboBox>("CB_Algorithmus")->currentText(), a->text());
            QCOMPARE(Textvon("L_Schritt").isEmpty(), false);
        }
        QVERIFY(d.errors.isEmpty());
    }

    void countsOneStepPerSecondInTheSingular()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneSchritte(form);
        auto* tempo = Teil<QSpinBox>("SE_Tempo");
        tempo->setValue(1);
        QCOMPARE(tempo->text(), QStringLiteral("1 Schritt/s"));
        tempo->setValue(3);
        QCOMPARE(tempo->text(), QStringLiteral("3 Schritte/s"));
    }

    // Across both windows a key means one thing: one item, or items of the
    // same words; zooming is each window's own content, under its words.
    void noKeyHasTwoMeaningsAcrossBothWindows()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneSchritte(form);
        const QMap<QString, QString> gleich = {
            {QString::fromUtf8(Vergroessernbefehl), QString::fromUtf8(Vergroesserungsbefehl)},
            {QString::fromUtf8(Verkleinernbefehl), QString::fromUtf8(Verkleinerungsbefehl)},
            {QString::fromUtf8(Originalgroessebefehl), QString::fromUtf8(Originalgroessenbefehl)},
        };
        const auto wort = [&](QString text) {
            text.remove(u'&');
            if (text.endsWith(QStringLiteral("...")))
                text.chop(3);
            return gleich.value(text, text);
        };
        QMap<QString, QSet<QString>> bedeutungen;
        for (const QWidget* w : {static_cast<QWidget*>(&form), static_cast<QWidget*>(Fenster()[0])}) {
            for (const QAction* a : w->findChildren<QAction*>())
                for (const QKeySequence& k : a->shortcuts())
                    bedeutungen[k.toString()] << wort(a->text());
            for (const QShortcut* k : w->findChildren<QShortcut*>())
                bedeutungen[k->key().toString()] << QStringLiteral("Schritt ") + k->key().toString();
        }
        QVERIFY(bedeutungen.contains(QStringLiteral("F2")));
        QVERIFY(bedeutungen.contains(QStringLiteral("F10")));
        QVERIFY(bedeutungen.contains(QStringLiteral("Ctrl+R")));
        for (auto i = bedeutungen.cbegin(); i != bedeutungen.cend(); ++i)
            QVERIFY2(i.value().size() == 1, qPrintable(i.key() + u' ' + QStringList(i.value().values()).join(u'/')));
        // The drawing window's menus show the command keys, the same items as the main window's.
        QStringList gezeigt;
        for (const QAction* m : Teil<QMenu>("MI_Befehle")->actions())
            for (const QAction* a : m->menu()->actions())
                if (!a->shortcut().isEmpty())
                    gezeigt << a->shortcut().toString();
        for (const TBefehlsart& art : Befehle)
            if (*art.Taste)
                QVERIFY2(gezeigt.contains(QString::fromLatin1(art.Taste)), art.Taste);
    }

    // A command's key in the drawing window runs the command as the main
    // window does: its start question with the default, its box, the picture.
    void eachCommandKeyWorksFromTheDrawingWindow()
    {
        for (const TBefehlsart& art : Befehle) {
            if (!*art.Taste)
                continue;
            FakeDialogs d;
            TForm1 form(d);
            OeffneSchritte(form);
            Flaeche()->setFocus();
            QTest::keyClick(Flaeche(), QKeySequence(QString::fromLatin1(art.Taste))[0].key());
            QCOMPARE(d.inputs.size(), art.MitStart ? 1 : 0);
            if (art.MitStart)
                QCOMPARE(d.inputs[0].defaultAnswer, QStringLiteral("1"));
            QVERIFY2(d.errors.isEmpty(), art.Taste);
            QCOMPARE(d.messages.size(), 1);
            QCOMPARE(Textvon("L_Schrittext").isEmpty(), false);
            if (HatAblauf(art.Befehl))
                QCOMPARE(Panel()->GezeigterBefehl(), std::optional(art.Befehl));
        }
    }

    // One page per chosen step after the title slide, in the format chosen.
    void aRunBecomesSlidesOnePagePerChosenStep()
    {
        QTemporaryDir dir;
        FakeDialogs d;
        TForm1 form(d);
        OeffneSchritte(form);
        SetGraph(form, "A\nB\nC\nD\nE", "AB,4\nAC,1\nBC,2\nBD,5\nCD,8\nDE,3");
        Waehle(TBefehl::Dijkstra);
        const TAblauf A(TBefehl::Dijkstra, form.GraphAusMemos());
        const TSchrittnummer n = A.Letzter();
        const struct {
            TFolienwahl Wahl;
            qint64 Seiten;
            const char* Format;
        } faelle[] = {
            {{TFolienart::Alle, 2, true}, n + 2, "720 x 405 pts"},
            // Every third step, the end besides.
            {{TFolienart::JederKte, 3, false}, n / 3 + 1 + (n % 3 != 0) + 1, "842 x 595 pts (A4)"},
            {{TFolienart::Aenderungen, 2, true}, static_cast<qint64>(Folienschritte(A, {TFolienart::Aenderungen}).Schritte.size()) + 1,
             "720 x 405 pts"},
        };
        int nummer = 0;
        for (const auto& fall : faelle) {
            const QString datei = dir.filePath(QStringLiteral("ablauf%1.pdf").arg(++nummer));
            d.folienantworten << fall.Wahl;
            d.fileAnswers << datei;
            Teil<QAction>("MI_AblaufPdf")->trigger();
            QVERIFY2(d.errors.isEmpty(), qPrintable(d.errors.join(u'\n')));
            QCOMPARE(Pdfangabe(datei, QStringLiteral("Pages")), QString::number(fall.Seiten));
            QCOMPARE(Pdfangabe(datei, QStringLiteral("Page size")), QString::fromLatin1(fall.Format));
        }
        QVERIFY(d.messages.isEmpty());
    }

    // A round trip's search has more steps than slides: the first ones are
    // written, and a message names the cap.
    void aLongRunIsCappedWithAMessage()
    {
        QTemporaryDir dir;
        FakeDialogs d;
        TForm1 form(d);
        OeffneSchritte(form);
        SetGraph(form, "A\nB\nC\nD\nE\nF", "AB,1\nAC,2\nAD,3\nAE,4\nAF,5\nBC,6\nBD,7\nBE,8\nBF,9\nCD,1\nCE,2\nCF,3\nDE,4\nDF,5\nEF,6");
        Waehle(TBefehl::TSP);
        QVERIFY(TAblauf(TBefehl::TSP, form.GraphAusMemos()).Anzahl() > static_cast<TSchrittnummer>(MaxFolien));
        const QString datei = dir.filePath(QStringLiteral("tsp.pdf"));
        d.folienantworten << TFolienwahl{};
        d.fileAnswers << datei;
        Teil<QAction>("MI_AblaufPdf")->trigger();
        QVERIFY2(d.errors.isEmpty(), qPrintable(d.errors.join(u'\n')));
        QCOMPARE(Pdfangabe(datei, QStringLiteral("Pages")), QString::number(MaxFolien + 1));
        QCOMPARE(d.messages.size(), 1);
        QVERIFY(d.messages[0].contains(QStringLiteral("höchstens 500")));
    }

    void theSlidesDialogHandsBackItsChoice()
    {
        const TFolienwahl wahl{TFolienart::JederKte, 7, false};
        TFoliendialog dialog(wahl, nullptr);
        QCOMPARE(dialog.Wahl(), wahl);
        auto* abstand = dialog.findChild<QSpinBox*>(QStringLiteral("SE_Abstand"));
        QVERIFY(abstand->isEnabled());
        dialog.findChild<QRadioButton*>(QStringLiteral("RB_Aenderungen"))->setChecked(true);
        QVERIFY(!abstand->isEnabled());
        QCOMPARE(dialog.Wahl().Art, TFolienart::Aenderungen);
        QCOMPARE(TFoliendialog(TFolienwahl{}, nullptr).Wahl(), (TFolienwahl{TFolienart::Alle, 2, true}));
    }

    void slidesWantARun()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        Teil<QAction>("MI_AblaufPdf")->trigger();
        QCOMPARE(d.errors, QStringList{QString::fromUtf8(KeinAblauf)});
        QVERIFY(d.foliendialoge.isEmpty());
    }
};

QTEST_MAIN(ZeichnungWindowTest)
#include "zeichnung_window_test.moc"
