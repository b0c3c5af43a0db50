#include "widgets/Controles.h"

#include "data/ArquivoTexto.h"
#include "data/Mensagens.h"
#include "data/UGlobal.h"
#include "widgets/Dialogos.h"
#include "widgets/Texto1252Validador.h"
#include "widgets/TextosDasCelulas.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

double Contraste(const QColor& a, const QColor& b) {
    const auto luminancia = [](const QColor& cor) {
        const auto linear = [](double c) {
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(cor.redF()) + 0.7152 * linear(cor.greenF()) +
               0.0722 * linear(cor.blueF());
    };
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// The colour a style fills a cell's panel with, in the cell's state: drawn once into a small
// picture and kept, per style, state and colours.
QColor FundoDoPainel(const QStyle* estilo, const QStyleOptionViewItem& opcao) {
    static QHash<QString, QColor> cores;
    const QStyle::State estado = opcao.state & (QStyle::State_Selected | QStyle::State_Active |
                                                QStyle::State_Enabled | QStyle::State_HasFocus);
    const QString chave = QStringLiteral("%1 %2 %3 %4 %5")
                              .arg(quintptr(estilo))
                              .arg(uint(estado))
                              .arg(opcao.palette.color(QPalette::Highlight).rgba())
                              .arg(opcao.palette.color(QPalette::Base).rgba())
                              .arg(opcao.backgroundBrush.color().rgba());
    if (const auto achada = cores.constFind(chave); achada != cores.cend()) return *achada;
    QImage imagem(32, 16, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(opcao.palette.color(QPalette::Base));
    QStyleOptionViewItem o(opcao);
    o.rect = imagem.rect();
    o.state = (o.state & ~QStyle::State_HasFocus) | (estado & ~QStyle::State_HasFocus);
    o.text.clear();
    {
        QPainter pintor(&imagem);
        estilo->drawControl(QStyle::CE_ItemViewItem, &o, &pintor, o.widget);
    }
    const QColor cor = imagem.pixelColor(imagem.width() / 2, imagem.height() / 2);
    cores.insert(chave, cor);
    return cor;
}

// Draws fixed cells in the button colour and the grid's own colours elsewhere.
class DelegadoGrade : public QStyledItemDelegate {
public:
    DelegadoGrade(StringGrid* grade, QObject* pai) : QStyledItemDelegate(pai), m_grade(grade) {}
    QColor fundo, texto;
    QHash<QPoint, QString> avisos;    // (col, row): why the cell is drawn in red
    QSet<int> apagadas;               // rows drawn in the colour of what cannot be used
    QHash<int, MarcaDaColuna> marcas; // columns drawn in a colour of their own

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        const bool fixa =
            indice.row() < m_grade->fixedRows() || indice.column() < m_grade->fixedCols();
        if (indice.column() >= m_grade->fixedCols() && marcas.contains(indice.column())) {
            opcao->backgroundBrush = marcas.value(indice.column()).fundo;
        } else if (fixa) {
            opcao->backgroundBrush = opcao->palette.button();
        } else if (fundo.isValid()) {
            opcao->backgroundBrush = fundo;
        }
        if (texto.isValid()) opcao->palette.setColor(QPalette::Text, texto);
        if (apagadas.contains(indice.row()))
            opcao->palette.setColor(QPalette::Text,
                                    opcao->palette.color(QPalette::Disabled, QPalette::Text));
        if (avisos.contains(QPoint(indice.column(), indice.row()))) {
            opcao->palette.setColor(QPalette::Text, Qt::red);
            opcao->palette.setColor(QPalette::HighlightedText, QColor(255, 200, 200));
            opcao->font.setBold(true);
        }
    }

    // The tooltip of a cell with a warning says why.
    bool helpEvent(QHelpEvent* evento, QAbstractItemView* vista, const QStyleOptionViewItem& opcao,
                   const QModelIndex& indice) override {
        if (evento->type() == QEvent::ToolTip) {
            QString aviso = avisos.value(QPoint(indice.column(), indice.row()));
            if (aviso.isEmpty()) aviso = marcas.value(indice.column()).descricao;
            if (!aviso.isEmpty()) {
                QToolTip::showText(evento->globalPos(), aviso, vista);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(evento, vista, opcao, indice);
    }

    // The cell editor refuses, as it is typed, text the data files cannot hold.
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
        if (auto* campo = qobject_cast<QLineEdit*>(editor)) {
            auto* validador = new Texto1252Validador(campo);
            const QString coluna =
                m_grade->fixedRows() > 0 ? m_grade->cell(indice.column(), 0) : QString();
            validador->aoRecusarLinhas = [campo, coluna] {
                QMetaObject::invokeMethod(
                    campo,
                    [coluna] {
                        Dialogos::atual().mensagem(MensagemUmaLinha(
                            coluna.isEmpty() ? QStringLiteral("da grade") : coluna));
                    },
                    Qt::QueuedConnection);
            };
            campo->setValidator(validador);
        }
        return editor;
    }

    // The text as a string grid draws it: two pixels from the left edge, clipped at the cell,
    // so that narrow columns still show what fits of it.
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override {
        // A cell selected or current gets the style's item panel; the thousands of others are
        // drawn here from the grid directly: their background, then their text.
        if (opcao.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
            QStyleOptionViewItem o(opcao);
            o.rect = VistaComLinhas::AreaDaCelula(opcao.rect);
            initStyleOption(&o, indice);
            const QString celula = o.text;
            o.text.clear();
            const QStyle* estilo = o.widget ? o.widget->style() : QApplication::style();
            estilo->drawControl(QStyle::CE_ItemViewItem, &o, pintor, o.widget);
            DesenharTexto(pintor, o.rect, o, CorSobreOPainel(estilo, o), celula);
            if (o.state & QStyle::State_HasFocus) {
                // The keyboard is in the grid: its current cell is framed, so that a grid with
                // the focus does not look like one without.
                pintor->save();
                pintor->setPen(QPen(o.palette.color(QPalette::Text), 2));
                pintor->setBrush(Qt::NoBrush);
                pintor->drawRect(o.rect.adjusted(1, 1, -1, -1));
                pintor->restore();
            }
            return;
        }
        const int col = indice.column(), row = indice.row();
        const QRect area = VistaComLinhas::AreaDaCelula(opcao.rect);
        if (!marcas.isEmpty() && col >= m_grade->fixedCols() && marcas.contains(col))
            pintor->fillRect(area, marcas.value(col).fundo);
        else if (row < m_grade->fixedRows() || col < m_grade->fixedCols())
            pintor->fillRect(area, opcao.palette.button());
        else if (fundo.isValid())
            pintor->fillRect(area, fundo);
        const QString& celula = m_grade->cellRef(col, row);
        if (celula.isEmpty()) return;
        if ((avisos.isEmpty() || !avisos.contains(QPoint(col, row))) &&
            (apagadas.isEmpty() || !apagadas.contains(row))) {
            DesenharTexto(pintor, area, opcao, texto.isValid() ? texto : CorDoTexto(opcao), celula);
            return;
        }
        QStyleOptionViewItem o(opcao);
        initStyleOption(&o, indice);
        DesenharTexto(pintor, area, o, CorDoTexto(o), celula);
    }

    // The editor covers the cell's content, not the grid lines around it.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opcao,
                              const QModelIndex& indice) const override {
        QStyleOptionViewItem o(opcao);
        o.rect = VistaComLinhas::AreaDaCelula(opcao.rect);
        QStyledItemDelegate::updateEditorGeometry(editor, o, indice);
    }

private:
    // The text of a selected cell in the colour that reads on the panel the style drew under
    // it: the highlighted text colour on a saturated highlight (Fusion), the text colour on the
    // light tint of the Windows styles.
    static QColor CorSobreOPainel(const QStyle* estilo, const QStyleOptionViewItem& o) {
        const QColor comum = o.palette.color(QPalette::Text);
        if (!(o.state & QStyle::State_Selected)) return comum;
        const QColor destacada = o.palette.color(QPalette::HighlightedText);
        const QColor fundo = FundoDoPainel(estilo, o);
        return Contraste(destacada, fundo) >= Contraste(comum, fundo) ? destacada : comum;
    }
    static QColor CorDoTexto(const QStyleOptionViewItem& o) {
        const bool selecionada = o.state & QStyle::State_Selected;
        return o.palette.color(selecionada ? QPalette::HighlightedText : QPalette::Text);
    }
    // The text two pixels from the left edge, clipped at the cell, so that narrow columns still
    // show what fits of it; a cell lower than a line of text shows none.
    void DesenharTexto(QPainter* pintor, const QRect& area, const QStyleOptionViewItem& o,
                       const QColor& cor, const QString& celula) const {
        if (celula.isEmpty() || area.height() < o.fontMetrics.height()) return;
        if (pintor->font() != o.font) pintor->setFont(o.font);
        if (pintor->pen().color() != cor || pintor->pen().style() != Qt::SolidLine)
            pintor->setPen(cor);
        m_textos.desenhar(*pintor, area.adjusted(2, 0, 0, 0), celula);
    }

    StringGrid* m_grade;
    mutable TextosDasCelulas m_textos;
};

// The delegate of a fixed strip: draws as the grid's own delegate does, and never edits. Each
// view has a delegate of its own: a delegate shared by several views sends the commit of one
// view's editor to every view, and the others refuse it ("commitData called with an editor
// that does not belong to this view").
class DelegadoDaFaixa : public QAbstractItemDelegate {
public:
    DelegadoDaFaixa(QAbstractItemDelegate* grade, QObject* pai)
        : QAbstractItemDelegate(pai), m_grade(grade) {}
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override {
        m_grade->paint(pintor, opcao, indice);
    }
    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        return m_grade->sizeHint(opcao, indice);
    }
    bool helpEvent(QHelpEvent* evento, QAbstractItemView* vista, const QStyleOptionViewItem& opcao,
                   const QModelIndex& indice) override {
        return m_grade->helpEvent(evento, vista, opcao, indice);
    }
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        return nullptr;
    }

private:
    QAbstractItemDelegate* m_grade;
};

// The average letter, in pixels, of a face for which the grids' widths show whole what their
// cells hold (a name of some 27 letters in the roster's name column).
constexpr double LetraDasLarguras = 4.6;
// A turn column of the roster with its grid line.
constexpr int ColunaDeTurno = 11;
constexpr int AlturaDaLinhaFina = 4;

// The style of the grids: the application's, except that a row panel of a cell neither
// selected nor alternate is not drawn at all. The view asks for that panel before every cell
// it draws, and the style works out its frame colours before every primitive, so a grid spent
// more on those empty panels than on its texts.
class EstiloDasGrades : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcao, QPainter* pintor,
                       const QWidget* widget) const override {
        if (elemento == PE_PanelItemViewRow)
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(opcao))
                if (!(item->state & State_Selected) &&
                    !(item->features & QStyleOptionViewItem::Alternate))
                    return; // the base style draws nothing for such a row either
        QProxyStyle::drawPrimitive(elemento, opcao, pintor, widget);
    }
};

// One for every grid, living as long as the application.
QStyle* EstiloDeGrade() {
    static QPointer<EstiloDasGrades> estilo;
    if (!estilo) {
        estilo = new EstiloDasGrades;
        estilo->setParent(qApp);
    }
    return estilo;
}

} // namespace

VistaComLinhas::VistaComLinhas(QWidget* pai) : QTableView(pai) {
    setShowGrid(false); // drawn below
}

QList<VistaComLinhas::Trecho> VistaComLinhas::Trechos(const QRegion& regiao) const {
    const QHeaderView* vertical = verticalHeader();
    const QHeaderView* horizontal = horizontalHeader();
    const int xFim = horizontal->length() - horizontal->offset() - 1;
    const int yFim = vertical->length() - vertical->offset() - 1;
    QList<Trecho> trechos;
    for (QRect area : regiao) {
        area.setBottom(std::min(area.bottom(), yFim));
        area.setRight(std::min(area.right(), xFim));
        if (!area.isValid()) continue;
        int esquerda = horizontal->visualIndexAt(area.left());
        int direita = horizontal->visualIndexAt(area.right());
        if (esquerda == -1) esquerda = 0;
        if (direita == -1) direita = horizontal->count() - 1;
        int fundo = vertical->visualIndexAt(area.bottom());
        if (fundo == -1) fundo = vertical->count() - 1;
        const int topo = vertical->visualIndexAt(area.top());
        if (topo == -1 || topo > fundo) continue;
        trechos.append({area, topo, fundo, esquerda, direita});
    }
    return trechos;
}

// The cells as the table view draws them, without copying the view's option for every cell:
// a redraw of a roster is a thousand cells, and the copy (its face, palette and texts) cost
// more than most of them take to draw. Each cell gets the state the view would give it
// (selected, current with the focus, disabled) and the row panel, then its delegate. Only for
// views without alternating rows or the view's own grid lines (these draw theirs below), and
// without spans (no grid of the program has any); the hover highlight is left out, as the
// grids' delegate leaves it out of every cell not selected.
void VistaComLinhas::DesenharCelulas(QPainter& pintor, const QRegion& regiao) {
    const QHeaderView* vertical = verticalHeader();
    const QHeaderView* horizontal = horizontalHeader();
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    QStyleOptionViewItem opcao(base);
    const QModelIndex atual = currentIndex();
    const bool comFoco = (hasFocus() || viewport()->hasFocus()) && atual.isValid();
    const QItemSelectionModel* selecao = selectionModel();
    const bool algoSelecionado = selecao && selecao->hasSelection();
    // A cell met by two rectangles of the region is drawn once (the painter is clipped to the
    // region): one flag per cell in view, by visual row and column.
    const int primeiraLinha = std::max(vertical->visualIndexAt(0), 0);
    const int primeiraColuna = std::max(horizontal->visualIndexAt(0), 0);
    int ultimaColuna = horizontal->visualIndexAt(viewport()->width());
    if (ultimaColuna == -1) ultimaColuna = horizontal->count() - 1;
    const int colunasEmVista = ultimaColuna - primeiraColuna + 1;
    std::vector<bool> desenhadas;
    if (regiao.rectCount() > 1) {
        int ultimaLinha = vertical->visualIndexAt(viewport()->height());
        if (ultimaLinha == -1) ultimaLinha = vertical->count() - 1;
        desenhadas.resize(std::size_t(ultimaLinha - primeiraLinha + 1) * colunasEmVista);
    }
    const auto jaDesenhada = [&](int v, int h) {
        const std::size_t bit =
            std::size_t(v - primeiraLinha) * colunasEmVista + std::size_t(h - primeiraColuna);
        if (desenhadas.empty() || v < primeiraLinha || h < primeiraColuna || h > ultimaColuna ||
            bit >= desenhadas.size())
            return false;
        if (desenhadas[bit]) return true;
        desenhadas[bit] = true;
        return false;
    };
    for (const Trecho& t : Trechos(regiao)) {
        for (int v = t.topo; v <= t.fundo; ++v) {
            const int row = vertical->logicalIndex(v);
            if (vertical->isSectionHidden(row)) continue;
            const int y = rowViewportPosition(row);
            const int altura = rowHeight(row);
            for (int h = t.esquerda; h <= t.direita; ++h) {
                const int col = horizontal->logicalIndex(h);
                if (horizontal->isSectionHidden(col)) continue;
                if (jaDesenhada(v, h)) continue;
                const QModelIndex indice = model()->index(row, col, rootIndex());
                if (!indice.isValid()) continue;
                opcao.rect = QRect(columnViewportPosition(col), y, columnWidth(col), altura);
                opcao.state = base.state;
                if (algoSelecionado && selecao->isSelected(indice))
                    opcao.state |= QStyle::State_Selected;
                if (base.state & QStyle::State_Enabled) {
                    if (model()->flags(indice) & Qt::ItemIsEnabled) {
                        opcao.palette.setCurrentColorGroup(QPalette::Normal);
                    } else {
                        opcao.state &= ~QStyle::State_Enabled;
                        opcao.palette.setCurrentColorGroup(QPalette::Disabled);
                    }
                }
                if (comFoco && indice == atual) opcao.state |= QStyle::State_HasFocus;
                style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &opcao, &pintor, this);
                itemDelegateForIndex(indice)->paint(&pintor, opcao, indice);
            }
        }
    }
}

void VistaComLinhas::paintEvent(QPaintEvent* evento) {
    const bool proprias = !showGrid() && !alternatingRowColors() && model() && itemDelegate();
    if (!proprias) QTableView::paintEvent(evento);
    const QHeaderView* vertical = verticalHeader();
    const QHeaderView* horizontal = horizontalHeader();
    if (vertical->count() == 0 || horizontal->count() == 0) return;
    QPainter pintor(viewport());
    if (proprias) DesenharCelulas(pintor, evento->region());
    // The lines where the view puts its own, rectangle by rectangle of what is redrawn: below
    // every row and right of every column shown.
    QStyleOptionViewItem opcao;
    initViewItemOption(&opcao);
    const QColor cor = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &opcao, this)));
    const auto linha = [&](int x1, int y1, int x2, int y2) {
        pintor.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), cor);
    };
    for (Trecho t : Trechos(evento->region())) {
        while (t.fundo > 0 && vertical->isSectionHidden(vertical->logicalIndex(t.fundo))) --t.fundo;
        for (int v = t.topo; v <= t.fundo; ++v) {
            const int row = vertical->logicalIndex(v);
            if (vertical->isSectionHidden(row)) continue;
            const int y = rowViewportPosition(row) + rowHeight(row) - 1;
            linha(t.area.left(), y, t.area.right(), y);
        }
        for (int h = t.esquerda; h <= t.direita; ++h) {
            const int col = horizontal->logicalIndex(h);
            if (horizontal->isSectionHidden(col)) continue;
            const int x = columnViewportPosition(col) + columnWidth(col) - 1;
            linha(x, t.area.top(), x, t.area.bottom());
        }
    }
}

QFont FonteDasGrades() {
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPointSizeF(8);
    return fonte;
}

double EscalaDasLarguras(const QFont& fonte) {
    const QString letras = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const double letra = QFontMetricsF(fonte).horizontalAdvance(letras) / letras.size();
    const double escala = std::max(1.0, letra / LetraDasLarguras);
    return std::ceil(escala * ColunaDeTurno - 1e-6) / ColunaDeTurno;
}

Grade::Grade(StringGrid* grade, QWidget* pai) : VistaComLinhas(pai), m_grade(grade) {
    setObjectName(grade->objectName());
    setStyle(EstiloDeGrade());
    setFont(FonteDasGrades());
    // Headers hidden before the model comes: a shown header measures the text of every
    // section it gets, and a roster has hundreds.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setModel(grade);
    setItemDelegate(new DelegadoGrade(grade, this));
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setMinimumSectionSize(4);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    // Tab and Shift+Tab go to the window's next and previous control; the arrows move inside.
    setTabKeyNavigation(false);
    connect(grade, &StringGrid::largurasMudaram, this, &Grade::aplicarLarguras);
    connect(grade, &StringGrid::modelReset, this, &Grade::aplicarLarguras);
    connect(grade, &StringGrid::celulaEditada, this, &Grade::editada);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    m_montada = true; // the strips share the delegate, so they come after it
    aplicarLarguras();
    grade->definirNomeAcessivel([vista = QPointer<Grade>(this)](int col, int row) {
        return vista ? vista->nomeAcessivel(col, row) : QString();
    });
}

QString Grade::nomeAcessivel(int col, int row) const {
    const auto juntar = [](QStringList partes) {
        partes.removeAll(QString());
        return partes.join(QStringLiteral(", "));
    };
    const auto cabecalhoDaColuna = [&](int c) {
        const QString marca = marcaDaColuna(c).descricao;
        if (m_cabecalhoDasColunas) return juntar({m_cabecalhoDasColunas(c), marca});
        QStringList partes;
        for (int r = 0; r < m_grade->fixedRows(); ++r)
            if (!m_linhasFinas.contains(r)) partes << m_grade->cell(c, r).trimmed();
        partes << marca;
        return juntar(partes);
    };
    const auto cabecalhoDaLinha = [&](int r) {
        QStringList partes;
        for (int c = 0; c < m_grade->fixedCols(); ++c) partes << m_grade->cell(c, r).trimmed();
        return juntar(partes);
    };
    if (row < 0) return cabecalhoDaColuna(col);
    if (col < 0) return cabecalhoDaLinha(row);
    if (m_linhasFinas.contains(row)) return cabecalhoDaColuna(col);
    const QString texto = m_grade->cell(col, row).trimmed();
    if (row < m_grade->fixedRows() || col < m_grade->fixedCols()) // a heading: what it shows
        return col < m_grade->fixedCols() ? texto : juntar({texto, marcaDaColuna(col).descricao});
    const QString linha = cabecalhoDaLinha(row);
    // A row of no one (the free rows under the members) says nothing.
    if (texto.isEmpty() && linha.isEmpty() && m_grade->fixedCols() > 0) return texto;
    return juntar({linha, cabecalhoDaColuna(col), texto.isEmpty() ? QStringLiteral("vazio") : texto,
                   aviso(col, row)});
}

void Grade::aplicarLarguras() {
    // A grid's widths leave out the line between columns; a view's include it.
    const int linha = 1;
    const double escala = EscalaDasLarguras(font());
    for (int c = 0; c < m_grade->colCount(); ++c) {
        const int largura = int(std::lround((m_grade->colWidth(c) + linha) * escala));
        setColumnWidth(c, largura);
        for (QTableView* v : {m_colunasFixas, m_linhasFixas, m_canto})
            if (v) v->setColumnWidth(c, largura);
    }
    atualizarFixas();
}

QTableView* Grade::novaVistaFixa() {
    auto* v = new VistaComLinhas(this);
    v->setStyle(EstiloDeGrade());
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->setModel(m_grade);
    v->setItemDelegate(new DelegadoDaFaixa(itemDelegate(), v));
    v->horizontalHeader()->setMinimumSectionSize(4);
    v->setFocusPolicy(Qt::NoFocus);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setAutoScroll(false);
    v->setTextElideMode(Qt::ElideNone);
    v->setWordWrap(false);
    v->setFrameShape(QFrame::NoFrame);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->viewport()->installEventFilter(this); // the wheel scrolls this view, not the strip
    // Without frame, headers or scroll bars the strip's viewport covers it whole and paints
    // every pixel: marked so, the body's viewport under it leaves those cells undrawn instead
    // of drawing them to be covered.
    v->setAttribute(Qt::WA_OpaquePaintEvent);
    return v;
}

void Grade::changeEvent(QEvent* evento) {
    QTableView::changeEvent(evento);
    if (evento->type() == QEvent::FontChange && m_montada) aplicarLarguras();
}

void Grade::linhaFina(int row) {
    verticalHeader()->setMinimumSectionSize(AlturaDaLinhaFina);
    for (QTableView* v : {m_colunasFixas, m_linhasFixas, m_canto})
        if (v) v->verticalHeader()->setMinimumSectionSize(AlturaDaLinhaFina);
    if (!m_linhasFinas.contains(row)) m_linhasFinas.append(row);
    aplicarLarguras();
}

int Grade::larguraDasColunas(int de, int ate) const {
    int largura = 0;
    for (int c = de; c <= ate; ++c) largura += columnWidth(c);
    return largura;
}

int Grade::larguraTotal() const {
    return larguraDasColunas(0, m_grade->colCount() - 1) + 2 * frameWidth();
}

int Grade::larguraFixa() const {
    int largura = 0;
    for (int c = 0; c < m_grade->fixedCols() && c < m_grade->colCount(); ++c)
        largura += columnWidth(c);
    return largura;
}

int Grade::alturaFixa() const {
    int altura = 0;
    for (int r = 0; r < m_grade->fixedRows() && r < m_grade->rowCount(); ++r)
        altura += rowHeight(r);
    return altura;
}

// Lays the fixed strips over the edges of the viewport, where the fixed cells would be with
// nothing scrolled, and keeps them scrolled along the body.
void Grade::atualizarFixas() {
    if (!m_montada) return;
    // Here, after every layout of the view: a reset of the model forgets the heights of rows.
    for (int r : m_linhasFinas)
        if (r < m_grade->rowCount() && rowHeight(r) != AlturaDaLinhaFina)
            setRowHeight(r, AlturaDaLinhaFina);
    const bool colunas = m_grade->fixedCols() > 0;
    const bool linhas = m_grade->fixedRows() > 0;
    if (colunas && !m_colunasFixas) {
        m_colunasFixas = novaVistaFixa();
        connect(verticalScrollBar(), &QScrollBar::valueChanged, m_colunasFixas->verticalScrollBar(),
                &QScrollBar::setValue);
    }
    if (linhas && !m_linhasFixas) {
        m_linhasFixas = novaVistaFixa();
        connect(horizontalScrollBar(), &QScrollBar::valueChanged,
                m_linhasFixas->horizontalScrollBar(), &QScrollBar::setValue);
    }
    if (colunas && linhas && !m_canto) m_canto = novaVistaFixa();
    if (!m_colunasFixas && !m_linhasFixas) return;
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    const QRect area = viewport()->geometry();
    const int largura = std::min(larguraFixa(), area.width());
    const int altura = std::min(alturaFixa(), area.height());
    for (QTableView* v : {m_colunasFixas, m_linhasFixas, m_canto}) {
        if (!v) continue;
        v->setFont(font());
        v->verticalHeader()->setMinimumSectionSize(verticalHeader()->minimumSectionSize());
        v->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        for (int c = 0; c < m_grade->colCount(); ++c) v->setColumnWidth(c, columnWidth(c));
        for (int r = 0; r < m_grade->fixedRows() && r < m_grade->rowCount(); ++r)
            v->setRowHeight(r, rowHeight(r));
    }
    if (m_colunasFixas) {
        m_colunasFixas->setVisible(colunas);
        m_colunasFixas->setGeometry(area.x(), area.y(), largura, area.height());
        m_colunasFixas->verticalScrollBar()->setValue(verticalScrollBar()->value());
    }
    if (m_linhasFixas) {
        m_linhasFixas->setVisible(linhas);
        m_linhasFixas->setGeometry(area.x(), area.y(), area.width(), altura);
        m_linhasFixas->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    }
    if (m_canto) {
        m_canto->setVisible(colunas && linhas);
        m_canto->setGeometry(area.x(), area.y(), largura, altura);
    }
    for (QTableView* v : {m_colunasFixas, m_linhasFixas, m_canto})
        if (v) v->raise();
}

void Grade::resizeEvent(QResizeEvent* evento) {
    QTableView::resizeEvent(evento);
    atualizarFixas();
}

void Grade::updateGeometries() {
    QTableView::updateGeometries();
    atualizarFixas();
}

bool Grade::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Wheel) {
        QApplication::sendEvent(viewport(), evento);
        return true;
    }
    // A click on a fixed cell makes it the current cell (no handler hears it, as before): what
    // is typed next goes nowhere, not into the cell that was current before the click.
    if (evento->type() == QEvent::MouseButtonPress)
        for (QTableView* v : {m_colunasFixas, m_linhasFixas, m_canto})
            if (v && objeto == v->viewport()) {
                const QPoint ponto = static_cast<QMouseEvent*>(evento)->position().toPoint();
                const QModelIndex indice = v->indexAt(ponto);
                setFocus(Qt::MouseFocusReason);
                if (indice.isValid()) { // an edit open elsewhere is committed and closed
                    selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect);
                    viewport()->update();
                }
                return true;
            }
    return QTableView::eventFilter(objeto, evento);
}

// A cell of the body brought into view is brought out from under the fixed strips too.
void Grade::scrollTo(const QModelIndex& indice, ScrollHint dica) {
    QTableView::scrollTo(indice, dica);
    if (!indice.isValid()) return;
    const QRect celula = visualRect(indice);
    const int largura = larguraFixa();
    const int altura = alturaFixa();
    if (indice.column() >= m_grade->fixedCols() && celula.left() < largura)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (largura - celula.left()));
    if (indice.row() >= m_grade->fixedRows() && celula.top() < altura)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (altura - celula.top()));
}

// The keyboard never moves the current cell into a fixed row or column. From no current cell,
// or from a fixed one (a click on it), it goes to the nearest cell of the body.
QModelIndex Grade::moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores) {
    const QModelIndex destino = QTableView::moveCursor(acao, modificadores);
    const int fixasC = m_grade->fixedCols(), fixasL = m_grade->fixedRows();
    const auto noCorpo = [&](const QModelIndex& i) {
        return i.isValid() && i.row() >= fixasL && i.column() >= fixasC;
    };
    if (!destino.isValid() || noCorpo(destino)) return destino;
    if (noCorpo(currentIndex())) return currentIndex();
    const QModelIndex corpo =
        m_grade->index(std::max(destino.row(), fixasL), std::max(destino.column(), fixasC));
    return corpo.isValid() ? corpo : currentIndex();
}

void Grade::definirAvisos(const QHash<QPoint, QString>& avisos) {
    auto* delegado = static_cast<DelegadoGrade*>(itemDelegate());
    if (delegado->avisos == avisos) return;
    delegado->avisos = avisos;
    viewport()->update();
}

void Grade::definirApagadas(const QSet<int>& linhas) {
    auto* delegado = static_cast<DelegadoGrade*>(itemDelegate());
    if (delegado->apagadas == linhas) return;
    delegado->apagadas = linhas;
    viewport()->update();
}

bool Grade::apagada(int row) const {
    return static_cast<DelegadoGrade*>(itemDelegate())->apagadas.contains(row);
}

void Grade::definirMarcasDasColunas(const QHash<int, MarcaDaColuna>& marcas) {
    auto* delegado = static_cast<DelegadoGrade*>(itemDelegate());
    if (delegado->marcas == marcas) return;
    delegado->marcas = marcas;
    viewport()->update();
    for (QTableView* v : {m_colunasFixas, m_linhasFixas, m_canto})
        if (v) v->viewport()->update();
}

MarcaDaColuna Grade::marcaDaColuna(int col) const {
    return static_cast<DelegadoGrade*>(itemDelegate())->marcas.value(col);
}

QString Grade::aviso(int col, int row) const {
    return static_cast<DelegadoGrade*>(itemDelegate())->avisos.value(QPoint(col, row));
}

void Grade::definirCores(const QColor& fundo, const QColor& texto) {
    auto* delegado = static_cast<DelegadoGrade*>(itemDelegate());
    delegado->fundo = fundo;
    delegado->texto = texto;
    viewport()->update();
}

void Grade::selecionar(int col, int row) {
    m_col = col;
    m_row = row;
    const QModelIndex indice = m_grade->index(row, col);
    if (indice.isValid() && currentIndex() != indice) {
        QSignalBlocker bloqueio(selectionModel());
        setCurrentIndex(indice);
        viewport()->update();
    }
    emit clique(col, row);
    emit atualMudou(col, row);
}

void Grade::digitar(int col, int row, const QString& texto) {
    selecionar(col, row);
    if (!Texto1252::umaLinha(texto)) {
        const QString coluna = m_grade->fixedRows() > 0 ? m_grade->cell(col, 0) : QString();
        Dialogos::atual().mensagem(
            MensagemUmaLinha(coluna.isEmpty() ? QStringLiteral("da grade") : coluna));
        return;
    }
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
    if (atual.isValid()) {
        m_col = atual.column();
        m_row = atual.row();
        emit atualMudou(m_col, m_row);
    }
}

void Grade::mousePressEvent(QMouseEvent* evento) {
    QTableView::mousePressEvent(evento);
    const QModelIndex indice = indexAt(evento->position().toPoint());
    if (indice.isValid()) selecionar(indice.column(), indice.row());
}

void Grade::mouseDoubleClickEvent(QMouseEvent* evento) {
    QTableView::mouseDoubleClickEvent(evento);
    emit duploClique(m_col, m_row);
}

void Grade::keyPressEvent(QKeyEvent* evento) {
    emit tecla(evento->key());
    if (m_teclasDaJanela.contains(evento->key())) return; // the window's own action
    QTableView::keyPressEvent(evento);
}

void Grade::reservarTeclas(const QList<int>& teclas) {
    m_teclasDaJanela = teclas;
}

// Tab or Shift+Tab in a cell's editor ends the edit (keeping the text) and leaves the grid, as
// they do outside an edit, instead of opening the next cell.
void Grade::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica) {
    const bool proximo = dica == QAbstractItemDelegate::EditNextItem;
    const bool anterior = dica == QAbstractItemDelegate::EditPreviousItem;
    QTableView::closeEditor(editor, proximo || anterior ? QAbstractItemDelegate::NoHint : dica);
    if (!proximo && !anterior) return;
    setFocus(proximo ? Qt::TabFocusReason : Qt::BacktabFocusReason); // the chain goes on from here
    focusNextPrevChild(proximo);
}

void Grade::focusOutEvent(QFocusEvent* evento) {
    QTableView::focusOutEvent(evento);
    // Another window taking the focus (a message box) is not leaving the grid.
    if (evento->reason() != Qt::ActiveWindowFocusReason &&
        evento->reason() != Qt::PopupFocusReason && !isAncestorOf(QApplication::focusWidget()))
        emit saiu();
}

CampoTexto::CampoTexto(const QString& nome, QWidget* pai, const QString& nomeDoCampo)
    : QLineEdit(pai), m_nomeDoCampo(nomeDoCampo.isEmpty() ? nome : nomeDoCampo) {
    setObjectName(nome);
    if (!nomeDoCampo.isEmpty()) setAccessibleName(nomeDoCampo);
    auto* validador = new Texto1252Validador(this);
    // Typed or pasted: the validator refuses it while the field is changing, so the message
    // comes once the change is over.
    validador->aoRecusarLinhas = [this] {
        if (m_avisoPendente) return;
        m_avisoPendente = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_avisoPendente = false;
                Dialogos::atual().mensagem(MensagemUmaLinha(m_nomeDoCampo));
            },
            Qt::QueuedConnection);
    };
    setValidator(validador);
    // Set whole (setText passes no validator): the field keeps its text of before.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (Texto1252::umaLinha(texto)) {
            m_aceito = texto;
            return;
        }
        RecusarLinhas();
    });
}

void CampoTexto::RecusarLinhas() {
    {
        const QSignalBlocker bloqueio(this);
        setText(m_aceito);
    }
    Dialogos::atual().mensagem(MensagemUmaLinha(m_nomeDoCampo));
}

void CampoTexto::clicar() {
    emit clicado();
}

void CampoTexto::sair() {
    emit saiu();
}

void CampoTexto::digitarTexto(const QString& texto) {
    clicar();
    setText(texto);
    sair();
}

void CampoTexto::mousePressEvent(QMouseEvent* evento) {
    QLineEdit::mousePressEvent(evento);
    emit clicado();
}

void CampoTexto::focusInEvent(QFocusEvent* evento) {
    QLineEdit::focusInEvent(evento);
    // Reaching the field with the keyboard is entering it, as a click is. (A dialog being shown
    // sends its focus widget a Tab focus event without giving it the focus: not an entry.)
    const Qt::FocusReason razao = evento->reason();
    if (hasFocus() && (razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason ||
                       razao == Qt::ShortcutFocusReason))
        emit clicado();
}

void CampoTexto::focusOutEvent(QFocusEvent* evento) {
    QLineEdit::focusOutEvent(evento);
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
        m_grupo.addButton(botao, i);
        botao->installEventFilter(this);
        disposicao->addWidget(botao);
    }
    disposicao->addStretch();
    connect(&m_grupo, &QButtonGroup::idClicked, this, [this](int i) {
        m_indice = i;
        emit clicado(i);
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* depois) {
        if (antes && isAncestorOf(antes) && depois && !isAncestorOf(depois) &&
            depois->window() == window())
            emit saiu();
    });
}

bool GrupoOpcoes::eventFilter(QObject* objeto, QEvent* evento) {
    auto* botao = qobject_cast<QAbstractButton*>(objeto);
    if (botao && evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        if (k->modifiers() & ~Qt::KeypadModifier) return QGroupBox::eventFilter(objeto, evento);
        if (tecla(botao, k->key(), k->text())) return true;
    }
    return QGroupBox::eventFilter(objeto, evento);
}

// The keys of an item: each choice runs a window's action, so moving through the list must
// not choose what it passes over.
bool GrupoOpcoes::tecla(QAbstractButton* botao, int tecla, const QString& texto) {
    const QList<QAbstractButton*> botoes = m_grupo.buttons();
    auto escolher = [this](QAbstractButton* b) {
        if (b->isVisible() && b->isEnabled()) clicarItem(m_grupo.id(b));
    };
    switch (tecla) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right: {
        const int passo = tecla == Qt::Key_Up || tecla == Qt::Key_Left ? -1 : 1;
        for (qsizetype i = botoes.indexOf(botao) + passo; i >= 0 && i < botoes.size(); i += passo)
            if (botoes[i]->isVisible() && botoes[i]->isEnabled()) {
                botoes[i]->setFocus(Qt::TabFocusReason);
                break;
            }
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        escolher(botao);
        return true;
    default:
        break;
    }
    if (texto.size() == 1 && texto[0].isDigit())
        for (QAbstractButton* b : botoes)
            if (b->text().startsWith(texto + u'.')) {
                escolher(b);
                return true;
            }
    return false;
}

void GrupoOpcoes::setItemIndex(int indice) {
    m_indice = indice;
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
    auto* b = m_grupo.button(indice);
    return b ? b->text() : QString();
}

QRadioButton* GrupoOpcoes::botao(int indice) const {
    return qobject_cast<QRadioButton*>(m_grupo.button(indice));
}

void GrupoOpcoes::setItemVisivel(int indice, bool visivel) {
    if (auto* b = m_grupo.button(indice)) b->setVisible(visivel);
}

class ListaDeLinhas::Modelo : public QAbstractListModel {
public:
    explicit Modelo(QObject* pai) : QAbstractListModel(pai) {}
    QStringList linhas;

    void definir(const QStringList& novas) {
        beginResetModel();
        linhas = novas;
        endResetModel();
    }

    int rowCount(const QModelIndex& pai) const override {
        return pai.isValid() ? 0 : int(linhas.size());
    }
    QVariant data(const QModelIndex& indice, int papel) const override {
        if (!indice.isValid() || indice.row() >= linhas.size()) return {};
        if (papel == Qt::DisplayRole) return linhas[indice.row()];
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& indice) const override {
        return indice.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }
};

ListaDeLinhas::ListaDeLinhas(const QString& nome, QWidget* pai)
    : QListView(pai), m_modelo(new Modelo(this)) {
    setObjectName(nome);
    setUniformItemSizes(true); // one line each
    setModel(m_modelo);
}

void ListaDeLinhas::definirLinhas(const QStringList& linhas) {
    m_modelo->definir(linhas);
}

const QStringList& ListaDeLinhas::linhas() const {
    return m_modelo->linhas;
}

CaixaLista::CaixaLista(const QString& nome, QWidget* pai) : QComboBox(pai) {
    setObjectName(nome);
    connect(this, &QComboBox::activated, this, &CaixaLista::escolhido);
}

void CaixaLista::showPopup() {
    emit aberta();
    QComboBox::showPopup();
}

void CaixaLista::escolher(int indice) {
    emit aberta();
    setCurrentIndex(indice);
    emit escolhido(indice);
}

void LarguraParaOsPaineis(QWidget& janela, const QList<QWidget*>& paineis) {
    int largura = 0;
    for (QWidget* painel : paineis) largura = std::max(largura, painel->sizeHint().width());
    if (QLayout* layout = janela.layout()) {
        const QMargins margens = layout->contentsMargins();
        largura += margens.left() + margens.right();
    }
    if (largura > janela.width()) janela.resize(largura, janela.height());
}

void VisaoCompacta(Grade& visao) {
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setPointSizeF(7.5);
    visao.setFont(fonte);
    visao.setTextElideMode(Qt::ElideNone);
    visao.setWordWrap(false);
}

QPushButton* NovoBotao(const QString& nome, const QString& texto, QWidget* pai) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    botao->setAutoDefault(false);
    return botao;
}

QLabel* NovoRotulo(const QString& nome, const QString& texto, QWidget* pai) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(nome);
    return rotulo;
}

QString DicaDoEnter(const QString& nomeDoCampo) {
    return QStringLiteral("Tecla: Enter no campo %1").arg(nomeDoCampo);
}

void EnterAciona(QLineEdit& campo, QPushButton& botao, const QString& nomeDoCampo) {
    botao.setToolTip(DicaDoEnter(nomeDoCampo));
    QObject::connect(&campo, &QLineEdit::returnPressed, &botao, [&botao] {
        if (botao.isVisible() && botao.isEnabled()) botao.click();
    });
}

void PreencherListaServicos(QComboBox& lista) {
    QSignalBlocker bloqueio(&lista);
    lista.clear();
    for (int s = 1; s <= SemServico; ++s) lista.addItem(VetServ[s].NomeServ);
}

void AtualizarListaServicos(QComboBox& lista) {
    const int indice = lista.currentIndex();
    PreencherListaServicos(lista);
    QSignalBlocker bloqueio(&lista);
    lista.setCurrentIndex(indice);
}

int ServicoDaLista(const QComboBox& lista) {
    const int indice = lista.currentIndex();
    if (indice < 0 || indice >= SemServico || lista.itemText(indice).isEmpty()) {
        Dialogos::atual().mensagem(TextoEscolhaServico);
        return 0;
    }
    return indice + 1;
}
