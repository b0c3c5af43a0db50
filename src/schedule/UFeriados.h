#pragma once
// The office's days: which state's holidays apply (a built-in list of the 27 federal units)
// and the office's own days (municipal holidays, days the office treats as one), kept in
// Feriados.Txt; beside them, every holiday of the year as the roster will show it.

#include "data/Feriados.h"
#include "widgets/Janela.h"

class CaixaLista;
class CampoTexto;
class Grade;
class ListaDeLinhas;
class QLabel;
class QPushButton;
class StringGrid;

class TFFeriados : public Janela {
    Q_OBJECT
public:
    TFFeriados();

    void FormShow() override;
    bool FormCloseQuery() override;

    void CBEstadoSelect();
    void SGFeriadosClick(int row);
    void BIncluirClick();
    void BExcluirClick();
    void BGravarClick();
    void Button1Click(); // "Manual"
    void BSairClick();

    QLabel* LEstado;
    CaixaLista* CBEstado; // "Nenhum estado", then each federal unit
    QLabel* LDias;
    StringGrid* SGFeriados; // Data, Nome, Tipo: one row per office day
    QLabel* LData;
    CampoTexto* EditData;
    QLabel* LNome;
    CampoTexto* EditNome;
    QLabel* LTipo;
    CaixaLista* CBTipo; // "Feriado", "Ponto facultativo"
    QPushButton* BIncluir;
    QPushButton* BExcluir;
    QLabel* LAno;
    ListaDeLinhas* LBAno; // every holiday of this year for the office, as edited
    QLabel* LGravado;
    QPushButton* BGravar;
    QPushButton* Button1;
    QPushButton* BSair;

    // The days as edited, not yet saved.
    const TabelaDeFeriados& tabela() const { return m_tabela; }

private:
    void CriarControles();
    void Montar();
    void LigarEventos();
    // The grid, the state's choice and the year's list from the days as edited.
    void Mostrar();
    void Alterado();

    Grade* m_visao;
    TabelaDeFeriados m_tabela;
    bool m_alterada = false;
};
