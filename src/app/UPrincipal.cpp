/*
 * Builds the main window's four tab pages and turns tab changes and clicks into the opening of
 * other windows, found by name, or of the manual at a section. The constructor creates the pages,
 * adds them as tabs and connects the signals last, since each stage uses pointers set by the one
 * before. FormCreate runs the start-up in a fixed order: finish an interrupted save, create an
 * empty data set where there is none, load. Option items and tabs are matched to their actions by
 * position, with -1 for no item selected, so captions, name tables and index tests must keep the
 * same order.
 */
#include "app/UPrincipal.h"

#include "app/Argumentos.h"
#include "app/Janelas.h"
#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/GravacaoConjunta.h"
#include "data/UGlobal.h"
#include "rules/OperacaoDePessoal.h"
#include "widgets/Controles.h"
#include "widgets/Dialogos.h"
#include "widgets/Navegacao.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A page of the main window with its "Manual" button in the upper right corner, above what the
// page holds (added to layout).
struct PaginaComManual {
    // Plain pointers, not owners: the button and the layout belong to pagina, which itself has no
    // parent until MontarPaginas adds it to the tabs.
    QWidget* pagina;
    QPushButton* manual;
    QVBoxLayout* layout;
};
PaginaComManual CriarPaginaComManual(const QString& nome, const QString& nomeManual) {
    auto* pagina = new QWidget;
    pagina->setObjectName(nome);
    auto* manual = NovoBotao(nomeManual, QStringLiteral("Manual"), pagina);
    auto* vertical = new QVBoxLayout(pagina);
    auto* topo = new QHBoxLayout;
    // The stretch goes in before the button, so it takes the free width of the row and pushes the
    // button to the right edge.
    topo->addStretch();
    topo->addWidget(manual);
    vertical->addLayout(topo);
    return {pagina, manual, vertical};
}

// A page of numbered options under their title, below the page's "Manual" button.
struct PaginaDeOpcoes {
    QWidget* pagina;
    QPushButton* manual;
    GrupoOpcoes* opcoes;
};
// The stretch added after the group takes the spare height and keeps the options at the top. The
// page's layout then holds the button row at index 0, the group at 1 and the stretch at 2;
// CriarPaginaManutencao inserts one more button between the last two.
PaginaDeOpcoes CriarPaginaDeOpcoes(const QString& nome, const QString& nomeManual,
                                   const QString& nomeOpcoes, const QString& titulo,
                                   const QStringList& opcoes) {
    const PaginaComManual p = CriarPaginaComManual(nome, nomeManual);
    auto* grupo = new GrupoOpcoes(nomeOpcoes, titulo, opcoes, p.pagina);
    p.layout->addWidget(grupo);
    p.layout->addStretch();
    return {p.pagina, p.manual, grupo};
}

} // namespace

// The lines are broken by hand because Memo1 does not wrap: note 1 is spread over four entries and
// note 2 over two. A longer entry makes the memo scroll sideways instead of flowing onto the next
// line, and the leading spaces are what centres the heading.
QStringList TextoMemoInicio() {
    const QString brancos(60, u' ');
    return {
        QString(),
        QString(),
        QString(),
        brancos,
        QString(59, u' ') + QStringLiteral("Observações importantes:"),
        QStringLiteral(" "),
        QStringLiteral("  1. na elaroração deste programa, não foram consideradas as  'Leis "
                       "Trabalhistas'. Apenas  procurou-se "),
        QStringLiteral("automatizar os trabalhos repetitivos de escalação. Se, na construção das "
                       "escalas o responsável  não "),
        QStringLiteral("seguir as normas  legais,  o programa  apenas  confeccionará rápida   e "
                       "automaticamente uma escala "),
        QStringLiteral("que estará \"errada\";"),
        QString(),
        QStringLiteral("  2. para ter acesso ao Manual do Sistema on-line, basta clicar no botão "
                       "[ Manual ] que normalmente"),
        QStringLiteral("se encontra na parte superior direita da tela que atualmente estiver no "
                       "vídeo de seu computador."),
        QString(),
        QString(),
        brancos,
    };
}

TFPrincipal::TFPrincipal() : Janela(QStringLiteral("TFPrincipal")) {
    setWindowTitle(QStringLiteral("Sistema Velmora"));
    setWindowModality(Qt::NonModal);
    resize(774, 549);
    auto* layout = new QVBoxLayout(this);
    PgCtrl = new QTabWidget(this);
    PgCtrl->setObjectName(QStringLiteral("PgCtrl"));
    layout->addWidget(PgCtrl);

    // The four page builders set the page, button and option group pointers that MontarPaginas and
    // LigarEventos read, so both have to come after them. With the signals connected last, the tab
    // change caused by adding the first page does not reach PaginaMudou.
    CriarPaginaInicio();
    CriarPaginaEscalar();
    CriarPaginaConsultar();
    CriarPaginaManutencao();
    MontarPaginas();
    LigarEventos();
}

// The first page: the version and the welcome notes, with the manual's button.
void TFPrincipal::CriarPaginaInicio() {
    const PaginaComManual p =
        CriarPaginaComManual(QStringLiteral("TSInicio"), QStringLiteral("Button2"));
    TSInicio = p.pagina;
    Button2 = p.manual;
    QVBoxLayout* inicio = p.layout;
    Label1 = new QLabel(QStringLiteral("Versão Beta 4/2013"), TSInicio);
    Label1->setObjectName(QStringLiteral("Label1"));
    // URW's chancery face where the system has it; elsewhere DejaVu Sans, which a Debian
    // system falls back to for it and the program ships on Windows.
    QFont fonte;
    fonte.setFamilies({QStringLiteral("URW Chancery L"), QStringLiteral("DejaVu Sans")});
    fonte.setPointSize(28);
    fonte.setItalic(true);
    fonte.setStyleHint(QFont::Cursive);
    Label1->setFont(fonte);
    Label1->setStyleSheet(QStringLiteral("color: blue;"));
    Label1->setAlignment(Qt::AlignCenter);
    inicio->addWidget(Label1);
    LVersaoEPasta = new QLabel(TSInicio);
    LVersaoEPasta->setObjectName(QStringLiteral("LVersaoEPasta"));
    LVersaoEPasta->setAlignment(Qt::AlignCenter);
    LVersaoEPasta->setWordWrap(true);
    LVersaoEPasta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Needs the label created just above. FormCreate calls this again, so the text then follows
    // the working folder of that later moment.
    MostrarVersaoEPasta();
    inicio->addWidget(LVersaoEPasta);
    Memo1 = new QPlainTextEdit(TSInicio);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // Keeps the line breaks and the spacing of TextoMemoInicio as they are written, whatever the
    // width of the window.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setStyleSheet(QStringLiteral("color: teal;"));
    Memo1->setPlainText(TextoMemoInicio().join(u'\n'));
    inicio->addWidget(Memo1);
}

// The page of the schedule window.
void TFPrincipal::CriarPaginaEscalar() {
    // Built by hand, without the helpers used for the other pages, because this page has no
    // "Manual" button and no options.
    TSEscalar = new QWidget;
    TSEscalar->setObjectName(QStringLiteral("TSEscalar"));
    // Once the schedule window has closed, the page says how to open it again, and does it.
    auto* escalar = new QVBoxLayout(TSEscalar);
    LEscalar = NovoRotulo(QStringLiteral("LEscalar"),
                          QStringLiteral("A Grade de Escalação abre quando esta página é "
                                         "escolhida. Para abri-la de novo:"),
                          TSEscalar);
    BAbrirEscala = NovoBotao(QStringLiteral("BAbrirEscala"),
                             QStringLiteral("Abrir a Grade de Escalação"), TSEscalar);
    // This stretch and the one after the button share the spare height, which keeps the label and
    // the button in the middle of the page.
    escalar->addStretch();
    escalar->addWidget(LEscalar, 0, Qt::AlignHCenter);
    escalar->addWidget(BAbrirEscala, 0, Qt::AlignHCenter);
    escalar->addStretch();
}

// The page of the consultations.
void TFPrincipal::CriarPaginaConsultar() {
    const PaginaDeOpcoes p = CriarPaginaDeOpcoes(
        QStringLiteral("TSConsultar"), QStringLiteral("Button1"), QStringLiteral("RGConsultar"),
        QStringLiteral("Consultas:"),
        {QStringLiteral("1. Integrantes que não estão na Grade Sequencial"),
         QStringLiteral("2. Cadastro de Pessoal"), QStringLiteral("3. Histórico de Escalas")});
    TSConsultar = p.pagina;
    Button1 = p.manual;
    RGConsultar = p.opcoes;
}

// The page of the maintenance options.
void TFPrincipal::CriarPaginaManutencao() {
    const PaginaDeOpcoes p = CriarPaginaDeOpcoes(
        QStringLiteral("TSManutencao"), QStringLiteral("Button3"), QStringLiteral("RGOpcoes"),
        QStringLiteral("Opções:"),
        {QStringLiteral("1. Cadastrar (criar) um novo Serviço;"),
         QStringLiteral("2. Alterar ou Excluir Serviço existente;"),
         QStringLiteral("3. Cadastro de  Pessoal:   Iinclur, Alterar e Excluir;"),
         QStringLiteral("4. Alterar a sequência em que cada integrante tira determinado Serviço;"),
         QStringLiteral("5. Transferir um integrante de um serviço para outro;"),
         QStringLiteral("6. Editar quantidades VIRTUAIS de Serviço; "),
         QStringLiteral("7. Cópia de Segurança"),
         QStringLiteral("8. Limpar todos os arquivos (cuidado).")});
    TSManutencao = p.pagina;
    Button3 = p.manual;
    RGOpcoes = p.opcoes;
    RGOpcoes->setStyleSheet(QStringLiteral("QGroupBox { background: white; }"));
    // The office's calendar: its state and its own days, which the roster shows and counts.
    BFeriados = NovoBotao(QStringLiteral("BFeriados"), QStringLiteral("Feriados do escritório..."),
                          TSManutencao);
    // The page was built with the group at index 1 and the stretch at 2, so the button goes in at
    // 1 + 1 = 2, directly under the options, and the stretch moves to 3. Appending it instead
    // would put it below the stretch, at the bottom of the page. The cast is needed because
    // layout() returns the base type, which has no insertWidget.
    if (auto* layout = qobject_cast<QBoxLayout*>(TSManutencao->layout()))
        layout->insertWidget(layout->indexOf(RGOpcoes) + 1, BFeriados, 0, Qt::AlignLeft);
}

void TFPrincipal::MontarPaginas() {
    // The order of these calls gives the tabs their indexes, 0 to 3, which PaginaMudou tests as
    // plain numbers.
    PgCtrl->addTab(TSInicio, QStringLiteral("Início"));
    PgCtrl->addTab(TSEscalar, QStringLiteral("Escalar"));
    PgCtrl->addTab(TSConsultar, QStringLiteral("Consultar"));
    PgCtrl->addTab(TSManutencao, QStringLiteral("Manutenção"));
}

void TFPrincipal::LigarEventos() {
    connect(PgCtrl, &QTabWidget::currentChanged, this,
            [this](int i) { Despachar([&] { PaginaMudou(i); }); });
    Ligar(RGConsultar, &GrupoOpcoes::clicado, this, [this] { RGConsultarClick(); });
    Ligar(RGOpcoes, &GrupoOpcoes::clicado, this, [this] { RGOpcoesClick(); });
    Ligar(RGOpcoes, &GrupoOpcoes::saiu, this, [this] { RGOpcoesExit(); });
    Ligar(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The button calls the same method as the tab change. Clicking the tab that is already current
    // changes no page and so sends no signal, which is why the page needs a button to open the
    // window again.
    Ligar(BAbrirEscala, &QPushButton::clicked, this, [this] { TSEscalarShow(); });
    Ligar(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    Ligar(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    Ligar(BFeriados, &QPushButton::clicked, this, [this] { BFeriadosClick(); });
}

// The indexes are those given by MontarPaginas: 1 is Escalar, 2 Consultar and 3 Manutenção. The
// start page, 0, has nothing to do, and neither has -1, which a tab widget reports when no page is
// current.
void TFPrincipal::PaginaMudou(int indice) {
    switch (indice) {
    case 1:
        TSEscalarShow();
        break;
    case 2:
        TSConsultarShow();
        break;
    case 3:
        TSManutencaoShow();
        break;
    default:
        break;
    }
}

// Both placeholders are filled by a single arg call, so a percent sign in the version text is not
// taken for the folder's placeholder. The demonstration mark is looked for in pasta, not in the
// working folder, and adds a second line to the text.
QString TextoDaVersaoEPasta(const QString& pasta) {
    QString texto = QStringLiteral("Velmora %1 — pasta de dados: %2")
                        .arg(VersaoDoPrograma(), QDir::toNativeSeparators(pasta));
    if (QFile::exists(QDir(pasta).filePath(ArquivoDeDemonstracao)))
        texto += QStringLiteral("\nDADOS DE DEMONSTRAÇÃO: um exemplo para conhecer o programa; "
                                "para os seus dados, abra uma pasta nova");
    return texto;
}

void TFPrincipal::MostrarVersaoEPasta() {
    const QString texto = TextoDaVersaoEPasta(QDir::currentPath());
    LVersaoEPasta->setText(texto);
    // The line break tells whether the demonstration mark is there: one line keeps the normal
    // colour, two lines turn dark red. Another line break added to TextoDaVersaoEPasta would
    // colour the label for ordinary data too.
    LVersaoEPasta->setStyleSheet(texto.contains(u'\n') ? QStringLiteral("color: darkred;")
                                                       : QString());
}

void TFPrincipal::FormCreate() {
    MostrarVersaoEPasta();
    DataBase = Conversao::StrToDate(QStringLiteral("01/01/11"));
    // An operation cut short by a kill or a power loss is finished before anything is read,
    // by the folder's writer only: the temporary files and the journal of a copy that only
    // consults may be those of the writer's save in progress.
    if (!SomenteConsulta()) ConcluirGravacaoPendente();
    // A folder without any data file is a first start: create the empty data set there.
    bool algumArquivo = false;
    // One existing file is enough to count the folder as in use. A folder with some files missing
    // is therefore loaded as it is, and not replaced by an empty set.
    for (const QString& nome : ArquivosDeDados())
        algumArquivo = algumArquivo || QFile::exists(nome);
    // The same call empties the data for option 8 of the maintenance page, so it must run here
    // just when no data file was found. A copy that only consults creates nothing and goes
    // straight on to the load.
    if (!algumArquivo && !SomenteConsulta()) {
        LimparTodosArquivos();
        Dialogos::atual().mensagem(
            QStringLiteral("Nenhum arquivo de dados foi encontrado. Um conjunto de arquivos "
                           "vazios foi criado em %1")
                .arg(QDir::toNativeSeparators(QDir::currentPath())));
    }
    CarregarDados();
}

void TFPrincipal::CarregarDados() {
    {
        // Going back to the first page here is not a choice of the user, so the tab signal is held
        // back. The inner braces end the blocking before the data is loaded.
        QSignalBlocker bloqueio(PgCtrl);
        PgCtrl->setCurrentWidget(TSInicio);
    }
    CarregarDadosIniciais();
}

void TFPrincipal::FormClose() {
    GravarAoFechar();
}

// Reached both from the tab change and from BAbrirEscala. The window is looked up by name at each
// call, so this class keeps no pointer to it.
void TFPrincipal::TSEscalarShow() {
    MostrarSeExistir(janelas().porNome(QStringLiteral("FGEscalar")));
}

void TFPrincipal::TSConsultarShow() {
    RGOpcoes->setItemIndex(-1);
}

void TFPrincipal::TSManutencaoShow() {
    RGOpcoes->setItemIndex(-1);
}

namespace {
// The window each item opens, by item index; an empty name is an item with its own action.
const char* const kJanelasDasConsultas[] = {"FForaGrdSeq", "FCadPesCol", "FHistorico"};
// The positions follow the captions in CriarPaginaManutencao, numbered from 1 there and from 0
// here: "7. Cópia de Segurança" is index 6, FTransDados. The empty names at 4 and 7 are the
// transfer and the clearing of the files, which RGOpcoesClick handles before it uses this table.
const char* const kJanelasDasOpcoes[] = {
    "FCadServ", "FDadosServ",     "FCadPesInd",  "FPosNaSeqCol",
    "",         "FQuantVirtuais", "FTransDados", ""};

// N is taken from the array itself, so the bound follows the table when items are added. With the
// three consultation windows, index 2 opens FHistorico, while 3 is out of range and -1, no
// selection, is refused as well. The last test reads the first character of the name, which is the
// terminator for an empty one.
template <std::size_t N> void AbrirJanelaDoItem(const char* const (&nomes)[N], int indice) {
    if (indice >= 0 && indice < int(N) && *nomes[indice])
        MostrarSeExistir(janelas().porNome(QLatin1String(nomes[indice])));
}
} // namespace

void TFPrincipal::RGConsultarClick() {
    AbrirJanelaDoItem(kJanelasDasConsultas, RGConsultar->itemIndex());
    // Cleared after the call, which still needs the index to choose the window.
    RGConsultar->setItemIndex(-1);
}

void TFPrincipal::RGOpcoesClick() {
    // Any click first ends a transfer begun earlier. Items 3 and 5 open the same window,
    // FCadPesInd, and it shows the transfer controls according to the operation; without this
    // line, item 3 could open it as a transfer. Item 5 starts the operation again in
    // AbrirTransferencia.
    OperacaoEmCurso.SairDaTransferencia();
    // Read once into a local, because RGOpcoesExit sets the selection back to -1 when the group is
    // left.
    const int indice = RGOpcoes->itemIndex();
    if (indice == 4) {
        AbrirTransferencia();
    } else if (indice == 7) {
        // Permission is checked before the question, so the user is not asked to confirm something
        // that would then be refused. This return also leaves the option selected.
        if (!MostrarResultado(PodeGravar(ArquivosDeDados()))) return;
        if (!Dialogos::atual().pergunta(QStringLiteral("Todos os arquivos serão apagados \n"
                                                       "Deseja Prosseguir?")))
            return; // the option stays selected after No
        LimparTodosArquivos();
    } else {
        AbrirJanelaDoItem(kJanelasDasOpcoes, indice);
    }
    RGOpcoes->setItemIndex(-1);
}

void TFPrincipal::AbrirTransferencia() {
    // Must come before the window is shown, since the window looks at the operation to decide
    // which controls to display.
    OperacaoEmCurso.IniciarTransferencia();
    // The personnel window shows the controls of a transfer by itself, from the operation.
    if (Janela* pessoal = janelas().porNome(QStringLiteral("FCadPesInd"))) pessoal->MostrarModal();
}

// Also clears the option that RGOpcoesClick leaves selected when the clearing of the files is
// refused or answered with No.
void TFPrincipal::RGOpcoesExit() {
    RGOpcoes->setItemIndex(-1);
}

// The text is the code of the manual section for the page the button is on: consultations here,
// the start page in Button2Click and maintenance in Button3Click.
void TFPrincipal::Button1Click() {
    AbrirManual(QStringLiteral("014"));
}

void TFPrincipal::BFeriadosClick() {
    MostrarSeExistir(janelas().porNome(QStringLiteral("FFeriados")));
}

void TFPrincipal::Button2Click() {
    AbrirManual(QStringLiteral("001"));
}

void TFPrincipal::Button3Click() {
    AbrirManual(QStringLiteral("015"));
}
