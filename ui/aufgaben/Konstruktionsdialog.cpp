/*
 * Puts together a construction task from rows of conditions and shows at once the text they make.
 * The constructor turns each entry of Bedingungszeilen() into a TZeile, whose widget pointers stay
 * null where its kind of parameter has no use for them, and the other methods go by those
 * pointers. Setze writes conditions into the rows, at the start and when a ready task is picked.
 * An edit in a row runs Folge, which asks Fehler for the first row that does not read and Wahl for
 * the conditions, then sets the label and the OK button.
 */
#include "ui/aufgaben/Konstruktionsdialog.h"

#include "rtl/AnsiCodePage.h"
#include "ui/gemeinsam/AnsiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Rows of the kind Reihenfolge are told apart by their command as well, so there both must agree.
// For the other kinds Befehl is ignored, and the kind alone finds the row.
bool Gleiche(const TBedingungszeile& zeile, const TBedingung& b)
{
    return zeile.Art == b.Art && (b.Art != TBedingungsart::Reihenfolge || zeile.Befehl == b.Befehl);
}

} // namespace

TKonstruktionsdialog::TKonstruktionsdialog(const std::vector<TBedingung>& wahl, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Konstruktion"));
    setWindowTitle(Text(Konstruktionstitel));

    CB_Fertige = new QComboBox(this);
    CB_Fertige->setObjectName(QStringLiteral("CB_Fertige"));
    // The entry for a task of one's own takes index 0 and carries no data. Fertige relies on that
    // place and does nothing for it.
    CB_Fertige->addItem(Text(Konstruktionseigene));
    for (const TKonstruktionsaufgabe& a : FertigeKonstruktionen())
        CB_Fertige->addItem(Text(a.Titel), QString::fromStdString(a.Kurzname));
    auto* fertigeZeile = new QHBoxLayout;
    auto* fertigeName = new QLabel(Text(Konstruktionsfertige), this);
    fertigeName->setBuddy(CB_Fertige);
    fertigeZeile->addWidget(fertigeName);
    fertigeZeile->addWidget(CB_Fertige, 1);

    auto* gruppe = new QWidget(this);
    auto* raster = new QGridLayout(gruppe);
    int r = 0;
    for (const TBedingungszeile& art : Bedingungszeilen()) {
        // Starts with null widget pointers; the switch below fills in those this parameter needs.
        // Setze, Fehler and Wahl test Vergleich and Start for null to learn what a row holds.
        TZeile z{art};
        const QString name = Text(art.Name);
        z.Gewaehlt = new QCheckBox(name, gruppe);
        // r is the grid row and also the number in the object name, so the first row's box is
        // CB_Bedingung0.
        z.Gewaehlt->setObjectName(QStringLiteral("CB_Bedingung%1").arg(r));
        raster->addWidget(z.Gewaehlt, r, 0);
        switch (art.Parameter) {
        case TBedingungsparameter::Keiner:
            break;
        case TBedingungsparameter::Zahl:
            z.Vergleich = new QComboBox(gruppe);
            // The enum's value goes along as item data. Setze and Wahl go by that data, so the
            // order of the entries can change without changing what is chosen.
            for (TVergleich v : {TVergleich::Genau, TVergleich::Mindestens, TVergleich::Hoechstens})
                z.Vergleich->addItem(Text(Vergleichsname(v)), static_cast<int>(v));
            z.Vergleich->setAccessibleName(name);
            z.Zahl = new QSpinBox(gruppe);
            // Setze clamps to this maximum, so a new upper limit need only be set here.
            z.Zahl->setRange(0, 999999);
            z.Zahl->setAccessibleName(name);
            raster->addWidget(z.Vergleich, r, 1);
            raster->addWidget(z.Zahl, r, 2);
            break;
        case TBedingungsparameter::Folge:
            z.Text = new QLineEdit(gruppe);
            z.Text->setPlaceholderText(QStringLiteral("A B C D"));
            z.Text->setAccessibleName(name);
            // Spans columns 1 and 2, which the rows with two fields use one by one.
            raster->addWidget(z.Text, r, 1, 1, 2);
            break;
        case TBedingungsparameter::Entfernungen:
            z.Start = new QLineEdit(QStringLiteral("A"), gruppe);
            z.Start->setAccessibleName(name + QStringLiteral(": Start"));
            z.Start->setMaximumWidth(60);
            z.Text = new QLineEdit(gruppe);
            z.Text->setPlaceholderText(QStringLiteral("B 2, C 3"));
            z.Text->setAccessibleName(name);
            raster->addWidget(z.Start, r, 1);
            raster->addWidget(z.Text, r, 2);
            break;
        }
        // For a null pointer each qobject_cast gives null, so widgets the row does not have fall
        // through without a connection. The fields were filled before this point, so filling them
        // does not yet call Folge, whose label and button do not exist here.
        for (QWidget* w : std::initializer_list<QWidget*>{z.Gewaehlt, z.Vergleich, z.Zahl, z.Start, z.Text}) {
            if (auto* box = qobject_cast<QCheckBox*>(w))
                connect(box, &QCheckBox::toggled, this, &TKonstruktionsdialog::Folge);
            else if (auto* feld = qobject_cast<QLineEdit*>(w))
                connect(feld, &QLineEdit::textChanged, this, &TKonstruktionsdialog::Folge);
            else if (auto* zahl = qobject_cast<QSpinBox*>(w))
                connect(zahl, &QSpinBox::valueChanged, this, &TKonstruktionsdialog::Folge);
            else if (auto* liste = qobject_cast<QComboBox*>(w))
                connect(liste, &QComboBox::currentIndexChanged, this, &TKonstruktionsdialog::Folge);
        }
        // The row is copied with its pointers. The widgets belong to gruppe through Qt's parent
        // relation, so zeilen_ must not delete them.
        zeilen_.push_back(z);
        ++r;
    }
    auto* rollen = new QScrollArea(this);
    rollen->setWidget(gruppe);
    rollen->setWidgetResizable(true);
    rollen->setAccessibleName(Text(Konstruktionsbedingungen));

    L_Aufgabe = new QLabel(this);
    L_Aufgabe->setObjectName(QStringLiteral("L_Aufgabe"));
    L_Aufgabe->setWordWrap(true);
    L_Aufgabe->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    knoepfe_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(fertigeZeile);
    spalte->addWidget(rollen, 1);
    spalte->addWidget(L_Aufgabe);
    spalte->addWidget(knoepfe_);
    resize(620, 560);

    // Has to come after L_Aufgabe and knoepfe_ are made: Setze ends in Folge, which writes to
    // both, and the fields it fills call Folge by their signals too.
    Setze(wahl);
    // activated comes only when the user picks an entry, not when code changes the index.
    connect(CB_Fertige, &QComboBox::activated, this, &TKonstruktionsdialog::Fertige);
}

// Makes the ticks match the conditions given. A row without a condition is unticked but keeps its
// old parameters, a condition without a row is dropped, and of two that fit the same row the later
// one stands.
void TKonstruktionsdialog::Setze(const std::vector<TBedingung>& bedingungen)
{
    for (TZeile& z : zeilen_) {
        // Only the tick box is silenced. The number and text fields may still call Folge while the
        // rows are half filled; the call at the end puts the label and OK right, and it is also
        // what makes a change of ticks alone show.
        const QSignalBlocker still(z.Gewaehlt);
        z.Gewaehlt->setChecked(false);
        for (const TBedingung& b : bedingungen) {
            if (!Gleiche(z.Art, b))
                continue;
            z.Gewaehlt->setChecked(true);
            if (z.Vergleich) {
                z.Vergleich->setCurrentIndex(z.Vergleich->findData(static_cast<int>(b.Vergleich)));
                // Clamped in 64 bits before the cast to int, so a large number cannot wrap:
                // 2000000 becomes 999999 and -5 becomes 0.
                z.Zahl->setValue(static_cast<int>(std::clamp<std::int64_t>(b.Zahl, 0, z.Zahl->maximum())));
            }
            if (z.Art.Parameter == TBedingungsparameter::Folge)
                z.Text->setText(Text(b.Folge));
            if (z.Start) {
                // The start is kept as a single ANSI byte, so it is made a string of length one
                // and converted for the field.
                z.Start->setText(FromAnsi(std::string(1, b.Start)));
                z.Text->setText(Text(Entfernungstext(b.Abstaende)));
            }
        }
    }
    Folge();
}

void TKonstruktionsdialog::Fertige(int index)
{
    // Index 0 is the task of one's own: the rows stay as they are, to be edited further.
    if (index <= 0)
        return;
    // Looks the task up by the short name in the item data. If none is found the pointer is null
    // and the rows stay untouched.
    if (const TKonstruktionsaufgabe* a = FertigeKonstruktion(CB_Fertige->itemData(index).toString().toStdString()))
        Setze(a->Bedingungen);
}

// Only a ticked row with a start field can fail here; an unticked one reads as empty whatever its
// fields hold, so half-typed text there does not block OK.
std::string TKonstruktionsdialog::Fehler(const TZeile& z) const
{
    if (!z.Gewaehlt->isChecked() || !z.Start)
        return {};
    // The length is counted after the conversion to ANSI, as a letter that takes two bytes in
    // UTF-8 may be one byte there. An empty field gives size 0 and "AB" size 2, and both are
    // refused.
    const std::optional<std::string> start = rtl::Utf8ToAnsi(z.Start->text().trimmed().toStdString());
    if (!start || start->size() != 1)
        return z.Art.Name + ": Der Start ist ein Knotenname aus einem Zeichen.";
    const TEntfernungslesung l = LiesEntfernungen(z.Text->text().toStdString());
    return l.Fehler.empty() ? std::string() : z.Art.Name + ": " + l.Fehler;
}

// Leaves out rows that do not read, so the result may be shorter than the number of ticks. OK is
// disabled in that case, so this matters only while editing.
std::vector<TBedingung> TKonstruktionsdialog::Wahl() const
{
    std::vector<TBedingung> wahl;
    for (const TZeile& z : zeilen_) {
        if (!z.Gewaehlt->isChecked() || !Fehler(z).empty())
            continue;
        TBedingung b;
        b.Art = z.Art.Art;
        b.Befehl = z.Art.Befehl;
        if (z.Vergleich) {
            b.Vergleich = static_cast<TVergleich>(z.Vergleich->currentData().toInt());
            b.Zahl = z.Zahl->value();
        }
        if (z.Art.Parameter == TBedingungsparameter::Folge)
            b.Folge = z.Text->text().trimmed().toStdString();
        if (z.Start) {
            // The optional may be dereferenced and byte 0 taken only because Fehler returned empty
            // for this row, which means that the same text gave exactly one byte.
            b.Start = (*rtl::Utf8ToAnsi(z.Start->text().trimmed().toStdString()))[0];
            b.Abstaende = LiesEntfernungen(z.Text->text().toStdString()).Entfernungen;
        }
        wahl.push_back(std::move(b));
    }
    return wahl;
}

void TKonstruktionsdialog::Folge()
{
    std::string fehler;
    // Once an error is found the later rows are no longer asked, so the topmost one is shown.
    for (const TZeile& z : zeilen_)
        if (fehler.empty())
            fehler = Fehler(z);
    const std::vector<TBedingung> wahl = Wahl();
    // Both tests are needed. With two rows ticked and the start "AB" in one of them, wahl still
    // holds the other condition, yet the label shows the error and OK stays off.
    const bool gut = fehler.empty() && !wahl.empty();
    L_Aufgabe->setText(Text(!fehler.empty() ? fehler : wahl.empty() ? std::string(Konstruktionskeine)
                                                                     : Aufgabentext(wahl)));
    knoepfe_->button(QDialogButtonBox::Ok)->setEnabled(gut);
}
