/*
 * Goes through a run by asking for steps: the buttons, the slider, the number box and the play
 * timer hand gehe_ the step they want and leave the current one alone. schritt_ moves in Zeige,
 * which the owner calls for the step on view and which brings the controls in line with it. Setze
 * starts each run: it stops playing, drops the limit and returns to step 0. Where the program
 * moves the slider or the box, their signals are blocked, so that showing a step is not taken for
 * a new request.
 */
#include "ui/schritte/Schrittleiste.h"

#include "graph/ablauf/Ablauftexte.h"
#include "graph/befehle/Befehle.h"
#include "graph/bild/Schritthervorhebung.h"
#include "ui/gemeinsam/AnsiText.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// The slider counts in int; a run of MaxKnoten nodes has far fewer steps.
int Stelle(TSchrittnummer k)
{
    // Clamped before the cast: a negative step becomes 0, one above INT_MAX becomes INT_MAX
    // instead of wrapping.
    return static_cast<int>(std::clamp<TSchrittnummer>(k, 0, INT_MAX));
}

} // namespace

// The callback is kept for as long as the bar lives. Setze(nullptr) has to come last, since it
// touches the buttons, both number controls and the group of jumps, which must exist by then.
TSchrittleiste::TSchrittleiste(Gehen gehe, QWidget* parent) : QWidget(parent), gehe_(std::move(gehe))
{
    B_Anfang = Knopf("B_Anfang", Anfangsknopf, QStyle::SP_MediaSkipBackward);
    B_Zurueck = Knopf("B_Zurueck", Zurueckknopf, QStyle::SP_MediaSeekBackward);
    B_Abspielen = Knopf("B_Abspielen", Abspielknopf, QStyle::SP_MediaPlay);
    B_Weiter = Knopf("B_Weiter", Weiterknopf, QStyle::SP_MediaSeekForward);
    B_Ende = Knopf("B_Ende", Endeknopf, QStyle::SP_MediaSkipForward);
    B_Abspielen->setCheckable(true);
    connect(B_Anfang, &QToolButton::clicked, this, &TSchrittleiste::Anfang);
    connect(B_Zurueck, &QToolButton::clicked, this, &TSchrittleiste::Zurueck);
    connect(B_Abspielen, &QToolButton::clicked, this, &TSchrittleiste::Abspielen);
    connect(B_Weiter, &QToolButton::clicked, this, &TSchrittleiste::Weiter);
    connect(B_Ende, &QToolButton::clicked, this, &TSchrittleiste::Ende);

    SL_Schritt = new QSlider(Qt::Horizontal, this);
    SL_Schritt->setObjectName(QStringLiteral("SL_Schritt"));
    SL_Schritt->setAccessibleName(Text(Schrittregler.Text));
    SL_Schritt->setToolTip(Text(Schrittregler.Hilfe));
    SL_Schritt->setPageStep(10);
    connect(SL_Schritt, &QSlider::valueChanged, this, &TSchrittleiste::SchiebereglerBewegt);
    // At interval 0 the timer fires when control is back in the event loop, and each move restarts
    // it: if the slider passes 5, 6 and 9 before that, gehe_ is called once, with 9.
    zug_.setSingleShot(true);
    zug_.setInterval(0);
    connect(&zug_, &QTimer::timeout, this, [this] { gehe_(gezogen_); });

    L_Schritt = new QLabel(this);
    L_Schritt->setObjectName(QStringLiteral("L_Schritt"));
    // Room for two eight-digit numbers from the start, so that the slider beside the label does
    // not change its length as the numbers grow.
    L_Schritt->setMinimumWidth(L_Schritt->fontMetrics().horizontalAdvance(QString::fromStdString(Schrittangabe(88888888, 88888888))));

    SE_Tempo = new QSpinBox(this);
    SE_Tempo->setObjectName(QStringLiteral("SE_Tempo"));
    SE_Tempo->setToolTip(Text(Tempowahl.Hilfe));
    SE_Tempo->setRange(1, HoechstesTempo);
    // Set before valueChanged is connected below, so the suffix and the timer's interval for this
    // first value are set by hand.
    SE_Tempo->setValue(Tempo);
    SE_Tempo->setSuffix(Text(TempoEinheit));
    auto* L_Tempo = new QLabel(Text(Tempowahl.Text), this);
    L_Tempo->setBuddy(SE_Tempo);

    // Exact jumps where the slider's pixels stand for many steps.
    SE_Schritt = new QSpinBox(this);
    SE_Schritt->setObjectName(QStringLiteral("SE_Schritt"));
    SE_Schritt->setToolTip(Text(Schrittsprung.Hilfe));
    // Typing 120 asks for step 120 when the entry is finished, not for 1, 12 and 120 in turn.
    SE_Schritt->setKeyboardTracking(false);
    connect(SE_Schritt, &QSpinBox::valueChanged, this, [this](int k) {
        // Without a run, or for the step already shown, there is nothing to ask for.
        if (ablauf_ && k != schritt_)
            gehe_(k);
    });
    auto* L_Sprung = new QLabel(Text(Schrittsprung.Text), this);
    L_Sprung->setBuddy(SE_Schritt);
    connect(SE_Tempo, &QSpinBox::valueChanged, this, [this](int tempo) {
        // Milliseconds per step in whole numbers: tempo 3 gives 333, tempo 100 gives 10. The box's
        // range starts at 1, which keeps the divisor from being 0.
        timer_.setInterval(1000 / tempo);
        SE_Tempo->setSuffix(Text(tempo == 1 ? TempoEinheitEins : TempoEinheit));
    });
    timer_.setInterval(1000 / Tempo);
    // The end is tested at each tick and not once at the start, since the limit can change while
    // playing. At the end the tick halts playing instead of asking for a step.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!ablauf_ || schritt_ >= Letzter())
            return Halte();
        Weiter();
    });

    B_VorigerKreis = Knopf("B_VorigerKreis", VorigerKreisknopf, QStyle::SP_ArrowBack);
    B_NaechsterKreis = Knopf("B_NaechsterKreis", NaechsterKreisknopf, QStyle::SP_ArrowForward);
    B_VorigeVerbesserung = Knopf("B_VorigeVerbesserung", VorigeVerbesserungknopf, QStyle::SP_ArrowBack);
    B_NaechsteVerbesserung = Knopf("B_NaechsteVerbesserung", NaechsteVerbesserungknopf, QStyle::SP_ArrowForward);
    // The four jumps search from the step next to the current one, so that a circuit or
    // improvement at the current step does not find itself. At step 0 the backward search gets -1;
    // an empty result goes nowhere.
    connect(B_VorigerKreis, &QToolButton::clicked, this,
            [this] { Springe(ablauf_ ? ablauf_->VorigerKreis(schritt_ - 1) : std::nullopt); });
    connect(B_NaechsterKreis, &QToolButton::clicked, this,
            [this] { Springe(ablauf_ ? ablauf_->NaechsterKreis(schritt_ + 1) : std::nullopt); });
    connect(B_VorigeVerbesserung, &QToolButton::clicked, this,
            [this] { Springe(ablauf_ ? ablauf_->VorigeVerbesserung(schritt_ - 1) : std::nullopt); });
    connect(B_NaechsteVerbesserung, &QToolButton::clicked, this,
            [this] { Springe(ablauf_ ? ablauf_->NaechsteVerbesserung(schritt_ + 1) : std::nullopt); });

    auto* knoepfe = new QHBoxLayout;
    for (QToolButton* b : {B_Anfang, B_Zurueck, B_Abspielen, B_Weiter, B_Ende})
        knoepfe->addWidget(b);
    knoepfe->addStretch(1);

    auto* regler = new QHBoxLayout;
    regler->addWidget(SL_Schritt, 1);
    regler->addWidget(L_Schritt);

    auto* tempo = new QHBoxLayout;
    tempo->addWidget(L_Sprung);
    tempo->addWidget(SE_Schritt);
    tempo->addSpacing(12);
    tempo->addWidget(L_Tempo);
    tempo->addWidget(SE_Tempo);
    tempo->addStretch(1);

    Rundreise = new QWidget(this);
    auto* spruenge = new QGridLayout(Rundreise);
    spruenge->setContentsMargins(0, 0, 0, 0);
    spruenge->addWidget(B_VorigerKreis, 0, 0);
    spruenge->addWidget(B_NaechsterKreis, 0, 1);
    spruenge->addWidget(B_VorigeVerbesserung, 1, 0);
    spruenge->addWidget(B_NaechsteVerbesserung, 1, 1);
    spruenge->setColumnStretch(2, 1);
    for (QToolButton* b : {B_VorigerKreis, B_NaechsterKreis, B_VorigeVerbesserung, B_NaechsteVerbesserung}) {
        b->setParent(Rundreise);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addLayout(knoepfe);
    spalte->addLayout(regler);
    spalte->addLayout(tempo);
    spalte->addWidget(Rundreise);
    Setze(nullptr);
}

// Makes a button that can later lose its text without losing its name: the text is also the
// accessible name, and the help is both tip and description. bild is a QStyle::StandardPixmap
// passed as an int.
QToolButton* TSchrittleiste::Knopf(const char* name, const TBedienwort& wort, int bild)
{
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(Text(wort.Text));
    b->setToolTip(Text(wort.Hilfe));
    // A copy, not a link: whoever changes the text later, as Abspielen and Halte do, must set the
    // accessible name again.
    b->setAccessibleName(b->text());
    b->setAccessibleDescription(b->toolTip());
    b->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(bild)));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(false);
    // Narrower than its name where the panel is narrow: see Beschrifte.
    b->setMinimumWidth(b->iconSize().width() + 12);
    return b;
}

// Adds up what the five buttons need with names and switches all of them together. With names of
// 60 pixels and signs of 16, each needs 60 + 16 + 20 = 96, together 480: at width 480 the names
// show, at 479 only the signs.
void TSchrittleiste::Beschrifte()
{
    const QList<QToolButton*> knoepfe = {B_Anfang, B_Zurueck, B_Abspielen, B_Weiter, B_Ende};
    // Each as wide as its name, its sign and the style's frame; the play
    // button for the longer of its two names.
    int noetig = 0;
    for (const QToolButton* b : knoepfe) {
        const QFontMetrics metrik = b->fontMetrics();
        // Measured for both names, so that starting or stopping does not change the sum and make
        // the row switch its style.
        const int name = b == B_Abspielen ? std::max(metrik.horizontalAdvance(Text(Abspielknopf.Text)),
                                                     metrik.horizontalAdvance(Text(Anhalteknopf)))
                                          : metrik.horizontalAdvance(b->text());
        noetig += name + b->iconSize().width() + 20;
    }
    const Qt::ToolButtonStyle stil = width() >= noetig ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
    for (QToolButton* b : knoepfe)
        b->setToolButtonStyle(stil);
}

void TSchrittleiste::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Beschrifte();
}

void TSchrittleiste::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new font changes the width of the names without any resize, so the choice is made again.
    if (event->type() == QEvent::FontChange)
        Beschrifte();
}

// Without a run it is 0. A limit past the end has no effect: in a run whose last step is 20, limit
// 7 gives 7 and limit 30 gives 20.
TSchrittnummer TSchrittleiste::Letzter() const
{
    const TSchrittnummer letzter = ablauf_ ? ablauf_->Letzter() : 0;
    return grenze_ ? std::min(*grenze_, letzter) : letzter;
}

// Only stores the limit; the forward buttons follow at the next Zeige. Since Setze clears it, a
// limit for a new run must be set after Setze. The slider and the number box keep the range of the
// whole run.
void TSchrittleiste::Grenze(std::optional<TSchrittnummer> grenze)
{
    grenze_ = grenze;
}

// The run is not owned: it must stay alive until Setze gets another one or nullptr. gehe_ is not
// called here, so the owner has to show step 0 itself.
void TSchrittleiste::Setze(const TAblauf* ablauf)
{
    ablauf_ = ablauf;
    grenze_.reset();
    Halte();
    // A drag still waiting belongs to the old run; its step must not be asked of the new one.
    zug_.stop();
    const TSprungziele ziele = ablauf ? Befehlsart(ablauf->Befehl()).Sprungziele : TSprungziele::Keine;
    Rundreise->setVisible(ziele != TSprungziele::Keine);
    B_VorigeVerbesserung->setVisible(ziele == TSprungziele::KreiseUndVerbesserungen);
    B_NaechsteVerbesserung->setVisible(ziele == TSprungziele::KreiseUndVerbesserungen);
    {
        // A smaller range can pull the value down and send valueChanged, which would count as a
        // drag.
        const QSignalBlocker still(SL_Schritt);
        SL_Schritt->setRange(0, ablauf ? Stelle(ablauf->Letzter()) : 0);
    }
    {
        const QSignalBlocker still(SE_Schritt);
        SE_Schritt->setRange(0, ablauf ? Stelle(ablauf->Letzter()) : 0);
    }
    schritt_ = 0;
    Zeige(0);
}

// k is taken as it is, also beyond the limit; only the slider and the box clamp it to their
// ranges.
void TSchrittleiste::Zeige(TSchrittnummer k)
{
    schritt_ = k;
    const bool da = ablauf_ != nullptr;
    const TSchrittnummer letzter = da ? ablauf_->Letzter() : 0;
    {
        const QSignalBlocker still(SL_Schritt);
        SL_Schritt->setValue(Stelle(k));
    }
    {
        const QSignalBlocker still(SE_Schritt);
        SE_Schritt->setValue(Stelle(k));
    }
    // A waiting drag to this very step is settled. One to another step stays: if 9 is waiting and
    // step 8 is shown, 9 is still asked for.
    if (zug_.isActive() && gezogen_ == k)
        zug_.stop();
    // Counts up to the run's own last step, even when a limit holds the forward buttons back
    // earlier.
    L_Schritt->setText(da ? QString::fromStdString(Schrittangabe(k, letzter)) : QString());
    // A run that has only step 0 leaves nothing to play, drag or type.
    for (QWidget* w : std::initializer_list<QWidget*>{SL_Schritt, SE_Schritt, B_Abspielen, SE_Tempo})
        w->setEnabled(da && letzter > 0);
    B_Anfang->setEnabled(da && k > 0);
    B_Zurueck->setEnabled(da && k > 0);
    B_Weiter->setEnabled(da && k < Letzter());
    B_Ende->setEnabled(da && k < Letzter());
    // Searched from the same neighbours as in the click handlers, so a button is enabled just when
    // its jump has a target.
    B_VorigerKreis->setEnabled(da && ablauf_->VorigerKreis(k - 1).has_value());
    B_NaechsterKreis->setEnabled(da && ablauf_->NaechsterKreis(k + 1).has_value());
    B_VorigeVerbesserung->setEnabled(da && ablauf_->VorigeVerbesserung(k - 1).has_value());
    B_NaechsteVerbesserung->setEnabled(da && ablauf_->NaechsteVerbesserung(k + 1).has_value());
}

void TSchrittleiste::Anfang()
{
    if (ablauf_)
        gehe_(0);
}

void TSchrittleiste::Zurueck()
{
    if (ablauf_ && schritt_ > 0)
        gehe_(schritt_ - 1);
}

void TSchrittleiste::Weiter()
{
    if (ablauf_ && schritt_ < Letzter())
        gehe_(schritt_ + 1);
}

void TSchrittleiste::Ende()
{
    if (ablauf_)
        gehe_(Letzter());
}

// A click has already toggled the checkable button, so both ways out set its checked state anew.
// If the last step or the limit is 0 there is nothing to play, and Halte takes the check mark
// back.
void TSchrittleiste::Abspielen()
{
    if (Spielt() || !ablauf_ || Letzter() == 0)
        return Halte();
    timer_.start();
    B_Abspielen->setChecked(true);
    B_Abspielen->setText(Text(Anhalteknopf));
    B_Abspielen->setAccessibleName(B_Abspielen->text());
    B_Abspielen->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
    // The timer runs by now, so Spielt() is already true when gehe_ is called for the first step.
    if (schritt_ >= Letzter())
        gehe_(0);
}

// Harmless when nothing plays: it sets the button back to its resting state each time, which
// Abspielen relies on when it refuses to start.
void TSchrittleiste::Halte()
{
    timer_.stop();
    B_Abspielen->setChecked(false);
    B_Abspielen->setText(Text(Abspielknopf.Text));
    B_Abspielen->setAccessibleName(B_Abspielen->text());
    B_Abspielen->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
}

void TSchrittleiste::Springe(std::optional<TSchrittnummer> ziel)
{
    if (ziel)
        gehe_(*ziel);
}

// Only notes the wish and restarts the timer; gehe_ follows from the event loop with the last
// value noted.
void TSchrittleiste::SchiebereglerBewegt(int wert)
{
    gezogen_ = wert;
    zug_.start();
}
