/*
 * Keeps the sequence board of a service in step with its stored table. A board is loaded and
 * turned to a day, single rows can be turned or a member placed, and the grid is then written back
 * under a date. The stored table and the service register are shared global state, so loading a
 * service also replaces the table held in memory.
 */
#include "rules/QuadroSeq.h"

#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Operacao.h"
#include "rules/RotacaoSeq.h"

#include <algorithm>

namespace {

constexpr int kMaxPadrao = 20;

// Searches from the bottom, so empty rows between members stay inside the board: with rows 1 and
// 60 filled it returns 60.
int UltimaLinhaUsada(const StringGrid& quadro) {
    for (int r = MaxResSeq; r >= 1; --r)
        if (!quadro.cell(0, r).isEmpty()) return r;
    return 0;
}

} // namespace

// The service number is checked before it indexes VetServ, and the pattern length before it sizes
// a grid.
int PadraoDoServico(int servico) {
    if (servico < 1 || servico > SemServico)
        throw ErroVelmora(
            QStringLiteral("Serviço fora da faixa de 1 a %1: %2").arg(SemServico).arg(servico));
    const int p = DiasDaSequencia(VetServ[servico]);
    if (p < 1 || p > kMaxPadrao)
        throw ErroVelmora(
            QStringLiteral("Padrão do serviço fora da faixa de 1 a %1: %2").arg(kMaxPadrao).arg(p));
    return p;
}

void MontarQuadroSeq(StringGrid& quadro, int servico, const QDate& dia) {
    quadro.limparTudo();
    try {
        const int p = PadraoDoServico(servico);
        LerArqResSeq(servico);
        ResSeqParaGrade(quadro, MaxResSeq);
        quadro.setColCount(p + 1);
        // Row 0 is added to the member rows: last used row 73 gives 74 rows, last used row 12
        // gives 51.
        quadro.setRowCount(1 + std::max(LinhasVisiveisQuadro, UltimaLinhaUsada(quadro)));
        const QDate referencia = DataDeReferenciaSeq(quadro.cell(0, 0), servico);
        GirarGradeSeq(servico, quadro, referencia, dia);
    } catch (...) {
        quadro.limparTudo();
        throw;
    }
}

void GirarLinhaDoQuadro(StringGrid& quadro, int servico, int col, int linha) {
    const int p = PadraoDoServico(servico);
    if (col < 1 || col > p || linha < 0) return;
    GirarLinhaSeq(servico, col, linha, quadro);
}

int LinhaDoIntegrante(const StringGrid& quadro, const QString& numero) {
    // Without this test an empty number would match the first empty row.
    if (numero.isEmpty()) return 0;
    for (int r = 1; r <= MaxResSeq; ++r)
        if (PrimeiraPalavra(quadro.cell(0, r)) == numero) return r;
    return 0;
}

bool QuadroCheioPara(const StringGrid& quadro, const QString& numero) {
    if (LinhaDoIntegrante(quadro, numero) != 0) return false;
    for (int r = 1; r <= MaxResSeq; ++r)
        if (quadro.cell(0, r).isEmpty()) return false;
    return true;
}

void GravarQuadroSeq(StringGrid& quadro, int servico, const QDate& dia) {
    const MemoriaDaOperacao memoria;
    GradeParaResSeq(quadro, MaxResSeq, Conversao::DateToStr(dia));
    GravarArqResSeq(servico);
}

void PosicionarNaGradeSeq(StringGrid& grade, StringGrid& modelo) {
    // Clears at least columns 0 to 20, even on a narrower grid.
    const int colunas = std::max(grade.colCount(), kMaxPadrao + 1);
    for (int r = 0; r <= MaxResSeq; ++r)
        if (PrimeiraPalavra(grade.cell(0, r)) == NumPesSeq) {
            for (int c = 0; c < colunas; ++c) grade.setCell(c, r, QString());
            break;
        }
    // Runs after the clearing, so the member's old row may be chosen again; with no empty row
    // nothing is written.
    for (int r = 0; r <= MaxResSeq; ++r)
        if (grade.cell(0, r).isEmpty()) {
            grade.setCell(0, r, NumPesSeq);
            for (int c = 1; c < modelo.colCount(); ++c) grade.setCell(c, r, modelo.cell(c, 0));
            return;
        }
}
