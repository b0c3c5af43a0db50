/*
 * Shows the confirmed rosters kept in the history on four tabs: the list with the chosen roster's
 * detail, who was on duty on a day, one member's duties over a period, and the count of duties per
 * member (Justiça). FormActivate fills m_lista with the headings of the history; the handlers
 * search through that list, and a whole roster is read when its row becomes current. The roster
 * shown lives in m_escala with m_temEscala as its flag, and the print, export, publish and reopen
 * buttons of the first tab work from that copy. The member and Justiça tabs likewise keep their
 * last result in m_agenda and m_justica, so that exporting repeats what was shown and not what the
 * fields say now. FormClose empties all of it, so a result does not outlive the closing of the
 * window.
 */
#include "schedule/UHistorico.h"

#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/Relogio.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Confirmacao.h"
#include "rules/Escalacao.h"
#include "schedule/PainelDoCalendario.h"
#include "schedule/SaidasDoRelatorio.h"
#include "schedule/UGEscalar.h"
#include "widgets/Controles.h"
#include "widgets/Dialogos.h"
#include "widgets/GraficoDeBarras.h"
#include "widgets/MarcasDoCalendario.h"
#include "widgets/Navegacao.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Item 0 of both service boxes. The handlers recognise it by its index and not by this text, so it
// has to stay the first item added.
const QString TodosOsServicos = QStringLiteral("Todos os serviços");
const QString FormatoMomento = QStringLiteral("dd/MM/yyyy hh:mm");

// A grid read-only in the window, its first row the heading.
StringGrid* NovaGrade(const QString& nome, const QStringList& titulos, QObject* pai) {
    // At least one column is made even for an empty list of headings.
    auto* grade = new StringGrid(nome, std::max<int>(1, int(titulos.size())), 1, pai);
    grade->setFixedRows(1);
    for (int c = 0; c < titulos.size(); ++c) grade->setCell(c, 0, titulos[c]);
    return grade;
}

// The lock is on the view alone: the user cannot open an editor, while the handlers go on writing
// to the StringGrid beneath it with setCell.
Grade* VisaoSomenteLeitura(StringGrid* grade, QWidget* pai) {
    auto* visao = new Grade(grade, pai);
    visao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return visao;
}

// The rows after the heading, one per entry.
void Listar(StringGrid& grade, const QList<QStringList>& linhas) {
    // The heading is copied out of row 0 before the grid is rewritten, so callers pass the data
    // rows alone and an empty list leaves just the heading. This needs a grid whose heading was
    // written beforehand, as NovaGrade does.
    TabelaCsv tabela{QStringList()};
    for (int c = 0; c < grade.colCount(); ++c) tabela[0] << grade.cell(c, 0);
    tabela << linhas;
    TabelaNaGrade(tabela, grade);
}

// Two digits of n at texto[i].
void DoisDigitos(QString& texto, qsizetype i, int n) {
    // Overwrites and does not insert, so texto must already reach i + 1, and n must be from 0 to
    // 99: 7 gives "07", while 120 would give a character that is not a digit.
    texto[i] = QChar(u'0' + n / 10);
    texto[i + 1] = QChar(u'0' + n % 10);
}

// "dd/MM/yyyy": the list has a date or two for each of thousands of rosters, and the generic
// formatter reads its pattern each time.
QString Data(const QDate& dia) {
    // The quick path below writes exactly four digits of year, so any other year goes to Qt's
    // formatter. So does an invalid date, for which that formatter returns an empty text.
    if (!dia.isValid() || dia.year() < 1000 || dia.year() > 9999)
        return dia.toString(QStringLiteral("dd/MM/yyyy"));
    // Ten slashes, of which the digits overwrite positions 0-1, 3-4 and 6-9, leaving those at 2
    // and 5 as separators. For 17/12/2026 the year is written in two halves, 20 at position 6 and
    // 26 at position 8.
    QString texto(10, u'/');
    DoisDigitos(texto, 0, dia.day());
    DoisDigitos(texto, 3, dia.month());
    DoisDigitos(texto, 6, dia.year() / 100);
    DoisDigitos(texto, 8, dia.year() % 100);
    return texto;
}

// "dd/MM/yyyy hh:mm".
QString Momento(const QDateTime& momento) {
    QString texto = Data(momento.date());
    // A length other than 10 means that Data took its fallback. The fixed positions used below
    // would then fall on the wrong characters, so the whole moment is left to Qt.
    if (!momento.isValid() || texto.size() != 10) return momento.toString(FormatoMomento);
    texto += QStringLiteral(" 00:00");
    // With the date in positions 0 to 9 and " 00:00" after it, the hour begins at 11 and the
    // minutes at 14; the space at 10 and the colon at 13 stay as they are.
    DoisDigitos(texto, 11, momento.time().hour());
    DoisDigitos(texto, 14, momento.time().minute());
    return texto;
}

QString Mes(const QString& chave) { // "2026-12" -> "12/2026"
    return chave.mid(5) + u'/' + chave.left(4);
}

// A name as it is compared when looked for: without case and without accents ("vania" finds
// "Vânia").
QString NomeParaProcurar(const QString& nome) {
    // Form D splits an accented letter into its base letter and a combining mark: "â" becomes "a"
    // plus the circumflex. The marks are then dropped and the case folded. The typed text and the
    // stored name must both pass through here before they are compared.
    QString texto;
    for (const QChar c : nome.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) texto += c;
    return texto.toCaseFolded();
}

// Turn 0 stands for a leave from every turn, and an invalid end date for a leave still open. The
// reason is appended only when there is one, so no colon is left hanging.
QString TextoDoAfastamento(const AfastamentoNoPeriodo& a) {
    const QString fim = a.fim.isValid() ? Data(a.fim) : QStringLiteral("sem data de fim");
    const QString turno =
        a.turno == 0 ? QStringLiteral("todos os turnos") : QStringLiteral("turno %1").arg(a.turno);
    QString texto = QStringLiteral("%1 a %2 (%3)").arg(Data(a.inicio), fim, turno);
    if (!a.motivo.isEmpty()) texto += QStringLiteral(": ") + a.motivo;
    return texto;
}

// The width of a turn's column in the roster shown: "dd/MM" whole.
constexpr int LarguraDoTurno = 24;

// The dates heading the roster's turn columns, without their year.
void DatasSemAno(StringGrid& grade) {
    // Columns 0 and 1 hold the member and not a day. A heading that is not a date stays whole;
    // "17/12/2026" becomes "17/12". The year is lost from the grid, so whatever needs the full
    // date must take it from the record.
    for (int c = 2; c < grade.colCount(); ++c) {
        const QString& data = grade.cellRef(c, 0);
        if (Conversao::EhData(data)) grade.setCell(c, 0, data.left(5));
    }
}

// The widths of a table of the calendar's counts: the measures narrow, their deviations narrower.
void LarguraDaContagem(StringGrid& grade) {
    // From column 2 on the table alternates: even columns are a measure (44 wide) and odd ones its
    // deviation (32). A column added before these would swap the widths.
    grade.setColWidth(0, 46);
    grade.setColWidth(1, 150);
    for (int c = 2; c < grade.colCount(); ++c) grade.setColWidth(c, c % 2 == 0 ? 44 : 32);
}

const QString MensagemSemJustica =
    QStringLiteral("Calcule primeiro a justiça de um período (botão Calcular)");

} // namespace

// The four pages are built before LigarEventos because it connects the controls they create, which
// do not exist until then. Each page is made without a parent, and addTab gives it to the tab
// widget, which then owns it.
TFHistorico::TFHistorico() : Janela(QStringLiteral("TFHistorico")) {
    setWindowTitle(QStringLiteral("Histórico de Escalas"));
    resize(1200, 720); // as the schedule window: a fortnight's roster in view
    PCHistorico = new QTabWidget(this);
    PCHistorico->setObjectName(QStringLiteral("PCHistorico"));
    PCHistorico->addTab(CriarPaginaEscalas(), QStringLiteral("Escalas Confirmadas"));
    PCHistorico->addTab(CriarPaginaQuem(), QStringLiteral("Quem estava de serviço"));
    PCHistorico->addTab(CriarPaginaIntegrante(), QStringLiteral("Escala do Integrante"));
    PCHistorico->addTab(CriarPaginaJustica(), QStringLiteral("Justiça"));
    Button1 = NovoBotao(QStringLiteral("Button1"), QStringLiteral("Manual"), this);
    BSair = NovoBotao(QStringLiteral("BSair"), QStringLiteral("Sair"), this);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(Button1);
    baixo->addStretch();
    baixo->addWidget(BSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCHistorico, 1);
    layout->addLayout(baixo);
    LigarEventos();
}

// The grids made here hold the data and belong to the window; the views over them belong to the
// page. Nothing is read from the history yet: the controls stay empty until FormActivate.
QWidget* TFHistorico::CriarPaginaEscalas() {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TSEscalas"));
    CBServicos = new CaixaLista(QStringLiteral("CBServicos"), pagina);
    CBServicos->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Filled after the layout was made: wide enough for "Todos os serviços" from the start.
    CBServicos->setMinimumWidth(200);
    SGEscalas = NovaGrade(QStringLiteral("SGEscalas"),
                          {QStringLiteral("Serviço"), QStringLiteral("De"), QStringLiteral("Até"),
                           QStringLiteral("Confirmada em"), QStringLiteral("Situação")},
                          this);
    SGEscalas->setColWidth(0, 160);
    SGEscalas->setColWidth(3, 130);
    SGEscalas->setColWidth(4, 270);
    // Three heading rows (date, weekday, turn) and two fixed columns for the member. The real size
    // comes later, from the record that MostrarEscala writes into the grid.
    SGEscala = new StringGrid(QStringLiteral("SGEscala"), 2, 1, this);
    SGEscala->setFixedRows(3);
    SGEscala->setFixedCols(2);
    // A day's column shows "dd/MM" over its weekday and turn (the year is in the list), so
    // that a roster of three weeks or of 22 turns is in view at the window's size.
    SGEscala->setDefaultColWidth(LarguraDoTurno);
    SGEscala->setColWidth(0, 40);
    SGEscala->setColWidth(1, 150);
    LBRelatorio = new ListaDeLinhas(QStringLiteral("LBRelatorio"), pagina);
    // No headings here: they come with the summary block of the roster shown, and MostrarResumo
    // sets the heading row and the widths again each time.
    SGResumo = new StringGrid(QStringLiteral("SGResumo"), 1, 1, this);
    SGResumo->setFixedRows(1);
    SGResumo->setColWidth(1, 150);
    auto* topo = new QHBoxLayout;
    topo->addWidget(NovoRotulo(QStringLiteral("LServico"), QStringLiteral("Serviço:"), pagina));
    topo->addWidget(CBServicos);
    topo->addStretch();
    // Built before the detail and the buttons, so that Tab reaches the list right after the
    // service.
    m_visaoEscalas = VisaoSomenteLeitura(SGEscalas, pagina);
    auto* detalhes = new QTabWidget(pagina);
    detalhes->setObjectName(QStringLiteral("PCEscala"));
    detalhes->addTab(VisaoSomenteLeitura(SGEscala, detalhes), QStringLiteral("Escala"));
    detalhes->addTab(LBRelatorio, QStringLiteral("Relatório"));
    // The summary as the report shows it: the table, the spread under it, the chart.
    auto* resumo = new QWidget(detalhes);
    resumo->setObjectName(QStringLiteral("TSResumo"));
    LDiferenca = NovoRotulo(QStringLiteral("LDiferenca"), QString(), resumo);
    GBResumo = new GraficoDeBarras(QStringLiteral("GBResumo"), resumo);
    PDiasDoCalendario = new PainelDoCalendario(resumo);
    auto* ladoALado = new QHBoxLayout(resumo);
    auto* paginaResumo = new QVBoxLayout;
    paginaResumo->addWidget(VisaoSomenteLeitura(SGResumo, resumo), 1);
    paginaResumo->addWidget(LDiferenca);
    paginaResumo->addWidget(ComRolagem(GBResumo, resumo), 1);
    ladoALado->addLayout(paginaResumo, 1);
    ladoALado->addWidget(PDiasDoCalendario, 1);
    detalhes->addTab(resumo, QStringLiteral("Resumo"));
    LBAlteracoes = new ListaDeLinhas(QStringLiteral("LBAlteracoes"), pagina);
    detalhes->addTab(LBAlteracoes, QStringLiteral("Alterações"));
    // The buttons after the list and the detail in the Tab order, as the eye meets them.
    BImprimir = NovoBotao(QStringLiteral("BImprimir"), QStringLiteral("Imprimir"), pagina);
    BExportarCsv =
        NovoBotao(QStringLiteral("BExportarCsv"), QStringLiteral("Exportar CSV"), pagina);
    BSalvarPdf = NovoBotao(QStringLiteral("BSalvarPdf"), QStringLiteral("Salvar PDF"), pagina);
    BExportarAgenda =
        NovoBotao(QStringLiteral("BExportarAgenda"), QStringLiteral("Exportar Agenda"), pagina);
    BReabrir =
        NovoBotao(QStringLiteral("BReabrir"), QStringLiteral("Reabrir para alterar"), pagina);
    BReabrir->setToolTip(QStringLiteral("A última escala confirmada de um serviço volta à "
                                        "janela de escala, para registrar trocas e substituições"));

    EditMes = new CampoTexto(QStringLiteral("EditMes"), pagina, QStringLiteral("Mês"));
    EditMes->setMaximumWidth(80);
    EditMes->setToolTip(QStringLiteral("O mês do quadro mensal, MM/AAAA"));
    BImprimirQuadro = NovoBotao(QStringLiteral("BImprimirQuadro"),
                                QStringLiteral("Imprimir Quadro Mensal"), pagina);
    BSalvarPdfQuadro = NovoBotao(QStringLiteral("BSalvarPdfQuadro"),
                                 QStringLiteral("PDF do Quadro Mensal"), pagina);

    BPublicar = NovoBotao(QStringLiteral("BPublicar"), QStringLiteral("Publicar"), pagina);
    BPublicar->setToolTip(QStringLiteral("A agenda e a página de cada integrante da escala, "
                                         "numa pasta"));
    CBLembrete = new QCheckBox(QStringLiteral("Lembrete na véspera"), pagina);
    CBLembrete->setObjectName(QStringLiteral("CBLembrete"));

    auto* botoes = new QHBoxLayout;
    for (QPushButton* b :
         {BImprimir, BExportarCsv, BSalvarPdf, BExportarAgenda, BPublicar, BReabrir})
        botoes->addWidget(b);
    // The loop put six buttons in places 0 to 5, so index 5 sets the box between "Publicar" and
    // "Reabrir para alterar", next to the button whose handler reads it. A button added or removed
    // before it in the list above changes this number.
    botoes->insertWidget(5, CBLembrete);
    botoes->addStretch();
    // The month's sheet on a row of its own: beside the roster's buttons the row would be wider
    // than the window with the larger system fonts of some desktops.
    auto* quadro = new QHBoxLayout;
    quadro->addWidget(NovoRotulo(QStringLiteral("LMes"), QStringLiteral("Mês:"), pagina));
    quadro->addWidget(EditMes);
    quadro->addWidget(BImprimirQuadro);
    quadro->addWidget(BSalvarPdfQuadro);
    quadro->addStretch();
    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(topo);
    // The stretches 1 here and 2 on the next line give the roster's detail twice the share of the
    // spare height that the list gets.
    layout->addWidget(m_visaoEscalas, 1);
    layout->addWidget(detalhes, 2);
    layout->addLayout(botoes);
    layout->addLayout(quadro);
    return pagina;
}

// The search is run by BProcurarClick, which reads the day and the check box at that moment.
// Ticking the box does not refresh a result already shown.
QWidget* TFHistorico::CriarPaginaQuem() {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TSQuem"));
    EditDia = new CampoTexto(QStringLiteral("EditDia"), pagina, QStringLiteral("Dia"));
    BProcurar = NovoBotao(QStringLiteral("BProcurar"), QStringLiteral("Procurar"), pagina);
    EnterAciona(*EditDia, *BProcurar, QStringLiteral("Dia"));
    LQuem = NovoRotulo(QStringLiteral("LQuem"), QString(), pagina);
    SGQuem = NovaGrade(QStringLiteral("SGQuem"),
                       {QStringLiteral("Serviço"), QStringLiteral("Turno"),
                        QStringLiteral("Número"), QStringLiteral("Nome")},
                       this);
    SGQuem->setColWidth(0, 160);
    SGQuem->setColWidth(3, 220);
    auto* topo = new QHBoxLayout;
    topo->addWidget(
        NovoRotulo(QStringLiteral("LDia"), QStringLiteral("Quem estava de serviço em"), pagina));
    topo->addWidget(EditDia);
    topo->addWidget(BProcurar);
    CBSubstituidasQuem = new QCheckBox(QStringLiteral("Incluir escalas substituídas"), pagina);
    CBSubstituidasQuem->setObjectName(QStringLiteral("CBSubstituidasQuem"));
    topo->addWidget(CBSubstituidasQuem);
    topo->addStretch();
    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(topo);
    layout->addWidget(LQuem);
    layout->addWidget(VisaoSomenteLeitura(SGQuem, pagina), 1);
    return pagina;
}

// All three fields are tied to the same button, so one handler, BMostrarClick, reads them together
// and fills the grids, the chart, the leave list and the agenda to export.
QWidget* TFHistorico::CriarPaginaIntegrante() {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TSIntegrante"));
    EditIntegrante =
        new CampoTexto(QStringLiteral("EditIntegrante"), pagina, QStringLiteral("Integrante"));
    EditDe = new CampoTexto(QStringLiteral("EditDe"), pagina, QStringLiteral("De"));
    EditAte = new CampoTexto(QStringLiteral("EditAte"), pagina, QStringLiteral("Até"));
    BMostrar = NovoBotao(QStringLiteral("BMostrar"), QStringLiteral("Mostrar"), pagina);
    EnterAciona(*EditIntegrante, *BMostrar, QStringLiteral("Integrante"));
    EnterAciona(*EditDe, *BMostrar, QStringLiteral("De"));
    EnterAciona(*EditAte, *BMostrar, QStringLiteral("Até"));
    LIntegrante = NovoRotulo(QStringLiteral("LIntegrante"), QString(), pagina);
    SGPlantoes = NovaGrade(QStringLiteral("SGPlantoes"),
                           {QStringLiteral("Data"), QStringLiteral("Dia"),
                            QStringLiteral("Serviço"), QStringLiteral("Turno")},
                           this);
    SGPlantoes->setColWidth(0, 90);
    SGPlantoes->setColWidth(2, 160);
    SGTurnos = NovaGrade(QStringLiteral("SGTurnos"),
                         {QStringLiteral("Turno"), QStringLiteral("Serviços")}, this);
    SGMeses = NovaGrade(QStringLiteral("SGMeses"),
                        {QStringLiteral("Mês"), QStringLiteral("Serviços")}, this);
    GBMeses = new GraficoDeBarras(QStringLiteral("GBMeses"), pagina);
    LBAfastamentos = new ListaDeLinhas(QStringLiteral("LBAfastamentos"), pagina);
    BExportarAgendaIntegrante = NovoBotao(QStringLiteral("BExportarAgendaIntegrante"),
                                          QStringLiteral("Exportar Agenda"), pagina);

    auto* campos = new QHBoxLayout;
    campos->addWidget(NovoRotulo(QStringLiteral("LNumeroOuNome"),
                                 QStringLiteral("Integrante (número ou nome):"), pagina));
    campos->addWidget(EditIntegrante, 1);
    campos->addWidget(NovoRotulo(QStringLiteral("LDe"), QStringLiteral("De"), pagina));
    campos->addWidget(EditDe);
    campos->addWidget(NovoRotulo(QStringLiteral("LAte"), QStringLiteral("Até"), pagina));
    campos->addWidget(EditAte);
    campos->addWidget(BMostrar);
    CBSubstituidasIntegrante =
        new QCheckBox(QStringLiteral("Incluir escalas substituídas"), pagina);
    CBSubstituidasIntegrante->setObjectName(QStringLiteral("CBSubstituidasIntegrante"));
    campos->addWidget(CBSubstituidasIntegrante);
    auto* contagens = new QVBoxLayout;
    contagens->addWidget(VisaoSomenteLeitura(SGTurnos, pagina), 1);
    contagens->addWidget(VisaoSomenteLeitura(SGMeses, pagina), 1);
    contagens->addWidget(ComRolagem(GBMeses, pagina), 1);
    contagens->addWidget(NovoRotulo(QStringLiteral("LAfastamentos"),
                                    QStringLiteral("Afastamentos no período:"), pagina));
    contagens->addWidget(LBAfastamentos, 1);
    auto* meio = new QHBoxLayout;
    meio->addWidget(VisaoSomenteLeitura(SGPlantoes, pagina), 3);
    meio->addLayout(contagens, 2);
    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(campos);
    layout->addWidget(LIntegrante);
    layout->addLayout(meio, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BExportarAgendaIntegrante);
    botoes->addStretch();
    layout->addLayout(botoes);
    return pagina;
}

QWidget* TFHistorico::CriarPaginaJustica() {
    TSJustica = new QWidget;
    TSJustica->setObjectName(QStringLiteral("TSJustica"));
    CBServicoJustica = new CaixaLista(QStringLiteral("CBServicoJustica"), TSJustica);
    EditDeJustica =
        new CampoTexto(QStringLiteral("EditDeJustica"), TSJustica, QStringLiteral("De"));
    EditAteJustica =
        new CampoTexto(QStringLiteral("EditAteJustica"), TSJustica, QStringLiteral("Até"));
    BCalcularJustica =
        NovoBotao(QStringLiteral("BCalcularJustica"), QStringLiteral("Calcular"), TSJustica);
    EnterAciona(*EditDeJustica, *BCalcularJustica, QStringLiteral("De"));
    EnterAciona(*EditAteJustica, *BCalcularJustica, QStringLiteral("Até"));
    LJustica = NovoRotulo(QStringLiteral("LJustica"), QString(), TSJustica);
    CBServicoJustica->setMinimumWidth(200);
    for (CampoTexto* campo : {EditDeJustica, EditAteJustica}) campo->setFixedWidth(90);
    // Made without headings because the columns come with the table of each calculation. That is
    // why BCalcularJusticaClick sets the heading row and the widths after filling it, and why
    // Esvaziar clears this grid whole.
    SGJustica = new StringGrid(QStringLiteral("SGJustica"), 1, 1, this);
    SGJustica->setDefaultColWidth(56);
    GBJustica = new GraficoDeBarras(QStringLiteral("GBJustica"), TSJustica);
    BImprimirJustica =
        NovoBotao(QStringLiteral("BImprimirJustica"), QStringLiteral("Imprimir"), TSJustica);
    BSalvarPdfJustica =
        NovoBotao(QStringLiteral("BSalvarPdfJustica"), QStringLiteral("Salvar PDF"), TSJustica);
    BExportarCsvJustica =
        NovoBotao(QStringLiteral("BExportarCsvJustica"), QStringLiteral("Exportar CSV"), TSJustica);

    auto* campos = new QHBoxLayout;
    campos->addWidget(
        NovoRotulo(QStringLiteral("LServicoJustica"), QStringLiteral("Serviço:"), TSJustica));
    campos->addWidget(CBServicoJustica);
    campos->addWidget(NovoRotulo(QStringLiteral("LDeJustica"), QStringLiteral("De"), TSJustica));
    campos->addWidget(EditDeJustica);
    campos->addWidget(NovoRotulo(QStringLiteral("LAteJustica"), QStringLiteral("Até"), TSJustica));
    campos->addWidget(EditAteJustica);
    campos->addWidget(BCalcularJustica);
    campos->addStretch();
    auto* visao = VisaoSomenteLeitura(SGJustica, TSJustica);
    visao->setAccessibleName(QStringLiteral("Justiça: serviços por dia e turno"));
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(visao, 3);
    corpo->addWidget(ComRolagem(GBJustica, TSJustica), 1);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {BImprimirJustica, BSalvarPdfJustica, BExportarCsvJustica})
        botoes->addWidget(b);
    botoes->addStretch();
    auto* layout = new QVBoxLayout(TSJustica);
    layout->addLayout(campos);
    layout->addWidget(LJustica);
    layout->addLayout(corpo, 1);
    layout->addLayout(botoes);
    return TSJustica;
}

// A click on another row of the list arrives twice, as the click and as the change of current row.
// SGEscalasClick returns at once for the row already shown, so the file is read once.
void TFHistorico::LigarEventos() {
    Ligar(CBServicos, &CaixaLista::escolhido, this, [this] { CBServicosSelect(); });
    Ligar(m_visaoEscalas, &Grade::clique, this, [this] { SGEscalasClick(m_visaoEscalas->row()); });
    // The current row is the roster shown, however it became current (the arrows, Home, End,
    // Page Up/Down); Enter and Space open it again when nothing is shown.
    Ligar(m_visaoEscalas->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        const QModelIndex atual = m_visaoEscalas->currentIndex();
        // The current index can be invalid, as when nothing is current, and then there is no row
        // to open.
        if (atual.isValid()) SGEscalasClick(atual.row());
    });
    // Other keys are let go before anything is dispatched. The row is copied into the inner
    // lambda, so what opens is the row that was current when the key was pressed.
    connect(m_visaoEscalas, &Grade::tecla, this, [this](int tecla) {
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter && tecla != Qt::Key_Space) return;
        const QModelIndex atual = m_visaoEscalas->currentIndex();
        if (atual.isValid()) Despachar([this, linha = atual.row()] { SGEscalasClick(linha); });
    });
    Ligar(BImprimir, &QPushButton::clicked, this, [this] { BImprimirClick(); });
    Ligar(BExportarCsv, &QPushButton::clicked, this, [this] { BExportarCsvClick(); });
    Ligar(BSalvarPdf, &QPushButton::clicked, this, [this] { BSalvarPdfClick(); });
    Ligar(BExportarAgenda, &QPushButton::clicked, this, [this] { BExportarAgendaClick(); });
    Ligar(BReabrir, &QPushButton::clicked, this, [this] { BReabrirClick(); });
    Ligar(BPublicar, &QPushButton::clicked, this, [this] { BPublicarClick(); });
    Ligar(BImprimirQuadro, &QPushButton::clicked, this, [this] { BImprimirQuadroClick(); });
    Ligar(BSalvarPdfQuadro, &QPushButton::clicked, this, [this] { BSalvarPdfQuadroClick(); });
    Ligar(BProcurar, &QPushButton::clicked, this, [this] { BProcurarClick(); });
    Ligar(BMostrar, &QPushButton::clicked, this, [this] { BMostrarClick(); });
    Ligar(BExportarAgendaIntegrante, &QPushButton::clicked, this,
          [this] { BExportarAgendaIntegranteClick(); });
    Ligar(BCalcularJustica, &QPushButton::clicked, this, [this] { BCalcularJusticaClick(); });
    Ligar(BImprimirJustica, &QPushButton::clicked, this, [this] { BImprimirJusticaClick(); });
    Ligar(BSalvarPdfJustica, &QPushButton::clicked, this, [this] { BSalvarPdfJusticaClick(); });
    Ligar(BExportarCsvJustica, &QPushButton::clicked, this, [this] { BExportarCsvJusticaClick(); });
    Ligar(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Ligar(BSair, &QPushButton::clicked, this, [this] { BSairClick(); });
}

// The history is listed each time the window opens: a roster confirmed since is in it. A file
// whose heading does not read is named once, and the others are shown.
void TFHistorico::FormActivate() {
    // The list and the roster of before go before the new list is made.
    m_lista = {};
    // Also sets m_temEscala to false and forgets the row shown, so no button can act on a roster
    // of the earlier list while the new one is made.
    MostrarEscala(nullptr);
    m_lista = ListarHistorico();
    QStringList servicos;
    // The names are compared exactly, so a service renamed over the years appears once under each
    // name it had. The Justiça page below goes by slot instead and shows it once.
    for (const EscalaListada& e : m_lista.escalas)
        if (!servicos.contains(e.nomeServico)) servicos << e.nomeServico;
    servicos.sort(Qt::CaseInsensitive);
    {
        // Clearing and refilling moves the current item. With the signals blocked, none of that
        // can start a listing halfway, when m_listadas still holds positions of the old list;
        // ListarEscalas is called once below, when the box is ready.
        const QSignalBlocker bloqueio(CBServicos);
        CBServicos->clear();
        CBServicos->addItem(TodosOsServicos);
        CBServicos->addItems(servicos);
        CBServicos->setCurrentIndex(0);
    }
    ListarEscalas();
    const QDate hoje = Relogio::hoje();
    // Defaults go only into empty fields, and closing the window does not clear the fields, so
    // what the user typed is still there at the next opening. The periods default to the whole
    // current year.
    if (EditDia->text().isEmpty()) EditDia->setText(Conversao::DateToStr(hoje));
    if (EditMes->text().isEmpty()) EditMes->setText(hoje.toString(QStringLiteral("MM/yyyy")));
    if (EditDe->text().isEmpty()) EditDe->setText(Conversao::DateToStr(QDate(hoje.year(), 1, 1)));
    if (EditAte->text().isEmpty())
        EditAte->setText(Conversao::DateToStr(QDate(hoje.year(), 12, 31)));
    // The services of the Justiça page, by slot, named as in their latest roster.
    QMap<int, QString> porSlot;
    // The first entry of a slot wins, and the list runs from the newest roster to the oldest, so
    // the name kept is the latest. With another order of the list an old name would be shown.
    for (const EscalaListada& e : m_lista.escalas)
        if (!porSlot.contains(e.servico)) porSlot.insert(e.servico, e.nomeServico);
    {
        const QSignalBlocker bloqueio(CBServicoJustica);
        CBServicoJustica->clear();
        CBServicoJustica->addItem(TodosOsServicos);
        // Runs parallel to the items of the box: position i holds the slot of item i, with 0 for
        // all services. For slots 2 and 5 it becomes {0, 2, 5}, so item 2 means slot 5. Items and
        // slots must be added together, as in the loop below.
        m_servicosDaJustica = {0};
        for (auto it = porSlot.cbegin(); it != porSlot.cend(); ++it) {
            CBServicoJustica->addItem(it.value());
            m_servicosDaJustica << it.key();
        }
        CBServicoJustica->setCurrentIndex(0);
    }
    if (EditDeJustica->text().isEmpty())
        EditDeJustica->setText(Conversao::DateToStr(QDate(hoje.year(), 1, 1)));
    if (EditAteJustica->text().isEmpty())
        EditAteJustica->setText(Conversao::DateToStr(QDate(hoje.year(), 12, 31)));
    // Left for the end, so that the rosters that could be read are already in the window when the
    // message appears.
    MostrarErros(m_lista.erros);
}

// Closed, the window holds nothing of the history.
void TFHistorico::FormClose() {
    Esvaziar();
}

// The typed fields are left alone. m_listadas is emptied before the grid of the list: should the
// current row change while rows go away, SGEscalasClick finds no entry for it and reads nothing.
void TFHistorico::Esvaziar() {
    m_lista = {};
    m_listadas = {};
    MostrarEscala(nullptr);
    Listar(*SGEscalas, {});
    Listar(*SGQuem, {});
    Listar(*SGPlantoes, {});
    Listar(*SGTurnos, {});
    Listar(*SGMeses, {});
    GBMeses->definir({}, -1, QString());
    LBAfastamentos->definirLinhas({});
    LQuem->clear();
    LIntegrante->clear();
    // The agenda and its name go together, since the export uses both; without this a closed and
    // reopened window could still export the last member shown.
    m_agenda = {};
    m_nomeDaAgenda.clear();
    m_justica = {};
    // An empty period is the sign that nothing has been calculated, and the print and PDF buttons
    // of the page test it. It must be cleared together with m_justica.
    m_periodoDaJustica.clear();
    // Unlike the other grids, this one loses its heading too, since its columns belong to the last
    // result; hence no fixed row is left either.
    SGJustica->limparTudo();
    SGJustica->setFixedRows(0);
    GBJustica->definir({});
    LJustica->clear();
}

// A few named, the rest counted: a thousand files that do not read make one box that fits the
// screen.
void TFHistorico::MostrarErros(const QStringList& erros) {
    constexpr int Nomeados = 10;
    if (erros.isEmpty()) return;
    // With 1003 errors the box has ten lines and then "e mais 993"; with exactly ten there is no
    // line for the rest. An empty list shows no box, so callers pass their list without testing
    // it.
    QString texto = erros.mid(0, Nomeados).join(u'\n');
    if (erros.size() > Nomeados)
        texto += QStringLiteral("\n... e mais %1 arquivo(s) do histórico que não puderam ser lidos")
                     .arg(erros.size() - Nomeados);
    Dialogos::atual().mensagem(texto);
}

void TFHistorico::ListarEscalas() {
    const QString servico = CBServicos->currentIndex() > 0 ? CBServicos->currentText() : QString();
    m_listadas.clear();
    // What is kept is the position in m_lista.escalas, in the order of that list. Grid row r
    // therefore shows m_lista.escalas[m_listadas[r - 1]], row 0 being the heading, and the
    // positions are worthless as soon as m_lista is replaced.
    for (int i = 0; i < m_lista.escalas.size(); ++i)
        if (servico.isEmpty() || m_lista.escalas[i].nomeServico == servico) m_listadas << i;
    // Thousands of rows after thirty years: written into the grid straight away, each period's
    // dates made once for the services that share it.
    Listar(*SGEscalas, {});
    SGEscalas->setRowCount(int(m_listadas.size()) + 1);
    QDate de, ate;
    QString textoDe, textoAte;
    for (int r = 0; r < m_listadas.size(); ++r) {
        const EscalaListada& e = m_lista.escalas[m_listadas[r]];
        // The date is remembered in the same expression that formats it, and the text is reused
        // while the next rows have the same one. If equal dates were not neighbours the text would
        // still be right, just made again. An invalid date equals the initial one and leaves the
        // text empty, which is also what Data gives.
        if (e.de != de) textoDe = Data(de = e.de);
        if (e.ate != ate) textoAte = Data(ate = e.ate);
        SGEscalas->setCell(0, r + 1, e.nomeServico);
        SGEscalas->setCell(1, r + 1, textoDe);
        SGEscalas->setCell(2, r + 1, textoAte);
        SGEscalas->setCell(3, r + 1, Momento(e.confirmadaEm));
        // The record that replaced it is the roster of the same period confirmed at that moment.
        SGEscalas->setCell(4, r + 1,
                           e.substituidaPor.isEmpty()
                               ? QString()
                               : QStringLiteral("substituída pela confirmada em ") +
                                     Momento(e.substituidaEm));
    }
    MostrarEscala(nullptr);
    // The heading is current until the user moves: nothing is read before, and the first
    // arrow down opens the newest roster.
    QItemSelectionModel* selecao = m_visaoEscalas->selectionModel();
    // Without the block, making the heading current would be announced as a change of row and run
    // SGEscalasClick. NoUpdate makes the cell current without selecting it, so no row looks
    // chosen.
    const QSignalBlocker bloqueio(selecao);
    selecao->clearSelection();
    selecao->setCurrentIndex(SGEscalas->index(0, 0), QItemSelectionModel::NoUpdate);
}

// The one place where the roster shown changes: m_temEscala, the detail tabs and the calendar
// panel are set together. Null empties them all. A caller that shows a roster sets m_linhaMostrada
// itself afterwards, since the row is not known here.
void TFHistorico::MostrarEscala(const EscalaConfirmada* escala) {
    if (escala) {
        // SGEscalasClick reads straight into m_escala and passes its address, so in that case
        // there is nothing to copy.
        if (escala != &m_escala) m_escala = *escala;
    } else {
        m_escala = {};
    }
    m_temEscala = escala != nullptr;
    if (!escala) m_linhaMostrada = -1;
    // The order matters: the full dates are written first and cut to "dd/MM" next. The fixed rows
    // follow the content, three for a roster and none for an empty grid.
    TabelaNaGrade(m_escala.escala, *SGEscala);
    DatasSemAno(*SGEscala);
    SGEscala->setFixedRows(escala ? 3 : 0);
    // The row of dates, before it showed them without the year: a holiday's column named.
    const QStringList datas = m_escala.escala.isEmpty() ? QStringList() : m_escala.escala[0];
    // The view is not kept in a member, so it is found by name. The function given returns an
    // invalid date for a column beyond the dates or whose heading is not a date, such as the
    // member's columns, and those name no day.
    MarcarDiasNaGrade(*findChild<Grade*>(QStringLiteral("SGEscala")), [&datas](int c) {
        return c < datas.size() ? QDate::fromString(datas[c], QStringLiteral("dd/MM/yyyy"))
                                : QDate();
    });
    LBRelatorio->definirLinhas(m_escala.relatorio);
    MostrarResumo(m_escala.resumo);
    // Works from m_escala and m_temEscala, so both must be set by now. It may read a second file
    // of the history, the other half of a correction.
    MostrarAlteracoes();
    if (escala) {
        // The sheet of the roster's month is at hand; another month can be typed over it.
        EditMes->setText(m_escala.de.toString(QStringLiteral("MM/yyyy")));
        PDiasDoCalendario->mostrar(m_escala, m_lista);
    } else
        PDiasDoCalendario->limpar();
}

// The summary block of a record: its table in the grid, its spread line (the last row of a
// shift roster's, "; label; value") in the label, each member's duties as a bar.
void TFHistorico::MostrarResumo(const TabelaCsv& bloco) {
    // A copy, because the spread line is taken off below. The record must stay whole: exporting to
    // CSV writes its summary from m_escala.
    TabelaCsv tabela = bloco;
    LDiferenca->clear();
    // The spread line is recognised by its form: three fields with the first one empty. The row
    // ("", "Diferença", "2") would give "Diferença: 2" in the label. The size test keeps a lone
    // heading from being taken for it.
    if (tabela.size() > 1 && tabela.last().size() == 3 && tabela.last()[0].isEmpty()) {
        LDiferenca->setText(tabela.last()[1] + QStringLiteral(": ") + tabela.last()[2]);
        tabela.removeLast();
    }
    TabelaNaGrade(tabela, *SGResumo);
    SGResumo->setFixedRows(tabela.isEmpty() ? 0 : 1);
    SGResumo->setColWidth(1, 180);
    // A label with text means that the block had a spread line, as a shift roster's has, and there
    // the last column is given more room.
    if (!LDiferenca->text().isEmpty()) SGResumo->setColWidth(SGResumo->colCount() - 1, 150);
    QList<QPair<QString, int>> barras;
    // indexOf gives -1 for a heading that is missing, so the larger of the two is the one present:
    // -1 and 2 give column 2. With neither, the result stays -1, the loop below does not run and
    // the chart is empty.
    const qsizetype coluna = tabela.isEmpty()
                                 ? -1
                                 : std::max(tabela[0].indexOf(QStringLiteral("Nesta escala")),
                                            tabela[0].indexOf(QStringLiteral("Dias de serviço")));
    // value() returns an empty text for a field that a short row lacks, so such a member gets a
    // bar of 0 instead of stopping the window.
    for (qsizetype r = 1; coluna >= 0 && r < tabela.size(); ++r)
        barras.append({tabela[r].value(0) + QStringLiteral(" - ") + tabela[r].value(1),
                       tabela[r].value(coluna).toInt()});
    const double media = MediaDasBarras(barras);
    // With no bars, -1 goes in the place of the mean, as when the window is emptied.
    GBResumo->definir(barras, barras.isEmpty() ? -1 : media, TextoDaMedia(media));
}

// Being replaced is tested before being a correction. A roster that corrected one and was itself
// corrected later therefore shows what changed in the roster that replaced it. With no roster
// shown the list stays empty.
void TFHistorico::MostrarAlteracoes() {
    QStringList linhas;
    // The other record of the pair read now, as the roster shown was; one that does not read
    // is said in the list.
    const auto mudancas = [&linhas](const EscalaConfirmada& antiga, const EscalaConfirmada& nova) {
        // The older record always comes first, whichever of the two is on screen; swapped, those
        // who left and those who entered would change places.
        const QList<MudancaDePlantao> lista = MudancasEntre(antiga, nova);
        if (lista.isEmpty()) linhas << QStringLiteral("Nenhum plantão mudou de integrante.");
        for (const MudancaDePlantao& m : lista)
            linhas << QStringLiteral("%1 %2: saiu %3, entrou %4")
                          .arg(Conversao::DateToStr(m.dia), m.turno,
                               m.saiu.isEmpty() ? QStringLiteral("ninguém") : m.saiu,
                               m.entrou.isEmpty() ? QStringLiteral("ninguém") : m.entrou);
    };
    try {
        if (m_temEscala && !m_escala.substituidaPor.isEmpty()) {
            // Read before any line is added, so when the file cannot be read the list holds the
            // error text and no heading with nothing under it.
            const EscalaConfirmada nova = LerEscalaDoHistorico(m_escala.substituidaPor);
            linhas << QStringLiteral("Escala substituída em %1 pela escala corrigida; o que mudou:")
                          .arg(Momento(m_escala.substituidaEm));
            mudancas(m_escala, nova);
        } else if (m_temEscala && !m_escala.substitui.isEmpty()) {
            const EscalaConfirmada antiga = LerEscalaDoHistorico(m_escala.substitui);
            linhas << QStringLiteral("Escala em vigor; corrige a confirmada em %1. O que mudou:")
                          .arg(Momento(antiga.confirmadaEm));
            mudancas(antiga, m_escala);
        } else if (m_temEscala) {
            linhas << QStringLiteral("Escala em vigor, sem alterações depois da confirmação.");
        }
    } catch (const ErroVelmora& erro) {
        linhas << erro.mensagem();
    }
    LBAlteracoes->definirLinhas(linhas);
}

void TFHistorico::BReabrirClick() {
    const EscalaConfirmada* e = escalaEscolhida();
    if (!e) return;
    EscalaReaberta reaberta;
    // A refusal ends here, before the schedule window is touched, so a run pending there is not
    // disturbed by it.
    if (!MostrarResultado(ReabrirEscala(e->arquivo, reaberta))) return;
    auto* escalar = JanelaDoPrograma<TFGEscalar>(QStringLiteral("FGEscalar"));
    if (!escalar) return;
    // Handed over before the window is shown, because the schedule window takes up a reopened
    // roster when it opens. In the other order this opening would not have it.
    escalar->AbrirComEscalaReaberta(reaberta);
    MostrarSeExistir(escalar);
}

void TFHistorico::CBServicosSelect() {
    ListarEscalas();
}

// The roster chosen is read now, whole; the one shown before is let go.
void TFHistorico::SGEscalasClick(int row) {
    const int i = row - 1;
    // The flag is tested along with the row so that a row whose reading failed can be tried again:
    // nothing is shown then, and Enter or a click reads the file once more.
    if (m_temEscala && row == m_linhaMostrada) return; // already shown
    // Emptied before the reading, so a file that fails leaves an empty detail and not the previous
    // roster under another row. The heading (row 0, i = -1) ends at the next test, with nothing
    // shown.
    MostrarEscala(nullptr);
    if (i < 0 || i >= m_listadas.size()) return;
    try {
        // While this runs m_temEscala is still false, so if the reading throws no button takes
        // what is in m_escala for a roster.
        m_escala = LerEscalaDoHistorico(m_lista.escalas[m_listadas[i]].arquivo);
    } catch (const ErroVelmora& erro) {
        MostrarErros({erro.mensagem()});
        return;
    }
    MostrarEscala(&m_escala);
    // Set last, because the emptying above put it back to -1 and MostrarEscala does not fill it in
    // for a roster shown.
    m_linhaMostrada = row;
}

// The check shared by the buttons of the first tab: without a roster the user is told and the
// caller gets null and does nothing. The pointer is to m_escala itself, so its content changes
// with the next row opened and it should not be kept.
const EscalaConfirmada* TFHistorico::escalaEscolhida() {
    if (m_temEscala) return &m_escala;
    Dialogos::atual().mensagem(QStringLiteral("Escolha uma escala na lista"));
    return nullptr;
}

void TFHistorico::BImprimirClick() {
    if (const EscalaConfirmada* e = escalaEscolhida())
        ImprimirComDialogo(1, e->nomeServico, e->relatorio);
}

void TFHistorico::BExportarCsvClick() {
    if (const EscalaConfirmada* e = escalaEscolhida())
        ExportarCsv(e->escala, e->resumo, NomeDaEscala(e->nomeServico, e->escala));
}

void TFHistorico::BSalvarPdfClick() {
    if (const EscalaConfirmada* e = escalaEscolhida())
        SalvarPdf(1, e->nomeServico, e->relatorio, NomeDaEscala(e->nomeServico, e->escala));
}

void TFHistorico::BExportarAgendaClick() {
    const EscalaConfirmada* e = escalaEscolhida();
    if (!e) return;
    const QString nome =
        QStringLiteral("%1 %2 a %3").arg(e->nomeServico, Data(e->de), Data(e->ate));
    // The name carries dates with slashes, as in "01/12/2026 a 15/12/2026", which cannot stand in
    // a file name. The file gets the cleaned text and the title keeps the original.
    ExportarAgenda(PlantoesParaAgenda(*e), SemCaracteresDeArquivo(nome) + QStringLiteral(".ics"),
                   nome);
}

bool TFHistorico::QuadroDoMes(QuadroMensal& quadro) {
    const QString texto = EditMes->text().trimmed();
    // Padding to seven characters accepts a month of one digit: "3/2026" becomes "03/2026" and is
    // parsed as 01/03/2026. An empty field becomes seven zeros, and a longer text is not cut;
    // neither parses, and the user is told the form expected.
    const QDate primeiro = QDate::fromString(QStringLiteral("01/") + texto.rightJustified(7, u'0'),
                                             QStringLiteral("dd/MM/yyyy"));
    if (!primeiro.isValid()) {
        Dialogos::atual().mensagem(QStringLiteral("Informe o mês do quadro como MM/AAAA"));
        return false;
    }
    // The first day already counts as one, hence the minus 1: February 2026 has 28 days, and 27
    // added to the 1st gives the 28th.
    const QDate ultimo = primeiro.addDays(primeiro.daysInMonth() - 1);
    const QString servico = CBServicos->currentIndex() > 0 ? CBServicos->currentText() : QString();
    QList<EscalaConfirmada> escalas;
    QStringList erros;
    LerEscalasDoPeriodo(m_lista, primeiro, ultimo, erros, [&](const EscalaConfirmada& e) {
        if (servico.isEmpty() || e.nomeServico == servico) escalas << e;
    });
    // Files that could not be read are named, but the sheet is still made from the others.
    MostrarErros(erros);
    quadro =
        MontarQuadroMensal(escalas, primeiro.year(), primeiro.month(), CalendarioDoEscritorio());
    // quadro has been overwritten by now even when false is returned, so callers must go by the
    // result and not by the content.
    if (quadro.linhas.isEmpty()) {
        Dialogos::atual().mensagem(
            QStringLiteral("Não há escala confirmada em %1").arg(primeiro.toString("MM/yyyy")));
        return false;
    }
    return true;
}

void TFHistorico::BPublicarClick() {
    if (const EscalaConfirmada* e = escalaEscolhida()) PublicarEscala(*e, CBLembrete->isChecked());
}

void TFHistorico::BImprimirQuadroClick() {
    QuadroMensal quadro;
    if (QuadroDoMes(quadro)) ImprimirQuadroMensal(quadro);
}

void TFHistorico::BSalvarPdfQuadroClick() {
    QuadroMensal quadro;
    if (QuadroDoMes(quadro)) SalvarPdfQuadroMensal(quadro);
}

void TFHistorico::BProcurarClick() {
    const QDate dia = Conversao::DataDoCampo(EditDia->text(), QStringLiteral("Dia"));
    QList<QStringList> linhas;
    QStringList erros;
    // The check box decides whether rosters that were later replaced are searched as well; with it
    // ticked, the same duty may be listed from both the old record and its correction.
    for (const Plantao& p :
         QuemEstavaDeServico(m_lista, dia, erros, CBSubstituidasQuem->isChecked()))
        linhas << QStringList{p.nomeServico, p.turno, p.numero, p.nome};
    Listar(*SGQuem, linhas);
    LQuem->setText(linhas.isEmpty()
                       ? QStringLiteral("Ninguém estava de serviço em %1 nas escalas confirmadas")
                             .arg(Data(dia))
                       : QStringLiteral("Quem estava de serviço em %1:").arg(Data(dia)));
    // Shown after the grid and the label, so the answer drawn from the readable files is already
    // in place.
    MostrarErros(erros);
}

bool TFHistorico::IntegranteDoCampo(const QDate& de, const QDate& ate, QString& numero,
                                    QString& nome) {
    const QString texto = EditIntegrante->text().trimmed();
    if (texto.isEmpty()) {
        Dialogos::atual().mensagem(QStringLiteral("Informe o número ou o nome do integrante"));
        return false;
    }
    bool ehNumero = false;
    // What matters is whether the text converts, not its value. A number is then compared as text
    // with the register's, so "007" does not find member "7". Anything that does not convert,
    // including a number too large for an int, is searched as a name.
    texto.toInt(&ehNumero);
    const QString procurado = NomeParaProcurar(texto);
    const auto achar = [&](const QMap<QString, QString>& conhecidos) {
        QStringList achados;
        // A number must match exactly, while a name matches on any part of it: "vani" finds
        // "Vânia". The keys are returned and not the names, since two members may share a name.
        for (auto it = conhecidos.cbegin(); it != conhecidos.cend(); ++it)
            if (ehNumero ? it.key() == texto : NomeParaProcurar(it.value()).contains(procurado))
                achados << it.key();
        return achados;
    };
    // The register first, by number; only a member it does not know is looked for in the
    // rosters of the period, with the name of his latest one.
    QMap<QString, QString> conhecidos;
    // Entries run from 1, and a number "0" marks one without a member, which must not become
    // findable.
    for (int i = 1; i <= MaxPes; ++i)
        if (VetPes[i].Numero != QLatin1String("0")) conhecidos[VetPes[i].Numero] = VetPes[i].Nome;
    QStringList achados = achar(conhecidos);
    if (achados.isEmpty()) {
        QStringList erros;
        // The map itself is replaced, so the names used below come from the same source in which
        // the number was found. A name found in the register ends the search there: a former
        // member with a similar name, known only to the rosters, has to be asked for by number.
        conhecidos = IntegrantesNoHistorico(m_lista, de, ate, erros);
        MostrarErros(erros);
        achados = achar(conhecidos);
    }
    // Only a single match is accepted. None and several share this exit, and for several the
    // numbers are listed so that the user can type one. The text repeated in the message is cut at
    // 80 characters to keep the box small.
    if (achados.size() != 1) {
        QStringList nomes;
        for (const QString& n : achados) nomes << n + QStringLiteral(" - ") + conhecidos[n];
        Dialogos::atual().mensagem(
            achados.isEmpty()
                ? QStringLiteral("Integrante não encontrado: %1").arg(texto.left(80))
                : QStringLiteral("Mais de um integrante tem esse nome; informe o número:\n%1")
                      .arg(nomes.join(u'\n')));
        return false;
    }
    numero = achados.first();
    nome = conhecidos[numero];
    return true;
}

void TFHistorico::BMostrarClick() {
    const QDate de = Conversao::DataDoCampo(EditDe->text(), QStringLiteral("De"));
    const QDate ate = Conversao::DataDoCampo(EditAte->text(), QStringLiteral("Até"));
    // Equal dates pass, giving a period of one day.
    if (ate < de) {
        Dialogos::atual().mensagem(
            QStringLiteral("A data final deve ser igual ou posterior à inicial"));
        return;
    }
    QString numero, nome;
    if (!IntegranteDoCampo(de, ate, numero, nome)) {
        // The member shown before is not left under a search that found nobody.
        Listar(*SGPlantoes, {});
        Listar(*SGTurnos, {});
        Listar(*SGMeses, {});
        GBMeses->definir({}, -1, QString());
        LBAfastamentos->definirLinhas({});
        LIntegrante->clear();
        // The agenda is cleared along with the view, otherwise the export button would still write
        // the duties of the member shown before.
        m_agenda = {};
        m_nomeDaAgenda.clear();
        return;
    }
    // Kept in a member because the export uses this result. Changing the fields afterwards does
    // not change what is exported until "Mostrar" is pressed again.
    m_agenda = AgendaDe(m_lista, numero, de, ate, CBSubstituidasIntegrante->isChecked());
    m_nomeDaAgenda = numero + QStringLiteral(" - ") + nome;
    LIntegrante->setText(QStringLiteral("%1: %2 serviço(s) de %3 a %4")
                             .arg(m_nomeDaAgenda)
                             .arg(m_agenda.plantoes.size())
                             .arg(Data(de), Data(ate)));
    QList<QStringList> plantoes, turnos, meses;
    for (const Plantao& p : m_agenda.plantoes)
        plantoes << QStringList{Data(p.dia), DiaDaSemana(DiaDaSemanaDe(p.dia)), p.nomeServico,
                                p.turno};
    for (auto it = m_agenda.porTurno.cbegin(); it != m_agenda.porTurno.cend(); ++it)
        turnos << QStringList{it.key(), QString::number(it.value())};
    QList<QPair<QString, int>> barras;
    // The same count feeds the table and the chart in one pass, so the two cannot disagree, and
    // both show the month as "12/2026" and not as the key "2026-12".
    for (auto it = m_agenda.porMes.cbegin(); it != m_agenda.porMes.cend(); ++it) {
        meses << QStringList{Mes(it.key()), QString::number(it.value())};
        barras.append({Mes(it.key()), it.value()});
    }
    GBMeses->definir(barras, barras.isEmpty() ? -1 : MediaDasBarras(barras),
                     TextoDaMedia(MediaDasBarras(barras)));
    Listar(*SGPlantoes, plantoes);
    Listar(*SGTurnos, turnos);
    Listar(*SGMeses, meses);
    // His leave periods as the register holds them and as the rosters of the range kept them.
    QStringList afastamentos, erros = m_agenda.erros;
    // erros starts with what AgendaDe reported, and this search of the same period adds to it. A
    // file that fails in both would be named twice, hence the duplicates removed before the
    // message.
    for (const AfastamentoNoPeriodo& a : AfastamentosNoPeriodo(m_lista, numero, de, ate, erros))
        afastamentos << TextoDoAfastamento(a);
    LBAfastamentos->definirLinhas(afastamentos);
    erros.removeDuplicates();
    MostrarErros(erros);
}

void TFHistorico::BExportarAgendaIntegranteClick() {
    // The cancelled duties go into the file with the valid ones, although the count in the label
    // and the list of duties leave them out.
    ExportarAgenda(m_agenda.plantoes + m_agenda.cancelados,
                   SemCaracteresDeArquivo(m_nomeDaAgenda) + QStringLiteral(".ics"), m_nomeDaAgenda);
}

void TFHistorico::Button1Click() {
    AbrirManual(QStringLiteral("019"));
}

void TFHistorico::BSairClick() {
    Fechar();
}

void TFHistorico::BCalcularJusticaClick() {
    const QDate de = Conversao::DataDoCampo(EditDeJustica->text(), QStringLiteral("De"));
    const QDate ate = Conversao::DataDoCampo(EditAteJustica->text(), QStringLiteral("Até"));
    if (de > ate) {
        Dialogos::atual().mensagem(QStringLiteral("O dia inicial deve ser anterior ao final"));
        return;
    }
    const int i = CBServicoJustica->currentIndex();
    // The position in the box gives the slot through the parallel list. An index outside it, such
    // as -1 with nothing chosen, falls back to 0, all the services.
    const int servico = i >= 0 && i < m_servicosDaJustica.size() ? m_servicosDaJustica[i] : 0;
    QStringList erros;
    m_justica = JusticaNoHistorico(m_lista, servico, de, ate, erros);
    // The service and the dates are frozen as text together with the result, so a later print or
    // file carries the period that was calculated even if the fields have changed since. From here
    // on the page counts as calculated, even when nobody was found.
    m_periodoDaJustica =
        QStringLiteral("%1 %2 a %3").arg(CBServicoJustica->currentText(), Data(de), Data(ate));
    TabelaNaGrade(TabelaDaJustica(m_justica, true), *SGJustica);
    // The heading row and the widths are set after the table is written, because its number of
    // columns is known only then.
    SGJustica->setFixedRows(m_justica.integrantes.isEmpty() ? 0 : 1);
    LarguraDaContagem(*SGJustica);
    MostrarServicosDificeis(*GBJustica, m_justica);
    // maisAcima and maisAbaixo are positions in integrantes, so they may be used only when that
    // list has somebody.
    if (m_justica.integrantes.isEmpty()) {
        LJustica->setText(
            QStringLiteral("Nenhuma escala confirmada de %1").arg(m_periodoDaJustica));
    } else {
        const ContagemDoIntegrante& acima = m_justica.integrantes[m_justica.maisAcima[MedidaTotal]];
        const ContagemDoIntegrante& abaixo =
            m_justica.integrantes[m_justica.maisAbaixo[MedidaTotal]];
        // The first word of the mean's text is dropped because the sentence already says "média",
        // and the plus sign is taken off the spread, which is a distance and has no direction. All
        // ten texts go in by a single arg call, so a "%1" inside a name would not be taken for a
        // place to fill.
        LJustica->setText(
            QStringLiteral("%1 integrantes em %2 dias. Total: média %3, diferença %4; mais acima "
                           "%5 - %6 (%7), mais abaixo %8 - %9 (%10)")
                .arg(Conversao::IntToStr(m_justica.integrantes.size()),
                     Conversao::IntToStr(m_justica.dias),
                     TextoDaMedia(m_justica.media[MedidaTotal]).section(u' ', 1),
                     TextoDoDesvio(m_justica.diferenca[MedidaTotal]).remove(u'+'), acima.numero,
                     acima.nome, TextoDoDesvio(acima.desvios[MedidaTotal]), abaixo.numero,
                     abaixo.nome, TextoDoDesvio(abaixo.desvios[MedidaTotal])));
    }
    MostrarErros(erros);
}

// Serves as document title and as the name suggested for the files, so printed sheet, PDF and CSV
// of one calculation are called the same. It means something only once a period has been
// calculated.
QString TFHistorico::NomeDaJustica() const {
    return QStringLiteral("Justiça ") + m_periodoDaJustica;
}

void TFHistorico::BImprimirJusticaClick() {
    // Tests the period and not the members: a calculation that found no roster can still be
    // printed, while a page never calculated cannot.
    if (m_periodoDaJustica.isEmpty()) {
        Dialogos::atual().mensagem(MensagemSemJustica);
        return;
    }
    ImprimirComDialogo(1, NomeDaJustica(), LinhasDaJustica(m_justica), NomeDaJustica());
}

void TFHistorico::BSalvarPdfJusticaClick() {
    if (m_periodoDaJustica.isEmpty()) {
        Dialogos::atual().mensagem(MensagemSemJustica);
        return;
    }
    // The lines are made again from m_justica and not taken from the grid, so the file follows the
    // stored result.
    SalvarPdf(1, NomeDaJustica(), LinhasDaJustica(m_justica), NomeDaJustica(), NomeDaJustica());
}

void TFHistorico::BExportarCsvJusticaClick() {
    // There is no message here when nothing was calculated: an empty table is passed on, and that
    // case is left to ExportarTabelaCsv.
    ExportarTabelaCsv(NomeDaJustica(),
                      m_periodoDaJustica.isEmpty() ? TabelaCsv() : TabelaDaJustica(m_justica, true),
                      NomeDaJustica());
}
