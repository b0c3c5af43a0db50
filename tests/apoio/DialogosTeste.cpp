#include "apoio/DialogosTeste.h"

#include "data/Mensagens.h"
#include "widgets/Janela.h"

#include <QDir>
#include <QListWidget>
#include <QPrinter>

// Stands in for the program's dialogs during a test: it records what would be shown and answers
// from queues the test fills beforehand. It installs itself on construction and must outlive the
// windows that use it.
DialogosTeste::DialogosTeste() {
    Dialogos::definir(this);
    DefinirMostradorDeMensagens([this](const QString& texto) { mensagem(texto); });
    arquivoPdf = QDir::temp().filePath(QStringLiteral("velmora-teste.pdf"));
}

DialogosTeste::~DialogosTeste() {
    Dialogos::definir(nullptr);
    // The installed lambda holds this object, so it is removed before the object goes.
    DefinirMostradorDeMensagens(nullptr);
}

// Actions queue by objectName, and each opening of that window uses up one, in order.
void DialogosTeste::aoAbrir(const QString& janela, std::function<void(Janela&)> acao) {
    m_acoes[janela].enqueue(std::move(acao));
}

void DialogosTeste::mensagem(const QString& texto) {
    mensagens.append(texto);
}

bool DialogosTeste::pergunta(const QString& texto) {
    perguntas.append(texto);
    if (respostas.isEmpty()) {
        // An unexpected question is noted in erros and answered no, so the test does not block.
        erros.append(QStringLiteral("pergunta sem resposta: ") + texto);
        return false;
    }
    return respostas.dequeue();
}

void DialogosTeste::executarModal(Janela& janela) {
    janelasAbertas.append(janela.objectName());
    // lacoModal, when set, replaces the queued actions, which stay in their queues.
    if (lacoModal) {
        lacoModal(janela);
        return;
    }
    auto& fila = m_acoes[janela.objectName()];
    // Taken off the queue before it runs, so reopening the same window inside it gets the next
    // action. With none queued this returns at once and MostrarModal closes the window.
    if (!fila.isEmpty()) fila.dequeue()(janela);
}

bool DialogosTeste::dialogoImpressao(QPrinter& impressora) {
    if (cancelarImpressao) return false;
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(arquivoPdf);
    return true;
}

QString DialogosTeste::nomeParaSalvar(const QString& titulo, const QString& sugestao,
                                      const QString&) {
    pedidosDeNome.append(titulo);
    sugestoes.append(sugestao);
    return nomesParaSalvar.isEmpty() ? QString() : nomesParaSalvar.dequeue();
}

void DialogosTeste::encerrarPrograma() {
    encerrado = true;
}

QString LinhaDoManual(Janela& manual) {
    auto* lista = manual.findChild<QListWidget*>(QStringLiteral("LBManual"));
    return lista && lista->currentItem() ? lista->currentItem()->text() : QString();
}

// secao is held by reference and filled only when the manual opens, so it must live until then.
void AnotarSecaoDoManual(DialogosTeste& dialogos, QString& secao) {
    dialogos.aoAbrir(QStringLiteral("FManual"), [&secao](Janela& manual) {
        secao = LinhaDoManual(manual).left(3);
        manual.Fechar();
    });
}
