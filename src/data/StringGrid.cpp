/*
 * A table model for Qt views that keeps its cells in one vector, row after row. The storage has
 * its own size (m_capCols by m_capRows), which may exceed the row and column counts, so cells
 * outside the counts keep their text. Changes made by code just set flags, and the views hear of
 * them when atualizarVisao runs; an edit by the user comes through setData and is signalled at
 * once. Each grid also enters itself in a shared list, from its construction to its destruction.
 */
#include "data/StringGrid.h"

#include "data/ArquivoTexto.h"

#include <algorithm>

namespace {
// Never destroyed: grids owned by objects that outlive the statics still leave it at exit.
std::vector<StringGrid*>& GradesVivas() {
    static auto* grades = new std::vector<StringGrid*>;
    return *grades;
}
} // namespace

const std::vector<StringGrid*>& StringGrid::Todas() {
    return GradesVivas();
}

StringGrid::~StringGrid() {
    std::vector<StringGrid*>& vivas = GradesVivas();
    vivas.erase(std::remove(vivas.begin(), vivas.end(), this), vivas.end());
}

StringGrid::StringGrid(const QString& nome, int colunas, int linhas, QObject* pai)
    : QAbstractTableModel(pai) {
    GradesVivas().push_back(this);
    setObjectName(nome);
    m_colCount = std::max(0, colunas);
    m_rowCount = std::max(0, linhas);
    garantirCapacidade(m_colCount, m_rowCount);
    m_colsVisao = m_colCount;
    m_linhasVisao = m_rowCount;
}

// Makes room for at least cols by rows and never shrinks either side. The row length is part of
// each cell's position, so the texts are moved one by one: growing from 2 to 3 columns takes
// column 1 of row 1 from position 1 * 2 + 1 = 3 to 1 * 3 + 1 = 4.
void StringGrid::garantirCapacidade(int cols, int rows) {
    if (cols <= m_capCols && rows <= m_capRows) return;
    const int novasCols = std::max(cols, m_capCols);
    const int novasLinhas = std::max(rows, m_capRows);
    QVector<QString> novas(qsizetype(novasCols) * novasLinhas);
    for (int r = 0; r < m_capRows; ++r)
        for (int c = 0; c < m_capCols; ++c)
            novas[qsizetype(r) * novasCols + c] =
                std::move(m_celulas[qsizetype(r) * m_capCols + c]);
    m_celulas = std::move(novas);
    m_capCols = novasCols;
    m_capRows = novasLinhas;
}

// Text written outside the storage enlarges it but not the counts, so the views do not show that
// cell until setColCount or setRowCount reaches it. Negative positions are ignored.
void StringGrid::setCell(int col, int row, const QString& texto) {
    if (col < 0 || row < 0) return;
    if (col >= m_capCols || row >= m_capRows) {
        if (texto.isEmpty()) return; // an empty cell outside needs no room
        garantirCapacidade(col + 1, row + 1);
    }
    m_celulas[qsizetype(row) * m_capCols + col] = texto;
    m_celulasMudaram = true;
}

StringGrid::Conteudo StringGrid::conteudo() const {
    return {m_celulas, m_capCols, m_capRows, m_colCount, m_rowCount, m_fixedCols, m_fixedRows};
}

// The cells and the storage size must be replaced together, as a position is worked out from
// m_capCols. Column widths are not part of the copy and stay as they are.
void StringGrid::restaurar(const Conteudo& c) {
    m_celulas = c.celulas;
    m_capCols = c.capCols;
    m_capRows = c.capRows;
    m_colCount = c.colCount;
    m_rowCount = c.rowCount;
    m_fixedCols = c.fixedCols;
    m_fixedRows = c.fixedRows;
    m_celulasMudaram = m_largurasMudaram = true;
}

void StringGrid::setColCount(int n) {
    // Lowering the count does not erase the cells left out: raising it again brings their texts
    // back.
    m_colCount = std::max(0, n);
    m_largurasMudaram = true;
    garantirCapacidade(m_colCount, m_rowCount);
}

void StringGrid::setRowCount(int n) {
    m_rowCount = std::max(0, n);
    garantirCapacidade(m_colCount, m_rowCount);
}

int StringGrid::colWidth(int col) const {
    // A negative entry means that the column has no width of its own and takes the default.
    if (col >= 0 && col < m_larguras.size() && m_larguras[col] >= 0) return m_larguras[col];
    return m_larguraPadrao;
}

void StringGrid::setColWidth(int col, int largura) {
    if (col < 0) return;
    // Setting column 3 on an empty list puts -1 in columns 0 to 2, which go on following the
    // default.
    if (col >= m_larguras.size()) m_larguras.resize(col + 1, -1);
    m_larguras[col] = largura;
    m_largurasMudaram = true;
}

void StringGrid::setDefaultColWidth(int largura) {
    m_larguraPadrao = largura;
    // Widths set for single columns are dropped, so the new default applies to every column.
    m_larguras.clear();
    m_largurasMudaram = true;
}

void StringGrid::limparTudo() {
    // Reaches the whole storage, including cells outside the counts, which limparDesde leaves
    // alone.
    std::fill(m_celulas.begin(), m_celulas.end(), QString());
    m_celulasMudaram = true;
}

void StringGrid::limparDesde(int coluna, int linha) {
    const int primeiraCol = std::max(coluna, 0), primeiraLinha = std::max(linha, 0);
    const int fimCol = std::min(m_colCount, m_capCols), fimLinha = std::min(m_rowCount, m_capRows);
    if (primeiraCol >= fimCol || primeiraLinha >= fimLinha) return;
    // The pointer is taken once so that the shared-data check of QVector is not repeated for each
    // cell.
    QString* celulas = m_celulas.data();
    for (int r = primeiraLinha; r < fimLinha; ++r)
        for (int c = primeiraCol; c < fimCol; ++c) {
            QString& celula = celulas[qsizetype(r) * m_capCols + c];
            if (!celula.isNull()) celula = QString();
        }
    m_celulasMudaram = true;
}

// Tells the views what has changed since the last call. A new size needs a full model reset, which
// makes the views read the cells again; otherwise one dataChanged covers the whole grid.
void StringGrid::atualizarVisao() {
    if (m_colsVisao != m_colCount || m_linhasVisao != m_rowCount) {
        beginResetModel();
        m_colsVisao = m_colCount;
        m_linhasVisao = m_rowCount;
        endResetModel();
    } else if (m_celulasMudaram && m_rowCount > 0 && m_colCount > 0) {
        emit dataChanged(index(0, 0), index(m_rowCount - 1, m_colCount - 1));
    }
    m_celulasMudaram = false;
    // Every view of every window is refreshed after each handler: the widths are applied to
    // the views only when they changed.
    if (m_largurasMudaram) {
        // Cleared before the signal, so a width set by a connected slot is kept for the next call.
        m_largurasMudaram = false;
        emit largurasMudaram();
    }
}

int StringGrid::rowCount(const QModelIndex& pai) const {
    // The views get the size last announced, not m_rowCount: Qt requires a model's size to change
    // between beginResetModel and endResetModel. A valid parent has no rows, since a table has no
    // children.
    return pai.isValid() ? 0 : m_linhasVisao;
}

int StringGrid::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : m_colsVisao;
}

QVariant StringGrid::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid()) return {};
    if (papel == Qt::DisplayRole || papel == Qt::EditRole)
        return cell(indice.column(), indice.row());
    if (papel == Qt::AccessibleTextRole && m_nomeAcessivel)
        return m_nomeAcessivel(indice.column(), indice.row());
    return {};
}

QVariant StringGrid::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    // The naming function gets -1 for the missing coordinate: (3, -1) is the header of column 3
    // and (-1, 3) that of row 3.
    if (papel == Qt::AccessibleTextRole && m_nomeAcessivel)
        return orientacao == Qt::Horizontal ? m_nomeAcessivel(secao, -1)
                                            : m_nomeAcessivel(-1, secao);
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

bool StringGrid::textoAceitavel(const QString& texto) {
    // Applied to what the user types; setCell does not check the text it is given.
    return Texto1252::umaLinha(texto) && Texto1252::representavel(texto);
}

bool StringGrid::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
    if (!indice.isValid() || papel != Qt::EditRole) return false;
    const QString texto = valor.toString();
    if (!textoAceitavel(texto)) return false;
    // The cell is stored before the signals, so a slot of celulaEditada already reads the new
    // text. setCell alone does not emit that signal, so writes by code are not taken for edits.
    setCell(indice.column(), indice.row(), texto);
    emit dataChanged(indice, indice);
    emit celulaEditada(indice.column(), indice.row(), texto);
    return true;
}

Qt::ItemFlags StringGrid::flags(const QModelIndex& indice) const {
    if (!indice.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // With one fixed row and no fixed column, row 0 can be selected but not edited, even in an
    // editable grid.
    const bool fixa = indice.row() < m_fixedRows || indice.column() < m_fixedCols;
    if (m_editavel && !fixa) f |= Qt::ItemIsEditable;
    return f;
}
