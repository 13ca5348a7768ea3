#pragma once

#include "graph/bild/Anordnung.h"
#include "graph/bild/Bildauswahl.h"
#include "graph/modell/Listenbearbeitung.h"
#include "ui/gemeinsam/Tastenpunkt.h"

#include <QObject>
#include <QPointF>

#include <cstdint>
#include <optional>

class QAction;
class QLineEdit;
class QPainter;
class TGraphverlauf;
class TZeichenflaeche;
class TZeichnungsfenster;

// The picture as an editor of the two lists: what the mouse and the keys do
// there becomes lines in the lists (graph/modell/Listenbearbeitung.h), one
// step of the history each.
//
// Mouse: a double click in the empty makes a node there, on a node renames
// it, on a placeholder makes it a node, on a weight or a line edits the
// weight; a drag with the right button or with Shift from a node to a node
// makes an edge (its weight opens for typing), and so does a node dragged
// onto another, which goes back where it was; a click chooses a node or an
// edge. Esc also clears an error line. Keys, with the picture focused: Tab and Shift+Tab go through the
// nodes and the edges, Einfg makes a node, Shift+Einfg an edge from the
// chosen node (Tab to its other end, Enter), F2 renames or edits the
// weight, Entf removes, Ctrl+R turns the chosen arc of a directed graph
// round. No letter keys: in the picture, letters name nodes.
//
// It belongs to the window it edits in.
class TBildbearbeitung : public QObject {
    Q_OBJECT

public:
    TBildbearbeitung(TZeichnungsfenster& fenster, TGraphverlauf& verlauf);
    ~TBildbearbeitung() override;

    // The items it puts at the head of the window's Bearbeiten menu, with
    // their keys, for TZeichnungsfenster::Tasten.
    static QList<TTastenpunkt> Tasten();

    TAuswahl Auswahl() const;
    // The field in which a name or a weight is typed, while it is open.
    QLineEdit* Eingabe() const;

    void NeuerKnoten();
    void NeueKante();
    void Aendere();
    void Entferne();
    // The chosen arc turns round; in a directed graph only.
    void KehreUm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TEingabe { Name, Gewicht };

    bool Maus(QEvent* event);
    bool Taste(QEvent* event);
    bool Feldtaste(QEvent* event);
    void Doppelklick(QPointF ort);

    // Typing not yet taken in is taken in, and the picture shows it.
    void Bereite();
    const TZeichnung& Bild() const;
    TListen Listen() const;
    std::int32_t Knotenzeile(std::int32_t knoten) const;
    std::int32_t Kantenzeile(std::int32_t linie) const;
    bool Platzhalter(std::int32_t knoten) const;

    // Makes the edit, or says why it is refused; true when it was made.
    bool Wende(const TBearbeitung& bearbeitung, std::optional<TPunkt> ort = std::nullopt);
    void NeuerKnotenBei(std::optional<TPunkt> ort);
    void Kante(std::int32_t von, std::int32_t nach);
    void Waehle(TAuswahl auswahl);
    void WaehleKnotenDerZeile(std::int32_t zeile);
    // The drawn line of an edge line; false where the picture draws none.
    bool WaehleKanteDerZeile(std::int32_t zeile);

    void OeffneEingabe(TEingabe art, std::int32_t zeile);
    // The typed text as an edit; true when the field may close.
    bool Uebernimm();
    void SchliesseEingabe();

    void Male(QPainter& painter) const;
    void MaleHinweis(QPainter& painter) const;
    // A dragged node let go on another: an edge between them instead.
    bool Abgelegt(std::int32_t knoten, std::int32_t auf);
    void Stelle();

    TZeichnungsfenster& fenster_;
    TZeichenflaeche& flaeche_;
    TGraphverlauf& verlauf_;
    TAuswahl auswahl_;
    // The node a new edge starts from, by drag or by keys; 0 for none.
    std::int32_t kantenanfang_ = 0;
    bool perTaste_ = false;
    // While dragging: where the mouse is, and whether it left the start node.
    QPointF zieht_;
    bool verlassen_ = false;
    // Where the nodes stood when the picture began to drag one.
    TAnordnung vorZiehen_;

    // Practising: the picture answers and edits nothing (the window's
    // Uebungsmodus), kept here as the window's parts go before it does.
    bool uebt_ = false;

    QLineEdit* feld_ = nullptr;
    TEingabe eingabe_ = TEingabe::Name;
    std::int32_t eingabezeile_ = 0;
    bool schliesst_ = false;

    QAction* neuerKnoten_ = nullptr;
    QAction* neueKante_ = nullptr;
    QAction* aendere_ = nullptr;
    QAction* entferne_ = nullptr;
    QAction* umkehren_ = nullptr;
    QAction* gerichtet_ = nullptr;
};
