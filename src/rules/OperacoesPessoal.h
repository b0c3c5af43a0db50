#pragma once
// Including, altering and excluding a member of the register, and recording his transfer to
// a new service, on the tables: what the record buttons of the personnel window do, without
// the window. Each records on the operation in progress (rules/OperacaoDePessoal.h).

#include "data/Resultado.h"
#include "data/StringGrid.h"
#include "data/UGlobal.h"
#include "rules/OperacaoDePessoal.h"

#include <QDate>
#include <QString>
#include <functional>

// Shown when all 200 slots of the register are used.
QString MensagemLimiteDeInclusoes();

// A record that holds a member (not "0", the mark of a free record, nor empty).
bool RegistroEmUso(const TipoPes& p);
// The record of a member by number, 0 when there is none (the mark of a free record
// included).
int RegistroUsado(const QString& numero);
// A number a new member may not take: "0" (the mark of a free record) or a member's.
bool NumeroRegistrado(const QString& numero);
// Empties record i of the register (a free record).
void LimparRegistro(int i);

// An inclusion is checked, then recorded; between the two the window shows that it is
// being recorded. servico is the member's service, 0 when none was chosen.
//
// The checks: nothing is done (feito false, no message) while an operation in hand was
// recorded or the number is taken; the number and the name must be given; the rows of
// periods of a chosen service must be good (a bad row comes back with its messages); the
// counters file of a shift service must load. feito true: it may be recorded.
Resultado ConferirInclusao(const OperacaoDePessoal& operacao, const QString& numero,
                           const QString& nome, int servico, const StringGrid& afastamentos);
// Records it (counted as recorded from here on, Passo::Gravado, even when the register
// turns out to be full): a member without a service is "Sem serviço", which becomes the
// current service, and his grid is laid out anew, empty; his periods are stored and, in
// a shift service, he gets his counters record from the minima of its stored counters.
Resultado GravarInclusao(OperacaoDePessoal& operacao, const QString& numero, const QString& nome,
                         int servico, StringGrid& afastamentos);
// The same for an alteration: nothing while an operation in hand was recorded; the name
// must be given and the rows of periods good.
// servico: the member's service, whose turns his periods are counted in.
Resultado ConferirAlteracao(const OperacaoDePessoal& operacao, const QString& nome, int servico,
                            const StringGrid& afastamentos);
// Records the name, the service and the periods of the member numbered numero.
Resultado GravarAlteracao(OperacaoDePessoal& operacao, const QString& numero, const QString& nome,
                          int servico, const StringGrid& afastamentos);
// Moves member i into the new service (rules/Transferencia), which becomes the current
// one; a bad row of periods comes back with its messages and changes nothing.
Resultado GravarTransferencia(OperacaoDePessoal& operacao, int i, const StringGrid& afastamentos);

// Excludes member i: his counters record or his sequence row goes with him.
Resultado ExcluirIntegrante(int i);

// The personnel operation the personnel window has in hand for the member it hands to the
// position window, with what the user typed: what its record button would record.
struct PedidoDePessoal {
    enum class Tipo {
        Nenhum,        // nothing to record (the operation in hand was recorded already)
        Recusado,      // the window refuses it, with the reason in recusa
        Inclusao,      // numero, nome, servico (0: none chosen), afastamentos
        Alteracao,     // numero, nome, servico (the one on screen), afastamentos
        Transferencia, // indice, afastamentos, into the operation's new service
    };
    Tipo tipo = Tipo::Nenhum;
    QString numero;
    QString nome;
    int servico = 0;
    int indice = 0;
    StringGrid* afastamentos = nullptr;
    QString recusa;
};
// Records the request: checked, then recorded, as the personnel window's record button does.
Resultado GravarPedidoDePessoal(OperacaoDePessoal& operacao, const PedidoDePessoal& pedido);

// The position window's "Gravar": first the personnel operation in hand (pedido), then the
// member NumPesSeq's row placed on the board quadro (from row 0 of individual) and the board
// stored as the sequence table of servico dated dia, all in one grouped save; servico then
// becomes the current one. Gives back what the personnel operation said; feito false when it
// left the member outside the service, and then nothing is written.
Resultado GravarPosicaoNaSequencia(const PedidoDePessoal& pedido, StringGrid& quadro,
                                   StringGrid& individual, int servico, const QDate& dia);
