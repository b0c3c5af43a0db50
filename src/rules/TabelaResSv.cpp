#include "rules/TabelaResSv.h"

#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/Relogio.h"
#include "rules/OrdemPorTrocas.h"

#include <algorithm>
#include <bit>
#include <limits>

using Conversao::IntToStr;
using Conversao::StrToInt;
using Conversao::TentarStrToInt;

namespace {

constexpr int kSemMinimo = 99999; // MenorTotal found nobody

bool EhLivre(const QString& numero) {
    return numero.size() == 1 && numero[0] == u'0';
}

// Any 32-bit values: two words, each value offset to be unsigned.
struct ChaveLarga {
    quint64 alta = 0, baixa = 0;
    bool operator>(const ChaveLarga& o) const {
        return alta != o.alta ? alta > o.alta : baixa > o.baixa;
    }
    bool operator<(const ChaveLarga& o) const { return o > *this; }
};

// A value of the key within the few bits its spread among the members needs. The turn-slots
// of the last duties lie in a narrow band of recent slots, but a member who never served holds
// 0: the band is then packed above the 0 on its own.
struct Compactacao {
    qint64 base = 0;
    bool zeroAParte = false;
    int largura = 0;

    Compactacao(qint64 menor, qint64 maior, qint64 menorPositivo) : base(menor) {
        if (maior <= menor) return; // one value (or no member): no bits
        zeroAParte = menor == 0 && menorPositivo > 1 && menorPositivo <= maior;
        base = zeroAParte ? menorPositivo - 1 : menor;
        largura = std::bit_width(quint64(maior - base));
    }
    quint64 operator()(qint64 v) const { return zeroAParte && v == 0 ? 0 : quint64(v - base); }
};

// The spread of the three values of a key among the members, and the keys packed within it.
class Empacotamento {
public:
    void incluir(const qint64 v[3]) {
        for (int f = 0; f < 3; ++f) {
            m_menor[f] = std::min(m_menor[f], v[f]);
            m_maior[f] = std::max(m_maior[f], v[f]);
            if (v[f] > 0) m_menorPositivo[f] = std::min(m_menorPositivo[f], v[f]);
        }
    }
    // Fixes the packing once every member is in; false when the spreads are too wide for one
    // word.
    bool cabe() {
        for (int f = 0; f < 3; ++f) m_campo[f] = {m_menor[f], m_maior[f], m_menorPositivo[f]};
        m_total = m_campo[0].largura + m_campo[1].largura + m_campo[2].largura;
        return m_total <= 55;
    }
    // A free record is above every member.
    quint64 operator()(bool livre, const qint64 v[3]) const {
        if (livre) return quint64(1) << m_total;
        return (m_campo[0](v[0]) << m_campo[1].largura | m_campo[1](v[1])) << m_campo[2].largura |
               m_campo[2](v[2]);
    }

private:
    static constexpr qint64 kMaximo = std::numeric_limits<qint64>::max();
    qint64 m_menor[3] = {kMaximo, kMaximo, kMaximo};
    qint64 m_maior[3] = {-kMaximo - 1, -kMaximo - 1, -kMaximo - 1};
    qint64 m_menorPositivo[3] = {kMaximo, kMaximo, kMaximo};
    Compactacao m_campo[3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    int m_total = 0;
};

// The keys of the places in one word each, the three values packed (always possible for the
// values a roster produces). False when the spreads are too wide for one word.
bool PalavrasDaOrdem(const std::array<ValoresDaChave, MaxPes + 1>& valores,
                     std::array<quint64, MaxPes + 1>& chave) {
    Empacotamento empacotar;
    for (int r = 1; r <= MaxPes; ++r)
        if (!valores[r].livre) empacotar.incluir(valores[r].v);
    if (!empacotar.cabe()) return false;
    for (int r = 1; r <= MaxPes; ++r) chave[r] = empacotar(valores[r].livre, valores[r].v);
    return true;
}

// The order of the places for a turn: vindoDe[p] is the place whose row ends at p; wider
// spreads use two words. Returns the place whose row went through the scratch row last (0:
// nothing moved).
int OrdemDasLinhas(const std::array<ValoresDaChave, MaxPes + 1>& valores,
                   std::array<int, MaxPes + 1>& vindoDe) {
    if (std::array<quint64, MaxPes + 1> chave; PalavrasDaOrdem(valores, chave))
        return OrdemDasTrocas(chave, vindoDe);
    const auto semSinal = [](qint64 v) { return quint64(v + 0x80000000LL); };
    std::array<ChaveLarga, MaxPes + 1> chave;
    for (int r = 1; r <= MaxPes; ++r) {
        const ValoresDaChave& k = valores[r];
        chave[r] = k.livre
                       ? ChaveLarga{quint64(1) << 32, 0}
                       : ChaveLarga{semSinal(k.v[0]), semSinal(k.v[1]) << 32 | semSinal(k.v[2])};
    }
    return OrdemDasTrocas(chave, vindoDe);
}

} // namespace

bool TerminaAntesDe(const TipoAfast& a, int slot) {
    // An empty period (both bounds 0) is no period and never ends; otherwise a run through
    // slot 1 would reset the counters of every member.
    if (a.De == 0 && a.Ate == 0) return false;
    return qint64(slot) == qint64(a.Ate) + 1;
}

namespace {

// Away at turn-slot x (today's, for turn k), bounds excluded.
bool AfastadoNoTurno(int k, const TipoPes& p, double x) {
    const auto cobre = [x](const TipoAfast& a) { return a.De < x && x < a.Ate; };
    return cobre(p.Afast[k]) || cobre(p.Afast[4]);
}

} // namespace

bool AfastadoHoje(int k, const TipoPes& p, int turnos) {
    return AfastadoNoTurno(k, p, NumTurno(k, Relogio::hoje(), turnos));
}

TabelaResSv::TabelaResSv(const StringGrid& grade, quint16 colunas) {
    colunas |= 1u << ColResSv::Numero; // every row is told by its number
    m_colunas = colunas;
    for (int r = 1; r <= MaxPes; ++r) {
        m_ordem[r] = r;
        Linha& l = m_linhas[r];
        l.lida = r;
        l.invalido = quint16(~colunas & TodasAsColunas);
        for (int c = 0; c < ColResSv::Quantas; ++c) {
            if (!(colunas >> c & 1)) continue;
            m_textos[r][c] = grade.cellRef(c, r);
            int v = 0;
            if (TentarStrToInt(m_textos[r][c], v))
                l.valor[c] = v;
            else
                l.invalido |= quint16(1u << c);
        }
        l.livre = EhLivre(m_textos[r][ColResSv::Numero]);
    }
}

TabelaResSv TabelaResSv::DeVetResSv() {
    return DeRegistros(VetResSv);
}

TabelaResSv TabelaResSv::DeRegistros(const std::array<TipoResSv, MaxPes + 1>& registros) {
    TabelaResSv t;
    for (int r = 1; r <= MaxPes; ++r) {
        t.m_ordem[r] = r;
        const TipoResSv& v = registros[r];
        Linha& l = t.m_linhas[r];
        l.lida = r;
        for (const CampoResSv& c : CamposResSv) l.valor[c.coluna] = v.*c.campo;
        // Every cell holds its number but Numero, which holds its text.
        l.alterado = quint16((1u << ColResSv::Quantas) - 2);
        t.m_textos[r][ColResSv::Numero] = IntToStr(v.Numero);
        l.livre = v.Numero == 0;
    }
    return t;
}

void TabelaResSv::Gravar(StringGrid& grade) const {
    const auto escrever = [this, &grade](const Linha& l, int r) {
        for (int c = 0; c < ColResSv::Quantas; ++c) {
            if (!(m_colunas >> c & 1)) continue;
            if (!(l.alterado >> c & 1))
                grade.setCell(c, r, texto(l, c));
            else
                grade.setCell(c, r, IntToStr(l.valor[c]));
        }
    };
    for (int r = 1; r <= MaxPes; ++r)
        if (m_ordem[r] != r || m_linhas[m_ordem[r]].alterado != 0) escrever(em(r), r);
    if (m_rascunho) escrever(*m_rascunho, LinhaRascunho);
}

int TabelaResSv::inteiroDoTexto(const Linha& l, int col) const {
    if (l.invalido >> col & 1) // stops with the error, naming the cell
        return Conversao::StrToIntNo(
            texto(l, col), [&] { return LugarNaGradeResSv(col, texto(l, ColResSv::Numero)); });
    const qint64 v = l.valor[col];
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return StrToInt(IntToStr(v)); // as the grid would read the text of the sum
    return int(v);
}

qint64 TabelaResSv::chaveDoTexto(const Linha& l, int col) const {
    if (!(l.alterado >> col & 1) && texto(l, col).isEmpty()) return 0;
    return inteiroDoTexto(l, col);
}

void TabelaResSv::definir(int linha, int col, qint64 valor) {
    Linha& l = em(linha);
    l.valor[col] = valor;
    l.alterado |= quint16(1u << col);
    l.invalido &= quint16(~(1u << col));
}

int TabelaResSv::registro(int linha) {
    Linha& l = em(linha);
    if (l.registro < 0) {
        if (m_registros.vazio()) m_registros = IndicePorNumero();
        l.registro = m_registros.valor(texto(l, ColResSv::Numero));
    }
    return l.registro;
}

std::array<ValoresDaChave, MaxPes + 1> TabelaResSv::ValoresDaOrdem(int turno) const {
    ExigirFaixa(turno, 1, 3, "Turno");
    // Counts and turn-slots compare as numbers, so counts of 1000 or more and negative counts
    // keep their order, and a free record is last whatever its cells hold.
    const int colunas[3] = {ColResSv::Tot(turno), ColResSv::USv(turno), ColResSv::USvG};
    // Read in the order of the places, so that a cell that stops with its error is the one
    // that order meets first. (Keys of numbers an int holds are packed by ChavesDiretas.)
    std::array<ValoresDaChave, MaxPes + 1> valores;
    for (int p = 1; p <= MaxPes; ++p) {
        ValoresDaChave& k = valores[p];
        k.livre = livre(p);
        if (!k.livre)
            for (int f = 0; f < 3; ++f) k.v[f] = chave(p, colunas[f]);
    }
    return valores;
}

bool TabelaResSv::ChavesDiretas(int turno, std::array<quint64, MaxPes + 1>& chave) const {
    const int colunas[3] = {ColResSv::Tot(turno), ColResSv::USv(turno), ColResSv::USvG};
    const quint16 bitsDaChave = quint16(1u << colunas[0] | 1u << colunas[1] | 1u << colunas[2]);
    const auto valores = [&colunas](const Linha& l, qint64 v[3]) {
        for (int f = 0; f < 3; ++f) v[f] = l.valor[colunas[f]];
    };
    Empacotamento empacotar;
    for (int r = 1; r <= MaxPes; ++r) {
        const Linha& l = m_linhas[r];
        if (l.livre) continue;
        if (l.invalido & bitsDaChave) return false;
        qint64 v[3];
        valores(l, v);
        for (int f = 0; f < 3; ++f)
            if (v[f] != qint64(int(v[f]))) return false;
        empacotar.incluir(v);
    }
    if (!empacotar.cabe()) return false;
    for (int p = 1; p <= MaxPes; ++p) {
        const Linha& l = em(p);
        qint64 v[3];
        valores(l, v);
        chave[p] = empacotar(l.livre, v);
    }
    return true;
}

bool TabelaResSv::ChavesDaOrdem(int turno, std::array<quint64, MaxPes + 1>& chave) const {
    ExigirFaixa(turno, 1, 3, "Turno");
    return ChavesDiretas(turno, chave) || PalavrasDaOrdem(ValoresDaOrdem(turno), chave);
}

void TabelaResSv::Ordenar(int turno) {
    ExigirFaixa(turno, 1, 3, "Turno");
    // Counters a roster produces are read straight from the rows; any other values (a cell
    // to read from its text, numbers too far apart for one word) go through ValoresDaOrdem.
    std::array<int, MaxPes + 1> vindoDe;
    std::array<quint64, MaxPes + 1> chave;
    const int rascunho = ChavesDiretas(turno, chave)
                             ? OrdemDasTrocas(chave, vindoDe)
                             : OrdemDasLinhas(ValoresDaOrdem(turno), vindoDe);
    if (rascunho == 0) return; // nothing was exchanged
    m_rascunho = em(rascunho);
    const std::array<int, MaxPes + 1> ordem = m_ordem;
    for (int p = 1; p <= MaxPes; ++p) m_ordem[p] = ordem[vindoDe[p]];
}

int TabelaResSv::MenorTotal(int k, int turnos, const QString& excluido) {
    ExigirFaixa(k, 1, 4, "Turno");
    const int coluna = k == 4 ? ColResSv::Total : ColResSv::Tot(k);
    const double hoje = NumTurno(k, Relogio::hoje(), turnos);
    // Two numbers that read as different integers are different texts: most rows are told
    // apart from the one left out without comparing texts.
    int excluidoInteiro = 0;
    const bool excluidoNumerico = TentarStrToInt(excluido, excluidoInteiro);
    const auto eExcluido = [&](int r) {
        if (excluido.isEmpty()) return false;
        const Linha& l = em(r);
        if (excluidoNumerico && !(l.invalido >> ColResSv::Numero & 1) &&
            l.valor[ColResSv::Numero] != excluidoInteiro)
            return false;
        return numero(r) == excluido;
    };
    int menor = kSemMinimo;
    for (int r = 1; r <= MaxPes; ++r) {
        const Linha& l = em(r);
        if (l.livre) continue;
        // A count that cannot lower the minimum needs no look at who holds it; a cell that is
        // no number still goes through every check, so it stops the loop where it always did.
        const qint64 valor = l.valor[coluna];
        if (!(l.invalido >> coluna & 1) && valor == qint64(int(valor)) && valor >= menor) continue;
        if (eExcluido(r)) continue;
        const int i = registro(r);
        if (i != 0 && AfastadoNoTurno(k, VetPes[i], hoje)) continue;
        menor = std::min(menor, inteiro(r, coluna));
    }
    return menor;
}

// Steps taken for a member whose leave period of turn k has just ended: his counts rise to
// the present minima, and his rest and rotation are cleared so he can be picked at once.
// The minima are those of the other members: his own period has just been erased, so with
// him among the "present" his own low counts would be the minimum and he would never rise.
void TabelaResSv::Nivelar(int linha, int k, TabelaResSv& minimos, int turnos) {
    const QString numero = this->numero(linha);
    const int m = minimos.MenorTotal(k, turnos, numero);
    if (m != kSemMinimo && inteiro(linha, ColResSv::Tot(k)) < m)
        definir(linha, ColResSv::Tot(k), m);
    for (int c : std::initializer_list<int>{ColResSv::USv(k), ColResSv::TurAnt, ColResSv::ProxTur,
                                            ColResSv::USvG})
        definir(linha, c, 0);
    const int mTotal = minimos.MenorTotal(4, turnos, numero);
    if (mTotal != kSemMinimo && inteiro(linha, ColResSv::Total) < mTotal)
        definir(linha, ColResSv::Total, mTotal);
}

bool AlgumAfastTermina(int slot) {
    for (int i = 1; i <= MaxPes; ++i)
        for (int k = 1; k <= 4; ++k)
            if (TerminaAntesDe(VetPes[i].Afast[k], slot)) return true;
    return false;
}

bool TabelaResSv::AlgumFimEm(int slot) {
    // The ends are gathered once for the life of the table (a run or a recount): meanwhile
    // periods are only erased, which leaves behind an end that no longer ends anything.
    if (m_fins.isEmpty()) {
        m_fins.append(std::numeric_limits<qint64>::min()); // gathered, even when there is none
        for (int i = 1; i <= MaxPes; ++i)
            for (int k = 1; k <= 4; ++k) {
                const TipoAfast& a = VetPes[i].Afast[k];
                if (a.De != 0 || a.Ate != 0) m_fins.append(qint64(a.Ate) + 1);
            }
        std::sort(m_fins.begin(), m_fins.end());
    }
    return std::binary_search(m_fins.cbegin(), m_fins.cend(), qint64(slot));
}

void TabelaResSv::EncerrarAfastDe(int linha, TipoPes& p, int slot, TabelaResSv& minimos,
                                  int turnos) {
    for (int k = 1; k <= 3; ++k)
        if (TerminaAntesDe(p.Afast[k], slot)) {
            p.Afast[k] = TipoAfast{};
            Nivelar(linha, k, minimos, turnos);
        }
    if (TerminaAntesDe(p.Afast[4], slot)) {
        p.Afast[4] = TipoAfast{};
        for (int k = 1; k <= 3; ++k)
            if (p.Afast[k].De == 0) Nivelar(linha, k, minimos, turnos);
    }
}

void TabelaResSv::EncerrarAfast(int slot, TabelaResSv& minimos, int turnos) {
    // Most turn-slots end no period at all; then there is nothing to look up.
    if (!AlgumFimEm(slot)) return;
    for (int r = 1; r <= MaxPes; ++r) {
        if (livre(r)) continue;
        const int i = registro(r);
        if (i != 0) EncerrarAfastDe(r, VetPes[i], slot, minimos, turnos);
    }
}
