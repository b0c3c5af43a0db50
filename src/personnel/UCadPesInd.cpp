#include "personnel/UCadPesInd.h"

#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/GravacaoConjunta.h"
#include "data/Mensagens.h"
#include "data/Rotinas.h"
#include "data/ServicoAtual.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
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

namespace {

bool Usado(const TipoPes& p) {
    return p.Numero != QLatin1String("0") && !p.Numero.isEmpty();
}

// The record of a member by number; 0 also for the mark of a free record.
int RegistroUsado(const QString& numero) {
    const int i = IndiceDoIntegrante(numero);
    return i != 0 && Usado(VetPes[i]) ? i : 0;
}

void Avisar(const QString& texto) {
    Dialogos::atual().mensagem(texto);
}

// A number the counters and sequence tables can hold and a run can find again: decimal
// digits only, no leading zero, and short enough for a whole number.
bool NumeroBemFormado(const QString& numero) {
    if (numero.isEmpty() || numero.size() > 9 || numero[0] == u'0') return false;
    for (const QChar c : numero)
        if (c < u'0' || c > u'9') return false;
    return true;
}

const QString kEncontrePrimeiro = QStringLiteral("Encontre primeiro um integrante");
const QString kInformeNome = QStringLiteral("Informe o Nome do integrante");
const QString kEscolhaNovoServico = QStringLiteral("Escolha o novo serviço do integrante");

bool TemPeriodo(const StringGrid& grade) {
    for (int r = 1; r < grade.rowCount(); ++r)
        for (int c = 1; c <= 3; ++c)
            if (!grade.cell(c, r).isEmpty()) return true;
    return false;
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

QString MensagemLimiteDeInclusoes() {
    return QString(15, u' ') + QStringLiteral("\"Número máximo de inclusões ultrapassado\"") +
           QStringLiteral("\n\n") + QString(46, u' ') + QStringLiteral("200");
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
    EsconderAteAOperacao();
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
void TFCadPesInd::EsconderAteAOperacao() {
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label6, Label7, CBNovoServico, BIncluiEmSv, LNovo, LAnterior, VisaoAntiga, BPesquisar,
             RGEscolhas, Panel1, BIncluir, BAlterar, BExcluir})
        w->hide();
    CBServicos->setEnabled(false);
    MostrarEntradaSequencia(false);
}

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

// Entry 2 of RGEscolhas hands the member to the position window of a sequenced service: it
// is offered only while a member of such a service is on screen.
void TFCadPesInd::MostrarEntradaSequencia(bool visivel) {
    RGEscolhas->setItemVisivel(1, visivel);
}

// --- Life cycle -----------------------------------------------------------------------------

void TFCadPesInd::FormShow() {
    Label1->hide();
    Label2->hide();
    Label3->hide();
    LimpaTela(); // nothing of an operation abandoned at the last opening
    // Nor its buttons and grids: they come with the member found and the service chosen.
    BIncluiEmSv->hide();
    RGEscolhas->hide();
    SGAntiga->limparTudo();
    VisaoAntiga->hide();
    m_antigosAParte = false;
}

void TFCadPesInd::FormActivate() {
    if (!VoltaDoManual) {
        PreencherListaServicos(*CBServicos);
        CBServicos->setCurrentIndex(-1);
        m_servicoEscolhido = -1;
        Painel->show();
        Painel->raise();
        RGOpcoes->botao(0)->setFocus(Qt::OtherFocusReason); // the keyboard in the choice
        Panel1->hide();
        Label4->hide();
        CabecalhoGradeAfast(*SGForaEscala);
        BIncluir->hide();
        BAlterar->hide();
        BExcluir->hide();
    }
    if (ModoTransferencia || VoltaDoManual) {
        Painel->hide();
        VoltaDoManual = false;
        if (CodManual == QLatin1String("013")) Panel1->show();
    }
}

void TFCadPesInd::FormClose() {
    Label6->hide();
    Label7->hide();
    CBNovoServico->hide();
    Painel->show();
    Painel->raise();
    ModoInclusao = ModoExclusao = ModoAlteracao = false;
    InclusaoGravada = AlteracaoGravada = false;
    ModoTransferencia = GravadoNoNovoServ = NovoServEscolhido = false;
    LNovo->hide();
    LAnterior->hide();
    // Written last, so that a failing disk still leaves the window ready for its next opening;
    // and never over a file whose loading failed, which would lose the records not read.
    if (Gravavel(ArqPessoal)) GravarPessoal();
}

void TFCadPesInd::Button1Click() {
    Fechar();
}

void TFCadPesInd::Button3Click() {
    Fechar();
}

void TFCadPesInd::Button4Click() {
    Label1->hide();
    Label2->hide();
    Label3->hide();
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
    if (!PodeGravar({ArqPessoal})) {
        // Only part of the register is in memory: any operation would write it over the file.
        RGOpcoes->setItemIndex(-1);
        return;
    }
    Painel->hide();
    Label1->show();
    Label2->show();
    Label3->show();
    BPesquisar->show();
    InclusaoGravada = AlteracaoGravada = false;
    IndPes = 1;
    m_localizado = false;
    ModoInclusao = opcao == 0;
    ModoExclusao = opcao == 1;
    ModoAlteracao = opcao == 2;
    BIncluir->setVisible(ModoInclusao);
    BExcluir->setVisible(ModoExclusao);
    BAlterar->setVisible(ModoAlteracao);
    if (ModoInclusao) BPesquisar->hide();
    RGEscolhas->setVisible(!ModoExclusao);
    CBServicos->setEnabled(ModoInclusao);
    RGOpcoes->setItemIndex(-1);
    ENumero->setFocus(Qt::OtherFocusReason); // where the operation begins
}

void TFCadPesInd::ENumeroChange() {
    PesqPorNumero = true;
    PesqPorNome = false;
}

void TFCadPesInd::ENomeChange() {
    PesqPorNome = true;
    PesqPorNumero = false;
}

void TFCadPesInd::ENumeroClick() {
    LimpaTela();
    InclusaoGravada = AlteracaoGravada = GravadoNoNovoServ = false;
}

void TFCadPesInd::ENomeClick() {
    InclusaoGravada = AlteracaoGravada = GravadoNoNovoServ = false;
}

void TFCadPesInd::LimpaTela() {
    ENome->setText(QString());
    ENumero->setText(QString());
    LimparGrade(*SGForaEscala, 1, 1);
}

void TFCadPesInd::LimpaRegistro(int i) {
    if (i < 1 || i > MaxPes) return;
    VetPes[i] = TipoPes{};
    VetPes[i].Numero = QStringLiteral("0");
}

int TFCadPesInd::ProcuraNumero(const QString& numero) {
    if (const int i = RegistroUsado(numero)) return i;
    if (ModoExclusao) Avisar(QStringLiteral("Número não encontrado - Não é possível excluir"));
    if (ModoAlteracao) Avisar(QStringLiteral("Número não encontrado - Não é possível alterar"));
    return 0;
}

int TFCadPesInd::ProcuraNome(const QString& nome) {
    for (int i = 1; i <= MaxPes; ++i)
        if (Usado(VetPes[i]) && VetPes[i].Nome == nome) return i;
    if (ModoExclusao) Avisar(QStringLiteral("Nome não encontrado - Não é possível excluir"));
    if (ModoAlteracao) Avisar(QStringLiteral("Nome não encontrado - Não é possível alterar"));
    return 0;
}

bool TFCadPesInd::NumeroRegistrado(const QString& numero) const {
    if (numero == QLatin1String("0")) return true; // the mark of a free slot
    return RegistroUsado(numero) != 0;
}

bool TFCadPesInd::MembroNaTela() const {
    return m_localizado && IndPes >= 1 && IndPes <= MaxPes && Usado(VetPes[IndPes]) &&
           VetPes[IndPes].Numero == ENumero->text();
}

void TFCadPesInd::MostraRegistro(int i) {
    if (i < 1 || i > MaxPes || !Usado(VetPes[i])) return;
    ENumero->setText(VetPes[i].Numero);
    ENome->setText(VetPes[i].Nome);
    if (const int n = SlotDoServico(VetPes[i].Servico)) TurnosServAtual = VetServ[n].Turnos;
    MontaGradeAfast(*SGForaEscala, i);
}

void TFCadPesInd::BPesquisarClick() {
    RGEscolhas->setVisible(!ModoExclusao);
    RGEscolhas->setItemVisivel(0, true);
    MostrarEntradaSequencia(false);
    RGEscolhas->setItemIndex(-1);
    IndPes = 1;
    m_localizado = false;
    m_antigosAParte = false;
    if (ModoExclusao || ModoAlteracao) {
        if (PesqPorNumero) IndPes = ProcuraNumero(ENumero->text());
        if (PesqPorNome) IndPes = ProcuraNome(ENome->text());
    }
    if (IndPes != 0 && Usado(VetPes[IndPes])) {
        MostraRegistro(IndPes);
        m_localizado = true;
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
    if (n == 0 || !TornarServicoAtual(n)) {
        CBServicos->setCurrentIndex(m_servicoEscolhido);
        return;
    }
    m_servicoEscolhido = n - 1;
    MontaGradeAfast(*SGForaEscala, IndPes);
    if (ModoInclusao && ServicoDeTurno(n)) {
        // The starting counters of the new member are the minima of this grid, loaded by the
        // choice.
        LimparGrade(SGResSv(), 0, 1);
        ResSvParaGrade(SGResSv());
    }
    BPesquisar->setVisible(!ModoInclusao);
    RGEscolhas->setVisible(!ModoExclusao);
    // In a transfer the position window works on the new service: only its choice offers it.
    MostrarEntradaSequencia(!ModoTransferencia && !ServicoDeTurno(n) && n != SemServico);
}

void TFCadPesInd::ENumeroExit() {
    if (!ModoInclusao) return;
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
    if (ModoInclusao && CBServicos->currentIndex() < 0) {
        Avisar(TextoEscolhaServico);
        return;
    }
    Panel1->show();
    Label4->show();
    VisaoForaEscala->show();
    VisaoAntiga->hide();
    LAnterior->hide();
    LNovo->hide();
}

void TFCadPesInd::AbrirPosicaoNaSequencia() {
    if (ENome->text().isEmpty() || ENumero->text().isEmpty()) {
        Avisar(kEncontrePrimeiro);
        return;
    }
    NumPesSeq = ENumero->text();
    NomePesSeq = ENome->text();
    Panel1->hide();
    Label4->hide();
    MostrarSeExistir(JanelaDoPrograma(QStringLiteral("FPosNaSeqInd")));
    RGEscolhas->setItemIndex(-1);
}

void TFCadPesInd::CompletarOperacaoDaSequencia() {
    // A transfer records the transfer only: its alteration step would empty ENumero, which
    // the transfer reads to find the member.
    if (ModoTransferencia) {
        if (!GravadoNoNovoServ) BIncluiEmSvClick();
        return;
    }
    if (ModoInclusao && !InclusaoGravada) BIncluirClick();
    if (ModoAlteracao && !AlteracaoGravada) BAlterarClick();
}

// --- Recording ------------------------------------------------------------------------------

// Número and Nome of a new member: refused, with the reason, before anything is written.
bool TFCadPesInd::DadosDaInclusaoValidos() {
    const QString numero = ENumero->text();
    if (numero.isEmpty()) {
        Avisar(QStringLiteral("Informe o Número do integrante"));
        return false;
    }
    if (!NumeroBemFormado(numero)) {
        Avisar(QStringLiteral("Número inválido: use somente algarismos (até 9), sem zeros à "
                              "esquerda, como 150"));
        return false;
    }
    if (ENome->text().trimmed().isEmpty()) {
        Avisar(kInformeNome);
        return false;
    }
    return true;
}

void TFCadPesInd::BIncluirClick() {
    if (InclusaoGravada || AlteracaoGravada || NumeroRegistrado(ENumero->text())) return;
    if (!DadosDaInclusaoValidos()) return;
    const bool semServico = CBServicos->currentIndex() < 0;
    // A bad leave row or an unreadable counters file refuses the inclusion before the
    // register is touched, so the member is never left half included.
    if (!semServico && !ValidarAfastDaGrade(*SGForaEscala)) return;
    if (!semServico && ServicoDeTurno(CBServicos->currentIndex() + 1))
        LerArqResSv(CBServicos->currentIndex() + 1);

    PesqPorNumero = PesqPorNome = false;
    InclusaoGravada = true;
    const int n = semServico ? SemServico : CBServicos->currentIndex() + 1;
    if (semServico) {
        // "Sem serviço" becomes the member's service; its single turn is the one his
        // periods would be counted in, and none were typed for it.
        CBServicos->setCurrentIndex(SemServico - 1);
        m_servicoEscolhido = SemServico - 1;
        TornarServicoAtual(SemServico);
        MontaGradeAfastVazia(*SGForaEscala);
    }
    RGEscolhas->setItemIndex(-1);
    VisaoForaEscala->hide();
    Painel->hide();
    Panel1->hide();

    int slot = 0;
    for (int i = 1; i <= MaxPes && slot == 0; ++i)
        if (VetPes[i].Numero == QLatin1String("0") || VetPes[i].Numero.isEmpty()) slot = i;
    if (slot == 0) {
        Avisar(MensagemLimiteDeInclusoes());
        return;
    }
    LimpaRegistro(slot);
    TipoPes& pes = VetPes[slot];
    pes.Numero = ENumero->text();
    pes.Nome = ENome->text();
    pes.Servico = QString::number(n);
    if (!GravaAfastDaGrade(*SGForaEscala, pes, VarianteAfast::Inclusao)) return;
    {
        // The member lands with his counters record; in a sequenced service the position
        // window's save of his row joins this one, so that a kill leaves both or neither.
        GravacaoConjunta gravacao;
        if (ServicoDeTurno(n)) {
            LerArqResSv(n);
            IncluirResSv(Conversao::StrToInt(pes.Numero));
            GravarArqResSv(n);
        }
        GravarPessoal();
        gravacao.concluir();
    }
    Avisar(QStringLiteral("Inclusão efetuada com sucesso"));
    LimpaTela();
}

void TFCadPesInd::BAlterarClick() {
    if (InclusaoGravada || AlteracaoGravada) return;
    // Only the member the search showed is altered: his service and periods are on screen.
    if (!MembroNaTela()) {
        Avisar(kEncontrePrimeiro);
        return;
    }
    if (ENome->text().trimmed().isEmpty()) {
        Avisar(kInformeNome);
        return;
    }
    if (!ValidarAfastDaGrade(*SGForaEscala)) return;

    PesqPorNumero = PesqPorNome = false;
    AlteracaoGravada = true;
    if (CBServicos->currentIndex() < 0) CBServicos->setCurrentIndex(SemServico - 1);
    RGEscolhas->setItemIndex(-1);
    VisaoForaEscala->hide();
    Painel->hide();
    Panel1->hide();

    const int i = RegistroUsado(ENumero->text());
    if (i == 0) return;
    TipoPes& pes = VetPes[i];
    pes.Nome = ENome->text();
    pes.Servico = QString::number(CBServicos->currentIndex() + 1);
    if (!GravaAfastDaGrade(*SGForaEscala, pes, VarianteAfast::Alteracao)) return;
    Avisar(QStringLiteral("Alteração efetuada com sucesso"));
    GravarPessoal();
    LimpaTela();
}

void TFCadPesInd::BExcluirClick() {
    if (!MembroNaTela()) {
        Avisar(kEncontrePrimeiro);
        return;
    }
    RGEscolhas->setItemIndex(-1);
    VisaoForaEscala->hide();
    Painel->hide();
    LimpaTela();
    const TipoPes& pes = VetPes[IndPes];
    // A record naming no service in use (Sem serviço, a free slot, a bad text) has no row in
    // any table of a service.
    GravacaoConjunta gravacao; // the member and his row of the service go together
    RetirarDoServico(SlotDoServico(pes.Servico), pes.Numero);
    LimpaRegistro(IndPes);
    m_localizado = false;
    GravarPessoal();
    gravacao.concluir();
}

// --- Transfer between services --------------------------------------------------------------

void TFCadPesInd::CBNovoServicoDropDown() {
    AtualizarListaServicos(*CBNovoServico);
}

void TFCadPesInd::CBNovoServicoSelect() {
    const int i = CBNovoServico->currentIndex();
    if (i < 0 || i >= SemServico || CBNovoServico->itemText(i).isEmpty()) {
        Avisar(TextoEscolhaServico);
        // An empty entry is no service: the choice made before stays.
        CBNovoServico->setCurrentIndex(NovoServEscolhido ? NovoServ - 1 : -1);
        return;
    }
    const int n = i + 1;
    // A service whose record the program cannot use is not offered as the new one.
    if (const QString problema = ProblemaDoServico(n); !problema.isEmpty()) {
        Avisar(problema);
        CBNovoServico->setCurrentIndex(NovoServEscolhido ? NovoServ - 1 : -1);
        return;
    }
    // Another new service for the same member: the periods typed for the first one stay when
    // the turns are the same; with other turns they cannot, and go only on the user's word.
    const bool outraEscolha = m_antigosAParte && NovoServEscolhido;
    const bool mesmosTurnos = outraEscolha && VetServ[n].Turnos == VetServ[NovoServ].Turnos;
    if (outraEscolha && !mesmosTurnos && TemPeriodo(*SGForaEscala) &&
        !Dialogos::atual().pergunta(
            QStringLiteral("Os afastamentos digitados para o serviço %1 serão descartados: %2 "
                           "tem outros turnos.\nDeseja prosseguir?")
                .arg(VetServ[NovoServ].NomeServ.trimmed(), VetServ[n].NomeServ.trimmed()))) {
        CBNovoServico->setCurrentIndex(NovoServ - 1);
        return;
    }
    NovoServ = n;
    NovoServEscolhido = true;
    // The old service stays current until the transfer is recorded; the periods are laid out
    // and encoded for the turns of the new one.
    TurnosServAtual = VetServ[n].Turnos;
    FolgaServAtual = VetServ[n].Folga;
    if (ModoTransferencia && ServicoDeTurno(n)) {
        // His starting counters are the minima of this grid.
        LimparGrade(SGResSv(), 0, 1);
        LerArqResSv(n);
        ResSvParaGrade(SGResSv());
    }
    RGEscolhas->show();
    MostrarEntradaSequencia(!ServicoDeTurno(n) && n != SemServico);
    if (outraEscolha) {
        if (!mesmosTurnos) {
            LimparGrade(*SGForaEscala, 1, 1);
            MontaGradeAfastVazia(*SGForaEscala);
        }
        CabecalhoGradeAfast(*SGForaEscala);
        return;
    }
    const bool temPeriodo = TemPeriodo(*SGForaEscala);
    // The old periods go aside, with their rows and labels, into SGAntiga.
    for (int r = 0; r < SGForaEscala->rowCount(); ++r)
        for (int c = 0; c < SGForaEscala->colCount(); ++c)
            if (!SGForaEscala->cell(c, r).isEmpty()) {
                SGAntiga->setCell(c, r, SGForaEscala->cell(c, r));
                SGForaEscala->setCell(c, r, QString());
            }
    SGAntiga->setRowCount(std::max(SGAntiga->rowCount(), SGForaEscala->rowCount()));
    m_antigosAParte = true;
    MontaGradeAfastVazia(*SGForaEscala);
    if (temPeriodo) {
        Avisar(QStringLiteral("Transportar os afastamentos para o novo serviço"));
        Panel1->show();
        RGEscolhas->setItemVisivel(0, false);
        LNovo->show();
        LAnterior->show();
        VisaoAntiga->show();
        VisaoForaEscala->show();
    } else {
        VisaoForaEscala->hide();
        Panel1->hide();
    }
    BIncluiEmSv->show();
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
    if (GravadoNoNovoServ) {
        RGEscolhas->setItemVisivel(0, true);
        MostrarEntradaSequencia(!ServicoDeTurno(NovoServ) && NovoServ != SemServico);
        SGAntiga->limparTudo();
        return;
    }
    if (!MembroNaTela()) {
        Avisar(kEncontrePrimeiro);
        return;
    }
    if (!NovoServEscolhido) {
        Avisar(kEscolhaNovoServico);
        return;
    }
    // A rejected period row changes nothing: both grids stay for the user to correct them.
    if (!TransferirIntegrante(IndPes, NovoServ, *SGForaEscala)) return;
    RGEscolhas->setItemVisivel(0, true);
    MostrarEntradaSequencia(!ServicoDeTurno(NovoServ) && NovoServ != SemServico);
    SGAntiga->limparTudo();
    PesqPorNumero = PesqPorNome = false;
    GravadoNoNovoServ = true;
    ServAtual = NovoServ;
    m_antigosAParte = false;
    NovoServEscolhido = false; // the next member found needs his own new service
    // The member's service is now the new one: the list of his service says so.
    CBServicos->setCurrentIndex(NovoServ - 1);
    m_servicoEscolhido = NovoServ - 1;
    GravaNoNovoServico(NovoServ);
    Panel1->hide();
    CBNovoServico->setCurrentIndex(-1);
    LNovo->hide();
    LAnterior->hide();
}

// What the window shows once the member is in the new service.
void TFCadPesInd::GravaNoNovoServico(int) {
    RGEscolhas->setItemIndex(-1);
    VisaoForaEscala->hide();
    Painel->hide();
    Avisar(QStringLiteral("Inclusão efetuada com sucesso"));
}

void TFCadPesInd::BIncluiEmSvExit() {
    // After a rejected row the button stays, so the user can correct and click again.
    if (GravadoNoNovoServ) BIncluiEmSv->hide();
}

bool TFCadPesInd::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == BIncluiEmSv && evento->type() == QEvent::FocusOut)
        Despachar([this] { BIncluiEmSvExit(); });
    return Janela::eventFilter(objeto, evento);
}

bool TFCadPesInd::FormCloseQuery() {
    if (!ModoTransferencia || GravadoNoNovoServ) return true;
    // Yes keeps the window as it is, for the user to click "Incluir no Serviço".
    return !Dialogos::atual().pergunta(PerguntaTransferenciaPendente());
}
