// The sequenced run and its confirmation: the position of each day in the pattern around the
// reference date, leave periods of turn 1 and of all turns, a member without a row in the
// sequence table, and what a confirmation stores.

#include "ApoioEscala.h"
#include "data/Relogio.h"

using namespace apoio;

namespace {

// The service of the run's own suite (CenarioSequencial), written as files.
void Cenario() {
    CenarioSequencial();
    GravarTudo();
    GravarArqResSeq(2);
}

} // namespace

class TstEscalaSeq : public SuiteDeCenario {
    Q_OBJECT
    void antesDasJanelas() override { Cenario(); }

private slots:
    void escalarEConfirmar() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 2);
            QVERIFY(j.Panel3->isVisible() && !j.Panel2->isVisible());
            QCOMPARE(j.EditDe->text(), QStringLiteral("04/01/2011"));
            DefinirPeriodo(j, "04/01/2011", "17/01/2011");
            j.BEscalarSeq->click();
            const StringGrid& g = *j.SGEscalar;
            QCOMPARE(g.cell(1, 1), QStringLiteral("Turno Único"));
            QCOMPARE(Linha(g, 0, 2, 3), QStringLiteral("3 4"));
            QCOMPARE(Linha(g, 1, 2, 16), QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 1 1 ."));
            // Days 4 .. 17: position 1 falls on days 4, 10 and 16.
            QCOMPARE(Linha(g, LinhaDe(g, "21"), 2, 15),
                     QStringLiteral("A B C D E F A B C D E F A B"));
            // Away from turn 1 on days 15 and 16; the period ends and is erased on day 17.
            QCOMPARE(Linha(g, LinhaDe(g, "22"), 2, 15),
                     QStringLiteral("B C D E F A B C D E F . . C"));
            // Away from all turns on days 6 and 7; that period stays recorded.
            QCOMPARE(Linha(g, LinhaDe(g, "23"), 2, 15),
                     QStringLiteral("A B . . E F A B C D E F A B"));
            QCOMPARE(Linha(g, LinhaDe(g, "24"), 2, 15), QStringList(14, ".").join(u' '));
            QCOMPARE(LinhaDe(g, "25"), -1);
            QCOMPARE(VetPes[2].Afast[1].Ate, 0);
            QCOMPARE(VetPes[3].Afast[4].Ate, 6);
            QCOMPARE(j.SGDiasReais->colWidth(0), 24); // the first day says its month
            QCOMPARE(j.SGEscalar->colWidth(2), 24);
            QCOMPARE(j.SGDiasReais->colWidth(1), 20);
            QCOMPARE(j.SGEscalar->colWidth(3), 20);

            j.GradeEscalar->digitar(3, LinhaDe(g, "24"), QStringLiteral("S9")); // a hand edit
            j.BConfirmarSeq->click();
            QVERIFY(!j.EscalaPendente);
            // The next period is proposed: the one confirmed is not run again by a second click.
            QCOMPARE(j.EditDe->text(), QStringLiteral("18/01/2011"));
            QCOMPARE(j.EditAte->text(), QStringLiteral("28/01/2011"));
            QCOMPARE(j.SGEscalar->cell(2, 2), QString());

            // Run again over confirmed days, the user is asked first, naming that roster: "Não"
            // leaves the window as it was, "Sim" runs.
            j.EditDe->setText(QStringLiteral("10/01/2011"));
            j.EditAte->setText(QStringLiteral("20/01/2011"));
            dialogos.respostas << false;
            j.BEscalarSeq->click();
            QCOMPARE(dialogos.perguntas.size(), 1);
            QVERIFY2(
                dialogos.perguntas.last().contains(QStringLiteral("de 04/01/2011 a 17/01/2011")),
                qPrintable(dialogos.perguntas.last()));
            QVERIFY(!j.EscalaPendente);
            QCOMPARE(j.SGEscalar->cell(2, 0), QString());
            dialogos.respostas << true;
            j.BEscalarSeq->click();
            QCOMPARE(dialogos.perguntas.size(), 2);
            QVERIFY(j.EscalaPendente);
            j.BDesfazerSeq->click();
            // A period after the confirmed one asks nothing.
            j.EditDe->setText(QStringLiteral("18/01/2011"));
            j.EditAte->setText(QStringLiteral("28/01/2011"));
            j.BEscalarSeq->click();
            QCOMPARE(dialogos.perguntas.size(), 2);
            QVERIFY(j.EscalaPendente);
            j.BDesfazerSeq->click();
        });
        QVERIFY(dialogos.mensagens.isEmpty());
        QCOMPARE(VetDataSeq[2], QStringLiteral("18/01/2011"));
        QCOMPARE(pasta.ler("ArqDiversos.Txt").split('\n').value(2), QByteArray("18/01/2011\r"));
        LerPessoal();
        QCOMPARE(VetPes[2].Afast[1].De, 0);
        QCOMPARE(VetPes[3].Afast[4].De, 5);
        const QStringList linhas = janelas().FRelatorio->linhas();
        QCOMPARE(linhas.mid(0, 7),
                 (QStringList{"Relatório da Escalação", "", "04/01/2011 - Ter", "21 - ANA: A",
                              "22 - BRUNO: B", "23 - CARLA: A", ""}));
        QVERIFY(linhas.contains("24 - DIEGO: S9"));
        // A new period starts on the day after the confirmed one.
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 2);
            QCOMPARE(j.EditDe->text(), QStringLiteral("18/01/2011"));
            QCOMPARE(j.EditAte->text(), QStringLiteral("28/01/2011"));
        });
    }

    void desfazerTrazDeVoltaOAfastamento() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escalar(j, 2, "14/01/2011", "20/01/2011", &TFGEscalar::BEscalarSeq);
            QCOMPARE(VetPes[2].Afast[1].Ate, 0);
            j.BDesfazerSeq->click();
            QCOMPARE(VetPes[2].Afast[1].Ate, 15);
            QCOMPARE(j.SGEscalar->cell(2, 2), QString());
            QCOMPARE(j.SGDiasReais->cell(0, 0), QString());
            QVERIFY(j.EscalaPendente);
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    void padraoQueNaoENumero() {
        auto& [pasta, dialogos] = ambiente();
        // The services file spoiled before a start-up: the windows are created again on it.
        janelas().destruir();
        VetServ[2].Padrao = QStringLiteral("0");
        GravarServicos();
        janelas().criar();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            // A pattern of no day is refused when the service is chosen: nothing to run.
            Escolher(j, 2);
            QCOMPARE(dialogos.mensagens.size(), 1);
            QVERIFY(dialogos.mensagens[0].contains("Padrao = \"0\""));
            QCOMPARE(j.CBServicos->currentIndex(), -1);
            j.BEscalarSeq->click();
            QVERIFY(!j.EscalaPendente);
        });
    }
};

QTEST_MAIN(TstEscalaSeq)
#include "tst_escala_seq.moc"
