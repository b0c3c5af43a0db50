#pragma once
// The personnel window: include, exclude and alter a member of the register, with his leave
// periods. It keeps the register (VetPes, Pessoal.Txt) consistent with the tables of the
// services: a new member of a shift service gets his counters record, an excluded member
// loses his counters record or his rows in the sequence table.

#include "rules/OperacoesPessoal.h"
#include "widgets/Janela.h"

class CaixaLista;
class CampoTexto;
class Grade;
class GrupoOpcoes;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class StringGrid;

class TFCadPesInd : public Janela {
    Q_OBJECT
public:
    TFCadPesInd();

    void FormShow() override;
    void FormActivate() override;
    bool FormCloseQuery() override;
    void FormClose() override;

    void RGOpcoesClick();
    void BPesquisarClick();
    void CBServicosDropDown();
    void CBServicosSelect();
    void ENumeroExit();
    void BIncluirClick();
    void BAlterarClick();
    void BExcluirClick();
    void ENumeroClick();
    void ENomeClick();
    void ENumeroChange();
    void ENomeChange();
    void RGEscolhasClick();
    void CBNovoServicoDropDown();
    void CBNovoServicoSelect();
    void SGAntigaDblClick(int col, int row);
    void SGForaEscalaClick(int col, int row);
    void BIncluiEmSvClick();
    void BIncluiEmSvExit();
    void Button1Click(); // "Sair"
    void Button3Click(); // "Sair" of the operation panel
    void Button4Click(); // "Manual", top of the window
    void Button5Click(); // "Manual" of the operation panel
    void Button6Click(); // "M" of the leave-period panel

    // Index of the first member with that number (or name); 0 and the search's message when
    // there is none.
    int ProcuraNumero(const QString& numero);
    int ProcuraNome(const QString& nome);
    void MostraRegistro(int i);
    void LimpaTela();

    // A member located by the search of this operation is on screen.
    bool MembroNaTela() const;
    // In a transfer: the new service was chosen for the member on screen.
    bool NovoServicoNaTela() const;

    // Where the user is in the window: the panel open over the member's fields.
    enum class PainelAberto {
        Operacoes,     // the choice of the operation lies over the window
        Campos,        // the fields only: a transfer before its first search
        Escolhas,      // the fields and what else may be done with the member
        Afastamentos,  // and his leave periods, open below
        AntigosAParte, // a transfer: his old periods open beside the new service's layout
    };
    // The member in hand, as far as this window's operation has gone with him.
    enum class Integrante {
        Nenhum,        // none found by the last search of this operation
        Localizado,    // the member found is on screen
        NoNovoServico, // a transfer: his new service chosen, his old periods put aside
        Transferido,   // a transfer: recorded into the new service
    };
    // What the window shows follows from this state (MostrarEstado), with the operation in
    // hand (OperacaoEmCurso) and the service of the member on screen.
    struct Estado {
        PainelAberto painel = PainelAberto::Operacoes;
        Integrante integrante = Integrante::Nenhum;
        // The captions of the number, the name and the service: shown by the choice of an
        // operation, put away when the window opens and by its own "Manual".
        bool rotulos = false;
        // "Incluir no Serviço": offered from the first new service chosen in this opening,
        // put away when the focus leaves it once the transfer is recorded.
        bool incluirNoServico = false;
    };

    // Asked by the individual position window before it writes the member's row: the
    // inclusion, the alteration or the transfer still to be recorded, with what is on screen
    // (the position window records it through the core, with the row).
    PedidoDePessoal PedidoDaSequencia() const;
    // What this window shows once the position window has recorded that request, or refused
    // it.
    void MostrarPedidoGravado(const PedidoDePessoal& pedido, const Resultado& resultado);

    int IndPes = 0; // the member found (or to be checked), an index of VetPes
    // What the search looks for: the field the user typed in last.
    enum class PesquisaPor { Nada, Numero, Nome };
    PesquisaPor Pesquisa = PesquisaPor::Nada;
    QString TextoMovido; // a period cell picked in SGAntiga, waiting for its place

    QFrame* Painel;
    QLabel* Label5;
    GrupoOpcoes* RGOpcoes;
    QPushButton* Button3;
    QPushButton* Button5;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    CampoTexto* ENumero;
    CampoTexto* ENome;
    CaixaLista* CBServicos;
    QPushButton* BPesquisar;
    GrupoOpcoes* RGEscolhas;
    QPushButton* BIncluir;
    QPushButton* BAlterar;
    QPushButton* BExcluir;
    QPushButton* Button1;
    QPushButton* Button4;

    QFrame* Panel1;
    QLabel* Label4;
    QPushButton* Button6;
    StringGrid* SGForaEscala;
    Grade* VisaoForaEscala;

    // The transfer between services works with these; they stay hidden otherwise.
    QLabel* Label6;
    QLabel* Label7;
    CaixaLista* CBNovoServico;
    QPushButton* BIncluiEmSv;
    QLabel* LNovo;
    QLabel* LAnterior;
    StringGrid* SGAntiga;
    Grade* VisaoAntiga;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Building steps of the constructor, in the order of the window, top to bottom.
    QHBoxLayout* CriarTopo();
    QGridLayout* CriarCampos();
    GrupoOpcoes* CriarEscolhas();
    QFrame* CriarPainelAfastamentos();
    QHBoxLayout* CriarBotoes();
    void CriarPainelOperacoes();
    void LigarEventos();
    // Shows and enables every control of the window as the state says: the one place that
    // does, run at the end of every handler that changes the state.
    void MostrarEstado();
    bool OfereceSequencia() const;
    void EscolherServico(int n);
    void AbrirPosicaoNaSequencia();
    int ServicoNaTela() const;
    void MostrarGravacao();
    void MostrarTransferenciaGravada();
    int NovoServicoDaLista();
    void PorDeLadoOsPeriodosAntigos();

    Estado m_estado;
    int m_servicoEscolhido = -1; // the entry of CBServicos last accepted
};
// The question of a window closed with a transfer not yet recorded.
QString PerguntaTransferenciaPendente();
