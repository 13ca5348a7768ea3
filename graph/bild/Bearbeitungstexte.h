#pragma once

// The words of editing the graph in the drawing window and of its one
// history, UTF-8.

inline constexpr const char* Rueckgaengigbefehl = "&Rückgängig";
inline constexpr const char* Wiederholbefehl = "&Wiederholen";
inline constexpr const char* NeuerKnotenbefehl = "Neuer &Knoten";
inline constexpr const char* NeueKantebefehl = "Neue K&ante";
inline constexpr const char* Umbenennbefehl = "&Umbenennen oder Gewicht ändern";
inline constexpr const char* Entfernbefehl = "&Entfernen";
inline constexpr const char* Umkehrbefehl = "&Richtung umkehren";
// The switch of the graph's kind: the drawing's item and the main window's
// box below the edge list, with what it means.
inline constexpr const char* Gerichtetbefehl = "&Gerichtet";
inline constexpr const char* Gerichtetschalter = "&gerichtet";
inline constexpr const char* Gerichtethilfe =
    "Mit Haken ist jede Zeile wie AB,3 ein Pfeil von A nach B, ohne Haken eine Kante in beide Richtungen.\n"
    "Das Umschalten ändert keine Zeile; Strg+Z schaltet zurück.";
// The matrix grid's row and column, for its tooltip and its name.
inline constexpr const char* Matrixrichtung = "Zeile: von, Spalte: nach";
inline constexpr const char* Matrixname = "Adjazenzmatrix (Zeile: von, Spalte: nach)";

// The picture's tooltip: what the mouse and the keys do there.
inline constexpr const char* Bearbeitungshilfe =
    "Doppelklick ins Leere: neuer Knoten (Einfg)\n"
    "Doppelklick auf einen Knoten: umbenennen (F10), auf einen Platzhalter: als Knoten anlegen (Einfg)\n"
    "Doppelklick auf ein Gewicht: ändern (F10)\n"
    "Ziehen mit der rechten Maustaste oder mit Umschalt: neue Kante (Umschalt+Einfg)\n"
    "Klick oder Tab: Knoten oder Kante wählen, Entf: entfernen\n"
    "Strg+R: gewählten Pfeil umkehren (im gerichteten Graphen)\n"
    "Strg+Z: rückgängig, Strg+Y: wiederholen";

// Inside a picture without edges, faint, on the screen only: how to draw.
inline constexpr const char* Gestenhinweis[] = {
    "Doppelklick ins Leere: neuer Knoten",
    "Ziehen mit der rechten Maustaste oder mit Umschalt, von Knoten zu Knoten: neue Kante",
};

// The keyboard's way to a new edge, after Umschalt+Einfg on a node.
inline constexpr const char* KantenzielWaehlen =
    "Neue Kante: das andere Ende mit Tab wählen, Eingabe legt sie an, Esc bricht ab.";
inline constexpr const char* UmkehrBrauchtKante = "Zum Umkehren zuerst eine Kante wählen (Klick oder Tab).";
inline constexpr const char* KanteBrauchtKnoten = "Für eine neue Kante zuerst einen Knoten wählen (Klick oder Tab).";
inline constexpr const char* PlatzhalterOhneZeile =
    "Ein Platzhalter steht für einen Namen, den nur Kanten nennen: Einfg oder ein Doppelklick legt ihn als Knoten an.";
