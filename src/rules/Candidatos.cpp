/*
 * Tells who could take a given column of the roster and why the others cannot. For a shift service
 * CandidatosDaColuna replays the roster from its starting register and counters through the
 * columns before the target, then has OferecerParaOTurno offer the members by the same order.
 * Those who can come first in the answer, and the others follow with their reasons. For a
 * sequenced service SituacaoDoDiaSeq replays nothing and reads the day's code from the pattern.
 * During the replay the global VetPes holds the starting register, and RegistroDoInicio puts the
 * current one back at the end.
 */
#include "rules/Candidatos.h"

#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/IndiceDeNumeros.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
#include "rules/Escalacao.h"
#include "rules/RotacaoSeq.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <array>

namespace {

// The period columns up to and including coluna; empty when coluna is not among them.
QList<ColunaDoPeriodo> ColunasAte(const StringGrid& escalar, int coluna) {
    // Columns past the wanted one are dropped from the end, which relies on the list being in
    // column order. If the last one left is not the wanted one, the answer is empty, so a caller
    // may take last() as its target.
    QList<ColunaDoPeriodo> colunas = ColunasDoPeriodo(escalar);
    while (!colunas.isEmpty() && colunas.last().coluna > coluna) colunas.removeLast();
    if (colunas.isEmpty() || colunas.last().coluna != coluna) return {};
    return colunas;
}

int TurnoDoSlot(int slot, int turnos) {
    // The remainder of a negative slot is negative in C++, hence the added turnos. With 3 turns,
    // slot 7 gives turn 2 and slot -1 gives (-1 + 3) % 3 + 1 = 3. turnos must not be 0.
    return int((qint64(slot) % turnos + turnos) % turnos) + 1;
}

// The register as it is now, put back when the object goes (also when an error ends the
// work): the counters are brought to a column on the register as the roster began, inicio.
class RegistroDoInicio {
public:
    // The member initializer saves VetPes before the body overwrites it.
    explicit RegistroDoInicio(const std::array<TipoPes, MaxPes + 1>& inicio) : m_pessoal(VetPes) {
        VetPes = inicio;
    }
    ~RegistroDoInicio() { VetPes = m_pessoal; }
    // A copy would put the register back a second time, at the end of its own life, so copying is
    // ruled out.
    RegistroDoInicio(const RegistroDoInicio&) = delete;
    RegistroDoInicio& operator=(const RegistroDoInicio&) = delete;

private:
    std::array<TipoPes, MaxPes + 1> m_pessoal;
};

QString Afastado(const TipoAfast& a, int turnos) {
    const QString motivo = a.Motivo.trimmed();
    return (motivo.isEmpty() ? QStringLiteral("afastado") : QStringLiteral("afastado: ") + motivo) +
           QStringLiteral(" até ") + DiaEMes(a.Ate, turnos);
}

// The leave period that covers turn turno at the slot, in a member's record.
QString MotivoDoAfastamento(int registro, int slot, int turno, int turnos) {
    if (registro < 1 || registro > MaxPes) return QStringLiteral("não está no cadastro");
    const TipoPes& p = VetPes[registro];
    // The period of the turn itself is tried first; the one for all turns is then taken without a
    // test, so a caller must already know that the member is on leave.
    if (turno >= 1 && turno <= 3 && Cobre(p.Afast[turno], slot))
        return Afastado(p.Afast[turno], turnos);
    return Afastado(p.Afast[4], turnos);
}

// His duties and his last one, as the order weighs them.
QString Contagem(const TabelaResSv& t, int r, int turno, int slot, int turnos) {
    QString texto = QStringLiteral("%1 no turno %2, %3 ao todo")
                        .arg(t.chave(r, ColResSv::Tot(turno)))
                        .arg(turno)
                        .arg(t.chave(r, ColResSv::Total));
    const qint64 usvG = t.chave(r, ColResSv::USvG);
    // Slot 0 alone does not prove that there was no duty, so the last turn must be 0 as well.
    if (usvG == 0 && t.chave(r, ColResSv::TurAnt) == 0)
        return texto + QStringLiteral(", sem serviço anterior");
    // Counts calendar days between the two dates, not slots, so two turns of one day are 0 days
    // apart.
    const qint64 dias =
        DataDoTurnoComoData(1, double(usvG), turnos).daysTo(DataDoTurnoComoData(1, slot, turnos));
    if (dias == 0) return texto + QStringLiteral(", o último no mesmo dia");
    return texto + QStringLiteral(", %1 %2 desde o último")
                       .arg(dias)
                       .arg(dias == 1 ? QStringLiteral("dia") : QStringLiteral("dias"));
}

// His next duty in the roster after the column, when a duty in the column would put it within
// the rest: the run, which fills the columns in time order, never sees it, but the user
// replacing someone must.
QString DepoisDoTurno(const StringGrid& escalar, int linha, const ColunaDoPeriodo& alvo,
                      const TipoServ& regras, int turnos) {
    // The rest that follows the target's own turn, since he would be coming from that duty.
    const qint64 descanso = Descanso(regras, alvo.turno);
    for (int c = alvo.coluna + 1; c < escalar.colCount(); ++c) {
        bool ok = false;
        const int slot = escalar.cellRef(c, 0).toInt(&ok);
        // The first heading that is no number ends the columns of the period.
        if (!ok) break;
        if (!EhMarca(escalar.cellRef(c, linha))) continue;
        // Only his nearest later duty matters, as the ones after it are farther away. With a
        // target at slot 10 and a rest of 3, a duty at 13 falls within the rest (3 < 4) and one at
        // 14 does not.
        if (qint64(slot) - alvo.slot >= descanso + 1) break;
        return QStringLiteral("; o serviço de %1 turno %2 ficaria no descanso")
            .arg(DiaEMes(slot, turnos))
            .arg(TurnoDoSlot(slot, turnos));
    }
    return QString();
}

} // namespace

CandidatosDoTurno CandidatosDaColuna(const StringGrid& escalar, int coluna, int servico,
                                     const InicioDaEscala& inicio) {
    CandidatosDoTurno resposta;
    // Only shift services, those with Seq "0", are answered here; for others the list comes back
    // empty.
    if (servico < 1 || servico > MaxServ || VetServ[servico].Seq != u"0" ||
        VetServ[servico].Turnos < 1)
        return resposta;
    const QList<ColunaDoPeriodo> colunas = ColunasAte(escalar, coluna);
    if (colunas.isEmpty()) return resposta;
    // A turn the order does not know (a turn row typed over) has no candidates, before it or in it.
    for (const ColunaDoPeriodo& c : colunas)
        if (c.turno < 1 || c.turno > 3) return resposta;
    const int turnos = TurnosDoServico(servico);
    const TipoServ& regras = VetServ[servico];
    const ColunaDoPeriodo alvo = colunas.last();
    const int ultima = UltimaLinhaDeIntegrante(escalar);

    // Stays in force until the function returns, so the names and leave periods read from VetPes
    // below are those of the roster's beginning.
    const RegistroDoInicio registro(*inicio.registro);
    TabelaResSv contadores = TabelaResSv::DeRegistros(*inicio.contadores);
    // The counters rows of each number, as read (TabelaResSv::lida): the order of a column
    // moves the rows, and the place of each is found again after it.
    QHash<QString, QList<int>> lidasDoNumero;
    // A number may stand on several counter rows, and a duty of his is then registered on each of
    // them.
    for (int k = 1; k <= MaxPes; ++k)
        if (!contadores.livre(k)) lidasDoNumero[contadores.numero(k)].append(contadores.lida(k));
    // Leads from a row as read to the row where it stands now. It must be rebuilt after each
    // ordering, or duties would be counted for whoever moved into the old place.
    std::array<int, MaxPes + 1> lugarDaLida{};
    const auto lugares = [&] {
        for (int k = 1; k <= MaxPes; ++k) lugarDaLida[contadores.lida(k)] = k;
    };
    lugares();
    const int linhaDosPostos = LinhaDosPostos(escalar);
    // Stops before the last column, the target: its own duties are not registered, so the counts
    // shown are those from before the turn. When the target is the first column, nothing is
    // replayed.
    for (qsizetype i = 0; i + 1 < colunas.size(); ++i) {
        const ColunaDoPeriodo& c = colunas[i];
        contadores.EncerrarAfast(c.slot, contadores, turnos);
        // The run orders the rows for every column with a post, and the next column starts
        // from that order: ties are broken by where the rows stand.
        int postos = 0;
        // A column whose posts are empty, no number or 0 is not ordered, but the marks in it are
        // still registered below.
        if (Conversao::TentarStrToInt(escalar.cellRef(c.coluna, linhaDosPostos), postos) &&
            postos > 0) {
            contadores.Ordenar(c.turno);
            lugares();
        }
        // A marked number without counters finds an empty list and is passed over.
        for (int r = 2; r <= ultima; ++r)
            if (EhMarca(escalar.cellRef(c.coluna, r)))
                for (int lida : lidasDoNumero.value(escalar.cellRef(0, r)))
                    RegistrarServico(contadores, lugarDaLida[lida], c.slot, c.turno, turnos);
    }
    contadores.EncerrarAfast(alvo.slot, contadores, turnos);

    QList<int> oferecidas;
    // By counter row, the step in which the member was offered; 0 means he was not, and the second
    // loop below relies on that.
    std::array<int, MaxPes + 1> passoDa{};
    OferecerParaOTurno(contadores, regras, alvo.turno, alvo.slot, [&](int r, int passo) {
        oferecidas.append(r);
        passoDa[r] = passo;
        return true;
    });

    // A number on two rows of the roster keeps the first as its line, while a mark on either puts
    // it in naColuna.
    IndiceDeNumeros linhaNaEscala;
    QSet<QString> naColuna;
    for (int r = 2; r <= ultima; ++r) {
        const QString& numero = escalar.cellRef(0, r);
        if (numero.isEmpty()) continue;
        linhaNaEscala.inserirSeAusente(numero, r);
        if (EhMarca(escalar.cellRef(alvo.coluna, r))) naColuna.insert(numero);
    }
    const auto candidato = [&](int r) {
        Candidato c;
        c.numero = contadores.numero(r);
        c.linhaNaEscala = linhaNaEscala.valor(c.numero);
        const int i = contadores.registro(r);
        // The roster's own name comes first; the register serves only a member without a line, and
        // without either the name is empty.
        c.nome =
            c.linhaNaEscala ? escalar.cell(1, c.linhaNaEscala) : (i ? VetPes[i].Nome : QString());
        return c;
    };
    const auto contagem = [&](int r) {
        return Contagem(contadores, r, alvo.turno, alvo.slot, turnos);
    };

    QList<Candidato> impedidos;
    QSet<QString> listados;
    // motivo carries the reason and the counts, impedimento the reason alone. The candidates are
    // kept apart, so they can follow those who can.
    const auto impedir = [&](Candidato c, const QString& porque, int r) {
        c.motivo = porque + QStringLiteral("; ") + contagem(r);
        c.impedimento = porque;
        impedidos.append(c);
    };
    // Keeps the order of the offer, so the first one listed is the first the order would take.
    for (int r : oferecidas) {
        Candidato c = candidato(r);
        listados.insert(c.numero);
        if (naColuna.contains(c.numero)) continue; // with the others who cannot, below
        // He cannot be put on a roster where he has no line; the next loop lists him with that
        // reason.
        if (c.linhaNaEscala == 0) continue;
        c.pode = true;
        c.motivo = contagem(r);
        // An offer from step 2 goes against the rotation, so the text names the turn it asks for.
        if (passoDa[r] == 2)
            c.motivo += QStringLiteral("; o rodízio pede o turno %1")
                            .arg(contadores.chave(r, ColResSv::ProxTur));
        c.motivo += DepoisDoTurno(escalar, c.linhaNaEscala, alvo, regras, turnos);
        resposta.lista.append(c);
    }
    for (int r = 1; r <= MaxPes; ++r) {
        if (contadores.livre(r)) continue;
        Candidato c = candidato(r);
        listados.insert(c.numero);
        // Tested before the offer, because a member already marked in the column may have been
        // offered too: the target's marks were not registered.
        if (naColuna.contains(c.numero)) {
            impedir(c, QStringLiteral("já escalado neste turno"), r);
            continue;
        }
        // Those offered who have a line were listed above; only the ones without a line are left
        // to add.
        if (passoDa[r] != 0) {
            if (c.linhaNaEscala == 0) impedir(c, QStringLiteral("sem linha na escala"), r);
            continue;
        }
        const Impedimento porque =
            ImpedimentoNoTurno(contadores, r, regras, false, alvo.turno, alvo.slot);
        if (porque == Impedimento::Descanso) {
            // The last slot of his rest, counted from the turn he last did and not from the
            // target. A last duty at slot 10 with a rest of 3 gives 13, which with 3 turns is turn
            // 2.
            const qint64 fim = qint64(contadores.chave(r, ColResSv::USvG)) +
                               Descanso(regras, int(contadores.chave(r, ColResSv::TurAnt)));
            impedir(c,
                    QStringLiteral("descansando até %1 turno %2")
                        .arg(DiaEMes(int(fim), turnos))
                        .arg(TurnoDoSlot(int(fim), turnos)),
                    r);
        } else {
            impedir(c, MotivoDoAfastamento(contadores.registro(r), alvo.slot, alvo.turno, turnos),
                    r);
        }
    }
    resposta.lista.append(impedidos);
    // A member of the roster without counters is never offered by the run.
    for (int r = 2; r <= ultima; ++r) {
        const QString& numero = escalar.cellRef(0, r);
        if (numero.isEmpty() || listados.contains(numero)) continue;
        // Added here too, so that a number on two rows of the roster is listed once.
        listados.insert(numero);
        const QString porque = QStringLiteral("sem contadores no serviço");
        resposta.lista.append({numero, escalar.cell(1, r), r, false, porque, porque});
    }
    resposta.coluna = alvo.coluna;
    resposta.slot = alvo.slot;
    resposta.turno = alvo.turno;
    return resposta;
}

CandidatosDoTurno SituacaoDoDiaSeq(const StringGrid& escalar, int coluna, int servico,
                                   const InicioDaEscala& inicio) {
    CandidatosDoTurno resposta;
    if (servico < 1 || servico > MaxServ || VetServ[servico].Seq == u"0") return resposta;
    // Columns 0 and 1 hold the number and the name, so days begin at column 2.
    if (coluna < 2 || coluna >= escalar.colCount()) return resposta;
    bool ok = false;
    const int slot = escalar.cellRef(coluna, 0).toInt(&ok);
    if (!ok) return resposta;
    // A sequenced service has one slot a day, hence turn 1 of 1.
    const QDate dia = DataDoTurnoComoData(1, slot, 1);
    int posicao = 0;
    try {
        posicao = PosicaoNoPadrao(servico, DataDeReferenciaSeq(VetResSeq[0][0], servico), dia);
    } catch (const ErroVelmora&) {
        posicao = 0; // no reference date or pattern: no code by the pattern
    }
    IndiceDeNumeros linhaNaSequencia, registroDe;
    // In VetResSeq, row 0 holds the reference date; in the other rows column 0 is the member's
    // number and columns 1 to 20 are his codes. The first row of a repeated number counts.
    for (int i = 1; i <= MaxResSeq; ++i) linhaNaSequencia.inserirSeAusente(VetResSeq[i][0], i);
    // Read straight from the starting register, so VetPes need not be exchanged as it is in
    // CandidatosDaColuna.
    const std::array<TipoPes, MaxPes + 1>& pessoal = *inicio.registro;
    for (int i = 1; i <= MaxPes; ++i) registroDe.inserirSeAusente(pessoal[i].Numero, i);

    QList<Candidato> grupos[4]; // working, off, on leave, no code
    const int ultima = UltimaLinhaDeIntegrante(escalar);
    for (int r = 2; r <= ultima; ++r) {
        const QString& numero = escalar.cellRef(0, r);
        if (numero.isEmpty()) continue;
        Candidato c{numero, escalar.cell(1, r), r, false, QString(), QString()};
        const int registro = registroDe.valor(numero);
        const TipoPes* p = registro ? &pessoal[registro] : nullptr;
        const int i = linhaNaSequencia.valor(numero);
        // The order of the tests decides: a leave is told before any code is looked at, so a
        // member on leave is not shown as working. One missing from the register goes into the
        // same group as those on leave.
        if (!p) {
            c.motivo = QStringLiteral("não está no cadastro");
            grupos[2].append(c);
        } else if (Cobre(p->Afast[1], slot) || Cobre(p->Afast[4], slot)) {
            c.motivo = Afastado(Cobre(p->Afast[1], slot) ? p->Afast[1] : p->Afast[4], 1);
            grupos[2].append(c);
        } else if (i == 0) {
            c.motivo = QStringLiteral("fora da grade sequencial");
            grupos[3].append(c);
        } else {
            // The position is tested before it is used as an index. A 0, left by a failed pattern,
            // gives no code, so the members with a row in the grid end up as "sem código neste
            // dia".
            const QString codigo =
                posicao >= 1 && posicao <= 20 ? VetResSeq[i][posicao].trimmed() : QString();
            if (codigo.isEmpty()) {
                c.motivo = QStringLiteral("sem código neste dia");
                grupos[3].append(c);
            } else if (codigo.startsWith(u'F', Qt::CaseInsensitive)) {
                // A code that begins with F, small or capital, is a day off; any other text is
                // work.
                c.motivo = QStringLiteral("folga: ") + codigo;
                grupos[1].append(c);
            } else {
                c.pode = true;
                c.motivo = QStringLiteral("trabalha: ") + codigo;
                grupos[0].append(c);
            }
        }
    }
    // Joins the groups in their order, those who work first and the roster's order kept within
    // each. impedimento stays empty for those who work.
    for (QList<Candidato>& g : grupos)
        for (Candidato& c : g) {
            if (!c.pode) c.impedimento = c.motivo;
            resposta.lista.append(c);
        }
    resposta.coluna = coluna;
    resposta.slot = slot;
    // The day counts as its single turn.
    resposta.turno = 1;
    return resposta;
}
