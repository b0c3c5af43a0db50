#pragma once
// Watches the runner from a thread of its own: when a line has not ended long after it began
// (the program froze in a handler that never returns), prints the line and ends the process
// with exit code 1, as a failed line does.

#include <QString>

namespace Vigia {

// Starts watching the calling thread (once); a line may take at most `segundos` of that
// thread's processor time, or ten times as long on the clock.
void Iniciar(int segundos);
// A line begins: its text is what a freeze report names.
void LinhaComecou(const QString& texto);

} // namespace Vigia
