// The shift run and its confirmation on a small service whose roster was worked out by hand
// from the rules (ties, rests, the turn rotation, a member back from leave), the availability
// test, the posts row, hand edits, undo and confirming twice.

#include "ApoioEscala.h"
#include "data/GravacaoConjunta.h"
#include "data/NomesDosArquivos.h"
#include "data/Relogio.h"
#include "rules/Escalacao.h"
#include "rules/Historico.h"
#include "schedule/UHistorico.h"

#include <cerrno>

using namespace apoio;

namespace {

// The service of the run's own suite (CenarioDeTurnos), written as files.
void Cenario() {
    CenarioDeTurnos();
    GravarTudo();
    GravarArqResSv(1);
}

} // namespace

class TstEscalaTurnos : public SuiteDeCenario {
    Q_OBJECT
    void antesDasJanelas() override { Cenario(); }

private slots:
    // The run worked out by hand through the window, then confirmed.
    void cenarioCalculadoAMao() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 1);
            QCOMPARE(j.EditDe->text(), QStringLiteral("10/01/2011"));
            DefinirPeriodo(j, "10/01/2011", "11/01/2011");
            j.BEscalarServ->click();
            ConferirEscalaCalculadaAMao(*j.SGEscalar, *j.SGFaltaEscalar, *j.SGEscalarAux);

            j.BConfirmarServ->click();
            QVERIFY(!j.EscalaPendente);
            QCOMPARE(j.EditDe->text(), QStringLiteral("12/01/2011"));
            QCOMPARE(j.EditAte->text(), QStringLiteral("22/01/2011"));
            QCOMPARE(j.SGEscalar->cell(2, 0), QString());
            QCOMPARE(j.SGEscalar->cell(0, 2), QStringLiteral("11")); // still listed
        });
        QVERIFY(dialogos.mensagens.isEmpty());
        const QStringList esperado{"11 6 4 2 0 18 13 0 2 18 1", "12 6 3 3 0 8 19 0 1 19 2",
                                   "13 5 3 2 0 18 11 0 2 18 1", "14 4 3 1 0 20 0 0 2 20 1",
                                   "15 4 2 2 0 16 21 0 1 21 2", "16 4 3 1 0 20 5 0 2 20 1"};
        for (int i = 1; i <= 6; ++i) QCOMPARE(ResSv(VetResSv[i]), esperado[i - 1]);
        QCOMPARE(UltTurnoResSv, 22);
        // The counters file: UltTurnoResSv, then Numero ProxTur USvG TurAnt Total Tot1..USv3.
        const QList<QByteArray> linhas = pasta.ler("ArqResSv1.Txt").split('\n');
        QCOMPARE(linhas.size(), 2202);
        QCOMPARE(linhas[0], QByteArray("22\r"));
        QByteArrayList quarto;
        for (int k = 0; k < 11; ++k) quarto << linhas[1 + 3 * 11 + k].trimmed();
        QCOMPARE(quarto.join(' '), QByteArray("14 2 20 1 4 3 1 0 20 0 0"));
        // The register is stored with the leave period closed.
        LerPessoal();
        QCOMPARE(VetPes[4].Afast[4].De, 0);
        QCOMPARE(VetPes[4].Afast[4].Motivo, QString());
    }

    // "x" typed by hand counts, a deleted mark does not; the rest rules are not checked again.
    void confirmarContaAsMarcasComoEstao() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escalar(j, 1, "10/01/2011", "11/01/2011", &TFGEscalar::BEscalarServ);
            j.GradeEscalar->digitar(3, LinhaDe(*j.SGEscalar, "12"), QString());
            j.GradeEscalar->digitar(3, LinhaDe(*j.SGEscalar, "13"), QStringLiteral("x"));
            j.BConfirmarServ->click();
        });
        QCOMPARE(ResSv(VetResSv[2]), QStringLiteral("12 5 3 2 0 8 15 0 1 15 2"));
        QCOMPARE(ResSv(VetResSv[3]), QStringLiteral("13 6 3 3 0 18 19 0 1 19 2"));
    }

    void confirmarDuasVezes() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escalar(j, 1, "10/01/2011", "11/01/2011", &TFGEscalar::BEscalarServ);
            j.BConfirmarServ->click();
            const QByteArray contadores = pasta.ler("ArqResSv1.Txt");
            const QByteArray pessoal = pasta.ler("Pessoal.Txt");
            QFile::remove(pasta.caminho("ArqResSv1.Txt"));
            j.BConfirmarServ->click();
            QVERIFY(!QFile::exists(pasta.caminho("ArqResSv1.Txt")));
            QCOMPARE(pasta.ler("Pessoal.Txt"), pessoal);
            QCOMPARE(j.EditDe->text(), QStringLiteral("12/01/2011"));
            pasta.escrever("ArqResSv1.Txt", contadores);
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    // A confirmation whose save fails (the disk full at its first write) says so and leaves
    // the roster pending with memory as before; the next "Confirmar", with room again, counts
    // the roster once: the files are those of one confirmation that went through.
    void confirmarDeNovoDepoisDeDiscoCheio() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escalar(j, 1, "10/01/2011", "11/01/2011", &TFGEscalar::BEscalarServ);
            FalharPassoDaGravacao(1, ENOSPC);
            j.BConfirmarServ->click();
            FalharPassoDaGravacao(0, 0);
            QVERIFY(j.EscalaPendente);
            j.BConfirmarServ->click();
            QVERIFY(!j.EscalaPendente);
        });
        QCOMPARE(dialogos.mensagens,
                 QStringList{"Não foi possível gravar o arquivo ArqResSv1.Txt: o disco está "
                             "cheio"});
        const QStringList esperado{"11 6 4 2 0 18 13 0 2 18 1", "12 6 3 3 0 8 19 0 1 19 2",
                                   "13 5 3 2 0 18 11 0 2 18 1", "14 4 3 1 0 20 0 0 2 20 1",
                                   "15 4 2 2 0 16 21 0 1 21 2", "16 4 3 1 0 20 5 0 2 20 1"};
        LerArqResSv(1);
        for (int i = 1; i <= 6; ++i) QCOMPARE(ResSv(VetResSv[i]), esperado[i - 1]);
        QCOMPARE(UltTurnoResSv, 22);
        QCOMPARE(QDir(pasta.caminho(PastaDoHistorico)).entryList(QDir::Files).size(), 1);
    }

    // Undo brings back the leave period the run closed; confirming after an undo stores a
    // roster without duties: only the end of the leave and the next start change.
    void desfazerEConfirmar() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escalar(j, 1, "10/01/2011", "11/01/2011", &TFGEscalar::BEscalarServ);
            QCOMPARE(VetPes[4].Afast[4].Ate, 0);
            j.BDesfazerServ->click();
            QVERIFY(j.EscalaPendente);
            QCOMPARE(VetPes[4].Afast[4].Ate, 19);
            QCOMPARE(VetPes[4].Afast[4].Motivo, QStringLiteral("FERIAS"));
            QCOMPARE(Marcados(*j.SGEscalar, 2), QString());
            QCOMPARE(j.SGEscalar->cell(2, 0), QStringLiteral("18")); // the turn-slots stay
            QCOMPARE(j.SGEscalarAux->cell(2, 0), QString());
            QCOMPARE(j.SGDiasReais->cell(0, 0), QString());
            QCOMPARE(ResSvDe("14"), QStringLiteral("14 1 0 1 0 0 9 0 1 9 2"));
            DefinirPeriodo(j, "10/01/2011", "15/01/2011"); // the next start follows Até
            j.BConfirmarServ->click();
        });
        QCOMPARE(ResSv(VetResSv[1]), QStringLiteral("11 5 3 2 0 10 13 0 1 13 2"));
        QCOMPARE(ResSv(VetResSv[4]), QStringLiteral("14 3 2 1 0 0 0 0 0 0 0"));
        QCOMPARE(UltTurnoResSv, 2 * 15);
        LerPessoal();
        QCOMPARE(VetPes[4].Afast[4].Ate, 0);
    }

    // Closing the window with a pending run undoes it.
    void fecharDesfaz() {
        auto& [pasta, dialogos] = ambiente();
        const QByteArray pessoal = pasta.ler("Pessoal.Txt");
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escalar(j, 1, "10/01/2011", "11/01/2011", &TFGEscalar::BEscalarServ);
        });
        QCOMPARE(VetPes[4].Afast[4].Ate, 19);
        QCOMPARE(pasta.ler("Pessoal.Txt"), pessoal);
        QCOMPARE(janelas().FGEscalar->SGEscalar->cell(0, 2), QString());
    }

    // The missing row follows every hand edit: a duty removed (Delete, Backspace, a blank
    // typed) leaves its post missing, one too many is flagged; the grid, the report and the
    // history record say the same. A blank is stored as an empty cell.
    void faltaSegueAsEdicoesAMao() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escalar(j, 1, "10/01/2011", "11/01/2011", &TFGEscalar::BEscalarServ);
            QVERIFY(!j.EditadaAMao);
            StringGrid& g = *j.SGEscalar;
            j.GradeEscalar->setFocus();
            j.GradeEscalar->selecionar(2, LinhaDe(g, "11"));
            QTest::keyClick(j.GradeEscalar, Qt::Key_Delete);
            QCOMPARE(g.cell(2, LinhaDe(g, "11")), QString());
            QCOMPARE(Linha(*j.SGFaltaEscalar, 0, 1, 5), QStringLiteral("Faltando escalar 1 . . ."));
            j.GradeEscalar->selecionar(4, LinhaDe(g, "14"));
            QTest::keyClick(j.GradeEscalar, Qt::Key_Backspace);
            QCOMPARE(Linha(*j.SGFaltaEscalar, 0, 1, 5), QStringLiteral("Faltando escalar 1 . 1 ."));
            j.GradeEscalar->digitar(4, LinhaDe(g, "16"), QStringLiteral(" "));
            QCOMPARE(g.cell(4, LinhaDe(g, "16")), QString());
            QCOMPARE(Linha(*j.SGFaltaEscalar, 0, 1, 5), QStringLiteral("Faltando escalar 1 . 2 ."));
            j.GradeEscalar->digitar(3, LinhaDe(g, "11"), QStringLiteral("x"));
            QCOMPARE(Linha(*j.SGFaltaEscalar, 0, 1, 5),
                     QStringLiteral("Faltando escalar 1 -1 2 ."));
            j.GradeEscalar->digitar(4, LinhaDe(g, "16"), QStringLiteral("X"));
            QCOMPARE(Linha(*j.SGFaltaEscalar, 0, 1, 5),
                     QStringLiteral("Faltando escalar 1 -1 1 ."));
            QVERIFY(j.EditadaAMao);
            j.BConfirmarServ->click();
            QVERIFY(!j.EscalaPendente);
        });
        QVERIFY(dialogos.mensagens.isEmpty());
        const ListaDoHistorico lista = ListarHistorico();
        QCOMPARE(lista.escalas.size(), 1);
        const EscalaConfirmada e = LerEscalaDoHistorico(lista.escalas[0].arquivo);
        QCOMPARE(e.escala.last().mid(1), (QStringList{"Faltando escalar", "1", "-1", "1", ""}));
        QVERIFY(e.relatorio.contains(QStringLiteral("Falta escalar: 1 pessoa(s)")));
        QVERIFY(e.relatorio.contains(QStringLiteral("Escalado(s) além dos postos: 1 pessoa(s)")));
        for (const QStringList& linha : e.escala)
            for (const QString& celula : linha)
                QVERIFY(celula.isEmpty() || !celula.trimmed().isEmpty());
    }

    // A leave period the confirmation closes leaves the register, and the history still tells
    // it: the record keeps the leave periods in force during its roster.
    void afastamentoPassadoFicaNoHistorico() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escalar(j, 1, "10/01/2011", "11/01/2011", &TFGEscalar::BEscalarServ);
            j.BConfirmarServ->click();
        });
        QCOMPARE(VetPes[4].Afast[4].De, 0); // gone from the register
        const QString ferias = QStringLiteral("06/01/2011 a 10/01/2011 (todos os turnos): FERIAS");
        NaJanelaModal(dialogos, janelas().porNome(QStringLiteral("FHistorico")),
                      [&](Janela& janela) {
                          auto& h = static_cast<TFHistorico&>(janela);
                          h.EditIntegrante->setText(QStringLiteral("14"));
                          h.EditDe->setText(QStringLiteral("01/01/2011"));
                          h.EditAte->setText(QStringLiteral("31/01/2011"));
                          h.BMostrar->click();
                          QCOMPARE(h.LBAfastamentos->linhas(), QStringList{ferias});
                          // Nor is it told outside the range asked.
                          h.EditDe->setText(QStringLiteral("11/01/2011"));
                          h.BMostrar->click();
                          QVERIFY(h.LBAfastamentos->linhas().isEmpty());
                      });
        QVERIFY2(dialogos.mensagens.isEmpty(), qPrintable(dialogos.mensagens.join(u'\n')));
    }

    // Closing the window (Esc, "Sair", its close button) with a roster changed by hand asks
    // first, "Não" keeping the window and the roster; without hand edits it closes at once.
    void fecharComEdicaoAMaoPergunta() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escalar(j, 1, "10/01/2011", "11/01/2011", &TFGEscalar::BEscalarServ);
            j.GradeEscalar->digitar(3, LinhaDe(*j.SGEscalar, "13"), QStringLiteral("X"));
            dialogos.respostas << false;
            QTest::keyClick(&j, Qt::Key_Escape);
            QCOMPARE(dialogos.perguntas.size(), 1);
            QVERIFY(j.aberta());
            QVERIFY(j.EscalaPendente);
            QCOMPARE(j.SGEscalar->cell(3, LinhaDe(*j.SGEscalar, "13")), QStringLiteral("X"));
            dialogos.respostas << true;
            j.Button11->click();
            QVERIFY(!j.aberta());
        });
        QCOMPARE(dialogos.perguntas.size(), 1 + 1);
        QCOMPARE(VetPes[4].Afast[4].Ate, 19); // undone
    }

    void postos_data() { PostosDigitados(); }
    void postos() {
        QFETCH(QString, digitados);
        QFETCH(QString, falta);
        QFETCH(QString, primeira);
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escalar(j, 1, "10/01/2011", "11/01/2011", &TFGEscalar::BEscalarServ);
            const QStringList v = digitados.split(u' ');
            for (int c = 0; c < 4; ++c) j.GradeEscalarAux->digitar(2 + c, 0, v[c]);
            j.GradeEscalarAux->sair();
            QVERIFY(j.PostosEditados);
            QCOMPARE(j.SGEscalar->cell(2, 52), v[0]);
            j.BEscalarServ->click();
            QCOMPARE(Linha(*j.SGFaltaEscalar, 0, 1, 5), falta);
            QCOMPARE(Marcados(*j.SGEscalar, 2), primeira);
            QCOMPARE(j.SGEscalarAux->cell(2, 0), v[0]);
            j.BDesfazerServ->click(); // a typed posts row survives the undo
            QCOMPARE(j.SGEscalarAux->cell(2, 0), v[0]);
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    // A posts cell that is no number stops the run at that column, the columns before stay.
    void postoQueNaoENumero() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escalar(j, 1, "10/01/2011", "11/01/2011", &TFGEscalar::BEscalarServ);
            j.GradeEscalarAux->digitar(4, 0, QStringLiteral("dois"));
            j.GradeEscalarAux->sair();
            j.BEscalarServ->click();
            QCOMPARE(dialogos.mensagens,
                     QStringList{"Número inválido em Total de Postos, dia 11/01/2011, "
                                 "turno 1: 'dois' não é um número inteiro válido"});
            QCOMPARE(Marcados(*j.SGEscalar, 2), QStringLiteral("11 13"));
            QCOMPARE(Linha(*j.SGEscalar, 0, 2, 5), QStringLiteral("18 19 . ."));
            // The counters hold the duties of those columns.
            QCOMPARE(ResSvDe(QStringLiteral("11")).section(u' ', 9, 10), QStringLiteral("18 1"));
            QVERIFY(j.EscalaPendente);
        });
    }

    void disponivel_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("de");
        QTest::addColumn<int>("ate");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("turno");
        QTest::addColumn<bool>("livre");
        QTest::newRow("antes") << 4 << 10 << 19 << 9 << 1 << true;
        QTest::newRow("De incluído") << 4 << 10 << 19 << 10 << 1 << false;
        QTest::newRow("Ate incluído") << 4 << 10 << 19 << 19 << 2 << false;
        QTest::newRow("depois") << 4 << 10 << 19 << 20 << 1 << true;
        QTest::newRow("turno 2 no turno 2") << 2 << 10 << 19 << 11 << 2 << false;
        QTest::newRow("turno 2 no turno 1") << 2 << 10 << 19 << 12 << 1 << true;
        QTest::newRow("período vazio") << 4 << 0 << 0 << 0 << 1 << true;
        QTest::newRow("vazio de turno") << 1 << 0 << 0 << 0 << 1 << true;
        QTest::newRow("desde o slot 0") << 1 << 0 << 5 << 0 << 1 << false;
    }
    void disponivel() {
        QFETCH(int, k);
        QFETCH(int, de);
        QFETCH(int, ate);
        QFETCH(int, slot);
        QFETCH(int, turno);
        QFETCH(bool, livre);
        LimparPessoal();
        Integrante(3, QStringLiteral("7"), QStringLiteral("X"), 1);
        VetPes[3].Afast[k] = TipoAfast{de, ate, QStringLiteral("M")};
        QCOMPARE(Disponivel(QStringLiteral("7"), slot, turno), livre);
        QVERIFY(!Disponivel(QStringLiteral("8"), slot, turno));   // not in the register
        QVERIFY(!Disponivel(QStringLiteral("007"), slot, turno)); // numbers compare as text
    }

    // A service never confirmed proposes 01/01/2011, where every member has empty leave
    // periods (0 to 0): they block nothing and never end, so the first column is filled and
    // nobody's counters are reset on the next one.
    void primeiroPeriodoDaDataBase() {
        auto& [pasta, dialogos] = ambiente();
        // The register and the counters changed before a start-up: the windows are created
        // again on them.
        janelas().destruir();
        for (int i = 1; i <= 6; ++i) VetPes[i].Afast = {};
        GravarPessoal();
        LimparResSv();
        Contadores(1, "11 0 0 0 0 0 0 0 0 0 0");
        Contadores(2, "12 0 0 0 0 0 0 0 0 0 0");
        Contadores(3, "13 0 0 0 0 0 0 0 0 0 0");
        GravarArqResSv(1);
        janelas().criar();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 1);
            QCOMPARE(j.EditDe->text(), QStringLiteral("01/01/2011"));
            DefinirPeriodo(j, "01/01/2011", "02/01/2011");
            j.BEscalarServ->click();
            QCOMPARE(Marcados(*j.SGEscalar, 2), QStringLiteral("11 12"));
            QCOMPARE(Marcados(*j.SGEscalar, 3), QStringLiteral("13"));
            QCOMPARE(ResSvDe("11"), QStringLiteral("11 1 1 0 0 0 0 0 2 0 1"));
            QCOMPARE(Linha(*j.SGFaltaEscalar, 0, 2, 5), QStringLiteral(". . 2 1"));
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }
};

QTEST_MAIN(TstEscalaTurnos)
#include "tst_escala_turnos.moc"
