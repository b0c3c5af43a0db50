#pragma once
// The operation of the window of the office's days: the state chosen and the office's own days
// saved into Feriados.Txt, memory changed only once the file has landed.

#include "data/Feriados.h"
#include "data/Resultado.h"

// What is wrong with the days as the user gave them, each in a message of its own; empty when
// they can be saved.
QStringList ProblemasDosFeriados(const TabelaDeFeriados& tabela);
// Checks the days, saves them (in the order of the calendar: month, day, then the one-off days
// by year after the yearly one) and makes them the office's. Throws the data layer's error
// when the file cannot be written; then the file and memory are as before.
Resultado GravarFeriados(TabelaDeFeriados tabela);
