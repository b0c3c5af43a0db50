// The report of a roster without its window: the lines of a shift roster typed by hand and of
// one the run made, this roster's duties per member in the report's counters grid, and the
// lines of a sequenced roster.

#include "apoio/TabelasDeEscala.h"
#include "data/Relogio.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Escalacao.h"
#include "rules/RelatorioEscala.h"

#include <QtTest>
#include <memory>

using namespace apoio;

class TstRelatorioEscala : public QObject {
    Q_OBJECT

    std::unique_ptr<GradesSemJanela> m_grades;
    // The report window's counters grid, SGRelatorio.
    std::unique_ptr<StringGrid> m_relatorio;

    void Escolher(int servico) {
        m_grades = std::make_unique<GradesSemJanela>();
        EscolherServico(*m_grades, servico);
    }

    // The row of a number in the report's counters grid, columns 0 to 4.
    QString Contagem(const QString& numero) const {
        for (int r = 1; r <= MaxPes; ++r)
            if (m_relatorio->cell(0, r) == numero) return Linha(*m_relatorio, r, 0, 4);
        return QString();
    }

private slots:
    void init() {
        Relogio::definirHoje(Data("07/01/2011"));
        CenarioDeTurnos();
        Escolher(1);
        m_relatorio = std::make_unique<StringGrid>(QStringLiteral("SGRelatorio"), 11, MaxPes + 2);
    }
    void cleanup() {
        m_relatorio.reset();
        m_grades.reset();
        Relogio::definirHoje(QDate());
    }

    // Two days of two turns with marks typed by hand ("x" counts as "X"), and a column short of
    // two members: a day line at every turn 1, a member line for every mark, the shortfall
    // under its turn.
    void rosterAMao() {
        StringGrid& g = m_grades->escalar;
        const QStringList posicoes{"18", "19", "20", "21"};
        for (int c = 0; c < 4; ++c) {
            g.setCell(2 + c, 0, posicoes[c]);
            g.setCell(2 + c, 1, QString::number(c % 2 + 1));
        }
        g.setCell(2, LinhaDe(g, "11"), "X");
        g.setCell(2, LinhaDe(g, "12"), "x");
        g.setCell(4, LinhaDe(g, "11"), "X");
        g.setCell(5, LinhaDe(g, "13"), "X");
        m_grades->falta.setCell(3, 0, "2");
        const QStringList linhas =
            LinhasRelatorioServ(g, m_grades->falta, SGResSv(), *m_relatorio, TurnosServAtual);
        QCOMPARE(linhas, (QStringList{"Relatório da Escalação", "", "10/01/2011 - Seg",
                                      "Turno 1:", "11 - ANA", "12 - BRUNO", "Turno 2:",
                                      "Falta escalar: 2 pessoa(s)", "", "11/01/2011 - Ter",
                                      "Turno 1:", "11 - ANA", "Turno 2:", "13 - CARLA"}));
        // This roster's duties: Total and the count of each turn, 0 for a member without any.
        QCOMPARE(Contagem("11"), QStringLiteral("11 2 2 0 0"));
        QCOMPARE(Contagem("12"), QStringLiteral("12 1 1 0 0"));
        QCOMPARE(Contagem("13"), QStringLiteral("13 1 0 1 0"));
        QCOMPARE(Contagem("14"), QStringLiteral("14 0 0 0 0"));
    }

    // The report of the run worked out by hand in the run's own suite.
    void relatorioDaEscala() {
        EscalaDeTurnos(m_grades->g, ServAtual)
            .Executar(Periodo{Data("10/01/2011"), Data("11/01/2011"), 2}, false);
        QCOMPARE(
            LinhasRelatorioServ(m_grades->escalar, m_grades->falta, SGResSv(), *m_relatorio,
                                TurnosServAtual),
            (QStringList{"Relatório da Escalação", "", "10/01/2011 - Seg", "Turno 1:", "11 - ANA",
                         "13 - CARLA", "Turno 2:", "12 - BRUNO", "", "11/01/2011 - Ter",
                         "Turno 1:", "14 - DIEGO", "16 - FABIO", "Turno 2:", "15 - ELISA"}));
        QCOMPARE(Contagem("14"), QStringLiteral("14 1 1 0 0"));
        QCOMPARE(Contagem("15"), QStringLiteral("15 1 0 1 0"));
    }

    // Each member's code of each day, a member without a code on a day left out.
    void relatorioSequencial() {
        CenarioSequencial();
        Escolher(2);
        EscalaSequencial(m_grades->g, ServAtual)
            .Executar(Periodo{Data("15/01/2011"), Data("17/01/2011"), 3});
        QCOMPARE(
            LinhasRelatorioSeq(m_grades->escalar),
            (QStringList{"Relatório da Escalação", "", "15/01/2011 - Sab", "21 - ANA: F",
                         "23 - CARLA: F", "", "16/01/2011 - Dom", "21 - ANA: A", "23 - CARLA: A",
                         "", "17/01/2011 - Seg", "21 - ANA: B", "22 - BRUNO: C", "23 - CARLA: B"}));
    }
};

QTEST_GUILESS_MAIN(TstRelatorioEscala)
#include "tst_relatorioescala.moc"
