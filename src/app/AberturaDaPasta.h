#pragma once
// The start-up's look at the data folder, before any file is read: this copy becomes the
// folder's writer by taking its lock, or, when another copy holds it or the folder cannot be
// written to, the user chooses to open the data for consultation only or to end the program.

#include <QString>

class TravaDaPasta;

// False when the program must end ("Não" to consultation). On true, the data layer knows
// whether this copy only consults (SomenteConsulta).
bool AbrirPastaDeDados(const TravaDaPasta& trava);

// The end of every window's title while the data is open for consultation only.
inline const QString TituloSomenteConsulta = QStringLiteral(" - somente consulta");
