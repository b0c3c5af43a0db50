#pragma once
// A member's duties as a calendar file (iCalendar, the format phones and calendar programs
// import): one all-day event per duty, titled with the service and the turn. The program's
// turns have no clock times, so every event covers its whole day. Each event's UID is made
// from the duty itself (day, service, turn, member), so exporting the same duties again and
// importing the file updates the events already imported instead of adding copies.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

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
};

// The UID of a duty's event: the same duty always gives the same UID.
QString UidDoPlantao(const Plantao& plantao);

// The calendar text: UTF-8, CR LF after every line, lines longer than 75 octets folded (never
// inside a character), text values escaped. carimbo is the moment of the export (DTSTAMP);
// nomeDaAgenda names the calendar for the programs that show it. A duty of a corrected roster
// carries its SEQUENCE, a cancelled one STATUS:CANCELLED.
// lembreteMinutos: a reminder (VALARM) that many minutes before each duty that is not
// cancelled begins; negative: none.
QByteArray AgendaIcs(const QList<Plantao>& plantoes, const QDateTime& carimbo,
                     const QString& nomeDaAgenda, int lembreteMinutos = -1);
// The reminder of an all-day duty: the evening before, at 18:00 (six hours before its day).
constexpr int LembreteNaVespera = 6 * 60;
