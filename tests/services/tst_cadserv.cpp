// The service-creation window offscreen, opened from the main window: the twelve types and
// what each lays out, saving shift and sequenced services with every file they write, the
// first free slot, the capacity check, the refused saves, repeating posts and the manual.

#include "ApoioServicos.h"
#include "data/Arquivos.h"
#include "data/Relogio.h"
#include "data/UGlobal.h"
#include "rules/TiposServico.h"
#include "services/UCadServ.h"
#include "widgets/Controles.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// Item 0 of the maintenance options opens this window. The action runs while the window is on
// screen, and the call returns once it is closed, so checks after it see the saved state. A
// failing QCOMPARE or QVERIFY inside the action returns from the lambda only, and the code after
// the call still runs.
void NoCadServ(DialogosTeste& dialogos, const std::function<void(TFCadServ&)>& acao) {
    NaJanelaDaOpcao<TFCadServ>(dialogos, QStringLiteral("FCadServ"), 0, acao);
}

// The entries of ArqDescricao.Txt after a new service n took the free entries from `de` on:
// the template codes (those of service 0, the first `modelos` entries) in order, then empty.
QByteArray DescricoesComNovoServico(const QByteArray& antes, int n, int de, int modelos) {
    QByteArrayList linhas = LinhasDoArquivo(antes);
    for (int e = de; e <= 200; ++e) {
        // Position inside the new service's block, which is also the template entry to copy. The
        // copy reads the list being changed, so the result holds only while `de` is not below
        // `modelos`: the template entries are then never overwritten before they are read.
        const int m = e - de;
        linhas[e * 3] = QByteArray::number(n);
        linhas[e * 3 + 1] = m < modelos ? linhas[m * 3 + 1] : QByteArray();
        linhas[e * 3 + 2] = m < modelos ? linhas[m * 3 + 2] : QByteArray();
    }
    return ArquivoDeLinhas(linhas);
}

} // namespace

// The tests drive the real widgets and then compare three things: the globals VetServ and
// ServAtual, the bytes of the data files, and the messages and windows noted by dialogos. In the
// demo data slots 1 to 4 are taken, so a new service normally lands in slot 5. Type indices 0 to 6
// are shift types, saved with Button5 on Panel1; 7 to 11 are sequenced types, saved with BGravar
// on Panel2. The file checks compare whole files, so a change to an unrelated record fails them
// too.
class TstCadServ : public SuiteDeServicos {
    Q_OBJECT
    // No service chosen yet, besides what every service suite sets.
    void antesDasJanelas() override {
        // ServAtual is global and a save sets it. gravacaoRecusada expects it to be still 0 after
        // a refused save, so it has to start from 0 whatever another test left there.
        SuiteDeServicos::antesDasJanelas();
        ServAtual = 0;
    }

private slots:

    void abreComLegendas() {
        auto& [pasta, dialogos] = ambiente();
        bool aberta = false;
        NoCadServ(dialogos, [&](TFCadServ& j) {
            aberta = true;
            QCOMPARE(j.windowTitle(), QStringLiteral("Cadastrar Serviços"));
            // The other tests pick types by position in this list, 0 to 11, so a type inserted or
            // moved shifts their indices.
            QCOMPARE(j.CBTipoServ->count(), 12);
            QCOMPARE(j.CBTipoServ->itemText(10), QStringLiteral("Sequenciado (6 x 1  5 x 2)"));
            QVERIFY(!Visivel(j.Panel1) && !Visivel(j.Panel2) && !Visivel(j.ETurnos));
            QCOMPARE(j.Guia->cell(0, 0), QStringLiteral("Sequência"));
            // The template descriptions are those of service 0 in ArqDescricao.Txt.
            QCOMPARE(j.Descricao->cell(0, 1), QStringLiteral("S1"));
            // Row 0 is not a template row: the 14 template codes fill rows 1 to 14, the same 14
            // that the saving tests expect to be copied for a new service.
            QCOMPARE(j.Descricao->cell(0, 14), QStringLiteral("F3"));
            QCOMPARE(j.Descricao->cell(1, 12), QStringLiteral("1º DIA DE FOLGA"));
            QCOMPARE(j.Edit1->text(), QStringLiteral("0"));
        });
        QVERIFY(aberta);
        QCOMPARE(dialogos.janelasAbertas, QStringList{"FCadServ"});
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    // For shift types the columns hang together. The picture puts a turn label every folga + 1
    // cells and ends with T1 again, so the last label is at turnos * (folga + 1) + 1, and there is
    // one rest field shown per turn. For sequenced types folga, campos and quadro are never
    // compared, because the test returns before reaching them.
    void escolherTipo_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("turnos");
        QTest::addColumn<QString>("seq");
        QTest::addColumn<QString>("folga");  // the three rest fields (shift types)
        QTest::addColumn<int>("campos");     // rest fields shown
        QTest::addColumn<QString>("quadro"); // labelled cells of the picture
        QTest::addColumn<QString>("modelo"); // cells of the pattern row
        // The rest is counted in turns, not hours: 48 / 12 = 4. T1 is at cell 1, four rest cells
        // follow, T2 is at 1 + 4 + 1 = 6, and T1 comes round again at 11.
        QTest::newRow("12 x 48") << 0 << "2"
                                 << "0"
                                 << "4" << 2 << "1:T1 6:T2 11:T1"
                                 << "";
        QTest::newRow("12 x 36") << 1 << "2"
                                 << "0"
                                 << "3" << 2 << "1:T1 5:T2 9:T1"
                                 << "";
        QTest::newRow("12 x 24") << 2 << "2"
                                 << "0"
                                 << "2" << 2 << "1:T1 4:T2 7:T1"
                                 << "";
        QTest::newRow("24 x 48") << 3 << "1"
                                 << "0"
                                 << "2" << 1 << "1:T1 4:T1"
                                 << "";
        QTest::newRow("24 x 72") << 4 << "1"
                                 << "0"
                                 << "3" << 1 << "1:T1 5:T1"
                                 << "";
        // Three turns of 8 hours with 24 / 8 = 3 rest turns: labels at 1, 5 and 9, and T1 again at
        // 3 * 4 + 1 = 13.
        QTest::newRow("8 x 24") << 5 << "3"
                                << "0"
                                << "3" << 3 << "1:T1 5:T2 9:T3 13:T1"
                                << "";
        QTest::newRow("8 x 16") << 6 << "3"
                                << "0"
                                << "2" << 3 << "1:T1 4:T2 7:T3 10:T1"
                                << "";
        // From here on the types are sequenced: seq is no longer "0", there is one turn, and the
        // pattern row is filled with work codes S and rest codes F.
        QTest::newRow("4 x 2") << 7 << "1"
                               << "4"
                               << "" << 0 << ""
                               << "1:S1 2:S2 3:S3 4:S4 5:F1 6:F2";
        QTest::newRow("5 x 1") << 8 << "1"
                               << "1"
                               << "" << 0 << ""
                               << "1:S1 2:S2 3:S3 4:S4 5:S5 6:F1";
        QTest::newRow("6 x 2") << 9 << "1"
                               << "2"
                               << "" << 0 << ""
                               << "1:S1 2:S2 3:S3 4:S4 5:S5 6:S6 7:F1 8:F2";
        // Both cycles share one 14-day pattern: six work days and one rest (cells 1 to 7), then
        // five work days and two rests (cells 8 to 14). The S and F numbers run on through the
        // second half instead of restarting.
        QTest::newRow("6 x 1  5 x 2") << 10 << "1"
                                      << "5"
                                      << "" << 0 << ""
                                      << "1:S1 2:S2 3:S3 4:S4 5:S5 6:S6 7:F1 8:S7 9:S8 10:S9 "
                                         "11:S10 12:S11 13:F2 14:F3";
        // This type brings no pattern: the row stays empty for the user to fill in.
        QTest::newRow("outros") << 11 << "1"
                                << "3"
                                << "" << 0 << ""
                                << "";
    }
    void escolherTipo() {
        QFETCH(int, indice);
        QFETCH(QString, turnos);
        QFETCH(QString, seq);
        QFETCH(QString, folga);
        QFETCH(int, campos);
        QFETCH(QString, quadro);
        QFETCH(QString, modelo);
        auto& [pasta, dialogos] = ambiente();
        NoCadServ(dialogos, [&](TFCadServ& j) {
            j.CBTipoServ->escolher(indice);
            QCOMPARE(j.ETurnos->text(), turnos);
            QCOMPARE(j.SeqEscolhido, seq);
            QCOMPARE(j.Guia->cell(0, 0), QStringLiteral("Sequência"));
            // CelulasDaLinha leaves out empty cells, so this also proves that the cells not named
            // in modelo are empty.
            QCOMPARE(CelulasDaLinha(*j.Guia, 0, 1, 20), modelo);
            // A seq of "0" marks a shift type; it decides which of the two panels is shown.
            const bool sequenciado = seq != QStringLiteral("0");
            QCOMPARE(Visivel(j.Panel1), !sequenciado);
            QCOMPARE(Visivel(j.Panel2), sequenciado);
            QCOMPARE(Visivel(j.SGGuia), sequenciado);
            QCOMPARE(Visivel(j.Label6), sequenciado);
            QVERIFY(!Visivel(j.SGDescricao) && !Visivel(j.Label8));
            if (sequenciado) return;
            QCOMPARE(Visivel(j.SGQuantPes), true);
            // One row per turn plus the heading row.
            QCOMPARE(j.QuantPes->rowCount(), turnos.toInt() + 1);
            QCOMPARE(j.QuantPes->cell(0, 0), QStringLiteral("Turnos/Dias"));
            QCOMPARE(j.QuantPes->cell(1, 0), QStringLiteral(" Dom"));
            QCOMPARE(j.QuantPes->cell(2, 0), QStringLiteral("  2ª"));
            QCOMPARE(j.QuantPes->cell(7, 0), QStringLiteral(" Sab"));
            // With one or two turns row 3 lies beyond rowCount, yet its cell can still be read, as
            // the grid keeps the text of hidden rows.
            QCOMPARE(j.QuantPes->cell(0, 3), QStringLiteral("Terceiro")); // also when hidden
            QCOMPARE(CelulasDaLinha(*j.SeqTur, 0, 1, 15), quadro);
            const CampoTexto* rest[3] = {j.Edit1, j.Edit2, j.Edit3};
            for (int i = 0; i < 3; ++i) {
                // The hidden fields receive the value as well, which is why a two-turn service is
                // saved with three equal rests.
                QCOMPARE(rest[i]->text(), folga);
                QCOMPARE(Visivel(const_cast<CampoTexto*>(rest[i])), i < campos);
            }
            // Each shown field covers the turn-slots of the gap it counts, as drawn, and leaves
            // the turn labels on both sides of it in view.
            const int a = folga.toInt();
            // Worked for folga 4: T1 is in column 1 and T2 in column 6, so Edit1 starts after
            // column 1 and spans columns 2 to 5, less one pixel. Edit2 starts after column 6. The
            // positions are taken from the drawn grid, so a change of column widths has to move
            // the fields along with it.
            const Grade& quadro = *j.SGSeqTur;
            QCOMPARE(j.Edit1->x(), quadro.larguraDasColunas(0, 1));
            QCOMPARE(j.Edit1->width(), quadro.larguraDasColunas(2, a + 1) - 1);
            QVERIFY(j.Edit1->geometry().right() < quadro.larguraDasColunas(0, a + 1));
            // Types with one turn have no second gap to measure.
            if (campos >= 2) QCOMPARE(j.Edit2->x(), quadro.larguraDasColunas(0, a + 2));
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    void trocarDeTipo() {
        auto& [pasta, dialogos] = ambiente();
        NoCadServ(dialogos, [&](TFCadServ& j) {
            // A three-turn type is needed first, because only then is row 3 on screen to be typed
            // into.
            j.CBTipoServ->escolher(5); // "8 x 24"
            j.SGQuantPes->digitar(1, 3, QStringLiteral("2"));
            j.CBTipoServ->escolher(3); // "24 x 48": two rows, one rest field, all three "2"
            QCOMPARE(j.QuantPes->rowCount(), 2);
            QVERIFY(!Visivel(j.Edit2) && !Visivel(j.Edit3));
            QCOMPARE(j.Edit3->text(), QStringLiteral("2"));
            QCOMPARE(CelulasDaLinha(*j.SeqTur, 0, 1, 15), QStringLiteral("1:T1 4:T1"));
            QCOMPARE(j.QuantPes->cell(1, 3), QStringLiteral("2")); // hidden row keeps its cell
            // No shift type has a rest of 7 (they use 2, 3 or 4), so finding 7 again after the
            // next choice shows that a sequenced type leaves the rests alone.
            j.Edit1->digitarTexto(QStringLiteral("7"));
            j.CBTipoServ->escolher(7); // a sequenced type: posts and rests kept, hidden
            QVERIFY(!Visivel(j.Panel1) && Visivel(j.Panel2));
            QCOMPARE(j.Edit1->text(), QStringLiteral("7"));
            QCOMPARE(j.QuantPes->cell(1, 3), QStringLiteral("2"));
            j.CBTipoServ->escolher(0); // back to a shift type: template emptied, panel hidden
            QVERIFY(Visivel(j.Panel1) && !Visivel(j.Panel2));
            // The "4 x 2" pattern chosen just before must be gone, or its codes would linger
            // behind a shift service.
            QCOMPARE(CelulasDaLinha(*j.Guia, 0, 1, 20), QString());
            // Choosing a shift type overwrites the typed 7 with the type's own rest.
            QCOMPARE(j.Edit1->text(), QStringLiteral("4"));
        });
    }

    void repetirPostos() {
        auto& [pasta, dialogos] = ambiente();
        NoCadServ(dialogos, [&](TFCadServ& j) {
            j.CBTipoServ->escolher(5); // three turns
            // The repeat buttons start from the cell last typed into, so each click below depends
            // on the digitar call right before it.
            j.SGQuantPes->digitar(1, 1, QStringLiteral("2"));
            j.Button1->click(); // "Repetir para direita" on " Dom" / "Primeiro"
            for (int c = 1; c <= 7; ++c) QCOMPARE(j.QuantPes->cell(c, 1), QStringLiteral("2"));
            QCOMPARE(j.QuantPes->cell(0, 1), QStringLiteral("Primeiro"));
            j.SGQuantPes->digitar(4, 2, QStringLiteral("3"));
            j.Button2->click(); // "Repetir para baixo" from the second row: the third only
            // The row above keeps the 2 from the first repeat, and column 3 of the third row stays
            // empty: only the current column is copied, and only downwards.
            QCOMPARE(j.QuantPes->cell(4, 1), QStringLiteral("2"));
            QCOMPARE(j.QuantPes->cell(4, 3), QStringLiteral("3"));
            QCOMPARE(j.QuantPes->cell(3, 3), QString());
            j.SGQuantPes->digitar(6, 3, QStringLiteral("1"));
            j.Button1->click(); // from "  5ª": the cells to its right only
            // The 3 in column 4 came from the earlier repeat downwards. The new 1 goes from column
            // 6 to column 7, and column 5, to its left, stays empty.
            QCOMPARE(CelulasDaLinha(*j.QuantPes, 3, 1, 7), QStringLiteral("4:3 6:1 7:1"));
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    void gravarTurnos12x48() {
        auto& [pasta, dialogos] = ambiente();
        const QByteArray servicos = pasta.ler("Servicos.Txt");
        const QByteArray postos = pasta.ler("ArqQuantPes.Txt");
        const QByteArray descricoes = pasta.ler("ArqDescricao.Txt");
        const QByteArray sequencia5 = pasta.ler("ArqResSeq5.Txt");
        // Leftover counters are planted in slot 5 so that the check after the save can tell a file
        // that was emptied from one that was never touched.
        pasta.escrever("ArqResSv5.Txt", QByteArray("0\r\n").repeated(2201));
        NoCadServ(dialogos, [&](TFCadServ& j) {
            j.ENomeServ->digitarTexto(QStringLiteral("VIGILÂNCIA NOTURNA"));
            j.CBTipoServ->escolher(0);
            j.SGQuantPes->digitar(1, 1, QStringLiteral("2"));
            j.Button1->click();
            // Only the two ends of the second row are filled. The blanks between them must reach
            // the file as empty lines, not as zeros.
            j.SGQuantPes->digitar(1, 2, QStringLiteral("1"));
            j.SGQuantPes->digitar(7, 2, QStringLiteral("3"));
            j.Button5->click();
            QVERIFY(j.aberta()); // ready for the next service
            QCOMPARE(j.ENomeServ->text(), QString());
            QCOMPARE(j.ETurnos->text(), QString());
            QCOMPARE(j.CBTipoServ->currentIndex(), -1);
            QCOMPARE(j.QuantPes->cell(0, 0), QString());
            QCOMPARE(j.QuantPes->cell(1, 1), QString());
            // The form is only partly cleared: the rests and the panel stay although no type is
            // chosen any more. gravarDeNovoSemTipo saves again from exactly this state.
            QCOMPARE(j.Edit1->text(), QStringLiteral("4"));
            QVERIFY(Visivel(j.Panel1));
        });
        QCOMPARE(dialogos.mensagens, QStringList());
        QCOMPARE(ServAtual, 5);
        const TipoServ& s = VetServ[5];
        QCOMPARE(s.Cod, QStringLiteral("5"));
        QCOMPARE(s.Turnos, 2);
        QCOMPARE(s.Folga, 4);
        QCOMPARE(QList<int>({s.FolgaTur1, s.FolgaTur2, s.FolgaTur3}), QList<int>({4, 4, 4}));

        // The expected file is the old one with record 5 alone replaced. Its fields run: number,
        // name, turns, rest, the three rests per turn, seq, type and pattern. The text is Latin-1,
        // so the Â of the name is the single byte C2.
        const QByteArray esperado = ComRegistro(
            servicos, 5,
            {"5", "VIGIL\xC2NCIA NOTURNA", "2", "4", "4", "4", "4", "0", "12 x 48", "PServ1"});
        QCOMPARE(pasta.ler("Servicos.Txt"), esperado);

        QByteArrayList linhas = LinhasDoArquivo(postos);
        const QList<QByteArrayList> grade{
            {"Turnos/Dias", " Dom", "  2\xAA", "  3\xAA", "  4\xAA", "  5\xAA", "  6\xAA", " Sab"},
            {"Primeiro", "2", "2", "2", "2", "2", "2", "2"},
            {"Segundo", "1", "", "", "", "", "", "3"},
            {"Terceiro", "", "", "", "", "", "", ""}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 8; ++c) linhas[LinhaQuantPes(c, r, 5)] = grade[r][c];
        QCOMPARE(pasta.ler("ArqQuantPes.Txt"), ArquivoDeLinhas(linhas));
        QCOMPARE(pasta.ler("ArqResSv5.Txt"), QByteArray()); // no counters yet
        // A shift service has no sequence, so the sequence file of its slot is left as it was.
        QCOMPARE(pasta.ler("ArqResSeq5.Txt"), sequencia5);
        QCOMPARE(pasta.ler("ArqDescricao.Txt"), DescricoesComNovoServico(descricoes, 5, 70, 14));
    }

    // padrao is the position of the last filled cell, not the number of filled cells. The rows of
    // linhas are padded with empty lines to 20 cells, whatever the length of the pattern.
    void gravarSequenciado_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QStringList>("digitados"); // cells 1.. of the pattern typed
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QByteArray>("linhas"); // cells 1 to 20 of the file
        QTest::newRow("4 x 2 como veio")
            << 7 << QStringList() << "6"
            << QByteArray("S1\r\nS2\r\nS3\r\nS4\r\nF1\r\nF2\r\n") + QByteArray("\r\n").repeated(14);
        // The codes are typed in lower case and saved in capitals. The empty third day stays as a
        // gap, so three codes give a length of 4.
        QTest::newRow("outros com lacuna")
            << 11 << QStringList{"a", "b", "", "c"} << "4"
            << QByteArray("A\r\nB\r\n\r\nC\r\n") + QByteArray("\r\n").repeated(16);
        // Only cell 7 is typed, right after the six cells the type brings (S1 to S5, F1), which
        // lengthens the pattern from 6 to 7.
        QTest::newRow("5 x 1 mais longo")
            << 8 << QStringList{"", "", "", "", "", "", "F2"} << "7"
            << QByteArray("S1\r\nS2\r\nS3\r\nS4\r\nS5\r\nF1\r\nF2\r\n") +
                   QByteArray("\r\n").repeated(13);
    }
    void gravarSequenciado() {
        QFETCH(int, indice);
        QFETCH(QStringList, digitados);
        QFETCH(QString, padrao);
        QFETCH(QByteArray, linhas);
        auto& [pasta, dialogos] = ambiente();
        const QByteArray servicos = pasta.ler("Servicos.Txt");
        const QByteArray postos = pasta.ler("ArqQuantPes.Txt");
        const QByteArray descricoes = pasta.ler("ArqDescricao.Txt");
        const QByteArray contadores5 = pasta.ler("ArqResSv5.Txt");
        NoCadServ(dialogos, [&](TFCadServ& j) {
            j.ENomeServ->digitarTexto(QStringLiteral("CENTRAL"));
            j.CBTipoServ->escolher(indice);
            // For types that bring a pattern, an empty entry means "leave that cell as it came".
            // For "outros" (11) the empty text is typed as well, so the gap is entered the way a
            // user would do it.
            for (int i = 0; i < digitados.size(); ++i)
                if (!digitados[i].isEmpty() || indice == 11)
                    j.SGGuia->digitar(i + 1, 0, digitados[i]);
            j.BGravar->click();
        });
        QCOMPARE(dialogos.mensagens, QStringList());
        const TipoServ& s = VetServ[5];
        QCOMPARE(s.Padrao, padrao);
        QCOMPARE(s.Turnos, 1);
        QCOMPARE(s.Folga, 0);
        // Type and seq come from the program's own table, so this checks that the record agrees
        // with the table, not the table's contents; escolherTipo checks the seq values literally.
        const QByteArray tipo = TiposDeServico()[indice].tipo.toLatin1();
        const QByteArray seq = TiposDeServico()[indice].seq.toLatin1();
        QCOMPARE(pasta.ler("Servicos.Txt"), ComRegistro(servicos, 5,
                                                        {"5", "CENTRAL", "1", "0", "0", "0", "0",
                                                         seq, tipo, padrao.toLatin1()}));
        // The reference date is the suite's fixed day, followed by the 20 pattern cells: 21 lines
        // in all.
        QCOMPARE(pasta.ler("ArqResSeq5.Txt"), "15/12/2026\r\n" + linhas);
        // The mirror image of a shift save: the sequence file is written, while the posts and the
        // counters stay untouched.
        QCOMPARE(pasta.ler("ArqQuantPes.Txt"), postos);
        QCOMPARE(pasta.ler("ArqResSv5.Txt"), contadores5);
        QCOMPARE(pasta.ler("ArqDescricao.Txt"), DescricoesComNovoServico(descricoes, 5, 70, 14));
    }

    void primeiroLivreEDoisSeguidos() {
        auto& [pasta, dialogos] = ambiente();
        // Emptying slot 3 in memory makes a hole before slot 4. A slot counts as free when it has
        // no name, so the number may stay.
        VetServ[3] = TipoServ{}; // slots 1, 2 and 4 in use
        VetServ[3].Cod = QStringLiteral("3");
        NoCadServ(dialogos, [&](TFCadServ& j) {
            j.ENomeServ->digitarTexto(QStringLiteral("A"));
            j.CBTipoServ->escolher(6); // "8 x 16"
            j.Button5->click();
            QCOMPARE(ServAtual, 3);
            j.ENomeServ->digitarTexto(QStringLiteral("B"));
            j.CBTipoServ->escolher(9);
            j.BGravar->click();
            // Slot 3 was filled by the first save and slot 4 was in use, so the search moves on to
            // 5.
            QCOMPARE(ServAtual, 5);
        });
        QCOMPARE(dialogos.mensagens, QStringList());
        QCOMPARE(VetServ[3].NomeServ, QStringLiteral("A"));
        QCOMPARE(VetServ[3].Padrao, QString()); // "8 x 16" has no pattern label
        QCOMPARE(VetServ[5].NomeServ, QStringLiteral("B"));
        // The second service takes the free entries the first one was stamped with.
        QByteArrayList d = LinhasDoArquivo(pasta.ler("ArqDescricao.Txt"));
        // The first save stamps entries 70 to 200 with 3, but only 70 to 83 hold codes. The second
        // save starts at 70 + 14 = 84, the first entry without a code, and restamps the rest up to
        // 200 with 5.
        QCOMPARE(d[70 * 3], QByteArray("3"));
        QCOMPARE(d[84 * 3], QByteArray("5"));
        QCOMPARE(d[84 * 3 + 1], QByteArray("S1"));
        QCOMPARE(d[200 * 3], QByteArray("5"));
        QCOMPARE(pasta.ler("ArqResSv3.Txt"), QByteArray());
        QCOMPARE(LinhasDoArquivo(pasta.ler("ArqResSeq5.Txt")).size(), 21);
    }

    void capacidade_data() {
        QTest::addColumn<bool>("aoEscolher");
        QTest::newRow("ao abrir") << false;
        QTest::newRow("ao escolher o tipo") << true;
    }
    void capacidade() {
        QFETCH(bool, aoEscolher);
        auto& [pasta, dialogos] = ambiente();
        const QByteArray servicos = pasta.ler("Servicos.Txt");
        const auto ocupar = [] {
            // Together with slots 1 to 4 this fills all ten. Giving a name is enough to occupy a
            // slot, and it is done in memory only, so the file comparison at the end is not
            // disturbed.
            for (int s = 5; s <= 10; ++s) VetServ[s].NomeServ = QStringLiteral("S%1").arg(s);
        };
        if (!aoEscolher) ocupar();
        // Starts as true so that the test cannot pass if the action never runs.
        bool abertaDepois = true;
        NoCadServ(dialogos, [&](TFCadServ& j) {
            if (aoEscolher) {
                // Filling the slots only now lets the window pass its check on opening, so the
                // refusal has to come from choosing the type.
                ocupar();
                j.ENomeServ->digitarTexto(QStringLiteral("Demais"));
                j.CBTipoServ->escolher(0);
            }
            abertaDepois = j.aberta();
        });
        QVERIFY(!abertaDepois);
        // The two checks give the same text with different leading blanks, 7 on opening and 14 on
        // choosing a type, so the message also shows which check refused.
        const QString brancos(aoEscolher ? 14 : 7, u' ');
        QCOMPARE(dialogos.mensagens,
                 QStringList{brancos + "Já foi alcançada a capacidade máxima de  10  serviços"});
        QCOMPARE(pasta.ler("Servicos.Txt"), servicos);
    }

    // Each row breaks one rule and expects exactly one message. The name is tried with both save
    // buttons: type 0 goes through Button5 and type 7 through BGravar.
    void gravacaoRecusada_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("folga1");
        QTest::addColumn<QString>("posto"); // typed into cell (2, 1) of the posts
        QTest::addColumn<QString>("mensagem");
        const QString semNome = QStringLiteral(
            "O serviço precisa de um nome: digite-o em \"Nome do Serviço\" antes de gravar.");
        QTest::newRow("nome vazio") << "" << 0 << "4"
                                    << "" << semNome;
        QTest::newRow("nome em branco") << "   " << 7 << "0"
                                        << "" << semNome;
        QTest::newRow("sequência vazia")
            << "X" << 11 << "0"
            << ""
            << "A sequência padrão está vazia: preencha o quadro com os códigos do serviço, dia a "
               "dia (S1, S2... para serviço, F1, F2... para folga), antes de gravar.";
        QTest::newRow("folga não numérica") << "X" << 0 << "4a"
                                            << ""
                                            << "Número inválido no campo Folga após o turno 1: "
                                               "'4a' não é um número inteiro válido";
        // Cell (2, 1) is the second day column of the first turn row, and the message names it by
        // its titles, turn first: (Primeiro, 2ª).
        QTest::newRow("posto não numérico")
            << "X" << 1 << "3"
            << "dois"
            << "Postos por dia e turnos: \"dois\" (Primeiro, 2ª) não é um número inteiro. "
               "Corrija o quadro antes de gravar.";
        // With no type the turns and rests are empty: the type is what to correct.
        QTest::newRow("sem tipo") << "X" << -1 << "0"
                                  << ""
                                  << "Escolha o tipo do serviço antes de gravar.";
    }
    void gravacaoRecusada() {
        QFETCH(QString, nome);
        QFETCH(int, tipo);
        QFETCH(QString, folga1);
        QFETCH(QString, posto);
        QFETCH(QString, mensagem);
        auto& [pasta, dialogos] = ambiente();
        // A snapshot of the data files: a refused save must not write any of them, not even one
        // that comes before the failing check.
        const auto antes = pasta.arquivosDeDados();
        const TipoServ livre = VetServ[5];
        NoCadServ(dialogos, [&](TFCadServ& j) {
            j.ENomeServ->digitarTexto(nome);
            if (tipo >= 0) j.CBTipoServ->escolher(tipo);
            // This must follow the choice of type, because a shift type fills the rest fields and
            // would overwrite the value under test.
            j.Edit1->digitarTexto(folga1);
            if (!posto.isEmpty()) j.SGQuantPes->digitar(2, 1, posto);
            if (tipo == 11) j.SGGuia->digitar(3, 0, QString());
            (tipo >= 7 ? j.BGravar : j.Button5)->click();
            QCOMPARE(j.ENomeServ->text(), nome); // the window keeps what was typed
        });
        QCOMPARE(dialogos.mensagens, QStringList{mensagem});
        QCOMPARE(VetServ[5].NomeServ, livre.NomeServ);
        // ServAtual must not move to the free slot when nothing was saved there.
        QCOMPARE(ServAtual, 0);
        QCOMPARE(pasta.arquivosDeDados(), antes);
    }

    void gravarDeNovoSemTipo() {
        auto& [pasta, dialogos] = ambiente();
        QByteArray depois;
        NoCadServ(dialogos, [&](TFCadServ& j) {
            j.ENomeServ->digitarTexto(QStringLiteral("UM"));
            j.CBTipoServ->escolher(3);
            j.Button5->click();
            // Taken between the two saves, so the comparison below isolates what the second click
            // does.
            depois = pasta.ler("Servicos.Txt");
            j.ENomeServ->digitarTexto(QStringLiteral("DOIS"));
            j.Button5->click(); // the panel is still there, but no type is chosen
        });
        QCOMPARE(dialogos.mensagens, QStringList{"Escolha o tipo do serviço antes de gravar."});
        QCOMPARE(pasta.ler("Servicos.Txt"), depois);
        // Slot 6 is where a second service would have gone, since the first took slot 5.
        QCOMPARE(VetServ[6].NomeServ, QString());
    }

    void manualMantemAJanela_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("topo") << "Button4"
                              << "010";
        QTest::newRow("postos") << "Button6"
                                << "007";
        QTest::newRow("sequência") << "Button7"
                                   << "008";
    }
    void manualMantemAJanela() {
        QFETCH(QString, botao);
        QFETCH(QString, codigo);
        auto& [pasta, dialogos] = ambiente();
        QString secao;
        // Has to be set before the window opens; it notes in secao the section the manual is
        // opened at, which is read right after the button click.
        AnotarSecaoDoManual(dialogos, secao);
        NoCadServ(dialogos, [&](TFCadServ& j) {
            j.ENomeServ->digitarTexto(QStringLiteral("RONDA"));
            // Button7 belongs to the sequence panel, so it needs a sequenced type (7). The other
            // two are tried with a shift type (1).
            j.CBTipoServ->escolher(botao == "Button7" ? 7 : 1);
            j.findChild<QPushButton*>(botao)->click();
            QCOMPARE(secao, codigo);
            QCOMPARE(j.ENomeServ->text(), QStringLiteral("RONDA"));
            // Coming back from the manual must not prepare the window afresh: that would hide the
            // panel, as happens on the normal opening checked below.
            QVERIFY(Visivel(botao == "Button7" ? j.Panel2 : j.Panel1));
        });
        // The flag that marks a return from the manual must be down again, or the next opening
        // would be taken for such a return and skip its preparation.
        QVERIFY(!VoltaDoManual);
        // Opened again from the main window, it prepares itself as usual.
        NoCadServ(dialogos, [&](TFCadServ& j) {
            QVERIFY(!Visivel(j.Panel1) && !Visivel(j.Panel2));
            QCOMPARE(j.ENomeServ->text(), QStringLiteral("RONDA")); // the name is not reset
        });
        QCOMPARE(dialogos.janelasAbertas, QStringList({"FCadServ", "FManual", "FCadServ"}));
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    void semArquivoDeDescricoes() {
        auto& [pasta, dialogos] = ambiente();
        QFile::remove(pasta.caminho("ArqDescricao.Txt"));
        bool aberta = false;
        // A missing descriptions file is reported once, and the window stays open all the same.
        NoCadServ(dialogos, [&](TFCadServ& j) { aberta = j.aberta(); });
        QVERIFY(aberta);
        QCOMPARE(
            dialogos.mensagens,
            QStringList{"Não foi possível ler o arquivo ArqDescricao.Txt: o arquivo não existe"});
    }
};

// The class is declared in a .cpp file, so its moc output has to be included at the end, after the
// full declaration.
QTEST_MAIN(TstCadServ)
#include "tst_cadserv.moc"
