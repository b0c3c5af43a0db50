#include "rules/Confirmacao.h"

#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/GravacaoConjunta.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
#include "rules/Escalacao.h"
#include "rules/Operacao.h"

namespace {

// The record and the register land with the service's own file, as one operation.
void ConcluirConfirmacao(EscalaConfirmada& registro, GravacaoConjunta& gravacao) {
    GuardarNoHistorico(registro);
    SalvarCopiaPes();
    GravarPessoal();
    gravacao.concluir();
}

} // namespace

void ConfirmarEscalaDeTurnos(int servico, const StringGrid& escalar, StringGrid& contadores,
                             EscalaConfirmada& registro, const QDate& ate) {
    const MemoriaDaOperacao memoria{&contadores};
    const int turnos = TurnosDoServico(servico);
    RecontarResSv(escalar, contadores, turnos);
    const int proximo = NumTurnoInt(1, ate.addDays(1), turnos);
    GravacaoConjunta gravacao;
    GradeParaResSv(contadores);
    UltTurnoResSv = proximo;
    GravarArqResSv(servico);
    ConcluirConfirmacao(registro, gravacao);
}

void ConfirmarEscalaSequencial(int servico, EscalaConfirmada& registro, const QDate& ate) {
    const MemoriaDaOperacao memoria;
    GravacaoConjunta gravacao;
    VetDataSeq[servico] = Conversao::DateToStr(ate.addDays(1));
    GravarArqDiversos();
    ConcluirConfirmacao(registro, gravacao);
}
