/*
 * Works out the holidays of a year and tells from them what kind of day a date is. National, state
 * and office days are built as separate lists and joined by FeriadosDoAno; Calendario::dia
 * condenses the joined list into one entry per date and keeps it for the year.
 * CalendarioDoEscritorio holds the one shared Calendario and replaces it when the version of the
 * office's days changes. The descriptions, the counting class and the marked report lines are
 * derived from the day it returns.
 */
#include "rules/Calendario.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

FeriadoDoAno Nacional(const QDate& dia, const QString& nome, bool ponto = false) {
    return {dia, nome, ponto, OrigemDoFeriado::Nacional};
}

// The n-th weekday (Qt's 1 = Monday .. 7 = Sunday) of a month.
QDate EnesimoDiaDaSemana(int ano, int mes, int diaDaSemana, int n) {
    // Goes to the first such weekday, then on by whole weeks: 01/10/2026 is a Thursday, so the
    // first Sunday is 04/10/2026. Year and month must form a valid date, since a null date has
    // weekday 0 and the loop would not end. A fifth weekday may fall in the next month.
    QDate d(ano, mes, 1);
    while (d.dayOfWeek() != diaDaSemana) d = d.addDays(1);
    return d.addDays(7 * (n - 1));
}

// A day that the law moves to the Sunday after it, unless it is one.
QDate NoDomingoSeguinte(const QDate& dia) {
    // Sunday is 7 and adds nothing, Monday adds 6. 11/08/2026 is a Tuesday (2), so 5 days are
    // added and it moves to 16/08/2026.
    return dia.addDays((7 - dia.dayOfWeek()) % 7);
}

// A state's holiday: a fixed day (or one worked out from Easter) in the years of its law.
struct FeriadoEstadual {
    const char* uf;
    // With mes 0 a negative dia counts back: -47 is 47 days before Easter, 8 is 8 days after it.
    int dia, mes; // mes 0: dia is days after Easter
    const char* nome;
    int desde = 0; // first year, 0: always
    int ate = 0;   // last year, 0: still
    bool noDomingoSeguinte = false;
};

// The states' own holidays by their laws. A state holiday that falls on a national one
// (Tiradentes is also the Data Magna of Minas Gerais and the foundation of Brasília) is left
// out. The 20th of November, a state holiday in several states before it became national in
// 2024, is theirs until 2023.
const FeriadoEstadual Estaduais[] = {
    {"AC", 23, 1, "Dia do Evangélico"},
    {"AC", 8, 3, "Dia Internacional da Mulher"},
    {"AC", 15, 6, "Aniversário do Acre"},
    {"AC", 5, 9, "Dia da Amazônia"},
    {"AC", 17, 11, "Tratado de Petrópolis"},
    {"AL", 24, 6, "São João"},
    {"AL", 29, 6, "São Pedro"},
    {"AL", 16, 9, "Emancipação Política de Alagoas"},
    {"AL", 20, 11, "Dia da Consciência Negra", 0, 2023},
    {"AM", 5, 9, "Elevação do Amazonas à Categoria de Província"},
    {"AM", 20, 11, "Dia da Consciência Negra", 2010, 2023},
    {"AP", 19, 3, "Dia de São José"},
    {"AP", 13, 9, "Criação do Território Federal do Amapá"},
    {"BA", 2, 7, "Independência da Bahia"},
    {"CE", 25, 3, "Data Magna do Ceará", 2012},
    {"DF", 30, 11, "Dia do Evangélico"},
    {"ES", 8, 0, "Nossa Senhora da Penha", 2020},
    {"GO", 26, 7, "Fundação da Cidade de Goiás", 2020},
    {"GO", 24, 10, "Pedra Fundamental de Goiânia", 2020},
    {"MA", 28, 7, "Adesão do Maranhão à Independência"},
    {"MS", 11, 10, "Criação do Estado de Mato Grosso do Sul"},
    {"MT", 20, 11, "Dia da Consciência Negra", 2003, 2023},
    {"PA", 15, 8, "Adesão do Pará à Independência"},
    {"PB", 26, 7, "Homenagem a João Pessoa"},
    {"PB", 5, 8, "Fundação do Estado da Paraíba"},
    {"PE", 6, 3, "Data Magna de Pernambuco"},
    {"PI", 19, 10, "Dia do Piauí"},
    {"PR", 19, 12, "Emancipação Política do Paraná"},
    {"RJ", -47, 0, "Carnaval"},
    {"RJ", 23, 4, "Dia de São Jorge"},
    {"RJ", 20, 11, "Dia da Consciência Negra", 2002, 2023},
    {"RN", 3, 10, "Mártires de Cunhaú e Uruaçu"},
    {"RO", 4, 1, "Criação do Estado de Rondônia"},
    {"RO", 18, 6, "Dia do Evangélico"},
    {"RR", 5, 10, "Criação do Estado de Roraima"},
    {"RS", 20, 9, "Revolução Farroupilha"},
    {"SC", 11, 8, "Data Magna de Santa Catarina", 0, 0, true},
    {"SC", 25, 11, "Dia de Santa Catarina de Alexandria", 0, 0, true},
    {"SE", 8, 7, "Emancipação Política de Sergipe"},
    {"SP", 9, 7, "Revolução Constitucionalista de 1932"},
    {"SP", 20, 11, "Dia da Consciência Negra", 2023, 2023},
    {"TO", 18, 3, "Autonomia do Tocantins"},
    {"TO", 8, 9, "Nossa Senhora da Natividade"},
    {"TO", 5, 10, "Criação do Estado do Tocantins"},
};

// The sort must be stable: days on one date keep the order in which they were appended, which is
// what puts the national ones first in FeriadosDoAno.
void OrdenarPorData(QList<FeriadoDoAno>& feriados) {
    std::stable_sort(feriados.begin(), feriados.end(),
                     [](const FeriadoDoAno& a, const FeriadoDoAno& b) { return a.dia < b.dia; });
}

} // namespace

QDate DomingoDePascoa(int ano) {
    // The Gregorian computus (Meeus, Jones and Butcher).
    const int a = ano % 19, b = ano / 100, c = ano % 100, d = b / 4, e = b % 4;
    // h places the full moon of Easter as days after 21 March. For 2026: a = 12, b = 20, d = 5, g
    // = 6, so h = 252 % 30 = 12.
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    // l leads from that full moon to the Sunday after it. For 2026: i = 6, k = 2, e = 0, so l = 30
    // % 7 = 2.
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    // A correction for the latest dates, 0 in most years; for 2026 it is 188 / 451 = 0.
    const int m = (a + 11 * h + 22 * l) / 451;
    // 114 is 3 * 31 + 21, so a sum of nothing gives 22 March, the earliest Easter. For 2026 the
    // sum is 128: month 128 / 31 = 4, day 128 % 31 + 1 = 5, that is 5 April.
    const int mes = (h + l - 7 * m + 114) / 31, dia = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(ano, mes, dia);
}

QList<FeriadoDoAno> FeriadosNacionais(int ano) {
    const QDate pascoa = DomingoDePascoa(ano);
    // Takes the day first and then the month, the reverse of QDate's order.
    const auto dia = [ano](int d, int m) { return QDate(ano, m, d); };
    // The movable days are offsets from Easter. With Easter on 05/04/2026, -47 gives 17/02, -2
    // gives 03/04 and 60 gives 04/06. A final true marks a ponto facultativo.
    QList<FeriadoDoAno> f{
        Nacional(dia(1, 1), QStringLiteral("Confraternização Universal")),
        Nacional(pascoa.addDays(-48), QStringLiteral("Carnaval"), true),
        Nacional(pascoa.addDays(-47), QStringLiteral("Carnaval"), true),
        Nacional(pascoa.addDays(-46), QStringLiteral("Quarta-feira de Cinzas (até 14h)"), true),
        Nacional(pascoa.addDays(-2), QStringLiteral("Sexta-feira Santa")),
        Nacional(dia(21, 4), QStringLiteral("Tiradentes")),
        Nacional(dia(1, 5), QStringLiteral("Dia do Trabalho")),
        Nacional(pascoa.addDays(60), QStringLiteral("Corpus Christi"), true),
        Nacional(dia(7, 9), QStringLiteral("Independência do Brasil")),
        Nacional(dia(12, 10), QStringLiteral("Nossa Senhora Aparecida")),
        Nacional(dia(2, 11), QStringLiteral("Finados")),
        Nacional(dia(15, 11), QStringLiteral("Proclamação da República")),
        Nacional(dia(25, 12), QStringLiteral("Natal")),
    };
    // Lei 14.759/2023.
    if (ano >= 2024)
        f << Nacional(dia(20, 11), QStringLiteral("Dia Nacional de Zumbi e da Consciência Negra"));
    // The general elections fall on the first Sunday of October of the even years (since
    // 1998), a national holiday by the electoral code; a second round is held only where one
    // is needed, and is no holiday everywhere.
    if (ano >= 1998 && ano % 2 == 0)
        f << Nacional(EnesimoDiaDaSemana(ano, 10, Qt::Sunday, 1), QStringLiteral("Dia de Eleição"));
    // The list above is not written in date order for every year, and the conditional days are
    // appended at its end.
    OrdenarPorData(f);
    return f;
}

QList<FeriadoDoAno> FeriadosEstaduais(const QString& uf, int ano) {
    QList<FeriadoDoAno> f;
    if (uf.isEmpty()) return f;
    const QDate pascoa = DomingoDePascoa(ano);
    for (const FeriadoEstadual& e : Estaduais) {
        // The years are inclusive at both ends and a 0 leaves that end open: 2023, 2023 holds for
        // 2023 alone. The state is compared exactly, capitals included.
        if (uf != QLatin1String(e.uf) || (e.desde && ano < e.desde) || (e.ate && ano > e.ate))
            continue;
        QDate dia = e.mes == 0 ? pascoa.addDays(e.dia) : QDate(ano, e.mes, e.dia);
        // Applied after the date is built for the year, since the shift depends on the weekday it
        // falls on in that year.
        if (e.noDomingoSeguinte) dia = NoDomingoSeguinte(dia);
        f.append({dia, QString::fromUtf8(e.nome), false, OrigemDoFeriado::Estadual});
    }
    OrdenarPorData(f);
    return f;
}

QList<FeriadoDoAno> FeriadosDoEscritorioNoAno(const TabelaDeFeriados& tabela, int ano) {
    QList<FeriadoDoAno> f;
    for (const TipoFeriado& d : tabela.dias) {
        // An entry with ano 0 recurs in every year; the date below takes its year from the
        // parameter.
        if (d.ano != 0 && d.ano != ano) continue;
        const QDate dia(ano, d.mes, d.dia);
        if (dia.isValid()) // 29/02 of every year only in leap years
            f.append({dia, d.nome, d.pontoFacultativo, OrigemDoFeriado::Escritorio});
    }
    OrdenarPorData(f);
    return f;
}

QList<FeriadoDoAno> FeriadosDoAno(const TabelaDeFeriados& tabela, int ano) {
    QList<FeriadoDoAno> f = FeriadosNacionais(ano);
    // The order of appending matters: the stable sort keeps it for days on the same date, and the
    // joined names in Calendario::dia follow it.
    f << FeriadosEstaduais(tabela.uf, ano) << FeriadosDoEscritorioNoAno(tabela, ano);
    OrdenarPorData(f);
    return f;
}

Calendario::Calendario(TabelaDeFeriados tabela) : m_tabela(std::move(tabela)) {}

DiaDoCalendario Calendario::dia(const QDate& data) const {
    DiaDoCalendario d;
    // No date gives the default day: Util, weekday 0 and no name.
    if (!data.isValid()) return d;
    const int semana = data.dayOfWeek();
    d.diaDaSemana = semana;
    d.fimDeSemana = semana >= Qt::Saturday;
    d.tipo = semana == Qt::Saturday ? TipoDeDia::Sabado
             : semana == Qt::Sunday ? TipoDeDia::Domingo
                                    : TipoDeDia::Util;
    // The years found stay in m_anos, which is mutable so that this const method can fill it. They
    // are not worked out again, so m_tabela must not change by itself within an object that has
    // already answered.
    auto ano = m_anos.find(data.year());
    if (ano == m_anos.end()) {
        QHash<QDate, DiaDoCalendario> dias;
        for (const FeriadoDoAno& f : FeriadosDoAno(m_tabela, data.year())) {
            DiaDoCalendario& e = dias[f.dia];
            if (e.nome.split(QStringLiteral(" / ")).contains(f.nome)) continue;
            // Days with different names on one date share an entry, their names joined in the
            // order of the list.
            e.nome = e.nome.isEmpty() ? f.nome : e.nome + QStringLiteral(" / ") + f.nome;
            if (!f.pontoFacultativo)
                e.tipo = TipoDeDia::Feriado;
            else if (e.tipo != TipoDeDia::Feriado)
                e.tipo = TipoDeDia::PontoFacultativo;
        }
        ano = m_anos.insert(data.year(), dias);
    }
    const auto feriado = ano->constFind(data);
    if (feriado != ano->cend()) {
        // Only type and name are copied. The entries of the map keep the default weekday and
        // fimDeSemana, so copying one whole would lose what was set above.
        d.tipo = feriado->tipo;
        d.nome = feriado->nome;
    }
    return d;
}

// The reference is to one static object: a later call may replace its contents, so a caller should
// copy what it wants to keep.
const Calendario& CalendarioDoEscritorio() {
    static int versao = -1;
    static Calendario calendario;
    if (versao != VersaoDosFeriados()) {
        // Replacing the whole object also drops the years worked out from the old table.
        calendario = Calendario(FeriadosDoEscritorio());
        versao = VersaoDosFeriados();
    }
    return calendario;
}

DiaDoCalendario DiaNoCalendario(const QDate& data) {
    return CalendarioDoEscritorio().dia(data);
}

QString DescricaoDoDia(const DiaDoCalendario& dia) {
    switch (dia.tipo) {
    case TipoDeDia::Feriado:
        return dia.nome + QStringLiteral(" (feriado)");
    case TipoDeDia::PontoFacultativo:
        return dia.nome + QStringLiteral(" (ponto facultativo)");
    case TipoDeDia::Sabado:
        return QStringLiteral("sábado");
    case TipoDeDia::Domingo:
        return QStringLiteral("domingo");
    case TipoDeDia::Util:
        break;
    }
    return QString();
}

ClasseDoDia ClasseParaContagem(const DiaDoCalendario& dia) {
    if (dia.tipo == TipoDeDia::Feriado) return ClasseDoDia::Feriado;
    // Looks at the weekday and not at tipo: a ponto facultativo on a Saturday has tipo
    // PontoFacultativo, yet must count as Sabado.
    if (dia.diaDaSemana == Qt::Saturday) return ClasseDoDia::Sabado;
    if (dia.diaDaSemana == Qt::Sunday) return ClasseDoDia::Domingo;
    return ClasseDoDia::Util;
}

QStringList LinhasComOsDiasMarcados(const QStringList& linhas) {
    // The line has to end after one word without blanks. "25/12/2026 - Sex" matches, but the same
    // line already marked with a holiday does not, so marking twice adds nothing.
    static const QRegularExpression linhaDoDia(QStringLiteral("^(\\d\\d/\\d\\d/\\d{4}) - \\S+$"));
    QStringList marcadas = linhas;
    for (QString& linha : marcadas) {
        const QRegularExpressionMatch m = linhaDoDia.match(linha);
        if (!m.hasMatch()) continue;
        // Digits that form no date, such as 31/02/2026, pass the pattern but give an invalid
        // QDate; that day has no name, so the line stays as it is.
        const DiaDoCalendario dia =
            DiaNoCalendario(QDate::fromString(m.captured(1), QStringLiteral("dd/MM/yyyy")));
        // The weekday already says a weekend.
        if (!dia.nome.isEmpty()) linha += QStringLiteral(" - ") + DescricaoDoDia(dia);
    }
    return marcadas;
}
