#pragma once

#include "graph/dokument/Verlauf.h"
#include "ui/gemeinsam/Tastenpunkt.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QPlainTextEdit;
class QWidget;
class TListenquelle;
class TZeichnungsmodell;

// The one history of the graph, bound to the two memos and the places:
// typing becomes a step once it pauses as long as the drawing waits, every
// other change becomes a step when it is made. The memos' own undo is off,
// so there is exactly one history.
class TGraphverlauf : public QObject {
    Q_OBJECT

public:
    // listen reads the memos; zeige shows a state that undo, redo or an
    // edit brought, at once; pause is how long typing pauses before it is a
    // step, in ms.
    TGraphverlauf(QPlainTextEdit& knoten, QPlainTextEdit& kanten, TListenquelle& listen, TZeichnungsmodell& modell,
                  int pause, std::function<void()> zeige);
    ~TGraphverlauf() override;

    // The graph as it stands now, typing not yet taken in included.
    TGraphstand Stand() const;

    // Takes what changed since the last step as one step: typing, or a
    // change made by a command.
    void Merke();
    void Zurueck();
    void Vor();

    // Makes an edit of the lists in the memos, line by line, puts the nodes
    // where orte says, and takes it as one step.
    void Wende(const TBearbeitung& bearbeitung, const TAnordnung& orte);

    // The graph becomes directed or undirected, its lines as they are, as
    // one step; Ctrl+Z brings the other kind back.
    void SetzeGerichtet(bool gerichtet);
    bool Gerichtet() const;

    // The graph as it stands now was saved or opened.
    void Gesichert();
    bool Geaendert() const;
    // Typing has not yet been taken in as a step.
    bool Tippt() const { return tippen_.isActive(); }

    // "Rückgängig" and "Wiederholen" for a window, with their keys there:
    // in its menu when one is given, else as keys alone.
    std::pair<QAction*, QAction*> Befehle(QWidget& fenster, QMenu* menue = nullptr);
    // Those two with their keys, for a list of the keys.
    static QList<TTastenpunkt> Tasten();

signals:
    // The steps there are to go to changed.
    void Gewechselt();
    // Undo or redo brought another state.
    void Gezeigt();
    // The graph's kind changed, by whatever hand: what shows it follows.
    void ArtGewechselt(bool gerichtet);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Zeige(const TGraphstand& stand);
    void Bereite(QPlainTextEdit& memo);
    void Kontextmenue(QPlainTextEdit& memo, const QPoint& ort);
    void Stelle();

    QPlainTextEdit& knoten_;
    QPlainTextEdit& kanten_;
    TListenquelle& listen_;
    TZeichnungsmodell& modell_;
    std::function<void()> zeige_;
    TVerlauf verlauf_;
    QTimer tippen_;
    // Set while the memos change by the history's own hand.
    bool wendet_ = false;
    std::vector<QAction*> zurueck_;
    std::vector<QAction*> vor_;
};
