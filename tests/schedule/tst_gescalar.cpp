// The schedule window offscreen: choosing a service, the proposed period, the period check,
// the columns of the period, the editing aids, "Sem serviço", services of more than 50
// members, the flags across the report and the reopening of the window, and the marks that
// break a rule drawn in red.

#include "ApoioEscala.h"
#include "apoio/ArquivosDeDados.h"
#include "app/UPrincipal.h"
#include "data/Relogio.h"
#include "rules/MarcasDeRegra.h"

#include <QFrame>
#include <QLabel>

using namespace apoio;

class TstGEscalar : public SuiteDeEscala {
    Q_OBJECT
private slots:
    // The proposed period runs from the start to ten days later, eleven days counting both ends:
    // 15/12 to 25/12. deTurnos tells which set of buttons and grids the service must show.
    void escolherServico_data() {
        QTest::addColumn<int>("servico");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("ate");
        QTest::addColumn<bool>("deTurnos");
        QTest::newRow("portaria") << 1 << "15/12/2026"
                                  << "25/12/2026" << true;
        QTest::newRow("plantao") << 2 << "16/12/2026"
                                 << "26/12/2026" << true;
        QTest::newRow("ronda") << 3 << "11/12/2026"
                               << "21/12/2026" << true;
        QTest::newRow("sequenciado") << 4 << "15/12/2026"
                                     << "25/12/2026" << false;
    }
    void escolherServico() {
        QFETCH(int, servico);
        QFETCH(QString, de);
        QFETCH(QString, ate);
        QFETCH(bool, deTurnos);
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, servico);
            QCOMPARE(ServAtual, servico);
            QCOMPARE(TurnosServAtual, VetServ[servico].Turnos);
            QCOMPARE(j.EditDe->text(), de);
            QCOMPARE(j.EditAte->text(), ate);
            QCOMPARE(j.Panel2->isVisible(), deTurnos);
            QCOMPARE(j.Panel3->isVisible(), !deTurnos);
            QCOMPARE(j.GradeEscalarAux->isVisible(), deTurnos);
            QCOMPARE(j.GradeFaltaEscalar->isVisible(), deTurnos);
            // The members of the service, in register order, from row 2.
            int linha = 1;
            // linha starts at 1 and grows before each comparison, so the first member found is
            // expected in row 2. The register may hold members of other services in between, and
            // they must not leave gaps.
            for (int i = 1; i <= MaxPes; ++i) {
                if (VetPes[i].Servico != QString::number(servico)) continue;
                ++linha;
                QCOMPARE(j.SGEscalar->cell(0, linha), VetPes[i].Numero);
                QCOMPARE(j.SGEscalar->cell(1, linha), VetPes[i].Nome);
            }
            // At least three members must have been compared, rows 2 to 4; a service without
            // members would pass the loop unchecked.
            QVERIFY(linha > 3);
            QCOMPARE(j.SGEscalar->cell(0, linha + 1), QString());
            // Rows 0 and 1 are headings, 2 to 51 hold up to 50 members and 52 is the posts row.
            // The grid keeps this size for a smaller service.
            QCOMPARE(j.SGEscalar->rowCount(), 53);
            // Row 1 of the counters grid must show the first record of the table just loaded. A
            // sequenced service has no such counters to compare.
            if (deTurnos) QCOMPARE(SGResSv().cell(0, 1), QString::number(VetResSv[1].Numero));
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    void servicoNuncaConfirmadoComecaNaDataBase() {
        auto& [pasta, dialogos] = ambiente();
        // An empty counters file gives no last confirmed turn, so the proposal falls back to the
        // base date.
        pasta.escrever("ArqResSv2.Txt", QByteArray()); // as a new service's file
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 2);
            QCOMPARE(j.EditDe->text(), QStringLiteral("01/01/2011"));
            QCOMPARE(j.EditAte->text(), QStringLiteral("11/01/2011"));
        });
    }

    // The start of a sequenced service is read from ArqDiversos.Txt (line n + 1): a text there
    // that is no date names that line.
    void inicioSequencialQueNaoEData() {
        auto& [pasta, dialogos] = ambiente();
        VetDataSeq[4] = QStringLiteral("31/02/2026");
        NaJanela(dialogos, [&](TFGEscalar& j) { Escolher(j, 4); });
        QCOMPARE(
            dialogos.mensagens,
            QStringList{"Data inválida na linha 5 do arquivo ArqDiversos.Txt: '31/02/2026' não é "
                        "uma data válida"});
    }

    void itemVazioNaoEscolhe() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 1);
            Escolher(j, 6); // a free slot
            // The refused choice must leave the previous one whole: ServAtual and the period still
            // belong to service 1.
            QCOMPARE(dialogos.mensagens, QStringList{"Deve ser selecionado um serviço"});
            QCOMPARE(ServAtual, 1);
            QCOMPARE(j.EditDe->text(), QStringLiteral("15/12/2026"));
        });
    }

    void periodo_data() {
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("ate");
        QTest::addColumn<QString>("mensagem");
        const QString menor = "O dia inicial de escalação deve ser menor que o dia final";
        const QString limite = "O limite para a escalação é de até 31 dias";
        QTest::newRow("mesmo dia") << "15/12/2026"
                                   << "15/12/2026" << menor;
        QTest::newRow("invertido") << "16/12/2026"
                                   << "15/12/2026" << menor;
        QTest::newRow("32 dias") << "01/12/2026"
                                 << "01/01/2027" << limite;
        QTest::newRow("31 dias") << "01/12/2026"
                                 << "31/12/2026" << QString();
        QTest::newRow("2 dias") << "01/12/2026"
                                << "02/12/2026" << QString();
        // The next start, the day after, must be a date the files hold.
        const QString ultima = "A escala deve terminar até 30/12/9999: a escala seguinte "
                               "começaria depois de 31/12/9999, a última data que os arquivos "
                               "guardam";
        QTest::newRow("até o último dia dos arquivos") << "20/12/9999"
                                                       << "31/12/9999" << ultima;
        QTest::newRow("De sem data") << "xx"
                                     << "31/12/2026"
                                     << "Data inválida no campo De: 'xx' não é uma data válida";
        QTest::newRow("Até sem data") << "01/12/2026"
                                      << "31/13/2026"
                                      << "Data inválida no campo Até: '31/13/2026' não é uma data "
                                         "válida";
    }
    void periodo() {
        QFETCH(QString, de);
        QFETCH(QString, ate);
        QFETCH(QString, mensagem);
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 3); // three turns a day
            DefinirPeriodo(j, de, ate);
            dialogos.mensagens.clear();
            j.BEscalarServ->click();
            QVERIFY(j.EscalaPendente);
            if (!mensagem.isEmpty()) {
                QCOMPARE(dialogos.mensagens.last(), mensagem);
                QCOMPARE(j.SGEscalar->cell(2, 0), QString());
                return;
            }
            QVERIFY(dialogos.mensagens.isEmpty());
            const QDate d0 = Data(de);
            const int dias = int(d0.daysTo(Data(ate))) + 1;
            const int ultima = 1 + 3 * dias;
            QCOMPARE(j.SGEscalar->cell(2, 0), QString::number(3 * DataBase.daysTo(d0)));
            QCOMPARE(j.SGEscalar->cell(ultima, 0),
                     QString::number(3 * DataBase.daysTo(d0) + 3 * dias - 1));
            QCOMPARE(j.SGEscalar->cell(ultima, 1), QStringLiteral("3"));
            QCOMPARE(j.SGEscalar->cell(ultima + 1, 0), QString());
            QCOMPARE(j.SGEscalar->cell(1, 1), QStringLiteral("Turnos"));
            QCOMPARE(j.SGEscalar->cell(1, 52), QStringLiteral("Total de Postos"));
            // The first day says its month; three turns are wide enough for it.
            QCOMPARE(j.SGDiasReais->cell(0, 0), QStringLiteral("01/12"));
            QCOMPARE(j.SGDiasReais->cell(0, 1), QStringLiteral("Ter")); // 01/12/2026
            QCOMPARE(j.SGDiasReais->cell(dias - 1, 0), Conversao::DateToStr(Data(ate)).left(2));
            QCOMPARE(j.SGDiasReais->colWidth(0), 32);
            QCOMPARE(j.SGEscalar->colWidth(2), 10);
            QCOMPARE(j.SGEscalar->colWidth(1), 98);
            if (dias == 31) QCOMPARE(ultima, 94); // the last column of the grid
        });
    }

    // A longer period run first, then a shorter one: the columns after the new period must
    // not keep the old turn-slots, or the report and the recount would walk into them.
    void periodoMaisCurtoApagaColunasAntigas() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            // Seventeen days of two turns fill columns 2 to 35, so column 35 proves that the long
            // run reached its end before it is shortened.
            Escalar(j, 1, "15/12/2026", "31/12/2026", &TFGEscalar::BEscalarServ);
            QVERIFY(!j.SGEscalar->cell(35, 0).isEmpty());
            DefinirPeriodo(j, "15/12/2026", "17/12/2026");
            j.BEscalarServ->click();
            // Three days leave columns 2 to 7. 15/12/2026 is 5827 days after the base date, so its
            // first slot is 2 * 5827 = 11654 and the sixth is 11659.
            QCOMPARE(j.SGEscalar->cell(7, 0), QString::number(11654 + 5));
            QCOMPARE(j.SGEscalar->cell(8, 0), QString());
            QCOMPARE(j.SGEscalar->cell(8, 1), QString());
            // The day grid must be cleared as well: its columns 0 to 2 hold the three days and 3
            // is the first one left over.
            QCOMPARE(j.SGDiasReais->cell(3, 0), QString());
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    // Across the year's end the day header says the month where one begins: the first day
    // and the 1st, each in a column wide enough for "dd/MM", spanning its turns.
    void viradaDoAno_data() {
        QTest::addColumn<int>("servico");
        QTest::addColumn<int>("turnos");
        QTest::addColumn<int>("comMes"); // the width of a day that says its month
        QTest::addColumn<int>("semMes");
        QTest::newRow("1 turno") << 2 << 1 << 24 << 20;
        QTest::newRow("2 turnos") << 1 << 2 << 24 << 21;
        QTest::newRow("3 turnos") << 3 << 3 << 32 << 32;
    }
    void viradaDoAno() {
        QFETCH(int, servico);
        QFETCH(int, turnos);
        QFETCH(int, comMes);
        QFETCH(int, semMes);
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escalar(j, servico, "26/12/2026", "05/01/2027", &TFGEscalar::BEscalarServ);
            const QStringList esperados{"26/12", "27", "28", "29", "30", "31",
                                        "01/01", "02", "03", "04", "05"};
            for (int i = 0; i < esperados.size(); ++i) {
                QCOMPARE(j.SGDiasReais->cell(i, 0), esperados[i]);
                int turnosDoDia = turnos - 1; // the grid lines between the turns
                for (int t = 0; t < turnos; ++t)
                    turnosDoDia += j.SGEscalar->colWidth(2 + i * turnos + t);
                QCOMPARE(turnosDoDia, j.SGDiasReais->colWidth(i));
                QCOMPARE(j.SGDiasReais->colWidth(i), esperados[i].size() == 5 ? comMes : semMes);
            }
            QCOMPARE(j.SGDiasReais->cell(esperados.size(), 0), QString());
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    // A day column must span its turn columns, plus one pixel between neighbours: 3 * 10 + 2 = 32
    // for three turns, 2 * 10 + 1 = 21 for two. With one turn both are 20.
    void larguras_data() {
        QTest::addColumn<int>("servico");
        QTest::addColumn<int>("dia");
        QTest::addColumn<int>("coluna");
        QTest::newRow("1 turno") << 2 << 20 << 20;
        QTest::newRow("2 turnos") << 1 << 21 << 10;
        QTest::newRow("3 turnos") << 3 << 32 << 10;
        QTest::newRow("sequenciado") << 4 << 20 << 20;
    }
    void larguras() {
        QFETCH(int, servico);
        QFETCH(int, dia);
        QFETCH(int, coluna);
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, servico);
            (servico == 4 ? j.BEscalarSeq : j.BEscalarServ)->click();
            QCOMPARE(j.SGDiasReais->colWidth(5), dia);
            // The roster, posts and shortage grids need equal widths, or their columns would no
            // longer line up under each other.
            for (StringGrid* g : {j.SGEscalar, j.SGEscalarAux, j.SGFaltaEscalar}) {
                QCOMPARE(g->colWidth(0), 40);
                QCOMPARE(g->colWidth(1), 98);
                QCOMPARE(g->colWidth(7), coluna);
            }
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    // The window keeps its size (within a 1280-pixel screen) whatever was shown in it: the
    // grids scroll inside it. Both button rows shown at once, even for a moment, widened it.
    void larguraDaJanela() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            // Lets the layout settle before the size is taken as the reference; conferir does the
            // same before it compares.
            QApplication::processEvents();
            const QSize tamanho = j.size();
            QVERIFY(tamanho.width() <= 1280);
            // A failed check leaves conferir alone, so the later steps still run and passo tells
            // which one changed the size.
            auto conferir = [&](const char* passo) {
                QApplication::processEvents();
                QVERIFY2(j.size() == tamanho, passo);
            };
            // The sequenced service comes first so that the next choice swaps one button row for
            // the other, the moment when both could be shown together.
            Escolher(j, 4);
            j.BEscalarSeq->click();
            conferir("escala sequencial");
            Escolher(j, 1);
            conferir("serviço de turnos escolhido");
            j.BEscalarServ->click();
            conferir("escala de turnos");
            Escolher(j, 3);
            j.BEscalarServ->click();
            conferir("escala de três turnos");
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    void auxiliosDeEdicao() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 1);
            j.BEscalarServ->click();
            StringGrid& g = *j.SGEscalar;
            // The proposed eleven days of two turns fill columns 2 to 23. Every member row is
            // filled, even those without a member, so that any erased cell shows and any cell
            // spared by mistake does too.
            for (int c = 2; c <= 23; ++c)
                for (int r = 2; r <= 51; ++r) g.setCell(c, r, QStringLiteral("X"));
            // F1: the current cell and every cell below it, down to the last member row.
            j.GradeEscalar->selecionar(3, 4);
            j.GradeEscalar->pressionar(Qt::Key_F1);
            // Linha writes an empty cell as a dot. The row above the selected cell and the columns
            // beside it must keep their marks.
            QCOMPARE(Linha(g, 3, 2, 4), QStringLiteral("X X X"));
            QCOMPARE(Linha(g, 4, 2, 4), QStringLiteral("X . X"));
            QCOMPARE(Linha(g, 51, 2, 4), QStringLiteral("X . X"));
            QVERIFY(!g.cell(3, 52).isEmpty()); // the posts row stays
            // F2: the same for the current column and every column to its right.
            j.GradeEscalar->selecionar(20, 50);
            // From column 20, row 50, this empties columns 20 to 23 in rows 50 and 51. Row 49 and
            // column 19 mark the border that must stay.
            j.GradeEscalar->pressionar(Qt::Key_F2);
            QCOMPARE(Linha(g, 49, 19, 23), QStringLiteral("X X X X X"));
            QCOMPARE(Linha(g, 50, 19, 23), QStringLiteral("X . . . ."));
            QVERIFY(!g.cell(23, 52).isEmpty());
            // A double click on the turn row empties the member rows of that column.
            j.GradeEscalar->duplo(5, 1);
            QCOMPARE(Linha(g, 2, 4, 6), QStringLiteral("X . X"));
            QCOMPARE(Linha(g, 51, 4, 6), QStringLiteral("X . X"));
            // The double click erases duties, not the heading it was made on: column 5 is the
            // second turn of the second day.
            QCOMPARE(g.cell(5, 1), QStringLiteral("2"));
            // Elsewhere a double click does nothing.
            j.GradeEscalar->duplo(6, 2);
            // None of the earlier keys touched column 6, so this mark would vanish only through
            // the double click itself.
            QCOMPARE(g.cell(6, 2), QStringLiteral("X"));
            j.GradeEscalar->pressionar(Qt::Key_F3);
            // Comparing the whole list also shows that F1, F2 and the double clicks raised no
            // message.
            QCOMPARE(dialogos.mensagens, QStringList{"Procedure"});
        });
    }

    // Enter in "Até" runs the roster; a duty typed as "x" becomes "X"; "Confirmar" says on the
    // window, without a box to click, which roster it stored, until the next run.
    void tecladoEConfirmacao_data() {
        // In a shift service the mark is turned into a capital X; in a sequenced one the cell
        // holds a pattern code and stays as typed.
        QTest::addColumn<int>("servico");
        QTest::addColumn<QString>("marca"); // what "x" typed in a member row becomes
        QTest::addColumn<QString>("aviso");
        QTest::newRow("turnos") << 1 << "X"
                                << "Escala do serviço PORTARIA de 11/12/2026 a 13/12/2026 "
                                   "confirmada.";
        QTest::newRow("sequenciado") << 4 << "x"
                                     << "Escala do serviço %1 de 11/12/2026 a 13/12/2026 "
                                        "confirmada.";
    }
    void tecladoEConfirmacao() {
        QFETCH(int, servico);
        QFETCH(QString, marca);
        QFETCH(QString, aviso);
        auto& [pasta, dialogos] = ambiente();
        const bool deTurnos = VetServ[servico].Seq == u"0";
        // The name of the sequenced service comes from the demo data, so %1 is filled in here,
        // without the spaces around it.
        if (!deTurnos) aviso = aviso.arg(VetServ[servico].NomeServ.trimmed());
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, servico);
            DefinirPeriodo(j, "11/12/2026", "13/12/2026");
            QTest::keyClick(j.EditAte, Qt::Key_Return);
            QVERIFY(j.EscalaPendente);
            QVERIFY(!j.SGEscalar->cell(2, 0).isEmpty());
            j.GradeEscalar->digitar(2, 2, QStringLiteral("x"));
            QCOMPARE(j.SGEscalar->cell(2, 2), marca);
            // Neither the run nor the hand edit may show the notice; it belongs to the
            // confirmation.
            QCOMPARE(j.LConfirmacao->text(), QString());
            (deTurnos ? j.BConfirmarServ : j.BConfirmarSeq)->click();
            QCOMPARE(j.LConfirmacao->text(), aviso);
            (deTurnos ? j.BEscalarServ : j.BEscalarSeq)->click();
            QCOMPARE(j.LConfirmacao->text(), QString());
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    void botoesAntesDeEscolherServico() {
        auto& [pasta, dialogos] = ambiente();
        const auto registro = VetPes;
        // Undo puts the register back from this snapshot. If it did so with no service chosen,
        // members 1 and 40 would come out blank in the comparisons at the end.
        VetPesCopia = {}; // a snapshot that is not the register
        NaJanela(dialogos, [&](TFGEscalar& j) {
            j.BEscalarServ->click();
            j.BDesfazerServ->click();
            j.BConfirmarServ->click(); // nothing pending: silent
            // Exactly two messages, from the run and the undo. Confirming adds none because no run
            // is pending.
            QCOMPARE(dialogos.mensagens, QStringList(2, "Deve ser selecionado um serviço"));
            QVERIFY(!j.EscalaPendente);
        });
        QCOMPARE(VetPes[1].Numero, registro[1].Numero);
        QCOMPARE(VetPes[40].Nome, registro[40].Nome);
    }

    // A run stopped by an error leaves nothing to confirm: "Confirmar" says so and writes
    // nothing (it used to store the counters and move the next period on).
    void escalaInterrompidaNaoSeConfirma_data() {
        QTest::addColumn<int>("servico");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("postos");          // of service 1, Monday, turn 1
        QTest::addColumn<QByteArray>("dataDoQuadro"); // first line of ArqResSeq4.Txt
        QTest::addColumn<QString>("erro");
        QTest::newRow("período que não é data")
            << 1 << "32/12/2026"
            << "2" << QByteArray()
            << "Data inválida no campo De: '32/12/2026' não é uma data válida";
        QTest::newRow("posto que não é número")
            << 1 << "15/12/2026"
            << "x" << QByteArray()
            << "Número inválido em Total de Postos, dia 20/12/2026, turno 1: 'x' não é um número "
               "inteiro "
               "válido";
        QTest::newRow("quadro sequencial sem data")
            << 4 << "15/12/2026"
            << "2" << QByteArray("x")
            << "Data inválida na data de referência, linha 1 do arquivo ArqResSeq4.Txt: 'x' não é "
               "uma data válida";
    }
    void escalaInterrompidaNaoSeConfirma() {
        QFETCH(int, servico);
        QFETCH(QString, de);
        QFETCH(QString, postos);
        QFETCH(QByteArray, dataDoQuadro);
        QFETCH(QString, erro);
        auto& [pasta, dialogos] = ambiente();
        VetQuantPes[1][1][1] = postos;
        if (!dataDoQuadro.isEmpty()) {
            QByteArrayList linhas = LinhasDoArquivo(pasta.ler("ArqResSeq4.Txt"));
            linhas[0] = dataDoQuadro;
            pasta.escrever("ArqResSeq4.Txt", ArquivoDeLinhas(linhas));
        }
        const auto antes = pasta.arquivosDeDados();
        const bool deTurnos = servico != 4;
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escalar(j, servico, de, "25/12/2026",
                    deTurnos ? &TFGEscalar::BEscalarServ : &TFGEscalar::BEscalarSeq);
            QVERIFY(!dialogos.mensagens.isEmpty());
            QCOMPARE(dialogos.mensagens.last(), erro);
            (deTurnos ? j.BConfirmarServ : j.BConfirmarSeq)->click();
            QCOMPARE(dialogos.mensagens.last(),
                     QStringLiteral("A escala não foi concluída e não pode ser confirmada: "
                                    "corrija o que a mensagem anterior apontou e escale de novo"));
        });
        QCOMPARE(pasta.arquivosDeDados(), antes);
    }

    void semServico() {
        auto& [pasta, dialogos] = ambiente();
        const auto antes = pasta.arquivosDeDados();
        VetPes[7].Servico = QStringLiteral("11");
        NaJanela(dialogos, [&](TFGEscalar& j) {
            // Service 1 is chosen first so that its members and counters are in the grids and
            // would show if choosing "Sem serviço" did not replace them.
            Escolher(j, 1);
            Escolher(j, 11);
            QStringList semServico;
            for (int i = 1; i <= MaxPes; ++i)
                if (VetPes[i].Servico == u"11") semServico << VetPes[i].Numero;
            // Member 7 was moved to slot 11 above, so the list cannot be empty and the loop below
            // has something to compare.
            QVERIFY(semServico.contains(VetPes[7].Numero));
            // The loop goes one row past the list: value(r) is then an empty string, so the row
            // after the last member must be empty.
            for (int r = 0; r <= semServico.size(); ++r)
                QCOMPARE(j.SGEscalar->cell(0, 2 + r), semServico.value(r));
            QCOMPARE(SGResSv().cell(0, 1), QStringLiteral("0")); // no other service's counters
            QCOMPARE(VetResSv[1].Numero, 101);                   // ... and its table untouched
            j.BEscalarServ->click();
            j.BDesfazerServ->click();
            j.BConfirmarServ->click();
            const QString porque = "\"Sem serviço\" não tem escala: escolha um serviço";
            // One message for each of the three buttons. Here the run is refused before it sets
            // EscalaPendente, unlike a run with a bad period.
            QCOMPARE(dialogos.mensagens, QStringList(3, porque));
            QVERIFY(!j.EscalaPendente);
            QCOMPARE(j.SGEscalar->cell(2, 0), QString());
        });
        QCOMPARE(pasta.arquivosDeDados(), antes);
    }

    void maisDe50Integrantes() {
        auto& [pasta, dialogos] = ambiente();
        // Adds 70 members with the numbers 541 to 610, enough to outgrow the 50 member rows
        // whatever the demo data holds.
        for (int i = 41; i <= 110; ++i)
            Integrante(i, QString::number(500 + i), QStringLiteral("EXTRA %1").arg(i), 1);
        int membros = 0;
        for (int i = 1; i <= MaxPes; ++i) membros += VetPes[i].Servico == u"1";
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 1);
            // Members start in row 2, so the posts row is 2 + membros and the last member, number
            // 610, sits just above it.
            const int postos = 2 + membros;
            QCOMPARE(j.SGEscalar->rowCount(), postos + 1);
            QCOMPARE(j.SGEscalar->cell(0, postos - 1), QStringLiteral("610"));
            j.BEscalarServ->click();
            QCOMPARE(j.SGEscalar->cell(1, postos), QStringLiteral("Total de Postos"));
            QCOMPARE(j.SGEscalar->cell(2, postos), VetQuantPes[3][1][1]); // 15/12/2026 Tue
            // F1 stops above the posts row, wherever it is.
            j.GradeEscalar->selecionar(2, 2);
            j.GradeEscalar->pressionar(Qt::Key_F1);
            QCOMPARE(j.SGEscalar->cell(2, postos), VetQuantPes[3][1][1]);
            Escolher(j, 3);
            // The grid must shrink again for a service that fits, or the posts row would stay far
            // below its members.
            QCOMPARE(j.SGEscalar->rowCount(), 53);
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    // Opening clears the flags; coming back from the report or the manual does not.
    void bandeirasAoAbrirEAoVoltar() {
        auto& [pasta, dialogos] = ambiente();
        // Both answers must be set up before the buttons are clicked: the windows are modal, and a
        // click returns once its window has closed.
        dialogos.aoAbrir("FRelatorio", [](Janela& r) { r.Fechar(); });
        dialogos.aoAbrir("FManual", [](Janela& m) { m.Fechar(); });
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 1);
            j.BEscalarServ->click();
            // Leaves the posts grid without typing in it, so that PostosEditados is set as well
            // before the other windows open.
            j.GradeEscalarAux->sair();
            QVERIFY(j.EscalaPendente && j.PostosEditados);
            j.BRelatorioServ->click();
            j.Button2->click();
            QCOMPARE(dialogos.janelasAbertas, (QStringList{"FGEscalar", "FRelatorio", "FManual"}));
            QCOMPARE(CodManual, QStringLiteral("005"));
            QVERIFY(j.EscalaPendente && j.PostosEditados);
            QVERIFY(!j.SGEscalar->cell(2, 0).isEmpty());
        });
        // Closing hides the window but keeps the object, so its grids can still be read here and
        // the next NaJanela opens the same one.
        TFGEscalar* j = janelas().FGEscalar;
        QCOMPARE(j->SGEscalar->cell(0, 2), QString()); // closing empties the grids
        NaJanela(dialogos, [&](TFGEscalar& j) {
            QVERIFY(!j.EscalaPendente && !j.PostosEditados);
            // No service is preselected, so a run needs a new choice after the window is opened
            // again.
            QCOMPARE(j.CBServicos->currentIndex(), -1);
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    void abertaPelaAbaEscalar() {
        auto& [pasta, dialogos] = ambiente();
        dialogos.aoAbrir("FGEscalar", [](Janela& j) {
            QCOMPARE(j.windowTitle(), QStringLiteral("Grade de Escalação"));
            // The button is found by its object name and must close the window; without that the
            // modal call below would not return.
            j.findChild<QPushButton*>("Button11")->click();
        });
        janelas().FPrincipal->TSEscalarShow();
        QCOMPARE(dialogos.janelasAbertas, QStringList{"FGEscalar"});
        QVERIFY(!janelas().FGEscalar->aberta());
        // The counters grid has its headings although no service was chosen.
        QCOMPARE(SGResSv().cell(8, 0), QStringLiteral("ProxTur"));
    }

    // No mark of a run breaks a rest or a leave period, in any shift service of the demo data.
    // A mark typed one turn after a duty is drawn in red with its reason; deleted, it is not.
    void marcasDeRegra() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            for (int s = 1; s <= MaxServ; ++s) {
                if (VetServ[s].NomeServ.isEmpty() || VetServ[s].Seq != u"0") continue;
                Escolher(j, s);
                DefinirPeriodo(j, "01/12/2026", "31/12/2026");
                j.BEscalarServ->click();
                const QList<MarcaIrregular> marcas =
                    MarcasIrregulares(*j.SGEscalar, s, InicioDasTabelas());
                QVERIFY2(marcas.isEmpty(), qPrintable(VetServ[s].NomeServ + ": " +
                                                      (marcas.isEmpty() ? "" : marcas[0].motivo)));
            }
            Escolher(j, 1);
            DefinirPeriodo(j, "01/12/2026", "10/12/2026");
            j.BEscalarServ->click();
            // A duty of the run with the next turn free in the same row.
            int c = 0, r = 0;
            for (int linha = 2; linha < 52 && c == 0; ++linha)
                for (int col = 2; col < 21 && c == 0; ++col)
                    if (j.SGEscalar->cell(col, linha) == "X" &&
                        j.SGEscalar->cell(col + 1, linha).isEmpty() &&
                        !j.SGEscalar->cell(col + 1, 0).isEmpty()) {
                        c = col;
                        r = linha;
                    }
            QVERIFY(c > 0);
            QCOMPARE(j.GradeEscalar->aviso(c + 1, r), QString());
            j.GradeEscalar->digitar(c + 1, r, "x");
            // (the member may also be on leave there: then both reasons are given)
            QVERIFY2(j.GradeEscalar->aviso(c + 1, r).endsWith(
                         QStringLiteral("Descanso: 1 turno desde o último serviço")),
                     qPrintable(j.GradeEscalar->aviso(c + 1, r)));
            QCOMPARE(j.GradeEscalar->aviso(c, r), QString());
            j.GradeEscalar->digitar(c + 1, r, "");
            QCOMPARE(j.GradeEscalar->aviso(c + 1, r), QString());
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }
};

// The windows are widgets, so this suite needs the full application object, unlike the rule suites
// that run without a GUI.
QTEST_MAIN(TstGEscalar)
#include "tst_gescalar.moc"
