/*
 * Gives Qt's table, line edit, radio group and combo box a common style of signals for clicks,
 * keys, choices and leaving. Real events emit them, and so do methods such as digitar, clicarItem
 * and escolher, so code can drive a control through the same handlers as a user. Grade is a view
 * over a StringGrid, which supplies the cells and column widths, and it remembers the last
 * position in m_col and m_row.
 */
#include "Controles.h"

#include "Texto1252Validador.h"
#include "UGlobal.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Draws fixed cells in the button colour and the grid's own colours elsewhere.
class DelegadoGrade : public QStyledItemDelegate {
public:
    DelegadoGrade(StringGrid* grade, QObject* pai) : QStyledItemDelegate(pai), m_grade(grade) {}
    QColor fundo, texto;

protected:
    // The base call comes first because it fills the option from the model and would overwrite the
    // colours set here. Colours and fixed counts are read at each paint, so changing them needs
    // only a repaint.
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        const bool fixa =
            indice.row() < m_grade->fixedRows() || indice.column() < m_grade->fixedCols();
        // Fixed cells win over fundo. A default QColor is invalid, so until definirCores is called
        // the other cells keep their usual colours.
        if (fixa) {
            opcao->backgroundBrush = opcao->palette.button();
        } else if (fundo.isValid()) {
            opcao->backgroundBrush = fundo;
        }
        if (texto.isValid()) opcao->palette.setColor(QPalette::Text, texto);
    }

private:
    StringGrid* m_grade;
};

} // namespace

Grade::Grade(StringGrid* grade, QWidget* pai) : QTableView(pai), m_grade(grade) {
    setObjectName(grade->objectName());
    setModel(grade);
    setItemDelegate(new DelegadoGrade(grade, this));
    // The grid's fixed rows and columns are ordinary cells of the model, so Qt's own headers would
    // show a second set.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    // Without a low minimum, Qt would widen the very narrow columns a grid may ask for.
    horizontalHeader()->setMinimumSectionSize(4);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    connect(grade, &StringGrid::largurasMudaram, this, &Grade::aplicarLarguras);
    // A reset can change the number of columns, so the widths are applied again.
    connect(grade, &StringGrid::modelReset, this, &Grade::aplicarLarguras);
    connect(grade, &StringGrid::celulaEditada, this, &Grade::editada);
    // Widths set on the grid before this view existed were announced to nobody, so they are
    // applied here.
    aplicarLarguras();
}

void Grade::aplicarLarguras() {
    for (int c = 0; c < m_grade->colCount(); ++c) setColumnWidth(c, m_grade->colWidth(c));
}

void Grade::definirCores(const QColor& fundo, const QColor& texto) {
    // The cast holds only while the delegate installed by the constructor stays in place.
    auto* delegado = static_cast<DelegadoGrade*>(itemDelegate());
    delegado->fundo = fundo;
    delegado->texto = texto;
    viewport()->update();
}

void Grade::selecionar(int col, int row) {
    // The position is stored even for a cell the model does not have, and clique is emitted for it
    // too.
    m_col = col;
    m_row = row;
    const QModelIndex indice = m_grade->index(row, col);
    if (indice.isValid() && currentIndex() != indice) {
        // With the selection model's signals blocked, currentChanged is not called and nothing is
        // repainted. That is why the position is stored by hand above and the viewport is updated
        // by hand below.
        QSignalBlocker bloqueio(selectionModel());
        setCurrentIndex(indice);
        viewport()->update();
    }
    // Emitted even when the cell was already current, since a second click on it is still a click.
    emit clique(col, row);
}

void Grade::digitar(int col, int row, const QString& texto) {
    selecionar(col, row);
    m_grade->setData(m_grade->index(row, col), texto, Qt::EditRole);
    if (!m_grade->index(row, col).isValid()) { // a cell outside the view: still the grid's cell
        m_grade->setCell(col, row, texto);
        emit editada(col, row, texto);
    }
}

void Grade::pressionar(int tecla) {
    emit this->tecla(tecla);
}

void Grade::duplo(int col, int row) {
    selecionar(col, row);
    emit duploClique(col, row);
}

void Grade::sair() {
    emit saiu();
}

void Grade::currentChanged(const QModelIndex& atual, const QModelIndex& anterior) {
    QTableView::currentChanged(atual, anterior);
    // An invalid index, as after a model reset, leaves the last known position untouched.
    if (atual.isValid()) {
        m_col = atual.column();
        m_row = atual.row();
    }
}

void Grade::mousePressEvent(QMouseEvent* evento) {
    QTableView::mousePressEvent(evento);
    // The base class has already moved the current cell, so selecionar normally finds it in place
    // and only emits clique. A press outside the cells emits nothing.
    const QModelIndex indice = indexAt(evento->position().toPoint());
    if (indice.isValid()) selecionar(indice.column(), indice.row());
}

void Grade::mouseDoubleClickEvent(QMouseEvent* evento) {
    QTableView::mouseDoubleClickEvent(evento);
    // On a cell, the position is the one stored by the first press of the pair.
    emit duploClique(m_col, m_row);
}

void Grade::keyPressEvent(QKeyEvent* evento) {
    // Emitted before the base class acts, so a handler for an arrow key still sees the cell being
    // left.
    emit tecla(evento->key());
    QTableView::keyPressEvent(evento);
}

// Focus going to a cell's editor, which is a descendant of the grid, does not count as leaving
// either.
void Grade::focusOutEvent(QFocusEvent* evento) {
    QTableView::focusOutEvent(evento);
    // Another window taking the focus (a message box) is not leaving the grid.
    if (evento->reason() != Qt::ActiveWindowFocusReason &&
        evento->reason() != Qt::PopupFocusReason && !isAncestorOf(QApplication::focusWidget()))
        emit saiu();
}

CampoTexto::CampoTexto(const QString& nome, QWidget* pai) : QLineEdit(pai) {
    setObjectName(nome);
    // The validator filters what the user types or pastes; setText from code does not pass through
    // it.
    setValidator(new Texto1252Validador(this));
}

void CampoTexto::clicar() {
    emit clicado();
}

void CampoTexto::sair() {
    emit saiu();
}

// Keeps the order of a real visit, so the handlers for entering run before the text changes and
// those for leaving see the new text.
void CampoTexto::digitarTexto(const QString& texto) {
    clicar();
    setText(texto);
    sair();
}

void CampoTexto::mousePressEvent(QMouseEvent* evento) {
    QLineEdit::mousePressEvent(evento);
    emit clicado();
}

void CampoTexto::focusOutEvent(QFocusEvent* evento) {
    QLineEdit::focusOutEvent(evento);
    // Opening the context menu or switching to another window keeps the field in use, so saiu
    // waits.
    if (evento->reason() != Qt::ActiveWindowFocusReason && evento->reason() != Qt::PopupFocusReason)
        emit saiu();
}

GrupoOpcoes::GrupoOpcoes(const QString& nome, const QString& titulo, const QStringList& itens,
                         QWidget* pai)
    : QGroupBox(titulo, pai) {
    setObjectName(nome);
    auto* disposicao = new QVBoxLayout(this);
    for (int i = 0; i < itens.size(); ++i) {
        auto* botao = new QRadioButton(itens[i], this);
        botao->setObjectName(QStringLiteral("%1_%2").arg(nome).arg(i));
        // The button's id is its place in the list; item, botao and setItemVisivel all rely on
        // this.
        m_grupo.addButton(botao, i);
        disposicao->addWidget(botao);
    }
    disposicao->addStretch();
    // idClicked fires for clicks but not for setChecked, so setItemIndex changes the choice
    // silently.
    connect(&m_grupo, &QButtonGroup::idClicked, this, [this](int i) {
        m_indice = i;
        emit clicado(i);
    });
    // The buttons take the focus, not the box, so the whole application's focus changes are
    // watched. Moving between two buttons of the group, or to another window, is not leaving.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* depois) {
        if (antes && isAncestorOf(antes) && depois && !isAncestorOf(depois) &&
            depois->window() == window())
            emit saiu();
    });
}

void GrupoOpcoes::setItemIndex(int indice) {
    m_indice = indice;
    // An exclusive group refuses to uncheck its checked button. With exclusivity off for the
    // moment, an index of -1 leaves none checked.
    m_grupo.setExclusive(false);
    for (QAbstractButton* b : m_grupo.buttons()) b->setChecked(m_grupo.id(b) == indice);
    m_grupo.setExclusive(true);
}

void GrupoOpcoes::clicarItem(int indice) {
    setItemIndex(indice);
    emit clicado(indice);
}

int GrupoOpcoes::quantidade() const {
    return int(m_grupo.buttons().size());
}

QString GrupoOpcoes::item(int indice) const {
    // An index without a button, such as -1, gives an empty text.
    auto* b = m_grupo.button(indice);
    return b ? b->text() : QString();
}

QRadioButton* GrupoOpcoes::botao(int indice) const {
    return qobject_cast<QRadioButton*>(m_grupo.button(indice));
}

void GrupoOpcoes::setItemVisivel(int indice, bool visivel) {
    // Hiding does not renumber: with item 1 hidden, item 2 keeps index 2.
    if (auto* b = m_grupo.button(indice)) b->setVisible(visivel);
}

CaixaLista::CaixaLista(const QString& nome, QWidget* pai) : QComboBox(pai) {
    setObjectName(nome);
    connect(this, &QComboBox::activated, this, &CaixaLista::escolhido);
}

void CaixaLista::showPopup() {
    // Emitted before the list opens, so a handler can still refill it.
    emit aberta();
    QComboBox::showPopup();
}

void CaixaLista::escolher(int indice) {
    emit aberta();
    // aberta comes first because a handler may rebuild the list, which would lose an index set
    // earlier. setCurrentIndex does not emit activated, so escolhido is emitted by hand.
    setCurrentIndex(indice);
    emit escolhido(indice);
}

void PreencherListaServicos(QComboBox& lista) {
    // Without the block, clear and the first addItem would report changes of the current item that
    // nobody chose.
    QSignalBlocker bloqueio(&lista);
    lista.clear();
    // Services count from 1 and list items from 0, so item 0 is service 1; the SemServico entry
    // comes last.
    for (int s = 1; s <= SemServico; ++s) lista.addItem(VetServ[s].NomeServ);
}
