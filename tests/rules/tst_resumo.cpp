// The fairness summary of a roster worked out by hand: duties per turn and in all, the Total
// a confirmation would store, who is present on the last day, the spread among them; the
// counters grid and the register untouched by working it out; a sequenced roster's days.

#include "data/Conversao.h"
#include "data/Relogio.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/ResumoJustica.h"

#include <QtTest>

namespace {

constexpr int Dia1 = 11644; // turn 1 of 10/12/2026 with two turns a day

void Registro(int i, const QString& numero, const QString& nome, int k, int de, int ate,
              const QString& motivo) {
    VetPes[i] = TipoPes{};
    VetPes[i].Numero = numero;
    VetPes[i].Nome = nome;
    VetPes[i].Servico = QStringLiteral("1");
    VetPes[i].Afast[k] = {de, ate, motivo};
}

void Contadores(int i, int numero, int total, int porTurno) {
    VetResSv[i] = TipoResSv{};
    VetResSv[i].Numero = numero;
    VetResSv[i].Total = total;
    VetResSv[i].Tot1 = VetResSv[i].Tot2 = porTurno;
}

// Cells of every row of the counters grid, to see that nothing moved.
QStringList Grade(const StringGrid& g) {
    QStringList linhas;
    for (int r = 0; r <= MaxPes + 1; ++r) {
        QStringList l;
        for (int c = 0; c <= 10; ++c) l << g.cell(c, r);
        linhas << l.join(u' ');
    }
    return linhas;
}

} // namespace

class TstResumo : public QObject {
    Q_OBJECT
private slots:
    void init() {
        DataBase = QDate(2011, 1, 1);
        Relogio::definirHoje(QDate(2026, 12, 1));
        LimparPessoal();
        LimparResSv();
        ServAtual = 1;
        TurnosServAtual = 2;
    }

    void turnos() {
        // ANA's turn-1 leave ends within the period (the recount erases it), BRUNO is away
        // only from turn 2 of the last day, CAIO from the whole last day on.
        Registro(1, "1", "ANA", 1, 11000, Dia1, "FÉRIAS");
        Registro(2, "2", "BRUNO", 2, Dia1 + 3, Dia1 + 3, "CURSO");
        Registro(3, "3", "CAIO", 4, Dia1 + 2, Dia1 + 60, "LICENÇA");
        SalvarCopiaPes();
        Contadores(1, 1, 10, 5);
        Contadores(2, 2, 12, 6);
        Contadores(3, 3, 8, 4);
        LimparGrade(SGResSv(), 0, 1);
        ResSvParaGrade(SGResSv());

        StringGrid escalar("SGEscalar", 95, 53);
        for (int c = 0; c < 4; ++c) {
            escalar.setCell(2 + c, 0, QString::number(Dia1 + c));
            escalar.setCell(2 + c, 1, QString::number(c % 2 + 1));
        }
        const QStringList nomes{"ANA", "BRUNO", "CAIO"};
        for (int i = 0; i < 3; ++i) {
            escalar.setCell(0, 2 + i, QString::number(i + 1));
            escalar.setCell(1, 2 + i, nomes[i]);
        }
        escalar.setCell(2, 2, "X"); // ANA: turn 1 of day 1 and turn 2 of day 2
        escalar.setCell(5, 2, "X");
        escalar.setCell(3, 3, "X"); // BRUNO: turn 2 of day 1
        escalar.setCell(2, 4, "x"); // CAIO: turn 1 of day 1, typed in lower case

        const QStringList antes = Grade(SGResSv());
        const ResumoDeJustica resumo = ResumoDaEscalaServ(escalar, TurnosServAtual);
        QCOMPARE(Grade(SGResSv()), antes);
        QCOMPARE(VetPes[1].Afast[1].Ate, Dia1);

        QCOMPARE(TabelaDoResumo(resumo),
                 (TabelaCsv{{"Número", "Nome", "Turno 1", "Turno 2", "Nesta escala",
                             "Total acumulado", "Presente no último dia"},
                            {"1", "ANA", "1", "1", "2", "12", "Sim"},
                            {"2", "BRUNO", "0", "1", "1", "13", "Sim"},
                            {"3", "CAIO", "1", "0", "1", "9", "Não"}}));
        // 13 - 12: CAIO's 9 does not count, he is away on the last day.
        QCOMPARE(resumo.diferenca, 1);
        QCOMPARE(
            BlocoDoResumo(resumo).last(),
            (QStringList{"", "Diferença de Total (maior - menor) entre os presentes no último dia",
                         "1"}));
    }

    void sequenciado() {
        TurnosServAtual = 1;
        StringGrid escalar("SGEscalar", 95, 53);
        const QStringList codigos{"S1", "F1", "", "S2", "f2"};
        for (int c = 0; c < codigos.size(); ++c) {
            escalar.setCell(2 + c, 0, QString::number(5822 + c));
            escalar.setCell(2 + c, 1, "1");
            escalar.setCell(2 + c, 2, codigos[c]);
        }
        escalar.setCell(0, 2, "4");
        escalar.setCell(1, 2, "DORA");
        const ResumoDeJustica resumo = ResumoDaEscalaSeq(escalar);
        QCOMPARE(TabelaDoResumo(resumo), (TabelaCsv{{"Número", "Nome", "Dias de serviço", "Folgas"},
                                                    {"4", "DORA", "2", "2"}}));
        QCOMPARE(BlocoDoResumo(resumo).size(), 2);
        QCOMPARE(TextoDaDiferenca(resumo), QString());
    }
};

QTEST_GUILESS_MAIN(TstResumo)
#include "tst_resumo.moc"
