#pragma once
// The sequence board of a sequenced service, shared by both position windows: the service's
// sequence table on a grid, rotated to a day so that day column 1 is that day for every
// member, and the grid stored back as the table dated that day. Rotating and re-dating change
// no member's code on any date; only the point from which the codes are counted moves.
//
// Board layout: cell (0, 0) the reference date, row 0 cells 1.. the standard pattern, rows
// 1..200 one member each (cell 0 the number, " - " and the name), P + 1 columns.

#include "data/StringGrid.h"

#include <QDate>
#include <QString>

constexpr int LinhasVisiveisQuadro = 50; // member rows a board shows at least

// Pattern length of service n, 1 to 20. An empty or non-numeric pattern is the conversion
// error, "0" (a service saved with an empty pattern) the division error.
int PadraoDoServico(int servico);

// Loads the sequence table of the service into the board, rotated to the day (the date of
// cell (0, 0) becomes that day unless it already is). The board grows to every member row
// the table holds. On any failure the board is left empty and the error goes on.
void MontarQuadroSeq(StringGrid& quadro, int servico, const QDate& dia);

// Turns one row of the board (of the service's pattern) so that its cell col becomes cell 1:
// the code there becomes the member's code of the board's day. Day column 1 and cells
// outside the day columns change nothing.
void GirarLinhaDoQuadro(StringGrid& quadro, int servico, int col, int linha);

// Board row (1..200) of a member, 0 when he has none.
int LinhaDoIntegrante(const StringGrid& quadro, const QString& numero);

// True when every member row is used by others: the member could not be placed.
bool QuadroCheioPara(const StringGrid& quadro, const QString& numero);

// Places the member NumPesSeq on a sequence grid: his row, if he has one, is emptied, and the
// first empty row gets his number and the pattern cells of row 0 of modelo.
void PosicionarNaGradeSeq(StringGrid& grade, StringGrid& modelo);

// Stores the board as the sequence table of the service, dated dia, and writes its file.
void GravarQuadroSeq(StringGrid& quadro, int servico, const QDate& dia);
