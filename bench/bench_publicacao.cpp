// "Publicar" of a confirmed roster of 200 members over a month (two turns a day, each member
// on duty about every third turn): 200 calendars and 200 PDF pages made and written into a
// folder as one whole. Beside it in the same run, the references: the same 400 files' bytes
// written alone (the grouped write, each file synced), the 200 calendars alone, and the 200
// pages alone.

#include "apoio/EscalasGeradas.h"
#include "data/ArquivoTexto.h"
#include "rules/Publicacao.h"
#include "schedule/SaidasDoRelatorio.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const EscalaConfirmada& Escala200() {
    static const EscalaConfirmada escala =
        apoio::EscalaGerada(1, QStringLiteral("PORTARIA"), QDate(2026, 12, 1), 31, 2, 200, 1,
                            [](int m, int d, int t) { return (m + 2 * d + t) % 3 == 0; });
    return escala;
}

void BM_Publicar_200x31x2(benchmark::State& state) {
    QTemporaryDir pasta;
    for (auto _ : state) {
        const auto arquivos =
            ArquivosDaPublicacao(PublicacaoDaEscala(Escala200()), Escala200(), pasta.path(), true);
        const QString erro = GravarArquivosExportados(arquivos);
        if (!erro.isEmpty()) state.SkipWithError(erro.toUtf8().constData());
        benchmark::DoNotOptimize(arquivos.size());
    }
}
BENCHMARK(BM_Publicar_200x31x2)->Unit(benchmark::kMillisecond);

void BM_PublicarSoGravar_400Arquivos(benchmark::State& state) {
    QTemporaryDir pasta;
    const auto arquivos =
        ArquivosDaPublicacao(PublicacaoDaEscala(Escala200()), Escala200(), pasta.path(), true);
    for (auto _ : state) {
        const QString erro = GravarArquivosExportados(arquivos);
        if (!erro.isEmpty()) state.SkipWithError(erro.toUtf8().constData());
    }
}
BENCHMARK(BM_PublicarSoGravar_400Arquivos)->Unit(benchmark::kMillisecond);

void BM_PublicarSoAgendas_200(benchmark::State& state) {
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    for (auto _ : state) {
        qsizetype bytes = 0;
        for (const PublicacaoDoIntegrante& i : PublicacaoDaEscala(Escala200()))
            bytes += AgendaDaPublicacao(i, Escala200().nomeServico, agora, true).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_PublicarSoAgendas_200)->Unit(benchmark::kMillisecond);

void BM_PublicarSoPdfs_200(benchmark::State& state) {
    const QList<PublicacaoDoIntegrante> integrantes = PublicacaoDaEscala(Escala200());
    for (auto _ : state) {
        qsizetype bytes = 0;
        for (const PublicacaoDoIntegrante& i : integrantes)
            bytes += PdfDaPublicacao(i, Escala200()).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_PublicarSoPdfs_200)->Unit(benchmark::kMillisecond);

} // namespace
