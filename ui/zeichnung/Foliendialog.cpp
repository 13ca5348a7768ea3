/*
 * Shows a given choice of slides in a dialog and reads the controls back as a new choice. The
 * constructor fills the controls from the caller's value without changing it; Wahl reads them
 * whenever it is called, whether or not the dialog was accepted.
 */
#include "ui/zeichnung/Foliendialog.h"

#include "ui/gemeinsam/AnsiText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFoliendialog::TFoliendialog(const TFolienwahl& wahl, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Folien"));
    setWindowTitle(Text(Foliendialogtitel));
    // The radio buttons share the dialog as parent, which is what makes Qt treat them as one group
    // with a single one checked.
    const auto knopf = [this](const char* text, const char* name, bool an) {
        auto* k = new QRadioButton(Text(text), this);
        k->setObjectName(QString::fromLatin1(name));
        k->setChecked(an);
        return k;
    };
    RB_Alle = knopf(AlleSchrittewort, "RB_Alle", wahl.Art == TFolienart::Alle);
    RB_Aenderungen = knopf(Aenderungswort, "RB_Aenderungen", wahl.Art == TFolienart::Aenderungen);
    RB_JederKte = knopf(JederKtewort, "RB_JederKte", wahl.Art == TFolienart::JederKte);
    SE_Abstand = new QSpinBox(this);
    SE_Abstand->setObjectName(QStringLiteral("SE_Abstand"));
    SE_Abstand->setRange(2, 1000000);
    // The range is set before the value, as the spin box holds a value to its range. A distance of
    // 1 or less is shown as 2.
    SE_Abstand->setValue(std::max(2, wahl.Abstand));
    // Set by hand because the signal is connected after the button got its state.
    SE_Abstand->setEnabled(RB_JederKte->isChecked());
    connect(RB_JederKte, &QRadioButton::toggled, SE_Abstand, &QWidget::setEnabled);
    CB_Format = new QComboBox(this);
    CB_Format->setObjectName(QStringLiteral("CB_Format"));
    CB_Format->addItem(Text(Breitbildwort));
    CB_Format->addItem(Text(A4wort));
    // The index follows the order of the two items above, and Wahl relies on the same order.
    CB_Format->setCurrentIndex(wahl.Breitbild ? 0 : 1);

    auto* kte = new QHBoxLayout;
    kte->addWidget(RB_JederKte);
    kte->addWidget(SE_Abstand, 1);
    auto* form = new QFormLayout;
    form->addRow(Text(Formatwort), CB_Format);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(RB_Alle);
    spalte->addWidget(RB_Aenderungen);
    spalte->addLayout(kte);
    spalte->addLayout(form);
    spalte->addWidget(knoepfe);
}

TFolienwahl TFoliendialog::Wahl() const
{
    TFolienwahl wahl;
    // All steps is the answer when neither of the other two buttons is checked.
    wahl.Art = RB_Aenderungen->isChecked() ? TFolienart::Aenderungen
               : RB_JederKte->isChecked()  ? TFolienart::JederKte
                                           : TFolienart::Alle;
    // The distance is read even while its field is disabled, so it isn't lost when another kind is
    // chosen.
    wahl.Abstand = SE_Abstand->value();
    wahl.Breitbild = CB_Format->currentIndex() == 0;
    return wahl;
}
