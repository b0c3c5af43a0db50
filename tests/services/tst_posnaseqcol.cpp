// The collective position window offscreen, opened by maintenance option 4 and driven through
// its controls, on the folder tests/fixtures/pessoal: 1 PORTARIA (shift), 2 MONITORAMENTO
// (sequenced, pattern of 6 days, members 201-203), 4 PLANTÃO (shift); slot 5 is free.

#include "ApoioQuadroSeq.h"
#include "ApoioServicos.h"
#include "apoio/SuiteDeJanelas.h"
#include "data/Conversao.h"
#include "data/Relogio.h"
#include "data/UGlobal.h"
#include "services/UPosNaSeqCol.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

const QDate kHoje(2026, 12, 10); // the day SuiteNoPessoal fixes
const QStringList kPadrao = Codigos("S1 S2 S3 S4 S5 F1");

QString Data(const QDate& d) {
    return Conversao::DateToStr(d);
}

void NoQuadro(DialogosTeste& dialogos, const std::function<void(TFPosNaSeqCol&)>& acao) {
    NaJanelaDaOpcao<TFPosNaSeqCol>(dialogos, QStringLiteral("FPosNaSeqCol"), 3, acao);
}

} // namespace

class TstPosNaSeqCol : public SuiteNoPessoal {
    Q_OBJECT
private slots:
    // A "Sequenciado (5 x 1)" table dated 3 days back: A is shown from his code of today,
    // a double click makes F1 his code of today, and the board is written dated today with
    // the other member's row turned to today as well; a double click on today's column and
    // double clicks in edit mode change nothing.
    void quadroGiradoAteHojeGravadoComAData() {
        auto& [pasta, dialogos] = ambiente();
        pasta.escrever("ArqResSeq2.Txt",
                       ArquivoSeq(Data(kHoje.addDays(-3)), kPadrao,
                                  {{"201", kPadrao}, {"202", Codigos("F1 S1 S2 S3 S4 S5")}}));
        NoQuadro(dialogos, [&](TFPosNaSeqCol& f) {
            QCOMPARE(f.windowTitle(), QStringLiteral("Posição Na sequência - coletiva"));
            f.CBServicos->escolher(1);
            const StringGrid& q = *f.Quadro;
            QCOMPARE(q.colCount(), 7);
            QCOMPARE(q.cell(0, 0), QStringLiteral("Padrão do Serviço"));
            QCOMPARE(CodigosDaLinha(q, 0, 6), kPadrao);
            QCOMPARE(q.cell(0, 1), QStringLiteral("201 - Davi Rocha"));
            QCOMPARE(CodigosDaLinha(q, 1, 6), Codigos("S4 S5 F1 S1 S2 S3"));
            f.SGPosNaSeq->duplo(1, 1);
            QCOMPARE(CodigosDaLinha(q, 1, 6), Codigos("S4 S5 F1 S1 S2 S3"));
            f.BEditar->click();
            QVERIFY(f.BFimEdicao->isVisible() && !f.BEditar->isVisible());
            f.SGPosNaSeq->duplo(3, 1);
            QCOMPARE(CodigosDaLinha(q, 1, 6), Codigos("S4 S5 F1 S1 S2 S3"));
            f.BFimEdicao->click();
            f.SGPosNaSeq->duplo(3, 1);
            QCOMPARE(CodigosDaLinha(q, 1, 6), Codigos("F1 S1 S2 S3 S4 S5"));
            QCOMPARE(CodigosDaLinha(q, 2, 6), Codigos("S3 S4 S5 F1 S1 S2"));
            f.BGravar->click();
            QVERIFY(!f.aberta());
        });
        QCOMPARE(pasta.ler("ArqResSeq2.Txt"), ArquivoSeq(QStringLiteral("10/12/2026"), kPadrao,
                                                         {{"201", Codigos("F1 S1 S2 S3 S4 S5")},
                                                          {"202", Codigos("S3 S4 S5 F1 S1 S2")}}));
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    // Every member row of the table is shown, turned and written, not only the first 50.
    void sessentaIntegrantes() {
        auto& [pasta, dialogos] = ambiente();
        QList<QPair<QString, QStringList>> membros, esperados;
        const QStringList rodado = Codigos("S2 S3 S4 S5 F1 S1");
        for (int i = 1; i <= 60; ++i) {
            membros.append({QString::number(1000 + i), kPadrao});
            esperados.append({QString::number(1000 + i), rodado});
        }
        esperados[59].second = Codigos("F1 S1 S2 S3 S4 S5");
        pasta.escrever("ArqResSeq2.Txt", ArquivoSeq(Data(kHoje.addDays(-1)), kPadrao, membros));
        NoQuadro(dialogos, [&](TFPosNaSeqCol& f) {
            f.CBServicos->escolher(1);
            QCOMPARE(f.Quadro->rowCount(), 61);
            QCOMPARE(f.Quadro->cell(0, 60), QStringLiteral("1060 - "));
            f.SGPosNaSeq->duplo(5, 60);
            f.BGravar->click();
        });
        QCOMPARE(pasta.ler("ArqResSeq2.Txt"), ArquivoSeq("10/12/2026", kPadrao, esperados));
    }

    // Nothing is written without a board shown in this opening: refused choices keep the
    // board that was shown, a pattern that cannot be used shows none.
    void semQuadroNadaSeGrava_data() {
        QTest::addColumn<int>("servico");
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QStringList>("mensagens");
        QTest::newRow("nenhum escolhido") << -1 << "6" << QStringList{};
        QTest::newRow("entrada vazia")
            << 4 << "6" << QStringList{"Deve ser selecionado um serviço"};
        QTest::newRow("serviço de turnos")
            << 0 << "6" << QStringList{"Serviço não é do tipo sequenciado."};
        QTest::newRow("sem serviço")
            << 10 << "6" << QStringList{"Serviço não é do tipo sequenciado."};
        const auto recusa = [](const QString& padrao) {
            return QStringList{RecusaDoPadrao(padrao)};
        };
        QTest::newRow("padrão 0") << 1 << "0" << recusa("0");
        QTest::newRow("padrão vazio") << 1 << "" << recusa("");
        QTest::newRow("padrão não numérico") << 1 << "seis" << recusa("seis");
        QTest::newRow("padrão de 21 dias") << 1 << "21" << recusa("21");
    }
    void semQuadroNadaSeGrava() {
        QFETCH(int, servico);
        QFETCH(QString, padrao);
        QFETCH(QStringList, mensagens);
        auto& [pasta, dialogos] = ambiente();
        SemGravarOQuadro(pasta, dialogos, padrao, mensagens, [&] {
            NoQuadro(dialogos, [&](TFPosNaSeqCol& f) {
                if (servico >= 0) f.CBServicos->escolher(servico);
                QCOMPARE(f.ServQuadroCol, 0);
                QVERIFY(f.Quadro->cell(0, 1).isEmpty());
                f.BGravar->click();
                QVERIFY(!f.aberta());
            });
        });
    }

    // A shift service chosen after the sequenced one: the board stays, and it is the board
    // that is written. The manual leaves it as it was; a new opening starts empty.
    void quadroMantidoAposRecusaEManual() {
        auto& [pasta, dialogos] = ambiente();
        const QByteArray antes = pasta.ler("ArqResSeq2.Txt");
        dialogos.aoAbrir("FManual", [](Janela& j) { j.Fechar(); });
        NoQuadro(dialogos, [&](TFPosNaSeqCol& f) {
            f.CBServicos->escolher(1);
            f.SGPosNaSeq->duplo(2, 1);
            f.CBServicos->escolher(0);
            QCOMPARE(f.CBServicos->currentText(), QStringLiteral("MONITORAMENTO"));
            // "Hoje" stands over day column 1, between the bars; "Gravar  Quadro" keeps its
            // place when "Fim Edição" takes the place of "Editar Quadro".
            QApplication::processEvents();
            QVERIFY2(std::abs(f.Label2->x() - f.Panel1->x()) <= 3,
                     qPrintable(QStringLiteral("%1 %2").arg(f.Label2->x()).arg(f.Panel1->x())));
            const int gravar = f.BGravar->x();
            f.BEditar->click();
            QApplication::processEvents();
            QCOMPARE(f.BGravar->x(), gravar);
            // Enter in edit mode ends it.
            f.SGPosNaSeq->setFocus();
            QTest::keyClick(f.SGPosNaSeq, Qt::Key_Return);
            QVERIFY(!f.EmEdicao);
            f.Button2->click();
            QCOMPARE(CodManual, QStringLiteral("004"));
            QCOMPARE(f.Quadro->cell(0, 1), QStringLiteral("201 - Davi Rocha"));
            QCOMPARE(f.Quadro->cell(0, 0), QStringLiteral("Padrão do Serviço"));
            f.Button1->click();
        });
        QCOMPARE(pasta.ler("ArqResSeq2.Txt"), antes);
        NoQuadro(dialogos, [&](TFPosNaSeqCol& f) {
            QVERIFY(f.Quadro->cell(0, 1).isEmpty());
            QCOMPARE(f.CBServicos->currentIndex(), -1);
            f.CBServicos->escolher(1);
            f.SGPosNaSeq->duplo(2, 1);
            f.CBServicos->escolher(0);
            f.BGravar->click();
        });
        // The table was dated 01/12/2026: every row turned by nine days, 201 by one more.
        QByteArray esperado = ArquivoSeq("10/12/2026", Codigos("S1 S2 S3 S4 F1 F2"),
                                         {{"201", Codigos("F1 F2 S1 S2 S3 S4")},
                                          {"202", Codigos("F2 S1 S2 S3 S4 F1")},
                                          {"203", Codigos("S2 S3 S4 F1 F2 S1")}});
        QCOMPARE(pasta.ler("ArqResSeq2.Txt"), esperado);
        QCOMPARE(dialogos.mensagens, QStringList(2, "Serviço não é do tipo sequenciado."));
    }
};

QTEST_MAIN(TstPosNaSeqCol)
#include "tst_posnaseqcol.moc"
