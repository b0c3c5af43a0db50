#pragma once
// The main window: four tab pages leading to everything else, the start-up load, and the
// closing save of the services, the posts table and the register.

#include "widgets/Janela.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class GrupoOpcoes;

class TFPrincipal : public Janela {
    Q_OBJECT
public:
    TFPrincipal();

    void FormCreate() override;
    void FormClose() override;
    // Esc would end the program from its first window: there it does nothing, and the window
    // closes by its close button as before.
    void reject() override {}

    void TSEscalarShow();
    void TSConsultarShow();
    void TSManutencaoShow();
    void RGConsultarClick();
    void RGOpcoesClick();
    void RGOpcoesExit();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void BFeriadosClick();

    QTabWidget* PgCtrl;
    QWidget* TSInicio;
    QWidget* TSEscalar;
    QWidget* TSConsultar;
    QWidget* TSManutencao;
    QLabel* Label1;
    // The program's version (the one --version says) and the data folder in use, marked when
    // it holds the demonstration data (a Demonstracao.Txt in it).
    QLabel* LVersaoEPasta;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* BFeriados; // the office's days and state, beside the options
    QLabel* LEscalar;
    QPushButton* BAbrirEscala; // opens the schedule window again from its page
    GrupoOpcoes* RGConsultar;
    GrupoOpcoes* RGOpcoes;

private:
    // The building steps of the constructor, in order.
    void CriarPaginaInicio();
    void CriarPaginaEscalar();
    void CriarPaginaConsultar();
    void CriarPaginaManutencao();
    void MontarPaginas();
    void LigarEventos();
    void PaginaMudou(int indice);
    void CarregarDados();
    void AbrirTransferencia();
    void MostrarVersaoEPasta();
};

// The file whose presence marks a data folder as the demonstration data.
inline const QString ArquivoDeDemonstracao = QStringLiteral("Demonstracao.Txt");
// The start page's line under the version caption: the program's version and the data folder
// (pasta), with the demonstration mark when the folder holds ArquivoDeDemonstracao.
QString TextoDaVersaoEPasta(const QString& pasta);

// The text of the welcome memo, 16 lines.
QStringList TextoMemoInicio();
