/*
 * Starts this same executable as a child with its standard output on a pipe, reads the peak memory
 * it prints, then reaps it with wait4, which yields the exit status and CPU usage together.
 */
#include "Processos.h"

#include <QCoreApplication>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

bool ExecutarEsteBenchmark(const std::vector<std::string>& argumentos, rusage& uso,
                           double& picoKiB) {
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
    // The parent's own write end must be closed, or the read loop below would never see end of
    // file.
    close(tubo[1]);
    std::string saida;
    char bloco[256];
    for (ssize_t n; iniciou && (n = read(tubo[0], bloco, sizeof bloco)) > 0;)
        saida.append(bloco, n);
    close(tubo[0]);
    if (!iniciou) return false;
    int estado = 0;
    if (wait4(filho, &estado, 0, &uso) != filho) return false;
    // Output that is not a number becomes 0, which the last test rejects; picoKiB is overwritten
    // even then.
    picoKiB = std::atof(saida.c_str());
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 && picoKiB > 0;
}

double SegundosDeCpu(const rusage& uso) {
    const auto segundos = [](const timeval& t) {
        // 2 s and 500000 µs give 2.5.
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return segundos(uso.ru_utime) + segundos(uso.ru_stime);
}
