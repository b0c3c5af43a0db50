#pragma once
// The names of the data files in the data folder. The loaders and savers (Arquivos), the joint
// save (GravacaoConjunta), the backup and the messages that name a file all take them from here.

#include <QString>
#include <QStringList>

// The data files that hold one table for every service.
extern const QString ArqServicos;
extern const QString ArqPessoal;
extern const QString ArqQuantPes;
extern const QString ArqDescricao;
extern const QString ArqDiversos;

// The optional files beside them: the office's days (data/Feriados.h) and the turns' clock
// times (data/Horarios.h). A folder may lack them; a grouped save writes them as the others.
extern const QString ArqFeriados;
extern const QString ArqHorarios;
// Both, for what treats every optional file alike (backup, restore, grouped saves).
QStringList ArquivosOpcionais();

// The counters file and the sequence table of service n.
QString NomeArqResSv(int n);
QString NomeArqResSeq(int n);

// Names of every file LimparTodosArquivos writes, in the order it writes them.
QStringList ArquivosDeDados();

// The folder of the confirmed rosters' history, in the data folder, and whether a path names a
// file the program keeps there: "Historico/<name>.csv", the name without any folder, never
// hidden. Only such paths may be written there or named by a journal.
extern const QString PastaDoHistorico;
bool ArquivoDoHistorico(const QString& caminho);
