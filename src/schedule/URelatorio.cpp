/*
 * Shows a roster's report on two pages, the day lines with the counters and the fairness summary,
 * and sends it to the printer, a CSV file or a PDF. MontarRelatorioServ and MontarRelatorioSeq
 * have the report calculated and pass it to MostrarRelatorio, which fills the widgets and keeps
 * the roster table, the summary block and the service number. The buttons work from what was kept
 * and from the lines in the list, so they give the report last built even if the current service
 * has changed since. The accumulated counters take another path: FormActivate copies them from the
 * shared grid each time the window is activated.
 */
#include "schedule/URelatorio.h"

#include "data/ArquivoTexto.h"
#include "data/Conversao.h"
#include "data/Relogio.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Historico.h"
#include "rules/RelatorioEscala.h"
#include "schedule/PainelDoCalendario.h"
#include "schedule/SaidasDoRelatorio.h"
#include "widgets/Controles.h"
#include "widgets/Dialogos.h"
#include "widgets/GraficoDeBarras.h"
#include "widgets/Navegacao.h"

#include <QDir>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int LinhasDosContadores = MaxPes + 1; // header and one row per counters record

// The range is tested first so that VetServ is not indexed outside it. With no valid current
// service, such as ServAtual 0, the answer is false and FormActivate shows the counters as for a
// shift service.
bool ServicoSequenciado() {
    return ServAtual >= 1 && ServAtual <= SemServico && VetServ[ServAtual].Seq != u"0";
}

} // namespace

// The order matters: the Criar steps make the widgets that the Montar steps lay out,
// MontarPaginaRelatorio makes the tab widget to which MontarPaginaResumo adds its page, and
// LigarEventos needs the buttons.
TFRelatorio::TFRelatorio() : Janela(QStringLiteral("TFRelatorio")) {
    setWindowTitle(TituloRelatorio);
    // Wide enough for the summary of a three-turn service at the grid's font, on a 1280-pixel
    // screen.
    resize(1240, 600);

    CriarTituloELista();
    CriarGradesDosContadores();
    CriarBotoes();
    MontarPaginaRelatorio();
    MontarPaginaResumo();
    MontarJanela();
    LigarEventos();
}

// The title, the list of the report's lines and the captions of the counters.
void TFRelatorio::CriarTituloELista() {
    Label1 = NovoRotulo(QStringLiteral("Label1"), TituloRelatorio, this);
    QFont titulo = Label1->font();
    titulo.setBold(true);
    titulo.setPointSize(titulo.pointSize() + 4);
    Label1->setFont(titulo);
    LBRelatorio = new ListaDeLinhas(QStringLiteral("LBRelatorio"), this);
    Label2 = NovoRotulo(QStringLiteral("Label2"),
                        QStringLiteral("Valores reais da escalação atual"), this);
    Label3 =
        NovoRotulo(QStringLiteral("Label3"), QStringLiteral("Valores VIRTUAIS acumulados"), this);
}

// This roster's duties per member and the accumulated counters.
void TFRelatorio::CriarGradesDosContadores() {
    SGRelatorio = new StringGrid(QStringLiteral("SGRelatorio"), 11, LinhasDosContadores, this);
    SGRelatorio->setFixedCols(1);
    SGRelatorio->setFixedRows(1);
    SGRelatorio->setDefaultColWidth(44);
    SGRelatorio->setColWidth(0, 52);
    SGRelatorio->setCell(0, 0, QStringLiteral("Número"));
    m_gradeRelatorio = new Grade(SGRelatorio, this);

    SGResSv = new StringGrid(QStringLiteral("SGResSv"), 11, LinhasDosContadores, this);
    SGResSv->setFixedRows(1);
    SGResSv->setDefaultColWidth(44);
    SGResSv->setColWidth(0, 52);
    m_gradeResSv = new Grade(SGResSv, this);
}

// Print, leave, export, the manual, and the hidden print scale.
void TFRelatorio::CriarBotoes() {
    Button2 = NovoBotao(QStringLiteral("Button2"), QStringLiteral("Imprimir o Relatório"), this);
    BSair = NovoBotao(QStringLiteral("BSair"), QStringLiteral("Sair sem Imprimir"), this);
    Button1 = NovoBotao(QStringLiteral("Button1"), QStringLiteral("Manual"), this);
    BExportarCsv = NovoBotao(QStringLiteral("BExportarCsv"), QStringLiteral("Exportar CSV"), this);
    BSalvarPdf = NovoBotao(QStringLiteral("BSalvarPdf"), QStringLiteral("Salvar PDF"), this);
    // Never shown to the user, it holds the print scale as text. EscalaDaImpressao reads it for
    // printing and for the PDF, so the scale is 1 unless code changes the text.
    Edit1 = new QLineEdit(QStringLiteral("1"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->hide();
}

// The first page: the lines beside the two counters grids.
void TFRelatorio::MontarPaginaRelatorio() {
    auto* colunaContadores = new QVBoxLayout;
    colunaContadores->addWidget(Label2);
    colunaContadores->addWidget(m_gradeRelatorio, 1);
    colunaContadores->addWidget(Label3);
    colunaContadores->addWidget(m_gradeResSv, 1);
    PCRelatorio = new QTabWidget(this);
    PCRelatorio->setObjectName(QStringLiteral("PCRelatorio"));
    // Made without a parent because addTab below gives the page to the tab widget. The widgets
    // created with the window as parent move to the page when its layout takes them.
    TSRelatorio = new QWidget;
    TSRelatorio->setObjectName(QStringLiteral("TSRelatorio"));
    auto* meio = new QHBoxLayout(TSRelatorio);
    meio->addWidget(LBRelatorio, 1);
    meio->addLayout(colunaContadores, 1);
    PCRelatorio->addTab(TSRelatorio, QStringLiteral("Relatório"));
}

// The second page: the fairness summary and its difference line.
void TFRelatorio::MontarPaginaResumo() {
    TSResumo = new QWidget;
    TSResumo->setObjectName(QStringLiteral("TSResumo"));
    SGResumo = new StringGrid(QStringLiteral("SGResumo"), 8, 1, this);
    SGResumo->setFixedRows(1);
    SGResumo->setDefaultColWidth(90);
    SGResumo->setColWidth(0, 60);
    SGResumo->setColWidth(1, 180);
    m_gradeResumo = new Grade(SGResumo, TSResumo);
    LDiferenca = NovoRotulo(QStringLiteral("LDiferenca"), QString(), TSResumo);
    GBResumo = new GraficoDeBarras(QStringLiteral("GBResumo"), TSResumo);
    PDiasDoCalendario = new PainelDoCalendario(TSResumo);
    auto* pagina = new QHBoxLayout(TSResumo);
    auto* resumo = new QVBoxLayout;
    resumo->addWidget(m_gradeResumo, 1);
    resumo->addWidget(LDiferenca);
    resumo->addWidget(ComRolagem(GBResumo, TSResumo), 1);
    pagina->addLayout(resumo, 1);
    pagina->addWidget(PDiasDoCalendario, 1);
    PCRelatorio->addTab(TSResumo, QStringLiteral("Resumo"));
}

// The title over the pages, the buttons under them.
void TFRelatorio::MontarJanela() {
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(Button2);
    botoes->addWidget(BSair);
    botoes->addSpacing(24);
    botoes->addWidget(BExportarCsv);
    botoes->addWidget(BSalvarPdf);
    botoes->addStretch();
    botoes->addWidget(Button1);
    QWidget::setTabOrder(BSalvarPdf, Button1); // Tab as the eye goes: the exports, then Manual
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(PCRelatorio, 1);
    layout->addLayout(botoes);
}

void TFRelatorio::LigarEventos() {
    Ligar(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Ligar(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    Ligar(BSair, &QPushButton::clicked, this, [this] { BSairClick(); });
    Ligar(BExportarCsv, &QPushButton::clicked, this, [this] { BExportarCsvClick(); });
    Ligar(BSalvarPdf, &QPushButton::clicked, this, [this] { BSalvarPdfClick(); });
}

// Goes by the current service, not by the one the report was built for. It governs only the
// accumulated counters and their caption; this roster's duties are shown or hidden by the
// MontarRelatorio functions and OcultarContadores.
void TFRelatorio::FormActivate() {
    if (ServicoSequenciado()) {
        m_gradeResSv->hide();
        Label3->hide();
        return;
    }
    m_gradeResSv->show();
    Label3->show();
    // Every counters row, so that a service of more than 50 members shows them all.
    for (int r = 0; r < LinhasDosContadores; ++r)
        for (int c = 0; c <= 4; ++c) SGResSv->setCell(c, r, ::SGResSv().cell(c, r));
}

// Shows the duties grid and its caption again, since an earlier sequenced report may have hidden
// them. SGRelatorio is this window's own grid, while ::SGResSv() is the shared one with the
// accumulated counters.
RelatorioDaEscala TFRelatorio::MontarRelatorioServ(const StringGrid& escalar,
                                                   const StringGrid& falta) {
    m_gradeRelatorio->show();
    Label2->show();
    RelatorioDaEscala relatorio =
        CalcularRelatorio(escalar, &falta, ::SGResSv(), *SGRelatorio, TurnosServAtual);
    MostrarRelatorio(relatorio);
    return relatorio;
}

// A sequenced service has no second grid to give, so nullptr goes in place of falta. Only the
// duties grid is hidden here; its caption is left to OcultarContadores.
RelatorioDaEscala TFRelatorio::MontarRelatorioSeq(const StringGrid& escalar) {
    m_gradeRelatorio->hide();
    RelatorioDaEscala relatorio =
        CalcularRelatorio(escalar, nullptr, ::SGResSv(), *SGRelatorio, TurnosServAtual);
    MostrarRelatorio(relatorio);
    return relatorio;
}

// Takes the service number at this moment, so that the titles and file names made later still
// belong to this report. m_servico must be set before the calendar panel is filled, which uses it
// to build the roster compared with the history.
void TFRelatorio::MostrarRelatorio(const RelatorioDaEscala& relatorio) {
    m_servico = ServAtual;
    m_escala = relatorio.escala;
    MostrarResumo(relatorio.resumo);
    LBRelatorio->definirLinhas(relatorio.linhas);
    PDiasDoCalendario->mostrar(EscalaParaConfirmar(relatorio, m_servico, Relogio::agora()),
                               ListarHistorico());
}

// What is hidden here comes back in two ways: the duties and Label2 with the next
// MontarRelatorioServ, the counters and Label3 with the next FormActivate on a service that is not
// sequenced.
void TFRelatorio::OcultarContadores() {
    m_gradeRelatorio->hide();
    Label2->hide();
    Label3->hide();
    m_gradeResSv->hide();
}

void TFRelatorio::LimparRelatorio() {
    // Starts at column 1 and row 1, so the "Número" heading, written only in the constructor, is
    // kept. SGResSv is not cleared here, because FormActivate fills it again.
    LimparGrade(*SGRelatorio, 1, 1);
    LBRelatorio->clear();
    // With 0, nomeDoServico gives an empty name, in step with the emptied tables.
    m_servico = 0;
    m_escala.clear();
    m_resumo.clear();
    SGResumo->limparTudo();
    LDiferenca->clear();
    GBResumo->definir({});
    PDiasDoCalendario->limpar();
}

// The same summary is taken in two forms: the block kept for the CSV export and the table shown in
// the grid.
void TFRelatorio::MostrarResumo(const ResumoDeJustica& resumo) {
    m_resumo = BlocoDoResumo(resumo);
    const TabelaCsv tabela = TabelaDoResumo(resumo);
    TabelaNaGrade(tabela, *SGResumo);
    // The column count is read after the table is in the grid, so that the last column is this
    // table's own: with 8 columns, column 7 is widened.
    if (resumo.deTurnos) SGResumo->setColWidth(SGResumo->colCount() - 1, 150);
    LDiferenca->setText(TextoDaDiferenca(resumo));
    // One bar per summary line, labelled like "12 - Nome", with the duties of this roster alone
    // and not the accumulated ones.
    QList<QPair<QString, int>> barras;
    for (const LinhaDoResumo& l : resumo.linhas)
        barras.append({l.numero + QStringLiteral(" - ") + l.nome, l.nestaEscala});
    const double media = MediaDasBarras(barras);
    // With no bars, -1 is passed instead of the mean, a value that counts of duties cannot average
    // to.
    GBResumo->definir(barras, barras.isEmpty() ? -1 : media, TextoDaMedia(media));
}

QStringList TFRelatorio::linhas() const {
    return LBRelatorio->linhas();
}

void TFRelatorio::Button1Click() {
    AbrirManual(QStringLiteral("002"));
}

void TFRelatorio::BSairClick() {
    Fechar();
}

// Both bounds are accepted: 10 and -10 pass, 11 and -11 do not. The output parameter is written
// even when the result is false, so callers must test the result before using it.
bool TFRelatorio::EscalaDaImpressao(int& escala) {
    escala = Conversao::StrToInt(Edit1->text());
    if (escala > 10 || escala < -10) {
        Dialogos::atual().mensagem(QStringLiteral("Valor deve ser entre -10 e + 10"));
        return false;
    }
    return true;
}

// The range test covers the 0 left by LimparRelatorio and keeps VetServ from being indexed outside
// 1 to MaxServ.
QString TFRelatorio::nomeDoServico() const {
    return m_servico >= 1 && m_servico <= MaxServ ? VetServ[m_servico].NomeServ : QString();
}

void TFRelatorio::Button2Click() {
    int escala = 1;
    if (!EscalaDaImpressao(escala)) return;
    // The window closes only when ImprimirComDialogo returns true; otherwise it stays open with
    // the report still in it.
    if (ImprimirComDialogo(escala, nomeDoServico(), linhas())) Fechar();
}

void TFRelatorio::BExportarCsvClick() {
    // Exports the tables kept by MostrarRelatorio, not the text of the grids, and needs no print
    // scale.
    ExportarCsv(m_escala, m_resumo, NomeDaEscala(nomeDoServico(), m_escala));
}

void TFRelatorio::BSalvarPdfClick() {
    int escala = 1;
    if (!EscalaDaImpressao(escala)) return;
    // Takes the same scale, service name and lines as the printout, and the same suggested name as
    // the CSV export. Unlike printing, it leaves the window open.
    SalvarPdf(escala, nomeDoServico(), linhas(), NomeDaEscala(nomeDoServico(), m_escala));
}
