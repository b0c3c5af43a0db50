#pragma once
// The history of confirmed rosters: every confirmation keeps its roster, exactly as it stood
// after the user's hand edits, with its report lines and fairness summary, in a file of its own
// in the folder Historico/ of the data folder. The files are CSV as "Exportar CSV" writes them
// (UTF-8, ";", CR LF), so a spreadsheet opens them; a heading block says what the roster is
// and how many lines its blocks have, so the program reads them back exactly.
//
// The history sits beside the data files and never changes them: a folder without Historico/
// works as before, and a history file that does not read costs only itself (it is reported by
// name and skipped, never rewritten).

#include "data/StringGrid.h"
#include "data/UGlobal.h"
#include "rules/Agenda.h"
#include "rules/ExportacaoEscala.h"
#include "rules/RelatorioEscala.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// A leave period of a member that touches a range of days.
struct AfastamentoNoPeriodo {
    QDate inicio;
    QDate fim;     // invalid: no end set
    int turno = 0; // 1..3: that turn only; 0: every turn
    QString motivo;
    bool operator==(const AfastamentoNoPeriodo&) const = default;
};
// A member's leave period in force during a roster, kept with its record: the register drops a
// period once a confirmation passes its end, the record still tells it.
struct AfastamentoDaEscala {
    QString numero;
    AfastamentoNoPeriodo periodo;
};

// The version of the history files this program writes: 2 keeps what reopening a roster needs
// and the marks of a record replaced by another. Files of version 1 (without the line
// "Versão do arquivo") still read; they cannot be reopened.
constexpr int VersaoDoHistorico = 2;

// A member's register entry as a confirmation found it and as it left it (the run closes the
// leave periods its days pass).
struct RegistroMudado {
    int slot = 0; // 1..MaxPes
    TipoPes antes;
    TipoPes depois;
};

// What reopening a roster needs, kept with its record: the service's stored state before the
// confirmation, to recount from, and the digest of the service's own table (the counters of a
// shift service, the sequence table of a sequenced one) as the confirmation left it, to know
// that nothing changed it since.
// The fields of a counters record, in the order the history keeps them and their digest is
// taken.
inline constexpr std::array<int TipoResSv::*, 11> kCamposDoContador{
    &TipoResSv::Numero, &TipoResSv::Total,   &TipoResSv::Tot1, &TipoResSv::Tot2,
    &TipoResSv::Tot3,   &TipoResSv::USv1,    &TipoResSv::USv2, &TipoResSv::USv3,
    &TipoResSv::TurAnt, &TipoResSv::ProxTur, &TipoResSv::USvG};

struct ReaberturaDaEscala {
    bool guardada = false; // false in a file of version 1
    QString digesto;       // SHA-256 of the table, in hexadecimal
    // Shift service: the counters as the file held them before, their records in use by slot.
    int ultTurnoAntes = 0;
    QList<QPair<int, TipoResSv>> contadoresAntes;
    // Sequenced service: the stored first day of its next roster before (ArqDiversos.Txt).
    QString inicioSeguinteAntes;
    QList<RegistroMudado> registro; // the entries of the register the confirmation changed
};

struct EscalaConfirmada {
    int versao = VersaoDoHistorico; // of the file it was read from
    int servico = 0;                // the slot, 1..10
    QString nomeServico;            // the names as they were at the confirmation
    QString tipo;
    int turnos = 1;       // turns a day
    bool deTurnos = true; // a shift service ("X" marks); false: sequenced (codes)
    QDate de;             // the first and last day of the roster's columns
    QDate ate;
    QDateTime confirmadaEm;
    QString arquivo; // "Historico/<name>.csv" once kept or read
    // The roster as the schedule window shows it (TabelaDaEscala): the dates row, the weekdays
    // row, the turns row, one row per member (number, name, a cell per column) and, for a shift
    // service, the posts row and the missing row.
    TabelaCsv escala;
    QStringList relatorio; // the report's lines
    TabelaCsv resumo;      // the fairness summary (BlocoDoResumo)
    // The leave periods of its members that touch its days, as the register held them before
    // the run (a file written before they were kept has none).
    QList<AfastamentoDaEscala> afastamentos;
    ReaberturaDaEscala reabertura;
    // A record replaced by the confirmation of the same roster reopened and corrected: the file
    // of the record in force and when it was confirmed. Empty for a record in force.
    QString substituidaPor;
    QDateTime substituidaEm;
    QString substitui; // the record this one replaced, if any
};

// The rows of the members in EscalaConfirmada::escala: from the fourth to the last but two
// (shift service) or the last (sequenced).
constexpr int PrimeiraLinhaDeMembro = 3;
int FimDasLinhasDeMembro(const EscalaConfirmada& escala);

// The record of the roster being confirmed, from the schedule window's grids (falta: the
// missing row of a shift service, nullptr for a sequenced one; contadores: the roster's
// counters), taken before the confirmation recounts and empties them.
EscalaConfirmada EscalaParaConfirmar(const StringGrid& escalar, const StringGrid* falta,
                                     const StringGrid& contadores, int servico,
                                     const QDateTime& agora);
// The same from the roster's report already worked out (the report window's).
EscalaConfirmada EscalaParaConfirmar(const RelatorioDaEscala& relatorio, int servico,
                                     const QDateTime& agora);

// Keeps the record in Historico/ through the data layer's writer (held back by an open
// GravacaoConjunta, so it lands with the confirmation's other files, or not at all), under a
// name no other history file has; sets escala.arquivo. Throws the data layer's error. A
// roster without days is not kept.
void GuardarNoHistorico(EscalaConfirmada& escala);

// The file name a record is kept under (before " (2)"... that keeps it apart from another):
// "S03 Guarda 2026-12-01 a 2026-12-11 confirmada 2026-12-16 10-22-05.csv". The service's name
// is only ever a part of the file name: what a file name cannot hold becomes "_".
QString NomeDoArquivoDeHistorico(const EscalaConfirmada& escala);
// A text made safe as (part of) a file name on Windows and Linux: anything but letters, digits,
// blank, "-" and "_" becomes "_"; at most 40 characters; "Servico" when nothing is left.
QString SemCaracteresDeArquivo(const QString& nome);
// The file's bytes, and back; LerHistorico throws ErroVelmora with what is wrong.
QByteArray TextoDoHistorico(const EscalaConfirmada& escala);
EscalaConfirmada LerHistorico(const QByteArray& bytes, const QString& arquivo);

// A roster of the history as the list shows it, from its file's name alone; only where the
// name cannot say it (the service's name changed by the file name, a name the program did not
// write), from the file's heading. The file is read whole only when the roster is opened.
struct EscalaListada {
    QString arquivo; // "Historico/<name>.csv"
    int servico = 0;
    QString nomeServico;
    QDate de;
    QDate ate;
    QDateTime confirmadaEm; // the clock's time as written, kept as UTC: no time zone applied
    int versao = 0;         // of the file, when its heading was read; 0: listed from the name
    // A record replaced by its correction: the file of the record in force and its moment (as
    // confirmadaEm, UTC). Empty for a record in force.
    QString substituidaPor;
    QDateTime substituidaEm;
};
struct ListaDoHistorico {
    QList<EscalaListada> escalas; // the newest period first
    QStringList erros; // one message per file whose heading did not read: it names the file
};
// The rosters of the data folder's history (none when there is no Historico/). The temporary
// files of a save killed before it landed are removed on the way, where this copy writes.
// Listed from the file names: a heading is read only where the name cannot say the service's
// name, and where a service has more than one roster of the same period (the correction of a
// reopened roster and the record it replaced): the older ones' headings say whether they were
// replaced. A heading read only for that mark that does not read leaves the roster unmarked.
ListaDoHistorico ListarHistorico();

// The roster of slot servico in the history whose period touches de..ate, the latest period
// first; false when none does. Read from the file names, as the list is.
bool EscalaConfirmadaNoPeriodo(int servico, const QDate& de, const QDate& ate,
                               EscalaListada& confirmada);

// A roster of the history read whole; throws ErroVelmora with the message that names the file
// and why it does not read.
EscalaConfirmada LerEscalaDoHistorico(const QString& arquivo);

// Every history file read whole, as ListarHistorico lists them.
struct Historico {
    QList<EscalaConfirmada> escalas; // the newest period first
    QStringList erros; // one message per file that did not read: it names the file and why
};
Historico CarregarHistorico();

// The duties of a record: shift service, every "X" (or "x") cell, the turn "Turno N" from the
// turns row; sequenced, every code that is not a day off (codes beginning with "F"), the turn
// being the code. In column order, members in row order.
QList<Plantao> PlantoesDaEscala(const EscalaConfirmada& escala);

// The duties of a record as its calendar exports them: each with the record's revision (the
// records it replaced, one after the other, read from the history) as its SEQUENCE, and the
// duties of those records that it no longer has, cancelled. Throws when one does not read.
QList<Plantao> PlantoesParaAgenda(const EscalaConfirmada& escala);

// The questions below read only the rosters whose period touches the days asked; a file that
// does not read adds its message to erros and is passed over.

// Every roster of the list whose period touches de..ate, read whole and given to usar in the
// list's order (their texts shared as they are read together).
void LerEscalasDoPeriodo(const ListaDoHistorico& lista, const QDate& de, const QDate& ate,
                         QStringList& erros,
                         const std::function<void(const EscalaConfirmada&)>& usar);

// Who was on duty on a day, in every service the history holds: by the rosters in force, or
// (substituidas) by the replaced ones too.
QList<Plantao> QuemEstavaDeServico(const ListaDoHistorico& lista, const QDate& dia,
                                   QStringList& erros, bool substituidas = false);

// A member's own schedule over a range of days, from the history.
struct AgendaDoIntegrante {
    QList<Plantao> plantoes; // in date order, each with the revision of its roster
    // The duties of replaced rosters that the member no longer has in the ones in force, for
    // his calendar (cancelled, with the revision of the roster in force); in date order.
    QList<Plantao> cancelados;
    QMap<QString, int> porTurno; // duties per turn ("Turno 1"... or the sequenced code)
    QMap<QString, int> porMes;   // duties per month, keyed "yyyy-MM"
    QStringList erros;           // the files that did not read
};
// By the rosters in force, or (substituidas) by the replaced ones too.
AgendaDoIntegrante AgendaDe(const ListaDoHistorico& lista, const QString& numero, const QDate& de,
                            const QDate& ate, bool substituidas = false);

// The duties that differ between a replaced record and the one that replaced it, in column
// order: who left a turn of a day and who came.
struct MudancaDePlantao {
    QDate dia;
    QString turno;  // as PlantoesDaEscala names it
    QString saiu;   // "number - name" of the member who no longer serves it; empty: none
    QString entrou; // of the member who serves it now; empty: none
};
QList<MudancaDePlantao> MudancasEntre(const EscalaConfirmada& antiga, const EscalaConfirmada& nova);

// The members of the rosters that touch a range of days, by number, each with his name in the
// latest of them: where a member no longer in the register is found.
QMap<QString, QString> IntegrantesNoHistorico(const ListaDoHistorico& lista, const QDate& de,
                                              const QDate& ate, QStringList& erros);

// A member's leave periods that touch a range of days, from the register, in the turns of his
// own service.
QList<AfastamentoNoPeriodo> AfastamentosNoPeriodo(const QString& numero, const QDate& de,
                                                  const QDate& ate);
// The same from the register and from the records of the rosters that touch the range (a period
// the register no longer holds included), each period once, in the order they begin.
QList<AfastamentoNoPeriodo> AfastamentosNoPeriodo(const ListaDoHistorico& lista,
                                                  const QString& numero, const QDate& de,
                                                  const QDate& ate, QStringList& erros);
