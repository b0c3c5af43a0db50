// The sequence board of the position windows and the transfer between services, on the
// tables alone: tests/fixtures/pessoal has 2 MONITORAMENTO, pattern of 6 days, its table dated
// 01/12/2026 with 201 (S1..F2), 202 (from S3) and 203 (from F1).

#include "apoio/ErroDaAcao.h"
#include "apoio/MensagensGravadas.h"
#include "apoio/PastaDeDados.h"
#include "data/Arquivos.h"
#include "data/Erros.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
#include "rules/QuadroSeq.h"
#include "rules/Transferencia.h"

#include <QtTest>

namespace {

const QDate kHoje(2026, 12, 10);

QStringList Linha(const StringGrid& g, int r, int n = 6) {
    QStringList l;
    for (int c = 1; c <= n; ++c) l << g.cell(c, r);
    return l;
}

QStringList Codigos(const char* texto) {
    return QString::fromLatin1(texto).split(u' ');
}

} // namespace

class TstQuadroSeq : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_pasta = std::make_unique<PastaDeDados>(PastaDeDados::fixture(QStringLiteral("pessoal")));
        LerServicos();
        LerPessoal();
        ServAtual = 1;
    }
    void cleanup() { m_pasta.reset(); }

    // Turned to the day with the service's pattern, whatever the current service; the header
    // row is the pattern, member cells 0 carry the name.
    void montagem() {
        StringGrid q("SGPosNaSeq", 21, 51);
        MontarQuadroSeq(q, 2, kHoje);
        QCOMPARE(ServAtual, 1);
        QCOMPARE(q.colCount(), 7);
        QCOMPARE(q.rowCount(), 51);
        QCOMPARE(q.cell(0, 0), QStringLiteral("10/12/2026"));
        QCOMPARE(Linha(q, 0), Codigos("S1 S2 S3 S4 F1 F2"));
        QCOMPARE(q.cell(0, 1), QStringLiteral("201 - Davi Rocha"));
        QCOMPARE(Linha(q, 1), Codigos("S4 F1 F2 S1 S2 S3"));
        QCOMPARE(LinhaDoIntegrante(q, "203"), 3);
        QCOMPARE(LinhaDoIntegrante(q, "20"), 0);
        // Day column 1 and columns past the pattern change nothing.
        for (int col : {1, 7, 0}) {
            GirarLinhaDoQuadro(q, 2, col, 1);
            QCOMPARE(Linha(q, 1), Codigos("S4 F1 F2 S1 S2 S3"));
        }
        GirarLinhaDoQuadro(q, 2, 3, 1);
        QCOMPARE(Linha(q, 1), Codigos("F2 S1 S2 S3 S4 F1"));
    }

    // A table dated the day itself is not turned and keeps its date as written.
    void tabelaDoProprioDia() {
        QByteArray seq = m_pasta->ler("ArqResSeq2.Txt");
        seq.replace("01/12/2026", "10/12/26");
        m_pasta->escrever("ArqResSeq2.Txt", seq);
        StringGrid q("SGPosNaSeq", 21, 51);
        MontarQuadroSeq(q, 2, kHoje);
        QCOMPARE(q.cell(0, 0), QStringLiteral("10/12/26"));
        QCOMPARE(Linha(q, 2), Codigos("S3 S4 F1 F2 S1 S2"));
    }

    // A board that cannot be prepared is left empty, with the error of its cause.
    void quadroQueNaoSeMonta_data() {
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("erro");
        QTest::newRow("padrão 0")
            << "0" << QByteArray("01/12/2026")
            << "Não foi possível calcular a sequência padrão do serviço "
               "\"MONITORAMENTO\", de 0 dias (Padrao no arquivo Servicos.Txt): "
               "divisão por zero";
        QTest::newRow("padrão vazio")
            << "" << QByteArray("01/12/2026")
            << "Número inválido no Padrao do serviço \"MONITORAMENTO\" "
               "(arquivo Servicos.Txt): '' não é um número inteiro válido";
        QTest::newRow("padrão 21")
            << "21" << QByteArray("01/12/2026") << "Padrão do serviço fora da faixa de 1 a 20: 21";
        QTest::newRow("data ilegível")
            << "6" << QByteArray("31/02/2026")
            << "Data inválida na data de referência, linha 1 do arquivo ArqResSeq2.Txt: "
               "'31/02/2026' não é uma data válida";
    }
    void quadroQueNaoSeMonta() {
        QFETCH(QString, padrao);
        QFETCH(QByteArray, data);
        QFETCH(QString, erro);
        QByteArray seq = m_pasta->ler("ArqResSeq2.Txt");
        seq.replace("01/12/2026", data);
        m_pasta->escrever("ArqResSeq2.Txt", seq);
        VetServ[2].Padrao = padrao;
        StringGrid q("SGPosNaSeq", 21, 51);
        q.setCell(0, 1, "antes");
        QCOMPARE(Erro([&] { MontarQuadroSeq(q, 2, kHoje); }), erro);
        for (int r = 0; r <= 3; ++r) QVERIFY(q.cell(0, r).isEmpty());
    }

    // Full: 200 rows used by others. A member already there is never "full".
    void quadroCheio() {
        StringGrid q("SGPosNaSeq", 21, 201);
        for (int r = 1; r <= 199; ++r) q.setCell(0, r, QString::number(1000 + r) + " - X");
        QVERIFY(!QuadroCheioPara(q, "204"));
        q.setCell(0, 200, "1200 - X");
        QVERIFY(QuadroCheioPara(q, "204"));
        QVERIFY(!QuadroCheioPara(q, "1150"));
    }

    // A rejected period row stops the transfer before any table or file is touched.
    void transferenciaComLinhaRecusada() {
        MensagensGravadas mensagens;
        const QByteArray contadores = m_pasta->ler("ArqResSv1.Txt");
        const QByteArray pessoal = m_pasta->ler("Pessoal.Txt");
        const TipoPes antes = VetPes[1];
        TurnosServAtual = 3;
        StringGrid grade("SGForaEscala", 5, 5);
        ConfigurarGradeAfast(grade);
        MontaGradeAfastVazia(grade, TurnosServAtual);
        grade.setCell(1, 1, "01/12/2026");
        grade.setCell(2, 1, "02/12/2026");
        grade.setCell(1, 2, "05/12/2026");
        grade.setCell(2, 2, "04/12/2026");
        const Resultado r = TransferirIntegrante(1, 3, grade);
        QVERIFY(!r.feito);
        QCOMPARE(r.mensagens(), QStringList{"Dia final deve ser maior que o inicial"});
        QVERIFY(mensagens.mensagens.isEmpty());
        QCOMPARE(VetPes[1].Servico, antes.Servico);
        QCOMPARE(VetPes[1].Afast[1].De, antes.Afast[1].De);
        QCOMPARE(m_pasta->ler("ArqResSv1.Txt"), contadores);
        QCOMPARE(m_pasta->ler("Pessoal.Txt"), pessoal);
        QVERIFY(!QFile::exists(m_pasta->caminho("ArqResSv3.Txt")) ||
                !m_pasta->ler("ArqResSv3.Txt").contains("\r\n101\r\n"));
    }

private:
    std::unique_ptr<PastaDeDados> m_pasta;
};

QTEST_GUILESS_MAIN(TstQuadroSeq)
#include "tst_quadroseq.moc"
