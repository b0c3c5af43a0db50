/*
 * Replaces one service's turn times inside a copy of the whole table, then writes that copy to the
 * file and makes it the table in memory. A refusal or a failed write returns or throws before
 * memory is touched.
 */
#include "rules/OperacoesHorarios.h"

#include "data/Arquivos.h"
#include "data/GravacaoConjunta.h"
#include "data/Limites.h"

#include <algorithm>
#include <tuple>

Resultado GravarHorariosDoServico(int servico, const QList<QPair<QString, QString>>& horarios) {
    if (servico < 1 || servico > MaxServ || horarios.size() > 3)
        return Resultado::Recusa(QStringLiteral("Escolha um serviço"));
    QStringList problemas;
    TabelaDeHorarios tabela = HorariosDosTurnos();
    // The old times go first, so a turn left blank, or missing from the list, ends up with none.
    tabela.turnos.removeIf([servico](const HorarioDoTurno& h) { return h.servico == servico; });
    for (int t = 1; t <= horarios.size(); ++t) {
        const QString inicio = horarios[t - 1].first.trimmed();
        const QString fim = horarios[t - 1].second.trimmed();
        // Only a pair blank on both sides is skipped; with one side filled, both are still read as
        // times.
        if (inicio.isEmpty() && fim.isEmpty()) continue;
        HorarioDoTurno h{servico, t, {}, {}};
        const bool inicioOk = LerHorario(inicio, h.inicio);
        const bool fimOk = LerHorario(fim, h.fim);
        if (!inicioOk)
            problemas << QStringLiteral("O início do turno %1 deve ser uma hora hh:mm").arg(t);
        if (!fimOk) problemas << QStringLiteral("O fim do turno %1 deve ser uma hora hh:mm").arg(t);
        if (inicioOk && fimOk) tabela.turnos << h;
    }
    if (!problemas.isEmpty()) return Resultado::Recusa(problemas);
    if (const Resultado pode = PodeGravar({ArqHorarios}); !pode.feito) return pode;
    // The new times were appended at the end; sorting puts service 2's turns back ahead of service
    // 3's.
    std::stable_sort(tabela.turnos.begin(), tabela.turnos.end(),
                     [](const HorarioDoTurno& a, const HorarioDoTurno& b) {
                         return std::tuple(a.servico, a.turno) < std::tuple(b.servico, b.turno);
                     });
    GravacaoConjunta gravacao;
    GravarArqHorarios(tabela);
    gravacao.concluir();
    DefinirHorariosDosTurnos(tabela);
    return Resultado::Feito(QStringLiteral("Horários dos turnos gravados"));
}
