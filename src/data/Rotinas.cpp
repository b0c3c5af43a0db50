#include "data/Rotinas.h"

#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/Mensagens.h"
#include "data/NomesDosArquivos.h"
#include "data/Relogio.h"
#include "data/TabelaResSv.h"
#include "data/UGlobal.h"

#include <algorithm>
#include <array>

using Conversao::StrToInt;

namespace {

const QString kLivre = QStringLiteral("0"); // first field of a free record
constexpr int kSemMinimo = 99999;           // MenorTotal found nobody
constexpr int kMaxPadrao = 20;              // day cells of a sequence row

TipoServ& Servico(int n) {
    ExigirFaixa(n, 1, SemServico, "Serviço");
    return VetServ[n];
}

// Pattern length of the current service; beyond 20 there are no day cells to rotate.
int PadraoAtual() {
    const int d = DiasDaSequencia(Servico(ServAtual));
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
    const int ultimo = UltTurnoResSv;
    LimparResSv();
    UltTurnoResSv = ultimo;
    for (int r = 1; r <= MaxPes; ++r) {
        if (grade.cell(ColResSv::Numero, r).isEmpty()) break;
        TipoResSv& v = VetResSv[r];
        for (const CampoResSv& c : CamposResSv)
            v.*c.campo = Conversao::StrToIntNo(grade.cell(c.coluna, r), [&] {
                return LugarNaGradeResSv(c.coluna, grade.cell(ColResSv::Numero, r));
            });
    }
}

void OrdenarResSv(int turno, StringGrid& grade) {
    ExigirFaixa(turno, 1, 3, "Turno");
    TabelaResSv tabela(grade);
    tabela.Ordenar(turno);
    tabela.Gravar(grade);
}

void ExcluirResSv(int numero) {
    for (int i = 1; i <= MaxPes; ++i)
        if (VetResSv[i].Numero == numero) {
            VetResSv[i] = TipoResSv{};
            return;
        }
}

void IncluirResSv(int numero) {
    // The four minima from one reading of the numbers and the count columns.
    TabelaResSv contagens(SGResSv(), quint16(1u << ColResSv::Total | 1u << ColResSv::Tot(1) |
                                             1u << ColResSv::Tot(2) | 1u << ColResSv::Tot(3)));
    int m[5];
    for (int k = 1; k <= 4; ++k) m[k] = contagens.MenorTotal(k);
    const auto inicial = [](int v) { return v == kSemMinimo ? 0 : v; };
    for (int i = 1; i <= MaxPes; ++i) {
        TipoResSv& v = VetResSv[i];
        if (v.Numero != 0) continue;
        v = TipoResSv{};
        v.Numero = numero;
        v.Total = inicial(m[4]);
        v.Tot1 = inicial(m[1]);
        v.Tot2 = inicial(m[2]);
        v.Tot3 = inicial(m[3]);
        return;
    }
}

int MenorTotal(int k) {
    ExigirFaixa(k, 1, 4, "Turno");
    // The minimum reads the members' numbers and one column: the others are left unread.
    const int coluna = k == 4 ? ColResSv::Total : ColResSv::Tot(k);
    return TabelaResSv(SGResSv(), quint16(1u << coluna)).MenorTotal(k);
}

bool EstaAfastado(int k, const QString& numero) {
    ExigirFaixa(k, 1, 4, "Turno");
    const int i = IndiceDoIntegrante(numero);
    return i != 0 && AfastadoHoje(k, VetPes[i]);
}

void EncerrarAfastServ(int slot, StringGrid& grade) {
    if (!AlgumAfastTermina(slot)) return;
    TabelaResSv tabela(grade);
    // What was changed before a cell that is no number stops the routine stays changed.
    try {
        if (&grade == &SGResSv()) {
            tabela.EncerrarAfast(slot, tabela);
        } else {
            // The minima are always those of the schedule window's counters.
            TabelaResSv minimos(SGResSv());
            tabela.EncerrarAfast(slot, minimos);
        }
    } catch (...) {
        tabela.Gravar(grade);
        throw;
    }
    tabela.Gravar(grade);
}

void EncerrarAfastSeq(int slot) {
    // The members of the loaded sequence table whose turn-1 period ends just before the slot.
    // A slot ends few periods, if any: the table is searched only for those members.
    const auto naTabela = [](const QString& numero) {
        if (numero.isEmpty()) return false;
        for (int r = 1; r <= MaxResSeq; ++r)
            if (VetResSeq[r][0] == numero) return true;
        return false;
    };
    for (int i = 1; i <= MaxPes; ++i) {
        TipoPes& p = VetPes[i];
        if (TerminaAntesDe(p.Afast[1], slot) && naTabela(p.Numero)) p.Afast[1] = TipoAfast{};
    }
}

int ProximoTurno(int turno) {
    return turno < TurnosServAtual ? turno + 1 : 1;
}

// --- Sequences -------------------------------------------------------------------------------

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

int PosicaoNoPadrao(const QDate& referencia, const QDate& data) {
    const int d = PadraoAtual();
    return RestoPositivo(referencia.daysTo(data), d) + 1;
}

void GirarLinhaSeq(int k, int linha, StringGrid& grade) {
    GirarLinha(k, linha, grade, PadraoAtual());
}

void GirarGradeSeq(StringGrid& grade, const QDate& referencia, const QDate& novaData) {
    const qint64 v = referencia.daysTo(novaData);
    if (v == 0) return;
    if (ServAtual == SemServico) VetServ[SemServico].Padrao = QStringLiteral("1");
    const int d = PadraoAtual();
    const int k = RestoPositivo(v, d) + 1;
    for (int r = 1; r <= MaxResSeq; ++r) GirarLinha(k, r, grade, d);
    grade.setCell(0, 0, Conversao::DateToStr(novaData));
}

void ResSeqParaGrade(StringGrid& grade, int n) {
    const int ultima = UltimaLinhaResSeq(n);
    for (int r = 0; r <= ultima; ++r)
        for (int c = 0; c <= kMaxPadrao; ++c)
            grade.setCell(c, r, Conversao::MaiusculasAZ(VetResSeq[r][c]));
    for (int r = 1; r <= ultima; ++r) {
        const QString numero = grade.cell(0, r);
        if (!numero.isEmpty())
            grade.setCell(0, r, numero + QStringLiteral(" - ") + NomeDoIntegrante(numero));
    }
}

void GradeParaResSeq(StringGrid& grade, int n, const QString& data) {
    const int ultima = UltimaLinhaResSeq(n);
    LimparResSeq();
    for (int r = 0; r <= ultima; ++r) grade.setCell(0, r, PrimeiraPalavra(grade.cell(0, r)));
    LimparResSeq();
    grade.setCell(0, 0, data);
    for (int r = 0; r <= ultima; ++r)
        for (int c = 0; c <= kMaxPadrao; ++c) VetResSeq[r][c] = grade.cell(c, r);
}

void ExcluirResSeq(int numero) {
    const QString texto = QString::number(numero);
    for (TipoResSeq& linha : VetResSeq)
        if (linha[0] == texto)
            for (QString& celula : linha) celula.clear();
}

void PosicionarNaGradeSeq(StringGrid& grade, StringGrid& modelo) {
    const int colunas = std::max(grade.colCount(), kMaxPadrao + 1);
    for (int r = 0; r <= MaxResSeq; ++r)
        if (PrimeiraPalavra(grade.cell(0, r)) == NumPesSeq) {
            for (int c = 0; c < colunas; ++c) grade.setCell(c, r, QString());
            break;
        }
    for (int r = 0; r <= MaxResSeq; ++r)
        if (grade.cell(0, r).isEmpty()) {
            grade.setCell(0, r, NumPesSeq);
            for (int c = 1; c < modelo.colCount(); ++c) grade.setCell(c, r, modelo.cell(c, 0));
            return;
        }
}

// --- Service, posts and descriptions ---------------------------------------------------------

void ServParaGrade(int n, StringGrid& grade) {
    const TipoServ& s = Servico(n);
    const QStringList cabecalho{QStringLiteral("Cód"),    QStringLiteral("Nome Serv"),
                                QStringLiteral("Turnos"), QStringLiteral("Folga"),
                                QStringLiteral("Seq"),    QStringLiteral("Tipo"),
                                QStringLiteral("Padrao")};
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
    for (int c : {2, 3, 7, 8, 9})
        if (grade.cell(c, 1).isEmpty()) grade.setCell(c, 1, kLivre);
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
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 4; ++r) grade.setCell(c, r, VetQuantPes[c][r][n]);
}

void GradeParaQuantPes(int n, StringGrid& grade) {
    ExigirFaixa(n, 1, MaxServ, "Serviço");
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 4; ++r) VetQuantPes[c][r][n] = grade.cell(c, r);
}

void DescricaoParaGrade(StringGrid& grade, int n) {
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
                VetDescricao[e].Codigo.clear();
                VetDescricao[e].Descricao.clear();
            }
    // Every free entry is stamped with the service, also after the grid's rows run out.
    int linha = 1;
    for (int e = 1; e <= MaxDescricao; ++e) {
        TipoDescricao& d = VetDescricao[e];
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
    const qsizetype branco = texto.indexOf(u' ');
    return texto.left(std::min<qsizetype>(branco < 0 ? texto.size() : branco, 10));
}

QString Direita(const QString& texto, int n) {
    if (n <= 0) return QString();
    return texto.size() <= n ? texto : texto.right(n);
}

void ValidarData(const QString& texto) {
    if (!Conversao::EhData(texto)) Mensagem(texto + QStringLiteral(" >>> Data inválida"));
}

QString DiaDaSemana(int diaDaSemana) {
    static const char* const nomes[] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sab"};
    if (diaDaSemana < 1 || diaDaSemana > 7) return QString();
    return QString::fromLatin1(nomes[diaDaSemana - 1]);
}

int FolgaDoTipo(int indiceTipo) {
    switch (indiceTipo) {
    case 0:
        return 4;
    case 1:
    case 4:
    case 5:
        return 3;
    case 2:
    case 3:
    case 6:
        return 2;
    default:
        return 0;
    }
}

QString PadraoDoTipo(int indiceTipo) {
    if (indiceTipo < 0 || indiceTipo > 5) return QString();
    return QStringLiteral("PServ%1").arg(indiceTipo + 1);
}
