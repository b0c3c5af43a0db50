#pragma once
// The office's own days off (state and municipal holidays, days the office treats as one) and
// the state whose holidays apply, kept in Feriados.Txt in the data folder. The file is optional:
// a folder without it has no office days and no state, as an empty file. Its text form is the
// data files' own (Windows-1252, CR LF, one value a line):
//
//     line 1: the state's two letters in upper case ("SP"), or empty: no state's holidays;
//     then one entry of three lines per day, in the order they are kept:
//       the date, "dd/mm" for every year or "dd/mm/aaaa" for that one day;
//       the name (one line, at most MaxNomeFeriado characters);
//       the kind, "Feriado" or "Ponto facultativo".
//
// A file that does not read so is refused by name, as any damaged data file, and never
// written back over.

#include "data/NomesDosArquivos.h" // ArqFeriados

#include <QList>
#include <QString>

constexpr int MaxNomeFeriado = 40;
constexpr int MaxFeriadosDoEscritorio = 200;
extern const QString TipoFeriadoTexto;          // "Feriado"
extern const QString TipoPontoFacultativoTexto; // "Ponto facultativo"

struct TipoFeriado {
    int dia = 1;
    int mes = 1;
    int ano = 0; // 0: every year
    QString nome;
    bool pontoFacultativo = false;
    bool operator==(const TipoFeriado&) const = default;
};

struct TabelaDeFeriados {
    QString uf; // the state's two letters, empty: none
    QList<TipoFeriado> dias;
    bool operator==(const TabelaDeFeriados&) const = default;
};

// The office's days as loaded (empty until Feriados.Txt is read, and when it is absent).
const TabelaDeFeriados& FeriadosDoEscritorio();
// Replaces them in memory (after the file that holds them has landed); every change moves the
// version on, so that what is worked out from them is worked out again.
void DefinirFeriadosDoEscritorio(const TabelaDeFeriados& tabela);
int VersaoDosFeriados();

// The file's text and back. LerTextoDosFeriados throws the program's error naming the file and
// the line of the first value that does not read.
QByteArray TextoDosFeriados(const TabelaDeFeriados& tabela);
TabelaDeFeriados LerTextoDosFeriados(const QByteArray& bytes);

// The date of an entry as the file and the window write it: "25/12" or "25/12/2026".
QString DataDoFeriado(const TipoFeriado& feriado);
// Two entries of the same date (of every year, or of the same year).
bool MesmaData(const TipoFeriado& a, const TipoFeriado& b);
// The entries in the order the file and the window keep them: by month, day, then year.
void OrdenarFeriados(QList<TipoFeriado>& dias);
// "Feriado" or "Ponto facultativo", as the file says a day's kind.
QString TextoDoTipo(const TipoFeriado& feriado);
// The date text back into an entry's day, month and year; false when it is no such date
// (29/02 for every year is one: it falls on leap years).
bool LerDataDoFeriado(const QString& texto, TipoFeriado& feriado);
struct UnidadeDaFederacao {
    QString sigla;
    QString nome;
};
// The 27 federal units, in the order of their letters.
const QList<UnidadeDaFederacao>& UnidadesDaFederacao();
// True for the two letters of one of them.
bool EhUnidadeDaFederacao(const QString& uf);
