#pragma once
// The program from its QApplication on: the data folder given or the user's, the lock, every
// window, the main window until it closes. main() and the start-and-close benchmark run it; the
// acceptance-script runner starts through IniciarPastaDeDados, as main() does.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QApplication;
class TravaDaPasta;

// compartilhados: where the installed program's shared files are, relative to the folder of
// the executable. aoMostrar, when given, runs once the main window is shown (from the event
// loop): the benchmark closes the program there. Returns the program's exit code.
int ExecutarPrograma(QApplication& app, const QString& compartilhados,
                     const std::function<void()>& aoMostrar = {});

// The start-up before any window: enters the data folder given on the command line
// (argumentos[1]) or, for the installed program (instalacao: the folder of its shared files,
// empty when not installed), the user's data folder, made on the first start; then takes the
// folder's lock, asking whether to consult only when another copy holds it. Returns the lock
// (held until the program ends) when the program goes on, nullptr when it must end, with its
// exit code in saida.
std::unique_ptr<TravaDaPasta> IniciarPastaDeDados(const QStringList& argumentos,
                                                  const QString& instalacao, int& saida);

// The end of the session (Windows shutting down or logging off; SIGTERM or SIGHUP on Linux):
// the closing save, then the lock released. The program ends afterwards.
void EncerrarSessao(TravaDaPasta& trava);
