#pragma once
// The fairness summary of a roster, beside its report: for a shift service, each member's
// duties in this roster per turn and in all, his accumulated Total after it (what confirming
// the roster stores), and the spread of the Totals among the members present on the period's
// last day; for a sequenced service, each member's working days and days off.

#include "data/StringGrid.h"
#include "rules/ExportacaoEscala.h"

#include <QList>
#include <QString>
#include <array>

struct LinhaDoResumo {
    QString numero;
    QString nome;
    std::array<int, 4> porTurno{}; // 1..3: duties in that turn (shift); 0 unused
    int nestaEscala = 0;           // duties in all turns (shift), working days (sequenced)
    int folgas = 0;                // days off (sequenced)
    int totalDepois = 0;           // the accumulated Total after this roster (shift)
    bool presenteNoFim = true;     // not on leave in every turn of the period's last day
};

struct ResumoDeJustica {
    bool deTurnos = true;
    int turnos = 1;
    QList<LinhaDoResumo> linhas;
    // Highest minus lowest totalDepois among the members present on the last day; -1 when
    // none is present (or the roster has no period).
    int diferenca = -1;
};

// The summary of a shift roster. The Totals after it are the recount a confirmation makes
// (stored counters, ends of leave within the period, then every mark); working it out leaves
// the counters grid and the register exactly as they were. turnos: the turns a day of the
// service.
ResumoDeJustica ResumoDaEscalaServ(const StringGrid& escalar, int turnos);
// The summary of a sequenced roster: a code that begins with "F" is a day off (F1, F2... in
// every pattern the service types give), any other code a working day.
ResumoDeJustica ResumoDaEscalaSeq(const StringGrid& escalar);

// The summary as a table, the way the window shows it: a heading row and one row per member.
TabelaCsv TabelaDoResumo(const ResumoDeJustica& resumo);
// The line of the spread (shift services; empty for a sequenced one).
QString TextoDaDiferenca(const ResumoDeJustica& resumo);
// The summary as the CSV holds it: the table, and for a shift service the spread below it.
TabelaCsv BlocoDoResumo(const ResumoDeJustica& resumo);
