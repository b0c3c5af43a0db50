#pragma once
// Everything that asks the person in front of the screen goes through this interface: a
// message with OK, a question answered "Sim" or "Não", running a window modally, the print
// dialog, the name of a file to save and ending the program. The program uses Qt's dialogs
// (DialogosQt); tests and the script runner install a double that records messages and answers
// from a queue.

#include <QString>

class Janela;
class QPrinter;

struct Resultado;

class Dialogos {
public:
    virtual ~Dialogos() = default;

    virtual void mensagem(const QString& texto) = 0;
    // True for "Sim", false for "Não".
    virtual bool pergunta(const QString& texto) = 0;
    // Blocks until the window, already shown, is closed (Janela::Fechar).
    virtual void executarModal(Janela& janela) = 0;
    // Lets the user choose the printer (or a PDF file); false when he cancels.
    virtual bool dialogoImpressao(QPrinter& impressora) = 0;
    // The name of a file to save (titulo: the dialog's caption, sugestao: the name proposed,
    // filtro: the kinds of file offered); empty when he cancels. Does not ask about a file
    // that exists: arquivoParaGravar does.
    virtual QString nomeParaSalvar(const QString& titulo, const QString& sugestao,
                                   const QString& filtro) = 0;
    // Ends the program without the main window's closing save.
    virtual void encerrarPrograma() = 0;
    // The folder to write a set of files into (sugestao: the folder proposed); empty when he
    // cancels. Asked as the name of a file to save unless the dialogs have a chooser of their
    // own, so that what answers a save dialog answers this too.
    virtual QString pastaParaGravar(const QString& titulo, const QString& sugestao) {
        return nomeParaSalvar(titulo, sugestao, QString());
    }

    // Asks for the name of a file to write and, when the file exists, whether to replace it.
    // Empty when he cancels or does not want it replaced.
    QString arquivoParaGravar(const QString& titulo, const QString& sugestao,
                              const QString& filtro);

    static Dialogos& atual();
    // "O arquivo X é um arquivo do programa ...": refused as a file to write.
    static QString MensagemArquivoDoPrograma(const QString& nome);
    // Refused as a place to write: the history folder of the data folder.
    static const QString MensagemPastaDoHistorico;
    // Installs the dialogs used from now on (not owned); nullptr returns to DialogosQt.
    static void definir(Dialogos* dialogos);
};

class QMessageBox;
class QWidget;

// The box of a question: "Sim" and "Não", whatever translations are installed. Every question
// of the program clears, deletes or overwrites data, so "Não" is the default button and Esc
// answers it: Enter alone never says yes.
QMessageBox* NovaPergunta(const QString& texto, QWidget* pai);

class DialogosQt : public Dialogos {
public:
    void mensagem(const QString& texto) override;
    bool pergunta(const QString& texto) override;
    void executarModal(Janela& janela) override;
    bool dialogoImpressao(QPrinter& impressora) override;
    QString nomeParaSalvar(const QString& titulo, const QString& sugestao,
                           const QString& filtro) override;
    void encerrarPrograma() override;
    QString pastaParaGravar(const QString& titulo, const QString& sugestao) override;
};

// Shows what an operation on the tables says (data/Resultado.h); true when it went through.
bool MostrarResultado(const Resultado& resultado);
