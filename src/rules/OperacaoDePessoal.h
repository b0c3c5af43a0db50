#pragma once
// The personnel operation in progress: which operation the user chose in the personnel
// window, whether it has been recorded, and the new service of a transfer. One object,
// OperacaoEmCurso, shared by the personnel window, the individual position window (which
// records the operation before it writes the member's row) and the main window (which starts
// a transfer); its steps are named after what the user does. The recording itself is in
// rules/OperacoesPessoal.h.

class OperacaoDePessoal {
public:
    // The names are those the windows have always shared.
    bool ModoInclusao = false;      // the operation chosen: including,
    bool ModoExclusao = false;      // excluding
    bool ModoAlteracao = false;     // or altering a member; at most one is set
    bool InclusaoGravada = false;   // the inclusion in hand has been recorded
    bool AlteracaoGravada = false;  // the alteration in hand has been recorded
    bool ModoTransferencia = false; // the personnel window serves a transfer between services
    bool GravadoNoNovoServ = false; // the transfer in hand has been recorded
    bool NovoServEscolhido = false; // a new service has been chosen for it
    int NovoServ = 0;               // that new service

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
    // The position window wrote the member's row, after the operation in hand: the next
    // inclusion or alteration may be recorded.
    void PosicaoGravada();
    // The personnel window closed: no operation is in progress (the new service stays named).
    void Encerrar();

    // While an inclusion or an alteration in hand has been recorded, both record buttons do
    // nothing.
    bool Gravada() const { return InclusaoGravada || AlteracaoGravada; }

private:
    void Iniciar(bool inclusao, bool exclusao, bool alteracao);
};

extern OperacaoDePessoal OperacaoEmCurso;
