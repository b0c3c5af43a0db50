#pragma once
// The collective view of the register: every member, or those found by number, name or
// service, one row per leave period. Nothing typed here is stored.

#include "widgets/Janela.h"

class CaixaLista;
class CampoTexto;
class Grade;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class StringGrid;

class TFCadPesCol : public Janela {
    Q_OBJECT
public:
    TFCadPesCol();

    void FormShow() override;
    void FormActivate() override;

    void BPesquisarClick();
    void Button1Click(); // "Ver Todos"
    void Button2Click(); // "Sair"
    void Button3Click(); // "Manual"
    void ENumeroChange();
    void ENomeChange();
    void ENumeroClick();
    void ENomeClick();
    void CBServicosDropDown();
    void CBServicosSelect();

    // Which criterion "Pesquisar" uses; they keep their values between openings.
    bool PesqNumero = false;
    bool PesqNome = false;
    bool PesqServico = false;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    CampoTexto* ENumero;
    CampoTexto* ENome;
    CaixaLista* CBServicos;
    QPushButton* BPesquisar;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QFrame* Panel1;
    StringGrid* SGCadPesCol;
    Grade* VisaoCadPesCol;

private:
    // Building steps of the constructor, in the order of the window, top to bottom.
    QGridLayout* CriarCriterios();
    void CriarGrade();
    QHBoxLayout* CriarBarraDosPeriodos();
    void LigarEventos();
};

// Rows 1 to 149 of the list.
constexpr int UltimaLinhaCadPesCol = 149;

// Writes the header and the members that match: num "x" takes every member; otherwise a
// member matches when his Numero is num, his Nome is nome or his Servico is serv. One row per
// leave period (columns 0 to 2 on the first row of a member only), or one row without any.
void PreencheGradeCol(StringGrid& grade, const QString& num, const QString& nome,
                      const QString& serv);
