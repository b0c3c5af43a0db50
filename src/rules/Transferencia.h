#pragma once
// The transfer of a member from one service to another, on the global tables: he leaves the
// counters or sequence table of his old service, gets a counters record in the new one when
// it is a shift service, and his leave periods are those of a grid laid out for the new
// service's turns.

#include "data/Resultado.h"
#include "data/StringGrid.h"

// The slot named by a record's service text, 0 when it names none.
int SlotDoServico(const QString& servico);
// A service of turns among the ten the user creates (not "Sem serviço", not a free slot).
bool ServicoDeTurno(int n);

// The member numbered numero leaves the table of service n: his counters record is zeroed,
// or his sequence row removed, and the file written. "Sem serviço" and free slots have none.
void RetirarDoServico(int servico, const QString& numero);

// Moves VetPes[i] into service novo. Every row of the periods grid is checked first: the
// first bad one is refused with its messages and nothing changes. Otherwise the tables of
// both services and Pessoal.Txt are written together, or none of them (done).
Resultado TransferirIntegrante(int i, int novo, const StringGrid& afastamentos);
