/*
 * Moves records between the global tables and the grids that display them, in pairs of routines:
 * one fills a grid from a table, the other writes the grid back. Both sides of a pair must agree
 * on the column order, and the way back may also change the grid itself, cutting names off or
 * filling empty counts. The tables are changed in memory and no file is written here. The
 * remaining routines free records or prepare text for the cells.
 */
#include "data/Rotinas.h"

#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/Mensagens.h"
#include "data/UGlobal.h"

#include <algorithm>

using Conversao::StrToInt;

namespace {

const QString kLivre = QStringLiteral("0"); // first field of a free record
constexpr int kMaxPadrao = 20;              // day cells of a sequence row

// Returns a reference into VetServ, so what GradeParaServ assigns lands in the table at once. The
// index is checked first, and SemServico itself is accepted.
TipoServ& Servico(int n) {
    ExigirFaixa(n, 1, SemServico, "Serviço");
    return VetServ[n];
}

// Caps the last row at the table's end. There is no lower limit: 0 leaves just the header row, and
// with a negative n the row loops copy nothing.
int UltimaLinhaResSeq(int n) {
    return std::min(n, MaxResSeq);
}

} // namespace

// --- Counters of a shift service -----------------------------------------------------------

void ResSvParaGrade(StringGrid& grade) {
    for (int r = 1; r <= MaxPes; ++r) {
        const TipoResSv& v = VetResSv[r];
        for (const CampoResSv& c : CamposResSv)
            grade.setCell(c.coluna, r, Conversao::IntToStr(v.*c.campo));
    }
}

void GradeParaResSv(StringGrid& grade) {
    // The grid has no cell for UltTurnoResSv, so it is carried over the clearing and keeps its
    // value.
    const int ultimo = UltTurnoResSv;
    LimparResSv();
    UltTurnoResSv = ultimo;
    for (int r = 1; r <= MaxPes; ++r) {
        // Rows after the first one without a Numero are not read, even when filled; their records
        // stay as LimparResSv left them.
        if (grade.cell(ColResSv::Numero, r).isEmpty()) break;
        TipoResSv& v = VetResSv[r];
        for (const CampoResSv& c : CamposResSv)
            v.*c.campo = Conversao::StrToIntNo(grade.cell(c.coluna, r), [&] {
                return LugarNaGradeResSv(c.coluna, grade.cell(ColResSv::Numero, r));
            });
    }
}

void ExcluirResSv(int numero) {
    for (int i = 1; i <= MaxPes; ++i)
        if (VetResSv[i].Numero == numero) {
            // The whole record goes back to its default values and the others keep their places,
            // so a gap may remain in the table.
            VetResSv[i] = TipoResSv{};
            return;
        }
}

void ResSeqParaGrade(StringGrid& grade, int n) {
    const int ultima = UltimaLinhaResSeq(n);
    for (int r = 0; r <= ultima; ++r)
        for (int c = 0; c <= kMaxPadrao; ++c)
            grade.setCell(c, r, Conversao::MaiusculasAZ(VetResSeq[r][c]));
    // A second pass, after the capitals, so that names keep their own case. Row 0 is left out
    // because its first cell holds the date, not a member.
    for (int r = 1; r <= ultima; ++r) {
        const QString numero = grade.cell(0, r);
        if (!numero.isEmpty())
            grade.setCell(0, r, numero + QStringLiteral(" - ") + NomeDoIntegrante(numero));
    }
}

void GradeParaResSeq(StringGrid& grade, int n, const QString& data) {
    const int ultima = UltimaLinhaResSeq(n);
    LimparResSeq();
    // Undoes the "number - name" form of ResSeqParaGrade: "12 - Ana" becomes "12". The grid's own
    // cell is cut too, so the window has to add the names again to show them.
    for (int r = 0; r <= ultima; ++r) grade.setCell(0, r, PrimeiraPalavra(grade.cell(0, r)));
    LimparResSeq();
    // Set after the cut above, so the date enters the table exactly as given.
    grade.setCell(0, 0, data);
    for (int r = 0; r <= ultima; ++r)
        for (int c = 0; c <= kMaxPadrao; ++c) VetResSeq[r][c] = grade.cell(c, r);
}

void ExcluirResSeq(int numero) {
    const QString texto = QString::number(numero);
    // The member is compared as text, and the loop goes on after a match, so each of his rows is
    // emptied. Rows are not moved up.
    for (TipoResSeq& linha : VetResSeq)
        if (linha[0] == texto)
            for (QString& celula : linha) celula.clear();
}

// --- Service, posts and descriptions ---------------------------------------------------------

void ServParaGrade(int n, StringGrid& grade) {
    const TipoServ& s = Servico(n);
    const QStringList cabecalho{QStringLiteral("Cód"),    QStringLiteral("Nome Serv"),
                                QStringLiteral("Turnos"), QStringLiteral("Folga"),
                                QStringLiteral("Seq"),    QStringLiteral("Tipo"),
                                QStringLiteral("Padrao")};
    // Same order and length as cabecalho, whose size bounds the loop below; a column added to one
    // must be added to the other.
    const QStringList valores{QString::number(n),
                              s.NomeServ,
                              QString::number(s.Turnos),
                              QString::number(s.Folga),
                              s.Seq,
                              s.Tipo,
                              s.Padrao};
    for (int c = 0; c < cabecalho.size(); ++c) {
        grade.setCell(c, 0, cabecalho[c]);
        grade.setCell(c, 1, valores[c]);
    }
}

void GradeParaServ(int n, StringGrid& grade) {
    TipoServ& s = Servico(n);
    // The zeros are written into the grid, so StrToInt finds a number in each count and the user
    // sees the value stored. ServParaGrade fills columns 0 to 6 only; 7 to 9 hold what the caller
    // put there.
    for (int c : {2, 3, 7, 8, 9})
        if (grade.cell(c, 1).isEmpty()) grade.setCell(c, 1, kLivre);
    // The code comes from n, not from column 0: editing that cell does not renumber the service.
    s.Cod = QString::number(n);
    s.NomeServ = grade.cell(1, 1);
    s.Turnos = StrToInt(grade.cell(2, 1));
    s.Folga = StrToInt(grade.cell(3, 1));
    s.Seq = grade.cell(4, 1);
    s.Tipo = grade.cell(5, 1);
    s.Padrao = grade.cell(6, 1);
    s.FolgaTur1 = StrToInt(grade.cell(7, 1));
    s.FolgaTur2 = StrToInt(grade.cell(8, 1));
    s.FolgaTur3 = StrToInt(grade.cell(9, 1));
}

void QuantPesParaGrade(int n, StringGrid& grade) {
    ExigirFaixa(n, 1, MaxServ, "Serviço");
    // The table is indexed column, row, service, in that order, here and in GradeParaQuantPes.
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 4; ++r) grade.setCell(c, r, VetQuantPes[c][r][n]);
}

void GradeParaQuantPes(int n, StringGrid& grade) {
    ExigirFaixa(n, 1, MaxServ, "Serviço");
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 4; ++r) VetQuantPes[c][r][n] = grade.cell(c, r);
}

void DescricaoParaGrade(StringGrid& grade, int n) {
    // Matches are packed from row 1 in table order. Rows below the last match are not cleared, so
    // a grid reused for a shorter list must be emptied first.
    int linha = 1;
    for (const TipoDescricao& d : VetDescricao) {
        if (d.NumServ != n) continue;
        grade.setCell(0, linha, d.Codigo);
        grade.setCell(1, linha, d.Descricao);
        ++linha;
    }
}

void GradeParaDescricao(StringGrid& grade, int n, bool nova) {
    if (!nova)
        for (int e = 1; e <= MaxDescricao; ++e)
            if (VetDescricao[e].NumServ == n) {
                VetDescricao[e].NumServ = 99;
                // The empty Codigo is what marks the entry as free for the loop below.
                VetDescricao[e].Codigo.clear();
                VetDescricao[e].Descricao.clear();
            }
    // Every free entry is stamped with the service, also after the grid's rows run out.
    int linha = 1;
    for (int e = 1; e <= MaxDescricao; ++e) {
        TipoDescricao& d = VetDescricao[e];
        // The grid's row advances only on a free entry: with entries 1 and 2 in use, row 1 goes to
        // entry 3.
        if (!d.Codigo.isEmpty()) continue;
        d.NumServ = n;
        d.Codigo = grade.cell(0, linha);
        d.Descricao = grade.cell(1, linha);
        ++linha;
    }
}

// --- Helpers ---------------------------------------------------------------------------------

void LimparGrade(StringGrid& grade, int coluna, int linha) {
    grade.limparDesde(coluna, linha);
}

QString PrimeiraPalavra(const QString& texto) {
    // Without a blank the whole text counts, still cut to 10 characters; a text that begins with a
    // blank gives an empty result.
    const qsizetype branco = texto.indexOf(u' ');
    return texto.left(std::min<qsizetype>(branco < 0 ? texto.size() : branco, 10));
}

QString MotivoDataInvalida(const QString& texto) {
    return Conversao::EhData(texto) ? QString() : texto + QStringLiteral(" >>> Data inválida");
}

QString DiaDaSemana(int diaDaSemana) {
    static const char* const nomes[] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sab"};
    // QDate::dayOfWeek counts from Monday = 1, so its result needs converting before it comes
    // here. A number outside 1 to 7 gives an empty text.
    if (diaDaSemana < 1 || diaDaSemana > 7) return QString();
    return QString::fromLatin1(nomes[diaDaSemana - 1]);
}
