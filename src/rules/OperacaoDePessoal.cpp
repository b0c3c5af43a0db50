/*
 * Moves the shared personnel operation between its steps by plain assignments, without checking
 * that a call fits the current state, so callers must keep the order.
 */
#include "rules/OperacaoDePessoal.h"

OperacaoDePessoal OperacaoEmCurso;

void OperacaoDePessoal::Iniciar(Tipo t) {
    Etapa = Passo::Escolhendo;
    Modo = t;
}

void OperacaoDePessoal::IniciarInclusao() {
    Iniciar(Tipo::Inclusao);
}

void OperacaoDePessoal::IniciarExclusao() {
    Iniciar(Tipo::Exclusao);
}

void OperacaoDePessoal::IniciarAlteracao() {
    Iniciar(Tipo::Alteracao);
}

void OperacaoDePessoal::IniciarTransferencia() {
    Transf = Transferencia::EmCurso;
    Modo = Tipo::Alteracao;
    // Starting as recorded makes Gravada() true, which turns the ordinary inclusion and alteration
    // away while the transfer is under way.
    Etapa = Passo::Gravado;
}

void OperacaoDePessoal::SairDaTransferencia() {
    Transf = Transferencia::Fora;
}

void OperacaoDePessoal::ProximoIntegrante() {
    Etapa = Passo::Escolhendo;
    // Outside a transfer the state stays Fora; only a recorded one is reopened.
    if (Transf == Transferencia::Gravada) Transf = Transferencia::EmCurso;
}

void OperacaoDePessoal::EscolherNovoServico(int n) {
    NovoServ = n;
    NovoServEscolhido = true;
}

void OperacaoDePessoal::GravouNoNovoServ() {
    Transf = Transferencia::Gravada;
    NovoServEscolhido = false; // the next member found needs his own new service
}

void OperacaoDePessoal::PosicaoGravada() {
    Etapa = Passo::Escolhendo;
}

void OperacaoDePessoal::Encerrar() {
    Modo = Tipo::Nenhuma;
    Etapa = Passo::Escolhendo;
    Transf = Transferencia::Fora;
    NovoServEscolhido = false;
}
