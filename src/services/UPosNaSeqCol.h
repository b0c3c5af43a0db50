#pragma once
// The collective position window: the whole sequence board of a sequenced service, rotated
// to today; a double click on a member's cell makes that day his day of today, and "Gravar
// Quadro" writes the board back as the service's sequence table, dated today.

#include "services/JanelaQuadroSeq.h"

#include <QDate>

class CaixaLista;
class QLabel;

class TFPosNaSeqCol : public JanelaQuadroSeq {
    Q_OBJECT
public:
    TFPosNaSeqCol();

    void FormShow() override;
    void FormActivate() override;

    void CBServicosDropDown();
    void CBServicosSelect();
    void MostrarQuadroSeq();
    void SGPosNaSeqDblClick(int col, int row);
    void BGravarClick() override;
    void Button2Click(); // "Manual"

    QLabel* Label3; // "Selecione o Serviço"
    CaixaLista* CBServicos;
    QLabel* Label5;
    QLabel* Label1;
    QLabel* Label2; // "Hoje"
    QPushButton* Button2;

    // The slot whose board was shown since the window was opened (0: none, nothing to
    // write), and the day it was rotated to.
    int ServQuadroCol = 0;
    QDate DataQuadro;

protected:
    void DiaDeHojeEm(int x, int topo) override;

private:
    void Recusar(const QString& mensagem);
};
