#pragma once
// The calendar on a roster's columns: a holiday's column tinted and named, a ponto facultativo's
// in a lighter tint, a weekend's marked, each with its words as the column's tooltip and for a
// screen reader (rules/Calendario).

#include "rules/Calendario.h"

#include <QDate>
#include <functional>

class Grade;
struct MarcaDaColuna;

// The colour and words of a day; no colour for a weekday.
MarcaDaColuna MarcaDoDia(const DiaDoCalendario& dia);
// Marks every column of the grid from the day it holds (an invalid date: none).
void MarcarDiasNaGrade(Grade& vista, const std::function<QDate(int col)>& diaDaColuna);
// The same on a roster and its day header, from the roster's turn-slot and turn rows (rows 0
// and 1 of each period column; turnos: the service's turns a day): the header's column of a
// day and the roster's columns of its turns.
void MarcarDiasDaEscala(Grade& escala, Grade& dias, int turnos);
