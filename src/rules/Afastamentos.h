#pragma once
// A member's leave periods on the grid SGForaEscala: the layout for the turns of a service
// (turnos, the turns a day of the member's service), the periods of a record shown as first
// and last day, and the grid stored back into the record as turn-slots.
//
// Each data row has a fixed period index: the turn rows 1..T are Afast[1..T], the row of all
// turns (T = 2 or 3) is Afast[4]. A period is kept as the turn-slot of turn 1 on its first day
// and of turn T on its last day, so it covers whole days.

#include "data/Resultado.h"
#include "data/StringGrid.h"
#include "data/UGlobal.h"

#include <QDate>
#include <QString>

enum class VarianteAfast {
    Inclusao,     // a new record: rows with both days are stored, nothing else
    Alteracao,    // also empties the fields whose cell was emptied
    Transferencia // clears the four periods first, then stores the rows with both days
};

// 5 columns (the last one, the period index, practically invisible), one fixed row and column.
void ConfigurarGradeAfast(StringGrid& grade);
// Header row: "Turnos", "De", "Até", "Motivo".
void CabecalhoGradeAfast(StringGrid& grade);

// Number of data rows of the layout for a number of turns (1 for one turn, T + 1 otherwise).
int LinhasDeDadosAfast(int turnos);
// Period index (1..4) of a data row of the layout; 0 outside the data rows.
int IndiceAfastDaLinha(int linha, int turnos);

// Empties the data rows and lays the grid out for turnos turns a day.
void MontaGradeAfastVazia(StringGrid& grade, int turnos);
// The same, then, unless an inclusion is in progress (OperacaoEmCurso in
// OperacaoDePessoal::Tipo::Inclusao), shows the periods of VetPes[indPes].
void MontaGradeAfast(StringGrid& grade, int indPes, int turnos);

// Turn-slots of a first and a last day, for turnos turns a day, and the days they show.
int DeDoDia(const QDate& dia, int turnos);
int AteDoDia(const QDate& dia, int turnos);
QString DiaDoDe(int de, int turnos);
QString DiaDoAte(int ate, int turnos);
// The turns a day of service n (1 to 11; 1 for anything else): the layout and the turn-slots
// of its members' periods.
int TurnosDoServico(int n);

// Checks the rows that have both days, from the first row down, and stops at the first bad
// one: refused with its messages (" >>> Data inválida" for each text that is not a date, or
// "Dia final deve ser maior que o inicial"). Done when every such row is good.
Resultado ValidarAfastDaGrade(const StringGrid& grade, int turnos);

// Stores the grid into a record. The rows are checked first, so a bad row stores nothing at
// all and comes back as the refusal: a typing error never leaves a record half written.
Resultado GravaAfastDaGrade(const StringGrid& grade, TipoPes& pes, VarianteAfast variante,
                            int turnos);
