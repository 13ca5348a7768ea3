#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/ueben/Uebung.h"

#include <QPointer>
#include <QTableWidget>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStyledItemDelegate;
class TArbeitsstandansicht;
class TZeichenflaeche;

// Practising in the step panel: the switch "Üben", and while it is on the
// question before each step, the answer field, what the answer got, the
// score and the steps got wrong. The pupil answers by clicking a node or an
// edge in the picture, by typing names there or in the field, in the open
// cells of the panel's first table, or by a button; the practice itself
// (graph/ueben/Uebung.h) checks and words everything.
class TUebungsfeld : public QWidget {
    Q_OBJECT

public:
    // gehe shows a step of the run.
    using Gehen = std::function<void(TSchrittnummer)>;

    TUebungsfeld(Gehen gehe, TArbeitsstandansicht& tafeln, QWidget* parent);
    ~TUebungsfeld() override;

    // The picture whose clicks and typed names answer while practising.
    void Bild(TZeichenflaeche* bild);

    // Whether the switch is on.
    bool Uebt() const;
    void Schalte(bool an);
    // The run to practise on; nullptr for none. A new run starts over.
    void Setze(std::shared_ptr<const TAblauf> ablauf);
    // The furthest step the pupil may go to: the open question's.
    std::optional<TSchrittnummer> Grenze() const;
    // Step k is shown: the open cells of a question in the table are ready
    // for typing once its step is.
    void Gezeigt(TSchrittnummer k);

    const TUebung* Uebung() const { return uebung_ ? &*uebung_ : nullptr; }
    // The run whose steps are to be shown: the practice's, which follows
    // the pupil's valid choices, or else the one set.
    std::shared_ptr<const TAblauf> Geuebt() const { return uebung_ ? uebung_->Ablauf() : ablauf_; }

signals:
    // The switch changed.
    void Geschaltet(bool an);
    // Geuebt() is another run now; the step it is to show follows.
    void Gefolgt();

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void RueckmeldungInSicht();
    // Scrolls the panel to show teil.
    void InSicht(QWidget* teil);
    void Beginne();
    // After the practice may have taken another run: says so.
    void Folgt();
    void Folge(TAntwortfolge folge);
    // The texts and the controls for the state of the practice.
    void Zeige();
    // The typed answer, confirmed.
    void Getippt();
    void Klick(QPointF ort);
    bool Taste(QKeyEvent& taste);
    void Pruefe();
    void Waehle(int wahl);
    // The cells of the open question, opened or closed for typing.
    void Zellen(bool offen);
    void NaechsteZelle(bool vorwaerts);
    QTableWidget* Tabelle() const;

    Gehen gehe_;
    TArbeitsstandansicht& tafeln_;
    QPointer<TZeichenflaeche> bild_;
    std::shared_ptr<const TAblauf> ablauf_;
    std::optional<TUebung> uebung_;
    // The run Geuebt() gave when last asked; the view shows its steps.
    std::shared_ptr<const TAblauf> gezeigt_;
    // The table whose cells are open, and the question they are open for.
    QPointer<QTableWidget> offen_;
    int offenSpalte_ = 0;
    const TFrage* offenFuer_ = nullptr;
    QStyledItemDelegate* zellenfeld_ = nullptr;
    // The open cells' rows with their text and colour before they opened.
    std::vector<std::pair<int, std::pair<QString, QBrush>>> zellen_;

    QCheckBox* CB_Ueben;
    QWidget* P_Uebung;
    QCheckBox* CB_JedeReihenfolge;
    QLabel* L_Frage;
    QLabel* L_Anleitung;
    QWidget* P_Antwort;
    QLabel* L_Antwort;
    QLineEdit* E_Antwort;
    QLabel* L_Laenge;
    QLineEdit* E_Laenge;
    QPushButton* B_Pruefen;
    QPushButton* B_Nehmen;
    QPushButton* B_Verwerfen;
    QLabel* L_Rueckmeldung;
    // Feedback stands that the panel's scrolling keeps in view, also as the
    // layout grows it.
    bool neueRueckmeldung_ = false;
    QLabel* L_Stand;
    QLabel* L_Falsche;
    QPushButton* B_NochEinmal;
};
