/*
 * Moves one shared set of flags through the steps of a personnel operation; the checks in
 * rules/OperacoesPessoal read them through Gravada(), and the recording functions there set them.
 */
#include "rules/OperacaoDePessoal.h"

OperacaoDePessoal OperacaoEmCurso;

void OperacaoDePessoal::Iniciar(bool inclusao, bool exclusao, bool alteracao) {
    InclusaoGravada = AlteracaoGravada = false;
    ModoInclusao = inclusao;
    ModoExclusao = exclusao;
    ModoAlteracao = alteracao;
}

void OperacaoDePessoal::IniciarInclusao() {
    Iniciar(true, false, false);
}

void OperacaoDePessoal::IniciarExclusao() {
    Iniciar(false, true, false);
}

void OperacaoDePessoal::IniciarAlteracao() {
    Iniciar(false, false, true);
}

void OperacaoDePessoal::IniciarTransferencia() {
    ModoTransferencia = true;
    GravadoNoNovoServ = false;
    ModoAlteracao = true;
    // Set before anything is recorded: Gravada() is then true, so ConferirInclusao and
    // ConferirAlteracao return at once.
    AlteracaoGravada = true;
}

void OperacaoDePessoal::SairDaTransferencia() {
    ModoTransferencia = false;
}

void OperacaoDePessoal::ProximoIntegrante() {
    InclusaoGravada = AlteracaoGravada = GravadoNoNovoServ = false;
}

void OperacaoDePessoal::EscolherNovoServico(int n) {
    NovoServ = n;
    // GravarTransferencia clears this flag but not NovoServ, so the flag, not a nonzero number,
    // tells whether a choice is pending.
    NovoServEscolhido = true;
}

void OperacaoDePessoal::PosicaoGravada() {
    InclusaoGravada = AlteracaoGravada = false;
}

void OperacaoDePessoal::Encerrar() {
    ModoInclusao = ModoExclusao = ModoAlteracao = false;
    InclusaoGravada = AlteracaoGravada = false;
    ModoTransferencia = GravadoNoNovoServ = NovoServEscolhido = false;
}
