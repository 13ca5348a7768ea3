#pragma once

#include "graph/datei/Beispiele.h"

#include <QString>

#include <functional>

class QMenu;

// The folder of the ready graphs: share/graphen/beispiele beside the
// installed program, else, for a program run from its build tree, the
// source's beispiele/.
QString Beispielordner();
QString Beispieldatei(const TBeispiel& beispiel);

// Fills "Beispiele" from the table of examples, with "Zufallsgraph..." last.
void FuelleBeispielmenue(QMenu& menue, const std::function<void(const TBeispiel&)>& oeffne,
                         const std::function<void()>& zufall);
