#pragma once
// Making a service the current one: the single routine every window calls when the user
// chooses a service (the schedule window, the service windows, the personnel windows...).
//
// TornarServicoAtual(n) checks that service n can be used, loads its counters (shift service)
// or its sequence table (sequenced service), and only then sets ServAtual, TurnosServAtual and
// FolgaServAtual. A service is refused, with its message and nothing changed (the current
// service, the counters and the sequence table stay as they were), when
//   - it is a free slot, or n is outside 1..11;
//   - a shift service has Turnos outside 1..3, or a sequenced one has Turnos other than 1 or a
//     Padrao outside 1..20: such values make no roster and some make none in any time;
//   - its counters or sequence file does not load (the file stays marked unread, so nothing
//     writes it);
//   - the turn-slot where its next roster starts lies outside the dates the program writes.
// "Sem serviço" (11) has no file and is always accepted, with its fixed single turn.

#include "data/Resultado.h"

#include <QString>

// Done (no message), or the refusal the window shows.
Resultado TornarServicoAtual(int n);

// The checks of the record alone (no file read): the refusal message, empty when service n
// may be used.
QString ProblemaDoServico(int n);

// The current service as it was before an operation, put back when the operation fails
// (rules/Operacao.h): nothing but this unit writes ServAtual, TurnosServAtual and
// FolgaServAtual (tools/conferir-servico-atual.sh).
struct ServicoAtualGuardado {
    int servico = 0;
    int turnos = 1;
    int folga = 0;
};
ServicoAtualGuardado GuardarServicoAtual();
void RestaurarServicoAtual(const ServicoAtualGuardado& guardado);
