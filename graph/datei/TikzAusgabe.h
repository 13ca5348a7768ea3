#pragma once

#include "graph/bild/Zeichnung.h"
#include "graph/modell/U_Graph.h"

#include <string>
#include <string_view>

// The drawing as TikZ, for worksheets in LaTeX: one \node per drawn node at
// its place (centimetres, y upwards, the square TikzBreite_cm wide), one
// \draw per drawn line, then the weights, order numbers, values and the
// caption where the drawing puts them. Placeholders, duplicates, copies and
// edges that are no edge for every algorithm have styles of their own and a
// comment. The text is ASCII but for comments; it needs nothing beyond TikZ.
// Z is the drawing of G (ZeichnungAus).

inline constexpr double TikzBreite_cm = 8;

// The bare tikzpicture, to paste into a document that loads TikZ.
std::string Tikzbild(const TGraph& G, const TZeichnung& Z);
// A document of its own: \documentclass[tikz]{standalone} around the picture.
std::string Tikzdokument(const TGraph& G, const TZeichnung& Z);

// UTF-8 text as TeX's text mode prints it, in ASCII: TeX's special
// characters escaped, the letters of the code page as accents and commands
// that plain LaTeX has, the visible signs of blanks and control characters
// as such; "?" for a character beyond those.
std::string TeXText(std::string_view utf8);
