#pragma once

#include "graph/ablauf/Ablauftexte.h"

// The words of practising in the step panel, UTF-8.

// The switch in the panel and the item of the drawing's menu "Ablauf".
inline constexpr TBedienwort Uebenschalter{"Üb&en", "Den nächsten Schritt vorhersagen und sofort erfahren, ob er stimmt"};
inline constexpr const char* Uebenbefehl = "Üben";

inline constexpr TBedienwort Antwortfeld{"Ant&wort:", "Knoten oder Kante tippen; eine Rundreise Knoten für Knoten, "
                                                      "dann Eingabe"};
inline constexpr TBedienwort Laengenfeld{"Länge:", "Die Länge der Rundreise"};
inline constexpr TBedienwort Pruefknopf{"&Prüfen", "Die Antwort prüfen (Eingabe)"};
inline constexpr TBedienwort Nochmalknopf{"N&och einmal", "Von vorn üben, mit neuer Zählung"};
// The mode in which any valid next step of the searches and Dijkstra counts.
inline constexpr TBedienwort Reihenfolgeschalter{
    "&jede gültige Reihenfolge", "Jeden möglichen nächsten Schritt gelten lassen, nicht nur den des Programms: bei "
                                 "den Suchen jeden unbesuchten Nachbarn, bei Dijkstra jeden Knoten mit der kleinsten "
                                 "Entfernung; der Ablauf folgt dann der Wahl"};
// "Richtig — das Programm hätte B genommen (der kleinste unbesuchte
// Nachbar), C geht aber auch. …", and the score's note of the mode.
inline constexpr const char* AndereRichtig = "Richtig — das Programm hätte ";
inline constexpr const char* AndereAuch = " geht aber auch. ";
inline constexpr const char* AndereRegelNachbar = "der kleinste unbesuchte Nachbar";
inline constexpr const char* AndereRegelNachfolger = "der kleinste unbesuchte Nachfolger";
inline constexpr const char* AndereRegelDijkstra = "bei Gleichstand die kleinere Nummer";
inline constexpr const char* JedeReihenfolgeStand = " (jede gültige Reihenfolge)";
// Kruskal's choice; the list of wrong steps names it without the mark.
inline constexpr const char* Nehmenknopf = "&Nehmen";
inline constexpr const char* Verwerfenknopf = "&Verwerfen";

// What a screen reader says each text of the practice is.
inline constexpr const char* Uebungsfragename = "Frage";
inline constexpr const char* Rueckmeldungsname = "Rückmeldung";
inline constexpr const char* Standname = "Stand";
inline constexpr const char* Fehlername = "Falsch vorhergesagte Schritte";
// Above the list of the steps got wrong.
inline constexpr const char* FalscheTitel = "Falsch vorhergesagt:";
// An open cell of the table.
inline constexpr const char* Eintragzelle = "zum Eintragen";

// Before a run is chosen.
inline constexpr const char* UebenWaehlen = "Einen Algorithmus wählen: vor jedem Schritt ist vorherzusagen, was er tut.";
