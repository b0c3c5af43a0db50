#pragma once
// A member's duties as a calendar file (iCalendar, the format phones and calendar programs
// import): one event per duty, titled with the service and the turn, from the turn's beginning
// to its end where the service has clock times, else over its whole day. Each event's UID is made
// from the duty itself (day, service, turn, member), so exporting the same duties again and
// importing the file updates the events already imported instead of adding copies.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include "data/Horarios.h"

// One duty of one member.
struct Plantao {
    QDate dia;
    int servico = 0;     // the service's slot, 1..10
    QString nomeServico; // as it was named when the roster was confirmed
    QString turno;       // "Turno 1"... for a shift service, the day's code for a sequenced one
    QString numero;      // the member's number
    QString nome;        // the member's name
    // The revision of the roster it comes from (0: as first confirmed; each correction of the
    // roster, one more), its event's SEQUENCE; and a duty its member no longer has since a
    // correction, exported so that a calendar that imported it drops it.
    int sequencia = 0;
    bool cancelado = false;
    // The turn's clock times, when its service has them (data/Horarios.h); invalid: the duty
    // is a whole day. An end at or before the beginning is on the next day.
    QTime inicio{};
    QTime fim{};
};

// The UID of a duty's event: the same duty always gives the same UID.
QString UidDoPlantao(const Plantao& plantao);

// The duties given the clock times of their turns ("Turno N" of a shift service), where the
// table has them.
void AplicarHorarios(QList<Plantao>& plantoes, const TabelaDeHorarios& horarios);

// The calendar text: UTF-8, CR LF after every line, lines longer than 75 octets folded (never
// inside a character), text values escaped. carimbo is the moment of the export (DTSTAMP);
// nomeDaAgenda names the calendar for the programs that show it. A duty of a corrected roster
// carries its SEQUENCE, a cancelled one STATUS:CANCELLED.
// lembrete: a reminder (VALARM) before each duty that is not cancelled, LembreteAntesDoTurno
// before a turn with clock times, else the evening before (LembreteNaVespera before its day).
// A duty with clock times is an event from its beginning to its end, in local time.
QByteArray AgendaIcs(const QList<Plantao>& plantoes, const QDateTime& carimbo,
                     const QString& nomeDaAgenda, bool lembrete = false);
// The reminders, in minutes before the event begins: an all-day duty's at 18:00 the evening
// before, a timed one's two hours before the turn.
constexpr int LembreteNaVespera = 6 * 60;
constexpr int LembreteAntesDoTurno = 2 * 60;
