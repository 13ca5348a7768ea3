/*
 * Lets the user put together a worksheet: its heading, the number of tasks and versions, and a row
 * of choices per task. The constructor builds rows for the largest possible number of tasks from a
 * copy of the given choice; Folge then enables what applies and refills the start boxes, after
 * each change of command, graph or count. Wahl reads the controls back into a new TBlattwahl, and
 * Ende notes whether to print or save before it accepts the dialog.
 */
#include "ui/aufgaben/Arbeitsblattdialog.h"

#include "graph/befehle/Befehle.h"
#include "graph/aufgaben/Aufgabentexte.h"
#include "graph/aufgaben/Fassung.h"
#include "ui/gemeinsam/AnsiText.h"
#include "ui/aufgaben/Aufgabendialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString Name(const char* wort, std::size_t zeile)
{
    // Rows count from 0 but names from 1: "CB_Befehl" and 0 give "CB_Befehl1".
    return QString::fromLatin1(wort) + QString::number(zeile + 1);
}

} // namespace

TArbeitsblattdialog::TArbeitsblattdialog(const TBlattwahl& wahl, QWidget* owner) : QDialog(owner), wahl_(wahl)
{
    using namespace aufgabenwahl;
    setObjectName(QStringLiteral("Arbeitsblatt"));
    setWindowTitle(Text(Arbeitsblattdialogtitel));
    // Gives each row an entry to read from: a shorter list is filled up with default choices, a
    // longer one is cut.
    wahl_.Aufgaben.resize(MaxAufgaben);

    const auto zeile = [this](const char* name, const std::string& text) {
        auto* feld = new QLineEdit(Text(text), this);
        feld->setObjectName(QString::fromLatin1(name));
        return feld;
    };
    E_Titel = zeile("E_Titel", wahl.Titel);
    E_Klasse = zeile("E_Klasse", wahl.Klasse);
    E_Datum = zeile("E_Datum", wahl.Datum);
    SE_Anzahl = new QSpinBox(this);
    SE_Anzahl->setObjectName(QStringLiteral("SE_Anzahl"));
    SE_Anzahl->setRange(1, static_cast<int>(MaxAufgaben));
    // Clamped before the cast, so that a count too large for int cannot turn negative; 0 becomes
    // 1.
    SE_Anzahl->setValue(static_cast<int>(std::clamp<std::size_t>(wahl.Anzahl, 1, MaxAufgaben)));
    SE_Fassungen = new QSpinBox(this);
    SE_Fassungen->setObjectName(QStringLiteral("SE_Fassungen"));
    SE_Fassungen->setRange(1, static_cast<int>(MaxFassungen));
    SE_Fassungen->setValue(static_cast<int>(std::clamp<std::size_t>(wahl.Fassungen, 1, MaxFassungen)));
    SE_Fassungen->setToolTip(Text(Fassungshilfe));

    auto* form = new QFormLayout;
    form->addRow(Text(Titelwort), E_Titel);
    form->addRow(Text(Klassenwort), E_Klasse);
    form->addRow(Text(Datumswort), E_Datum);
    form->addRow(Text(Anzahlwort), SE_Anzahl);
    form->addRow(Text(Fassungswort), SE_Fassungen);

    auto* tafel = new QGridLayout;
    // Columns 0 and 4 hold the row number and the dice button and need no heading. Column 6 gets
    // none either, as its box carries its own text.
    const char* spalten[] = {"", Befehlswort, Graphspalte, Startwertspalte, "", Startspalte};
    for (int s = 0; s < 6; ++s) {
        // The words may carry a key mark and a colon, which make no sense in a heading: "&Graph:"
        // would become "Graph".
        QString text = Text(spalten[s]).remove(u'&');
        if (text.endsWith(u':'))
            text.chop(1);
        tafel->addWidget(new QLabel(text, this), 0, s);
    }
    for (std::size_t i = 0; i < MaxAufgaben; ++i) {
        const TAufgabenwahl& a = wahl_.Aufgaben[i];
        TZeile& z = zeilen_[i];
        z.Befehl = new QComboBox(this);
        z.Befehl->setObjectName(Name("CB_Befehl", i));
        FuelleBefehle(*z.Befehl, a.Befehl);
        z.Graph = new QComboBox(this);
        z.Graph->setObjectName(Name("CB_Graph", i));
        // Folge and Wahl cast the index back to TStufe, so Stufen must list the values in the
        // order of the enum, starting at 0.
        for (const TStufe stufe : Stufen)
            z.Graph->addItem(Text(Stufenname(stufe)));
        // The current graph comes after the levels, at index std::size(Stufen), and is offered
        // only if it has nodes.
        if (!wahl.Knotennamen.empty())
            z.Graph->addItem(Text(AktuellerGraph));
        // A row that asks for the current graph falls back to its level when there is none.
        z.Graph->setCurrentIndex(a.Eigener && !wahl.Knotennamen.empty() ? static_cast<int>(std::size(Stufen))
                                                                         : static_cast<int>(a.Stufe));
        z.Startwert = Startwertfeld(this, Name("SE_Startwert", i).toLatin1().constData(), a.Startwert);
        // Six buttons of the same words share no key.
        z.Wuerfeln = new QPushButton(Text(Wuerfelwort).remove(u'&'), this);
        z.Wuerfeln->setObjectName(Name("PB_Wuerfeln", i));
        // Push buttons in a dialog are auto-default, so Enter could roll a new number instead of
        // going to the default button.
        z.Wuerfeln->setAutoDefault(false);
        z.Start = new QComboBox(this);
        z.Start->setObjectName(Name("CB_Start", i));
        z.Gerichtet = Gerichtetfeld(this, a.Gerichtet);
        z.Gerichtet->setObjectName(Name("CB_Gerichtet", i));
        // Six boxes of the same words share no key either.
        z.Gerichtet->setText(Text(Gerichtetwort).remove(u'&'));
        const int r = static_cast<int>(i) + 1;
        tafel->addWidget(new QLabel(QString::number(r) + u'.', this), r, 0);
        tafel->addWidget(z.Befehl, r, 1);
        tafel->addWidget(z.Graph, r, 2);
        tafel->addWidget(z.Startwert, r, 3);
        tafel->addWidget(z.Wuerfeln, r, 4);
        tafel->addWidget(z.Start, r, 5);
        tafel->addWidget(z.Gerichtet, r, 6);
        // A copy of the pointer for the lambda, which outlives z, a reference local to this pass.
        QSpinBox* startwert = z.Startwert;
        connect(z.Wuerfeln, &QPushButton::clicked, this, [startwert] { startwert->setValue(NeuerStartwert()); });
        // Connected after the boxes are filled: Folge goes through the whole table and must not
        // run while later rows are still unbuilt.
        connect(z.Befehl, &QComboBox::currentIndexChanged, this, &TArbeitsblattdialog::Folge);
        connect(z.Graph, &QComboBox::currentIndexChanged, this, &TArbeitsblattdialog::Folge);
        // The start as it was chosen, until the row's graph changes its nodes.
        FuelleStarts(*z.Start, Namen(Groesse(a.Befehl, a.Stufe).Knoten), a.Start);
    }
    connect(SE_Anzahl, &QSpinBox::valueChanged, this, &TArbeitsblattdialog::Folge);

    auto* hinweis = new QLabel(Text(Blatthilfe), this);
    hinweis->setWordWrap(true);
    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* pdf = knoepfe->addButton(Text(PdfSpeichern), QDialogButtonBox::AcceptRole);
    pdf->setObjectName(QStringLiteral("PB_Pdf"));
    pdf->setDefault(true);
    QPushButton* drucken = knoepfe->addButton(Text(Blattdrucken), QDialogButtonBox::AcceptRole);
    drucken->setObjectName(QStringLiteral("PB_Drucken"));
    knoepfe->addButton(QDialogButtonBox::Cancel);
    // Both buttons have the accept role, so the box's accepted signal could not tell them apart.
    // Each click is connected by itself, and Ende calls accept.
    connect(pdf, &QPushButton::clicked, this, [this] { Ende(false); });
    connect(drucken, &QPushButton::clicked, this, [this] { Ende(true); });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(form);
    spalte->addLayout(tafel);
    spalte->addWidget(hinweis);
    spalte->addWidget(knoepfe);
    // Sets the enabled states for the choice passed in, as no signal has done so yet.
    Folge();
}

void TArbeitsblattdialog::Folge()
{
    using namespace aufgabenwahl;
    const auto anzahl = static_cast<std::size_t>(SE_Anzahl->value());
    for (std::size_t i = 0; i < MaxAufgaben; ++i) {
        TZeile& z = zeilen_[i];
        // Rows beyond the count are disabled but keep their values, so raising the count again
        // brings them back. The lines below narrow this for single controls.
        for (QWidget* w : {static_cast<QWidget*>(z.Befehl), static_cast<QWidget*>(z.Graph),
                           static_cast<QWidget*>(z.Startwert), static_cast<QWidget*>(z.Wuerfeln),
                           static_cast<QWidget*>(z.Start)})
            w->setEnabled(i < anzahl);
        // Any index past the levels means the current graph, whose nodes and weights are given, so
        // a seed has no use there.
        const bool eigener = z.Graph->currentIndex() >= static_cast<int>(std::size(Stufen));
        const TBefehl befehl = Befehl(*z.Befehl);
        z.Startwert->setEnabled(i < anzahl && !eigener);
        z.Wuerfeln->setEnabled(i < anzahl && !eigener);
        // The index is -1 when nothing is selected; max turns that into the first level before the
        // cast.
        const std::vector<std::string> namen =
            eigener ? wahl_.Knotennamen
                    : Namen(Groesse(befehl, static_cast<TStufe>(std::max(z.Graph->currentIndex(), 0))).Knoten);
        // Keeps the chosen place across the refill. Nodes count from 1 and entries from 0, so
        // index 2 is passed as start 3, and an empty box as 0.
        FuelleStarts(*z.Start, namen, z.Start->currentIndex() + 1);
        z.Start->setEnabled(i < anzahl && Befehlsart(befehl).MitStart);
        // The current graph is as directed as the lists say.
        z.Gerichtet->setEnabled(i < anzahl && !eigener && HatGerichteteAufgaben(befehl));
    }
}

TBlattwahl TArbeitsblattdialog::Wahl() const
{
    // Starts from wahl_ to carry along what has no control here, such as Knotennamen and Drucken.
    TBlattwahl wahl = wahl_;
    wahl.Titel = E_Titel->text().toStdString();
    wahl.Klasse = E_Klasse->text().toStdString();
    wahl.Datum = E_Datum->text().toStdString();
    wahl.Anzahl = static_cast<std::size_t>(SE_Anzahl->value());
    wahl.Fassungen = static_cast<std::size_t>(SE_Fassungen->value());
    // Rows past Anzahl are read too, so their choices are not lost to a later dialog given this
    // result.
    for (std::size_t i = 0; i < MaxAufgaben; ++i) {
        const TZeile& z = zeilen_[i];
        TAufgabenwahl& a = wahl.Aufgaben[i];
        a.Befehl = aufgabenwahl::Befehl(*z.Befehl);
        a.Eigener = z.Graph->currentIndex() >= static_cast<int>(std::size(Stufen));
        // For the current graph the index is no valid TStufe, so the row keeps its earlier level.
        if (!a.Eigener)
            a.Stufe = static_cast<TStufe>(z.Graph->currentIndex());
        a.Startwert = static_cast<std::uint32_t>(z.Startwert->value());
        // A command without a start gets 1, whatever its disabled box shows.
        a.Start = Befehlsart(a.Befehl).MitStart ? z.Start->currentIndex() + 1 : 1;
        a.Gerichtet = z.Gerichtet->isChecked() && !a.Eigener && HatGerichteteAufgaben(a.Befehl);
    }
    return wahl;
}

void TArbeitsblattdialog::Ende(bool drucken)
{
    // Set before accept, so that whoever reacts to the closing dialog already finds it in Wahl.
    wahl_.Drucken = drucken;
    accept();
}
