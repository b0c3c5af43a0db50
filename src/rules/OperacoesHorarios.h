#pragma once
// The operation of the clock times of a service's turns: checked, saved into Horarios.Txt with
// the other services' times as they are, memory changed only once the file has landed.

#include "data/Horarios.h"
#include "data/Resultado.h"

#include <QList>
#include <QPair>
#include <QString>

// The times of a service's turns as the user typed them, one pair (begins, ends) a turn of
// the service in order: both "hh:mm", or both empty for a turn without clock times. Refused
// with each problem in a message of its own; throws the data layer's error when the file
// cannot be written, and then the file and memory are as before.
Resultado GravarHorariosDoServico(int servico, const QList<QPair<QString, QString>>& horarios);
