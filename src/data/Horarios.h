#pragma once
// The clock times of the services' turns, where the office wants them: at what time each turn
// of a service begins and ends, kept in Horarios.Txt in the data folder beside the data files
// (never in them). The file is optional: a folder without it has no clock times, and a duty is
// then a whole day. Its text form is the data files' own (Windows-1252, CR LF, one value a
// line), one entry of four lines per turn that has times, in the order of service and turn:
//
//       the service's slot, 1..10;
//       the turn, 1..3;
//       the time it begins, "hh:mm";
//       the time it ends, "hh:mm" (at or before the beginning: the next day).
//
// A file that does not read so is refused by name, as any damaged data file, and never
// written back over.

#include "data/NomesDosArquivos.h" // ArqHorarios

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTime>

struct HorarioDoTurno {
    int servico = 0; // 1..MaxServ
    int turno = 0;   // 1..3
    QTime inicio;
    QTime fim;
    bool operator==(const HorarioDoTurno&) const = default;
};

struct TabelaDeHorarios {
    QList<HorarioDoTurno> turnos; // by service, then turn; at most one entry a turn
    bool operator==(const TabelaDeHorarios&) const = default;
    // The times of a turn of a service; nullptr when it has none.
    const HorarioDoTurno* horario(int servico, int turno) const;
};

// The clock times as loaded (empty until Horarios.Txt is read, and when it is absent).
const TabelaDeHorarios& HorariosDosTurnos();
void DefinirHorariosDosTurnos(const TabelaDeHorarios& tabela);

// "hh:mm", and back (false for a text that is no time of day).
QString TextoDoHorario(const QTime& hora);
bool LerHorario(const QString& texto, QTime& hora);

// The file's text and back. LerTextoDosHorarios throws the program's error naming the file and
// the line.
QByteArray TextoDosHorarios(const TabelaDeHorarios& tabela);
TabelaDeHorarios LerTextoDosHorarios(const QByteArray& bytes);
