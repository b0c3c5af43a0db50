#pragma once
// Fairness across the calendar: each member's duties by kind of day (weekdays, Saturdays,
// Sundays, holidays: rules/Calendario) and his nights, over one roster or over a range of the
// history, against what the members did on average. A member counts over the days he belonged
// to the service (the days of its rosters he is listed in, less those he was on leave of every
// turn), so that one who joined in the range, or was away, is compared over those days only:
// his share is the members' rate of duties a day times his days. A night is a duty in the last turn
// of a shift service of two or three turns.

#include "rules/ExportacaoEscala.h"
#include "rules/Historico.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <array>

enum MedidaDeJustica {
    MedidaUteis,
    MedidaSabados,
    MedidaDomingos,
    MedidaFeriados,
    MedidaNoites,
    MedidaTotal,
    QuantasMedidas
};
// "Dias úteis", "Sábados", "Domingos", "Feriados", "Noites", "Total".
const QStringList& NomesDasMedidas();

struct ContagemDoIntegrante {
    QString numero;
    QString nome; // as in the latest roster counted
    std::array<int, QuantasMedidas> valores{};
    std::array<int, 4> porTurno{}; // 1..3: duties in that turn of a shift service; 0 unused
    int dias = 0; // days he belonged to the service and was not on leave of every turn
    std::array<double, QuantasMedidas> desvios{}; // above (+) or below (-) his share
};

struct JusticaDoCalendario {
    QList<ContagemDoIntegrante> integrantes; // in the order they were first met
    bool comNoites = false;                  // some roster counted had night turns
    int turnos = 0; // the most turns a day of the shift services counted (0: none)
    int dias = 0;   // days of the range in the rosters counted
    // What a member of all the range did on average (the rate a day times the range's days).
    std::array<double, QuantasMedidas> media{};
    // The highest minus the lowest deviation, and who has them (-1: no member).
    std::array<double, QuantasMedidas> diferenca{};
    std::array<int, QuantasMedidas> maisAcima{};
    std::array<int, QuantasMedidas> maisAbaixo{};
};

// Adds up rosters, each counted only on its days between de and ate.
class ContadorDeJustica {
public:
    ContadorDeJustica(const QDate& de, const QDate& ate) : m_de(de), m_ate(ate) {}
    void somar(const EscalaConfirmada& escala);
    JusticaDoCalendario resultado() const;

private:
    QDate m_de, m_ate;
    QList<ContagemDoIntegrante> m_integrantes;
    QHash<QString, int> m_indice; // number -> index in m_integrantes
    QSet<QDate> m_dias;
    bool m_comNoites = false;
    int m_turnos = 0;
};

// The rosters of the history of slot servico (0: every service) whose days touch de..ate,
// counted on those days; mais: a roster not yet in the history (the one being reported), or
// nullptr. A file that does not read adds its message to erros.
JusticaDoCalendario JusticaNoHistorico(const ListaDoHistorico& lista, int servico, const QDate& de,
                                       const QDate& ate, QStringList& erros,
                                       const EscalaConfirmada* mais = nullptr);

// The counts as a table: a heading row, one row per member (number, name, days, and for each
// measure its count and the deviation), then the mean, the spread and who is furthest above
// and below. Without nights the column of the nights is left out. comTurnos: after them, the
// duties of each turn of the shift services ("Turno 1"...).
TabelaCsv TabelaDaJustica(const JusticaDoCalendario& justica, bool comTurnos = false);
// The counts as printed lines: "Justiça", an empty line, two lines per member (who, and his
// counts), an empty line and
// the mean, the spread and who is furthest above and below, each measure abbreviated.
QStringList LinhasDaJustica(const JusticaDoCalendario& justica);
// A deviation as the table writes it: "+1,5", "-0,3", "0".
QString TextoDoDesvio(double desvio);
// The hard duties of a member (Saturdays, Sundays, holidays and nights), what the charts show.
int ServicosDificeis(const ContagemDoIntegrante& contagem);
