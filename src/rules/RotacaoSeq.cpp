#include "rules/RotacaoSeq.h"

#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/NomesDosArquivos.h"
#include "data/UGlobal.h"

#include <array>

namespace {

constexpr int kMaxPadrao = 20; // day cells of a sequence row

// Pattern length of service n; beyond 20 there are no day cells to rotate.
int Padrao(int n) {
    ExigirFaixa(n, 1, SemServico, "Serviço");
    const int d = DiasDaSequencia(VetServ[n]);
    ExigirFaixa(d, 1, kMaxPadrao, "Padrão do serviço");
    return d;
}

// Remainder that is never negative, for a positive divisor.
int RestoPositivo(qint64 a, int d) {
    return int(((a % d) + d) % d);
}

// Cells 1 to n of a row turned so that old cell k becomes cell 1.
void GirarLinha(int k, int linha, StringGrid& grade, int n) {
    std::array<QString, kMaxPadrao + 1> antigas;
    for (int c = 1; c <= n; ++c) antigas[c] = grade.cell(c, linha);
    for (int c = 1; c <= n; ++c)
        grade.setCell(c, linha, antigas[RestoPositivo(qint64(c - 1) + k - 1, n) + 1]);
}

} // namespace

int DiasDaSequencia(const TipoServ& s) {
    const int d = Conversao::StrToIntNo(s.Padrao, [&] {
        return QStringLiteral("no Padrao do serviço \"%1\" (arquivo %2)")
            .arg(s.NomeServ, ArqServicos);
    });
    if (d == 0)
        DivisaoPorZero(QStringLiteral("a sequência padrão do serviço \"%1\", de 0 dias (Padrao "
                                      "no arquivo %2)")
                           .arg(s.NomeServ, ArqServicos));
    return d;
}

QDate DataDeReferenciaSeq(const QString& texto, int servico) {
    const LocalDoErro local(
        QStringLiteral("na data de referência, linha 1 do arquivo %1").arg(NomeArqResSeq(servico)));
    return Conversao::StrToDate(texto);
}

int PosicaoNoPadrao(int servico, const QDate& referencia, const QDate& data) {
    const int d = Padrao(servico);
    return RestoPositivo(referencia.daysTo(data), d) + 1;
}

void GirarLinhaSeq(int servico, int k, int linha, StringGrid& grade) {
    GirarLinha(k, linha, grade, Padrao(servico));
}

void GirarGradeSeq(int servico, StringGrid& grade, const QDate& referencia, const QDate& novaData) {
    const qint64 v = referencia.daysTo(novaData);
    if (v == 0) return;
    // "Sem serviço" has no pattern of its own: its rows stand still.
    if (servico == SemServico) VetServ[SemServico].Padrao = QStringLiteral("1");
    const int d = Padrao(servico);
    const int k = RestoPositivo(v, d) + 1;
    for (int r = 1; r <= MaxResSeq; ++r) GirarLinha(k, r, grade, d);
    grade.setCell(0, 0, Conversao::DateToStr(novaData));
}
