/*
 * Keeps the conditions of a construction task in a dock of the drawing window and checks them
 * against the graph each time the window reports a reading. Setze stores the conditions and asks
 * the window to read again; the window's signal Gelesen then leads to Pruefe, which rebuilds the
 * list and the state line. An empty bedingungen_ means that no task is set, and the check is then
 * skipped.
 */
#include "ui/aufgaben/Konstruktionsliste.h"

#include "rtl/Convert.h"
#include "ui/gemeinsam/AnsiText.h"
#include "ui/zeichnung/Zeichnungsfenster.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TKonstruktionsliste::TKonstruktionsliste(TZeichnungsfenster& fenster) : QDockWidget(&fenster), fenster_(fenster)
{
    setObjectName(QStringLiteral("DW_Konstruktion"));
    setWindowTitle(Text(Konstruktionstitel));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);

    auto* innen = new QWidget(this);
    auto* spalte = new QVBoxLayout(innen);
    L_Aufgabe = new QLabel(innen);
    L_Aufgabe->setObjectName(QStringLiteral("L_Konstruktionsaufgabe"));
    L_Aufgabe->setWordWrap(true);
    L_Aufgabe->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    L_Aufgabe->setAccessibleName(Text(Konstruktionstitel));
    LB_Bedingungen = new QListWidget(innen);
    LB_Bedingungen->setObjectName(QStringLiteral("LB_Bedingungen"));
    LB_Bedingungen->setAccessibleName(Text(Konstruktionsliste));
    LB_Bedingungen->setWordWrap(true);
    LB_Bedingungen->setSelectionMode(QAbstractItemView::NoSelection);
    L_Stand = new QLabel(innen);
    L_Stand->setObjectName(QStringLiteral("L_Konstruktionsstand"));
    L_Stand->setWordWrap(true);
    L_Stand->setFocusPolicy(Qt::TabFocus);
    auto* ende = new QPushButton(Text(Konstruktionsende), innen);
    ende->setObjectName(QStringLiteral("PB_KonstruktionEnde"));
    // Clearing the conditions is what ends the task; hiding alone would leave the checks running
    // on each reading, as they do when the dock is merely closed.
    connect(ende, &QPushButton::clicked, this, [this] {
        bedingungen_.clear();
        hide();
    });
    spalte->addWidget(L_Aufgabe);
    spalte->addWidget(LB_Bedingungen, 1);
    spalte->addWidget(L_Stand);
    auto* blatt = new QPushButton(Text(Konstruktionsblattbefehl), innen);
    blatt->setObjectName(QStringLiteral("PB_KonstruktionBlatt"));
    // Signal to signal: the click is passed on, and whoever listens to Arbeitsblatt makes the
    // sheet.
    connect(blatt, &QPushButton::clicked, this, &TKonstruktionsliste::Arbeitsblatt);
    spalte->addWidget(blatt);
    spalte->addWidget(ende);
    setWidget(innen);
    setMinimumWidth(300);
    fenster.addDockWidget(Qt::RightDockWidgetArea, this);
    // Stays hidden until Setze gives it a task.
    hide();

    // Without the test for empty, Pruefe would find 0 of 0 conditions met and report that all are.
    connect(&fenster, &TZeichnungsfenster::Gelesen, this, [this] {
        if (!bedingungen_.empty())
            Pruefe(fenster_.Lesung().G);
    });
}

void TKonstruktionsliste::Setze(std::vector<TBedingung> bedingungen)
{
    bedingungen_ = std::move(bedingungen);
    L_Aufgabe->setText(Text(Aufgabentext(bedingungen_)));
    show();
    // Read afresh: typing may not have been read yet; the reading checks.
    fenster_.Aktualisiere();
}

// Results and conditions are paired by index, so PruefeAlle has to keep the order of bedingungen_.
// The list is built anew each time, while the state line is touched only when its text changes.
void TKonstruktionsliste::Pruefe(const TGraph& G)
{
    const std::vector<TBedingungspruefung> pruefungen = PruefeAlle(bedingungen_, G);
    LB_Bedingungen->clear();
    std::size_t erfuellt = 0;
    for (std::size_t i = 0; i < pruefungen.size(); ++i) {
        const TBedingungspruefung& p = pruefungen[i];
        erfuellt += p.Erfuellt ? 1 : 0;
        const std::string was = Bedingungstext(bedingungen_[i]);
        const std::string zeile = p.Erfuellt ? "✔ " + was : "✘ " + was + "\n    " + p.Grund;
        // The list given as parent owns the item, and the clear() above deletes the items of the
        // last check.
        auto* eintrag = new QListWidgetItem(Text(zeile), LB_Bedingungen);
        // Says in words what the mark and the colour show, and joins the reason with a full stop
        // instead of a line break.
        eintrag->setData(Qt::AccessibleTextRole,
                         Text((p.Erfuellt ? "Erfüllt: " : "Nicht erfüllt: ") + was + (p.Erfuellt ? "" : ". " + p.Grund)));
        eintrag->setForeground(p.Erfuellt ? QColor(0, 110, 0) : QColor(160, 0, 0));
    }
    // With two of three conditions met this gives "Erfüllt: 2 von 3 Bedingungen."
    const std::string stand = erfuellt == pruefungen.size()
                                  ? std::string(AlleErfuellt)
                                  : "Erfüllt: " + rtl::IntToStr(static_cast<std::int64_t>(erfuellt)) + " von " +
                                        rtl::IntToStr(static_cast<std::int64_t>(pruefungen.size())) + " Bedingungen.";
    // Many readings leave the count as it was; returning here keeps the state line from being
    // announced again for nothing.
    if (stand == stand_)
        return;
    stand_ = stand;
    L_Stand->setText(Text(stand));
    // The line's name is what a screen reader says of it as it changes.
    L_Stand->setAccessibleName(Text(stand));
}
