#pragma once
// The transfers between the global tables and the grids the windows show them on (the counters,
// the sequence table, a service, its posts and its code descriptions), and small grid, text
// and date helpers. The rules that work on those tables are in rules/.

#include "data/StringGrid.h"

#include <QString>

// --- Counters of a shift service ------------------------------------------------------------
// VetResSv into rows 1 to MaxPes of a counters grid, each field in its column.
void ResSvParaGrade(StringGrid& grade);
// A counters grid back into VetResSv, down to the first row without a Numero; a cell that is no
// number names its column and member.
void GradeParaResSv(StringGrid& grade);
// Frees the first counters record of the member numbered numero.
void ExcluirResSv(int numero);

// --- Sequence table ---------------------------------------------------------------------------
// Rows 0 to n of VetResSeq into a grid, the codes in capitals and each member's cell as
// "number - name".
void ResSeqParaGrade(StringGrid& grade, int n);
// Rows 0 to n of a grid into VetResSeq, each member's cell cut to his number, dated data.
void GradeParaResSeq(StringGrid& grade, int n, const QString& data);
// Empties every row of VetResSeq that belongs to the member numbered numero.
void ExcluirResSeq(int numero);

// --- Service, posts and descriptions ----------------------------------------------------------
// The record of service n as a header row and a value row.
void ServParaGrade(int n, StringGrid& grade);
// The value row of a grid into the record of service n (an empty count is 0).
void GradeParaServ(int n, StringGrid& grade);
// The posts table of service n into an 8 x 4 grid, and back.
void QuantPesParaGrade(int n, StringGrid& grade);
void GradeParaQuantPes(int n, StringGrid& grade);
// The code descriptions of service n into rows 1.. of a grid.
void DescricaoParaGrade(StringGrid& grade, int n);
// Rows 1.. of a grid as the code descriptions of service n; unless nova, its old descriptions
// are freed first.
void GradeParaDescricao(StringGrid& grade, int n, bool nova);

// --- Helpers ----------------------------------------------------------------------------------
// Empties the cells of a grid from column coluna and row linha on.
void LimparGrade(StringGrid& grade, int coluna, int linha);
// The text up to its first blank, at most 10 characters: the number of a "number - name" cell.
QString PrimeiraPalavra(const QString& texto);
// texto + " >>> Data inválida" when it is no date, empty when it is one.
QString MotivoDataInvalida(const QString& texto);
QString DiaDaSemana(int diaDaSemana); // 1 = Sunday .. 7 = Saturday
