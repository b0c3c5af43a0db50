// Fairness across the calendar, worked out by hand: a shift roster of two turns over Christmas
// (a weekday, the holiday on a Friday, the weekend; the last turn a night), a member who joined
// in the second roster compared over his days only, a ponto facultativo counted as its weekday,
// an office holiday, a sequenced roster (no nights), the range cutting a roster, and the history
// read from its files, with the roster being reported counted once.

#include "apoio/PastaDeDados.h"
#include "data/Feriados.h"
#include "data/GravacaoConjunta.h"
#include "rules/Historico.h"
#include "rules/JusticaDoCalendario.h"

#include <QtTest>

namespace {

// A record of a shift roster of two turns: days from de, and per member his marks, one
// character per column ("X" a duty, "." none).
EscalaConfirmada Turnos(int servico, const QDate& de, int dias,
                        const QList<std::pair<QString, QString>>& membros) {
    EscalaConfirmada e;
    e.servico = servico;
    e.nomeServico = QStringLiteral("PORTARIA");
    e.turnos = 2;
    e.deTurnos = true;
    e.de = de;
    e.ate = de.addDays(dias - 1);
    e.confirmadaEm = QDateTime(e.ate, QTime(10, 0));
    QStringList datas{"Número", "Nome"}, semana{"", "Dia"}, turnos{"", ""};
    for (int d = 0; d < dias; ++d)
        for (int t = 1; t <= 2; ++t) {
            datas << de.addDays(d).toString("dd/MM/yyyy");
            semana << "x";
            turnos << QString::number(t);
        }
    e.escala = {datas, semana, turnos};
    for (const auto& [numero, marcas] : membros) {
        QStringList linha{numero, "Integrante " + numero};
        for (QChar m : marcas) linha << (m == u'X' ? QStringLiteral("X") : QString());
        e.escala << linha;
    }
    e.escala << QStringList(datas.size(), "1") << QStringList(datas.size());
    return e;
}

const ContagemDoIntegrante& De(const JusticaDoCalendario& j, const QString& numero) {
    for (const ContagemDoIntegrante& c : j.integrantes)
        if (c.numero == numero) return c;
    qFatal("integrante ausente");
}

QList<int> Valores(const ContagemDoIntegrante& c) {
    return QList<int>(c.valores.begin(), c.valores.end());
}

} // namespace

class TstJustica : public QObject {
    Q_OBJECT
private slots:
    void init() { DefinirFeriadosDoEscritorio({}); }

    // 24/12/2026 Thursday .. 27/12 Sunday, two turns: columns Thu1 Thu2 Fri1 Fri2 Sat1 Sat2
    // Sun1 Sun2. 101: Thu1, Fri2 (holiday night), Sun1; 102: Thu2 (night), Sat1, Sat2 (night).
    // Then 28..29/12 (Mon, Tue): 101 Mon1; 102 Tue2 (night); 103, new, Mon2 (night) and Tue1.
    void contagemPorDiaEPorTurno() {
        ContadorDeJustica contador(QDate(2026, 1, 1), QDate(2026, 12, 31));
        contador.somar(
            Turnos(1, QDate(2026, 12, 24), 4, {{"101", "X..X..X."}, {"102", ".X..XX.."}}));
        contador.somar(
            Turnos(1, QDate(2026, 12, 28), 2, {{"101", "X..."}, {"102", "...X"}, {"103", ".XX."}}));
        const JusticaDoCalendario j = contador.resultado();
        QVERIFY(j.comNoites);
        QCOMPARE(j.dias, 6);
        // Úteis, Sábados, Domingos, Feriados, Noites, Total.
        QCOMPARE(Valores(De(j, "101")), (QList<int>{2, 0, 1, 1, 1, 4}));
        QCOMPARE(Valores(De(j, "102")), (QList<int>{2, 2, 0, 0, 3, 4}));
        QCOMPARE(Valores(De(j, "103")), (QList<int>{2, 0, 0, 0, 1, 2}));
        QCOMPARE(De(j, "101").dias, 6);
        QCOMPARE(De(j, "103").dias, 2);
        // Total: 10 duties over 14 member-days; 103's share over his 2 days is 10/14 * 2.
        QCOMPARE(j.media[MedidaTotal], 10.0 / 14 * 6);
        QCOMPARE(De(j, "103").desvios[MedidaTotal], 2 - 10.0 / 14 * 2);
        QCOMPARE(De(j, "101").desvios[MedidaTotal], 4 - 10.0 / 14 * 6);
        QCOMPARE(j.integrantes[j.maisAcima[MedidaTotal]].numero, QStringLiteral("103"));
        QCOMPARE(j.integrantes[j.maisAbaixo[MedidaTotal]].numero, QStringLiteral("101"));
        QCOMPARE(j.diferenca[MedidaTotal], (2 - 10.0 / 14 * 2) - (4 - 10.0 / 14 * 6));
        const TabelaCsv tabela = TabelaDaJustica(j);
        QCOMPARE(tabela[0],
                 (QStringList{"Número", "Nome", "Dias no serviço", "Dias úteis", "±", "Sábados",
                              "±", "Domingos", "±", "Feriados", "±", "Noites", "±", "Total", "±"}));
        QCOMPARE(tabela[3], (QStringList{"103", "Integrante 103", "2", "2", "+1,1", "0", "-0,3",
                                         "0", "-0,1", "0", "-0,1", "1", "+0,3", "2", "+0,6"}));
        QCOMPARE(tabela[4].mid(0, 5), (QStringList{"", "Média", "6", "2,6", ""}));
        // Printed: two lines a member, then the mean, the spread, who is above and below.
        const QStringList linhas = LinhasDaJustica(j);
        QCOMPARE(linhas.mid(0, 4),
                 (QStringList{"Justiça", "", "101 - Integrante 101, 6 dias:",
                              "    úteis 2 (-0,6); sáb 0 (-0,9); dom 1 (+0,6); fer 1 (+0,6); "
                              "noites 1 (-1,1); total 4 (-0,3)"}));
        QCOMPARE(linhas.size(), 2 + 3 * 2 + 5);
        QVERIFY(linhas.last().startsWith("Mais abaixo: úteis 101 (-0,6); sáb 101 (-0,9)"));
        // By turn: 101 had turns 1, 2, 1, 1; 102 turns 2, 1, 2, 2.
        const TabelaCsv comTurnos = TabelaDaJustica(j, true);
        QCOMPARE(comTurnos[0].mid(15), (QStringList{"Turno 1", "Turno 2"}));
        QCOMPARE(comTurnos[1].mid(15), (QStringList{"3", "1"}));
        QCOMPARE(comTurnos[2].mid(15), (QStringList{"1", "3"}));
        QCOMPARE(tabela.last().mid(0, 5), (QStringList{"", "Mais abaixo", "", "101", "-0,6"}));
    }

    // A member on leave of every turn for two of the four days is compared over the other two;
    // a leave of one turn of two leaves him the day.
    void afastadoComparadoNosSeusDias() {
        EscalaConfirmada e =
            Turnos(1, QDate(2026, 12, 1), 4, {{"101", "X.X.X.X."}, {"102", "X.X....."}});
        e.afastamentos = {{"102", {QDate(2026, 12, 3), QDate(), 0, "FERIAS"}},
                          {"101", {QDate(2026, 12, 1), QDate(2026, 12, 4), 2, "CURSO"}}};
        ContadorDeJustica contador(QDate(2026, 12, 1), QDate(2026, 12, 31));
        contador.somar(e);
        const JusticaDoCalendario j = contador.resultado();
        QCOMPARE(De(j, "101").dias, 4);
        QCOMPARE(De(j, "102").dias, 2);
        // 6 duties over 6 member-days: one a day; each did his share.
        QCOMPARE(De(j, "101").desvios[MedidaTotal], 0.0);
        QCOMPARE(De(j, "102").desvios[MedidaTotal], 0.0);
        QCOMPARE(j.media[MedidaTotal], 4.0);
    }

    // A ponto facultativo counts as its weekday; an office holiday as a holiday; the range cuts
    // a roster to its days; a sequenced roster has no nights and a day off is no duty.
    void diasDoEscritorioFaixaESequencial() {
        TabelaDeFeriados t;
        t.dias = {{16, 2, 0, QStringLiteral("Aniversário da cidade"), false}};
        DefinirFeriadosDoEscritorio(t);
        // 16/02/2026 is Carnaval Monday (and here the city's day), 17/02 Carnaval Tuesday.
        ContadorDeJustica contador(QDate(2026, 2, 17), QDate(2026, 2, 28));
        contador.somar(Turnos(1, QDate(2026, 2, 16), 2, {{"101", "X.X."}}));
        JusticaDoCalendario j = contador.resultado();
        QCOMPARE(j.dias, 1);
        QCOMPARE(Valores(De(j, "101")), (QList<int>{1, 0, 0, 0, 0, 1}));
        ContadorDeJustica todo(QDate(2026, 2, 1), QDate(2026, 2, 28));
        todo.somar(Turnos(1, QDate(2026, 2, 16), 2, {{"101", "X.X."}}));
        QCOMPARE(Valores(De(todo.resultado(), "101")), (QList<int>{1, 0, 0, 1, 0, 2}));

        EscalaConfirmada seq;
        seq.servico = 4;
        seq.deTurnos = false;
        seq.turnos = 1;
        seq.escala = {{"Número", "Nome", "05/12/2026", "06/12/2026", "07/12/2026"},
                      {"", "Dia", "Sáb", "Dom", "Seg"},
                      {"", "", "1", "1", "1"},
                      {"201", "Seq", "M1", "F1", "T2"}};
        ContadorDeJustica sequencial(QDate(2026, 12, 1), QDate(2026, 12, 31));
        sequencial.somar(seq);
        j = sequencial.resultado();
        QVERIFY(!j.comNoites);
        QCOMPARE(Valores(De(j, "201")), (QList<int>{1, 1, 0, 0, 0, 2}));
        QVERIFY(!TabelaDaJustica(j)[0].contains("Noites"));
    }

    // From the history's files: the service asked only, the range, the rosters in force (a
    // replaced one left out), and the roster being reported counted once even when a roster of
    // its days is already kept.
    void doHistorico() {
        PastaDeDados pasta;
        DefinirSincronizacao(false);
        EscalaConfirmada a = Turnos(1, QDate(2026, 12, 24), 4, {{"101", "X..X..X."}});
        EscalaConfirmada b = Turnos(2, QDate(2026, 12, 24), 4, {{"301", "XXXXXXXX"}});
        EscalaConfirmada c = Turnos(1, QDate(2027, 1, 1), 2, {{"101", "XXXX"}});
        // c as first confirmed, replaced by its correction c: not counted.
        EscalaConfirmada substituida = Turnos(1, QDate(2027, 1, 1), 2, {{"101", "XXX."}});
        substituida.confirmadaEm = substituida.confirmadaEm.addSecs(-60);
        substituida.substituidaPor = QStringLiteral("Historico/c.csv");
        substituida.substituidaEm = c.confirmadaEm;
        for (EscalaConfirmada* e : {&a, &b, &c, &substituida}) GuardarNoHistorico(*e);
        DefinirSincronizacao(true);
        const ListaDoHistorico lista = ListarHistorico();
        QStringList erros;
        JusticaDoCalendario j =
            JusticaNoHistorico(lista, 1, QDate(2026, 1, 1), QDate(2026, 12, 31), erros);
        QCOMPARE(j.integrantes.size(), 1);
        QCOMPARE(Valores(De(j, "101")), (QList<int>{1, 0, 1, 1, 1, 3}));
        j = JusticaNoHistorico(lista, 0, QDate(2026, 12, 1), QDate(2027, 1, 31), erros);
        QCOMPARE(j.integrantes.size(), 2);
        QCOMPARE(De(j, "101").valores[MedidaTotal], 7);
        QCOMPARE(De(j, "301").valores[MedidaTotal], 8);
        // The roster of 24..27/12 run again (not yet kept): its days counted from it alone.
        const EscalaConfirmada nova = Turnos(1, QDate(2026, 12, 24), 4, {{"101", "XXXXXXXX"}});
        j = JusticaNoHistorico(lista, 1, QDate(2026, 1, 1), QDate(2026, 12, 31), erros, &nova);
        QCOMPARE(De(j, "101").valores[MedidaTotal], 8);
        QVERIFY(erros.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstJustica)
#include "tst_justica.moc"
