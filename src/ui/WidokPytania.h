#pragma once

#include "Wyglad.h"

#include <array>

class QLabel;

// What every question screen shows of Pyt: the question and answer texts, whole and
// untrimmed, and the picture named by Rysunek.
void Pokaz_teksty(Etykieta *lblPytanie, const std::array<Wiersz, 3> &wiersze);

// Loads the picture of Pyt for record `numerRekordu` into the picture box, unscaled from
// its top-left corner and cut at its edges; only the part that fits the box is decoded.
// A blank name clears the box; a missing, unreadable or refused picture leaves the box
// blue with a note naming the file.
void Pokaz_obraz(QLabel *PicRysunek, int numerRekordu);
