/*
 * Gathers typing, edits by command and switches of the graph's kind into one history of states,
 * each made of the lists and the nodes' places. A running tippen_ means typing that is not yet a
 * step; Merke stops it and hands the present state to verlauf_. Every command calls Merke before
 * it acts, so earlier typing stays a step of its own. While wendet_ is set, changes of the memos
 * are not taken for typing. Stelle then brings all undo and redo actions into line.
 */
#include "ui/dokument/Verlaufsanbindung.h"

#include "graph/bild/Bearbeitungstexte.h"
#include "ui/dokument/Zeichnungsmodell.h"
#include "ui/gemeinsam/AnsiText.h"
#include "ui/dokument/Listenquelle.h"
#include "ui/dokument/Memozeilen.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>

#include <utility>

namespace {

const QList<QKeySequence> Zurueckkeys{QKeySequence(Qt::CTRL | Qt::Key_Z)};
const QList<QKeySequence> Vorkeys{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};

// The modifiers must match exactly, so Ctrl+Shift+Z does not count as Ctrl+Z.
bool Trifft(const QKeyEvent& taste, const QList<QKeySequence>& keys)
{
    const QKeySequence gedrueckt(taste.keyCombination());
    return std::any_of(keys.begin(), keys.end(), [&](const QKeySequence& k) { return k == gedrueckt; });
}

} // namespace

// The history begins with the lists and places as they stand now, so both memos must be filled, or
// meant to be empty, before this is made.
TGraphverlauf::TGraphverlauf(QPlainTextEdit& knoten, QPlainTextEdit& kanten, TListenquelle& listen,
                             TZeichnungsmodell& modell, int pause, std::function<void()> zeige)
    : knoten_(knoten), kanten_(kanten), listen_(listen), modell_(modell), zeige_(std::move(zeige)),
      verlauf_(TGraphstand{listen.Listen(), modell.Stand().Orte})
{
    // Each keystroke starts the wait again: with a pause of 500 ms and keys at 0, 300 and 700 ms,
    // the step is taken at 1200 ms.
    tippen_.setSingleShot(true);
    tippen_.setInterval(pause);
    connect(&tippen_, &QTimer::timeout, this, &TGraphverlauf::Merke);
    for (QPlainTextEdit* memo : {&knoten_, &kanten_})
        Bereite(*memo);
    connect(&listen_, &TListenquelle::ArtGewechselt, this, &TGraphverlauf::ArtGewechselt);
}

TGraphverlauf::~TGraphverlauf() = default;

void TGraphverlauf::Bereite(QPlainTextEdit& memo)
{
    memo.setUndoRedoEnabled(false);
    memo.installEventFilter(this);
    connect(&memo, &QPlainTextEdit::textChanged, this, [this] {
        // Zeige and Wende change the memos too; starting the timer for them would offer their
        // change as fresh typing and switch redo off.
        if (wendet_)
            return;
        tippen_.start();
        Stelle();
    });
    // Without this policy the memo would open its own menu and the signal below would not come.
    memo.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&memo, &QWidget::customContextMenuRequested, this, [this, &memo](const QPoint& ort) { Kontextmenue(memo, ort); });
}

void TGraphverlauf::Kontextmenue(QPlainTextEdit& memo, const QPoint& ort)
{
    // The memo's own entries for its undo give way to the graph's.
    std::unique_ptr<QMenu> menue(memo.createStandardContextMenu(ort));
    // Befehle puts both actions at the menu's end; insertAction then moves each to the place of
    // the memo's entry. They belong to the menu and go with it once exec has returned.
    const auto [zurueck, vor] = Befehle(*menue, nullptr);
    for (const auto& [name, eigener] : {std::pair{"edit-undo", zurueck}, std::pair{"edit-redo", vor}}) {
        if (QAction* alt = menue->findChild<QAction*>(QString::fromLatin1(name))) {
            menue->insertAction(alt, eigener);
            menue->removeAction(alt);
        }
    }
    menue->exec(memo.viewport()->mapToGlobal(ort));
}

bool TGraphverlauf::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto& taste = static_cast<const QKeyEvent&>(*event);
    const bool zurueck = Trifft(taste, Zurueckkeys), vor = Trifft(taste, Vorkeys);
    if (!zurueck && !vor)
        return QObject::eventFilter(watched, event);
    // Left to the window's keys rather than to the memo's own undo.
    if (event->type() == QEvent::ShortcutOverride)
        return true;
    // A key press gets this far when no shortcut has taken it, for instance while the action is
    // disabled. It is swallowed all the same, so the memo never sees it.
    zurueck ? Zurueck() : Vor();
    return true;
}

TGraphstand TGraphverlauf::Stand() const
{
    return {listen_.Listen(), modell_.Stand().Orte};
}

void TGraphverlauf::Merke()
{
    // Stopped before Stelle, which takes a running timer for pending typing; it also keeps the
    // same typing from being taken in a second time.
    tippen_.stop();
    verlauf_.Merke(Stand());
    // Also where typing changed nothing in the end, such as a refused drop:
    // then it is no more to be undone.
    Stelle();
}

void TGraphverlauf::Zurueck()
{
    // Pending typing first becomes a step, which is then the one undone. KannZurueck is asked only
    // afterwards, because that step can change the answer.
    Merke();
    if (verlauf_.KannZurueck())
        Zeige(verlauf_.Zurueck());
}

void TGraphverlauf::Vor()
{
    Merke();
    if (verlauf_.KannVor())
        Zeige(verlauf_.Vor());
}

void TGraphverlauf::Zeige(const TGraphstand& stand)
{
    // The lists come before the places, so whoever hears of the new places already reads the new
    // lists. Between the two memos' changes a listener to textChanged can meet new nodes with old
    // edges. There is no Merke here: the state comes from the history itself.
    wendet_ = true;
    SetzeZeilen(knoten_, stand.Listen.Knoten);
    SetzeZeilen(kanten_, stand.Listen.Kanten);
    wendet_ = false;
    listen_.SetzeGerichtet(stand.Listen.Gerichtet);
    modell_.ErsetzeOrte(stand.Orte);
    Stelle();
    zeige_();
    emit Gezeigt();
}

void TGraphverlauf::Wende(const TBearbeitung& bearbeitung, const TAnordnung& orte)
{
    Merke();
    // Line numbers count within one list, so the changes are parted by list, each part keeping its
    // order.
    std::vector<TZeilenaenderung> knoten, kanten;
    for (const TZeilenaenderung& a : bearbeitung.Aenderungen)
        (a.Liste == TListe::Knoten ? knoten : kanten).push_back(a);
    wendet_ = true;
    AendereZeilen(knoten_, knoten);
    AendereZeilen(kanten_, kanten);
    wendet_ = false;
    // The places must be set before the second Merke, so that lists and places form one step and
    // are undone together.
    modell_.ErsetzeOrte(orte);
    Merke();
    zeige_();
}

void TGraphverlauf::SetzeGerichtet(bool gerichtet)
{
    // Typing before the switch is a step of its own.
    Merke();
    listen_.SetzeGerichtet(gerichtet);
    Merke();
    zeige_();
}

bool TGraphverlauf::Gerichtet() const
{
    return listen_.Gerichtet();
}

void TGraphverlauf::Gesichert()
{
    // Typing still pending is taken in first, so the mark of the saved state falls on what the
    // memos now hold.
    Merke();
    verlauf_.Gesichert();
}

bool TGraphverlauf::Geaendert() const
{
    // Compares with the memos as they are, so typing counts before its pause is over.
    return verlauf_.Geaendert(Stand());
}

QList<TTastenpunkt> TGraphverlauf::Tasten()
{
    return {{{Text(Rueckgaengigbefehl)}, Zurueckkeys}, {{Text(Wiederholbefehl)}, Vorkeys}};
}

std::pair<QAction*, QAction*> TGraphverlauf::Befehle(QWidget& fenster, QMenu* menue)
{
    const auto befehl = [&](const char* text, const QList<QKeySequence>& keys, void (TGraphverlauf::*tat)(),
                            std::vector<QAction*>& alle) {
        auto* action = new QAction(Text(text), &fenster);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, tat);
        // Windows and context menus may go before the history does; a pointer left in the list
        // would have Stelle reach for a dead action.
        connect(action, &QObject::destroyed, this, [&alle, action] { std::erase(alle, action); });
        if (menue)
            menue->addAction(action);
        else
            fenster.addAction(action);
        alle.push_back(action);
        return action;
    };
    QAction* zurueck = befehl(Rueckgaengigbefehl, Zurueckkeys, &TGraphverlauf::Zurueck, zurueck_);
    QAction* vor = befehl(Wiederholbefehl, Vorkeys, &TGraphverlauf::Vor, vor_);
    zurueck->setObjectName(QStringLiteral("MI_Rueckgaengig"));
    vor->setObjectName(QStringLiteral("MI_Wiederholen"));
    // New actions start out enabled, so they are set to the history's present state at once.
    Stelle();
    return {zurueck, vor};
}

void TGraphverlauf::Stelle()
{
    // Typing not yet taken in can be undone too.
    const bool getippt = tippen_.isActive();
    // While typing waits, undo is offered even with no earlier step, and redo is withheld because
    // the typing is about to become the newest step.
    for (QAction* a : zurueck_)
        a->setEnabled(verlauf_.KannZurueck() || getippt);
    for (QAction* a : vor_)
        a->setEnabled(verlauf_.KannVor() && !getippt);
    emit Gewechselt();
}
