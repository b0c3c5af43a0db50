#pragma once
// The counters editor's board: the counters of one shift service on a grid, corrected by hand
// and stored as typed. Column 0 shows "Numero - Nome" but is stored with the plain number of
// its row.

#include "data/Limites.h"
#include "data/StringGrid.h"

#include <QString>
#include <array>

// The plain number loaded into each row 1..200 of the editor's grid.
using NumerosDoQuadro = std::array<QString, MaxPes + 1>;

// Shows the counters loaded (VetResSv) in the grid, rows 1..200, with "Numero - Nome" in
// column 0 of each occupied row; the plain numbers go to numeros.
void CarregarQuadro(StringGrid& grade, NumerosDoQuadro& numeros);
// Stores the grid as the counters of service n, column 0 taken from numeros and the last
// turn-slot as loaded. A cell that is not a whole number stops it before the file is written;
// the grid on screen is left as it is, and so are the counters in memory when the file cannot
// be written.
void GravarQuadro(const StringGrid& grade, const NumerosDoQuadro& numeros, int n, int ultTurno);
