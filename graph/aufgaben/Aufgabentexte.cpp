/*
 * Puts together the German sentences that carry counts, file names or node names; Anzahl is given
 * the singular and plural forms.
 */
#include "graph/aufgaben/Aufgabentexte.h"

#include "graph/modell/Grundtexte.h"

std::string BlattGespeichert(std::size_t aufgaben, const std::string& datei)
{
    return "Arbeitsblatt mit " + Anzahl(static_cast<std::int64_t>(aufgaben), "Aufgabe", "Aufgaben") +
           " und Lösungen gespeichert: " + datei;
}

std::string BlattGedruckt(std::size_t aufgaben)
{
    return "Arbeitsblatt mit " + Anzahl(static_cast<std::int64_t>(aufgaben), "Aufgabe", "Aufgaben") +
           " und Lösungen an den Drucker gegeben.";
}

// The flag changes only the noun for the edge count. The singular and plural of "Knoten" are the
// same word, so it is passed twice.
std::string Aufgabenvorschau(const std::string& frage, std::int32_t knoten, std::int32_t kanten, bool pfeile)
{
    return frage + "\n(" + Anzahl(knoten, "Knoten", "Knoten") + ", " +
           (pfeile ? Anzahl(kanten, "Pfeil", "Pfeile") : Anzahl(kanten, "Kante", "Kanten")) + ")";
}

// The task's start appears twice: as the difference and as the setting to choose.
std::string Startabweichung(const std::string& lauf, const std::string& aufgabe)
{
    return "Dieser Ablauf beginnt bei " + lauf + ", die Aufgabe fragt von " + aufgabe +
           " aus: „Start“ auf " + aufgabe + " stellen, um die Aufgabe zu lösen.";
}
