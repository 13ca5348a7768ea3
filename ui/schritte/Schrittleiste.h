#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

struct TBedienwort;
class QLabel;
class QSlider;
class QSpinBox;
class QToolButton;

// The controls that go through a run: first, back, play, forward, last, the
// slider over all steps and a box for the step's number, the speed of playing, and for the round trips the
// jumps from circuit to circuit and from improvement to improvement.
class TSchrittleiste : public QWidget {
    Q_OBJECT

public:
    // gehe is told the step to show.
    using Gehen = std::function<void(TSchrittnummer)>;

    explicit TSchrittleiste(Gehen gehe, QWidget* parent = nullptr);

    // The run to go through; nullptr for none, which stops playing.
    void Setze(const TAblauf* ablauf);
    // Step k is shown now.
    void Zeige(TSchrittnummer k);
    // The furthest step forward, playing and the keys go; none: the last.
    void Grenze(std::optional<TSchrittnummer> grenze);

    void Anfang();
    void Zurueck();
    void Weiter();
    void Ende();
    // Starts or stops playing; from the last step it starts at the first.
    void Abspielen();
    bool Spielt() const { return timer_.isActive(); }

    // Steps per second while playing.
    static constexpr int Tempo = 2;
    static constexpr int HoechstesTempo = 100;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QToolButton* Knopf(const char* name, const TBedienwort& wort, int bild);
    // The buttons name themselves where the width has room, else show their
    // signs alone; their names stay in their tips and for screen readers.
    void Beschrifte();
    void Springe(std::optional<TSchrittnummer> ziel);
    void Halte();
    void SchiebereglerBewegt(int wert);

    Gehen gehe_;
    // The last step, or the limit when there is one.
    TSchrittnummer Letzter() const;

    const TAblauf* ablauf_ = nullptr;
    TSchrittnummer schritt_ = 0;
    std::optional<TSchrittnummer> grenze_;
    QTimer timer_;
    // Dragging the slider asks for many steps; only the latest is shown.
    QTimer zug_;
    TSchrittnummer gezogen_ = 0;

    QToolButton* B_Anfang;
    QToolButton* B_Zurueck;
    QToolButton* B_Abspielen;
    QToolButton* B_Weiter;
    QToolButton* B_Ende;
    QSlider* SL_Schritt;
    QLabel* L_Schritt;
    QSpinBox* SE_Schritt;
    QSpinBox* SE_Tempo;
    QWidget* Rundreise;
    QToolButton* B_VorigerKreis;
    QToolButton* B_NaechsterKreis;
    QToolButton* B_VorigeVerbesserung;
    QToolButton* B_NaechsteVerbesserung;
};
