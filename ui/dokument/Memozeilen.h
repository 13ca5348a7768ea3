#pragma once

#include "graph/modell/Listenbearbeitung.h"

#include <vector>

class QPlainTextEdit;

// Changes of a memo's lines, as MemoLines counts them, made in place with a
// text cursor: the other lines, the scroll position and the cursor stay.

// Lines von to bis - 1, counted from 0, become neu.
void ErsetzeZeilen(QPlainTextEdit& memo, int von, int bis, const Zeilen& neu);

// The changes of one list, in their order.
void AendereZeilen(QPlainTextEdit& memo, const std::vector<TZeilenaenderung>& aenderungen);

// The memo holds zeilen, changed only where they differ from its lines:
// from the first differing line to the last.
void SetzeZeilen(QPlainTextEdit& memo, const Zeilen& zeilen);
