#pragma once
// The global tables of the program, their records and reset routines, the current service,
// the reference date and the turn-slot arithmetic. They belong to no window: every window
// reads and writes them directly. Tables are indexed as the program counts them (members
// 1..200, services 1..11, sequence rows 0..200); index 0 of the 1-based tables is unused.

#include "data/IndiceDeNumeros.h"
#include "data/Limites.h"
#include "data/StringGrid.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

struct TipoServ {
    QString Cod;
    QString NomeServ;
    int Turnos = 1;
    int Folga = 0;
    int FolgaTur1 = 0;
    int FolgaTur2 = 0;
    int FolgaTur3 = 0;
    QString Seq;
    QString Tipo;
    QString Padrao;
};

struct TipoAfast {
    int De = 0;
    int Ate = 0;
    QString Motivo; // at most MaxMotivo characters
};

struct TipoPes {
    QString Numero;
    QString Nome;
    QString Servico;
    std::array<TipoAfast, 5> Afast; // 1..3 one turn, 4 all turns; 0 unused
};

struct TipoResSv {
    int Numero = 0;
    int Total = 0;
    int Tot1 = 0;
    int Tot2 = 0;
    int Tot3 = 0;
    int USv1 = 0;
    int USv2 = 0;
    int USv3 = 0;
    int TurAnt = 0;
    int ProxTur = 0;
    int USvG = 0;
};

using TipoResSeq = std::array<QString, 21>;

struct TipoDescricao {
    int NumServ = 0;
    QString Codigo;
    QString Descricao;
};

// --- Global tables -------------------------------------------------------------------------
extern std::array<TipoPes, MaxPes + 1> VetPes;       // 1..200
extern std::array<TipoPes, MaxPes + 1> VetPesCopia;  // snapshot of VetPes
extern std::array<TipoServ, SemServico + 1> VetServ; // 1..11
// VetQuantPes[c][r][s]: cell (c, r) of the posts grid of service s (1..10).
extern std::array<std::array<std::array<QString, MaxServ + 1>, 4>, 8> VetQuantPes;
extern std::array<TipoResSeq, MaxResSeq + 1> VetResSeq;          // 0..200
extern std::array<TipoDescricao, MaxDescricao + 1> VetDescricao; // 0..200
extern std::array<TipoResSv, MaxPes + 1> VetResSv;               // 1..200
extern int UltTurnoResSv;
extern std::array<QString, MaxServ + 1> VetDataSeq; // 0..10

// --- Current service and shared variables ---------------------------------------------------
extern int ServAtual;
extern int TurnosServAtual;
extern int FolgaServAtual;
extern QDate DataBase;
extern QString CodManual;
extern QString NumPesSeq;
extern QString NomePesSeq;

// Set by a window that opens the manual, so that its activation on the manual's return keeps
// the window as it was instead of preparing it afresh; the activation clears it. The modal
// runner activates the window again before the opening handler regains control, so the flag
// is set before the manual opens.
extern bool VoltaDoManual;

// The counters working grid of the schedule window: 11 columns, header row 0, records in rows
// 1..200, row 201 scratch for the sort. It holds the counters of the roster in hand, drawn
// from VetResSv (the stored counters, their one owner) when a roster starts. It lives here
// because a failed operation puts it back with the tables (MemoriaDasTabelas) and the report
// and the counters editor show its captions; the rules are given it as a parameter.
StringGrid& SGResSv();

// The columns of SGResSv (and of the report's counters grid), one a field of TipoResSv.
namespace ColResSv {
enum : int { Numero, Total, Tot1, Tot2, Tot3, USv1, USv2, USv3, ProxTur, USvG, TurAnt, Quantas };
// The count and the last duty of turn 1..3.
constexpr int Tot(int turno) {
    return Total + turno;
}
constexpr int USv(int turno) {
    return Tot3 + turno;
}
} // namespace ColResSv
// The captions of those columns, in their order ("Número", "Total", "Tot1" ... "Tur Ant").
const QStringList& CabecalhosResSv();
// A cell of the counters, for a message: "na coluna Tot1 do integrante 101".
QString LugarNaGradeResSv(int coluna, const QString& numero);

// The fields of a counters record in the order the counters file keeps them, each with its
// column in SGResSv: the loader, the saver and the grid routines all go by this table.
struct CampoResSv {
    int TipoResSv::*campo;
    int coluna;
};
inline constexpr std::array<CampoResSv, ColResSv::Quantas> CamposResSv{{
    {&TipoResSv::Numero, ColResSv::Numero},
    {&TipoResSv::ProxTur, ColResSv::ProxTur},
    {&TipoResSv::USvG, ColResSv::USvG},
    {&TipoResSv::TurAnt, ColResSv::TurAnt},
    {&TipoResSv::Total, ColResSv::Total},
    {&TipoResSv::Tot1, ColResSv::Tot1},
    {&TipoResSv::Tot2, ColResSv::Tot2},
    {&TipoResSv::Tot3, ColResSv::Tot3},
    {&TipoResSv::USv1, ColResSv::USv1},
    {&TipoResSv::USv2, ColResSv::USv2},
    {&TipoResSv::USv3, ColResSv::USv3},
}};

// --- Reset routines -------------------------------------------------------------------------
void LimparPessoal();
void LimparServicos();
void LimparQuantPes();
void LimparResSeq();
void LimparDescricao();
void LimparResSv();
void LimparDataSeq();
// Every table above back to its reset state, as before the start-up load.
void LimparTabelas();
void SalvarCopiaPes();
void RestaurarCopiaPes();

// Sets slot 11 to the fixed entry "Sem serviço".
void DefinirSemServico();

// --- Turn-slots ------------------------------------------------------------------------------
// Turn-slot of a turn on a date, counted from turn 1 of DataBase, for a service of turnos
// turns a day (TurnosServAtual when not given).
double NumTurno(int turno, const QDate& data, int turnos);
double NumTurno(int turno, const QDate& data);
// Date (days after DataBase, as a real number) of a turn-slot of a turn; the whole-day part
// is the date.
double DataDoTurno(int turno, double slot, int turnos);
double DataDoTurno(int turno, double slot);
// The date part of DataDoTurno as a calendar date.
QDate DataDoTurnoComoData(int turno, double slot, int turnos);
QDate DataDoTurnoComoData(int turno, double slot);
// NumTurno as stored in the files (converted to an integer).
int NumTurnoInt(int turno, const QDate& data, int turnos);
int NumTurnoInt(int turno, const QDate& data);

// --- Members by number ------------------------------------------------------------------------
// The member with a number: the first record of the register whose Numero is the text, 0 when
// there is none. The one look-up of a member by number (IndicePorNumero for many at once).
int IndiceDoIntegrante(const QString& numero);
// The same look-up for many numbers at once: the first record of each Numero.
IndiceDeNumeros IndicePorNumero();
// The Nome of the member with the number; empty when there is none.
QString NomeDoIntegrante(const QString& numero);
