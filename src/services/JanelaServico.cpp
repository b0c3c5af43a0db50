/*
 * Builds the two panels of a service window, posts with rests and standard pattern, and leaves
 * their widgets in the public fields. The posts panel takes two calls, CriarPainelPostos and then
 * CompletarPainelPostos, so that the window can lay out the posts grid in between; the sequence
 * panel takes one. The fields are set by these calls and not by the constructor, so nothing may
 * use them earlier. DesenharFolgas then turns the rests typed into the picture of one cycle.
 */
#include "services/JanelaServico.h"

#include "data/Conversao.h"
#include "data/StringGrid.h"
#include "rules/TiposServico.h"
#include "widgets/Controles.h"
#include "widgets/Navegacao.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

JanelaServico::JanelaServico(const QString& classe) : Janela(classe) {}

PainelServico JanelaServico::CriarPainelPostos(const QString& nomeTitulo, const QString& titulo,
                                               const QString& nomeManual) {
    const PainelServico p =
        CriarPainelServico(QStringLiteral("Panel1"), this, nomeTitulo, titulo, nomeManual);
    Panel1 = p.painel;
    Ligar(p.manual, &QPushButton::clicked, this,
          [] { AbrirManualVoltando(QStringLiteral("007")); });
    // QuantPes holds the values and SGQuantPes shows them; the other grids of the window come in
    // the same pairs.
    QuantPes = CriarPostos(this);
    SGQuantPes = CriarGradeFixa(QuantPes, Panel1);
    return p;
}

// Takes what CriarPainelPostos returned, after the window has added the posts grid to its layout:
// the rests and the save button go below whatever is there.
JanelaServico::PeDosPostos JanelaServico::CompletarPainelPostos(const PainelServico& painel,
                                                                const QString& nomeRotulo,
                                                                int larguraRotulos,
                                                                const QString& nomeGravar,
                                                                const QString& textoGravar) {
    QLabel* rotulo =
        NovoRotulo(nomeRotulo, QStringLiteral("Folgas entre os turnos - alterar s.f.c"), Panel1);
    painel.layout->addWidget(rotulo);
    const QuadroFolgas quadro = CriarQuadroFolgas(this, Panel1, larguraRotulos);
    SeqTur = quadro.grade;
    SGSeqTur = quadro.visao;
    // The order is that of the turns: Edit1 is the rest after turn 1. DesenharFolgas relies on it.
    Edit1 = quadro.campos[0];
    Edit2 = quadro.campos[1];
    Edit3 = quadro.campos[2];
    painel.layout->addWidget(SGSeqTur);
    QPushButton* gravar = CriarBotaoDoPainel(painel, nomeGravar, textoGravar);
    Panel1->hide();
    return {rotulo, gravar};
}

JanelaServico::PainelSequencia
JanelaServico::ConstruirPainelSequencia(const TextosSequencia& textos) {
    const PainelServico p = CriarPainelServico(QStringLiteral("Panel2"), this, textos.nomeTitulo,
                                               textos.titulo, textos.nomeManual);
    Panel2 = p.painel;
    Ligar(p.manual, &QPushButton::clicked, this,
          [] { AbrirManualVoltando(QStringLiteral("008")); });
    QFont negrito = p.titulo->font();
    negrito.setBold(true);
    p.titulo->setFont(negrito);
    QLabel* instrucao = NovoRotulo(textos.nomeInstrucao, textos.instrucao, Panel2);
    p.layout->addWidget(instrucao);
    const QuadroSequencia quadro = CriarQuadroSequencia(this, Panel2, textos.larguraData);
    Guia = quadro.guia;
    SGGuia = quadro.visaoGuia;
    Descricao = quadro.descricao;
    SGDescricao = quadro.visaoDescricao;
    p.layout->addWidget(SGGuia);
    QLabel* instrucaoDescricoes =
        NovoRotulo(textos.nomeInstrucaoDescricoes, textos.instrucaoDescricoes, Panel2);
    p.layout->addWidget(instrucaoDescricoes);
    p.layout->addWidget(SGDescricao);
    QPushButton* gravar = CriarBotaoDoPainel(p, QStringLiteral("BGravar"), textos.textoGravar);
    Panel2->hide();
    // Hidden on their own as well, so that showing Panel2 does not bring these two up with it.
    instrucaoDescricoes->hide();
    SGDescricao->hide();
    return {p.titulo, p.manual, instrucao, instrucaoDescricoes, gravar};
}

void JanelaServico::DesenharFolgas(int turnos) {
    // Converted first: a rest that is no number leaves the picture as it was.
    const auto [a, b, c] = FolgasDosCampos({Edit1, Edit2, Edit3});
    // Column 0 is the label column and keeps its text; only the cells of the cycle are emptied
    // before the new drawing.
    for (int i = 1; i <= CelulasSeqTur; ++i) SeqTur->setCell(i, 0, QString());
    // All three are shown first, since PosicionarCamposFolga then hides the second and third as
    // the drawing asks.
    Edit1->show();
    Edit2->show();
    Edit3->show();
    PosicionarCamposFolga(SGSeqTur, {Edit1, Edit2, Edit3},
                          DesenharSeqTur(*SeqTur, a, b, c, turnos));
}
