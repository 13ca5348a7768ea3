/*
 * Checks an order of nodes typed by the user against a graph algorithm and shows the answer while
 * typing. Pruefe is the centre: each input and the signals of the graph's history lead to it, and
 * it reads the lists afresh each time instead of keeping a graph. It first lets FuelleStarts bring
 * the start nodes up to date, because the chosen index is then used as a node number. The answer
 * label changes only when the text does, so a screen reader is not told the same thing twice.
 */
#include "ui/aufgaben/Reihenfolgedialog.h"

#include "graph/befehle/Befehle.h"
#include "graph/bild/Zeichnungstexte.h"
#include "graph/modell/Grundtexte.h"
#include "graph/ueben/Reihenfolge.h"
#include "ui/dokument/Verlaufsanbindung.h"
#include "ui/gemeinsam/AnsiText.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// verlauf is kept by reference and read at each check, so it has to outlive the dialog.
TReihenfolgedialog::TReihenfolgedialog(const TGraphverlauf& verlauf, QWidget* owner)
    : QDialog(owner), verlauf_(verlauf)
{
    setWindowTitle(Text(Reihenfolgetitel));
    setObjectName(QStringLiteral("Reihenfolgedialog"));
    CB_Algorithmus = new QComboBox(this);
    CB_Algorithmus->setObjectName(QStringLiteral("CB_Algorithmus"));
    // Offers only the commands that have a kind of order to check. The enum value is the item
    // data, as the gaps make the index useless for it.
    for (TBefehl befehl : AlleBefehle)
        if (Reihenfolgeart(befehl) != TReihenfolgeart::Keine)
            CB_Algorithmus->addItem(Text(Befehlsname(befehl)), static_cast<int>(befehl));
    CB_Start = new QComboBox(this);
    CB_Start->setObjectName(QStringLiteral("CB_Start"));
    E_Reihenfolge = new QLineEdit(this);
    E_Reihenfolge->setObjectName(QStringLiteral("E_Reihenfolge"));
    E_Reihenfolge->setPlaceholderText(Text(Reihenfolgebeispiel));
    auto* erklaerung = new QLabel(Text(Reihenfolgeerklaerung), this);
    erklaerung->setWordWrap(true);
    L_Antwort = new QLabel(this);
    L_Antwort->setObjectName(QStringLiteral("L_Antwort"));
    L_Antwort->setWordWrap(true);
    L_Antwort->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Room for three lines from the start, so the window does not shift with each short or long
    // answer.
    L_Antwort->setMinimumHeight(L_Antwort->fontMetrics().lineSpacing() * 3);
    L_Antwort->setAccessibleName(Text(Reihenfolgetitel));

    auto* form = new QFormLayout;
    auto* L_Algorithmus = new QLabel(Text(Reihenfolgealgorithmus), this);
    L_Algorithmus->setBuddy(CB_Algorithmus);
    L_Start = new QLabel(Text(Reihenfolgestart), this);
    L_Start->setBuddy(CB_Start);
    auto* L_Reihenfolge = new QLabel(Text(Reihenfolgefeld), this);
    L_Reihenfolge->setBuddy(E_Reihenfolge);
    form->addRow(L_Algorithmus, CB_Algorithmus);
    form->addRow(L_Start, CB_Start);
    form->addRow(L_Reihenfolge, E_Reihenfolge);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    knoepfe->button(QDialogButtonBox::Close)->setText(Text(Schliessbefehl));
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(erklaerung);
    layout->addLayout(form);
    layout->addWidget(L_Antwort);
    layout->addWidget(knoepfe);
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);

    // Connected after the algorithms are filled in, so that adding them does not start a check
    // before the dialog is complete; Pruefe is called once by hand below.
    connect(CB_Algorithmus, &QComboBox::currentIndexChanged, this, &TReihenfolgedialog::Pruefe);
    connect(CB_Start, &QComboBox::currentIndexChanged, this, &TReihenfolgedialog::Pruefe);
    connect(E_Reihenfolge, &QLineEdit::textChanged, this, &TReihenfolgedialog::Pruefe);
    // The graph may change while the window is open: the check follows it.
    connect(&verlauf_, &TGraphverlauf::Gewechselt, this, &TReihenfolgedialog::Pruefe);
    connect(&verlauf_, &TGraphverlauf::Gezeigt, this, &TReihenfolgedialog::Pruefe);
    connect(&verlauf_, &TGraphverlauf::ArtGewechselt, this, &TReihenfolgedialog::Pruefe);
    Pruefe();
}

// Fills the start list from the graph's node names, but only when they differ from those shown, so
// that typing leaves the list and its choice alone.
void TReihenfolgedialog::FuelleStarts()
{
    const TListenlesung L = LiesListen(verlauf_.Stand().Listen);
    QStringList namen;
    // Nodes count from 1 and entries from 0, so entry 0 is node 1. Pruefe adds the 1 back.
    for (std::int32_t i = 1; i <= GenutzteKnoten(L.G); ++i)
        namen << Text(Anzeigename(L.G.Knoten[i]));
    QStringList jetzt;
    for (int i = 0; i < CB_Start->count(); ++i)
        jetzt << CB_Start->itemText(i);
    if (namen == jetzt)
        return;
    // clear, addItems and setCurrentIndex would each be able to signal a new index and so call
    // Pruefe again from within itself, with the list half built.
    const QSignalBlocker still(CB_Start);
    const int vorher = CB_Start->currentIndex();
    CB_Start->clear();
    CB_Start->addItems(namen);
    // The choice is kept by position, not by name. If the third entry (index 2) was chosen and two
    // names are left, it falls back to the first; with no names at all the index stays -1.
    CB_Start->setCurrentIndex(vorher >= 0 && vorher < namen.size() ? vorher : 0);
}

void TReihenfolgedialog::Pruefe()
{
    FuelleStarts();
    const auto befehl = static_cast<TBefehl>(CB_Algorithmus->currentData().toInt());
    // An algorithm without a start node hides the field together with its label. The index is
    // still passed to the check below.
    const bool mitStart = Befehlsart(befehl).MitStart;
    CB_Start->setVisible(mitStart);
    L_Start->setVisible(mitStart);
    QString antwort;
    // Blank input gets the prompt and no check, so the graph is not read for it.
    if (E_Reihenfolge->text().trimmed().isEmpty()) {
        antwort = Text(Reihenfolgeleer);
    } else {
        // The lists as the commands read them: a line they refuse is said so.
        try {
            const TGraph G = GraphAusListen(verlauf_.Stand().Listen);
            // The entry's index plus 1 is the node's number in G, which holds because FuelleStarts
            // ran first in this call.
            const TReihenfolgepruefung p =
                PruefeReihenfolge(befehl, G, E_Reihenfolge->text().toStdString(), CB_Start->currentIndex() + 1);
            antwort = Text(p.Text);
        } catch (const rtl::Exception& e) {
            antwort = Text(e.Message);
        }
    }
    // Runs on each keystroke and each change of the graph, often with the same result; then
    // nothing is set and nothing announced.
    if (antwort == L_Antwort->text())
        return;
    L_Antwort->setText(antwort);
    // A screen reader says the new answer as it comes.
    QAccessibleEvent ereignis(L_Antwort, QAccessible::NameChanged);
    // The name has to be set before the event is sent, as a screen reader asks for it when the
    // event arrives.
    L_Antwort->setAccessibleName(antwort);
    QAccessible::updateAccessibility(&ereignis);
}
