#include "FakeDialogs.h"
#include "ZeichnungTestSupport.h"

#include "graph/konstruktion/Konstruktion.h"
#include "ui/aufgaben/Konstruktionsblatt.h"
#include "ui/aufgaben/Konstruktionsdialog.h"
#include "ui/aufgaben/Konstruktionsliste.h"
#include "ui/gemeinsam/AnsiText.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace window;

namespace {

QStringList Listenzeilen(Qt::ItemDataRole rolle = Qt::DisplayRole)
{
    QStringList zeilen;
    auto* liste = Teil<QListWidget>("LB_Bedingungen");
    for (int i = 0; i < liste->count(); ++i)
        zeilen << liste->item(i)->data(rolle).toString();
    return zeilen;
}

// The PDF's pages, through a file.
QStringList Seiten(const QByteArray& pdf)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("blatt.pdf"));
    QFile f(datei);
    f.open(QIODevice::WriteOnly);
    f.write(pdf);
    f.close();
    return PdfSeiten(datei);
}

QString Stand()
{
    return Teil<QLabel>("L_Konstruktionsstand")->text();
}

} // namespace

class KonstruktionWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The checklist stands beside the picture and follows the lists as the
    // picture reads them: each line ticked, or why not in the command's words.
    void theChecklistTicksAsTheGraphIsBuilt()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        const std::vector<TBedingung> aufgabe = FertigeKonstruktion("bau-eulerweg")->Bedingungen;
        d.konstruktionsantworten << aufgabe;
        SetGraph(form, QStringLiteral("A\nB\nC\nD"), QStringLiteral("AB,1\nAC,1\nAD,1"));
        Teil<QAction>("MI_Konstruktion")->trigger();
        QCOMPARE(d.konstruktionsdialoge.size(), 1);
        auto* dock = Teil<QDockWidget>("DW_Konstruktion");
        QVERIFY(dock && dock->isVisible());
        QCOMPARE(Teil<QLabel>("L_Konstruktionsaufgabe")->text(), Text(Aufgabentext(aufgabe)));
        QTRY_COMPARE(Listenzeilen().size(), 3);
        QVERIFY(Listenzeilen()[0].startsWith(QStringLiteral("✘ genau 5 Knoten hat")));
        QVERIFY(Listenzeilen()[0].contains(QStringLiteral("Der Graph hat 4 Knoten.")));
        QVERIFY(Listenzeilen()[1].startsWith(QStringLiteral("✔ zusammenhängt")));
        QVERIFY(Listenzeilen()[2].contains(QStringLiteral("Noch kein Eulerweg: Ungeraden Grad haben 4 Knoten")));
        QCOMPARE(Stand(), QStringLiteral("Erfüllt: 1 von 3 Bedingungen."));
        // A screen reader hears each line whole, and the state line by name.
        QVERIFY(Listenzeilen(Qt::AccessibleTextRole)[0].startsWith(QStringLiteral("Nicht erfüllt: genau 5 Knoten hat. ")));
        QVERIFY(Listenzeilen(Qt::AccessibleTextRole)[1].startsWith(QStringLiteral("Erfüllt: zusammenhängt")));
        QCOMPARE(Teil<QLabel>("L_Konstruktionsstand")->accessibleName(), Stand());
        QCOMPARE(Teil<QListWidget>("LB_Bedingungen")->accessibleName(), Text(Konstruktionsliste));

        // A fifth node and an edge to it: the house without its floor.
        SetGraph(form, QStringLiteral("A\nB\nC\nD\nE"), QStringLiteral("AB,1\nBC,1\nCD,1\nDA,1\nAE,1\nBE,1"));
        QTRY_COMPARE(Stand(), Text(AlleErfuellt));
        QVERIFY(Listenzeilen()[2].startsWith(QStringLiteral("✔")));

        // The task as a sheet: its question, and the key with a graph the search found.
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("bau"));
        d.fileAnswers << datei;
        Teil<QPushButton>("PB_KonstruktionBlatt")->click();
        const QStringList seiten = PdfSeiten(datei + QStringLiteral(".pdf"));
        QCOMPARE(seiten.size(), 2);
        QVERIFY(QString(seiten[0]).replace(u'\n', u' ').contains(Text(Aufgabentext(aufgabe))));
        QVERIFY(seiten[1].contains(QStringLiteral("Knoten: A, B, C, D, E.")));

        // The next time the dialog shows the last choice; ending hides the list.
        Teil<QAction>("MI_Konstruktion")->trigger();
        QCOMPARE(d.konstruktionsdialoge.back(), aufgabe);
        Teil<QPushButton>("PB_KonstruktionEnde")->click();
        QVERIFY(!dock->isVisible());
    }

    // A ready task fills the rows, which give it back; distances that do not
    // read say so and keep OK off.
    void theDialogReadsReadyTasksAndTypedParameters()
    {
        TKonstruktionsdialog dialog({}, nullptr);
        auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QVERIFY(!ok->isEnabled());
        auto* fertige = dialog.findChild<QComboBox*>(QStringLiteral("CB_Fertige"));
        for (int i = 1; i < fertige->count(); ++i) {
            fertige->setCurrentIndex(i);
            emit fertige->activated(i);
            const TKonstruktionsaufgabe& a = FertigeKonstruktionen()[static_cast<std::size_t>(i - 1)];
            // The dialog's rows stand in their table's order.
            std::vector<TBedingung> erwartet;
            for (const TBedingungszeile& z : Bedingungszeilen())
                for (const TBedingung& b : a.Bedingungen)
                    if (b.Art == z.Art && b.Befehl == z.Befehl)
                        erwartet.push_back(b);
            QCOMPARE(dialog.Wahl(), erwartet);
            QVERIFY(ok->isEnabled());
        }
        fertige->setCurrentIndex(fertige->findData(QStringLiteral("bau-dijkstra")));
        emit fertige->activated(fertige->currentIndex());
        QLineEdit* entfernungen = nullptr;
        for (auto* feld : dialog.findChildren<QLineEdit*>())
            if (feld->text() == QStringLiteral("B 2, C 3, D 4"))
                entfernungen = feld;
        QVERIFY(entfernungen);
        entfernungen->setText(QStringLiteral("B zwei"));
        QVERIFY(!ok->isEnabled());
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("L_Aufgabe"))->text().contains(QStringLiteral("„B zwei“")));
    }

    // A page for each task with its question and room to draw, then each
    // key with the found graph's lists and that other graphs are as right.
    void aConstructionSheetHasItsTasksAndTheirKeys()
    {
        const TKonstruktionsblatt blatt = Konstruktionsblatt({"bau-eulerweg", "bau-kreisfrei"}, 7);
        QByteArray pdf;
        QBuffer puffer(&pdf);
        puffer.open(QIODevice::WriteOnly);
        QVERIFY(SchreibeKonstruktionsblattPdf(puffer, blatt));
        const QStringList seiten = Seiten(pdf);
        QCOMPARE(seiten.size(), 4);
        const auto flach = [](QString s) { return s.replace(u'\n', u' '); };
        QVERIFY(flach(seiten[0]).contains(QStringLiteral("Aufgabe 1: Eulerweg ohne Eulerkreis")));
        QVERIFY(flach(seiten[0]).contains(QStringLiteral("Zeichne einen Graphen, der genau 5 Knoten hat")));
        QVERIFY(!seiten[0].contains(QStringLiteral("Knoten: A")));
        QVERIFY(flach(seiten[1]).contains(QStringLiteral("kreisfrei ist")));
        for (int i : {2, 3}) {
            QVERIFY(seiten[i].contains(QStringLiteral("Lösung zu Aufgabe %1").arg(i - 1)));
            QVERIFY(flach(seiten[i]).contains(Text(AndereLoesungen)));
            QVERIFY(seiten[i].contains(QStringLiteral("Knoten: A, B, C, D, E.")));
            QVERIFY(seiten[i].contains(QStringLiteral("bau-eulerweg,bau-kreisfrei · Startwert 7")));
        }
        QVERIFY(seiten[3].contains(QStringLiteral("Gerichtet.")));
        // The key's lines are the found graph's.
        QVERIFY(!blatt.Loesungen[0]->Listen.Kanten.empty());
        for (const std::string& z : blatt.Loesungen[0]->Listen.Kanten)
            QVERIFY(seiten[2].contains(Text(z)));
    }
};

QTEST_MAIN(KonstruktionWindowTest)
#include "konstruktion_window_test.moc"
