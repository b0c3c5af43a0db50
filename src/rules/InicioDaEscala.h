#pragma once
// What a pending shift or sequenced roster started from: its service's stored counters and the
// register as its run found it. The candidates of a turn and the red marks of the roster are
// worked out from it, so that both see the same past. A roster the schedule window has just run
// started from the tables themselves; a reopened one, from what its confirmation found
// (rules/Confirmacao.h: EscalaReaberta::inicio), not from what it left.

#include "data/UGlobal.h"

#include <array>

struct InicioDaEscala {
    // Read only, and kept alive by whoever gives them for as long as the roster is pending.
    const std::array<TipoResSv, MaxPes + 1>* contadores = &VetResSv;
    const std::array<TipoPes, MaxPes + 1>* registro = &VetPesCopia;
};

// The start of a roster run now: the stored counters (VetResSv) and the register's snapshot
// taken by the run (VetPesCopia).
inline InicioDaEscala InicioDasTabelas() {
    return InicioDaEscala{&VetResSv, &VetPesCopia};
}
