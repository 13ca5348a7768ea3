#pragma once

#include "graph/bild/Zeichnungstexte.h"

#include <QLabel>

#include <string>
#include <vector>

// The status line under the picture: a message of the window, then the
// findings of the lines that did not read as they look, each cut to one
// line of the window's width; all of them, uncut, in its tooltip. It keeps
// the height of its lines, so the picture keeps its size as findings come
// and go. When they are more, "und 2 weitere" is a link that opens the
// strip to the whole list, as far as half the window allows, and a link
// at its end closes it again.
class TBefundzeile : public QLabel {
public:
    explicit TBefundzeile(QWidget* parent);

    // A message (none if empty) takes two lines where it needs them, the
    // findings the rest.
    void Setze(const std::string& meldung, bool fehler, const std::vector<TBefund>& befunde);
    // The font changed with the window's zoom: the height and the cut follow.
    void Schriftgeaendert();

    // Findings shown in the line; the rest in its tooltip.
    static constexpr std::size_t SichtbareBefunde = 3;

    bool Offen() const { return offen_; }
    // Opens the strip to every line, or closes it to SichtbareBefunde.
    void Oeffne(bool offen);

private:
    void FesteHoehe();
    void Zeige();
    int Breite() const;
    // The lines the strip shows now, and whether its last one is a link.
    std::vector<TStatuszeile> Gezeigt(bool& verweis) const;

    std::vector<TStatuszeile> zeilen_;
    std::vector<TStatuszeile> alle_;
    bool offen_ = false;
};
