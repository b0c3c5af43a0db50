// What the user waits for, through the real windows (offscreen): (d) the clicks on "Escalar",
// "Relatorio" and "Confirmar" in the schedule window for the 200 x 31 x 3 service, from the
// click until the window's grids are refreshed and drawn, each beside the bare computation
// under it; (e) the start-up on a full data set: its load, and the registry started with the
// main window shown.

#include "Cenarios.h"
#include "app/Janelas.h"
#include "app/UPrincipal.h"
#include "data/Arquivos.h"
#include "data/NomesDosArquivos.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Confirmacao.h"
#include "rules/Escalacao.h"
#include "rules/Historico.h"
#include "rules/RelatorioEscala.h"
#include "schedule/UGEscalar.h"
#include "widgets/Controles.h"
#include "widgets/Dialogos.h"
#include "widgets/Janela.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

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

// The history kept by the confirmations before, removed: a confirmation in the same second as
// another takes the next free " (n)" name, and looking for it would grow with the iterations.
void SemHistorico() {
    QDir(PastaDoHistorico).removeRecursively();
}

// Each confirmation starts from the same files, no history and a fresh run of December.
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
            SemHistorico();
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

// Under "Relatorio": the report worked out (its lines, the duties per member, the roster as a
// table and the fairness summary).
void BM_RelatorioSemJanela_200x31x3(benchmark::State& estado) {
    Grades g;
    EscalaDeDezembro(g);
    StringGrid relatorio(QStringLiteral("SGRelatorio"), 11, MaxPes + 1);
    for (auto _ : estado)
        benchmark::DoNotOptimize(
            CalcularRelatorio(g.escalar, &g.falta, SGResSv(), relatorio, TurnosServAtual));
}
BENCHMARK(BM_RelatorioSemJanela_200x31x3)->Unit(benchmark::kMillisecond);

// What any window like the report costs to open: stock Qt widgets of the report window's size
// and kind (a page of tabs with a list of 300 lines beside a table of 200 x 11 texts), shown,
// drawn and closed. Opening the report cannot cost less than drawing its 1240 x 600 pixels.
void BM_JanelaDeQtComoORelatorio(benchmark::State& estado) {
    QDialog janela;
    janela.resize(1240, 600);
    auto* abas = new QTabWidget;
    (new QVBoxLayout(&janela))->addWidget(abas);
    auto* pagina = new QWidget;
    auto* lado = new QHBoxLayout(pagina);
    auto* lista = new QListWidget;
    for (int i = 0; i < 300; ++i)
        lista->addItem(QStringLiteral("%1 - linha do relatório da escalação").arg(i));
    auto* tabela = new QTableWidget(200, 11);
    for (int r = 0; r < 200; ++r)
        for (int c = 0; c < 11; ++c)
            tabela->setItem(r, c, new QTableWidgetItem(QString::number(r * 11 + c)));
    lado->addWidget(lista);
    lado->addWidget(tabela);
    abas->addTab(pagina, QStringLiteral("Relatório"));
    abas->addTab(new QWidget, QStringLiteral("Resumo"));
    for (auto _ : estado) {
        janela.show();
        Desenhar();
        janela.hide();
        Desenhar();
    }
}
BENCHMARK(BM_JanelaDeQtComoORelatorio)->Unit(benchmark::kMillisecond);

// Under "Confirmar": the report and its history record, the recount, then the counters, the
// record and the register saved as one operation.
void BM_ConfirmacaoSemJanela_200x31x3(benchmark::State& estado) {
    Programa programa;
    ServicoDeTurnos(200);
    GravarArquivos();
    const auto tabelas = VetResSv;
    Grades g;
    ListarIntegrantes(g.escalar, 1);
    StringGrid relatorio(QStringLiteral("SGRelatorio"), 11, MaxPes + 1);
    const QDateTime agora = QDateTime::currentDateTime();
    for (auto _ : estado) {
        estado.PauseTiming();
        VetResSv = tabelas;
        SemHistorico();
        Reiniciar(g);
        EscalaDeTurnos(g.g, ServAtual).Executar(Dezembro, false);
        estado.ResumeTiming();
        EscalaConfirmada registro = EscalaParaConfirmar(
            CalcularRelatorio(g.escalar, &g.falta, SGResSv(), relatorio, TurnosServAtual), 1,
            agora);
        ConfirmarEscalaDeTurnos(1, g.escalar, SGResSv(), registro, Dezembro.ate);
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
