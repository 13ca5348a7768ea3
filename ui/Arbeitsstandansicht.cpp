/*
 * Shows a step's working state as titled tables with a label of further lines below them. Zeige
 * compares the new state with the tables on screen, has Baue make new widgets only when their
 * shape differs, and then fills the cells through Fuelle. The lists of blocks, titles and tables
 * run parallel to the tables of the state shown, which is how FokussierteTafel gets from a widget
 * back to its data.
 */
#include "ui/Arbeitsstandansicht.h"

#include "ui/AnsiText.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

namespace {

// A light tint of the drawing's colour for chosen edges.
const QColor Markierung(0xFF, 0xD9, 0xB0);

// Narrow tables stand side by side, wide ones one below the other.
bool Nebeneinander(const TArbeitsstand& A)
{
    // One table with four or more columns is enough to stack them all: widths 2 and 3 stand side
    // by side, 2 and 4 one below the other.
    return std::all_of(A.Tafeln.begin(), A.Tafeln.end(), [](const TTafel& t) { return t.Kopf.size() <= 3; });
}

} // namespace

TArbeitsstandansicht::TArbeitsstandansicht(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("P_Arbeitsstand"));
    tafeln_ = new QBoxLayout(QBoxLayout::LeftToRight);
    tafeln_->setContentsMargins(0, 0, 0, 0);
    L_Angaben = new QLabel(this);
    L_Angaben->setObjectName(QStringLiteral("L_Angaben"));
    L_Angaben->setWordWrap(true);
    L_Angaben->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addLayout(tafeln_, 1);
    spalte->addWidget(L_Angaben);
}

void TArbeitsstandansicht::Leere()
{
    // Title and table are children of their block and go with it, and the layout lets go of a
    // deleted block by itself. The pointers in titel_ and tabellen_ dangle from here until they
    // are cleared below.
    for (QWidget* block : bloecke_)
        delete block;
    bloecke_.clear();
    titel_.clear();
    tabellen_.clear();
    L_Angaben->clear();
    gezeigt_ = {};
}

// The result points into gezeigt_, so it must not be kept past the next Zeige or Leere.
const TTafel* TArbeitsstandansicht::FokussierteTafel() const
{
    // Both bounds are needed: between Baue and the copy made in Zeige, the tables already exist
    // while gezeigt_ is still empty.
    for (std::size_t i = 0; i < tabellen_.size() && i < gezeigt_.Tafeln.size(); ++i)
        if (tabellen_[i]->hasFocus())
            return &gezeigt_.Tafeln[i];
    return nullptr;
}

void TArbeitsstandansicht::Baue(const TArbeitsstand& A)
{
    Leere();
    tafeln_->setDirection(Nebeneinander(A) ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    for (const TTafel& tafel : A.Tafeln) {
        auto* block = new QWidget(this);
        auto* titel = new QLabel(Text(tafel.Titel), block);
        QFont fett = titel->font();
        fett.setBold(true);
        titel->setFont(fett);
        auto* tabelle = new QTableWidget(block);
        tabelle->setAccessibleName(Text(tafel.Titel));
        titel->setBuddy(tabelle);
        tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tabelle->setSelectionMode(QAbstractItemView::NoSelection);
        tabelle->setWordWrap(false);
        tabelle->verticalHeader()->hide();
        tabelle->verticalHeader()->setDefaultSectionSize(tabelle->fontMetrics().height() + 3);
        tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tabelle->horizontalHeader()->setStretchLastSection(true);
        auto* zeilen = new QVBoxLayout(block);
        zeilen->setContentsMargins(0, 0, 0, 0);
        zeilen->setSpacing(2);
        zeilen->addWidget(titel);
        zeilen->addWidget(tabelle, 1);
        tafeln_->addWidget(block, 1);
        bloecke_.push_back(block);
        titel_.push_back(titel);
        tabellen_.push_back(tabelle);
    }
}

void TArbeitsstandansicht::Zeige(const TArbeitsstand& A)
{
    // Differing counts stop the loop before it starts, so titel_ and tabellen_ are not read past
    // their ends. Column captions are left out of the comparison because Fuelle renews them in
    // place. Keeping the widgets lets focus survive from step to step.
    bool gleich = tabellen_.size() == A.Tafeln.size();
    for (std::size_t i = 0; gleich && i < A.Tafeln.size(); ++i)
        gleich = titel_[i]->text() == Text(A.Tafeln[i].Titel) &&
                 tabellen_[i]->columnCount() == static_cast<int>(A.Tafeln[i].Kopf.size());
    if (!gleich)
        Baue(A);
    // Whether kept or just built, there is now one table widget for each table of A, so the index
    // fits both.
    for (std::size_t i = 0; i < A.Tafeln.size(); ++i)
        Fuelle(*tabellen_[i], A.Tafeln[i]);
    // The copy has to come after Baue, which empties gezeigt_ through Leere.
    gezeigt_ = A;

    QStringList angaben;
    for (const std::string& angabe : A.Angaben)
        angaben << Text(angabe);
    L_Angaben->setText(angaben.join(u'\n'));
    L_Angaben->setVisible(!angaben.isEmpty());
}

// Reuses the cells left from the step before and creates only those that are lacking, so
// everything a cell shows has to be set anew on each call.
void TArbeitsstandansicht::Fuelle(QTableWidget& tabelle, const TTafel& tafel)
{
    const int spalten = static_cast<int>(tafel.Kopf.size());
    const int zeilen = static_cast<int>(tafel.Zeilen.size());
    QStringList kopf;
    for (const std::string& k : tafel.Kopf)
        kopf << Text(k);
    bool neuerKopf = tabelle.columnCount() != spalten;
    // A column may have no header item yet, which counts as a changed header.
    for (int c = 0; !neuerKopf && c < spalten; ++c)
        neuerKopf = !tabelle.horizontalHeaderItem(c) || tabelle.horizontalHeaderItem(c)->text() != kopf[c];
    if (neuerKopf) {
        tabelle.setColumnCount(spalten);
        tabelle.setHorizontalHeaderLabels(kopf);
    }
    tabelle.setRowCount(zeilen);
    QFont normal = tabelle.font();
    QFont fett = normal;
    fett.setBold(true);
    const QTableWidgetItem* letzte = nullptr;
    for (int r = 0; r < zeilen; ++r) {
        const std::vector<TZelle>& zeile = tafel.Zeilen[static_cast<std::size_t>(r)];
        for (int c = 0; c < spalten; ++c) {
            // A row shorter than the header is filled up with empty cells. With three columns and
            // two cells, the third is blanked instead of keeping the text of the previous step.
            const TZelle zelle = c < static_cast<int>(zeile.size()) ? zeile[static_cast<std::size_t>(c)] : TZelle{};
            QTableWidgetItem* item = tabelle.item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                // The table takes ownership of the item, so nothing here deletes it.
                tabelle.setItem(r, c, item);
            }
            item->setText(Text(zelle.Text));
            // Unmarked cells get the normal font and an empty brush explicitly, or a reused cell
            // would keep the marking of an earlier step.
            item->setFont(zelle.Markiert ? fett : normal);
            item->setBackground(zelle.Markiert ? QBrush(Markierung) : QBrush());
            // Cells are visited row by row, so this ends up as the rightmost marked cell of the
            // lowest row that has one.
            if (zelle.Markiert)
                letzte = item;
        }
    }
    // What the step changed stays in view; in the pass table, the latest pass.
    if (letzte)
        tabelle.scrollToItem(letzte);
}
