#include "FakeDialogs.h"
#include "RealDialogs.h"
#include "ZeichnungTestSupport.h"

#include "graph/befehle/Befehle.h"
#include "graph/handbuch/Hilfetexte.h"
#include "graph/bild/Zeichnungstexte.h"
#include "ui/gemeinsam/AnsiText.h"
#include "ui/start/CommandLine.h"
#include "ui/schritte/Ablaufansicht.h"
#include "ui/hilfe/Handbuch.h"
#include "ui/hauptfenster/QtDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>
#include <QTextDocument>
#include <QWindow>

#include <memory>

using namespace window;

namespace {

THandbuch* Handbuch()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<THandbuch*>(w))
            return h;
    return nullptr;
}

// A page as the handbook shows it, read as the window reads it.
std::unique_ptr<QTextDocument> Dokument(const THandbuch& h, const QString& seite)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setMarkdown(h.Seitentext(seite));
    return doc;
}

QStringList Links(const QTextDocument& doc)
{
    QStringList links;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                links << it.fragment().charFormat().anchorHref();
    return links;
}

// The lines of each block of code, and of each quote, in the page's order.
QList<QStringList> Bloecke(const QTextDocument& doc, QTextFormat::Property art)
{
    QList<QStringList> bloecke;
    bool drin = false;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const bool ist = b.blockFormat().hasProperty(art);
        if (ist && !drin)
            bloecke << QStringList{};
        if (ist)
            bloecke.last() << b.text();
        drin = ist;
    }
    return bloecke;
}

QStringList Zeilenvon(const QString& text)
{
    return text.split(u'\n');
}

// The rows of the tables below each heading of the key page: "window|keys|command".
QStringList Tastenzeilen(const QTextDocument& doc)
{
    QStringList zeilen;
    QString fenster;
    QStringList zeile;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() == 2)
            fenster = b.text();
        else if (QTextTable* t = QTextCursor(b).currentTable(); t && !fenster.isEmpty()) {
            const QTextTableCell c = t->cellAt(b.position());
            if (c.row() > 0) {
                zeile << b.text();
                if (c.column() == t->columns() - 1) {
                    zeilen << fenster + u'|' + zeile.join(u'|');
                    zeile.clear();
                }
            }
        }
    }
    return zeilen;
}

QString Tasten(const QList<QKeySequence>& folgen)
{
    QStringList t;
    for (const QKeySequence& f : folgen)
        t << f.toString(QKeySequence::NativeText);
    return t.join(QString::fromUtf8(Tastentrenner));
}

// Every key of a window found among its children, whatever menu holds it:
// "window|keys", each once.
QStringList Tastenvon(const QString& fenster, const QWidget& w)
{
    QStringList tasten;
    for (const QAction* a : w.findChildren<QAction*>())
        if (!a->shortcuts().isEmpty())
            tasten << fenster + u'|' + Tasten(a->shortcuts());
    for (const QShortcut* s : w.findChildren<QShortcut*>())
        if (!tasten.contains(fenster + u'|' + Tasten({s->key()})))
            tasten << fenster + u'|' + Tasten({s->key()});
    return tasten;
}

// The drawing with its step panel, active.
void OeffneSchritte(TForm1& form)
{
    Oeffne(form);
    Fenster()[0]->findChild<QAction*>(QStringLiteral("MI_Schritte"))->setChecked(true);
    QApplication::setActiveWindow(Fenster()[0]);
    QVERIFY(QTest::qWaitForWindowActive(Fenster()[0]));
}

} // namespace

class HandbuchWindowTest : public QObject {
    Q_OBJECT

private slots:
    // First of all: a program that starts has made neither the handbook nor
    // its pages.
    void isMadeOnFirstUseOnly()
    {
        FakeDialogs d;
        TForm1 form(d);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!Handbuch());
        QVERIFY(!QDir(QStringLiteral(":/hilfe")).exists());
        Choose(form, "MI_Handbuch");
        QVERIFY(Handbuch() && Handbuch()->isVisible());
        QCOMPARE(Handbuch()->Seite(), QString::fromUtf8(Einstiegsseite));
        Choose(form, "MI_Ueber");
        QCOMPARE(Handbuch()->Seite(), QString::fromUtf8(Ueberseite));
    }

    // "Handbuch" and "Über Graphen" stand in "Datei" and in the drawing's
    // own last menu "Hilfe", with the core's words, F1 on the handbook.
    void bothWindowsHaveTheHelpItems()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        for (QMainWindow* fenster : {static_cast<QMainWindow*>(&form), static_cast<QMainWindow*>(Fenster()[0])}) {
            auto* handbuch = fenster->findChild<QAction*>(QStringLiteral("MI_Handbuch"));
            auto* ueber = fenster->findChild<QAction*>(QStringLiteral("MI_Ueber"));
            QVERIFY(handbuch && ueber);
            QCOMPARE(handbuch->text(), QString::fromUtf8(Handbuchbefehl));
            QCOMPARE(ueber->text(), QString::fromUtf8(Ueberbefehl));
            QCOMPARE(handbuch->shortcut(), QKeySequence(Qt::Key_F1));
        }
        const QList<QAction*> menues = Fenster()[0]->menuBar()->actions();
        QCOMPARE(menues.last()->text(), QString::fromUtf8(Hilfemenue));
        QCOMPARE(menues.last()->menu()->actions().size(), 2);
    }

    // Every link of every page leads to a page of the handbook, every page
    // can be reached from the contents, and no part is left unfilled.
    void everyLinkLeadsToAPage()
    {
        FakeDialogs d;
        TForm1 form(d);
        form.Handbuch(Inhaltsseite);
        const THandbuch& h = *Handbuch();
        const QStringList seiten = THandbuch::Seiten();
        for (const char* seite : {Inhaltsseite, Einstiegsseite, Zeichnungsseite, Schrittseite, Tastenseite, Ueberseite,
                                  Dateiseite})
            QVERIFY2(seiten.contains(QString::fromUtf8(seite)), seite);
        for (const QString& seite : seiten) {
            const QString text = h.Seitentext(seite);
            QVERIFY2(!text.contains(QStringLiteral("{{")), qPrintable(seite));
            QVERIFY2(!h.Seitentitel(seite).isEmpty() && h.Seitentitel(seite) != seite, qPrintable(seite));
            for (const QString& link : Links(*Dokument(h, seite)))
                QVERIFY2(seiten.contains(link), qPrintable(seite + QStringLiteral(" -> ") + link));
        }
        QStringList erreicht{QString::fromUtf8(Inhaltsseite)};
        for (qsizetype i = 0; i < erreicht.size(); ++i)
            for (const QString& link : Links(*Dokument(h, erreicht[i])))
                if (!erreicht.contains(link))
                    erreicht << link;
        erreicht.sort();
        QCOMPARE(erreicht, seiten);
    }

    // Each command's page shows its menu, the step view's pseudocode line
    // for line, and its result and facts on the graph the window starts
    // with; each has a text of its own.
    void theCommandPagesShowWhatTheProgramDoes()
    {
        FakeDialogs d;
        TForm1 form(d);
        form.Handbuch(Inhaltsseite);
        const TGraph G = form.GraphAusMemos();
        for (const TBefehlsart& art : Befehle) {
            const QString seite = QString::fromStdString(Seitenname(art.Befehl));
            QVERIFY2(THandbuch::Seiten().contains(seite), qPrintable(seite));
            QVERIFY2(!Handbuch()->Seitentext(seite).contains(QString::fromUtf8(Seitefehlt)), qPrintable(seite));
            const auto doc = Dokument(*Handbuch(), seite);
            QVERIFY2(doc->toPlainText().contains(QString::fromUtf8(art.Name)), qPrintable(seite));

            const QList<QStringList> code = Bloecke(*doc, QTextFormat::BlockCodeFence);
            if (HatAblauf(art.Befehl)) {
                QStringList listing;
                for (const TPseudozeile& z : Pseudocode(art.Befehl))
                    listing << QString(4 * z.Tiefe, u' ') + QString::fromUtf8(z.Text);
                QVERIFY2(code.contains(listing), qPrintable(seite));
            }
            const TErgebnis E = FuehreAus(art.Befehl, G, 1);
            QVERIFY2(code.contains(Zeilenvon(FromAnsi(E.Text))), qPrintable(seite));
            if (!E.Fakten.empty())
                QVERIFY2(Bloecke(*doc, QTextFormat::BlockQuoteLevel).contains(Zeilenvon(QString::fromStdString(E.Fakten))),
                         qPrintable(seite));
        }
    }

    // The command line's page shows what --help prints, the licence's page
    // the licence as the program comes with it.
    void theReferencePagesHoldTheHelpTextAndTheLicence()
    {
        FakeDialogs d;
        TForm1 form(d);
        form.Handbuch(Inhaltsseite);
        const auto hilfe = Dokument(*Handbuch(), QStringLiteral("kommandozeile.md"));
        QStringList text = Zeilenvon(QString::fromStdString(HelpText(Language::German)));
        text.removeLast();
        QVERIFY(Bloecke(*hilfe, QTextFormat::BlockCodeFence).contains(text));

        const auto lizenz = Dokument(*Handbuch(), QStringLiteral("lizenz.md"));
        text = Zeilenvon(QString::fromUtf8(ReadFile(QStringLiteral(GRAPHEN_LICENSE))));
        text.removeLast();
        QVERIFY(Bloecke(*lizenz, QTextFormat::BlockCodeFence).contains(text));
        QVERIFY(Links(*Dokument(*Handbuch(), QString::fromUtf8(Ueberseite))).contains(QStringLiteral("lizenz.md")));
    }

    // The list of keys holds every key of the main window, of the drawing
    // window, of its step panel and of the handbook, each named, and no other.
    void theKeyPageListsTheKeysOfTheWindows()
    {
        FakeDialogs d;
        TForm1 form(d);
        OeffneSchritte(form);
        form.Handbuch(Tastenseite);
        THandbuch& h = *Handbuch();
        QCOMPARE(h.Seite(), QString::fromUtf8(Tastenseite));

        QStringList gezeigt, benannt;
        for (const QString& zeile : Tastenzeilen(*h.findChild<QTextBrowser*>()->document())) {
            const QStringList teile = zeile.split(u'|');
            gezeigt << teile[0] + u'|' + teile[1];
            QVERIFY2(!teile[2].isEmpty(), qPrintable(zeile));
        }
        QStringList da = Tastenvon(QString::fromUtf8(Hauptfenstername), form);
        for (const QString& t : Tastenvon(QString::fromUtf8(Zeichnungsfenstertitel), *Fenster()[0]))
            if (!Tastenvon(QString::fromUtf8(Zeichnungsfenstertitel), *Panel()).contains(t))
                da << t;
        // The main window's commands, which the drawing window's menu "Befehle" holds.
        for (const QAction* m : Teil<QMenu>("MI_Befehle")->actions())
            for (const QAction* a : m->menu()->actions())
                if (!a->shortcuts().isEmpty())
                    da << QString::fromUtf8(Zeichnungsfenstertitel) + u'|' + Tasten(a->shortcuts());
        for (const QString& t : Tastenvon(QString::fromUtf8(Zeichnungsfenstertitel), *Panel()))
            da << QString(t).replace(QString::fromUtf8(Zeichnungsfenstertitel), QString::fromUtf8(SchrittFuerSchritt.Text));
        da << Tastenvon(QString::fromUtf8(Handbuchbefehl), h);
        gezeigt.sort();
        da.sort();
        QCOMPARE(gezeigt, da);
    }

    // F1 in the step panel opens the page of the algorithm it shows, before
    // a choice the step view's; with the panel closed, the drawing's.
    void f1InTheStepPanelOpensThePageOfItsAlgorithm()
    {
        FakeDialogs d;
        TForm1 form(d);
        Oeffne(form);
        QApplication::setActiveWindow(Fenster()[0]);
        QVERIFY(QTest::qWaitForWindowActive(Fenster()[0]));
        QTest::keyClick(Flaeche(), Qt::Key_F1);
        QCOMPARE(Handbuch()->Seite(), QString::fromUtf8(Zeichnungsseite));

        OeffneSchritte(form);
        auto* wahl = Panel()->findChild<QComboBox*>(QStringLiteral("CB_Algorithmus"));
        wahl->setFocus();
        QTest::keyClick(wahl, Qt::Key_F1);
        QCOMPARE(Handbuch()->Seite(), QString::fromUtf8(Schrittseite));
        for (TBefehl befehl : SchrittweiseBefehle) {
            wahl->setCurrentIndex(wahl->findData(static_cast<int>(befehl)));
            emit wahl->activated(wahl->currentIndex());
            QApplication::setActiveWindow(Fenster()[0]);
            QVERIFY(QTest::qWaitForWindowActive(Fenster()[0]));
            wahl->setFocus();
            QTest::keyClick(wahl, Qt::Key_F1);
            QCOMPARE(Handbuch()->Seite(), QString::fromStdString(Seitenname(befehl)));
        }
    }

    // F1 on a command's box opens its page beside it, usable while the box
    // is open, and leaves the box as it was.
    void f1OnAResultBoxOpensItsCommandsPage()
    {
        QtDialogs dialogs;
        TForm1 form(dialogs);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QString text, seite;
        bool frei = false;
        OnNextModal<QMessageBox>([&](QMessageBox* box) {
            QTest::keyClick(box, Qt::Key_F1);
            seite = Handbuch() ? Handbuch()->Seite() : QString();
            frei = Handbuch() && Handbuch()->windowHandle()->transientParent() == box->windowHandle();
            text = box->text();
            box->accept();
        });
        Choose(form, "MI_Hamilton");
        QCOMPARE(seite, QString::fromStdString(Seitenname(TBefehl::Hamilton)));
        QVERIFY(frei);
        QCOMPARE(text, FromAnsi(FuehreAus(TBefehl::Hamilton, form.GraphAusMemos()).Text));
    }

    // A search lists the pages that hold the words with their hits, marks
    // the hits on the page shown and goes from hit to hit and page to page.
    void searchFindsThePagesAndMarksTheHits()
    {
        FakeDialogs d;
        TForm1 form(d);
        form.Handbuch(Inhaltsseite);
        THandbuch& h = *Handbuch();
        auto* suche = h.findChild<QLineEdit*>(QStringLiteral("E_Suche"));
        auto* liste = h.findChild<QListWidget*>(QStringLiteral("LB_Seiten"));
        auto* browser = h.findChild<QTextBrowser*>();

        suche->setText(QStringLiteral("queue"));
        QStringList gefunden, erwartet;
        for (int i = 0; i < liste->count(); ++i)
            if (!liste->item(i)->isHidden())
                gefunden << liste->item(i)->data(Qt::UserRole).toString();
        for (const QString& seite : THandbuch::Seiten())
            if (Dokument(h, seite)->toPlainText().contains(QStringLiteral("Queue"), Qt::CaseInsensitive))
                erwartet << seite;
        gefunden.sort();
        QCOMPARE(gefunden, erwartet);
        const qsizetype hier = browser->document()->toPlainText().count(QStringLiteral("queue"), Qt::CaseInsensitive);
        QCOMPARE(browser->extraSelections().size(), hier);

        // From the contents' last hit on to the next page that has one.
        for (qsizetype i = 0; i <= hier; ++i)
            QTest::keyClick(suche, Qt::Key_Return);
        QVERIFY(h.Seite() != QString::fromUtf8(Inhaltsseite));
        QVERIFY(browser->textCursor().selectedText().compare(QStringLiteral("queue"), Qt::CaseInsensitive) == 0);

        suche->setText(QStringLiteral("xyzzy"));
        for (int i = 0; i < liste->count(); ++i)
            QVERIFY(liste->item(i)->isHidden());
        QCOMPARE(h.findChild<QLabel*>(QStringLiteral("L_Treffer"))->text(),
                 QString::fromStdString(Suchergebnis("xyzzy", 0, 0)));
        QVERIFY(browser->extraSelections().isEmpty());
    }

    // Links, back and forward, and zoom that the normal size undoes.
    void followsLinksBackAndForwardAndZooms()
    {
        FakeDialogs d;
        TForm1 form(d);
        form.Handbuch(Inhaltsseite);
        THandbuch& h = *Handbuch();
        auto* browser = h.findChild<QTextBrowser*>();
        const auto taste = [&](const char* name) { h.findChild<QAction*>(QString::fromLatin1(name))->trigger(); };

        browser->setSource(THandbuch::Adresse(QString::fromUtf8(Einstiegsseite)));
        browser->setSource(THandbuch::Adresse(QString::fromStdString(Seitenname(TBefehl::Dijkstra))));
        taste("MI_Zurueck");
        QCOMPARE(h.Seite(), QString::fromUtf8(Einstiegsseite));
        taste("MI_Zurueck");
        QCOMPARE(h.Seite(), QString::fromUtf8(Inhaltsseite));
        taste("MI_Vor");
        QCOMPARE(h.Seite(), QString::fromUtf8(Einstiegsseite));

        const qreal normal = browser->font().pointSizeF();
        taste("MI_Groesser");
        taste("MI_Groesser");
        QVERIFY(browser->font().pointSizeF() > normal);
        taste("MI_Normalgroesse");
        QCOMPARE(browser->font().pointSizeF(), normal);
        taste("MI_Kleiner");
        QVERIFY(browser->font().pointSizeF() < normal);
    }
};

QTEST_MAIN(HandbuchWindowTest)
#include "handbuch_window_test.moc"
