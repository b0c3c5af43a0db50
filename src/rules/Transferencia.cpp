#include "rules/Transferencia.h"

#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/GravacaoConjunta.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
#include "rules/Contadores.h"
#include "rules/TabelaResSv.h"

#include <memory>

int SlotDoServico(const QString& servico) {
    int n = 0;
    if (!Conversao::TentarStrToInt(servico, n) || n < 1 || n > SemServico) return 0;
    return n;
}

bool ServicoDeTurno(int n) {
    return n >= 1 && n <= MaxServ && VetServ[n].Seq == QLatin1String("0");
}

namespace {

// The number of a member of the register, as the counters and sequence tables keep it.
int NumeroDoRegistro(const QString& texto) {
    const LocalDoErro local(
        QStringLiteral("no número de um integrante (arquivo %1)").arg(ArqPessoal));
    return Conversao::StrToInt(texto);
}

// A slot of the ten in use: it has its counters or its sequence file.
bool ServicoComTabelas(int n) {
    return n >= 1 && n <= MaxServ && !VetServ[n].NomeServ.isEmpty();
}

} // namespace

void RetirarDoServico(int servico, const QString& texto) {
    if (!ServicoComTabelas(servico)) return;
    const int numero = NumeroDoRegistro(texto);
    if (ServicoDeTurno(servico)) {
        LerArqResSv(servico);
        ExcluirResSv(numero);
        GravarArqResSv(servico);
    } else {
        LerArqResSeq(servico);
        ExcluirResSeq(numero);
        GravarArqResSeq(servico);
    }
}

namespace {

// A sequenced service gets his row later, when he is placed in its cycle. The counters of
// his own service are already in memory, without his record: read again, the file (not yet
// replaced while the saves are held back) would bring the record back.
// minimos: the new service's counters the minima of his record come from.
void EntrarNoServico(int servico, int antigo, int numero, TabelaResSv* minimos) {
    if (!ServicoDeTurno(servico)) return;
    if (servico != antigo) LerArqResSv(servico);
    IncluirResSv(numero, TurnosDoServico(servico), *minimos);
    GravarArqResSv(servico);
}

} // namespace

Resultado TransferirIntegrante(int i, int novo, const StringGrid& afastamentos) {
    const int turnos = TurnosDoServico(novo);
    if (Resultado conferido = ValidarAfastDaGrade(afastamentos, turnos); !conferido.feito)
        return conferido;
    TipoPes& pes = VetPes[i];
    const int numero = NumeroDoRegistro(pes.Numero);
    TipoPes transferido = pes;
    transferido.Servico = QString::number(novo);
    GravaAfastDaGrade(afastamentos, transferido, VarianteAfast::Transferencia, turnos);

    // Every file the transfer writes must have loaded whole, before anything changes.
    const int antigo = SlotDoServico(pes.Servico);
    QStringList arquivos{ArqPessoal};
    if (ServicoComTabelas(antigo))
        arquivos << (ServicoDeTurno(antigo) ? NomeArqResSv(antigo) : NomeArqResSeq(antigo));
    if (ServicoDeTurno(novo)) arquivos << NomeArqResSv(novo);
    ExigirGravavel(arquivos);

    // His new periods are stored first: the minima of his new counters record leave out the
    // members away today, and he is one of them only by his new periods.
    const TipoPes anterior = pes;
    pes = transferido;
    try {
        // The minima of his new record are those of the new service's counters as stored: his
        // own record among them when he stays in his service.
        std::unique_ptr<TabelaResSv> minimos;
        if (ServicoDeTurno(novo)) {
            LerArqResSv(novo);
            minimos = std::make_unique<TabelaResSv>(TabelaResSv::DeVetResSv());
        }
        GravacaoConjunta gravacao;
        RetirarDoServico(antigo, pes.Numero);
        EntrarNoServico(novo, ServicoComTabelas(antigo) ? antigo : 0, numero, minimos.get());
        GravarPessoal();
        gravacao.concluir();
    } catch (...) {
        pes = anterior; // the files are as they were, and so is the register
        throw;
    }
    return Resultado::Feito();
}
