#pragma once
// The fairness of a roster across the calendar, beside its summary in the report window and in
// the history window: each member's duties on weekdays, Saturdays, Sundays, holidays and nights
// in this roster, and over the service's whole history up to it (this one counted once), each
// against the mean, with a chart of the hard duties of the history.

#include "rules/JusticaDoCalendario.h"

#include <QWidget>

class GraficoDeBarras;
class QLabel;
class StringGrid;

class PainelDoCalendario : public QWidget {
    Q_OBJECT
public:
    explicit PainelDoCalendario(QWidget* pai);

    // The counts of the roster (its service, its days) and of its service's history up to it.
    void mostrar(const EscalaConfirmada& escala, const ListaDoHistorico& lista);
    void limpar();

    const JusticaDoCalendario& daEscala() const { return m_daEscala; }
    const JusticaDoCalendario& doHistorico() const { return m_doHistorico; }

    QLabel* LDiasDaEscala;
    StringGrid* SGDiasDaEscala;
    QLabel* LDiasDoHistorico;
    StringGrid* SGDiasDoHistorico;
    GraficoDeBarras* GBDiasDoHistorico; // each member's hard duties so far, against the mean

private:
    JusticaDoCalendario m_daEscala;
    JusticaDoCalendario m_doHistorico;
};

// The hard duties (Saturdays, Sundays, holidays, nights) of each member as bars, with their
// mean; what the charts of the calendar show.
void MostrarServicosDificeis(GraficoDeBarras& grafico, const JusticaDoCalendario& justica);
