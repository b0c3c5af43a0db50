/*
 * Switches the program to another service in three stages: the record is checked, its file is
 * loaded into the global tables, and the current-service globals are set last. A failure in the
 * first two stages returns a refusal before those globals are touched, and a failed load also puts
 * the tables back. GuardarServicoAtual and RestaurarServicoAtual let a caller undo a change of
 * service, but they carry the three globals alone, not the tables.
 */
#include "data/ServicoAtual.h"

#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/Mensagens.h"
#include "data/UGlobal.h"

#include <cmath>

namespace {

constexpr int kMaxPadrao = 20; // day cells of a sequence row

QString Recusa(const TipoServ& s, const QString& campo, const QString& valor,
               const QString& regra) {
    // The four values go in through one arg call, so a "%2" inside a service's name is not taken
    // for a placeholder.
    return QStringLiteral("O serviço \"%1\" tem %2 = %3 no arquivo Servicos.Txt: %4. Corrija o "
                          "arquivo ou restaure a cópia de segurança e reinicie o programa")
        .arg(s.NomeServ, campo, valor, regra);
}

// The first day of the next roster of a shift service, as a date the program can write and
// read back; empty when the turn-slot stored lies beyond them.
bool InicioLegivel(int turnos) {
    // Whole days from DataBase: slot 7 with 3 turns a day gives 7 / 3 = 2.33, so day 2. turnos
    // must not be 0, which ProblemaDoServico has already ensured.
    const qint64 dias = qint64(std::floor(double(UltTurnoResSv) / double(turnos)));
    const QDate inicio = DataBase.addDays(dias);
    return inicio.isValid() && Conversao::EhData(Conversao::DateToStr(inicio));
}

} // namespace

QString ProblemaDoServico(int n) {
    if (n == SemServico) return QString(); // even while clear-all has left its slot free
    // The range is tested before VetServ is indexed, and an empty name marks a free slot.
    if (n < 1 || n > SemServico || VetServ[n].NomeServ.isEmpty()) return TextoEscolhaServico;
    const TipoServ& s = VetServ[n];
    // Seq "0" means a shift service; other values are treated as sequenced.
    if (s.Seq == u"0") {
        if (s.Turnos < 1 || s.Turnos > 3)
            return Recusa(s, QStringLiteral("Turnos"), QString::number(s.Turnos),
                          QStringLiteral("um serviço de turnos tem de 1 a 3 turnos por dia"));
        return QString();
    }
    if (s.Turnos != 1)
        return Recusa(s, QStringLiteral("Turnos"), QString::number(s.Turnos),
                      QStringLiteral("um serviço sequenciado tem um turno por dia"));
    int padrao = 0;
    if (!Conversao::TentarStrToInt(s.Padrao, padrao) || padrao < 1 || padrao > kMaxPadrao)
        return Recusa(s, QStringLiteral("Padrao"), QStringLiteral("\"%1\"").arg(s.Padrao),
                      QStringLiteral("a sequência padrão tem de 1 a 20 dias"));
    return QString();
}

Resultado TornarServicoAtual(int n) {
    if (const QString problema = ProblemaDoServico(n); !problema.isEmpty())
        return Resultado::Recusa(problema);
    const TipoServ& s = VetServ[n];
    // Taken before either load, since the loads write straight into the global tables.
    const CopiaDasTabelasDeServico copia;
    const bool sequenciado = n != SemServico && s.Seq != u"0";
    const QString arquivo = sequenciado ? NomeArqResSeq(n) : NomeArqResSv(n);
    try {
        if (sequenciado) {
            LerArqResSeq(n);
        } else if (n != SemServico) {
            LerArqResSv(n);
            if (!InicioLegivel(s.Turnos)) {
                // The file itself was read, so it has to be marked here; the throw then takes the
                // same way back as a failed load.
                MarcarNaoLido(arquivo);
                throw ErroVelmora(QStringLiteral("O início da próxima escala (turno %1) está "
                                                 "fora das datas que o programa conhece")
                                      .arg(UltTurnoResSv));
            }
        }
    } catch (const ErroVelmora& erro) {
        // The tables go back to what they held; the file keeps its mark, so nothing writes it.
        copia.restaurar();
        return Resultado::Recusa(erro.mensagem() + u'\n' + MensagemArquivoNaoLido(arquivo));
    }
    // SemServico arrives here without a load, so the counters and the sequence table still hold
    // the previous service's data.
    ServAtual = n;
    TurnosServAtual = s.Turnos;
    FolgaServAtual = s.Folga;
    return Resultado::Feito();
}

ServicoAtualGuardado GuardarServicoAtual() {
    return {ServAtual, TurnosServAtual, FolgaServAtual};
}

void RestaurarServicoAtual(const ServicoAtualGuardado& guardado) {
    ServAtual = guardado.servico;
    TurnosServAtual = guardado.turnos;
    FolgaServAtual = guardado.folga;
}
