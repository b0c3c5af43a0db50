// Hostile register, counters and sequence table through the shared routines: the member
// order, the minima, the end of leave periods and the pattern rotation. The input is four
// parameter bytes, then Pessoal.Txt, ArqResSv1.Txt and ArqResSeq1.Txt separated by NUL bytes.
#include "Carga.h"
#include "data/Arquivos.h"
#include "data/Relogio.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Contadores.h"
#include "rules/QuadroSeq.h"
#include "rules/RotacaoSeq.h"

#include <QSet>
#include <limits>

namespace {

// Swallows the program's own refusals and nothing else: a refused step does not stop the ones
// after it, while another kind of exception still ends the run.
template <class F> void Tentar(F f) {
    try {
        f();
    } catch (const ErroVelmora&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    if (tamanho < 4) return 0;
    Fuzz::PastaDeTrabalho();
    // Splitting gives at least one part even for no bytes, and value() returns an empty array for
    // a part that is absent, so three files are handed over on each run.
    const QList<QByteArray> partes = Fuzz::Bytes(dados + 4, tamanho - 4).split('\0');
    GravarArquivoBruto(QStringLiteral("Pessoal.Txt"), partes.value(0));
    GravarArquivoBruto(QStringLiteral("ArqResSv1.Txt"), partes.value(1));
    GravarArquivoBruto(QStringLiteral("ArqResSeq1.Txt"), partes.value(2));

    LimparServicos();
    ServAtual = 1;
    // One to three turns: byte 5 gives 1 + 2 = 3.
    VetServ[1].Turnos = TurnosServAtual = 1 + dados[0] % 3;
    VetServ[1].Padrao = QString::number(int(dados[1] % 24) - 1); // -1 to 22, 0 included
    Relogio::definirHoje(DataBase.addDays(dados[2] * 13));
    // Read as signed, so the dates below also move backwards: byte 255 becomes -1.
    const int deslocamento = int(int8_t(dados[3]));

    LimparPessoal();
    LimparResSv();
    Tentar(LerPessoal);
    Tentar([] { LerArqResSv(1); });
    StringGrid& grade = SGResSv();
    grade.limparTudo();
    ResSvParaGrade(grade);
    for (int turno = 1; turno <= 3; ++turno) Tentar([&] { OrdenarResSv(turno, grade); });

    // The sum is made in 64 bits so that the largest int plus one does not overflow; the loop
    // below skips such a value. The size is tested per member, not per leave, so 23 entries can
    // still grow to 27.
    QSet<qint64> finais{0, 1, deslocamento};
    for (int i = 1; i <= MaxPes && finais.size() < 24; ++i)
        for (int k = 1; k <= 4; ++k) finais.insert(qint64(VetPes[i].Afast[k].Ate) + 1);
    for (qint64 slot : finais) {
        if (slot > std::numeric_limits<int>::max()) continue;
        Tentar([&] { EncerrarAfastServ(int(slot), grade, TurnosServAtual); });
        EncerrarAfastSeq(int(slot));
    }
    for (int k = 1; k <= 4; ++k) Tentar([&] { MenorTotal(k, TurnosServAtual); });
    Tentar([] { IncluirResSv(999, TurnosServAtual); });
    Tentar([&] { GradeParaResSv(grade); });
    ExcluirResSv(VetResSv[1].Numero);

    LimparResSeq();
    Tentar([] { LerArqResSeq(1); });
    StringGrid seq(QStringLiteral("SGSeq"), 21, MaxResSeq + 1);
    StringGrid modelo(QStringLiteral("SGGuia"), 21, 1);
    ResSeqParaGrade(seq, MaxResSeq);
    for (int c = 1; c <= 20; ++c) modelo.setCell(c, 0, seq.cell(c, 0));
    // The byte that set today, without the factor 13: byte 10 puts today 130 days after DataBase
    // and this date 10 days after it.
    const QDate referencia = DataBase.addDays(dados[2]);
    Tentar([&] { PosicaoNoPadrao(ServAtual, referencia, referencia.addDays(deslocamento)); });
    Tentar([&] { GirarGradeSeq(ServAtual, seq, referencia, referencia.addDays(deslocamento)); });
    Tentar([&] { GirarLinhaSeq(ServAtual, deslocamento, 1, seq); });
    NumPesSeq = VetPes[1].Numero;
    PosicionarNaGradeSeq(seq, modelo);
    GradeParaResSeq(seq, MaxResSeq, QStringLiteral("01/01/2026"));
    // The offset serves as a number here, so negative ones are tried too.
    ExcluirResSeq(deslocamento);
    return 0;
}
