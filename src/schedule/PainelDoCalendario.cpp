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
    const double media = j.media[MedidaSabados] + j.media[MedidaDomingos] +
                         j.media[MedidaFeriados] + (j.comNoites ? j.media[MedidaNoites] : 0);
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
    LDiasDoAno = NovoRotulo(QStringLiteral("LDiasDoAno"),
                            QStringLiteral("No ano, até esta escala (histórico do serviço)"), this);
    SGDiasDoAno = NovaGradeDeContagem(QStringLiteral("SGDiasDoAno"), this);
    GBDiasDoAno = new GraficoDeBarras(QStringLiteral("GBDiasDoAno"), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LDiasDaEscala);
    auto* visaoEscala = new Grade(SGDiasDaEscala, this);
    visaoEscala->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(visaoEscala, 1);
    layout->addWidget(LDiasDoAno);
    auto* visaoAno = new Grade(SGDiasDoAno, this);
    visaoAno->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(visaoAno, 1);
    layout->addWidget(ComRolagem(GBDiasDoAno, this), 1);
}

void PainelDoCalendario::mostrar(const EscalaConfirmada& escala, const ListaDoHistorico& lista) {
    ContadorDeJustica contador(escala.de, escala.ate);
    contador.somar(escala);
    m_daEscala = contador.resultado();
    QStringList erros;
    m_doAno = JusticaNoHistorico(lista, escala.servico, QDate(escala.ate.year(), 1, 1), escala.ate,
                                 erros, &escala);
    NaGrade(m_daEscala, *SGDiasDaEscala);
    NaGrade(m_doAno, *SGDiasDoAno);
    QString rotulo = QStringLiteral("No ano de %1, até esta escala (histórico do serviço)")
                         .arg(escala.ate.year());
    if (!erros.isEmpty())
        rotulo +=
            QStringLiteral(" - %1 arquivo(s) do histórico não puderam ser lidos").arg(erros.size());
    LDiasDoAno->setText(rotulo);
    MostrarServicosDificeis(*GBDiasDoAno, m_doAno);
}

void PainelDoCalendario::limpar() {
    m_daEscala = {};
    m_doAno = {};
    SGDiasDaEscala->limparTudo();
    SGDiasDoAno->limparTudo();
    GBDiasDoAno->definir({});
}
