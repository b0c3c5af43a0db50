#include "services/UPosNaSeqInd.h"

#include "data/Conversao.h"
#include "data/Relogio.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/OperacaoDePessoal.h"
#include "rules/OperacoesPessoal.h"
#include "rules/QuadroSeq.h"
#include "widgets/Controles.h"
#include "widgets/Dialogos.h"
#include "widgets/Navegacao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString MensagemTabelaSeqCheia() {
    return QStringLiteral("A tabela de sequência do serviço está cheia (200 integrantes)");
}

TFPosNaSeqInd::TFPosNaSeqInd()
    : JanelaQuadroSeq(QStringLiteral("TFPosNaSeqInd"), QStringLiteral("Gravar Quadro")) {
    setWindowTitle(QStringLiteral("Posição na Sequência"));
    resize(700, 560);
    auto* layout = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    auto* rotulos = new QVBoxLayout;
    Label1 = NovoRotulo(QStringLiteral("Label1"),
                        QStringLiteral("Na primeira linha, clicar na posição que o novo  "
                                       "integrante  estaria no dia de hoje ."),
                        this);
    Label3 = NovoRotulo(QStringLiteral("Label3"),
                        QStringLiteral("- esta posição irá para a primeira coluna (que "
                                       "corresponde ao dia de hoje)."),
                        this);
    rotulos->addWidget(Label1);
    rotulos->addWidget(Label3);
    topo->addLayout(rotulos);
    topo->addStretch();
    Button3 = NovoBotao(QStringLiteral("Button3"), QStringLiteral("Manual"), this);
    topo->addWidget(Button3, 0, Qt::AlignTop);
    layout->addLayout(topo);
    layout->addSpacing(8);

    Individual = new StringGrid(QStringLiteral("SGIndividual"), 21, 1, this);
    Individual->setFixedCols(1);
    ConfigurarGradeQuadro(*Individual);
    SGIndividual = new Grade(Individual, this);
    SGIndividual->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGIndividual->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGIndividual->setFixedHeight(20 + 2 * SGIndividual->frameWidth());
    SGIndividual->definirCores(QColor(0xff, 0xff, 0xe0), QColor());
    DefinirGradeEditavel(Individual);
    DefinirGradesEnquadradas({SGIndividual, SGPosNaSeq});
    DefinirEdicao(false);

    // The member's row lies over the board, day column k of both being the same day.
    auto* grades = new QVBoxLayout;
    grades->setSpacing(0);
    grades->addWidget(SGIndividual);
    grades->addWidget(SGPosNaSeq, 1);
    auto* meio = new QHBoxLayout;
    meio->addLayout(grades);
    meio->addStretch();
    layout->addLayout(meio, 1);
    Edit1 = new CampoTexto(QStringLiteral("Edit1"), this);
    Edit1->hide();
    layout->addLayout(BarraDeBotoes());

    connect(SGIndividual, &Grade::duploClique, this,
            [this](int col, int) { Despachar([&] { SGIndividualDblClick(col); }); });
    Ligar(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void TFPosNaSeqInd::FormActivate() {
    SGPosNaSeq->setEnabled(false);
    DefinirEdicao(false);
    m_quadroPronto = false;
    // During a transfer the member is placed in the new service, still not his current one.
    ServPosSeq = OperacaoEmCurso.EmTransferencia() ? OperacaoEmCurso.NovoServ : ServAtual;
    m_hoje = Relogio::hoje();
    Edit1->setText(Conversao::DateToStr(m_hoje));
    Individual->limparTudo();
    Individual->setCell(0, 0, NumPesSeq + QStringLiteral(" - ") + NomePesSeq);
    MontarQuadroSeq(*Quadro, ServPosSeq, m_hoje);
    Quadro->setCell(0, 0, TextoPadraoDoServico); // not the reference date the board was read with
    const int p = Quadro->colCount() - 1;
    Individual->setColCount(p + 1);
    // His present position when he has a row, the standard pattern otherwise.
    const int linha = LinhaDoIntegrante(*Quadro, NumPesSeq);
    for (int c = 1; c <= p; ++c) Individual->setCell(c, 0, Quadro->cell(c, linha));
    // Each use starts on the member's day column 1, not where the last one was left.
    SGIndividual->selecionar(1, 0);
    m_quadroPronto = true;
    Enquadrar();
}

void TFPosNaSeqInd::FormClose() {
    DefinirEdicao(false);
}

void TFPosNaSeqInd::SGIndividualDblClick(int col) {
    if (EmEdicao || !m_quadroPronto) return;
    GirarLinhaDoQuadro(*Individual, ServPosSeq, col, 0);
}

void TFPosNaSeqInd::BGravarClick() {
    if (!m_quadroPronto) return; // its preparation already said why
    if (QuadroCheioPara(*Quadro, NumPesSeq)) {
        Dialogos::atual().mensagem(MensagemTabelaSeqCheia());
        return;
    }
    const PedidoDePessoal pedido = PedidoEmCurso ? PedidoEmCurso() : PedidoDePessoal{};
    const Resultado r = GravarPosicaoNaSequencia(pedido, *Quadro, *Individual, ServPosSeq, m_hoje);
    MostrarResultado(r);
    if (AposOPedido) AposOPedido(pedido, r);
    if (r.feito) Fechar();
}

// The manual does not keep this window as it was: when it closes, the board is prepared
// again and the double clicks made are lost.
void TFPosNaSeqInd::Button3Click() {
    AbrirManual(QStringLiteral("003"));
}
