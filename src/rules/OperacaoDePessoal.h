#pragma once
// The personnel operation in progress: which operation the user chose in the personnel
// window, which step of it he is at, and the new service of a transfer. One object,
// OperacaoEmCurso, shared by the personnel window, the individual position window (which
// records the operation before it writes the member's row) and the main window (which starts
// a transfer); its steps are named after what the user does. The recording itself is in
// rules/OperacoesPessoal.h.

class OperacaoDePessoal {
public:
    // The operation chosen in the personnel window.
    enum class Tipo { Nenhuma, Inclusao, Exclusao, Alteracao };
    // Its step: the user is still typing the member, or the inclusion or alteration in hand
    // has been recorded (both record buttons then do nothing).
    enum class Passo { Escolhendo, Gravado };
    // Whether the personnel window serves a transfer between services, and whether the
    // transfer in hand has been recorded.
    enum class Transferencia { Fora, EmCurso, Gravada };

    Tipo Modo = Tipo::Nenhuma;
    Passo Etapa = Passo::Escolhendo;
    Transferencia Transf = Transferencia::Fora;
    bool NovoServEscolhido = false; // a new service has been chosen for the transfer
    int NovoServ = 0;               // that new service

    bool Em(Tipo t) const { return Modo == t; }
    bool EmTransferencia() const { return Transf != Transferencia::Fora; }
    bool GravadoNoNovoServ() const { return Transf == Transferencia::Gravada; }

    // The user chose the operation of the personnel window; nothing is recorded yet.
    void IniciarInclusao();
    void IniciarExclusao();
    void IniciarAlteracao();
    // The main window opens the personnel window for a transfer: an alteration whose record
    // step is the transfer's ("Incluir no Serviço"), not "Gravar a Alteração".
    void IniciarTransferencia();
    // Any other option of the main window.
    void SairDaTransferencia();
    // The user starts on another member (a click into his number or name): what was recorded
    // belongs to the member before.
    void ProximoIntegrante();
    // The new service of the transfer.
    void EscolherNovoServico(int n);
    // The inclusion or alteration in hand, or the transfer in hand, has been recorded.
    void Gravou() { Etapa = Passo::Gravado; }
    void GravouNoNovoServ();
    // The position window wrote the member's row, after the operation in hand: the next
    // inclusion or alteration may be recorded.
    void PosicaoGravada();
    // The personnel window closed: no operation is in progress (the new service stays named).
    void Encerrar();

    // While an inclusion or an alteration in hand has been recorded, both record buttons do
    // nothing.
    bool Gravada() const { return Etapa == Passo::Gravado; }

    bool operator==(const OperacaoDePessoal&) const = default;

private:
    void Iniciar(Tipo t);
};

extern OperacaoDePessoal OperacaoEmCurso;
