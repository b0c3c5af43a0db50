/*
 * Drives the making of a roster: a service is chosen, a run fills the grids for a period, hand
 * edits correct it, and it is confirmed or undone. PrepararEscala clears the way for a run, and
 * hand changes to members' cells go through AposEdicaoAMao, which feeds the edit undo and the
 * count of unfilled posts. EscalaPendente, EscalaConcluida and EditadaAMao say how far the roster
 * has come and decide what each button may do. A confirmed roster can be reopened; held in
 * m_reaberta, it takes the same edits but is never run again and has its own confirmation.
 */
#include "schedule/UGEscalar.h"

#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/Mensagens.h"
#include "data/Relogio.h"
#include "data/Rotinas.h"
#include "data/ServicoAtual.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
#include "rules/Confirmacao.h"
#include "rules/Historico.h"
#include "rules/MarcasDeRegra.h"
#include "schedule/SaidasDoRelatorio.h"
#include "schedule/URelatorio.h"
#include "widgets/Controles.h"
#include "widgets/Dialogos.h"
#include "widgets/MarcasDoCalendario.h"
#include "widgets/Navegacao.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>
#include <array>

using Conversao::DataDoCampo;
using Conversao::DateToStr;
using Conversao::StrToDate;

namespace {

const QString MensagemSemServico =
    QStringLiteral("\"Sem serviço\" não tem escala: escolha um serviço");
const QString MensagemEscalaNaoConcluida =
    QStringLiteral("A escala não foi concluída e não pode ser confirmada: corrija o que a "
                   "mensagem anterior apontou e escale de novo");

// Creates the four buttons and stores each in the caller's pointer, so botoes must come in the
// order of nomes: run, undo, confirm, report. The suffix completes the object name: "BEscalar" and
// "Serv" give "BEscalarServ".
QFrame* PainelDeBotoes(const QString& nome, const QString& sufixo,
                       const std::array<QPushButton**, 4>& botoes, QWidget* pai) {
    auto* painel = new QFrame(pai);
    painel->setObjectName(nome);
    painel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(painel);
    const QString nomes[4] = {QStringLiteral("BEscalar"), QStringLiteral("BDesfazer"),
                              QStringLiteral("BConfirmar"), QStringLiteral("BRelatorio")};
    const QString textos[4] = {QStringLiteral("Escalar"), QStringLiteral("Desfazer"),
                               QStringLiteral("Confirmar"), QStringLiteral("Relatorio")};
    for (int i = 0; i < 4; ++i) {
        *botoes[i] = NovoBotao(nomes[i] + sufixo, textos[i], painel);
        layout->addWidget(*botoes[i]);
    }
    return painel;
}

// A date field's text as the program writes dates; a text that is no date, as typed (the
// confirmation needs only "Até" to be a date).
QString DataComoEscrita(const QString& texto) {
    // The test comes first, so StrToDate is never called with a text that EhData rejects.
    return Conversao::EhData(texto) ? DateToStr(StrToDate(texto)) : texto;
}

// The counters grid of "Sem serviço": free records only, nothing of another service.
void ContadoresVazios() {
    StringGrid& res = SGResSv();
    LimparGrade(res, 0, 1);
    // Row 0 is not written; rows 1 to MaxPes get "0" in columns 0 to 10.
    for (int r = 1; r <= MaxPes; ++r)
        for (int c = 0; c <= 10; ++c) res.setCell(c, r, QStringLiteral("0"));
}

} // namespace

// The steps depend on each other: the layouts need the controls and grids, and LigarEventos also
// connects the candidates' grid and the edit buttons, which exist only after
// CriarPainelCandidatos.
TFGEscalar::TFGEscalar() : Janela(QStringLiteral("TFGEscalar")) {
    setWindowTitle(QStringLiteral("Grade de Escalação"));
    resize(1200, 720);
    CriarControles();
    CriarGrades();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MontarTopo());
    // One line under the buttons, always there.
    auto* confirmacao = new QHBoxLayout;
    confirmacao->addWidget(LConfirmacao, 1);
    confirmacao->addWidget(CBLembrete);
    confirmacao->addWidget(BPublicar);
    layout->addLayout(confirmacao);
    // The roster and, beside it, who may take the turn of its current cell; the user may
    // give either more room.
    auto* divisao = new QSplitter(Qt::Horizontal, this);
    divisao->setObjectName(QStringLiteral("DivisaoCandidatos"));
    divisao->setChildrenCollapsible(false);
    auto* areaDasGrades = new QWidget(divisao);
    areaDasGrades->setLayout(MontarGrades());
    divisao->addWidget(areaDasGrades);
    divisao->addWidget(CriarPainelCandidatos());
    // Only the roster's side stretches, so a wider window gives its extra width to the roster
    // while the candidates keep theirs.
    divisao->setStretchFactor(0, 1);
    divisao->setSizes({720, 480});
    layout->addWidget(divisao, 1);
    SincronizarRolagem();
    MostrarPaineis(true);
    LigarEventos();
}

// The choice of the service, the period and the buttons of each kind of run.
void TFGEscalar::CriarControles() {
    Label1 = new QLabel(QStringLiteral("Escolha o Serviço"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    CBServicos = new CaixaLista(QStringLiteral("CBServicos"), this);
    CBServicos->setMinimumWidth(220);

    Panel1 = new QGroupBox(QStringLiteral("Período da Escalação"), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Label2 = new QLabel(QStringLiteral("De"), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    EditDe = new CampoTexto(QStringLiteral("EditDe"), Panel1);
    Label3 = new QLabel(QStringLiteral("Até"), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    EditAte = new CampoTexto(QStringLiteral("EditAte"), Panel1);
    for (CampoTexto* campo : {EditDe, EditAte}) campo->setFixedWidth(90);
    auto* periodo = new QHBoxLayout(Panel1);
    periodo->addWidget(Label2);
    periodo->addWidget(EditDe);
    periodo->addWidget(Label3);
    periodo->addWidget(EditAte);

    Panel2 =
        PainelDeBotoes(QStringLiteral("Panel2"), QStringLiteral("Serv"),
                       {&BEscalarServ, &BDesfazerServ, &BConfirmarServ, &BRelatorioServ}, this);
    Panel3 = PainelDeBotoes(QStringLiteral("Panel3"), QStringLiteral("Seq"),
                            {&BEscalarSeq, &BDesfazerSeq, &BConfirmarSeq, &BRelatorioSeq}, this);
    Button10 = NovoBotao(QStringLiteral("Button10"), QStringLiteral("Não deletar"), this);
    Button10->hide();
    Button11 = NovoBotao(QStringLiteral("Button11"), QStringLiteral("Sair"), this);
    Button2 = NovoBotao(QStringLiteral("Button2"), QStringLiteral("Manual"), this);
    LConfirmacao = NovoRotulo(QStringLiteral("LConfirmacao"), QString(), this);
    LConfirmacao->setStyleSheet(QStringLiteral("color: darkgreen; font-weight: bold;"));
    // An empty label would otherwise be free to shrink; with the font's height plus 4 reserved,
    // the grids below do not jump when a message comes or goes.
    LConfirmacao->setMinimumHeight(LConfirmacao->fontMetrics().height() + 4);
    BPublicar = NovoBotao(QStringLiteral("BPublicar"), QStringLiteral("Publicar"), this);
    BPublicar->setToolTip(
        QStringLiteral("A agenda e a página de cada integrante da escala confirmada, numa pasta"));
    CBLembrete = new QCheckBox(QStringLiteral("Lembrete na véspera"), this);
    CBLembrete->setObjectName(QStringLiteral("CBLembrete"));
    // Shown by Publicavel, once a confirmation has given a file to publish.
    BPublicar->hide();
    CBLembrete->hide();
    for (QPushButton* b : {BEscalarServ, BEscalarSeq})
        b->setToolTip(DicaDoEnter(QStringLiteral("Até")));
}

// The roster, its day header, its posts row and the row of posts left unfilled.
void TFGEscalar::CriarGrades() {
    // Row 0 holds the turn-slots and row 1 the turns; the members start at row 2 and the posts row
    // comes below them. The period's columns start at 2, after the fixed ones.
    SGEscalar = new StringGrid(QStringLiteral("SGEscalar"), ColunasDaEscala,
                               2 + LinhasDeIntegrantes + 1, this);
    SGEscalar->setFixedCols(2);
    SGEscalar->setFixedRows(1);
    SGEscalar->setEditavel(true);
    SGDiasReais = new StringGrid(QStringLiteral("SGDiasReais"), MaxDiasEscala, 2, this);
    SGEscalarAux = new StringGrid(QStringLiteral("SGEscalarAux"), ColunasDaEscala, 1, this);
    SGEscalarAux->setFixedCols(2);
    SGEscalarAux->setEditavel(true);
    SGFaltaEscalar = new StringGrid(QStringLiteral("SGFaltaEscalar"), ColunasDaEscala, 1, this);
    SGFaltaEscalar->setFixedCols(2);
    GradesDaEscala g = grades();
    LargurasIniciais(g);
    LargurasDoPeriodo(g, 1);

    GradeEscalar = new Grade(SGEscalar, this);
    GradeDiasReais = new Grade(SGDiasReais, this);
    GradeDiasReais->definirCores(QColor(0xC0, 0xDC, 0xC0), QColor()); // money green
    GradeDiasReais->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The day header follows the roster's scrolling; it never takes the focus.
    GradeDiasReais->setFocusPolicy(Qt::NoFocus);
    GradeEscalarAux = new Grade(SGEscalarAux, this);
    GradeEscalarAux->definirCores(QColor(0xFF, 0xFF, 0xE1), QColor()); // info background
    GradeFaltaEscalar = new Grade(SGFaltaEscalar, this);
    GradeFaltaEscalar->definirCores(QColor(), QColor(Qt::red));
    // One row of 21 pixels plus the frame above and below. The day header has two rows, hence 42
    // further down.
    const int altura = 2 * GradeEscalarAux->frameWidth() + 21;
    GradeEscalarAux->setFixedHeight(altura);
    GradeFaltaEscalar->setFixedHeight(altura);
    GradeDiasReais->setFixedHeight(2 * GradeDiasReais->frameWidth() + 42);
    // These three have no bars of their own: SincronizarRolagem moves them with the roster's.
    for (Grade* v : {GradeEscalarAux, GradeFaltaEscalar, GradeDiasReais}) {
        v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    GradeEscalar->setAccessibleName(QStringLiteral("Escala"));
    GradeDiasReais->setAccessibleName(QStringLiteral("Dias da escala"));
    GradeEscalarAux->setAccessibleName(QStringLiteral("Total de Postos"));
    GradeFaltaEscalar->setAccessibleName(QStringLiteral("Faltando escalar"));
    GradeEscalar->linhaFina(0); // the turn-slots: the program's numbers, not the user's
    // A roster cell is said with its day and turn, worked out from its turn-slot.
    GradeEscalar->definirCabecalhoDasColunas([this](int c) {
        int slot = 0, turno = 0;
        // A fixed column, or one whose slot or turn is not a number yet, has no date to say and
        // gets an empty heading.
        if (c < SGEscalar->fixedCols() || !Conversao::TentarStrToInt(SGEscalar->cell(c, 0), slot) ||
            !Conversao::TentarStrToInt(SGEscalar->cell(c, 1), turno))
            return QString();
        return DateToStr(DataDoTurnoComoData(turno, slot, TurnosServAtual)) +
               QStringLiteral(", turno ") + Conversao::IntToStr(turno);
    });
    // The bar is always shown, so the strip MontarGrades keeps free for it beside the lower rows
    // is right whether or not the roster needs to scroll.
    GradeEscalar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    GradeEscalar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    GradeEscalar->selecionar(2, 1);
    // F1, F2 and F3 are the roster's clearing aids (SGEscalarKeyDown), not an edit.
    // Delete and Backspace empty the current cell.
    GradeEscalar->reservarTeclas(
        {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_Delete, Qt::Key_Backspace});
}

// Beside the roster: the undo of its hand edits, and the candidates of its current cell.
QWidget* TFGEscalar::CriarPainelCandidatos() {
    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("PainelCandidatos"));
    BDesfazerEdicao =
        NovoBotao(QStringLiteral("BDesfazerEdicao"), QStringLiteral("Desfazer edição"), painel);
    BRefazerEdicao =
        NovoBotao(QStringLiteral("BRefazerEdicao"), QStringLiteral("Refazer edição"), painel);
    BDesfazerEdicao->setToolTip(
        QStringLiteral("Volta a última alteração feita à mão na escala (Ctrl+Z)"));
    BRefazerEdicao->setToolTip(QStringLiteral("Refaz a alteração desfeita (Ctrl+Y)"));
    LCandidatos = NovoRotulo(QStringLiteral("LCandidatos"), QStringLiteral("Candidatos"), painel);
    LCandidatos->setWordWrap(true);
    SGCandidatos = new StringGrid(QStringLiteral("SGCandidatos"), 3, 1, this);
    SGCandidatos->setFixedCols(2);
    SGCandidatos->setFixedRows(1);
    SGCandidatos->setColWidth(0, 45);
    SGCandidatos->setColWidth(1, 100);
    SGCandidatos->setColWidth(2, 520);
    SGCandidatos->setCell(0, 0, QStringLiteral("Número"));
    SGCandidatos->setCell(1, 0, QStringLiteral("Nome"));
    SGCandidatos->setCell(2, 0, QStringLiteral("Motivo"));
    GradeCandidatos = new Grade(SGCandidatos, painel);
    // AtualizarCandidatos rewrites these cells, so they are not for typing; a choice is made with
    // Enter or a double click.
    GradeCandidatos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GradeCandidatos->setAccessibleName(QStringLiteral("Candidatos"));
    GradeCandidatos->setMinimumWidth(240);
    // Enter chooses the candidate; it does not move to the next row.
    GradeCandidatos->reservarTeclas({Qt::Key_Return, Qt::Key_Enter});
    auto* layout = new QVBoxLayout(painel);
    layout->setContentsMargins(4, 0, 0, 0);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BDesfazerEdicao);
    botoes->addWidget(BRefazerEdicao);
    botoes->addStretch();
    layout->addLayout(botoes);
    layout->addWidget(LCandidatos);
    layout->addWidget(GradeCandidatos, 1);
    return painel;
}

// Top: the service, the period, the buttons.
QHBoxLayout* TFGEscalar::MontarTopo() {
    auto* topo = new QHBoxLayout;
    auto* escolha = new QVBoxLayout;
    escolha->addWidget(Label1);
    escolha->addWidget(CBServicos);
    topo->addLayout(escolha);
    topo->addWidget(Panel1);
    topo->addWidget(Panel2);
    topo->addWidget(Panel3);
    topo->addStretch();
    topo->addWidget(Button2);
    topo->addWidget(Button11);
    QWidget::setTabOrder(Button2, Button11); // Tab goes as the eye does: Manual, then Sair
    return topo;
}

// The day header starts where the period columns of the roster start, and the rows below the
// roster end where its body ends, so that all of them scroll together.
QGridLayout* TFGEscalar::MontarGrades() {
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // An empty spacer to the left of the day header; SincronizarRolagem sets its width and keeps
    // it up to date.
    m_recuoDias = new QWidget(this);
    auto* grades = new QGridLayout;
    grades->setSpacing(0);
    grades->addWidget(m_recuoDias, 0, 0);
    grades->addWidget(GradeDiasReais, 0, 1);
    // The roster spans all three columns, its vertical bar lying over the third. The rows below
    // span only two, so their visible width ends where the roster's body does.
    grades->addWidget(GradeEscalar, 1, 0, 1, 3);
    grades->addWidget(GradeEscalarAux, 2, 0, 1, 2);
    grades->addWidget(GradeFaltaEscalar, 3, 0, 1, 2);
    grades->setColumnMinimumWidth(2, barra);
    grades->setColumnStretch(1, 1);
    grades->setRowStretch(1, 1);
    return grades;
}

void TFGEscalar::LigarEventos() {
    // Marks that break a rest or a leave period are drawn in red, however they got there:
    // the grid is refreshed after every handler and every typed cell.
    connect(SGEscalar, &QAbstractItemModel::dataChanged, this, [this] { DesenharMarcas(); });
    // A model reset comes without dataChanged, so it needs its own connection; the candidates
    // below are connected to both for the same reason.
    connect(SGEscalar, &QAbstractItemModel::modelReset, this, [this] { DesenharMarcas(); });
    connect(CBServicos, &CaixaLista::aberta, this,
            [this] { Despachar([this] { CBServicosDropDown(); }); });
    Ligar(CBServicos, &CaixaLista::escolhido, this, [this] { CBServicosSelect(); });
    Ligar(EditDe, &CampoTexto::saiu, this, [this] { EditDeExit(); });
    Ligar(EditAte, &CampoTexto::saiu, this, [this] { EditAteExit(); });
    Ligar(EditAte, &QLineEdit::returnPressed, this, [this] { EscalarPeloTeclado(); });
    Ligar(BEscalarServ, &QPushButton::clicked, this, [this] { BEscalarServClick(); });
    Ligar(BDesfazerServ, &QPushButton::clicked, this, [this] { BDesfazerServClick(); });
    Ligar(BConfirmarServ, &QPushButton::clicked, this, [this] { BConfirmarServClick(); });
    Ligar(BRelatorioServ, &QPushButton::clicked, this, [this] { BRelatorioServClick(); });
    Ligar(BEscalarSeq, &QPushButton::clicked, this, [this] { BEscalarSeqClick(); });
    Ligar(BDesfazerSeq, &QPushButton::clicked, this, [this] { BDesfazerSeqClick(); });
    Ligar(BConfirmarSeq, &QPushButton::clicked, this, [this] { BConfirmarSeqClick(); });
    Ligar(BRelatorioSeq, &QPushButton::clicked, this, [this] { BRelatorioSeqClick(); });
    Ligar(BPublicar, &QPushButton::clicked, this, [this] { BPublicarClick(); });
    Ligar(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    Ligar(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    Ligar(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(GradeEscalar, &Grade::tecla, this,
            [this](int tecla) { Despachar([this, tecla] { SGEscalarKeyDown(tecla); }); });
    Ligar(GradeEscalar, &Grade::duploClique, this, [this] { SGEscalarDblClick(); });
    connect(GradeEscalar, &Grade::editada, this, [this](int col, int row, const QString& texto) {
        Despachar([&] { SGEscalarEditada(col, row, texto); });
    });
    Ligar(GradeEscalarAux, &Grade::saiu, this, [this] { SGEscalarAuxExit(); });
    Ligar(GradeFaltaEscalar, &Grade::saiu, this, [this] { SGEscalarAuxExit(); });

    // The candidates follow the roster's current column and what the roster holds (a move
    // within the column shows the same ones: they are worked out again only for another).
    connect(GradeEscalar, &Grade::atualMudou, this, [this](int col, int) {
        // Column 0 means that no candidates are held, so in that state each move tries again, even
        // within one column.
        if (m_candidatos.coluna == 0 || col != m_candidatos.coluna) AtualizarCandidatos();
    });
    connect(SGEscalar, &QAbstractItemModel::dataChanged, this, [this] { AtualizarCandidatos(); });
    connect(SGEscalar, &QAbstractItemModel::modelReset, this, [this] { AtualizarCandidatos(); });
    connect(GradeCandidatos, &Grade::tecla, this, [this](int tecla) {
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            Despachar([this] { SGCandidatosEscolher(); });
    });
    Ligar(GradeCandidatos, &Grade::duploClique, this, [this] { SGCandidatosEscolher(); });
    Ligar(BDesfazerEdicao, &QPushButton::clicked, this, [this] { BDesfazerEdicaoClick(); });
    Ligar(BRefazerEdicao, &QPushButton::clicked, this, [this] { BRefazerEdicaoClick(); });
    // The shortcuts do not go through the buttons, so a disabled button does not hold them back:
    // the handlers check EscalaPendente themselves.
    auto* desfazer = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    Ligar(desfazer, &QShortcut::activated, this, [this] { BDesfazerEdicaoClick(); });
    for (const QKeySequence& tecla :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        auto* refazer = new QShortcut(tecla, this);
        Ligar(refazer, &QShortcut::activated, this, [this] { BRefazerEdicaoClick(); });
    }
    // Tab goes from the roster to its candidates and the undo of its edits.
    QWidget::setTabOrder(GradeEscalar, GradeCandidatos);
    QWidget::setTabOrder(GradeCandidatos, BDesfazerEdicao);
    QWidget::setTabOrder(BDesfazerEdicao, BRefazerEdicao);
    QWidget::setTabOrder(BRefazerEdicao, GradeEscalarAux);
}

// A StringGrid is a Qt model and cannot be copied, so the bundle refers to the live grids: what a
// run writes through it appears in the window. The counters come from SGResSv(), not from a member
// of this window.
GradesDaEscala TFGEscalar::grades() {
    return GradesDaEscala{*SGEscalar, *SGDiasReais, *SGEscalarAux, *SGFaltaEscalar, SGResSv()};
}

// May be null when there is no report window; the callers test it before use.
TFRelatorio* TFGEscalar::relatorio() const {
    return JanelaDoPrograma<TFRelatorio>(QStringLiteral("FRelatorio"));
}

void TFGEscalar::SincronizarRolagem() {
    // Scrolling by pixel gives the bars the same unit, so a value can be passed from one to
    // another as it is.
    for (Grade* v : {GradeEscalar, GradeDiasReais, GradeEscalarAux, GradeFaltaEscalar})
        v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QScrollBar* principal = GradeEscalar->horizontalScrollBar();
    // Linked both ways, so a grid that scrolls by itself, as when its current cell moves, takes
    // the others along. It does not loop: the roster at 120 sets another to 120, which sets the
    // roster to 120 again, and a bar given its own value sends no signal.
    for (Grade* v : {GradeDiasReais, GradeEscalarAux, GradeFaltaEscalar}) {
        QScrollBar* outra = v->horizontalScrollBar();
        connect(principal, &QScrollBar::valueChanged, outra, &QScrollBar::setValue);
        connect(outra, &QScrollBar::valueChanged, principal, &QScrollBar::setValue);
    }
    // The roster's frame plus its fixed columns, less the day header's own frame. With frames of 1
    // and fixed columns of 40 and 100, the spacer is 1 + 140 - 1 = 140 wide.
    auto recuo = [this] {
        int largura = GradeEscalar->frameWidth();
        for (int c = 0; c < SGEscalar->fixedCols(); ++c) largura += GradeEscalar->columnWidth(c);
        m_recuoDias->setFixedWidth(largura - GradeDiasReais->frameWidth());
    };
    connect(SGEscalar, &StringGrid::largurasMudaram, this, recuo);
    // Run once by hand, as the signal comes only with later changes of width.
    recuo();
}

void TFGEscalar::DesenharMarcas() {
    QHash<QPoint, QString> avisos;
    // With no service chosen the empty set is still handed to the view, which takes away the marks
    // drawn before. InicioDaPendente gives the state the roster starts from, so a reopened one is
    // judged by its own.
    if (m_servico != 0)
        for (const MarcaIrregular& m : MarcasIrregulares(*SGEscalar, m_servico, InicioDaPendente()))
            avisos.insert(QPoint(m.coluna, m.linha), m.motivo);
    GradeEscalar->definirAvisos(avisos);
    MarcarDiasDaEscala(*GradeEscalar, *GradeDiasReais, TurnosServAtual);
}

// A shift roster has the posts row and the row of unfilled posts; a sequenced one has neither,
// only its own buttons.
void TFGEscalar::MostrarPaineis(bool deTurnos) {
    // The row that goes is hidden before the other shows: both rows shown at once, even for a
    // moment, would widen the window for good.
    (deTurnos ? Panel3 : Panel2)->hide();
    Panel2->setVisible(deTurnos);
    GradeEscalarAux->setVisible(deTurnos);
    GradeFaltaEscalar->setVisible(deTurnos);
    Panel3->setVisible(!deTurnos);
}

// Enter in "Até" runs the roster of the kind of service shown, as its "Escalar" button does.
void TFGEscalar::EscalarPeloTeclado() {
    // isVisibleTo asks whether the panel would show within this window, so the answer does not
    // depend on the window itself being on screen.
    QPushButton* escalar = Panel3->isVisibleTo(this) ? BEscalarSeq : BEscalarServ;
    if (escalar->isEnabled()) escalar->click();
}

void TFGEscalar::AnunciarConfirmacao(const QString& de, const QString& ate) {
    LConfirmacao->setText(QStringLiteral("Escala do serviço %1 de %2 a %3 confirmada.")
                              .arg(VetServ[ServAtual].NomeServ.trimmed(), de, ate));
}

// The message, the file and the publishing controls belong to one confirmation and go together: on
// opening the window, choosing a service or preparing a run.
void TFGEscalar::EsquecerConfirmacao() {
    LConfirmacao->clear();
    m_confirmada.clear();
    BPublicar->hide();
    CBLembrete->hide();
}

// An empty name keeps the publishing controls hidden, and BPublicarClick does nothing without one.
void TFGEscalar::Publicavel(const QString& arquivo) {
    m_confirmada = arquivo;
    BPublicar->setVisible(!arquivo.isEmpty());
    CBLembrete->setVisible(!arquivo.isEmpty());
}

void TFGEscalar::BPublicarClick() {
    if (m_confirmada.isEmpty()) return;
    // Published from the roster read back from the history, because the confirmation has already
    // emptied the grids.
    PublicarEscala(LerEscalaDoHistorico(m_confirmada), CBLembrete->isChecked());
}

void TFGEscalar::FormShow() {
    // Opening the window (not the return from the report or the manual) starts afresh.
    EscalaPendente = false;
    PostosEditados = false;
    EditadaAMao = false;
    // 0 means no service chosen: ServicoParaEscalar asks for one, and DesenharMarcas marks
    // nothing.
    m_servico = 0;
    EsquecerConfirmacao();
    PreencherListaServicos(*CBServicos);
    CBServicos->setCurrentIndex(-1);
    MostrarPaineis(true);
    RecomecarEdicoes();
    m_reaberta.reset();
    // Comes last because the reopening sets flags and fields that the fresh start above clears.
    if (m_abrirComReaberta) MostrarEscalaReaberta();
}

// Only keeps the roster; the next FormShow lays it in the grids, so this has to be called before
// the window is opened.
void TFGEscalar::AbrirComEscalaReaberta(const EscalaReaberta& reaberta) {
    m_abrirComReaberta = reaberta;
}

void TFGEscalar::MostrarEscalaReaberta() {
    // Moving the value out leaves the optional still holding something, so the reset is needed:
    // without it the next opening would reopen the roster again.
    EscalaReaberta reaberta = std::move(*m_abrirComReaberta);
    m_abrirComReaberta.reset();
    // The list shows service n at index n - 1. The selection then goes through the same handler as
    // a choice by the user, with its checks.
    CBServicos->setCurrentIndex(reaberta.confirmada.servico - 1);
    CBServicosSelect();
    if (m_servico != reaberta.confirmada.servico) return; // not chosen: it said why
    // Held before the grids are laid: their marks and the candidates are worked out from what
    // the confirmation found as the cells come.
    m_reaberta = std::move(reaberta);
    const EscalaConfirmada& e = m_reaberta->confirmada;
    GradesDaEscala g = grades();
    LargurasIniciais(g);
    EscalaReabertaNasGrades(*m_reaberta, g);
    // Replaces the period that CBServicosSelect proposed for a new run.
    EditDe->setText(DateToStr(e.de));
    EditAte->setText(DateToStr(e.ate));
    // The roster counts as a finished run without one having been made, so that edits, the count
    // of unfilled posts and the confirmation accept it.
    EscalaPendente = true;
    EscalaConcluida = true;
    EditadaAMao = false;
    LConfirmacao->setText(
        QStringLiteral("Escala do serviço %1 de %2 a %3 reaberta: corrija-a e confirme.")
            .arg(e.nomeServico.trimmed(), DateToStr(e.de), DateToStr(e.ate)));
    RecomecarEdicoes();
    // Called for its count of unfilled posts and its buttons. It also marks the roster as changed
    // by hand, which is taken back below: nothing has been edited yet, and closing should not ask.
    AposEdicaoAMao();
    EditadaAMao = false;
}

// Reached from both undo handlers, also when FormClose or a new choice of service calls one after
// the other; the second call finds m_reaberta empty and does nothing. Only the window's state
// changes here, not the history.
void TFGEscalar::DesistirDaReabertura() {
    if (!m_reaberta) return;
    m_reaberta.reset();
    EscalaPendente = false;
    EditadaAMao = false;
    LConfirmacao->setText(
        QStringLiteral("Reabertura desfeita: a escala confirmada continua em vigor."));
}

// Closing undoes the pending roster: one changed by hand is not lost without a question.
bool TFGEscalar::FormCloseQuery() {
    // A run left as it was made, or a reopened roster not yet edited, closes without a question.
    if (!EscalaPendente || !EditadaAMao) return true;
    return Dialogos::atual().pergunta(
        QStringLiteral("A escala tem alterações feitas à mão e não foi confirmada. Sair e "
                       "desfazer a escala?"));
}

void TFGEscalar::FormClose() {
    if (EscalaPendente) {
        // Both undo handlers are called, so the kind of roster need not be worked out here.
        BDesfazerServClick();
        BDesfazerSeqClick();
    }
    m_reaberta.reset();
    m_abrirComReaberta.reset();
    GradesDaEscala g = grades();
    EsvaziarGrades(g);
    RecomecarEdicoes();
}

void TFGEscalar::CBServicosDropDown() {
    AtualizarListaServicos(*CBServicos);
}

// The choice takes effect only once TornarServicoAtual accepts it. Then the run in hand is undone,
// the grids are emptied, and the start date and panels are set by the kind of service.
void TFGEscalar::CBServicosSelect() {
    const int n = ServicoDaLista(*CBServicos);
    if (n == 0) return;
    // A service that cannot be used leaves the window as it was, the run in hand included.
    if (!MostrarResultado(TornarServicoAtual(n))) {
        // Puts the list back on the service in use; with none, m_servico is 0 and the index -1
        // selects nothing.
        CBServicos->setCurrentIndex(m_servico - 1);
        return;
    }
    PostosEditados = false;
    // Cleared before the undo below, so that when a reopened roster is dropped, the message saying
    // so stays on view.
    EsquecerConfirmacao();
    // m_servico still names the former service here, which is what ServicoParaEscalar tests in the
    // undo handlers; it takes the new one only afterwards.
    if (EscalaPendente) {
        BDesfazerServClick();
        BDesfazerSeqClick();
    }
    SGDiasReais->limparTudo();
    SGEscalar->limparTudo();
    m_servico = ServAtual;
    QString origemDoInicio; // where a start that is no date was read
    if (ServAtual == SemServico) {
        // Its members are listed; it has no counters, no posts and no roster of its own.
        MostrarPaineis(true);
        ContadoresVazios();
        EditDe->setText(DateToStr(DataBase));
    } else if (VetServ[ServAtual].Seq != u"0") {
        MostrarPaineis(false);
        EditDe->setText(VetDataSeq[ServAtual]);
        origemDoInicio =
            QStringLiteral("na linha %1 do arquivo %2").arg(ServAtual + 1).arg(ArqDiversos);
    } else {
        MostrarPaineis(true);
        ResSvParaGrade(SGResSv());
        EditDe->setText(DateToStr(DataDoTurnoComoData(1, UltTurnoResSv)));
    }
    {
        // The block keeps this place tied to the one conversion that may meet a bad start: for a
        // sequenced service the date is text taken as it stands from VetDataSeq.
        const LocalDoErro local(origemDoInicio);
        // A proposal only: a start on 01/03 gives an end on 11/03, eleven days counting both ends.
        EditAte->setText(DateToStr(StrToDate(EditDe->text()).addDays(10)));
    }
    ListarIntegrantes(*SGEscalar, ServAtual);
    SalvarCopiaPes();
    if (TFRelatorio* r = relatorio()) r->LimparRelatorio();
    // Comes last, so the edit undo takes the freshly listed grid as its base and cannot go back
    // into the former service's roster.
    RecomecarEdicoes();
}

void TFGEscalar::EditDeExit() {
    // Checks the field as the user leaves it but does not change it; PrepararEscala checks both
    // dates again before a run.
    MostrarResultado(Resultado::Recusa(MotivoDataInvalida(EditDe->text())));
}

void TFGEscalar::EditAteExit() {
    MostrarResultado(Resultado::Recusa(MotivoDataInvalida(EditAte->text())));
}

bool TFGEscalar::ServicoParaEscalar() {
    if (m_servico == 0) {
        Dialogos::atual().mensagem(TextoEscolhaServico);
        return false;
    }
    if (m_servico == SemServico) {
        Dialogos::atual().mensagem(MensagemSemServico);
        return false;
    }
    return true;
}

// Brings the window to a clean start for either kind of run and fills periodo. False means that
// the period was refused: by then the grids are already cleared and the roster is pending but not
// concluded, so PodeConfirmar will not let it through.
bool TFGEscalar::PrepararEscala(bool deTurnos, Periodo& periodo) {
    GradesDaEscala g = grades();
    // The pending roster is undone before its cells are cleared and before the flags pass to the
    // new run.
    if (EscalaPendente) DesfazerServ(g, PostosEditados);
    EscalaPendente = true;
    EditadaAMao = false;
    // Set again only after Executar returns, so a run stopped by an exception leaves a roster that
    // cannot be confirmed.
    EscalaConcluida = false;
    EsquecerConfirmacao();
    LimparGrade(*SGEscalar, 2, 2);
    LimparGrade(*SGFaltaEscalar, 2, 0);
    if (deTurnos) LimparGrade(SGResSv(), 1, 1);
    SalvarCopiaPes();
    if (deTurnos)
        ResSvParaGrade(SGResSv());
    else
        LerArqResSeq(ServAtual);
    LargurasIniciais(g);
    return MostrarResultado(ConferirPeriodo(EditDe->text(), EditAte->text(), periodo));
}

// Called before PrepararEscala, so answering no leaves the roster in hand untouched. It returns
// true when the period is free or the user accepts the overlap.
bool TFGEscalar::PeriodoLivreOuAceito() {
    if (!Conversao::EhData(EditDe->text()) || !Conversao::EhData(EditAte->text()))
        return true; // the run says what is wrong with the period
    const QDate de = StrToDate(EditDe->text()), ate = StrToDate(EditAte->text());
    EscalaListada confirmada;
    // The search is limited to this service: confirmed rosters of others do not raise the
    // question.
    if (!EscalaConfirmadaNoPeriodo(m_servico, de, ate, confirmada)) return true;
    return Dialogos::atual().pergunta(
        QStringLiteral("O período de %1 a %2 coincide com a escala do serviço %3 de %4 a %5, "
                       "já confirmada em %6. Escalar assim mesmo?")
            .arg(DateToStr(de), DateToStr(ate), confirmada.nomeServico.trimmed(),
                 DateToStr(confirmada.de), DateToStr(confirmada.ate),
                 confirmada.confirmadaEm.toString(QStringLiteral("dd/MM/yyyy hh:mm"))));
}

namespace {

const QString MensagemReabertaNaoSeEscala = QStringLiteral(
    "A escala reaberta não é escalada de novo: corrija-a à mão e confirme, ou desfaça para "
    "desistir da reabertura.");

} // namespace

void TFGEscalar::BEscalarServClick() {
    // A run would begin by clearing the very roster that was reopened, so this stands before all
    // other steps.
    if (m_reaberta) {
        Dialogos::atual().mensagem(MensagemReabertaNaoSeEscala);
        return;
    }
    if (!ServicoParaEscalar() || !PeriodoLivreOuAceito()) return;
    // A new run starts the hand edits afresh, also when it stops on an error.
    const auto recomecar = qScopeGuard([this] { RecomecarEdicoes(); });
    Periodo periodo;
    if (!PrepararEscala(true, periodo)) return;
    GradesDaEscala g = grades();
    EscalaDeTurnos escala(g, ServAtual);
    escala.Executar(periodo, PostosEditados);
    // Reached only when Executar returns normally. The guard then restarts the edits with the new
    // roster as their base.
    EscalaConcluida = true;
}

// Follows the steps of BEscalarServClick, but prepares for a sequence and has no posts to hand to
// the run.
void TFGEscalar::BEscalarSeqClick() {
    if (m_reaberta) {
        Dialogos::atual().mensagem(MensagemReabertaNaoSeEscala);
        return;
    }
    if (!ServicoParaEscalar() || !PeriodoLivreOuAceito()) return;
    // Declared before PrepararEscala so that the edits restart on each way out below, a refused
    // period or an exception included.
    const auto recomecar = qScopeGuard([this] { RecomecarEdicoes(); });
    Periodo periodo;
    if (!PrepararEscala(false, periodo)) return;
    GradesDaEscala g = grades();
    EscalaSequencial escala(g, ServAtual);
    escala.Executar(periodo);
    EscalaConcluida = true;
}

void TFGEscalar::BDesfazerServClick() {
    if (!ServicoParaEscalar()) return;
    GradesDaEscala g = grades();
    DesfazerServ(g, PostosEditados);
    // What was edited by hand went with the roster, so closing has nothing left to ask about.
    EditadaAMao = false;
    DesistirDaReabertura();
    // After DesistirDaReabertura, because the edit buttons and the candidates are worked out from
    // EscalaPendente, which it may clear.
    RecomecarEdicoes();
}

void TFGEscalar::BDesfazerSeqClick() {
    if (!ServicoParaEscalar()) return;
    GradesDaEscala g = grades();
    DesfazerSeq(g);
    EditadaAMao = false;
    DesistirDaReabertura();
    RecomecarEdicoes();
}

void TFGEscalar::Button10Click() {
    RecontarResSv(*SGEscalar, SGResSv(), TurnosServAtual);
}

// A confirmation needs a service with a roster, a run pending that went to its end, and every
// file it writes loaded whole.
bool TFGEscalar::PodeConfirmar(const QStringList& arquivos) {
    if (m_servico == SemServico) {
        Dialogos::atual().mensagem(MensagemSemServico);
        return false;
    }
    // With nothing pending the button simply does nothing; the two refusals around this one
    // explain themselves to the user.
    if (!EscalaPendente) return false;
    if (!EscalaConcluida) {
        Dialogos::atual().mensagem(MensagemEscalaNaoConcluida);
        return false;
    }
    // Asked before the confirmation starts, so a file that cannot be written stops it while
    // nothing has been changed.
    return MostrarResultado(PodeGravar(arquivos));
}

// The grids emptied, the members listed again, ready for the next period.
void TFGEscalar::ConcluirConfirmacao() {
    GradesDaEscala g = grades();
    // The grids are emptied before the members are listed, as the list is written into the same
    // roster grid. By now the confirmation has read from them all it needs.
    EsvaziarGrades(g);
    ListarIntegrantes(*SGEscalar, ServAtual);
    EscalaPendente = false;
    EditadaAMao = false;
    RecomecarEdicoes();
}

// With a report window, the report is built there and the record made from it, so what the user
// sees and what is kept agree. Without one, the record is made straight from the grids, with no
// row of unfilled posts for a sequenced service. Either way the grids must still be full.
EscalaConfirmada TFGEscalar::RegistroDaConfirmacao(bool deTurnos) {
    const QDateTime agora = Relogio::agora();
    TFRelatorio* r = relatorio();
    if (!r)
        return EscalaParaConfirmar(*SGEscalar, deTurnos ? SGFaltaEscalar : nullptr, SGResSv(),
                                   ServAtual, agora);
    const RelatorioDaEscala relatorioDaEscala =
        deTurnos ? r->MontarRelatorioServ(*SGEscalar, *SGFaltaEscalar)
                 : r->MontarRelatorioSeq(*SGEscalar);
    return EscalaParaConfirmar(relatorioDaEscala, ServAtual, agora);
}

void TFGEscalar::ConfirmarReaberta(bool deTurnos) {
    // A shift roster writes the service's counters file and a sequenced one ArqDiversos; both
    // write ArqPessoal.
    const QStringList arquivos = deTurnos ? QStringList{NomeArqResSv(ServAtual), ArqPessoal}
                                          : QStringList{ArqDiversos, ArqPessoal};
    if (!PodeConfirmar(arquivos)) return;
    EscalaConfirmada registro = RegistroDaConfirmacao(deTurnos);
    const Resultado r =
        deTurnos ? ConfirmarEscalaReabertaDeTurnos(*m_reaberta, *SGEscalar, SGResSv(), registro)
                 : ConfirmarEscalaReabertaSequencial(*m_reaberta, registro);
    // On a refusal m_reaberta and the grids stay as they are, so the user can correct the roster
    // and confirm again.
    if (!MostrarResultado(r)) return;
    // Copied before the reset, which destroys the roster they belong to. They come from the
    // reopened roster and not from the fields, which may have been typed over since.
    const QDate de = m_reaberta->confirmada.de, ate = m_reaberta->confirmada.ate;
    m_reaberta.reset();
    ConcluirConfirmacao();
    LConfirmacao->setText(
        QStringLiteral("Escala do serviço %1 de %2 a %3 corrigida e confirmada: ela substitui a "
                       "anterior no histórico.")
            .arg(VetServ[ServAtual].NomeServ.trimmed(), DateToStr(de), DateToStr(ate)));
    Publicavel(registro.arquivo);
    const QDate seguinte = ate.addDays(1);
    EditDe->setText(DateToStr(seguinte));
    EditAte->setText(DateToStr(seguinte.addDays(10)));
}

void TFGEscalar::BConfirmarServClick() {
    // A reopened roster replaces one already in the history, so it takes its own path instead of
    // being confirmed as new.
    if (m_reaberta) {
        ConfirmarReaberta(true);
        return;
    }
    if (!PodeConfirmar({NomeArqResSv(ServAtual), ArqPessoal})) return;
    // The roster as it stands, before the recount and the emptying of the grids: its report
    // shown by the report window and kept in the history.
    EscalaConfirmada registro = RegistroDaConfirmacao(true);
    // Both ends are read before anything is written, and before the fields take the next period
    // below.
    const QDate ate = DataDoCampo(EditAte->text(), QStringLiteral("Até"));
    const QString de = DataComoEscrita(EditDe->text());
    // Takes the roster and the counters grid, so it has to come before ConcluirConfirmacao empties
    // them.
    ConfirmarEscalaDeTurnos(ServAtual, *SGEscalar, SGResSv(), registro, ate);
    ConcluirConfirmacao();
    AnunciarConfirmacao(de, DateToStr(ate));
    Publicavel(registro.arquivo);
    // The next period is proposed from the day after: an end on 10/03 gives 11/03 to 21/03.
    const QDate seguinte = ate.addDays(1);
    EditDe->setText(DateToStr(seguinte));
    EditAte->setText(DateToStr(seguinte.addDays(10)));
}

void TFGEscalar::BConfirmarSeqClick() {
    if (m_reaberta) {
        ConfirmarReaberta(false);
        return;
    }
    if (!PodeConfirmar({ArqDiversos, ArqPessoal})) return;
    EscalaConfirmada registro = RegistroDaConfirmacao(false);
    const QDate ate = DataDoCampo(EditAte->text(), QStringLiteral("Até"));
    const QString de = DataComoEscrita(EditDe->text());
    // Unlike a shift confirmation it is given no grids; the roster reaches it only inside
    // registro.
    ConfirmarEscalaSequencial(ServAtual, registro, ate);
    ConcluirConfirmacao();
    AnunciarConfirmacao(de, DateToStr(ate));
    Publicavel(registro.arquivo);
    // The next period proposed, as after a shift roster: the one confirmed is not run again.
    const QDate seguinte = ate.addDays(1);
    EditDe->setText(DateToStr(seguinte));
    EditAte->setText(DateToStr(seguinte.addDays(10)));
}

void TFGEscalar::BRelatorioServClick() {
    TFRelatorio* r = relatorio();
    if (!r) return;
    // The report is built again only for a pending roster. Otherwise the window opens with what it
    // already holds, such as the report of the last confirmation.
    if (EscalaPendente) r->MontarRelatorioServ(*SGEscalar, *SGFaltaEscalar);
    r->MostrarModal();
}

void TFGEscalar::BRelatorioSeqClick() {
    TFRelatorio* r = relatorio();
    if (!r) return;
    // Hidden before the report is built and shown; the shift handler has no such step.
    r->OcultarContadores();
    if (EscalaPendente) r->MontarRelatorioSeq(*SGEscalar);
    r->MostrarModal();
}

void TFGEscalar::SGEscalarKeyDown(int tecla) {
    // The current cell is never a fixed one.
    const int col = std::max(GradeEscalar->col(), SGEscalar->fixedCols());
    const int row = std::max(GradeEscalar->row(), SGEscalar->fixedRows());
    if (tecla == Qt::Key_F1) {
        // F1 clears the current column from the current row, and F2 does so for this column and
        // all those to its right.
        LimparBloco(*SGEscalar, col, col, row);
    } else if (tecla == Qt::Key_F2) {
        LimparBloco(*SGEscalar, col, SGEscalar->colCount() - 1, row);
    } else if (tecla == Qt::Key_F3) {
        Dialogos::atual().mensagem(QStringLiteral("Procedure"));
        return;
    } else if (tecla == Qt::Key_Delete || tecla == Qt::Key_Backspace) {
        // Below the last member, or on a cell already empty, nothing changes; leaving here keeps
        // an empty step out of the edit undo.
        if (row > UltimaLinhaDeIntegrante(*SGEscalar) || SGEscalar->cellRef(col, row).isEmpty())
            return;
        SGEscalar->setCell(col, row, QString());
    } else {
        // Other keys leave before AposEdicaoAMao, which would mark the roster as changed by hand.
        return;
    }
    AposEdicaoAMao();
}

// Has to run after the cells have changed: it records the grid as it now stands as one step to
// undo. Cells typed with no roster pending are not recorded.
void TFGEscalar::AposEdicaoAMao() {
    if (!EscalaPendente) return;
    EditadaAMao = true;
    m_edicoes.registrar(*SGEscalar);
    AtualizarBotoesDeEdicao();
    // Only a finished shift roster has posts to compare with its marks.
    if (EscalaConcluida && DeTurnosEscolhido()) RecontarFalta(*SGEscalar, *SGFaltaEscalar);
}

bool TFGEscalar::DeTurnosEscolhido() const {
    return m_servico != 0 && m_servico != SemServico && VetServ[m_servico].Seq == u"0";
}

InicioDaEscala TFGEscalar::InicioDaPendente() const {
    // A reopened roster is judged from the state it started from, not from today's tables.
    return m_reaberta ? m_reaberta->inicio() : InicioDasTabelas();
}

void TFGEscalar::RecomecarEdicoes() {
    // The grid as it is now becomes the base, and earlier steps can no longer be undone.
    m_edicoes.recomecar(*SGEscalar);
    AtualizarBotoesDeEdicao();
    AtualizarCandidatos();
}

void TFGEscalar::AtualizarBotoesDeEdicao() {
    BDesfazerEdicao->setEnabled(EscalaPendente && m_edicoes.podeDesfazer());
    BRefazerEdicao->setEnabled(EscalaPendente && m_edicoes.podeRefazer());
}

void TFGEscalar::BDesfazerEdicaoClick() {
    if (!EscalaPendente) return;
    AposDesfazerOuRefazer(m_edicoes.desfazer(*SGEscalar));
}

void TFGEscalar::BRefazerEdicaoClick() {
    if (!EscalaPendente) return;
    AposDesfazerOuRefazer(m_edicoes.refazer(*SGEscalar));
}

// Ends an undo or a redo. It does not go through AposEdicaoAMao, which would record the step taken
// back as a new edit; an empty passo means there was nothing to take.
void TFGEscalar::AposDesfazerOuRefazer(const QList<CelulaEditada>& passo) {
    if (passo.isEmpty()) return;
    // With every step undone the roster is the run's again: closing asks nothing.
    EditadaAMao = m_edicoes.podeDesfazer();
    AtualizarBotoesDeEdicao();
    if (EscalaConcluida && DeTurnosEscolhido()) RecontarFalta(*SGEscalar, *SGFaltaEscalar);
    // Brings the user to the first cell the step changed, which may be out of view.
    GradeEscalar->selecionar(passo.first().coluna, passo.first().linha);
}

QString TFGEscalar::TurnoDosCandidatos() const {
    const bool deTurnos = DeTurnosEscolhido();
    // A sequenced service is reckoned with one turn a day, so its title has the date alone; a
    // shift service's adds the turn, as in "10/03/2025, turno 2".
    const QString dia = DateToStr(
        DataDoTurnoComoData(1, m_candidatos.slot, deTurnos ? TurnosDoServico(m_servico) : 1));
    return deTurnos ? dia + QStringLiteral(", turno ") + Conversao::IntToStr(m_candidatos.turno)
                    : dia;
}

// Works out the list again from the roster and the current column, then redraws the panel. A shift
// service gets those who may take the turn, a sequenced one the situation of the day. With nothing
// pending the list is empty and the column 0.
void TFGEscalar::AtualizarCandidatos() {
    const int col = GradeEscalar->col();
    CandidatosDoTurno candidatos;
    // The panel follows every move of the current cell: a roster it cannot read (a cell
    // typed over the turn-slots) shows no candidates rather than a message at each move.
    try {
        if (EscalaPendente && m_servico != 0 && m_servico != SemServico) {
            if (DeTurnosEscolhido())
                candidatos = CandidatosDaColuna(*SGEscalar, col, m_servico, InicioDaPendente());
            else
                candidatos = SituacaoDoDiaSeq(*SGEscalar, col, m_servico, InicioDaPendente());
        }
    } catch (const std::exception&) {
        candidatos = CandidatosDoTurno{};
    }
    // Compared before m_candidatos is replaced, because the selection below depends on whether the
    // column changed.
    const bool outraColuna = candidatos.coluna != m_candidatos.coluna;
    m_candidatos = candidatos;
    const QList<Candidato>& lista = m_candidatos.lista;
    SGCandidatos->setRowCount(1 + int(lista.size()));
    QSet<int> apagadas;
    for (int i = 0; i < lista.size(); ++i) {
        SGCandidatos->setCell(0, i + 1, lista[i].numero);
        SGCandidatos->setCell(1, i + 1, lista[i].nome);
        SGCandidatos->setCell(2, i + 1, lista[i].motivo);
        // Row 0 is the header, so candidate i is on row i + 1; those who may not take the turn are
        // marked there but can still be chosen.
        if (!lista[i].pode) apagadas.insert(i + 1);
    }
    for (int c = 0; c < 3; ++c) SGCandidatos->setCell(c, int(lista.size()) + 1, QString());
    GradeCandidatos->definirApagadas(apagadas);
    QString titulo = QStringLiteral("Candidatos");
    if (m_candidatos.coluna != 0)
        titulo = DeTurnosEscolhido() ? QStringLiteral("Candidatos para ") + TurnoDosCandidatos()
                                     : QStringLiteral("Situação em ") + TurnoDosCandidatos();
    LCandidatos->setText(titulo);
    GradeCandidatos->setAccessibleDescription(titulo);
    SGCandidatos->atualizarVisao();
    // A refresh within the same column keeps the user's row. It goes back to the first for another
    // column, or when the list has shrunk: on row 4 of a list now 3 long, row 1 is chosen.
    if (outraColuna || GradeCandidatos->row() > lista.size() || GradeCandidatos->row() < 1)
        GradeCandidatos->selecionar(2, 1);
}

void TFGEscalar::SGCandidatosEscolher() {
    // For a sequenced service the panel only informs, so choosing from it does nothing.
    if (!EscalaPendente || m_candidatos.coluna == 0 || !DeTurnosEscolhido()) return;
    const int i = GradeCandidatos->row() - 1;
    if (i < 0 || i >= m_candidatos.lista.size()) return;
    // A copy on purpose: changing a roster cell below can refresh the candidates and replace the
    // list, which would leave a reference pointing at nothing. The column is copied for the same
    // reason.
    const Candidato k = m_candidatos.lista[i];
    const int col = m_candidatos.coluna;
    const QString quem = QStringLiteral("%1 (%2)").arg(k.nome.trimmed(), k.numero);
    if (k.linhaNaEscala == 0) {
        Dialogos::atual().mensagem(quem + QStringLiteral(" não tem linha na escala."));
        return;
    }
    if (EhMarca(SGEscalar->cell(col, k.linhaNaEscala))) {
        Dialogos::atual().mensagem(quem + QStringLiteral(" já está escalado neste turno."));
        return;
    }
    // A rule against the candidate does not forbid him: the user sees the impediment and may still
    // put him on the turn.
    if (!k.pode &&
        !Dialogos::atual().pergunta(QStringLiteral("%1 não pode assumir o turno de %2: %3. "
                                                   "Escalar assim mesmo?")
                                        .arg(quem, TurnoDosCandidatos(), k.impedimento)))
        return;
    // On a duty of someone else the chosen one replaces him, in one step.
    const int atual = GradeEscalar->row();
    // The replacement needs the current cell to be in the candidates' column, on a member's row
    // and marked. Otherwise the chosen one is added beside those already on the turn.
    if (GradeEscalar->col() == col && atual >= 2 && atual <= UltimaLinhaDeIntegrante(*SGEscalar) &&
        EhMarca(SGEscalar->cell(col, atual)))
        SGEscalar->setCell(col, atual, QString());
    SGEscalar->setCell(col, k.linhaNaEscala, QStringLiteral("X"));
    // Called once, after both cells are set, so that one undo brings back the former member and
    // takes out the new one.
    AposEdicaoAMao();
    GradeEscalar->selecionar(col, k.linhaNaEscala);
}

// A duty typed by hand in a shift roster is the mark "X", as the run writes it, whichever case
// it was typed in: the roster, the report and the export show it so.
// A blank typed is stored as an empty cell.
void TFGEscalar::SGEscalarEditada(int col, int row, const QString& texto) {
    if (m_servico == 0 || m_servico == SemServico) return;
    if (!texto.isEmpty() && texto.trimmed().isEmpty()) SGEscalar->setCell(col, row, QString());
    // Only members' rows, from 2 up to the posts row, count as edits of the roster; text typed in
    // the two heading rows or the posts row is not recorded for undo.
    const bool membro = row >= 2 && row < LinhaDosPostos(*SGEscalar);
    if (membro && VetServ[m_servico].Seq == u"0" && texto == QLatin1String("x"))
        SGEscalar->setCell(col, row, QStringLiteral("X"));
    if (membro) AposEdicaoAMao();
}

void TFGEscalar::SGEscalarDblClick() {
    // Works only from the row of turns: a double click there empties that column from row 2 down,
    // as one edit.
    if (GradeEscalar->row() != 1) return;
    const int col = std::max(GradeEscalar->col(), SGEscalar->fixedCols());
    LimparBloco(*SGEscalar, col, col, 2);
    AposEdicaoAMao();
}

void TFGEscalar::SGEscalarAuxExit() {
    // The posts are typed in a grid of their own; copying them into the roster's posts row is what
    // lets the recount below see them.
    CopiarLinha(*SGEscalarAux, *SGEscalar, 0, LinhaDosPostos(*SGEscalar));
    PostosEditados = true;
    // While no finished shift roster is pending, the posts are only kept, and PostosEditados
    // passes the news to the next run.
    if (EscalaPendente && EscalaConcluida && m_servico != 0 && m_servico != SemServico &&
        VetServ[m_servico].Seq == u"0")
        RecontarFalta(*SGEscalar, *SGFaltaEscalar);
}

void TFGEscalar::Button2Click() {
    AbrirManual(QStringLiteral("005"));
}

void TFGEscalar::Button11Click() {
    Fechar();
}
