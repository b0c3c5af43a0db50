// Whole roster runs on a service of 200 members over 31 days: (a) the shift run of 3 turns a
// day with every column filled, and the member orders within it beside a stand-alone order of
// the same keys; (b) the recount of its confirmation; (c) a sequenced run; (f) the shift run
// for 50, 100 and 200 members.

#include "Cenarios.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Escalacao.h"
#include "rules/OrdemPorTrocas.h"
#include "rules/TabelaResSv.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <vector>

using namespace cenarios;

namespace {

// (a) and (f): the argument is the number of members.
void BM_EscalaDeTurnos_x31x3(benchmark::State& estado) {
    ServicoDeTurnos(int(estado.range(0)));
    Grades g;
    ListarIntegrantes(g.escalar, 1);
    for (auto _ : estado) {
        estado.PauseTiming();
        Reiniciar(g);
        estado.ResumeTiming();
        EscalaDeTurnos escala(g.g, ServAtual);
        escala.Executar(Dezembro, false);
        benchmark::ClobberMemory();
    }
    int faltando = 0;
    for (int c = 2; c <= 94; ++c) faltando += g.falta.cell(c, 0).toInt();
    estado.counters["faltando"] = faltando; // 0: every column was filled
}
BENCHMARK(BM_EscalaDeTurnos_x31x3)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// --- The member orders of the run, and the same keys ordered alone ----------------------------

// The counters before each member order of the 200 x 31 x 3 run, with the turn: the columns
// of the run replayed through its own steps (end of leave periods, then EscalarTurno, whose
// first step is the order). The replay must end with the counters of the real run.
struct OrdemDaEscala {
    TabelaResSv contadores;
    int turno;
};

const std::vector<OrdemDaEscala>& OrdensDaEscala() {
    static const std::vector<OrdemDaEscala> ordens = [] {
        std::vector<OrdemDaEscala> v;
        ServicoDeTurnos(200);
        Grades g;
        ListarIntegrantes(g.escalar, 1);
        Reiniciar(g);
        TabelaResSv contadores(SGResSv());
        EscalaDeTurnos escala(g.g, ServAtual);
        const int primeiro = NumTurnoInt(1, Dezembro.de);
        for (int c = 2; c <= Dezembro.dias * 3 + 1; ++c) {
            const int slot = primeiro + (c - 2);
            const int turno = (c - 2) % 3 + 1;
            contadores.EncerrarAfast(slot, contadores, TurnosServAtual);
            v.push_back({contadores, turno});
            escala.EscalarTurno(contadores, 40, turno, slot, c);
        }
        StringGrid replay(QStringLiteral("replay"), 11, MaxPes + 2);
        for (int r = 1; r <= MaxPes + 1; ++r)
            for (int c = 0; c < 11; ++c) replay.setCell(c, r, SGResSv().cell(c, r));
        contadores.Gravar(replay);
        Reiniciar(g);
        EscalaDeTurnos(g.g, ServAtual).Executar(Dezembro, false);
        for (int r = 1; r <= MaxPes + 1; ++r)
            for (int c = 0; c < 11; ++c)
                if (replay.cell(c, r) != SGResSv().cell(c, r)) v.clear(); // not the run's
        return v;
    }();
    return ordens;
}

using Chaves = std::array<quint64, MaxPes + 1>;

// The keys of an order as the program packs them.
Chaves ChavesDe(const TabelaResSv& t, int turno) {
    Chaves k{};
    if (!t.ChavesDaOrdem(turno, k)) k.fill(0); // not a run's keys: the reference check fails
    return k;
}

std::vector<Chaves> ChavesDaEscala() {
    std::vector<Chaves> v;
    for (const OrdemDaEscala& o : OrdensDaEscala()) v.push_back(ChavesDe(o.contadores, o.turno));
    return v;
}

// The 93 orders as the run makes them: keys read from the counters, the exchange procedure,
// the rows put in their new order.
void BM_OrdensDaEscala_200x31x3(benchmark::State& estado) {
    const std::vector<OrdemDaEscala>& ordens = OrdensDaEscala();
    if (ordens.empty()) return estado.SkipWithError("the replay is not the run");
    std::vector<TabelaResSv> tabelas;
    for (const OrdemDaEscala& o : ordens) tabelas.push_back(o.contadores);
    for (auto _ : estado) {
        estado.PauseTiming();
        for (size_t i = 0; i < ordens.size(); ++i) tabelas[i] = ordens[i].contadores;
        estado.ResumeTiming();
        for (size_t i = 0; i < ordens.size(); ++i) tabelas[i].Ordenar(ordens[i].turno);
        benchmark::ClobberMemory();
    }
    estado.counters["ordens"] = double(ordens.size());
}
BENCHMARK(BM_OrdensDaEscala_200x31x3)->Unit(benchmark::kMicrosecond);

// Each key set ordered from its first state in every iteration, the copies not timed.
template <class Ordenar>
void OrdenarCadaUma(benchmark::State& estado, const std::vector<Chaves>& originais,
                    Ordenar ordenar) {
    std::vector<Chaves> chaves = originais;
    std::vector<std::array<int, MaxPes + 1>> origens(originais.size());
    for (auto _ : estado) {
        estado.PauseTiming();
        chaves = originais;
        for (auto& o : origens)
            for (int p = 0; p <= MaxPes; ++p) o[p] = p;
        estado.ResumeTiming();
        for (size_t i = 0; i < chaves.size(); ++i) ordenar(chaves[i], origens[i]);
        benchmark::ClobberMemory();
    }
}

// The reference: the same 93 key sets ordered alone by the exchange procedure the program
// uses, each result checked against the run's order of the same counters.
void BM_OrdemSozinha_93x200(benchmark::State& estado) {
    const std::vector<OrdemDaEscala>& ordens = OrdensDaEscala();
    if (ordens.empty()) return estado.SkipWithError("the replay is not the run");
    const std::vector<Chaves> originais = ChavesDaEscala();
    for (size_t i = 0; i < ordens.size(); ++i) {
        Chaves chaves = originais[i];
        std::array<int, MaxPes + 1> origem;
        for (int p = 0; p <= MaxPes; ++p) origem[p] = p;
        OrdenarPorTrocas(chaves, origem);
        TabelaResSv t = ordens[i].contadores;
        t.Ordenar(ordens[i].turno);
        for (int p = 1; p <= MaxPes; ++p)
            if (ordens[i].contadores.numero(origem[p]) != t.numero(p))
                return estado.SkipWithError("not the order of the run");
    }
    OrdenarCadaUma(estado, originais, [](Chaves& c, std::array<int, MaxPes + 1>& o) {
        return OrdenarPorTrocas(c, o);
    });
}
BENCHMARK(BM_OrdemSozinha_93x200)->Unit(benchmark::kMicrosecond);

// The same 93 key sets with the exchanges made one by one, as the order was computed before.
void BM_OrdemTrocaPorTroca_93x200(benchmark::State& estado) {
    OrdenarCadaUma(estado, ChavesDaEscala(), [](Chaves& c, std::array<int, MaxPes + 1>& o) {
        return OrdenarTrocaPorTroca(c, o);
    });
}
BENCHMARK(BM_OrdemTrocaPorTroca_93x200)->Unit(benchmark::kMicrosecond);

// --- (b) the recount, (c) the sequenced run ----------------------------------------------------

void BM_Recontagem_200x31x3(benchmark::State& estado) {
    Grades g;
    EscalaDeDezembro(g);
    for (auto _ : estado) {
        RecontarResSv(g.escalar, SGResSv(), TurnosServAtual);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Recontagem_200x31x3)->Unit(benchmark::kMillisecond);

void BM_EscalaSequencial_200x31(benchmark::State& estado) {
    ServicoSequencial();
    Grades g;
    ListarIntegrantes(g.escalar, 2);
    for (auto _ : estado) {
        estado.PauseTiming();
        LimparGrade(g.escalar, 2, 2);
        RestaurarCopiaPes();
        estado.ResumeTiming();
        EscalaSequencial escala(g.g, ServAtual);
        escala.Executar(Dezembro);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EscalaSequencial_200x31)->Unit(benchmark::kMillisecond);

} // namespace
