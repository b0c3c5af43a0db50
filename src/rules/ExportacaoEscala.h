#pragma once
// The roster as a spreadsheet opens it: the table of the schedule window (header rows, a row
// per member, the posts and missing rows of a shift service) written as CSV in UTF-8 with a
// byte-order mark and ";" between fields, so that spreadsheet programs set to Portuguese open
// it in columns and with the accents right.

#include "data/StringGrid.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

using TabelaCsv = QList<QStringList>;

// The roster grid as the window shows it: a row of the dates of the period columns, a row of
// their weekdays, the turn row, each member's row (number, name, cells), and for a shift
// service (falta given) the posts row and the missing row. The turn-slot row is left out: it
// is the program's own count, not something a reader of the sheet uses. turnos: the turns a
// day of the service.
TabelaCsv TabelaDaEscala(const StringGrid& escalar, const StringGrid* falta, int turnos);

// The CSV text of one or more tables, an empty line between them: UTF-8 with its byte-order
// mark, ";" between fields, CR LF after every line. A field holding ";", a quote or a line
// break is quoted, its quotes doubled; a field a spreadsheet would take for a formula is
// written as text (ComoTextoDePlanilha).
QByteArray TextoCsv(const QList<TabelaCsv>& blocos);

// A field as a spreadsheet shows it as text: one that begins with "=", "+", "-" or "@" and is
// not a number (a name "=1+1", "@SOMA(...)") gets a leading apostrophe, and so does one that
// already begins with apostrophes before such a text, so that SemApostrofoDePlanilha gives
// every field back as it was. Anything else is as it is.
QString ComoTextoDePlanilha(const QString& campo);
// The field as it was before ComoTextoDePlanilha (UTF-8 bytes, as a CSV file holds them).
QByteArrayView SemApostrofoDePlanilha(QByteArrayView campo);
QByteArray TextoCsv(const QList<TabelaCsv>& blocos);

// A table laid on a grid: the grid emptied and sized to the table (at least one row and one
// column), each cell set.
void TabelaNaGrade(const TabelaCsv& tabela, StringGrid& grade);
