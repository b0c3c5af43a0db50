/*
 * Edits the office's holidays on a working copy, m_tabela, and hands them to GravarFeriados only
 * in BGravarClick. FormShow loads that copy, and the handlers that change it end in Alterado,
 * which marks it unsaved and has Mostrar redraw the grid, the state's choice and the year's list
 * from it. Grid row r shows day r - 1 of m_tabela.dias, so clicks and removals find their day by
 * position and the grid has to be redrawn after each change. FormCloseQuery reads the same unsaved
 * mark to decide whether closing needs a question.
 */
#include "schedule/UFeriados.h"

#include "data/Conversao.h"
#include "data/Relogio.h"
#include "rules/Calendario.h"
#include "rules/OperacoesFeriados.h"
#include "widgets/Controles.h"
#include "widgets/Dialogos.h"
#include "widgets/Navegacao.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString SemEstado = QStringLiteral("Nenhum estado");

QString Origem(OrigemDoFeriado origem) {
    switch (origem) {
    case OrigemDoFeriado::Nacional:
        return QStringLiteral("nacional");
    case OrigemDoFeriado::Estadual:
        return QStringLiteral("estadual");
    case OrigemDoFeriado::Escritorio:
        return QStringLiteral("do escritório");
    }
    // Reached only by a value outside the three cases; the text in the year's list then ends
    // without an origin.
    return QString();
}

} // namespace

// The order matters: Montar places the controls and LigarEventos connects them, so CriarControles
// has to set the pointers first.
TFFeriados::TFFeriados() : Janela(QStringLiteral("TFFeriados")) {
    setWindowTitle(QStringLiteral("Feriados e dias do escritório"));
    resize(860, 560);
    CriarControles();
    Montar();
    LigarEventos();
}

void TFFeriados::CriarControles() {
    LEstado =
        NovoRotulo(QStringLiteral("LEstado"), QStringLiteral("Estado cujos feriados valem:"), this);
    CBEstado = new CaixaLista(QStringLiteral("CBEstado"), this);
    // Index 0 is "no state", so unit i of UnidadesDaFederacao stands at index i + 1. Mostrar and
    // CBEstadoSelect both count on this shift.
    CBEstado->addItem(SemEstado);
    for (const UnidadeDaFederacao& uf : UnidadesDaFederacao())
        CBEstado->addItem(uf.sigla + QStringLiteral(" - ") + uf.nome);
    // Tab goes as the eye does: the state, then the "Manual" beside it.
    Button1 = NovoBotao(QStringLiteral("Button1"), QStringLiteral("Manual"), this);
    LDias = NovoRotulo(QStringLiteral("LDias"), QStringLiteral("Dias do escritório:"), this);
    SGFeriados = new StringGrid(QStringLiteral("SGFeriados"), 3, 2, this);
    SGFeriados->setFixedRows(1);
    SGFeriados->setColWidth(0, 80);
    SGFeriados->setColWidth(1, 200);
    SGFeriados->setColWidth(2, 120);
    m_visao = new Grade(SGFeriados, this);
    // The cells are only a picture of m_tabela: text typed into one would not reach the table, so
    // days are changed through the fields below.
    m_visao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LData =
        NovoRotulo(QStringLiteral("LData"), QStringLiteral("Data (dd/mm ou dd/mm/aaaa):"), this);
    EditData = new CampoTexto(QStringLiteral("EditData"), this, QStringLiteral("Data"));
    EditData->setToolTip(QStringLiteral("dd/mm: todo ano; dd/mm/aaaa: só nesse dia"));
    LNome = NovoRotulo(QStringLiteral("LNome"), QStringLiteral("Nome:"), this);
    EditNome = new CampoTexto(QStringLiteral("EditNome"), this, QStringLiteral("Nome"));
    EditNome->setMaxLength(MaxNomeFeriado);
    LTipo = NovoRotulo(QStringLiteral("LTipo"), QStringLiteral("Tipo:"), this);
    CBTipo = new CaixaLista(QStringLiteral("CBTipo"), this);
    // The order is fixed: SGFeriadosClick and BIncluirClick take index 1 as "ponto facultativo"
    // and index 0 as a holiday.
    CBTipo->addItems({TipoFeriadoTexto, TipoPontoFacultativoTexto});
    BIncluir = NovoBotao(QStringLiteral("BIncluir"), QStringLiteral("Incluir"), this);
    BIncluir->setToolTip(
        QStringLiteral("Inclui o dia na lista; um dia já na lista fica com o nome e o tipo dados"));
    BExcluir = NovoBotao(QStringLiteral("BExcluir"), QStringLiteral("Excluir"), this);
    LAno = NovoRotulo(QStringLiteral("LAno"), QString(), this);
    LBAno = new ListaDeLinhas(QStringLiteral("LBAno"), this);
    LBAno->setAccessibleName(QStringLiteral("Feriados e pontos facultativos do ano"));
    LGravado = NovoRotulo(QStringLiteral("LGravado"), QString(), this);
    LGravado->setStyleSheet(QStringLiteral("color: darkgreen; font-weight: bold;"));
    BGravar = NovoBotao(QStringLiteral("BGravar"), QStringLiteral("Gravar"), this);
    BSair = NovoBotao(QStringLiteral("BSair"), QStringLiteral("Sair"), this);
    EnterAciona(*EditNome, *BIncluir, QStringLiteral("Nome"));
}

void TFFeriados::Montar() {
    auto* estado = new QHBoxLayout;
    estado->addWidget(LEstado);
    estado->addWidget(CBEstado);
    estado->addStretch();
    estado->addWidget(Button1);

    auto* campos = new QGridLayout;
    campos->addWidget(LData, 0, 0);
    campos->addWidget(EditData, 0, 1);
    campos->addWidget(LNome, 1, 0);
    campos->addWidget(EditNome, 1, 1);
    campos->addWidget(LTipo, 2, 0);
    campos->addWidget(CBTipo, 2, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BIncluir);
    botoes->addWidget(BExcluir);
    botoes->addStretch();
    campos->addLayout(botoes, 3, 1);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(LDias);
    esquerda->addWidget(m_visao, 1);
    esquerda->addLayout(campos);
    auto* direita = new QVBoxLayout;
    direita->addWidget(LAno);
    direita->addWidget(LBAno, 1);
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(esquerda, 3);
    corpo->addLayout(direita, 2);

    auto* fim = new QHBoxLayout;
    fim->addWidget(LGravado);
    fim->addStretch();
    fim->addWidget(BGravar);
    fim->addWidget(BSair);

    // Built on the window itself, this layout takes over the nested ones, and the controls in them
    // are then sized with the window.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(estado);
    layout->addLayout(corpo, 1);
    layout->addLayout(fim);
}

void TFFeriados::LigarEventos() {
    Ligar(CBEstado, &CaixaLista::escolhido, this, [this] { CBEstadoSelect(); });
    // Connected without Ligar because the handler needs the clicked row; the column is dropped,
    // since a click anywhere in a row picks its day.
    connect(m_visao, &Grade::clique, this,
            [this](int, int row) { Despachar([this, row] { SGFeriadosClick(row); }); });
    Ligar(BIncluir, &QPushButton::clicked, this, [this] { BIncluirClick(); });
    Ligar(BExcluir, &QPushButton::clicked, this, [this] { BExcluirClick(); });
    Ligar(BGravar, &QPushButton::clicked, this, [this] { BGravarClick(); });
    Ligar(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Ligar(BSair, &QPushButton::clicked, this, [this] { BSairClick(); });
}

// Starts again from the office's table, so changes left unsaved at an earlier closing are dropped.
// Mostrar comes last because it draws from m_tabela.
void TFFeriados::FormShow() {
    m_tabela = FeriadosDoEscritorio();
    m_alterada = false;
    LGravado->clear();
    EditData->clear();
    EditNome->clear();
    CBTipo->setCurrentIndex(0);
    Mostrar();
}

bool TFFeriados::FormCloseQuery() {
    // True lets the window close. The question is asked only when something is unsaved, as ||
    // stops at the first true side.
    return !m_alterada ||
           Dialogos::atual().pergunta(QStringLiteral("Os dias alterados não foram gravados.\n"
                                                     "Sair sem gravar?"));
}

void TFFeriados::Mostrar() {
    // Stays 0, "Nenhum estado", when the table's uf is empty or matches no unit.
    int estado = 0;
    const QList<UnidadeDaFederacao>& ufs = UnidadesDaFederacao();
    for (int i = 0; i < ufs.size(); ++i)
        if (ufs[i].sigla == m_tabela.uf) estado = i + 1;
    CBEstado->setCurrentIndex(estado);

    SGFeriados->limparTudo();
    // One header row plus one per day, but at least 2, so the grid keeps a row under its header:
    // no days give max(2, 1) = 2, five days give 6.
    SGFeriados->setRowCount(std::max<int>(2, int(m_tabela.dias.size()) + 1));
    SGFeriados->setCell(0, 0, QStringLiteral("Data"));
    SGFeriados->setCell(1, 0, QStringLiteral("Nome"));
    SGFeriados->setCell(2, 0, QStringLiteral("Tipo"));
    for (int i = 0; i < m_tabela.dias.size(); ++i) {
        const TipoFeriado& f = m_tabela.dias[i];
        SGFeriados->setCell(0, i + 1, DataDoFeriado(f));
        SGFeriados->setCell(1, i + 1, f.nome);
        SGFeriados->setCell(2, i + 1, TextoDoTipo(f));
    }

    const int ano = Relogio::hoje().year();
    LAno->setText(QStringLiteral("Feriados e pontos facultativos de %1:").arg(ano));
    QStringList linhas;
    // The holiday text ends in a space and the other in a comma, so the origin reads on: "(feriado
    // nacional)" or "(ponto facultativo, nacional)". One arg call fills all four places at once,
    // so a "%1" inside a name is left as typed.
    for (const FeriadoDoAno& f : FeriadosDoAno(m_tabela, ano))
        linhas << QStringLiteral("%1 - %2 (%3%4)")
                      .arg(Conversao::DateToStr(f.dia), f.nome,
                           f.pontoFacultativo ? QStringLiteral("ponto facultativo, ")
                                              : QStringLiteral("feriado "),
                           Origem(f.origem));
    LBAno->definirLinhas(linhas);
}

// The "gravados" message goes as soon as the copy differs from what was saved.
void TFFeriados::Alterado() {
    m_alterada = true;
    LGravado->clear();
    Mostrar();
}

void TFFeriados::CBEstadoSelect() {
    const int i = CBEstado->currentIndex();
    const QList<UnidadeDaFederacao>& ufs = UnidadesDaFederacao();
    // Index 0, or -1 with nothing chosen, gives an empty uf; index 3 gives ufs[2].
    const QString uf = i >= 1 && i <= ufs.size() ? ufs[i - 1].sigla : QString();
    // Choosing the state already in force is no change and must not mark the table unsaved.
    if (uf == m_tabela.uf) return;
    m_tabela.uf = uf;
    Alterado();
}

void TFFeriados::SGFeriadosClick(int row) {
    // The header and the blank row of an empty list stand for no day: with no days, row 1 is
    // greater than 0 and nothing is copied.
    if (row < 1 || row > m_tabela.dias.size()) return;
    const TipoFeriado& f = m_tabela.dias[row - 1];
    EditData->setText(DataDoFeriado(f));
    EditNome->setText(f.nome);
    CBTipo->setCurrentIndex(f.pontoFacultativo ? 1 : 0);
}

void TFFeriados::BIncluirClick() {
    TipoFeriado f;
    // Fills the date part of f. On a refusal the fields keep what was typed, so it can be
    // corrected.
    if (!LerDataDoFeriado(EditData->text(), f)) {
        Dialogos::atual().mensagem(
            QStringLiteral("Data inválida: use dd/mm para todo ano ou dd/mm/aaaa para um só dia"));
        return;
    }
    f.nome = EditNome->text().trimmed();
    if (f.nome.isEmpty()) {
        Dialogos::atual().mensagem(QStringLiteral("Informe o nome do dia"));
        return;
    }
    f.pontoFacultativo = CBTipo->currentIndex() == 1;
    const auto mesmo = std::find_if(m_tabela.dias.begin(), m_tabela.dias.end(),
                                    [&f](const TipoFeriado& d) { return MesmaData(d, f); });
    // A day with the same date is overwritten before the limit is looked at, so a full list can
    // still have its names and types changed.
    if (mesmo != m_tabela.dias.end())
        *mesmo = f;
    else if (m_tabela.dias.size() >= MaxFeriadosDoEscritorio) {
        Dialogos::atual().mensagem(
            QStringLiteral("O limite é de %1 dias do escritório").arg(MaxFeriadosDoEscritorio));
        return;
    } else
        m_tabela.dias.append(f);
    // The list is kept in order here, whether the day was replaced or added, since the grid shows
    // it as it stands.
    OrdenarFeriados(m_tabela.dias);
    // The type stays as chosen, ready for a run of days of the same kind.
    EditData->clear();
    EditNome->clear();
    Alterado();
}

void TFFeriados::BExcluirClick() {
    const int row = m_visao->row();
    if (row < 1 || row > m_tabela.dias.size()) {
        Dialogos::atual().mensagem(QStringLiteral("Escolha na lista o dia a excluir"));
        return;
    }
    // A reference into the list, good only until removeAt below; the question has to be built
    // before the removal.
    const TipoFeriado& f = m_tabela.dias[row - 1];
    if (!Dialogos::atual().pergunta(
            QStringLiteral("Excluir da lista o dia %1 - %2?").arg(DataDoFeriado(f), f.nome)))
        return;
    m_tabela.dias.removeAt(row - 1);
    Alterado();
}

void TFFeriados::BGravarClick() {
    // When saving is refused, the copy and its unsaved mark stay, so the user can try again and
    // closing still asks.
    if (!MostrarResultado(GravarFeriados(m_tabela))) return;
    // Read back so that the window goes on from the office's table as it now stands.
    m_tabela = FeriadosDoEscritorio();
    m_alterada = false;
    Mostrar();
    LGravado->setText(QStringLiteral("Feriados gravados"));
}

void TFFeriados::Button1Click() {
    AbrirManual(QStringLiteral("015")); // the maintenance page's section, where it is reached
}

void TFFeriados::BSairClick() {
    Fechar();
}
