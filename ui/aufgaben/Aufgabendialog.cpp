/*
 * Builds the dialog in which a task is chosen and shows the question of that task while the fields
 * change. The constructor fills the fields from the given choice, then connects their change
 * signals to Folge, which reads them back through Wahl, adjusts the start box and makes the task
 * anew for the preview. Wahl works from the widgets alone, so there is no second copy of the
 * choice to keep in step. The functions in aufgabenwahl each fill, read or make one field and hold
 * no state of their own.
 */
#include "ui/aufgaben/Aufgabendialog.h"

#include "graph/befehle/Befehle.h"
#include "graph/aufgaben/Aufgabentexte.h"
#include "rtl/Exceptions.h"
#include "ui/gemeinsam/AnsiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace aufgabenwahl {

void FuelleBefehle(QComboBox& feld, TBefehl gewaehlt)
{
    for (const TBefehl befehl : SchrittweiseBefehle) {
        if (!HatAufgaben(befehl))
            continue;
        // The command travels as the item's data, because skipped commands make the row differ
        // from the enum's value.
        feld.addItem(Text(Befehlsname(befehl)), static_cast<int>(befehl));
        // When gewaehlt has no tasks no row matches, and the box stays on its first item, which Qt
        // selects by itself.
        if (befehl == gewaehlt)
            feld.setCurrentIndex(feld.count() - 1);
    }
}

TBefehl Befehl(const QComboBox& feld)
{
    // An empty box has no data, and toInt then gives 0, that is the command with the value 0.
    return static_cast<TBefehl>(feld.currentData().toInt());
}

QSpinBox* Startwertfeld(QWidget* eltern, const char* name, std::uint32_t wert)
{
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setRange(0, static_cast<int>(GroessterStartwert));
    // Compared in 64 bits, so that a seed beyond the range of int is capped before the cast
    // instead of turning negative.
    feld->setValue(static_cast<int>(std::min<std::int64_t>(wert, GroessterStartwert)));
    feld->setToolTip(Text(Aufgabenhilfe));
    return feld;
}

int NeuerStartwert()
{
    // The upper bound is exclusive: the seeds drawn are 1 to 99999.
    return static_cast<int>(QRandomGenerator::global()->bounded(1, 100000));
}

std::vector<std::string> Namen(std::int32_t n)
{
    std::vector<std::string> namen;
    // One character for each node, counted on from A: n = 4 gives A, B, C, D. Only up to n = 26
    // are they letters.
    for (std::int32_t i = 0; i < n; ++i)
        namen.emplace_back(1, static_cast<char>('A' + i));
    return namen;
}

void FuelleStarts(QComboBox& feld, const std::vector<std::string>& namen, std::int32_t gewaehlt)
{
    // Clearing and refilling would emit currentIndexChanged, and with it call Folge again from
    // inside Folge.
    const QSignalBlocker still(feld);
    feld.clear();
    for (const std::string& name : namen)
        feld.addItem(Text(name));
    // gewaehlt counts from 1, the rows from 0. With five names a start of 7 becomes 5, which is
    // row 4. The inner max keeps the upper bound at 1 for an empty list, as std::clamp needs
    // bounds in order.
    feld.setCurrentIndex(std::clamp(gewaehlt, 1, std::max<std::int32_t>(1, feld.count())) - 1);
}

QCheckBox* Gerichtetfeld(QWidget* eltern, bool wert)
{
    auto* feld = new QCheckBox(Text(Gerichtetwort), eltern);
    feld->setObjectName(QStringLiteral("CB_Gerichtet"));
    feld->setChecked(wert);
    feld->setToolTip(Text(GerichteteFrage));
    return feld;
}

} // namespace aufgabenwahl

TAufgabendialog::TAufgabendialog(const TAufgabenwahl& wahl, QWidget* owner) : QDialog(owner)
{
    using namespace aufgabenwahl;
    setObjectName(QStringLiteral("Aufgabe"));
    setWindowTitle(Text(Aufgabendialogtitel));

    CB_Befehl = new QComboBox(this);
    CB_Befehl->setObjectName(QStringLiteral("CB_Befehl"));
    FuelleBefehle(*CB_Befehl, wahl.Befehl);
    CB_Stufe = new QComboBox(this);
    CB_Stufe->setObjectName(QStringLiteral("CB_Stufe"));
    for (const TStufe stufe : Stufen)
        CB_Stufe->addItem(Text(Stufenname(stufe)));
    // The row is taken as the level's enum value here and in Wahl, so Stufen must list the levels
    // in enum order from 0.
    CB_Stufe->setCurrentIndex(static_cast<int>(wahl.Stufe));
    SE_Startwert = Startwertfeld(this, "SE_Startwert", wahl.Startwert);
    auto* neu = new QPushButton(Text(Wuerfelwort), this);
    neu->setObjectName(QStringLiteral("PB_Wuerfeln"));
    // Push buttons in a QDialog are autoDefault, which could let the Enter key draw a seed instead
    // of accepting the dialog.
    neu->setAutoDefault(false);
    connect(neu, &QPushButton::clicked, this, [this] { SE_Startwert->setValue(NeuerStartwert()); });
    CB_Start = new QComboBox(this);
    CB_Start->setObjectName(QStringLiteral("CB_Start"));
    FuelleStarts(*CB_Start, Namen(Groesse(wahl.Befehl, wahl.Stufe).Knoten), wahl.Start);
    CB_Gerichtet = Gerichtetfeld(this, wahl.Gerichtet);

    L_Frage = new QLabel(this);
    L_Frage->setObjectName(QStringLiteral("L_Frage"));
    L_Frage->setWordWrap(true);
    L_Frage->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Room for the longest question, so that the dialog keeps its size.
    L_Frage->setMinimumSize(440, L_Frage->fontMetrics().lineSpacing() * 6);
    L_Frage->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* form = new QFormLayout;
    form->addRow(Text(Befehlswort), CB_Befehl);
    form->addRow(Text(Stufenwort), CB_Stufe);
    auto* startwert = new QHBoxLayout;
    startwert->addWidget(SE_Startwert, 1);
    startwert->addWidget(neu);
    form->addRow(Text(Startwertwort), startwert);
    form->addRow(Text(Startknotenwort), CB_Start);
    form->addRow(QString(), CB_Gerichtet);
    // The row's field is a layout, for which QFormLayout sets no buddy, so the label's shortcut is
    // tied to the spin box by hand.
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(startwert)))
        label->setBuddy(SE_Startwert);
    auto* frage = new QLabel(Text(Fragewort), this);
    frage->setBuddy(L_Frage);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(form);
    spalte->addWidget(frage);
    spalte->addWidget(L_Frage, 1);
    spalte->addWidget(knoepfe);

    // Connected only now that every field exists: Folge uses all of them, and filling the boxes
    // above would already have called it.
    connect(CB_Befehl, &QComboBox::currentIndexChanged, this, &TAufgabendialog::Folge);
    connect(CB_Stufe, &QComboBox::currentIndexChanged, this, &TAufgabendialog::Folge);
    connect(SE_Startwert, &QSpinBox::valueChanged, this, &TAufgabendialog::Folge);
    connect(CB_Start, &QComboBox::currentIndexChanged, this, &TAufgabendialog::Folge);
    connect(CB_Gerichtet, &QCheckBox::toggled, this, &TAufgabendialog::Folge);
    // The first call sets which fields are enabled and shows the first question, as no signal has
    // come yet.
    Folge();
}

TAufgabenwahl TAufgabendialog::Wahl() const
{
    TAufgabenwahl wahl;
    wahl.Befehl = aufgabenwahl::Befehl(*CB_Befehl);
    wahl.Stufe = static_cast<TStufe>(CB_Stufe->currentIndex());
    wahl.Startwert = static_cast<std::uint32_t>(SE_Startwert->value());
    // Nodes count from 1, rows from 0. A command without a start gets 1, whatever the disabled box
    // still shows.
    wahl.Start = Befehlsart(wahl.Befehl).MitStart ? CB_Start->currentIndex() + 1 : 1;
    // A command without directed tasks keeps the box's state for the next.
    wahl.Gerichtet = CB_Gerichtet->isChecked() && HatGerichteteAufgaben(wahl.Befehl);
    return wahl;
}

void TAufgabendialog::Folge()
{
    const TAufgabenwahl wahl = Wahl();
    // The box is refilled for the new number of nodes and keeps its start where it can: with E
    // chosen, a change to four nodes moves it to D.
    aufgabenwahl::FuelleStarts(*CB_Start, aufgabenwahl::Namen(Groesse(wahl.Befehl, wahl.Stufe).Knoten),
                               CB_Start->currentIndex() + 1);
    CB_Start->setEnabled(Befehlsart(wahl.Befehl).MitStart);
    CB_Gerichtet->setEnabled(HatGerichteteAufgaben(wahl.Befehl));
    try {
        // Wahl is read a second time because the refill may have moved the start.
        const TAufgabe aufgabe = Aufgabe(Wahl());
        L_Frage->setText(Text(Aufgabenvorschau(aufgabe.Frage, aufgabe.Graph.KnotenAnzahl, aufgabe.Graph.KantenAnzahl,
                                               aufgabe.Graph.Gerichtet)));
    } catch (const rtl::Exception& e) {
        L_Frage->setText(Text(e.Message));
    }
}
