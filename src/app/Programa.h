#pragma once
// The program from its QApplication on: the data folder given or the user's, the lock, every
// window, the main window until it closes. main() and the start-and-close benchmark run it.

#include <QString>

#include <functional>

class QApplication;

// compartilhados: where the installed program's shared files are, relative to the folder of
// the executable. aoMostrar, when given, runs once the main window is shown (from the event
// loop): the benchmark closes the program there. Returns the program's exit code.
int ExecutarPrograma(QApplication& app, const QString& compartilhados,
                     const std::function<void()>& aoMostrar = {});
