/*
 * Groups the duties of one confirmed roster by member and turns each member's share into a
 * calendar and the text lines of his page. PublicacaoDaEscala does the grouping and the sorting;
 * the other functions only format one of its entries. LinhasDaPublicacao therefore counts on
 * receiving the duties in date order.
 */
#include "rules/Publicacao.h"

#include "data/Conversao.h"
#include "data/Rotinas.h"
#include "rules/Escalacao.h"

#include <QHash>
#include <algorithm>

QList<PublicacaoDoIntegrante> PublicacaoDaEscala(const EscalaConfirmada& escala) {
    QList<PublicacaoDoIntegrante> integrantes;
    QHash<QString, qsizetype> indice;
    const int fim = FimDasLinhasDeMembro(escala);
    for (int r = PrimeiraLinhaDeMembro; r < fim && r < escala.escala.size(); ++r) {
        const QStringList& linha = escala.escala[r];
        // The first row of a number gives the entry its name and place; later rows with that
        // number are skipped.
        if (linha.size() < 2 || linha[0].isEmpty() || indice.contains(linha[0])) continue;
        indice.insert(linha[0], integrantes.size());
        integrantes << PublicacaoDoIntegrante{
            linha[0], linha[1], SemCaracteresDeArquivo(linha[0] + u' ' + linha[1].trimmed()), {}};
    }
    QList<Plantao> plantoes = PlantoesParaAgenda(escala);
    // The times must be set before the loop below, which gives each member copies of the duties.
    AplicarHorarios(plantoes, HorariosDosTurnos());
    for (const Plantao& p : std::as_const(plantoes)) {
        auto onde = indice.constFind(p.numero);
        if (onde == indice.cend()) { // a member of a replaced record only
            onde = indice.insert(p.numero, integrantes.size());
            integrantes << PublicacaoDoIntegrante{
                p.numero, p.nome, SemCaracteresDeArquivo(p.numero + u' ' + p.nome.trimmed()), {}};
        }
        integrantes[*onde].plantoes << p;
    }
    // Removal shifts the entries, so the positions in indice are no longer valid from here on.
    integrantes.removeIf([](const PublicacaoDoIntegrante& i) { return i.plantoes.isEmpty(); });
    for (PublicacaoDoIntegrante& i : integrantes)
        std::stable_sort(i.plantoes.begin(), i.plantoes.end(),
                         [](const Plantao& a, const Plantao& b) {
                             // Standing duties come before cancelled ones; the stable sort keeps
                             // duties of one day in the order they arrived.
                             if (a.cancelado != b.cancelado) return b.cancelado;
                             return a.dia < b.dia;
                         });
    return integrantes;
}

QByteArray AgendaDaPublicacao(const PublicacaoDoIntegrante& integrante, const QString& servico,
                              const QDateTime& carimbo, bool lembrete) {
    return AgendaIcs(integrante.plantoes, carimbo,
                     integrante.nome.trimmed() + QStringLiteral(" - ") + servico.trimmed(),
                     lembrete);
}

QStringList LinhasDaPublicacao(const PublicacaoDoIntegrante& integrante) {
    QStringList linhas{QStringLiteral("Relatório da Escalação")};
    QDate dia;
    for (const Plantao& p : integrante.plantoes) {
        if (p.cancelado) continue;
        // dia starts null, so the first duty opens a day line; a second duty on that day goes
        // under the same one.
        if (p.dia != dia) {
            dia = p.dia;
            linhas << QString()
                   << Conversao::DateToStr(dia) + QStringLiteral(" - ") +
                          DiaDaSemana(DiaDaSemanaDe(dia));
        }
        QString linha = p.nomeServico.trimmed() + QStringLiteral(" - ") + p.turno;
        if (p.inicio.isValid() && p.fim.isValid())
            linha +=
                QStringLiteral(" (%1 às %2)").arg(TextoDoHorario(p.inicio), TextoDoHorario(p.fim));
        linhas << linha;
    }
    // Only the heading is there: he has no duties, or all were cancelled.
    if (linhas.size() == 1) linhas << QString() << QStringLiteral("Nenhum serviço no período");
    return linhas;
}

QString SubtituloDaPublicacao(const PublicacaoDoIntegrante& integrante,
                              const EscalaConfirmada& escala) {
    // A single arg call fills all five places at once, so a "%1" inside a name stays as text.
    return QStringLiteral("%1 - %2 - %3 de %4 a %5")
        .arg(integrante.numero, integrante.nome.trimmed(), escala.nomeServico.trimmed(),
             Conversao::DateToStr(escala.de), Conversao::DateToStr(escala.ate));
}
