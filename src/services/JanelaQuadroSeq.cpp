/*
 * Builds the sequence board with its edit, save and exit buttons, and keeps two lime bars on
 * either side of its first day column. DefinirEdicao holds the edit state, which decides whether
 * the grid takes typing, which of the two edit buttons is seen and what Enter does. The bars
 * belong to no layout: Enquadrar places them in window coordinates after a show and at each
 * resize. The subclass supplies the saving and puts the row of buttons into its own layout.
 */
#include "services/JanelaQuadroSeq.h"

#include "data/StringGrid.h"
#include "rules/QuadroSeq.h"
#include "widgets/Controles.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace {

QFrame* BarraLima(QWidget* pai, const char* nome) {
    auto* barra = new QFrame(pai);
    barra->setObjectName(QLatin1String(nome));
    barra->setStyleSheet(QStringLiteral("background: lime;"));
    return barra;
}

// Fixes the width to the frame, the columns and, unless its policy is always off, the vertical
// scroll bar. The columns of the board as built here take 230 + 20 * 20 = 630 pixels.
void AjustarLargura(Grade& visao) {
    const StringGrid& g = *visao.grade();
    int largura = 2 * visao.frameWidth();
    for (int c = 0; c < g.colCount(); ++c) largura += visao.columnWidth(c);
    if (visao.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        largura += visao.verticalScrollBar()->sizeHint().width();
    visao.setFixedWidth(largura);
}

} // namespace

JanelaQuadroSeq::JanelaQuadroSeq(const QString& classe, const QString& textoGravar)
    : Janela(classe) {
    Quadro = new StringGrid(QStringLiteral("SGPosNaSeq"), 21, LinhasVisiveisQuadro + 1, this);
    Quadro->setFixedCols(1);
    Quadro->setFixedRows(1);
    ConfigurarGradeQuadro(*Quadro);
    SGPosNaSeq = new Grade(Quadro, this);
    SGPosNaSeq->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always shown, so that the space AjustarLargura adds for it is really taken, however few the
    // rows.
    SGPosNaSeq->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The defaults, until a subclass names another grid to edit or more grids for the bars to
    // cross.
    m_editavel = Quadro;
    m_enquadradas = {SGPosNaSeq};

    // This layout has no parent yet: the buttons are placed only once the subclass adds it to its
    // own layout.
    m_botoes = new QHBoxLayout;
    BEditar = NovoBotao(QStringLiteral("BEditar"), QStringLiteral("Editar Quadro"), this);
    BFimEdicao = NovoBotao(QStringLiteral("BFimEdicao"), QStringLiteral("Fim Edição"), this);
    BGravar = NovoBotao(QStringLiteral("BGravar"), textoGravar, this);
    Button1 = NovoBotao(QStringLiteral("Button1"), QStringLiteral("Sair"), this);
    // The two take turns in one place, of one width, so that "Gravar" never moves.
    const int largura = std::max(BEditar->sizeHint().width(), BFimEdicao->sizeHint().width());
    for (QPushButton* b : {BEditar, BFimEdicao}) b->setFixedWidth(largura);
    BFimEdicao->setToolTip(QStringLiteral("Tecla: Enter no quadro"));
    m_botoes->addWidget(BEditar);
    m_botoes->addWidget(BFimEdicao);
    m_botoes->addWidget(BGravar);
    m_botoes->addStretch();
    m_botoes->addWidget(Button1);

    Panel1 = BarraLima(this, "Panel1");
    Panel2 = BarraLima(this, "Panel2");
    // Needs both edit buttons and m_editavel, so it comes after them; the window starts with
    // typing closed and only "Editar Quadro" showing.
    DefinirEdicao(false);

    Ligar(BEditar, &QPushButton::clicked, this, [this] { BEditarClick(); });
    Ligar(BFimEdicao, &QPushButton::clicked, this, [this] { BFimEdicaoClick(); });
    // BGravarClick is pure virtual here; it is reached on a click, when the subclass is already
    // complete.
    Ligar(BGravar, &QPushButton::clicked, this, [this] { BGravarClick(); });
    Ligar(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    LigarEnterDoQuadro(SGPosNaSeq);
}

// Enter in a board: in edit mode, once the code typed is in its cell, it ends the edit mode;
// outside it, it is the double click on the current cell (the row turns to it), so that a
// member can be placed without the mouse.
void JanelaQuadroSeq::LigarEnterDoQuadro(Grade* grade) {
    connect(grade, &Grade::tecla, this, [this, grade](int tecla) {
        // Key_Return is the main key, Key_Enter the one on the numeric keypad.
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return;
        if (EmEdicao) {
            // Goes through the button so that everything linked to its click runs; while the
            // button is not visible, Enter does nothing.
            if (BFimEdicao->isVisible()) BFimEdicao->click();
        } else {
            grade->duplo(grade->col(), grade->row());
        }
    });
}

// The constructor has already linked Enter for SGPosNaSeq, so it is skipped. Meant to be called
// once per grid: a second call would link the same grid again, and one Enter would then act twice.
void JanelaQuadroSeq::DefinirGradesEnquadradas(const QList<Grade*>& grades) {
    m_enquadradas = grades;
    for (Grade* g : grades)
        if (g != SGPosNaSeq) LigarEnterDoQuadro(g);
}

void JanelaQuadroSeq::ConfigurarGradeQuadro(StringGrid& grade) {
    grade.setDefaultColWidth(LarguraDia);
    grade.setColWidth(0, LarguraNome);
}

// Acts on the grid that m_editavel names at the moment of the call, so a subclass that changes the
// editable grid must call this afterwards for the state to reach it.
void JanelaQuadroSeq::DefinirEdicao(bool emEdicao) {
    EmEdicao = emEdicao;
    if (m_editavel) m_editavel->setEditavel(emEdicao);
    BEditar->setVisible(!emEdicao);
    BFimEdicao->setVisible(emEdicao);
}

void JanelaQuadroSeq::BEditarClick() {
    DefinirEdicao(true);
}

void JanelaQuadroSeq::BFimEdicaoClick() {
    DefinirEdicao(false);
}

void JanelaQuadroSeq::Button1Click() {
    Fechar();
}

// Widths come first, because the bars are measured from the grids. The other framed grids take the
// width of the board, and the bars run from the top of the first grid to the bottom of the last.
void JanelaQuadroSeq::Enquadrar() {
    AjustarLargura(*SGPosNaSeq);
    for (Grade* g : m_enquadradas)
        if (g != SGPosNaSeq) g->setFixedWidth(SGPosNaSeq->width());
    if (m_enquadradas.isEmpty()) return;
    Grade* primeira = m_enquadradas.first();
    Grade* ultima = m_enquadradas.last();
    const int x =
        primeira->viewport()->mapTo(this, QPoint(0, 0)).x() + primeira->columnViewportPosition(1);
    const int topo = primeira->mapTo(this, QPoint(0, 0)).y();
    const int base = ultima->mapTo(this, QPoint(0, ultima->height())).y();
    // Each bar is 3 pixels wide and starts 2 before a column edge: with column 1 at x = 240 and 20
    // wide, they cover 238 to 240 and 258 to 260.
    Panel1->setGeometry(x - 2, topo, 3, base - topo);
    Panel2->setGeometry(x + primeira->columnWidth(1) - 2, topo, 3, base - topo);
    // Grids created after the bars would otherwise be drawn over them.
    Panel1->raise();
    Panel2->raise();
    DiaDeHojeEm(x, topo);
}

void JanelaQuadroSeq::resizeEvent(QResizeEvent* evento) {
    Janela::resizeEvent(evento);
    Enquadrar();
}

void JanelaQuadroSeq::showEvent(QShowEvent* evento) {
    Janela::showEvent(evento);
    // After the layout has placed the grids.
    QTimer::singleShot(0, this, [this] { Enquadrar(); });
}
