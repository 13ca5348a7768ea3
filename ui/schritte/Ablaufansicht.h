#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/bild/Hervorhebung.h"
#include "graph/befehle/Schrittpuffer.h"

#include <QKeySequence>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QComboBox;
class QLabel;
class TArbeitsstandansicht;
class TPseudocodeansicht;
class TSchrittleiste;
class TUebungsfeld;
class TZeichenflaeche;
class TZeichnungsmodell;

// The panel beside the drawing that goes through a run step by step: the
// algorithm and its start, the controls, what the step did, the pseudocode
// at the step's line, and the working state as tables (Tafeln(), which the
// window lays out below the picture and the panel, for the room they need).
// The run lives in the drawing's state, so it is dropped with the result
// when the lists change.
class TAblaufansicht : public QWidget {
    Q_OBJECT

public:
    // Runs a step of the window's own (its Sicher).
    using Sicher = std::function<void(const std::function<void()>&)>;
    // The lists' graph as it stands now.
    using Graphlesen = std::function<TGraph()>;
    // The step shown changed: the drawing shows Hervorhebung().
    using Zeichnen = std::function<void()>;

    TAblaufansicht(TZeichnungsmodell& modell, Graphlesen lies, Zeichnen zeichne, Sicher sicher, QWidget* parent);
    ~TAblaufansicht() override;

    // The keys Left, Right, Home, End and Space step while w or a widget in
    // it has the focus; the first such w takes the focus when a run is loaded.
    void Tasten(QWidget* w);
    // Those keys, for a list of them that needs no panel.
    static QList<QKeySequence> Schrittfolgen();

    // The window read the lists as G: the start choices follow its nodes, a
    // run that the state no longer holds is dropped, and the run of a result
    // that has one is loaded at its last step.
    void Folge(const TGraph& G);
    // The state no longer holds the run shown: the panel empties.
    void Pruefe();
    // Drops the run; the drawing shows the result again.
    void Schliesse();

    // What the drawing shows of the step; nullptr without a run.
    const THervorhebung* Hervorhebung() const { return hervorhebung_ ? &*hervorhebung_ : nullptr; }
    // The table of the working state that has the keyboard's focus; null when none has.
    const TTafel* FokussierteTafel() const;

    void Gehe(TSchrittnummer k);
    // Runs the command step by step, as its choice in the box does.
    void WaehleBefehl(TBefehl befehl);
    // The same from a start of its own (by node number), as a task gives it.
    void WaehleBefehl(TBefehl befehl, std::int32_t start);

    TArbeitsstandansicht* Tafeln() const { return tafeln_; }
    // For a projector only the controls and the step's sentence: the
    // choices, the pseudocode and practising go until it ends.
    void Praesentation(bool an);

    // Practising: the pupil says what the next step does before it is shown
    // (ui/Uebungsfeld.h); clicks and typed names in bild answer.
    void Bild(TZeichenflaeche* bild);
    bool Uebt() const;
    void Uebe(bool an);
    TUebungsfeld* Uebungsfeld() const { return uebung_; }

    // The algorithm whose run is shown, for its page in the handbook.
    // The run shown, for its slides; null without one.
    std::shared_ptr<const TAblauf> GezeigterAblauf() const { return puffer_ ? puffer_->Ablauf() : nullptr; }
    std::optional<TBefehl> GezeigterBefehl() const
    {
        return puffer_ ? std::optional(puffer_->Ablauf()->Befehl()) : std::nullopt;
    }

signals:
    // A run was loaded: its tables may want other room.
    void Geladen();
    // Practising was switched on or off.
    void UebenGeschaltet(bool an);

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;


private:
    void Waehle(int index);
    void WaehleStart(int index);
    void Lade(std::shared_ptr<const TAblauf> ablauf, TSchrittnummer k);
    void Verwirf();
    void FuelleStart(const TGraph& G);
    // A task's start becomes the start once, when the task comes; a run
    // from another start says so.
    void Aufgabenstart();
    void Startabweichung();

    TZeichnungsmodell& modell_;
    Graphlesen lies_;
    Zeichnen zeichne_;
    Sicher sicher_;
    std::optional<TSchrittpuffer> puffer_;
    std::optional<THervorhebung> hervorhebung_;
    QWidget* fokus_ = nullptr;
    // The algorithm was chosen by a key in the closed box, which keeps the
    // focus for the next key.
    bool perTaste_ = false;
    // The task whose start the box took: its question and start.
    std::pair<std::string, std::int32_t> aufgabe_;

    QWidget* wahl_;
    QWidget* ansichten_;
    QComboBox* CB_Algorithmus;
    QComboBox* CB_Start;
    TSchrittleiste* leiste_;
    QLabel* L_Startabweichung;
    QLabel* L_Schrittext;
    TPseudocodeansicht* code_;
    TArbeitsstandansicht* tafeln_;
    TUebungsfeld* uebung_;
};
