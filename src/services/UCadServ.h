#pragma once
// The service-creation window: the user names the service, chooses its type, completes the
// posts and rests (shift service) or the standard pattern (sequenced service) and saves it
// into the first free slot, with its own counters or sequence file and the template code
// descriptions. The window stays open for the next service.

#include "services/JanelaServico.h"

#include <QString>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class CaixaLista;
class CampoTexto;
class Grade;
class StringGrid;

class TFCadServ : public JanelaServico {
    Q_OBJECT
public:
    TFCadServ();

    void FormActivate() override;

    void CBTipoServSelect();
    void BGravarClick();
    void Button1Click(); // "Repetir para direita"
    void Button2Click(); // "Repetir para baixo"
    void Button3Click(); // "Sair"
    void Button4Click(); // "Manual", top of the window

    // Empties the window after a save.
    void LimparCadServ();

    QLabel* Label1; // "Nome do Serviço"
    QLabel* Label2; // "Tipo do Serviço"
    QLabel* Label3; // "Turnos" (hidden)
    QLabel* Label4; // "Postos por dia e turnos:"
    QLabel* Label5; // "Folgas entre os turnos - alterar s.f.c"
    QLabel* Label6; // "Sequência dos Serviços"
    QLabel* Label7; // instruction of the pattern
    QLabel* Label8; // instruction of the descriptions (never shown)
    CampoTexto* ENomeServ;
    CaixaLista* CBTipoServ;
    CampoTexto* ETurnos;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button6;
    QPushButton* Button7;
    QPushButton* BGravar;

    // The Seq code of the chosen type, kept until the next choice.
    QString SeqEscolhido = QStringLiteral("0");

private:
    // Building steps of the constructor, in the order of the window, top to bottom.
    QGridLayout* CriarTopo();
    QFrame* CriarPainelTurnos();
    QFrame* CriarPainelSequencia();
    void LigarEventos();
    bool CapacidadeAlcancada(const QString& mensagem);
};
