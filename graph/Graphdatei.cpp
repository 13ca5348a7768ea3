/*
 * Defines loading and saving with empty bodies: neither touches path or graph.
 */
#include "graph/U_Graph.h"

void TGraph::LadeAusDatei(const std::filesystem::path&) {}

void TGraph::SpeichereInDatei(const std::filesystem::path&) const {}
