// What keeps a damaged file from spreading: the savers refuse a file whose load failed, the
// start-up marks the tables it did not reach, the choice of a service refuses values the
// program cannot hold, and the saves of one operation land together or not at all.

#include "apoio/ArquivosDeDados.h"
#include "apoio/ErroDaAcao.h"
#include "apoio/MensagensGravadas.h"
#include "apoio/PastaDeDados.h"
#include "data/ArquivoTexto.h"
#include "data/Arquivos.h"
#include "data/Erros.h"
#include "data/GravacaoConjunta.h"
#include "data/ServicoAtual.h"
#include "data/UGlobal.h"

#include <QtTest>
#include <cerrno>
#include <functional>

namespace {

// The bytes of every file of the folder and of its history folder, temporary files and
// journal included.
QMap<QString, QByteArray> Conteudo(const PastaDeDados& pasta) {
    QMap<QString, QByteArray> arquivos;
    for (const QString& nome : QDir(pasta.caminho()).entryList(QDir::Files))
        arquivos[nome] = pasta.ler(nome);
    const QDir historico(pasta.caminho(PastaDoHistorico));
    for (const QString& nome : historico.entryList(QDir::Files))
        arquivos[PastaDoHistorico + u'/' + nome] = pasta.ler(PastaDoHistorico + u'/' + nome);
    return arquivos;
}

// A history file whose name holds a line break, as a backup made elsewhere may bring. Windows
// allows no line break in a name: there, a name whose percent sign and accents the journal
// must carry all the same.
QString HistoricoComQuebra() {
#ifdef Q_OS_WIN
    return PastaDoHistorico + QStringLiteral("/linha%0Aquebrada ção.csv");
#else
    return PastaDoHistorico + QStringLiteral("/linha\nquebrada.csv");
#endif
}

// One grouped save of three files: the register with a member renamed, the services, and a
// history file (its name as given).
void GravarTres(const QString& historico) {
    VetPes[1].Nome = QStringLiteral("Outro Nome");
    GravacaoConjunta gravacao;
    GravarPessoal();
    GravarServicos();
    GravacaoConjunta::gravar(historico, "historico");
    gravacao.concluir();
}

// The failure made in a test switched off at the end of it, whatever happens.
struct SemFalhaNoFim {
    ~SemFalhaNoFim() { FalharPassoDaGravacao(0, 0); }
};

} // namespace

class TstGuarda : public QObject {
    Q_OBJECT
private slots:
    // Every saver refuses the file whose load failed, and the file stays as it was; a later
    // load that goes through lifts the refusal.
    void gravadorRecusaArquivoNaoLido_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QByteArray>("dano"); // empty: the file is missing
        QTest::addColumn<Acao>("ler");
        QTest::addColumn<Acao>("gravar");
        const QByteArray lixo = QByteArray("\x01\xff\xfe garbage\r\n12x\r\n").repeated(3);
        struct Caso {
            const char* nome;
            Acao ler, gravar;
        };
        const QList<Caso> casos{
            {"Servicos.Txt", LerServicos, GravarServicos},
            {"Pessoal.Txt", LerPessoal, GravarPessoal},
            {"ArqQuantPes.Txt", LerArqQuantPes, GravarArqQuantPes},
            {"ArqDescricao.Txt", LerArqDescricao, GravarArqDescricao},
            {"ArqDiversos.Txt", LerArqDiversos, GravarArqDiversos},
            {"ArqResSv1.Txt", [] { LerArqResSv(1); }, [] { GravarArqResSv(1); }},
            {"ArqResSeq4.Txt", [] { LerArqResSeq(4); }, [] { GravarArqResSeq(4); }},
            {"ArqResSv1.Txt", [] { LerArqResSv(1); }, [] { CriarArqVazio(NomeArqResSv(1)); }}};
        for (const Caso& c : casos) {
            QTest::addRow("%s ausente", c.nome) << c.nome << QByteArray() << c.ler << c.gravar;
            // Files of text lines only (posts, dates, sequences) read any bytes.
            const QString nome = c.nome;
            if (nome.startsWith("ArqQuantPes") || nome.startsWith("ArqDiversos") ||
                nome.startsWith("ArqResSeq"))
                continue;
            QTest::addRow("%s com lixo", c.nome) << c.nome << lixo << c.ler << c.gravar;
        }
    }
    void gravadorRecusaArquivoNaoLido() {
        QFETCH(QString, arquivo);
        QFETCH(QByteArray, dano);
        QFETCH(Acao, ler);
        QFETCH(Acao, gravar);
        PastaDeDados pasta(PastaDeDados::demo());
        const QByteArray bom = pasta.ler(arquivo);
        if (dano.isEmpty())
            QFile::remove(pasta.caminho(arquivo));
        else
            pasta.escrever(arquivo, dano);
        const auto antes = Conteudo(pasta);
        QVERIFY(!Erro(ler).isEmpty());
        QVERIFY(!Gravavel(arquivo));
        QCOMPARE(Erro(gravar), MensagemArquivoNaoLido(arquivo));
        {
            // Inside an operation too, and then nothing of the operation lands.
            GravacaoConjunta gravacao;
            GravarArquivoBruto(QStringLiteral("Outro.Txt"), "saved before the refusal");
            QCOMPARE(Erro(gravar), MensagemArquivoNaoLido(arquivo));
        }
        QCOMPARE(Conteudo(pasta), antes);
        // Repaired and read again, the file may be written.
        pasta.escrever(arquivo, bom);
        QCOMPARE(Erro(ler), QString());
        QVERIFY(Gravavel(arquivo));
        QCOMPARE(Erro(gravar), QString());
    }

    // A failed start-up marks the file that failed and the tables it did not reach; the
    // closing save writes only what loaded.
    void inicioQueFalhou_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QStringList>("naoLidos");
        QTest::newRow("ArqDiversos.Txt")
            << "ArqDiversos.Txt"
            << QStringList{"ArqDiversos.Txt", "Pessoal.Txt", "Servicos.Txt", "ArqQuantPes.Txt"};
        QTest::newRow("Pessoal.Txt")
            << "Pessoal.Txt" << QStringList{"Pessoal.Txt", "Servicos.Txt", "ArqQuantPes.Txt"};
        QTest::newRow("Servicos.Txt")
            << "Servicos.Txt" << QStringList{"Servicos.Txt", "ArqQuantPes.Txt"};
        QTest::newRow("ArqQuantPes.Txt") << "ArqQuantPes.Txt" << QStringList{"ArqQuantPes.Txt"};
    }
    void inicioQueFalhou() {
        QFETCH(QString, arquivo);
        QFETCH(QStringList, naoLidos);
        PastaDeDados pasta(PastaDeDados::demo());
        const QByteArray bom = pasta.ler(arquivo);
        QFile::remove(pasta.caminho(arquivo));
        QCOMPARE(
            Erro(CarregarDadosIniciais),
            QStringLiteral("Não foi possível ler o arquivo %1: o arquivo não existe").arg(arquivo));
        for (const char* nome : {"ArqDiversos.Txt", "Pessoal.Txt", "Servicos.Txt",
                                 "ArqQuantPes.Txt", "ArqDescricao.Txt", "ArqResSv1.Txt"})
            QCOMPARE(Gravavel(nome), !naoLidos.contains(QString::fromLatin1(nome)));
        // The message names the file that failed, the one to repair.
        for (const QString& nome : naoLidos)
            QCOMPARE(Erro([&] { ExigirGravavel({nome}); }), MensagemArquivoNaoLido(arquivo));
        const auto antes = Conteudo(pasta);
        GravarAoFechar();
        for (const QString& nome : naoLidos) QCOMPARE(pasta.ler(nome), antes.value(nome));
        // A start-up that goes through lifts every mark.
        pasta.escrever(arquivo, bom);
        QCOMPARE(Erro(CarregarDadosIniciais), QString());
        for (const QString& nome : naoLidos) QVERIFY(Gravavel(nome));
    }

    // The one routine that makes a service current refuses what the program cannot hold, and
    // then nothing changes: the current service, its counters, its sequence.
    void servicoAtual_data() {
        QTest::addColumn<int>("servico");
        QTest::addColumn<int>("linha"); // line of the record in Servicos.Txt (1..10), 0: none
        QTest::addColumn<QByteArray>("valor");
        QTest::addColumn<QString>("arquivo"); // a file to damage, with `dano`
        QTest::addColumn<QByteArray>("dano");
        QTest::addColumn<QString>("mensagem"); // part of the refusal; empty: accepted
        // Service 1: 2 turns a day; 4: sequenced with a 6-day pattern.
        QTest::newRow("turnos 2") << 1 << 0 << QByteArray() << "" << QByteArray() << "";
        QTest::newRow("sequenciado") << 4 << 0 << QByteArray() << "" << QByteArray() << "";
        QTest::newRow("Sem serviço") << 11 << 0 << QByteArray() << "" << QByteArray() << "";
        QTest::newRow("turnos 3") << 1 << 3 << QByteArray("3") << "" << QByteArray() << "";
        QTest::newRow("turnos 0") << 1 << 3 << QByteArray("0") << "" << QByteArray()
                                  << "Turnos = 0";
        QTest::newRow("turnos 4") << 1 << 3 << QByteArray("4") << "" << QByteArray()
                                  << "Turnos = 4";
        QTest::newRow("turnos 1000")
            << 1 << 3 << QByteArray("1000") << "" << QByteArray() << "Turnos = 1000";
        QTest::newRow("turnos negativo")
            << 1 << 3 << QByteArray("-2") << "" << QByteArray() << "Turnos = -2";
        QTest::newRow("turnos máximo")
            << 1 << 3 << QByteArray("2147483647") << "" << QByteArray() << "Turnos = 2147483647";
        QTest::newRow("sequenciado de 2 turnos")
            << 4 << 3 << QByteArray("2") << "" << QByteArray() << "Turnos = 2";
        QTest::newRow("padrão 0") << 4 << 10 << QByteArray("0") << "" << QByteArray()
                                  << "Padrao = \"0\"";
        QTest::newRow("padrão 20") << 4 << 10 << QByteArray("20") << "" << QByteArray() << "";
        QTest::newRow("padrão 21")
            << 4 << 10 << QByteArray("21") << "" << QByteArray() << "Padrao = \"21\"";
        QTest::newRow("padrão não número")
            << 4 << 10 << QByteArray("6 x 1") << "" << QByteArray() << "Padrao = \"6 x 1\"";
        QTest::newRow("contadores ausentes")
            << 1 << 0 << QByteArray() << "ArqResSv1.Txt" << QByteArray() << "ArqResSv1.Txt";
        QTest::newRow("contador com letra")
            << 1 << 0 << QByteArray() << "ArqResSv1.Txt" << QByteArray("11654x\r\n")
            << "Não foi possível ler o arquivo ArqResSv1.Txt, linha 1: '11654x' não é um número "
               "inteiro "
               "válido\nO arquivo ArqResSv1.Txt";
        QTest::newRow("próxima escala além das datas")
            << 1 << 0 << QByteArray() << "ArqResSv1.Txt" << QByteArray("2147483647\r\n")
            << "ArqResSv1.Txt";
        QTest::newRow("sequência ausente")
            << 4 << 0 << QByteArray() << "ArqResSeq4.Txt" << QByteArray() << "ArqResSeq4.Txt";
    }
    void servicoAtual() {
        QFETCH(int, servico);
        QFETCH(int, linha);
        QFETCH(QByteArray, valor);
        QFETCH(QString, arquivo);
        QFETCH(QByteArray, dano);
        QFETCH(QString, mensagem);
        PastaDeDados pasta(PastaDeDados::demo());
        if (linha) {
            QByteArrayList s = LinhasDoArquivo(pasta.ler("Servicos.Txt"));
            s[(servico - 1) * 10 + linha - 1] = valor;
            pasta.escrever("Servicos.Txt", ArquivoDeLinhas(s));
        }
        if (!arquivo.isEmpty() && dano.isEmpty()) QFile::remove(pasta.caminho(arquivo));
        if (!dano.isEmpty()) pasta.escrever(arquivo, dano);
        QCOMPARE(Erro(CarregarDadosIniciais), QString());
        // Service 3 current, with its counters and no sequence.
        QVERIFY(TornarServicoAtual(3).feito);
        const int ult = UltTurnoResSv;
        const auto contadores = VetResSv;
        MensagensGravadas gravadas;
        const Resultado r = TornarServicoAtual(servico);
        QVERIFY(gravadas.mensagens.isEmpty()); // the window shows the refusal
        QCOMPARE(r.feito, mensagem.isEmpty());
        if (r.feito) {
            QVERIFY(r.mensagem.isEmpty());
            QCOMPARE(ServAtual, servico);
            QCOMPARE(TurnosServAtual, VetServ[servico].Turnos);
            return;
        }
        QVERIFY(r.antes.isEmpty());
        QVERIFY2(r.mensagem.contains(mensagem), qPrintable(r.mensagem));
        QCOMPARE(ServAtual, 3);
        QCOMPARE(TurnosServAtual, 3);
        QCOMPARE(UltTurnoResSv, ult);
        for (int i = 1; i <= MaxPes; ++i) {
            const TipoResSv &a = VetResSv[i], &b = contadores[i];
            QCOMPARE(std::tie(a.Numero, a.Total, a.ProxTur, a.USvG, a.TurAnt, a.USv1),
                     std::tie(b.Numero, b.Total, b.ProxTur, b.USvG, b.TurAnt, b.USv1));
        }
        if (!arquivo.isEmpty()) QVERIFY(!Gravavel(arquivo));
    }

    // Held back until concluir(); nothing at all without it.
    void gravacaoConjunta() {
        PastaDeDados pasta(PastaDeDados::demo());
        LerPessoal();
        LerServicos();
        const auto antes = Conteudo(pasta);
        VetPes[1].Nome = QStringLiteral("Outro Nome");
        {
            GravacaoConjunta gravacao;
            GravarPessoal();
            GravarServicos();
            QCOMPARE(Conteudo(pasta), antes);
            LerPessoal(); // a load in between reads what the operation saved
            QCOMPARE(VetPes[1].Nome, QStringLiteral("Outro Nome"));
        }
        QCOMPARE(Conteudo(pasta), antes); // left without concluir(): nothing landed
        {
            GravacaoConjunta gravacao;
            GravarPessoal();
            {
                GravacaoConjunta interna; // joins the open one
                GravarServicos();
                interna.concluir();
            }
            QCOMPARE(Conteudo(pasta), antes);
            gravacao.concluir();
        }
        auto depois = Conteudo(pasta);
        QVERIFY(depois["Pessoal.Txt"].contains("Outro Nome"));
        depois["Pessoal.Txt"] = antes["Pessoal.Txt"];
        QCOMPARE(depois, antes); // no temporary file, no journal left
    }

    // Each step of a grouped save made to fail: before the journal is in place nothing lands
    // and the error is thrown; after it, a rename that fails once is made again, and one that
    // keeps failing leaves the save pending, told to the user, read by the loaders, refused to
    // the next save and finished once the file can be written (by a save or the next start).
    void falhaEmCadaPasso_data() {
        QTest::addColumn<bool>("persistente");
        QTest::addColumn<int>("erro");
        QTest::newRow("uma vez, disco cheio") << false << ENOSPC;
        QTest::newRow("persistente, disco cheio") << true << ENOSPC;
        QTest::newRow("persistente, arquivo preso") << true << EACCES;
    }
    void falhaEmCadaPasso() {
        QFETCH(bool, persistente);
        QFETCH(int, erro);
        const SemFalhaNoFim semFalha;
        const QString historico = HistoricoComQuebra();
        int passos = 0;
        QMap<QString, QByteArray> novos;
        {
            PastaDeDados pasta(PastaDeDados::demo());
            LerPessoal();
            LerServicos();
            FalharPassoDaGravacao(0, 0);
            GravarTres(historico);
            passos = PassosDaGravacao();
            novos = Conteudo(pasta);
        }
        QCOMPARE(passos, 12); // three files and the journal written and synced, four renames
        for (int passo = 1; passo <= passos; ++passo) {
            PastaDeDados pasta(PastaDeDados::demo());
            LerPessoal();
            LerServicos();
            const auto antes = Conteudo(pasta);
            const MensagensGravadas mensagens;
            FalharPassoDaGravacao(passo, erro, persistente ? 1000 : 1);
            const bool colocado = passo > 9; // the journal's rename is the ninth step
            const QString falha = Erro([&] { GravarTres(historico); });
            if (!colocado) {
                QVERIFY2(falha.startsWith(QStringLiteral("Não foi possível gravar o arquivo ")),
                         qPrintable(falha));
                // The file the user knows (the journal's own name), never a temporary one.
                QVERIFY2(!falha.contains(QStringLiteral(".gravando")), qPrintable(falha));
                QCOMPARE(Conteudo(pasta), antes);
                continue;
            }
            QCOMPARE(falha, QString());
            if (!persistente) {
                QCOMPARE(Conteudo(pasta), novos);
                QVERIFY(mensagens.mensagens.isEmpty());
                QVERIFY(!GravacaoPendente());
                continue;
            }
            QCOMPARE(mensagens.mensagens.size(), 1);
            QVERIFY(mensagens.mensagens[0].contains(QStringLiteral("será concluída")));
            QVERIFY(GravacaoPendente());
            QVERIFY(pasta.ler(ArqDiario).size() > 0);
            LerPessoal(); // the loaders read what landed
            QCOMPARE(VetPes[1].Nome, QStringLiteral("Outro Nome"));
            const auto pendente = Conteudo(pasta);
            const QString recusa = Erro([] { GravarServicos(); });
            QVERIFY2(recusa.contains(QStringLiteral("nada mais foi gravado")), qPrintable(recusa));
            QCOMPARE(Conteudo(pasta), pendente);
            // A start while the file is still held keeps the journal; the next one finishes it.
            ConcluirGravacaoPendente();
            QCOMPARE(Conteudo(pasta), pendente);
            FalharPassoDaGravacao(0, 0);
            ConcluirGravacaoPendente();
            QCOMPARE(Conteudo(pasta), novos);
            QVERIFY(!GravacaoPendente());
        }
    }

    // A pending save is finished by the next save, which then lands as well.
    void pendenteConcluidoPelaProximaGravacao() {
        const SemFalhaNoFim semFalha;
        PastaDeDados pasta(PastaDeDados::demo());
        LerPessoal();
        LerServicos();
        const MensagensGravadas mensagens;
        FalharPassoDaGravacao(10, ENOSPC, 1000);
        GravarTres(PastaDoHistorico + QStringLiteral("/a.csv"));
        QVERIFY(GravacaoPendente());
        FalharPassoDaGravacao(0, 0);
        VetServ[1].NomeServ = QStringLiteral("NOVO NOME");
        GravarServicos();
        QVERIFY(!GravacaoPendente());
        const auto depois = Conteudo(pasta);
        QVERIFY(!depois.contains(ArqDiario));
        QVERIFY(depois["Pessoal.Txt"].contains("Outro Nome"));
        QVERIFY(depois["Servicos.Txt"].contains("NOVO NOME"));
        QCOMPARE(depois[PastaDoHistorico + QStringLiteral("/a.csv")], QByteArray("historico"));
    }

    // A kill after the journal was in place: the start-up finishes the renames. A kill before
    // it: the old files stay and the temporary files go. A journal naming anything but the
    // program's files lands nothing. The optional files beside the data files are the
    // program's too.
    void inicioConcluiOuDescarta_data() {
        QTest::addColumn<QByteArray>("diario"); // empty: no journal
        QTest::addColumn<bool>("concluida");
        QTest::addColumn<bool>("opcionais"); // the journal names Feriados.Txt and Horarios.Txt
        QTest::newRow("com diário") << QByteArray("Velmora: gravacao conjunta\nArqResSv1.Txt\n"
                                                  "Pessoal.Txt\nfim\n")
                                    << true << false;
        QTest::newRow("sem diário") << QByteArray() << false << false;
        QTest::newRow("diário com os arquivos opcionais")
            << QByteArray("Velmora: gravacao conjunta 2\nArqResSv1.Txt\nFeriados.Txt\n"
                          "Horarios.Txt\nPessoal.Txt\nfim\n")
            << true << true;
        QTest::newRow("diário sem fim")
            << QByteArray("Velmora: gravacao conjunta\nArqResSv1.Txt\nPessoal.Txt\n") << false
            << false;
        QTest::newRow("diário com caminho")
            << QByteArray("Velmora: gravacao conjunta\nArqResSv1.Txt\n../Pessoal.Txt\nfim\n")
            << false << false;
        QTest::newRow("diário codificado")
            << QByteArray("Velmora: gravacao conjunta 2\nArqResSv1.Txt\nPessoal.Txt\nfim\n") << true
            << false;
        QTest::newRow("diário codificado com caminho")
            << QByteArray("Velmora: gravacao conjunta 2\nArqResSv1.Txt\n..%2FPessoal.Txt\nfim\n")
            << false << false;
    }
    void inicioConcluiOuDescarta() {
        QFETCH(QByteArray, diario);
        QFETCH(bool, concluida);
        QFETCH(bool, opcionais);
        PastaDeDados pasta(PastaDeDados::demo());
        const auto antes = Conteudo(pasta);
        pasta.escrever("ArqResSv1.Txt.gravando", "novo 1");
        pasta.escrever("Pessoal.Txt.gravando", "novo 2");
        pasta.escrever("Feriados.Txt.gravando", "novo 3");
        pasta.escrever("Horarios.Txt.gravando", "novo 4");
        pasta.escrever("Servicos.Txt.gravando", "nunca");
        if (!diario.isEmpty()) pasta.escrever("Velmora.Diario", diario);
        ConcluirGravacaoPendente();
        auto esperado = antes;
        if (concluida) {
            esperado["ArqResSv1.Txt"] = "novo 1";
            esperado["Pessoal.Txt"] = "novo 2";
        }
        if (opcionais) {
            esperado["Feriados.Txt"] = "novo 3";
            esperado["Horarios.Txt"] = "novo 4";
        }
        QCOMPARE(Conteudo(pasta), esperado);
    }
};

QTEST_GUILESS_MAIN(TstGuarda)
#include "tst_guarda.moc"
