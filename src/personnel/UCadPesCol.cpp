/*
 * Shows the register as a grid of members and their leave periods, whole or narrowed by one
 * criterion. Typing in a field or choosing a service sets one of three flags; the search turns
 * that flag into criteria, and PreencheGradeCol reads VetPes and VetServ to fill the rows. The
 * fill does not clear old cells, so every caller empties the grid first. The choice of a service
 * also goes through TornarServicoAtual, which reaches beyond this window.
 */
#include "personnel/UCadPesCol.h"

#include "data/Conversao.h"
#include "data/Rotinas.h"
#include "data/ServicoAtual.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
#include "widgets/Controles.h"
#include "widgets/Dialogos.h"
#include "widgets/Navegacao.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int ColunasCadPesCol = 7;
// The widths add up to 602 pixels, which leaves room for the scroll bar in a window 680 wide.
const int kLarguras[ColunasCadPesCol] = {64, 135, 95, 64, 64, 64, 116};

// Has its special meaning only as the number criterion; as a name or a service it is compared like
// any other text.
const QString kTodos = QStringLiteral("x");
// Fills the criteria not in use. It works by matching nobody, as long as no member has this very
// text as number, name or service.
const QString kNenhum = QStringLiteral("y");

} // namespace

// Writes only the cells it needs, so rows of a longer earlier list would remain below a shorter
// one. Members beyond the last row are left out without a message.
void PreencheGradeCol(StringGrid& grade, const QString& num, const QString& nome,
                      const QString& serv) {
    static const QString cabecalho[ColunasCadPesCol] = {
        QStringLiteral("Número"), QStringLiteral("Nome"), QStringLiteral("Serviço"),
        QStringLiteral("Turnos"), QStringLiteral("De"),   QStringLiteral("Até"),
        QStringLiteral("Motivo")};
    // Indexed directly by the position in Afast, whose entry 0 is unused.
    static const QString turnos[5] = {QString(), QStringLiteral("Primeiro"),
                                      QStringLiteral("Segundo"), QStringLiteral("Terceiro"),
                                      QStringLiteral("Todos")};
    for (int c = 0; c < ColunasCadPesCol; ++c) grade.setCell(c, 0, cabecalho[c]);
    int r = 1;
    for (int i = 1; i <= MaxPes && r <= UltimaLinhaCadPesCol; ++i) {
        const TipoPes& p = VetPes[i];
        // A record numbered "0" is a gap and the walk goes on past it, while an empty number ends
        // it.
        if (p.Numero == QLatin1String("0")) continue;
        if (p.Numero.isEmpty()) break; // the end of the register
        // Whole texts are compared, and one match is enough. With "y", "y", "3" the members whose
        // Servico is "3" stay.
        if (num != kTodos && p.Numero != num && p.Nome != nome && p.Servico != serv) continue;
        grade.setCell(0, r, p.Numero);
        grade.setCell(1, r, p.Nome);
        int n = 0;
        // The range is tested before n indexes VetServ; slot 11, the entry for no service, counts
        // as valid.
        const bool servico = Conversao::TentarStrToInt(p.Servico, n) && n >= 1 && n <= SemServico;
        grade.setCell(2, r, servico ? VetServ[n].NomeServ : QString());
        // His periods in the turns of his own service.
        const int turnosDoServico = servico ? VetServ[n].Turnos : TurnosServAtual;
        bool algum = false;
        // The row limit is tested again here because one member can take up to four rows: with
        // three periods starting at row 148, only two are written.
        for (int k = 1; k <= 4 && r <= UltimaLinhaCadPesCol; ++k) {
            const TipoAfast& a = p.Afast[k];
            // A start of 0 marks an empty period, which takes no row.
            if (a.De == 0) continue;
            grade.setCell(3, r, turnos[k]);
            grade.setCell(4, r, DiaDoDe(a.De, turnosDoServico));
            grade.setCell(5, r, DiaDoAte(a.Ate, turnosDoServico));
            grade.setCell(6, r, a.Motivo);
            ++r;
            algum = true;
        }
        // After a period r already points to a free row. Without any, it must still advance, or
        // the next member would overwrite this one.
        if (!algum) ++r;
    }
}

TFCadPesCol::TFCadPesCol() : Janela(QStringLiteral("TFCadPesCol")) {
    setWindowTitle(QStringLiteral("Cadastro de Pessoal - coletivo"));
    resize(680, 560);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CriarCriterios());
    // The grid comes before the caption bar, which measures the columns of its view.
    CriarGrade();
    layout->addLayout(CriarBarraDosPeriodos());
    layout->setSpacing(4);
    layout->addWidget(VisaoCadPesCol, 1, Qt::AlignLeft);
    LigarEventos();
}

// Number, name and service to search by, and the window's buttons.
QGridLayout* TFCadPesCol::CriarCriterios() {
    auto* criterios = new QGridLayout;
    Label1 = NovoRotulo(QStringLiteral("Label1"), QStringLiteral("Número"), this);
    ENumero = new CampoTexto(QStringLiteral("ENumero"), this);
    ENumero->setFixedWidth(90);
    Label2 = NovoRotulo(QStringLiteral("Label2"), QStringLiteral("Nome"), this);
    ENome = new CampoTexto(QStringLiteral("ENome"), this);
    Label3 = NovoRotulo(QStringLiteral("Label3"), QStringLiteral("Serviço"), this);
    CBServicos = new CaixaLista(QStringLiteral("CBServicos"), this);
    CBServicos->setMinimumWidth(200);
    BPesquisar = NovoBotao(QStringLiteral("BPesquisar"), QStringLiteral("Pesquisar"), this);
    Button1 = NovoBotao(QStringLiteral("Button1"), QStringLiteral("Ver Todos"), this);
    Button2 = NovoBotao(QStringLiteral("Button2"), QStringLiteral("Sair"), this);
    Button3 = NovoBotao(QStringLiteral("Button3"), QStringLiteral("Manual"), this);
    criterios->addWidget(Label1, 0, 0);
    criterios->addWidget(Label2, 0, 1);
    criterios->addWidget(Label3, 0, 2);
    criterios->addWidget(ENumero, 1, 0);
    criterios->addWidget(ENome, 1, 1);
    criterios->addWidget(CBServicos, 1, 2);
    criterios->addWidget(BPesquisar, 1, 3);
    criterios->addWidget(Button1, 1, 4);
    criterios->addWidget(Button3, 0, 5, Qt::AlignRight);
    criterios->addWidget(Button2, 1, 5, Qt::AlignRight);
    criterios->setColumnStretch(1, 1);
    return criterios;
}

// The list, one row per leave period, as wide as its columns and the vertical scroll bar.
void TFCadPesCol::CriarGrade() {
    SGCadPesCol = new StringGrid(QStringLiteral("SGCadPesCol"), ColunasCadPesCol,
                                 UltimaLinhaCadPesCol + 1, this);
    SGCadPesCol->setFixedCols(1);
    SGCadPesCol->setFixedRows(1);
    SGCadPesCol->setEditavel(true);
    for (int c = 0; c < ColunasCadPesCol; ++c) SGCadPesCol->setColWidth(c, kLarguras[c]);
    VisaoCadPesCol = new Grade(SGCadPesCol, this);
    VisaoCompacta(*VisaoCadPesCol);
    VisaoCadPesCol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    VisaoCadPesCol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The scroll bar is always on, so its room is added once and the width never depends on the
    // number of rows.
    const int barraVertical = 18;
    VisaoCadPesCol->setFixedWidth(VisaoCadPesCol->larguraTotal() + barraVertical);
}

// The caption bar over the columns of the periods (3 to 6) of the list.
QHBoxLayout* TFCadPesCol::CriarBarraDosPeriodos() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    auto* barra = new QHBoxLayout(Panel1);
    barra->setContentsMargins(2, 2, 2, 2);
    auto* titulo =
        NovoRotulo(QStringLiteral("LPeriodos"), QStringLiteral("Períodos de Afastamentos"), Panel1);
    titulo->setAlignment(Qt::AlignCenter);
    barra->addWidget(titulo);
    // By the widths set above, columns 0 to 2 take 294 pixels and 3 to 6 take 308. The frame width
    // is added to the offset below because the columns start inside the frame of the view.
    const int antes = VisaoCadPesCol->larguraDasColunas(0, 2);
    Panel1->setFixedWidth(VisaoCadPesCol->larguraDasColunas(3, ColunasCadPesCol - 1));
    auto* linhaPainel = new QHBoxLayout;
    linhaPainel->setSpacing(0);
    linhaPainel->addSpacing(antes + VisaoCadPesCol->frameWidth());
    linhaPainel->addWidget(Panel1);
    linhaPainel->addStretch();
    return linhaPainel;
}

void TFCadPesCol::LigarEventos() {
    Ligar(BPesquisar, &QPushButton::clicked, this, [this] { BPesquisarClick(); });
    Ligar(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Ligar(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    Ligar(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // textChanged also fires when the program changes the text, so clearing a filled field runs
    // these handlers too.
    Ligar(ENumero, &QLineEdit::textChanged, this, [this] { ENumeroChange(); });
    Ligar(ENome, &QLineEdit::textChanged, this, [this] { ENomeChange(); });
    Ligar(ENumero, &CampoTexto::clicado, this, [this] { ENumeroClick(); });
    Ligar(ENome, &CampoTexto::clicado, this, [this] { ENomeClick(); });
    // Enter in a criterion field searches, as "Pesquisar" does.
    for (CampoTexto* campo : {ENumero, ENome})
        Ligar(campo, &QLineEdit::returnPressed, this, [this] { BPesquisarClick(); });
    Ligar(CBServicos, &CaixaLista::aberta, this, [this] { CBServicosDropDown(); });
    Ligar(CBServicos, &CaixaLista::escolhido, this, [this] { CBServicosSelect(); });
}

void TFCadPesCol::FormShow() {
    SGCadPesCol->limparTudo();
}

void TFCadPesCol::FormActivate() {
    // Also on the return from the manual: the list of a search may be on screen, and the
    // whole list must not leave its periods on other members' rows.
    SGCadPesCol->limparTudo();
    PreencheGradeCol(*SGCadPesCol, kTodos, kTodos, kTodos);
}

void TFCadPesCol::Button1Click() {
    SGCadPesCol->limparTudo();
    PreencheGradeCol(*SGCadPesCol, kTodos, kTodos, kTodos);
    VisaoCadPesCol->scrollToTop();
}

// With no flag set all three criteria stay "y". The list counts from 0 and services from 1, so
// entry 2 searches for "3".
void TFCadPesCol::BPesquisarClick() {
    VisaoCadPesCol->scrollToTop();
    QString num = kNenhum, nome = kNenhum, serv = kNenhum;
    if (PesqNumero) num = ENumero->text();
    if (PesqNome) nome = ENome->text();
    if (PesqServico) serv = QString::number(CBServicos->currentIndex() + 1);
    SGCadPesCol->limparTudo();
    PreencheGradeCol(*SGCadPesCol, num, nome, serv);
}

void TFCadPesCol::Button2Click() {
    Fechar();
}

void TFCadPesCol::Button3Click() {
    // No return flag is needed: the activation of this window does not consult VoltaDoManual and
    // lists everyone again.
    AbrirManual(QStringLiteral("009"));
}

void TFCadPesCol::ENumeroChange() {
    PesqNumero = true;
    PesqNome = PesqServico = false;
}

void TFCadPesCol::ENomeChange() {
    PesqNome = true;
    PesqNumero = PesqServico = false;
}

// Clearing a filled field moves the flags through its change handler; what is typed next decides
// the criterion.
void TFCadPesCol::ENumeroClick() {
    ENumero->setText(QString());
    ENome->setText(QString());
    CBServicos->setCurrentIndex(-1);
}

void TFCadPesCol::ENomeClick() {
    ENumeroClick();
}

void TFCadPesCol::CBServicosDropDown() {
    AtualizarListaServicos(*CBServicos);
}

void TFCadPesCol::CBServicosSelect() {
    const int n = ServicoDaLista(*CBServicos);
    if (n == 0) return;
    // A service that cannot be used is not chosen: the search stays as it was.
    if (!MostrarResultado(TornarServicoAtual(n))) {
        // ServAtual counts from 1, so service 4 goes back to entry 3; outside a service search
        // nothing is selected.
        CBServicos->setCurrentIndex(PesqServico ? ServAtual - 1 : -1);
        return;
    }
    // The fields are emptied before the flags are set, since their change handlers would otherwise
    // switch PesqServico off again.
    ENumero->setText(QString());
    ENome->setText(QString());
    PesqServico = true;
    PesqNumero = PesqNome = false;
}
