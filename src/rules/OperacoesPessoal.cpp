#include "rules/OperacoesPessoal.h"

#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/GravacaoConjunta.h"
#include "data/Rotinas.h"
#include "data/ServicoAtual.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
#include "rules/Contadores.h"
#include "rules/Operacao.h"
#include "rules/QuadroSeq.h"
#include "rules/Transferencia.h"

namespace {

// A number the counters and sequence tables can hold and a run can find again: decimal
// digits only, no leading zero, and short enough for a whole number.
bool NumeroBemFormado(const QString& numero) {
    if (numero.isEmpty() || numero.size() > 9 || numero[0] == u'0') return false;
    for (const QChar c : numero)
        if (c < u'0' || c > u'9') return false;
    return true;
}

const QString kInformeNome = QStringLiteral("Informe o Nome do integrante");

// Número and Nome of a new member: why they are refused, empty when they may be recorded.
QString ProblemaDaInclusao(const QString& numero, const QString& nome) {
    if (numero.isEmpty()) return QStringLiteral("Informe o Número do integrante");
    if (!NumeroBemFormado(numero))
        return QStringLiteral("Número inválido: use somente algarismos (até 9), sem zeros à "
                              "esquerda, como 150");
    if (nome.trimmed().isEmpty()) return kInformeNome;
    return QString();
}

int PrimeiroRegistroLivre() {
    for (int i = 1; i <= MaxPes; ++i)
        if (VetPes[i].Numero == QLatin1String("0") || VetPes[i].Numero.isEmpty()) return i;
    return 0;
}

} // namespace

QString MensagemLimiteDeInclusoes() {
    return QString(15, u' ') + QStringLiteral("\"Número máximo de inclusões ultrapassado\"") +
           QStringLiteral("\n\n") + QString(46, u' ') + QStringLiteral("200");
}

bool RegistroEmUso(const TipoPes& p) {
    return p.Numero != QLatin1String("0") && !p.Numero.isEmpty();
}

int RegistroUsado(const QString& numero) {
    const int i = IndiceDoIntegrante(numero);
    return i != 0 && RegistroEmUso(VetPes[i]) ? i : 0;
}

bool NumeroRegistrado(const QString& numero) {
    if (numero == QLatin1String("0")) return true; // the mark of a free slot
    return RegistroUsado(numero) != 0;
}

void LimparRegistro(int i) {
    if (i < 1 || i > MaxPes) return;
    VetPes[i] = TipoPes{};
    VetPes[i].Numero = QStringLiteral("0");
}

Resultado ConferirInclusao(const OperacaoDePessoal& operacao, const QString& numero,
                           const QString& nome, int servico, const StringGrid& afastamentos) {
    if (operacao.Gravada() || NumeroRegistrado(numero)) return {};
    if (const QString problema = ProblemaDaInclusao(numero, nome); !problema.isEmpty())
        return Resultado::Recusa(problema);
    // A bad leave row or an unreadable counters file refuses the inclusion before the
    // register is touched, so the member is never left half included; the counters of
    // before stay in memory (the file stays marked unread).
    if (servico != 0) {
        Resultado conferido = ValidarAfastDaGrade(afastamentos, TurnosDoServico(servico));
        if (!conferido.feito) return conferido;
    }
    const MemoriaDaOperacao memoria;
    if (ServicoDeTurno(servico)) LerArqResSv(servico);
    return Resultado::Feito();
}

Resultado GravarInclusao(OperacaoDePessoal& operacao, const QString& numero, const QString& nome,
                         int servico, StringGrid& afastamentos) {
    const MemoriaDaOperacao memoria({&afastamentos}, operacao);
    operacao.Gravou();
    const int n = servico == 0 ? SemServico : servico;
    if (servico == 0) {
        // "Sem serviço" becomes the member's service; its single turn is the one his
        // periods would be counted in, and none were typed for it.
        TornarServicoAtual(SemServico); // always accepted
        MontaGradeAfastVazia(afastamentos, TurnosDoServico(SemServico));
    }
    const int slot = PrimeiroRegistroLivre();
    if (slot == 0) return Resultado::Recusa(MensagemLimiteDeInclusoes());
    LimparRegistro(slot);
    TipoPes& pes = VetPes[slot];
    pes.Numero = numero;
    pes.Nome = nome;
    pes.Servico = QString::number(n);
    if (Resultado r =
            GravaAfastDaGrade(afastamentos, pes, VarianteAfast::Inclusao, TurnosDoServico(n));
        !r.feito)
        return r;

    // The member lands with his counters record; in a sequenced service the position
    // window's save of his row joins this one, so that a kill leaves both or neither.
    GravacaoConjunta gravacao;
    if (ServicoDeTurno(n)) {
        LerArqResSv(n);
        IncluirResSv(Conversao::StrToInt(pes.Numero), TurnosDoServico(n));
        GravarArqResSv(n);
    }
    GravarPessoal();
    gravacao.concluir();
    return Resultado::Feito(QStringLiteral("Inclusão efetuada com sucesso"));
}

Resultado ConferirAlteracao(const OperacaoDePessoal& operacao, const QString& nome, int servico,
                            const StringGrid& afastamentos) {
    if (operacao.Gravada()) return {};
    if (nome.trimmed().isEmpty()) return Resultado::Recusa(kInformeNome);
    return ValidarAfastDaGrade(afastamentos, TurnosDoServico(servico));
}

Resultado GravarAlteracao(OperacaoDePessoal& operacao, const QString& numero, const QString& nome,
                          int servico, const StringGrid& afastamentos) {
    const MemoriaDaOperacao memoria({}, operacao);
    operacao.Gravou();
    const int i = RegistroUsado(numero);
    if (i == 0) return {};
    TipoPes& pes = VetPes[i];
    pes.Nome = nome;
    pes.Servico = QString::number(servico);
    if (Resultado r = GravaAfastDaGrade(afastamentos, pes, VarianteAfast::Alteracao,
                                        TurnosDoServico(servico));
        !r.feito)
        return r;
    GravarPessoal();
    return Resultado::Feito(QStringLiteral("Alteração efetuada com sucesso"));
}

Resultado GravarTransferencia(OperacaoDePessoal& operacao, int i, const StringGrid& afastamentos) {
    const MemoriaDaOperacao memoria({}, operacao);
    const int novo = operacao.NovoServ;
    // A bad row of periods changes nothing, not even the current service.
    if (Resultado r = ValidarAfastDaGrade(afastamentos, TurnosDoServico(novo)); !r.feito) return r;
    // The new service is the current one for the transfer: his periods and the minima of his
    // new counters record are counted in its turns.
    if (Resultado r = TornarServicoAtual(novo); !r.feito) return r;
    if (Resultado r = TransferirIntegrante(i, novo, afastamentos); !r.feito) return r;
    operacao.GravouNoNovoServ();
    return Resultado::Feito(QStringLiteral("Inclusão efetuada com sucesso"));
}

Resultado ExcluirIntegrante(int i) {
    const MemoriaDaOperacao memoria;
    const TipoPes& pes = VetPes[i];
    // A record naming no service in use (Sem serviço, a free slot, a bad text) has no row in
    // any table of a service.
    GravacaoConjunta gravacao; // the member and his row of the service go together
    RetirarDoServico(SlotDoServico(pes.Servico), pes.Numero);
    LimparRegistro(i);
    GravarPessoal();
    gravacao.concluir();
    return Resultado::Feito();
}

namespace {

// The member handed over is recorded in the service of the board: the personnel operation
// went through, so his row may be written.
bool IntegranteNoServico(const QString& numero, int servico) {
    const int i = IndiceDoIntegrante(numero);
    return i != 0 && VetPes[i].Servico == QString::number(servico);
}

} // namespace

Resultado GravarPedidoDePessoal(OperacaoDePessoal& operacao, const PedidoDePessoal& p) {
    using Tipo = PedidoDePessoal::Tipo;
    switch (p.tipo) {
    case Tipo::Nenhum:
        return Resultado::Feito();
    case Tipo::Recusado:
        return Resultado::Recusa(p.recusa);
    case Tipo::Inclusao: {
        const Resultado r =
            ConferirInclusao(operacao, p.numero, p.nome, p.servico, *p.afastamentos);
        if (!r.feito) return r;
        return GravarInclusao(operacao, p.numero, p.nome, p.servico, *p.afastamentos);
    }
    case Tipo::Alteracao: {
        const Resultado r = ConferirAlteracao(operacao, p.nome, p.servico, *p.afastamentos);
        if (!r.feito) return r;
        return GravarAlteracao(operacao, p.numero, p.nome, p.servico, *p.afastamentos);
    }
    case Tipo::Transferencia:
        return GravarTransferencia(operacao, p.indice, *p.afastamentos);
    }
    return {};
}

Resultado GravarPosicaoNaSequencia(const PedidoDePessoal& pedido, StringGrid& quadro,
                                   StringGrid& individual, int servico, const QDate& dia) {
    // The files of the operation and the member's row land together or not at all; when they
    // cannot be written, memory goes back with them.
    MemoriaDaOperacao memoria{&quadro, &individual};
    GravacaoConjunta gravacao;
    const Resultado pessoal = GravarPedidoDePessoal(OperacaoEmCurso, pedido);
    // A personnel operation that was refused leaves the member out of this service: his row
    // is not written, and the window stays for the user to correct and try again. One that
    // went through but left him elsewhere lands nothing either: memory goes back with it.
    if (!IntegranteNoServico(NumPesSeq, servico)) {
        if (!pessoal.feito) return pessoal;
        memoria.restaurar();
        return {};
    }
    OperacaoEmCurso.PosicaoGravada();
    PosicionarNaGradeSeq(quadro, individual);
    GravarQuadroSeq(quadro, servico, dia);
    gravacao.concluir();
    // Its table as just stored; should it not load again, the user hears why after what the
    // personnel operation said.
    return Resultado::Feito(TornarServicoAtual(servico).mensagem).Depois(pessoal);
}
