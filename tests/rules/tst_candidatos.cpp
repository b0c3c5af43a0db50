// Who may take a turn of a pending roster, and why, without the window: the candidates of a
// column of the shift run worked out by hand on CenarioDeTurnos (rest, leave, rotation, a
// member back from leave, hand edits), the tables left as they were, the property that the
// candidates who can come in the order the run itself picks them, and the day of a sequenced
// roster.

#include "apoio/TabelasDeEscala.h"
#include "data/Relogio.h"
#include "data/UGlobal.h"
#include "rules/Candidatos.h"
#include "rules/Escalacao.h"

#include <QRandomGenerator>
#include <QtTest>
#include <memory>

using namespace apoio;

namespace {

// The candidates as lines "numero +|-: motivo" (+ can take the turn).
QStringList Linhas(const CandidatosDoTurno& c) {
    QStringList v;
    for (const Candidato& k : c.lista)
        v << k.numero + (k.pode ? QStringLiteral(" +: ") : QStringLiteral(" -: ")) + k.motivo;
    return v;
}

QStringList PodemServir(const CandidatosDoTurno& c) {
    QStringList v;
    for (const Candidato& k : c.lista)
        if (k.pode) v << k.numero;
    return v;
}

// The leave periods of a register, for a comparison.
QString Afastamentos(const std::array<TipoPes, MaxPes + 1>& pessoal) {
    QStringList v;
    for (const TipoPes& p : pessoal)
        for (const TipoAfast& a : p.Afast)
            if (a.De != 0 || a.Ate != 0)
                v << QStringLiteral("%1:%2-%3").arg(p.Numero).arg(a.De).arg(a.Ate);
    return v.join(u' ');
}

Periodo De(const QString& de, const QString& ate) {
    Periodo periodo;
    if (!ConferirPeriodo(de, ate, periodo).feito) qFatal("período recusado");
    return periodo;
}

// A shift service of random turns, rests and posts, with a few members of random counters and
// leave periods, its next roster on 20/01/2011.
void CenarioAleatorio(QRandomGenerator& a) {
    TabelasVazias();
    const int turnos = a.bounded(1, 4);
    ServicoDeTurnos(1, QStringLiteral("ALEATORIO"), turnos, 0, {});
    TipoServ& s = VetServ[1];
    s.Folga = a.bounded(-1, 6);
    s.FolgaTur1 = a.bounded(-1, 6);
    s.FolgaTur2 = a.bounded(-1, 6);
    s.FolgaTur3 = a.bounded(-1, 6);
    for (int d = 1; d <= 7; ++d)
        for (int t = 1; t <= turnos; ++t) VetQuantPes[d][t][1] = QString::number(a.bounded(0, 4));
    const int inicio = 19 * turnos; // turn 1 of 20/01/2011
    const int n = a.bounded(2, 15);
    for (int i = 1; i <= n; ++i) {
        Integrante(i, QString::number(100 + i), QStringLiteral("I%1").arg(i), 1);
        TipoResSv& v = VetResSv[i];
        v = TipoResSv{};
        v.Numero = 100 + i;
        int* tot[3] = {&v.Tot1, &v.Tot2, &v.Tot3};
        int* usv[3] = {&v.USv1, &v.USv2, &v.USv3};
        for (int t = 0; t < turnos; ++t) {
            *tot[t] = a.bounded(0, 4);
            *usv[t] = a.bounded(3) == 0 ? 0 : a.bounded(1, inicio);
            v.Total += *tot[t];
            if (*usv[t] > v.USvG) {
                v.USvG = *usv[t];
                v.TurAnt = t + 1;
            }
        }
        v.ProxTur = a.bounded(0, turnos + 1);
        if (a.bounded(3) == 0) {
            const int k = a.bounded(4) == 0 ? 4 : a.bounded(1, turnos + 1);
            const int de = a.bounded(inicio - 3 * turnos, inicio + 6 * turnos);
            VetPes[i].Afast[k] = TipoAfast{de, de + a.bounded(0, 5 * turnos), "LICENCA"};
        }
    }
    UltTurnoResSv = inicio;
}

} // namespace

class TstCandidatos : public QObject {
    Q_OBJECT

    std::unique_ptr<GradesSemJanela> m_grades;

    void Escolher(int servico) {
        m_grades = std::make_unique<GradesSemJanela>();
        EscolherServico(*m_grades, servico);
    }

private slots:
    void init() { Relogio::definirHoje(Data("07/01/2011")); }
    void cleanup() {
        m_grades.reset();
        Relogio::definirHoje(QDate());
    }

    // The run of 10/01 and 11/01/2011 (ConferirEscalaCalculadaAMao), then hand edits, then the
    // candidates of a column. Slot 18 (10/01 turn 1, column 2): 14 is on leave to 10/01, 15
    // and 16 rest to slot 19 (last duty 16, rest 3), 12 to slot 18; 11 and 13 were picked.
    // Slot 20 (column 4): 14 is back, level with the least present (Total 3, Tot1 2), with no
    // last duty; 11 and 13 served on slot 18 and rest to slot 21.
    void candidatos_data() {
        QTest::addColumn<QStringList>("edicoes"); // "column number text", typed over the roster
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("coluna da escala como saiu")
            << QStringList{} << 2
            << QStringList{
                   "14 -: afastado: FERIAS até 10/01; 0 no turno 1, 1 ao todo, 5 dias desde o "
                   "último",
                   "13 -: já escalado neste turno; 2 no turno 1, 4 ao todo, 3 dias desde o último",
                   "15 -: descansando até 10/01 turno 2; 2 no turno 1, 3 ao todo, 1 dia desde o "
                   "último",
                   "16 -: descansando até 10/01 turno 2; 2 no turno 1, 3 ao todo, 1 dia desde o "
                   "último",
                   "12 -: descansando até 10/01 turno 1; 3 no turno 1, 5 ao todo, 2 dias desde o "
                   "último",
                   "11 -: já escalado neste turno; 3 no turno 1, 5 ao todo, 3 dias desde o último"};
        // 13's mark erased: he is the one the run took in its second pass (rotation 2).
        QTest::newRow("marca apagada volta a ser oferecida")
            << QStringList{"2 13 "} << 2
            << QStringList{
                   "13 +: 2 no turno 1, 4 ao todo, 3 dias desde o último; o rodízio pede o turno 2",
                   "14 -: afastado: FERIAS até 10/01; 0 no turno 1, 1 ao todo, 5 dias desde o "
                   "último",
                   "15 -: descansando até 10/01 turno 2; 2 no turno 1, 3 ao todo, 1 dia desde o "
                   "último",
                   "16 -: descansando até 10/01 turno 2; 2 no turno 1, 3 ao todo, 1 dia desde o "
                   "último",
                   "12 -: descansando até 10/01 turno 1; 3 no turno 1, 5 ao todo, 2 dias desde o "
                   "último",
                   "11 -: já escalado neste turno; 3 no turno 1, 5 ao todo, 3 dias desde o último"};
        // Slot 20: 15 (Tot1 2, USv1 16) is free again and comes after 14 and 16 only because
        // the exchange puts 16 first, and his duty of slot 21 would fall in the rest of this
        // one; 12 served on slot 19 and rests to slot 22.
        QTest::newRow("de volta do afastamento")
            << QStringList{} << 4
            << QStringList{
                   "15 +: 2 no turno 1, 3 ao todo, 2 dias desde o último; o rodízio pede o turno "
                   "2; o serviço de 11/01 turno 2 ficaria no descanso",
                   "14 -: já escalado neste turno; 2 no turno 1, 3 ao todo, sem serviço anterior",
                   "16 -: já escalado neste turno; 2 no turno 1, 3 ao todo, 2 dias desde o último",
                   "12 -: descansando até 12/01 turno 1; 3 no turno 1, 6 ao todo, 1 dia desde o "
                   "último",
                   "13 -: descansando até 11/01 turno 2; 3 no turno 1, 5 ao todo, 1 dia desde o "
                   "último",
                   "11 -: descansando até 11/01 turno 2; 4 no turno 1, 6 ao todo, 1 dia desde o "
                   "último"};
        // A mark typed on 12 at slot 18 (inside his rest) counts as his duty for slot 20.
        QTest::newRow("marca digitada conta para depois")
            << QStringList{"2 12 X"} << 4
            << QStringList{
                   "15 +: 2 no turno 1, 3 ao todo, 2 dias desde o último; o rodízio pede o turno "
                   "2; o serviço de 11/01 turno 2 ficaria no descanso",
                   "14 -: já escalado neste turno; 2 no turno 1, 3 ao todo, sem serviço anterior",
                   "16 -: já escalado neste turno; 2 no turno 1, 3 ao todo, 2 dias desde o último",
                   "13 -: descansando até 11/01 turno 2; 3 no turno 1, 5 ao todo, 1 dia desde o "
                   "último",
                   "11 -: descansando até 11/01 turno 2; 4 no turno 1, 6 ao todo, 1 dia desde o "
                   "último",
                   "12 -: descansando até 12/01 turno 1; 4 no turno 1, 7 ao todo, 1 dia desde o "
                   "último"};
        QTest::newRow("coluna fora do período") << QStringList{} << 6 << QStringList{};
        QTest::newRow("coluna fixa") << QStringList{} << 1 << QStringList{};
    }
    void candidatos() {
        QFETCH(QStringList, edicoes);
        QFETCH(int, coluna);
        QFETCH(QStringList, esperado);
        CenarioDeTurnos();
        Escolher(1);
        EscalaDeTurnos(m_grades->g, 1).Executar(De("10/01/2011", "11/01/2011"), false);
        for (const QString& e : edicoes) {
            const QStringList v = e.split(u' ');
            m_grades->escalar.setCell(v[0].toInt(), LinhaDe(m_grades->escalar, v[1]), v[2]);
        }
        const QString pessoal = Afastamentos(VetPes);
        const QString copia = Afastamentos(VetPesCopia);
        const QString contadores = ResSvDe("14") + ResSvDe("15");
        const CandidatosDoTurno c =
            CandidatosDaColuna(m_grades->escalar, coluna, 1, InicioDasTabelas());
        QCOMPARE(Linhas(c), esperado);
        QCOMPARE(c.coluna, esperado.isEmpty() ? 0 : coluna);
        // Nothing changed: the register (whose leave periods the counting closed and put back),
        // its snapshot, the roster's counters.
        QCOMPARE(Afastamentos(VetPes), pessoal);
        QCOMPARE(Afastamentos(VetPesCopia), copia);
        QCOMPARE(ResSvDe("14") + ResSvDe("15"), contadores);
        for (const Candidato& k : c.lista)
            QCOMPARE(m_grades->escalar.cell(0, k.linhaNaEscala), k.numero);
    }

    // For random rosters: in a column where the run picked k members, the candidates who can
    // take it are, in order, the members the run picks when the column has k + 1, k + 2...
    // posts (the run itself is the reference). A column the run could not fill has none.
    void ordemDaEscala() {
        QRandomGenerator acaso(3520261217);
        for (int volta = 0; volta < 150; ++volta) {
            CenarioAleatorio(acaso);
            const auto pessoal = VetPes;
            const int dias = acaso.bounded(2, 8);
            const Periodo periodo =
                De("20/01/2011", Conversao::DateToStr(Data("20/01/2011").addDays(dias - 1)));
            Escolher(1);
            EscalaDeTurnos(m_grades->g, 1).Executar(periodo, false);
            const int colunas = dias * VetServ[1].Turnos;
            const int c = acaso.bounded(2, colunas + 2);
            const QStringList naColuna =
                Marcados(m_grades->escalar, c).split(u' ', Qt::SkipEmptyParts);
            const QStringList podem =
                PodemServir(CandidatosDaColuna(m_grades->escalar, c, 1, InicioDasTabelas()));
            QStringList postos;
            for (int k = 2; k <= colunas + 1; ++k) postos << m_grades->aux.cell(k, 0);
            const QString falta = m_grades->falta.cell(c, 0);
            if (!falta.isEmpty()) QVERIFY2(podem.isEmpty(), qPrintable(podem.join(u' ')));

            QStringList escolhidos = naColuna;
            for (int mais = 1; mais <= std::min<qsizetype>(podem.size() + 1, 4); ++mais) {
                VetPes = pessoal;
                Escolher(1);
                for (int k = 2; k <= colunas + 1; ++k)
                    m_grades->aux.setCell(
                        k, 0, k == c ? QString::number(naColuna.size() + mais) : postos[k - 2]);
                EscalaDeTurnos(m_grades->g, 1).Executar(periodo, true);
                QStringList novos = Marcados(m_grades->escalar, c).split(u' ', Qt::SkipEmptyParts);
                for (const QString& n : escolhidos) novos.removeOne(n);
                const QString esperado = mais <= podem.size() ? podem[mais - 1] : QString();
                QVERIFY2(novos.size() <= 1, qPrintable(novos.join(u' ')));
                QCOMPARE(novos.value(0), esperado);
                escolhidos << novos;
            }
            VetPes = pessoal;
        }
    }

    // The day of a sequenced roster (CenarioSequencial, run from 11/01 to 16/01/2011): on 15/01
    // (position 6: 21 and 23 are on code F) 22 is on leave; on 11/01 (position 2) 21, 22 and 23
    // work. 24 has no place in the pattern.
    void diaSequencial_data() {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("15/01") << 6
                               << QStringList{"21 -: folga: F", "23 -: folga: F",
                                              "22 -: afastado: LICENCA até 16/01",
                                              "24 -: fora da grade sequencial"};
        QTest::newRow("11/01") << 2
                               << QStringList{"21 +: trabalha: B", "22 +: trabalha: C",
                                              "23 +: trabalha: B",
                                              "24 -: fora da grade sequencial"};
        QTest::newRow("fora do período") << 9 << QStringList{};
    }
    void diaSequencial() {
        QFETCH(int, coluna);
        QFETCH(QStringList, esperado);
        CenarioSequencial();
        Escolher(2);
        EscalaSequencial(m_grades->g, 2).Executar(De("11/01/2011", "16/01/2011"));
        QCOMPARE(Linhas(SituacaoDoDiaSeq(m_grades->escalar, coluna, 2, InicioDasTabelas())),
                 esperado);
        QVERIFY(
            CandidatosDaColuna(m_grades->escalar, coluna, 2, InicioDasTabelas()).lista.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstCandidatos)
#include "tst_candidatos.moc"
