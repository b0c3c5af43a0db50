/*
 * A detached thread wakes every half second and compares a line counter and two clocks, the
 * watched thread's processor time and the monotonic clock. A changed counter restarts both
 * measurements; a line that passes either limit is printed and the process ends. Iniciar must be
 * called on the thread to be watched, since it takes its caller's processor clock.
 */
#include "Vigia.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>

namespace {

std::mutex Trava;
std::string TextoDaLinha;        // guarded by Trava
std::atomic<unsigned> Linhas{0}; // lines begun so far

double TempoDe(clockid_t relogio) {
    timespec t{};
    clock_gettime(relogio, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace

namespace Vigia {

void Iniciar(int segundos) {
    static bool iniciado = false;
    if (iniciado) return;
    iniciado = true;
    clockid_t relogio;
    if (pthread_getcpuclockid(pthread_self(), &relogio) != 0) return;
    std::thread([relogio, segundos] {
        unsigned visto = Linhas.load();
        double cpuInicio = TempoDe(relogio), relogioInicio = TempoDe(CLOCK_MONOTONIC);
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            if (const unsigned agora = Linhas.load(); agora != visto) {
                visto = agora;
                cpuInicio = TempoDe(relogio);
                relogioInicio = TempoDe(CLOCK_MONOTONIC);
                continue;
            }
            const double cpu = TempoDe(relogio) - cpuInicio;
            const double passado = TempoDe(CLOCK_MONOTONIC) - relogioInicio;
            // With segundos 20, a line may go on below 20 s of processor and 200 s of clock; the
            // second limit catches a thread that waits without using the processor.
            if (cpu < segundos && passado < 10.0 * segundos) continue;
            std::lock_guard<std::mutex> guarda(Trava);
            std::fprintf(stdout,
                         "FALHOU: o programa travou na linha\n  %s\n  (%.0f s de processador, "
                         "%.0f s de relógio sem terminar)\n",
                         TextoDaLinha.c_str(), cpu, passado);
            std::fflush(stdout);
            // _Exit runs no destructors or exit handlers, which could wait on the frozen thread;
            // hence the flush before it.
            std::_Exit(1);
        }
    }).detach();
}

void LinhaComecou(const QString& texto) {
    {
        std::lock_guard<std::mutex> guarda(Trava);
        TextoDaLinha = texto.toStdString();
    }
    ++Linhas;
}

} // namespace Vigia
