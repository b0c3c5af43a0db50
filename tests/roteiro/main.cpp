// velmora-roteiro ROTEIRO [PASTA]: runs an acceptance script against the program's windows,
// offscreen. Exit code 0 when every line held, 1 at the first line that did not, 2 when the
// command line is wrong. tests/roteiros/README.md tells how to write a script.
//
// velmora-roteiro --segurar PASTA: another copy of the program on PASTA for a script's
// outra-copia line: takes the folder's lock as a start does, prints "travada" (or "recusada"),
// and holds it until "fim" comes on its standard input.
//
// velmora-roteiro --aleatorio SEMENTE [ACOES [FIXTURE]]: the random user writes the script as
// it runs (ACOES actions, 500 when not given, then sair) and the same checks apply; the lines
// run are kept in usuario-aleatorio-SEMENTE.txt when the run fails (always with
// VELMORA_ROTEIRO_MANTER set), a script that runs the same.

#include "Executor.h"
#include "Leitura.h"
#include "UsuarioAleatorio.h"
#include "app/Janelas.h"
#include "data/TravaDaPasta.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

namespace {

void Escrever(const QString& texto) {
    const QByteArray bytes = texto.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// The offscreen platform reports, on every window shown, what it cannot do on a screen; those
// notices would bury the script's own output. Every other warning goes through.
void FiltrarAvisos(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (texto.startsWith(QLatin1String("This plugin does not support")) ||
        texto.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    const QByteArray linha = qFormatLogMessage(tipo, contexto, texto).toLocal8Bit() + '\n';
    std::fwrite(linha.constData(), 1, size_t(linha.size()), stderr);
}

Configuracao ConfiguracaoBasica() {
    Configuracao config;
    config.inicial = QDir::currentPath();
    config.fixtures = QStringLiteral(VELMORA_FIXTURES);
    config.demo = QStringLiteral(VELMORA_DEMO);
    config.manterPasta = !qEnvironmentVariableIsEmpty("VELMORA_ROTEIRO_MANTER");
    return config;
}

// SEMENTE [ACOES [FIXTURE]]: one session of the random user.
int UsuarioAleatorioEmAcao(const QStringList& argumentos) {
    bool semente_ok = false, acoes_ok = true;
    const quint64 semente = argumentos.value(0).toULongLong(&semente_ok);
    const int acoes = argumentos.size() > 1 ? argumentos[1].toInt(&acoes_ok) : 500;
    if (!semente_ok || !acoes_ok || acoes < 0 || argumentos.size() > 3) {
        Escrever(QStringLiteral("uso: velmora-roteiro --aleatorio SEMENTE [ACOES [FIXTURE]]"));
        return 2;
    }
    UsuarioAleatorio usuario(semente, acoes);
    Configuracao config = ConfiguracaoBasica();
    config.roteiro = QStringLiteral("usuario-aleatorio-%1.txt").arg(semente);
    int resultado;
    {
        Executor executor(config, usuario.inicio(argumentos.value(2)));
        executor.usuario = &usuario;
        executor.gravacao = QDir(config.inicial).filePath(config.roteiro);
        resultado = executor.executar();
        janelas().destruir();
        if (resultado == 0 && !config.manterPasta) QFile::remove(executor.gravacao);
    }
    QDir::setCurrent(config.inicial);
    return resultado;
}

int SegurarPasta(const QString& pasta) {
    const TravaDaPasta trava(pasta);
    Escrever(trava.situacao() == TravaDaPasta::Situacao::Travada ? QStringLiteral("travada")
                                                                 : QStringLiteral("recusada"));
    QTextStream entrada(stdin);
    for (QString linha = entrada.readLine(); !linha.isNull(); linha = entrada.readLine())
        if (linha == QLatin1String("fim")) break;
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && qstrcmp(argv[1], "--segurar") == 0) {
        QCoreApplication app(argc, argv);
        return SegurarPasta(QString::fromLocal8Bit(argv[2]));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(FiltrarAvisos);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setQuitOnLastWindowClosed(false);

    const QStringList argumentos = QApplication::arguments();
    if (argumentos.value(1) == QLatin1String("--aleatorio"))
        return UsuarioAleatorioEmAcao(argumentos.mid(2));
    if (argumentos.size() < 2 || argumentos.size() > 3) {
        Escrever(QStringLiteral("uso: velmora-roteiro ROTEIRO [PASTA]\n"
                                "     velmora-roteiro --aleatorio SEMENTE [ACOES [FIXTURE]]"));
        return 2;
    }
    Configuracao config = ConfiguracaoBasica();
    config.roteiro = argumentos[1];
    config.pasta = argumentos.value(2);

    QFile arquivo(config.roteiro);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        Escrever(QStringLiteral("não foi possível ler o roteiro %1").arg(config.roteiro));
        return 2;
    }
    const Leitura leitura = LerRoteiro(QString::fromUtf8(arquivo.readAll()));
    if (leitura.linhaErro > 0) {
        Escrever(QStringLiteral("FALHOU na linha %1").arg(leitura.linhaErro));
        Escrever(QStringLiteral("  %1:%2: %3")
                     .arg(QFileInfo(config.roteiro).fileName())
                     .arg(leitura.linhaErro)
                     .arg(leitura.textoErro));
        Escrever(QStringLiteral("  ") + leitura.erro);
        return 1;
    }
    const bool temPasta =
        !leitura.linhas.isEmpty() && leitura.linhas[0].comando == QLatin1String("pasta");
    if (!temPasta && config.pasta.isEmpty()) {
        Escrever(QStringLiteral("o roteiro não tem a linha pasta: diga em que pasta de dados ele "
                                "trabalha (velmora-roteiro ROTEIRO PASTA)"));
        return 2;
    }

    int resultado;
    {
        Executor executor(config, leitura.linhas);
        resultado = executor.executar();
        janelas().destruir();
    }
    QDir::setCurrent(config.inicial);
    return resultado;
}
