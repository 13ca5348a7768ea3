/*
 * Builds the form for a random graph's settings and turns its boxes back into a TZufallsvorgabe.
 * The constructor passes the given settings through Eingehalten, fills the boxes, and only then
 * connects them to Grenzen, which fits the edge range and the enabled boxes to the current choice.
 * The boxes themselves hold the state; Vorgabe reads them whenever it is called, so the caller can
 * ask for the settings after the dialog was accepted.
 */
#include "ui/hauptfenster/Zufallsdialog.h"

#include "ui/gemeinsam/AnsiText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

// The range goes in before the value: a new QSpinBox allows 0 to 99 and would cut a value of 500
// down to 99. The parent owns the box.
QSpinBox* Feld(QWidget* eltern, const char* name, int von, int bis, int wert)
{
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setRange(von, bis);
    feld->setValue(wert);
    return feld;
}

} // namespace

TZufallsdialog::TZufallsdialog(const TZufallsvorgabe& vorgabe, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Zufallsgraph"));
    setWindowTitle(Text(Zufallstitel));
    const TZufallsvorgabe v = Eingehalten(vorgabe);

    SE_Knoten = Feld(this, "SE_Knoten", ZufallMinKnoten, MaxKnoten, v.Knoten);
    // Both radio buttons have the dialog as parent, so Qt makes them exclude each other although
    // they sit in different rows of the form. Each one also serves as the label of its row.
    RB_Anzahl = new QRadioButton(Text(ZufallAnzahlwort), this);
    RB_Anzahl->setObjectName(QStringLiteral("RB_Anzahl"));
    RB_Dichte = new QRadioButton(Text(ZufallDichtewort), this);
    RB_Dichte->setObjectName(QStringLiteral("RB_Dichte"));
    (v.NachDichte ? RB_Dichte : RB_Anzahl)->setChecked(true);
    // It starts with the widest range, that of MaxKnoten, so that the given number of edges
    // survives until Grenzen narrows the range to the chosen nodes.
    SE_Kanten = Feld(this, "SE_Kanten", 0, Paare(MaxKnoten), v.Kanten);
    SE_Dichte = Feld(this, "SE_Dichte", 0, 100, v.Dichte);
    SE_Dichte->setSuffix(QStringLiteral(" %"));
    SE_GewichtVon = Feld(this, "SE_GewichtVon", -ZufallGewichtGrenze, ZufallGewichtGrenze, v.GewichtVon);
    SE_GewichtBis = Feld(this, "SE_GewichtBis", -ZufallGewichtGrenze, ZufallGewichtGrenze, v.GewichtBis);
    CB_Zusammenhaengend = new QCheckBox(Text(ZufallZusammenwort), this);
    CB_Zusammenhaengend->setObjectName(QStringLiteral("CB_Zusammenhaengend"));
    CB_Zusammenhaengend->setChecked(v.Zusammenhaengend);
    CB_Gerichtet = new QCheckBox(Text(ZufallGerichtetwort), this);
    CB_Gerichtet->setObjectName(QStringLiteral("CB_Gerichtet"));
    CB_Gerichtet->setChecked(v.Gerichtet);
    // The seed is unsigned with 32 bits, the box holds an int. The smaller value is taken before
    // the cast, so 3000000000 shows as 2147483647 and not as a negative number.
    SE_Startwert = Feld(this, "SE_Startwert", 0, std::numeric_limits<int>::max(),
                        static_cast<int>(std::min<std::uint32_t>(v.Startwert, std::numeric_limits<int>::max())));
    SE_Startwert->setToolTip(Text(ZufallStarthilfe));
    auto* neu = new QPushButton(Text(ZufallNeuwort), this);
    neu->setObjectName(QStringLiteral("PB_NeuerStartwert"));
    // Push buttons in a QDialog take the Enter key by default; without this, Enter could draw a
    // new seed instead of accepting the dialog.
    neu->setAutoDefault(false);
    // The upper bound of bounded() is excluded, so the new seed lies between 1 and 99999.
    connect(neu, &QPushButton::clicked, this,
            [this] { SE_Startwert->setValue(static_cast<int>(QRandomGenerator::global()->bounded(1, 100000))); });

    auto* form = new QFormLayout;
    form->addRow(Text(ZufallKnotenwort), SE_Knoten);
    form->addRow(RB_Anzahl, SE_Kanten);
    form->addRow(RB_Dichte, SE_Dichte);
    auto* gewichte = new QHBoxLayout;
    gewichte->addWidget(SE_GewichtVon);
    gewichte->addWidget(new QLabel(Text(ZufallGewichtbiswort), this));
    gewichte->addWidget(SE_GewichtBis);
    form->addRow(Text(ZufallGewichtwort), gewichte);
    form->addRow(QString(), CB_Zusammenhaengend);
    form->addRow(QString(), CB_Gerichtet);
    auto* start = new QHBoxLayout;
    start->addWidget(SE_Startwert, 1);
    start->addWidget(neu);
    form->addRow(Text(ZufallStartwort), start);
    // The labels' keys reach their fields.
    const std::pair<QLabel*, QWidget*> buddies[] = {
        {qobject_cast<QLabel*>(form->labelForField(SE_Knoten)), SE_Knoten},
        {qobject_cast<QLabel*>(form->labelForField(gewichte)), SE_GewichtVon},
        {qobject_cast<QLabel*>(form->labelForField(start)), SE_Startwert},
    };
    // QFormLayout sets no buddy for a row whose field is a layout, so the first box inside it is
    // named above. labelForField gives a plain QWidget, and the cast yields null if that is no
    // QLabel.
    for (const auto& [label, feld] : buddies)
        if (label)
            label->setBuddy(feld);
    auto* hinweis = new QLabel(Text(ZufallStarthilfe), this);
    hinweis->setWordWrap(true);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(form);
    spalte->addWidget(hinweis);
    spalte->addWidget(knoepfe);

    for (QSpinBox* feld : {SE_Knoten, SE_Kanten})
        connect(feld, &QSpinBox::valueChanged, this, &TZufallsdialog::Grenzen);
    for (QAbstractButton* knopf : {static_cast<QAbstractButton*>(RB_Anzahl), static_cast<QAbstractButton*>(RB_Dichte),
                                   static_cast<QAbstractButton*>(CB_Zusammenhaengend)})
        connect(knopf, &QAbstractButton::toggled, this, &TZufallsdialog::Grenzen);
    // Nothing was connected while the boxes were filled, so the limits have to be set once by
    // hand.
    Grenzen();
}

// A connected graph of n nodes needs at least n - 1 edges: with 5 nodes the range starts at 4, and
// a value of 2 is raised to 4 by setRange. That change calls this method again through
// valueChanged, but the second run finds the same limits and changes nothing more.
void TZufallsdialog::Grenzen()
{
    const int n = SE_Knoten->value();
    SE_Kanten->setRange(CB_Zusammenhaengend->isChecked() ? n - 1 : 0, Paare(n));
    SE_Kanten->setEnabled(RB_Anzahl->isChecked());
    SE_Dichte->setEnabled(RB_Dichte->isChecked());
}

// The number of edges and the density are both handed back, also the one whose box is disabled;
// NachDichte tells which of them was chosen. The cast of the seed loses nothing, since its box
// starts at 0.
TZufallsvorgabe TZufallsdialog::Vorgabe() const
{
    TZufallsvorgabe v;
    v.Knoten = SE_Knoten->value();
    v.NachDichte = RB_Dichte->isChecked();
    v.Kanten = SE_Kanten->value();
    v.Dichte = SE_Dichte->value();
    v.GewichtVon = SE_GewichtVon->value();
    v.GewichtBis = SE_GewichtBis->value();
    v.Zusammenhaengend = CB_Zusammenhaengend->isChecked();
    v.Gerichtet = CB_Gerichtet->isChecked();
    v.Startwert = static_cast<std::uint32_t>(SE_Startwert->value());
    return v;
}
