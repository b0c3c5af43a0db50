/*
 * Fills the program's global tables with repeatable made-up services, members, leave and counters.
 * The scenarios clear the tables, find the first slot of December and place leave and past service
 * relative to it. Random draws share one seed, so an added or moved draw shifts those that follow.
 * The single-service scenarios end by copying the register, which Reiniciar restores between runs;
 * DadosCompletos writes files instead.
 */
#include "Cenarios.h"

#include "data/Arquivos.h"
#include "data/Relogio.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"

#include <algorithm>

namespace cenarios {

const Periodo Dezembro{QDate(2026, 12, 1), QDate(2026, 12, 31), 31};

namespace {

unsigned g_semente = 2026;
// Gives 0 to faixa - 1, so faixa must be above zero. The upper bits are used because the low bits
// of such a generator repeat in short cycles.
int Sorteio(int faixa) {
    g_semente = g_semente * 1103515245u + 12345u;
    return int((g_semente >> 16) % unsigned(faixa));
}

void TabelasVazias() {
    DataBase = QDate(2011, 1, 1);
    LimparTabelas();
    DefinirSemServico();
}

void DeTurnos(int s, int turnos, int postos) {
    TipoServ& v = VetServ[s];
    v.Cod = QString::number(s);
    v.NomeServ = QStringLiteral("RONDA %1").arg(s);
    v.Turnos = turnos;
    v.Folga = v.FolgaTur1 = v.FolgaTur2 = v.FolgaTur3 = 3;
    // GravarArquivos takes "0" to mean a service with counters, and other values one with a
    // sequence table.
    v.Seq = QStringLiteral("0");
    v.Tipo = QStringLiteral("8 x 24");
    v.Padrao = QStringLiteral("PServ6");
    for (int d = 1; d <= 7; ++d)
        for (int t = 1; t <= turnos; ++t) VetQuantPes[d][t][s] = QString::number(postos);
}

void Sequencial(int s) {
    TipoServ& v = VetServ[s];
    v.Cod = QString::number(s);
    v.NomeServ = QStringLiteral("PORTARIA %1").arg(s);
    v.Turnos = 1;
    v.Seq = QStringLiteral("4");
    v.Tipo = QStringLiteral("Sequenciado 1");
    v.Padrao = QStringLiteral("6");
    VetDataSeq[s] = QStringLiteral("01/12/2026");
}

void Integrante(int i, int servico) {
    TipoPes& p = VetPes[i];
    p = TipoPes{};
    p.Numero = QString::number(1000 + i);
    p.Nome = QStringLiteral("INTEGRANTE %1").arg(i);
    p.Servico = QString::number(servico);
}

// Counters of some months of rosters for member i in record r, before the first slot.
void ContadoresDeMeses(int r, int i, int inicio) {
    TipoResSv& c = VetResSv[r];
    c.Numero = 1000 + i;
    c.Tot1 = 20 + Sorteio(4);
    c.Tot2 = 20 + Sorteio(4);
    c.Tot3 = 20 + Sorteio(4);
    c.Total = c.Tot1 + c.Tot2 + c.Tot3;
    // With three slots a day, whole days back from inicio stay on turn 1, and + 1 and + 2 move to
    // turns 2 and 3. A draw of 0 gives inicio - 3, - 2 and - 1, still before the period.
    c.USv1 = inicio - 3 * (1 + Sorteio(6));
    c.USv2 = inicio - 3 * (1 + Sorteio(6)) + 1;
    c.USv3 = inicio - 3 * (1 + Sorteio(6)) + 2;
    c.USvG = std::max({c.USv1, c.USv2, c.USv3});
    // The three differ modulo 3 and so cannot tie: the latest names exactly one turn.
    c.TurAnt = c.USvG == c.USv1 ? 1 : c.USvG == c.USv2 ? 2 : 3;
    c.ProxTur = c.TurAnt % 3 + 1;
}

const QStringList kPadrao{"S1", "S2", "S3", "S4", "F1", "F2"};

} // namespace

void ServicoDeTurnos(int integrantes) {
    g_semente = 2026;
    TabelasVazias();
    Relogio::definirHoje(QDate(2026, 11, 20));
    ServAtual = 1;
    TurnosServAtual = 3;
    DeTurnos(1, 3, integrantes / 5);
    const int inicio = NumTurnoInt(1, Dezembro.de);
    for (int i = 1; i <= integrantes; ++i) {
        Integrante(i, 1);
        ContadoresDeMeses(i, i, inicio);
    }
    for (int i = 1; i <= 10; ++i) {
        const int de = inicio + 3 * Sorteio(25);
        // Lasts 2 to 6 whole days; the latest start is 25 December and the latest end 30 December,
        // inside the period.
        const TipoAfast ferias{de, de + 3 * (2 + Sorteio(5)) - 1, QStringLiteral("FERIAS")};
        if (i * 17 <= integrantes) VetPes[i * 17].Afast[4] = ferias;
    }
    for (int i = 1; i <= 5; ++i) {
        const int de = inicio + 3 * Sorteio(25);
        if (i * 31 + 3 <= integrantes)
            VetPes[i * 31 + 3].Afast[2] = TipoAfast{de, de + 3 * 4, QStringLiteral("CURSO")};
    }
    UltTurnoResSv = inicio;
    // Must follow the leave above, or Reiniciar would bring back members without it.
    SalvarCopiaPes();
}

void ServicoSequencial() {
    TabelasVazias();
    ServAtual = 2;
    TurnosServAtual = 1;
    Sequencial(2);
    VetResSeq[0][0] = QStringLiteral("01/11/2026");
    const int inicio = NumTurnoInt(1, Dezembro.de);
    for (int i = 1; i <= MaxPes; ++i) {
        Integrante(i, 2);
        VetResSeq[i][0] = VetPes[i].Numero;
        // Each member starts one code after the previous one: member 1 at S2, member 5 at F2,
        // member 6 at S1.
        for (int p = 1; p <= 6; ++p) VetResSeq[i][p] = kPadrao[(p - 1 + i) % 6];
    }
    for (int i = 1; i <= 10; ++i)
        VetPes[i * 19].Afast[1] = TipoAfast{inicio + i, inicio + i + 4, QStringLiteral("FOLGA")};
    SalvarCopiaPes();
}

void GravarArquivos() {
    const int servAtual = ServAtual;
    const int turnos = TurnosServAtual;
    GravarServicos();
    GravarPessoal();
    GravarArqQuantPes();
    GravarArqDescricao();
    GravarArqDiversos();
    // The counters and sequence table are those of the current service.
    if (VetServ[servAtual].Seq == u"0")
        GravarArqResSv(servAtual);
    else
        GravarArqResSeq(servAtual);
    // Put back so that the same service stays current whatever the writers above do to these
    // globals.
    ServAtual = servAtual;
    TurnosServAtual = turnos;
}

void DadosCompletos() {
    g_semente = 77;
    TabelasVazias();
    Relogio::definirHoje(QDate(2026, 11, 20));
    const int inicio = NumTurnoInt(1, Dezembro.de);
    LimparTodosArquivos();
    for (int s = 1; s <= MaxServ; ++s) {
        // Services 1 to 6 get 2, 3, 1, 2, 3 and 1 turns.
        const bool deTurnos = s <= 6;
        if (deTurnos)
            DeTurnos(s, 1 + s % 3, 4);
        else
            Sequencial(s);
        // These tables hold one service at a time, so each pass empties, fills and writes them.
        LimparResSv();
        LimparResSeq();
        VetResSeq[0][0] = QStringLiteral("01/11/2026");
        for (int k = 1; k <= 20; ++k) {
            // Place in the whole register, while k is the row in this service's table: the fifth
            // member of service 3 is record 45, row 5.
            const int i = (s - 1) * 20 + k;
            Integrante(i, s);
            // Every member has a period of leave behind him and one ahead.
            VetPes[i].Afast[4] =
                TipoAfast{inicio - 300 - Sorteio(90), inicio - 200, QStringLiteral("FERIAS")};
            const int de = inicio + Sorteio(90);
            VetPes[i].Afast[1 + k % 3] = TipoAfast{de, de + 12, QStringLiteral("CURSO")};
            if (deTurnos) {
                ContadoresDeMeses(k, i, inicio);
            } else {
                VetResSeq[k][0] = VetPes[i].Numero;
                for (int p = 1; p <= 6; ++p) VetResSeq[k][p] = kPadrao[(p - 1 + k) % 6];
            }
        }
        ServAtual = s;
        TurnosServAtual = VetServ[s].Turnos;
        UltTurnoResSv = inicio;
        if (deTurnos)
            GravarArqResSv(s);
        else
            GravarArqResSeq(s);
    }
    GravarServicos();
    GravarPessoal();
    GravarArqQuantPes();
    GravarArqDescricao();
    GravarArqDiversos();
}

// Relies on a scenario having filled the counters and saved the register; the member list is not
// rebuilt here.
void Reiniciar(Grades& g) {
    LimparGrade(g.escalar, 2, 2);
    LimparGrade(g.falta, 2, 0);
    ResSvParaGrade(SGResSv());
    RestaurarCopiaPes();
}

void EscalaDeDezembro(Grades& g) {
    ServicoDeTurnos(200);
    ListarIntegrantes(g.escalar, 1);
    Reiniciar(g);
    EscalaDeTurnos(g.g, ServAtual).Executar(Dezembro, false);
}

} // namespace cenarios
