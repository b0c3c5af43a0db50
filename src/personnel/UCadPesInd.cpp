#include "personnel/UCadPesInd.h"

#include "data/Arquivos.h"
#include "data/Mensagens.h"
#include "data/Rotinas.h"
#include "data/ServicoAtual.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
#include "rules/OperacoesPessoal.h"
#include "rules/Transferencia.h"
#include "widgets/Controles.h"
#include "widgets/Dialogos.h"
#include "widgets/Navegacao.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScopeGuard>

namespace {

using Operacao = OperacaoDePessoal::Tipo;

void Avisar(const QString& texto) {
    Dialogos::atual().mensagem(texto);
}

const QString kEncontrePrimeiro = QStringLiteral("Encontre primeiro um integrante");
const QString kEscolhaNovoServico = QStringLiteral("Escolha o novo serviço do integrante");

bool TemPeriodo(const StringGrid& grade) {
    for (int r = 1; r < grade.rowCount(); ++r)
        for (int c = 1; c <= 3; ++c)
            if (!grade.cell(c, r).isEmpty()) return true;
    return false;
}

// Asked when a second new service of other turns would discard the periods typed for the
// first.
QString PerguntaDescartarPeriodos(int antes, int depois) {
    return QStringLiteral("Os afastamentos digitados para o serviço %1 serão descartados: %2 "
                          "tem outros turnos.\nDeseja prosseguir?")
        .arg(VetServ[antes].NomeServ.trimmed(), VetServ[depois].NomeServ.trimmed());
}

StringGrid* NovaGradeAfast(const QString& nome, int linhas, QObject* pai) {
    auto* grade = new StringGrid(nome, 5, linhas, pai);
    ConfigurarGradeAfast(*grade);
    grade->setEditavel(true);
    return grade;
}

Grade* NovaVisaoAfast(StringGrid* grade, QWidget* pai) {
    auto* visao = new Grade(grade, pai);
    VisaoCompacta(*visao);
    visao->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    visao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the five rows of a three-turn service.
    visao->setFixedSize(visao->larguraTotal(), 5 * 20 + 2 * visao->frameWidth());
    return visao;
}

} // namespace

QString PerguntaTransferenciaPendente() {
    return QStringLiteral("Para incluir o integrante no novo serviço, você deve clicar no botão\n"
                          "     [ Incluir no Serviço ] \n\nVocê quer gravar agora ?");
}

TFCadPesInd::TFCadPesInd() : Janela(QStringLiteral("TFCadPesInd")) {
    setWindowTitle(QStringLiteral("Cadastro de Pessoal - individual"));
    resize(640, 480);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CriarTopo());
    layout->addLayout(CriarCampos());
    layout->addWidget(CriarEscolhas());
    layout->addWidget(CriarPainelAfastamentos());
    layout->addStretch();
    layout->addLayout(CriarBotoes());
    CriarPainelOperacoes();
    MostrarEstado();
    LigarEventos();
}

// The "Manual" button in the upper right corner.
QHBoxLayout* TFCadPesInd::CriarTopo() {
    auto* topo = new QHBoxLayout;
    topo->addStretch();
    Button4 = NovoBotao(QStringLiteral("Button4"), QStringLiteral("Manual"), this);
    topo->addWidget(Button4);
    return topo;
}

// Number, name and service, and the new service of a transfer.
QGridLayout* TFCadPesInd::CriarCampos() {
    auto* campos = new QGridLayout;
    Label1 = NovoRotulo(QStringLiteral("Label1"), QStringLiteral("Número:"), this);
    ENumero = new CampoTexto(QStringLiteral("ENumero"), this, QStringLiteral("Número"));
    ENumero->setFixedWidth(110);
    BPesquisar =
        NovoBotao(QStringLiteral("BPesquisar"), QStringLiteral("Localizar o Registro"), this);
    Label2 = NovoRotulo(QStringLiteral("Label2"), QStringLiteral("Nome:"), this);
    ENome = new CampoTexto(QStringLiteral("ENome"), this, QStringLiteral("Nome"));
    Label3 = NovoRotulo(QStringLiteral("Label3"), QStringLiteral("Serviço:"), this);
    CBServicos = new CaixaLista(QStringLiteral("CBServicos"), this);
    CBServicos->setMinimumWidth(220);
    Label6 = NovoRotulo(QStringLiteral("Label6"), QStringLiteral("Serviço anterior"), this);
    Label7 = NovoRotulo(QStringLiteral("Label7"), QStringLiteral("Novo serviço"), this);
    CBNovoServico = new CaixaLista(QStringLiteral("CBNovoServico"), this);
    CBNovoServico->setMinimumWidth(220);
    campos->addWidget(Label1, 0, 0);
    campos->addWidget(ENumero, 0, 1, Qt::AlignLeft);
    campos->addWidget(BPesquisar, 0, 2, Qt::AlignRight);
    campos->addWidget(Label2, 1, 0);
    campos->addWidget(ENome, 1, 1, 1, 2);
    campos->addWidget(Label3, 2, 0);
    campos->addWidget(CBServicos, 2, 1, Qt::AlignLeft);
    campos->addWidget(Label6, 2, 2);
    campos->addWidget(CBNovoServico, 3, 1, Qt::AlignLeft);
    campos->addWidget(Label7, 3, 2);
    campos->setColumnStretch(1, 1);
    return campos;
}

// What else is to be done with the member: leave periods, or a place in the sequence.
GrupoOpcoes* TFCadPesInd::CriarEscolhas() {
    RGEscolhas = new GrupoOpcoes(
        QStringLiteral("RGEscolhas"), QStringLiteral("Se for o caso, escolha a opção"),
        {QStringLiteral("1. Retirar o integrante da escala durante determinado período"),
         QStringLiteral("2. Inserir o integrante na sequência (ordem)  do serviço")},
        this);
    RGEscolhas->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return RGEscolhas;
}

// The leave periods of the member, and of his former service in a transfer.
QFrame* TFCadPesInd::CriarPainelAfastamentos() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* painel1 = new QVBoxLayout(Panel1);
    auto* titulo1 = new QHBoxLayout;
    Label4 =
        NovoRotulo(QStringLiteral("Label4"), QStringLiteral("Períodos fora da escala"), Panel1);
    Button6 = NovoBotao(QStringLiteral("Button6"), QStringLiteral("M"), Panel1);
    Button6->setFixedWidth(28);
    titulo1->addStretch();
    titulo1->addWidget(Label4);
    titulo1->addStretch();
    titulo1->addWidget(Button6);
    painel1->addLayout(titulo1);
    SGForaEscala = NovaGradeAfast(QStringLiteral("SGForaEscala"), 5, this);
    SGAntiga = NovaGradeAfast(QStringLiteral("SGAntiga"), 5, this);
    SGAntiga->setColWidth(3, 108);
    SGAntiga->setColWidth(4, 2);
    auto* grades = new QHBoxLayout;
    auto* novo = new QVBoxLayout;
    LNovo = NovoRotulo(QStringLiteral("LNovo"), QStringLiteral("Novo serviço"), Panel1);
    VisaoForaEscala = NovaVisaoAfast(SGForaEscala, Panel1);
    novo->addWidget(LNovo);
    novo->addWidget(VisaoForaEscala);
    auto* anterior = new QVBoxLayout;
    LAnterior = NovoRotulo(QStringLiteral("LAnterior"), QStringLiteral("Serviço anterior"), Panel1);
    VisaoAntiga = NovaVisaoAfast(SGAntiga, Panel1);
    VisaoAntiga->setFixedWidth(VisaoAntiga->larguraTotal());
    anterior->addWidget(LAnterior);
    anterior->addWidget(VisaoAntiga);
    grades->addStretch();
    grades->addLayout(novo);
    grades->addLayout(anterior);
    grades->addStretch();
    painel1->addLayout(grades);
    return Panel1;
}

// The saving buttons of each operation and "Sair".
QHBoxLayout* TFCadPesInd::CriarBotoes() {
    auto* base = new QHBoxLayout;
    BIncluir = NovoBotao(QStringLiteral("BIncluir"), QStringLiteral("Gravar a Inclusão"), this);
    BAlterar = NovoBotao(QStringLiteral("BAlterar"), QStringLiteral("Gravar as Alterações"), this);
    BExcluir = NovoBotao(QStringLiteral("BExcluir"), QStringLiteral("Excluir o Registro"), this);
    BIncluiEmSv =
        NovoBotao(QStringLiteral("BIncluiEmSv"), QStringLiteral("Incluir no Serviço"), this);
    Button1 = NovoBotao(QStringLiteral("Button1"), QStringLiteral("Sair"), this);
    for (QPushButton* b : {BIncluir, BAlterar, BExcluir, BIncluiEmSv}) base->addWidget(b);
    base->addStretch();
    base->addWidget(Button1);
    return base;
}

// The operation panel lies over the whole window until an operation is chosen.
void TFCadPesInd::CriarPainelOperacoes() {
    Painel = new QFrame(this);
    Painel->setObjectName(QStringLiteral("Painel"));
    Painel->setFrameShape(QFrame::Panel);
    Painel->setAutoFillBackground(true);
    auto* painel = new QVBoxLayout(Painel);
    auto* topoPainel = new QHBoxLayout;
    Button5 = NovoBotao(QStringLiteral("Button5"), QStringLiteral("Manual"), Painel);
    topoPainel->addStretch();
    topoPainel->addWidget(Button5);
    painel->addLayout(topoPainel);
    painel->addStretch();
    Label5 = NovoRotulo(QStringLiteral("Label5"), QStringLiteral("Cadastro de Pessoal"), Painel);
    QFont grande = Label5->font();
    grande.setPointSize(grande.pointSize() + 8);
    grande.setBold(true);
    Label5->setFont(grande);
    Label5->setAlignment(Qt::AlignCenter);
    painel->addWidget(Label5);
    painel->addSpacing(20);
    RGOpcoes = new GrupoOpcoes(
        QStringLiteral("RGOpcoes"), QString(),
        {QStringLiteral("Inclusão"), QStringLiteral("Exclusão"), QStringLiteral("Alteração")},
        Painel);
    if (auto* caixa = qobject_cast<QBoxLayout*>(RGOpcoes->layout()))
        caixa->setDirection(QBoxLayout::LeftToRight); // three columns
    auto* opcoes = new QHBoxLayout;
    opcoes->addStretch();
    opcoes->addWidget(RGOpcoes);
    opcoes->addStretch();
    painel->addLayout(opcoes);
    painel->addSpacing(20);
    Button3 = NovoBotao(QStringLiteral("Button3"), QStringLiteral("Sair"), Painel);
    auto* sair = new QHBoxLayout;
    sair->addStretch();
    sair->addWidget(Button3);
    sair->addStretch();
    painel->addLayout(sair);
    painel->addStretch();
    Painel->setGeometry(rect());
    Painel->raise();
}

// Hidden until an operation, a search or a transfer shows them.
void TFCadPesInd::LigarEventos() {
    Ligar(RGOpcoes, &GrupoOpcoes::clicado, this, [this] { RGOpcoesClick(); });
    Ligar(BPesquisar, &QPushButton::clicked, this, [this] { BPesquisarClick(); });
    EnterAciona(*ENumero, *BPesquisar, QStringLiteral("Número"));
    Ligar(CBServicos, &CaixaLista::aberta, this, [this] { CBServicosDropDown(); });
    Ligar(CBServicos, &CaixaLista::escolhido, this, [this] { CBServicosSelect(); });
    Ligar(ENumero, &CampoTexto::saiu, this, [this] { ENumeroExit(); });
    Ligar(ENumero, &CampoTexto::clicado, this, [this] { ENumeroClick(); });
    Ligar(ENome, &CampoTexto::clicado, this, [this] { ENomeClick(); });
    Ligar(ENumero, &QLineEdit::textChanged, this, [this] { ENumeroChange(); });
    Ligar(ENome, &QLineEdit::textChanged, this, [this] { ENomeChange(); });
    Ligar(BIncluir, &QPushButton::clicked, this, [this] { BIncluirClick(); });
    Ligar(BAlterar, &QPushButton::clicked, this, [this] { BAlterarClick(); });
    Ligar(BExcluir, &QPushButton::clicked, this, [this] { BExcluirClick(); });
    Ligar(RGEscolhas, &GrupoOpcoes::clicado, this, [this] { RGEscolhasClick(); });
    Ligar(CBNovoServico, &CaixaLista::aberta, this, [this] { CBNovoServicoDropDown(); });
    Ligar(CBNovoServico, &CaixaLista::escolhido, this, [this] { CBNovoServicoSelect(); });
    connect(VisaoAntiga, &Grade::duploClique, this,
            [this](int col, int row) { Despachar([&] { SGAntigaDblClick(col, row); }); });
    connect(VisaoForaEscala, &Grade::clique, this,
            [this](int col, int row) { Despachar([&] { SGForaEscalaClick(col, row); }); });
    Ligar(BIncluiEmSv, &QPushButton::clicked, this, [this] { BIncluiEmSvClick(); });
    BIncluiEmSv->installEventFilter(this);
    Ligar(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Ligar(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    Ligar(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    Ligar(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    Ligar(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
}

void TFCadPesInd::resizeEvent(QResizeEvent* evento) {
    Janela::resizeEvent(evento);
    Painel->setGeometry(rect());
}

// --- What the window shows ------------------------------------------------------------------

// Entry 2 of RGEscolhas hands the member to the position window of a sequenced service: it
// is offered only while a member of such a service is on screen. In a transfer the position
// window works on the new service, so only its choice (or the transfer into it) offers it.
bool TFCadPesInd::OfereceSequencia() const {
    const OperacaoDePessoal& operacao = OperacaoEmCurso;
    const Integrante integrante = m_estado.integrante;
    int n = 0;
    if (operacao.EmTransferencia()) {
        if (integrante == Integrante::NoNovoServico || integrante == Integrante::Transferido)
            n = operacao.NovoServ;
    } else if (operacao.Em(Operacao::Inclusao) || integrante != Integrante::Nenhum) {
        n = m_servicoEscolhido + 1;
    }
    return n >= 1 && n != SemServico && !ServicoDeTurno(n);
}

// The controls of every state:
//
// | control                            | shown (enabled) when                                |
// |------------------------------------|-----------------------------------------------------|
// | Painel                             | painel Operacoes                                    |
// | Label1-Label3                      | rotulos                                             |
// | BPesquisar                         | the operation is Exclusão or Alteração (a transfer) |
// | CBServicos (enabled)               | the operation is Inclusão                           |
// | BIncluir / BExcluir / BAlterar     | past Operacoes, for its operation; never a transfer |
// | RGEscolhas                         | painel Escolhas or beyond, unless Exclusão          |
// |   its entry 1 (leave periods)      | painel not AntigosAParte                            |
// |   its entry 2 (the sequence)       | OfereceSequencia()                                  |
// | Panel1, VisaoForaEscala            | painel Afastamentos or AntigosAParte                |
// | Label4                             | painel Afastamentos                                 |
// | LNovo, LAnterior, VisaoAntiga      | painel AntigosAParte                                |
// | Label6, Label7, CBNovoServico      | a transfer                                          |
// | BIncluiEmSv                        | a transfer, while incluirNoServico                  |
//
// What is shown goes first and what is hidden after, so that a control losing its place
// hands the focus to one that stays.
void TFCadPesInd::MostrarEstado() {
    const OperacaoDePessoal& operacao = OperacaoEmCurso;
    const bool transferencia = operacao.EmTransferencia();
    const PainelAberto painel = m_estado.painel;
    const bool operacoes = painel == PainelAberto::Operacoes;
    const bool escolhas = painel == PainelAberto::Escolhas ||
                          painel == PainelAberto::Afastamentos ||
                          painel == PainelAberto::AntigosAParte;
    const bool periodos =
        painel == PainelAberto::Afastamentos || painel == PainelAberto::AntigosAParte;
    const bool botoes = !operacoes && !transferencia;
    const std::initializer_list<std::pair<QWidget*, bool>> controles{
        {Painel, operacoes},
        {Label1, m_estado.rotulos},
        {Label2, m_estado.rotulos},
        {Label3, m_estado.rotulos},
        {BPesquisar, operacao.Em(Operacao::Exclusao) || operacao.Em(Operacao::Alteracao)},
        {BIncluir, botoes && operacao.Em(Operacao::Inclusao)},
        {BExcluir, botoes && operacao.Em(Operacao::Exclusao)},
        {BAlterar, botoes && operacao.Em(Operacao::Alteracao)},
        {RGEscolhas, escolhas && !operacao.Em(Operacao::Exclusao)},
        {Panel1, periodos},
        {VisaoForaEscala, periodos},
        {Label4, painel == PainelAberto::Afastamentos},
        {LNovo, painel == PainelAberto::AntigosAParte},
        {LAnterior, painel == PainelAberto::AntigosAParte},
        {VisaoAntiga, painel == PainelAberto::AntigosAParte},
        {Label6, transferencia},
        {Label7, transferencia},
        {CBNovoServico, transferencia},
        {BIncluiEmSv, transferencia && m_estado.incluirNoServico},
    };
    for (const auto& [controle, visivel] : controles)
        if (visivel) controle->setVisible(true);
    RGEscolhas->setItemVisivel(0, painel != PainelAberto::AntigosAParte);
    RGEscolhas->setItemVisivel(1, OfereceSequencia());
    CBServicos->setEnabled(operacao.Em(Operacao::Inclusao) && !transferencia);
    for (const auto& [controle, visivel] : controles)
        if (!visivel) controle->setVisible(false);
    if (operacoes) Painel->raise();
}

// --- Life cycle -----------------------------------------------------------------------------

void TFCadPesInd::FormShow() {
    const auto mostrar = qScopeGuard([this] { MostrarEstado(); });
    LimpaTela(); // nothing of an operation abandoned at the last opening
    // Nor its buttons and grids: they come with the member found and the service chosen.
    SGAntiga->limparTudo();
    m_estado = Estado{};
}

void TFCadPesInd::FormActivate() {
    if (VoltaDoManual) { // back from the manual: everything stays as the user left it
        VoltaDoManual = false;
        return;
    }
    const auto mostrar = qScopeGuard([this] { MostrarEstado(); });
    // Back from any other window (the position window), or opened: the window starts afresh
    // on the choice of the operation; a transfer, which has no such choice, goes on with its
    // member, the periods put away.
    PreencherListaServicos(*CBServicos);
    CBServicos->setCurrentIndex(-1);
    m_servicoEscolhido = -1;
    RGOpcoes->botao(0)->setFocus(Qt::OtherFocusReason); // the keyboard in the choice
    CabecalhoGradeAfast(*SGForaEscala);
    PainelAberto& painel = m_estado.painel;
    if (!OperacaoEmCurso.EmTransferencia())
        painel = PainelAberto::Operacoes;
    else if (painel == PainelAberto::Operacoes || painel == PainelAberto::Campos)
        painel = PainelAberto::Campos;
    else
        painel = PainelAberto::Escolhas;
}

void TFCadPesInd::FormClose() {
    const auto mostrar = qScopeGuard([this] { MostrarEstado(); });
    m_estado.painel = PainelAberto::Operacoes;
    OperacaoEmCurso.Encerrar();
    // Nothing is written: every operation of the window has saved what it changed.
}

void TFCadPesInd::Button1Click() {
    Fechar();
}

void TFCadPesInd::Button3Click() {
    Fechar();
}

void TFCadPesInd::Button4Click() {
    m_estado.rotulos = false;
    MostrarEstado();
    AbrirManualVoltando(QStringLiteral("012"));
}

void TFCadPesInd::Button5Click() {
    AbrirManual(QStringLiteral("011"));
}

void TFCadPesInd::Button6Click() {
    AbrirManualVoltando(QStringLiteral("013"));
}

// --- Operation, fields and search -----------------------------------------------------------

void TFCadPesInd::RGOpcoesClick() {
    const int opcao = RGOpcoes->itemIndex();
    if (opcao < 0) return;
    if (!MostrarResultado(PodeGravar({ArqPessoal}))) {
        // Only part of the register is in memory: any operation would write it over the file.
        RGOpcoes->setItemIndex(-1);
        return;
    }
    const auto mostrar = qScopeGuard([this] { MostrarEstado(); });
    if (opcao == 0) OperacaoEmCurso.IniciarInclusao();
    if (opcao == 1) OperacaoEmCurso.IniciarExclusao();
    if (opcao == 2) OperacaoEmCurso.IniciarAlteracao();
    IndPes = 1;
    m_estado.painel = PainelAberto::Escolhas;
    m_estado.integrante = Integrante::Nenhum;
    m_estado.rotulos = true;
    RGOpcoes->setItemIndex(-1);
    ENumero->setFocus(Qt::OtherFocusReason); // where the operation begins
}

void TFCadPesInd::ENumeroChange() {
    Pesquisa = PesquisaPor::Numero;
}

void TFCadPesInd::ENomeChange() {
    Pesquisa = PesquisaPor::Nome;
}

void TFCadPesInd::ENumeroClick() {
    LimpaTela();
    OperacaoEmCurso.ProximoIntegrante();
}

void TFCadPesInd::ENomeClick() {
    OperacaoEmCurso.ProximoIntegrante();
}

void TFCadPesInd::LimpaTela() {
    ENome->setText(QString());
    ENumero->setText(QString());
    LimparGrade(*SGForaEscala, 1, 1);
}

int TFCadPesInd::ProcuraNumero(const QString& numero) {
    if (const int i = RegistroUsado(numero)) return i;
    if (OperacaoEmCurso.Em(Operacao::Exclusao))
        Avisar(QStringLiteral("Número não encontrado - Não é possível excluir"));
    if (OperacaoEmCurso.Em(Operacao::Alteracao))
        Avisar(QStringLiteral("Número não encontrado - Não é possível alterar"));
    return 0;
}

int TFCadPesInd::ProcuraNome(const QString& nome) {
    for (int i = 1; i <= MaxPes; ++i)
        if (RegistroEmUso(VetPes[i]) && VetPes[i].Nome == nome) return i;
    if (OperacaoEmCurso.Em(Operacao::Exclusao))
        Avisar(QStringLiteral("Nome não encontrado - Não é possível excluir"));
    if (OperacaoEmCurso.Em(Operacao::Alteracao))
        Avisar(QStringLiteral("Nome não encontrado - Não é possível alterar"));
    return 0;
}

bool TFCadPesInd::MembroNaTela() const {
    return m_estado.integrante != Integrante::Nenhum && IndPes >= 1 && IndPes <= MaxPes &&
           RegistroEmUso(VetPes[IndPes]) && VetPes[IndPes].Numero == ENumero->text();
}

// In a transfer: the new service was chosen for the member on screen, whose periods are laid
// out for it (a member found since has his own service's layout and no new service yet).
bool TFCadPesInd::NovoServicoNaTela() const {
    return m_estado.integrante == Integrante::NoNovoServico && OperacaoEmCurso.NovoServEscolhido;
}

void TFCadPesInd::MostraRegistro(int i) {
    if (i < 1 || i > MaxPes || !RegistroEmUso(VetPes[i])) return;
    ENumero->setText(VetPes[i].Numero);
    ENome->setText(VetPes[i].Nome);
    // His periods in the turns of his own service.
    const int n = SlotDoServico(VetPes[i].Servico);
    MontaGradeAfast(*SGForaEscala, i, n != 0 ? TurnosDoServico(n) : TurnosServAtual);
}

void TFCadPesInd::BPesquisarClick() {
    const auto mostrar = qScopeGuard([this] { MostrarEstado(); });
    // The choices come with the search; an open panel of periods stays open, for the member
    // found. The old periods a transfer put aside belong to the member before: they go.
    PainelAberto& painel = m_estado.painel;
    if (painel == PainelAberto::Campos) painel = PainelAberto::Escolhas;
    if (painel == PainelAberto::AntigosAParte) painel = PainelAberto::Afastamentos;
    m_estado.integrante = Integrante::Nenhum;
    SGAntiga->limparTudo();
    // The new service is chosen for the member on screen: the next one needs his own.
    if (OperacaoEmCurso.EmTransferencia()) CBNovoServico->setCurrentIndex(-1);
    RGEscolhas->setItemIndex(-1);
    IndPes = 1;
    if (OperacaoEmCurso.Em(Operacao::Exclusao) || OperacaoEmCurso.Em(Operacao::Alteracao)) {
        if (Pesquisa == PesquisaPor::Numero) IndPes = ProcuraNumero(ENumero->text());
        if (Pesquisa == PesquisaPor::Nome) IndPes = ProcuraNome(ENome->text());
    }
    if (IndPes != 0 && RegistroEmUso(VetPes[IndPes])) {
        MostraRegistro(IndPes);
        m_estado.integrante = Integrante::Localizado;
        EscolherServico(SlotDoServico(VetPes[IndPes].Servico));
    }
}

// Selects the entry of slot n (none for 0) and runs the selection handler for it.
void TFCadPesInd::EscolherServico(int n) {
    CBServicos->setCurrentIndex(n - 1);
    CBServicosSelect();
}

void TFCadPesInd::CBServicosDropDown() {
    // The list is read anew from the services; the service already chosen stays chosen, so
    // that opening the list and leaving it changes nothing.
    PreencherListaServicos(*CBServicos);
    CBServicos->setCurrentIndex(m_servicoEscolhido);
}

void TFCadPesInd::CBServicosSelect() {
    // An entry that is no service, or a service that cannot be used, is not chosen: the choice
    // made before stays.
    const int n = ServicoDaLista(*CBServicos);
    if (n == 0 || !MostrarResultado(TornarServicoAtual(n))) {
        CBServicos->setCurrentIndex(m_servicoEscolhido);
        return;
    }
    const auto mostrar = qScopeGuard([this] { MostrarEstado(); });
    m_servicoEscolhido = n - 1;
    MontaGradeAfast(*SGForaEscala, IndPes, TurnosDoServico(n));
    if (m_estado.painel == PainelAberto::Campos) m_estado.painel = PainelAberto::Escolhas;
}

void TFCadPesInd::ENumeroExit() {
    if (!OperacaoEmCurso.Em(Operacao::Inclusao)) return;
    IndPes = ProcuraNumero(ENumero->text());
    if (NumeroRegistrado(ENumero->text()))
        Avisar(QStringLiteral("Não será possível incluir número de registro já existente"));
}

void TFCadPesInd::RGEscolhasClick() {
    const int escolha = RGEscolhas->itemIndex();
    RGEscolhas->setItemIndex(-1);
    if (escolha == 1) {
        AbrirPosicaoNaSequencia();
        return;
    }
    if (escolha != 0) return;
    if (ENome->text().isEmpty() || ENumero->text().isEmpty()) {
        Avisar(kEncontrePrimeiro);
        return;
    }
    // The grid is laid out for the service chosen; without one there is nothing to lay out.
    if (OperacaoEmCurso.Em(Operacao::Inclusao) && CBServicos->currentIndex() < 0) {
        Avisar(TextoEscolhaServico);
        return;
    }
    m_estado.painel = PainelAberto::Afastamentos;
    MostrarEstado();
}

void TFCadPesInd::AbrirPosicaoNaSequencia() {
    if (ENome->text().isEmpty() || ENumero->text().isEmpty()) {
        Avisar(kEncontrePrimeiro);
        return;
    }
    NumPesSeq = ENumero->text();
    NomePesSeq = ENome->text();
    // The periods are put away while the member's place in the sequence is chosen.
    if (m_estado.painel == PainelAberto::Afastamentos ||
        m_estado.painel == PainelAberto::AntigosAParte)
        m_estado.painel = PainelAberto::Escolhas;
    MostrarEstado();
    MostrarSeExistir(JanelaDoPrograma(QStringLiteral("FPosNaSeqInd")));
    RGEscolhas->setItemIndex(-1);
}

PedidoDePessoal TFCadPesInd::PedidoDaSequencia() const {
    using Tipo = PedidoDePessoal::Tipo;
    const OperacaoDePessoal& operacao = OperacaoEmCurso;
    PedidoDePessoal pedido;
    pedido.afastamentos = SGForaEscala;
    const auto recusa = [&pedido](const QString& motivo) {
        pedido.tipo = Tipo::Recusado;
        pedido.recusa = motivo;
        return pedido;
    };
    // A transfer records the transfer only: its alteration step would empty ENumero, which
    // the transfer reads to find the member.
    if (operacao.EmTransferencia()) {
        if (operacao.GravadoNoNovoServ()) return pedido;
        if (!MembroNaTela()) return recusa(kEncontrePrimeiro);
        if (!NovoServicoNaTela()) return recusa(kEscolhaNovoServico);
        pedido.tipo = Tipo::Transferencia;
        pedido.indice = IndPes;
        return pedido;
    }
    pedido.numero = ENumero->text();
    pedido.nome = ENome->text();
    if (operacao.Em(Operacao::Inclusao) && !operacao.Gravada()) {
        pedido.tipo = Tipo::Inclusao;
        pedido.servico = CBServicos->currentIndex() < 0 ? 0 : CBServicos->currentIndex() + 1;
    } else if (operacao.Em(Operacao::Alteracao) && !operacao.Gravada()) {
        // Only the member the search showed is altered: his service and periods are on screen.
        if (!MembroNaTela()) return recusa(kEncontrePrimeiro);
        pedido.tipo = Tipo::Alteracao;
        pedido.servico = ServicoNaTela();
    }
    return pedido;
}

void TFCadPesInd::MostrarPedidoGravado(const PedidoDePessoal& pedido, const Resultado& r) {
    using Tipo = PedidoDePessoal::Tipo;
    const OperacaoDePessoal& operacao = OperacaoEmCurso;
    switch (pedido.tipo) {
    case Tipo::Inclusao:
        if (!operacao.Gravada()) return; // refused by its checks: the fields stay
        if (pedido.servico == 0) m_servicoEscolhido = SemServico - 1;
        MostrarGravacao();
        if (r.feito) LimpaTela();
        return;
    case Tipo::Alteracao:
        if (!operacao.Gravada()) return;
        MostrarGravacao();
        if (r.feito) LimpaTela();
        return;
    case Tipo::Transferencia:
        if (operacao.GravadoNoNovoServ()) MostrarTransferenciaGravada();
        return;
    default:
        return;
    }
}

// --- Recording ------------------------------------------------------------------------------

// The service of the member on screen: the one chosen, "Sem serviço" when none is.
int TFCadPesInd::ServicoNaTela() const {
    return CBServicos->currentIndex() < 0 ? SemServico : CBServicos->currentIndex() + 1;
}

// Once an inclusion or an alteration is being recorded the window shows the member's service
// ("Sem serviço" when none was chosen) and puts the choices and the periods away.
void TFCadPesInd::MostrarGravacao() {
    Pesquisa = PesquisaPor::Nada;
    if (CBServicos->currentIndex() < 0) CBServicos->setCurrentIndex(SemServico - 1);
    RGEscolhas->setItemIndex(-1);
    m_estado.painel = PainelAberto::Escolhas;
    MostrarEstado();
}

void TFCadPesInd::BIncluirClick() {
    const int servico = CBServicos->currentIndex() < 0 ? 0 : CBServicos->currentIndex() + 1;
    const QString numero = ENumero->text();
    const QString nome = ENome->text();
    if (!MostrarResultado(ConferirInclusao(OperacaoEmCurso, numero, nome, servico, *SGForaEscala)))
        return;
    // The window changes only once the operation is through: a save that fails leaves it as
    // it was, for the same click again.
    const Resultado r = GravarInclusao(OperacaoEmCurso, numero, nome, servico, *SGForaEscala);
    if (servico == 0) m_servicoEscolhido = SemServico - 1; // "Sem serviço", shown below
    MostrarGravacao();
    if (MostrarResultado(r)) LimpaTela();
}

void TFCadPesInd::BAlterarClick() {
    if (OperacaoEmCurso.Gravada()) return;
    // Only the member the search showed is altered: his service and periods are on screen.
    if (!MembroNaTela()) {
        Avisar(kEncontrePrimeiro);
        return;
    }
    const QString nome = ENome->text();
    const int servico = ServicoNaTela();
    if (!MostrarResultado(ConferirAlteracao(OperacaoEmCurso, nome, servico, *SGForaEscala))) return;
    const Resultado r =
        GravarAlteracao(OperacaoEmCurso, ENumero->text(), nome, servico, *SGForaEscala);
    MostrarGravacao();
    if (MostrarResultado(r)) LimpaTela();
}

void TFCadPesInd::BExcluirClick() {
    if (!MembroNaTela()) {
        Avisar(kEncontrePrimeiro);
        return;
    }
    ExcluirIntegrante(IndPes); // a save that fails leaves the member on screen
    RGEscolhas->setItemIndex(-1);
    LimpaTela();
    m_estado.painel = PainelAberto::Escolhas;
    m_estado.integrante = Integrante::Nenhum;
    MostrarEstado();
}

// --- Transfer between services --------------------------------------------------------------

void TFCadPesInd::CBNovoServicoDropDown() {
    AtualizarListaServicos(*CBNovoServico);
}

// The entry chosen in CBNovoServico when it can be the new service; 0 otherwise, after
// telling why, with the choice made before shown again.
int TFCadPesInd::NovoServicoDaLista() {
    int n = ServicoDaLista(*CBNovoServico);
    // A service whose record the program cannot use is not offered as the new one.
    if (const QString problema = n == 0 ? QString() : ProblemaDoServico(n); !problema.isEmpty()) {
        Avisar(problema);
        n = 0;
    }
    if (n == 0) {
        const OperacaoDePessoal& operacao = OperacaoEmCurso;
        CBNovoServico->setCurrentIndex(operacao.NovoServEscolhido ? operacao.NovoServ - 1 : -1);
    }
    return n;
}

void TFCadPesInd::CBNovoServicoSelect() {
    const int n = NovoServicoDaLista();
    if (n == 0) return;
    OperacaoDePessoal& operacao = OperacaoEmCurso;
    // Another new service for the same member: the periods typed for the first one stay when
    // the turns are the same; with other turns they cannot, and go only on the user's word.
    const bool outraEscolha =
        m_estado.integrante == Integrante::NoNovoServico && operacao.NovoServEscolhido;
    const bool mesmosTurnos =
        outraEscolha && VetServ[n].Turnos == VetServ[operacao.NovoServ].Turnos;
    if (outraEscolha && !mesmosTurnos && TemPeriodo(*SGForaEscala) &&
        !Dialogos::atual().pergunta(PerguntaDescartarPeriodos(operacao.NovoServ, n))) {
        CBNovoServico->setCurrentIndex(operacao.NovoServ - 1);
        return;
    }
    const auto mostrar = qScopeGuard([this] { MostrarEstado(); });
    operacao.EscolherNovoServico(n);
    // The old service stays current until the transfer is recorded; the periods are laid out
    // and encoded for the turns of the new one.
    // The new service's counters are read on the choice, as the transfer will read them.
    if (operacao.EmTransferencia() && ServicoDeTurno(n)) LerArqResSv(n);
    if (m_estado.painel == PainelAberto::Campos) m_estado.painel = PainelAberto::Escolhas;
    if (!outraEscolha) {
        PorDeLadoOsPeriodosAntigos();
        return;
    }
    if (!mesmosTurnos) {
        LimparGrade(*SGForaEscala, 1, 1);
        MontaGradeAfastVazia(*SGForaEscala, TurnosDoServico(n));
    }
    CabecalhoGradeAfast(*SGForaEscala);
}

// The first new service chosen for the member: his old periods go aside, with their rows and
// labels, into SGAntiga, from where the user carries them into the grid laid out anew.
void TFCadPesInd::PorDeLadoOsPeriodosAntigos() {
    const bool temPeriodo = TemPeriodo(*SGForaEscala);
    for (int r = 0; r < SGForaEscala->rowCount(); ++r)
        for (int c = 0; c < SGForaEscala->colCount(); ++c)
            if (!SGForaEscala->cell(c, r).isEmpty()) {
                SGAntiga->setCell(c, r, SGForaEscala->cell(c, r));
                SGForaEscala->setCell(c, r, QString());
            }
    SGAntiga->setRowCount(std::max(SGAntiga->rowCount(), SGForaEscala->rowCount()));
    if (m_estado.integrante != Integrante::Nenhum) m_estado.integrante = Integrante::NoNovoServico;
    MontaGradeAfastVazia(*SGForaEscala, TurnosDoServico(OperacaoEmCurso.NovoServ));
    if (temPeriodo) {
        Avisar(QStringLiteral("Transportar os afastamentos para o novo serviço"));
        m_estado.painel = PainelAberto::AntigosAParte;
    } else {
        m_estado.painel = PainelAberto::Escolhas;
    }
    m_estado.incluirNoServico = true;
    SGForaEscala->setFixedRows(1);
    SGForaEscala->setFixedCols(1);
    CabecalhoGradeAfast(*SGForaEscala);
}

void TFCadPesInd::SGAntigaDblClick(int col, int row) {
    TextoMovido = SGAntiga->cell(col, row);
    SGAntiga->setCell(col, row, QString());
}

void TFCadPesInd::SGForaEscalaClick(int col, int row) {
    // Only a cell of a period takes the text: the labels of the rows are the layout's own.
    if (col < 1 || col > 3 || row < 1) return;
    if (!TextoMovido.isEmpty()) {
        SGForaEscala->setCell(col, row, TextoMovido);
        SGAntiga->setCell(VisaoAntiga->col(), VisaoAntiga->row(), QString());
    }
    TextoMovido.clear();
}

void TFCadPesInd::BIncluiEmSvClick() {
    if (OperacaoEmCurso.GravadoNoNovoServ()) {
        // Recorded already: what is left of the old periods goes.
        SGAntiga->limparTudo();
        if (m_estado.painel == PainelAberto::AntigosAParte)
            m_estado.painel = PainelAberto::Afastamentos;
        MostrarEstado();
        return;
    }
    if (!MembroNaTela()) {
        Avisar(kEncontrePrimeiro);
        return;
    }
    if (!NovoServicoNaTela()) {
        Avisar(kEscolhaNovoServico);
        return;
    }
    // A rejected period row changes nothing: both grids stay for the user to correct them.
    const Resultado r = GravarTransferencia(OperacaoEmCurso, IndPes, *SGForaEscala);
    if (!r.feito) {
        MostrarResultado(r);
        return;
    }
    MostrarTransferenciaGravada();
    Avisar(r.mensagem);
}

// What the window shows once the member is in the new service.
void TFCadPesInd::MostrarTransferenciaGravada() {
    const int novo = OperacaoEmCurso.NovoServ;
    SGAntiga->limparTudo();
    Pesquisa = PesquisaPor::Nada;
    // The member's service is now the new one: the list of his service says so.
    CBServicos->setCurrentIndex(novo - 1);
    m_servicoEscolhido = novo - 1;
    RGEscolhas->setItemIndex(-1);
    CBNovoServico->setCurrentIndex(-1);
    m_estado.painel = PainelAberto::Escolhas;
    m_estado.integrante = Integrante::Transferido;
    MostrarEstado();
}

void TFCadPesInd::BIncluiEmSvExit() {
    // After a rejected row the button stays, so the user can correct and click again.
    if (!OperacaoEmCurso.GravadoNoNovoServ()) return;
    m_estado.incluirNoServico = false;
    MostrarEstado();
}

bool TFCadPesInd::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == BIncluiEmSv && evento->type() == QEvent::FocusOut)
        Despachar([this] { BIncluiEmSvExit(); });
    return Janela::eventFilter(objeto, evento);
}

bool TFCadPesInd::FormCloseQuery() {
    if (!OperacaoEmCurso.EmTransferencia() || OperacaoEmCurso.GravadoNoNovoServ()) return true;
    // Yes keeps the window as it is, for the user to click "Incluir no Serviço".
    return !Dialogos::atual().pergunta(PerguntaTransferenciaPendente());
}
