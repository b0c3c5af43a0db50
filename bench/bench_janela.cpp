// What the user waits for, through the real windows (offscreen): (d) the clicks on "Escalar",
// "Relatorio" and "Confirmar" in the schedule window for the 200 x 31 x 3 service, from the
// click until the window's grids are refreshed and drawn, each beside the bare computation
// under it; (e) the start-up on a full data set: its load, and the registry started with the
// main window shown.

#include "Cenarios.h"
#include "app/Janelas.h"
#include "app/UPrincipal.h"
#include "data/Arquivos.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Escalacao.h"
#include "rules/RelatorioEscala.h"
#include "schedule/UGEscalar.h"
#include "widgets/Controles.h"
#include "widgets/Dialogos.h"
#include "widgets/Janela.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <utility>

using namespace cenarios;

namespace {

// No person at the screen: a window shown modally runs the queued action, then closes; any
// message or question is a failure of the benchmark.
class DialogosDaMedida : public Dialogos {
public:
    std::function<void(Janela&)> aoAbrir;
    QStringList mensagens;

    void mensagem(const QString& texto) override { mensagens << texto; }
    bool pergunta(const QString& texto) override {
        mensagens << texto;
        return false;
    }
    void executarModal(Janela& janela) override {
        if (aoAbrir) std::exchange(aoAbrir, nullptr)(janela);
    }
    bool dialogoImpressao(QPrinter&) override { return false; }
    QString nomeParaSalvar(const QString&, const QString&, const QString&) override {
        return QString();
    }
    void encerrarPrograma() override {}
};

// A data folder of its own, the working folder while the benchmark runs, and the program's
// dialogs replaced.
class Programa {
public:
    Programa() : m_anterior(QDir::currentPath()) {
        QDir::setCurrent(m_pasta.path());
        Dialogos::definir(&dialogos);
    }
    ~Programa() {
        janelas().destruir();
        Dialogos::definir(nullptr);
        QDir::setCurrent(m_anterior);
    }
    DialogosDaMedida dialogos;

private:
    QTemporaryDir m_pasta;
    QString m_anterior;
};

// Draws what the handlers changed: the event loop, as after a click.
void Desenhar() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The 200 x 31 x 3 service written as files, the program started on them, the schedule window
// opened with service 1 and December 2026 chosen; acao runs in it.
void NaJanelaDeEscala(benchmark::State& estado, const std::function<void(TFGEscalar&)>& acao) {
    Programa programa;
    ServicoDeTurnos(200);
    GravarArquivos();
    janelas().criar();
    janelas().FPrincipal->Mostrar();
    TFGEscalar& j = *janelas().FGEscalar;
    programa.dialogos.aoAbrir = [&](Janela&) {
        j.CBServicos->escolher(0);
        j.EditDe->digitarTexto(QStringLiteral("01/12/2026"));
        j.EditAte->digitarTexto(QStringLiteral("31/12/2026"));
        Desenhar();
        acao(j);
    };
    j.MostrarModal();
    static std::string erro;
    if (!programa.dialogos.mensagens.isEmpty()) {
        erro = programa.dialogos.mensagens.join(u' ').toStdString();
        estado.SkipWithError(erro.c_str());
    }
}

void BM_CliqueEscalar_200x31x3(benchmark::State& estado) {
    NaJanelaDeEscala(estado, [&](TFGEscalar& j) {
        for (auto _ : estado) {
            j.BEscalarServ->click();
            Desenhar();
        }
    });
}
BENCHMARK(BM_CliqueEscalar_200x31x3)->Unit(benchmark::kMillisecond);

void BM_CliqueRelatorio_200x31x3(benchmark::State& estado) {
    NaJanelaDeEscala(estado, [&](TFGEscalar& j) {
        j.BEscalarServ->click();
        DialogosDaMedida& dialogos = static_cast<DialogosDaMedida&>(Dialogos::atual());
        for (auto _ : estado) {
            dialogos.aoAbrir = [](Janela&) { Desenhar(); }; // the report drawn, then closed
            j.BRelatorioServ->click();
            Desenhar();
        }
    });
}
BENCHMARK(BM_CliqueRelatorio_200x31x3)->Unit(benchmark::kMillisecond);

// Each confirmation starts from the same files and a fresh run of December.
void BM_CliqueConfirmar_200x31x3(benchmark::State& estado) {
    NaJanelaDeEscala(estado, [&](TFGEscalar& j) {
        QFile a(QStringLiteral("ArqResSv1.Txt")), p(QStringLiteral("Pessoal.Txt"));
        a.open(QIODevice::ReadOnly);
        p.open(QIODevice::ReadOnly);
        const QByteArray arqResSv = a.readAll(), pessoal = p.readAll();
        a.close();
        p.close();
        for (auto _ : estado) {
            estado.PauseTiming();
            for (auto [nome, bytes] : {std::pair{&a, &arqResSv}, std::pair{&p, &pessoal}}) {
                nome->open(QIODevice::WriteOnly);
                nome->write(*bytes);
                nome->close();
            }
            j.CBServicos->escolher(0);
            j.EditDe->digitarTexto(QStringLiteral("01/12/2026"));
            j.EditAte->digitarTexto(QStringLiteral("31/12/2026"));
            j.BEscalarServ->click();
            Desenhar();
            estado.ResumeTiming();
            j.BConfirmarServ->click();
            Desenhar();
        }
    });
}
BENCHMARK(BM_CliqueConfirmar_200x31x3)->Unit(benchmark::kMillisecond);

// --- The bare computations under the clicks ---------------------------------------------------

// Under "Relatorio": the report lines and the duties per member.
void BM_LinhasRelatorio_200x31x3(benchmark::State& estado) {
    Grades g;
    EscalaDeDezembro(g);
    StringGrid relatorio(QStringLiteral("SGRelatorio"), 11, MaxPes + 1);
    for (auto _ : estado)
        benchmark::DoNotOptimize(LinhasRelatorioServ(g.escalar, g.falta, relatorio));
}
BENCHMARK(BM_LinhasRelatorio_200x31x3)->Unit(benchmark::kMillisecond);

// Under "Confirmar": the report lines, the recount, the counters and the register saved.
void BM_ConfirmacaoSemJanela_200x31x3(benchmark::State& estado) {
    Programa programa;
    ServicoDeTurnos(200);
    GravarArquivos();
    const auto tabelas = VetResSv;
    Grades g;
    ListarIntegrantes(g.escalar, 1);
    StringGrid relatorio(QStringLiteral("SGRelatorio"), 11, MaxPes + 1);
    for (auto _ : estado) {
        estado.PauseTiming();
        VetResSv = tabelas;
        Reiniciar(g);
        EscalaDeTurnos(g.g).Executar(Dezembro, false);
        estado.ResumeTiming();
        benchmark::DoNotOptimize(LinhasRelatorioServ(g.escalar, g.falta, relatorio));
        RecontarResSv(g.escalar);
        GradeParaResSv(SGResSv());
        UltTurnoResSv = NumTurnoInt(1, Dezembro.ate.addDays(1));
        GravarArqResSv(1);
        SalvarCopiaPes();
        GravarPessoal();
    }
}
BENCHMARK(BM_ConfirmacaoSemJanela_200x31x3)->Unit(benchmark::kMillisecond);

// --- (e) start-up -----------------------------------------------------------------------------

// The start-up load of the main window on the full data set (the same handler the program
// runs when it starts: the files read into the tables).
void BM_CargaInicial_DadosCompletos(benchmark::State& estado) {
    Programa programa;
    DadosCompletos();
    janelas().criar();
    for (auto _ : estado) janelas().FPrincipal->FormCreate();
    static std::string erro;
    if (!programa.dialogos.mensagens.isEmpty()) {
        erro = programa.dialogos.mensagens.join(u' ').toStdString();
        estado.SkipWithError(erro.c_str());
    }
}
BENCHMARK(BM_CargaInicial_DadosCompletos)->Unit(benchmark::kMillisecond);

// Every file of the full data set read: the start-up load, then the counters or sequence table
// of each service, as choosing each service in turn reads them.
void BM_CargaDeTudo_DadosCompletos(benchmark::State& estado) {
    Programa programa;
    DadosCompletos();
    janelas().criar();
    for (auto _ : estado) {
        janelas().FPrincipal->FormCreate();
        LerArqDescricao();
        for (int s = 1; s <= MaxServ; ++s) {
            ServAtual = s;
            TurnosServAtual = VetServ[s].Turnos;
            if (VetServ[s].Seq == u"0")
                LerArqResSv(s);
            else
                LerArqResSeq(s);
        }
    }
}
BENCHMARK(BM_CargaDeTudo_DadosCompletos)->Unit(benchmark::kMillisecond);

// The whole start in the process: the registry started (the main window built, the load in its
// FormCreate; the other windows wait until they are asked for), the main window shown and
// drawn.
void BM_Inicio_DadosCompletos(benchmark::State& estado) {
    Programa programa;
    DadosCompletos();
    for (auto _ : estado) {
        janelas().criar();
        janelas().FPrincipal->Mostrar();
        Desenhar();
        estado.PauseTiming();
        janelas().destruir();
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_Inicio_DadosCompletos)->Unit(benchmark::kMillisecond);

} // namespace
