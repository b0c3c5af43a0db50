#pragma once
// The counters editor: the counters of one shift service corrected by hand and stored as
// typed. Column 0 shows "Numero - Nome" but is stored with the plain number of its row.

#include "data/UGlobal.h"
#include "rules/QuadroDeContadores.h"
#include "widgets/Janela.h"

#include <array>

class CaixaLista;
class Grade;
class QLabel;
class QLayout;
class QPushButton;
class StringGrid;

class TFQuantVirtuais : public Janela {
    Q_OBJECT
public:
    TFQuantVirtuais();

    void FormShow() override;

    void CBServicosDropDown();
    void CBServicosSelect();
    void Button1Click(); // "Gravar quadro"
    void Button2Click(); // "Sair"
    void Button3Click(); // "Manual"

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* LGravado; // says that "Gravar quadro" stored the counters, until the next change
    CaixaLista* CBServicos;
    StringGrid* SGResSv;
    Grade* VisaoResSv;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

    // The shift service whose counters the grid holds (0: none).
    int servicoCarregado() const { return m_servico; }

private:
    QLayout* CriarTitulo();
    Grade* CriarGrade();
    QLayout* CriarPainelLateral();
    void Esvaziar();

    int m_servico = 0;
    int m_ultTurno = 0; // UltTurnoResSv as loaded with the service
    NumerosDoQuadro m_numeros;
};
