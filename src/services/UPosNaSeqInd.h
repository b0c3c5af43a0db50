#pragma once
// The individual position window: the member open in the personnel window is placed in the
// cycle of a sequenced service. It shows the service's board rotated to today and, above it,
// the member's row; a double click makes a day his day of today, and "Gravar Quadro" first
// completes the personnel operation in progress, then writes his row into the sequence table.

#include "rules/OperacoesPessoal.h"
#include "services/JanelaQuadroSeq.h"

#include <QDate>
#include <functional>

class CampoTexto;
class QLabel;

class TFPosNaSeqInd : public JanelaQuadroSeq {
    Q_OBJECT
public:
    TFPosNaSeqInd();

    void FormActivate() override;
    void FormClose() override;

    void SGIndividualDblClick(int col);
    void BGravarClick() override;
    void Button3Click(); // "Manual"

    // The inclusion, alteration or transfer the personnel window has in hand for the member,
    // recorded through the core with his row, and what that window shows afterwards; handed in
    // by the program when it builds its windows.
    std::function<PedidoDePessoal()> PedidoEmCurso;
    std::function<void(const PedidoDePessoal&, const Resultado&)> AposOPedido;

    QLabel* Label1;
    QLabel* Label3;
    StringGrid* Individual;
    Grade* SGIndividual;
    QPushButton* Button3;
    CampoTexto* Edit1;

    int ServPosSeq = 0;

private:
    QDate m_hoje;
    bool m_quadroPronto = false; // only a board prepared completely is written back
};

// Message of a sequence table whose 200 rows are used by other members.
QString MensagemTabelaSeqCheia();
