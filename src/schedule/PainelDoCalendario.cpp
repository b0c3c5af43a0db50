/*
 * Builds a panel of two read-only count grids and a bar chart, and fills them from a confirmed
 * roster. mostrar counts the roster alone, then its service's kept history up to the roster's last
 * day, stores both results in the members and hands them to the grids and the chart. limpar
 * empties the stored results and the three displays together.
 */
#include "schedule/PainelDoCalendario.h"

#include "data/StringGrid.h"
#include "widgets/Controles.h"
#include "widgets/GraficoDeBarras.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

StringGrid* NovaGradeDeContagem(const QString& nome, QObject* pai) {
    auto* grade = new StringGrid(nome, 1, 1, pai);
    grade->setFixedRows(1);
    grade->setDefaultColWidth(56);
    return grade;
}

// The table goes in first, since the width loop needs its column count. With no members no row is
// fixed. Columns 2, 4, 6 get width 44 and columns 3, 5, 7 get 32.
void NaGrade(const JusticaDoCalendario& justica, StringGrid& grade) {
    TabelaNaGrade(TabelaDaJustica(justica), grade);
    grade.setFixedRows(justica.integrantes.isEmpty() ? 0 : 1);
    grade.setColWidth(0, 46);
    grade.setColWidth(1, 150);
    for (int c = 2; c < grade.colCount(); ++c) grade.setColWidth(c, c % 2 == 0 ? 44 : 32);
}

} // namespace

void MostrarServicosDificeis(GraficoDeBarras& grafico, const JusticaDoCalendario& j) {
    QList<QPair<QString, int>> barras;
    for (const ContagemDoIntegrante& c : j.integrantes)
        barras.append({c.numero + QStringLiteral(" - ") + c.nome, ServicosDificeis(c)});
    // Nights join the mean only when the service counts them: means of 2, 1.5 and 0.5 with 3 for
    // nights give 7, or 4 when comNoites is false.
    const double media = j.media[MedidaSabados] + j.media[MedidaDomingos] +
                         j.media[MedidaFeriados] + (j.comNoites ? j.media[MedidaNoites] : 0);
    // With no members, -1 takes the place of the mean given to the chart.
    grafico.definir(barras, barras.isEmpty() ? -1 : media,
                    QStringLiteral("Sábados, domingos, feriados e noites - ") +
                        TextoDaMedia(media));
}

PainelDoCalendario::PainelDoCalendario(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("PainelDoCalendario"));
    LDiasDaEscala = NovoRotulo(QStringLiteral("LDiasDaEscala"),
                               QStringLiteral("Nesta escala: dias úteis, sábados, domingos, "
                                              "feriados e noites (± a média)"),
                               this);
    SGDiasDaEscala = NovaGradeDeContagem(QStringLiteral("SGDiasDaEscala"), this);
    LDiasDoHistorico =
        NovoRotulo(QStringLiteral("LDiasDoHistorico"),
                   QStringLiteral("Em todo o histórico do serviço, até esta escala"), this);
    SGDiasDoHistorico = NovaGradeDeContagem(QStringLiteral("SGDiasDoHistorico"), this);
    GBDiasDoHistorico = new GraficoDeBarras(QStringLiteral("GBDiasDoHistorico"), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LDiasDaEscala);
    // The cells hold worked-out counts, so editing is turned off in both views. The equal stretch
    // of 1 shares the spare height among the two grids and the chart.
    auto* visaoEscala = new Grade(SGDiasDaEscala, this);
    visaoEscala->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(visaoEscala, 1);
    layout->addWidget(LDiasDoHistorico);
    auto* visaoHistorico = new Grade(SGDiasDoHistorico, this);
    visaoHistorico->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(visaoHistorico, 1);
    layout->addWidget(ComRolagem(GBDiasDoHistorico, this), 1);
}

void PainelDoCalendario::mostrar(const EscalaConfirmada& escala, const ListaDoHistorico& lista) {
    ContadorDeJustica contador(escala.de, escala.ate);
    contador.somar(escala);
    m_daEscala = contador.resultado();
    QStringList erros;
    // From the service's first roster kept: fairness is owed over the years, not one roster.
    QDate inicio = escala.de;
    // An invalid QDate compares as earlier than a valid one, so without the isValid test it would
    // become the start. For a roster from 01/03 with kept ones of the same service from 01/02 and
    // 01/01, inicio ends at 01/01.
    for (const EscalaListada& e : lista.escalas)
        if (e.servico == escala.servico && e.de.isValid() && e.de < inicio) inicio = e.de;
    m_doHistorico = JusticaNoHistorico(lista, escala.servico, inicio, escala.ate, erros, &escala);
    NaGrade(m_daEscala, *SGDiasDaEscala);
    NaGrade(m_doHistorico, *SGDiasDoHistorico);
    QString rotulo = QStringLiteral("Em todo o histórico do serviço, até esta escala (desde %1)")
                         .arg(inicio.toString(QStringLiteral("dd/MM/yyyy")));
    if (!erros.isEmpty())
        rotulo +=
            QStringLiteral(" - %1 arquivo(s) do histórico não puderam ser lidos").arg(erros.size());
    LDiasDoHistorico->setText(rotulo);
    MostrarServicosDificeis(*GBDiasDoHistorico, m_doHistorico);
}

// The stored results are reset with the displays, so daEscala and doHistorico do not go on
// returning counts that are no longer shown.
void PainelDoCalendario::limpar() {
    m_daEscala = {};
    m_doHistorico = {};
    SGDiasDaEscala->limparTudo();
    SGDiasDoHistorico->limparTudo();
    GBDiasDoHistorico->definir({});
}
