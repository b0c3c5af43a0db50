#pragma once
// A confirmed roster given to its staff: each member's own calendar (his duties only, named
// after him, with the same UIDs and a rising SEQUENCE on every publication of a corrected
// roster, and a duty he lost cancelled) and the lines of his own printed page.

#include "rules/Agenda.h"
#include "rules/Historico.h"

#include <QList>
#include <QString>
#include <QStringList>

struct PublicacaoDoIntegrante {
    QString numero;
    QString nome;
    QString arquivo;         // his files' name without extension: "12 MARIA DA SILVA"
    QList<Plantao> plantoes; // his duties in date order, then those cancelled since
};

// The members of a record with their duties as its calendar exports them (PlantoesParaAgenda,
// with the clock times of the turns where the service has them),
// in the order of the roster's rows; a member without a duty and without one cancelled is
// left out. Throws when a record it replaced does not read.
QList<PublicacaoDoIntegrante> PublicacaoDaEscala(const EscalaConfirmada& escala);

// His calendar, named "<name> - <service>"; lembrete: a reminder before each duty (AgendaIcs).
QByteArray AgendaDaPublicacao(const PublicacaoDoIntegrante& integrante, const QString& servico,
                              const QDateTime& carimbo, bool lembrete);

// The lines of his page, as the report's lines are printed (a heading, an empty line, then for
// each day of his a day line and his duty on it); cancelled duties are not his.
QStringList LinhasDaPublicacao(const PublicacaoDoIntegrante& integrante);
// The line under the title of his page: "12 - MARIA DA SILVA - PORTARIA de 01/12/2026 a
// 16/12/2026".
QString SubtituloDaPublicacao(const PublicacaoDoIntegrante& integrante,
                              const EscalaConfirmada& escala);
