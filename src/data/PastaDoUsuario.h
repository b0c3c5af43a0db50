#pragma once
// The data folder of the installed program. Started without a folder argument, the installed
// program keeps its data in ~/Velmora on Linux; on Windows in C:\Velmora when that folder
// exists (where an office's data already is), otherwise in Velmora in the user's documents
// folder. The folder is created on the first start with the user manual. Run from its build
// folder, the program keeps working in the working folder, as always.

#include <QString>

// The folder of the installed shared files (the manual, the demo data), given the program's
// folder and the path from it to them: that folder when it holds Manual.Txt, else empty.
QString PastaDaInstalacao(const QString& pastaDoPrograma, const QString& caminhoRelativo);

// The data folder of the installed program on this system (above).
QString PastaDoUsuario();
// The choice behind it: existente when it is a folder, else casa/Velmora.
QString PastaDoUsuario(const QString& casa, const QString& existente = QString());
// Readies that folder: created when missing, with Manual.Txt copied from the installation
// when it has none (a manual already there is left alone). False when it cannot be created.
bool PrepararPastaDoUsuario(const QString& pasta, const QString& instalacao);
// Gives a data folder the user manual, a copy of the file origem, when it has none (a manual
// already there is left alone). A copy that fails leaves the folder without a manual: the
// viewer then says so.
void DarManualAPasta(const QString& pasta, const QString& origem);
