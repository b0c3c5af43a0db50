#pragma once
// What both service windows share: the posts panel Panel1 (posts grid SGQuantPes, the
// turn-and-rest picture SGSeqTur with its three rest fields) and the sequence panel Panel2
// (the standard pattern SGGuia and the code descriptions SGDescricao), built once here; each
// window adds its own captions and buttons.

#include "services/ControlesServico.h"
#include "widgets/Janela.h"

class QFrame;
class QLabel;
class QPushButton;
class CampoTexto;
class Grade;
class StringGrid;

class JanelaServico : public Janela {
    Q_OBJECT
public:
    explicit JanelaServico(const QString& classe);

    QFrame* Panel1;
    QFrame* Panel2;
    StringGrid* QuantPes;
    StringGrid* SeqTur;
    StringGrid* Guia;
    StringGrid* Descricao;
    Grade* SGQuantPes;
    Grade* SGSeqTur;
    Grade* SGGuia;
    Grade* SGDescricao;
    CampoTexto* Edit1;
    CampoTexto* Edit2;
    CampoTexto* Edit3;

protected:
    // Panel1 with its title and "Manual" button (the manual at the posts, section 007), and
    // the posts grid, not yet laid out: each window places it with its own buttons.
    PainelServico CriarPainelPostos(const QString& nomeTitulo, const QString& titulo,
                                    const QString& nomeManual);

    // The foot of Panel1: the caption of the rests, the turn-and-rest picture and the save
    // button; the panel stays hidden until a shift service is in hand.
    struct PeDosPostos {
        QLabel* rotuloFolgas;
        QPushButton* gravar;
    };
    PeDosPostos CompletarPainelPostos(const PainelServico& painel, const QString& nomeRotulo,
                                      int larguraRotulos, const QString& nomeGravar,
                                      const QString& textoGravar);

    // Panel2 whole: its bold title and "Manual" button (section 008), the instruction of the
    // pattern, the pattern, the instruction of the descriptions and the descriptions (both hidden
    // until the pattern is filled) and the save button; hidden until a sequenced service is in
    // hand.
    struct TextosSequencia {
        QString nomeTitulo, titulo, nomeManual;
        QString nomeInstrucao, instrucao;
        int larguraData;
        QString nomeInstrucaoDescricoes, instrucaoDescricoes;
        QString textoGravar;
    };
    struct PainelSequencia {
        QLabel* titulo;
        QPushButton* manual;
        QLabel* instrucao;
        QLabel* instrucaoDescricoes;
        QPushButton* gravar;
    };
    PainelSequencia ConstruirPainelSequencia(const TextosSequencia& textos);

    // Draws one cycle of `turnos` turns with the rests in Edit1 to Edit3 and lays the fields
    // over their gaps.
    void DesenharFolgas(int turnos);
};
