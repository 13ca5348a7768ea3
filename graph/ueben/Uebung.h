#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/ueben/Eingabe.h"
#include "graph/ueben/Frage.h"
#include "graph/ueben/Fragehilfen.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The questions of a run, in the order of its steps; none for a command
// without a step run. Every expected answer is read from the run's steps.
std::vector<TFrage> Fragen(const TAblauf& A);

// The answer the question expects, as clicks give it.
TAntwort RichtigeAntwort(const TFrage& F);

// What an answer did.
enum class TAntwortfolge {
    // Not complete yet: the first end of an edge, a round trip before Enter.
    Offen,
    // Not an answer: the feedback says why; the try is not used up.
    Unlesbar,
    Richtig,
    // Wrong at the first try: the feedback says why, the pupil tries again.
    NochEinmal,
    // Wrong at the last try: the feedback gives the answer.
    Aufgeloest,
};

// Practising on a run: before each step that is a question, the pupil says
// what it does and is told at once whether it is right, and why not. Two
// tries each, then the answer; a choice of two takes one. The score counts
// the questions right at the first try and those right at the second apart.
class TUebung {
public:
    explicit TUebung(std::shared_ptr<const TAblauf> ablauf);

    // The run practised on: the one given, or once an answer took another
    // valid step, that run with the pupil's choices so far.
    const std::shared_ptr<const TAblauf>& Ablauf() const { return ablauf_; }

    // Whether any valid next step counts, not only the program's: for the
    // searches any unvisited neighbour, for Dijkstra any node at the least
    // distance. Switching starts over; a command without such choices
    // (JedeReihenfolgeUebbar false) is practised as without the mode.
    bool JedeReihenfolge() const { return jede_; }
    void JedeReihenfolge(bool an);
    const std::vector<TFrage>& Fragen() const { return fragen_; }
    // The open question; nullptr once all are answered.
    const TFrage* Frage() const { return nummer_ < fragen_.size() ? &fragen_[nummer_] : nullptr; }
    std::size_t Nummer() const { return nummer_; }
    bool Fertig() const { return nummer_ >= fragen_.size(); }
    // The step to show: the open question's, and at the end the run's last.
    // The pupil may look back but not beyond it.
    TSchrittnummer Schritt() const;
    // 1, or 2 after a wrong answer.
    int Versuch() const { return versuch_; }

    TAntwortfolge Antworte(const TAntwort& a);
    // Names typed into the answer field (Eingabe.h).
    TAntwortfolge Tippe(std::string_view text, bool abgeschickt, std::string_view laenge = {});
    // The open cells' texts, by node.
    TAntwortfolge Trage(const std::vector<std::pair<std::int32_t, std::string>>& zellen);
    // Starts over on the run given, the count at 0.
    void NochEinmal();

    // UTF-8: "Frage 3 von 9: …", or what the end says.
    std::string Fragetext() const;
    // How the open question is answered; empty at the end.
    std::string Anleitung() const;
    // What the last answer got, empty before the first.
    const std::string& Rueckmeldung() const { return rueckmeldung_; }
    TAntwortfolge LetzteFolge() const { return folge_; }
    // "3 von 4 Fragen beim ersten Versuch richtig, 1 beim zweiten"; empty
    // before the first answer.
    std::string Stand() const;
    // Right at the first try, and at the second.
    std::size_t Richtige() const;
    std::size_t Zweite() const;
    // One line per question not right at the first try, by its number as asked.
    std::vector<std::string> Falsche() const;

private:
    enum class TErgebnis { Offen, Richtig, Zweiter, Aufgeloest };

    bool Stimmt(const TFrage& F, const TAntwort& a) const;
    std::string Hinweis(const TFrage& F, const TAntwort& a) const;
    // What a step did, for the feedback.
    std::string Erklaerung(const TFrage& F, bool alle) const;
    std::string Gesagt(const TFrage& F, const TAntwort& a) const;
    std::string Loesung(const TFrage& F) const;
    // Another node than the program's that is a valid answer, in the mode
    // of any valid order; 0 when there is none.
    std::int32_t Andere(const TFrage& F, const TAntwort& a) const;
    // Takes node x at the open question: the run replayed with it.
    void Folge(const TFrage& F, std::int32_t x);
    void Weiter(TErgebnis ergebnis);

    // The run given keeps the graph that graph_ points into.
    std::shared_ptr<const TAblauf> gegeben_;
    std::shared_ptr<const TAblauf> ablauf_;
    bool jede_ = false;
    TUebungsgraph graph_;
    std::vector<TFrage> fragen_;
    std::vector<TErgebnis> ergebnisse_;
    std::vector<std::string> gesagt_;
    std::size_t nummer_ = 0;
    int versuch_ = 1;
    std::string rueckmeldung_;
    TAntwortfolge folge_ = TAntwortfolge::Offen;
};
