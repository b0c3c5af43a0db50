#pragma once
// Pieces the two service windows share: grids sized to their cells, the rest fields laid over
// the turn-and-rest picture, and the "Manual" buttons that keep the window as it was.

#include "rules/TiposServico.h"

#include <QString>
#include <array>

class CampoTexto;
class Grade;
class QLabel;
class QPushButton;
class QWidget;

// A grid view whose size follows its columns and rows, without scroll bars.
Grade* CriarGradeFixa(StringGrid* grade, QWidget* pai);
void AjustarTamanho(Grade* grade);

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

// Opens the manual at a section. The window that opens it is activated again when the
// manual closes, before this returns; VoltaDoManual tells that activation to keep the window
// as it was.
void AbrirManualVoltando(const QString& codigo);
