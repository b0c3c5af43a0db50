/*
 * Shows the whole sequence board of one sequenced service, rotated to today, and lets the user
 * shift each member's row before saving. Choosing a service checks it, makes it the current one,
 * builds the board and only then records its slot in ServQuadroCol. Double clicks change the board
 * in memory alone; BGravarClick writes it. While ServQuadroCol is zero, both double clicks and
 * saving leave the data untouched.
 */
#include "services/UPosNaSeqCol.h"

#include "data/Mensagens.h"
#include "data/Relogio.h"
#include "data/ServicoAtual.h"
#include "data/UGlobal.h"
#include "rules/QuadroSeq.h"
#include "widgets/Controles.h"
#include "widgets/Dialogos.h"
#include "widgets/Navegacao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFPosNaSeqCol::TFPosNaSeqCol()
    : JanelaQuadroSeq(QStringLiteral("TFPosNaSeqCol"), QStringLiteral("Gravar  Quadro")) {
    setWindowTitle(QStringLiteral("Posição Na sequência - coletiva"));
    resize(760, 560);
    auto* layout = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    auto* escolha = new QVBoxLayout;
    Label3 = NovoRotulo(QStringLiteral("Label3"), QStringLiteral("Selecione o Serviço"), this);
    CBServicos = new CaixaLista(QStringLiteral("CBServicos"), this);
    CBServicos->setMinimumWidth(260);
    escolha->addWidget(Label3);
    escolha->addWidget(CBServicos);
    topo->addLayout(escolha);
    topo->addStretch();
    Button2 = NovoBotao(QStringLiteral("Button2"), QStringLiteral("Manual"), this);
    topo->addWidget(Button2, 0, Qt::AlignTop);
    layout->addLayout(topo);

    Label5 = NovoRotulo(QStringLiteral("Label5"),
                        QStringLiteral("Para alterar a sequência (na escala) de determinado "
                                       "integrante , deve-se "),
                        this);
    Label1 = NovoRotulo(QStringLiteral("Label1"),
                        QStringLiteral("clicar (2 vezes)  no quadro que corresponde à sua "
                                       "posição no [dia de hoje].."),
                        this);
    layout->addWidget(Label5);
    layout->addWidget(Label1);

    // "Hoje" stands over day column 1, placed where the bars are (DiaDeHojeEm); the layout
    // keeps its line free.
    Label2 = NovoRotulo(QStringLiteral("Label2"), QStringLiteral("Hoje"), this);
    Label2->setStyleSheet(QStringLiteral("color: blue;"));
    // No layout sizes this label, so it must take its own size before its height is used here and
    // in DiaDeHojeEm.
    Label2->adjustSize();
    layout->addSpacing(Label2->height());

    auto* meio = new QHBoxLayout;
    meio->addWidget(SGPosNaSeq);
    meio->addStretch();
    layout->addLayout(meio, 1);
    layout->addLayout(BarraDeBotoes());
    Enquadrar();

    Ligar(CBServicos, &CaixaLista::aberta, this, [this] { CBServicosDropDown(); });
    Ligar(CBServicos, &CaixaLista::escolhido, this, [this] { CBServicosSelect(); });
    connect(SGPosNaSeq, &Grade::duploClique, this,
            [this](int col, int row) { Despachar([&] { SGPosNaSeqDblClick(col, row); }); });
    Ligar(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

// Opened from the main window: the board of an earlier opening is neither shown nor written.
void TFPosNaSeqCol::FormShow() {
    Quadro->limparTudo();
    Quadro->setColCount(21);
    Quadro->setRowCount(LinhasVisiveisQuadro + 1);
    ConfigurarGradeQuadro(*Quadro);
    ServQuadroCol = 0;
    PreencherListaServicos(*CBServicos);
    // A combo box selects the first item added to it when empty; -1 undoes that, so no service
    // looks chosen before the user picks one.
    CBServicos->setCurrentIndex(-1);
}

void TFPosNaSeqCol::DiaDeHojeEm(int x, int topo) {
    // The label's bottom edge meets topo: with topo 120 and a height of 16, it goes to y 104.
    Label2->move(x, topo - Label2->height());
}

// The board is not rebuilt here, so rows already rotated stay so when the window is activated
// again.
void TFPosNaSeqCol::FormActivate() {
    DefinirEdicao(false);
    Quadro->setCell(0, 0, TextoPadraoDoServico);
    Enquadrar();
}

void TFPosNaSeqCol::CBServicosDropDown() {
    AtualizarListaServicos(*CBServicos);
}

void TFPosNaSeqCol::CBServicosSelect() {
    const int n = ServicoDaLista(*CBServicos);
    if (n == 0) {
        // ServicoDaLista has already shown its message. List index is slot minus one: slot 3
        // returns to index 2, and slot 0 to -1, no selection.
        CBServicos->setCurrentIndex(ServQuadroCol - 1);
        return;
    }
    // Tested before TornarServicoAtual, so a refused service never becomes the current one.
    if (VetServ[n].Seq == QLatin1String("0")) {
        Recusar(QStringLiteral("Serviço não é do tipo sequenciado."));
        return;
    }
    if (!MostrarResultado(TornarServicoAtual(n))) { // the board shown stays
        CBServicos->setCurrentIndex(ServQuadroCol - 1);
        return;
    }
    // Zero until the new board is complete, so a build cut short leaves nothing that could be
    // saved under the old slot.
    ServQuadroCol = 0;
    // Read once and kept: the board is saved with the date it was rotated to, even if midnight
    // passes meanwhile.
    DataQuadro = Relogio::hoje();
    MostrarQuadroSeq();
    Quadro->setCell(0, 0, TextoPadraoDoServico);
    ServQuadroCol = n;
}

// A rejected choice changes nothing: the list shows again the service of the board.
void TFPosNaSeqCol::Recusar(const QString& mensagem) {
    Dialogos::atual().mensagem(mensagem);
    CBServicos->setCurrentIndex(ServQuadroCol - 1);
}

void TFPosNaSeqCol::MostrarQuadroSeq() {
    // Builds from ServAtual, not from the list, so the chosen service must already be current.
    MontarQuadroSeq(*Quadro, ServAtual, DataQuadro);
    Enquadrar();
}

void TFPosNaSeqCol::SGPosNaSeqDblClick(int col, int row) {
    // Row 0 is the heading, not a member.
    if (EmEdicao || ServQuadroCol == 0 || row < 1) return;
    GirarLinhaDoQuadro(*Quadro, ServQuadroCol, col, row);
}

void TFPosNaSeqCol::BGravarClick() {
    if (ServQuadroCol != 0) GravarQuadroSeq(*Quadro, ServQuadroCol, DataQuadro);
    Fechar();
}

void TFPosNaSeqCol::Button2Click() {
    AbrirManual(QStringLiteral("004"));
}
