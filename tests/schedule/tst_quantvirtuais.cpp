// The counters editor offscreen on the demo data: loading a shift service, the refusals,
// storing as typed (and what a run then does with it), and storing nothing when nothing is
// loaded or a cell does not convert.

#include "apoio/DialogosTeste.h"
#include "apoio/SuiteDeJanelas.h"
#include "app/Janelas.h"
#include "data/Arquivos.h"
#include "data/Rotinas.h"
#include "data/StringGrid.h"
#include "data/UGlobal.h"
#include "rules/Contadores.h"
#include "schedule/UQuantVirtuais.h"
#include "widgets/Controles.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// The row of the grid whose column 0 shows this member.
int LinhaDe(const StringGrid& g, const QString& numero) {
    for (int r = 1; r <= MaxPes; ++r)
        if (g.cell(0, r).startsWith(numero + " - ")) return r;
    return -1;
}

} // namespace

class TstQuantVirtuais : public SuiteNaDemo {
    Q_OBJECT
private slots:
    void carregaServicoDeTurnos() {
        auto& [pasta, dialogos] = ambiente();
        NaJanelaModal(dialogos, janelas().FQuantVirtuais, [&](TFQuantVirtuais& j) {
            QCOMPARE(j.windowTitle(), QStringLiteral("Quantidades Virtuais dos Serviços"));
            const StringGrid& g = *j.SGResSv;
            QStringList cabecalho;
            for (int c = 0; c < 11; ++c) cabecalho << g.cell(c, 0);
            // Every column named, so that each counter can be found.
            QCOMPARE(cabecalho, (QStringList{"Número", "Total", "Tot1", "Tot2", "Tot3", "USv1",
                                             "USv2", "USv3", "ProxTur", "U Sv G", "Tur Ant"}));
            j.CBServicos->escolher(0);
            QCOMPARE(j.servicoCarregado(), 1);
            QCOMPARE(ServAtual, 1);
            QCOMPARE(g.cell(0, 1), QStringLiteral("101 - Antônio Carlos Ribeiro"));
            QCOMPARE(g.cell(1, 1), QStringLiteral("61"));
            QCOMPARE(g.cell(0, MaxPes), QStringLiteral("0")); // a free row
            // The numbers are not typed over.
            QVERIFY(!(g.flags(g.index(1, 0)) & Qt::ItemIsEditable));
            QVERIFY(g.flags(g.index(1, 3)) & Qt::ItemIsEditable);
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    void recusas_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("nenhum") << -1 << "";
        QTest::newRow("item vazio") << 5 << "Deve ser selecionado um serviço";
        QTest::newRow("sequenciado")
            << 3 << "O serviço selecionado não pode ser do tipo sequenciado";
        QTest::newRow("sem serviço")
            << 10 << "\"Sem serviço\" não tem quantidades virtuais: escolha um serviço";
    }
    void recusas() {
        QFETCH(int, item);
        QFETCH(QString, mensagem);
        auto& [pasta, dialogos] = ambiente();
        const auto antes = pasta.arquivosDeDados();
        NaJanelaModal(dialogos, janelas().FQuantVirtuais, [&](TFQuantVirtuais& j) {
            // A service shown before the refusal is no longer the one "Gravar quadro" stores;
            // without a choice, the one shown when the window was last open is not either.
            j.CBServicos->escolher(0);
            if (item < 0) return;
            j.CBServicos->escolher(item);
            QCOMPARE(dialogos.mensagens, QStringList{mensagem});
            QCOMPARE(j.SGResSv->cell(0, 1), QString());
            QCOMPARE(j.SGResSv->cell(1, 0), QStringLiteral("Total"));
            j.Button1->click();
        });
        if (item < 0) {
            NaJanelaModal(dialogos, janelas().FQuantVirtuais, [&](TFQuantVirtuais& j) {
                QCOMPARE(j.SGResSv->cell(0, 1), QString());
                j.Button1->click();
            });
        }
        QCOMPARE(dialogos.mensagens.last(), QStringLiteral("Deve ser selecionado um serviço"));
        QCOMPARE(pasta.arquivosDeDados(), antes);
    }

    // Every column is reached: the grid shows all of them at once as the window opens.
    void todasAsColunasAparecem() {
        auto& [pasta, dialogos] = ambiente();
        NaJanelaModal(dialogos, janelas().FQuantVirtuais, [&](TFQuantVirtuais& j) {
            j.CBServicos->escolher(0);
            QApplication::processEvents();
            Grade& v = *j.VisaoResSv;
            QVERIFY2(v.larguraDasColunas(0, 10) <= v.viewport()->width(),
                     qPrintable(QStringLiteral("%1 > %2")
                                    .arg(v.larguraDasColunas(0, 10))
                                    .arg(v.viewport()->width())));
            QCOMPARE(v.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        });
    }

    void gravarSemMudarReescreveOsMesmosBytes() {
        auto& [pasta, dialogos] = ambiente();
        const QByteArray antes = pasta.ler("ArqResSv3.Txt");
        NaJanelaModal(dialogos, janelas().FQuantVirtuais, [&](TFQuantVirtuais& j) {
            j.CBServicos->escolher(2);
            QFile::remove("ArqResSv3.Txt");
            QCOMPARE(j.LGravado->text(), QString());
            j.Button1->click();
            // Labels stay on screen; the file holds the plain numbers.
            QVERIFY(j.SGResSv->cell(0, 1).contains(" - "));
            // Saving says so, until a cell is changed.
            QCOMPARE(j.LGravado->text(), QStringLiteral("Quadro de %1 gravado em ArqResSv3.Txt.")
                                             .arg(VetServ[3].NomeServ.trimmed()));
            j.VisaoResSv->digitar(1, 1, j.SGResSv->cell(1, 1));
            QCOMPARE(j.LGravado->text(), QString());
        });
        QVERIFY(dialogos.mensagens.isEmpty());
        QCOMPARE(pasta.ler("ArqResSv3.Txt"), antes);
    }

    // Tot2 of one member lowered below everyone's: the next run's order of turn 2 puts him
    // first; the other columns, those without header too, are stored as typed.
    void gravaComoDigitado() {
        auto& [pasta, dialogos] = ambiente();
        const int ultimo = [] {
            LerArqResSv(1);
            return UltTurnoResSv;
        }();
        QString ultimoDaOrdem;
        NaJanelaModal(dialogos, janelas().FQuantVirtuais, [&](TFQuantVirtuais& j) {
            j.CBServicos->escolher(0);
            StringGrid& g = *j.SGResSv;
            // The member last in turn 2's order now.
            LerArqResSv(1);
            ResSvParaGrade(SGResSv());
            OrdenarResSv(2, SGResSv());
            int r = 1;
            while (r < MaxPes && SGResSv().cell(0, r + 1) != "0") ++r;
            ultimoDaOrdem = SGResSv().cell(0, r);
            const int linha = LinhaDe(g, ultimoDaOrdem);
            QVERIFY(linha > 0);
            auto* visao = j.findChild<Grade*>("SGResSv");
            visao->digitar(3, linha, "-5"); // Tot2
            const QStringList resto{"7", "8", "9", "12345", "12000", "11999"};
            for (int c = 5; c <= 10; ++c) visao->digitar(c, linha, resto[c - 5]);
            j.Button1->click();
        });
        QVERIFY(dialogos.mensagens.isEmpty());
        LimparResSv();
        LerArqResSv(1);
        QCOMPARE(UltTurnoResSv, ultimo);
        int i = 1;
        while (i <= MaxPes && QString::number(VetResSv[i].Numero) != ultimoDaOrdem) ++i;
        QVERIFY(i <= MaxPes);
        const TipoResSv& v = VetResSv[i];
        QCOMPARE(v.Tot2, -5);
        QCOMPARE((QList<int>{v.USv1, v.USv2, v.USv3, v.ProxTur, v.USvG, v.TurAnt}),
                 (QList<int>{7, 8, 9, 12345, 12000, 11999}));
        ResSvParaGrade(SGResSv());
        OrdenarResSv(2, SGResSv());
        QCOMPARE(SGResSv().cell(0, 1), ultimoDaOrdem);
    }

    void celulaQueNaoConverteNaoGrava() {
        auto& [pasta, dialogos] = ambiente();
        const QByteArray antes = pasta.ler("ArqResSv1.Txt");
        NaJanelaModal(dialogos, janelas().FQuantVirtuais, [&](TFQuantVirtuais& j) {
            j.CBServicos->escolher(0);
            auto* visao = j.findChild<Grade*>("SGResSv");
            visao->digitar(2, 4, "1O");
            j.Button1->click();
            QCOMPARE(j.SGResSv->cell(2, 4), QStringLiteral("1O"));
            QVERIFY(j.SGResSv->cell(0, 4).contains(" - "));
        });
        QCOMPARE(dialogos.mensagens,
                 QStringList{"Número inválido na coluna Tot1 do integrante 111: '1O' não é "
                             "um número inteiro válido"});
        QCOMPARE(pasta.ler("ArqResSv1.Txt"), antes);
    }

    // The manual opened in the middle of an edit leaves the grid as it was.
    void manualNaoApagaOQuadro() {
        auto& [pasta, dialogos] = ambiente();
        NaJanelaModal(dialogos, janelas().FQuantVirtuais, [&](TFQuantVirtuais& j) {
            j.CBServicos->escolher(0);
            j.findChild<Grade*>("SGResSv")->digitar(1, 2, "99");
            j.Button3->click();
            QCOMPARE(CodManual, QStringLiteral("017"));
            QCOMPARE(j.SGResSv->cell(1, 2), QStringLiteral("99"));
            QCOMPARE(j.servicoCarregado(), 1);
        });
        QCOMPARE(dialogos.janelasAbertas, (QStringList{"FQuantVirtuais", "FManual"}));
    }
};

QTEST_MAIN(TstQuantVirtuais)
#include "tst_quantvirtuais.moc"
