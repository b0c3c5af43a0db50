// Velmora: duty rosters for the staff of a small organisation.
// The data folder is the working folder: `velmora [PASTA]` works in PASTA. Without PASTA the
// installed program works in its data folder of the user (data/PastaDoUsuario.h: ~/Velmora,
// on Windows C:\Velmora or Velmora in the documents folder), the program in its build folder
// in the folder it was started in.

#include "app/Argumentos.h"
#include "app/Programa.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // --help and --version answer on the terminal, before anything needs a display.
    if (const std::optional<int> saida = ResponderNoTerminal(argc, argv, stdout, stderr))
        return *saida;
    QApplication app(argc, argv);
    return ExecutarPrograma(app, QStringLiteral(VELMORA_COMPARTILHADOS));
}
