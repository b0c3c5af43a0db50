/*
 * Counts the duties of confirmed rosters by kind of day, night and turn, and measures how far each
 * member stands from an even share. ContadorDeJustica::somar adds up one roster at a time over a
 * fixed range of days, and resultado turns the sums into means, deviations and extremes.
 * JusticaNoHistorico drives both from the history, oldest roster first, with an optional roster
 * not taken from the list added last. The result then goes to TabelaDaJustica for a table or to
 * LinhasDaJustica for printed text, which share their choice of measures.
 */
#include "rules/JusticaDoCalendario.h"

#include "data/Conversao.h"
#include "rules/Calendario.h"
#include "rules/Escalacao.h"

#include <algorithm>
#include <cmath>

using Conversao::IntToStr;

namespace {

// "dd/MM/yyyy" read digit by digit: a range of years is thousands of columns, and the generic
// parser reads its pattern for each.
QDate DataDaTabela(const QString& texto) {
    // The fixed length makes the indexing below safe. "05/12/2026" gives 5, 12 and 2026; a text of
    // another shape gives an invalid date, which somar skips.
    if (texto.size() != 10 || texto[2] != u'/' || texto[5] != u'/') return QDate();
    int numeros[3] = {0, 0, 0};
    const int inicio[3] = {0, 3, 6}, tamanho[3] = {2, 2, 4};
    for (int k = 0; k < 3; ++k)
        for (int i = inicio[k]; i < inicio[k] + tamanho[k]; ++i) {
            const char16_t c = texto[i].unicode();
            if (c < u'0' || c > u'9') return QDate();
            numeros[k] = numeros[k] * 10 + (c - u'0');
        }
    // QDate itself turns an impossible day such as 31/02 into an invalid date, so the caller needs
    // only isValid.
    return QDate(numeros[2], numeros[1], numeros[0]);
}

// A number of one decimal with a comma, as the program writes means.
QString Decimal(double valor) {
    // Rounding comes before the text is made, so 2.04 becomes "2" and 2.46 becomes "2,5". A small
    // negative such as -0.04 rounds to minus zero, which would print as "-0" without the test
    // below.
    const double arredondado = std::round(valor * 10) / 10;
    QString texto = QString::number(arredondado, 'f', 1);
    if (texto.endsWith(QLatin1String(".0"))) texto.chop(2);
    if (texto == QLatin1String("-0")) texto = QStringLiteral("0");
    return texto.replace(u'.', u',');
}

} // namespace

// The position of a name is the measure's index in valores, desvios, media and the other arrays,
// so this order has to follow the Medida constants. The short names in LinhasDaJustica keep the
// same order.
const QStringList& NomesDasMedidas() {
    static const QStringList nomes{QStringLiteral("Dias úteis"), QStringLiteral("Sábados"),
                                   QStringLiteral("Domingos"),   QStringLiteral("Feriados"),
                                   QStringLiteral("Noites"),     QStringLiteral("Total")};
    return nomes;
}

// Adds one roster to the running sums, counting only its days from m_de to m_ate. Call it from the
// oldest roster to the newest: the name of a member already known is overwritten by each roster
// that has him.
void ContadorDeJustica::somar(const EscalaConfirmada& e) {
    if (e.escala.size() < PrimeiraLinhaDeMembro) return;
    const QStringList& datas = e.escala[0];
    const QStringList& turnos = e.escala[2];
    const int largura = int(datas.size());
    // The columns counted, with what their day is.
    struct Coluna {
        int c;
        ClasseDoDia classe;
        bool noite;
        int turno; // 1..3 in a shift service, else 0
    };
    QList<Coluna> colunas;
    QSet<QDate> diasDaEscala;
    // Nights exist only in a shift service of two or three turns a day, where the last turn is the
    // night one: turn "2" of two, turn "3" of three.
    const bool comNoites = e.deTurnos && (e.turnos == 2 || e.turnos == 3);
    const QString ultimoTurno = IntToStr(e.turnos);
    const Calendario& calendario = CalendarioDoEscritorio();
    // Columns 0 and 1 hold the member's number and name; the days start at column 2.
    for (int c = 2; c < largura; ++c) {
        const QDate dia = DataDaTabela(datas[c]);
        if (!dia.isValid() || dia < m_de || dia > m_ate) continue;
        // A set, because a day has one column per turn: ten days of three turns are thirty columns
        // but ten days.
        diasDaEscala.insert(dia);
        int turno = 0;
        if (e.deTurnos && !Conversao::TentarStrToInt(turnos.value(c), turno)) turno = 0;
        colunas.append({c, ClasseParaContagem(calendario.dia(dia)),
                        comNoites && turnos.value(c) == ultimoTurno,
                        turno >= 1 && turno <= 3 ? turno : 0});
    }
    // A roster with no day in the range leaves before it touches the shared sums, so its members
    // do not enter the result with zero days.
    if (colunas.isEmpty()) return;
    m_comNoites = m_comNoites || comNoites;
    if (e.deTurnos) m_turnos = std::max(m_turnos, std::clamp(e.turnos, 1, 3));
    m_dias.unite(diasDaEscala);
    // The days each member was on leave of every turn (a leave of one turn of several leaves
    // him the others to serve).
    QHash<QString, QSet<QDate>> deLicenca;
    for (const AfastamentoDaEscala& a : e.afastamentos) {
        // A leave of a single turn takes the whole day away only when the service has one turn a
        // day.
        if (a.periodo.turno != 0 && e.turnos > 1) continue;
        // A leave with no valid end runs on to the last day counted. The set keeps a day covered
        // by two overlapping leaves from being taken off twice.
        for (const QDate& dia : std::as_const(diasDaEscala))
            if (dia >= a.periodo.inicio && (!a.periodo.fim.isValid() || dia <= a.periodo.fim))
                deLicenca[a.numero].insert(dia);
    }
    const int fim = FimDasLinhasDeMembro(e);
    for (int r = PrimeiraLinhaDeMembro; r < fim; ++r) {
        const QStringList& membro = e.escala[r];
        const QString numero = membro.value(0);
        if (numero.isEmpty()) continue;
        auto indice = m_indice.constFind(numero);
        if (indice == m_indice.cend()) {
            // The size before the append is the index the new member is about to get, so the two
            // steps must stay in this order.
            indice = m_indice.insert(numero, int(m_integrantes.size()));
            m_integrantes.append({numero, membro.value(1)});
        }
        ContagemDoIntegrante& contagem = m_integrantes[*indice];
        contagem.nome = membro.value(1);
        const auto licenca = deLicenca.constFind(numero.trimmed());
        // Days the member could have served: a roster with ten days in the range and three of them
        // on leave adds seven. The expected share in resultado is proportional to this number.
        contagem.dias +=
            int(diasDaEscala.size()) - (licenca == deLicenca.cend() ? 0 : int(licenca->size()));
        for (const Coluna& coluna : colunas) {
            const QString celula = membro.value(coluna.c);
            const bool servico = e.deTurnos
                                     ? EhMarca(celula)
                                     : !celula.trimmed().isEmpty() &&
                                           !celula.trimmed().startsWith(u'F', Qt::CaseInsensitive);
            if (!servico) continue;
            // One duty can count under two measures: a Saturday night adds one to the Saturdays
            // and one to the nights, but only one to the total.
            ++contagem.valores[int(coluna.classe)];
            if (coluna.noite) ++contagem.valores[MedidaNoites];
            ++contagem.porTurno[coluna.turno];
            ++contagem.valores[MedidaTotal];
        }
    }
}

// Works on a copy of the members, so more rosters can be added afterwards and the result asked for
// again. The rate per day is all the duties divided by all the members' days, and each member is
// compared with that rate times his own days. With A at 5 duties in 10 days and B at 1 in 5, the
// rate is 6 / 15 = 0.4, the expected shares are 4 and 2, and the deviations are +1 and -1, a
// difference of 2.
JusticaDoCalendario ContadorDeJustica::resultado() const {
    JusticaDoCalendario j;
    j.integrantes = m_integrantes;
    j.comNoites = m_comNoites;
    j.turnos = m_turnos;
    j.dias = int(m_dias.size());
    int diasDeTodos = 0;
    for (const ContagemDoIntegrante& c : j.integrantes) diasDeTodos += c.dias;
    for (int m = 0; m < QuantasMedidas; ++m) {
        j.maisAcima[m] = j.maisAbaixo[m] = -1;
        if (diasDeTodos == 0) continue;
        double soma = 0;
        for (const ContagemDoIntegrante& c : j.integrantes) soma += c.valores[m];
        const double porDia = soma / diasDeTodos;
        // The mean is the share of someone available on all the distinct days counted: 0.4 a day
        // over 10 days gives 4.
        j.media[m] = porDia * j.dias;
        for (int i = 0; i < j.integrantes.size(); ++i) {
            ContagemDoIntegrante& c = j.integrantes[i];
            c.desvios[m] = c.valores[m] - porDia * c.dias;
            // The strict comparisons here and below keep the first member of the list when
            // deviations are equal.
            if (j.maisAcima[m] < 0 || c.desvios[m] > j.integrantes[j.maisAcima[m]].desvios[m])
                j.maisAcima[m] = i;
            if (j.maisAbaixo[m] < 0 || c.desvios[m] < j.integrantes[j.maisAbaixo[m]].desvios[m])
                j.maisAbaixo[m] = i;
        }
        j.diferenca[m] =
            j.integrantes[j.maisAcima[m]].desvios[m] - j.integrantes[j.maisAbaixo[m]].desvios[m];
    }
    return j;
}

// A servico of 0 takes the rosters of every service. When mais is given, it is counted last, so
// its names prevail; nullptr counts the history alone. The messages of files that do not read are
// gathered in erros, and the count goes on without them.
JusticaDoCalendario JusticaNoHistorico(const ListaDoHistorico& lista, int servico, const QDate& de,
                                       const QDate& ate, QStringList& erros,
                                       const EscalaConfirmada* mais) {
    ContadorDeJustica contador(de, ate);
    ListaDoHistorico doServico;
    for (const EscalaListada& e : lista.escalas) {
        if (servico != 0 && e.servico != servico) continue;
        // A roster kept for the days of the one being reported (a run made again over them)
        // is counted from that one alone.
        if (mais && e.servico == mais->servico && e.ate >= mais->de && e.de <= mais->ate) continue;
        doServico.escalas << e;
    }
    // Oldest first, so that a member's name is the one of his latest roster.
    std::reverse(doServico.escalas.begin(), doServico.escalas.end());
    // A roster replaced by its correction is not counted: the correction is.
    LerEscalasDoPeriodo(doServico, de, ate, erros, [&contador](const EscalaConfirmada& e) {
        if (e.substituidaPor.isEmpty()) contador.somar(e);
    });
    if (mais) contador.somar(*mais);
    return contador.resultado();
}

QString TextoDoDesvio(double desvio) {
    const QString texto = Decimal(desvio);
    // 0.05 is the smallest deviation that rounds to 0,1, so the sign never stands before a zero:
    // 0.04 gives "0" and 0.06 gives "+0,1". Negative values already carry their sign.
    return desvio >= 0.05 ? u'+' + texto : texto;
}

namespace {

// The measures a table or a printout of the counts shows: the nights only when some roster
// counted had night turns.
QList<int> MedidasMostradas(const JusticaDoCalendario& j) {
    QList<int> medidas{MedidaUteis, MedidaSabados, MedidaDomingos, MedidaFeriados};
    if (j.comNoites) medidas << MedidaNoites;
    return medidas << MedidaTotal;
}

} // namespace

// The measures are added as they stand, so a duty on a Saturday night weighs two here and one on a
// weekday night weighs one.
int ServicosDificeis(const ContagemDoIntegrante& c) {
    return c.valores[MedidaSabados] + c.valores[MedidaDomingos] + c.valores[MedidaFeriados] +
           c.valores[MedidaNoites];
}

// Each measure takes two columns, the count and its deviation, so whatever is added per measure
// must add two cells in every row to stay aligned. The turn columns come last and only the header
// and the members' rows fill them.
TabelaCsv TabelaDaJustica(const JusticaDoCalendario& j, bool comTurnos) {
    const int turnos = comTurnos ? j.turnos : 0;
    const QList<int> medidas = MedidasMostradas(j);
    TabelaCsv tabela;
    QStringList cabecalho{QStringLiteral("Número"), QStringLiteral("Nome"),
                          QStringLiteral("Dias no serviço")};
    for (int m : medidas) cabecalho << NomesDasMedidas()[m] << QStringLiteral("±");
    for (int t = 1; t <= turnos; ++t) cabecalho << QStringLiteral("Turno %1").arg(t);
    tabela << cabecalho;
    for (const ContagemDoIntegrante& c : j.integrantes) {
        QStringList linha{c.numero, c.nome, IntToStr(c.dias)};
        for (int m : medidas) linha << IntToStr(c.valores[m]) << TextoDoDesvio(c.desvios[m]);
        for (int t = 1; t <= turnos; ++t) linha << IntToStr(c.porTurno[t]);
        tabela << linha;
    }
    if (j.integrantes.isEmpty()) return tabela;
    QStringList media{QString(), QStringLiteral("Média"), IntToStr(j.dias)};
    QStringList diferenca{QString(), QStringLiteral("Diferença (maior - menor)"), QString()};
    QStringList acima{QString(), QStringLiteral("Mais acima"), QString()};
    QStringList abaixo{QString(), QStringLiteral("Mais abaixo"), QString()};
    for (int m : medidas) {
        // The mean goes under the counts and the difference under the deviations, each with an
        // empty cell for the other column; the two rows of extremes put the member's number under
        // the count.
        media << Decimal(j.media[m]) << QString();
        diferenca << QString() << Decimal(j.diferenca[m]);
        const ContagemDoIntegrante& a = j.integrantes[j.maisAcima[m]];
        const ContagemDoIntegrante& b = j.integrantes[j.maisAbaixo[m]];
        acima << a.numero << TextoDoDesvio(a.desvios[m]);
        abaixo << b.numero << TextoDoDesvio(b.desvios[m]);
    }
    tabela << media << diferenca << acima << abaixo;
    return tabela;
}

QStringList LinhasDaJustica(const JusticaDoCalendario& j) {
    static const QStringList curtos{QStringLiteral("úteis"),  QStringLiteral("sáb"),
                                    QStringLiteral("dom"),    QStringLiteral("fer"),
                                    QStringLiteral("noites"), QStringLiteral("total")};
    const QList<int> medidas = MedidasMostradas(j);
    QStringList linhas{QStringLiteral("Justiça"), QString()};
    // The texts go into the pattern in a single arg call, which replaces the places in one pass,
    // so a name that contains "%1" is printed as it is.
    for (const ContagemDoIntegrante& c : j.integrantes) {
        QStringList partes;
        for (int m : medidas)
            partes << QStringLiteral("%1 %2 (%3)")
                          .arg(curtos[m], IntToStr(c.valores[m]), TextoDoDesvio(c.desvios[m]));
        // Two lines a member, so that a line fits the printed page.
        linhas << QStringLiteral("%1 - %2, %3 dias:").arg(c.numero, c.nome, IntToStr(c.dias))
               << QStringLiteral("    ") + partes.join(QStringLiteral("; "));
    }
    // Without members there is nothing to average, and only the title and the blank line are
    // returned.
    if (j.integrantes.isEmpty()) return linhas;
    QStringList media, diferenca, acima, abaixo;
    for (int m : medidas) {
        media << curtos[m] + u' ' + Decimal(j.media[m]);
        diferenca << curtos[m] + u' ' + Decimal(j.diferenca[m]);
        const ContagemDoIntegrante& a = j.integrantes[j.maisAcima[m]];
        const ContagemDoIntegrante& b = j.integrantes[j.maisAbaixo[m]];
        acima << QStringLiteral("%1 %2 (%3)").arg(curtos[m], a.numero, TextoDoDesvio(a.desvios[m]));
        abaixo
            << QStringLiteral("%1 %2 (%3)").arg(curtos[m], b.numero, TextoDoDesvio(b.desvios[m]));
    }
    const QString sep = QStringLiteral("; ");
    linhas << QString() << QStringLiteral("Média em %1 dias: ").arg(j.dias) + media.join(sep)
           << QStringLiteral("Diferença (maior - menor): ") + diferenca.join(sep)
           << QStringLiteral("Mais acima: ") + acima.join(sep)
           << QStringLiteral("Mais abaixo: ") + abaixo.join(sep);
    return linhas;
}
