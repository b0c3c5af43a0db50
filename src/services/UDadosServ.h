#pragma once
// The service-data window: shows an existing service (its record, and its posts and rests or
// its standard pattern), alters it, or deletes it, freeing the slot and detaching its members
// and code descriptions.

#include "services/JanelaServico.h"

class QFrame;
class QGroupBox;
class QVBoxLayout;
class QGridLayout;
class QLabel;
class QPushButton;
class CaixaLista;
class CampoTexto;
class Grade;
class StringGrid;

class TFDadosServ : public JanelaServico {
    Q_OBJECT
public:
    TFDadosServ();

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;

    void CBServicosDropDown();
    void CBServicosSelect();
    void BLimparGrdClick();
    void Button1Click(); // draws the turn-and-rest picture
    void Button2Click(); // "Alterar dados", shift service
    void BGravarClick(); // "Alterar dados ", sequenced service
    void BExcluirClick();
    void BSairClick();
    void Button3Click(); // "Manual", top of the window
    void BGravarHorariosClick();

    QLabel* Label1; // "Nome do Serviço"
    QLabel* Label2; // "Características "
    QLabel* Label3; // "Quantidades de Postos"
    QLabel* Label4; // "Folgas entre os turnos - alterar s.f.c"
    QLabel* Label5; // "Sequência "
    QLabel* Label6; // instruction of the pattern
    QLabel* Label7; // instruction of the descriptions (never shown)
    CaixaLista* CBServicos;
    StringGrid* Servicos;
    Grade* SGServicos;
    QPushButton* BLimparGrd;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* BGravar;
    QPushButton* BExcluir;
    QPushButton* BSair;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    // The clock times of a shift service's turns (empty: a duty is a whole day).
    QGroupBox* PHorarios;
    CampoTexto* EditInicio1;
    CampoTexto* EditFim1;
    CampoTexto* EditInicio2;
    CampoTexto* EditFim2;
    CampoTexto* EditInicio3;
    CampoTexto* EditFim3;
    QPushButton* BGravarHorarios;

    // The slot chosen since the window was last opened from the main window (0: none), and
    // whether that choice loaded everything the alteration writes back.
    int ServEscolhido = 0;
    bool EscolhaCompleta = false;

private:
    // Building steps of the constructor, in the order of the window, top to bottom.
    QGridLayout* CriarTopo();
    void CriarCaracteristicas(QVBoxLayout* layout);
    QFrame* CriarPainelTurnos();
    QFrame* CriarPainelSequencia();
    QGroupBox* CriarPainelHorarios();
    // The time fields of each turn: begins, ends.
    QList<QPair<CampoTexto*, CampoTexto*>> CamposDosHorarios() const;
    void MostrarHorarios(int servico);
    void LigarEventos();
    bool ServicoEmMaos();
};
