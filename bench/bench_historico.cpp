// (h) The history of confirmed rosters at 1, 10 and 30 years: 330 rosters a year, the proposed
// period (11 days) of each of the 10 services of the full data set confirmed one after the
// other, each file written by the program's own writer and read back by its reader before
// anything is measured. Each row of what the user waits for beside its reference in the same
// run:
//   the window opened to its list            the names of the history folder listed;
//   a member's schedule over one year         the bytes of that year's files read;
//   a member's schedule over all years        the bytes of every file read;
//   the "Justiça" page over one year and over  the same rosters read whole by the program's
//   all years, every service                   reader (and the bytes read);
//   the whole history loaded                  the bytes read, and split into fields (their
//                                             spans only, or each made a byte string);
//   a backup with one roster more             the first backup on an empty drive;
//   the start-up load                         the same without any history.
// The window's memory is measured in processes of their own (BM_Historico_Memoria: the
// program, its main window shown, the history window opened and closed N times).

#include "Cenarios.h"
#include "Processos.h"
#include "app/Janelas.h"
#include "app/UPrincipal.h"
#include "data/ArquivoTexto.h"
#include "data/CopiaDeSeguranca.h"
#include "data/GravacaoConjunta.h"
#include "data/NomesDosArquivos.h"
#include "data/UGlobal.h"
#include "rules/Escalacao.h"
#include "rules/Historico.h"
#include "rules/JusticaDoCalendario.h"
#include "widgets/Dialogos.h"
#include "widgets/Janela.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

using namespace cenarios;

namespace {

constexpr int DiasDoPeriodo = 11;
constexpr int PeriodosPorAno = 33;
constexpr int Postos = 4;
const QStringList kCodigos{"S1", "S2", "S3", "S4", "F1", "F2"};

// A data folder with the full data set and a history of some years.
struct PastaComHistorico {
    QTemporaryDir pasta;
    int arquivos = 0;
    qint64 bytes = 0;
    QDate inicio; // the first day of the history
    QDate fim;    // the last day
};

// The roster of service s over the period from inicio in the grids, as a run leaves it: a shift
// service's posts filled in turn by its members, a sequenced one's pattern laid over the days.
void Escalar(Grades& g, int s, const QDate& inicio) {
    ServAtual = s;
    TurnosServAtual = VetServ[s].Turnos;
    const bool deTurnos = VetServ[s].Seq == u"0";
    const int turnos = deTurnos ? VetServ[s].Turnos : 1;
    ListarIntegrantes(g.escalar, s);
    g.escalar.limparDesde(2, 0);
    g.falta.limparDesde(2, 0);
    const int primeiro = NumTurnoInt(1, inicio);
    const int membros = 20, postos = LinhaDosPostos(g.escalar);
    for (int c = 0; c < DiasDoPeriodo * turnos; ++c) {
        const int coluna = 2 + c;
        g.escalar.setCell(coluna, 0, QString::number(primeiro + c));
        g.escalar.setCell(coluna, 1, QString::number(c % turnos + 1));
        for (int k = 0; k < membros; ++k) {
            const int linha = 2 + k;
            if (deTurnos) {
                const bool escalado = (k - c * Postos % membros + membros) % membros < Postos;
                g.escalar.setCell(coluna, linha, escalado ? QStringLiteral("X") : QString());
            } else {
                g.escalar.setCell(coluna, linha, kCodigos[(k + c) % kCodigos.size()]);
            }
        }
        if (deTurnos) {
            g.escalar.setCell(coluna, postos, QString::number(Postos));
            g.falta.setCell(coluna, 0, QStringLiteral("0"));
        }
    }
    g.escalar.setCell(1, 1, turnos == 1 ? QStringLiteral("Turno Único") : QStringLiteral("Turnos"));
    if (deTurnos) {
        g.escalar.setCell(1, postos, QStringLiteral("Total de Postos"));
        g.falta.setCell(1, 0, QStringLiteral("Faltando escalar"));
    }
}

// Writes the full data set and anos years of history into the working folder, checks every
// history file with the program's reader and returns what it wrote.
void GerarHistorico(PastaComHistorico& p, int anos) {
    DefinirSincronizacao(false);
    DadosCompletos();
    Grades g;
    p.inicio = QDate(2027, 1, 1).addDays(-anos * PeriodosPorAno * DiasDoPeriodo);
    std::vector<std::pair<QString, QByteArray>> escritos;
    for (int n = 0; n < anos * PeriodosPorAno; ++n) {
        const QDate inicio = p.inicio.addDays(n * DiasDoPeriodo);
        for (int s = 1; s <= MaxServ; ++s) {
            Escalar(g, s, inicio);
            const bool deTurnos = VetServ[s].Seq == u"0";
            const QDateTime agora(inicio.addDays(DiasDoPeriodo), QTime(10, s));
            EscalaConfirmada e =
                EscalaParaConfirmar(g.escalar, deTurnos ? &g.falta : nullptr, SGResSv(), s, agora);
            GuardarNoHistorico(e);
            escritos.emplace_back(e.arquivo, TextoDoHistorico(e));
        }
        p.fim = inicio.addDays(DiasDoPeriodo - 1);
    }
    for (const auto& [arquivo, bytes] : escritos) {
        const EscalaConfirmada lida = LerEscalaDoHistorico(arquivo);
        if (TextoDoHistorico(lida) != bytes || LerArquivoBruto(arquivo) != bytes) {
            std::fprintf(stderr, "o histórico gerado não se lê igual: %s\n", qPrintable(arquivo));
            std::abort();
        }
        p.bytes += bytes.size();
    }
    p.arquivos = int(escritos.size());
    DefinirSincronizacao(true);
}

// The folders, each made once in the run, the first time a benchmark asks for it.
PastaComHistorico& Pasta(int anos) {
    static std::map<int, std::unique_ptr<PastaComHistorico>> pastas;
    std::unique_ptr<PastaComHistorico>& p = pastas[anos];
    if (!p) {
        p = std::make_unique<PastaComHistorico>();
        const QString anterior = QDir::currentPath();
        QDir::setCurrent(p->pasta.path());
        GerarHistorico(*p, anos);
        QDir::setCurrent(anterior);
    }
    return *p;
}

// The folder of anos years made the working folder while the benchmark runs.
class NaPasta {
public:
    explicit NaPasta(benchmark::State& estado)
        : m_pasta(Pasta(int(estado.range(0)))), m_anterior(QDir::currentPath()) {
        QDir::setCurrent(m_pasta.pasta.path());
        estado.counters["arquivos"] = m_pasta.arquivos;
        estado.counters["MB"] = double(m_pasta.bytes) / 1e6;
    }
    ~NaPasta() { QDir::setCurrent(m_anterior); }
    PastaComHistorico& pasta() { return m_pasta; }

private:
    PastaComHistorico& m_pasta;
    QString m_anterior;
};

void Anos(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);
}

// The history files whose period touches de..ate, as their names say.
QStringList ArquivosDoPeriodo(const QDate& de, const QDate& ate) {
    QStringList arquivos;
    for (const EscalaListada& e : ListarHistorico().escalas)
        if (e.ate >= de && e.de <= ate) arquivos << e.arquivo;
    return arquivos;
}

qint64 LerBytes(const QStringList& arquivos) {
    qint64 total = 0;
    for (const QString& arquivo : arquivos) {
        QFile f(arquivo);
        if (f.open(QIODevice::ReadOnly)) total += f.readAll().size();
    }
    return total;
}

// The last year of the history, and the member asked about (service 1's first).
std::pair<QDate, QDate> UltimoAno(const PastaComHistorico& p) {
    return {p.fim.addDays(-364), p.fim};
}
const QString kIntegrante = QStringLiteral("1001");

// --- The window opened to its list ----------------------------------------------------------

void BM_Historico_ListarPasta(benchmark::State& estado) {
    NaPasta pasta(estado);
    for (auto _ : estado) {
        QStringList nomes;
        QDirIterator it(PastaDoHistorico, QDir::Files);
        while (it.hasNext()) nomes << it.nextFileInfo().fileName();
        benchmark::DoNotOptimize(nomes);
    }
}
BENCHMARK(BM_Historico_ListarPasta)->Apply(Anos);

void BM_Historico_Lista(benchmark::State& estado) {
    NaPasta pasta(estado);
    for (auto _ : estado) benchmark::DoNotOptimize(ListarHistorico());
}
BENCHMARK(BM_Historico_Lista)->Apply(Anos);

// No person at the screen: a window shown modally is drawn, then closed.
class DialogosDaMedida : public Dialogos {
public:
    QStringList mensagens;
    void mensagem(const QString& texto) override { mensagens << texto; }
    bool pergunta(const QString& texto) override {
        mensagens << texto;
        return false;
    }
    void executarModal(Janela&) override {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    bool dialogoImpressao(QPrinter&) override { return false; }
    QString nomeParaSalvar(const QString&, const QString&, const QString&) override {
        return QString();
    }
    void encerrarPrograma() override {}
};

// The program started on the folder; acao runs with the history window, not yet opened.
void ComOPrograma(benchmark::State& estado, const std::function<void(Janela&)>& acao) {
    NaPasta pasta(estado);
    DialogosDaMedida dialogos;
    Dialogos::definir(&dialogos);
    janelas().criar();
    janelas().FPrincipal->Mostrar();
    acao(*janelas().porNome(QStringLiteral("FHistorico")));
    janelas().destruir();
    Dialogos::definir(nullptr);
    static std::string erro;
    if (!dialogos.mensagens.isEmpty()) {
        erro = dialogos.mensagens.join(u' ').toStdString();
        estado.SkipWithError(erro.c_str());
    }
}

// From the click on the main window's option to the list drawn, and closed again.
void BM_Historico_AbrirJanela(benchmark::State& estado) {
    ComOPrograma(estado, [&](Janela& historico) {
        for (auto _ : estado) historico.MostrarModal();
    });
}
BENCHMARK(BM_Historico_AbrirJanela)->Apply(Anos);

// --- A member's schedule ----------------------------------------------------------------------

void BM_Historico_BytesDeUmAno(benchmark::State& estado) {
    NaPasta pasta(estado);
    const auto [de, ate] = UltimoAno(pasta.pasta());
    const QStringList arquivos = ArquivosDoPeriodo(de, ate);
    for (auto _ : estado) benchmark::DoNotOptimize(LerBytes(arquivos));
    estado.counters["lidos"] = double(arquivos.size());
}
BENCHMARK(BM_Historico_BytesDeUmAno)->Apply(Anos);

// The list is the window's, made when it opened.
void BM_Historico_AgendaDeUmAno(benchmark::State& estado) {
    NaPasta pasta(estado);
    const auto [de, ate] = UltimoAno(pasta.pasta());
    const ListaDoHistorico lista = ListarHistorico();
    int plantoes = 0;
    for (auto _ : estado) plantoes = int(AgendaDe(lista, kIntegrante, de, ate).plantoes.size());
    estado.counters["plantoes"] = plantoes;
}
BENCHMARK(BM_Historico_AgendaDeUmAno)->Apply(Anos);

void BM_Historico_BytesDeTudo(benchmark::State& estado) {
    NaPasta pasta(estado);
    const QStringList arquivos = ArquivosDoPeriodo(QDate(1900, 1, 1), QDate(2100, 1, 1));
    for (auto _ : estado) benchmark::DoNotOptimize(LerBytes(arquivos));
}
BENCHMARK(BM_Historico_BytesDeTudo)->Apply(Anos);

void BM_Historico_AgendaDeTudo(benchmark::State& estado) {
    NaPasta pasta(estado);
    const ListaDoHistorico lista = ListarHistorico();
    int plantoes = 0;
    for (auto _ : estado)
        plantoes = int(
            AgendaDe(lista, kIntegrante, pasta.pasta().inicio, pasta.pasta().fim).plantoes.size());
    estado.counters["plantoes"] = plantoes;
}
BENCHMARK(BM_Historico_AgendaDeTudo)->Apply(Anos);

// --- The "Justiça" page: every member of every service by kind of day --------------------------

// The reference: the rosters of the range read whole, nothing counted.
void LerOsDoPeriodo(benchmark::State& estado, const QDate& de, const QDate& ate) {
    const ListaDoHistorico lista = ListarHistorico();
    int escalas = 0;
    for (auto _ : estado) {
        QStringList erros;
        escalas = 0;
        LerEscalasDoPeriodo(lista, de, ate, erros,
                            [&escalas](const EscalaConfirmada&) { ++escalas; });
    }
    estado.counters["escalas"] = escalas;
}

void Justica(benchmark::State& estado, const QDate& de, const QDate& ate) {
    const ListaDoHistorico lista = ListarHistorico();
    int integrantes = 0;
    for (auto _ : estado) {
        QStringList erros;
        integrantes = int(JusticaNoHistorico(lista, 0, de, ate, erros).integrantes.size());
    }
    estado.counters["integrantes"] = integrantes;
}

void BM_Historico_LerUmAno(benchmark::State& estado) {
    NaPasta pasta(estado);
    const auto [de, ate] = UltimoAno(pasta.pasta());
    LerOsDoPeriodo(estado, de, ate);
}
BENCHMARK(BM_Historico_LerUmAno)->Apply(Anos);

void BM_Historico_JusticaDeUmAno(benchmark::State& estado) {
    NaPasta pasta(estado);
    const auto [de, ate] = UltimoAno(pasta.pasta());
    Justica(estado, de, ate);
}
BENCHMARK(BM_Historico_JusticaDeUmAno)->Apply(Anos);

void BM_Historico_LerTudo(benchmark::State& estado) {
    NaPasta pasta(estado);
    LerOsDoPeriodo(estado, pasta.pasta().inicio, pasta.pasta().fim);
}
BENCHMARK(BM_Historico_LerTudo)->Apply(Anos);

void BM_Historico_JusticaDeTudo(benchmark::State& estado) {
    NaPasta pasta(estado);
    Justica(estado, pasta.pasta().inicio, pasta.pasta().fim);
}
BENCHMARK(BM_Historico_JusticaDeTudo)->Apply(Anos);

// The fairness beside a roster's summary: one service's whole history up to its newest roster,
// against the same rosters read whole.
ListaDoHistorico DoServico(const ListaDoHistorico& lista, int servico) {
    ListaDoHistorico doServico;
    for (const EscalaListada& e : lista.escalas)
        if (e.servico == servico) doServico.escalas << e;
    return doServico;
}

void BM_Historico_LerUmServico(benchmark::State& estado) {
    NaPasta pasta(estado);
    const ListaDoHistorico lista = DoServico(ListarHistorico(), 1);
    int escalas = 0;
    for (auto _ : estado) {
        QStringList erros;
        escalas = 0;
        LerEscalasDoPeriodo(lista, pasta.pasta().inicio, pasta.pasta().fim, erros,
                            [&escalas](const EscalaConfirmada&) { ++escalas; });
    }
    estado.counters["escalas"] = escalas;
}
BENCHMARK(BM_Historico_LerUmServico)->Apply(Anos);

void BM_Historico_JusticaDoServicoAteAEscala(benchmark::State& estado) {
    NaPasta pasta(estado);
    const ListaDoHistorico lista = ListarHistorico();
    QStringList erros;
    EscalaConfirmada ultima;
    LerEscalasDoPeriodo(DoServico(lista, 1), pasta.pasta().fim, pasta.pasta().fim, erros,
                        [&ultima](const EscalaConfirmada& e) { ultima = e; });
    int integrantes = 0;
    for (auto _ : estado)
        integrantes =
            int(JusticaNoHistorico(lista, 1, pasta.pasta().inicio, ultima.ate, erros, &ultima)
                    .integrantes.size());
    estado.counters["integrantes"] = integrantes;
}
BENCHMARK(BM_Historico_JusticaDoServicoAteAEscala)->Apply(Anos);

// --- The whole load -----------------------------------------------------------------------------

// The bytes of every history file, read once before a split is measured.
std::vector<QByteArray> BytesDeTodos() {
    std::vector<QByteArray> arquivos;
    for (const QString& arquivo : ArquivosDoPeriodo(QDate(1900, 1, 1), QDate(2100, 1, 1))) {
        QFile f(arquivo);
        if (f.open(QIODevice::ReadOnly)) arquivos.push_back(f.readAll());
    }
    return arquivos;
}

// Every file read whole by the program's reader.
void BM_Historico_CarregarTudo(benchmark::State& estado) {
    NaPasta pasta(estado);
    for (auto _ : estado) benchmark::DoNotOptimize(CarregarHistorico());
}
BENCHMARK(BM_Historico_CarregarTudo)->Apply(Anos);

// The same bytes, already read, split into fields at ";" and CR LF: each field's span taken,
// no text made.
void BM_Historico_DividirEmCampos(benchmark::State& estado) {
    NaPasta pasta(estado);
    const std::vector<QByteArray> arquivos = BytesDeTodos();
    std::vector<QByteArrayView> campos;
    for (auto _ : estado) {
        qsizetype total = 0;
        for (const QByteArray& bytes : arquivos) {
            campos.clear();
            const char* p = bytes.constData();
            const char* fim = p + bytes.size();
            const char* inicio = p;
            for (; p != fim; ++p)
                if (*p == ';' || (*p == '\r' && p + 1 != fim && p[1] == '\n')) {
                    campos.emplace_back(inicio, p - inicio);
                    if (*p == '\r') ++p;
                    inicio = p + 1;
                }
            total += qsizetype(campos.size());
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_Historico_DividirEmCampos)->Apply(Anos);

// The same bytes split as a plain program splits them, each field made a byte string of its
// own (QByteArray::split at line ends, then at ";").
void BM_Historico_DividirEmTextos(benchmark::State& estado) {
    NaPasta pasta(estado);
    const std::vector<QByteArray> arquivos = BytesDeTodos();
    for (auto _ : estado) {
        qsizetype total = 0;
        for (const QByteArray& bytes : arquivos)
            for (const QByteArray& linha : bytes.split('\n')) total += linha.split(';').size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_Historico_DividirEmTextos)->Apply(Anos);

// --- The backup ----------------------------------------------------------------------------------

// The first backup on an empty drive: every file copied.
void BM_Historico_CopiaInteira(benchmark::State& estado) {
    NaPasta pasta(estado);
    QTemporaryDir unidade;
    for (auto _ : estado) {
        estado.PauseTiming();
        QDir(QDir(unidade.path()).filePath(QStringLiteral("Velmora"))).removeRecursively();
        estado.ResumeTiming();
        SalvarDados(unidade.path());
    }
}
BENCHMARK(BM_Historico_CopiaInteira)->Apply(Anos)->Iterations(3);

// A roster confirmed since the last backup: the history files of that one are kept.
void BM_Historico_CopiaComUmaEscalaNova(benchmark::State& estado) {
    NaPasta pasta(estado);
    QTemporaryDir unidade;
    SalvarDados(unidade.path());
    Grades g;
    int n = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        Escalar(g, 1, pasta.pasta().fim.addDays(1));
        EscalaConfirmada e =
            EscalaParaConfirmar(g.escalar, &g.falta, SGResSv(), 1,
                                QDateTime(pasta.pasta().fim.addDays(12), QTime(12, 0, n++)));
        GuardarNoHistorico(e);
        estado.ResumeTiming();
        SalvarDados(unidade.path());
        estado.PauseTiming();
        QFile::remove(e.arquivo); // the folder as it was, for the next benchmark
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_Historico_CopiaComUmaEscalaNova)->Apply(Anos)->Iterations(5);

// --- The start-up --------------------------------------------------------------------------------

// What the start-up does with the data folder before the main window is shown: a journal looked
// for (and finished), temporary files removed, the files loaded. At 0 years, no history.
void BM_Historico_Inicio(benchmark::State& estado) {
    std::unique_ptr<NaPasta> pasta;
    QTemporaryDir semHistorico;
    const QString anterior = QDir::currentPath();
    if (estado.range(0) > 0) {
        pasta = std::make_unique<NaPasta>(estado);
    } else {
        QDir::setCurrent(semHistorico.path());
        DadosCompletos();
    }
    DialogosDaMedida dialogos;
    Dialogos::definir(&dialogos);
    janelas().criar();
    for (auto _ : estado) {
        ConcluirGravacaoPendente();
        janelas().FPrincipal->FormCreate();
    }
    janelas().destruir();
    Dialogos::definir(nullptr);
    if (!pasta) QDir::setCurrent(anterior);
}
BENCHMARK(BM_Historico_Inicio)->Arg(0)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

// --- The window's memory -------------------------------------------------------------------------

// The program on the folder, its main window shown, the history window opened and closed
// range(1) times, as a process of its own: its peak resident memory (counter "MiB").
void BM_Historico_Memoria(benchmark::State& estado) {
    PastaComHistorico& p = Pasta(int(estado.range(0)));
    double pico = 0;
    for (auto _ : estado) {
        rusage uso{};
        double picoKiB = 0;
        if (!ExecutarEsteBenchmark(
                {"--historico", p.pasta.path().toStdString(), std::to_string(estado.range(1))}, uso,
                picoKiB)) {
            estado.SkipWithError("o processo não terminou bem");
            return;
        }
        estado.SetIterationTime(SegundosDeCpu(uso));
        pico = std::max(pico, picoKiB / 1024.0);
    }
    estado.counters["MiB"] = pico;
}
BENCHMARK(BM_Historico_Memoria)
    ->ArgsProduct({{30}, {0, 1, 3}})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
