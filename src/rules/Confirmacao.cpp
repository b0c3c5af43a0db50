/*
 * Turns a roster into its service's past and, while nothing has changed since, gives it back for
 * correction. A confirmation notes the state it started from and a digest of the service's table
 * in the record's reabertura, then writes counters or next start, record and register under one
 * GravacaoConjunta. Reopening compares that digest and the changed register entries with what is
 * stored now, and refuses at the first difference. Confirming a reopened roster puts the earlier
 * state back into the global tables first, then runs the same path as a first confirmation.
 */
#include "rules/Confirmacao.h"

#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/GravacaoConjunta.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
#include "rules/Escalacao.h"
#include "rules/Operacao.h"

#include <QCryptographicHash>
#include <QSet>

namespace {

// The digest of a shift service's counters as loaded (the turn of the next roster and every
// record), or of a sequenced service's table: equal digests, equal files for the program.
QString DigestoDosContadores() {
    // The space before each number keeps neighbours apart: 1 then 23 must not hash like 12 then 3.
    // Empty slots are hashed too, so the same counters in another slot give another digest.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray texto = QByteArray::number(UltTurnoResSv);
    for (int i = 1; i <= MaxPes; ++i) {
        const TipoResSv& r = VetResSv[i];
        for (int TipoResSv::*campo : kCamposDoContador) texto += ' ' + QByteArray::number(r.*campo);
    }
    hash.addData(texto);
    return QString::fromLatin1(hash.result().toHex());
}

// Each cell is closed by a newline, so that "ab","c" and "a","bc" give different digests.
QString DigestoDaSequencia() {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const TipoResSeq& linha : VetResSeq)
        for (const QString& celula : linha) {
            hash.addData(celula.toUtf8());
            hash.addData(QByteArrayView("\n"));
        }
    return QString::fromLatin1(hash.result().toHex());
}

// The digest of service n's own table as its file holds it now; empty when it does not read.
// Memory is left as it was.
QString DigestoDoArquivo(int n, bool deTurnos, bool exigirLeitura = false) {
    // The load below overwrites the global tables. The returned digest is worked out before this
    // guard leaves scope, so it describes the file and not the restored memory.
    const TabelasIntocadas intocadas;
    try {
        if (deTurnos) {
            LerArqResSv(n);
            return DigestoDosContadores();
        }
        LerArqResSeq(n);
        return DigestoDaSequencia();
    } catch (const ErroVelmora&) {
        // Without exigirLeitura an unreadable file gives an empty digest. A caller that compares
        // digests asks for the exception instead, or a read failure would pass for a changed
        // table.
        if (exigirLeitura) throw;
        return QString();
    }
}

// The turn of the next roster as service n's counters file holds it (the run moves it in
// memory); what memory holds when the file does not read.
int UltTurnoDoArquivo(int n) {
    const TabelasIntocadas intocadas;
    try {
        LerArqResSv(n);
    } catch (const ErroVelmora&) {
    }
    // The value is copied out before intocadas is destroyed, so it is the file's turn even though
    // memory goes back to its own.
    return UltTurnoResSv;
}

// Equality here covers number, name, service and the four leave periods, numbered from 1. A
// difference in another field is neither recorded by a confirmation nor a reason to refuse a
// reopening.
bool MesmoIntegrante(const TipoPes& a, const TipoPes& b) {
    if (a.Numero != b.Numero || a.Nome != b.Nome || a.Servico != b.Servico) return false;
    for (int k = 1; k <= 4; ++k)
        if (a.Afast[k].De != b.Afast[k].De || a.Afast[k].Ate != b.Afast[k].Ate ||
            a.Afast[k].Motivo != b.Afast[k].Motivo)
            return false;
    return true;
}

// The register entries the confirmation changes: as the run found them (antes) and as they are
// now in memory, about to be stored.
QList<RegistroMudado> RegistroMudadoDesde(const std::array<TipoPes, MaxPes + 1>& antes) {
    // Entries are compared slot by slot, so both registers must keep each member in the same slot.
    QList<RegistroMudado> mudados;
    for (int i = 1; i <= MaxPes; ++i)
        if (!MesmoIntegrante(antes[i], VetPes[i]))
            mudados << RegistroMudado{i, antes[i], VetPes[i]};
    return mudados;
}

// The record and the register land with the service's own file, as one operation; a record
// replaced by this one is written again with its mark.
void ConcluirConfirmacao(EscalaConfirmada& registro, GravacaoConjunta& gravacao,
                         EscalaConfirmada* substituida = nullptr) {
    // The link to the replaced record is set before the new one is stored, so that it is stored
    // with it. The link back can only follow, as it uses the new record's arquivo and
    // confirmadaEm.
    if (substituida) registro.substitui = substituida->arquivo;
    GuardarNoHistorico(registro);
    if (substituida) {
        substituida->substituidaPor = registro.arquivo;
        substituida->substituidaEm = registro.confirmadaEm;
        GravacaoConjunta::gravar(substituida->arquivo, TextoDoHistorico(*substituida));
    }
    SalvarCopiaPes();
    GravarPessoal();
    // Closing the group comes last: an exception from a step above leaves before this call.
    gravacao.concluir();
}

// The shift confirmation from the stored counters (VetResSv) and the register the run started
// from (VetPesCopia), the turn of the next roster having been ultTurnoAntes.
void ConfirmarDeTurnos(int servico, const StringGrid& escalar, StringGrid& contadores,
                       EscalaConfirmada& registro, const QDate& ate, int ultTurnoAntes,
                       EscalaConfirmada* substituida) {
    const int turnos = TurnosDoServico(servico);
    ReaberturaDaEscala& r = registro.reabertura;
    r = ReaberturaDaEscala{};
    r.guardada = true;
    r.ultTurnoAntes = ultTurnoAntes;
    // Slot and counters are kept as pairs for occupied slots only. Reopening puts each back in its
    // slot and leaves the others at their default.
    for (int i = 1; i <= MaxPes; ++i)
        if (VetResSv[i].Numero != 0) r.contadoresAntes << qMakePair(i, VetResSv[i]);
    // A copy by value, taken before the recount, so that the comparison further down uses the
    // register the run started from whatever happens to VetPesCopia in between.
    const auto registroAntes = VetPesCopia;
    RecontarResSv(escalar, contadores, turnos);
    // The first turn of the day after the roster ends: for a roster ending on 31/12, turn 1 of
    // 01/01.
    const int proximo = NumTurnoInt(1, ate.addDays(1), turnos);
    GravacaoConjunta gravacao;
    GradeParaResSv(contadores);
    UltTurnoResSv = proximo;
    // The digest covers both VetResSv and UltTurnoResSv, so it must follow the two updates above.
    // It describes the state this confirmation leaves, which reopening expects to find in the
    // file.
    r.digesto = DigestoDosContadores();
    r.registro = RegistroMudadoDesde(registroAntes);
    GravarArqResSv(servico);
    ConcluirConfirmacao(registro, gravacao, substituida);
}

void ConfirmarSequencial(int servico, EscalaConfirmada& registro, const QDate& ate,
                         EscalaConfirmada* substituida) {
    ReaberturaDaEscala& r = registro.reabertura;
    r = ReaberturaDaEscala{};
    r.guardada = true;
    // Read before VetDataSeq is moved below; reopening needs the start that stood before this
    // confirmation. The digest that follows is of the sequence table, which is not written here.
    r.inicioSeguinteAntes = VetDataSeq[servico];
    r.digesto = DigestoDoArquivo(servico, false);
    r.registro = RegistroMudadoDesde(VetPesCopia);
    GravacaoConjunta gravacao;
    VetDataSeq[servico] = Conversao::DateToStr(ate.addDays(1));
    GravarArqDiversos();
    ConcluirConfirmacao(registro, gravacao, substituida);
}

const QString kNaoPodeMais = QStringLiteral("A escala não pode mais ser reaberta.");

} // namespace

// The turn is taken from the file because the run has already moved the one in memory. VetResSv
// must still hold the counters from before the roster, since the recount starts from them.
void ConfirmarEscalaDeTurnos(int servico, const StringGrid& escalar, StringGrid& contadores,
                             EscalaConfirmada& registro, const QDate& ate) {
    const MemoriaDaOperacao memoria{&contadores};
    ConfirmarDeTurnos(servico, escalar, contadores, registro, ate, UltTurnoDoArquivo(servico),
                      nullptr);
}

void ConfirmarEscalaSequencial(int servico, EscalaConfirmada& registro, const QDate& ate) {
    const MemoriaDaOperacao memoria;
    ConfirmarSequencial(servico, registro, ate, nullptr);
}

// The checks run from the record itself to the state of the service, and the first that fails
// gives the reason. Use reaberta only when the result is Feito: the register loop near the end can
// refuse after filling part of it.
Resultado ReabrirEscala(const QString& arquivo, EscalaReaberta& reaberta) {
    EscalaConfirmada e = LerEscalaDoHistorico(arquivo);
    if (!e.substituidaPor.isEmpty())
        return Resultado::Recusa(
            QStringLiteral("Esta escala foi substituída em %1 pela escala corrigida: só a escala "
                           "em vigor pode ser reaberta.")
                .arg(e.substituidaEm.toString(QStringLiteral("dd/MM/yyyy hh:mm"))));
    if (!e.reabertura.guardada)
        return Resultado::Recusa(QStringLiteral(
            "Esta escala foi confirmada por uma versão anterior do programa, que não guardava o "
            "que é preciso para reabri-la."));
    const int n = e.servico;
    const TipoServ& s = VetServ[n];
    if (s.NomeServ.isEmpty() || (s.Seq == u"0") != e.deTurnos || s.Turnos != e.turnos)
        return Resultado::Recusa(
            QStringLiteral("O serviço desta escala foi excluído ou mudou de tipo ou de turnos "
                           "depois da confirmação. ") +
            kNaoPodeMais);
    for (const EscalaListada& outra : ListarHistorico().escalas) { // the newest first
        if (outra.servico != n) continue;
        // With the newest first, the first roster met of this service decides: if it is this one,
        // nothing later exists; otherwise the refusal below names the later one.
        if (outra.arquivo == e.arquivo) break;
        return Resultado::Recusa(
            QStringLiteral("Há uma escala mais recente deste serviço, de %1 a %2, confirmada em "
                           "%3: só a última escala confirmada de um serviço pode ser reaberta.")
                .arg(outra.de.toString(QStringLiteral("dd/MM/yyyy")),
                     outra.ate.toString(QStringLiteral("dd/MM/yyyy")),
                     outra.confirmadaEm.toString(QStringLiteral("dd/MM/yyyy hh:mm"))));
    }
    const ReaberturaDaEscala& r = e.reabertura;
    // A roster ending on 31/12 left 01/01 as the next start; another date there means the start
    // was moved since.
    if (!e.deTurnos && VetDataSeq[n] != Conversao::DateToStr(e.ate.addDays(1)))
        return Resultado::Recusa(QStringLiteral("O início da próxima escala do serviço mudou "
                                                "depois desta confirmação. ") +
                                 kNaoPodeMais);
    if (DigestoDoArquivo(n, e.deTurnos, true) != r.digesto) {
        // Who the table holds tells a member included, excluded or transferred from an edit of
        // the counters or of the places in the sequence.
        QSet<int> antes, agora;
        for (const auto& [slot, v] : r.contadoresAntes) antes.insert(v.Numero);
        {
            const TabelasIntocadas intocadas;
            if (e.deTurnos) {
                LerArqResSv(n);
                for (int i = 1; i <= MaxPes; ++i)
                    if (VetResSv[i].Numero != 0) agora.insert(VetResSv[i].Numero);
            }
        }
        if (!e.deTurnos)
            return Resultado::Recusa(
                QStringLiteral("A tabela da sequência do serviço mudou depois desta confirmação "
                               "(inclusão, exclusão, transferência ou posição de integrante). ") +
                kNaoPodeMais);
        // Sets ignore slot and order: {12, 15} against {12, 15, 20} tells of a member included,
        // while equal sets leave the counters as what changed.
        if (antes != agora)
            return Resultado::Recusa(
                QStringLiteral("Houve inclusão, exclusão ou transferência de integrante no serviço "
                               "depois desta confirmação. ") +
                kNaoPodeMais);
        return Resultado::Recusa(
            QStringLiteral("Os contadores do serviço foram alterados depois desta confirmação. ") +
            kNaoPodeMais);
    }
    // Starts from the current register and takes back only the entries the confirmation changed,
    // so later edits to other members are kept.
    reaberta.registro = VetPes;
    for (const RegistroMudado& m : r.registro) {
        if (!MesmoIntegrante(VetPes[m.slot], m.depois))
            return Resultado::Recusa(
                QStringLiteral("O cadastro do integrante %1 mudou depois desta confirmação. ")
                    .arg(m.depois.Numero) +
                kNaoPodeMais);
        reaberta.registro[m.slot] = m.antes;
    }
    reaberta.contadores = {};
    for (const auto& [slot, v] : r.contadoresAntes) reaberta.contadores[slot] = v;
    reaberta.ultTurno = r.ultTurnoAntes;
    // The move comes last because r refers to a part of e and is read until the line above.
    reaberta.confirmada = std::move(e);
    return Resultado::Feito();
}

Resultado ConfirmarEscalaReabertaDeTurnos(const EscalaReaberta& reaberta, const StringGrid& escalar,
                                          StringGrid& contadores, EscalaConfirmada& registro) {
    const MemoriaDaOperacao memoria{&contadores};
    // Checked again: something may have changed the service since the roster was reopened.
    EscalaReaberta atual;
    // From here on atual is used and not reaberta, so the confirmation rests on what the files and
    // tables hold now.
    if (const Resultado r = ReabrirEscala(reaberta.confirmada.arquivo, atual); !r.feito) return r;
    // ConfirmarDeTurnos takes its starting point from these globals. Without putting them back,
    // the recount would add the corrected roster on top of the one already counted.
    VetResSv = atual.contadores;
    UltTurnoResSv = atual.ultTurno;
    VetPesCopia = atual.registro;
    ConfirmarDeTurnos(atual.confirmada.servico, escalar, contadores, registro, atual.confirmada.ate,
                      atual.ultTurno, &atual.confirmada);
    return Resultado::Feito();
}

Resultado ConfirmarEscalaReabertaSequencial(const EscalaReaberta& reaberta,
                                            EscalaConfirmada& registro) {
    const MemoriaDaOperacao memoria;
    EscalaReaberta atual;
    if (const Resultado r = ReabrirEscala(reaberta.confirmada.arquivo, atual); !r.feito) return r;
    const int n = atual.confirmada.servico;
    // Put back first because ConfirmarSequencial stores the current value as inicioSeguinteAntes.
    // Otherwise the new record would keep the start left by the first confirmation, and a second
    // reopening would restore the wrong one.
    VetDataSeq[n] = atual.confirmada.reabertura.inicioSeguinteAntes;
    VetPesCopia = atual.registro;
    ConfirmarSequencial(n, registro, atual.confirmada.ate, &atual.confirmada);
    return Resultado::Feito();
}

void EscalaReabertaNasGrades(const EscalaReaberta& reaberta, GradesDaEscala& g) {
    const EscalaConfirmada& e = reaberta.confirmada;
    const int turnos = e.deTurnos ? e.turnos : 1;
    // Both ends count: from 01/12 to 15/12 daysTo gives 14, and the period has 15 days.
    const Periodo periodo{e.de, e.ate, int(e.de.daysTo(e.ate)) + 1};
    ListarIntegrantes(g.escalar, e.servico);
    LimparGrade(g.escalar, 2, 2);
    LimparGrade(g.falta, 2, 0);
    MontarColunasDoPeriodo(g, periodo, turnos);
    const int primeiro = NumTurnoInt(1, e.de, turnos);
    const int colunas = periodo.dias * turnos;
    // Turns start at grid column 2: 15 days of 3 turns are 45 columns, 2 to 46, and column 2 gets
    // the number primeiro.
    for (int c = 2; c <= colunas + 1; ++c)
        g.escalar.setCell(c, 0, Conversao::IntToStr(primeiro + c - 2));
    const int largura = e.escala.isEmpty() ? 0 : int(e.escala[0].size());
    const int fim = FimDasLinhasDeMembro(e);
    for (int r = 2; r <= UltimaLinhaDeIntegrante(g.escalar); ++r) {
        const QString numero = g.escalar.cell(0, r);
        if (numero.isEmpty()) continue;
        // Rows are matched by member number, as a member may now stand in another row than in the
        // record. Columns stop at the shorter of the stored width and the period.
        for (int k = PrimeiraLinhaDeMembro; k < fim; ++k)
            if (e.escala[k].value(0) == numero)
                for (int c = 2; c < largura && c <= colunas + 1; ++c)
                    g.escalar.setCell(c, r, e.escala[k].value(c));
    }
    if (e.deTurnos) {
        const int linhaPostos = LinhaDosPostos(g.escalar);
        g.escalar.setCell(1, 1, QStringLiteral("Turnos"));
        const QString totalDePostos = QStringLiteral("Total de Postos");
        g.escalar.setCell(1, linhaPostos, totalDePostos);
        g.aux.setCell(1, 0, totalDePostos);
        g.falta.setCell(1, 0, QStringLiteral("Faltando escalar"));
        // The posts row follows the last member row of the record, and the missing row comes after
        // it. A row or cell the record lacks reads as empty text.
        const QStringList postos = e.escala.value(fim), falta = e.escala.value(fim + 1);
        for (int c = 2; c < largura && c <= colunas + 1; ++c) {
            g.escalar.setCell(c, linhaPostos, postos.value(c));
            g.aux.setCell(c, 0, postos.value(c));
            g.falta.setCell(c, 0, falta.value(c));
        }
        // The counters the confirmation started from.
        const auto guardados = VetResSv;
        // ResSvParaGrade takes no counters as argument, so the earlier ones stand in VetResSv
        // during the call and the current ones return right after.
        VetResSv = reaberta.contadores;
        LimparGrade(g.contadores, 0, 1);
        ResSvParaGrade(g.contadores);
        VetResSv = guardados;
    } else {
        g.escalar.setCell(1, 1, QStringLiteral("Turno Único"));
    }
}
