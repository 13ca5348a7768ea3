#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/bild/Anordnung.h"
#include "graph/bild/Zeichnung.h"
#include "graph/ablauf/Arbeitsstand.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A step run as slides: a title slide with the graph and the command, then
// one slide per chosen step with its picture, its sentence and the working
// state's tables. What a slide holds is made here; the window paints it.

inline constexpr std::size_t MaxFolien = 500;

enum class TFolienart {
    // Every step.
    Alle,
    // The start, the end and each step that changes the working state, as
    // the marks of its cells say.
    Aenderungen,
    // Every k-th step from the start, and the end.
    JederKte,
};

struct TFolienwahl {
    TFolienart Art = TFolienart::Alle;
    std::int32_t Abstand = 2;
    // 16:9, or else A4 landscape.
    bool Breitbild = true;

    friend bool operator==(const TFolienwahl&, const TFolienwahl&) = default;
};

struct TFolienschritte {
    // Ascending, at most MaxFolien.
    std::vector<TSchrittnummer> Schritte;
    // Why there are no more: empty when every chosen step has its slide.
    std::string Kappung;
};

TFolienschritte Folienschritte(const TAblauf& A, const TFolienwahl& wahl);

struct TFolie {
    // "Schritt 3 von 17".
    std::string Titel;
    TZeichnung Bild;
    // The step's sentence; the command and its start on the title slide.
    std::string Satz;
    TArbeitsstand Stand;
};

// The title slide: the bare graph, the command's name and its start.
TFolie Titelfolie(const TAblauf& A, const TAnordnung& orte);
TFolie Folie(const TAblauf& A, const TAnordnung& orte, const TSchritt& S);

// The words of the window's item and its dialog, UTF-8.
inline constexpr const char* Folienbefehl = "&Ablauf als PDF...";
inline constexpr const char* Foliendialogtitel = "Ablauf als PDF";
inline constexpr const char* AlleSchrittewort = "&jeder Schritt";
inline constexpr const char* Aenderungswort = "nur Schritte, die den &Arbeitsstand ändern";
inline constexpr const char* JederKtewort = "jeder &k-te Schritt:";
inline constexpr const char* Breitbildwort = "16:9";
inline constexpr const char* A4wort = "A4 quer";
inline constexpr const char* Formatwort = "&Format:";
inline constexpr const char* Foliendatei = "ablauf.pdf";
inline constexpr const char* KeinAblauf =
    "Es wird kein Ablauf gezeigt: Erst „Schritt für Schritt“ einen Befehl wählen, dann seinen Ablauf als PDF "
    "schreiben.";
std::string FolienGespeichert(std::size_t folien, const std::string& datei);
