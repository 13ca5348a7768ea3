/*
 * Lets the user go through an algorithm's run one step at a time beside the drawing. A choice in
 * the boxes builds a run from the lists' graph, hands it to the drawing's model and loads it into
 * the panel. From then on Gehe is the one place that shows a step: it clamps the number, tells the
 * model, fills the views and asks for a redraw. The model decides which run is current. puffer_
 * holds the same shared run, and Pruefe empties the panel once the two pointers differ, so a new
 * run goes to the model before it goes into puffer_.
 */
#include "ui/schritte/Ablaufansicht.h"

#include "graph/aufgaben/Aufgabentexte.h"
#include "graph/modell/Grundtexte.h"
#include "graph/ablauf/Ablauftexte.h"
#include "graph/befehle/Befehle.h"
#include "graph/bild/Schritthervorhebung.h"
#include "graph/bild/Zeichnung.h"
#include "ui/gemeinsam/AnsiText.h"
#include "ui/dokument/Zeichnungsmodell.h"
#include "ui/schritte/Arbeitsstandansicht.h"
#include "ui/schritte/Pseudocodeansicht.h"
#include "ui/schritte/Schrittleiste.h"
#include "ui/schritte/Uebungsfeld.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalBlocker>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

#include <utility>

namespace {

QLabel* Ueberschrift(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont fett = label->font();
    fett.setBold(true);
    label->setFont(fett);
    return label;
}

} // namespace

TAblaufansicht::TAblaufansicht(TZeichnungsmodell& modell, Graphlesen lies, Zeichnen zeichne, Sicher sicher,
                               QWidget* parent)
    : QWidget(parent), modell_(modell), lies_(std::move(lies)), zeichne_(std::move(zeichne)), sicher_(std::move(sicher))
{
    setObjectName(QStringLiteral("P_Ablauf"));

    CB_Algorithmus = new QComboBox(this);
    CB_Algorithmus->setObjectName(QStringLiteral("CB_Algorithmus"));
    CB_Algorithmus->setToolTip(Text(Algorithmuswahl.Hilfe));
    CB_Algorithmus->setPlaceholderText(Text(KeinAlgorithmus));
    // As wide as the panel lets it be, the picture beside keeping its room.
    CB_Algorithmus->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CB_Algorithmus->setMinimumContentsLength(10);
    // The command travels as item data, so Waehle and Lade find it by value and the order of the
    // entries does not matter to them.
    for (TBefehl befehl : SchrittweiseBefehle)
        CB_Algorithmus->addItem(QString::fromUtf8(Befehlsname(befehl)), static_cast<int>(befehl));
    CB_Algorithmus->setCurrentIndex(-1);
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so Lade and Verwirf
    // can set the box without starting another run.
    connect(CB_Algorithmus, &QComboBox::activated, this, [this](int i) { sicher_([&] { Waehle(i); }); });
    // The filter sees a key press before the box handles it, so perTaste_ is already set when
    // activated reaches Waehle.
    CB_Algorithmus->installEventFilter(this);

    CB_Start = new QComboBox(this);
    CB_Start->setObjectName(QStringLiteral("CB_Start"));
    CB_Start->setToolTip(Text(Startwahl.Hilfe));
    connect(CB_Start, &QComboBox::activated, this, [this](int i) { sicher_([&] { WaehleStart(i); }); });

    // One row each, so that the panel stays narrow beside the picture; each
    // box is named by its label.
    auto* L_Algorithmus = new QLabel(Text(Algorithmuswahl.Text));
    L_Algorithmus->setBuddy(CB_Algorithmus);
    auto* L_Start = new QLabel(Text(Startwahl.Text));
    L_Start->setBuddy(CB_Start);
    wahl_ = new QWidget(this);
    auto* wahl = new QGridLayout(wahl_);
    wahl->setContentsMargins(0, 0, 0, 0);
    wahl->addWidget(L_Algorithmus, 0, 0);
    wahl->addWidget(CB_Algorithmus, 0, 1);
    wahl->addWidget(L_Start, 1, 0);
    wahl->addWidget(CB_Start, 1, 1, Qt::AlignLeft);
    wahl->setColumnStretch(1, 1);

    L_Startabweichung = new QLabel(this);
    L_Startabweichung->setObjectName(QStringLiteral("L_Startabweichung"));
    L_Startabweichung->setWordWrap(true);
    // The ignored width lets a long warning wrap inside the panel instead of making the panel
    // wider.
    L_Startabweichung->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    L_Startabweichung->setStyleSheet(QStringLiteral("color: #A00000; font-weight: bold"));
    L_Startabweichung->hide();

    leiste_ = new TSchrittleiste([this](TSchrittnummer k) { sicher_([&] { Gehe(k); }); }, this);
    leiste_->setObjectName(QStringLiteral("P_Schrittleiste"));

    L_Schrittext = new QLabel(this);
    L_Schrittext->setObjectName(QStringLiteral("L_Schrittext"));
    // Its text is what a screen reader reads; a name would stand in its place.
    L_Schrittext->setAccessibleDescription(Text(Schrittextname));
    L_Schrittext->setWordWrap(true);
    L_Schrittext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    L_Schrittext->setTextInteractionFlags(Qt::TextSelectableByMouse);
    L_Schrittext->setFrameShape(QFrame::StyledPanel);
    L_Schrittext->setMargin(6);
    // Room for three lines is kept even for a short sentence, so the widgets below move less from
    // step to step. Of the 14 pixels, 12 are the margin of 6 above and below.
    L_Schrittext->setMinimumHeight(L_Schrittext->fontMetrics().lineSpacing() * 3 + 14);
    L_Schrittext->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);

    // The pseudocode in full where the height allows, else it scrolls to
    // the step's line.
    auto* ansichten = ansichten_ = new QWidget(this);
    ansichten->setObjectName(QStringLiteral("P_Ansichten"));
    code_ = new TPseudocodeansicht(ansichten);
    // Maximum makes the size hint the upper limit: the code view may shrink and scroll, and spare
    // height goes to the stretch below it.
    code_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* codespalte = new QVBoxLayout(ansichten);
    codespalte->setContentsMargins(0, 0, 0, 0);
    codespalte->setSpacing(2);
    auto* L_Pseudocode = Ueberschrift(Text(Pseudocodetitel), ansichten);
    L_Pseudocode->setBuddy(code_);
    codespalte->addWidget(L_Pseudocode);
    codespalte->addWidget(code_);
    codespalte->addStretch(1);
    // Made before the practice field, whose constructor takes a reference to it.
    tafeln_ = new TArbeitsstandansicht(this);
    tafeln_->hide();
    uebung_ = new TUebungsfeld([this](TSchrittnummer k) { Gehe(k); }, *tafeln_, this);
    connect(uebung_, &TUebungsfeld::Geschaltet, this, &TAblaufansicht::UebenGeschaltet);
    // The practice follows the pupil's valid choices with a run of its own.
    connect(uebung_, &TUebungsfeld::Gefolgt, this, [this] {
        const std::shared_ptr<const TAblauf> ablauf = uebung_->Geuebt();
        if (!puffer_ || !ablauf || ablauf == puffer_->Ablauf())
            return;
        // Only the run is exchanged here. Lade would give the practice field a new run and start
        // its questions again. The model comes first, so that Pruefe finds equal pointers at the
        // next step.
        modell_.ZeigeAblauf(ablauf);
        puffer_.emplace(ablauf);
        leiste_->Setze(ablauf.get());
    });

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(8, 6, 8, 6);
    spalte->addWidget(wahl_);
    spalte->addWidget(L_Startabweichung);
    spalte->addWidget(leiste_);
    spalte->addWidget(L_Schrittext);
    spalte->addWidget(uebung_);
    spalte->addWidget(ansichten, 1);

    // Both widgets are containers without a focus policy of their own, so they get the keys but
    // leave fokus_ open for a widget handed to Tasten later.
    Tasten(ansichten);
    Tasten(tafeln_);
    // Needs all the widgets above, since it empties them. It also clears the step's text, so the
    // prompt is set after it.
    Verwirf();
    L_Schrittext->setText(Text(AblaufWaehlen));
}

TAblaufansicht::~TAblaufansicht() = default;

void TAblaufansicht::Praesentation(bool an)
{
    wahl_->setVisible(!an);
    ansichten_->setVisible(!an);
    uebung_->setVisible(!an);
}

namespace {

using Tat = void (*)(TSchrittleiste&);
// Tasten and Schrittfolgen both read this table, so a key added here works and is listed at once.
// The lambdas capture nothing, which lets them stand as plain function pointers.
const std::pair<Qt::Key, Tat> Schritttastentafel[] = {
    {Qt::Key_Left, [](TSchrittleiste& l) { l.Zurueck(); }},
    {Qt::Key_Right, [](TSchrittleiste& l) { l.Weiter(); }},
    {Qt::Key_Home, [](TSchrittleiste& l) { l.Anfang(); }},
    {Qt::Key_End, [](TSchrittleiste& l) { l.Ende(); }},
    {Qt::Key_Space, [](TSchrittleiste& l) { l.Abspielen(); }},
};

} // namespace

QList<QKeySequence> TAblaufansicht::Schrittfolgen()
{
    QList<QKeySequence> folgen;
    for (const auto& taste : Schritttastentafel)
        folgen << QKeySequence(taste.first);
    return folgen;
}

void TAblaufansicht::Tasten(QWidget* w)
{
    // Only the first widget that can take the focus is kept; Waehle sends the focus there after a
    // choice.
    if (!fokus_ && w->focusPolicy() != Qt::NoFocus)
        fokus_ = w;
    for (const auto& taste : Schritttastentafel) {
        auto* kurz = new QShortcut(QKeySequence(taste.first), w);
        // The shortcut counts only while the focus is in w, so that Space, Home and the arrows
        // keep their usual meaning in the boxes and text fields elsewhere.
        kurz->setContext(Qt::WidgetWithChildrenShortcut);
        const Tat tue = taste.second;
        connect(kurz, &QShortcut::activated, this, [this, tue] { sicher_([this, tue] { tue(*leiste_); }); });
    }
}

void TAblaufansicht::Bild(TZeichenflaeche* bild)
{
    uebung_->Bild(bild);
}

bool TAblaufansicht::Uebt() const
{
    return uebung_->Uebt();
}

void TAblaufansicht::Uebe(bool an)
{
    uebung_->Schalte(an);
}

void TAblaufansicht::FuelleStart(const TGraph& G)
{
    // Nodes count from 1 and box entries from 0: node i stands at index i - 1, and the other
    // methods convert by that rule.
    QStringList namen;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        namen << Text(Anzeigename(G.Knoten[i]));
    QStringList jetzt;
    for (int i = 0; i < CB_Start->count(); ++i)
        jetzt << CB_Start->itemText(i);
    // An unchanged list leaves the box alone, and with it the chosen start. WaehleBefehl relies on
    // this, because Waehle fills the list a second time.
    if (namen == jetzt)
        return;
    const int vorher = CB_Start->currentIndex();
    CB_Start->clear();
    CB_Start->addItems(namen);
    // The position is kept, not the name: with index 4 chosen and three names left the box falls
    // back to 0, while index 1 stays 1. An empty graph gives -1.
    CB_Start->setCurrentIndex(vorher >= 0 && vorher < namen.size() ? vorher : namen.isEmpty() ? -1 : 0);
}

void TAblaufansicht::Aufgabenstart()
{
    const TZeichnungsstand& stand = modell_.Stand();
    std::pair<std::string, std::int32_t> aufgabe{stand.Aufgabe, stand.Aufgabenstart};
    if (aufgabe == aufgabe_)
        return;
    // Remembered even when the start is out of range, so a task is applied once and a start the
    // user picks later is not overwritten. The same question with another start counts as a new
    // task.
    aufgabe_ = std::move(aufgabe);
    if (aufgabe_.second >= 1 && aufgabe_.second <= CB_Start->count()) {
        const QSignalBlocker still(CB_Start);
        CB_Start->setCurrentIndex(aufgabe_.second - 1);
    }
}

void TAblaufansicht::Startabweichung()
{
    const std::int32_t start = modell_.Stand().Aufgabenstart;
    const TAblauf* A = puffer_ ? puffer_->Ablauf().get() : nullptr;
    // The last test guards the name lookup below: the task's start must be a node of the run's own
    // graph, which can differ from the lists as they are now.
    const bool anders = A && start > 0 && Befehlsart(A->Befehl()).MitStart && A->Start() != start &&
                        start <= GenutzteKnoten(A->Graph());
    // The leading colons reach the free function, which the method of the same name would hide.
    if (anders)
        L_Startabweichung->setText(Text(::Startabweichung(Name(A->Graph(), A->Start()), Name(A->Graph(), start))));
    L_Startabweichung->setVisible(anders);
}

void TAblaufansicht::Folge(const TGraph& G)
{
    // The list is filled before Aufgabenstart, which checks the task's start against the number of
    // entries.
    FuelleStart(G);
    Aufgabenstart();
    // A task's question stands above the picture, practising or not.
    const TZeichnungsstand& stand = modell_.Stand();
    // Empties the panel if the state holds another run or none, so that the test on puffer_ below
    // can load the state's run.
    Pruefe();
    Startabweichung();
    if (!puffer_ && stand.Ablauf) {
        Lade(stand.Ablauf, stand.Schritt);
    } else if (!stand.Ablauf && stand.Ergebnis && HatAblauf(stand.Ergebnis->Befehl)) {
        // The result is already in the picture but has no run yet. One is built from the same
        // command and start and opened at its last step, the one that matches the result.
        const TErgebnis& E = *stand.Ergebnis;
        auto ablauf = std::make_shared<const TAblauf>(E.Befehl, G, E.Start);
        // Read before the run is moved into Lade, which leaves ablauf empty.
        const TSchrittnummer letzter = ablauf->Letzter();
        modell_.ZeigeAblauf(ablauf);
        Lade(std::move(ablauf), letzter);
    }
}

void TAblaufansicht::Pruefe()
{
    // Compares the pointers and not the contents: a second run with the same command and graph
    // still counts as another one.
    if (puffer_ && puffer_->Ablauf() != modell_.Stand().Ablauf) {
        Verwirf();
        // A failed command shows its error in the picture; else the lists changed.
        L_Schrittext->setText(Text(modell_.Stand().Fehler.empty() ? AblaufVerworfen : AblaufWaehlen));
    }
}

void TAblaufansicht::Schliesse()
{
    modell_.SchliesseAblauf();
    Verwirf();
    L_Schrittext->setText(Text(AblaufWaehlen));
}

bool TAblaufansicht::eventFilter(QObject* objekt, QEvent* event)
{
    // A key marks the next choice as made by keyboard; a mouse press or losing the focus takes the
    // mark back. The event itself is passed on, so the box behaves as usual.
    if (objekt == CB_Algorithmus && event->type() == QEvent::KeyPress)
        perTaste_ = true;
    else if (objekt == CB_Algorithmus && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusOut))
        perTaste_ = false;
    return QWidget::eventFilter(objekt, event);
}

void TAblaufansicht::WaehleBefehl(TBefehl befehl)
{
    const int index = CB_Algorithmus->findData(static_cast<int>(befehl));
    // Setting the index does not emit activated, so Waehle is called directly. A command that is
    // not in the box gives -1, at which Waehle returns.
    CB_Algorithmus->setCurrentIndex(index);
    perTaste_ = false;
    Waehle(index);
}

void TAblaufansicht::WaehleBefehl(TBefehl befehl, std::int32_t start)
{
    // The list must match the current graph before start is checked against it. Node 3 becomes
    // index 2; a number outside the list leaves the box's choice as it is.
    FuelleStart(lies_());
    if (start >= 1 && start <= CB_Start->count()) {
        const QSignalBlocker still(CB_Start);
        CB_Start->setCurrentIndex(start - 1);
    }
    WaehleBefehl(befehl);
}

void TAblaufansicht::Waehle(int index)
{
    if (index < 0 || index >= CB_Algorithmus->count())
        return;
    const auto befehl = static_cast<TBefehl>(CB_Algorithmus->itemData(index).toInt());
    const TGraph G = lies_();
    FuelleStart(G);
    // The index becomes a node number: entry 0 is node 1, and an empty box gives 0. Commands
    // without a start get 1.
    const std::int32_t start = Befehlsart(befehl).MitStart ? CB_Start->currentIndex() + 1 : 1;
    // Both first, so that an error leaves the state as it was.
    auto ablauf = std::make_shared<const TAblauf>(befehl, G, start);
    TErgebnis ergebnis = FuehreAus(befehl, G, start);
    modell_.ZeigeAblauf(std::move(ergebnis), ablauf);
    Lade(std::move(ablauf), 0);
    // Stepping begins at once: the keys step on the picture. A choice by
    // the arrow keys in the closed box goes on there instead.
    const bool imKasten = perTaste_ && CB_Algorithmus->hasFocus() && !CB_Algorithmus->view()->isVisible();
    // Used up by this choice; the next one needs a key press of its own to keep the focus in the
    // box.
    perTaste_ = false;
    if (fokus_ && !imKasten)
        fokus_->setFocus(Qt::OtherFocusReason);
}

void TAblaufansicht::WaehleStart(int)
{
    // Without a run, or with one that takes no start, the choice just stays in the box. Otherwise
    // the run is built anew and begins at step 0.
    if (puffer_ && Befehlsart(puffer_->Ablauf()->Befehl()).MitStart)
        Waehle(CB_Algorithmus->currentIndex());
}

void TAblaufansicht::Lade(std::shared_ptr<const TAblauf> ablauf, TSchrittnummer k)
{
    // Filled first, since everything below reads the run from here and the parameter is empty
    // after the move.
    puffer_.emplace(std::move(ablauf));
    const TAblauf& A = *puffer_->Ablauf();
    CB_Algorithmus->setCurrentIndex(CB_Algorithmus->findData(static_cast<int>(A.Befehl())));
    CB_Start->setEnabled(Befehlsart(A.Befehl()).MitStart);
    if (Befehlsart(A.Befehl()).MitStart)
        CB_Start->setCurrentIndex(A.Start() - 1);
    code_->Setze(Pseudocode(A.Befehl()));
    // The bar gets a bare pointer and no share in the run, so it is set again wherever puffer_
    // changes.
    leiste_->Setze(&A);
    // Measured by the last step, so that the scale of the tables stays the same while stepping.
    tafeln_->Miss(Arbeitsstand(A.Graph(), A.LetzterSchritt()));
    // Practising starts at the first question.
    uebung_->Setze(puffer_->Ablauf());
    if (const TUebung* U = uebung_->Uebung())
        k = U->Schritt();
    Startabweichung();
    // Comes after the practice field has its run, because Gehe asks it for the limit. Geladen
    // follows once the tables are filled.
    Gehe(k);
    emit Geladen();
}

void TAblaufansicht::Verwirf()
{
    // Clears only the panel. Telling the model and choosing the text that replaces the step's
    // sentence are left to the callers.
    puffer_.reset();
    hervorhebung_.reset();
    leiste_->Setze(nullptr);
    CB_Algorithmus->setCurrentIndex(-1);
    CB_Start->setEnabled(false);
    L_Schrittext->clear();
    code_->Setze({});
    tafeln_->Leere();
    uebung_->Setze(nullptr);
    L_Startabweichung->hide();
}

void TAblaufansicht::Gehe(TSchrittnummer k)
{
    Pruefe();
    // The run may just have been dropped by Pruefe; the redraw then takes its highlighting off the
    // picture.
    if (!puffer_)
        return zeichne_();
    const TAblauf& A = *puffer_->Ablauf();
    // While a question is open, its step is as far as the pupil may look.
    const std::optional<TSchrittnummer> grenze = uebung_->Grenze();
    // With a last step of 9 and a question open at step 4, a wish for 7 shows 4 and one for -1
    // shows 0. Without a question 7 stays 7.
    k = std::clamp<TSchrittnummer>(k, 0, grenze ? std::min(*grenze, A.Letzter()) : A.Letzter());
    modell_.ZeigeSchritt(k);
    const TSchritt& S = puffer_->Schritt(k);
    THervorhebung H = HervorhebungAus(S, A);
    // The end is the command's result, and is called as the result is; a
    // run of the pupil's choices ends with a result of its own.
    const std::optional<TErgebnis>& ergebnis = modell_.Stand().Ergebnis;
    if (k == A.Letzter() && ergebnis && ergebnis->Befehl == A.Befehl() && A.Wahlen().empty())
        H.Unterschrift = HervorhebungAus(*ergebnis, A.Graph()).Unterschrift;
    // Stored before zeichne_ is called, since the drawing fetches it through Hervorhebung().
    hervorhebung_ = std::move(H);

    // The bar learns the limit before the step.
    leiste_->Grenze(grenze);
    leiste_->Zeige(k);
    L_Schrittext->setText(Text(S.Text));
    code_->Zeige(S.Zeile);
    tafeln_->Zeige(Arbeitsstand(A.Graph(), S));
    uebung_->Gezeigt(k);
    zeichne_();
}

const TTafel* TAblaufansicht::FokussierteTafel() const
{
    return tafeln_->FokussierteTafel();
}
