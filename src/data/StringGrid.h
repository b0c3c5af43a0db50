#pragma once
// A grid of text cells addressed (col, row) from 0, the working table of every window and
// routine. It has a visible size (colCount x rowCount) with fixed rows and columns, but a cell
// outside that size can still be written and read back, like the grids the program's routines
// were written for (the counters grid is used up to row 201). Reading a cell never written
// gives the empty text.
//
// It is also the Qt model that shows the grid. Writing a cell notifies no view: a handler may
// write thousands of cells, so the window refreshes its grids once, after the handler
// (atualizarVisao).

#include <QAbstractTableModel>
#include <QString>
#include <QVector>
#include <algorithm>
#include <functional>
#include <vector>

class StringGrid : public QAbstractTableModel {
    Q_OBJECT
public:
    StringGrid(const QString& nome, int colunas, int linhas, QObject* pai = nullptr);
    ~StringGrid() override;
    // Every grid alive, in the order they were made: the refresh after each handler goes
    // through them instead of searching the objects of every window.
    static const std::vector<StringGrid*>& Todas();

    QString cell(int col, int row) const {
        if (col < 0 || row < 0 || col >= m_capCols || row >= m_capRows) return QString();
        return m_celulas[qsizetype(row) * m_capCols + col];
    }
    // The same text without a copy, for loops over many cells; valid until the cell changes.
    const QString& cellRef(int col, int row) const {
        static const QString vazia;
        if (col < 0 || row < 0 || col >= m_capCols || row >= m_capRows) return vazia;
        return m_celulas[qsizetype(row) * m_capCols + col];
    }
    void setCell(int col, int row, const QString& texto);
    // Exchanges cells 0..colunas-1 of two rows without copying text.
    void trocarLinhas(int rowA, int rowB, int colunas) {
        if (rowA < 0 || rowB < 0 || colunas <= 0) return;
        if (colunas > m_capCols || rowA >= m_capRows || rowB >= m_capRows)
            garantirCapacidade(colunas, std::max(rowA, rowB) + 1);
        QString* celulas = m_celulas.data();
        QString* a = celulas + qsizetype(rowA) * m_capCols;
        QString* b = celulas + qsizetype(rowB) * m_capCols;
        for (int c = 0; c < colunas; ++c) a[c].swap(b[c]);
        m_celulasMudaram = true;
    }

    int colCount() const { return m_colCount; }
    int rowCount() const { return m_rowCount; }
    void setColCount(int n);
    void setRowCount(int n);
    int fixedCols() const { return m_fixedCols; }
    int fixedRows() const { return m_fixedRows; }
    void setFixedCols(int n) {
        m_fixedCols = n;
        m_largurasMudaram = true;
    }
    void setFixedRows(int n) {
        m_fixedRows = n;
        m_largurasMudaram = true;
    }

    int colWidth(int col) const;
    void setColWidth(int col, int largura);
    int defaultColWidth() const { return m_larguraPadrao; }
    void setDefaultColWidth(int largura);

    bool editavel() const { return m_editavel; }
    void setEditavel(bool sim) { m_editavel = sim; }

    // Empties every cell, also those outside the visible size.
    void limparTudo();
    // The cells and sizes, taken before an operation and put back when it fails (a copy
    // shares the cells until one of them changes).
    struct Conteudo {
        QVector<QString> celulas;
        int capCols = 0, capRows = 0, colCount = 0, rowCount = 0, fixedCols = 0, fixedRows = 0;
    };
    Conteudo conteudo() const;
    void restaurar(const Conteudo& conteudo);
    // Empties the cells from column coluna and row linha on, up to the grid's counts: what
    // setCell with an empty text does to each of them, in one pass.
    void limparDesde(int coluna, int linha);

    // Tells the views that cells, sizes or widths changed (what did not change since the last
    // call is not told again).
    void atualizarVisao();

    // Text a person may type into a cell: every grid's text can reach a data file, so it
    // must be text the files hold (Windows-1252) and without line breaks.
    static bool textoAceitavel(const QString& texto);

    // What a screen reader says for a cell (col, row), a column heading (col, -1) or a row
    // heading (-1, row): the views of the grid give it (the member, the day, the turn and the
    // mark of a roster cell); without it a cell is its text.
    using NomeAcessivel = std::function<QString(int col, int row)>;
    void definirNomeAcessivel(NomeAcessivel nome) { m_nomeAcessivel = std::move(nome); }

    // QAbstractTableModel
    int rowCount(const QModelIndex& pai) const override;
    int columnCount(const QModelIndex& pai) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

signals:
    // A cell changed through the view (typing), not through setCell. Text that is not
    // textoAceitavel is refused there and the cell keeps its text.
    void celulaEditada(int col, int row, const QString& texto);
    void largurasMudaram();

private:
    void garantirCapacidade(int cols, int rows);

    QVector<QString> m_celulas;
    QVector<int> m_larguras;
    int m_capCols = 0, m_capRows = 0;
    int m_colCount = 0, m_rowCount = 0;
    int m_fixedCols = 0, m_fixedRows = 0;
    int m_larguraPadrao = 64;
    bool m_editavel = false;
    // Sizes the view knows, so that atualizarVisao resets the model only when they changed.
    int m_colsVisao = 0, m_linhasVisao = 0;
    bool m_celulasMudaram = true, m_largurasMudaram = true; // since the last atualizarVisao
    NomeAcessivel m_nomeAcessivel;
};
