/*
 * Replays a finished shift roster row by row and collects the duty marks that fall on a leave or
 * too soon after the previous duty. MarcasIrregulares turns away sequenced services, indexes the
 * starting register and counters once, and hands each member's row to MarcasDaLinha. That walk
 * depends on time order, since the last duty and the remaining leave periods are carried from one
 * column to the next.
 */
#include "rules/MarcasDeRegra.h"

#include "data/IndiceDeNumeros.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Escalacao.h"
#include "rules/TabelaResSv.h"

#include <QDate>
#include <QHash>
#include <algorithm>

namespace {

QString Afastado(const TipoAfast& a, int turnos) {
    const QString motivo = a.Motivo.trimmed();
    return QStringLiteral("Afastado: ") + (motivo.isEmpty() ? QString() : motivo + u' ') +
           DiaEMes(a.De, turnos) + QStringLiteral(" a ") + DiaEMes(a.Ate, turnos);
}

QString Descansou(int turnos) {
    return QStringLiteral("Descanso: %1 %2 desde o último serviço")
        .arg(turnos)
        .arg(turnos == 1 ? QStringLiteral("turno") : QStringLiteral("turnos"));
}

// The first register record and the first counters record of each number, found once for
// every row of the roster.
class Registros {
public:
    explicit Registros(const InicioDaEscala& inicio) : m_inicio(inicio) {
        const auto& pessoal = *inicio.registro;
        const auto& contadores = *inicio.contadores;
        for (int i = 1; i <= MaxPes; ++i) {
            m_pessoal.inserirSeAusente(pessoal[i].Numero, i);
            if (contadores[i].Numero != 0 && !m_contadores.contains(contadores[i].Numero))
                m_contadores.insert(contadores[i].Numero, i);
        }
    }
    const TipoPes* pessoa(const QString& numero) const {
        const int i = m_pessoal.valor(numero);
        return i == 0 ? nullptr : &(*m_inicio.registro)[i];
    }
    const TipoResSv* contadores(const QString& numero) const {
        bool ok = false;
        const int n = numero.toInt(&ok);
        // Records start at 1, so the 0 that value() gives for an absent number, like a text that
        // does not convert, ends as nullptr.
        const int i = ok && n != 0 ? m_contadores.value(n) : 0;
        return i == 0 ? nullptr : &(*m_inicio.contadores)[i];
    }

private:
    InicioDaEscala m_inicio;
    IndiceDeNumeros m_pessoal;
    QHash<int, int> m_contadores;
};

// Erases the leave periods of the copy pes that end just before the slot; true when one did,
// which clears the rest owed, as the run does for the members it counts.
bool EncerrarNoSlot(TipoPes& pes, int slot) {
    bool encerrou = false;
    for (int k = 1; k <= 3; ++k)
        if (TerminaAntesDe(pes.Afast[k], slot)) {
            pes.Afast[k] = TipoAfast{};
            encerrou = true;
        }
    if (TerminaAntesDe(pes.Afast[4], slot)) {
        pes.Afast[4] = TipoAfast{};
        // The end of the fourth period clears the rest only if at least one of the three turns has
        // no period left, counting those the loop above has just erased.
        for (int k = 1; k <= 3; ++k)
            if (pes.Afast[k].De == 0) encerrou = true;
    }
    return encerrou;
}

// The marks of roster row r that break a rule, one member from the first column to the last.
void MarcasDaLinha(const StringGrid& escalar, int r, const QList<ColunaDoPeriodo>& colunas,
                   const Registros& registros, const TipoServ& regras,
                   QList<MarcaIrregular>& marcas) {
    const QString& numero = escalar.cellRef(0, r);
    const TipoPes* registro = registros.pessoa(numero);
    // A copy, so that erasing ended periods leaves the register alone; a number not found starts
    // with blank periods.
    TipoPes pes = registro ? *registro : TipoPes{};
    const TipoResSv* contadores = registros.contadores(numero);
    int usvG = contadores ? contadores->USvG : 0;
    int turAnt = contadores ? contadores->TurAnt : 0;
    for (const ColunaDoPeriodo& col : colunas) {
        // Done on every column, marked or not, because a leave that ends before an unmarked slot
        // still wipes the last duty.
        if (contadores && EncerrarNoSlot(pes, col.slot)) usvG = turAnt = 0;
        if (!EhMarca(escalar.cellRef(col.coluna, r))) continue;
        QStringList motivos;
        // Both periods are tested, so one mark can gather two leave reasons.
        for (int k : {col.turno, 4})
            if (k >= 1 && k <= 4 && Cobre(pes.Afast[k], col.slot))
                motivos << Afastado(pes.Afast[k], regras.Turnos);
        const bool semServico = usvG == 0 && turAnt == 0;
        // With a rest of 2 and the last duty at slot 10, slot 12 is flagged (2 < 3) and slot 13
        // passes.
        if (!semServico && col.slot - usvG < Descanso(regras, turAnt) + 1)
            motivos << Descansou(col.slot - usvG);
        if (!motivos.isEmpty()) marcas.append({col.coluna, r, motivos.join(u'\n')});
        // An irregular mark still counts as the last duty, so the next one is measured from it.
        usvG = col.slot;
        turAnt = col.turno;
    }
}

} // namespace

QList<MarcaIrregular> MarcasIrregulares(const StringGrid& escalar, int servico,
                                        const InicioDaEscala& inicio) {
    QList<MarcaIrregular> marcas;
    // The range test comes first because servico indexes VetServ right after it.
    if (servico < 1 || servico > MaxServ || VetServ[servico].Seq != u"0" ||
        VetServ[servico].Turnos < 1)
        return marcas;
    const QList<ColunaDoPeriodo> colunas = ColunasDoPeriodo(escalar);
    if (colunas.isEmpty()) return marcas;
    const int ultima = UltimaLinhaDeIntegrante(escalar);
    const Registros registros(inicio);
    for (int r = 2; r <= ultima; ++r)
        if (!escalar.cellRef(0, r).isEmpty())
            MarcasDaLinha(escalar, r, colunas, registros, VetServ[servico], marcas);
    return marcas;
}
