#pragma once
// Small services laid out in the global tables (and written as files), the grids of the roster
// without the schedule window, and compact readings of grid rows and counters: for the suites
// of the roster run, with or without the window.

#include "apoio/GradesSemJanela.h"
#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/Rotinas.h"
#include "data/StringGrid.h"
#include "data/UGlobal.h"
#include "rules/Escalacao.h"

#include <QStringList>
#include <QtTest>

namespace apoio {

inline QDate Data(const QString& texto) {
    return Conversao::StrToDate(texto);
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

// Numbers marked in a column of the roster, in row order.
inline QString Marcados(const StringGrid& g, int col) {
    QStringList v;
    for (int r = 2; r < g.rowCount() - 1; ++r)
        if (g.cell(col, r).toUpper() == u"X") v << g.cell(0, r);
    return v.join(u' ');
}

// A counters record as "Numero Total Tot1 Tot2 Tot3 USv1 USv2 USv3 ProxTur USvG TurAnt".
inline QString ResSv(const TipoResSv& v) {
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11")
        .arg(v.Numero)
        .arg(v.Total)
        .arg(v.Tot1)
        .arg(v.Tot2)
        .arg(v.Tot3)
        .arg(v.USv1)
        .arg(v.USv2)
        .arg(v.USv3)
        .arg(v.ProxTur)
        .arg(v.USvG)
        .arg(v.TurAnt);
}

// The counters row of a number in SGResSv, read the same way; empty when it has none.
inline QString ResSvDe(const QString& numero) {
    for (int r = 1; r <= MaxPes; ++r)
        if (SGResSv().cell(0, r) == numero) {
            TipoResSv v;
            for (const CampoResSv& c : CamposResSv)
                v.*c.campo = SGResSv().cell(c.coluna, r).toInt();
            return ResSv(v);
        }
    return QString();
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

// Service 1 "TESTE": 2 turns a day, rest 3 after any duty, 2 posts in turn 1 and 1 in turn 2.
// Six members, 11 to 16; 14 is away from all turns from slot 10 to 19 (04/01 to 10/01/2011);
// 15 and 16 have the same counters. The next roster starts at slot 18 (10/01/2011).
inline void CenarioDeTurnos() {
    TabelasVazias();
    ServicoDeTurnos(1, QStringLiteral("TESTE"), 2, 3, {2, 1});
    const QStringList nomes{"ANA", "BRUNO", "CARLA", "DIEGO", "ELISA", "FABIO"};
    for (int i = 1; i <= 6; ++i) Integrante(i, QString::number(10 + i), nomes[i - 1], 1);
    VetPes[4].Afast[4] = TipoAfast{10, 19, QStringLiteral("FERIAS")};
    //          Numero Total Tot1 Tot2 Tot3 USv1 USv2 USv3 ProxTur USvG TurAnt
    Contadores(1, "11 5 3 2 0 10 13 0 1 13 2");
    Contadores(2, "12 5 3 2 0 8 15 0 1 15 2");
    Contadores(3, "13 4 2 2 0 12 11 0 2 12 1");
    Contadores(4, "14 1 0 1 0 0 9 0 1 9 2");
    Contadores(5, "15 3 2 1 0 16 5 0 2 16 1");
    Contadores(6, "16 3 2 1 0 16 5 0 2 16 1");
    UltTurnoResSv = 18; // 10/01/2011
}

// Service 2 "VIGIA", pattern of 6 days with position 1 on 10/01/2011. With one turn a day the
// turn-slot of a day is the number of days since 01/01/2011 (04/01 is slot 3). Members 21 to
// 23 are in the pattern, 24 is not, 25 belongs to service 3; 22 is away from turn 1 on 15/01
// and 16/01, 23 from all turns on 06/01 and 07/01.
inline void CenarioSequencial() {
    TabelasVazias();
    TipoServ& s = VetServ[2];
    s.Cod = QStringLiteral("2");
    s.NomeServ = QStringLiteral("VIGIA");
    s.Turnos = 1;
    s.Seq = QStringLiteral("4");
    s.Tipo = QStringLiteral("Sequenciado (4 x 2)");
    s.Padrao = QStringLiteral("6");
    Integrante(1, "21", "ANA", 2);
    Integrante(2, "22", "BRUNO", 2);
    Integrante(3, "23", "CARLA", 2);
    Integrante(4, "24", "DIEGO", 2);                                   // not placed in the pattern
    Integrante(5, "25", "ELISA", 3);                                   // another service
    VetPes[2].Afast[1] = TipoAfast{14, 15, QStringLiteral("LICENCA")}; // 15/01 and 16/01
    VetPes[3].Afast[4] = TipoAfast{5, 6, QStringLiteral("CURSO")};     // 06/01 and 07/01
    const QStringList linhas{"10/01/2011 S1 S2 S3 S4 F1 F2", "21 A B C D E F", "22 B C D E F A",
                             "23 A B C D E F", "25 A A A A A A"};
    for (int r = 0; r < linhas.size(); ++r) {
        const QStringList v = linhas[r].split(u' ');
        for (int c = 0; c < v.size(); ++c) VetResSeq[r][c] = v[c];
    }
    VetDataSeq[2] = QStringLiteral("04/01/2011");
}

// The shift run of 10/01 and 11/01/2011 on CenarioDeTurnos, worked out by hand: the roster, its
// shortfall and posts rows, and the counters it leaves on SGResSv. Slot 18 (turn 1): order 14
// 13 15 16 12 11; first pass (rotation 0/1) skips 14 (on leave), 13, 15, 16 (rotation 2) and 12
// (rest), picks 11; the second pass picks 13. Slot 19 (turn 2): only 12 has rested. Slot 20:
// 14's leave ended at 19, so his rest and rotation are cleared and his counts rise to the least
// of the others present today (Total 3, Tot1 2); the order 14 16 15 12 13 11 (the exchange puts
// 16 before 15) gives 14 in the first pass and 16 in the second. Slot 21 (turn 2): 15 (rotation
// 2, five slots since his last duty).
inline void ConferirEscalaCalculadaAMao(const StringGrid& escalar, const StringGrid& falta,
                                        const StringGrid& aux) {
    QCOMPARE(Linha(escalar, 0, 2, 6), QStringLiteral("18 19 20 21 ."));
    QCOMPARE(Linha(escalar, 1, 2, 6), QStringLiteral("1 2 1 2 ."));
    QCOMPARE(Marcados(escalar, 2), QStringLiteral("11 13"));
    QCOMPARE(Marcados(escalar, 3), QStringLiteral("12"));
    QCOMPARE(Marcados(escalar, 4), QStringLiteral("14 16"));
    QCOMPARE(Marcados(escalar, 5), QStringLiteral("15"));
    QCOMPARE(Linha(falta, 0, 1, 5), QStringLiteral("Faltando escalar . . . ."));
    QCOMPARE(Linha(aux, 0, 1, 5), QStringLiteral("Total de Postos 2 1 2 1"));
    QCOMPARE(ResSvDe("14"), QStringLiteral("14 4 3 1 0 20 0 0 2 20 1"));
    QCOMPARE(ResSvDe("15"), QStringLiteral("15 4 2 2 0 16 21 0 1 21 2"));
    QCOMPARE(UltTurnoResSv, 21);
    QCOMPARE(VetPes[4].Afast[4].Ate, 0); // the leave ended within the period
    QCOMPARE(VetResSv[4].USvG, 9);       // the stored counters are untouched
}

// The cases of posts typed in the posts row over the run of 10/01 and 11/01/2011 on
// CenarioDeTurnos: the posts typed for the four columns, the shortfall row afterwards and the
// members marked in the first column.
inline void PostosDigitados() {
    QTest::addColumn<QString>("digitados");
    QTest::addColumn<QString>("falta");
    QTest::addColumn<QString>("primeira");
    QTest::newRow("nenhum posto") << "0 0 0 0"
                                  << "Faltando escalar . . . ."
                                  << "";
    QTest::newRow("negativo vale 0") << "-2 1 0 0"
                                     << "Faltando escalar . . . ."
                                     << "";
    QTest::newRow("mais postos que gente") << "9 1 0 0"
                                           << "Faltando escalar 7 . . ."
                                           << "11 13";
}

// Service servico made the current one and chosen as the schedule window does: its members
// listed on the roster, the register's snapshot taken, its counters on SGResSv.
inline void EscolherServico(GradesSemJanela& grades, int servico) {
    ServAtual = servico;
    TurnosServAtual = VetServ[servico].Turnos;
    FolgaServAtual = VetServ[servico].Folga;
    ListarIntegrantes(grades.escalar, servico);
    SalvarCopiaPes();
    ResSvParaGrade(SGResSv());
}

} // namespace apoio
