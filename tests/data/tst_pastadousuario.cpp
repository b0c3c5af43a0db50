// The data folder of the installed program: the installation found from the program's folder,
// the folder chosen (one the office already has, else Velmora in the user's folder), created
// with the manual on the first start, a manual already there kept.

#include "data/PastaDoUsuario.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
void Escrever(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TstPastaDoUsuario : public QObject {
    Q_OBJECT
private slots:
    // Installed: bin/../share/velmora holds the manual. A build folder has none.
    void instalacao() {
        QTemporaryDir raiz;
        QDir(raiz.path()).mkpath("usr/bin");
        QDir(raiz.path()).mkpath("usr/share/velmora");
        const QString bin = raiz.filePath("usr/bin");
        QCOMPARE(PastaDaInstalacao(bin, "../share/velmora"), QString());
        Escrever(raiz.filePath("usr/share/velmora/Manual.Txt"), "manual\r\n");
        QCOMPARE(PastaDaInstalacao(bin, "../share/velmora"), raiz.filePath("usr/share/velmora"));
    }

    void primeiroInicio() {
        QTemporaryDir instalacao, casa;
        Escrever(instalacao.filePath("Manual.Txt"), "001 - TELA\r\n");
        const QString pasta = PastaDoUsuario(casa.path());
        QCOMPARE(pasta, casa.filePath("Velmora"));
        QVERIFY(PrepararPastaDoUsuario(pasta, instalacao.path()));
        QCOMPARE(Ler(pasta + "/Manual.Txt"), QByteArray("001 - TELA\r\n"));
        // A later start leaves the folder and a manual of the user's as they are.
        Escrever(pasta + "/Manual.Txt", "meu manual\r\n");
        Escrever(pasta + "/Pessoal.Txt", "0\r\n");
        QVERIFY(PrepararPastaDoUsuario(pasta, instalacao.path()));
        QCOMPARE(Ler(pasta + "/Manual.Txt"), QByteArray("meu manual\r\n"));
        QCOMPARE(Ler(pasta + "/Pessoal.Txt"), QByteArray("0\r\n"));
    }

    // Where the data is: a folder the office already has (C:\Velmora on Windows) wins over
    // the new one in the user's folder; a file of that name is no data folder.
    void escolhaDaPasta_data() {
        QTest::addColumn<QString>("existente");
        QTest::addColumn<bool>("usada");
        QTest::newRow("nenhuma") << QString() << false;
        QTest::newRow("pasta que existe") << "antiga" << true;
        QTest::newRow("pasta que não existe") << "nenhuma" << false;
        QTest::newRow("arquivo com o nome") << "arquivo" << false;
    }
    void escolhaDaPasta() {
        QFETCH(QString, existente);
        QFETCH(bool, usada);
        QTemporaryDir raiz;
        QDir(raiz.path()).mkpath("antiga");
        Escrever(raiz.filePath("arquivo"), "x");
        const QString caminho = existente.isEmpty() ? QString() : raiz.filePath(existente);
        QCOMPARE(PastaDoUsuario(raiz.filePath("casa"), caminho),
                 usada ? caminho : raiz.filePath("casa/Velmora"));
    }

    // A home where the folder cannot be made (a file is in the way).
    void pastaImpossivel() {
        QTemporaryDir instalacao, casa;
        Escrever(casa.filePath("Velmora"), "um arquivo");
        QVERIFY(!PrepararPastaDoUsuario(PastaDoUsuario(casa.path()), instalacao.path()));
    }
};

QTEST_GUILESS_MAIN(TstPastaDoUsuario)
#include "tst_pastadousuario.moc"
