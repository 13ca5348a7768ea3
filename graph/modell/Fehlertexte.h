#pragma once

// The messages of the errors that no rule of the program foresees, shown
// where a command or a view fails this way.

inline constexpr const char* KeinArbeitsspeicher = "Nicht genügend Arbeitsspeicher.";
inline constexpr const char* UnbekannterFehler = "Unbekannter Fehler.";
