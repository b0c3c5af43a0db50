// The individual position window offscreen, opened from the personnel window by entry 2 of
// RGEscolhas, on tests/fixtures/pessoal: 2 MONITORAMENTO is "Sequenciado (4 x 2)", its table
// dated 01/12/2026 with 201 (S1..F2), 202 (from S3) and 203 (from F1); today is 10/12/2026,
// nine days later, so every row is shown from its fourth cell.

#include "ApoioQuadroSeq.h"
#include "ApoioServicos.h"
#include "apoio/SuiteDeJanelas.h"
#include "data/GravacaoConjunta.h"
#include "data/Relogio.h"
#include "data/UGlobal.h"
#include "personnel/UCadPesInd.h"
#include "rules/OperacaoDePessoal.h"
#include "services/UPosNaSeqInd.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cerrno>

namespace {

const QStringList kPadrao = Codigos("S1 S2 S3 S4 F1 F2");

// The personnel window opened by maintenance option 3, then the position window by its
// entry 2 once the steps before have run; acao runs in the position window.
void Posicionar(DialogosTeste& dialogos, const std::function<void(TFCadPesInd&)>& antes,
                const std::function<void(TFPosNaSeqInd&)>& acao) {
    bool abriu = false;
    dialogos.aoAbrir("FPosNaSeqInd", [&](Janela& j) {
        abriu = true;
        acao(static_cast<TFPosNaSeqInd&>(j));
    });
    NaJanelaDaOpcao<TFCadPesInd>(dialogos, QStringLiteral("FCadPesInd"), 2, [&](TFCadPesInd& f) {
        antes(f);
        QVERIFY(f.RGEscolhas->botao(1)->isVisibleTo(f.RGEscolhas));
        f.RGEscolhas->clicarItem(1);
    });
    QVERIFY(abriu);
}

void Incluir(TFCadPesInd& f, const QString& numero, const QString& nome) {
    f.RGOpcoes->clicarItem(0);
    f.ENumero->digitarTexto(numero);
    f.ENome->digitarTexto(nome);
    f.CBServicos->escolher(1);
}

void Localizar(TFCadPesInd& f, const QString& numero) {
    f.RGOpcoes->clicarItem(2);
    f.ENumero->digitarTexto(numero);
    f.BPesquisar->click();
}

} // namespace

class TstPosNaSeqInd : public SuiteNoPessoal {
    Q_OBJECT
private slots:
    // A new member is offered the standard pattern; a double click on S3 makes it his code
    // of today; "Gravar Quadro" records the inclusion and his row in one save (the register
    // written at once, with the personnel window still open), the table re-dated today and
    // the other rows turned to today.
    void novoIntegranteColocadoNoCiclo() {
        auto& [pasta, dialogos] = ambiente();
        Posicionar(
            dialogos, [](TFCadPesInd& f) { Incluir(f, "204", "Gabriel Costa"); },
            [&](TFPosNaSeqInd& f) {
                QCOMPARE(f.windowTitle(), QStringLiteral("Posição na Sequência"));
                QCOMPARE(f.Individual->cell(0, 0), QStringLiteral("204 - Gabriel Costa"));
                QCOMPARE(f.Quadro->cell(0, 0), QStringLiteral("Padrão do Serviço"));
                QCOMPARE(QPoint(f.SGIndividual->col(), f.SGIndividual->row()), QPoint(1, 0));
                QCOMPARE(f.Individual->colCount(), 7);
                QCOMPARE(CodigosDaLinha(*f.Individual, 0, 6), kPadrao);
                QCOMPARE(CodigosDaLinha(*f.Quadro, 1, 6), Codigos("S4 F1 F2 S1 S2 S3"));
                QVERIFY(!f.SGPosNaSeq->isEnabled());
                QCOMPARE(f.Edit1->text(), QStringLiteral("10/12/2026"));
                // Enter on a cell is its double click: the keyboard turns the row as well.
                f.SGIndividual->selecionar(3, 0);
                f.SGIndividual->setFocus();
                QTest::keyClick(f.SGIndividual, Qt::Key_Return);
                QCOMPARE(CodigosDaLinha(*f.Individual, 0, 6), Codigos("S3 S4 F1 F2 S1 S2"));
                f.BGravar->click();
                QVERIFY(!f.aberta());
                QVERIFY(pasta.ler("Pessoal.Txt").contains("204\r\nGabriel Costa\r\n2\r\n"));
                QVERIFY(pasta.ler("ArqResSeq2.Txt").contains("204\r\nS3\r\n"));
            });
        QCOMPARE(dialogos.mensagens, QStringList{"Inclusão efetuada com sucesso"});
        QCOMPARE(pasta.ler("ArqResSeq2.Txt"), ArquivoSeq("10/12/2026", kPadrao,
                                                         {{"201", Codigos("S4 F1 F2 S1 S2 S3")},
                                                          {"202", Codigos("F2 S1 S2 S3 S4 F1")},
                                                          {"203", Codigos("S2 S3 S4 F1 F2 S1")},
                                                          {"204", Codigos("S3 S4 F1 F2 S1 S2")}}));
        QVERIFY(pasta.ler("Pessoal.Txt").contains("204\r\nGabriel Costa\r\n2\r\n"));
    }

    // "Gravar Quadro" whose save fails (the disk full) keeps the window open with the member
    // neither in the register nor in the table, and memory as before; clicked again with
    // room, the inclusion and the row land as one click that went through.
    void discoCheioEDeNovo() {
        auto& [pasta, dialogos] = ambiente();
        const QByteArray pessoal = pasta.ler("Pessoal.Txt");
        const QByteArray sequencia = pasta.ler("ArqResSeq2.Txt");
        Posicionar(
            dialogos, [](TFCadPesInd& f) { Incluir(f, "204", "Gabriel Costa"); },
            [&](TFPosNaSeqInd& f) {
                FalharPassoDaGravacao(1, ENOSPC);
                f.BGravar->click();
                FalharPassoDaGravacao(0, 0);
                QVERIFY(f.aberta());
                QCOMPARE(IndiceDoIntegrante(QStringLiteral("204")), 0);
                QVERIFY(!OperacaoEmCurso.Gravada());
                QCOMPARE(pasta.ler("Pessoal.Txt"), pessoal);
                QCOMPARE(pasta.ler("ArqResSeq2.Txt"), sequencia);
                f.BGravar->click();
                QVERIFY(!f.aberta());
            });
        QCOMPARE(dialogos.mensagens.size(), 2);
        QVERIFY2(dialogos.mensagens[0].endsWith(QStringLiteral(": o disco está cheio")),
                 qPrintable(dialogos.mensagens[0]));
        QCOMPARE(dialogos.mensagens[1], QStringLiteral("Inclusão efetuada com sucesso"));
        QCOMPARE(pasta.ler("ArqResSeq2.Txt"), ArquivoSeq("10/12/2026", kPadrao,
                                                         {{"201", Codigos("S4 F1 F2 S1 S2 S3")},
                                                          {"202", Codigos("F2 S1 S2 S3 S4 F1")},
                                                          {"203", Codigos("S2 S3 S4 F1 F2 S1")},
                                                          {"204", kPadrao}}));
        QCOMPARE(pasta.ler("Pessoal.Txt").count("204\r\nGabriel Costa\r\n2\r\n"), 1);
    }

    // A member with a row is offered his codes of today, also below the 50th row, and keeps
    // his place in the table; the manual prepares the window again, dropping the clicks.
    void integranteJaNoQuadro_data() {
        QTest::addColumn<int>("outros"); // members before him in the table
        QTest::newRow("linha 2") << 1;
        QTest::newRow("linha 60") << 59;
    }
    void integranteJaNoQuadro() {
        QFETCH(int, outros);
        auto& [pasta, dialogos] = ambiente();
        QList<QPair<QString, QStringList>> membros, esperados;
        for (int i = 1; i <= outros; ++i) {
            membros.append({QString::number(1000 + i), kPadrao});
            esperados.append({QString::number(1000 + i), Codigos("S2 S3 S4 F1 F2 S1")});
        }
        membros.append({"202", Codigos("F1 F2 S1 S2 S3 S4")});
        esperados.append({"202", Codigos("F1 F2 S1 S2 S3 S4")});
        pasta.escrever("ArqResSeq2.Txt", ArquivoSeq("09/12/2026", kPadrao, membros));
        dialogos.aoAbrir("FManual", [](Janela& j) { j.Fechar(); });
        Posicionar(
            dialogos, [](TFCadPesInd& f) { Localizar(f, "202"); },
            [&](TFPosNaSeqInd& f) {
                QCOMPARE(CodigosDaLinha(*f.Individual, 0, 6), Codigos("F2 S1 S2 S3 S4 F1"));
                f.SGIndividual->duplo(2, 0);
                f.Button3->click();
                QCOMPARE(CodManual, QStringLiteral("003"));
                QCOMPARE(CodigosDaLinha(*f.Individual, 0, 6), Codigos("F2 S1 S2 S3 S4 F1"));
                f.SGIndividual->duplo(6, 0);
                f.BGravar->click();
            });
        QCOMPARE(dialogos.mensagens, QStringList{"Alteração efetuada com sucesso"});
        QCOMPARE(pasta.ler("ArqResSeq2.Txt"), ArquivoSeq("10/12/2026", kPadrao, esperados));
    }

    // 200 rows used by others: nothing is recorded, neither the member nor his row.
    void tabelaCheia() {
        auto& [pasta, dialogos] = ambiente();
        QList<QPair<QString, QStringList>> membros;
        for (int i = 1; i <= 200; ++i) membros.append({QString::number(1000 + i), kPadrao});
        pasta.escrever("ArqResSeq2.Txt", ArquivoSeq("10/12/2026", kPadrao, membros));
        const QByteArray antes = pasta.ler("ArqResSeq2.Txt");
        Posicionar(
            dialogos, [](TFCadPesInd& f) { Incluir(f, "204", "Gabriel Costa"); },
            [&](TFPosNaSeqInd& f) {
                QCOMPARE(f.Quadro->rowCount(), 201);
                f.BGravar->click();
                QVERIFY(f.aberta());
                QVERIFY(!OperacaoEmCurso.Gravada());
                f.Button1->click();
            });
        QCOMPARE(dialogos.mensagens, QStringList{MensagemTabelaSeqCheia()});
        QCOMPARE(pasta.ler("ArqResSeq2.Txt"), antes);
        for (const TipoPes& p : VetPes) QVERIFY(p.Numero != QLatin1String("204"));
    }

    // A sequenced service whose pattern makes no board is refused when chosen: the position
    // window is not reached and nothing is written.
    void padraoInutilRecusado() {
        auto& [pasta, dialogos] = ambiente();
        bool abriu = false;
        dialogos.aoAbrir("FPosNaSeqInd", [&](Janela&) { abriu = true; });
        SemGravarOQuadro(pasta, dialogos, "0", {RecusaDoPadrao("0")}, [&] {
            NaJanelaDaOpcao<TFCadPesInd>(dialogos, QStringLiteral("FCadPesInd"), 2,
                                         [&](TFCadPesInd& f) {
                                             Incluir(f, "204", "Gabriel Costa");
                                             QCOMPARE(f.CBServicos->currentIndex(), -1);
                                             if (f.RGEscolhas->botao(1)->isVisibleTo(f.RGEscolhas))
                                                 f.RGEscolhas->clicarItem(1);
                                         });
        });
        QVERIFY(!abriu);
    }

    // An inclusion that was refused writes nothing.
    void nadaGravado_data() {
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QStringList>("mensagens");
        QTest::newRow("número recusado")
            << "6"
            << "0204"
            << QStringList{"Número inválido: use somente algarismos (até 9), sem zeros à "
                           "esquerda, como 150"};
    }
    void nadaGravado() {
        QFETCH(QString, padrao);
        QFETCH(QString, numero);
        QFETCH(QStringList, mensagens);
        auto& [pasta, dialogos] = ambiente();
        SemGravarOQuadro(pasta, dialogos, padrao, mensagens, [&] {
            Posicionar(
                dialogos, [&](TFCadPesInd& f) { Incluir(f, numero, "Gabriel Costa"); },
                [&](TFPosNaSeqInd& f) {
                    f.BGravar->click();
                    QVERIFY(f.aberta());
                    f.Button1->click();
                });
        });
    }

    // Entry 2 is offered only while a member of a sequenced service is on screen.
    void entradaDaSequencia() {
        auto& [pasta, dialogos] = ambiente();
        NaJanelaDaOpcao<TFCadPesInd>(
            dialogos, QStringLiteral("FCadPesInd"), 2, [&](TFCadPesInd& f) {
                auto entrada = [&f] { return f.RGEscolhas->botao(1)->isVisibleTo(f.RGEscolhas); };
                f.RGOpcoes->clicarItem(0);
                QVERIFY(!entrada());
                f.CBServicos->escolher(1);
                QVERIFY(entrada());
                f.CBServicos->escolher(0);
                QVERIFY(!entrada());
            });
        NaJanelaDaOpcao<TFCadPesInd>(
            dialogos, QStringLiteral("FCadPesInd"), 2, [&](TFCadPesInd& f) {
                auto entrada = [&f] { return f.RGEscolhas->botao(1)->isVisibleTo(f.RGEscolhas); };
                Localizar(f, "201");
                QVERIFY(entrada());
                f.ENumero->digitarTexto("999");
                f.BPesquisar->click();
                QVERIFY(!entrada());
                Localizar(f, "101");
                QVERIFY(!entrada());
            });
    }
};

QTEST_MAIN(TstPosNaSeqInd)
#include "tst_posnaseqind.moc"
