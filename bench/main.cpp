// The benchmark program: Google Benchmark's own options, the windows offscreen, and
//   velmora_bench --dados PASTA     writes the full data set of the start-up benchmark into PASTA
//                                   (for measuring the program's memory on it, see the README);
//   velmora_bench --programa PASTA  the program on PASTA, closed as soon as its main window is
//                                   shown and drawn;
//   velmora_bench --janela-nua      a bare Qt window with one table, shown, drawn and closed;
//   velmora_bench --historico PASTA N  the program on PASTA, its main window shown, the history
//                                   window opened, drawn and closed N times, then closed.
// The first two are the processes the start-and-close benchmark (bench_inicio.cpp) measures,
// the last the window's memory (bench_historico.cpp).

#include "Cenarios.h"
#include "app/Janelas.h"
#include "app/Programa.h"
#include "app/UPrincipal.h"
#include "widgets/Janela.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Desenhar() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The peak resident memory of this process, in KiB, on the standard output: the parent's
// getrusage cannot tell it, since the largest resident size of a process survives its exec.
void InformarPicoDeMemoria() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith("VmHWM:"))
            std::printf("%s\n", linha.mid(6).trimmed().split(' ').value(0).constData());
}

int ProgramaInteiro(char* executavel, char* pasta) {
    int argc = 2;
    char* argv[] = {executavel, pasta, nullptr};
    QApplication app(argc, argv);
    const int resultado = ExecutarPrograma(app, QString(), [] {
        Desenhar();
        janelas().FPrincipal->Fechar();
    });
    InformarPicoDeMemoria();
    return resultado;
}

int ProgramaComHistorico(char* executavel, char* pasta, int vezes) {
    int argc = 2;
    char* argv[] = {executavel, pasta, nullptr};
    QApplication app(argc, argv);
    const int resultado = ExecutarPrograma(app, QString(), [vezes] {
        Desenhar();
        Janela* historico = janelas().porNome(QStringLiteral("FHistorico"));
        for (int i = 0; i < vezes; ++i) {
            historico->Mostrar();
            Desenhar();
            historico->Fechar();
            Desenhar();
        }
        janelas().FPrincipal->Fechar();
    });
    InformarPicoDeMemoria();
    return resultado;
}

// The reference: what any Qt program with a window and a table costs to start and end.
int JanelaNua(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* tabela = new QTableWidget(20, 8, &janela);
    for (int r = 0; r < tabela->rowCount(); ++r)
        for (int c = 0; c < tabela->columnCount(); ++c)
            tabela->setItem(r, c, new QTableWidgetItem(QString::number(r * 8 + c)));
    layout->addWidget(tabela);
    janela.resize(774, 549);
    janela.show();
    Desenhar();
    janela.close();
    InformarPicoDeMemoria();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--dados") == 0) {
        QCoreApplication app(argc, argv);
        if (!QDir().mkpath(QString::fromLocal8Bit(argv[2])) ||
            !QDir::setCurrent(QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "pasta inacessível: %s\n", argv[2]);
            return 1;
        }
        cenarios::DadosCompletos();
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--programa") == 0)
        return ProgramaInteiro(argv[0], argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "--janela-nua") == 0) return JanelaNua(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--historico") == 0)
        return ProgramaComHistorico(argv[0], argv[2], std::atoi(argv[3]));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
