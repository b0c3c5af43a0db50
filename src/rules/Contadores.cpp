#include "rules/Contadores.h"

#include "data/Erros.h"
#include "data/UGlobal.h"
#include "rules/TabelaResSv.h"

namespace {

constexpr int kSemMinimo = 99999; // MenorTotal found nobody

} // namespace

void OrdenarResSv(int turno, StringGrid& grade) {
    ExigirFaixa(turno, 1, 3, "Turno");
    TabelaResSv tabela(grade);
    tabela.Ordenar(turno);
    tabela.Gravar(grade);
}

int MenorTotal(int k, const StringGrid& contadores, int turnos) {
    ExigirFaixa(k, 1, 4, "Turno");
    // The minimum reads the members' numbers and one column: the others are left unread.
    const int coluna = k == 4 ? ColResSv::Total : ColResSv::Tot(k);
    return TabelaResSv(contadores, quint16(1u << coluna)).MenorTotal(k, turnos);
}

void IncluirResSv(int numero, int turnos) {
    // The four minima from the stored counters the record joins.
    TabelaResSv contagens = TabelaResSv::DeVetResSv();
    IncluirResSv(numero, turnos, contagens);
}

void IncluirResSv(int numero, int turnos, TabelaResSv& contagens) {
    int m[5];
    for (int k = 1; k <= 4; ++k) m[k] = contagens.MenorTotal(k, turnos);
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

int ProximoTurno(int turno, int turnos) {
    return turno < turnos ? turno + 1 : 1;
}

void EncerrarAfastServ(int slot, StringGrid& grade, int turnos) {
    if (!AlgumAfastTermina(slot)) return;
    TabelaResSv tabela(grade);
    // What was changed before a cell that is no number stops the routine stays changed.
    try {
        tabela.EncerrarAfast(slot, tabela, turnos);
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
