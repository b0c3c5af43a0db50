// The candidates panel and the undo of hand edits in the schedule window, on the demo data
// (PORTARIA, two turns a day, run from 15/12 to 17/12/2026): the panel follows the roster's
// current cell and shows what the core computes, Enter puts the chosen one in the turn (a
// replacement on someone else's duty, one step), a candidate who cannot asks first, Ctrl+Z and
// Ctrl+Y go over the hand edits step by step (Tab to the panel is the acceptance script's), a new
// run starts afresh, and no data file changes on the way.

#include "ApoioEscala.h"
#include "rules/Candidatos.h"

#include <QLabel>
#include <QShortcut>
#include <QTest>

using namespace apoio;

namespace {

// Column of 17/12/2026, turn 1, and the rows of 101 (marked there by the run), 132 (the first
// candidate) and 119 (resting through that turn).
constexpr int Coluna = 6;

void EscalarPortaria(TFGEscalar& j) {
    Escalar(j, 1, QStringLiteral("15/12/2026"), QStringLiteral("17/12/2026"),
            &TFGEscalar::BEscalarServ);
}

// The panel's rows as "numero nome motivo", greyed ones marked "-".
QStringList Painel(TFGEscalar& j) {
    QStringList v;
    for (int r = 1; r < j.SGCandidatos->rowCount(); ++r)
        if (!j.SGCandidatos->cell(0, r).isEmpty())
            v << (j.GradeCandidatos->apagada(r) ? QStringLiteral("- ") : QStringLiteral("+ ")) +
                     j.SGCandidatos->cell(0, r) + u' ' + j.SGCandidatos->cell(2, r);
    return v;
}

QStringList DoNucleo(const CandidatosDoTurno& c) {
    QStringList v;
    for (const Candidato& k : c.lista)
        v << (k.pode ? QStringLiteral("+ ") : QStringLiteral("- ")) + k.numero + u' ' + k.motivo;
    return v;
}

// The panel row of a member.
int LinhaNoPainel(TFGEscalar& j, const QString& numero) {
    for (int r = 1; r < j.SGCandidatos->rowCount(); ++r)
        if (j.SGCandidatos->cell(0, r) == numero) return r;
    return -1;
}

void Teclar(QWidget* alvo, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(alvo, Qt::Key(tecla), mod);
}

// The window's shortcut of a key, pressed (a window offscreen in a suite is never the active
// one, which shortcuts wait for; the acceptance script presses the keys themselves).
void Atalho(TFGEscalar& j, const QKeySequence& tecla) {
    for (QShortcut* a : j.findChildren<QShortcut*>())
        if (a->key() == tecla) {
            emit a->activated();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("sem atalho ") + tecla.toString()));
}

} // namespace

class TstCandidatosJanela : public SuiteDeEscala {
    Q_OBJECT
private slots:
    // The panel shows the core's candidates of the current cell's column, greyed those who
    // cannot, and follows the cell by the keys; a sequenced service shows the day's situation.
    void segueACelula() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            QCOMPARE(Painel(j), QStringList{});
            EscalarPortaria(j);
            j.GradeEscalar->selecionar(Coluna, LinhaDe(*j.SGEscalar, "101"));
            QCOMPARE(j.LCandidatos->text(), QStringLiteral("Candidatos para 17/12/2026, turno 1"));
            const QStringList esperado =
                DoNucleo(CandidatosDaColuna(*j.SGEscalar, Coluna, 1, InicioDasTabelas()));
            QCOMPARE(Painel(j), esperado);
            QVERIFY(esperado.first().startsWith(QStringLiteral("+ 132 ")));
            QVERIFY(Painel(j).contains(QStringLiteral("- 101 já escalado neste turno; 28 no turno "
                                                      "1, 61 ao todo, 3 dias desde o último")));
            j.GradeEscalar->setFocus();
            Teclar(j.GradeEscalar, Qt::Key_Right);
            QCOMPARE(j.GradeEscalar->col(), Coluna + 1);
            QCOMPARE(j.LCandidatos->text(), QStringLiteral("Candidatos para 17/12/2026, turno 2"));
            QCOMPARE(Painel(j),
                     DoNucleo(CandidatosDaColuna(*j.SGEscalar, Coluna + 1, 1, InicioDasTabelas())));
            // The screen reader: the panel by its name, a roster cell by member, day and turn.
            QCOMPARE(j.GradeCandidatos->accessibleName(), QStringLiteral("Candidatos"));
            const QString celula = j.GradeEscalar->nomeAcessivel(Coluna, 2);
            QVERIFY2(celula.contains(QStringLiteral("101")) &&
                         celula.contains(QStringLiteral("17/12/2026, turno 1")),
                     qPrintable(celula));

            Escalar(j, 4, QStringLiteral("15/12/2026"), QStringLiteral("17/12/2026"),
                    &TFGEscalar::BEscalarSeq);
            j.GradeEscalar->selecionar(3, 2);
            QCOMPARE(j.LCandidatos->text(), QStringLiteral("Situação em 16/12/2026"));
            QCOMPARE(Painel(j), DoNucleo(SituacaoDoDiaSeq(*j.SGEscalar, 3, 4, InicioDasTabelas())));
            QVERIFY(!Painel(j).isEmpty());
        });
        QCOMPARE(dialogos.mensagens, QStringList{});
    }

    // Enter on the first candidate, with the current cell on 101's duty, replaces 101 in one step:
    // one Ctrl+Z brings him back, Ctrl+Y the replacement again. No data file changes.
    void substituicaoEmUmPasso() {
        auto& [pasta, dialogos] = ambiente();
        const auto antes = pasta.arquivosDeDados();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            EscalarPortaria(j);
            const int r101 = LinhaDe(*j.SGEscalar, "101"), r132 = LinhaDe(*j.SGEscalar, "132");
            QVERIFY(!j.BDesfazerEdicao->isEnabled());
            j.GradeEscalar->selecionar(Coluna, r101);
            Teclar(j.GradeCandidatos, Qt::Key_Return);
            QCOMPARE(j.SGEscalar->cell(Coluna, r101), QString());
            QCOMPARE(j.SGEscalar->cell(Coluna, r132), QStringLiteral("X"));
            QCOMPARE(j.SGFaltaEscalar->cell(Coluna, 0), QString()); // still two for two posts
            QVERIFY(j.BDesfazerEdicao->isEnabled());
            QVERIFY(j.EditadaAMao);

            Atalho(j, QKeySequence(Qt::CTRL | Qt::Key_Z));
            QCOMPARE(j.SGEscalar->cell(Coluna, r101), QStringLiteral("X"));
            QCOMPARE(j.SGEscalar->cell(Coluna, r132), QString());
            QVERIFY(!j.BDesfazerEdicao->isEnabled());
            QVERIFY(!j.EditadaAMao); // the roster is the run's again
            Atalho(j, QKeySequence(Qt::CTRL | Qt::Key_Y));
            QCOMPARE(j.SGEscalar->cell(Coluna, r101), QString());
            QCOMPARE(j.SGEscalar->cell(Coluna, r132), QStringLiteral("X"));
            j.BDesfazerEdicao->click();
            QCOMPARE(j.SGEscalar->cell(Coluna, r101), QStringLiteral("X"));
            j.BRefazerEdicao->click();
            QCOMPARE(j.SGEscalar->cell(Coluna, r132), QStringLiteral("X"));
            QVERIFY(!j.BRefazerEdicao->isEnabled());
            QCOMPARE(Mudados(antes, pasta.arquivosDeDados()), QStringList{});
            dialogos.respostas.enqueue(true); // leave without confirming
        });
        QCOMPARE(Mudados(antes, pasta.arquivosDeDados()), QStringList{});
    }

    // A candidate who cannot take the turn (119 rests through it) is asked about first: "Não"
    // changes nothing, "Sim" marks him, and the mark is drawn as breaking the rest. A candidate
    // already in the turn is only told so.
    void quemNaoPodePerguntaAntes_data() {
        QTest::addColumn<bool>("resposta");
        QTest::newRow("Não") << false;
        QTest::newRow("Sim") << true;
    }
    void quemNaoPodePerguntaAntes() {
        QFETCH(bool, resposta);
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            EscalarPortaria(j);
            const int r119 = LinhaDe(*j.SGEscalar, "119");
            j.GradeEscalar->selecionar(Coluna, LinhaDe(*j.SGEscalar, "107")); // an empty cell
            j.GradeCandidatos->selecionar(2, LinhaNoPainel(j, "119"));
            QVERIFY(j.GradeCandidatos->apagada(j.GradeCandidatos->row()));
            dialogos.respostas.enqueue(resposta);
            j.GradeCandidatos->duplo(2, j.GradeCandidatos->row());
            QCOMPARE(dialogos.perguntas,
                     QStringList{"André Luiz Figueiredo (119) não pode assumir o turno de "
                                 "17/12/2026, turno 1: descansando até 17/12 turno 1. Escalar "
                                 "assim mesmo?"});
            QCOMPARE(j.SGEscalar->cell(Coluna, r119), resposta ? QStringLiteral("X") : QString());
            QCOMPARE(j.GradeEscalar->aviso(Coluna, r119).startsWith(QStringLiteral("Descanso")),
                     resposta);
            QCOMPARE(j.BDesfazerEdicao->isEnabled(), resposta);
            QCOMPARE(j.SGFaltaEscalar->cell(Coluna, 0),
                     resposta ? QStringLiteral("-1") : QString());

            j.GradeCandidatos->selecionar(2, LinhaNoPainel(j, "101"));
            Teclar(j.GradeCandidatos, Qt::Key_Return);
            QCOMPARE(dialogos.mensagens,
                     QStringList{"Antônio Carlos Ribeiro (101) já está escalado neste turno."});
            if (resposta) dialogos.respostas.enqueue(true); // leave without confirming
        });
    }

    // Typed cells and the clearing aids are steps too, undone from the last; a new run starts
    // afresh, with nothing to undo.
    void edicoesAMaoENovaEscala() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            EscalarPortaria(j);
            StringGrid& g = *j.SGEscalar;
            const QString antes = Linha(g, 2, 2, 7) + Linha(g, 3, 2, 7);
            j.GradeEscalar->digitar(2, 2, QStringLiteral("x"));
            j.GradeEscalar->selecionar(6, 2);
            j.GradeEscalar->pressionar(Qt::Key_F1); // the column from 101's row down
            QCOMPARE(Marcados(g, 6), QString());
            j.BDesfazerEdicaoClick();
            QCOMPARE(Marcados(g, 6), QStringLiteral("101 128"));
            QCOMPARE(g.cell(2, 2), QStringLiteral("X"));
            j.BDesfazerEdicaoClick();
            QCOMPARE(Linha(g, 2, 2, 7) + Linha(g, 3, 2, 7), antes);
            j.BRefazerEdicaoClick();
            QCOMPARE(g.cell(2, 2), QStringLiteral("X"));
            j.BEscalarServ->click();
            QVERIFY(!j.BDesfazerEdicao->isEnabled());
            QVERIFY(!j.BRefazerEdicao->isEnabled());
            j.BDesfazerEdicaoClick();
            QCOMPARE(Linha(g, 2, 2, 7) + Linha(g, 3, 2, 7), antes);
        });
    }
};

QTEST_MAIN(TstCandidatosJanela)
#include "tst_candidatos_janela.moc"
