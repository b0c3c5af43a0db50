#pragma once
// The rules on the counters of a shift service (the stored table VetResSv, and a grid of them
// that a routine is given, such as the roster's counters): the
// member order for a turn, the least counts, the starting counters of a member who joins, the
// turn after a duty, and the end of leave periods, on which a returning member's counters are
// levelled with the others'.

#include "data/StringGrid.h"

class TabelaResSv;

// Orders rows 1 to MaxPes of a counters grid for turn 1 to 3: the member to serve first on top.
void OrdenarResSv(int turno, StringGrid& grade);
// The least count of turn k 1 to 3 (the Total for 4) among the members present today in the
// counters grid, today's turn-slot counted in turnos turns a day; 99999 when there is none.
int MenorTotal(int k, const StringGrid& contadores, int turnos);
// Gives a member who joins the first free record of VetResSv, his counts set to the least ones
// of VetResSv (0 where nobody has one), so that he neither owes nor is owed duties.
// turnos: the turns a day of his service.
void IncluirResSv(int numero, int turnos);
// The same with the minima of the counters minimos (which VetResSv need not hold any more).
void IncluirResSv(int numero, int turnos, TabelaResSv& minimos);
// The turn that follows a duty in turn turno, for a service of turnos turns a day.
int ProximoTurno(int turno, int turnos);
// Closes every leave period that ends just before the turn-slot and levels the counters of the
// returning members in the grid (rows 1 to MaxPes) with the least counts of that grid.
void EncerrarAfastServ(int slot, StringGrid& grade, int turnos);
// Closes the turn-1 leave periods that end just before the turn-slot, of the members of the
// loaded sequence table (VetResSeq).
void EncerrarAfastSeq(int slot);
