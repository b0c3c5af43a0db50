// A window larger than the screen's area scrolls inside it; one that fits is left alone.

#include "widgets/Janela.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

class TstJanela : public QObject {
    Q_OBJECT
private slots:
    void caberEm_data() {
        QTest::addColumn<QSize>("minimo");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("rola");
        QTest::addColumn<QSize>("tamanho"); // the window's size; empty: a little over its least
        const QRect tela(0, 0, 1280, 800);
        QTest::newRow("cabe") << QSize(1000, 600) << tela << false << QSize();
        QTest::newRow("larga demais") << QSize(1566, 500) << tela << true << QSize();
        QTest::newRow("alta demais") << QSize(700, 824) << tela << true << QSize();
        // The frame counts: a window as tall as the area has its title bar off it.
        QTest::newRow("alta como a tela") << QSize(700, 800) << tela << true << QSize();
        QTest::newRow("tela deslocada")
            << QSize(1300, 700) << QRect(1280, 30, 1280, 770) << true << QSize();
        // Its size larger than the area, its least size not: it shrinks, with no scrolling.
        QTest::newRow("encolhe") << QSize(500, 300) << tela << false << QSize(1160, 824);
    }
    void caberEm() {
        QFETCH(QSize, minimo);
        QFETCH(QRect, area);
        QFETCH(bool, rola);
        QFETCH(QSize, tamanho);
        Janela janela(QStringLiteral("TFTeste"));
        auto* layout = new QVBoxLayout(&janela);
        auto* campo = new QLineEdit(&janela);
        campo->setMinimumSize(minimo);
        auto* sair = new QPushButton(QStringLiteral("Sair"), &janela);
        layout->addWidget(campo);
        layout->addWidget(sair);
        janela.resize(tamanho.isEmpty() ? layout->totalMinimumSize() + QSize(20, 20) : tamanho);
        const QSize antes = janela.size();

        QCOMPARE(janela.CaberEm(area), rola);
        QCOMPARE(janela.rolagem() != nullptr, rola);
        QVERIFY(janela.width() + 16 <= area.width());
        QVERIFY(janela.height() + 40 <= area.height());
        QVERIFY(area.contains(janela.pos()));
        if (!rola) {
            QCOMPARE(janela.size(), antes.boundedTo(area.size() - QSize(16, 40)));
            QCOMPARE(janela.layout(), layout);
            QCOMPARE(campo->parentWidget(), &janela);
            return;
        }
        // The controls are in the scrolled content, the window and its frame in the area.
        QVERIFY(janela.rolagem()->isAncestorOf(campo));
        QVERIFY(janela.rolagem()->isAncestorOf(sair));
        QCOMPARE(janela.findChild<QPushButton*>(), sair);
        // Nothing holds the window larger: the least size of its old layout went with it.
        janela.layout()->activate();
        QVERIFY(janela.minimumSize().width() <= janela.width());
        QVERIFY(janela.minimumSize().height() <= janela.height());
        // Shown, the far side of the content is reached by scrolling.
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QScrollArea* rolagem = janela.rolagem();
        const bool largo = minimo.width() + 40 > janela.width();
        QCOMPARE(rolagem->horizontalScrollBar()->maximum() > 0, largo);
        rolagem->ensureWidgetVisible(sair);
        QVERIFY(rolagem->viewport()->rect().contains(
            sair->mapTo(rolagem->viewport(), sair->rect().center())));
        // A second call keeps the same scroll area.
        QVERIFY(janela.CaberEm(area));
        QCOMPARE(janela.rolagem(), rolagem);
        QCOMPARE(janela.findChildren<QScrollArea*>().size(), 1);
    }
};

QTEST_MAIN(TstJanela)
#include "tst_janela.moc"
