// (g) Start and close of the whole program on the full data set, as a process of its own,
// beside a bare Qt window with one table started and closed the same way: CPU time (user and
// system) and peak resident memory of each child process. Both are this same executable, run
// with --programa or --janela-nua (main.cpp), so that both load the same libraries; each child
// prints its own peak resident memory as it ends.

#include "Cenarios.h"
#include "Processos.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Each iteration is one process; its CPU time is the iteration's time, its peak resident memory
// the counter "MiB".
void Medir(benchmark::State& estado, const std::vector<std::string>& argumentos) {
    double pico = 0;
    for (auto _ : estado) {
        rusage uso{};
        double picoKiB = 0;
        if (!ExecutarEsteBenchmark(argumentos, uso, picoKiB)) {
            estado.SkipWithError("o processo não terminou bem");
            return;
        }
        estado.SetIterationTime(SegundosDeCpu(uso));
        pico = std::max(pico, picoKiB / 1024.0);
    }
    estado.counters["MiB"] = pico;
}

void BM_InicioEFim_Programa(benchmark::State& estado) {
    QTemporaryDir pasta;
    const QString anterior = QDir::currentPath();
    QDir::setCurrent(pasta.path());
    cenarios::DadosCompletos();
    QDir::setCurrent(anterior);
    Medir(estado, {"--programa", pasta.path().toStdString()});
}
BENCHMARK(BM_InicioEFim_Programa)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_InicioEFim_JanelaNua(benchmark::State& estado) {
    Medir(estado, {"--janela-nua"});
}
BENCHMARK(BM_InicioEFim_JanelaNua)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
