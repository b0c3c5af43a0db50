/*
 * Keeps the table of service types and the routines that lay out and check the grids depending on
 * a type. The list index is the key: the lookups by index go through TiposDeServico() and test the
 * range first, so a position outside the list gets a neutral answer. The grid routines hold no
 * state and work on the grid passed in. ConferirPostos reads back the titles RotularQuantPes
 * writes, so the posts grid must be labelled before it is checked.
 */
#include "rules/TiposServico.h"

#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/Rotinas.h"

#include <algorithm>

namespace {

QStringList Dias(const char* prefixo, int de, int ate) {
    QStringList dias;
    for (int i = de; i <= ate; ++i)
        dias << QStringLiteral("%1%2").arg(QLatin1String(prefixo)).arg(i);
    return dias;
}

} // namespace

// Built once, on the first call; the order of the rows matters, since types are found by position.
// The rest counts turn-slots, not hours: in "12 x 48", 48 hours make four 12-hour slots. In "6 x 1
// 5 x 2" the numbering runs on through the cycle (S1 to S6, F1, S7 to S11, F2, F3), 14 cells in
// all.
const std::array<TipoDeServico, QuantTiposServico>& TiposDeServico() {
    // "S1", "S2"... number the working days of the cycle, "F1", "F2"... its days off.
    static const std::array<TipoDeServico, QuantTiposServico> tipos{{
        {QStringLiteral("12 x 48"), 2, QStringLiteral("0"), 4, QStringLiteral("PServ1"), {}},
        {QStringLiteral("12 x 36"), 2, QStringLiteral("0"), 3, QStringLiteral("PServ2"), {}},
        {QStringLiteral("12 x 24"), 2, QStringLiteral("0"), 2, QStringLiteral("PServ3"), {}},
        {QStringLiteral("24 x 48"), 1, QStringLiteral("0"), 2, QStringLiteral("PServ4"), {}},
        {QStringLiteral("24 x 72"), 1, QStringLiteral("0"), 3, QStringLiteral("PServ5"), {}},
        {QStringLiteral("8 x 24"), 3, QStringLiteral("0"), 3, QStringLiteral("PServ6"), {}},
        {QStringLiteral("8 x 16"), 3, QStringLiteral("0"), 2, QString(), {}},
        {QStringLiteral("Sequenciado (4 x 2)"), 1, QStringLiteral("4"), 0, QString(),
         Dias("S", 1, 4) + Dias("F", 1, 2)},
        {QStringLiteral("Sequenciado (5 x 1)"), 1, QStringLiteral("1"), 0, QString(),
         Dias("S", 1, 5) + Dias("F", 1, 1)},
        {QStringLiteral("Sequenciado (6 x 2)"), 1, QStringLiteral("2"), 0, QString(),
         Dias("S", 1, 6) + Dias("F", 1, 2)},
        {QStringLiteral("Sequenciado (6 x 1  5 x 2)"), 1, QStringLiteral("5"), 0, QString(),
         Dias("S", 1, 6) + Dias("F", 1, 1) + Dias("S", 7, 11) + Dias("F", 2, 3)},
        {QStringLiteral("Sequenciado (outros)"), 1, QStringLiteral("3"), 0, QString(), {}},
    }};
    return tipos;
}

QStringList NomesDosTipos() {
    QStringList nomes;
    for (const TipoDeServico& t : TiposDeServico()) nomes << t.tipo;
    return nomes;
}

bool TipoSequenciado(int indice) {
    // The range test must come first, as the array's operator[] checks nothing; -1 answers false,
    // just as a shift type does.
    return indice >= 0 && indice < QuantTiposServico &&
           TiposDeServico()[indice].seq != QStringLiteral("0");
}

int FolgaDoTipo(int indice) {
    return indice >= 0 && indice < QuantTiposServico ? TiposDeServico()[indice].folga : 0;
}

// An empty result does not prove a sequenced type: the shift type "8 x 16" has no padrao either.
QString PadraoDoTipo(int indice) {
    return indice >= 0 && indice < QuantTiposServico ? TiposDeServico()[indice].padrao : QString();
}

void RotularQuantPes(StringGrid& grade) {
    static const QStringList cabecalho{QStringLiteral("Turnos/Dias"), QStringLiteral(" Dom"),
                                       QStringLiteral("  2ª"),        QStringLiteral("  3ª"),
                                       QStringLiteral("  4ª"),        QStringLiteral("  5ª"),
                                       QStringLiteral("  6ª"),        QStringLiteral(" Sab")};
    for (int c = 0; c < cabecalho.size(); ++c) grade.setCell(c, 0, cabecalho[c]);
    grade.setCell(0, 1, QStringLiteral("Primeiro"));
    grade.setCell(0, 2, QStringLiteral("Segundo"));
    grade.setCell(0, 3, QStringLiteral("Terceiro"));
}

void PrepararQuantPes(StringGrid& grade, int turnos) {
    grade.setColCount(8);
    // One row per turn plus the header: 2 turns give 3 rows, 0 counts as 1 turn and 5 as 3.
    grade.setRowCount(std::clamp(turnos, 1, 3) + 1);
    grade.setFixedCols(1);
    grade.setFixedRows(1);
    RotularQuantPes(grade);
}

void PreencherModeloSeq(StringGrid& guia, int indice) {
    // Emptied before the index is tested, so a shorter template leaves no tail of a longer one and
    // a bad index still leaves a titled, blank row.
    LimparGrade(guia, 0, 0);
    guia.setCell(0, 0, QStringLiteral("Sequência"));
    if (indice < 0 || indice >= QuantTiposServico) return;
    const QStringList& modelo = TiposDeServico()[indice].modelo;
    for (int i = 0; i < modelo.size(); ++i) guia.setCell(i + 1, 0, modelo[i]);
}

int TamanhoPadrao(const StringGrid& grade) {
    // Scanned from the right, so gaps count: with cells 1, 2 and 5 filled the size is 5.
    for (int c = DiasDoPadrao; c >= 1; --c)
        if (!grade.cell(c, 0).isEmpty()) return c;
    return 0;
}

void RepetirParaDireita(StringGrid& grade, int col, int row) {
    const QString texto = grade.cell(col, row);
    for (int c = col; c <= 7; ++c) grade.setCell(c, row, texto);
}

void RepetirParaBaixo(StringGrid& grade, int col, int row) {
    const QString texto = grade.cell(col, row);
    for (int r = row; r < grade.rowCount(); ++r) grade.setCell(col, r, texto);
}

void ConferirPostos(const StringGrid& grade, int turnos) {
    // Row r is turn r. Text left in rows beyond the turns in use does not stop the save; the first
    // bad cell, turn by turn, does.
    for (int r = 1; r <= std::min(turnos, 3); ++r)
        for (int c = 1; c <= 7; ++c) {
            const QString texto = grade.cell(c, r);
            int valor = 0;
            if (!texto.isEmpty() && !Conversao::TentarStrToInt(texto, valor))
                throw ErroVelmora(
                    QStringLiteral("Postos por dia e turnos: \"%1\" (%2, %3) não é um número "
                                   "inteiro. Corrija o quadro antes de gravar.")
                        .arg(texto, grade.cell(0, r).trimmed(), grade.cell(c, 0).trimmed()));
        }
}

// Labels and rests alternate from cell 1. With 2 turns, a = 4 and b = 4, T1 goes into cell 1, T2
// into 6 and T1 again into 11, with rests over 2 to 5 and 7 to 10. Cells not written here keep
// their text.
DesenhoSeqTur DesenharSeqTur(StringGrid& seqTur, int a, int b, int c, int turnos) {
    DesenhoSeqTur desenho;
    QString l1, l2, l3, l4;
    switch (turnos) {
    case 1:
        // Unused rests are zeroed before the 64-bit copies are taken, so they shift no label and
        // give no strip.
        b = 0;
        c = 0;
        l1 = l2 = QStringLiteral("T1");
        break;
    case 2:
        c = 0;
        l1 = l3 = QStringLiteral("T1");
        l2 = QStringLiteral("T2");
        break;
    case 3:
        l1 = l4 = QStringLiteral("T1");
        l2 = QStringLiteral("T2");
        l3 = QStringLiteral("T3");
        break;
    default: // no picture for other turn counts
        break;
    }
    if (turnos >= 1 && turnos <= 3) desenho.camposVisiveis = turnos;

    // Positions in 64 bits: a rest typed by hand may be any integer. Only cells 1 to 15 are
    // shown, so a label outside them is not written.
    const qint64 pa = a, pb = b, pc = c;
    const auto escrever = [&](qint64 celula, const QString& rotulo) {
        if (celula >= 1 && celula <= CelulasSeqTur) seqTur.setCell(int(celula), 0, rotulo);
    };
    escrever(1, l1);
    escrever(pa + 2, l2);
    escrever(pa + pb + 3, l3);
    escrever(pa + pb + pc + 4, l4);

    // Clips a rest to the cells shown: a = 20 would cover 2 to 21, so 14 cells remain. A rest of
    // zero or less, or one starting past cell 15, keeps the default of 0 cells.
    const auto faixa = [](qint64 inicio, qint64 celulas) {
        FaixaDeFolga f;
        const qint64 primeira = std::max<qint64>(inicio, 1);
        const qint64 ultima = std::min<qint64>(inicio + celulas - 1, CelulasSeqTur);
        if (celulas > 0 && ultima >= primeira) {
            f.primeiraCelula = int(primeira);
            f.celulas = int(ultima - primeira + 1);
        }
        return f;
    };
    desenho.faixas[0] = faixa(2, pa);
    desenho.faixas[1] = faixa(pa + 3, pb);
    desenho.faixas[2] = faixa(pa + pb + 4, pc);
    return desenho;
}
