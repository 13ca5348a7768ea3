#pragma once

// The words of the panel that goes through a run step by step, UTF-8.

// A control: what it shows and what its tip explains.
struct TBedienwort {
    const char* Text;
    const char* Hilfe;
};

inline constexpr TBedienwort SchrittFuerSchritt{"Schritt für Schritt", "Einen Algorithmus Schritt für Schritt durchgehen"};

inline constexpr TBedienwort Algorithmuswahl{"&Algorithmus:", "Der Algorithmus, dessen Ablauf die Zeichnung zeigt"};
inline constexpr const char* KeinAlgorithmus = "bitte wählen";
inline constexpr TBedienwort Startwahl{"&Start:", "Der Knoten, von dem Dijkstra ausgeht"};

inline constexpr TBedienwort Anfangsknopf{"Anfang", "Zum ersten Schritt (Pos1)"};
inline constexpr TBedienwort Zurueckknopf{"Zurück", "Einen Schritt zurück (Pfeil links)"};
inline constexpr TBedienwort Abspielknopf{"Abspielen", "Die Schritte nacheinander zeigen oder anhalten (Leertaste)"};
inline constexpr const char* Anhalteknopf = "Anhalten";
inline constexpr TBedienwort Weiterknopf{"Weiter", "Einen Schritt weiter (Pfeil rechts)"};
inline constexpr TBedienwort Endeknopf{"Ende", "Zum letzten Schritt (Ende)"};

inline constexpr TBedienwort Schrittregler{"Schritt", "Zu einem beliebigen Schritt des Ablaufs"};
inline constexpr TBedienwort Schrittsprung{"&Gehe zu:", "Die Nummer des Schritts, der gezeigt werden soll"};
inline constexpr TBedienwort Tempowahl{"&Tempo:", "Wie viele Schritte das Abspielen je Sekunde zeigt"};
inline constexpr const char* TempoEinheit = " Schritte/s";
inline constexpr const char* TempoEinheitEins = " Schritt/s";

inline constexpr TBedienwort VorigerKreisknopf{"voriger Kreis", "Zum Schritt davor, an dem sich ein Weg zum Kreis schloss"};
inline constexpr TBedienwort NaechsterKreisknopf{"nächster Kreis",
                                                 "Zum nächsten Schritt, an dem sich ein Weg zum Kreis schließt"};
inline constexpr TBedienwort VorigeVerbesserungknopf{"vorige Verbesserung", "Zur kürzeren Rundreise davor"};
inline constexpr TBedienwort NaechsteVerbesserungknopf{"nächste Verbesserung", "Zur nächsten kürzeren Rundreise"};

// Describes the label with the step's sentence, which is its text.
inline constexpr const char* Schrittextname = "Was der Schritt tut";
// Tells a screen reader which line of the pseudocode the step is at.
inline constexpr const char* AktuelleZeile = "aktuelle Zeile";
inline constexpr const char* Pseudocodetitel = "Pseudocode";

// Before the first choice, and once the run no longer belongs to the lists.
inline constexpr const char* AblaufWaehlen =
    "Einen Algorithmus wählen, um seinen Ablauf Schritt für Schritt zu sehen.";
inline constexpr const char* AblaufVerworfen =
    "Die Listen haben sich geändert, der Ablauf ist verworfen. Zum neuen Ablauf den Algorithmus wählen.";
