#pragma once
// Confirming a roster: what "Confirmar" of the schedule window does, without the window. The
// roster becomes the service's past: its record is kept in the history, the register keeps the
// leave periods the run closed, and the next roster starts after its last day. Everything lands
// in one grouped save, and memory changes only with it (rules/Operacao.h): a confirmation that
// failed leaves the roster pending and the tables as before, so the next "Confirmar" counts it
// once.

#include "data/StringGrid.h"
#include "rules/Historico.h"

#include <QDate>

// Confirms the shift roster of the grid escalar for service servico, whose last day is ate:
// the counters recounted from the roster into contadores (the roster's counters grid) and
// stored in the counters file, the next roster's first turn the day after ate, the register
// and the record of the history.
void ConfirmarEscalaDeTurnos(int servico, const StringGrid& escalar, StringGrid& contadores,
                             EscalaConfirmada& registro, const QDate& ate);
// Confirms the sequenced roster of service servico, whose last day is ate: the service's next
// roster starts the day after ate (ArqDiversos.Txt), with the register and the record of the
// history.
void ConfirmarEscalaSequencial(int servico, EscalaConfirmada& registro, const QDate& ate);
