/*
 * Lets the user create a service in one window that shows either the posts panel or the pattern
 * panel, according to the type chosen. FormActivate loads the template descriptions and hides both
 * panels; CBTipoServSelect then fills the grids and fields with the type's defaults and shows the
 * matching panel. BGravarClick gathers the fields and grids into one CriarServico call and empties
 * the window if it succeeds. Between choice and save, the type's data waits in SeqEscolhido and in
 * the hidden ETurnos field.
 */
#include "services/UCadServ.h"

#include "data/Arquivos.h"
#include "data/Resultado.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/OperacoesServico.h"
#include "rules/TiposServico.h"
#include "services/ControlesServico.h"
#include "widgets/Controles.h"
#include "widgets/Dialogos.h"
#include "widgets/Navegacao.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kCapacidadeAoEscolher =
    QStringLiteral("              Já foi alcançada a capacidade máxima de  10  serviços");

} // namespace

// The order matters: LarguraParaOsPaineis needs Panel1 and Panel2, and LigarEventos needs the
// buttons, which exist only after the three building steps have run.
TFCadServ::TFCadServ() : JanelaServico(QStringLiteral("TFCadServ")) {
    setWindowTitle(QStringLiteral("Cadastrar Serviços"));
    setToolTip(QStringLiteral("Adaptar o quadro para atender suas necessidades"));
    resize(760, 440);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CriarTopo());
    layout->addWidget(CriarPainelTurnos());
    layout->addWidget(CriarPainelSequencia());
    layout->addStretch();
    LarguraParaOsPaineis(*this, {Panel1, Panel2});
    LigarEventos();
}

// Name, type and the window's own buttons.
QGridLayout* TFCadServ::CriarTopo() {
    auto* topo = new QGridLayout;
    Label1 = NovoRotulo(QStringLiteral("Label1"), QStringLiteral("Nome do Serviço"), this);
    ENomeServ =
        new CampoTexto(QStringLiteral("ENomeServ"), this, QStringLiteral("Nome do Serviço"));
    ENomeServ->setMinimumWidth(260);
    Label2 = NovoRotulo(QStringLiteral("Label2"), QStringLiteral("Tipo do Serviço"), this);
    CBTipoServ = new CaixaLista(QStringLiteral("CBTipoServ"), this);
    CBTipoServ->addItems(NomesDosTipos());
    // No type is preselected, so the index stays -1 until the user picks one.
    CBTipoServ->setCurrentIndex(-1);
    CBTipoServ->setMinimumWidth(220);
    Label3 = NovoRotulo(QStringLiteral("Label3"), QStringLiteral("Turnos"), this);
    ETurnos = new CampoTexto(QStringLiteral("ETurnos"), this, QStringLiteral("Turnos"));
    ETurnos->setMaximumWidth(40);
    // The turns are never typed here: CBTipoServSelect writes them into this hidden field and
    // BGravarClick reads them back.
    Label3->hide();
    ETurnos->hide();
    Button3 = NovoBotao(QStringLiteral("Button3"), QStringLiteral("Sair"), this);
    Button4 = NovoBotao(QStringLiteral("Button4"), QStringLiteral("Manual"), this);
    topo->addWidget(Label1, 0, 0);
    topo->addWidget(ENomeServ, 1, 0);
    topo->addWidget(Label2, 0, 1);
    topo->addWidget(CBTipoServ, 1, 1);
    topo->addWidget(Label3, 0, 2);
    topo->addWidget(ETurnos, 1, 2);
    // The empty column 3 takes the spare width and keeps "Sair" and "Manual" at the right edge.
    topo->setColumnStretch(3, 1);
    topo->addWidget(Button3, 1, 4);
    topo->addWidget(Button4, 0, 4);
    return topo;
}

// Posts and rests, for the shift types; hidden until such a type is chosen.
QFrame* TFCadServ::CriarPainelTurnos() {
    const PainelServico p =
        CriarPainelPostos(QStringLiteral("Label4"), QStringLiteral("Postos por dia e turnos:"),
                          QStringLiteral("Button6"));
    Label4 = p.titulo;
    Button6 = p.manual;
    auto* postos = new QHBoxLayout;
    postos->addWidget(SGQuantPes, 0, Qt::AlignTop);
    auto* repetir = new QVBoxLayout;
    // Panel1 is the parent of both buttons, so CriarPainelPostos must have run before this line.
    Button1 = NovoBotao(QStringLiteral("Button1"), QStringLiteral("Repetir para direita"), Panel1);
    Button2 = NovoBotao(QStringLiteral("Button2"), QStringLiteral("Repetir para baixo"), Panel1);
    repetir->addWidget(Button1);
    repetir->addWidget(Button2);
    repetir->addStretch();
    postos->addLayout(repetir);
    postos->addStretch();
    p.layout->addLayout(postos);
    const PeDosPostos pe =
        CompletarPainelPostos(p, QStringLiteral("Label5"), 30, QStringLiteral("Button5"),
                              QStringLiteral("Gravar o Serviço"));
    Label5 = pe.rotuloFolgas;
    Button5 = pe.gravar;
    return Panel1;
}

// The standard pattern, for the sequenced types; hidden until such a type is chosen, and its
// descriptions until the pattern is filled.
QFrame* TFCadServ::CriarPainelSequencia() {
    // Designated initializers must follow the order in which TextosSequencia declares its fields,
    // or this does not compile.
    const PainelSequencia p = ConstruirPainelSequencia({
        .nomeTitulo = QStringLiteral("Label6"),
        .titulo = QStringLiteral("Sequência dos Serviços"),
        .nomeManual = QStringLiteral("Button7"),
        .nomeInstrucao = QStringLiteral("Label7"),
        .instrucao = QStringLiteral(
            "-  Preencher o quadro com a \"sequência padrão\" do serviço (dia a dia)."),
        .larguraData = 76,
        .nomeInstrucaoDescricoes = QStringLiteral("Label8"),
        .instrucaoDescricoes =
            QStringLiteral("2. As descrições e códigos utilizados devem constar do quadro verde."),
        .textoGravar = QStringLiteral("Gravar o Serviço"),
    });
    Label6 = p.titulo;
    Button7 = p.manual;
    Label7 = p.instrucao;
    Label8 = p.instrucaoDescricoes;
    BGravar = p.gravar;
    return Panel2;
}

void TFCadServ::LigarEventos() {
    Ligar(CBTipoServ, &CaixaLista::escolhido, this, [this] { CBTipoServSelect(); });
    // Each panel has its own save button, BGravar for the pattern and Button5 for the posts; both
    // run the same save, which takes the kind of service from the chosen type.
    Ligar(BGravar, &QPushButton::clicked, this, [this] { BGravarClick(); });
    Ligar(Button5, &QPushButton::clicked, this, [this] { BGravarClick(); });
    Ligar(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Ligar(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    Ligar(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    Ligar(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

// Tells whether every slot is taken, which PrimeiroServicoLivre reports as 0. In that case it also
// shows the given message and closes the window, so a call is more than a test.
bool TFCadServ::CapacidadeAlcancada(const QString& mensagem) {
    if (PrimeiroServicoLivre() != 0) return false;
    Dialogos::atual().mensagem(mensagem);
    Fechar();
    return true;
}

void TFCadServ::FormActivate() {
    if (VoltaDoManual) { // back from the manual: everything stays as the user left it
        // Cleared at once, so that only this activation is skipped and the next one prepares the
        // window again.
        VoltaDoManual = false;
        return;
    }
    CapacidadeAlcancada(TextoCapacidadeDeServicos); // the window closes; the rest stores nothing
    // The descriptions must be read before DescricaoParaGrade copies them into the grid.
    LerArqDescricao();
    DescricaoParaGrade(*Descricao, 0); // the template descriptions every new service receives
    Guia->setCell(0, 0, QStringLiteral("Sequência"));
    Descricao->setCell(0, 0, QStringLiteral("Código"));
    Descricao->setCell(1, 0, QStringLiteral("Descrição"));
    // A widget hidden by its own call stays hidden when its panel is shown, so CBTipoServSelect
    // has to show these one by one as well as the panel.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label4, SGQuantPes, Button1, Button2, Panel1, Panel2,
                                         SGGuia, SGDescricao, Label6, Label7, Label8})
        w->hide();
}

void TFCadServ::CBTipoServSelect() {
    const int indice = CBTipoServ->currentIndex();
    CapacidadeAlcancada(kCapacidadeAoEscolher); // the window closes; the rest stores nothing
    // An index of -1 means no type is chosen; the upper bound protects the lookup in
    // TiposDeServico.
    if (indice < 0 || indice >= QuantTiposServico) return;
    const TipoDeServico& tipo = TiposDeServico()[indice];

    SeqEscolhido = tipo.seq;
    ETurnos->setText(QString::number(tipo.turnos));
    PreencherModeloSeq(*Guia, indice);

    const bool sequenciado = TipoSequenciado(indice);
    // The posts grid is laid out again for the turns of the new type; a sequenced type has no use
    // for it and leaves it as it was.
    if (!sequenciado) PrepararQuantPes(*QuantPes, tipo.turnos);
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // would not compile.
    for (QWidget* w : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(SGQuantPes),
                       static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button2),
                       static_cast<QWidget*>(Panel1)})
        w->setVisible(!sequenciado);
    for (QWidget* w : {static_cast<QWidget*>(Panel2), static_cast<QWidget*>(SGGuia),
                       static_cast<QWidget*>(Label6), static_cast<QWidget*>(Label7)})
        w->setVisible(sequenciado);
    SGDescricao->hide();
    Label8->hide();
    if (sequenciado) return;

    // The default rests of the type, and the picture of one cycle drawn with them.
    Edit1->setText(QString::number(FolgaDoTipo(indice)));
    // All three rests start equal to the type's default, and must be in the fields before
    // DesenharFolgas, which draws the cycle from them.
    Edit2->setText(Edit1->text());
    Edit3->setText(Edit1->text());
    DesenharFolgas(tipo.turnos);
}

// Turns and rests go to CriarServico as text, with no check made here. When the save is refused,
// nothing is cleared and the user can correct the entry and try again.
void TFCadServ::BGravarClick() {
    const NovoServico novo{
        .tipo = CBTipoServ->currentIndex(),
        .nome = ENomeServ->text(),
        .turnos = ETurnos->text(),
        .folgas = TextosDasFolgas({Edit1, Edit2, Edit3}),
        .seq = SeqEscolhido,
    };
    if (MostrarResultado(CriarServico(novo, *QuantPes, *Guia, *Descricao))) LimparCadServ();
}

// Descricao is deliberately not emptied: it holds the template loaded by FormActivate, which the
// next service saved from the same open window also receives.
void TFCadServ::LimparCadServ() {
    QuantPes->limparTudo();
    Guia->limparTudo();
    ENomeServ->clear();
    ETurnos->clear();
    CBTipoServ->setCurrentIndex(-1);
}

void TFCadServ::Button1Click() {
    const int col = std::max(SGQuantPes->col(), 1);
    // Row 0 and column 0 are headings, so the position is moved onto a posts cell. With three
    // turns the grid has 4 rows: row 0 becomes 1 and row 3 stays. The inner max keeps the upper
    // bound at 1 when the grid has no turn rows, since std::clamp is undefined if its upper bound
    // is below the lower.
    const int row = std::clamp(SGQuantPes->row(), 1, std::max(QuantPes->rowCount() - 1, 1));
    RepetirParaDireita(*QuantPes, col, row);
}

void TFCadServ::Button2Click() {
    // Columns 1 to 7 are the weekdays: a current column of 0 becomes 1, and anything above 7
    // becomes 7.
    const int col = std::clamp(SGQuantPes->col(), 1, 7);
    const int row = std::max(SGQuantPes->row(), 1);
    RepetirParaBaixo(*QuantPes, col, row);
}

void TFCadServ::Button3Click() {
    Fechar();
}

void TFCadServ::Button4Click() {
    // On the return from section 010, the VoltaDoManual test in FormActivate is what keeps the
    // panels and typed values in place.
    AbrirManualVoltando(QStringLiteral("010"));
}
