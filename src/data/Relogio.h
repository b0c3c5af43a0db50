#pragma once
// Today's date for the whole program. Nothing else asks the system clock, so tests and
// acceptance scripts can set the day they run on.

#include <QDate>
#include <QDateTime>

namespace Relogio {
QDate hoje();
// Now: today at the clock's time; the start of the day set, when one is (so that a name made
// of the moment is the same on every run of a test).
QDateTime agora();
void definirHoje(const QDate& data); // an invalid date returns to the system clock
} // namespace Relogio
