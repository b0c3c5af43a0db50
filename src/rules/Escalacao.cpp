#include "rules/Escalacao.h"

#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/Mensagens.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
#include "rules/Contadores.h"
#include "rules/RotacaoSeq.h"

#include <algorithm>

using Conversao::IntToStr;
using Conversao::StrToInt;

namespace {

const QString X = QStringLiteral("X");

// Posts of a weekday and turn of a service; a cell outside the table counts as none.
QString PostosDoDia(int diaDaSemana, int turno, int servico) {
    if (diaDaSemana < 1 || diaDaSemana > 7 || turno < 1 || turno > 3 || servico < 1 ||
        servico > MaxServ)
        return QStringLiteral("0");
    return VetQuantPes[diaDaSemana][turno][servico];
}

void Somar(StringGrid& grade, int col, int row) {
    grade.setCell(col, row, IntToStr(qint64(StrToInt(grade.cell(col, row))) + 1));
}

} // namespace

void RegistrarServico(TabelaResSv& res, int linha, int slot, int turno, int turnos) {
    for (int c : std::initializer_list<int>{ColResSv::Total, ColResSv::Tot(turno)})
        res.definir(linha, c, qint64(res.inteiro(linha, c)) + 1);
    res.definir(linha, ColResSv::USv(turno), slot);
    res.definir(linha, ColResSv::ProxTur, ProximoTurno(turno, turnos));
    res.definir(linha, ColResSv::USvG, slot);
    res.definir(linha, ColResSv::TurAnt, turno);
}

int Descanso(const TipoServ& servico, int turAnt) {
    switch (turAnt) {
    case 1:
        return servico.FolgaTur1;
    case 2:
        return servico.FolgaTur2;
    case 3:
        return servico.FolgaTur3;
    default:
        return servico.Folga;
    }
}

bool Cobre(const TipoAfast& afast, int slot) {
    if (afast.De == 0 && afast.Ate == 0) return false;
    return slot >= afast.De && slot <= afast.Ate;
}

namespace {

// The counters rows while the recount adds the duties up: their fields as integers, and the
// rows of each number (a number may have more than one; all of them count) as the first row
// and, for each row, the next one of the same number.
class SomaDosContadores {
public:
    SomaDosContadores(const TabelaResSv& contadores, int turnos) : m_turnos(turnos) {
        for (int k = MaxPes; k >= 1; --k) {
            if (contadores.livre(k)) continue;
            for (int c = ColResSv::Total; c < ColResSv::Quantas; ++c)
                m_campos[k][c] = contadores.inteiro(k, c);
            int& cabeca = m_primeira[contadores.numero(k)];
            m_seguinte[k] = cabeca;
            cabeca = k;
        }
    }
    // The first counters row of a number, 0 when it has none.
    int primeira(const QString& numero) const { return m_primeira.valor(numero); }
    // One duty of turn turno at the slot, in row k and every later row of its number.
    void registrar(int k, int slot, int turno) {
        // A turn row edited by hand must not reach outside the record.
        const auto contador = [](int coluna) {
            return coluna >= ColResSv::Total && coluna < ColResSv::Quantas;
        };
        for (; k != 0; k = m_seguinte[k]) {
            qint64* v = m_campos[k].data();
            v[ColResSv::Total] += 1;
            if (contador(ColResSv::Tot(turno))) v[ColResSv::Tot(turno)] += 1;
            if (contador(ColResSv::USv(turno))) v[ColResSv::USv(turno)] = slot;
            v[ColResSv::ProxTur] = ProximoTurno(turno, m_turnos);
            v[ColResSv::USvG] = slot;
            v[ColResSv::TurAnt] = turno;
        }
    }
    void gravar(TabelaResSv& contadores) const {
        for (int k = 1; k <= MaxPes; ++k)
            if (!contadores.livre(k))
                for (int c = ColResSv::Total; c < ColResSv::Quantas; ++c)
                    contadores.definir(k, c, m_campos[k][c]);
    }

private:
    std::array<std::array<qint64, ColResSv::Quantas>, MaxPes + 1> m_campos{};
    std::array<int, MaxPes + 1> m_seguinte{};
    IndiceDeNumeros m_primeira;
    int m_turnos;
};

// The recount on the counters: every end of leave within the period first, then every duty
// in time order. The duties are added up apart and written into the counters only when every
// column has been read.
void Recontar(const StringGrid& escalar, TabelaResSv& contadores, int turnos) {
    for (int c = 2; !escalar.cellRef(c, 0).isEmpty(); ++c)
        contadores.EncerrarAfast(StrToInt(escalar.cellRef(c, 0)), contadores, turnos);

    SomaDosContadores soma(contadores, turnos);
    const int ultima = UltimaLinhaDeIntegrante(escalar);
    QList<int> contadorDaLinha(ultima + 1, 0); // first counters row of each roster row
    for (int r = 2; r <= ultima; ++r) contadorDaLinha[r] = soma.primeira(escalar.cellRef(0, r));

    for (int c = 2; !escalar.cellRef(c, 0).isEmpty(); ++c) {
        const int slot = StrToInt(escalar.cellRef(c, 0));
        const int turno = StrToInt(escalar.cellRef(c, 1));
        for (int r = 2; r <= ultima; ++r)
            if (EhMarca(escalar.cellRef(c, r))) soma.registrar(contadorDaLinha[r], slot, turno);
    }
    soma.gravar(contadores);
}

} // namespace

void ContarServico(StringGrid& contadores, int linha, int turno) {
    Somar(contadores, ColResSv::Total, linha);
    Somar(contadores, ColResSv::Tot(turno), linha);
}

int LinhaDosPostos(const StringGrid& escalar) {
    return std::max(2 + LinhasDeIntegrantes, escalar.rowCount() - 1);
}

int UltimaLinhaDeIntegrante(const StringGrid& escalar) {
    return LinhaDosPostos(escalar) - 1;
}

QList<ColunaDoPeriodo> ColunasDoPeriodo(const StringGrid& escalar) {
    QList<ColunaDoPeriodo> colunas;
    colunas.reserve(std::max(0, escalar.colCount() - 2));
    for (int c = 2; c < escalar.colCount(); ++c) {
        bool slotOk = false, turnoOk = false;
        const int slot = escalar.cellRef(c, 0).toInt(&slotOk);
        const int turno = escalar.cellRef(c, 1).toInt(&turnoOk);
        if (!slotOk || !turnoOk) break;
        colunas.append({c, slot, turno});
    }
    return colunas;
}

QString DiaEMes(int slot, int turnos) {
    return DataDoTurnoComoData(1, slot, turnos).toString(QStringLiteral("dd/MM"));
}

void ListarIntegrantes(StringGrid& escalar, int servico) {
    const QString codigo = IntToStr(servico);
    int quantos = 0;
    for (int i = 1; i <= MaxPes; ++i)
        if (VetPes[i].Servico == codigo) ++quantos;
    escalar.setRowCount(2 + std::max(LinhasDeIntegrantes, quantos) + 1);
    int linha = 1;
    for (int i = 1; i <= MaxPes; ++i) {
        if (VetPes[i].Servico != codigo) continue;
        ++linha;
        escalar.setCell(0, linha, VetPes[i].Numero);
        escalar.setCell(1, linha, VetPes[i].Nome);
    }
}

void CopiarLinha(const StringGrid& origem, StringGrid& destino, int linhaOrigem, int linhaDestino) {
    for (int c = 2; c < origem.colCount(); ++c)
        destino.setCell(c, linhaDestino, origem.cell(c, linhaOrigem));
}

void LimparBloco(StringGrid& escalar, int primeira, int ultima, int linha) {
    const int fim = UltimaLinhaDeIntegrante(escalar);
    for (int c = primeira; c <= ultima; ++c)
        for (int r = linha; r <= fim; ++r) escalar.setCell(c, r, QString());
}

void RecontarFalta(const StringGrid& escalar, StringGrid& falta) {
    const int linhaPostos = LinhaDosPostos(escalar);
    const int ultima = UltimaLinhaDeIntegrante(escalar);
    for (int c = 2; c < escalar.colCount() && !escalar.cellRef(c, 0).isEmpty(); ++c) {
        int postos = 0;
        if (!Conversao::TentarStrToInt(escalar.cellRef(c, linhaPostos), postos)) continue;
        int marcas = 0;
        for (int r = 2; r <= ultima; ++r)
            if (EhMarca(escalar.cellRef(c, r))) ++marcas;
        const int diferenca = std::max(0, postos) - marcas;
        const QString texto = diferenca == 0 ? QString() : IntToStr(diferenca);
        if (falta.cellRef(c, 0) != texto) falta.setCell(c, 0, texto);
    }
}

void EsvaziarGrades(GradesDaEscala& g) {
    g.escalar.limparTudo();
    g.diasReais.limparTudo();
    g.falta.limparTudo();
    g.aux.limparTudo();
}

Resultado ConferirPeriodo(const QString& de, const QString& ate, Periodo& periodo) {
    periodo.de = Conversao::DataDoCampo(de, QStringLiteral("De"));
    periodo.ate = Conversao::DataDoCampo(ate, QStringLiteral("Até"));
    if (periodo.de >= periodo.ate)
        return Resultado::Recusa(
            QStringLiteral("O dia inicial de escalação deve ser menor que o dia final"));
    periodo.dias = int(periodo.de.daysTo(periodo.ate)) + 1;
    if (periodo.dias > MaxDiasEscala)
        return Resultado::Recusa(QStringLiteral("O limite para a escalação é de até 31 dias"));
    // The confirmation stores the day after the period as the next start: a date the files
    // cannot hold would leave the service never to be rostered again.
    if (periodo.ate >= UltimaDataDosArquivos)
        return Resultado::Recusa(
            QStringLiteral("A escala deve terminar até %1: a escala seguinte começaria "
                           "depois de %2, a última data que os arquivos guardam")
                .arg(Conversao::DateToStr(UltimaDataDosArquivos.addDays(-1)),
                     Conversao::DateToStr(UltimaDataDosArquivos)));
    return Resultado::Feito();
}

void LargurasIniciais(GradesDaEscala& g) {
    for (StringGrid* grade : {&g.escalar, &g.aux, &g.falta}) {
        grade->setDefaultColWidth(10);
        grade->setColWidth(0, 40);
        grade->setColWidth(1, 98);
    }
}

void LargurasDoPeriodo(GradesDaEscala& g, int turnos) {
    // A day column spans its turn columns and the grid lines between them.
    const int periodo = turnos <= 1 ? 20 : 10;
    const int dia = turnos <= 1 ? 20 : 11 * turnos - 1;
    g.diasReais.setDefaultColWidth(dia);
    for (StringGrid* grade : {&g.escalar, &g.aux, &g.falta}) {
        grade->setDefaultColWidth(periodo);
        grade->setColWidth(0, 40);
        grade->setColWidth(1, 98);
    }
}

namespace {

// The width a day column needs to show "dd/MM" whole.
constexpr int LarguraDoDiaComMes = 24;

// Widens day i of the header to LarguraDoDiaComMes, when narrower, and its turn columns in the
// roster's grids with it, so that the day still spans its turns and the grid lines between them.
void AlargarDia(GradesDaEscala& g, int i, int turnos) {
    const int t = std::max(turnos, 1);
    if (g.diasReais.colWidth(i) >= LarguraDoDiaComMes) return;
    g.diasReais.setColWidth(i, LarguraDoDiaComMes);
    const int celulas = LarguraDoDiaComMes + 1 - t; // what the turns share, lines left out
    for (int k = 0; k < t; ++k) {
        const int largura = celulas / t + (k < celulas % t ? 1 : 0);
        for (StringGrid* grade : {&g.escalar, &g.aux, &g.falta})
            grade->setColWidth(2 + i * t + k, largura);
    }
}

} // namespace

int DiaDaSemanaDe(const QDate& data) {
    return data.dayOfWeek() % 7 + 1;
}

void MontarColunasDoPeriodo(GradesDaEscala& g, const Periodo& periodo, int turnos) {
    const int colunas = periodo.dias * turnos;
    LargurasDoPeriodo(g, turnos);
    // Turn-slots are written column by column as the run reaches them; the turns and
    // turn-slots of an earlier, longer period must not outlive it.
    for (int c = 2; c < std::max(g.escalar.colCount(), colunas + 2); ++c) {
        g.escalar.setCell(c, 0, QString());
        if (c >= colunas + 2) g.escalar.setCell(c, 1, QString());
    }
    for (int c = 2; c <= colunas + 1; ++c) g.escalar.setCell(c, 1, IntToStr((c - 2) % turnos + 1));
    for (int i = 0; i < periodo.dias; ++i) {
        const QDate dia = periodo.de.addDays(i);
        // The first day of the period and the first of each month say their month, so that a
        // period across a month's end reads 30/11 ... 01/12; their columns are widened to hold it.
        const bool comMes = i == 0 || dia.day() == 1;
        g.diasReais.setCell(i, 0, Conversao::DateToStr(dia).left(comMes ? 5 : 2));
        g.diasReais.setCell(i, 1, DiaDaSemana(DiaDaSemanaDe(dia)));
        if (comMes) AlargarDia(g, i, turnos);
    }
}

IndicePessoal::IndicePessoal() : m_registro(IndicePorNumero()) {}

bool DisponivelRegistro(int registro, int slot, int turno) {
    if (registro < 1 || registro > MaxPes) return false;
    const TipoPes& p = VetPes[registro];
    if (turno >= 1 && turno <= 4 && Cobre(p.Afast[turno], slot)) return false;
    return !Cobre(p.Afast[4], slot);
}

bool Disponivel(const QString& numero, int slot, int turno) {
    return DisponivelRegistro(IndiceDoIntegrante(numero), slot, turno);
}

// --- Shift run ------------------------------------------------------------------------------

namespace {

// The posts of a column, as typed in the posts row or taken from the service; a text that is
// no number names its cell.
int PostosDaColuna(const QString& texto, const QDate& dia, int turno) {
    // The place is named only for an error.
    int postos = 0;
    if (Conversao::TentarStrToInt(texto, postos)) return postos;
    const LocalDoErro local(QStringLiteral("em Total de Postos, dia %1, turno %2")
                                .arg(Conversao::DateToStr(dia))
                                .arg(turno));
    return StrToInt(texto);
}

} // namespace

EscalaDeTurnos::EscalaDeTurnos(GradesDaEscala& g, int servico)
    : m_g(g), m_servico(std::clamp(servico, 0, SemServico)), m_turnos(TurnosDoServico(servico)) {
    const int ultima = UltimaLinhaDeIntegrante(g.escalar);
    for (int r = 2; r <= ultima; ++r) {
        const QString numero = g.escalar.cell(0, r);
        if (!numero.isEmpty()) m_linhaNaEscala.inserirSeAusente(numero, r);
    }
    m_linhaDoContador.fill(-1);
}

void EscalaDeTurnos::Executar(const Periodo& periodo, bool postosEditados) {
    const int turnos = m_turnos;
    const int colunas = periodo.dias * turnos;
    const int linhaPostos = LinhaDosPostos(m_g.escalar);
    MontarColunasDoPeriodo(m_g, periodo, turnos);
    if (postosEditados) {
        CopiarLinha(m_g.aux, m_g.escalar, 0, linhaPostos);
    } else {
        for (int i = 0; i < periodo.dias; ++i) {
            const int diaDaSemana = DiaDaSemanaDe(periodo.de.addDays(i));
            for (int t = 1; t <= turnos; ++t) {
                const int c = 2 + i * turnos + (t - 1);
                const QString postos = PostosDoDia(diaDaSemana, t, m_servico);
                m_g.escalar.setCell(c, linhaPostos, postos);
                m_g.aux.setCell(c, 0, postos);
            }
        }
    }
    m_g.escalar.setCell(1, 1, QStringLiteral("Turnos"));
    const QString totalDePostos = QStringLiteral("Total de Postos");
    m_g.escalar.setCell(1, linhaPostos, totalDePostos);
    m_g.aux.setCell(1, 0, totalDePostos);
    m_g.falta.setCell(1, 0, QStringLiteral("Faltando escalar"));

    const int primeiro = NumTurnoInt(1, periodo.de, turnos);
    TabelaResSv contadores(m_g.contadores);
    try {
        for (int c = 2; c <= colunas + 1; ++c) {
            const int slot = primeiro + (c - 2);
            const int turno = StrToInt(m_g.escalar.cell(c, 1));
            const QDate dia = periodo.de.addDays((c - 2) / turnos);
            const int postos = PostosDaColuna(m_g.escalar.cell(c, linhaPostos), dia, turno);
            m_g.escalar.setCell(c, 0, IntToStr(slot));
            contadores.EncerrarAfast(slot, contadores, turnos);
            // A negative post is none.
            EscalarTurno(contadores, std::max(0, postos), turno, slot, c);
        }
    } catch (...) {
        contadores.Gravar(m_g.contadores); // the columns before the error stay filled
        throw;
    }
    contadores.Gravar(m_g.contadores);
    CopiarLinha(m_g.escalar, m_g.aux, linhaPostos, 0);
    UltTurnoResSv = NumTurnoInt(turnos, periodo.ate, turnos);
}

Impedimento ImpedimentoNoTurno(TabelaResSv& contadores, int r, const TipoServ& servico,
                               bool primeiroPasso, int turno, int slot) {
    if (contadores.livre(r)) return Impedimento::Livre;
    if (primeiroPasso) {
        const int proxTur = contadores.inteiro(r, ColResSv::ProxTur);
        if (proxTur != 0 && proxTur != turno) return Impedimento::Rodizio;
    }
    const int turAnt = contadores.inteiro(r, ColResSv::TurAnt);
    const int usvG = contadores.inteiro(r, ColResSv::USvG);
    // A member with no duty yet (or back from leave) owes no rest, even on the first turn-slots
    // of the reference date.
    const bool semServico = usvG == 0 && turAnt == 0;
    // In 64 bits: a counters file or a service record may hold any 32-bit number.
    if (!semServico && qint64(slot) - usvG < qint64(Descanso(servico, turAnt)) + 1)
        return Impedimento::Descanso;
    return DisponivelRegistro(contadores.registro(r), slot, turno) ? Impedimento::Nenhum
                                                                   : Impedimento::Afastamento;
}

void OferecerParaOTurno(TabelaResSv& contadores, const TipoServ& servico, int turno, int slot,
                        const std::function<bool(int linha, int passo)>& oferecer) {
    contadores.Ordenar(turno);
    // Once offered, a member is not offered again in the second pass: with a rest below zero
    // he would pass again and take two posts of one turn, counted twice under one mark.
    std::array<bool, MaxPes + 1> oferecida{};
    for (int passo = 1; passo <= 2; ++passo)
        for (int r = 1; r <= MaxPes; ++r) {
            if (oferecida[r] || ImpedimentoNoTurno(contadores, r, servico, passo == 1, turno,
                                                   slot) != Impedimento::Nenhum)
                continue;
            oferecida[r] = true;
            if (!oferecer(r, passo)) return;
        }
}

void EscalaDeTurnos::EscalarTurno(TabelaResSv& contadores, int postos, int turno, int slot,
                                  int coluna) {
    if (postos <= 0) return;
    int escolhidos = 0;
    OferecerParaOTurno(contadores, VetServ[m_servico], turno, slot, [&](int r, int) {
        MarcarServico(contadores, r, coluna, slot, turno);
        return ++escolhidos < postos;
    });
    if (escolhidos < postos) m_g.falta.setCell(coluna, 0, IntToStr(postos - escolhidos));
}

void EscalaDeTurnos::MarcarServico(TabelaResSv& contadores, int linha, int coluna, int slot,
                                   int turno) {
    // The roster row is found by the number written as an integer, so a Numero such as "007"
    // has its counters changed without a mark.
    int& linhaNaEscala = m_linhaDoContador[contadores.lida(linha)];
    if (linhaNaEscala < 0)
        linhaNaEscala = m_linhaNaEscala.valor(IntToStr(StrToInt(contadores.numero(linha))));
    RegistrarServico(contadores, linha, slot, turno, m_turnos);
    if (linhaNaEscala > 0) m_g.escalar.setCell(coluna, linhaNaEscala, X);
}

// --- Sequenced run ----------------------------------------------------------------------------

EscalaSequencial::EscalaSequencial(GradesDaEscala& g, int servico) : m_g(g), m_servico(servico) {
    for (int i = 1; i <= MaxResSeq; ++i) m_linhaNaSequencia.inserirSeAusente(VetResSeq[i][0], i);
}

void EscalaSequencial::Executar(const Periodo& periodo) {
    MontarColunasDoPeriodo(m_g, periodo, 1);
    const QString referencia = VetResSeq[0][0];
    m_g.escalar.setCell(1, 1, QStringLiteral("Turno Único"));
    const int primeiro = NumTurnoInt(1, periodo.de, 1);
    for (int c = 2; c <= periodo.dias + 1; ++c) {
        const int slot = primeiro + (c - 2);
        m_g.escalar.setCell(c, 0, IntToStr(slot));
        EncerrarAfastSeq(slot);
        PreencherDiaSeq(c, slot, referencia);
    }
}

void EscalaSequencial::PreencherDiaSeq(int coluna, int slot, const QString& dataReferencia) {
    const QDate dia = DataDoTurnoComoData(1, slot, 1); // one turn a day
    const QDate referencia = DataDeReferenciaSeq(dataReferencia, m_servico);
    const int posicao = PosicaoNoPadrao(m_servico, referencia, dia);
    const int ultima = UltimaLinhaDeIntegrante(m_g.escalar);
    for (int r = 2; r <= ultima; ++r) {
        const QString& numero = m_g.escalar.cellRef(0, r);
        if (numero.isEmpty()) continue; // no member in this row
        const int i = m_linhaNaSequencia.valor(numero);
        if (i == 0 || !DisponivelRegistro(m_pessoal.registro(numero), slot, 1)) continue;
        // A pattern longer than the 20 cells of a row has no code for the days beyond.
        const QString codigo = posicao >= 1 && posicao <= 20 ? VetResSeq[i][posicao] : QString();
        m_g.escalar.setCell(coluna, r, codigo);
    }
}

// --- Undo and the recount -------------------------------------------------------------------

void DesfazerServ(GradesDaEscala& g, bool postosEditados) {
    LimparGrade(g.escalar, 2, 2);
    LimparGrade(g.contadores, 0, 1);
    RestaurarCopiaPes();
    ResSvParaGrade(g.contadores);
    if (!postosEditados) g.aux.limparTudo();
    g.diasReais.limparTudo();
}

void DesfazerSeq(GradesDaEscala& g) {
    LimparGrade(g.escalar, 2, 2);
    RestaurarCopiaPes();
    g.aux.limparTudo();
    g.diasReais.limparTudo();
}

void RecontarResSv(const StringGrid& escalar, StringGrid& res, int turnos) {
    LimparGrade(res, 0, 1);
    LimparPessoal();
    RestaurarCopiaPes();
    // The stored counters, held as integers and written to the grid once at the end (or when
    // a cell of the roster stops the recount with an error).
    TabelaResSv contadores = TabelaResSv::DeVetResSv();
    try {
        Recontar(escalar, contadores, turnos);
    } catch (...) {
        contadores.Gravar(res);
        throw;
    }
    contadores.Gravar(res);
}
