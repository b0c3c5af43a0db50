// The member order for a turn (OrdenarResSv) on a counters grid of 200 members, as a shift run
// does it before every column of the period.

#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Contadores.h"

#include <benchmark/benchmark.h>

namespace {

// Counters of a service with 200 members after some months of rosters: counts close to each
// other, last duties spread over the last days, in no particular order.
void PreencherContadores(StringGrid& grade) {
    unsigned semente = 12345;
    const auto proximo = [&semente](unsigned faixa) {
        semente = semente * 1103515245u + 12345u;
        return int((semente >> 16) % faixa);
    };
    for (int r = 1; r <= MaxPes; ++r) {
        const int tot[3] = {30 + proximo(4), 30 + proximo(4), 30 + proximo(4)};
        const int usv[3] = {9000 + 3 * proximo(30), 9001 + 3 * proximo(30), 9002 + 3 * proximo(30)};
        const int usvg = std::max({usv[0], usv[1], usv[2]});
        const int campos[11] = {
            100 + r, tot[0] + tot[1] + tot[2], tot[0], tot[1],        tot[2], usv[0], usv[1],
            usv[2],  1 + proximo(3),           usvg,   1 + proximo(3)};
        for (int c = 0; c < 11; ++c) grade.setCell(c, r, QString::number(campos[c]));
    }
}

// Rows in no order: every sort starts from the same shuffled grid.
void BM_OrdenarResSv_Desordenada(benchmark::State& estado) {
    StringGrid original(QStringLiteral("original"), 11, MaxPes + 2);
    PreencherContadores(original);
    StringGrid grade(QStringLiteral("SGResSv"), 11, MaxPes + 2);
    for (auto _ : estado) {
        estado.PauseTiming();
        for (int r = 1; r <= MaxPes; ++r)
            for (int c = 0; c < 11; ++c) grade.setCell(c, r, original.cell(c, r));
        estado.ResumeTiming();
        OrdenarResSv(1, grade);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OrdenarResSv_Desordenada)->Unit(benchmark::kMicrosecond);

// The turns in turn, as the columns of a 3-turn day come: each sort starts from the order the
// previous turn left.
void BM_OrdenarResSv_TurnosAlternados(benchmark::State& estado) {
    StringGrid grade(QStringLiteral("SGResSv"), 11, MaxPes + 2);
    PreencherContadores(grade);
    int turno = 0;
    for (auto _ : estado) {
        OrdenarResSv(turno + 1, grade);
        turno = (turno + 1) % 3;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OrdenarResSv_TurnosAlternados)->Unit(benchmark::kMicrosecond);

// A grid already in order for the turn: only the keys and the comparisons.
void BM_OrdenarResSv_JaOrdenada(benchmark::State& estado) {
    StringGrid grade(QStringLiteral("SGResSv"), 11, MaxPes + 2);
    PreencherContadores(grade);
    OrdenarResSv(1, grade);
    for (auto _ : estado) {
        OrdenarResSv(1, grade);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OrdenarResSv_JaOrdenada)->Unit(benchmark::kMicrosecond);

} // namespace
