// The transfer mode of the personnel window (maintenance option 5) offscreen, on
// tests/fixtures/pessoal: 1 PORTARIA (shift, two turns, 101-103 with Total 7, 9 and 12),
// 2 MONITORAMENTO (sequenced, 201-203), 3 RONDA (shift, three turns, 301), 4 PLANTÃO
// (shift, no members); 901 has no service. In the lists, item i is slot i + 1.

#include "apoio/DialogosTeste.h"
#include "apoio/SuiteDeJanelas.h"
#include "app/Janelas.h"
#include "app/UPrincipal.h"
#include "data/Relogio.h"
#include "data/UGlobal.h"
#include "personnel/UCadPesInd.h"
#include "rules/Afastamentos.h"
#include "rules/OperacaoDePessoal.h"
#include "services/UPosNaSeqInd.h"
#include "widgets/Controles.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

const QString kSucesso = QStringLiteral("Inclusão efetuada com sucesso");
const QString kTransportar = QStringLiteral("Transportar os afastamentos para o novo serviço");
const QString kEscolhaNovoServico = QStringLiteral("Escolha o novo serviço do integrante");

void Transferir(DialogosTeste& dialogos, const std::function<void(TFCadPesInd&)>& passos) {
    bool abriu = false;
    dialogos.aoAbrir("FCadPesInd", [&](Janela& j) {
        abriu = true;
        passos(static_cast<TFCadPesInd&>(j));
    });
    janelas().FPrincipal->RGOpcoes->clicarItem(4);
    QVERIFY(abriu);
}

void Localizar(TFCadPesInd& f, const QString& numero) {
    f.ENumero->clicar();
    f.ENumero->digitarTexto(numero);
    f.BPesquisar->click();
}

// The 11 numbers of counters record i (1..200) of a counters file, in the file's order.
QList<int> Contadores(const QByteArray& arquivo, int i) {
    const QList<QByteArray> linhas = arquivo.split('\n');
    QList<int> campos;
    for (int j = 0; j < 11; ++j) campos << linhas[1 + (i - 1) * 11 + j].trimmed().toInt();
    return campos;
}

const QList<int> kZerado{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The controls of the window that come and go with its state, those shown.
QStringList Mostrados(TFCadPesInd& f) {
    QStringList mostrados;
    for (QWidget* w : std::initializer_list<QWidget*>{
             f.Painel, f.Label1, f.Label2, f.Label3, f.BPesquisar, f.BIncluir, f.BAlterar,
             f.BExcluir, f.RGEscolhas, f.Panel1, f.Label4, f.VisaoForaEscala, f.LNovo, f.LAnterior,
             f.VisaoAntiga, f.Label6, f.Label7, f.CBNovoServico, f.BIncluiEmSv})
        if (w->isVisible()) mostrados << w->objectName();
    return mostrados;
}

TipoPes& Registro(const QString& numero) {
    for (TipoPes& p : VetPes)
        if (p.Numero == numero) return p;
    QTest::qFail("registro ausente", __FILE__, __LINE__);
    return VetPes[0];
}

// A period of all turns of a two-turn service, 15/12 to 20/12/2026.
void AfastarNosDoisTurnos(const QString& numero) {
    const int turnos = TurnosServAtual;
    TurnosServAtual = 2;
    Registro(numero).Afast[4] = {DeDoDia(QDate(2026, 12, 15), TurnosServAtual),
                                 AteDoDia(QDate(2026, 12, 20), TurnosServAtual),
                                 QStringLiteral("FÉRIAS")};
    TurnosServAtual = turnos;
}

} // namespace

class TstTransferencia : public SuiteNoPessoal {
    Q_OBJECT
private slots:
    // Between any two kinds of service: the member leaves the table of the old one and gets
    // a counters record from the present minima in a new shift service; "Sem serviço" has no
    // table.
    void entreServicos_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("novo");
        QTest::addColumn<QString>("arquivoAntigo");
        QTest::addColumn<QString>("arquivoNovo");
        QTest::addColumn<bool>("entradaDaSequencia");
        QTest::addColumn<int>("registroNovo");
        QTest::addColumn<QList<int>>("contadoresNovos");
        const QList<int> minimos{0, 0, 0, 0, 7, 3, 3, 0, 0, 0, 0}; // of 101-103, file order
        QTest::newRow("turno para sequenciado") << "101" << 1 << "ArqResSv1.Txt"
                                                << "" << true << 0 << QList<int>{};
        QTest::newRow("sequenciado para turno") << "202" << 0 << "ArqResSeq2.Txt"
                                                << "ArqResSv1.Txt" << false << 4 << minimos;
        QTest::newRow("sem serviço para turno") << "901" << 3 << ""
                                                << "ArqResSv4.Txt" << false << 1 << kZerado;
        QTest::newRow("turno para sem serviço") << "101" << 10 << "ArqResSv1.Txt"
                                                << "" << false << 0 << QList<int>{};
        // His record is made again, in its own place, from the present minima.
        QTest::newRow("para o próprio serviço") << "102" << 0 << "ArqResSv1.Txt"
                                                << "ArqResSv1.Txt" << false << 2 << minimos;
    }
    void entreServicos() {
        QFETCH(QString, numero);
        QFETCH(int, novo);
        QFETCH(QString, arquivoAntigo);
        QFETCH(QString, arquivoNovo);
        QFETCH(bool, entradaDaSequencia);
        QFETCH(int, registroNovo);
        QFETCH(QList<int>, contadoresNovos);
        auto& [pasta, dialogos] = ambiente();
        const QStringList arquivos{"ArqResSv1.Txt", "ArqResSv3.Txt", "ArqResSv4.Txt",
                                   "ArqResSeq2.Txt"};
        QMap<QString, QByteArray> antes;
        for (const QString& a : arquivos) antes[a] = pasta.ler(a);
        Transferir(dialogos, [&](TFCadPesInd& f) {
            QVERIFY(!f.Painel->isVisible());
            QVERIFY(!f.BIncluiEmSv->isVisible());
            Localizar(f, numero);
            QVERIFY(!f.RGEscolhas->botao(1)->isVisibleTo(f.RGEscolhas));
            f.CBNovoServico->escolher(novo);
            QVERIFY(f.BIncluiEmSv->isVisible());
            QVERIFY(!f.Panel1->isVisible()); // no periods to carry
            QCOMPARE(f.RGEscolhas->botao(1)->isVisibleTo(f.RGEscolhas), entradaDaSequencia);
            f.BIncluiEmSv->click();
            QVERIFY(OperacaoEmCurso.GravadoNoNovoServ());
            QCOMPARE(ServAtual, novo + 1);
            QCOMPARE(f.CBNovoServico->currentIndex(), -1);
            QVERIFY(f.SGAntiga->cell(0, 1).isEmpty());
            f.BIncluiEmSv->click(); // recorded once only
        });
        QCOMPARE(dialogos.mensagens, QStringList{kSucesso});
        QCOMPARE(Registro(numero).Servico, QString::number(novo + 1));
        QVERIFY(pasta.ler("Pessoal.Txt").contains(numero.toLatin1() + "\r\n"));
        for (const QString& a : arquivos) {
            if (a == arquivoNovo) continue;
            if (a != arquivoAntigo) QCOMPARE(pasta.ler(a), antes[a]);
        }
        if (arquivoAntigo == QLatin1String("ArqResSv1.Txt") && arquivoNovo.isEmpty())
            QCOMPARE(Contadores(pasta.ler(arquivoAntigo), 1), kZerado);
        if (arquivoAntigo == QLatin1String("ArqResSeq2.Txt")) {
            // His row leaves the table; the others keep their order.
            QByteArray esperado = antes[arquivoAntigo];
            esperado.replace("202\r\nS3\r\nS4\r\nF1\r\nF2\r\nS1\r\nS2\r\n" +
                                 QByteArray("\r\n").repeated(14),
                             "");
            QCOMPARE(pasta.ler(arquivoAntigo), esperado);
        }
        if (!arquivoNovo.isEmpty()) {
            contadoresNovos[0] = numero.toInt();
            QCOMPARE(Contadores(pasta.ler(arquivoNovo), registroNovo), contadoresNovos);
        }
        QVERIFY(!QFile::exists(pasta.caminho("ArqResSv11.Txt")));
    }

    // Away today by his old periods only, and transferred into his own service without them:
    // the minima of his new record count him as present, his own counts among them.
    void paraOProprioServicoSemOsPeriodos() {
        auto& [pasta, dialogos] = ambiente();
        const int turnos = TurnosServAtual;
        TurnosServAtual = 2;
        Registro("101").Afast[4] = {DeDoDia(QDate(2026, 12, 5), TurnosServAtual),
                                    AteDoDia(QDate(2026, 12, 20), TurnosServAtual),
                                    QStringLiteral("FÉRIAS")};
        TurnosServAtual = turnos;
        Transferir(dialogos, [&](TFCadPesInd& f) {
            Localizar(f, "101");
            f.CBNovoServico->escolher(0);
            f.BIncluiEmSv->click(); // the period is not carried
        });
        QCOMPARE(Registro("101").Afast[4].De, 0);
        QCOMPARE(Contadores(pasta.ler("ArqResSv1.Txt"), 1),
                 (QList<int>{101, 0, 0, 0, 7, 3, 3, 0, 0, 0, 0}));
    }

    // A transfer abandoned while it offers the old leave periods leaves nothing behind: the
    // window opens clean, and an inclusion can take a leave period at once.
    void abandonadaAJanelaAbreLimpa() {
        auto& [pasta, dialogos] = ambiente();
        AfastarNosDoisTurnos("102");
        Transferir(dialogos, [&](TFCadPesInd& f) {
            Localizar(f, "102");
            f.CBNovoServico->escolher(2);
            QVERIFY(!f.RGEscolhas->botao(0)->isVisibleTo(f.RGEscolhas));
            dialogos.respostas << false; // not recorded now
            f.Fechar();
            QVERIFY(!f.aberta());
        });
        dialogos.aoAbrir("FCadPesInd", [&](Janela& j) {
            auto& f = static_cast<TFCadPesInd&>(j);
            f.RGOpcoes->clicarItem(0); // inclusion
            f.ENumero->digitarTexto(QStringLiteral("999"));
            f.ENome->digitarTexto(QStringLiteral("NOVO"));
            f.CBServicos->escolher(0);
            QVERIFY(f.RGEscolhas->isVisible());
            QVERIFY(f.RGEscolhas->botao(0)->isVisibleTo(f.RGEscolhas));
            f.RGEscolhas->clicarItem(0);
            QVERIFY(f.VisaoForaEscala->isVisible());
        });
        janelas().FCadPesInd->MostrarModal();
        QCOMPARE(dialogos.mensagens, QStringList{kTransportar});
    }

    // A period of both turns of a two-turn service moved into "Terceiro" of a three-turn
    // service: stored in Afast[3], encoded with three turns a day. What is not moved is gone.
    void periodoMovidoParaOTerceiroTurno() {
        auto& [pasta, dialogos] = ambiente();
        AfastarNosDoisTurnos("102");
        Registro("102").Afast[1] = {11650, 11660, QStringLiteral("CURSO")};
        Transferir(dialogos, [&](TFCadPesInd& f) {
            Localizar(f, "102");
            QCOMPARE(f.SGForaEscala->cell(1, 3), QStringLiteral("15/12/2026"));
            f.CBNovoServico->escolher(2);
            QVERIFY(f.Panel1->isVisible() && f.VisaoAntiga->isVisible());
            QVERIFY(!f.RGEscolhas->botao(0)->isVisibleTo(f.RGEscolhas));
            QCOMPARE(f.SGAntiga->cell(0, 3), QStringLiteral("Os dois Turnos"));
            QCOMPARE(f.SGForaEscala->cell(0, 3), QStringLiteral("Terceiro"));
            QCOMPARE(f.SGForaEscala->cell(0, 4), QStringLiteral("Os três Turnos"));
            for (int c = 1; c <= 3; ++c) {
                f.VisaoAntiga->duplo(c, 3);
                f.VisaoForaEscala->selecionar(c, 3);
            }
            QCOMPARE(f.SGForaEscala->cell(3, 3), QStringLiteral("FÉRIAS"));
            QVERIFY(f.SGAntiga->cell(1, 3).isEmpty());
            f.BIncluiEmSv->click();
            QVERIFY(f.SGAntiga->cell(1, 1).isEmpty());
        });
        QCOMPARE(dialogos.mensagens, (QStringList{kTransportar, kSucesso}));
        const TipoPes& p = Registro("102");
        TurnosServAtual = 3;
        QCOMPARE(p.Afast[3].De, DeDoDia(QDate(2026, 12, 15), TurnosServAtual));
        QCOMPARE(p.Afast[3].Ate, AteDoDia(QDate(2026, 12, 20), TurnosServAtual));
        QCOMPARE(p.Afast[3].Motivo, QStringLiteral("FÉRIAS"));
        QCOMPARE(p.Afast[3].Ate - p.Afast[3].De, 6 * 3 - 1);
        for (int k : {1, 2, 4}) QCOMPARE(p.Afast[k].De, 0);
        QCOMPARE(Contadores(pasta.ler("ArqResSv3.Txt"), 2).first(), 102);
    }

    // A rejected row changes nothing; corrected, the same click records the transfer.
    void linhaRecusadaNaoMudaNada() {
        auto& [pasta, dialogos] = ambiente();
        const QByteArray contadores = pasta.ler("ArqResSv1.Txt");
        const QByteArray pessoal = pasta.ler("Pessoal.Txt");
        AfastarNosDoisTurnos("102");
        Transferir(dialogos, [&](TFCadPesInd& f) {
            Localizar(f, "102");
            f.CBNovoServico->escolher(2);
            f.VisaoForaEscala->digitar(1, 1, "32/12/2026");
            f.VisaoForaEscala->digitar(2, 1, "20/12/2026");
            f.BIncluiEmSv->click();
            QCOMPARE(dialogos.mensagens.last(), QStringLiteral("32/12/2026 >>> Data inválida"));
            QVERIFY(!OperacaoEmCurso.GravadoNoNovoServ());
            QVERIFY(f.BIncluiEmSv->isVisible());
            QCOMPARE(f.SGAntiga->cell(1, 3), QStringLiteral("15/12/2026"));
            QCOMPARE(f.SGForaEscala->cell(1, 1), QStringLiteral("32/12/2026"));
            QCOMPARE(Registro("102").Servico, QStringLiteral("1"));
            QCOMPARE(pasta.ler("ArqResSv1.Txt"), contadores);
            QCOMPARE(pasta.ler("Pessoal.Txt"), pessoal);
            f.VisaoForaEscala->digitar(1, 1, "19/12/2026");
            f.BIncluiEmSv->click();
            QVERIFY(OperacaoEmCurso.GravadoNoNovoServ());
        });
        QCOMPARE(dialogos.mensagens.last(), kSucesso);
        QCOMPARE(Registro("102").Servico, QStringLiteral("3"));
        QCOMPARE(Registro("102").Afast[1].Motivo, QString());
        QCOMPARE(Contadores(pasta.ler("ArqResSv1.Txt"), 2), kZerado);
    }

    // Another new service for the same member: the periods typed stay when the turns are the
    // same; with other turns they go only on "Sim" ("Não" keeps the first choice and them).
    void outroNovoServico_data() {
        QTest::addColumn<int>("segundo");
        QTest::addColumn<QList<bool>>("respostas");
        QTest::addColumn<int>("novo");
        QTest::addColumn<bool>("mantidos");
        QTest::addColumn<QStringList>("perguntas");
        const QString pergunta = QStringLiteral(
            "Os afastamentos digitados para o serviço PLANTÃO serão descartados: RONDA tem "
            "outros turnos.\nDeseja prosseguir?");
        QTest::newRow("os mesmos turnos") << 2 << QList<bool>{} << 2 << true << QStringList{};
        QTest::newRow("outros turnos, Não")
            << 3 << QList<bool>{false} << 4 << true << QStringList{pergunta};
        QTest::newRow("outros turnos, Sim")
            << 3 << QList<bool>{true} << 3 << false << QStringList{pergunta};
    }
    void outroNovoServico() {
        QFETCH(int, segundo);
        QFETCH(QList<bool>, respostas);
        QFETCH(int, novo);
        QFETCH(bool, mantidos);
        QFETCH(QStringList, perguntas);
        auto& [pasta, dialogos] = ambiente();
        Transferir(dialogos, [&](TFCadPesInd& f) {
            Localizar(f, "101");
            f.CBNovoServico->escolher(3); // PLANTÃO, one turn
            f.VisaoForaEscala->digitar(1, 1, "16/12/2026");
            f.VisaoForaEscala->digitar(2, 1, "18/12/2026");
            f.VisaoForaEscala->digitar(3, 1, "CURSO");
            for (bool r : respostas) dialogos.respostas.enqueue(r);
            f.CBNovoServico->escolher(segundo - 1);
            QCOMPARE(OperacaoEmCurso.NovoServ, novo);
            QCOMPARE(f.CBNovoServico->currentIndex(), novo - 1);
            QCOMPARE(f.SGForaEscala->cell(3, 1) == QStringLiteral("CURSO"), mantidos);
            QCOMPARE(f.SGForaEscala->cell(1, 1).isEmpty(), !mantidos);
            f.BIncluiEmSv->click();
        });
        QCOMPARE(dialogos.perguntas, perguntas);
        QCOMPARE(Registro("101").Servico, QString::number(novo));
        QCOMPARE(Registro("101").Afast[1].Motivo, mantidos ? QStringLiteral("CURSO") : QString());
    }

    // The window opens clean; the button says what is missing; after the transfer the
    // member's service shows the new one.
    void abreLimpaEDizOQueFalta() {
        auto& [pasta, dialogos] = ambiente();
        Transferir(dialogos, [&](TFCadPesInd& f) {
            Localizar(f, "101");
            f.CBNovoServico->escolher(3);
            f.BIncluiEmSv->click();
            QCOMPARE(f.CBServicos->currentText(), QStringLiteral("PLANTÃO"));
            Localizar(f, "102");
            QVERIFY(f.BIncluiEmSv->isVisible());
            f.BIncluiEmSv->click();
        });
        Transferir(dialogos, [&](TFCadPesInd& f) {
            QVERIFY(!f.BIncluiEmSv->isVisibleTo(&f));
            QVERIFY(!f.RGEscolhas->isVisibleTo(&f));
        });
        QCOMPARE(dialogos.mensagens,
                 (QStringList{kSucesso, QStringLiteral("Escolha o novo serviço do integrante")}));
        QCOMPARE(Registro("102").Servico, QStringLiteral("1"));
    }

    // What each step of a transfer shows: never the record buttons of the other operations,
    // whatever came before (a search, a recorded transfer, the position window).
    void controlesDeCadaPasso() {
        auto& [pasta, dialogos] = ambiente();
        AfastarNosDoisTurnos("102");
        dialogos.aoAbrir("FPosNaSeqInd", [](Janela& j) { j.Fechar(); });
        const QStringList transferencia{"BPesquisar", "Label6", "Label7", "CBNovoServico"};
        const QStringList escolhas{"BPesquisar", "RGEscolhas", "Label6", "Label7", "CBNovoServico"};
        const QStringList comBotao = escolhas + QStringList{"BIncluiEmSv"};
        Transferir(dialogos, [&](TFCadPesInd& f) {
            QCOMPARE(Mostrados(f), transferencia);
            QVERIFY(!f.CBServicos->isEnabled());
            Localizar(f, "102");
            QCOMPARE(Mostrados(f), escolhas);
            f.CBNovoServico->escolher(2); // RONDA: his period goes aside
            QCOMPARE(Mostrados(f),
                     (QStringList{"BPesquisar", "RGEscolhas", "Panel1", "SGForaEscala", "LNovo",
                                  "LAnterior", "SGAntiga", "Label6", "Label7", "CBNovoServico",
                                  "BIncluiEmSv"}));
            f.BIncluiEmSv->click();
            QCOMPARE(Mostrados(f), comBotao);
            Localizar(f, "201");
            QCOMPARE(Mostrados(f), comBotao);
            f.CBNovoServico->escolher(1); // MONITORAMENTO, sequenced
            QVERIFY(f.RGEscolhas->botao(1)->isVisibleTo(f.RGEscolhas));
            f.RGEscolhas->clicarItem(1); // the position window, closed without saving
            QCOMPARE(Mostrados(f), comBotao);
            QVERIFY(!f.CBServicos->isEnabled());
        });
        QCOMPARE(dialogos.mensagens, (QStringList{kTransportar, kSucesso}));
    }

    // The old periods put aside are the member's own: those of the member found before go
    // with the new search.
    void periodosDoIntegranteAnteriorNaoFicam() {
        auto& [pasta, dialogos] = ambiente();
        AfastarNosDoisTurnos("102");
        Transferir(dialogos, [&](TFCadPesInd& f) {
            Localizar(f, "102");
            f.CBNovoServico->escolher(3);
            QCOMPARE(f.SGAntiga->cell(1, 3), QStringLiteral("15/12/2026"));
            Localizar(f, "301"); // RONDA: periods in "Segundo" and "Os três Turnos"
            f.CBNovoServico->escolher(3);
            QCOMPARE(f.SGAntiga->cell(0, 3), QStringLiteral("Terceiro"));
            for (int c = 1; c <= 3; ++c) QVERIFY(f.SGAntiga->cell(c, 3).isEmpty());
            QCOMPARE(f.SGAntiga->cell(1, 2), QStringLiteral("10/12/2026"));
            dialogos.respostas << false;
            f.Fechar();
        });
        QCOMPARE(dialogos.mensagens, QStringList(2, kTransportar));
    }

    // The new service is chosen for the member on screen: another member found after it
    // has his periods in the turns of his own service, and is not transferred until a new
    // service is chosen for him.
    void novoServicoEDoIntegranteEscolhido() {
        auto& [pasta, dialogos] = ambiente();
        AfastarNosDoisTurnos("102");
        const auto antes = pasta.arquivosDeDados();
        Transferir(dialogos, [&](TFCadPesInd& f) {
            Localizar(f, "101");
            f.CBNovoServico->escolher(2); // RONDA
            Localizar(f, "102");
            QCOMPARE(f.CBNovoServico->currentIndex(), -1);
            QCOMPARE(f.SGForaEscala->cell(0, 3), QStringLiteral("Os dois Turnos"));
            f.BIncluiEmSv->click();
            QVERIFY(!OperacaoEmCurso.GravadoNoNovoServ());
            dialogos.respostas << false;
            f.Fechar();
        });
        QCOMPARE(dialogos.mensagens, QStringList{kEscolhaNovoServico});
        QCOMPARE(Registro("102").Servico, QStringLiteral("1"));
        QCOMPARE(pasta.arquivosDeDados(), antes);
    }

    // Closing with a transfer pending asks; Yes keeps the window as it is, No abandons it.
    void perguntaAoFechar() {
        auto& [pasta, dialogos] = ambiente();
        const QByteArray contadores = pasta.ler("ArqResSv1.Txt");
        Transferir(dialogos, [&](TFCadPesInd& f) {
            Localizar(f, "101");
            f.CBNovoServico->escolher(3);
            dialogos.respostas.enqueue(true);
            f.Button1->click();
            QVERIFY(f.aberta());
            QCOMPARE(f.ENumero->text(), QStringLiteral("101"));
            QVERIFY(f.BIncluiEmSv->isVisible());
            dialogos.respostas.enqueue(false);
            f.Button1->click();
            QVERIFY(!f.aberta());
        });
        QCOMPARE(
            dialogos.perguntas,
            QStringList(2, QStringLiteral("Para incluir o integrante no novo serviço, você deve "
                                          "clicar no botão\n     [ Incluir no Serviço ] \n\nVocê "
                                          "quer gravar agora ?")));
        QCOMPARE(Registro("101").Servico, QStringLiteral("1"));
        QCOMPARE(pasta.ler("ArqResSv1.Txt"), contadores);
        QVERIFY(!OperacaoEmCurso.EmTransferencia());
    }

    // "Gravar Quadro" of the position window records the transfer and then the member's row;
    // a click into the number starts another transfer in the same window.
    void transferenciaPelaJanelaDePosicaoEOutroIntegrante() {
        auto& [pasta, dialogos] = ambiente();
        dialogos.aoAbrir("FPosNaSeqInd", [](Janela& j) {
            auto& p = static_cast<TFPosNaSeqInd&>(j);
            QCOMPARE(p.ServPosSeq, 2);
            QCOMPARE(p.Individual->cell(1, 0), QStringLiteral("S1"));
            p.SGIndividual->duplo(2, 0);
            p.BGravar->click();
        });
        Transferir(dialogos, [&](TFCadPesInd& f) {
            Localizar(f, "101");
            f.CBNovoServico->escolher(1);
            f.RGEscolhas->clicarItem(1);
            QVERIFY(OperacaoEmCurso.GravadoNoNovoServ());
            Localizar(f, "103");
            QVERIFY(!OperacaoEmCurso.GravadoNoNovoServ());
            f.CBNovoServico->escolher(3);
            f.BIncluiEmSv->click();
        });
        QCOMPARE(dialogos.mensagens, (QStringList{kSucesso, kSucesso}));
        QCOMPARE(Registro("101").Servico, QStringLiteral("2"));
        QCOMPARE(Registro("103").Servico, QStringLiteral("4"));
        QVERIFY(pasta.ler("ArqResSeq2.Txt")
                    .contains("\r\n101\r\nS2\r\nS3\r\nS4\r\nF1\r\nF2\r\nS1\r\n"));
        const QByteArray contadores = pasta.ler("ArqResSv1.Txt");
        QCOMPARE(Contadores(contadores, 1), kZerado);
        QCOMPARE(Contadores(contadores, 3), kZerado);
        QCOMPARE(Contadores(pasta.ler("ArqResSv4.Txt"), 1).first(), 103);
    }
};

QTEST_MAIN(TstTransferencia)
#include "tst_transferencia.moc"
