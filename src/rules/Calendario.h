#pragma once
// What a day is on the office's calendar: a weekday, a Saturday, a Sunday, a holiday or a
// ponto facultativo, with its name. The holidays are Brazil's national ones by law (each in the
// years its law covers: the Dia Nacional de Zumbi e da Consciência Negra from 2024), the movable
// ones worked out from Easter, the holidays of the state the office chose (a built-in list of
// the 27 federal units), and the office's own days (data/Feriados.h). None of this changes the
// roster run: it is what the program shows and counts beside it.

#include "data/Feriados.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

enum class TipoDeDia { Util, Sabado, Domingo, Feriado, PontoFacultativo };
enum class OrigemDoFeriado { Nacional, Estadual, Escritorio };

struct FeriadoDoAno {
    QDate dia;
    QString nome;
    bool pontoFacultativo = false;
    OrigemDoFeriado origem = OrigemDoFeriado::Nacional;
};

// Easter Sunday of a year of the Gregorian calendar.
QDate DomingoDePascoa(int ano);
// The national holidays and pontos facultativos of a year, in date order.
QList<FeriadoDoAno> FeriadosNacionais(int ano);

// The state's own holidays in a year (none for a text that is no state), in date order.
QList<FeriadoDoAno> FeriadosEstaduais(const QString& uf, int ano);
// The office's own days that fall in a year.
QList<FeriadoDoAno> FeriadosDoEscritorioNoAno(const TabelaDeFeriados& tabela, int ano);
// Every holiday and ponto facultativo of a year for the office: national, its state's, its own;
// in date order, national first on a day that has several.
QList<FeriadoDoAno> FeriadosDoAno(const TabelaDeFeriados& tabela, int ano);

struct DiaDoCalendario {
    TipoDeDia tipo = TipoDeDia::Util;
    QString nome; // the holidays' names, " / " between two on one day; empty for other days
    bool fimDeSemana = false;
    int diaDaSemana = 0; // 1 = Monday .. 7 = Sunday; 0 for no date
    bool operator==(const DiaDoCalendario&) const = default;
};

// The calendar of one set of office days, each year worked out once, when first asked.
class Calendario {
public:
    explicit Calendario(TabelaDeFeriados tabela = {});
    DiaDoCalendario dia(const QDate& data) const;

private:
    TabelaDeFeriados m_tabela;
    mutable QHash<int, QHash<QDate, DiaDoCalendario>> m_anos;
};

// The calendar of the office's days as they are now (worked out again when they change).
const Calendario& CalendarioDoEscritorio();
// What a day is on it.
DiaDoCalendario DiaNoCalendario(const QDate& data);

// A day told in words, for a header's tooltip and a screen reader: "Natal (feriado)",
// "Carnaval (ponto facultativo)", "sábado", "domingo"; empty for a weekday.
QString DescricaoDoDia(const DiaDoCalendario& dia);

// The report's lines as they are printed: a day line ("25/12/2026 - Sex") of a holiday or a ponto
// facultativo says it after the weekday (the weekday says a weekend) ("25/12/2026 - Sex - Natal
// (feriado)"); the report itself, as kept and shown, stays as it is.
QStringList LinhasComOsDiasMarcados(const QStringList& linhas);

// The kinds of day the fairness counts keep apart: a ponto facultativo is a working day by law
// and counts as its weekday; a holiday on a weekend counts as a holiday.
enum class ClasseDoDia { Util, Sabado, Domingo, Feriado };
constexpr int ClassesDoDia = 4;
ClasseDoDia ClasseParaContagem(const DiaDoCalendario& dia);
