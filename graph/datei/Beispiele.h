#pragma once

#include <string>

// The ready graphs of "Datei" > "Beispiele": plain graph files with the
// places of their nodes, installed with the program in share/graphen/beispiele.

struct TBeispiel {
    // The menu's words.
    const char* Name;
    // The file's name in the folder of the examples.
    const char* Datei;
    // The submenu it stands in, null for the menu itself.
    const char* Gruppe;
    // What the one-letter names stand for, for the item's tooltip and the
    // drawing's status line; null where they stand for nothing. A name and
    // its meaning are joined by a no-break space, so no line parts them.
    const char* Legende;
};

inline constexpr const char* Zufallsbefehl = "Zu&fallsgraph...";
inline constexpr const char* VollstaendigeGraphen = "&Vollständige Graphen";
// The examples whose files say they are directed (graph/datei/Ortsblock.h).
inline constexpr const char* GerichteteGraphen = "&Gerichtete Graphen";

// The road distances of the map are the usual motorway routes between the
// city centres, in km, rounded to 5 km where not known closer; the places
// follow longitude and latitude.
inline constexpr TBeispiel Beispiele[] = {
    {"&Haus vom Nikolaus", "haus-vom-nikolaus.txt", nullptr, nullptr},
    {"Königsberger &Brücken", "koenigsberger-bruecken.txt", nullptr,
     "N\u00A0Nordufer, S\u00A0Südufer, K\u00A0Kneiphof, L\u00A0Lomse; jede Kante ist eine der sieben Brücken"},
    {"K3", "k3.txt", VollstaendigeGraphen, nullptr},
    {"K4", "k4.txt", VollstaendigeGraphen, nullptr},
    {"K5", "k5.txt", VollstaendigeGraphen, nullptr},
    {"K6", "k6.txt", VollstaendigeGraphen, nullptr},
    {"K7", "k7.txt", VollstaendigeGraphen, nullptr},
    {"K8", "k8.txt", VollstaendigeGraphen, nullptr},
    {"K9", "k9.txt", VollstaendigeGraphen, nullptr},
    {"K10", "k10.txt", VollstaendigeGraphen, nullptr},
    {"&Kreis", "kreis.txt", nullptr, nullptr},
    {"&Rad", "rad.txt", nullptr, nullptr},
    {"&Petersen-Graph", "petersen.txt", nullptr, nullptr},
    {"Ba&um", "baum.txt", nullptr, nullptr},
    {"&Zwei Teile", "zwei-teile.txt", nullptr, nullptr},
    {"&Anziehen", "anziehen.txt", GerichteteGraphen,
     "U\u00A0Unterhose, S\u00A0Socken, E\u00A0Hemd, H\u00A0Hose, P\u00A0Pullover, C\u00A0Schuhe, G\u00A0Gürtel, "
     "M\u00A0Mütze, J\u00A0Jacke; ein Pfeil führt von dem, was vorher angezogen wird"},
    {"&Einbahnstraßen", "einbahnstrassen.txt", GerichteteGraphen,
     "A bis I sind Kreuzungen, ein Pfeil ist eine Einbahnstraße, zwei Pfeile gegeneinander sind eine Straße in beide "
     "Richtungen; die Gewichte sind Fahrzeiten in Minuten"},
    {"&Zwei starke Komponenten", "zwei-starke-komponenten.txt", GerichteteGraphen, nullptr},
    {"&Deutschlandkarte", "deutschlandkarte.txt", nullptr,
     "B\u00A0Berlin, D\u00A0Dresden, E\u00A0Erfurt, F\u00A0Frankfurt am Main, H\u00A0Hamburg, K\u00A0Köln, L\u00A0Leipzig, M\u00A0München, N\u00A0Nürnberg, "
     "S\u00A0Stuttgart; die Gewichte sind Straßenentfernungen in km"},
};

// The menu's words without the mark of their key: "Haus vom Nikolaus".
std::string Beispielname(const TBeispiel& beispiel);

// What the status line says when the example is opened.
std::string Beispielmeldung(const TBeispiel& beispiel);
