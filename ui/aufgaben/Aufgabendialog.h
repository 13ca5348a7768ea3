#pragma once

#include "graph/aufgaben/Aufgabe.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

// "Aufgabe...": the command, the level, the seed with a button for a new
// one, the start where the command asks for one and, for a command with
// directed tasks, whether the graph is directed; below, the question of the
// task they make.
class TAufgabendialog : public QDialog {
    Q_OBJECT

public:
    TAufgabendialog(const TAufgabenwahl& wahl, QWidget* owner);

    TAufgabenwahl Wahl() const;

private:
    // The start's choices follow the level's nodes; the question follows all.
    void Folge();

    QComboBox* CB_Befehl;
    QComboBox* CB_Stufe;
    QSpinBox* SE_Startwert;
    QComboBox* CB_Start;
    QCheckBox* CB_Gerichtet;
    QLabel* L_Frage;
};

// The shared parts of the exercises' dialogs.
namespace aufgabenwahl {

// The commands with tasks, by their menu words, each with its command.
void FuelleBefehle(QComboBox& feld, TBefehl gewaehlt);
TBefehl Befehl(const QComboBox& feld);
// A seed field, 0 to GroessterStartwert.
QSpinBox* Startwertfeld(QWidget* eltern, const char* name, std::uint32_t wert);
// A seed drawn by chance.
int NeuerStartwert();
// The nodes A, B, ... of a graph of n nodes, or the names given.
void FuelleStarts(QComboBox& feld, const std::vector<std::string>& namen, std::int32_t gewaehlt);
std::vector<std::string> Namen(std::int32_t n);
// The check box for directed tasks.
QCheckBox* Gerichtetfeld(QWidget* eltern, bool wert);

} // namespace aufgabenwahl
