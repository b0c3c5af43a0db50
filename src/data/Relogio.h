#pragma once
// Today's date for the whole program. Nothing else asks the system clock, so tests and
// acceptance scripts can set the day they run on.

#include <QDate>

namespace Relogio {
QDate hoje();
void definirHoje(const QDate& data); // an invalid date returns to the system clock
} // namespace Relogio
