#pragma once
// The Dialogos of the tests: records every message and question, answers questions from a
// queue, runs a queued action when a window is shown modally, and prints to a PDF file.

#include "widgets/Dialogos.h"
#include "widgets/Janela.h"

#include <QMap>
#include <QQueue>
#include <QStringList>
#include <functional>
#include <type_traits>

class DialogosTeste : public Dialogos {
public:
    DialogosTeste(); // installs itself as the program's Dialogos
    ~DialogosTeste() override;

    QStringList mensagens;
    QStringList perguntas;
    QQueue<bool> respostas;     // answers to the next questions; empty: the test fails
    QStringList janelasAbertas; // objectNames of the windows shown modally, in order
    bool encerrado = false;
    bool cancelarImpressao = false;
    QString arquivoPdf; // where the next print goes
    // Names given to the next save dialogs; empty queue: the dialog is cancelled.
    QQueue<QString> nomesParaSalvar;
    QStringList pedidosDeNome; // captions of the save dialogs shown, in order
    QStringList sugestoes;     // the file names they offered, in order
    QStringList erros;         // questions asked with no answer queued

    // What to do the next time a window is shown modally (then it is closed, if still open).
    void aoAbrir(const QString& janela, std::function<void(Janela&)> acao);
    // Custom modal loop for the script runner: when set, replaces aoAbrir.
    std::function<void(Janela&)> lacoModal;

    void mensagem(const QString& texto) override;
    bool pergunta(const QString& texto) override;
    void executarModal(Janela& janela) override;
    bool dialogoImpressao(QPrinter& impressora) override;
    QString nomeParaSalvar(const QString& titulo, const QString& sugestao,
                           const QString& filtro) override;
    void encerrarPrograma() override;

private:
    QMap<QString, QQueue<std::function<void(Janela&)>>> m_acoes;
};

// Shows a window modally and runs acao(window) in it; the window closes afterwards. The window
// is a pointer or a member of the registry (`janelas().FRelatorio`), which builds it when asked.
template <class J, class Acao> void NaJanelaModal(DialogosTeste& dialogos, J&& janela, Acao acao) {
    using T = std::remove_reference_t<decltype(*janela)>;
    T& alvo = *janela;
    dialogos.aoAbrir(alvo.objectName(), [acao](Janela& j) { acao(static_cast<T&>(j)); });
    alvo.MostrarModal();
}

// The line the manual window shows selected, read from its list LBManual; empty when none.
QString LinhaDoManual(Janela& manual);

// The next time the manual opens, its section (the first three characters of the line shown
// selected) goes into `secao`, and the manual closes.
void AnotarSecaoDoManual(DialogosTeste& dialogos, QString& secao);
