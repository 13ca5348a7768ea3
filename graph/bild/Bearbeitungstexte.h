#pragma once

// The words of editing the graph in the drawing window and of its one
// history, UTF-8.

inline constexpr const char* Rueckgaengigbefehl = "&Rückgängig";
inline constexpr const char* Wiederholbefehl = "&Wiederholen";
inline constexpr const char* NeuerKnotenbefehl = "Neuer &Knoten";
inline constexpr const char* NeueKantebefehl = "Neue K&ante";
inline constexpr const char* Umbenennbefehl = "&Umbenennen oder Gewicht ändern";
inline constexpr const char* Entfernbefehl = "&Entfernen";

// The picture's tooltip: what the mouse and the keys do there.
inline constexpr const char* Bearbeitungshilfe =
    "Doppelklick ins Leere: neuer Knoten (Einfg)\n"
    "Doppelklick auf einen Knoten: umbenennen (F2), auf einen Platzhalter: als Knoten anlegen (Einfg)\n"
    "Doppelklick auf ein Gewicht: ändern (F2)\n"
    "Ziehen mit der rechten Maustaste oder mit Umschalt: neue Kante (Umschalt+Einfg)\n"
    "Klick oder Tab: Knoten oder Kante wählen, Entf: entfernen\n"
    "Strg+Z: rückgängig, Strg+Y: wiederholen";

// Inside a picture without edges, faint, on the screen only: how to draw.
inline constexpr const char* Gestenhinweis[] = {
    "Doppelklick ins Leere: neuer Knoten",
    "Ziehen mit der rechten Maustaste oder mit Umschalt, von Knoten zu Knoten: neue Kante",
};

// The keyboard's way to a new edge, after Umschalt+Einfg on a node.
inline constexpr const char* KantenzielWaehlen =
    "Neue Kante: das andere Ende mit Tab wählen, Eingabe legt sie an, Esc bricht ab.";
inline constexpr const char* KanteBrauchtKnoten = "Für eine neue Kante zuerst einen Knoten wählen (Klick oder Tab).";
inline constexpr const char* PlatzhalterOhneZeile =
    "Ein Platzhalter steht für einen Namen, den nur Kanten nennen: Einfg oder ein Doppelklick legt ihn als Knoten an.";
