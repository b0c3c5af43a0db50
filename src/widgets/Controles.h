#pragma once
// The controls the windows are made of, as thin Qt widgets with the events the program's
// handlers listen to. Each action a person can take has a method (selecionar, digitar,
// pressionar, escolher...) that runs the same code as the mouse or keyboard would, so tests
// and scripts drive the windows exactly as a person does.

#include "data/StringGrid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStringList>
#include <QTableView>

class QRadioButton;

// A view of a StringGrid. Its objectName is the grid's name. Fixed rows and columns are drawn
// in the button colour and stay in view while the body scrolls: they are shown again by small
// views laid over the edges of this one (Qt's frozen-column technique). Column widths are the
// grid's widths plus the grid line, and text is clipped at the cell, not elided.
class Grade : public QTableView {
    Q_OBJECT
public:
    Grade(StringGrid* grade, QWidget* pai);
    StringGrid* grade() const { return m_grade; }

    int col() const { return m_col; }
    int row() const { return m_row; }
    // Makes the cell current, as a click on it does (emits clique).
    void selecionar(int col, int row);
    // Makes the cell current and types the text into it (emits clique, then editada).
    void digitar(int col, int row, const QString& texto);
    // A key pressed while the grid has the focus (emits tecla).
    void pressionar(int tecla);
    // A double click on a cell (makes it current, then emits duploClique).
    void duplo(int col, int row);
    // The focus leaves the grid (emits saiu).
    void sair();

    void definirCores(const QColor& fundo, const QColor& texto);

    void scrollTo(const QModelIndex& indice, ScrollHint dica = EnsureVisible) override;

signals:
    void clique(int col, int row);
    void editada(int col, int row, const QString& texto);
    void tecla(int tecla);
    void duploClique(int col, int row);
    void saiu();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;
    QModelIndex moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores) override;
    void resizeEvent(QResizeEvent* evento) override;
    void updateGeometries() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void aplicarLarguras();
    QTableView* novaVistaFixa();
    void atualizarFixas();
    int larguraFixa() const;
    int alturaFixa() const;
    StringGrid* m_grade;
    QTableView* m_colunasFixas = nullptr; // the fixed columns, all rows
    QTableView* m_linhasFixas = nullptr;  // the fixed rows, all columns
    QTableView* m_canto = nullptr;        // where both meet
    bool m_montada = false;
    int m_col = 0, m_row = 0;
};

// An edit field. Refuses text the data files cannot hold (outside Windows-1252).
class CampoTexto : public QLineEdit {
    Q_OBJECT
public:
    CampoTexto(const QString& nome, QWidget* pai);
    // Click into the field, replace its text as typed, and leave it.
    void digitarTexto(const QString& texto);
    void clicar();
    void sair();

signals:
    void clicado();
    void saiu();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
};

// A radio group with a caption and numbered items. Setting the item index from code is not a
// click: only a person's click (or clicarItem) emits clicado.
class GrupoOpcoes : public QGroupBox {
    Q_OBJECT
public:
    GrupoOpcoes(const QString& nome, const QString& titulo, const QStringList& itens, QWidget* pai);
    int itemIndex() const { return m_indice; }
    void setItemIndex(int indice);
    void clicarItem(int indice);
    int quantidade() const;
    QString item(int indice) const;
    QRadioButton* botao(int indice) const;
    void setItemVisivel(int indice, bool visivel);

signals:
    void clicado(int indice);
    void saiu();

private:
    QButtonGroup m_grupo;
    int m_indice = -1;
};

// A drop-down list. Opening it emits aberta before the items show (the handlers refill it
// there); choosing an item emits escolhido.
class CaixaLista : public QComboBox {
    Q_OBJECT
public:
    CaixaLista(const QString& nome, QWidget* pai);
    // Opens the list and chooses item i, as a person does.
    void escolher(int indice);
    void showPopup() override;

signals:
    void aberta();
    void escolhido(int indice);
};

class QLabel;
class QPushButton;

// A narrow face without word wrap, so that a whole date fits the narrow columns of the
// personnel grids.
void VisaoCompacta(Grade& visao);

// A push button and a label with their objectName, as every window builds them.
QPushButton* NovoBotao(const QString& nome, const QString& texto, QWidget* pai);
QLabel* NovoRotulo(const QString& nome, const QString& texto, QWidget* pai);

// Fills a list with the names of the 11 service slots, in slot order.
void PreencherListaServicos(QComboBox& lista);
