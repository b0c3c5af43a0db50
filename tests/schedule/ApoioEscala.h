#pragma once
// Helpers of the schedule tests: their fixture, open the schedule window as the main window does
// and act in it, read grid rows, and lay out small services in the tables and the files.

#include "apoio/DialogosTeste.h"
#include "apoio/SuiteDeJanelas.h"
#include "app/Janelas.h"
#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/StringGrid.h"
#include "data/UGlobal.h"
#include "schedule/UGEscalar.h"
#include "schedule/URelatorio.h"
#include "widgets/Controles.h"

#include <QPushButton>
#include <QtTest>
#include <functional>

namespace apoio {

// The base of the suites of the schedule and report windows: the demo folder on 10/12/2026.
class SuiteDeEscala : public SuiteDeJanelas {
public:
    SuiteDeEscala() : SuiteDeJanelas(PastaDeDados::demo(), QDate(2026, 12, 10)) {}
};

inline QDate Data(const QString& texto) {
    return Conversao::StrToDate(texto);
}

// Opens the schedule window modally and runs acao in it; the window closes afterwards.
inline void NaJanela(DialogosTeste& dialogos, const std::function<void(TFGEscalar&)>& acao) {
    dialogos.aoAbrir(QStringLiteral("FGEscalar"),
                     [acao](Janela& j) { acao(static_cast<TFGEscalar&>(j)); });
    janelas().FGEscalar->MostrarModal();
}

// Chooses service n (1..11) in CBServicos as a person does.
inline void Escolher(TFGEscalar& j, int servico) {
    j.CBServicos->escolher(servico - 1);
}

inline void DefinirPeriodo(TFGEscalar& j, const QString& de, const QString& ate) {
    j.EditDe->digitarTexto(de);
    j.EditAte->digitarTexto(ate);
}

// Chooses service n, sets the period and runs the roster with the button given
// (BEscalarServ or BEscalarSeq), as a person does.
inline void Escalar(TFGEscalar& j, int servico, const QString& de, const QString& ate,
                    QPushButton* TFGEscalar::*botao) {
    Escolher(j, servico);
    DefinirPeriodo(j, de, ate);
    (j.*botao)->click();
}

// Cells c0..c1 of a row, joined by blanks (empty cells as "."), for compact comparisons.
inline QString Linha(const StringGrid& g, int row, int c0, int c1) {
    QStringList v;
    for (int c = c0; c <= c1; ++c)
        v << (g.cell(c, row).isEmpty() ? QStringLiteral(".") : g.cell(c, row));
    return v.join(u' ');
}

// The roster row of a member number, or -1.
inline int LinhaDe(const StringGrid& escalar, const QString& numero) {
    for (int r = 2; r < escalar.rowCount() - 1; ++r)
        if (escalar.cell(0, r) == numero) return r;
    return -1;
}

// A shift service in slot s with its rests, and posts for every weekday of each turn.
inline void ServicoDeTurnos(int s, const QString& nome, int turnos, int folga,
                            const QList<int>& postosPorTurno) {
    TipoServ& v = VetServ[s];
    v = TipoServ{};
    v.Cod = QString::number(s);
    v.NomeServ = nome;
    v.Turnos = turnos;
    v.Folga = v.FolgaTur1 = v.FolgaTur2 = v.FolgaTur3 = folga;
    v.Seq = QStringLiteral("0");
    v.Tipo = QStringLiteral("12 x 36");
    v.Padrao = QStringLiteral("PServ2");
    for (int d = 1; d <= 7; ++d)
        for (int t = 1; t <= 3; ++t)
            VetQuantPes[d][t][s] =
                QString::number(t <= postosPorTurno.size() ? postosPorTurno[t - 1] : 0);
}

inline void Integrante(int i, const QString& numero, const QString& nome, int servico) {
    VetPes[i] = TipoPes{};
    VetPes[i].Numero = numero;
    VetPes[i].Nome = nome;
    VetPes[i].Servico = QString::number(servico);
}

// Counters record i: "Numero Total Tot1 Tot2 Tot3 USv1 USv2 USv3 ProxTur USvG TurAnt".
inline void Contadores(int i, const QString& campos) {
    const QStringList v = campos.split(u' ', Qt::SkipEmptyParts);
    auto n = [&](int k) { return k < v.size() ? v[k].toInt() : 0; };
    TipoResSv& r = VetResSv[i];
    r.Numero = n(0);
    r.Total = n(1);
    r.Tot1 = n(2);
    r.Tot2 = n(3);
    r.Tot3 = n(4);
    r.USv1 = n(5);
    r.USv2 = n(6);
    r.USv3 = n(7);
    r.ProxTur = n(8);
    r.USvG = n(9);
    r.TurAnt = n(10);
}

// Resets every table, so a test lays out only what it needs, then writes them as files.
inline void TabelasVazias() {
    LimparTabelas();
    DefinirSemServico();
    VetDataSeq[0] = QStringLiteral("01/01/12");
}

inline void GravarTudo() {
    GravarServicos();
    GravarPessoal();
    GravarArqQuantPes();
    GravarArqDescricao();
    GravarArqDiversos();
}

} // namespace apoio
