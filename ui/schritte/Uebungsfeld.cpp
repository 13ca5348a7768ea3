/*
 * Puts questions about a run and takes the answers: typed, clicked in the picture, chosen by
 * button or entered in the cells of the first table. Each answer goes to uebung_, and what comes
 * of it passes through Folge, which empties the fields, moves on with gehe_ and redraws the panel
 * with Zeige. Gezeigt opens the cells when the question's own step is on view. The open cells are
 * a loan from the table: Zellen(false) must give them back before the question or the run changes.
 * An event filter takes the picture's mouse and keys while practising.
 */
#include "ui/schritte/Uebungsfeld.h"

#include "graph/bild/Bildauswahl.h"
#include "graph/ueben/Eingabe.h"
#include "graph/ueben/Reihenfolge.h"
#include "graph/ueben/Uebentexte.h"
#include "ui/gemeinsam/AnsiText.h"
#include "ui/schritte/Arbeitsstandansicht.h"
#include "ui/bild/Zeichenflaeche.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

// The feedback's colours, dark enough to read on the panel.
const QColor Gruen(0x1B, 0x6E, 0x20);
const QColor Rot(0xA0, 0x00, 0x00);
// An open cell of the table, waiting for a number.
const QColor Offen(0xE3, 0xEE, 0xFF);

// A key with Ctrl or Alt is the windows' (Strg+E exports, Strg+Z undoes, Alt
// with a letter opens a menu), also while a field of the practice has the
// keys: such a field takes none of them as its own.
bool FensterTaste(QEvent* event)
{
    // Qt sends ShortcutOverride to the focused widget before it looks for a shortcut; a widget
    // that accepts it keeps the key for itself, as a line edit does with Ctrl+Z.
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* taste = static_cast<QKeyEvent*>(event);
    // Shift is not in the list, so capital letters remain ordinary input.
    if (!(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // Ignored, so that the shortcut goes ahead, and reported as handled, so that the editor does
    // not see the event and accept it after all.
    event->ignore();
    return true;
}

// The editor of an open cell: Tab goes to the next open cell, Enter checks.
class TZellenfeld : public QStyledItemDelegate {
public:
    // weiter gets true for Tab and false for Shift+Tab. A parent is needed: it is the context of
    // the delayed calls, which lapse if it is destroyed first.
    TZellenfeld(std::function<void(bool)> weiter, std::function<void()> pruefe, QObject* parent)
        : QStyledItemDelegate(parent), weiter_(std::move(weiter)), pruefe_(std::move(pruefe))
    {
    }

protected:
    // Catches Tab and Enter before the base class does, which would move on to whatever cell comes
    // next in the table and not to the next open one.
    bool eventFilter(QObject* objekt, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(objekt);
        if (editor && FensterTaste(event))
            return true;
        if (!editor || event->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(objekt, event);
        const int taste = static_cast<QKeyEvent*>(event)->key();
        const bool tab = taste == Qt::Key_Tab || taste == Qt::Key_Backtab;
        const bool eingabe = taste == Qt::Key_Return || taste == Qt::Key_Enter;
        if (!tab && !eingabe)
            return QStyledItemDelegate::eventFilter(objekt, event);
        // Commit comes before close: closing alone would throw away what was typed. NoHint keeps
        // the view from choosing the next cell itself.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        // Once the editor has gone: the check may show another step.
        if (tab)
            QTimer::singleShot(0, parent(), [weiter = weiter_, vor = taste == Qt::Key_Tab] { weiter(vor); });
        else
            QTimer::singleShot(0, parent(), pruefe_);
        // The key is used up here; otherwise the base class would commit and close a second time.
        return true;
    }

private:
    std::function<void(bool)> weiter_;
    std::function<void()> pruefe_;
};

QLabel* Textfeld(const char* name, const char* beschreibung, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Its text is what a screen reader reads; the description says what it is.
    label->setAccessibleDescription(Text(beschreibung));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The width of the text is ignored, so a long sentence wraps within the panel instead of
    // forcing it wider.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    return label;
}

QPushButton* Knopf(const char* name, const QString& text, const QString& hilfe, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hilfe);
    // Without auto-default, Enter does not press the button that has the focus. B_Pruefen turns it
    // on again.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// tafeln is kept by reference and not owned; its first table is looked up anew whenever it is
// needed. The closing Zeige needs every widget to exist.
TUebungsfeld::TUebungsfeld(Gehen gehe, TArbeitsstandansicht& tafeln, QWidget* parent)
    : QWidget(parent), gehe_(std::move(gehe)), tafeln_(tafeln)
{
    setObjectName(QStringLiteral("P_Ueben"));
    CB_Ueben = new QCheckBox(Text(Uebenschalter.Text), this);
    CB_Ueben->setObjectName(QStringLiteral("CB_Ueben"));
    CB_Ueben->setToolTip(Text(Uebenschalter.Hilfe));
    // Switching either way starts from nothing: the cells are given back, the fields emptied and
    // the old practice dropped before a new one begins. Geschaltet comes last, so that whoever
    // listens finds the panel settled.
    connect(CB_Ueben, &QCheckBox::toggled, this, [this](bool an) {
        Zellen(false);
        // Questions are told apart by address. Clearing the pointer keeps a later question that
        // happens to lie at the same address from being taken for the old one.
        offenFuer_ = nullptr;
        E_Antwort->clear();
        E_Laenge->clear();
        uebung_.reset();
        Folgt();
        if (an && ablauf_)
            Beginne();
        Zeige();
        emit Geschaltet(an);
    });

    P_Uebung = new QWidget(this);
    CB_JedeReihenfolge = new QCheckBox(Text(Reihenfolgeschalter.Text), P_Uebung);
    CB_JedeReihenfolge->setObjectName(QStringLiteral("CB_JedeReihenfolge"));
    CB_JedeReihenfolge->setToolTip(Text(Reihenfolgeschalter.Hilfe));
    // While no practice is going the box only keeps its state, which Setze and Beginne read when
    // they make the next one.
    connect(CB_JedeReihenfolge, &QCheckBox::toggled, this, [this](bool an) {
        if (!uebung_)
            return;
        // The mode counts from the first question on: it starts over.
        Zellen(false);
        offenFuer_ = nullptr;
        E_Antwort->clear();
        E_Laenge->clear();
        uebung_->JedeReihenfolge(an);
        // Before gehe_, since the practice may now stand on another run: listeners learn of it
        // before they are asked for one of its steps.
        Folgt();
        gehe_(uebung_->Schritt());
        Zeige();
    });
    L_Frage = Textfeld("L_Uebungsfrage", Uebungsfragename, P_Uebung);
    QFont fett = L_Frage->font();
    fett.setBold(true);
    L_Frage->setFont(fett);
    L_Anleitung = Textfeld("L_Anleitung", "", P_Uebung);
    L_Anleitung->setAccessibleDescription({});

    P_Antwort = new QWidget(P_Uebung);
    E_Antwort = new QLineEdit(P_Antwort);
    E_Antwort->setObjectName(QStringLiteral("E_Antwort"));
    E_Antwort->setToolTip(Text(Antwortfeld.Hilfe));
    L_Antwort = new QLabel(Text(Antwortfeld.Text), P_Antwort);
    L_Antwort->setBuddy(E_Antwort);
    L_Laenge = new QLabel(Text(Laengenfeld.Text), P_Antwort);
    E_Laenge = new QLineEdit(P_Antwort);
    E_Laenge->setObjectName(QStringLiteral("E_Laenge"));
    E_Laenge->setToolTip(Text(Laengenfeld.Hilfe));
    E_Laenge->setAccessibleName(Text(Laengenfeld.Hilfe));
    // Wide enough for seven digits; the rest of the row is left to the names.
    E_Laenge->setMaximumWidth(E_Laenge->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    L_Laenge->setBuddy(E_Laenge);
    B_Pruefen = Knopf("B_Pruefen", Text(Pruefknopf.Text), Text(Pruefknopf.Hilfe), P_Antwort);
    // Tab past the last cell comes here; Enter checks as it does in a cell.
    B_Pruefen->setAutoDefault(true);
    B_Nehmen = Knopf("B_Nehmen", Text(Nehmenknopf), {}, P_Antwort);
    B_Verwerfen = Knopf("B_Verwerfen", Text(Verwerfenknopf), {}, P_Antwort);
    auto* zeile = new QHBoxLayout(P_Antwort);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addWidget(L_Antwort);
    zeile->addWidget(E_Antwort, 1);
    zeile->addWidget(L_Laenge);
    zeile->addWidget(E_Laenge);
    zeile->addWidget(B_Nehmen);
    zeile->addWidget(B_Verwerfen);
    zeile->addWidget(B_Pruefen);
    E_Antwort->installEventFilter(this);
    E_Laenge->installEventFilter(this);
    connect(E_Antwort, &QLineEdit::returnPressed, this, [this] { Getippt(); });
    connect(E_Laenge, &QLineEdit::returnPressed, this, [this] { Getippt(); });
    connect(B_Pruefen, &QPushButton::clicked, this, &TUebungsfeld::Pruefe);
    // 0 and 1 are positions in the question's Wahlen, the same two that Zeige writes on these
    // buttons.
    connect(B_Nehmen, &QPushButton::clicked, this, [this] { Waehle(0); });
    connect(B_Verwerfen, &QPushButton::clicked, this, [this] { Waehle(1); });

    L_Rueckmeldung = Textfeld("L_Rueckmeldung", Rueckmeldungsname, P_Uebung);
    L_Rueckmeldung->setFrameShape(QFrame::StyledPanel);
    L_Rueckmeldung->setMargin(4);
    L_Rueckmeldung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for a hint from the start, so the picture keeps its size as
    // answers come.
    L_Rueckmeldung->setMinimumHeight(L_Rueckmeldung->fontMetrics().lineSpacing() * 3 + 10);
    L_Rueckmeldung->installEventFilter(this);
    L_Stand = Textfeld("L_Stand", Standname, P_Uebung);
    L_Stand->setFont(fett);
    L_Stand->setMinimumHeight(L_Stand->fontMetrics().lineSpacing());
    // The questions got wrong, at the end, each line in full: the panel
    // scrolls as a whole, and brings the list into view.
    L_Falsche = Textfeld("L_Falsche", Fehlername, P_Uebung);
    L_Falsche->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    B_NochEinmal = Knopf("B_NochEinmal", Text(Nochmalknopf.Text), Text(Nochmalknopf.Hilfe), P_Uebung);
    connect(B_NochEinmal, &QPushButton::clicked, this, [this] {
        if (!uebung_)
            return;
        Zellen(false);
        offenFuer_ = nullptr;
        uebung_->NochEinmal();
        Folgt();
        gehe_(uebung_->Schritt());
        Zeige();
        // The picture takes typed names as well as clicks, so the first answer can be given at
        // once.
        if (bild_)
            bild_->setFocus(Qt::OtherFocusReason);
    });

    auto* spalte = new QVBoxLayout(P_Uebung);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(4);
    for (QWidget* w : std::initializer_list<QWidget*>{CB_JedeReihenfolge, L_Frage, L_Anleitung, P_Antwort, L_Rueckmeldung,
                                                      L_Stand, L_Falsche})
        spalte->addWidget(w);
    auto* knopfzeile = new QHBoxLayout;
    knopfzeile->addWidget(B_NochEinmal);
    knopfzeile->addStretch(1);
    spalte->addLayout(knopfzeile);

    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(CB_Ueben);
    aussen->addWidget(P_Uebung);

    // The panel is the delegate's parent, so both callbacks, which use the panel, lapse with it.
    zellenfeld_ = new TZellenfeld([this](bool vor) { NaechsteZelle(vor); }, [this] { Pruefe(); }, this);
    Zeige();
}

TUebungsfeld::~TUebungsfeld()
{
    // The picture and the table may outlive the parts the filter asks.
    if (bild_)
        bild_->removeEventFilter(this);
    if (offen_)
        offen_->removeEventFilter(this);
}

// bild must not be null, since the filter is installed through it at once. It is not owned.
void TUebungsfeld::Bild(TZeichenflaeche* bild)
{
    bild_ = bild;
    bild_->installEventFilter(this);
}

bool TUebungsfeld::Uebt() const
{
    return CB_Ueben->isChecked();
}

// Works through the check box, so its toggled handler does all the work; if the state is already
// an, nothing happens.
void TUebungsfeld::Schalte(bool an)
{
    CB_Ueben->setChecked(an);
}

// Takes another run and, if practising, starts on it. Unlike Beginne it does not call gehe_, so
// the caller shows the first step. The shared pointer keeps the run alive as long as the panel
// holds it.
void TUebungsfeld::Setze(std::shared_ptr<const TAblauf> ablauf)
{
    Zellen(false);
    offenFuer_ = nullptr;
    uebung_.reset();
    ablauf_ = std::move(ablauf);
    // Noted as already shown, so that the next Folgt signals only a run that differs from this
    // one.
    gezeigt_ = ablauf_;
    if (Uebt() && ablauf_) {
        uebung_.emplace(ablauf_);
        if (CB_JedeReihenfolge->isChecked())
            uebung_->JedeReihenfolge(true);
    }
    Zeige();
}

// Needs a run: ablauf_ must not be null. The mode is set before the step is asked for, since it
// starts the practice over.
void TUebungsfeld::Beginne()
{
    uebung_.emplace(ablauf_);
    if (CB_JedeReihenfolge->isChecked())
        uebung_->JedeReihenfolge(true);
    gehe_(uebung_->Schritt());
}

// Compares the run now practised with the one last announced and signals only a change, so it can
// be called after every answer.
void TUebungsfeld::Folgt()
{
    if (Geuebt() == gezeigt_)
        return;
    gezeigt_ = Geuebt();
    emit Gefolgt();
}

// While a question is open, the step it starts from is the furthest one to be seen: Von 4 gives 4.
// Without a question there is no limit.
std::optional<TSchrittnummer> TUebungsfeld::Grenze() const
{
    if (uebung_ && uebung_->Frage())
        return uebung_->Frage()->Von;
    return std::nullopt;
}

QTableWidget* TUebungsfeld::Tabelle() const
{
    return tafeln_.Tabelle(0);
}

// To be called for each step shown. Cells are open only at the question's own step; at any other
// step they are closed, and the table gets its own text back.
void TUebungsfeld::Gezeigt(TSchrittnummer k)
{
    const TFrage* F = uebung_ ? uebung_->Frage() : nullptr;
    Zellen(F && F->Art == TAntwortart::Zahlen && k == F->Von);
}

// Opens or closes the cells of the current question. Closing goes by offen_, offenSpalte_ and
// zellen_ and not by the question, so it still works when the question has gone. With no question
// or no table, opening turns into closing.
void TUebungsfeld::Zellen(bool offen)
{
    const TFrage* F = uebung_ ? uebung_->Frage() : nullptr;
    QTableWidget* t = Tabelle();
    if (!offen || !F || !t) {
        if (offen_) {
            // An editor still open closes with its cell, and what was typed
            // goes with it: the cells show the step again.
            offen_->setCurrentIndex({});
            for (const auto& [zeile, vorher] : zellen_)
                if (QTableWidgetItem* item = offen_->item(zeile, offenSpalte_)) {
                    item->setText(vorher.first);
                    item->setBackground(vorher.second);
                    item->setData(Qt::AccessibleDescriptionRole, QVariant());
                }
            // Triggers, filter, flags and delegate are all undone, or the table would still be
            // editable while it merely shows steps.
            offen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
            offen_->removeEventFilter(this);
            for (int r = 0; r < offen_->rowCount(); ++r)
                for (int c = 0; c < offen_->columnCount(); ++c)
                    if (QTableWidgetItem* item = offen_->item(r, c))
                        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            offen_->setItemDelegateForColumn(offenSpalte_, nullptr);
        }
        // offenFuer_ stays as it is; callers that change the question clear it themselves.
        offen_ = nullptr;
        zellen_.clear();
        return;
    }
    // False when this question's cells are open already. Then nothing is saved again: the saved
    // text and background would be the pupil's entry and the tint, and closing would put those
    // back.
    const bool neu = offenFuer_ != F || offen_ != t;
    if (neu) {
        Zellen(false);
        // The question counts cells from 1, the table its rows from 0: cell 3 lies in row 2.
        // zellen_ holds rows, and the text and background to be restored.
        for (const std::int32_t i : F->Zellen)
            if (const QTableWidgetItem* item = t->item(i - 1, F->Spalte))
                zellen_.emplace_back(i - 1, std::pair(item->text(), item->background()));
    }
    // Only now, since the closing call above sets offen_ back to null.
    offen_ = t;
    offenSpalte_ = F->Spalte;
    offenFuer_ = F;
    for (const std::int32_t i : F->Zellen) {
        QTableWidgetItem* item = t->item(i - 1, F->Spalte);
        if (!item)
            continue;
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setBackground(Offen);
        item->setData(Qt::AccessibleDescriptionRole, Text(Eintragzelle));
    }
    t->setItemDelegateForColumn(F->Spalte, zellenfeld_);
    // Moving to a cell is enough to open its editor. Cells outside the question stay closed all
    // the same, because only the question's own got the editable flag.
    t->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                       QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    // Installing it again for the same table does no harm: Qt moves a filter that is already there
    // instead of adding it twice.
    t->installEventFilter(this);
    // The first open cell takes the keys when the question comes, not when
    // the pupil comes back to it after looking at the steps before.
    // After what else the step's showing does with the focus.
    if (neu && !F->Zellen.empty())
        QTimer::singleShot(0, this, [this, t = QPointer<QTableWidget>(t), F] {
            // By now another question may have come or the table gone. F is only compared here and
            // read afterwards, once it is known to be the current question.
            if (!t || offen_ != t || offenFuer_ != F)
                return;
            t->setFocus(Qt::OtherFocusReason);
            t->setCurrentCell(F->Zellen.front() - 1, F->Spalte);
            t->editItem(t->item(F->Zellen.front() - 1, F->Spalte));
        });
}

// Relies on Zellen being in ascending order: forward takes the first cell above the current one,
// backward the last one below it. With cells 2, 5 and 7, Tab in 5 goes to 7 and Shift+Tab in 7 to
// 5. With no current cell jetzt is 0, so Tab goes to 2.
void TUebungsfeld::NaechsteZelle(bool vorwaerts)
{
    const TFrage* F = uebung_ ? uebung_->Frage() : nullptr;
    if (!F || !offen_ || F->Zellen.empty())
        return;
    const int jetzt = offen_->currentRow() + 1;
    std::int32_t ziel = 0;
    for (const std::int32_t i : F->Zellen)
        if (vorwaerts ? i > jetzt && ziel == 0 : i < jetzt)
            ziel = i;
    // 0 can stand for "none" because cells count from 1.
    if (ziel == 0) {
        // Past the last cell, Tab goes on to the check.
        (vorwaerts ? B_Pruefen : static_cast<QWidget*>(offen_))->setFocus(Qt::TabFocusReason);
        return;
    }
    offen_->setCurrentCell(ziel - 1, F->Spalte);
    offen_->editItem(offen_->item(ziel - 1, F->Spalte));
}

// Hands in the answer the way the question wants it: the numbers in the cells all at once,
// anything else from the typed fields.
void TUebungsfeld::Pruefe()
{
    const TFrage* F = uebung_ ? uebung_->Frage() : nullptr;
    if (!F)
        return;
    if (F->Art == TAntwortart::Zahlen) {
        QTableWidget* t = offen_ ? offen_.data() : Tabelle();
        std::vector<std::pair<std::int32_t, std::string>> zellen;
        for (const std::int32_t i : F->Zellen) {
            // Reads the cells, not an open editor; that is why TZellenfeld commits first and
            // delays the check. A cell without an item counts as an empty entry, so there is one
            // entry for each cell asked.
            const QTableWidgetItem* item = t ? t->item(i - 1, F->Spalte) : nullptr;
            zellen.emplace_back(i, item ? item->text().toStdString() : std::string());
        }
        Folge(uebung_->Trage(zellen));
        return;
    }
    Getippt();
}

// Reached by Enter, by the check button and by the click that completes an edge. The outcome Offen
// changes nothing: the text stays and can be added to.
void TUebungsfeld::Getippt()
{
    if (!uebung_ || !uebung_->Frage())
        return;
    const TAntwortfolge folge =
        uebung_->Tippe(E_Antwort->text().toStdString(), true, E_Laenge->text().toStdString());
    if (folge != TAntwortfolge::Offen)
        Folge(folge);
}

// A choice counts only while the question is one between choices.
void TUebungsfeld::Waehle(int wahl)
{
    const TFrage* F = uebung_ ? uebung_->Frage() : nullptr;
    if (!F || F->Art != TAntwortart::Wahl)
        return;
    TAntwort a;
    a.Wahl = wahl;
    Folge(uebung_->Antworte(a));
}

// Every outcome of an answer ends here, apart from Offen in Getippt. uebung_ must exist. Richtig
// and Aufgeloest lead to the next question; the others stay at the present one.
void TUebungsfeld::Folge(TAntwortfolge folge)
{
    // A valid step other than the program's gives the practice another run.
    Folgt();
    const bool weiter = folge == TAntwortfolge::Richtig || folge == TAntwortfolge::Aufgeloest;
    const TFrage* F = uebung_->Frage();
    // A new try begins empty; a name no node bears is typed again.
    const bool namen = F && (F->Art == TAntwortart::Knoten || F->Art == TAntwortart::Kante);
    // An unreadable round trip or length stays in its field to be corrected; only unreadable names
    // are cleared, as they are typed afresh.
    if (weiter || folge == TAntwortfolge::NochEinmal || (folge == TAntwortfolge::Unlesbar && namen)) {
        E_Antwort->clear();
        E_Laenge->clear();
    }
    if (weiter) {
        QWidget* fokus = QApplication::focusWidget();
        // Found out before the cells close, since closing takes the editor and its focus away. The
        // focus may lie in an editor inside the table, hence the ancestor test. If it is somewhere
        // else in the window, it is left there.
        const bool hier = fokus && (isAncestorOf(fokus) || (offen_ && (fokus == offen_ || offen_->isAncestorOf(fokus))));
        // Before gehe_: the saved texts belong to the step still on view and must not be written
        // over the next one.
        Zellen(false);
        offenFuer_ = nullptr;
        gehe_(uebung_->Schritt());
        // The keys go back to the picture, unless the next question is
        // answered in the cells, which then have them.
        const TFrage* naechste = uebung_->Frage();
        if (hier && bild_ && !(naechste && naechste->Art == TAntwortart::Zahlen))
            bild_->setFocus(Qt::OtherFocusReason);
    }
    Zeige();
}

// Builds the panel anew from uebung_ alone, so it can be called after any change. When practice is
// off, hiding P_Uebung is enough.
void TUebungsfeld::Zeige()
{
    const bool an = Uebt();
    P_Uebung->setVisible(an);
    if (!an)
        return;
    const TFrage* F = uebung_ ? uebung_->Frage() : nullptr;
    // Only the searches and Dijkstra have other valid steps.
    CB_JedeReihenfolge->setVisible(ablauf_ && JedeReihenfolgeUebbar(ablauf_->Befehl()));
    L_Frage->setText(uebung_ ? Text(uebung_->Fragetext()) : Text(UebenWaehlen));
    const std::string anleitung = uebung_ ? uebung_->Anleitung() : std::string();
    L_Anleitung->setText(Text(anleitung));
    L_Anleitung->setVisible(!anleitung.empty());

    // Without a question the kind does not matter: the whole answer row is hidden below.
    const TAntwortart art = F ? F->Art : TAntwortart::Knoten;
    P_Antwort->setVisible(F != nullptr);
    const bool getippt = art == TAntwortart::Knoten || art == TAntwortart::Kante || art == TAntwortart::Rundreise;
    L_Antwort->setVisible(getippt);
    E_Antwort->setVisible(getippt);
    const bool laenge = F && F->Grund == TFragegrund::Verbesserung;
    L_Laenge->setVisible(laenge);
    E_Laenge->setVisible(laenge);
    B_Nehmen->setVisible(art == TAntwortart::Wahl);
    B_Verwerfen->setVisible(art == TAntwortart::Wahl);
    // Typed answers are confirmed by Enter, or by this button.
    B_Pruefen->setVisible(art != TAntwortart::Wahl);
    // The names come from the question; with fewer than two the buttons keep the text they have.
    if (F && art == TAntwortart::Wahl && F->Wahlen.size() >= 2) {
        B_Nehmen->setText(Text(F->Wahlen[0]));
        B_Verwerfen->setText(Text(F->Wahlen[1]));
    }

    const std::string rueckmeldung = uebung_ ? uebung_->Rueckmeldung() : std::string();
    if (rueckmeldung.empty())
        neueRueckmeldung_ = false;
    else if (Text(rueckmeldung) != L_Rueckmeldung->text()) {
        // Compared with the label before its text is replaced below, so only new words bring it
        // into view. The flag stays set until the feedback is empty, so that later layout changes
        // bring it into view too.
        neueRueckmeldung_ = true;
        QTimer::singleShot(0, this, [this] { RueckmeldungInSicht(); });
    }
    L_Rueckmeldung->setText(Text(rueckmeldung));
    L_Rueckmeldung->setVisible(uebung_.has_value());
    QPalette farbe = L_Rueckmeldung->palette();
    // Green for a right answer only; any other outcome, an unreadable one included, is red.
    farbe.setColor(QPalette::WindowText, uebung_ && uebung_->LetzteFolge() == TAntwortfolge::Richtig
                                             ? Gruen
                                             : Rot);
    L_Rueckmeldung->setPalette(farbe);

    const std::string stand = uebung_ ? uebung_->Stand() : std::string();
    L_Stand->setText(Text(stand.empty() ? stand : stand + "."));
    L_Stand->setVisible(uebung_.has_value());
    QStringList falsche;
    // Listed only once the practice is finished; until then the label stays empty and hidden.
    if (uebung_ && uebung_->Fertig())
        for (const std::string& zeile : uebung_->Falsche())
            falsche << Text(zeile);
    L_Falsche->setText(falsche.isEmpty() ? QString() : Text(FalscheTitel) + u'\n' + falsche.join(u'\n'));
    L_Falsche->setVisible(!falsche.isEmpty());
    if (!falsche.isEmpty())
        QTimer::singleShot(0, this, [this] { InSicht(L_Falsche); });
    B_NochEinmal->setVisible(uebung_.has_value());
    B_NochEinmal->setEnabled(uebung_ && uebung_->Nummer() > 0);
}

// Turns a place in the widget into a point of the drawing, finds what lies there and answers with
// it if the question asks for that kind of thing. Other clicks have no effect.
void TUebungsfeld::Klick(QPointF ort)
{
    const TFrage* F = uebung_ ? uebung_->Frage() : nullptr;
    if (!F || !bild_)
        return;
    const TZeichnung& Z = bild_->Zeichnung();
    const TAuswahl a = AuswahlBei(Z, bild_->Bildpunkt(ort));
    const auto name = [&](std::int32_t bildknoten) { return FromAnsi(std::string(1, Z.Knoten[bildknoten].Name)); };
    if (a.Art == TAuswahl::TArt::Knoten) {
        // The index counts the nodes drawn, Knoten is the number in the graph. A drawn node with
        // number 0 is not taken as an answer.
        const std::int32_t knoten = Z.Knoten[a.Index].Knoten;
        if (F->Art == TAntwortart::Knoten && knoten != 0) {
            TAntwort antwort;
            antwort.Knoten = {knoten};
            Folge(uebung_->Antworte(antwort));
        } else if (F->Art == TAntwortart::Kante || F->Art == TAntwortart::Rundreise) {
            // Node by node: the two ends of an edge, which answer once both
            // are clicked; the stops of a round trip, which Enter confirms.
            E_Antwort->setText(E_Antwort->text() + name(a.Index));
            // The text is read on trial after each click and handed in only once it yields an
            // answer, so that the first end alone is not checked.
            if (F->Art == TAntwortart::Kante &&
                LiesNamen(uebung_->Ablauf()->Graph(), *F, E_Antwort->text().toStdString(), true).Antwort)
                Getippt();
        }
    } else if (a.Art == TAuswahl::TArt::Kante && F->Art == TAntwortart::Kante) {
        // A click on the line names the edge itself together with its two ends, so no names are
        // needed, and a half-typed one is dropped.
        const TBildkante& linie = Z.Kanten[static_cast<std::size_t>(a.Index)];
        TAntwort antwort;
        antwort.Kante = linie.Kante;
        antwort.Knoten = {Z.Knoten[linie.Von].Knoten, Z.Knoten[linie.Nach].Knoten};
        E_Antwort->clear();
        Folge(uebung_->Antworte(antwort));
    }
}

// Lets the pupil type while the picture has the focus: the key is written into the fields. True
// means the key is used up, false leaves it to the picture. Questions answered in cells or by
// buttons take no keys here.
bool TUebungsfeld::Taste(QKeyEvent& taste)
{
    const TFrage* F = uebung_ ? uebung_->Frage() : nullptr;
    if (!F)
        return false;
    if (F->Art == TAntwortart::Zahlen)
        return false;
    if (F->Art == TAntwortart::Wahl)
        return false;
    const int k = taste.key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        Getippt();
        return true;
    }
    if (k == Qt::Key_Backspace) {
        // The length is typed after the names, so it is also deleted first; once it is empty,
        // Backspace goes on with the names.
        QLineEdit* feld = E_Laenge->text().isEmpty() ? E_Antwort : E_Laenge;
        feld->backspace();
        return true;
    }
    // Taken only when there is something to clear; otherwise Escape keeps its usual meaning in the
    // picture.
    if (k == Qt::Key_Escape && (!E_Antwort->text().isEmpty() || !E_Laenge->text().isEmpty())) {
        E_Antwort->clear();
        E_Laenge->clear();
        return true;
    }
    const QString text = taste.text();
    // Keys without a printable character, such as the arrows, and those with Ctrl or Alt stay with
    // the picture.
    if (text.isEmpty() || !text.at(0).isPrint() || (taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // The length of a round trip, typed in the picture, goes to its field.
    const std::optional<std::string> ansi = ToAnsi(text);
    // A digit can be a node's name, and the name goes first: 7 goes to the length only if no node
    // is called 7.
    const bool name = ansi && ansi->size() == 1 && ErsterKnoten(uebung_->Ablauf()->Graph(), (*ansi)[0]) != 0;
    if (F->Grund == TFragegrund::Verbesserung && !name && text.at(0).isDigit())
        E_Laenge->setText(E_Laenge->text() + text);
    else
        E_Antwort->setText(E_Antwort->text() + text);
    return true;
}

// On a low screen the panel scrolls: what was just said comes into view,
// also once the layout has made the room for it.
void TUebungsfeld::RueckmeldungInSicht()
{
    // Called late and repeatedly, so it asks again whether there is still feedback to show.
    if (neueRueckmeldung_)
        InSicht(L_Rueckmeldung);
}

// Scrolls the nearest scroll area around the panel just far enough; without one, or for a hidden
// part, it does nothing.
void TUebungsfeld::InSicht(QWidget* teil)
{
    if (!teil->isVisible())
        return;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* rolle = qobject_cast<QScrollArea*>(w)) {
            rolle->ensureWidgetVisible(teil, 0, 0);
            return;
        }
}

// Serves four kinds of objects: the two fields, the feedback label, the open table and the
// picture. True stops an event here; false or the base class lets it reach its object.
bool TUebungsfeld::eventFilter(QObject* objekt, QEvent* event)
{
    if ((objekt == E_Antwort || objekt == E_Laenge) && FensterTaste(event))
        return true;
    if (objekt == L_Rueckmeldung) {
        // The layout moves or resizes the label after its text has changed; scrolling waits for
        // the event loop, when the new place is settled.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            QTimer::singleShot(0, this, [this] { RueckmeldungInSicht(); });
        return false;
    }
    // Only input is filtered. The guarded pointers below are compared only
    // then: during a widget's destruction it is no longer of its own type.
    const QEvent::Type art = event->type();
    if (art != QEvent::KeyPress && art != QEvent::MouseButtonPress && art != QEvent::MouseButtonDblClick &&
        art != QEvent::MouseButtonRelease && art != QEvent::MouseMove)
        return QWidget::eventFilter(objekt, event);
    // For keys that reach the table itself, with no editor open; inside an editor TZellenfeld sees
    // to Tab and Enter. Other keys go on to the table and may open an editor.
    if (objekt == offen_ && art == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
            NaechsteZelle(k == Qt::Key_Tab);
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Pruefe();
            return true;
        }
        return false;
    }
    if (objekt != bild_ || !Uebt())
        return QWidget::eventFilter(objekt, event);
    switch (art) {
    case QEvent::MouseButtonPress: {
        const auto& maus = static_cast<const QMouseEvent&>(*event);
        if (maus.button() == Qt::LeftButton)
            Klick(maus.position());
        // Any button gives the picture the focus, but only the left one answers. If the answer
        // leads on to cells, their delayed focus still comes after this one.
        bild_->setFocus(Qt::MouseFocusReason);
        return true;
    }
    // No drags, no edits while practising: a click is an answer.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return true;
    case QEvent::MouseMove:
        // Moving with a button held would be a drag and is stopped; plain hovering goes through.
        return static_cast<const QMouseEvent*>(event)->buttons() != Qt::NoButton;
    case QEvent::KeyPress:
        return Taste(*static_cast<QKeyEvent*>(event));
    default:
        return QWidget::eventFilter(objekt, event);
    }
}
