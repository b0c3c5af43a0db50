#pragma once
// Duty marks of a shift roster that break a rule of the run: an "X" on a turn-slot where the
// member is on leave, or inside the rest after his previous duty. The run never makes such a
// mark; a hand edit can, and the schedule window draws it in red with the reason as its
// tooltip. Nothing here changes a table: runs, reports and files stay as they are.

#include "data/StringGrid.h"
#include "rules/InicioDaEscala.h"

#include <QList>
#include <QString>

struct MarcaIrregular {
    int coluna = 0;
    int linha = 0;
    QString motivo; // "Afastado: FÉRIAS 10/12 a 20/12", "Descanso: 2 turnos desde o último serviço"
    bool operator==(const MarcaIrregular&) const = default;
};

// The marks of the roster of shift service servico that break a rule, column by column in time
// order as the run sees them: the leave periods of the register the roster started from
// (inicio.registro: VetPesCopia for a roster just run; a period covers its first and its last
// turn-slot, Afast[turn] and Afast[4]), and the rest after the previous duty, in this roster
// or, before it, the last one in the counters it started from (inicio.contadores), forgotten
// when a leave period of the member ends in the period, as the run forgets it. A sequenced
// service has none.
QList<MarcaIrregular> MarcasIrregulares(const StringGrid& escalar, int servico,
                                        const InicioDaEscala& inicio);
