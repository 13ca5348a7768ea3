/*
 * Lets the user choose commands, level, first seed and number of questions for a Moodle export.
 * The constructor fills the widgets from a TMoodlewahl and Wahl reads them back into a new one.
 * Ticking a command or changing the number runs Folge, which keeps the seed's range and the OK
 * button in step.
 */
#include "ui/aufgaben/Moodledialog.h"

#include "graph/befehle/Befehle.h"
#include "graph/aufgaben/Aufgabentexte.h"
#include "ui/aufgaben/Aufgabendialog.h"
#include "ui/gemeinsam/AnsiText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

TMoodledialog::TMoodledialog(const TMoodlewahl& wahl, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Moodle"));
    setWindowTitle(Text(Moodledialogtitel));

    LB_Befehle = new QListWidget(this);
    LB_Befehle->setObjectName(QStringLiteral("LB_Befehle"));
    // Commands without tasks are left out, so a row's number says nothing about its command. The
    // enum value is therefore kept under Qt::UserRole, where Wahl finds it.
    for (const TBefehl befehl : SchrittweiseBefehle) {
        if (!HatAufgaben(befehl))
            continue;
        auto* eintrag = new QListWidgetItem(Text(Befehlsname(befehl)), LB_Befehle);
        eintrag->setData(Qt::UserRole, static_cast<int>(befehl));
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        const bool gewaehlt = std::find(wahl.Befehle.begin(), wahl.Befehle.end(), befehl) != wahl.Befehle.end();
        eintrag->setCheckState(gewaehlt ? Qt::Checked : Qt::Unchecked);
    }
    CB_Stufe = new QComboBox(this);
    CB_Stufe->setObjectName(QStringLiteral("CB_Stufe"));
    for (const TStufe stufe : Stufen)
        CB_Stufe->addItem(Text(Stufenname(stufe)));
    // The index serves as the TStufe value here and in Wahl, so Stufen has to list the levels in
    // the order of their enum values, from 0.
    CB_Stufe->setCurrentIndex(static_cast<int>(wahl.Stufe));
    SE_Anzahl = new QSpinBox(this);
    SE_Anzahl->setObjectName(QStringLiteral("SE_Anzahl"));
    SE_Anzahl->setRange(1, static_cast<int>(MaxMoodlefragen));
    // Clamped before the cast to int: 0 becomes 1, and a number above the limit becomes
    // MaxMoodlefragen.
    SE_Anzahl->setValue(static_cast<int>(std::clamp<std::size_t>(wahl.Anzahl, 1, MaxMoodlefragen)));
    SE_Startwert = aufgabenwahl::Startwertfeld(this, "SE_Startwert", wahl.Startwert);

    auto* form = new QFormLayout;
    form->addRow(Text(Stufenwort), CB_Stufe);
    form->addRow(Text(Startwertwort), SE_Startwert);
    form->addRow(Text(Fragenzahlwort), SE_Anzahl);
    knoepfe_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(Text(Moodlebefehlewort), this));
    spalte->addWidget(LB_Befehle, 1);
    spalte->addLayout(form);
    spalte->addWidget(knoepfe_);

    // Connected only after the list is filled, since setting the check states would otherwise run
    // Folge before knoepfe_ exists. The direct call below sets the first state.
    connect(LB_Befehle, &QListWidget::itemChanged, this, &TMoodledialog::Folge);
    connect(SE_Anzahl, &QSpinBox::valueChanged, this, &TMoodledialog::Folge);
    Folge();
}

TMoodlewahl TMoodledialog::Wahl() const
{
    TMoodlewahl wahl;
    // The default value may come with commands of its own, so only the ticked ones are to remain.
    // They follow in the list's order, not in that of the choice passed in.
    wahl.Befehle.clear();
    for (int i = 0; i < LB_Befehle->count(); ++i)
        if (LB_Befehle->item(i)->checkState() == Qt::Checked)
            wahl.Befehle.push_back(static_cast<TBefehl>(LB_Befehle->item(i)->data(Qt::UserRole).toInt()));
    wahl.Stufe = static_cast<TStufe>(CB_Stufe->currentIndex());
    wahl.Startwert = static_cast<std::uint32_t>(SE_Startwert->value());
    wahl.Anzahl = static_cast<std::size_t>(SE_Anzahl->value());
    return wahl;
}

void TMoodledialog::Folge()
{
    // Each further question takes one seed more: with 10 questions the first seed may be at most
    // GroessterStartwert - 9. The spin box lowers a value above the new maximum by itself, and
    // does not raise it again when the number falls.
    SE_Startwert->setMaximum(static_cast<int>(GroessterStartwert - (SE_Anzahl->value() - 1)));
    knoepfe_->button(QDialogButtonBox::Ok)->setEnabled(!Wahl().Befehle.empty());
}
