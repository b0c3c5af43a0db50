// Kills while saving: a child process includes and excludes a member of a shift service in a
// loop (the counters file and the register saved together, as the personnel window does) and
// is killed (SIGKILL) at random moments. After each kill, the next start-up's recovery leaves
// the two files agreeing (every member of the service has his counters record and no record
// is without its member) and no temporary file of the program in the folder.
//
// ./test.sh makes a few dozen kills; for a long run:
//     VELMORA_MORTES=1000 ./build/tests/tst_morte

#include "apoio/PastaDeDados.h"
#include "data/Arquivos.h"
#include "data/GravacaoConjunta.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <QtTest>
#include <cstdio>

namespace {

const QString kServico = QStringLiteral("1");

// One inclusion, then one exclusion, of member `numero` in service 1, each landing whole.
void Ciclo(int numero) {
    LerPessoal();
    LerArqResSv(1);
    ResSvParaGrade(SGResSv());
    int livre = 1;
    while (livre <= MaxPes && VetPes[livre].Numero != QLatin1String("0")) ++livre;
    {
        GravacaoConjunta gravacao;
        VetPes[livre].Numero = QString::number(numero);
        VetPes[livre].Nome = QStringLiteral("Integrante %1").arg(numero);
        VetPes[livre].Servico = kServico;
        IncluirResSv(numero);
        GravarArqResSv(1);
        GravarPessoal();
        gravacao.concluir();
    }
    LerPessoal();
    LerArqResSv(1);
    {
        GravacaoConjunta gravacao;
        ExcluirResSv(numero);
        VetPes[livre] = TipoPes{};
        VetPes[livre].Numero = QStringLiteral("0");
        GravarArqResSv(1);
        GravarPessoal();
        gravacao.concluir();
    }
}

int Filho() {
    std::puts("pronto");
    std::fflush(stdout);
    for (int k = 0;; ++k) Ciclo(900000 + k % 1000);
}

// The members of service 1 in the register and the numbers of its counters file agree.
QString Discordancia() {
    LerPessoal();
    LerArqResSv(1);
    QSet<QString> pessoal, contadores;
    for (int i = 1; i <= MaxPes; ++i) {
        if (VetPes[i].Numero != QLatin1String("0") && VetPes[i].Servico == kServico)
            pessoal.insert(VetPes[i].Numero);
        if (VetResSv[i].Numero != 0) contadores.insert(QString::number(VetResSv[i].Numero));
    }
    if (pessoal == contadores) return QString();
    return QStringLiteral("só no cadastro: %1; só nos contadores: %2")
        .arg(QStringList((pessoal - contadores).values()).join(u' '),
             QStringList((contadores - pessoal).values()).join(u' '));
}

} // namespace

class TstMorte : public QObject {
    Q_OBJECT
private slots:
    void mortesDuranteAGravacao() {
        PastaDeDados pasta(PastaDeDados::fixture(QStringLiteral("pessoal")));
        QCOMPARE(Discordancia(), QString());
        const int mortes = qEnvironmentVariableIsSet("VELMORA_MORTES")
                               ? qEnvironmentVariableIntValue("VELMORA_MORTES")
                               : 30;
        QRandomGenerator acaso(20261215);
        int discordantes = 0, temporarios = 0;
        for (int i = 0; i < mortes; ++i) {
            QProcess filho;
            filho.setWorkingDirectory(pasta.caminho());
            filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--filho")});
            QVERIFY(filho.waitForReadyRead(10000));
            QThread::usleep(acaso.bounded(1, 40000));
            filho.kill();
            QVERIFY(filho.waitForFinished(10000));
            ConcluirGravacaoPendente(); // the next start-up
            const QStringList sobras =
                QDir(pasta.caminho()).entryList({"*.gravando", ArqDiario}, QDir::Files);
            if (!sobras.isEmpty()) ++temporarios;
            const QString d = Discordancia();
            if (!d.isEmpty()) {
                ++discordantes;
                qWarning().noquote() << "morte" << i + 1 << d;
            }
        }
        qInfo().noquote() << mortes << "mortes," << discordantes << "com arquivos discordantes,"
                          << temporarios << "com arquivos temporários";
        QCOMPARE(discordantes, 0);
        QCOMPARE(temporarios, 0);
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--filho") == 0) return Filho();
    TstMorte teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_morte.moc"
