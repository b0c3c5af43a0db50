// The service-data window offscreen, opened from the main window: choosing each kind of
// service, altering a shift and a sequenced service, the refused alterations, and deleting
// with every file checked afterwards.

#include "ApoioServicos.h"
#include "data/Arquivos.h"
#include "data/Horarios.h"
#include "data/Relogio.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
#include "services/UCadServ.h"
#include "services/UDadosServ.h"
#include "widgets/Controles.h"
#include "widgets/Texto1252Validador.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// Runs `acao` on the window reached through option 1 of the main window; the creation window, used
// by one test further down, is option 0. What `acao` leaves on disk or in the globals can be
// checked after this returns.
void NoDadosServ(DialogosTeste& dialogos, const std::function<void(TFDadosServ&)>& acao) {
    NaJanelaDaOpcao<TFDadosServ>(dialogos, QStringLiteral("FDadosServ"), 1, acao);
}

// Joins the first seven cells of the record's row with bars, so empty cells still count: a freed
// service reads as six bars with nothing between them.
QString Registro(const StringGrid& g) {
    QStringList celulas;
    for (int c = 0; c <= 6; ++c) celulas << g.cell(c, 1);
    return celulas.join(u'|');
}

// Pessoal.Txt with the members of service `de` moved to service `para`.
QByteArray Transferidos(const QByteArray& pessoal, const QByteArray& de, const QByteArray& para,
                        int* quantos) {
    QByteArrayList linhas = LinhasDoArquivo(pessoal);
    *quantos = 0;
    for (int i = 2; i < linhas.size(); i += 15)
        if (linhas[i] == de) {
            linhas[i] = para;
            // The count lets the caller check that somebody really was moved; with no match the
            // result would equal the input and the comparison would prove little.
            ++*quantos;
        }
    return ArquivoDeLinhas(linhas);
}

// ArqDescricao.Txt with entries [de, ate] given to `numServ` (their codes kept or emptied).
QByteArray DescricoesCom(const QByteArray& antes, int de, int ate, int numServ, bool apagar) {
    QByteArrayList linhas = LinhasDoArquivo(antes);
    for (int e = de; e <= ate; ++e) {
        linhas[e * 3] = QByteArray::number(numServ);
        if (apagar) linhas[e * 3 + 1] = linhas[e * 3 + 2] = QByteArray();
    }
    return ArquivoDeLinhas(linhas);
}

} // namespace

class TstDadosServ : public SuiteDeServicos {
    Q_OBJECT
private slots:
    // Qt Test calls `escolherServico` once for each row here. The posts grid has a heading row
    // plus one row per turn, so two turns give 3 rows; the row count, number of rest fields and
    // picture are compared just for panel 1.
    void escolherServico_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("painel"); // 1 posts and rests, 2 pattern, 0 none
        QTest::addColumn<QString>("registro");
        QTest::addColumn<int>("linhas"); // rows of the posts grid
        QTest::addColumn<int>("campos");
        QTest::addColumn<QString>("quadro");
        // The picture lists column and turn. With a rest of 3, T1 stands in column 1, columns 2 to
        // 4 are rest, T2 comes in column 5, and after another three rests T1 is back in column 9.
        QTest::newRow("12 x 36") << 0 << 1 << "1|PORTARIA|2|3|0|12 x 36|PServ2" << 3 << 2
                                 << "1:T1 5:T2 9:T1";
        QTest::newRow("24 x 48") << 1 << 1 << "2|PLANTÃO 24 HORAS|1|2|0|24 x 48|PServ4" << 2 << 1
                                 << "1:T1 4:T1";
        QTest::newRow("8 x 24") << 2 << 1 << "3|RONDA MOTORIZADA|3|3|0|8 x 24|PServ6" << 4 << 3
                                << "1:T1 5:T2 9:T3 13:T1";
        // For a sequenced service the last cell of the record is the length of its pattern, here 6
        // days: four of duty and two of rest.
        QTest::newRow("sequenciado")
            << 3 << 2 << "4|MONITORAMENTO|1|0|4|Sequenciado (4 x 2)|6" << 2 << 0 << "";
        // List positions start at 0 and services at 1, so position 10 is service 11, which shows
        // neither panel.
        QTest::newRow("Sem serviço") << 10 << 0 << "11|Sem serviço|1|0|0||" << 2 << 0 << "";
    }
    void escolherServico() {
        QFETCH(int, indice);
        QFETCH(int, painel);
        QFETCH(QString, registro);
        QFETCH(int, linhas);
        QFETCH(int, campos);
        QFETCH(QString, quadro);
        auto& [pasta, dialogos] = ambiente();
        NoDadosServ(dialogos, [&](TFDadosServ& j) {
            QCOMPARE(j.windowTitle(), QStringLiteral("Dados de Serviço"));
            // Before a choice neither panel may show, since there is no service whose data they
            // could hold.
            QVERIFY(!Visivel(j.Panel1) && !Visivel(j.Panel2));
            j.CBServicos->escolher(indice);
            QCOMPARE(j.CBServicos->count(), 11);
            QCOMPARE(ServAtual, indice + 1);
            QCOMPARE(Registro(*j.Servicos), registro);
            QCOMPARE(j.Servicos->cell(1, 0), QStringLiteral("Nome Serv"));
            // These columns stay in the grid, shrunk to 2 pixels, so their cells can still be read
            // by number even though the user does not see them.
            for (int c : {4, 7, 8, 9}) QCOMPARE(j.Servicos->colWidth(c), 2);
            QCOMPARE(Visivel(j.Panel1), painel == 1);
            QCOMPARE(Visivel(j.Panel2), painel == 2);
            QVERIFY(!Visivel(j.SGDescricao) && !Visivel(j.Label7));
            if (painel == 1) {
                QCOMPARE(j.QuantPes->rowCount(), linhas);
                QCOMPARE(j.SeqTur->cell(0, 0), QStringLiteral("Turnos e Folgas"));
                // Columns 1 to 15 are scanned but just the filled ones are listed, so an
                // unexpected mark in a rest column would also fail the comparison.
                QCOMPARE(CelulasDaLinha(*j.SeqTur, 0, 1, 15), quadro);
                QCOMPARE(j.Edit2->isVisibleTo(&j), campos >= 2);
                QCOMPARE(j.Edit3->isVisibleTo(&j), campos >= 3);
                QCOMPARE(j.Servicos->cell(7, 1), QString()); // the rests are in the fields
                // The first rest field repeats the rest held in column 3 of the record.
                QCOMPARE(j.Edit1->text(), j.Servicos->cell(3, 1));
            }
            if (painel == 2) {
                // Cell 0 carries the start date and the days follow from cell 1. Nothing is listed
                // after 6, so cells 7 to 20 are empty for this six-day pattern.
                QCOMPARE(CelulasDaLinha(*j.Guia, 0, 0, 20),
                         QStringLiteral("0:01/12/2026 1:S1 2:S2 3:S3 4:S4 5:F1 6:F2"));
                QCOMPARE(j.Descricao->cell(0, 1), QStringLiteral("S1"));
                // The descriptions grid holds all fourteen codes of the service, including F3,
                // which the current pattern does not use.
                QCOMPARE(j.Descricao->cell(0, 14), QStringLiteral("F3"));
                QCOMPARE(j.Descricao->cell(1, 14), QStringLiteral("3º DIA DE FOLGA"));
            }
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    // The pattern panel takes the place of the posts panel, right under the service grid, and
    // the window keeps its size, whichever service was shown before.
    void painelDaSequenciaNoLugarDosPostos() {
        auto& [pasta, dialogos] = ambiente();
        NoDadosServ(dialogos, [&](TFDadosServ& j) {
            // Pending layout events must be handled before sizes and positions are read; otherwise
            // the geometry compared would be that from before the panels were laid out.
            QApplication::processEvents();
            const QSize tamanho = j.size();
            j.CBServicos->escolher(0);
            QApplication::processEvents();
            // Taken while the posts panel is the one on view, because this is the position the
            // pattern panel has to match later.
            const int topoDosPostos = j.Panel1->y();
            // The order covers both directions: shifts to sequence, back to shifts, and to
            // sequence again. It ends on a sequenced service so that `Panel2` is the visible one
            // after the loop.
            for (int indice : {3, 1, 3}) {
                j.CBServicos->escolher(indice);
                QApplication::processEvents();
                QCOMPARE(j.size(), tamanho);
            }
            QVERIFY(Visivel(j.Panel2));
            QCOMPARE(j.Panel2->y(), topoDosPostos);
        });
    }

    void escolherVagaOuListaDoArquivo() {
        auto& [pasta, dialogos] = ambiente();
        // The list is read from Servicos.Txt each time it is opened.
        QByteArrayList linhas = LinhasDoArquivo(pasta.ler("Servicos.Txt"));
        linhas[11] = "PLANTAO NOVO";
        pasta.escrever("Servicos.Txt", ArquivoDeLinhas(linhas));
        NoDadosServ(dialogos, [&](TFDadosServ& j) {
            // Position 4 is service 5, a slot with no name. It can be chosen in the list but opens
            // no panel.
            j.CBServicos->escolher(4);
            QCOMPARE(j.CBServicos->itemText(1), QStringLiteral("PLANTAO NOVO"));
            QCOMPARE(j.CBServicos->itemText(4), QString());
            QVERIFY(!Visivel(j.Panel1) && !Visivel(j.Panel2));
            j.BExcluir->click(); // a free slot: nothing to delete
        });
        QCOMPARE(dialogos.mensagens, QStringList{"Deve ser selecionado um serviço"});
        // The refusal comes before the confirmation, so the user is not asked about a slot that
        // holds nothing.
        QVERIFY(dialogos.perguntas.isEmpty());
        // Opening the window refreshed the array in memory too, not just the texts of the list.
        QCOMPARE(VetServ[2].NomeServ, QStringLiteral("PLANTAO NOVO"));
    }

    void alterarServicoDeTurnos() {
        auto& [pasta, dialogos] = ambiente();
        // Snapshot of the data files before the window opens; expected contents are built from it,
        // so whatever the test does not name must stay byte for byte the same.
        const auto antes = pasta.arquivosDeDados();
        NoDadosServ(dialogos, [&](TFDadosServ& j) {
            j.CBServicos->escolher(0);
            j.SGServicos->digitar(1, 1, QStringLiteral("PORTARIA CENTRAL"));
            // Changes the rest after turn 2 from 3 to 5, while the one after turn 1 stays 3.
            j.Edit2->digitarTexto(QStringLiteral("5"));
            j.SGQuantPes->digitar(3, 2, QStringLiteral("4"));
            j.Button2->click();
            QCOMPARE(j.CBServicos->itemText(0), QStringLiteral("PORTARIA CENTRAL"));
            // The picture is redrawn only on the next choice of the service.
            QCOMPARE(CelulasDaLinha(*j.SeqTur, 0, 1, 15), QStringLiteral("1:T1 5:T2 9:T1"));
            j.CBServicos->escolher(0);
            // With rests of 3 and 5, T1 is in column 1, T2 in column 5, and columns 6 to 10 are
            // rest, which moves the next T1 from 9 to 11.
            QCOMPARE(CelulasDaLinha(*j.SeqTur, 0, 1, 15), QStringLiteral("1:T1 5:T2 11:T1"));
            // The rest field is as wide as the rest columns it stands for: the five from 6 to 10,
            // less one pixel.
            QCOMPARE(j.Edit2->width(), j.SGSeqTur->larguraDasColunas(6, 10) - 1);
        });
        QCOMPARE(dialogos.mensagens, QStringList());
        // Of the ten lines of the record just the name and the second of the three rests differ;
        // the third rest is still written although a service of two turns shows no field for it.
        QCOMPARE(pasta.ler("Servicos.Txt"), ComRegistro(antes["Servicos.Txt"], 1,
                                                        {"1", "PORTARIA CENTRAL", "2", "3", "3",
                                                         "5", "3", "0", "12 x 36", "PServ2"}));
        QByteArrayList postos = LinhasDoArquivo(antes["ArqQuantPes.Txt"]);
        // `LinhaQuantPes` takes the column, the turn and the service, the first two matching the
        // cell typed above: column 3, row 2.
        postos[LinhaQuantPes(3, 2, 1)] = "4";
        QCOMPARE(pasta.ler("ArqQuantPes.Txt"), ArquivoDeLinhas(postos));
        for (const QString& n : QStringList{"Pessoal.Txt", "ArqDescricao.Txt", "ArqResSv1.Txt"})
            QCOMPARE(pasta.ler(n), antes[n]);
    }

    // Three turns a day for a service with a confirmed roster and a member on leave: the leave
    // period, the next roster's start and the last duty keep their dates, and the service,
    // current since its choice, takes the new turns with the counters just written.
    void alterarOsTurnosMantemAsDatas() {
        // Turns are stored as running numbers that depend on how many a day has, so the same date
        // has a different number with two turns than with three. The dates here are fixed first
        // and turned into numbers with 2, then compared again with 3.
        auto& [pasta, dialogos] = ambiente();
        const QDate inicio(2027, 1, 5), fim(2027, 1, 10), proxima(2026, 12, 16);
        const QDate servido(2026, 12, 15);
        // Finds the first member of service 1. The search has no upper limit and relies on the
        // test data having one.
        int i = 1;
        while (VetPes[i].Servico != QLatin1String("1")) ++i;
        VetPes[i].Afast = {};
        // The leave runs from the first turn of its first day to the last turn of its last day,
        // both counted with two turns a day.
        VetPes[i].Afast[4] = {DeDoDia(inicio, 2), AteDoDia(fim, 2), QStringLiteral("LICENÇA")};
        // The counters of service 1 are loaded first, so that the lines below replace one member's
        // entry and the save writes the rest as it was.
        LerArqResSv(1);
        UltTurnoResSv = NumTurnoInt(1, proxima, 2); // as the confirmation up to 15/12 left it
        VetResSv[1] = TipoResSv{};
        VetResSv[1].Numero = VetPes[i].Numero.toInt();
        VetResSv[1].Total = VetResSv[1].Tot2 = 1;
        // The last duty is turn 2 of 15/12, the turn right before the next roster starts with turn
        // 1 of 16/12.
        VetResSv[1].USv2 = VetResSv[1].USvG = NumTurnoInt(2, servido, 2);
        VetResSv[1].TurAnt = 2;
        VetResSv[1].ProxTur = 1;
        GravarArqResSv(1);
        NoDadosServ(dialogos, [&](TFDadosServ& j) {
            j.CBServicos->escolher(0);
            j.SGServicos->digitar(2, 1, QStringLiteral("3"));
            j.Button2->click();
            // The third pair of time fields appears right after the change, without choosing the
            // service again.
            QVERIFY(j.EditInicio3->isVisible());
        });
        QCOMPARE(dialogos.mensagens, QStringList());
        QCOMPARE(ServAtual, 1);
        QCOMPARE(TurnosServAtual, 3);
        QCOMPARE(DataDoTurnoComoData(1, UltTurnoResSv), proxima);
        // The last duty is still turn 2 of the same day, now numbered with three turns a day.
        QCOMPARE(VetResSv[1].USvG, NumTurnoInt(2, servido, 3));
        // After turn 2 the next one used to be turn 1 of the following day; with three turns a day
        // it is turn 3.
        QCOMPARE(VetResSv[1].ProxTur, 3);
        // Read back from disk, so that the checks cover what was written and not just what the
        // window left in memory.
        LerArqResSv(1);
        QCOMPARE(UltTurnoResSv, NumTurnoInt(1, proxima, 3));
        LerPessoal();
        QCOMPARE(DataDoTurnoComoData(1, VetPes[i].Afast[4].De, 3), inicio);
        // The end moves from turn 2 to turn 3 of 10/01, because the leave must still cover that
        // day to its last turn; left at turn 2 it would end one turn early.
        QCOMPARE(DataDoTurnoComoData(3, VetPes[i].Afast[4].Ate, 3), fim);
        QCOMPARE(VetPes[i].Afast[4].Motivo, QStringLiteral("LICENÇA"));
    }

    // The clock times of a shift service's turns: a field pair for each turn it has, saved into
    // Horarios.Txt alone, and shown again when the service is chosen.
    void horariosDosTurnos() {
        auto& [pasta, dialogos] = ambiente();
        const auto antes = pasta.arquivosDeDados();
        NoDadosServ(dialogos, [&](TFDadosServ& j) {
            j.CBServicos->escolher(0);
            QVERIFY(j.PHorarios->isVisible());
            QCOMPARE(j.EditInicio1->text(), QString());
            QVERIFY(j.EditInicio2->isVisible());
            QVERIFY(!j.EditInicio3->isVisible()); // a service of two turns
            j.EditInicio1->digitarTexto(QStringLiteral("07:00"));
            j.EditFim1->digitarTexto(QStringLiteral("19:00"));
            j.EditInicio2->digitarTexto(QStringLiteral("19:00"));
            // Typed without the leading zero on purpose: both the file and the field shown later
            // have "07:00".
            j.EditFim2->digitarTexto(QStringLiteral("7:00"));
            j.BGravarHorarios->click();
            // A text that is not a time must be refused with a message naming the turn, leaving
            // the times saved a moment ago in the file.
            j.EditInicio1->digitarTexto(QStringLiteral("sete"));
            j.BGravarHorarios->click();
            // Choosing the service again replaces the refused text with the saved times.
            j.CBServicos->escolher(0);
            QCOMPARE(j.EditFim2->text(), QStringLiteral("07:00"));
        });
        QCOMPARE(dialogos.mensagens, (QStringList{"Horários dos turnos gravados",
                                                  "O início do turno 1 deve ser uma hora hh:mm"}));
        // Four lines per turn: service, turn, start and end. Turn 2 here ends at 07:00, earlier on
        // the clock than its start, and is accepted.
        QCOMPARE(pasta.ler(ArqHorarios), QByteArray("1\r\n1\r\n07:00\r\n19:00\r\n1\r\n2\r\n"
                                                    "19:00\r\n07:00\r\n"));
        // The snapshot covers the other data files, which saving the times must leave alone.
        QCOMPARE(pasta.arquivosDeDados(), antes);
    }

    // A service altered to fewer turns shows the fields of those it keeps, and the times of the
    // turn taken away are gone from the file; a service deleted, none.
    void horariosDeMenosTurnos() {
        auto& [pasta, dialogos] = ambiente();
        NoDadosServ(dialogos, [&](TFDadosServ& j) {
            j.CBServicos->escolher(0);
            // Just turn 2 is filled in; a turn with both times blank does not stop the save.
            j.EditInicio2->digitarTexto(QStringLiteral("19:00"));
            j.EditFim2->digitarTexto(QStringLiteral("07:00"));
            j.BGravarHorarios->click();
            // Column 2 is the number of turns, so this takes away the very turn whose times were
            // just saved.
            j.SGServicos->digitar(2, 1, QStringLiteral("1"));
            j.Button2->click();
            QVERIFY(j.EditInicio1->isVisible());
            QVERIFY(!j.EditInicio2->isVisible());
            j.EditInicio1->digitarTexto(QStringLiteral("07:00"));
            j.EditFim1->digitarTexto(QStringLiteral("19:00"));
            j.BGravarHorarios->click();
            // Had the times of turn 2 stayed behind, four more lines would follow here.
            QCOMPARE(pasta.ler(ArqHorarios), QByteArray("1\r\n1\r\n07:00\r\n19:00\r\n"));
            // The answer has to be queued before the click, as the confirmation is asked and
            // answered during it.
            dialogos.respostas.enqueue(true);
            j.BExcluir->click();
            QVERIFY(!j.EditInicio1->isVisible());
            QCOMPARE(j.EditInicio1->text(), QString());
        });
        // Both messages come from saving the times; altering and deleting the service add none.
        QCOMPARE(dialogos.mensagens,
                 (QStringList{"Horários dos turnos gravados", "Horários dos turnos gravados"}));
        QCOMPARE(pasta.ler(ArqHorarios), QByteArray());
    }

    void alterarPadrao_data() {
        QTest::addColumn<int>("celula");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("padrao");
        // A code in the cell after the sixth day lengthens the pattern to 7. It is typed in lower
        // case and must be stored in capitals.
        QTest::newRow("F3 no sétimo dia") << 7 << "f3"
                                          << "7";
        // Emptying the last day shortens the pattern from 6 to 5, since the length follows the
        // filled cells.
        QTest::newRow("último dia apagado") << 6 << ""
                                            << "5";
    }
    void alterarPadrao() {
        QFETCH(int, celula);
        QFETCH(QString, codigo);
        QFETCH(QString, padrao);
        auto& [pasta, dialogos] = ambiente();
        const auto antes = pasta.arquivosDeDados();
        NoDadosServ(dialogos, [&](TFDadosServ& j) {
            j.CBServicos->escolher(3);
            j.SGGuia->digitar(celula, 0, codigo);
            j.BGravar->click();
            QCOMPARE(j.Servicos->cell(6, 1), padrao);
        });
        QCOMPARE(dialogos.mensagens, QStringList());
        QCOMPARE(VetServ[4].Padrao, padrao);
        QCOMPARE(pasta.ler("Servicos.Txt"),
                 ComRegistro(antes["Servicos.Txt"], 4,
                             {"4", "MONITORAMENTO", "1", "0", "0", "0", "0", "4",
                              "Sequenciado (4 x 2)", padrao.toLatin1()}));
        // Only the pattern row changes; the date and the members' rows stay.
        QByteArrayList seq = LinhasDoArquivo(antes["ArqResSeq4.Txt"]);
        seq[celula] = codigo.toUpper().toLatin1();
        QCOMPARE(pasta.ler("ArqResSeq4.Txt"), ArquivoDeLinhas(seq));
        // The service keeps its descriptions; the free entries are stamped with it.
        QCOMPARE(pasta.ler("ArqDescricao.Txt"),
                 DescricoesCom(antes["ArqDescricao.Txt"], 70, 200, 4, false));
        QCOMPARE(pasta.ler("ArqQuantPes.Txt"), antes["ArqQuantPes.Txt"]);
    }

    void descricoesNaoPassamDeUmServicoAOutro() {
        auto& [pasta, dialogos] = ambiente();
        // Service 3 made sequenced, with its fourteen codes; service 4 keeps only three. The
        // windows are created again on the altered files, as at a new start.
        janelas().destruir();
        QByteArrayList servicos = LinhasDoArquivo(pasta.ler("Servicos.Txt"));
        servicos[22] = "1"; // one turn a day, as every sequenced service
        servicos[27] = "3";
        servicos[29] = "14"; // the length of its pattern
        pasta.escrever("Servicos.Txt", ArquivoDeLinhas(servicos));
        pasta.escrever("ArqResSeq3.Txt", pasta.ler("ArqResSeq4.Txt"));
        QByteArrayList d = LinhasDoArquivo(pasta.ler("ArqDescricao.Txt"));
        // Service 4 owns the fourteen entries 56 to 69. Clearing from 59 on leaves it 56, 57 and
        // 58: S1, S2 and S3.
        for (int e = 59; e <= 69; ++e) d[e * 3] = "0", d[e * 3 + 1] = d[e * 3 + 2] = "";
        pasta.escrever("ArqDescricao.Txt", ArquivoDeLinhas(d));
        janelas().criar();
        NoDadosServ(dialogos, [&](TFDadosServ& j) {
            // The order matters: the service with fourteen codes comes first and fills the grid,
            // so rows it left behind would show up under the service with three.
            j.CBServicos->escolher(2);
            QCOMPARE(j.Descricao->cell(0, 14), QStringLiteral("F3"));
            j.CBServicos->escolher(3);
            QCOMPARE(j.Descricao->cell(0, 4), QString());
            QCOMPARE(j.Descricao->cell(0, 14), QString());
            // Saving takes the codes from the grid, so leftovers of service 3 would now be stored
            // as codes of service 4.
            j.BGravar->click();
        });
        QCOMPARE(dialogos.mensagens, QStringList());
        QStringList codigos;
        for (const TipoDescricao& e : VetDescricao)
            if (e.NumServ == 4 && !e.Codigo.isEmpty()) codigos << e.Codigo;
        QCOMPARE(codigos, QStringList({"S1", "S2", "S3"}));
    }

    void textoQueOsArquivosNaoGuardam() {
        auto& [pasta, dialogos] = ambiente();
        NoDadosServ(dialogos, [&](TFDadosServ& j) {
            j.CBServicos->escolher(3);
            // A line break would split a line of Servicos.Txt; "Ω" has no byte in the files.
            j.SGServicos->digitar(1, 1, QStringLiteral("MONITORAMENTO\r\nX"));
            j.SGGuia->digitar(2, 0, QStringLiteral("Ω"));
            QCOMPARE(j.Servicos->cell(1, 1), QStringLiteral("MONITORAMENTO"));
            QCOMPARE(j.Guia->cell(2, 0), QStringLiteral("S2"));
            // The save goes through with the cells' earlier values, and the single message below
            // is the one about the line break.
            j.BGravar->click();
        });
        // The line break is refused aloud, naming the column; "Ω" cannot even be typed.
        QCOMPARE(dialogos.mensagens, QStringList{MensagemUmaLinha("Nome Serv")});
        // Eleven services of ten lines each; a line break that got through would make it 111 or
        // more.
        QCOMPARE(LinhasDoArquivo(pasta.ler("Servicos.Txt")).size(), 110);
        QCOMPARE(LinhasDoArquivo(pasta.ler("ArqResSeq4.Txt"))[2], QByteArray("S2"));
    }

    void alteracaoRecusada_data() {
        // Each row spoils one thing. `folga2` is typed into the second rest field for every shift
        // service, so rows that test something else pass a valid number there; an empty `posto`
        // leaves the posts grid alone.
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("col"); // cell of the record typed, or -1
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("folga2");
        QTest::addColumn<QString>("posto");
        QTest::addColumn<QString>("mensagem");
        const QString semNome = QStringLiteral(
            "O serviço precisa de um nome: digite-o na coluna \"Nome Serv\" antes de alterar.");
        const QString turnos = QStringLiteral("O número de turnos do serviço deve ser 1, 2 ou 3.");
        QTest::newRow("nome vazio") << 0 << 1 << ""
                                    << "3"
                                    << "" << semNome;
        QTest::newRow("quatro turnos") << 0 << 2 << "4"
                                       << "3"
                                       << "" << turnos;
        QTest::newRow("turnos vazio") << 1 << 2 << ""
                                      << "2"
                                      << "" << turnos;
        QTest::newRow("folga não numérica") << 2 << 3 << "três"
                                            << "3"
                                            << ""
                                            << "Número inválido na coluna Folga: 'três' não é um "
                                               "número inteiro válido";
        QTest::newRow("campo de folga")
            << 0 << -1 << ""
            << "x"
            << ""
            << "Número inválido no campo Folga após o turno 2: 'x' não é "
               "um número inteiro válido";
        // The "?" goes into column 7 of row 2, which the message has to name as the second turn on
        // Saturday.
        QTest::newRow("posto não numérico")
            << 0 << -1 << ""
            << "3"
            << "?"
            << "Postos por dia e turnos: \"?\" (Segundo, Sab) não é um número inteiro. Corrija "
               "o quadro antes de gravar.";
        QTest::newRow("sequência vazia")
            << 3 << -1 << ""
            << ""
            << ""
            << "A sequência padrão não pode ficar vazia: preencha o quadro com os códigos do "
               "serviço, dia a dia.";
        // A name made of one blank counts as no name.
        QTest::newRow("sequência sem nome") << 3 << 1 << " "
                                            << ""
                                            << "" << semNome;
    }
    void alteracaoRecusada() {
        QFETCH(int, indice);
        QFETCH(int, col);
        QFETCH(QString, texto);
        QFETCH(QString, folga2);
        QFETCH(QString, posto);
        QFETCH(QString, mensagem);
        auto& [pasta, dialogos] = ambiente();
        const auto antes = pasta.arquivosDeDados();
        // A copy, because `VetServ` itself is what a faulty alteration would change; the reference
        // taken after the window closes is compared with it.
        const TipoServ registro = VetServ[indice + 1];
        NoDadosServ(dialogos, [&](TFDadosServ& j) {
            j.CBServicos->escolher(indice);
            if (col >= 0) j.SGServicos->digitar(col, 1, texto);
            if (indice == 3) {
                // The empty-pattern case is recognised by the message it expects, as no column of
                // the table stands for it. All twenty days are cleared, since one remaining code
                // would make the pattern valid.
                if (mensagem.startsWith(QStringLiteral("A sequência")))
                    for (int c = 1; c <= 20; ++c) j.SGGuia->digitar(c, 0, QString());
                j.BGravar->click();
            } else {
                j.Edit2->digitarTexto(folga2);
                if (!posto.isEmpty()) j.SGQuantPes->digitar(7, 2, posto);
                j.Button2->click();
            }
        });
        QCOMPARE(dialogos.mensagens, QStringList{mensagem});
        const TipoServ& s = VetServ[indice + 1];
        QCOMPARE(s.NomeServ, registro.NomeServ);
        QCOMPARE(s.Turnos, registro.Turnos);
        QCOMPARE(s.Folga, registro.Folga);
        QCOMPARE(s.Padrao, registro.Padrao);
        // A refusal must come before the first write: not even the files of the parts that were
        // valid may change.
        QCOMPARE(pasta.arquivosDeDados(), antes);
    }

    void excluirServicoSequenciado() {
        auto& [pasta, dialogos] = ambiente();
        const auto antes = pasta.arquivosDeDados();
        NoDadosServ(dialogos, [&](TFDadosServ& j) {
            j.CBServicos->escolher(3);
            dialogos.respostas.enqueue(true);
            j.BExcluir->click();
            QCOMPARE(Registro(*j.Servicos), QStringLiteral("||||||"));
            // The heading is emptied along with the record, not just the row of data.
            QCOMPARE(j.Servicos->cell(1, 0), QString());
            QCOMPARE(j.CBServicos->itemText(3), QString());
            j.BExcluir->click(); // the slot is free now: nothing more happens
            j.BGravar->click();  // nor can it be altered
        });
        // One question for two clicks on the delete button shows that the second click stopped
        // before asking.
        QCOMPARE(dialogos.perguntas, QStringList{"Tem certeza que quer excluir este serviço?"});
        QCOMPARE(dialogos.mensagens, QStringList{"Deve ser selecionado um serviço"});
        // The date survives and the twenty days of the pattern become blank lines; the members'
        // rows that followed are gone.
        QCOMPARE(pasta.ler("ArqResSeq4.Txt"), "15/12/2026\r\n" + QByteArray("\r\n").repeated(20));
        QCOMPARE(
            pasta.ler("Servicos.Txt"),
            ComRegistro(antes["Servicos.Txt"], 4, {"4", "", "0", "0", "0", "0", "0", "", "", ""}));
        int membros = 0;
        // Members are not removed with their service: they move to service 11, "Sem serviço".
        QCOMPARE(pasta.ler("Pessoal.Txt"), Transferidos(antes["Pessoal.Txt"], "4", "11", &membros));
        QCOMPARE(membros, 8);
        // The fourteen entries of service 4 lose their codes and go back to number 0, which marks
        // them as free.
        QCOMPARE(pasta.ler("ArqDescricao.Txt"),
                 DescricoesCom(antes["ArqDescricao.Txt"], 56, 69, 0, true));
        for (const QString& n : QStringList{"ArqQuantPes.Txt", "ArqDiversos.Txt", "ArqResSv4.Txt"})
            QCOMPARE(pasta.ler(n), antes[n]);
        QCOMPARE(VetDataSeq[4], QStringLiteral("15/12/2026"));
    }

    void excluirServicoDeTurnosECriarNoLugar() {
        auto& [pasta, dialogos] = ambiente();
        const auto antes = pasta.arquivosDeDados();
        NoDadosServ(dialogos, [&](TFDadosServ& j) {
            j.CBServicos->escolher(1);
            dialogos.respostas.enqueue(true);
            j.BExcluir->click();
        });
        QCOMPARE(pasta.ler("ArqResSv2.Txt"), QByteArray());
        QCOMPARE(
            pasta.ler("Servicos.Txt"),
            ComRegistro(antes["Servicos.Txt"], 2, {"2", "", "0", "0", "0", "0", "0", "", "", ""}));
        QCOMPARE(pasta.ler("ArqQuantPes.Txt"), antes["ArqQuantPes.Txt"]); // the posts stay
        int membros = 0;
        QCOMPARE(pasta.ler("Pessoal.Txt"), Transferidos(antes["Pessoal.Txt"], "2", "11", &membros));
        QCOMPARE(membros, 9);
        // Service 2 owns entries 28 to 41, fourteen places for each service number.
        QCOMPARE(pasta.ler("ArqDescricao.Txt"),
                 DescricoesCom(antes["ArqDescricao.Txt"], 28, 41, 0, true));
        for (const QString& n : QStringList{"ArqResSeq2.Txt", "ArqDiversos.Txt"})
            QCOMPARE(pasta.ler(n), antes[n]);

        // A service created next takes the freed slot, with empty counters.
        NaJanelaDaOpcao<TFCadServ>(dialogos, QStringLiteral("FCadServ"), 0, [](TFCadServ& j) {
            j.ENomeServ->digitarTexto(QStringLiteral("PLANTÃO NOVO"));
            j.CBTipoServ->escolher(4);
            j.Button5->click();
        });
        // Slot 5 is free in the test data as well, so this also shows that the lowest free number
        // is taken.
        QCOMPARE(ServAtual, 2);
        QCOMPARE(VetServ[2].Tipo, QStringLiteral("24 x 72"));
        // Members of the deleted service must not reappear in the counters of the one that takes
        // over its number.
        QCOMPARE(pasta.ler("ArqResSv2.Txt"), QByteArray());
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    void exclusaoQueNaoAcontece_data() {
        QTest::addColumn<int>("indice"); // -1: nothing chosen since the window opened
        QTest::addColumn<bool>("resposta");
        QTest::addColumn<int>("perguntas");
        QTest::newRow("resposta não") << 0 << false << 1;
        QTest::newRow("nada escolhido") << -1 << true << 0;
        // Service 11 receives the members of deleted services, so it cannot be deleted itself and
        // no question is asked.
        QTest::newRow("Sem serviço") << 10 << true << 0;
    }
    void exclusaoQueNaoAcontece() {
        QFETCH(int, indice);
        QFETCH(bool, resposta);
        QFETCH(int, perguntas);
        auto& [pasta, dialogos] = ambiente();
        const auto antes = pasta.arquivosDeDados();
        if (indice < 0) // chosen in an earlier opening of the window does not count
            NoDadosServ(dialogos, [](TFDadosServ& j) { j.CBServicos->escolher(0); });
        NoDadosServ(dialogos, [&](TFDadosServ& j) {
            if (indice >= 0) j.CBServicos->escolher(indice);
            // The answer is queued even where no question is expected: with a yes waiting, a
            // question asked by mistake would carry the deletion through and the file comparison
            // would show it.
            dialogos.respostas.enqueue(resposta);
            j.BExcluir->click();
        });
        QCOMPARE(dialogos.perguntas.size(), perguntas);
        QVERIFY(dialogos.mensagens.isEmpty());
        QCOMPARE(pasta.arquivosDeDados(), antes);
        QCOMPARE(VetServ[1].NomeServ, QStringLiteral("PORTARIA"));
    }

    void exclusaoSemPessoalNaoComeca() {
        auto& [pasta, dialogos] = ambiente();
        QFile::remove(pasta.caminho("Pessoal.Txt"));
        // Taken after the removal, so the comparison also checks that Pessoal.Txt is not created
        // again.
        const auto antes = pasta.arquivosDeDados();
        NoDadosServ(dialogos, [&](TFDadosServ& j) {
            j.CBServicos->escolher(3);
            dialogos.respostas.enqueue(true);
            j.BExcluir->click();
        });
        QCOMPARE(dialogos.mensagens,
                 QStringList{"Não foi possível ler o arquivo Pessoal.Txt: o arquivo não existe"});
        // The deletion has to read the personnel file before writing anything; otherwise the
        // service could be gone while its members still pointed to it.
        QCOMPARE(pasta.arquivosDeDados(), antes);
        QCOMPARE(VetServ[4].NomeServ, QStringLiteral("MONITORAMENTO"));
        QCOMPARE(VetPes[1].Numero, QStringLiteral("101")); // the register in memory is kept
    }

    void escolhaQueFalhouNaoGrava() {
        auto& [pasta, dialogos] = ambiente();
        const QByteArray sequencia = pasta.ler("ArqResSeq4.Txt");
        // Moved away rather than deleted, so that the same file can be put back while the window
        // is open.
        QFile::rename(pasta.caminho("ArqResSeq4.Txt"), pasta.caminho("guardado"));
        const auto antes = pasta.arquivosDeDados();
        NoDadosServ(dialogos, [&](TFDadosServ& j) {
            j.CBServicos->escolher(3);
            // With the file back in place, only the failed choice can stop the save. If the window
            // ignored that failure, it would write a table it never loaded over the real one.
            QFile::rename(pasta.caminho("guardado"), pasta.caminho("ArqResSeq4.Txt"));
            j.BGravar->click(); // the choice did not load the table: nothing is written
        });
        QCOMPARE(
            dialogos.mensagens,
            QStringList({"Não foi possível ler o arquivo ArqResSeq4.Txt: o arquivo não existe\n" +
                             MensagemArquivoNaoLido("ArqResSeq4.Txt"),
                         "Deve ser selecionado um serviço"}));
        // Compared with the bytes read at the start, because the snapshot was taken while this
        // file was away.
        QCOMPARE(pasta.ler("ArqResSeq4.Txt"), sequencia);
        QCOMPARE(pasta.ler("Servicos.Txt"), antes["Servicos.Txt"]);
    }

    void manualMantemAJanela_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("topo") << "Button3" << 0 << "006";
        QTest::newRow("postos") << "Button4" << 0 << "007";
        QTest::newRow("sequência") << "Button5" << 3 << "008";
    }
    void manualMantemAJanela() {
        QFETCH(QString, botao);
        QFETCH(int, indice);
        QFETCH(QString, codigo);
        auto& [pasta, dialogos] = ambiente();
        QString secao;
        // Must come before the click: it is what puts the code of the manual section opened into
        // `secao`.
        AnotarSecaoDoManual(dialogos, secao);
        NoDadosServ(dialogos, [&](TFDadosServ& j) {
            j.CBServicos->escolher(indice);
            // The buttons are looked up by object name, as the name comes from the test table.
            // `findChild` returns null for an unknown name, so renaming a button in the window
            // breaks this line.
            j.findChild<QPushButton*>(botao)->click();
            QCOMPARE(secao, codigo);
            // Opening the manual must leave the chosen service and its panel on view.
            QVERIFY(Visivel(indice == 3 ? j.Panel2 : j.Panel1));
        });
        QVERIFY(!VoltaDoManual);
        QVERIFY(dialogos.mensagens.isEmpty());
    }
};

// Supplies `main` with the application object the widgets need. The moc include after it is
// required because the `Q_OBJECT` class is declared in a .cpp file.
QTEST_MAIN(TstDadosServ)
#include "tst_dadosserv.moc"
