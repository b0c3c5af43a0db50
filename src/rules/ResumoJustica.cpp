/*
 * Works out how evenly a roster spreads its duties and turns the result into tables and text. The
 * two summary functions read the roster grid into one line per member; the table functions then
 * need only that summary. For a shift roster the accumulated totals come from a recount that
 * alters the global register, which is saved and restored around it. The spread between highest
 * and lowest total takes in only members available on the last day.
 */
#include "rules/ResumoJustica.h"

#include "data/Conversao.h"
#include "data/UGlobal.h"
#include "rules/Escalacao.h"

#include <QHash>
#include <algorithm>

using Conversao::IntToStr;
using Conversao::StrToInt;

namespace {

// The column after the last one holding a turn-slot.
int FimDoPeriodo(const StringGrid& escalar) {
    // Columns 0 and 1 hold number and name, so a roster without days returns 2 and the loops over
    // its days do not run.
    int c = 2;
    while (!escalar.cell(c, 0).isEmpty()) ++c;
    return c;
}

// Rows without a number get no line. The summary functions skip the same rows while they advance
// their own index, so the test must stay the same in all three places or counts would land on the
// wrong member.
QList<LinhaDoResumo> Integrantes(const StringGrid& escalar) {
    QList<LinhaDoResumo> linhas;
    const int ultima = UltimaLinhaDeIntegrante(escalar);
    for (int r = 2; r <= ultima; ++r)
        if (!escalar.cell(0, r).isEmpty()) linhas.append({escalar.cell(0, r), escalar.cell(1, r)});
    return linhas;
}

// The register as it is now, put back when the object goes (also when a conversion error ends
// the recount).
class Retorno {
public:
    Retorno() : m_pessoal(VetPes) {}
    ~Retorno() { VetPes = m_pessoal; }

private:
    std::array<TipoPes, MaxPes + 1> m_pessoal;
};

// Total of each member number after the recount of the roster (the first counters row of a
// number, as the report counts it). The recount fills a grid of its own: it starts from the
// stored counters, whatever a grid held before.
QHash<QString, int> TotaisDepois(const StringGrid& escalar, int turnos) {
    // Must be created before the recount, since its constructor takes the copy that its destructor
    // puts back.
    Retorno retorno;
    StringGrid res(QStringLiteral("Recontagem"), ColResSv::Quantas, MaxPes + 2);
    RecontarResSv(escalar, res, turnos);
    QHash<QString, int> totais;
    // Going upwards lets the first row of a repeated number win, because insert replaces the
    // earlier value: for a number in rows 5 and 9, row 9 goes in first and row 5 overwrites it.
    // Rows numbered "0" are passed over.
    for (int r = MaxPes; r >= 1; --r)
        if (res.cell(0, r) != u"0") totais.insert(res.cell(0, r), StrToInt(res.cell(1, r)));
    return totais;
}

// The turns of the period's last day: the last columns that share its date, as slot and turn.
QList<std::pair<int, int>> TurnosDoUltimoDia(const StringGrid& escalar, int colunas, int turnos) {
    QList<std::pair<int, int>> ultimoDia;
    if (colunas <= 2) return ultimoDia;
    const auto dia = [&](int c) {
        return DataDoTurnoComoData(StrToInt(escalar.cell(c, 1)), StrToInt(escalar.cell(c, 0)),
                                   turnos);
    };
    const QDate fim = dia(colunas - 1);
    // Walks back from the final column until the date changes, so the pairs come last turn first.
    // If the last three columns share a date, three pairs are returned.
    for (int c = colunas - 1; c >= 2 && dia(c) == fim; --c)
        ultimoDia.append({StrToInt(escalar.cell(c, 0)), StrToInt(escalar.cell(c, 1))});
    return ultimoDia;
}

} // namespace

ResumoDeJustica ResumoDaEscalaServ(const StringGrid& escalar, int turnos) {
    ResumoDeJustica resumo;
    resumo.deTurnos = true;
    // Keeps the turn columns of the table within the per-turn counts 1 to 3: 0 becomes 1 and 5
    // becomes 3. The recount and the dates still use the value as given.
    resumo.turnos = std::clamp(turnos, 1, 3);
    resumo.linhas = Integrantes(escalar);
    const int colunas = FimDoPeriodo(escalar);
    const QHash<QString, int> totais = TotaisDepois(escalar, turnos);

    const QList<std::pair<int, int>> ultimoDia = TurnosDoUltimoDia(escalar, colunas, turnos);

    const int ultima = UltimaLinhaDeIntegrante(escalar);
    int maior = 0, menor = 0;
    bool algum = false;
    int i = 0;
    for (int r = 2; r <= ultima; ++r) {
        if (escalar.cell(0, r).isEmpty()) continue;
        LinhaDoResumo& l = resumo.linhas[i++];
        for (int c = 2; c < colunas; ++c) {
            if (!EhMarca(escalar.cell(c, r))) continue;
            const int turno = StrToInt(escalar.cell(c, 1));
            // A mark under any other turn number still counts as a duty of this roster, so the
            // turn counts may add up to less than the roster's count.
            if (turno >= 1 && turno <= 3) ++l.porTurno[turno];
            ++l.nestaEscala;
        }
        l.totalDepois = totais.value(l.numero, 0);
        // Being available for one turn of the last day is enough. With no last day the member is
        // shown as present, but the test below keeps him out of the difference.
        l.presenteNoFim = ultimoDia.isEmpty() ||
                          std::any_of(ultimoDia.begin(), ultimoDia.end(), [&](const auto& t) {
                              return Disponivel(l.numero, t.first, t.second);
                          });
        if (!ultimoDia.isEmpty() && l.presenteNoFim) {
            // The first member counted sets both limits; starting from 0 would make the lowest
            // total 0. Totals 12, 9 and 15 give 15 - 9 = 6.
            maior = algum ? std::max(maior, l.totalDepois) : l.totalDepois;
            menor = algum ? std::min(menor, l.totalDepois) : l.totalDepois;
            algum = true;
        }
    }
    // With nobody to compare, the field keeps its initial value.
    if (algum) resumo.diferenca = maior - menor;
    return resumo;
}

ResumoDeJustica ResumoDaEscalaSeq(const StringGrid& escalar) {
    ResumoDeJustica resumo;
    resumo.deTurnos = false;
    resumo.linhas = Integrantes(escalar);
    const int colunas = FimDoPeriodo(escalar);
    const int ultima = UltimaLinhaDeIntegrante(escalar);
    int i = 0;
    for (int r = 2; r <= ultima; ++r) {
        if (escalar.cell(0, r).isEmpty()) continue;
        LinhaDoResumo& l = resumo.linhas[i++];
        for (int c = 2; c < colunas; ++c) {
            const QString codigo = escalar.cell(c, r).trimmed();
            if (codigo.isEmpty()) continue;
            // A code beginning with F in either case is a day off, and any other non-empty code is
            // a day of service. Trimming comes first, so " f1" counts as a day off.
            if (codigo.startsWith(u'F', Qt::CaseInsensitive))
                ++l.folgas;
            else
                ++l.nestaEscala;
        }
    }
    return resumo;
}

namespace {
const QString RotuloDiferenca =
    QStringLiteral("Diferença de Total (maior - menor) entre os presentes no último dia");
// A negative difference is printed as a dash, which keeps it apart from 0, where the compared
// totals are equal.
QString Diferenca(const ResumoDeJustica& resumo) {
    return resumo.diferenca < 0 ? QStringLiteral("-") : IntToStr(resumo.diferenca);
}
} // namespace

TabelaCsv TabelaDoResumo(const ResumoDeJustica& resumo) {
    TabelaCsv tabela;
    if (!resumo.deTurnos) {
        tabela << QStringList{QStringLiteral("Número"), QStringLiteral("Nome"),
                              QStringLiteral("Dias de serviço"), QStringLiteral("Folgas")};
        for (const LinhaDoResumo& l : resumo.linhas)
            tabela << QStringList{l.numero, l.nome, IntToStr(l.nestaEscala), IntToStr(l.folgas)};
        return tabela;
    }
    QStringList cabecalho{QStringLiteral("Número"), QStringLiteral("Nome")};
    // This loop and the one that fills the rows share the same limit, so headings and values stay
    // aligned; two turns give seven columns.
    for (int t = 1; t <= resumo.turnos; ++t) cabecalho << QStringLiteral("Turno %1").arg(t);
    cabecalho << QStringLiteral("Nesta escala") << QStringLiteral("Total acumulado")
              << QStringLiteral("Presente no último dia");
    tabela << cabecalho;
    for (const LinhaDoResumo& l : resumo.linhas) {
        QStringList linha{l.numero, l.nome};
        for (int t = 1; t <= resumo.turnos; ++t) linha << IntToStr(l.porTurno[t]);
        linha << IntToStr(l.nestaEscala) << IntToStr(l.totalDepois)
              << (l.presenteNoFim ? QStringLiteral("Sim") : QStringLiteral("Não"));
        tabela << linha;
    }
    return tabela;
}

QString TextoDaDiferenca(const ResumoDeJustica& resumo) {
    return resumo.deTurnos ? RotuloDiferenca + QStringLiteral(": ") + Diferenca(resumo) : QString();
}

TabelaCsv BlocoDoResumo(const ResumoDeJustica& resumo) {
    TabelaCsv bloco = TabelaDoResumo(resumo);
    // The empty first cell puts the label under the name column and the value in the third column.
    if (resumo.deTurnos) bloco << QStringList{QString(), RotuloDiferenca, Diferenca(resumo)};
    return bloco;
}
