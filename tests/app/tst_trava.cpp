// One writer per data folder, with real processes: a child process of this suite holds the
// folder's lock (as a running copy of the program does) and saves on command; the windows of
// this process are started on the same folder through the program's start-up look at it.
//
// The child: tst_trava --segurar PASTA, then one command a line on its standard input:
// "incluir N" puts member N in a free slot of the register and saves it (answering "gravado",
// or "recusado" when the save is refused); "fim" ends. tst_trava --programa PASTA runs the
// program itself on PASTA, as main() does.

#include "apoio/DialogosTeste.h"
#include "apoio/ErroDaAcao.h"
#include "apoio/PastaDeDados.h"
#include "app/AberturaDaPasta.h"
#include "app/Janelas.h"
#include "app/Programa.h"
#include "app/UPrincipal.h"
#include "data/ArquivoTexto.h"
#include "data/Arquivos.h"
#include "data/Erros.h"
#include "data/GravacaoConjunta.h"
#include "data/TravaDaPasta.h"
#include "data/UGlobal.h"
#include "widgets/Controles.h"

#include <QApplication>
#include <QProcess>
#include <QSysInfo>
#include <QTextStream>
#include <QtTest>
#include <cstdio>
#ifndef Q_OS_WIN
#include <csignal>
#endif
#include <optional>

namespace {

// The computer's name as the lock records it: on Windows the name the system gives
// (COMPUTERNAME, in capitals), elsewhere the host name.
QString NomeDoComputador() {
#ifdef Q_OS_WIN
    return qEnvironmentVariable("COMPUTERNAME");
#else
    return QSysInfo::machineHostName();
#endif
}

QByteArray LinhasDaTrava(const QStringList& linhas) {
    return linhas.join(u'\n').toUtf8() + '\n';
}

// "outro N": the lock as a copy on the computer OUTRO-PC leaves it, its last refresh N minutes
// ago (in it and as the file's time); "outro N agora": the same with the file written just now
// (a holder whose clock runs behind); anything else: those very bytes.
void EscreverTrava(const PastaDeDados& pasta, const QByteArray& trava) {
    if (!trava.startsWith("outro ")) {
        pasta.escrever(ArqTrava, trava);
        return;
    }
    const QList<QByteArray> partes = trava.split(' ');
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    QVERIFY(TravaDaPasta::GravarDeOutroComputador(pasta.caminho(), QStringLiteral("OUTRO-PC"),
                                                  agora.addSecs(-7200),
                                                  agora.addSecs(-60 * partes[1].toInt())));
    if (partes.value(2) == "agora") {
        QFile arquivo(pasta.caminho(ArqTrava));
        QVERIFY(arquivo.open(QIODevice::ReadWrite));
        QVERIFY(arquivo.setFileTime(agora, QFileDevice::FileModificationTime));
    }
}

// The process id the lock file names.
qint64 PidDaTrava(const PastaDeDados& pasta) {
    return pasta.ler(ArqTrava).split('\n').value(0).toLongLong();
}

int Segurar(const QString& pasta) {
    const TravaDaPasta trava(pasta);
    QDir::setCurrent(pasta);
    std::puts(trava.situacao() == TravaDaPasta::Situacao::Travada ? "travada" : "recusada");
    std::fflush(stdout);
    QTextStream entrada(stdin);
    for (QString comando = entrada.readLine(); !comando.isNull(); comando = entrada.readLine()) {
        if (comando.startsWith(QLatin1String("incluir "))) {
            LerPessoal();
            int livre = 1;
            while (VetPes[livre].Numero != QLatin1String("0")) ++livre;
            VetPes[livre].Numero = comando.mid(8);
            VetPes[livre].Nome = QStringLiteral("Incluido pela outra copia");
            VetPes[livre].Servico = QStringLiteral("11");
            try {
                GravarPessoal();
                std::puts("gravado");
            } catch (const ErroVelmora& erro) {
                std::puts("recusado");
            }
            std::fflush(stdout);
        } else if (comando == QLatin1String("fim")) {
            break;
        }
    }
    return 0;
}

// A running copy of the program on a folder, in a process of its own.
class OutraCopia {
public:
    explicit OutraCopia(const QString& pasta) {
        m_processo.start(QCoreApplication::applicationFilePath(), {"--segurar", pasta});
        m_iniciou = m_processo.waitForReadyRead(10000);
        m_primeira = QString::fromUtf8(m_processo.readLine()).trimmed();
    }
    ~OutraCopia() {
        m_processo.kill();
        m_processo.waitForFinished(10000);
    }
    bool travou() const { return m_iniciou && m_primeira == QLatin1String("travada"); }
    // The child's answer to a command ("gravado", "recusado").
    QByteArray responder(const QByteArray& linha) {
        m_processo.write(linha + '\n');
        return m_processo.waitForReadyRead(10000) ? m_processo.readLine().trimmed() : QByteArray();
    }
    bool comando(const QByteArray& linha) { return responder(linha) == "gravado"; }
    void encerrar() {
        m_processo.write("fim\n");
        m_processo.waitForFinished(10000);
    }
    void matar() {
        m_processo.kill();
        m_processo.waitForFinished(10000);
    }

private:
    QProcess m_processo;
    bool m_iniciou = false;
    QString m_primeira;
};

} // namespace

class TstTrava : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        janelas().destruir();
        DefinirSomenteConsulta(QString());
    }

    // The second copy, whatever it does and whenever it closes, writes nothing over the first
    // one's saves; it says who holds the data and since when, and every window says so.
    void segundaCopiaSoConsulta() {
        PastaDeDados pasta(PastaDeDados::fixture(QStringLiteral("pessoal")));
        OutraCopia primeira(pasta.caminho());
        QVERIFY(primeira.travou());
        DialogosTeste dialogos;
        const TravaDaPasta trava(pasta.caminho());
        QCOMPARE(trava.situacao(), TravaDaPasta::Situacao::EmUsoNoutraCopia);
        dialogos.respostas << true;
        QVERIFY(AbrirPastaDeDados(trava));
        QCOMPARE(dialogos.perguntas.size(), 1);
        const QString pergunta = dialogos.perguntas.first();
        QVERIFY2(pergunta.contains(NomeDoComputador()) &&
                     pergunta.contains(QDate::currentDate().toString("dd/MM/yyyy")) &&
                     pergunta.contains(QStringLiteral("somente para consulta")),
                 qPrintable(pergunta));
        QVERIFY(SomenteConsulta());
        janelas().criar();
        for (Janela* janela : janelas().todas())
            QVERIFY2(janela->windowTitle().endsWith(QStringLiteral(" - somente consulta")),
                     qPrintable(janela->windowTitle()));

        // The first copy includes a member after the second one has read the register.
        QVERIFY(primeira.comando("incluir 777"));
        const QMap<QString, QByteArray> daPrimeira = pasta.arquivosDeDados();
        QVERIFY(daPrimeira.value(ArqPessoal).contains("Incluido pela outra copia"));

        // A clear-all is refused before its question, with the reason.
        auto* principal = janelas().FPrincipal;
        principal->PgCtrl->setCurrentWidget(principal->TSManutencao);
        principal->RGOpcoes->clicarItem(7);
        QCOMPARE(dialogos.perguntas.size(), 1);
        QCOMPARE(dialogos.mensagens, QStringList{MotivoSomenteConsulta()});
        QVERIFY(MotivoSomenteConsulta().contains(NomeDoComputador()));
        // Every saver refuses, whoever calls it.
        QVERIFY(!PodeGravar({ArqPessoal}).feito);
        QVERIFY_THROWS_EXCEPTION(ErroVelmora, GravarPessoal());
        QVERIFY_THROWS_EXCEPTION(ErroVelmora, GravarArquivoBruto(pasta.caminho("x.Txt"), "x"));
        // The close writes nothing: the first copy's member stays.
        principal->Fechar();
        QCOMPARE(pasta.arquivosDeDados(), daPrimeira);
        QVERIFY(!QFile::exists(pasta.caminho("x.Txt")));
    }

    void naoEncerraOPrograma() {
        PastaDeDados pasta(PastaDeDados::fixture(QStringLiteral("pessoal")));
        OutraCopia primeira(pasta.caminho());
        QVERIFY(primeira.travou());
        DialogosTeste dialogos;
        dialogos.respostas << false;
        QVERIFY(!AbrirPastaDeDados(TravaDaPasta(pasta.caminho())));
        QVERIFY(!SomenteConsulta());
    }

    // A copy that ended leaves the folder free; one that died on this computer leaves a lock
    // that the next start takes over. The writer's start-up finishes the journal; a copy that
    // only consults leaves the writer's temporary files alone.
    void travaLivreDepoisDaOutraCopia_data() {
        QTest::addColumn<bool>("morta");
        QTest::newRow("encerrada") << false;
        QTest::newRow("morta") << true;
    }
    void travaLivreDepoisDaOutraCopia() {
        QFETCH(bool, morta);
        PastaDeDados pasta(PastaDeDados::fixture(QStringLiteral("pessoal")));
        OutraCopia outra(pasta.caminho());
        QVERIFY(outra.travou());
        morta ? outra.matar() : outra.encerrar();
        QCOMPARE(QFile::exists(pasta.caminho(ArqTrava)), morta);
        DialogosTeste dialogos;
        const TravaDaPasta trava(pasta.caminho());
        QCOMPARE(trava.situacao(), TravaDaPasta::Situacao::Travada);
        QVERIFY(AbrirPastaDeDados(trava));
        QVERIFY(dialogos.perguntas.isEmpty() && !SomenteConsulta());
    }

    void temporariosDoGravadorFicam() {
        PastaDeDados pasta(PastaDeDados::fixture(QStringLiteral("pessoal")));
        OutraCopia primeira(pasta.caminho());
        QVERIFY(primeira.travou());
        pasta.escrever(NomeTemporario(ArqPessoal), "em gravação");
        DialogosTeste dialogos;
        dialogos.respostas << true;
        QVERIFY(AbrirPastaDeDados(TravaDaPasta(pasta.caminho())));
        janelas().criar();
        QCOMPARE(pasta.ler(NomeTemporario(ArqPessoal)), QByteArray("em gravação"));
        janelas().destruir();
        primeira.encerrar();
        DefinirSomenteConsulta(QString());
        janelas().criar(); // the writer now
        QVERIFY(!QFile::exists(pasta.caminho(NomeTemporario(ArqPessoal))));
    }

    // A folder the program cannot write to opens for consultation, naming the folder.
    void pastaSemPermissao() {
#ifdef Q_OS_WIN
        QSKIP("The read-only mark of a folder does not keep Windows from creating files in it: a "
              "folder closed to writing is made with its access rights, which this test does "
              "not set.");
#endif
        PastaDeDados pasta(PastaDeDados::fixture(QStringLiteral("pessoal")));
        QFile::setPermissions(pasta.caminho(), QFile::ReadOwner | QFile::ExeOwner);
        if (QFileInfo(pasta.caminho()).isWritable()) {
            QFile::setPermissions(pasta.caminho(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("the superuser writes in any folder");
        }
        DialogosTeste dialogos;
        dialogos.respostas << true;
        const TravaDaPasta trava(pasta.caminho());
        QCOMPARE(trava.situacao(), TravaDaPasta::Situacao::SemPermissao);
        QVERIFY(AbrirPastaDeDados(trava));
        QVERIFY(dialogos.perguntas.value(0).contains(QDir::toNativeSeparators(pasta.caminho())));
        QVERIFY(MotivoSomenteConsulta().contains(QDir::toNativeSeparators(pasta.caminho())));
        QFile::setPermissions(pasta.caminho(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A lock the next start takes over without a question, and one it leaves to its holder.
    void travaDeixada_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<bool>("tomada");
        QTest::addColumn<QString>("abandonadaPor");
        const QString aqui = NomeDoComputador();
        const QString pid = QString::number(QCoreApplication::applicationPid());
        QTest::newRow("vazia") << QByteArray() << true << QString();
        QTest::newRow("danificada") << QByteArray("\xff\xfe\x00lixo", 7) << true << QString();
        QTest::newRow("pid 0") << LinhasDaTrava({"0", "velmora", aqui}) << true << QString();
        // Windows hands a new process the id of the one that died holding the lock.
        QTest::newRow("este mesmo processo")
            << LinhasDaTrava({pid, "tst_trava", aqui, "ficha-antiga"}) << true << QString();
        QTest::newRow("outro computador, renovada agora")
            << QByteArray("outro 0") << false << QString();
        QTest::newRow("outro computador, renovada há 9 minutos")
            << QByteArray("outro 9") << false << QString();
        QTest::newRow("outro computador, sem renovar há 11 minutos")
            << QByteArray("outro 11") << true << QStringLiteral("OUTRO-PC");
        QTest::newRow("outro computador, relógio atrasado, arquivo recém-gravado")
            << QByteArray("outro 11 agora") << false << QString();
        // A copy of before the refreshing never refreshes its lock: taken as held.
        QTest::newRow("outro computador, trava que não se renova")
            << LinhasDaTrava({"4242", "Velmora", "OUTRO-PC", "{8f0c}"}) << false << QString();
    }
    void travaDeixada() {
        QFETCH(QByteArray, conteudo);
        QFETCH(bool, tomada);
        QFETCH(QString, abandonadaPor);
        PastaDeDados pasta(PastaDeDados::fixture(QStringLiteral("pessoal")));
        EscreverTrava(pasta, conteudo);
        conteudo = pasta.ler(ArqTrava);
        DialogosTeste dialogos;
        dialogos.respostas << true;
        {
            const TravaDaPasta trava(pasta.caminho());
            QCOMPARE(trava.situacao() == TravaDaPasta::Situacao::Travada, tomada);
            QCOMPARE(trava.computadorAbandonado(), abandonadaPor);
            QVERIFY(AbrirPastaDeDados(trava));
            QCOMPARE(SomenteConsulta(), !tomada);
            if (tomada) {
                QCOMPARE(PidDaTrava(pasta), QCoreApplication::applicationPid());
                QCOMPARE(dialogos.perguntas.size(), 0);
                // The one taken from another computer is told, naming it.
                QCOMPARE(dialogos.mensagens.size(), abandonadaPor.isEmpty() ? 0 : 1);
                if (!abandonadaPor.isEmpty())
                    QVERIFY2(dialogos.mensagens[0].contains(QStringLiteral("computador OUTRO-PC")),
                             qPrintable(dialogos.mensagens[0]));
            } else {
                QCOMPARE(pasta.ler(ArqTrava), conteudo);
                QVERIFY(dialogos.perguntas.value(0).contains(QStringLiteral("OUTRO-PC")));
            }
        }
        // Released at the end; another copy's lock stays.
        QCOMPARE(QFile::exists(pasta.caminho(ArqTrava)), !tomada);
    }

    // What is not a regular file is never opened (a named pipe would hang the start) nor
    // removed; the question says what to do.
    void travaQueNaoEArquivo_data() {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("pasta") << "pasta";
#ifndef Q_OS_WIN
        QTest::newRow("atalho quebrado") << "atalho";
        QTest::newRow("fila nomeada") << "fila";
#endif
    }
    void travaQueNaoEArquivo() {
        QFETCH(QString, tipo);
        PastaDeDados pasta(PastaDeDados::fixture(QStringLiteral("pessoal")));
        const QString caminho = pasta.caminho(ArqTrava);
        if (tipo == QLatin1String("pasta"))
            QVERIFY(QDir().mkdir(caminho));
        else if (tipo == QLatin1String("atalho"))
            QVERIFY(QFile::link(pasta.caminho(QStringLiteral("nada")), caminho));
        else
            QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {caminho}), 0);
        DialogosTeste dialogos;
        dialogos.respostas << false;
        {
            const TravaDaPasta trava(pasta.caminho());
            QCOMPARE(trava.situacao(), TravaDaPasta::Situacao::TravaInvalida);
            QVERIFY(!AbrirPastaDeDados(trava));
        }
        QVERIFY2(dialogos.perguntas.value(0).contains(
                     QStringLiteral("apague ou renomeie Velmora.Trava")),
                 qPrintable(dialogos.perguntas.value(0)));
        QVERIFY(QFileInfo(caminho).isSymLink() || QFileInfo::exists(caminho));
    }

    // Before every save the lock must still be this copy's: one deleted is taken again, one
    // another copy took meanwhile refuses the save and nothing is written.
    void gravacaoConfereATrava_data() {
        QTest::addColumn<QByteArray>("troca");
        QTest::addColumn<bool>("grava");
        QTest::newRow("apagada") << QByteArray() << true;
        QTest::newRow("de outra cópia") << QByteArray("outro 0") << false;
        QTest::newRow("de outra cópia que parou de renovar") << QByteArray("outro 30") << true;
    }
    void gravacaoConfereATrava() {
        QFETCH(QByteArray, troca);
        QFETCH(bool, grava);
        PastaDeDados pasta(PastaDeDados::fixture(QStringLiteral("pessoal")));
        const TravaDaPasta trava(pasta.caminho());
        QCOMPARE(trava.situacao(), TravaDaPasta::Situacao::Travada);
        LerPessoal();
        VetPes[1].Nome = QStringLiteral("NOME MUDADO");
        const QByteArray antes = pasta.ler(ArqPessoal);
        QFile::remove(pasta.caminho(ArqTrava));
        if (!troca.isEmpty()) {
            EscreverTrava(pasta, troca);
            troca = pasta.ler(ArqTrava);
        }
        if (grava) {
            GravarPessoal();
            QVERIFY(pasta.ler(ArqPessoal).contains("NOME MUDADO"));
            QCOMPARE(PidDaTrava(pasta), QCoreApplication::applicationPid());
        } else {
            const QString erro = Erro([] { GravarPessoal(); });
            QVERIFY2(erro.startsWith(QStringLiteral("Nada foi gravado: outra cópia do programa")) &&
                         erro.contains(QStringLiteral("computador OUTRO-PC")),
                     qPrintable(erro));
            QCOMPARE(pasta.ler(ArqPessoal), antes);
            QCOMPARE(pasta.ler(ArqTrava), troca);
        }
    }

    // The lock deleted while a copy runs: a second copy starts as the writer, and the first
    // one's saves are refused from then on, so it never writes over the second one.
    void travaApagadaComACopiaAberta() {
        PastaDeDados pasta(PastaDeDados::fixture(QStringLiteral("pessoal")));
        OutraCopia primeira(pasta.caminho());
        QVERIFY(primeira.travou());
#ifdef Q_OS_WIN
        // Windows lets no one delete the lock a running copy holds open.
        QVERIFY(!QFile::remove(pasta.caminho(ArqTrava)));
        primeira.encerrar();
#else
        QVERIFY(QFile::remove(pasta.caminho(ArqTrava)));
        DialogosTeste dialogos;
        const TravaDaPasta trava(pasta.caminho());
        QCOMPARE(trava.situacao(), TravaDaPasta::Situacao::Travada);
        QCOMPARE(primeira.responder("incluir 123"), QByteArray("recusado"));
        QVERIFY(!pasta.ler(ArqPessoal).contains("Incluido pela outra copia"));
#endif
    }

    // The holder writes the time of its lock again; another copy's lock it leaves alone.
    void renovacao() {
        PastaDeDados pasta(PastaDeDados::fixture(QStringLiteral("pessoal")));
        TravaDaPasta trava(pasta.caminho());
        QCOMPARE(trava.situacao(), TravaDaPasta::Situacao::Travada);
        QList<QByteArray> linhas = pasta.ler(ArqTrava).split('\n');
        QCOMPARE(linhas.size(), 7);
        const QByteArray ficha = linhas[3];
        QFile arquivo(pasta.caminho(ArqTrava));
        QVERIFY(arquivo.open(QIODevice::ReadWrite));
        linhas[5] = "2020-01-01T00:00:00Z";
        arquivo.write(linhas.join('\n'));
        arquivo.close();
        trava.renovar();
        linhas = pasta.ler(ArqTrava).split('\n');
        QCOMPARE(linhas[3], ficha);
        const QDateTime renovada =
            QDateTime::fromString(QString::fromLatin1(linhas[5]), Qt::ISODate);
        QVERIFY2(renovada.secsTo(QDateTime::currentDateTimeUtc()) < 60, linhas[5].constData());

        EscreverTrava(pasta, "outro 0");
        const QByteArray deOutra = pasta.ler(ArqTrava);
        trava.renovar();
        QCOMPARE(pasta.ler(ArqTrava), deOutra);
    }

    // A data folder inside a folder a sync client mirrors is told once, at the start.
    void pastaSincronizada_data() {
        QTest::addColumn<QString>("subpasta");
        QTest::addColumn<QString>("cliente");
        QTest::newRow("OneDrive da empresa") << "OneDrive - Empresa/Escalas"
                                             << "OneDrive";
        QTest::newRow("Dropbox") << "dropbox/Velmora"
                                 << "Dropbox";
        QTest::newRow("Google Drive") << "Meu Drive"
                                      << "Google Drive";
        QTest::newRow("pasta comum") << "Escalas/OneDrivers"
                                     << "";
    }
    void pastaSincronizada() {
        QFETCH(QString, subpasta);
        QFETCH(QString, cliente);
        PastaDeDados pasta(PastaDeDados::fixture(QStringLiteral("pessoal")));
        QVERIFY(QDir().mkpath(pasta.caminho(subpasta)));
        DialogosTeste dialogos;
        const TravaDaPasta trava(pasta.caminho(subpasta));
        QVERIFY(AbrirPastaDeDados(trava));
        QCOMPARE(dialogos.mensagens.size(), cliente.isEmpty() ? 0 : 1);
        if (!cliente.isEmpty())
            QVERIFY2(dialogos.mensagens[0].contains(QStringLiteral("o %1 sincroniza").arg(cliente)),
                     qPrintable(dialogos.mensagens[0]));
    }

    // The end of the session (SIGTERM, SIGHUP, as a logout or systemctl sends them): the closing
    // save, then the lock released.
    void fimDaSessao_data() {
        QTest::addColumn<int>("sinal");
#ifndef Q_OS_WIN
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
#endif
    }
    void fimDaSessao() {
#ifdef Q_OS_WIN
        QSKIP("Windows ends a session by its own messages: the Windows build's test under wine "
              "(tools/windows/testar.sh) shuts the session down with the program open.");
#else
        QFETCH(int, sinal);
        PastaDeDados pasta(PastaDeDados::fixture(QStringLiteral("pessoal")));
        // Pessoal.Txt as a text editor saves it, in UTF-8: the closing save writes it back in
        // Windows-1252, so the file tells whether the save ran.
        const QByteArray original = pasta.ler(ArqPessoal);
        pasta.escrever(ArqPessoal, "\xEF\xBB\xBF" + Texto1252::decodificar(original).toUtf8());
        QProcess programa;
        programa.start(QCoreApplication::applicationFilePath(), {"--programa", pasta.caminho()});
        QVERIFY(programa.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pasta.caminho(ArqTrava)), 10000);
        QTest::qWait(300); // the main window shown: the tables read
        ::kill(pid_t(programa.processId()), sinal);
        QVERIFY(programa.waitForFinished(10000));
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa.exitCode(), 0);
        QVERIFY(!QFile::exists(pasta.caminho(ArqTrava)));
        QCOMPARE(pasta.ler(ArqPessoal), original);
#endif
    }
};

int main(int argc, char** argv) {
    if (argc > 2 && qstrcmp(argv[1], "--programa") == 0) {
        int argcPrograma = 2;
        char* argvPrograma[] = {argv[0], argv[2], nullptr};
        QApplication app(argcPrograma, argvPrograma);
        return ExecutarPrograma(app, QString());
    }
    if (argc > 2 && qstrcmp(argv[1], "--segurar") == 0) {
        QCoreApplication app(argc, argv);
        return Segurar(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    TstTrava teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_trava.moc"
