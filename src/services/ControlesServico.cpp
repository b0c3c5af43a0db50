/*
 * Builds the grids, panels and rest fields that the service windows put in their layouts. A grid
 * is a pair: a StringGrid holding the cells and a Grade that shows it, fixed to the size of its
 * cells. Column widths are set before the view is made, because the view takes its size from them
 * at once. The three rest fields live inside the view of the turn picture; PosicionarCamposFolga
 * lays them over the gaps of a drawing, and their texts are read back either raw or as numbers.
 */
#include "services/ControlesServico.h"

#include "rules/OperacoesServico.h"
#include "widgets/Controles.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Height in pixels of a grid row and of a rest field, so that a field laid over the picture covers
// one row exactly.
constexpr int AlturaLinha = 20;
} // namespace

// With both scroll bars off, a cell outside the fixed size could not be reached, so the view is
// sized here and again at each modelReset. A change that resets no model, such as the new font in
// CriarCamposFolga, needs its own call of AjustarTamanho.
Grade* CriarGradeFixa(StringGrid* grade, QWidget* pai) {
    auto* vista = new Grade(grade, pai);
    vista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The style's own minimum may be above this height; lowered first, it cannot keep the rows
    // taller than AjustarTamanho counts them.
    vista->verticalHeader()->setMinimumSectionSize(AlturaLinha);
    vista->verticalHeader()->setDefaultSectionSize(AlturaLinha);
    // The view is the context of the connection, which ends with it, so the captured pointer is
    // not used once the view is gone.
    QObject::connect(grade, &StringGrid::modelReset, vista, [vista] { AjustarTamanho(vista); });
    AjustarTamanho(vista);
    return vista;
}

// Every row counts as AlturaLinha, header rows included, plus the frame on both sides: 4 rows and
// a frame of 1 pixel give 4 * 20 + 2 = 82.
void AjustarTamanho(Grade* vista) {
    const int moldura = 2 * vista->frameWidth();
    vista->setFixedSize(vista->larguraTotal(), vista->grade()->rowCount() * AlturaLinha + moldura);
}

std::array<CampoTexto*, 3> CriarCamposFolga(Grade* seqTur) {
    // A turn-slot is 18 pixels wide: its label is drawn small and whole.
    QFont pequena = seqTur->font();
    pequena.setPixelSize(10);
    seqTur->setFont(pequena);
    seqTur->setTextElideMode(Qt::ElideNone);
    AjustarTamanho(seqTur); // the columns follow the face
    std::array<CampoTexto*, 3> campos{};
    for (int i = 0; i < 3; ++i) {
        // A child of the viewport, not of the view, so that its coordinates start where the cells
        // do, inside the frame.
        auto* campo = new CampoTexto(QStringLiteral("Edit%1").arg(i + 1), seqTur->viewport());
        campo->setText(QStringLiteral("0"));
        campo->setAlignment(Qt::AlignCenter);
        campo->setStyleSheet(QStringLiteral("QLineEdit { background: #fff8c0; padding: 0; }"));
        campo->setToolTip(NomeDoCampoFolga(i + 1) + QStringLiteral(", em turnos"));
        campos[i] = campo;
    }
    return campos;
}

std::array<QString, 3> TextosDasFolgas(const std::array<CampoTexto*, 3>& campos) {
    return {campos[0]->text(), campos[1]->text(), campos[2]->text()};
}

std::array<int, 3> FolgasDosCampos(const std::array<CampoTexto*, 3>& campos) {
    return FolgasDosTextos(TextosDasFolgas(campos));
}

// Field i goes over faixas[i]. A gap with primeiraCelula 4 and 2 cells begins after columns 0 to 3
// and covers columns 4 and 5.
void PosicionarCamposFolga(Grade* seqTur, const std::array<CampoTexto*, 3>& campos,
                           const DesenhoSeqTur& desenho) {
    for (int i = 0; i < 3; ++i) {
        const FaixaDeFolga& f = desenho.faixas[i];
        // Over the gap's cells as drawn, grid lines included, so that the turn labels beside
        // it stay in view. A field over no cell has no width: it is not seen, as its rest is
        // none.
        const int x = seqTur->larguraDasColunas(0, f.primeiraCelula - 1);
        const int largura =
            seqTur->larguraDasColunas(f.primeiraCelula, f.primeiraCelula + f.celulas - 1);
        // The last pixel of the gap is left uncovered; the max keeps the width of an empty gap
        // from going below zero.
        campos[i]->setGeometry(x, 0, std::max(largura - 1, 0), AlturaLinha);
        campos[i]->raise();
    }
    // Only the second and third fields are shown or hidden here: camposVisiveis 2 shows the second
    // and hides the third. With 0 the visibility stays as the caller left it.
    if (desenho.camposVisiveis >= 1) {
        campos[1]->setVisible(desenho.camposVisiveis >= 2);
        campos[2]->setVisible(desenho.camposVisiveis >= 3);
    }
}

QuadroFolgas CriarQuadroFolgas(QObject* dono, QWidget* painel, int larguraRotulos) {
    auto* grade = new StringGrid(QStringLiteral("SGSeqTur"), CelulasSeqTur + 1, 1, dono);
    grade->setFixedCols(1);
    grade->setDefaultColWidth(LarguraCelulaSeqTur);
    grade->setColWidth(0, larguraRotulos);
    Grade* visao = CriarGradeFixa(grade, painel);
    visao->setToolTip(QStringLiteral("Um ciclo de serviços: cada quadrinho é um turno; os "
                                     "campos amarelos são as folgas entre os turnos"));
    return {grade, visao, CriarCamposFolga(visao)};
}

// The layout comes back with the title line already in it, so what the caller adds goes below. The
// "Manual" button is not connected here; that is left to the caller.
PainelServico CriarPainelServico(const QString& nome, QWidget* pai, const QString& nomeTitulo,
                                 const QString& titulo, const QString& nomeManual) {
    auto* painel = new QFrame(pai);
    painel->setObjectName(nome);
    painel->setFrameShape(QFrame::StyledPanel);
    // The panel keeps the height of what it holds; the window's free space stays below it.
    painel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(painel);
    auto* topo = new QHBoxLayout;
    QLabel* rotulo = NovoRotulo(nomeTitulo, titulo, painel);
    QPushButton* manual = NovoBotao(nomeManual, QStringLiteral("Manual"), painel);
    topo->addWidget(rotulo);
    topo->addStretch();
    topo->addWidget(manual);
    layout->addLayout(topo);
    return {painel, layout, rotulo, manual};
}

// The button goes below what the layout holds at the time of the call, so a panel is filled first
// and this is called last.
QPushButton* CriarBotaoDoPainel(const PainelServico& painel, const QString& nome,
                                const QString& texto) {
    auto* linha = new QHBoxLayout;
    QPushButton* botao = NovoBotao(nome, texto, painel.painel);
    linha->addWidget(botao);
    linha->addStretch();
    painel.layout->addLayout(linha);
    return botao;
}

// Starts with a label column and seven weekdays by a header row and three turns. Only the cells
// are made here; the caller creates the view.
StringGrid* CriarPostos(QObject* dono) {
    auto* postos = new StringGrid(QStringLiteral("SGQuantPes"), 8, 4, dono);
    postos->setFixedCols(1);
    postos->setFixedRows(1);
    postos->setEditavel(true);
    postos->setDefaultColWidth(44);
    postos->setColWidth(0, 80);
    return postos;
}

QuadroSequencia CriarQuadroSequencia(QObject* dono, QWidget* painel, int larguraData) {
    auto* guia = new StringGrid(QStringLiteral("SGGuia"), DiasDoPadrao + 1, 1, dono);
    guia->setFixedCols(1);
    guia->setEditavel(true);
    guia->setDefaultColWidth(31);
    guia->setColWidth(0, larguraData);
    Grade* visaoGuia = CriarGradeFixa(guia, painel);
    visaoGuia->definirCores(QColor(0xf5, 0xf5, 0xdc), QColor());
    auto* descricao = new StringGrid(QStringLiteral("SGDescricao"), 2, 8, dono);
    descricao->setFixedRows(1);
    descricao->setColWidth(0, 60);
    descricao->setColWidth(1, 220);
    Grade* visaoDescricao = CriarGradeFixa(descricao, painel);
    // Light green: the caption Label8 of TFCadServ sends the user to the green board ("quadro
    // verde"), so the colour and that text must change together.
    visaoDescricao->definirCores(QColor(0xc8, 0xf0, 0xc8), QColor());
    return {guia, visaoGuia, descricao, visaoDescricao};
}
