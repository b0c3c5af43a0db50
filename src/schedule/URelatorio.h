#pragma once
// The report window: the day-by-day list of a roster, this roster's duties per member and the
// accumulated counters (shift services), its printout, and its export to a spreadsheet (CSV)
// and to PDF.

#include "rules/ExportacaoEscala.h"
#include "rules/RelatorioEscala.h"
#include "rules/ResumoJustica.h"
#include "widgets/Janela.h"

class GraficoDeBarras;

class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTabWidget;
class Grade;
class ListaDeLinhas;
class PainelDoCalendario;
class StringGrid;

class TFRelatorio : public Janela {
    Q_OBJECT
public:
    TFRelatorio();

    void FormActivate() override;

    // Builds the report of the roster of the schedule window and returns it (the confirmation
    // keeps the same in the history).
    RelatorioDaEscala MontarRelatorioServ(const StringGrid& escalar, const StringGrid& falta);
    RelatorioDaEscala MontarRelatorioSeq(const StringGrid& escalar);
    // Hides this roster's duties and both captions and the counters (sequenced services).
    void OcultarContadores();
    // Empties the report (a service was chosen in the schedule window).
    void LimparRelatorio();
    QStringList linhas() const;

    void Button1Click();
    void Button2Click();
    void BSairClick();
    void BExportarCsvClick();
    void BSalvarPdfClick();

    QLabel* Label1;
    ListaDeLinhas* LBRelatorio;
    QLabel* Label2;
    StringGrid* SGRelatorio;
    QLabel* Label3;
    StringGrid* SGResSv;
    QPushButton* Button2;
    QPushButton* BSair;
    QPushButton* Button1;
    QLineEdit* Edit1;
    QPushButton* BExportarCsv;
    QPushButton* BSalvarPdf;
    // The report and the fairness summary, each on its page.
    QTabWidget* PCRelatorio;
    QWidget* TSRelatorio;
    QWidget* TSResumo;
    StringGrid* SGResumo;
    GraficoDeBarras* GBResumo; // each member's duties in this roster against the mean
    QLabel* LDiferenca;
    // Beside the summary: the duties by kind of day and the nights, in this roster and the year.
    PainelDoCalendario* PDiasDoCalendario;

private:
    // The building steps of the constructor, in order.
    void CriarTituloELista();
    void CriarGradesDosContadores();
    void CriarBotoes();
    void MontarPaginaRelatorio();
    void MontarPaginaResumo();
    void MontarJanela();
    void LigarEventos();
    // The print scale of Edit1; false (and the message shown) when out of bounds.
    bool EscalaDaImpressao(int& escala);
    // The name of the service the report was built for (empty: none).
    QString nomeDoServico() const;

    Grade* m_gradeRelatorio;
    Grade* m_gradeResSv;
    // Shows the report worked out, and its summary.
    void MostrarRelatorio(const RelatorioDaEscala& relatorio);
    void MostrarResumo(const ResumoDeJustica& resumo);
    Grade* m_gradeResumo;
    int m_servico = 0;  // the service the report was built for (0: none)
    TabelaCsv m_escala; // the roster the report was built from, as a table
    TabelaCsv m_resumo; // its summary, as the CSV holds it
};
