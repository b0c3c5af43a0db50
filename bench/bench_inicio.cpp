// (g) Start and close of the whole program on the full data set, as a process of its own,
// beside a bare Qt window with one table started and closed the same way: CPU time (user and
// system) and peak resident memory of each child process. Both are this same executable, run
// with --programa or --janela-nua (main.cpp), so that both load the same libraries; each child
// prints its own peak resident memory as it ends.

#include "Cenarios.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs this executable with the arguments; its CPU time goes into uso, the peak resident memory
// it prints (KiB) into picoKiB. False when it could not run or did not end with 0.
bool Executar(const std::vector<std::string>& argumentos, rusage& uso, double& picoKiB) {
    std::string executavel = QCoreApplication::applicationFilePath().toStdString();
    std::vector<char*> argv{executavel.data()};
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int tubo[2];
    if (pipe(tubo) != 0) return false;
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acoes, tubo[0]);
    pid_t filho = 0;
    const bool iniciou =
        posix_spawn(&filho, executavel.c_str(), &acoes, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&acoes);
    close(tubo[1]);
    std::string saida;
    char bloco[256];
    for (ssize_t n; iniciou && (n = read(tubo[0], bloco, sizeof bloco)) > 0;)
        saida.append(bloco, n);
    close(tubo[0]);
    if (!iniciou) return false;
    int estado = 0;
    if (wait4(filho, &estado, 0, &uso) != filho) return false;
    picoKiB = std::atof(saida.c_str());
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 && picoKiB > 0;
}

double Segundos(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// Each iteration is one process; its CPU time is the iteration's time, its peak resident memory
// the counter "MiB".
void Medir(benchmark::State& estado, const std::vector<std::string>& argumentos) {
    double pico = 0;
    for (auto _ : estado) {
        rusage uso{};
        double picoKiB = 0;
        if (!Executar(argumentos, uso, picoKiB)) {
            estado.SkipWithError("o processo não terminou bem");
            return;
        }
        estado.SetIterationTime(Segundos(uso.ru_utime) + Segundos(uso.ru_stime));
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
