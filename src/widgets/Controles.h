#pragma once
// The controls the windows are made of, as thin Qt widgets with the events the program's
// handlers listen to. Each action a person can take has a method (selecionar, digitar,
// pressionar, escolher...) that runs the same code as the mouse or keyboard would, so tests
// and scripts drive the windows exactly as a person does.

#include "data/StringGrid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QListView>
#include <QPoint>
#include <QSet>
#include <QStringList>
#include <QTableView>
#include <functional>

class QPainter;
class QRadioButton;
class QRegion;

// A table view that draws its grid lines itself, as one-pixel filled rectangles where the
// view's own grid lines fall and in their colour. The view strokes each line through the paint
// engine's general line drawer, pixel by pixel; on a roster of a thousand visible cells that
// was the dearest part of a redraw. Cells are drawn one pixel short of their right and bottom
// edges, as with the view's grid (VistaComLinhas::AreaDaCelula). It draws its cells itself too,
// as the table view would (spans aside: none of the program's grids has any).
class VistaComLinhas : public QTableView {
public:
    explicit VistaComLinhas(QWidget* pai);
    // Where a cell's content goes, from the rectangle the view gives the cell.
    static QRect AreaDaCelula(const QRect& celula) { return celula.adjusted(0, 0, -1, -1); }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    // A rectangle of what is redrawn, cut to the cells, and the visual rows and columns it
    // meets (hidden ones included).
    struct Trecho {
        QRect area;
        int topo, fundo, esquerda, direita;
    };
    QList<Trecho> Trechos(const QRegion& regiao) const;
    void DesenharCelulas(QPainter& pintor, const QRegion& regiao);
};

// A column drawn in a colour of its own, with what it is in words (a holiday, a weekend): its
// cells' tooltip, and said by a screen reader after the column's heading.
struct MarcaDaColuna {
    QColor fundo;
    QString descricao;
    bool operator==(const MarcaDaColuna&) const = default;
};

// A view of a StringGrid. Its objectName is the grid's name. Fixed rows and columns are drawn
// in the button colour and stay in view while the body scrolls: they are shown again by small
// views laid over the edges of this one (Qt's frozen-column technique). Text is drawn in the
// grids' small face (FonteDasGrades); a column is as wide as the grid's width plus the grid
// line, scaled to the view's face (EscalaDasLarguras) so that the text the cell was sized for
// shows whole. A text taller than its row is not drawn rather than shown cut.
class Grade : public VistaComLinhas {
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

    // Keys the window acts on by itself in this grid (its handler gets them through tecla): they
    // neither open the cell's editor nor move the current cell.
    void reservarTeclas(const QList<int>& teclas);

    void definirCores(const QColor& fundo, const QColor& texto);
    // A row drawn as a thin strip without text (numbers for the program, not for the user).
    void linhaFina(int row);
    // Width on screen of the columns de..ate, grid lines included.
    int larguraDasColunas(int de, int ate) const;
    // Width on screen of every column and the frame: the view without a horizontal scroll.
    int larguraTotal() const;
    // Cells drawn in red and bold, with a tooltip that says why (col, row -> reason); an empty
    // table removes them.
    void definirAvisos(const QHash<QPoint, QString>& avisos);
    QString aviso(int col, int row) const;
    // Rows drawn in the colour of what cannot be used (a candidate who cannot take a turn).
    void definirApagadas(const QSet<int>& linhas);
    bool apagada(int row) const;
    // Columns drawn in their colour (the fixed columns keep theirs), each with its words; an
    // empty table removes them.
    void definirMarcasDasColunas(const QHash<int, MarcaDaColuna>& marcas);
    MarcaDaColuna marcaDaColuna(int col) const;
    // What a screen reader says for a cell: the texts of its row's fixed columns (the member),
    // of its column's fixed rows (the day, the turn), then its own text ("vazio" when empty)
    // and its warning; for a column or row heading (col or row -1), that heading's texts.
    // Rows drawn thin hold the program's numbers, not something the user reads: left out; an
    // empty cell of a row of no one says nothing.
    QString nomeAcessivel(int col, int row) const;
    // How the columns' headings are said where the fixed rows do not say it whole (a roster's
    // day and turn, from its turn-slot row): replaces the fixed rows' texts.
    void definirCabecalhoDasColunas(std::function<QString(int col)> cabecalho) {
        m_cabecalhoDasColunas = std::move(cabecalho);
    }

    void scrollTo(const QModelIndex& indice, ScrollHint dica = EnsureVisible) override;

signals:
    void clique(int col, int row);
    // The current cell moved, by a click, by the keys or from the program.
    void atualMudou(int col, int row);
    void editada(int col, int row, const QString& texto);
    void tecla(int tecla);
    void duploClique(int col, int row);
    void saiu();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;
    QModelIndex moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores) override;
    void resizeEvent(QResizeEvent* evento) override;
    void updateGeometries() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* evento) override;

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
    QList<int> m_linhasFinas;
    QList<int> m_teclasDaJanela;
    std::function<QString(int col)> m_cabecalhoDasColunas;
};

// An edit field. Refuses text the data files cannot hold (outside Windows-1252). Entering it
// by the keyboard (Tab, Shift+Tab, a shortcut) is a click into it: both emit clicado.
class CampoTexto : public QLineEdit {
    Q_OBJECT
public:
    // nomeDoCampo: how the messages name it ("Nome"); its objectName when not given.
    CampoTexto(const QString& nome, QWidget* pai, const QString& nomeDoCampo = QString());
    // Click into the field, replace its text as typed, and leave it.
    void digitarTexto(const QString& texto);
    void clicar();
    void sair();

signals:
    void clicado();
    void saiu();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    void RecusarLinhas();
    QString m_nomeDoCampo;
    QString m_aceito;             // the last text without line breaks
    bool m_avisoPendente = false; // one message for one refused paste
};

// A radio group with a caption and numbered items. Setting the item index from code is not a
// click: only a person's click (or clicarItem) emits clicado. From the keyboard the arrows
// move between the items without choosing one; Space or Enter chooses the item in focus, and
// the digit of a numbered item ("3. ...") chooses it at once.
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

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool tecla(QAbstractButton* botao, int tecla, const QString& texto);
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

// A list of text lines, shown through a model that holds them as one list: a report of
// thousands of lines is handed over at once, not copied into an item for each line. The lines
// are read-only; one can be made current and selected, as in any list.
class ListaDeLinhas : public QListView {
    Q_OBJECT
public:
    ListaDeLinhas(const QString& nome, QWidget* pai);
    void definirLinhas(const QStringList& linhas);
    const QStringList& linhas() const;
    int count() const { return int(linhas().size()); }
    void clear() { definirLinhas({}); }

private:
    class Modelo;
    Modelo* m_modelo;
};

class QLabel;
class QPushButton;

// How far apart two colours read, as the ratio of their relative luminances (1 to 21): the
// grids choose the text colour that reads best on the panel a style drew.
double Contraste(const QColor& a, const QColor& b);

// The face of every grid: a small sans-serif face like the one the grids' widths were drawn
// for, so that a roster of many days still shows many of them.
QFont FonteDasGrades();
// How much wider than the grid's own widths the columns are drawn in a face, so that what the
// cells were sized for (a weekday in a day column, a full name, a service name, a date) shows
// whole: 1 for faces no wider than the one the widths were drawn for. A turn column and its line
// (11) always come out whole pixels, so that a day of the header spans its turn columns exactly.
double EscalaDasLarguras(const QFont& fonte);

// Widens a window not yet shown to hold the widest of the panels that take turns in it, so that
// showing one of them later does not grow the window.
void LarguraParaOsPaineis(QWidget& janela, const QList<QWidget*>& paineis);

// A narrow face without word wrap, so that a whole date fits the narrow columns of the
// personnel grids.
void VisaoCompacta(Grade& visao);

// A push button and a label with their objectName, as every window builds them.
QPushButton* NovoBotao(const QString& nome, const QString& texto, QWidget* pai);
QLabel* NovoRotulo(const QString& nome, const QString& texto, QWidget* pai);

// Enter in the field clicks the button (while it is shown and enabled), the field's natural
// action; the button's tooltip names the key and the field ("Tecla: Enter no campo Número").
void EnterAciona(QLineEdit& campo, QPushButton& botao, const QString& nomeDoCampo);
// The tooltip text of a button clicked by Enter in a field.
QString DicaDoEnter(const QString& nomeDoCampo);

// Fills a list with the names of the 11 service slots, in slot order.
void PreencherListaServicos(QComboBox& lista);
// The same, read anew when the list is opened: the entry shown stays shown.
void AtualizarListaServicos(QComboBox& lista);
// Where choosing a service in such a list starts: the service of the entry chosen (1 to 11,
// "Sem serviço" included), or 0 when the entry is no service (nothing chosen, a free slot
// without a name), after telling the user TextoEscolhaServico.
int ServicoDaLista(const QComboBox& lista);
