#pragma once
// Pieces the two service windows share: grids sized to their cells, the rest fields laid over
// the turn-and-rest picture, and the "Manual" buttons that keep the window as it was.

#include "rules/TiposServico.h"

#include <QString>
#include <array>

class CampoTexto;
class Grade;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// A grid view whose size follows its columns and rows, without scroll bars.
Grade* CriarGradeFixa(StringGrid* grade, QWidget* pai);
void AjustarTamanho(Grade* grade);

// A framed panel of one kind of service: its title on the left and its "Manual" button on the
// right of the first line; what the panel holds goes below, in layout.
struct PainelServico {
    QFrame* painel;
    QVBoxLayout* layout;
    QLabel* titulo;
    QPushButton* manual;
};
PainelServico CriarPainelServico(const QString& nome, QWidget* pai, const QString& nomeTitulo,
                                 const QString& titulo, const QString& nomeManual);

// A button on its own line at the foot of a panel, on the left.
QPushButton* CriarBotaoDoPainel(const PainelServico& painel, const QString& nome,
                                const QString& texto);

// The posts of a shift service by weekday (columns) and turn (rows), SGQuantPes.
StringGrid* CriarPostos(QObject* dono);

// The standard pattern of a sequenced service, SGGuia (the reference date, then a code a day),
// and its descriptions, SGDescricao (code and description), each sized to its cells.
struct QuadroSequencia {
    StringGrid* guia;
    Grade* visaoGuia;
    StringGrid* descricao;
    Grade* visaoDescricao;
};
QuadroSequencia CriarQuadroSequencia(QObject* dono, QWidget* painel, int larguraData);

// The turn-and-rest picture SGSeqTur of both service windows, with its three rest fields.
struct QuadroFolgas {
    StringGrid* grade;
    Grade* visao;
    std::array<CampoTexto*, 3> campos;
};
QuadroFolgas CriarQuadroFolgas(QObject* dono, QWidget* painel, int larguraRotulos);

// The three rest fields, children of the picture, over the cells of the gaps they count.
std::array<CampoTexto*, 3> CriarCamposFolga(Grade* seqTur);
void PosicionarCamposFolga(Grade* seqTur, const std::array<CampoTexto*, 3>& campos,
                           const DesenhoSeqTur& desenho);
// The texts of the three rest fields, after turns 1 to 3.
std::array<QString, 3> TextosDasFolgas(const std::array<CampoTexto*, 3>& campos);
// The rests typed in them; a text that is no number stops with the field's name
// ("Número inválido no campo Folga após o turno 2: ...").
std::array<int, 3> FolgasDosCampos(const std::array<CampoTexto*, 3>& campos);
