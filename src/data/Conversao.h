#pragma once
// Text <-> number and text <-> date conversions, the one place where they live.
// A text that does not convert throws ErroVelmora with the message users of the program
// know ("'abc' is not a valid integer value", "'32/01/2013' is not a valid date").

#include <QDate>
#include <QString>

namespace Conversao {

// Plain decimal conversion: optional blanks around, optional sign, digits, 32 bits.
int StrToInt(const QString& texto);
bool TentarStrToInt(const QString& texto, int& valor);
QString IntToStr(qint64 valor);

// Short date text, day first: one or two digits for day and month, two or four for the year
// (two-digit years fall in 1950-2049). Written always as dd/MM/yyyy.
QDate StrToDate(const QString& texto);
bool EhData(const QString& texto);
QString DateToStr(const QDate& data);

// Whole-number division and remainder that report a zero divisor as the program's error
// instead of crashing. The remainder takes the sign of the dividend.
int Div(int a, int b);
int Mod(int a, int b);

} // namespace Conversao
