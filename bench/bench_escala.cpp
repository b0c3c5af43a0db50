// Whole roster runs on a service of 200 members over 31 days: (a) the shift run of 3 turns a
// day with every column filled, (b) the recount of its confirmation, (c) a sequenced run.

#include "data/Relogio.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Escalacao.h"

#include <benchmark/benchmark.h>

namespace {

unsigned g_semente = 2026;
int Sorteio(int faixa) {
    g_semente = g_semente * 1103515245u + 12345u;
    return int((g_semente >> 16) % unsigned(faixa));
}

// The schedule window's four grids, without the window.
struct Grades {
    StringGrid escalar{QStringLiteral("SGEscalar"), ColunasDaEscala, 2 + LinhasDeIntegrantes + 1};
    StringGrid dias{QStringLiteral("SGDiasReais"), MaxDiasEscala, 2};
    StringGrid aux{QStringLiteral("SGEscalarAux"), ColunasDaEscala, 1};
    StringGrid falta{QStringLiteral("SGFaltaEscalar"), ColunasDaEscala, 1};
    GradesDaEscala g{escalar, dias, aux, falta};
};

const Periodo Dezembro{QDate(2026, 12, 1), QDate(2026, 12, 31), 31};

// Service 1: "8 x 24", 3 turns, rest 3, 40 posts in each turn (200 members can fill 50).
// Counters of some months of rosters; 10 members away from all turns and 5 from one turn for
// a few days within the period.
void ServicoDeTurnos() {
    DataBase = QDate(2011, 1, 1);
    Relogio::definirHoje(QDate(2026, 11, 20));
    LimparPessoal();
    LimparResSv();
    ServAtual = 1;
    TurnosServAtual = 3;
    TipoServ& s = VetServ[1];
    s.Cod = QStringLiteral("1");
    s.NomeServ = QStringLiteral("RONDA");
    s.Turnos = 3;
    s.Folga = s.FolgaTur1 = s.FolgaTur2 = s.FolgaTur3 = 3;
    s.Seq = QStringLiteral("0");
    for (int d = 1; d <= 7; ++d)
        for (int t = 1; t <= 3; ++t) VetQuantPes[d][t][1] = QStringLiteral("40");
    const int inicio = NumTurnoInt(1, Dezembro.de);
    for (int i = 1; i <= MaxPes; ++i) {
        TipoPes& p = VetPes[i];
        p.Numero = QString::number(1000 + i);
        p.Nome = QStringLiteral("INTEGRANTE %1").arg(i);
        p.Servico = QStringLiteral("1");
        TipoResSv& r = VetResSv[i];
        r.Numero = 1000 + i;
        r.Tot1 = 20 + Sorteio(4);
        r.Tot2 = 20 + Sorteio(4);
        r.Tot3 = 20 + Sorteio(4);
        r.Total = r.Tot1 + r.Tot2 + r.Tot3;
        r.USv1 = inicio - 3 * (1 + Sorteio(6));
        r.USv2 = inicio - 3 * (1 + Sorteio(6)) + 1;
        r.USv3 = inicio - 3 * (1 + Sorteio(6)) + 2;
        r.USvG = std::max({r.USv1, r.USv2, r.USv3});
        r.TurAnt = r.USvG == r.USv1 ? 1 : r.USvG == r.USv2 ? 2 : 3;
        r.ProxTur = r.TurAnt % 3 + 1;
    }
    for (int i = 1; i <= 10; ++i) {
        const int de = inicio + 3 * Sorteio(25);
        VetPes[i * 17].Afast[4] =
            TipoAfast{de, de + 3 * (2 + Sorteio(5)) - 1, QStringLiteral("FERIAS")};
    }
    for (int i = 1; i <= 5; ++i) {
        const int de = inicio + 3 * Sorteio(25);
        VetPes[i * 31 + 3].Afast[2] = TipoAfast{de, de + 3 * 4, QStringLiteral("CURSO")};
    }
    SalvarCopiaPes();
}

// The counters and the register as they were before the run, the roster empty.
void Reiniciar(Grades& g) {
    LimparGrade(g.escalar, 2, 2);
    LimparGrade(g.falta, 2, 0);
    ResSvParaGrade(SGResSv());
    RestaurarCopiaPes();
}

void BM_EscalaDeTurnos_200x31x3(benchmark::State& estado) {
    ServicoDeTurnos();
    Grades g;
    ListarIntegrantes(g.escalar, 1);
    int faltando = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        Reiniciar(g);
        estado.ResumeTiming();
        EscalaDeTurnos escala(g.g);
        escala.Executar(Dezembro, false);
        benchmark::ClobberMemory();
    }
    for (int c = 2; c <= 94; ++c) faltando += g.falta.cell(c, 0).toInt();
    estado.counters["faltando"] = faltando; // 0: every column was filled
}
BENCHMARK(BM_EscalaDeTurnos_200x31x3)->Unit(benchmark::kMillisecond);

void BM_Recontagem_200x31x3(benchmark::State& estado) {
    ServicoDeTurnos();
    Grades g;
    ListarIntegrantes(g.escalar, 1);
    Reiniciar(g);
    EscalaDeTurnos(g.g).Executar(Dezembro, false);
    for (auto _ : estado) {
        RecontarResSv(g.escalar);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Recontagem_200x31x3)->Unit(benchmark::kMillisecond);

// Service 2: a 6-day pattern, 200 members placed at every position, 10 away from turn 1.
void BM_EscalaSequencial_200x31(benchmark::State& estado) {
    DataBase = QDate(2011, 1, 1);
    LimparPessoal();
    LimparResSeq();
    ServAtual = 2;
    TurnosServAtual = 1;
    VetServ[2].Turnos = 1;
    VetServ[2].Seq = QStringLiteral("4");
    VetServ[2].Padrao = QStringLiteral("6");
    const QStringList padrao{"S1", "S2", "S3", "S4", "F1", "F2"};
    VetResSeq[0][0] = QStringLiteral("01/11/2026");
    const int inicio = NumTurnoInt(1, Dezembro.de);
    for (int i = 1; i <= MaxPes; ++i) {
        VetPes[i].Numero = QString::number(1000 + i);
        VetPes[i].Servico = QStringLiteral("2");
        VetResSeq[i][0] = VetPes[i].Numero;
        for (int p = 1; p <= 6; ++p) VetResSeq[i][p] = padrao[(p - 1 + i) % 6];
    }
    for (int i = 1; i <= 10; ++i)
        VetPes[i * 19].Afast[1] = TipoAfast{inicio + i, inicio + i + 4, QStringLiteral("FOLGA")};
    SalvarCopiaPes();
    Grades g;
    ListarIntegrantes(g.escalar, 2);
    for (auto _ : estado) {
        estado.PauseTiming();
        LimparGrade(g.escalar, 2, 2);
        RestaurarCopiaPes();
        estado.ResumeTiming();
        EscalaSequencial escala(g.g);
        escala.Executar(Dezembro);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EscalaSequencial_200x31)->Unit(benchmark::kMillisecond);

} // namespace
