#pragma once
// One loader and one saver per data file, each the mirror of the other. Files are opened by
// their bare name in the working folder (the data folder). Loaders throw "File not found"
// for a missing file and the conversion error for a number that does not convert; what they
// filled before stays filled. Savers write the whole table over the file atomically.

#include <QString>
#include <QStringList>

void LerServicos();
void GravarServicos();
void LerPessoal();
void GravarPessoal();
void LerArqQuantPes();
void GravarArqQuantPes();
void LerArqDescricao();
void GravarArqDescricao();
void LerArqDiversos();
void GravarArqDiversos();
void LerArqResSv(int n);
void GravarArqResSv(int n);
void LerArqResSeq(int n);
void GravarArqResSeq(int n);

QString NomeArqResSv(int n);
QString NomeArqResSeq(int n);

// Creates the named file empty, or empties it.
void CriarArqVazio(const QString& nome);

// Resets every table and writes every data file (maintenance option 8).
void LimparTodosArquivos();

// Names of every file LimparTodosArquivos writes, in the order it writes them.
QStringList ArquivosDeDados();
