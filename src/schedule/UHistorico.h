#pragma once
// The history of confirmed rosters (rules/Historico): the rosters by service and period, newest
// first, each shown as the schedule window showed it, with its report and fairness summary, to
// print or export again; who was on duty on a day; and a member's own schedule over a range of
// days, with his counts per turn and month and his leave periods, also as a calendar file.

#include "rules/Historico.h"
#include "rules/JusticaDoCalendario.h"
#include "rules/QuadroMensal.h"
#include "widgets/Janela.h"

class CaixaLista;
class QCheckBox;
class CampoTexto;
class GraficoDeBarras;
class Grade;
class ListaDeLinhas;
class PainelDoCalendario;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class StringGrid;

class TFHistorico : public Janela {
    Q_OBJECT
public:
    TFHistorico();

    void FormActivate() override;
    void FormClose() override;
    void CBServicosSelect();
    void SGEscalasClick(int row);
    void BImprimirClick();
    void BExportarCsvClick();
    void BSalvarPdfClick();
    void BExportarAgendaClick();
    void BImprimirQuadroClick();
    void BPublicarClick();
    void BSalvarPdfQuadroClick();
    // "Reabrir para alterar": the roster shown back into the schedule window, to be corrected.
    void BReabrirClick();
    void BProcurarClick();
    void BMostrarClick();
    void BExportarAgendaIntegranteClick();
    void BCalcularJusticaClick();
    void BImprimirJusticaClick();
    void BSalvarPdfJusticaClick();
    void BExportarCsvJusticaClick();
    void Button1Click(); // "Manual"
    void BSairClick();

    QTabWidget* PCHistorico;
    // The confirmed rosters.
    CaixaLista* CBServicos; // "Todos os serviços", then each service the history holds
    StringGrid* SGEscalas;  // Serviço, De, Até, Confirmada em: one row per roster
    StringGrid* SGEscala;   // the roster chosen, read-only
    ListaDeLinhas* LBRelatorio;
    StringGrid* SGResumo;      // the summary's table
    QLabel* LDiferenca;        // its spread line (shift service)
    GraficoDeBarras* GBResumo; // each member's duties in the roster, against the mean
    QPushButton* BImprimir;
    QPushButton* BExportarCsv;
    QPushButton* BSalvarPdf;
    QPushButton* BExportarAgenda;
    // Every member's calendar and page of the roster shown, into a folder.
    QPushButton* BPublicar;
    QCheckBox* CBLembrete; // the calendars remind the evening before each duty
    // The monthly sheet of the month in EditMes ("MM/AAAA": the month of the roster shown, when
    // one is), of the service chosen in CBServicos or of all.
    CampoTexto* EditMes;
    QPushButton* BImprimirQuadro;
    QPushButton* BSalvarPdfQuadro;
    QPushButton* BReabrir;
    // What changed between the roster shown and the one it replaced or that replaced it.
    ListaDeLinhas* LBAlteracoes;
    // Beside the summary: the roster's duties by kind of day and its year's.
    PainelDoCalendario* PDiasDoCalendario;
    // Who was on duty on a day.
    CampoTexto* EditDia;
    QPushButton* BProcurar;
    QLabel* LQuem;
    StringGrid* SGQuem;            // Serviço, Turno, Número, Nome
    QCheckBox* CBSubstituidasQuem; // the replaced rosters read too
    // A member's own schedule.
    CampoTexto* EditIntegrante; // his number or (part of) his name
    CampoTexto* EditDe;
    CampoTexto* EditAte;
    QPushButton* BMostrar;
    QLabel* LIntegrante;
    StringGrid* SGPlantoes;   // Data, Dia, Serviço, Turno
    StringGrid* SGTurnos;     // Turno, Serviços
    StringGrid* SGMeses;      // Mês, Serviços
    GraficoDeBarras* GBMeses; // his duties per month
    ListaDeLinhas* LBAfastamentos;
    QPushButton* BExportarAgendaIntegrante;
    QCheckBox* CBSubstituidasIntegrante; // the replaced rosters read too
    // Fairness over a range: every member's duties by kind of day and turn, against the mean.
    QWidget* TSJustica;
    CaixaLista* CBServicoJustica; // "Todos os serviços", then each service the history holds
    CampoTexto* EditDeJustica;
    CampoTexto* EditAteJustica;
    QPushButton* BCalcularJustica;
    QLabel* LJustica;
    StringGrid* SGJustica;
    GraficoDeBarras* GBJustica; // each member's hard duties, against the mean
    QPushButton* BImprimirJustica;
    QPushButton* BSalvarPdfJustica;
    QPushButton* BExportarCsvJustica;
    QPushButton* Button1;
    QPushButton* BSair;

private:
    QWidget* CriarPaginaEscalas();
    QWidget* CriarPaginaQuem();
    QWidget* CriarPaginaIntegrante();
    QWidget* CriarPaginaJustica();
    // What the counts of the Justiça page are called in their exports and printout.
    QString NomeDaJustica() const;
    void LigarEventos();
    // The rosters of the service chosen (all when "Todos os serviços"), in the list.
    void ListarEscalas();
    void MostrarEscala(const EscalaConfirmada* escala);
    void MostrarResumo(const TabelaCsv& bloco);
    // The lines of LBAlteracoes for the roster shown.
    void MostrarAlteracoes();
    // The messages of the files that did not read, in one message.
    static void MostrarErros(const QStringList& erros);
    // The roster shown; nullptr (and the message shown) when none is.
    const EscalaConfirmada* escalaEscolhida();
    // The member the field names: his number and name, looked up in the register, else in the
    // rosters of de..ate; false (and the message shown) when none is found, or more than one
    // by that name.
    bool IntegranteDoCampo(const QDate& de, const QDate& ate, QString& numero, QString& nome);
    // The monthly sheet of EditMes; false (and the message shown) when the month is not one or
    // no roster confirmed touches it.
    bool QuadroDoMes(QuadroMensal& quadro);
    // Clears the grids and the lists the window shows, and what it holds.
    void Esvaziar();

    Grade* m_visaoEscalas;
    // The list, and the one roster shown, read when it was chosen: the window holds no other
    // roster, and nothing once closed.
    ListaDoHistorico m_lista;
    QList<int> m_listadas; // index in m_lista.escalas of each row of SGEscalas
    bool m_temEscala = false;
    int m_linhaMostrada = -1; // the row of SGEscalas whose roster is shown
    EscalaConfirmada m_escala;
    AgendaDoIntegrante m_agenda;
    QString m_nomeDaAgenda;
    QList<int> m_servicosDaJustica; // the slot of each entry of CBServicoJustica (0: all)
    JusticaDoCalendario m_justica;
    QString m_periodoDaJustica; // "PORTARIA 01/01/2026 a 31/12/2026" of the counts shown
};
