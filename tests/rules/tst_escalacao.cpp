// The roster run on the schedule window's grids, without the window: the shift run on a small
// service worked out by hand from the rules (ties, rests, the turn rotation, a member back from
// leave), the recount a confirmation stores (hand edits included), the posts typed in the
// posts row, a post that is no number, undo, and the sequenced run around the reference date.

#include "apoio/ErroDaAcao.h"
#include "apoio/MensagensGravadas.h"
#include "apoio/TabelasDeEscala.h"
#include "data/Relogio.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Escalacao.h"

#include <QtTest>
#include <memory>

using namespace apoio;

class TstEscalacao : public QObject {
    Q_OBJECT

    std::unique_ptr<GradesSemJanela> m_grades;

    // Fresh grids, with the service chosen on them.
    void Escolher(int servico) {
        m_grades = std::make_unique<GradesSemJanela>();
        EscolherServico(*m_grades, servico);
    }

    static Periodo De(const QString& de, const QString& ate) {
        Periodo periodo;
        if (!ConferirPeriodo(de, ate, periodo).feito) qFatal("período recusado");
        return periodo;
    }

    // The shift run of 10/01 and 11/01/2011 on service 1.
    void EscalarTurnos(bool postosEditados = false) {
        EscalaDeTurnos(m_grades->g, ServAtual)
            .Executar(De("10/01/2011", "11/01/2011"), postosEditados);
    }

private slots:
    void init() {
        Relogio::definirHoje(Data("07/01/2011"));
        CenarioDeTurnos();
        Escolher(1);
    }
    void cleanup() {
        m_grades.reset();
        Relogio::definirHoje(QDate());
    }

    // The run worked out by hand, and the posts row it leaves.
    void escalaCalculadaAMao() {
        const MensagensGravadas gravadas;
        EscalarTurnos();
        QVERIFY(gravadas.mensagens.isEmpty());
        ConferirEscalaCalculadaAMao(m_grades->escalar, m_grades->falta, m_grades->aux);
        const StringGrid& g = m_grades->escalar;
        QCOMPARE(Linha(g, LinhaDosPostos(g), 2, 5), QStringLiteral("2 1 2 1"));
    }

    // The recount a confirmation stores: the stored counters, the end of 14's leave, then every
    // mark of the roster as it stands ("x" typed by hand counts, a deleted mark does not; the
    // rest rules are not checked again).
    void recontar_data() {
        QTest::addColumn<QStringList>("edicoes");  // "column number text", typed over the roster
        QTest::addColumn<QStringList>("esperado"); // VetResSv[1..6] afterwards
        QTest::newRow("a escala como saiu")
            << QStringList{}
            << QStringList{"11 6 4 2 0 18 13 0 2 18 1", "12 6 3 3 0 8 19 0 1 19 2",
                           "13 5 3 2 0 18 11 0 2 18 1", "14 4 3 1 0 20 0 0 2 20 1",
                           "15 4 2 2 0 16 21 0 1 21 2", "16 4 3 1 0 20 5 0 2 20 1"};
        QTest::newRow("marca apagada e marca digitada")
            << QStringList{"3 12 .", "3 13 x"}
            << QStringList{"11 6 4 2 0 18 13 0 2 18 1", "12 5 3 2 0 8 15 0 1 15 2",
                           "13 6 3 3 0 18 19 0 1 19 2", "14 4 3 1 0 20 0 0 2 20 1",
                           "15 4 2 2 0 16 21 0 1 21 2", "16 4 3 1 0 20 5 0 2 20 1"};
    }
    void recontar() {
        QFETCH(QStringList, edicoes);
        QFETCH(QStringList, esperado);
        EscalarTurnos();
        StringGrid& g = m_grades->escalar;
        for (const QString& e : edicoes) {
            const QStringList v = e.split(u' ');
            g.setCell(v[0].toInt(), LinhaDe(g, v[1]), v[2] == u"." ? QString() : v[2]);
        }
        RecontarResSv(g, SGResSv(), TurnosServAtual);
        GradeParaResSv(SGResSv());
        for (int i = 1; i <= 6; ++i) QCOMPARE(ResSv(VetResSv[i]), esperado[i - 1]);
        QCOMPARE(VetPes[4].Afast[4].Ate, 0); // the recount ends the leave again
    }

    // Posts typed in the posts row are used instead of the service's.
    void postosDigitados_data() { PostosDigitados(); }
    void postosDigitados() {
        QFETCH(QString, digitados);
        QFETCH(QString, falta);
        QFETCH(QString, primeira);
        const QStringList v = digitados.split(u' ');
        for (int c = 0; c < 4; ++c) m_grades->aux.setCell(2 + c, 0, v[c]);
        EscalarTurnos(true);
        QCOMPARE(Linha(m_grades->falta, 0, 1, 5), falta);
        QCOMPARE(Marcados(m_grades->escalar, 2), primeira);
        QCOMPARE(m_grades->escalar.cell(2, LinhaDosPostos(m_grades->escalar)), v[0]);
        DesfazerServ(m_grades->g, true); // a typed posts row survives the undo
        QCOMPARE(m_grades->aux.cell(2, 0), v[0]);
    }

    // A posts cell that is no number stops the run at that column; the columns before stay,
    // with their duties in the counters.
    void postoQueNaoENumero() {
        m_grades->aux.setCell(4, 0, QStringLiteral("dois"));
        m_grades->aux.setCell(2, 0, QStringLiteral("2"));
        m_grades->aux.setCell(3, 0, QStringLiteral("1"));
        QCOMPARE(Erro([&] { EscalarTurnos(true); }),
                 QStringLiteral("Número inválido em Total de Postos, dia 11/01/2011, turno 1: "
                                "'dois' não é um número inteiro válido"));
        QCOMPARE(Marcados(m_grades->escalar, 2), QStringLiteral("11 13"));
        QCOMPARE(Linha(m_grades->escalar, 0, 2, 5), QStringLiteral("18 19 . ."));
        QCOMPARE(ResSvDe(QStringLiteral("11")).section(u' ', 9, 10), QStringLiteral("18 1"));
    }

    // A rest below zero lets a member pass again in the second pass of the column he was just
    // picked in: he still takes one post of it, counted once, and the other is missing.
    void descansoNegativoUmPostoPorTurno() {
        TabelasVazias();
        ServicoDeTurnos(1, QStringLiteral("TESTE"), 1, -1, {2});
        Integrante(1, QStringLiteral("11"), QStringLiteral("ANA"), 1);
        Contadores(1, "11 0 0 0 0 0 0 0 0 0 0");
        Escolher(1);
        EscalaDeTurnos(m_grades->g, 1).Executar(De("10/01/2011", "11/01/2011"), false);
        QCOMPARE(Marcados(m_grades->escalar, 2), QStringLiteral("11"));
        QCOMPARE(Linha(m_grades->falta, 0, 2, 3), QStringLiteral("1 1"));
        QCOMPARE(ResSvDe("11"), QStringLiteral("11 2 2 0 0 10 0 0 1 10 1"));
    }

    // Undo brings back the leave period the run closed and the counters before it; the turn-slots
    // stay, the marks, the posts and the day header go.
    void desfazer() {
        EscalarTurnos();
        DesfazerServ(m_grades->g, false);
        QCOMPARE(VetPes[4].Afast[4].Ate, 19);
        QCOMPARE(VetPes[4].Afast[4].Motivo, QStringLiteral("FERIAS"));
        QCOMPARE(Marcados(m_grades->escalar, 2), QString());
        QCOMPARE(m_grades->escalar.cell(2, 0), QStringLiteral("18"));
        QCOMPARE(m_grades->aux.cell(2, 0), QString());
        QCOMPARE(m_grades->dias.cell(0, 0), QString());
        QCOMPARE(ResSvDe("14"), QStringLiteral("14 1 0 1 0 0 9 0 1 9 2"));
    }

    // Days 04/01 to 17/01/2011 of service 2: position 1 of the pattern falls on days 4, 10 and
    // 16. 22 is away from turn 1 on days 15 and 16, and the period ends and is erased on day
    // 17; 23 is away from all turns on days 6 and 7, and that period stays recorded; 24 has no
    // row in the pattern and 25 is of another service.
    void escalaSequencial() {
        CenarioSequencial();
        Escolher(2);
        EscalaSequencial(m_grades->g, ServAtual).Executar(De("04/01/2011", "17/01/2011"));
        const StringGrid& g = m_grades->escalar;
        QCOMPARE(g.cell(1, 1), QStringLiteral("Turno Único"));
        QCOMPARE(Linha(g, 0, 2, 3), QStringLiteral("3 4"));
        QCOMPARE(Linha(g, 1, 2, 16), QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 1 1 ."));
        QCOMPARE(Linha(g, LinhaDe(g, "21"), 2, 15), QStringLiteral("A B C D E F A B C D E F A B"));
        QCOMPARE(Linha(g, LinhaDe(g, "22"), 2, 15), QStringLiteral("B C D E F A B C D E F . . C"));
        QCOMPARE(Linha(g, LinhaDe(g, "23"), 2, 15), QStringLiteral("A B . . E F A B C D E F A B"));
        QCOMPARE(Linha(g, LinhaDe(g, "24"), 2, 15), QStringList(14, ".").join(u' '));
        QCOMPARE(LinhaDe(g, "25"), -1);
        QCOMPARE(VetPes[2].Afast[1].Ate, 0);
        QCOMPARE(VetPes[3].Afast[4].Ate, 6);

        DesfazerSeq(m_grades->g);
        QCOMPARE(VetPes[2].Afast[1].Ate, 15);
        QCOMPARE(g.cell(2, LinhaDe(g, "21")), QString());
    }

    // A reference date that is no date stops the sequenced run with a message naming the file.
    void referenciaQueNaoEData() {
        CenarioSequencial();
        VetResSeq[0][0] = QStringLiteral("31/02/2011");
        Escolher(2);
        QCOMPARE(
            Erro([&] {
                EscalaSequencial(m_grades->g, ServAtual).Executar(De("04/01/2011", "05/01/2011"));
            }),
            QStringLiteral("Data inválida na data de referência, linha 1 do arquivo "
                           "ArqResSeq2.Txt: '31/02/2011' não é uma data válida"));
    }
};

QTEST_GUILESS_MAIN(TstEscalacao)
#include "tst_escalacao.moc"
