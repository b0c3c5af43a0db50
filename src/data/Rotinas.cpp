#include "data/Rotinas.h"

#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/Mensagens.h"
#include "data/Relogio.h"
#include "data/UGlobal.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <limits>

using Conversao::StrToInt;

namespace {

const QString kLivre = QStringLiteral("0"); // first field of a free record
constexpr int kSemMinimo = 99999;           // MenorTotal found nobody
constexpr int kLinhaRascunho = MaxPes + 1;  // scratch row of the counters sort
constexpr int kMaxPadrao = 20;              // day cells of a sequence row

// What is out of range is named in UTF-8 ("Serviço", "Turno").
void ExigirFaixa(int valor, int de, int ate, const char* oQue) {
    if (valor < de || valor > ate)
        throw ErroVelmora(QStringLiteral("%1 fora da faixa de %2 a %3: %4")
                              .arg(QString::fromUtf8(oQue))
                              .arg(de)
                              .arg(ate)
                              .arg(valor));
}

TipoServ& Servico(int n) {
    ExigirFaixa(n, 1, SemServico, "Serviço");
    return VetServ[n];
}

// Pattern length of the current service. A "0" is a division by zero in every routine that
// uses it; beyond 20 there are no day cells to rotate.
int PadraoAtual() {
    const int d = StrToInt(Servico(ServAtual).Padrao);
    if (d == 0) throw ErroVelmora(TextoDivisaoPorZero);
    ExigirFaixa(d, 1, kMaxPadrao, "Padrão do serviço");
    return d;
}

// Remainder that is never negative, for a positive divisor.
int RestoPositivo(qint64 a, int d) {
    return int(((a % d) + d) % d);
}

// The period ends just before this turn-slot. An empty period (both bounds 0) is no period
// and never ends; otherwise a run through slot 1 would reset the counters of every member.
bool TerminaAntesDe(const TipoAfast& a, int slot) {
    if (a.De == 0 && a.Ate == 0) return false;
    return qint64(slot) == qint64(a.Ate) + 1;
}

void ApagarAfast(TipoAfast& a) {
    a = TipoAfast{};
}

bool AfastadoHoje(int k, const TipoPes& p) {
    const double x = NumTurno(k, Relogio::hoje());
    const auto cobre = [x](const TipoAfast& a) { return a.De < x && x < a.Ate; };
    return cobre(p.Afast[k]) || cobre(p.Afast[4]);
}

// The smallest count of turn k (Total for k 4) among the members present today, leaving out
// the member numbered excluido (none when empty).
int MenorTotalExceto(int k, const QString& excluido, const QHash<QString, int>& indice) {
    ExigirFaixa(k, 1, 4, "Turno");
    const StringGrid& grade = SGResSv();
    const int coluna = k == 4 ? ColResSv::Total : ColResSv::Tot(k);
    int menor = kSemMinimo;
    for (int r = 1; r <= MaxPes; ++r) {
        const QString numero = grade.cell(ColResSv::Numero, r);
        if (numero == kLivre || (!excluido.isEmpty() && numero == excluido)) continue;
        const int i = indice.value(numero, 0);
        if (i != 0 && AfastadoHoje(k, VetPes[i])) continue;
        menor = std::min(menor, StrToInt(grade.cell(coluna, r)));
    }
    return menor;
}

// Steps taken for a member whose leave period of turn k has just ended: his counts rise to
// the present minima, and his rest and rotation are cleared so he can be picked at once.
// The minima are those of the other members: his own period has just been erased, so with
// him among the "present" his own low counts would be the minimum and he would never rise.
void NivelarRetorno(StringGrid& grade, int r, int k, const QHash<QString, int>& indice) {
    const QString numero = grade.cell(ColResSv::Numero, r);
    const int m = MenorTotalExceto(k, numero, indice);
    if (m != kSemMinimo && StrToInt(grade.cell(ColResSv::Tot(k), r)) < m)
        grade.setCell(ColResSv::Tot(k), r, QString::number(m));
    for (int c : std::initializer_list<int>{ColResSv::USv(k), ColResSv::TurAnt, ColResSv::ProxTur,
                                            ColResSv::USvG})
        grade.setCell(c, r, kLivre);
    const int mTotal = MenorTotalExceto(4, numero, indice);
    if (mTotal != kSemMinimo && StrToInt(grade.cell(ColResSv::Total, r)) < mTotal)
        grade.setCell(ColResSv::Total, r, QString::number(mTotal));
}

// A counters cell as a number of the member order. Plain decimal text is read here directly,
// since the order is built before every column of a run; anything else goes through the
// program's conversion, with its error. An empty cell weighs 0, as a zero-padded key reads it.
qint64 ValorDaChave(const QString& celula) {
    const qsizetype n = celula.size();
    if (n == 0) return 0;
    const bool negativo = celula[0] == u'-';
    if (n <= 10 && n > qsizetype(negativo)) {
        qint64 v = 0;
        qsizetype i = negativo ? 1 : 0;
        for (; i < n; ++i) {
            const char16_t c = celula[i].unicode();
            if (c < u'0' || c > u'9') break;
            v = v * 10 + (c - u'0');
        }
        if (i == n && v <= std::numeric_limits<int>::max()) return negativo ? -v : v;
    }
    return StrToInt(celula);
}

// The key of a row for a turn: a free record after every member, then the count in the turn,
// the last duty in the turn and the last duty in any turn, all as numbers.
struct ValoresDaChave {
    bool livre = false;
    qint64 v[3] = {0, 0, 0};
};

ValoresDaChave ValoresDaLinha(const StringGrid& grade, int r, int turno) {
    ValoresDaChave k;
    k.livre = grade.cell(ColResSv::Numero, r) == kLivre;
    if (!k.livre) {
        k.v[0] = ValorDaChave(grade.cell(ColResSv::Tot(turno), r));
        k.v[1] = ValorDaChave(grade.cell(ColResSv::USv(turno), r));
        k.v[2] = ValorDaChave(grade.cell(ColResSv::USvG, r));
    }
    return k;
}

// Any 32-bit values: two words, each value offset to be unsigned.
struct ChaveLarga {
    quint64 alta = 0, baixa = 0;
    bool operator>(const ChaveLarga& o) const {
        return alta != o.alta ? alta > o.alta : baixa > o.baixa;
    }
};

// The exchange procedure on the keys alone: origem[p] is the grid row that ends at place p.
// Returns the row that went through the scratch row last (0: nothing moved).
template <class Chave>
int TrocarPorChaves(std::array<Chave, MaxPes + 1>& chave, std::array<int, MaxPes + 1>& origem) {
    int rascunho = 0;
    for (int i = 1; i < MaxPes; ++i) {
        Chave atual = chave[i]; // what place i holds during the pass
        int atualOrigem = origem[i];
        for (int j = i + 1; j <= MaxPes; ++j)
            if (atual > chave[j]) {
                std::swap(atual, chave[j]);
                std::swap(atualOrigem, origem[j]);
                rascunho = origem[j];
            }
        chave[i] = atual;
        origem[i] = atualOrigem;
    }
    return rascunho;
}

// The order of the rows for a turn. When the three values of every member lie within 2^21 of
// their smallest (always, for the values a roster produces) the key packs into one word.
int OrdemDasLinhas(const std::array<ValoresDaChave, MaxPes + 1>& valores,
                   std::array<int, MaxPes + 1>& origem) {
    qint64 menor[3], maior[3];
    for (int f = 0; f < 3; ++f) {
        menor[f] = std::numeric_limits<qint64>::max();
        maior[f] = std::numeric_limits<qint64>::min();
    }
    for (int r = 1; r <= MaxPes; ++r)
        if (!valores[r].livre)
            for (int f = 0; f < 3; ++f) {
                menor[f] = std::min(menor[f], valores[r].v[f]);
                maior[f] = std::max(maior[f], valores[r].v[f]);
            }
    constexpr int kBits = 21;
    bool cabe = true;
    for (int f = 0; f < 3; ++f)
        if (maior[f] >= menor[f] && maior[f] - menor[f] >= (qint64(1) << kBits)) cabe = false;
    if (cabe) {
        std::array<quint64, MaxPes + 1> chave;
        for (int r = 1; r <= MaxPes; ++r) {
            const ValoresDaChave& k = valores[r];
            chave[r] = k.livre
                           ? quint64(1) << 63
                           : quint64(k.v[0] - menor[0]) << (2 * kBits) |
                                 quint64(k.v[1] - menor[1]) << kBits | quint64(k.v[2] - menor[2]);
        }
        return TrocarPorChaves(chave, origem);
    }
    const auto semSinal = [](qint64 v) { return quint64(v + 0x80000000LL); };
    std::array<ChaveLarga, MaxPes + 1> chave;
    for (int r = 1; r <= MaxPes; ++r) {
        const ValoresDaChave& k = valores[r];
        chave[r] = k.livre
                       ? ChaveLarga{quint64(1) << 32, 0}
                       : ChaveLarga{semSinal(k.v[0]), semSinal(k.v[1]) << 32 | semSinal(k.v[2])};
    }
    return TrocarPorChaves(chave, origem);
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

int IndiceDoIntegrante(const QString& numero) {
    for (int i = 1; i <= MaxPes; ++i)
        if (VetPes[i].Numero == numero) return i;
    return 0;
}

// The same look-up for many numbers at once: the first record of each Numero.
QHash<QString, int> IndicePorNumero() {
    QHash<QString, int> indice;
    indice.reserve(MaxPes);
    for (int i = MaxPes; i >= 1; --i) indice.insert(VetPes[i].Numero, i);
    return indice;
}

QString MaiusculasAZ(QString texto) {
    for (QChar& c : texto)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
    return texto;
}

// --- Counters of a shift service -----------------------------------------------------------

void ResSvParaGrade(StringGrid& grade) {
    for (int r = 1; r <= MaxPes; ++r) {
        const TipoResSv& v = VetResSv[r];
        for (const CampoResSv& c : CamposResSv)
            grade.setCell(c.coluna, r, QString::number(v.*c.campo));
    }
}

void GradeParaResSv(StringGrid& grade) {
    const int ultimo = UltTurnoResSv;
    LimparResSv();
    UltTurnoResSv = ultimo;
    for (int r = 1; r <= MaxPes; ++r) {
        if (grade.cell(ColResSv::Numero, r).isEmpty()) break;
        TipoResSv& v = VetResSv[r];
        for (const CampoResSv& c : CamposResSv) v.*c.campo = StrToInt(grade.cell(c.coluna, r));
    }
}

void OrdenarResSv(int turno, StringGrid& grade) {
    ExigirFaixa(turno, 1, 3, "Turno");
    // Each row's key is built once and travels with its row on every exchange. Counts and
    // turn-slots compare as numbers, so counts of 1000 or more and negative counts keep their
    // order, and a free record is last whatever its cells hold. The exchange procedure decides
    // the ties (equal keys never swap): row i goes to the scratch row, row j to i, the scratch
    // row to j. The exchanges are done on the places first and the grid is rewritten once.
    std::array<ValoresDaChave, MaxPes + 1> valores;
    std::array<int, MaxPes + 1> origem;
    for (int r = 1; r <= MaxPes; ++r) {
        valores[r] = ValoresDaLinha(grade, r, turno);
        origem[r] = r;
    }
    const int rascunho = OrdemDasLinhas(valores, origem);
    if (rascunho == 0) return;

    // The scratch row ends holding the row that went through it last.
    for (int c = 0; c < ColResSv::Quantas; ++c)
        grade.setCell(c, kLinhaRascunho, grade.cell(c, rascunho));
    // Each place r receives the row origem[r]: every cycle of places is closed by exchanges.
    std::array<bool, MaxPes + 1> feito{};
    for (int inicio = 1; inicio <= MaxPes; ++inicio) {
        if (feito[inicio]) continue;
        feito[inicio] = true;
        for (int p = inicio; origem[p] != inicio; p = origem[p]) {
            grade.trocarLinhas(p, origem[p], ColResSv::Quantas);
            feito[origem[p]] = true;
        }
    }
}

void ExcluirResSv(int numero) {
    for (int i = 1; i <= MaxPes; ++i)
        if (VetResSv[i].Numero == numero) {
            VetResSv[i] = TipoResSv{};
            return;
        }
}

void IncluirResSv(int numero) {
    int m[5];
    for (int k = 1; k <= 4; ++k) m[k] = MenorTotal(k);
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
    return MenorTotalExceto(k, QString(), IndicePorNumero());
}

bool EstaAfastado(int k, const QString& numero) {
    ExigirFaixa(k, 1, 4, "Turno");
    const int i = IndiceDoIntegrante(numero);
    return i != 0 && AfastadoHoje(k, VetPes[i]);
}

void EncerrarAfastServ(int slot, StringGrid& grade) {
    // Most turn-slots end no period at all; then there is nothing to look up.
    bool algumTermina = false;
    for (int i = 1; i <= MaxPes && !algumTermina; ++i)
        for (int k = 1; k <= 4; ++k)
            if (TerminaAntesDe(VetPes[i].Afast[k], slot)) algumTermina = true;
    if (!algumTermina) return;

    const QHash<QString, int> indice = IndicePorNumero();
    for (int r = 1; r <= MaxPes; ++r) {
        const QString numero = grade.cell(ColResSv::Numero, r);
        if (numero == kLivre) continue;
        const int i = indice.value(numero, 0);
        if (i == 0) continue;
        TipoPes& p = VetPes[i];
        for (int k = 1; k <= 3; ++k)
            if (TerminaAntesDe(p.Afast[k], slot)) {
                ApagarAfast(p.Afast[k]);
                NivelarRetorno(grade, r, k, indice);
            }
        if (TerminaAntesDe(p.Afast[4], slot)) {
            ApagarAfast(p.Afast[4]);
            for (int k = 1; k <= 3; ++k)
                if (p.Afast[k].De == 0) NivelarRetorno(grade, r, k, indice);
        }
    }
}

void EncerrarAfastSeq(int slot) {
    // The members of the loaded sequence table whose turn-1 period ends just before the slot.
    QSet<QString> naTabela;
    for (int r = 1; r <= MaxResSeq; ++r)
        if (!VetResSeq[r][0].isEmpty()) naTabela.insert(VetResSeq[r][0]);
    for (int i = 1; i <= MaxPes; ++i) {
        TipoPes& p = VetPes[i];
        if (TerminaAntesDe(p.Afast[1], slot) && naTabela.contains(p.Numero))
            ApagarAfast(p.Afast[1]);
    }
}

int ProximoTurno(int turno) {
    return turno < TurnosServAtual ? turno + 1 : 1;
}

// --- Sequences -------------------------------------------------------------------------------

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
        for (int c = 0; c <= kMaxPadrao; ++c) grade.setCell(c, r, MaiusculasAZ(VetResSeq[r][c]));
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
    for (int c = std::max(coluna, 0); c < grade.colCount(); ++c)
        for (int r = std::max(linha, 0); r < grade.rowCount(); ++r) grade.setCell(c, r, QString());
}

QString PrimeiraPalavra(const QString& texto) {
    const qsizetype branco = texto.indexOf(u' ');
    return texto.left(std::min<qsizetype>(branco < 0 ? texto.size() : branco, 10));
}

QString Direita(const QString& texto, int n) {
    if (n <= 0) return QString();
    return texto.size() <= n ? texto : texto.right(n);
}

QString NomeDoIntegrante(const QString& numero) {
    const int i = IndiceDoIntegrante(numero);
    return i == 0 ? QString() : VetPes[i].Nome;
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
