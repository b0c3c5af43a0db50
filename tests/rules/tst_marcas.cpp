// Marks of a shift roster that break a rule: a mark on leave, inside the rest after the last
// duty of the counters or of the roster, a legal one, a turn-only leave, and the rest forgotten
// when a leave period ends within the period, as the run forgets it.

#include "data/Relogio.h"
#include "data/UGlobal.h"
#include "rules/MarcasDeRegra.h"

#include <QtTest>

namespace {

constexpr int Dia1 = 11644; // turn 1 of 10/12/2026, two turns a day

void Membro(int i, const QString& numero, int usvG, int turAnt) {
    VetPes[i] = TipoPes{};
    VetPes[i].Numero = numero;
    VetPes[i].Servico = QStringLiteral("1");
    VetResSv[i] = TipoResSv{};
    VetResSv[i].Numero = numero.toInt();
    VetResSv[i].USvG = usvG;
    VetResSv[i].TurAnt = turAnt;
}

} // namespace

class TstMarcas : public QObject {
    Q_OBJECT
private slots:
    void marcas_data() {
        QTest::addColumn<QStringList>("marcas");    // "number column"
        QTest::addColumn<QStringList>("esperadas"); // "number column: reason"
        // ANA served turn 2 of the day before (rest 3: free again from Dia1 + 3).
        QTest::newRow("legal") << QStringList{"5 5"} << QStringList{};
        QTest::newRow("descanso das contagens")
            << QStringList{"5 3"} << QStringList{"5 3: Descanso: 2 turnos desde o último serviço"};
        QTest::newRow("descanso na escala")
            << QStringList{"5 5", "5 6"}
            << QStringList{"5 6: Descanso: 1 turno desde o último serviço"};
        // BIA is away from turn 1 of 11/12 to turn 1 of 12/12.
        QTest::newRow("afastado") << QStringList{"6 4"}
                                  << QStringList{"6 4: Afastado: FÉRIAS 11/12 a 12/12"};
        QTest::newRow("afastado e no descanso")
            << QStringList{"6 4", "6 5"}
            << QStringList{"6 4: Afastado: FÉRIAS 11/12 a 12/12",
                           "6 5: Descanso: 1 turno desde o último serviço"};
        QTest::newRow("o afastamento de um turno não bloqueia o outro")
            << QStringList{"6 5"} << QStringList{};
        // CAIO's turn-2 leave ends at Dia1 + 2: the run clears his rest there.
        QTest::newRow("fim do afastamento") << QStringList{"7 2", "7 4"} << QStringList{};
        QTest::newRow("antes do fim do afastamento")
            << QStringList{"7 2", "7 3"}
            << QStringList{"7 3: Afastado: CURSO 01/12 a 10/12\nDescanso: 1 turno desde o "
                           "último serviço"};
    }
    void marcas() {
        QFETCH(QStringList, marcas);
        QFETCH(QStringList, esperadas);
        DataBase = QDate(2011, 1, 1);
        LimparPessoal();
        LimparResSv();
        LimparServicos();
        VetServ[1].Cod = "1";
        VetServ[1].Turnos = 2;
        VetServ[1].Seq = "0";
        VetServ[1].Folga = VetServ[1].FolgaTur1 = VetServ[1].FolgaTur2 = 3;
        TurnosServAtual = 2;
        Membro(1, "5", Dia1 - 1, 2);
        Membro(2, "6", 0, 0);
        VetPes[2].Afast[1] = {Dia1 + 2, Dia1 + 4, "FÉRIAS"};
        Membro(3, "7", Dia1 - 30, 1);
        VetPes[3].Afast[2] = {Dia1 - 17, Dia1 + 1, "CURSO"};
        SalvarCopiaPes();

        StringGrid escalar("SGEscalar", 95, 53);
        for (int c = 0; c < 6; ++c) {
            escalar.setCell(2 + c, 0, QString::number(Dia1 + c));
            escalar.setCell(2 + c, 1, QString::number(c % 2 + 1));
        }
        const QStringList numeros{"5", "6", "7"};
        for (int i = 0; i < numeros.size(); ++i) escalar.setCell(0, 2 + i, numeros[i]);
        for (const QString& m : marcas)
            escalar.setCell(m.section(' ', 1).toInt(), 2 + numeros.indexOf(m.section(' ', 0, 0)),
                            "X");

        QStringList obtidas;
        for (const MarcaIrregular& m : MarcasIrregulares(escalar, 1, InicioDasTabelas()))
            obtidas << QStringLiteral("%1 %2: %3")
                           .arg(escalar.cell(0, m.linha))
                           .arg(m.coluna)
                           .arg(m.motivo);
        QCOMPARE(obtidas, esperadas);
        // The register and the counters are read, never changed.
        QCOMPARE(VetPes[3].Afast[2].Ate, Dia1 + 1);
    }
};

QTEST_GUILESS_MAIN(TstMarcas)
#include "tst_marcas.moc"
