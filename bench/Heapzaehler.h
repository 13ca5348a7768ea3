#pragma once

#include <cstddef>

// Every allocation of the program, counted through its own operator new
// (Heapzaehler.cpp, linked into a program of its own).
namespace heap {

// Bytes live now, the most since Rueckstellen, and the allocations since.
std::size_t Lebend();
std::size_t Spitze();
std::size_t Anzahl();
void Rueckstellen();

} // namespace heap
