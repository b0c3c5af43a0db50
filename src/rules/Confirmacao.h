#pragma once
// Confirming a roster: what "Confirmar" of the schedule window does, without the window. The
// roster becomes the service's past: its record is kept in the history, the register keeps the
// leave periods the run closed, and the next roster starts after its last day. Everything lands
// in one grouped save, and memory changes only with it (rules/Operacao.h): a confirmation that
// failed leaves the roster pending and the tables as before, so the next "Confirmar" counts it
// once.
//
// The last roster confirmed of a service can be reopened to record a swap or a substitution,
// while nothing has changed the service since (no later roster, no edit of its counters, no
// member included, excluded or moved): the roster comes back as confirmed, with the counters
// and the register as the confirmation found them, and its confirmation stores what a first
// confirmation of the corrected roster would have, the reopened record kept and marked replaced.

#include "data/Resultado.h"
#include "data/StringGrid.h"
#include "data/UGlobal.h"
#include "rules/Escalacao.h"
#include "rules/Historico.h"
#include "rules/InicioDaEscala.h"

#include <QDate>
#include <array>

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

// A confirmed roster given back to be corrected.
struct EscalaReaberta {
    EscalaConfirmada confirmada; // the record as read; its period is the roster's
    // A shift service's counters as they stood before that confirmation.
    std::array<TipoResSv, MaxPes + 1> contadores{};
    int ultTurno = 0;
    // The register as the roster's run found it (the leave periods it closed open again).
    std::array<TipoPes, MaxPes + 1> registro;
    // What the roster started from, as its candidates and red marks are to be worked out while
    // it is corrected: these counters and this register, valid while this object lives.
    InicioDaEscala inicio() const { return InicioDaEscala{&contadores, &registro}; }
};

// Whether the roster of the history file arquivo ("Historico/<name>.csv") may be reopened and,
// when it may, what it gives back. Declined with the reason in words when it is not the last
// roster confirmed of its service, when it was replaced, when its file is older than what
// reopening needs, when the service changed its kind or turns, when its counters (or its
// sequence table) or the register entries the confirmation changed are no longer as it left
// them. Reads only: nothing is written and no table changes. Throws when a file does not read.
Resultado ReabrirEscala(const QString& arquivo, EscalaReaberta& reaberta);

// Lays a reopened roster on the schedule window's grids as its run had left them: the columns
// of its period, the members of the service with their cells as confirmed, the posts row and,
// for a shift service, the missing row, and the counters grid as it stood before that
// confirmation. The members listed are the service's (the same as then, or it could not have
// been reopened).
void EscalaReabertaNasGrades(const EscalaReaberta& reaberta, GradesDaEscala& g);

// Confirms the corrected roster of a reopened one (escalar: the roster as corrected; its period
// is the reopened one's): the counters recounted from those before the first confirmation, as a
// first confirmation of the corrected roster would, the next roster's start stored again, the
// register, the new record (in force) and the reopened one marked replaced by it, in one
// grouped save. Declined, nothing changed, when the roster may no longer be reopened.
Resultado ConfirmarEscalaReabertaDeTurnos(const EscalaReaberta& reaberta, const StringGrid& escalar,
                                          StringGrid& contadores, EscalaConfirmada& registro);
Resultado ConfirmarEscalaReabertaSequencial(const EscalaReaberta& reaberta,
                                            EscalaConfirmada& registro);
