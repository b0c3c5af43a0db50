#pragma once
// Confirmed rosters made in memory, as the history keeps them, of any size: a shift service's
// table (dates, weekdays, turns, a row per member, the posts and missing rows) with the marks a
// function gives.

#include "data/Conversao.h"
#include "data/Rotinas.h"
#include "rules/Escalacao.h"
#include "rules/Historico.h"

#include <functional>

namespace apoio {

// A shift roster of servico ("nome") from de over dias days, turnos a day, membros members
// numbered primeiro, primeiro + 1...; marcado(member index, day index, turn 1..) says where the
// "X" marks are.
inline EscalaConfirmada EscalaGerada(int servico, const QString& nome, const QDate& de, int dias,
                                     int turnos, int membros, int primeiro,
                                     const std::function<bool(int, int, int)>& marcado) {
    EscalaConfirmada e;
    e.servico = servico;
    e.nomeServico = nome;
    e.tipo = QStringLiteral("12 x 36");
    e.turnos = turnos;
    e.deTurnos = true;
    e.de = de;
    e.ate = de.addDays(dias - 1);
    e.confirmadaEm = QDateTime(e.ate.addDays(1), QTime(10, 0));
    QStringList datas{QStringLiteral("Número"), QStringLiteral("Nome")};
    QStringList semana{QString(), QStringLiteral("Dia")};
    QStringList turnosDoDia{QString(), QString()};
    for (int d = 0; d < dias; ++d)
        for (int t = 1; t <= turnos; ++t) {
            datas << Conversao::DateToStr(de.addDays(d));
            semana << DiaDaSemana(DiaDaSemanaDe(de.addDays(d)));
            turnosDoDia << QString::number(t);
        }
    e.escala << datas << semana << turnosDoDia;
    for (int m = 0; m < membros; ++m) {
        QStringList linha{QString::number(primeiro + m),
                          QStringLiteral("INTEGRANTE %1 DA SILVA").arg(primeiro + m)};
        for (int d = 0; d < dias; ++d)
            for (int t = 1; t <= turnos; ++t)
                linha << (marcado(m, d, t) ? QStringLiteral("X") : QString());
        e.escala << linha;
    }
    QStringList postos{QString(), QStringLiteral("Postos")};
    QStringList falta{QString(), QStringLiteral("Falta")};
    for (int c = 0; c < dias * turnos; ++c) {
        postos << QStringLiteral("1");
        falta << QString();
    }
    e.escala << postos << falta;
    e.relatorio << QStringLiteral("Relatório da Escalação");
    return e;
}

} // namespace apoio
