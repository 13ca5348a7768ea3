/*
 * Shows the working state of a step as tables side by side, with lines of further details below
 * them. Miss takes the state that the room is measured by, Passe turns the available width into
 * the scale mass_, and Zeige writes a state into the tables, building them anew only when their
 * titles or column counts change. The state last shown is kept in letzter_, so a new size or font
 * can fill the tables again without the caller.
 */
#include "ui/schritte/Arbeitsstandansicht.h"

#include "ui/gemeinsam/AnsiText.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

// A light tint of the drawing's colour for chosen edges.
const QColor Markierung(0xFF, 0xD9, 0xB0);
// The faint text of a finished entry, still dark enough to read.
const QColor Blass(0x76, 0x76, 0x76);

// Room around a cell's text, and between the tables.
constexpr int Zellrand = 14;
constexpr int Abstand = 8;

QFont Fett(QFont font)
{
    font.setBold(true);
    return font;
}

// Used both for the rows themselves and for the height GanzeHoehe reports, so the two agree.
int Zeilenhoehe(const QFontMetrics& metrik)
{
    return metrik.height() + 3;
}

// How wide a table's columns are for its texts, bold as marked cells are.
int Tafelbreite(const TTafel& tafel, const QFontMetrics& fett)
{
    // Each column is as wide as its widest text plus Zellrand. Two columns with texts of 20 and 30
    // pixels give 34 + 44 = 78, and 82 with the closing 4; a title of 100 pixels would raise that
    // to 104.
    int breite = 0;
    for (std::size_t c = 0; c < tafel.Kopf.size(); ++c) {
        int spalte = fett.horizontalAdvance(Text(tafel.Kopf[c]));
        for (const auto& zeile : tafel.Zeilen)
            if (c < zeile.size())
                spalte = std::max(spalte, fett.horizontalAdvance(Text(zeile[c].Text)));
        breite += spalte + Zellrand;
    }
    return std::max(breite, fett.horizontalAdvance(Text(tafel.Titel))) + 4;
}

} // namespace

TArbeitsstandansicht::TArbeitsstandansicht(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("P_Arbeitsstand"));
    tafeln_ = new QBoxLayout(QBoxLayout::LeftToRight);
    tafeln_->setContentsMargins(0, 0, 0, 0);
    tafeln_->setSpacing(Abstand);
    L_Angaben = new QLabel(this);
    L_Angaben->setObjectName(QStringLiteral("L_Angaben"));
    L_Angaben->setWordWrap(true);
    L_Angaben->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(8, 4, 8, 4);
    spalte->addLayout(tafeln_, 1);
    spalte->addWidget(L_Angaben);
}

void TArbeitsstandansicht::Leere()
{
    // Deleting a block deletes its title and table too and takes it out of the layout. The three
    // lists hold bare pointers, so they are emptied with it.
    for (QWidget* block : bloecke_)
        delete block;
    bloecke_.clear();
    titel_.clear();
    tabellen_.clear();
    L_Angaben->clear();
    // With letzter_ empty, a later resize does not bring the old tables back through Passe.
    letzter_ = {};
    weitester_ = {};
}

void TArbeitsstandansicht::Miss(const TArbeitsstand& weitester)
{
    weitester_ = weitester;
    Passe();
}

void TArbeitsstandansicht::Einpassen(bool einpassen)
{
    einpassen_ = einpassen;
    Passe();
}

int TArbeitsstandansicht::GanzeBreite() const
{
    // Measured in the unscaled font: Passe divides by this width to get mass_, so a scaled width
    // would feed back into its own result.
    const QFontMetrics fett(Fett(font()));
    int breite = 0;
    for (const TTafel& tafel : weitester_.Tafeln)
        breite += Tafelbreite(tafel, fett) + Abstand;
    const QMargins rand = layout()->contentsMargins();
    return breite + rand.left() + rand.right();
}

int TArbeitsstandansicht::GanzeHoehe() const
{
    QFont font = this->font();
    font.setPointSizeF(font.pointSizeF() * mass_);
    const QFontMetrics metrik(font);
    std::size_t zeilen = 0;
    // The tables stand side by side, so the one with the most rows sets the height.
    for (const TTafel& tafel : weitester_.Tafeln)
        zeilen = std::max(zeilen, tafel.Zeilen.size());
    const int angaben = static_cast<int>(weitester_.Angaben.size()) * fontMetrics().lineSpacing();
    const QMargins rand = layout()->contentsMargins();
    // Title, header, rows, and the frame of the table, as a table made has
    // them; a little more, so that no row is cut by a pixel.
    int kopf = Zeilenhoehe(metrik) + 6, rahmen = 4;
    // Until a table exists the header and frame are estimated; afterwards the first table gives
    // the real values.
    if (!tabellen_.empty()) {
        kopf = tabellen_.front()->horizontalHeader()->sizeHint().height();
        rahmen = 2 * tabellen_.front()->frameWidth();
    }
    return rand.top() + rand.bottom() + fontMetrics().height() + 2 + kopf + rahmen
           + static_cast<int>(zeilen) * Zeilenhoehe(metrik) + angaben + 6;
}

void TArbeitsstandansicht::Passe()
{
    const int ganz = GanzeBreite();
    // Shrinks but never enlarges: 600 pixels for tables that need 800 give 0.75, unless
    // KleinstesMass is larger, and then the tables scroll. A width of 0, before there is a layout,
    // gives 1.
    mass_ = einpassen_ && ganz > width() && width() > 0 ? std::max(KleinstesMass, double(width()) / ganz) : 1.0;
    if (!letzter_.Tafeln.empty())
        Zeige(letzter_);
}

void TArbeitsstandansicht::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Passe();
}

void TArbeitsstandansicht::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // All measures depend on the font, so the scale is worked out again and the layout around is
    // told that the wanted size may have changed.
    if (event->type() == QEvent::FontChange) {
        Passe();
        updateGeometry();
    }
}

const TTafel* TArbeitsstandansicht::FokussierteTafel() const
{
    // Table i shows letzter_.Tafeln[i]. The pointer returned leads into letzter_, so it should not
    // be kept beyond the next Zeige or Leere.
    for (std::size_t i = 0; i < tabellen_.size() && i < letzter_.Tafeln.size(); ++i)
        if (tabellen_[i]->hasFocus())
            return &letzter_.Tafeln[i];
    return nullptr;
}

void TArbeitsstandansicht::Baue(const TArbeitsstand& A)
{
    // The old blocks go first, and the three lists are then filled in step, so that one index
    // means the same table in each.
    for (QWidget* block : bloecke_)
        delete block;
    bloecke_.clear();
    titel_.clear();
    tabellen_.clear();
    const QFontMetrics fett(Fett(font()));
    for (const TTafel& tafel : A.Tafeln) {
        auto* block = new QWidget(this);
        auto* titel = new QLabel(Text(tafel.Titel), block);
        QFont fettTitel;
        fettTitel.setBold(true);
        titel->setFont(fettTitel);
        auto* tabelle = new QTableWidget(block);
        tabelle->setAccessibleName(Text(tafel.Titel));
        titel->setBuddy(tabelle);
        tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tabelle->setSelectionMode(QAbstractItemView::NoSelection);
        tabelle->setWordWrap(false);
        tabelle->setTextElideMode(Qt::ElideNone);
        tabelle->verticalHeader()->hide();
        // Rows as high as the fitted type needs, and no higher.
        tabelle->verticalHeader()->setMinimumSectionSize(1);
        tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // A stretched last column would be narrower than its text where the
        // table scrolls beside the picture.
        tabelle->horizontalHeader()->setStretchLastSection(false);
        auto* zeilen = new QVBoxLayout(block);
        zeilen->setContentsMargins(0, 0, 0, 0);
        zeilen->setSpacing(2);
        zeilen->addWidget(titel);
        zeilen->addWidget(tabelle, 1);
        // Each table gets the room its columns need.
        tafeln_->addWidget(block, Tafelbreite(tafel, fett));
        bloecke_.push_back(block);
        titel_.push_back(titel);
        tabellen_.push_back(tabelle);
    }
}

void TArbeitsstandansicht::Zeige(const TArbeitsstand& A)
{
    // Tables that still fit are kept, which keeps the keyboard's focus and the scroll position
    // while stepping. The size is compared first, and gleich in the loop's condition keeps the
    // index within both lists.
    bool gleich = tabellen_.size() == A.Tafeln.size();
    for (std::size_t i = 0; gleich && i < A.Tafeln.size(); ++i)
        gleich = titel_[i]->text() == Text(A.Tafeln[i].Titel) &&
                 tabellen_[i]->columnCount() == static_cast<int>(A.Tafeln[i].Kopf.size());
    if (!gleich)
        Baue(A);
    // Passe hands in letzter_ itself, so A can be this very member; nothing above may clear or
    // change it.
    letzter_ = A;
    for (std::size_t i = 0; i < A.Tafeln.size(); ++i)
        Fuelle(*tabellen_[i], A.Tafeln[i]);

    QStringList angaben;
    for (const std::string& angabe : A.Angaben)
        angaben << Text(angabe);
    L_Angaben->setText(angaben.join(u'\n'));
    // Without details the label is hidden and its room goes to the tables.
    L_Angaben->setVisible(!angaben.isEmpty());
}

void TArbeitsstandansicht::Fuelle(QTableWidget& tabelle, const TTafel& tafel) const
{
    QFont normal = font();
    normal.setPointSizeF(normal.pointSizeF() * mass_);
    const QFont fett = Fett(normal);
    // Set only when it differs, since a new font makes the table lay itself out again at each
    // step.
    if (tabelle.font() != normal) {
        tabelle.setFont(normal);
        tabelle.horizontalHeader()->setFont(normal);
    }
    tabelle.verticalHeader()->setDefaultSectionSize(Zeilenhoehe(QFontMetrics(normal)));

    const int spalten = static_cast<int>(tafel.Kopf.size());
    const int zeilen = static_cast<int>(tafel.Zeilen.size());
    QStringList kopf;
    for (const std::string& k : tafel.Kopf)
        kopf << Text(k);
    // Zeige compares only titles and column counts, so a kept table can still need other header
    // texts.
    bool neuerKopf = tabelle.columnCount() != spalten;
    for (int c = 0; !neuerKopf && c < spalten; ++c)
        neuerKopf = !tabelle.horizontalHeaderItem(c) || tabelle.horizontalHeaderItem(c)->text() != kopf[c];
    if (neuerKopf) {
        tabelle.setColumnCount(spalten);
        tabelle.setHorizontalHeaderLabels(kopf);
    }
    // Rows that fall away take their items with them; new rows start without items, which the loop
    // below creates. The table owns them after setItem.
    tabelle.setRowCount(zeilen);
    const QTableWidgetItem* letzte = nullptr;
    for (int r = 0; r < zeilen; ++r) {
        const std::vector<TZelle>& zeile = tafel.Zeilen[static_cast<std::size_t>(r)];
        for (int c = 0; c < spalten; ++c) {
            // A row shorter than the header is filled up with empty cells, so no text of an
            // earlier step stays behind.
            const TZelle zelle = c < static_cast<int>(zeile.size()) ? zeile[static_cast<std::size_t>(c)] : TZelle{};
            QTableWidgetItem* item = tabelle.item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                tabelle.setItem(r, c, item);
            }
            item->setText(Text(zelle.Text));
            item->setFont(zelle.Markiert ? fett : normal);
            // The items are reused from step to step, so an unmarked cell needs the empty brush to
            // lose an earlier tint.
            item->setBackground(zelle.Markiert ? QBrush(Markierung) : QBrush());
            // Marking wins over finished: a cell that is both keeps the normal dark text on the
            // tint.
            item->setForeground(zelle.Fertig && !zelle.Markiert ? QBrush(Blass) : QBrush());
            // A screen reader says why a cell stands out, as the tint shows it.
            item->setData(Qt::AccessibleDescriptionRole, Text(zelle.Grund));
            // Rows are visited from the top and cells from the left, so this ends as the last
            // marked cell of the lowest marked row.
            if (zelle.Markiert)
                letzte = item;
        }
    }
    // What the step changed stays in view; in the pass table, the latest pass.
    if (letzte)
        tabelle.scrollToItem(letzte);
}
