#pragma once
// The schedule window: choose a service, get a proposed period, run the roster of a shift or a
// sequenced service, correct it by hand, see its report, undo or confirm it. The roster logic
// itself is in Escalacao and RelatorioEscala; the handlers here read the controls and call it.

#include "rules/Candidatos.h"
#include "rules/Confirmacao.h"
#include "rules/EdicoesDaEscala.h"
#include "rules/Escalacao.h"
#include "widgets/Janela.h"

#include <QStringList>
#include <optional>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QCheckBox;
class QLabel;
class QPushButton;
class CaixaLista;
class CampoTexto;
class Grade;
class TFRelatorio;
struct EscalaConfirmada;

class TFGEscalar : public Janela {
    Q_OBJECT
public:
    TFGEscalar();

    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override;

    void CBServicosDropDown();
    void CBServicosSelect();
    void EditDeExit();
    void EditAteExit();
    void BEscalarServClick();
    void BEscalarSeqClick();
    void BDesfazerServClick();
    void BDesfazerSeqClick();
    void BConfirmarServClick();
    void BConfirmarSeqClick();
    void BRelatorioServClick();
    void BRelatorioSeqClick();
    void BPublicarClick(); // the roster just confirmed, to its staff
    void Button10Click();  // the recount of the counters from the roster
    void SGEscalarKeyDown(int tecla);
    void SGEscalarDblClick();
    void SGEscalarAuxExit();
    void Button2Click();
    void Button11Click();
    // The hand edits of the pending roster, one step back and forth (also Ctrl+Z and Ctrl+Y).
    void BDesfazerEdicaoClick();
    void BRefazerEdicaoClick();
    // Enter or a double click on a candidate: he is marked in the turn of the current cell,
    // in place of the member whose duty that cell is.
    void SGCandidatosEscolher();
    // The next opening of the window shows this reopened roster of the history, pending, to be
    // corrected by hand and confirmed (rules/Confirmacao.h).
    void AbrirComEscalaReaberta(const EscalaReaberta& reaberta);
    // The roster pending is a reopened one.
    bool EscalaReabertaPendente() const { return m_reaberta.has_value(); }

    // A run has been made that is neither confirmed nor replaced.
    bool EscalaPendente = false;
    // That run went to its end. A run stopped by an error (a period, a post or a date that does
    // not convert) is undone like any other, but there is nothing to confirm.
    bool EscalaConcluida = false;
    // The user has edited the posts row.
    bool PostosEditados = false;
    // The pending run has been changed by hand since it was made.
    bool EditadaAMao = false;

    QLabel* Label1;
    CaixaLista* CBServicos;
    QGroupBox* Panel1;
    QLabel* Label2;
    QLabel* Label3;
    // What the last confirmation stored, said without a box to click; empty otherwise.
    QLabel* LConfirmacao;
    // Beside the notice of a confirmation, while it is shown: every member's calendar and page
    // of the roster confirmed.
    QPushButton* BPublicar;
    QCheckBox* CBLembrete;
    CampoTexto* EditDe;
    CampoTexto* EditAte;
    QFrame* Panel2;
    QPushButton* BEscalarServ;
    QPushButton* BDesfazerServ;
    QPushButton* BConfirmarServ;
    QPushButton* BRelatorioServ;
    QFrame* Panel3;
    QPushButton* BEscalarSeq;
    QPushButton* BDesfazerSeq;
    QPushButton* BConfirmarSeq;
    QPushButton* BRelatorioSeq;
    QPushButton* BDesfazerEdicao;
    QPushButton* BRefazerEdicao;
    // Who may take the turn of the roster's current cell, best first (a sequenced service:
    // who works that day), and the turn it is.
    QLabel* LCandidatos;
    StringGrid* SGCandidatos;
    Grade* GradeCandidatos;
    QPushButton* Button10; // "Não deletar", never shown
    QPushButton* Button11;
    QPushButton* Button2;

    StringGrid* SGEscalar;
    StringGrid* SGDiasReais;
    StringGrid* SGEscalarAux;
    StringGrid* SGFaltaEscalar;
    Grade* GradeEscalar;
    Grade* GradeDiasReais;
    Grade* GradeEscalarAux;
    Grade* GradeFaltaEscalar;

private:
    // Building steps of the constructor.
    void CriarControles();
    void CriarGrades();
    QHBoxLayout* MontarTopo();
    QGridLayout* MontarGrades();
    void LigarEventos();
    GradesDaEscala grades();
    TFRelatorio* relatorio() const;
    // The run, undo and confirm buttons need a service of the window; false (and the reason
    // shown) when none was chosen since the window opened, or "Sem serviço" was.
    bool ServicoParaEscalar();
    // The first steps of every run, up to and including the period check.
    bool PrepararEscala(bool deTurnos, Periodo& periodo);
    void MostrarPaineis(bool deTurnos);
    void AnunciarConfirmacao(const QString& de, const QString& ate);
    // The notice of the confirmation dropped, and with it "Publicar".
    void EsquecerConfirmacao();
    // "Publicar" shown for the roster kept in that history file.
    void Publicavel(const QString& arquivo);
    // The history file of the roster just confirmed ("Publicar"); empty: none.
    QString m_confirmada;
    void EscalarPeloTeclado();
    void SGEscalarEditada(int col, int row, const QString& texto);
    // What follows a change by hand of the pending roster: the missing row counted again.
    void AposEdicaoAMao();
    // Whether the period of the fields may be run: when it touches a roster of the service the
    // history holds, the user is asked first ("Não" leaves everything as it was).
    bool PeriodoLivreOuAceito();
    // The two confirmations: their checks, and what follows their own saves.
    bool PodeConfirmar(const QStringList& arquivos);
    // The record the history keeps: the roster with its report, worked out once for the
    // report window and the record.
    EscalaConfirmada RegistroDaConfirmacao(bool deTurnos);
    void ConcluirConfirmacao();
    // Draws the marks that break a rest or a leave period in red, with the reason as tooltip.
    void DesenharMarcas();
    void SincronizarRolagem();
    QWidget* CriarPainelCandidatos();
    // The candidates of the roster's current cell, shown again.
    void AtualizarCandidatos();
    // A fresh start of the hand edits on the roster as it stands (nothing to undo).
    void RecomecarEdicoes();
    void AtualizarBotoesDeEdicao();
    // What follows a step undone or redone: the missing row, the current cell on it.
    void AposDesfazerOuRefazer(const QList<CelulaEditada>& passo);
    bool DeTurnosEscolhido() const;
    // The day (and the turn) of the candidates shown: "17/12/2026, turno 1".
    QString TurnoDosCandidatos() const;

    // The reopened roster laid on the grids as the pending run: its period is its own, it is
    // not run again, and undoing it gives the reopening up.
    void MostrarEscalaReaberta();
    // The reopening given up (undone, another service chosen, the window closed): the record
    // confirmed stays in force.
    void DesistirDaReabertura();
    // "Confirmar" of a reopened roster.
    void ConfirmarReaberta(bool deTurnos);
    // What the pending roster started from, for its candidates and its red marks: the stored
    // counters and the register's snapshot, or for a reopened roster those its confirmation
    // found.
    InicioDaEscala InicioDaPendente() const;

    int m_servico = 0; // the service chosen since the window opened (0: none)
    std::optional<EscalaReaberta> m_reaberta;         // the reopened roster pending
    std::optional<EscalaReaberta> m_abrirComReaberta; // to be shown at the next opening
    EdicoesDaEscala m_edicoes;
    CandidatosDoTurno m_candidatos; // what the panel shows
    QWidget* m_recuoDias = nullptr;
};
