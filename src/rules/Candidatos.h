#pragma once
// Who should take a turn of a pending roster, and why. For a shift service: every member of
// the service in the order the run itself would offer them for a column, at that moment of the
// roster (the marks of the earlier columns counted, as the run would have counted its own
// picks), each with his reason in words and whether he can take the turn. For a sequenced
// service: who works and who is off on a day by the pattern, and who is on leave. Nothing here
// changes a table: the register, the counters and the roster stay as they are.

#include "data/StringGrid.h"
#include "rules/InicioDaEscala.h"
#include "rules/TabelaResSv.h"

#include <QList>
#include <QString>

struct Candidato {
    QString numero;
    QString nome;
    int linhaNaEscala = 0; // the member's roster row; 0 when he has none
    bool pode = false;     // nothing keeps him from the turn: he may be marked there
    // The reason in words: "2 no turno 1, 7 ao todo, 3 dias desde o último"; for one who
    // cannot, what keeps him first ("descansando até 17/12 turno 2; 3 no turno 1, ...").
    QString motivo;
    QString impedimento; // what keeps him from the turn alone; empty when he can take it
};

struct CandidatosDoTurno {
    int coluna = 0; // the roster column; 0 when the cell is no turn of the period
    int slot = 0;
    int turno = 0;
    QList<Candidato> lista; // those who can first, best first; then those who cannot
};

// The candidates of column coluna of the shift roster escalar of service servico. inicio: the
// counters and the register the roster started from (for a roster the window has just run, the
// stored counters and the snapshot VetPesCopia, InicioDasTabelas(); for a reopened one, those
// its confirmation found). The counters are brought to the column as the run brings them: for each
// earlier column, the leave periods that end there, the order of its turn when it has posts (the
// posts row as the roster holds it: the run starts each column from the order the last one left),
// then its marks; then the ends of the column itself, and the members in the order the run offers
// them (OferecerParaOTurno). A member marked in the column already is "já escalado neste turno";
// those who cannot take it follow in the same order. One who can is told when a later duty of his
// in the roster would fall within the rest this turn leaves ("o serviço de 17/12 turno 2 ficaria no
// descanso"): the run never sees the later columns, a replacement by hand must. A column that is no
// turn of the period, or a service that is no shift service, has no candidates (coluna 0).
CandidatosDoTurno CandidatosDaColuna(const StringGrid& escalar, int coluna, int servico,
                                     const InicioDaEscala& inicio);

// The day of column coluna of the sequenced roster of service servico, member by member (in
// the roster's order within each group): who works by the pattern ("trabalha: S1"), who is
// off ("folga: F1", a code that begins with "F"), who is on leave ("afastado: MOTIVO até
// DD/MM", from the register the roster started from, inicio) and who has no place in the
// pattern. Candidato::pode is true for those who work.
CandidatosDoTurno SituacaoDoDiaSeq(const StringGrid& escalar, int coluna, int servico,
                                   const InicioDaEscala& inicio);
