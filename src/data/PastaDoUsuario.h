#pragma once
// The data folder of the installed program. Started without a folder argument, the installed
// program keeps its data in ~/Velmora, created on the first start with the user manual; run
// from its build folder it keeps working in the working folder, as always.

#include <QString>

// The folder of the installed shared files (the manual, the demo data), given the program's
// folder and the path from it to them: that folder when it holds Manual.Txt, else empty.
QString PastaDaInstalacao(const QString& pastaDoPrograma, const QString& caminhoRelativo);

// The data folder of the installed program in the home folder casa: casa/Velmora.
QString PastaDoUsuario(const QString& casa);
// Readies that folder: created when missing, with Manual.Txt copied from the installation
// when it has none (a manual already there is left alone). False when it cannot be created.
bool PrepararPastaDoUsuario(const QString& pasta, const QString& instalacao);
