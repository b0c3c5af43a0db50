// Backup and restore offscreen, with VELMORA_UNIDADES naming temporary folders as the drives:
// the chooser and its labels, the refusals, a backup into a fresh folder and over an earlier
// one, a failed backup that leaves the earlier one, a drive that is not there, a restore that
// keeps the data of before and puts every file in place and ends the program, and the restores
// (damaged, mixed, incomplete backups, a "Não") that must leave the data folder as it was.

#include "apoio/DialogosTeste.h"
#include "apoio/PastaDeDados.h"
#include "apoio/SuiteDeJanelas.h"
#include "app/Janelas.h"
#include "app/UPrincipal.h"
#include "backup/UTransDados.h"
#include "data/Arquivos.h"
#include "data/CopiaDeSeguranca.h"
#include "data/GravacaoConjunta.h"
#include "data/UGlobal.h"
#include "widgets/Controles.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Two folders standing for two drives, named in VELMORA_UNIDADES for the life of the object.
struct Unidades {
    QTemporaryDir e, f;
    Unidades() {
        qputenv("VELMORA_UNIDADES", (e.path() + QDir::listSeparator() + f.path()).toLocal8Bit());
    }
    ~Unidades() { qunsetenv("VELMORA_UNIDADES"); }
    QString backup(const QTemporaryDir& d) const { return d.filePath("Velmora/Backup"); }
};

QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(não existe)");
}

QStringList Listados() {
    return ArquivosDaCopia();
}

const QString kRealizada = "Cópia realizada. Clicar em [ Sair ]";

// Opens the backup window, chooses drive `unidade` and clicks `botao` ("Salvar" or
// "Recuperar"); what the window's notice says then.
QString AvisoAoClicar(DialogosTeste& dialogos, int unidade, QPushButton* TFTransDados::*botao) {
    QString aviso;
    NaJanelaModal(dialogos, janelas().FTransDados, [&](TFTransDados& j) {
        j.DriveBk->escolher(unidade);
        (j.*botao)->click();
        aviso = j.LAviso->text();
    });
    return aviso;
}

// The folders of the data folder that keep the data of before a restore.
QStringList Guardados() {
    return QDir().entryList({"Antes da recuperação*"}, QDir::Dirs);
}

} // namespace

class TstTransDados : public SuiteNaDemo {
    Q_OBJECT
private slots:
    void listaDeArquivos() {
        const QStringList nomes = ArquivosDaCopia();
        QCOMPARE(nomes.size(), 27);
        QCOMPARE(nomes.mid(0, 6),
                 (QStringList{"Pessoal.Txt", "ArqDescricao.Txt", "ArqDiversos.Txt", "Servicos.Txt",
                              "ArqQuantPes.Txt", "ArqResSeq1.Txt"}));
        QCOMPARE(nomes[7], QStringLiteral("ArqResSeq7.Txt"));
        QCOMPARE(nomes[15], QStringLiteral("ArqResSeq11.Txt"));
        QCOMPARE(nomes[17], QStringLiteral("ArqResSv6.Txt"));
        QCOMPARE(nomes.last(), QStringLiteral("ArqResSv11.Txt"));
        // Every data file of the program, and the sequence file of slot 11.
        QStringList dados = ArquivosDeDados();
        dados << "ArqResSeq11.Txt";
        dados.sort();
        QStringList ordenados = nomes;
        ordenados.sort();
        QCOMPARE(ordenados, dados);
    }

    void escolhaDaUnidade() {
        auto& [pasta, dialogos] = ambiente();
        Unidades u;
        NaJanelaModal(dialogos, janelas().FTransDados, [&](TFTransDados& j) {
            QCOMPARE(j.windowTitle(), QStringLiteral("Formulário para transportar dados"));
            QCOMPARE(j.DriveBk->count(), 2);
            QCOMPARE(j.DriveBk->itemText(1), u.f.path());
            QVERIFY(!j.BSalvar->isVisibleTo(&j) && !j.BRecuperar->isVisibleTo(&j));
            // Before a drive is chosen.
            j.BSalvarClick();
            j.BRecuperarClick();
            j.DriveBk->escolher(1);
            const QString raiz = QDir::toNativeSeparators(u.f.path());
            QCOMPARE(j.Label2->text(), "Os dados serão copiados para o drive ==>    " + raiz);
            QCOMPARE(j.Label3->text(), "Os dados serão trazidos do drive <=====    " + raiz);
            QVERIFY(j.BSalvar->isVisibleTo(&j) && j.BRecuperar->isVisibleTo(&j));
            j.BSair->click();
        });
        QCOMPARE(dialogos.mensagens,
                 (QStringList{"      Primeiramente escolha o local da cópia Backup\n"
                              "      Depois clique novamente no botão [Salvar]",
                              "      Selecione o local onde está  a cópia Backup.\n"
                              " Depois clique  novamente no  botão  [Recuperar]"}));
        // Opened again, the choice is forgotten.
        NaJanelaModal(dialogos, janelas().FTransDados, [&](TFTransDados& j) {
            QVERIFY(!j.BSalvar->isVisibleTo(&j) && !j.BRecuperar->isVisibleTo(&j));
            QCOMPARE(j.Label2->text(), QString());
            QCOMPARE(j.DriveBk->currentIndex(), -1);
            QVERIFY(!j.DriveEscolhido);
        });
    }

    void semVariavelListaVolumesGravaveis() {
        qunsetenv("VELMORA_UNIDADES");
        const QList<Unidade> unidades = UnidadesDeCopia();
        for (const Unidade& u : unidades) {
            QVERIFY2(QFileInfo(u.raiz).isWritable(), qPrintable(u.raiz));
            QVERIFY2(u.texto.startsWith(NomeDaUnidade(u.raiz)), qPrintable(u.texto));
#ifdef Q_OS_WIN
            // A drive by its letter, with its label when it has one: "C:", "E:  [PENDRIVE]".
            static const QRegularExpression letra(QStringLiteral("^[A-Z]:(  \\[.+\\])?$"));
            QVERIFY2(letra.match(u.texto).hasMatch(), qPrintable(u.texto));
#endif
        }
#ifdef Q_OS_WIN
        QVERIFY(!unidades.isEmpty()); // the system's drive at least
#endif
    }

    // A second "Salvar" goes to the drive the labels name, over the earlier backup.
    void salvarEmPastaNovaEDepoisPorCima() {
        auto& [pasta, dialogos] = ambiente();
        Unidades u;
        QDir().mkpath(u.backup(u.f));
        QFile velho(QDir(u.backup(u.f)).filePath("Pessoal.Txt"));
        QVERIFY(velho.open(QIODevice::WriteOnly));
        velho.write("antigo");
        velho.close();
        NaJanelaModal(dialogos, janelas().FTransDados, [&](TFTransDados& j) {
            j.DriveBk->escolher(1);
            j.BSalvar->click();
            QCOMPARE(j.LAviso->text(), kRealizada);
            pasta.escrever("ArqDescricao.Txt", "mudou\r\n");
            j.BSalvar->click();
            QCOMPARE(j.DriveBk->currentIndex(), 1);
            QCOMPARE(j.LAviso->text(), kRealizada);
        });
        QVERIFY(dialogos.mensagens.isEmpty());
        QVERIFY(!QFileInfo::exists(u.backup(u.e)));
        const QDir backup(u.backup(u.f));
        for (const QString& nome : Listados()) {
            if (nome == "ArqResSeq11.Txt") continue;
            QCOMPARE(Ler(backup.filePath(nome)), pasta.ler(nome));
        }
        QVERIFY(!backup.exists("ArqResSeq11.Txt"));
        QVERIFY(!backup.exists("Manual.Txt"));
        QCOMPARE(backup.entryList(QDir::Files).size(), 26);
        QCOMPARE(QDir(u.f.filePath("Velmora")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"Backup"});
    }

#ifndef Q_OS_WIN
    // A history file whose name is not UTF-8 (a folder brought from another system) cannot be
    // copied: the backup says it left it out, and copies the rest.
    void historicoComNomeIlegivel() {
        auto& [pasta, dialogos] = ambiente();
        Unidades u;
        QVERIFY(QDir().mkpath(PastaDoHistorico));
        const int arquivo =
            ::open("Historico/S01 Portaria \xE7\xE3o.csv", O_CREAT | O_WRONLY, 0644);
        QVERIFY(arquivo >= 0);
        ::close(arquivo);
        pasta.escrever(PastaDoHistorico + "/S01 legivel.csv", "\xEF\xBB\xBF");
        QCOMPARE(AvisoAoClicar(dialogos, 0, &TFTransDados::BSalvar), kRealizada);
        QCOMPARE(dialogos.mensagens.size(), 1);
        QVERIFY2(dialogos.mensagens[0].startsWith("A cópia não levou estes arquivos do histórico, "
                                                  "cujo nome não está em UTF-8"),
                 qPrintable(dialogos.mensagens[0]));
        QVERIFY(dialogos.mensagens[0].contains("S01 Portaria "));
        QVERIFY(QFile::exists(QDir(u.backup(u.e)).filePath(PastaDoHistorico + "/S01 legivel.csv")));
    }
#endif

    // The list of what was not copied names only files the data folder should have, and goes
    // away with the choice of another drive.
    void naoCopiadosEOutraUnidade() {
        auto& [pasta, dialogos] = ambiente();
        Unidades u;
        QFile::remove(pasta.caminho("ArqResSv5.Txt"));
        NaJanelaModal(dialogos, janelas().FTransDados, [&](TFTransDados& j) {
            j.DriveBk->escolher(1);
            j.BSalvar->click();
            QCOMPARE(j.LAviso->text(), kRealizada + "\nNão copiados: ArqResSv5.Txt");
            j.DriveBk->escolher(0);
            QCOMPARE(j.LAviso->text(), QString());
        });
    }

    // What a backup killed half-way leaves is never taken for a backup: beside a complete
    // backup, Backup.nova is removed by the next backup; without one, Backup.antiga (the old
    // backup, moved aside just before the new one took its place) is put back.
    void sobrasDeUmBackupInterrompido() {
        auto& [pasta, dialogos] = ambiente();
        Unidades u;
        SalvarDados(u.e.path());
        const QString backup = u.backup(u.e);
        QVERIFY(QDir().rename(backup, backup + ".antiga"));
        QVERIFY(QDir().mkpath(backup + ".nova"));
        QFile meio(backup + ".nova/Pessoal.Txt");
        QVERIFY(meio.open(QIODevice::WriteOnly));
        meio.close();
        ArrumarPastaDeBackup(u.e.path());
        QCOMPARE(Ler(QDir(backup).filePath("Pessoal.Txt")), pasta.ler("Pessoal.Txt"));
        AvisoAoClicar(dialogos, 0, &TFTransDados::BSalvar);
        QVERIFY(dialogos.mensagens.isEmpty());
        QCOMPARE(QDir(u.e.filePath("Velmora")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"Backup"});
    }

    // A drive whose folder is not there (a stick's mount point with no stick) gets nothing:
    // the program creates only Velmora/Backup inside a folder that exists.
    void unidadeAusente() {
        auto& [pasta, dialogos] = ambiente();
        Unidades u;
        const QString ausente = u.f.filePath("pendrive");
        qputenv("VELMORA_UNIDADES", ausente.toLocal8Bit());
        QCOMPARE(AvisoAoClicar(dialogos, 0, &TFTransDados::BSalvar), QString());
        QCOMPARE(dialogos.mensagens, QStringList{"A unidade " + QDir::toNativeSeparators(ausente) +
                                                 " não está disponível"});
        QVERIFY(!QFileInfo::exists(ausente));
    }

    // A file that cannot be read stops the backup with its name; the earlier backup stays
    // whole, and nothing beside it is left.
    void salvarQueFalhaDizOArquivo() {
        auto& [pasta, dialogos] = ambiente();
        Unidades u;
        SalvarDados(u.e.path());
        const QMap<QString, QByteArray> anterior = pasta.arquivosDeDados();
        pasta.escrever("Pessoal.Txt", "mudou\r\n");
        // Servicos.Txt, the fourth file, cannot be read.
        QVERIFY(QFile::remove(pasta.caminho("Servicos.Txt")));
        QVERIFY(QDir().mkdir(pasta.caminho("Servicos.Txt")));
        QCOMPARE(AvisoAoClicar(dialogos, 0, &TFTransDados::BSalvar), QString());
        QCOMPARE(dialogos.mensagens.size(), 1);
        QVERIFY(dialogos.mensagens[0].startsWith("A cópia não foi concluída: "));
        QVERIFY(dialogos.mensagens[0].contains("Servicos.Txt"));
        const QDir backup(u.backup(u.e));
        for (const QString& nome : ArquivosDeDados())
            QCOMPARE(Ler(backup.filePath(nome)), anterior.value(nome));
        QCOMPARE(QDir(u.e.filePath("Velmora")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"Backup", "Backup.nova"}));
        QDir(pasta.caminho("Servicos.Txt")).removeRecursively();
    }

    // A complete restore: the files are the backup's, the program ends without its closing
    // save, and the next start reads the restored tables.
    void recuperar() {
        auto& [pasta, dialogos] = ambiente();
        Unidades u;
        QVERIFY(QDir().mkpath(u.backup(u.e)));
        for (const QString& nome : Listados())
            if (nome != "ArqResSeq11.Txt") {
                const QString copia = QDir(u.backup(u.e)).filePath(nome);
                QVERIFY(QFile::copy(nome, copia));
                // A backup made now (a copy on Windows keeps the time of the checkout's file,
                // which may be of another day).
                QFile arquivo(copia);
                QVERIFY(arquivo.open(QIODevice::ReadWrite) &&
                        arquivo.setFileTime(QDateTime::currentDateTime(),
                                            QFileDevice::FileModificationTime));
            }
        // The data folder now differs from the backup: clear-all, then one member by hand.
        LimparTodosArquivos();
        VetPes[1] = TipoPes{"777", "Depois do backup", "1", {}};
        const QMap<QString, QByteArray> atuais = pasta.arquivosDeDados();
        const QStringList antes = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        dialogos.respostas << true;
        QCOMPARE(AvisoAoClicar(dialogos, 0, &TFTransDados::BRecuperar), kRealizada);
        QCOMPARE(dialogos.perguntas.size(), 1);
        QVERIFY2(dialogos.perguntas[0].startsWith(
                     "Os dados atuais serão substituídos pela cópia de segurança da unidade " +
                     QDir::toNativeSeparators(u.e.path()) + ", com arquivos de " +
                     QDate::currentDate().toString("dd/MM/yyyy")),
                 qPrintable(dialogos.perguntas[0]));
        // The data of before, kept whole in the folder the message names.
        QCOMPARE(Guardados().size(), 1);
        const QDir guardados(Guardados().first());
        for (auto it = atuais.cbegin(); it != atuais.cend(); ++it)
            QCOMPARE(Ler(guardados.filePath(it.key())), it.value());
        QCOMPARE(dialogos.mensagens,
                 QStringList{"Os dados de antes da recuperação foram guardados em " +
                             QDir::toNativeSeparators(guardados.absolutePath()) +
                             "\nA aplicação será terminada para que o programa reconheça os\n"
                             "dados recuperados. Reinicie o programa em seguida"});
        QVERIFY(dialogos.encerrado);
        // Even if the main window closed now, it would write nothing over the restored files.
        janelas().FPrincipal->Mostrar();
        janelas().FPrincipal->Fechar();
        for (const QString& nome : Listados())
            if (nome != "ArqResSeq11.Txt")
                QCOMPARE(pasta.ler(nome), Ler(QDir(u.backup(u.e)).filePath(nome)));
        QStringList esperadas = antes,
                    vistas = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        esperadas << Guardados().first();
        esperadas.sort();
        vistas.sort();
        QCOMPARE(vistas, esperadas);
        janelas().destruir();
        janelas().criar();
        QCOMPARE(VetPes[1].Numero, QStringLiteral("101"));
        QCOMPARE(VetServ[4].NomeServ, QStringLiteral("MONITORAMENTO"));
    }

    // The history files made after the backup belong to the data it replaces: the restore
    // moves them into the folder of before, and keeps the backup's own.
    void recuperarRetiraOHistoricoPosterior() {
        auto& [pasta, dialogos] = ambiente();
        Unidades u;
        const QDir backup(u.backup(u.e));
        QVERIFY(backup.mkpath(PastaDoHistorico));
        for (const QString& nome : Listados())
            if (nome != "ArqResSeq11.Txt") QVERIFY(QFile::copy(nome, backup.filePath(nome)));
        const QString antigo = PastaDoHistorico + "/S01 PORTARIA 2026-12-01 a 2026-12-11 "
                                                  "confirmada 2026-12-01 10-00-00.csv";
        const QString depois = PastaDoHistorico + "/S01 PORTARIA 2026-12-12 a 2026-12-22 "
                                                  "confirmada 2026-12-12 10-00-00.csv";
        QVERIFY(QDir().mkpath(PastaDoHistorico));
        pasta.escrever(antigo, "\xEF\xBB\xBF"
                               "antigo");
        pasta.escrever(depois, "\xEF\xBB\xBF"
                               "depois");
        QVERIFY(QFile::copy(antigo, backup.filePath(antigo)));
        dialogos.respostas << true;
        QCOMPARE(AvisoAoClicar(dialogos, 0, &TFTransDados::BRecuperar), kRealizada);
        QVERIFY(QFile::exists(antigo));
        QVERIFY(!QFile::exists(depois));
        QCOMPARE(Guardados().size(), 1);
        const QDir guardados(Guardados().first());
        QCOMPARE(Ler(guardados.filePath(depois)), QByteArray("\xEF\xBB\xBF"
                                                             "depois"));
        QCOMPARE(Ler(guardados.filePath(antigo)), QByteArray("\xEF\xBB\xBF"
                                                             "antigo"));
        QCOMPARE(dialogos.mensagens.size(), 1); // where the data of before went, nothing else
    }

    // A restore that cannot be complete, or of a backup that is damaged, mixed or not whole,
    // changes nothing, and the program goes on; so does "Não" to its question.
    void recuperarRecusadoOuFalho_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QStringList>("trechos");
        QTest::addColumn<bool>("perguntou");
        const QString danificada = "A cópia de segurança em ";
        QTest::newRow("sem backup") << "vazio"
                                    << "Não há cópia de segurança em " << QStringList{} << false;
        QTest::newRow("incompleto")
            << "faltam" << danificada
            << QStringList{"Pessoal.Txt, ArqResSv5.Txt", "está incompleta", "Nada foi recuperado"}
            << false;
        QTest::newRow("pasta no lugar de um arquivo")
            << "pasta"
            << "A recuperação não foi feita: "
            << QStringList{"ArqResSv5.Txt não pôde ser lido (não é um arquivo comum).",
                           "não foram alterados"}
            << false;
        QTest::newRow("pipe no lugar de um arquivo")
            << "pipe"
            << "A recuperação não foi feita: "
            << QStringList{"ArqResSv3.Txt não pôde ser lido (não é um arquivo comum)."} << false;
        QTest::newRow("Pessoal.Txt vazio")
            << "pessoal vazio" << danificada
            << QStringList{"está danificada",
                           "ArqResSv1.Txt tem registros de quem não é do "
                           "serviço 1: 101, 103, 107",
                           "Nada foi recuperado"}
            << false;
        QTest::newRow("Servicos.Txt com lixo")
            << "lixo" << danificada
            << QStringList{"Não foi possível ler o arquivo Servicos.Txt, linha 3"} << false;
        // A backup written half over an older one: the register of before, the counters of
        // after.
        QTest::newRow("misturado")
            << "misturado" << danificada
            << QStringList{"ArqResSv1.Txt tem registros de quem não é do serviço 1: 777"} << false;
        // A history file of a name the program never gives (made elsewhere).
        QTest::newRow("histórico com quebra de linha no nome")
            << "quebra" << danificada
            << QStringList{"O arquivo do histórico \"a\nb.csv\" tem no nome um caractere de "
                           "controle",
                           "Nada foi recuperado"}
            << false;
        QTest::newRow("Não") << "nao"
                             << "" << QStringList{} << true;
        // The platform's text stands alone inside the window's own sentence.
        QTest::newRow("não gravável no meio")
            << "gravacao"
            << "A recuperação não foi feita: "
            << QStringList{"há uma pasta com esse nome. Os dados não foram alterados."} << true;
    }
    void recuperarRecusadoOuFalho() {
        QFETCH(QString, caso);
        QFETCH(QString, inicio);
        QFETCH(QStringList, trechos);
        QFETCH(bool, perguntou);
        auto& [pasta, dialogos] = ambiente();
        Unidades u;
        const QDir backup(u.backup(u.e));
        if (caso != "vazio") {
            QVERIFY(QDir().mkpath(backup.path()));
            for (const QString& nome : Listados())
                backup.exists(nome) || !QFile::exists(nome) ||
                    QFile::copy(nome, backup.filePath(nome));
            for (const QString& nome : Listados()) pasta.escrever(nome, "dados de agora\r\n");
            QFile::remove("ArqResSeq11.Txt");
        }
        auto escrever = [&](const QString& nome, const QByteArray& bytes) {
            QFile f(backup.filePath(nome));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        };
        if (caso == "faltam") {
            QFile::remove(backup.filePath("Pessoal.Txt"));
            QFile::remove(backup.filePath("ArqResSv5.Txt"));
        } else if (caso == "pasta") {
            QFile::remove(backup.filePath("ArqResSv5.Txt"));
            QVERIFY(backup.mkdir("ArqResSv5.Txt"));
        } else if (caso == "pipe") {
#ifdef Q_OS_WIN
            QSKIP("Windows has no named pipes in a folder of files");
#else
            QFile::remove(backup.filePath("ArqResSv3.Txt"));
            QCOMPARE(mkfifo(QFile::encodeName(backup.filePath("ArqResSv3.Txt")).constData(), 0600),
                     0);
#endif
        } else if (caso == "pessoal vazio") {
            escrever("Pessoal.Txt", QByteArray());
        } else if (caso == "lixo") {
            escrever("Servicos.Txt", QByteArray("\x01\xff lixo\r\n\r\n\r\n", 13).repeated(40));
        } else if (caso == "misturado") {
            // Member 777 included in service 1 after the register was copied.
            QByteArrayList linhas = Ler(backup.filePath("ArqResSv1.Txt")).split('\n');
            int livre = 1;
            while (linhas[1 + (livre - 1) * 11] != "0\r") ++livre;
            linhas[1 + (livre - 1) * 11] = "777\r";
            const QByteArray contadores = linhas.join('\n');
            escrever("ArqResSv1.Txt", contadores);
        } else if (caso == "quebra") {
#ifdef Q_OS_WIN
            QSKIP("Windows allows no line break in a file name");
#else
            QVERIFY(backup.mkpath(PastaDoHistorico));
            escrever(PastaDoHistorico + "/a\nb.csv", "\xEF\xBB\xBF");
#endif
        } else if (caso == "gravacao") {
            // A file late in the list cannot be written in the data folder.
            QVERIFY(QDir().mkdir(NomeTemporario("ArqResSv9.Txt")));
        }
        // The program starts again on the data folder as the case left it.
        janelas().destruir();
        janelas().criar();
        dialogos.mensagens.clear();
        if (perguntou) dialogos.respostas << (caso != "nao");
        QMap<QString, QByteArray> antes;
        for (const QString& n : Listados()) antes[n] = pasta.ler(n);
        const QStringList entradas = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(AvisoAoClicar(dialogos, 0, &TFTransDados::BRecuperar), QString());
        QCOMPARE(dialogos.perguntas.size(), perguntou ? 1 : 0);
        QCOMPARE(dialogos.mensagens.size(), inicio.isEmpty() ? 0 : 1);
        if (!inicio.isEmpty())
            QVERIFY2(dialogos.mensagens[0].startsWith(inicio), qPrintable(dialogos.mensagens[0]));
        for (const QString& trecho : trechos)
            QVERIFY2(dialogos.mensagens[0].contains(trecho), qPrintable(dialogos.mensagens[0]));
        QVERIFY(!dialogos.encerrado);
        for (const QString& n : Listados()) QCOMPARE(pasta.ler(n), antes[n]);
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entradas);
        if (caso == "gravacao") QDir().rmdir(NomeTemporario("ArqResSv9.Txt"));
    }

    void escManualEFundo() {
        auto& [pasta, dialogos] = ambiente();
        Unidades u;
        dialogos.aoAbrir("FManual", [](Janela& m) { m.Fechar(); });
        dialogos.aoAbrir("FManual", [](Janela& m) { m.Fechar(); });
        NaJanelaModal(dialogos, janelas().FTransDados, [&](TFTransDados& j) {
            j.Button1->click();
            QCOMPARE(CodManual, QStringLiteral("018"));
            CodManual.clear();
            QTest::mouseClick(&j, Qt::LeftButton, {}, QPoint(560, 120));
            QCOMPARE(CodManual, QStringLiteral("018"));
            QTest::keyClick(j.DriveBk, Qt::Key_Escape);
            QVERIFY(!j.aberta());
        });
        QCOMPARE(dialogos.janelasAbertas, (QStringList{"FTransDados", "FManual", "FManual"}));
    }
};

QTEST_MAIN(TstTransDados)
#include "tst_transdados.moc"
