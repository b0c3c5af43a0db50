// One writer per data folder, with real processes: a child process of this suite holds the
// folder's lock (as a running copy of the program does) and saves on command; the windows of
// this process are started on the same folder through the program's start-up look at it.
//
// The child: tst_trava --segurar PASTA, then one command a line on its standard input:
// "incluir N" puts member N in a free slot of the register and saves it; "fim" ends.

#include "apoio/DialogosTeste.h"
#include "apoio/PastaDeDados.h"
#include "app/AberturaDaPasta.h"
#include "app/Janelas.h"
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
            GravarPessoal();
            std::puts("gravado");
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
    bool comando(const QByteArray& linha) {
        m_processo.write(linha + '\n');
        return m_processo.waitForReadyRead(10000) &&
               m_processo.readLine().trimmed() == QByteArray("gravado");
    }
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
        QVERIFY(!PodeGravar({ArqPessoal}));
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
};

int main(int argc, char** argv) {
    if (argc > 2 && qstrcmp(argv[1], "--segurar") == 0) {
        QCoreApplication app(argc, argv);
        return Segurar(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    TstTrava teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_trava.moc"
