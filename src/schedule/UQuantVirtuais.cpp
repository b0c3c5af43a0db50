/*
 * Lets the counters of one shift service be corrected in a grid and written back. Choosing a
 * service empties the window, makes that service the current one and only then loads its counters,
 * so a choice refused along the way leaves nothing loaded. The service number, the plain member
 * numbers and the last turn are kept from loading until saving, and the save works from these, not
 * from the list's selection. A service number of 0 means that nothing is loaded and blocks the
 * save.
 */
#include "schedule/UQuantVirtuais.h"

#include "data/Arquivos.h"
#include "data/Mensagens.h"
#include "data/Rotinas.h"
#include "data/ServicoAtual.h"
#include "widgets/Controles.h"
#include "widgets/Dialogos.h"
#include "widgets/Navegacao.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The Criar functions make the widgets as well as their layouts, so all three must run before the
// connections below, which use the widget pointers.
TFQuantVirtuais::TFQuantVirtuais() : Janela(QStringLiteral("TFQuantVirtuais")) {
    setWindowTitle(QStringLiteral("Quantidades Virtuais dos Serviços"));
    resize(1040, 620);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(CriarGrade(), 1);
    corpo->addLayout(CriarPainelLateral());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CriarTitulo());
    layout->addLayout(corpo, 1);

    Ligar(CBServicos, &CaixaLista::aberta, this, [this] { CBServicosDropDown(); });
    Ligar(CBServicos, &CaixaLista::escolhido, this, [this] { CBServicosSelect(); });
    Ligar(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // A change typed after saving is not saved yet: the notice goes.
    connect(SGResSv, &StringGrid::celulaEditada, LGravado, &QLabel::clear);
    Ligar(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    Ligar(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

QLayout* TFQuantVirtuais::CriarTitulo() {
    QFont grande = font();
    grande.setPointSize(grande.pointSize() + 6);
    grande.setBold(true);
    Label1 = NovoRotulo(QStringLiteral("Label1"), QStringLiteral("Quantidades"), this);
    Label2 = NovoRotulo(QStringLiteral("Label2"), QStringLiteral("VIRTUAIS"), this);
    Label3 = NovoRotulo(QStringLiteral("Label3"), QStringLiteral("de Serviços"), this);
    for (QLabel* l : {Label1, Label2, Label3}) l->setFont(grande);
    Label2->setStyleSheet(QStringLiteral("color: red;"));
    auto* titulo = new QHBoxLayout;
    titulo->addWidget(Label1);
    titulo->addWidget(Label2);
    titulo->addWidget(Label3);
    titulo->addStretch();
    return titulo;
}

Grade* TFQuantVirtuais::CriarGrade() {
    // Row 0 takes the headings, which leaves MaxPes rows for counters.
    SGResSv = new StringGrid(QStringLiteral("SGResSv"), ColResSv::Quantas, MaxPes + 1, this);
    SGResSv->setFixedCols(1); // the numbers are not typed over
    SGResSv->setFixedRows(1);
    SGResSv->setEditavel(true);
    SGResSv->setColWidth(0, 230);
    for (int c = 1; c < ColResSv::Quantas; ++c) SGResSv->setColWidth(c, 52);
    VisaoResSv = new Grade(SGResSv, this);
    VisaoResSv->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Every column shows at once, as the view draws them (its face widens the grid's widths);
    // on a narrower screen the horizontal bar reaches the last ones.
    VisaoResSv->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The vertical bar is always shown and takes its width out of the view, so it is added to the
    // columns' total. The total is read once, here, so the column widths must be set before.
    const int barra = VisaoResSv->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    VisaoResSv->setMinimumWidth(VisaoResSv->larguraTotal() + barra);
    return VisaoResSv;
}

QLayout* TFQuantVirtuais::CriarPainelLateral() {
    Label4 = NovoRotulo(QStringLiteral("Label4"), QStringLiteral("Selecione um serviço"), this);
    CBServicos = new CaixaLista(QStringLiteral("CBServicos"), this);
    CBServicos->setMinimumWidth(200);
    Button1 = NovoBotao(QStringLiteral("Button1"), QStringLiteral("Gravar quadro"), this);
    Button2 = NovoBotao(QStringLiteral("Button2"), QStringLiteral("Sair"), this);
    Button3 = NovoBotao(QStringLiteral("Button3"), QStringLiteral("Manual"), this);
    auto* lado = new QVBoxLayout;
    lado->addWidget(Button3, 0, Qt::AlignRight);
    lado->addSpacing(20);
    lado->addWidget(Label4);
    lado->addWidget(CBServicos);
    lado->addSpacing(20);
    lado->addWidget(Button1);
    LGravado = NovoRotulo(QStringLiteral("LGravado"), QString(), this);
    LGravado->setStyleSheet(QStringLiteral("color: darkgreen; font-weight: bold;"));
    LGravado->setWordWrap(true);
    LGravado->setMaximumWidth(200);
    LGravado->setMinimumHeight(3 * LGravado->fontMetrics().lineSpacing() + 4); // the whole notice
    lado->addWidget(LGravado);
    lado->addStretch();
    lado->addWidget(Button2);
    return lado;
}

// Emptied on opening only, not when the manual closes, so that what has been typed stays.
void TFQuantVirtuais::FormShow() {
    // The member grid hides the global function of the same name, so the shared grid with the
    // headings is reached through "::".
    SGResSv->limparTudo();
    // Every column named, so that each counter can be found and corrected.
    for (int c = 0; c < ColResSv::Quantas; ++c) SGResSv->setCell(c, 0, ::SGResSv().cell(c, 0));
    CBServicos->clear();
    Esvaziar();
}

// Clears from row 1 down, so the headings written by FormShow stay. Setting m_servico to 0 makes
// Button1Click refuse to save until another load succeeds.
void TFQuantVirtuais::Esvaziar() {
    LimparGrade(*SGResSv, 0, 1);
    LGravado->clear();
    m_servico = 0;
    m_numeros.fill(QString());
}

void TFQuantVirtuais::CBServicosDropDown() {
    AtualizarListaServicos(*CBServicos);
}

// Empties first and sets m_servico last: each early return leaves an empty grid that cannot be
// saved over the counters of the service refused or of the one shown before.
void TFQuantVirtuais::CBServicosSelect() {
    Esvaziar();
    const int n = ServicoDaLista(*CBServicos);
    if (n == 0) return;
    if (VetServ[n].Seq != QLatin1String("0")) {
        Dialogos::atual().mensagem(
            QStringLiteral("O serviço selecionado não pode ser do tipo sequenciado"));
        return;
    }
    if (n == SemServico) {
        // It has no counters of its own to correct.
        Dialogos::atual().mensagem(
            QStringLiteral("\"Sem serviço\" não tem quantidades virtuais: escolha um serviço"));
        return;
    }
    // Must come before CarregarQuadro, which is given no service number and so depends on which
    // service is current.
    if (!MostrarResultado(TornarServicoAtual(n))) return;
    CarregarQuadro(*SGResSv, m_numeros);
    // UltTurnoResSv is a global that goes with the current service. The copy keeps the value
    // belonging to these counters if another service becomes current before the save.
    m_ultTurno = UltTurnoResSv;
    m_servico = n;
}

void TFQuantVirtuais::Button1Click() {
    if (m_servico == 0) {
        Dialogos::atual().mensagem(TextoEscolhaServico);
        return;
    }
    // m_numeros supplies the plain numbers for column 0, whose cells show the number together with
    // the name.
    GravarQuadro(*SGResSv, m_numeros, m_servico, m_ultTurno);
    // Both texts go in one arg call, so a service name that happens to contain "%2" is not taken
    // for the place of the file name.
    LGravado->setText(QStringLiteral("Quadro de %1 gravado em %2.")
                          .arg(VetServ[m_servico].NomeServ.trimmed(), NomeArqResSv(m_servico)));
}

void TFQuantVirtuais::Button2Click() {
    Fechar();
}

void TFQuantVirtuais::Button3Click() {
    AbrirManual(QStringLiteral("017"));
}
