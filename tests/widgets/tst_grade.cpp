// The grid view and the edit field: what a person types or pastes into a cell or a field must
// be text the data files can hold, on one line; and the grid lines a grid draws are those of a
// plain table view.

#include "apoio/DialogosTeste.h"
#include "data/StringGrid.h"
#include "widgets/Controles.h"
#include "widgets/Texto1252Validador.h"
#include "widgets/TextosDasCelulas.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

// A style that paints a selected item's panel light grey, as the Windows theme does.
class SelecaoClara : public QProxyStyle {
public:
    SelecaoClara() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* pintor,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(opcao);
        if (elemento == CE_ItemViewItem && item && (item->state & State_Selected)) {
            pintor->fillRect(item->rect, QColor(0xd9, 0xd9, 0xd9));
            return;
        }
        QProxyStyle::drawControl(elemento, opcao, pintor, widget);
    }
};

// Typed as a person types: each key where the focus is when it is pressed.
void Digitar(const QString& texto) {
    for (const QChar c : texto) QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

// A key pressed where the focus is; the editor commits Enter after the key is handled.
void Pressionar(Qt::Key tecla) {
    QTest::keyClick(QApplication::focusWidget(), tecla);
    QApplication::processEvents();
}

// A window as the program lays one out: a field, a grid with a fixed row and column, a
// button; shown and active, the focus in the grid on cell (1, 1).
struct JanelaComGrade {
    QWidget janela;
    QLineEdit antes{&janela};
    StringGrid grade{QStringLiteral("SGTeste"), 4, 4, &janela};
    Grade* visao;
    QPushButton* depois; // made after the grid: the focus chain is the order of creation
    JanelaComGrade() {
        grade.setFixedCols(1);
        grade.setFixedRows(1);
        grade.setEditavel(true);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) grade.setCell(c, r, QStringLiteral("%1%2").arg(c).arg(r));
        grade.atualizarVisao();
        visao = new Grade(&grade, &janela);
        depois = new QPushButton(QStringLiteral("depois"), &janela);
        auto* layout = new QVBoxLayout(&janela);
        layout->addWidget(&antes);
        layout->addWidget(visao);
        layout->addWidget(depois);
        janela.show();
        janela.activateWindow();
        ativa = QTest::qWaitForWindowActive(&janela);
        visao->setFocus();
        visao->selecionar(1, 1);
    }
    ~JanelaComGrade() { janela.hide(); } // an edit left open ends while its grid is alive
    bool ativa = false;
};

class TstGrade : public QObject {
    Q_OBJECT
private slots:
    void digitacao_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("acentos do arquivo") << QStringLiteral("Férias ção") << true;
        QTest::newRow("euro") << QStringLiteral("€") << true;
        QTest::newRow("vazio") << QString() << true;
        QTest::newRow("fora do arquivo") << QStringLiteral("Ωmega") << false;
        QTest::newRow("quebra de linha") << QStringLiteral("a\nb") << false;
        QTest::newRow("CR") << QStringLiteral("a\rb") << false;
        QTest::newRow("tabulação") << QStringLiteral("a\tb") << false;
        QTest::newRow("DEL") << QStringLiteral("a\x7f") << false;
    }
    void digitacao() {
        QFETCH(QString, texto);
        QFETCH(bool, aceito);
        DialogosTeste dialogos;
        QWidget janela;
        StringGrid grade(QStringLiteral("SGTeste"), 3, 3, &janela);
        grade.setEditavel(true);
        grade.setFixedRows(1);
        grade.setCell(1, 0, QStringLiteral("Motivo"));
        grade.setCell(1, 1, QStringLiteral("antes"));
        Grade visao(&grade, &janela);
        QSignalSpy editadas(&visao, &Grade::editada);
        visao.digitar(1, 1, texto);
        QCOMPARE(grade.cell(1, 1), aceito ? texto : QStringLiteral("antes"));
        QCOMPARE(editadas.size(), aceito ? 1 : 0);
        // A line break is refused aloud, naming the column; a character the files cannot hold
        // never reaches the cell (the editor refuses it as it is typed).
        const bool linhas = texto.contains(QRegularExpression("[\\x00-\\x1f\\x7f]"));
        QCOMPARE(dialogos.mensagens,
                 linhas ? QStringList{MensagemUmaLinha("Motivo")} : QStringList());
    }

    // A field that is stored holds one line: a line break, a tab or another control character,
    // typed, pasted or set whole, is refused with a message naming the field, which keeps its
    // text.
    void campoDeUmaLinha_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("colado");
        for (const bool colado : {false, true}) {
            const char* modo = colado ? "colado" : "digitado";
            QTest::addRow("quebra de linha %s", modo)
                << QStringLiteral("Ana Paula\nSouza") << colado;
            QTest::addRow("CR LF %s", modo) << QStringLiteral("Ana\r\n") << colado;
            QTest::addRow("tabulação %s", modo) << QStringLiteral("\tAna") << colado;
            QTest::addRow("ESC %s", modo) << QStringLiteral("A\x1b") << colado;
            QTest::addRow("controle C1 %s", modo) << QStringLiteral("A\u0085") << colado;
        }
    }
    void campoDeUmaLinha() {
        QFETCH(QString, texto);
        QFETCH(bool, colado);
        DialogosTeste dialogos;
        QWidget janela;
        CampoTexto campo(QStringLiteral("ENome"), &janela, QStringLiteral("Nome"));
        campo.digitarTexto(QStringLiteral("Ana"));
        if (colado) {
            campo.end(false);
            campo.insert(texto); // what a paste does
            QCoreApplication::processEvents();
        } else {
            campo.digitarTexto(texto);
        }
        QCOMPARE(campo.text(), QStringLiteral("Ana"));
        QCOMPARE(dialogos.mensagens, QStringList{MensagemUmaLinha("Nome")});
        campo.insert(QStringLiteral(" Paula"));
        QCOMPARE(campo.text(), QStringLiteral("Ana Paula"));
    }

    // What a cell was sized for shows whole at the grids' face: the text and the two pixels
    // before it fit the column as drawn, without its grid line.
    void textoInteiro_data() {
        QTest::addColumn<int>("largura");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("compacta");
        for (const char* dia : {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sab"}) {
            QTest::addRow("dia de um turno %s", dia) << 20 << QString::fromLatin1(dia) << false;
            QTest::addRow("dia de dois turnos %s", dia) << 21 << QString::fromLatin1(dia) << false;
        }
        for (const char* nome : {"Débora Cristina Monteiro", "Francisco de Assis Peçanha",
                                 "Raimundo Nonato Assunção", "Rosângela de Fátima Lopes"})
            QTest::addRow("nome na escala %s", nome) << 98 << QString::fromUtf8(nome) << false;
        QTest::newRow("serviço no coletivo") << 95 << QStringLiteral("PLANTÃO 24 HORAS") << true;
        QTest::newRow("outro serviço") << 95 << QStringLiteral("RONDA MOTORIZADA") << true;
        QTest::newRow("nome no coletivo")
            << 135 << QStringLiteral("Débora Cristina Monteiro") << true;
        QTest::newRow("data no coletivo") << 64 << QStringLiteral("31/12/2026") << true;
        QTest::newRow("turno no coletivo") << 64 << QStringLiteral("Terceiro") << true;
        QTest::newRow("data de afastamento") << 62 << QStringLiteral("31/12/2026") << true;
    }
    void textoInteiro() {
        QFETCH(int, largura);
        QFETCH(QString, texto);
        QFETCH(bool, compacta);
        QWidget janela;
        StringGrid grade(QStringLiteral("SGTeste"), 2, 2, &janela);
        grade.setColWidth(1, largura);
        Grade visao(&grade, &janela);
        if (compacta) VisaoCompacta(visao);
        const int espaco = visao.columnWidth(1) - 1 - 2;
        QVERIFY2(QFontMetrics(visao.font()).horizontalAdvance(texto) <= espaco,
                 qPrintable(QStringLiteral("%1 em %2").arg(texto).arg(espaco)));
    }

    // A day of the roster's header spans its turn columns exactly, whatever the face.
    void diaCobreSeusTurnos_data() {
        QTest::addColumn<int>("tamanho");
        for (int t : {7, 8, 9, 11, 14}) QTest::addRow("%d pontos", t) << t;
    }
    void diaCobreSeusTurnos() {
        QFETCH(int, tamanho);
        QWidget janela;
        StringGrid dias(QStringLiteral("SGDias"), 4, 2, &janela);
        StringGrid turnos(QStringLiteral("SGTurnos"), 13, 2, &janela);
        Grade visaoDias(&dias, &janela);
        Grade visaoTurnos(&turnos, &janela);
        QFont fonte = FonteDasGrades();
        fonte.setPointSize(tamanho);
        visaoDias.setFont(fonte);
        visaoTurnos.setFont(fonte);
        for (int n = 1; n <= 3; ++n) {
            dias.setDefaultColWidth(n == 1 ? 20 : 11 * n - 1);
            turnos.setDefaultColWidth(n == 1 ? 20 : 10);
            dias.atualizarVisao();
            turnos.atualizarVisao();
            QCOMPARE(visaoDias.larguraDasColunas(0, 3),
                     visaoTurnos.larguraDasColunas(0, 4 * n - 1));
            QCOMPARE(visaoDias.columnWidth(1), visaoTurnos.larguraDasColunas(n, 2 * n - 1));
        }
    }

    // A thin row shows no text at all, rather than cut digits.
    void linhaFinaSemTexto() {
        QWidget janela;
        StringGrid grade(QStringLiteral("SGTeste"), 3, 3, &janela);
        grade.setFixedRows(1);
        grade.setCell(1, 0, QStringLiteral("5827"));
        Grade visao(&grade, &janela);
        visao.linhaFina(0);
        janela.show();
        grade.setRowCount(4);
        grade.atualizarVisao(); // a reset of the model keeps the row thin
        QApplication::processEvents();
        QVERIFY(visao.rowHeight(0) < QFontMetrics(visao.font()).height());
    }

    // The grid lines a grid view draws itself fall on the very pixels of the view's own, in
    // their colour: scrolled, with a hidden row and column, and with fewer cells than room.
    void linhasComoAsDaVista_data() {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("colunas");
        QTest::addColumn<bool>("rolada");
        QTest::addColumn<bool>("ocultas");
        QTest::newRow("mais células que espaço") << 60 << 40 << false << false;
        QTest::newRow("rolada") << 60 << 40 << true << false;
        QTest::newRow("linha e coluna ocultas") << 60 << 40 << true << true;
        QTest::newRow("menos células que espaço") << 3 << 2 << false << false;
    }
    void linhasComoAsDaVista() {
        QFETCH(int, linhas);
        QFETCH(int, colunas);
        QFETCH(bool, rolada);
        QFETCH(bool, ocultas);
        StringGrid grade(QStringLiteral("SGTeste"), colunas, linhas);
        VistaComLinhas nossa(nullptr);
        QTableView daVista;
        daVista.setShowGrid(true);
        for (QTableView* v : {static_cast<QTableView*>(&nossa), &daVista}) {
            v->setModel(&grade);
            v->horizontalHeader()->hide();
            v->verticalHeader()->hide();
            v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
            v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            v->resize(400, 300);
            if (ocultas) {
                v->setRowHidden(7, true);
                v->setColumnHidden(3, true);
            }
            v->show();
            if (rolada) {
                v->horizontalScrollBar()->setValue(37);
                v->verticalScrollBar()->setValue(53);
            }
        }
        QApplication::processEvents();
        const QImage esperada = daVista.viewport()->grab().toImage();
        const QImage obtida = nossa.viewport()->grab().toImage();
        QCOMPARE(obtida.size(), esperada.size());
        QVERIFY(obtida == esperada);
    }

    // A cell's text kept laid out lands on the very pixels drawText gives it (left, centred
    // on the line, clipped at the cell), in the grids' face and in a bold one, in areas of
    // odd and even heights, and drawn twice (the second time from the kept layout).
    void textoGuardadoComoDrawText_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("negrito");
        QTest::newRow("número") << QStringLiteral("101") << QRect(3, 4, 40, 19) << false;
        QTest::newRow("marca, altura par") << QStringLiteral("X") << QRect(0, 0, 10, 20) << false;
        QTest::newRow("acentos") << QStringLiteral("João Conceição") << QRect(5, 7, 120, 17)
                                 << true;
        QTest::newRow("cortado na largura")
            << QStringLiteral("Maria das Graças Albuquerque") << QRect(2, 2, 30, 19) << false;
        QTest::newRow("mais baixa que a linha")
            << QStringLiteral("ABC") << QRect(1, 1, 40, 6) << false;
    }
    void textoGuardadoComoDrawText() {
        QFETCH(QString, texto);
        QFETCH(QRect, area);
        QFETCH(bool, negrito);
        QFont fonte = FonteDasGrades();
        fonte.setBold(negrito);
        const auto pintar = [&](const std::function<void(QPainter&)>& desenho) {
            QImage imagem(160, 40, QImage::Format_ARGB32_Premultiplied);
            imagem.fill(Qt::white);
            QPainter pintor(&imagem);
            pintor.setFont(fonte);
            pintor.setPen(Qt::black);
            desenho(pintor);
            return imagem;
        };
        const QImage esperada = pintar([&](QPainter& p) {
            p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, texto);
            p.drawText(area.translated(0, 20), Qt::AlignLeft | Qt::AlignVCenter, texto);
        });
        TextosDasCelulas textos;
        const QImage obtida = pintar([&](QPainter& p) {
            textos.desenhar(p, area, texto);
            textos.desenhar(p, area.translated(0, 20), texto);
        });
        QVERIFY(obtida == esperada);
    }

    // A grid view draws its cells itself, on the very pixels the table view gives them (all
    // but its own grid lines), each cell once per redraw, as the table view: texts, a selected
    // cell, the current cell of a view with and without the focus, a disabled view; scrolled,
    // with a hidden row and column; a redraw of two rectangles that both meet a row of cells.
    void celulasComoAsDaVista_data() {
        QTest::addColumn<bool>("rolada");
        QTest::addColumn<bool>("ocultas");
        QTest::addColumn<bool>("foco");
        QTest::addColumn<bool>("desabilitada");
        QTest::addColumn<bool>("partida");
        QTest::newRow("simples") << false << false << false << false << false;
        QTest::newRow("rolada, ocultas") << true << true << false << false << false;
        QTest::newRow("com o foco") << false << false << true << false << false;
        QTest::newRow("desabilitada") << false << false << false << true << false;
        QTest::newRow("região de dois retângulos") << true << false << false << false << true;
    }
    void celulasComoAsDaVista() {
        QFETCH(bool, rolada);
        QFETCH(bool, ocultas);
        QFETCH(bool, foco);
        QFETCH(bool, desabilitada);
        QFETCH(bool, partida);
        StringGrid grade(QStringLiteral("SGTeste"), 40, 60);
        for (int r = 0; r < 60; r += 2)
            for (int c = r % 3; c < 40; c += 3)
                grade.setCell(c, r, QStringLiteral("%1 João").arg(r * c));
        QList<bool> comFoco;
        // Cells drawn more than once in the redraw of two rectangles (-1: none drawn).
        QList<int> desenhadasDeNovo;
        // The cells each view drew in the last redraw, and how many times.
        struct DelegadoQueConta : QStyledItemDelegate {
            mutable QHash<QPoint, int> vezes;
            void paint(QPainter* p, const QStyleOptionViewItem& o,
                       const QModelIndex& i) const override {
                ++vezes[QPoint(i.column(), i.row())];
                QStyledItemDelegate::paint(p, o, i);
            }
        };
        const auto imagem = [&](QTableView& v) {
            auto* delegado = new DelegadoQueConta;
            delegado->setParent(&v);
            v.setItemDelegate(delegado);
            v.setModel(&grade);
            v.horizontalHeader()->hide();
            v.verticalHeader()->hide();
            v.setShowGrid(false);
            v.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
            v.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            v.resize(400, 300);
            if (ocultas) {
                v.setRowHidden(7, true);
                v.setColumnHidden(3, true);
            }
            v.show();
            v.selectionModel()->select(grade.index(1, 1), QItemSelectionModel::Select);
            v.selectionModel()->setCurrentIndex(grade.index(2, 1), QItemSelectionModel::NoUpdate);
            v.setEnabled(!desabilitada);
            if (foco) {
                v.activateWindow();
                v.setFocus();
                (void)QTest::qWaitForWindowActive(&v); // the focus is compared below
            }
            comFoco << v.hasFocus();
            if (rolada) {
                v.horizontalScrollBar()->setValue(37);
                v.verticalScrollBar()->setValue(53);
            }
            QApplication::processEvents();
            QImage i = v.viewport()->grab().toImage();
            if (partida) { // a band over the whole width, then a narrower one below it
                i.fill(Qt::white);
                const int meio = v.rowViewportPosition(v.rowAt(0) + 2) + 7; // inside a row of texts
                QRegion regiao(QRect(0, 0, i.width(), meio));
                regiao += QRect(0, meio, i.width() / 2, i.height() - meio);
                delegado->vezes.clear();
                v.viewport()->render(&i, QPoint(), regiao);
                const auto repetidas = std::count_if(
                    delegado->vezes.cbegin(), delegado->vezes.cend(), [](int n) { return n > 1; });
                desenhadasDeNovo << (delegado->vezes.isEmpty() ? -1 : int(repetidas));
            }
            v.hide();
            return i;
        };
        VistaComLinhas nossa(nullptr);
        const QImage obtida = imagem(nossa);
        QTableView daVista;
        const QImage esperada = imagem(daVista);
        QCOMPARE(comFoco, QList<bool>({foco, foco}));
        if (partida) QCOMPARE(desenhadasDeNovo, QList<int>({0, 0}));
        QCOMPARE(obtida.size(), esperada.size());
        // Every pixel but those of the grid view's lines (below each row, right of each column).
        QList<bool> linhaX(obtida.width()), linhaY(obtida.height());
        for (int c = 0; c < grade.colCount(); ++c) {
            const int x = nossa.columnViewportPosition(c) + nossa.columnWidth(c) - 1;
            if (!nossa.isColumnHidden(c) && x >= 0 && x < linhaX.size()) linhaX[x] = true;
        }
        for (int r = 0; r < grade.rowCount(); ++r) {
            const int y = nossa.rowViewportPosition(r) + nossa.rowHeight(r) - 1;
            if (!nossa.isRowHidden(r) && y >= 0 && y < linhaY.size()) linhaY[y] = true;
        }
        int diferentes = 0;
        for (int y = 0; y < obtida.height(); ++y)
            for (int x = 0; x < obtida.width(); ++x)
                if (!linhaX[x] && !linhaY[y] && obtida.pixel(x, y) != esperada.pixel(x, y))
                    ++diferentes;
        QCOMPARE(diferentes, 0);
    }

    // The current, selected cell reads in every style the program may run with: its text
    // stands out from the panel the style draws under it (white on light grey did not).
    void celulaSelecionadaLegivel_data() {
        QTest::addColumn<QString>("estilo");
        for (const QString& estilo : QStyleFactory::keys())
            QTest::newRow(qPrintable(estilo)) << estilo;
        // The Windows theme paints a selected item with a light tint (seen on a Windows screen;
        // offscreen the style has no theme to draw with): the same, in a style of the test.
        QTest::newRow("seleção em tom claro, como o tema do Windows") << QString();
    }
    void celulaSelecionadaLegivel() {
        QFETCH(QString, estilo);
        const std::unique_ptr<QStyle> oEstilo(estilo.isEmpty() ? new SelecaoClara
                                                               : QStyleFactory::create(estilo));
        QVERIFY(oEstilo);
        QWidget janela;
        StringGrid grade(QStringLiteral("SGTeste"), 3, 3, &janela);
        grade.setCell(1, 1, QStringLiteral("MMMM"));
        grade.atualizarVisao();
        Grade visao(&grade, &janela);
        visao.setStyle(oEstilo.get());
        visao.setPalette(oEstilo->standardPalette());
        visao.resize(300, 120);
        janela.show();
        janela.activateWindow();
        (void)QTest::qWaitForWindowActive(&janela);
        visao.setFocus();
        visao.selecionar(1, 1);
        QApplication::processEvents();
        const QImage imagem = visao.viewport()->grab().toImage();
        const QRect celula = visao.visualRect(grade.index(1, 1)).adjusted(1, 1, -2, -2);
        const QColor fundo = imagem.pixelColor(celula.right() - 1, celula.center().y());
        double melhor = 1;
        for (int y = celula.top(); y <= celula.bottom(); ++y)
            for (int x = celula.left(); x < celula.left() + celula.width() / 2; ++x)
                melhor = std::max(melhor, Contraste(imagem.pixelColor(x, y), fundo));
        QVERIFY2(melhor >= 3,
                 qPrintable(QStringLiteral("contraste %1 sobre %2").arg(melhor).arg(fundo.name())));
    }

    // Tab and Shift+Tab leave the grid for the next and previous control, from a cell and
    // from an open edit (which keeps what was typed); the arrows move inside; typing or F2
    // opens the cell, Enter ends the edit. No edit is committed to a view it does not belong
    // to (the fixed strips have delegates of their own).
    void teclado() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("commitData")));
        JanelaComGrade t;
        QVERIFY(t.ativa);
        QTest::keyClick(t.visao, Qt::Key_Right);
        QTest::keyClick(t.visao, Qt::Key_Down);
        QCOMPARE(QPoint(t.visao->col(), t.visao->row()), QPoint(2, 2));
        QTest::keyClick(t.visao, Qt::Key_Up);
        QTest::keyClick(t.visao, Qt::Key_Up); // never into the fixed row
        QCOMPARE(QPoint(t.visao->col(), t.visao->row()), QPoint(2, 1));
        Digitar(QStringLiteral("ab"));
        Pressionar(Qt::Key_Return);
        QCOMPARE(t.grade.cell(2, 1), QStringLiteral("ab"));
        QCOMPARE(QApplication::focusWidget(), t.visao);
        QTest::keyClick(t.visao, Qt::Key_F2);
        Digitar(QStringLiteral("c"));
        Pressionar(Qt::Key_Tab);
        QCOMPARE(t.grade.cell(2, 1), QStringLiteral("c")); // F2 selects the text typed over
        QCOMPARE(QApplication::focusWidget(), t.depois);
        QTest::keyClick(t.depois, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), t.visao);
        QTest::keyClick(t.visao, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), &t.antes);
        QCOMPARE(QPoint(t.visao->col(), t.visao->row()), QPoint(2, 1));
    }

    // A click on a fixed cell makes it current: what is typed next changes no cell (it went
    // into the cell current before the click).
    void cliqueNaColunaFixa() {
        JanelaComGrade t;
        QVERIFY(t.ativa);
        QTableView* faixa = nullptr;
        for (QTableView* v : t.visao->findChildren<QTableView*>())
            if (v->isVisible() && v->width() < t.visao->width()) faixa = v;
        QVERIFY(faixa);
        const QRect celula = faixa->visualRect(t.grade.index(2, 0));
        QTest::mouseClick(faixa->viewport(), Qt::LeftButton, {}, celula.center());
        Digitar(QStringLiteral("zz"));
        Pressionar(Qt::Key_Return);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(t.grade.cell(c, r), QStringLiteral("%1%2").arg(c).arg(r));
        QCOMPARE(t.visao->currentIndex(), t.grade.index(2, 0));
    }

    // Keys the window keeps for itself neither open the cell nor move it; the window hears them.
    void teclasDaJanela() {
        JanelaComGrade t;
        QVERIFY(t.ativa);
        t.visao->reservarTeclas({Qt::Key_F2});
        QSignalSpy teclas(t.visao, &Grade::tecla);
        QTest::keyClick(t.visao, Qt::Key_F2);
        QCOMPARE(QApplication::focusWidget(), t.visao);
        QVERIFY(!t.visao->findChild<QLineEdit*>()); // no cell editor
        QCOMPARE(teclas.size(), 1);
        QCOMPARE(teclas.first().first().toInt(), int(Qt::Key_F2));
    }

    void editorRecusaAoDigitar() {
        QWidget janela;
        StringGrid grade(QStringLiteral("SGTeste"), 3, 3, &janela);
        grade.setEditavel(true);
        Grade visao(&grade, &janela);
        QWidget* editor =
            visao.itemDelegate()->createEditor(visao.viewport(), {}, grade.index(1, 1));
        auto* campo = qobject_cast<QLineEdit*>(editor);
        QVERIFY(campo && campo->validator());
        QString texto = QStringLiteral("Ω");
        int posicao = 0;
        QCOMPARE(campo->validator()->validate(texto, posicao), QValidator::Invalid);
        delete editor;
    }
};

QTEST_MAIN(TstGrade)
#include "tst_grade.moc"
