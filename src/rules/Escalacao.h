#pragma once
// The roster logic of the schedule window, apart from its widgets: the period and its columns,
// the shift run (EscalarTurno, Disponivel, MarcarServico), the sequenced run (PreencherDiaSeq),
// undo and the recount that a confirmation stores. Everything works on the window's string
// grids and on the global tables, like the handlers that call it.
//
// Roster grid SGEscalar: column 0 the member's number, column 1 his name, one column per turn
// of each day from column 2; row 0 the turn-slot of the column, row 1 its turn, member rows
// from row 2, and the posts row last. The grid has 50 member rows and the posts row 52; a
// service with more members gets one row for each (ListarIntegrantes), so the posts row is
// always the last row and never overlaps a member.

#include "data/IndiceDeNumeros.h"
#include "data/Resultado.h"
#include "data/StringGrid.h"
#include "data/UGlobal.h"
#include "rules/TabelaResSv.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <functional>

constexpr int LinhasDeIntegrantes = 50; // member rows the roster grid has at least
constexpr int ColunasDaEscala = 95;     // 2 fixed columns + 31 days x 3 turns
constexpr int MaxDiasEscala = 31;
// The last date the files can hold (written dd/MM/yyyy): the next start of a roster must not
// pass it.
inline const QDate UltimaDataDosArquivos = QDate(9999, 12, 31);

// The four grids of the schedule window that a run fills.
struct GradesDaEscala {
    StringGrid& escalar;    // SGEscalar, the roster
    StringGrid& diasReais;  // SGDiasReais, the day header
    StringGrid& aux;        // SGEscalarAux, the posts row as the user sees and edits it
    StringGrid& falta;      // SGFaltaEscalar, the posts left unfilled
    StringGrid& contadores; // the service's counters as this roster leaves them
};

// A duty in a roster cell: "X" or "x".
inline bool EhMarca(const QString& celula) {
    return celula.size() == 1 && (celula[0] == u'X' || celula[0] == u'x');
}
// One duty of turn turno counted in row linha of a counters grid (ColResSv's columns): Total
// and the turn's count.
void ContarServico(StringGrid& contadores, int linha, int turno);
// Rest in turn-slots after a last duty in turn turAnt (the service's Folga when unknown).
int Descanso(const TipoServ& servico, int turAnt);
// A leave period covers the slot, both ends included; De = Ate = 0 is no period.
bool Cobre(const TipoAfast& afast, int slot);

// Posts row of the roster grid (the last row) and the last member row before it.
int LinhaDosPostos(const StringGrid& escalar);
int UltimaLinhaDeIntegrante(const StringGrid& escalar);

// A period column of the roster grid: its turn-slot (row 0) and turn (row 1).
struct ColunaDoPeriodo {
    int coluna, slot, turno;
};
// The period columns, from the third, while their turn-slot and turn are whole numbers (a
// cell typed over them ends the list rather than raising a conversion error).
QList<ColunaDoPeriodo> ColunasDoPeriodo(const StringGrid& escalar);
// "dd/MM" of the day of a turn-slot, for the reasons and marks shown beside the roster.
QString DiaEMes(int slot, int turnos);

// Lists the members of service servico (VetPes order) in columns 0 and 1 from row 2, sizing
// the grid so that every member has a row above the posts row.
void ListarIntegrantes(StringGrid& escalar, int servico);

// Copies columns 2 .. (columns of the source - 1) of a row of one grid into a row of another.
void CopiarLinha(const StringGrid& origem, StringGrid& destino, int linhaOrigem, int linhaDestino);
// Empties, in the columns primeira..ultima, the cells from row linha down to the row above
// the posts row. Nothing when ultima < primeira.
void LimparBloco(StringGrid& escalar, int primeira, int ultima, int linha);
// The row of posts left unfilled counted again from the roster as it stands (after hand edits):
// for each column of the period, its posts less its marks; a positive difference is what is
// missing, a negative one the members rostered beyond the posts ("-1"), none an empty cell. A
// column whose posts are no number keeps its cell.
void RecontarFalta(const StringGrid& escalar, StringGrid& falta);
// Empties the four grids completely.
void EsvaziarGrades(GradesDaEscala& g);

// --- The period -------------------------------------------------------------------------------
struct Periodo {
    QDate de;
    QDate ate;
    int dias = 0;
};
// Reads De and Até (a text that is no date stops with the conversion error) and checks them:
// De earlier than Até and at most 31 days. A refused period comes back with its message.
Resultado ConferirPeriodo(const QString& de, const QString& ate, Periodo& periodo);

// Widths of the roster grids before a run: column 0 40, column 1 98, period columns 10.
void LargurasIniciais(GradesDaEscala& g);
// Widths of the day columns and of the period columns for the turns a day.
void LargurasDoPeriodo(GradesDaEscala& g, int turnos);
// Widths, turn row and day header of the period, for turnos turns a day.
void MontarColunasDoPeriodo(GradesDaEscala& g, const Periodo& periodo, int turnos);

// Weekday number of a date, 1 = Sunday .. 7 = Saturday.
int DiaDaSemanaDe(const QDate& data);

// --- Register look-ups --------------------------------------------------------------------------
// The first VetPes record of each Numero, built once for a run: a run erases leave periods but
// never changes a number, so the index stays true for the whole run.
class IndicePessoal {
public:
    IndicePessoal();
    int registro(const QString& numero) const { return m_registro.valor(numero); }

private:
    IndiceDeNumeros m_registro;
};

// True when no leave period of the member covers the turn-slot: Afast[turno] and Afast[4],
// both bounds included. A period with De and Ate both 0 is no period. A number that is not in
// the register is never available.
bool Disponivel(const QString& numero, int slot, int turno);
// The same for VetPes record registro (0 = no such member).
bool DisponivelRegistro(int registro, int slot, int turno);

// --- Shift run ------------------------------------------------------------------------------
// What keeps the member of a counters row from a duty of a turn at a turn-slot, as the run
// weighs it.
enum class Impedimento {
    Nenhum,     // he may take it
    Livre,      // the row is a free record, no member
    Rodizio,    // first pass only: his rotation points to another turn (ProxTur)
    Descanso,   // within the rest after his last duty
    Afastamento // a leave period covers the turn-slot, or he is not in the register
};
// Why the member of counters row linha may not take a duty of turn turno at the slot, in the
// first pass of the run (primeiroPasso) or in the second, which no longer looks at the
// rotation. A cell read here that is no number stops with the conversion error.
Impedimento ImpedimentoNoTurno(TabelaResSv& contadores, int linha, const TipoServ& servico,
                               bool primeiroPasso, int turno, int slot);
// The one order in which members are offered for a duty of turn turno at the slot: the rows
// ordered for the turn (TabelaResSv::Ordenar), then, in that order, first those whose
// rotation allows the turn (passo 1), then the others (passo 2); a row is offered once, and
// only when nothing keeps him from it. oferecer(linha, passo) returns false to stop; it may
// change the row it was given (a duty recorded), never move the rows.
void OferecerParaOTurno(TabelaResSv& contadores, const TipoServ& servico, int turno, int slot,
                        const std::function<bool(int linha, int passo)>& oferecer);
// One duty of turn turno at the slot recorded in counters row linha: the counts, the last
// duties and the next turn, for a service of turnos turns a day.
void RegistrarServico(TabelaResSv& contadores, int linha, int slot, int turno, int turnos);

// One shift run over the period: posts row, labels, and each column in time order (end of
// leave periods, then EscalarTurno). Works on the roster's counters grid and VetPes; the
// counters are held as integers while the run lasts and written back to the grid once, also
// when a column stops the run with an error.
class EscalaDeTurnos {
public:
    // servico: the shift service of the roster (its posts, rests and turns a day).
    EscalaDeTurnos(GradesDaEscala& g, int servico);

    // The run after the period check; postosEditados: the posts typed in SGEscalarAux are used.
    void Executar(const Periodo& periodo, bool postosEditados);

    // Fills one period column.
    void EscalarTurno(TabelaResSv& contadores, int postos, int turno, int slot, int coluna);
    // Records one duty of the member in row linha of the counters and marks it in the roster.
    void MarcarServico(TabelaResSv& contadores, int linha, int coluna, int slot, int turno);

private:
    GradesDaEscala& m_g;
    int m_servico;
    int m_turnos;
    IndiceDeNumeros m_linhaNaEscala; // first roster row of each number
    // Roster row of each counters row as read (TabelaResSv::lida), -1 while not looked up.
    std::array<int, MaxPes + 1> m_linhaDoContador;
};

// --- Sequenced run ----------------------------------------------------------------------------
class EscalaSequencial {
public:
    // servico: the sequenced service of the roster (its pattern and reference date).
    EscalaSequencial(GradesDaEscala& g, int servico);
    void Executar(const Periodo& periodo);
    // Fills one day column with each member's code of that day.
    void PreencherDiaSeq(int coluna, int slot, const QString& dataReferencia);

private:
    GradesDaEscala& m_g;
    int m_servico;
    IndicePessoal m_pessoal;
    IndiceDeNumeros m_linhaNaSequencia; // first VetResSeq row of each number
};

// --- Undo and the recount -------------------------------------------------------------------
void DesfazerServ(GradesDaEscala& g, bool postosEditados);
void DesfazerSeq(GradesDaEscala& g);
// The counters recounted from the roster as it stands ("X" or "x" is a duty): the stored
// counters and the snapshot of the register first, then every end of leave within the period,
// then every duty in time order, for a service of turnos turns a day. The result is in
// contadores (rows 1 to MaxPes and the scratch row; the header row is left as it is).
void RecontarResSv(const StringGrid& escalar, StringGrid& contadores, int turnos);
