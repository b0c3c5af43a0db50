#pragma once
// The data the benchmarks work on, laid out in the global tables (and written as files where
// the program reads files).

#include "apoio/GradesSemJanela.h"
#include "data/StringGrid.h"
#include "rules/Escalacao.h"

#include <QDate>

namespace cenarios {

// December 2026, 31 days.
extern const Periodo Dezembro;

// Service 1: "8 x 24", 3 turns, rest 3, with the given number of members and a fifth of them
// as posts in each turn (200 members: 40 posts; every column can be filled). Counters of some
// months of rosters; of 200 members, 10 are away from all turns and 5 from one turn for a few
// days within the period (fewer members: those of them that exist).
void ServicoDeTurnos(int integrantes = 200);

// Service 2: a sequenced service with a 6-day pattern, 200 members placed at every position,
// 10 away from turn 1 for a few days.
void ServicoSequencial();

// Writes the tables as the data files of the working folder: the services, the register, the
// posts, the descriptions, the start dates, and the counters or the sequence table of the
// current service.
void GravarArquivos();

// A full data set: 10 services (6 of shifts, 4 sequenced), 200 members, 20 in each service,
// every one with leave periods, the counters and sequence files of every service.
void DadosCompletos();

// The schedule window's four grids, without the window (the suites' own).
using Grades = apoio::GradesSemJanela;

// The counters and the register as they were before the run, the roster empty.
void Reiniciar(Grades& g);

// Service 1 of 200 members rostered for December in the grids.
void EscalaDeDezembro(Grades& g);

} // namespace cenarios
