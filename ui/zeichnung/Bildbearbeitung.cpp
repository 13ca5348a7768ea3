/*
 * Turns mouse and key input on the picture into edits of the node and edge lists, and paints the
 * choice over the picture. Events come in through one event filter on the picture and on the
 * typing field. An edit is built from the current lists and handed to Wende, which either reports
 * the refusal or makes it a step of the history. The drawing counts nodes and lines by its own
 * indices while edits name list lines, so Knotenzeile and Kantenzeile translate before an edit,
 * and the choice is looked up again by line after it. An edge begun by drag or by key waits in
 * kantenanfang_ for its other end.
 */
#include "ui/zeichnung/Bildbearbeitung.h"

#include "graph/bild/Bearbeitungstexte.h"
#include "graph/dokument/Graphstand.h"
#include "graph/modell/Notation.h"
#include "rtl/AnsiCodePage.h"
#include "ui/gemeinsam/AnsiText.h"
#include "ui/dokument/Verlaufsanbindung.h"
#include "ui/bild/Zeichenflaeche.h"
#include "ui/bild/Zeichnen.h"
#include "ui/zeichnung/Zeichnungsfenster.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace {

using TArt = TAuswahl::TArt;

// The edits in the Bearbeiten menu, after "Rückgängig" and "Wiederholen".
struct TEdit {
    const char* Text;
    const char* Name;
    QKeySequence Taste;
    void (TBildbearbeitung::*Tat)();
};

// The constructor picks its action pointers out of this table by position, 0 to 4, so a row put in
// or moved here needs the same change there.
const TEdit Edits[] = {
    {NeuerKnotenbefehl, "MI_NeuerKnoten", QKeySequence(Qt::Key_Insert), &TBildbearbeitung::NeuerKnoten},
    {NeueKantebefehl, "MI_NeueKante", QKeySequence(Qt::SHIFT | Qt::Key_Insert), &TBildbearbeitung::NeueKante},
    // F2 is "Prüfe Existenz" in both windows, as the commands' row F2 to F9 is.
    {Umbenennbefehl, "MI_Umbenennen", QKeySequence(Qt::Key_F10), &TBildbearbeitung::Aendere},
    {Entfernbefehl, "MI_Entfernen", QKeySequence(Qt::Key_Delete), &TBildbearbeitung::Entferne},
    // Ctrl+R, for "Richtung": no menu of either window and no list takes it.
    {Umkehrbefehl, "MI_Umkehren", QKeySequence(Qt::CTRL | Qt::Key_R), &TBildbearbeitung::KehreUm},
};

} // namespace

QList<TTastenpunkt> TBildbearbeitung::Tasten()
{
    // The keys of the history come first, as in the menu. The rest is read from the table that
    // also builds the menu, so the two can't differ.
    QList<TTastenpunkt> tasten = TGraphverlauf::Tasten();
    for (const TEdit& e : Edits)
        tasten << TTastenpunkt{{Text(e.Text)}, {e.Taste}};
    return tasten;
}

TBildbearbeitung::TBildbearbeitung(TZeichnungsfenster& fenster, TGraphverlauf& verlauf)
    : QObject(&fenster), fenster_(fenster), flaeche_(fenster.Flaeche()), verlauf_(verlauf)
{
    // The picture's events pass through eventFilter before the picture sees them, which lets an
    // edit gesture be kept from it.
    flaeche_.installEventFilter(this);
    flaeche_.setToolTip(Text(Bearbeitungshilfe));
    flaeche_.Darueber([this](QPainter& painter) { Male(painter); });
    flaeche_.BeiAblegen([this](std::int32_t knoten, std::int32_t auf) { return Abgelegt(knoten, auf); });

    QMenu& menue = fenster.Bearbeiten();
    // Inserting before the first item the menu already has puts the new ones at its head, in the
    // order of the calls. On an empty menu this is null, and Qt then appends, which gives the same
    // order.
    QAction* vorne = menue.actions().value(0);
    const auto [zurueck, vor] = verlauf.Befehle(fenster);
    menue.insertActions(vorne, {zurueck, vor});
    menue.insertSeparator(vorne);
    // The edits' keys hold in the picture only: elsewhere Entf and Einfg edit text.
    std::vector<QAction*> edits;
    for (const TEdit& e : Edits) {
        auto* action = new QAction(Text(e.Text), &fenster);
        action->setObjectName(QString::fromLatin1(e.Name));
        action->setShortcut(e.Taste);
        action->setShortcutContext(Qt::WidgetShortcut);
        // A widget shortcut needs the focus on a widget that holds the action, so being in the
        // menu alone would not make the key work in the picture.
        flaeche_.addAction(action);
        menue.insertAction(vorne, action);
        connect(action, &QAction::triggered, this, e.Tat);
        edits.push_back(action);
    }
    neuerKnoten_ = edits[0];
    neueKante_ = edits[1];
    aendere_ = edits[2];
    entferne_ = edits[3];
    umkehren_ = edits[4];
    menue.insertSeparator(vorne);
    // The kind as the history has it; switching it is a step of the history.
    gerichtet_ = new QAction(Text(Gerichtetbefehl), &fenster);
    gerichtet_->setObjectName(QStringLiteral("MI_Gerichtet"));
    gerichtet_->setCheckable(true);
    gerichtet_->setChecked(verlauf.Gerichtet());
    gerichtet_->setToolTip(Text(Gerichtethilfe));
    menue.insertAction(vorne, gerichtet_);
    menue.insertSeparator(vorne);
    // triggered comes from the user's choice and not from setChecked, so the handler below can set
    // the check mark without starting another step of the history.
    connect(gerichtet_, &QAction::triggered, this, [this](bool an) {
        Bereite();
        verlauf_.SetzeGerichtet(an);
    });
    // Undo can change the kind too, so the check mark follows the history. Stelle runs because
    // turning an arc round depends on the kind.
    connect(&verlauf, &TGraphverlauf::ArtGewechselt, this, [this](bool an) {
        gerichtet_->setChecked(an);
        Stelle();
    });

    // The choice and the edge's start are indices into the drawing that was shown before; kept
    // over a new one, they could point at other nodes or past its end.
    connect(&verlauf, &TGraphverlauf::Gezeigt, this, [this] {
        SchliesseEingabe();
        kantenanfang_ = 0;
        Waehle({});
    });
    // While practising, a click in the picture answers and edits nothing.
    connect(&fenster, &TZeichnungsfenster::Uebungsmodus, this, [this](bool an) {
        uebt_ = an;
        SchliesseEingabe();
        kantenanfang_ = 0;
        Waehle({});
    });
    // Stelle uses the six action pointers, so it can't run before they are all set.
    Stelle();
}

TBildbearbeitung::~TBildbearbeitung() = default;

TAuswahl TBildbearbeitung::Auswahl() const
{
    // The stored choice is checked against the drawing as it is now, so code that indexes the
    // drawing goes through here and not straight to auswahl_.
    return Gueltig(Bild(), auswahl_);
}

QLineEdit* TBildbearbeitung::Eingabe() const
{
    // A closed field is hidden and kept for the next use, so being visible is what counts as open.
    return feld_ && feld_->isVisible() ? feld_ : nullptr;
}

const TZeichnung& TBildbearbeitung::Bild() const
{
    return flaeche_.Zeichnung();
}

TListen TBildbearbeitung::Listen() const
{
    return verlauf_.Stand().Listen;
}

// Comes before a choice is read or a line number is looked up: bringing the drawing up to date can
// change both. Without it, an index from the old drawing would be applied to lists that have since
// been typed in.
void TBildbearbeitung::Bereite()
{
    if (!verlauf_.Tippt())
        return;
    verlauf_.Merke();
    fenster_.Aktualisiere();
}

// Takes a node's index in the drawing, counted from 1, and gives its line in the node list, or 0
// for a placeholder, which has no line of its own.
std::int32_t TBildbearbeitung::Knotenzeile(std::int32_t knoten) const
{
    const std::int32_t i = Bild().Knoten[knoten].Knoten;
    return i == 0 ? 0 : fenster_.Lesung().KnotenZeile[i];
}

// Lines of the drawing count from 0, unlike its nodes. The drawn line names its edge in the
// reading, and the reading names the list line.
std::int32_t TBildbearbeitung::Kantenzeile(std::int32_t linie) const
{
    return fenster_.Lesung().KantenZeile[Bild().Kanten[static_cast<std::size_t>(linie)].Kante];
}

bool TBildbearbeitung::Platzhalter(std::int32_t knoten) const
{
    return Bild().Knoten[knoten].Knoten == 0;
}

// A refused edit leaves lists and history alone and shows its error. Otherwise the state after the
// edit is worked out first, with ort as the wish for a new node's place, and its positions go into
// the history together with the edit.
bool TBildbearbeitung::Wende(const TBearbeitung& bearbeitung, std::optional<TPunkt> ort)
{
    if (bearbeitung.Abgelehnt()) {
        fenster_.Melde(bearbeitung.Fehler, true);
        return false;
    }
    const TGraphstand nachher = Bearbeitet(verlauf_.Stand(), bearbeitung, ort);
    verlauf_.Wende(bearbeitung, nachher.Orte);
    if (!bearbeitung.Meldung.empty())
        fenster_.Melde(bearbeitung.Meldung, false);
    return true;
}

// Changes of the choice go through here, because the menu items depend on it and the ring or band
// has to be painted anew.
void TBildbearbeitung::Waehle(TAuswahl auswahl)
{
    auswahl_ = auswahl;
    Stelle();
    flaeche_.update();
}

// Expects a line from 1 up: 0 would match the first placeholder, as Knotenzeile gives 0 for those.
// Without a match the choice is cleared.
void TBildbearbeitung::WaehleKnotenDerZeile(std::int32_t zeile)
{
    for (std::int32_t i = 1; i <= Bild().KnotenAnzahl; ++i)
        if (Knotenzeile(i) == zeile)
            return Waehle({TArt::Knoten, i});
    Waehle({});
}

// Without a match the old choice stays, unlike with nodes, and the caller learns of it from the
// result.
bool TBildbearbeitung::WaehleKanteDerZeile(std::int32_t zeile)
{
    for (std::size_t j = 0; j < Bild().Kanten.size(); ++j) {
        if (Kantenzeile(static_cast<std::int32_t>(j)) == zeile) {
            Waehle({TArt::Kante, static_cast<std::int32_t>(j)});
            return true;
        }
    }
    return false;
}

void TBildbearbeitung::NeuerKnotenBei(std::optional<TPunkt> ort)
{
    if (Wende(::NeuerKnoten(Listen()), ort))
        WaehleKnotenDerZeile(static_cast<std::int32_t>(Listen().Knoten.size()));
}

void TBildbearbeitung::NeuerKnoten()
{
    Bereite();
    const TAuswahl a = Auswahl();
    // With a placeholder chosen, the node gets the name that the edges already use, so it becomes
    // a node in place instead of a further one appearing beside it.
    if (a.Art == TArt::Knoten && Platzhalter(a.Index)) {
        if (Wende(MacheKnoten(Listen(), Bild().Knoten[a.Index].Name)))
            WaehleKnotenDerZeile(static_cast<std::int32_t>(Listen().Knoten.size()));
        return;
    }
    NeuerKnotenBei(std::nullopt);
}

void TBildbearbeitung::NeueKante()
{
    Bereite();
    const TAuswahl a = Auswahl();
    if (a.Art != TArt::Knoten) {
        fenster_.Melde(KanteBrauchtKnoten, true);
        return;
    }
    // This just marks the start; Taste makes the edge on Enter. perTaste_ keeps mouse moves and
    // releases from treating the wait as a drag.
    kantenanfang_ = a.Index;
    perTaste_ = true;
    fenster_.Melde(KantenzielWaehlen, false);
    flaeche_.update();
}

// Both ends are indices in the drawing, turned into names before the edit, since the drawing may
// be another one afterwards. The weight field opens only if the edit was made and the picture
// draws the new line.
void TBildbearbeitung::Kante(std::int32_t von, std::int32_t nach)
{
    const TBearbeitung b = ::NeueKante(Listen(), Bild().Knoten[von].Name, Bild().Knoten[nach].Name);
    if (Wende(b) && WaehleKanteDerZeile(b.NeueKante))
        OeffneEingabe(TEingabe::Gewicht, b.NeueKante);
}

// With nothing chosen this does nothing. A placeholder gets a message, as there is no line in the
// node list whose name could be edited.
void TBildbearbeitung::Aendere()
{
    Bereite();
    const TAuswahl a = Auswahl();
    if (a.Art == TArt::Kante)
        OeffneEingabe(TEingabe::Gewicht, Kantenzeile(a.Index));
    else if (a.Art == TArt::Knoten && Platzhalter(a.Index))
        fenster_.Melde(PlatzhalterOhneZeile, false);
    else if (a.Art == TArt::Knoten)
        OeffneEingabe(TEingabe::Name, Knotenzeile(a.Index));
}

void TBildbearbeitung::Entferne()
{
    Bereite();
    const TAuswahl a = Auswahl();
    if (a.Art == TArt::Kante) {
        // The choice is dropped after a removal that was made; a refused one keeps it, so the user
        // still sees what the error is about.
        if (Wende(EntferneKante(Listen(), Kantenzeile(a.Index))))
            Waehle({});
    } else if (a.Art == TArt::Knoten && Platzhalter(a.Index)) {
        fenster_.Melde(PlatzhalterOhneZeile, false);
    } else if (a.Art == TArt::Knoten) {
        if (Wende(EntferneKnoten(Listen(), Knotenzeile(a.Index))))
            Waehle({});
    }
}

void TBildbearbeitung::KehreUm()
{
    Bereite();
    const TAuswahl a = Auswahl();
    if (a.Art != TArt::Kante) {
        fenster_.Melde(UmkehrBrauchtKante, true);
        return;
    }
    const std::int32_t zeile = Kantenzeile(a.Index);
    if (!Wende(::KehreUm(Listen(), zeile)))
        return;
    // The line keeps its place in the list; the picture may draw it elsewhere
    // among the lines between the same two nodes.
    WaehleKanteDerZeile(zeile);
}

void TBildbearbeitung::Doppelklick(QPointF ort)
{
    // Mouse positions are in widget pixels, while hits are tested in the coordinates of the
    // drawing. Bereite has already run on the first press of the double click.
    const TPunkt p = flaeche_.Bildpunkt(ort);
    const TAuswahl a = AuswahlBei(Bild(), p);
    Waehle(a);
    if (a.Art == TArt::Nichts)
        NeuerKnotenBei(p);
    else if (a.Art == TArt::Knoten && Platzhalter(a.Index))
        NeuerKnoten();
    else
        Aendere();
}

bool TBildbearbeitung::eventFilter(QObject* watched, QEvent* event)
{
    // The field is tested first, so that it still gets its keys and its loss of focus handled
    // whatever the picture's mode.
    if (watched == feld_)
        return Feldtaste(event);
    if (watched != &flaeche_ || uebt_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return Maus(event);
    case QEvent::KeyPress:
        return Taste(event);
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool TBildbearbeitung::Maus(QEvent* event)
{
    const auto& maus = static_cast<const QMouseEvent&>(*event);
    const QPointF ort = maus.position();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // An open field is taken in before the hit test, because that edit can change the drawing
        // under the mouse. The field closes even when its text is refused.
        if (Eingabe()) {
            Uebernimm();
            SchliesseEingabe();
        }
        Bereite();
        // A press ends an edge begun by keys, so that the two ways of making one don't mix.
        perTaste_ = false;
        kantenanfang_ = 0;
        const TAuswahl a = AuswahlBei(Bild(), flaeche_.Bildpunkt(ort));
        // Right button or Shift+left starts an edge. The press is kept from the picture even over
        // empty ground, or Shift+left would also begin moving the node.
        const bool kante = maus.button() == Qt::RightButton
                           || (maus.button() == Qt::LeftButton && maus.modifiers().testFlag(Qt::ShiftModifier));
        if (kante) {
            if (a.Art == TArt::Knoten) {
                kantenanfang_ = a.Index;
                zieht_ = ort;
                verlassen_ = false;
                Waehle(a);
            }
            return true;
        }
        if (maus.button() != Qt::LeftButton)
            return false;
        Waehle(a);
        // A node is dragged by the picture itself.
        if (a.Art == TArt::Knoten)
            vorZiehen_ = verlauf_.Stand().Orte;
        // False passes the press on, so that the picture can start its own drag; the positions
        // were saved just before for Abgelegt. A press on an edge or on empty ground ends here.
        return a.Art != TArt::Knoten;
    }
    case QEvent::MouseButtonDblClick:
        if (maus.button() != Qt::LeftButton)
            return true;
        Doppelklick(ort);
        return true;
    case QEvent::MouseMove:
        if (kantenanfang_ == 0 || perTaste_)
            return false;
        zieht_ = ort;
        // Once the mouse has been outside the start's circle the mark stays set, so that coming
        // back can be told from a click that trembled a little.
        if (Laenge(flaeche_.Bildpunkt(ort) - Bild().Knoten[kantenanfang_].Ort) > Bild().Kreisradius())
            verlassen_ = true;
        flaeche_.update();
        return true;
    case QEvent::MouseButtonRelease: {
        if (kantenanfang_ == 0 || perTaste_)
            return false;
        // The start is cleared before the edge is made, so the dashed line goes even when the
        // release hits no node or the edit is refused.
        const std::int32_t von = std::exchange(kantenanfang_, 0);
        flaeche_.update();
        const std::int32_t nach = KnotenBei(Bild(), flaeche_.Bildpunkt(ort));
        // Back onto the start after leaving it is a loop; a mere click is none.
        if (nach != 0 && (nach != von || verlassen_))
            Kante(von, nach);
        return true;
    }
    default:
        return false;
    }
}

bool TBildbearbeitung::Taste(QEvent* event)
{
    const auto& taste = static_cast<const QKeyEvent&>(*event);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab. Ctrl+Tab is left to others.
    const bool zurueck = taste.key() == Qt::Key_Backtab;
    if ((taste.key() == Qt::Key_Tab && !taste.modifiers().testFlag(Qt::ControlModifier)) || zurueck) {
        Bereite();
        if (kantenanfang_ != 0 && perTaste_) {
            // The other end: only nodes, round and round.
            const std::int32_t n = Bild().KnotenAnzahl;
            const std::int32_t jetzt = Auswahl().Art == TArt::Knoten ? Auswahl().Index : kantenanfang_;
            // Nodes count from 1, so the step is taken from 0 and shifted back. With five nodes,
            // forward from 5 gives (4 + 1) % 5 + 1 = 1, and back from 1 gives (0 + 4) % 5 + 1 = 5.
            // Adding n - 1 avoids a negative remainder.
            Waehle({TArt::Knoten, (jetzt - 1 + (zurueck ? n - 1 : 1)) % n + 1});
            return true;
        }
        const TAuswahl naechste = Naechste(Bild(), Auswahl(), !zurueck);
        Waehle(naechste);
        // Past the last one, Tab leaves the picture.
        return naechste.Art != TArt::Nichts;
    }
    if (taste.key() == Qt::Key_Return || taste.key() == Qt::Key_Enter) {
        // Enter without a Tab before it finds the start still chosen and passes it as both ends,
        // which asks for a loop.
        if (kantenanfang_ != 0 && perTaste_ && Auswahl().Art == TArt::Knoten) {
            const std::int32_t von = std::exchange(kantenanfang_, 0);
            Kante(von, Auswahl().Index);
            return true;
        }
        return false;
    }
    if (taste.key() == Qt::Key_Escape) {
        // Esc goes in steps: an error line goes at once, together with the begun edge if there is
        // one, else with the choice. With neither, the key counts as used only if there was an
        // error to clear.
        const bool fehler = fenster_.LoescheFehler();
        if (kantenanfang_ == 0 && Auswahl().Art == TArt::Nichts)
            return fehler;
        if (kantenanfang_ != 0)
            kantenanfang_ = 0;
        else
            Waehle({});
        flaeche_.update();
        return true;
    }
    return false;
}

void TBildbearbeitung::OeffneEingabe(TEingabe art, std::int32_t zeile)
{
    const TListen listen = Listen();
    const Zeilen& liste = art == TEingabe::Name ? listen.Knoten : listen.Kanten;
    // Lines count from 1, so the 0 of a placeholder ends here, as does a line past the end of the
    // list.
    if (zeile < 1 || static_cast<std::size_t>(zeile) > liste.size())
        return;
    const std::string ansi = rtl::Utf8ToAnsi(liste[static_cast<std::size_t>(zeile - 1)]).value_or(std::string{});
    // Made at the first use and then kept. As a child of the picture it is placed in the picture's
    // own pixels and is freed with it.
    if (!feld_) {
        feld_ = new QLineEdit(&flaeche_);
        feld_->setObjectName(QStringLiteral("E_Bearbeitung"));
        feld_->setAlignment(Qt::AlignCenter);
        feld_->installEventFilter(this);
    }
    eingabe_ = art;
    eingabezeile_ = zeile;

    // The scale from drawing units to pixels. With a radius of 20 and a scale of 1.5, the name
    // field would be 60 wide and 30 high, before the least size is applied.
    const double massstab = Bildabbildung(flaeche_.rect()).m11();
    QRectF ort;
    if (art == TEingabe::Name) {
        // The name is the first byte of the line in the ANSI code page; the rest of the line is
        // not offered for editing.
        feld_->setText(FromAnsi(ansi.substr(0, 1)));
        const TAuswahl a = Auswahl();
        const TPunkt mitte = a.Art == TArt::Knoten ? Bild().Knoten[a.Index].Ort : Bildmitte;
        ort = QRectF(0, 0, 2 * Bild().Kreisradius() * massstab, Bild().Kreisradius() * massstab);
        ort.moveCenter(flaeche_.Widgetpunkt(mitte));
    } else {
        feld_->setText(FromAnsi(Gewichtstext(ansi)));
        const TAuswahl a = Auswahl();
        const TRechteck etikett = a.Art == TArt::Kante ? Bild().Kanten[static_cast<std::size_t>(a.Index)].Etikett
                                                       : TRechteck{Bildmitte, 0, 0};
        ort = QRectF(0, 0, std::max(2 * etikett.HalbeBreite * massstab, 0.0), 2 * etikett.HalbeHoehe * massstab);
        ort.moveCenter(flaeche_.Widgetpunkt(etikett.Mitte));
    }
    // Room for typing whatever the picture's scale.
    const QSize mindestens(feld_->fontMetrics().horizontalAdvance(QStringLiteral("-00000")) + 12, feld_->sizeHint().height());
    const QRect rahmen = ort.toAlignedRect();
    // Each side takes the larger of the two sizes: 40 by 30 against a least size of 58 by 24 gives
    // 58 by 30. The field is then centred again, as it would otherwise grow to the right and
    // downwards.
    QRect feld(QPoint(), rahmen.size().expandedTo(mindestens));
    feld.moveCenter(rahmen.center());
    feld_->setGeometry(feld);
    feld_->selectAll();
    feld_->show();
    feld_->setFocus();
}

// False means the text was refused and the error is shown. Text that changes nothing counts as
// taken in but makes no step in the history.
bool TBildbearbeitung::Uebernimm()
{
    const std::string text = feld_->text().toStdString();
    const std::int32_t zeile = eingabezeile_;
    const TBearbeitung b =
        eingabe_ == TEingabe::Name ? BenenneUm(Listen(), zeile, text) : AendereGewicht(Listen(), zeile, text);
    if (b.Abgelehnt()) {
        fenster_.Melde(b.Fehler, true);
        return false;
    }
    if (!b.Aenderungen.empty()) {
        // Showing a new state clears the choice, so it is saved before the edit and set again
        // after it.
        const TAuswahl vorher = Auswahl();
        Wende(b);
        Waehle(vorher);
    }
    return true;
}

void TBildbearbeitung::SchliesseEingabe()
{
    if (!Eingabe())
        return;
    // Hiding a focused field makes it lose the focus, and Feldtaste would then take the text in.
    // The flag stops that, so Esc really drops what was typed.
    schliesst_ = true;
    feld_->hide();
    schliesst_ = false;
    flaeche_.setFocus();
}

bool TBildbearbeitung::Feldtaste(QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !schliesst_ && Eingabe()) {
        // Leaving the field keeps what was typed where it reads.
        Uebernimm();
        SchliesseEingabe();
        // The field still has to see the event itself, to end its own editing state.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& taste = static_cast<const QKeyEvent&>(*event);
    if (taste.key() == Qt::Key_Escape) {
        SchliesseEingabe();
        fenster_.LoescheFehler();
        return true;
    }
    if (taste.key() == Qt::Key_Return || taste.key() == Qt::Key_Enter) {
        // A refused text keeps the field open for correction, and Enter is used up either way.
        if (Uebernimm())
            SchliesseEingabe();
        return true;
    }
    return false;
}

// Changing and removing stay enabled for a placeholder, where they answer with a message. While
// practising, everything here is off.
void TBildbearbeitung::Stelle()
{
    const TAuswahl a = Auswahl();
    const bool frei = !uebt_;
    neuerKnoten_->setEnabled(frei);
    aendere_->setEnabled(frei && a.Art != TArt::Nichts);
    entferne_->setEnabled(frei && a.Art != TArt::Nichts);
    neueKante_->setEnabled(frei && a.Art == TArt::Knoten);
    umkehren_->setEnabled(frei && a.Art == TArt::Kante && verlauf_.Gerichtet());
    gerichtet_->setEnabled(frei);
}

bool TBildbearbeitung::Abgelegt(std::int32_t knoten, std::int32_t auf)
{
    if (uebt_)
        return false;
    // Back first, so that the edge is the one step to undo.
    fenster_.StelleZurueck(vorZiehen_);
    // Kante is given the indices of the dragged node and of the one it was let go on, in that
    // order, so the edge runs from the dragged node.
    Kante(knoten, auf);
    return true;
}

void TBildbearbeitung::MaleHinweis(QPainter& painter) const
{
    const TZeichnung& Z = Bild();
    // The hint on the gestures stays until the picture has its first edge, and is hidden while
    // practising.
    if (uebt_ || !Z.Kanten.empty())
        return;
    QStringList zeilen;
    for (const char* zeile : Gestenhinweis)
        zeilen << Text(zeile);
    painter.save();
    QColor farbe = flaeche_.palette().color(QPalette::PlaceholderText);
    painter.setPen(farbe);
    QFont schrift = flaeche_.font();
    painter.setFont(schrift);
    const QRect innen = flaeche_.rect().adjusted(16, 16, -16, -16);
    // In the middle of an empty picture; below the nodes once there are some.
    const int flags = Qt::AlignHCenter | (Z.KnotenAnzahl == 0 ? Qt::AlignVCenter : Qt::AlignBottom) | Qt::TextWordWrap;
    painter.drawText(innen, flags, zeilen.join(u'\n'));
    painter.restore();
}

void TBildbearbeitung::Male(QPainter& painter) const
{
    MaleHinweis(painter);
    const TZeichnung& Z = Bild();
    const double massstab = Bildabbildung(flaeche_.rect()).m11();
    const QColor farbe = flaeche_.palette().color(QPalette::Highlight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const auto ring = [&](std::int32_t knoten, Qt::PenStyle art) {
        // Pen widths follow the scale down to a floor: at scale 1 the ring is 5 pixels wide, at
        // 0.2 it would be 1 and is held at 2.
        painter.setPen(QPen(farbe, std::max(2.0, 5 * massstab), art));
        const double r = (Z.Kreisradius() + 9) * massstab;
        painter.drawEllipse(flaeche_.Widgetpunkt(Z.Knoten[knoten].Ort), r, r);
    };
    const TAuswahl a = Auswahl();
    if (a.Art == TArt::Knoten) {
        ring(a.Index, Qt::SolidLine);
    } else if (a.Art == TArt::Kante) {
        const TBildkante& linie = Z.Kanten[static_cast<std::size_t>(a.Index)];
        // The band stays off the nodes, so their names stay clear.
        QPainterPath frei;
        frei.addRect(flaeche_.rect());
        for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
            QPainterPath kreis;
            kreis.addEllipse(flaeche_.Widgetpunkt(Z.Knoten[i].Ort), Z.Kreisradius() * massstab, Z.Kreisradius() * massstab);
            frei = frei.subtracted(kreis);
        }
        painter.setClipPath(frei);
        QColor hell = farbe;
        hell.setAlphaF(0.45);
        painter.setPen(QPen(hell, std::max(6.0, 16 * massstab), Qt::SolidLine, Qt::RoundCap));
        QPainterPath weg(flaeche_.Widgetpunkt(linie.Kurve.A));
        weg.cubicTo(flaeche_.Widgetpunkt(linie.Kurve.C1), flaeche_.Widgetpunkt(linie.Kurve.C2),
                    flaeche_.Widgetpunkt(linie.Kurve.B));
        painter.drawPath(weg);
        // Clipping ends before the label's frame is drawn, or a node close to the weight would cut
        // a piece out of it.
        painter.setClipping(false);
        painter.setPen(QPen(farbe, std::max(1.5, 3 * massstab)));
        const TRechteck& e = linie.Etikett;
        painter.drawRect(QRectF(flaeche_.Widgetpunkt(e.Mitte - TPunkt{e.HalbeBreite, e.HalbeHoehe}),
                                flaeche_.Widgetpunkt(e.Mitte + TPunkt{e.HalbeBreite, e.HalbeHoehe})));
    }
    // The start is tested against the current node count before it is used as an index. An edge
    // begun by keys shows just the ring, since there is no mouse position to draw a line to.
    if (kantenanfang_ >= 1 && kantenanfang_ <= Z.KnotenAnzahl) {
        ring(kantenanfang_, Qt::DashLine);
        if (!perTaste_) {
            painter.setPen(QPen(farbe, std::max(2.0, 5 * massstab), Qt::DashLine, Qt::RoundCap));
            painter.drawLine(flaeche_.Widgetpunkt(Z.Knoten[kantenanfang_].Ort), zieht_);
        }
    }
    painter.restore();
}
