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
        const QRect tela(0, 0, 1280, 800);
        QTest::newRow("cabe") << QSize(1000, 600) << tela << false;
        QTest::newRow("larga demais") << QSize(1566, 500) << tela << true;
        QTest::newRow("alta demais") << QSize(700, 824) << tela << true;
        // The frame counts: a window as tall as the area has its title bar off it.
        QTest::newRow("alta como a tela") << QSize(700, 800) << tela << true;
        QTest::newRow("tela deslocada") << QSize(1300, 700) << QRect(1280, 30, 1280, 770) << true;
    }
    void caberEm() {
        QFETCH(QSize, minimo);
        QFETCH(QRect, area);
        QFETCH(bool, rola);
        Janela janela(QStringLiteral("TFTeste"));
        auto* layout = new QVBoxLayout(&janela);
        auto* campo = new QLineEdit(&janela);
        campo->setMinimumSize(minimo);
        auto* sair = new QPushButton(QStringLiteral("Sair"), &janela);
        layout->addWidget(campo);
        layout->addWidget(sair);
        janela.resize(layout->totalMinimumSize() + QSize(20, 20));
        const QSize antes = janela.size();

        QCOMPARE(janela.CaberEm(area), rola);
        QCOMPARE(janela.rolagem() != nullptr, rola);
        if (!rola) {
            QCOMPARE(janela.size(), antes);
            QCOMPARE(janela.layout(), layout);
            QCOMPARE(campo->parentWidget(), &janela);
            return;
        }
        // The controls are in the scrolled content, the window and its frame in the area.
        QVERIFY(janela.rolagem()->isAncestorOf(campo));
        QVERIFY(janela.rolagem()->isAncestorOf(sair));
        QCOMPARE(janela.findChild<QPushButton*>(), sair);
        QVERIFY(janela.width() + 16 <= area.width());
        QVERIFY(janela.height() + 40 <= area.height());
        QVERIFY(area.contains(janela.pos()));
        QVERIFY(janela.minimumSizeHint().width() <= janela.width());
        QVERIFY(janela.minimumSizeHint().height() <= janela.height());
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
