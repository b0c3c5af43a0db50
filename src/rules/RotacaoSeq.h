#pragma once
// The rotation of a sequenced service's pattern: which day of the standard pattern a date is,
// and the rows of a sequence table turned so that their first day cell is a given date. Every
// routine takes the service whose pattern it follows.

#include "data/StringGrid.h"

#include <QDate>
#include <QString>

struct TipoServ;

// The days of the standard pattern of a service (its Padrao in Servicos.Txt). A text that is
// no number names the service and the file; 0, which every rotation would divide by, is
// refused as the division by zero it is.
int DiasDaSequencia(const TipoServ& s);
// The reference date of a sequence table (row 0, the first line of ArqResSeq<n>.Txt); a text
// that is no date names the file and the line.
QDate DataDeReferenciaSeq(const QString& texto, int servico);
// The day of the pattern of service servico (1 to its length) that data is, the pattern
// starting on referencia.
int PosicaoNoPadrao(int servico, const QDate& referencia, const QDate& data);
// Turns day cells 1 to the pattern's length of one row so that old cell k becomes cell 1.
void GirarLinhaSeq(int servico, int k, int linha, StringGrid& grade);
// Turns every row of a sequence grid dated referencia so that day cell 1 is novaData, and
// dates the grid novaData (cell 0, 0); nothing when the dates are the same.
void GirarGradeSeq(int servico, StringGrid& grade, const QDate& referencia, const QDate& novaData);
