// The benchmark program: Google Benchmark's own options, the windows offscreen, and
//   velmora_bench --dados PASTA   writes the full data set of the start-up benchmark into PASTA
// (for measuring the program's memory on it, see the README).

#include "Cenarios.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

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
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
