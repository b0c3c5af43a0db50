#pragma once
// Text <-> number and text <-> date conversions, the one place where they live.
// A text that does not convert throws ErroVelmora with what is wrong with it ("'abc' não é um
// número inteiro válido", "'32/01/2013' não é uma data válida"), after the sentence of the
// place a LocalDoErro names: "Número inválido no campo Turnos: ...", "Data inválida no campo
// Até: ...".

#include "data/Erros.h"

#include <QDate>
#include <QString>

namespace Conversao {

// Plain decimal conversion: optional blanks around, optional sign, digits, 32 bits.
int StrToInt(const QString& texto);
bool TentarStrToInt(const QString& texto, int& valor);
// StrToInt whose failure names the place lugar() gives ("na coluna Tot1 do integrante 101"),
// built only then: for loops over whole grids.
template <class Lugar> int StrToIntNo(const QString& texto, Lugar&& lugar) {
    int valor = 0;
    if (TentarStrToInt(texto, valor)) return valor;
    const LocalDoErro local(lugar());
    return StrToInt(texto);
}
// The platform's texts of a conversion that failed.
QString TextoNumeroInvalido(const QString& texto);
QString TextoDataInvalida(const QString& texto);
QString IntToStr(qint64 valor);

// Short date text, day first: one or two digits for day and month, two or four for the year
// (two-digit years fall in 1950-2049). Written always as dd/MM/yyyy.
QDate StrToDate(const QString& texto);
bool EhData(const QString& texto);
QString DateToStr(const QDate& data);

// A number or a date typed in a field of a window: a text that does not convert names the
// field ("Número inválido no campo Turnos: ...", "Data inválida no campo Até: ...").
int NumeroDoCampo(const QString& texto, const QString& campo);
QDate DataDoCampo(const QString& texto, const QString& campo);

// The letters a to z in upper case; every other character, accented letters included, as it is
// (codes, descriptions and sequence cells are kept so in their files).
QString MaiusculasAZ(QString texto);

// Whole-number division and remainder that report a zero divisor as the program's error
// ("Não foi possível calcular a divisão: divisão por zero") instead of crashing. The remainder
// takes the sign of the dividend.
int Div(int a, int b);
int Mod(int a, int b);

} // namespace Conversao
